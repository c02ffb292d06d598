/*
 * Describes, in compile-time tables, which fields the records of each control kind and of the
 * window have, in what order, under which key and in which text form, and answers lookups on them.
 * Each namespace names its record type R and builds a table from the macros; a descriptor row then
 * joins that table to the kind's keyword, caption rule and layout rules. Lookups by kind index the
 * rows directly, while lookups by keyword or key scan for an exact match. The static_asserts stop
 * the build when rows, tables and record types disagree. Nothing here changes at run time, so the
 * functions may be called in any order, and the pointers and spans they return into the tables
 * stay valid.
 */
#include "skin/kinds.h"

#include <algorithm>
#include <cstdint>
#include <array>
#include <string>
#include <type_traits>

namespace skin {
namespace {

// Flags and plain numbers both live in an int. The last branch takes whatever is not listed above
// it, so Text, NumText and Image members must all be Text, and a new FieldType demands Text too
// until it gets a branch of its own.
template <class M, FieldType T>
constexpr bool kMemberFits =
    (T == FieldType::Flag || T == FieldType::Int) ? std::is_same_v<M, int>
    : T == FieldType::Colour                      ? std::is_same_v<M, Colour>
    : T == FieldType::Font                        ? std::is_same_v<M, LogFont>
    : T == FieldType::Rect                        ? std::is_same_v<M, SkinRect>
                                                  : std::is_same_v<M, Text>;

// The records a table of R's fields is walked on: control records, or the window's fields.
template <class R>
using BaseOf = std::conditional_t<std::is_base_of_v<ControlRecord, R>, ControlRecord, WindowFields>;

// Builds one table entry for a member of R. The entry is typed on BaseOf<R>, not on R, which is
// what lets the tables of all control kinds share the type FieldSpec and be walked by the same
// code. `writeIf` is a test on the record, null when the field has no condition.
template <class R, auto Member, FieldType T>
constexpr BasicFieldSpec<BaseOf<R>> Field(std::string_view key, FieldForm form = FieldForm::Plain,
                                          bool (*writeIf)(const BaseOf<R>&) = nullptr, bool readIgnoringCase = false)
{
    using Base = BaseOf<R>;
    using M = std::remove_cvref_t<decltype(std::declval<R&>().*Member)>;
    // The FieldType is given by hand beside the member, so the two could drift apart; this turns a
    // FLAG on a Text member into a build error.
    static_assert(kMemberFits<M, T>, "field type does not match the member");
    // Member is a template argument, so the lambdas need no capture and each field gets its own
    // pair. The downcast is unchecked: the record handed in must really be an R, which the
    // kTableFits assertions further down tie to the kind.
    constexpr FieldAccess<M, Base> access{
        [](Base& r) -> M& { return static_cast<R&>(r).*Member; },
        [](const Base& r) -> const M& { return static_cast<const R&>(r).*Member; },
    };
    return BasicFieldSpec<Base>{key, T, form, access, writeIf, readIgnoringCase};
}

// Has the signature `writeIf` needs. WhenSet picks the sense: true passes records whose flag is
// set, false those whose flag is clear.
template <class R, auto Member, bool WhenSet>
bool FlagIs(const BaseOf<R>& r)
{
    // Comparing with 0 first makes every nonzero value count as set: a flag of 2 passes with
    // WhenSet true and fails with WhenSet false.
    return (static_cast<const R&>(r).*Member != 0) == WhenSet;
}

// Table vocabulary; each table defines R as its record type first.
#define QF_FIELD(name, T, ...) Field<R, &R::name, FieldType::T>(#name __VA_OPT__(, ) __VA_ARGS__)
// These shorthands take the key from the member's spelling, so renaming a member also renames its
// key. Where the two must differ, the tables call Field directly with the key written out.
#define FLAG(name) QF_FIELD(name, Flag)
#define INT(name) QF_FIELD(name, Int)
#define COLOUR(name) QF_FIELD(name, Colour)
#define FONT(name) QF_FIELD(name, Font)
#define TEXT(name) QF_FIELD(name, Text)
#define NUMTEXT(name) QF_FIELD(name, NumText)
#define IMAGE(name) QF_FIELD(name, Image)
#define IMAGE_AS(name, form) QF_FIELD(name, Image, FieldForm::form)
#define TAG Field<R, &R::Tag, FieldType::Text>("Tag", FieldForm::Quoted)
// Both look up `flag` in whatever R is at the place of use, so a conditional field and its flag
// must be members of the same record type.
#define IF_SET(flag) (&FlagIs<R, &R::flag, true>)
#define IF_CLEAR(flag) (&FlagIs<R, &R::flag, false>)

// Opens every control table, so each control record type needs these four members.
#define COMMON                                                      \
    Field<R, &R::IDs, FieldType::Text>("IDs"),                      \
        Field<R, &R::Rect, FieldType::Rect>("Rect"), FLAG(IsVisible), FLAG(IsDisabled)

// The condition reads UseToolTip from the record, not from the table, so it holds wherever the two
// entries stand.
#define TOOLTIPS Field<R, &R::ToolTips, FieldType::Text>("ToolTips", FieldForm::Plain, IF_SET(UseToolTip))

// Yields two entries, the flag and then the font it governs. PER_STATE_FONT(H, IsHSameNFont) gives
// IsHSameNFont and FontH, and FontH passes its condition only while IsHSameNFont is 0, that is,
// while the state has a font of its own.
#define PER_STATE_FONT(state, same)                                                            \
    FLAG(same), Field<R, &R::Font##state, FieldType::Font>("Font" #state, FieldForm::Plain, IF_CLEAR(same))
#define PER_STATE_COLOUR(state, same)                                                          \
    FLAG(same), Field<R, &R::Color##state, FieldType::Colour>("Color" #state, FieldForm::Plain, IF_CLEAR(same))

// The modes are ints in the record but carry a keyword form, so KeywordInForm can turn them into
// words; the HorAlig and VerAlig beside them are number texts.
#define CAPTION_ALIGNMENT                                                                      \
    Field<R, &R::HorAlignMode, FieldType::Int>("HorAlignMode", FieldForm::HorAlignKeyword),    \
        NUMTEXT(HorAlig),                                                                      \
        Field<R, &R::VerAlignMode, FieldType::Int>("VerAlignMode", FieldForm::VerAlignKeyword), \
        NUMTEXT(VerAlig)

// From HorAlignMode to the end: shared by push buttons, check boxes and radio buttons.
#define BUTTON_TAIL                                                                             \
    CAPTION_ALIGNMENT, FONT(FontN), PER_STATE_FONT(H, IsHSameNFont), PER_STATE_FONT(S, IsSSameNFont), \
        PER_STATE_FONT(D, IsDSameNFont), COLOUR(ColorN), PER_STATE_COLOUR(H, IsHSameNColor),     \
        PER_STATE_COLOUR(S, IsSSameNColor), PER_STATE_COLOUR(D, IsDSameNColor), FLAG(IsSpecifyImages), \
        Field<R, &R::BkN, FieldType::Image>("BkN", FieldForm::Plain, IF_SET(IsSpecifyImages)),   \
        Field<R, &R::BkH, FieldType::Image>("BkH", FieldForm::Plain, IF_SET(IsSpecifyImages)),   \
        Field<R, &R::BkS, FieldType::Image>("BkS", FieldForm::Plain, IF_SET(IsSpecifyImages)),   \
        Field<R, &R::BkD, FieldType::Image>("BkD", FieldForm::Plain, IF_SET(IsSpecifyImages))

// Unlike the Bk images in BUTTON_TAIL, these have no condition, so ImageFieldsOf lists them
// whatever IsSpecifyImages says.
#define CHECKED_IMAGES IMAGE_AS(BKCN, Copied), IMAGE_AS(BKCH, Copied), IMAGE_AS(BKCS, Copied), IMAGE_AS(BKCD, Copied)
#define THUMBS IMAGE_AS(ThumbN, Copied), IMAGE_AS(ThumbH, Copied), IMAGE_AS(ThumbS, Copied), IMAGE_AS(ThumbD, Copied)

namespace push_button {
using R = PushButtonRecord;
// Table order is also the order in which ImageFieldsOf reports images: MaskBmp, then BkN, BkH, BkS
// and BkD if IsSpecifyImages is set, otherwise MaskBmp alone.
constexpr FieldSpec kFields[] = {
        COMMON, TEXT(Caption), FLAG(IsDefPushButton), FLAG(IsR2LReadOrder), FLAG(IsMultiline), FLAG(UseToolTip),
        TOOLTIPS, TAG, FLAG(IsTabStop), IMAGE_AS(MaskBmp, FileName), BUTTON_TAIL,
    };
}  // namespace push_button

namespace check {
using R = CheckRecord;
// Holds the push button's shared tail but another order before it. ImageFieldsOf finds nine images
// here with IsSpecifyImages set (four checked ones, the mask, four backgrounds) and five without.
constexpr FieldSpec kFields[] = {
        COMMON, TEXT(Caption), CHECKED_IMAGES, IMAGE_AS(MaskBmp, FileName), FLAG(UseToolTip), TOOLTIPS, TAG,
        FLAG(IsR2LReadOrder), FLAG(IsMultiline), FLAG(IsTabStop), BUTTON_TAIL,
    };
}  // namespace check

namespace radio {
using R = RadioRecord;
// The same sequence as the check box table with IsGroup added after MaskBmp; a change to one
// usually concerns the other.
constexpr FieldSpec kFields[] = {
        COMMON, TEXT(Caption), CHECKED_IMAGES, IMAGE_AS(MaskBmp, FileName), FLAG(IsGroup), FLAG(UseToolTip), TOOLTIPS,
        TAG, FLAG(IsR2LReadOrder), FLAG(IsMultiline), FLAG(IsTabStop), BUTTON_TAIL,
    };
}  // namespace radio

namespace static_text {
using R = StaticRecord;
// Only the normal and disabled states have a font and colour here, so BUTTON_TAIL does not fit.
// Nowrap must stay a flag under this key, because kStaticCaption names it.
constexpr FieldSpec kFields[] = {
        COMMON, TEXT(Caption), FLAG(Nowrap), FLAG(UseToolTip), TOOLTIPS, FLAG(IsR2LReadOrder), CAPTION_ALIGNMENT,
        FONT(FontN), PER_STATE_FONT(D, IsDSameNFont), COLOUR(ColorN), PER_STATE_COLOUR(D, IsDSameNColor),
    };
}  // namespace static_text

namespace edit {
using R = EditRecord;
// Serves both Edit and RichEdit, so a change here reaches two kinds. HorAligMode is a plain
// number, not the keyword-form HorAlignMode of the buttons.
constexpr FieldSpec kFields[] = {
        COMMON, FLAG(IsTabStop), FLAG(IsHScroll), FLAG(IsVScroll), FLAG(IsWantReturn), FLAG(IsAutoHScroll),
        FLAG(IsAutoVScroll),
        Field<R, &R::IsLowerCase, FieldType::Flag>("IsLowerCase", FieldForm::Plain, nullptr, true),
        FLAG(IsNumber), FLAG(IsPassword), FLAG(IsReadOnly),
        Field<R, &R::IsUpperCase, FieldType::Flag>("IsUpperCase", FieldForm::Plain, nullptr, true),
        FLAG(IsMultiline), FLAG(IsR2LReadOrder), NUMTEXT(HorAlig), NUMTEXT(VerAlig), INT(HorAligMode), FONT(FontN),
        TAG,
    };
}  // namespace edit

namespace combo_box {
using R = ComboBoxRecord;
// DropListHeight must stay a NumText field under this key: kWithDropList refers to it by name.
// FindField compares exactly, so it finds "IsUppercase" here but not "IsUpperCase", even though
// the entry is marked as read without regard to case.
constexpr FieldSpec kFields[] = {
        COMMON, INT(ComboStyle), FLAG(IsTabStop), FLAG(IsVScroll), FLAG(IsAutoHScroll), FLAG(IsDisableNoScroll),
        FLAG(IsSort),
        // Written with these spellings; read without regard to case.
        Field<R, &R::IsUpperCase, FieldType::Flag>("IsUppercase", FieldForm::Plain, nullptr, true),
        Field<R, &R::IsLowerCase, FieldType::Flag>("IsLowercase", FieldForm::Plain, nullptr, true),
        NUMTEXT(DropListHeight), NUMTEXT(BtnWidth), NUMTEXT(HorAlig), NUMTEXT(VerAlig), FONT(FontN), TAG,
    };
}  // namespace combo_box

namespace spin {
using R = SpinRecord;
constexpr FieldSpec kFields[] = {
        COMMON, FLAG(IsVertical),
        Field<R, &R::Alignment, FieldType::Int>("Alignment", FieldForm::SpinAlignKeyword),
        FLAG(IsTabStop), FLAG(IsAutoBuddy), FLAG(IsSetBuddyInt), FLAG(IsNoThousands), FLAG(IsWrap),
        FLAG(IsArrowKeys), FLAG(IsHotTrack),
    };
}  // namespace spin

namespace progress {
using R = ProgressRecord;
constexpr FieldSpec kFields[] = {
        COMMON, FLAG(IsVertical), FLAG(IsShowText), IMAGE_AS(Thumb, FileName), NUMTEXT(HorAlig), NUMTEXT(VerAlig),
        FONT(FontN),
    };
}  // namespace progress

namespace slider {
using R = SliderRecord;
constexpr FieldSpec kFields[] = {COMMON, FLAG(IsVertical), FLAG(IsUseMark), THUMBS};
}  // namespace slider

namespace slider_ex {
using R = SliderRecord;
// Uses the same record type as the plain slider, but gives keys to UseToolTip and ExtendedStyle,
// which the plain slider lists among its unkeyed fields.
constexpr FieldSpec kFields[] = {
        COMMON, FLAG(IsVertical), FLAG(IsUseMark), FLAG(UseToolTip), INT(ExtendedStyle), THUMBS,
    };
}  // namespace slider_ex

namespace font_only {
using R = FontOnlyRecord;
// Shared by HotKey and IpAddress.
constexpr FieldSpec kFields[] = {COMMON, FONT(FontN)};
}  // namespace font_only

namespace list_ctrl {
using R = ListCtrlRecord;
constexpr FieldSpec kFields[] = {
        COMMON, INT(ListStyle), INT(ListAlign), INT(ListSort), FLAG(IsTabStop), FLAG(IsAutoArrange),
        FLAG(IsEditLabels), FLAG(IsNoHeader), FLAG(IsNoLabelWrap), FLAG(IsNoScroll), FLAG(IsNoSortHeader),
        FLAG(IsShowSelAlways), FLAG(IsSingleSel), IMAGE_AS(HeaderBkN, Copied), IMAGE_AS(HeaderBkH, Copied),
        IMAGE_AS(HeaderBkS, Copied), IMAGE_AS(HeaderBkD, Copied), IMAGE_AS(HeaderSeparatorBkN, Copied), TAG,
    };
}  // namespace list_ctrl

namespace tree_ctrl {
using R = TreeCtrlRecord;
constexpr FieldSpec kFields[] = {
        COMMON, FLAG(IsTabStop), FLAG(IsCheckBoxed), FLAG(IsDisDragDrop), FLAG(IsEditLabels), FLAG(IsFullRowSel),
        FLAG(IsHasButtons), FLAG(IsHasLines), FLAG(IsInfoTip), FLAG(IsLineAtRoot), FLAG(IsNonEvenHeight),
        FLAG(IsScroll), FLAG(IsShowSelAlways), FLAG(IsSingleExpand), FLAG(IsTooltips), FLAG(IsTrackSel),
    };
}  // namespace tree_ctrl

namespace scroll_bar_ex {
using R = ScrollBarExRecord;
constexpr FieldSpec kFields[] = {
        COMMON, FLAG(IsVertical), THUMBS, IMAGE_AS(BkN, Copied), IMAGE_AS(BkH, Copied), IMAGE_AS(BkS, Copied),
        IMAGE_AS(BkD, Copied), NUMTEXT(LTUPx), NUMTEXT(LTUPy), NUMTEXT(RTDNx), NUMTEXT(RTDNy),
    };
}  // namespace scroll_bar_ex

namespace thumbnail {
using R = ThumbnailRecord;
// The ThmRect and LblRect edges are separate number texts, not Rect fields, so code that looks for
// FieldType::Rect meets only the control's own Rect.
constexpr FieldSpec kFields[] = {
        COMMON, FLAG(IsListStyle), FLAG(IsTabStop), IMAGE_AS(ThmBkN, Copied), IMAGE_AS(ThmBkH, Copied),
        IMAGE_AS(ThmBkS, Copied), NUMTEXT(TotalWidth), NUMTEXT(TotalHeight),
        NUMTEXT(ThmRectLeftN), NUMTEXT(ThmRectTopN), NUMTEXT(ThmRectRightN), NUMTEXT(ThmRectBottomN),
        NUMTEXT(ThmRectLeftH), NUMTEXT(ThmRectTopH), NUMTEXT(ThmRectRightH), NUMTEXT(ThmRectBottomH),
        NUMTEXT(LblRectLeftN), NUMTEXT(LblRectTopN), NUMTEXT(LblRectRightN), NUMTEXT(LblRectBottomN),
        NUMTEXT(LblRectLeftH), NUMTEXT(LblRectTopH), NUMTEXT(LblRectRightH), NUMTEXT(LblRectBottomH),
    };
}  // namespace thumbnail

namespace tree_list {
using R = TreeListRecord;
constexpr FieldSpec kFields[] = {COMMON, FLAG(IsTabStop), FLAG(IsVariableItemHeight)};
}  // namespace tree_list

namespace html_ctrl {
using R = HtmlCtrlRecord;
constexpr FieldSpec kFields[] = {COMMON, FLAG(IsHideBorder), FLAG(IsHideScrollBar), FLAG(IsHideContextMenu)};
}  // namespace html_ctrl

// The position of a word is the number stored in the record (RIGHT is 2), so reordering a list
// changes the meaning of stored values. Entry 0 is also the fallback in both directions.
constexpr std::array<std::string_view, 4> kHorAlign{"DEFAULT", "LEFT", "RIGHT", "CENTER"};
constexpr std::array<std::string_view, 4> kVerAlign{"DEFAULT", "TOP", "BOTTOM", "CENTER"};
constexpr std::array<std::string_view, 3> kSpinAlign{"UNATTACHED", "LEFT", "RIGHT"};

// A value outside the list gives the first word, so 7 or -1 becomes DEFAULT. Such a value does not
// survive a round trip: its word reads back as 0.
template <std::size_t N>
std::string_view KeywordAt(const std::array<std::string_view, N>& names, int value)
{
    return value >= 0 && value < int(N) ? names[value] : names[0];
}

// Matching is exact, including case. An unknown or empty word gives 0, the same as the list's
// first word, so the caller cannot tell "left" from "DEFAULT".
template <std::size_t N>
int ValueOfKeyword(const std::array<std::string_view, N>& names, std::u16string_view k)
{
    for (std::size_t i = 0; i < N; ++i) {
        const std::string_view n = names[i];
        // The length test must come first: std::equal reads as many units of k as n has, so a
        // shorter k would be read past its end, and "LEFTX" would pass for LEFT.
        if (n.size() == k.size() && std::equal(n.begin(), n.end(), k.begin(),
                                               [](char a, char16_t b) { return char16_t(a) == b; }))
            return int(i);
    }
    return 0;
}


// The window section. Its mask colour is one field written as three channel keys, and only
// while the mask is used; the resizing point likewise.
namespace window {
using R = WindowFields;
// Two keys, IDs and WindowName, lead to the same IDs member, and the three channel entries all
// lead to MaskColor, so code that walks this table meets those members more than once.
constexpr WindowFieldSpec kFields[] = {
    TEXT(IDs),
    Field<R, &R::IDs, FieldType::Text>("WindowName", FieldForm::Echo),
    IMAGE(BkN), IMAGE(BkH), IMAGE(BkS), IMAGE(BkD), IMAGE(BkNo),
    FLAG(IsUseMaskColor),
    Field<R, &R::MaskColor, FieldType::Colour>("RValue", FieldForm::Red, IF_SET(IsUseMaskColor)),
    Field<R, &R::MaskColor, FieldType::Colour>("GValue", FieldForm::Green, IF_SET(IsUseMaskColor)),
    Field<R, &R::MaskColor, FieldType::Colour>("BValue", FieldForm::Blue, IF_SET(IsUseMaskColor)),
    FLAG(IsResizing),
    Field<R, &R::ResizingPtX, FieldType::Int>("ResizingPtX", FieldForm::Plain, IF_SET(IsResizing)),
    Field<R, &R::ResizingPtY, FieldType::Int>("ResizingPtY", FieldForm::Plain, IF_SET(IsResizing)),
};
}  // namespace window

// The fields no key carries.
namespace edit {
// Kept apart from kFields, so FindField and ImageFieldsOf never see these; they are reached
// through the descriptor's list of unkeyed fields.
constexpr FieldSpec kUnkeyed[] = {FLAG(IsDisableNoScrollEdit)};
}
namespace slider {
constexpr FieldSpec kUnkeyed[] = {FLAG(UseToolTip), INT(ExtendedStyle)};
}
namespace scroll_bar_ex {
constexpr FieldSpec kUnkeyed[] = {FLAG(ReservedFlag)};
}

constexpr CaptionRule kNoCaption{};
// The two wrap flags have opposite senses, hence true beside IsMultiline and false beside Nowrap.
// Both keys are matched as strings against the kind's table, which CaptionsNamed checks.
constexpr CaptionRule kButtonCaption{"Caption", "IsMultiline", true, CaptionLayout::Button};
constexpr CaptionRule kStaticCaption{"Caption", "Nowrap", false, CaptionLayout::Static};

constexpr DesignedRectRule kAsCreated{};
constexpr DesignedRectRule kWithDropList{"DropListHeight"};
constexpr DesignedRectRule kBesideBuddy{{}, true};

// The design height of a combo box item: the edit part alone, whatever its Rect says.
constexpr int kComboDesignHeight = 24;

using enum ResizeRule;

// The row number is the numeric value of the kind, and DescriptorOf relies on that. A new kind
// needs its row at the matching place and also its own kTableFits term below, since the build does
// not notice when that term is left out.
constexpr KindDescriptor kDescriptors[] = {
    // kind, keyword, ID prefix, label, tab-order text, fields, unkeyed fields, caption, resize rule,
    // design height, window images, designed rectangle in a skin window
    {ControlKind::PushButton, "PUSHBUTTON", "IDC_BTN_", "BTN", "Button--", push_button::kFields, {}, kButtonCaption,
     Stretch, 0, kAllWindowImages, kAsCreated},
    {ControlKind::Check, "CHECK", "IDC_CHK_", "CHK", "CheckBox--", check::kFields, {}, kButtonCaption, Stretch, 0,
     kAllWindowImages, kAsCreated},
    {ControlKind::Radio, "RADIO", "IDC_RAD_", "RAD", "Radio Button--", radio::kFields, {}, kButtonCaption, Stretch, 0,
     kAllWindowImages, kAsCreated},
    {ControlKind::Static, "STATIC", "IDC_STA_", "STA", "Static--", static_text::kFields, {}, kStaticCaption, Stretch, 0,
     kNormalDisabledImages, kAsCreated},
    {ControlKind::Edit, "EDIT", "IDC_EDT_", "EDT", "Edit--", edit::kFields, edit::kUnkeyed, kNoCaption, Stretch, 0,
     kAllWindowImages, kAsCreated},
    {ControlKind::ComboBox, "COMBOBOX", "IDC_CMB_", "CMB", "Combo Box--", combo_box::kFields, {}, kNoCaption,
     FixedHeight, kComboDesignHeight, kAllWindowImages, kWithDropList},
    {ControlKind::Spin, "SPIN", "IDC_SPN_", "SPN", "Spin Button--", spin::kFields, {}, kNoCaption, FixedSize, 0,
     kAllWindowImages, kBesideBuddy},
    {ControlKind::Slider, "SLIDER", "IDC_SLD_", "SLD", "Slider--", slider::kFields, slider::kUnkeyed, kNoCaption, Stretch, 0,
     kAllWindowImages, kAsCreated},
    {ControlKind::Progress, "PROGRESS", "IDC_PRG_", "PRG", "Progress--", progress::kFields, {}, kNoCaption, Stretch, 0,
     kAllWindowImages, kAsCreated},
    {ControlKind::HotKey, "HOTKEY", "IDC_HOT_", "HOT", "Hotkey--", font_only::kFields, {}, kNoCaption, Stretch, 0,
     kAllWindowImages, kAsCreated},
    {ControlKind::IpAddress, "IPADDRESS", "IDC_IPA_", "IPA", "IPAddress--", font_only::kFields, {}, kNoCaption,
     FixedSize, 0, kAllWindowImages, kAsCreated},
    {ControlKind::SliderEx, "SLIDEREX", "IDC_SLDEX_", "SLDEX", "Extended Slider--", slider_ex::kFields, {}, kNoCaption,
     Stretch, 0, kAllWindowImages, kAsCreated},
    {ControlKind::ListCtrl, "LISTCTRL", "IDC_LSTCTRL_", "LISTCTRL", "ListCtrl--", list_ctrl::kFields, {}, kNoCaption,
     Stretch, 0, kNormalDisabledImages, kAsCreated},
    {ControlKind::TreeCtrl, "TREECTRL", "IDC_TREECTRL_", "TREECTRL", "TreeCtrl--", tree_ctrl::kFields, {}, kNoCaption,
     Stretch, 0, kAllWindowImages, kAsCreated},
    {ControlKind::ScrollBarEx, "SCROLLBAREX", "IDC_SBEX_", "SBEX", "ScrollEx--", scroll_bar_ex::kFields, scroll_bar_ex::kUnkeyed,
     kNoCaption, Stretch, 0, kAllWindowImages, kAsCreated},
    {ControlKind::Thumbnail, "THUMBNAIL", "IDC_THM_", "THM", "Thumbnail--", thumbnail::kFields, {}, kNoCaption,
     Stretch, 0, kNormalDisabledImages, kAsCreated},
    {ControlKind::TreeList, "TREELIST", "IDC_TREELST_", "TL", "TreeList--", tree_list::kFields, {}, kNoCaption,
     Stretch, 0, kNormalDisabledImages, kAsCreated},
    {ControlKind::RichEdit, "RICHEDIT", "IDC_RCE_", "RE", "RichEdit--", edit::kFields, edit::kUnkeyed, kNoCaption, Stretch, 0,
     kAllWindowImages, kAsCreated},
    {ControlKind::HtmlCtrl, "HTMLCTRL", "IDC_HTMLCTRL_", "HTMLCTRL", "HtmlCtrl--", html_ctrl::kFields, {}, kNoCaption,
     Stretch, 0, kNoWindowImages, kAsCreated},
};

// Proves at build time that indexing by kind lands on the right row.
constexpr bool RowsInKindOrder()
{
    // Without the count test a table lacking its last rows would pass the loop, and DescriptorOf
    // would then index past the end for the missing kinds.
    if (std::size(kDescriptors) != std::size_t(kControlKindCount))
        return false;
    for (std::size_t i = 0; i < std::size(kDescriptors); ++i)
        if (IndexOf(kDescriptors[i].kind) != i)
            return false;
    return true;
}
static_assert(RowsInKindOrder(), "one descriptor row per kind, in ControlKind order");

// A field table is walked on the records of every kind that uses it, so its R must be their
// record type.
template <ControlKind K, class TableRecord>
constexpr bool kTableFits = std::is_same_v<typename RecordOf<K>::type, TableRecord>;
// The accessors downcast without a check, so a row that used another record type's table would
// read memory as the wrong type. Kinds that share a table, such as Edit and RichEdit, each need a
// term.
static_assert(kTableFits<ControlKind::PushButton, push_button::R> && kTableFits<ControlKind::Check, check::R> &&
              kTableFits<ControlKind::Radio, radio::R> && kTableFits<ControlKind::Static, static_text::R> &&
              kTableFits<ControlKind::Edit, edit::R> && kTableFits<ControlKind::RichEdit, edit::R> &&
              kTableFits<ControlKind::ComboBox, combo_box::R> && kTableFits<ControlKind::Spin, spin::R> &&
              kTableFits<ControlKind::Slider, slider::R> && kTableFits<ControlKind::SliderEx, slider_ex::R> &&
              kTableFits<ControlKind::Progress, progress::R> && kTableFits<ControlKind::HotKey, font_only::R> &&
              kTableFits<ControlKind::IpAddress, font_only::R> && kTableFits<ControlKind::ListCtrl, list_ctrl::R> &&
              kTableFits<ControlKind::TreeCtrl, tree_ctrl::R> &&
              kTableFits<ControlKind::ScrollBarEx, scroll_bar_ex::R> &&
              kTableFits<ControlKind::Thumbnail, thumbnail::R> && kTableFits<ControlKind::TreeList, tree_list::R> &&
              kTableFits<ControlKind::HtmlCtrl, html_ctrl::R>,
              "a kind's field table is a table of its record type's members");

// Rows refer to caption fields by key string, which the compiler cannot check by itself; this
// looks each one up in the kind's own table.
constexpr bool CaptionsNamed()
{
    for (const KindDescriptor& d : kDescriptors) {
        if (!d.caption.exists())
            continue;
        bool text = false, wrap = false;
        for (const FieldSpec& f : d.fields) {
            // isText() matters because CaptionOf calls textAt on the field that is found.
            text = text || (f.key == d.caption.textKey && f.isText());
            wrap = wrap || (f.key == d.caption.wrapKey && f.type == FieldType::Flag);
        }
        if (!text || !wrap)
            return false;
    }
    return true;
}
static_assert(CaptionsNamed(), "a caption names a text field and a flag of its kind");

// Does the same for the extra height key of a designed rectangle. A key that exists but is not
// NumText fails as well.
constexpr bool DesignedExtraHeightsNamed()
{
    for (const KindDescriptor& d : kDescriptors) {
        if (!d.designed.fromRect())
            continue;
        bool found = false;
        for (const FieldSpec& f : d.fields)
            found = found || (f.key == d.designed.extraHeightKey && f.type == FieldType::NumText);
        if (!found)
            return false;
    }
    return true;
}
static_assert(DesignedExtraHeightsNamed(), "a designed rectangle's extra height is a number field of its kind");

// The kinds sit inside the descriptor rows, not side by side, so they are copied into an array
// that AllControlKinds can hand out as a span. Taken from the rows, it cannot fall out of step
// with them.
constexpr std::array<ControlKind, kControlKindCount> kOrder = [] {
    std::array<ControlKind, kControlKindCount> a{};
    for (std::size_t i = 0; i < a.size(); ++i)
        a[i] = kDescriptors[i].kind;
    return a;
}();

// Gives the first entry whose key matches exactly, or null. Spec is deduced from a span, so a
// plain array has to be turned into one before the call.
template <class Spec>
const Spec* FindIn(std::span<const Spec> fields, std::string_view key)
{
    for (const Spec& f : fields)
        if (f.key == key)
            return &f;
    return nullptr;
}

}  // namespace

std::span<const KindDescriptor> KindDescriptors() { return kDescriptors; }

// There is no range check: `kind` must be one of the enum's real values, not a number cast from
// input.
const KindDescriptor& DescriptorOf(ControlKind kind) { return kDescriptors[IndexOf(kind)]; }

// Null means the kind has no caption; for a kind that has one, the CaptionsNamed assertion
// guarantees that the field is found.
const FieldSpec* KindDescriptor::captionField() const
{
    return caption.exists() ? FindIn(fields, caption.textKey) : nullptr;
}

const FieldSpec* KindDescriptor::designedExtraHeightField() const
{
    return designed.fromRect() ? FindIn(fields, designed.extraHeightKey) : nullptr;
}

SkinRect DesignRect(const ControlRecord& record) { return DesignRect(record.kind(), record.Rect); }

// Gives the rectangle with the height the kind has at design time. Left, top and right are kept,
// and a design height of 0 leaves the bottom as it is too.
SkinRect DesignRect(ControlKind kind, const SkinRect& rect)
{
    SkinRect r = rect;
    // Only combo boxes have a nonzero height, 24: with top 100 the bottom becomes 124 whatever it
    // was before. The sum is made in 64 bits and capped, since a top near INT32_MAX would
    // otherwise overflow an int.
    if (const int height = DescriptorOf(kind).designHeight)
        r.bottom = int(std::min<std::int64_t>(std::int64_t(r.top) + height, INT32_MAX));
    return r;
}

// The pointer leads into `record` itself and is good only as long as the record is. Callers must
// expect null, as for an edit box.
const Text* CaptionOf(const ControlRecord& record)
{
    const FieldSpec* f = DescriptorOf(record.kind()).captionField();
    return f ? &f->textAt(record) : nullptr;
}

// Writing through the result changes the record's caption in place.
Text* CaptionOf(ControlRecord& record)
{
    const FieldSpec* f = DescriptorOf(record.kind()).captionField();
    return f ? &f->textAt(record) : nullptr;
}

std::string_view KeywordOf(ControlKind kind) { return DescriptorOf(kind).keyword; }

// Compares whole words with their case, so SLIDER does not match SLIDEREX and "slider" matches
// nothing.
std::optional<ControlKind> KindFromKeyword(std::string_view keyword)
{
    for (const KindDescriptor& d : kDescriptors)
        if (d.keyword == keyword)
            return d.kind;
    return std::nullopt;
}

std::optional<ControlKind> KindFromKeyword(std::u16string_view keyword)
{
    // The longest keyword, SCROLLBAREX, has 11 letters, so longer input cannot match and is turned
    // away before any copying. A new keyword of more than 16 letters would never be found through
    // this overload.
    if (keyword.size() > 16)
        return std::nullopt;
    std::string narrow;
    for (char16_t c : keyword) {
        // Must come before the narrowing, which may keep just the low byte: U+0153 would turn into
        // 0x53, the letter S, and a word that merely resembles STATIC would be accepted.
        if (c > 0x7F)
            return std::nullopt;
        narrow.push_back(char(c));
    }
    return KindFromKeyword(std::string_view(narrow));
}

std::span<const ControlKind> AllControlKinds() { return kOrder; }

// Leaves out the unkeyed fields, so code that must cover a whole record, a copy or a comparison
// for instance, needs the descriptor's other list as well.
std::span<const FieldSpec> FieldsOf(ControlKind kind) { return DescriptorOf(kind).fields; }

std::span<const WindowFieldSpec> WindowFieldTable() { return window::kFields; }

// The answer depends on the kind even where the record type is shared: "UseToolTip" is found for
// SliderEx but gives null for Slider.
const FieldSpec* FindField(ControlKind kind, std::string_view key) { return FindIn(FieldsOf(kind), key); }

const WindowFieldSpec* FindWindowField(std::string_view key) { return FindIn(WindowFieldTable(), key); }

namespace {

// Serves control records and the window alike; Record must be the base type the specs are written
// for, as `writeIf` and textAt take it. Each result points at the Text inside `record`, so the
// list must not outlive the record.
template <class Spec, class Record>
void ImageFieldsIn(std::span<const Spec> fields, const Record& record, std::vector<ImageField>& out)
{
    // Earlier results are dropped, so a caller can reuse one vector for many records without
    // mixing them.
    out.clear();
    // An image whose condition fails is skipped even if the record still holds a name for it. One
    // that passes is listed even when its text is empty.
    for (const Spec& f : fields)
        if (f.type == FieldType::Image && (!f.writeIf || f.writeIf(record)))
            out.push_back({f.key, &f.textAt(record)});
}

}  // namespace

void ImageFieldsOf(const ControlRecord& record, std::vector<ImageField>& out)
{
    ImageFieldsIn(FieldsOf(record.kind()), record, out);
}

// The window's five images have no condition, so this always gives five entries, BkN to BkNo.
void ImageFieldsOf(const WindowFields& window, std::vector<ImageField>& out)
{
    ImageFieldsIn(WindowFieldTable(), window, out);
}

std::string_view HorAlignKeyword(int value) { return KeywordAt(kHorAlign, value); }
std::string_view VerAlignKeyword(int value) { return KeywordAt(kVerAlign, value); }
std::string_view SpinAlignKeyword(int value) { return KeywordAt(kSpinAlign, value); }
int HorAlignFromKeyword(std::u16string_view k) { return ValueOfKeyword(kHorAlign, k); }
int VerAlignFromKeyword(std::u16string_view k) { return ValueOfKeyword(kVerAlign, k); }
int SpinAlignFromKeyword(std::u16string_view k) { return ValueOfKeyword(kSpinAlign, k); }

// The same number means different words in different forms: 2 is RIGHT for HorAlignKeyword, BOTTOM
// for VerAlignKeyword and RIGHT for SpinAlignKeyword.
std::string_view KeywordInForm(FieldForm form, int value)
{
    switch (form) {
    case FieldForm::HorAlignKeyword: return HorAlignKeyword(value);
    case FieldForm::VerAlignKeyword: return VerAlignKeyword(value);
    case FieldForm::SpinAlignKeyword: return SpinAlignKeyword(value);
    // No keyword is empty, so an empty result tells the caller that the form is not a keyword
    // form. A new keyword form needs a case here, or its values come out as nothing.
    default: return {};
    }
}

}  // namespace skin
