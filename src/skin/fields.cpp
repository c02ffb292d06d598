/*
 * Supplies the field table of each control kind and the keyword spellings of the alignment values.
 * FieldsOf picks a table function by kind, and FindField searches the table it returns. The macros
 * expand into Field calls, which tie a key to a record member, its value type, its written form
 * and an optional write condition. Entry order is the order in the skin file, so moving an entry
 * changes the output. The tables are constant statics, so spans and pointers into them stay valid
 * while the program runs.
 */
#include "skin/fields.h"

#include <algorithm>
#include <array>
#include <type_traits>

namespace skin {
namespace {

// Pairs each field type with the one member type that may hold it. Flag and Int both need int;
// Text, Image and NumText fall through to the last branch and need Text.
template <class M, FieldType T>
constexpr bool kMemberFits =
    (T == FieldType::Flag || T == FieldType::Int) ? std::is_same_v<M, int>
    : T == FieldType::Colour                      ? std::is_same_v<M, Colour>
    : T == FieldType::Font                        ? std::is_same_v<M, LogFont>
    : T == FieldType::Rect                        ? std::is_same_v<M, SkinRect>
                                                  : std::is_same_v<M, Text>;

using Condition = bool (*)(const ControlRecord&);

// R and Member are template arguments, so a wrong pairing of key type and member stops the build
// instead of reading storage as another type at run time.
template <class R, auto Member, FieldType T>
constexpr FieldSpec Field(std::string_view key, FieldForm form = FieldForm::Plain, Condition writeIf = nullptr,
                          bool readIgnoringCase = false)
{
    using M = std::remove_cvref_t<decltype(std::declval<R&>().*Member)>;
    // For example, FLAG on a Text member gives M = Text where a Flag needs int, and compilation
    // fails here.
    static_assert(kMemberFits<M, T>, "field type does not match the member");
    return FieldSpec{key, T, form, [](ControlRecord& r) -> void* { return &(static_cast<R&>(r).*Member); },
                     writeIf, readIgnoringCase};
}

// WhenSet is a template argument because a Condition is a plain function pointer and has no room
// for captured state. Each flag and polarity therefore gets its own function.
template <class R, auto Member, bool WhenSet>
bool FlagIs(const ControlRecord& r)
{
    // The cast is unchecked: the record passed in must really be an R, so a table may be used only
    // with records of its own kind. With WhenSet false, a flag of 1 gives (true == false), so the
    // field is not written; a flag of 0 gives true. Any non-zero value counts as set.
    return (static_cast<const R&>(r).*Member != 0) == WhenSet;
}

// Table vocabulary; each table defines R as its record type first.
#define QF_FIELD(name, T, ...) Field<R, &R::name, FieldType::T>(#name __VA_OPT__(, ) __VA_ARGS__)
// The member name doubles as the key text, so renaming a member used here also changes the key in
// the skin file. FLAG(IsVisible) yields the key "IsVisible" in Plain form.
#define FLAG(name) QF_FIELD(name, Flag)
#define INT(name) QF_FIELD(name, Int)
#define COLOUR(name) QF_FIELD(name, Colour)
#define FONT(name) QF_FIELD(name, Font)
#define TEXT(name) QF_FIELD(name, Text)
#define NUMTEXT(name) QF_FIELD(name, NumText)
#define IMAGE(name) QF_FIELD(name, Image)
// The form is passed as an extra argument, and __VA_OPT__ adds the comma it needs:
// IMAGE_AS(MaskBmp, FileName) calls Field with "MaskBmp" and FieldForm::FileName.
#define IMAGE_AS(name, form) QF_FIELD(name, Image, FieldForm::form)
#define TAG Field<R, &R::Tag, FieldType::Text>("Tag", FieldForm::Quoted)
#define IF_SET(flag) (&FlagIs<R, &R::flag, true>)
#define IF_CLEAR(flag) (&FlagIs<R, &R::flag, false>)

// Opens every table, which keeps these four keys first for all kinds. It ends without a comma, so
// the table supplies the one that follows.
#define COMMON                                                      \
    Field<R, &R::IDs, FieldType::Text>("IDs"),                      \
        Field<R, &R::Rect, FieldType::Rect>("Rect"), FLAG(IsVisible), FLAG(IsDisabled)

// R must also have a UseToolTip member. The tables that use this list that flag just before it.
#define TOOLTIPS Field<R, &R::ToolTips, FieldType::Text>("ToolTips", FieldForm::Plain, IF_SET(UseToolTip))

// The flag is listed before the value it governs. PER_STATE_FONT(H, IsHSameNFont) gives
// IsHSameNFont, then FontH, and FontH is written only while the flag is 0.
#define PER_STATE_FONT(state, same)                                                            \
    FLAG(same), Field<R, &R::Font##state, FieldType::Font>("Font" #state, FieldForm::Plain, IF_CLEAR(same))
#define PER_STATE_COLOUR(state, same)                                                          \
    FLAG(same), Field<R, &R::Color##state, FieldType::Colour>("Color" #state, FieldForm::Plain, IF_CLEAR(same))

// The modes are held as int but written as keywords, whereas HorAlig and VerAlig are held and
// written as text.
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

// These images carry no write condition and use the Copied form, unlike BkN to BkD in BUTTON_TAIL,
// which are Plain and written only when IsSpecifyImages is set.
#define CHECKED_IMAGES IMAGE_AS(BKCN, Copied), IMAGE_AS(BKCH, Copied), IMAGE_AS(BKCS, Copied), IMAGE_AS(BKCD, Copied)
#define THUMBS IMAGE_AS(ThumbN, Copied), IMAGE_AS(ThumbH, Copied), IMAGE_AS(ThumbS, Copied), IMAGE_AS(ThumbD, Copied)

std::span<const FieldSpec> PushButtonFields()
{
    using R = PushButtonRecord;
    static const FieldSpec t[] = {
        COMMON, TEXT(Caption), FLAG(IsDefPushButton), FLAG(IsR2LReadOrder), FLAG(IsMultiline), FLAG(UseToolTip),
        TOOLTIPS, TAG, FLAG(IsTabStop), IMAGE_AS(MaskBmp, FileName), BUTTON_TAIL,
    };
    return t;
}

// Same list as RadioFields except for IsGroup, which only the radio table has after MaskBmp. A
// change to the shared keys usually belongs in both.
std::span<const FieldSpec> CheckFields()
{
    using R = CheckRecord;
    static const FieldSpec t[] = {
        COMMON, TEXT(Caption), CHECKED_IMAGES, IMAGE_AS(MaskBmp, FileName), FLAG(UseToolTip), TOOLTIPS, TAG,
        FLAG(IsR2LReadOrder), FLAG(IsMultiline), FLAG(IsTabStop), BUTTON_TAIL,
    };
    return t;
}

std::span<const FieldSpec> RadioFields()
{
    using R = RadioRecord;
    static const FieldSpec t[] = {
        COMMON, TEXT(Caption), CHECKED_IMAGES, IMAGE_AS(MaskBmp, FileName), FLAG(IsGroup), FLAG(UseToolTip), TOOLTIPS,
        TAG, FLAG(IsR2LReadOrder), FLAG(IsMultiline), FLAG(IsTabStop), BUTTON_TAIL,
    };
    return t;
}

// Of the per-state values only the D ones appear here, so BUTTON_TAIL, which also names H and S
// members, does not fit.
std::span<const FieldSpec> StaticFields()
{
    using R = StaticRecord;
    static const FieldSpec t[] = {
        COMMON, TEXT(Caption), FLAG(Nowrap), FLAG(UseToolTip), TOOLTIPS, FLAG(IsR2LReadOrder), CAPTION_ALIGNMENT,
        FONT(FontN), PER_STATE_FONT(D, IsDSameNFont), COLOUR(ColorN), PER_STATE_COLOUR(D, IsDSameNColor),
    };
    return t;
}

// Serves both Edit and RichEdit. HorAligMode is a plain decimal Int here, not the HorAlignMode
// keyword field of CAPTION_ALIGNMENT. The two case flags are spelled out through Field because
// FLAG cannot set readIgnoringCase.
std::span<const FieldSpec> EditFields()
{
    using R = EditRecord;
    static const FieldSpec t[] = {
        COMMON, FLAG(IsTabStop), FLAG(IsHScroll), FLAG(IsVScroll), FLAG(IsWantReturn), FLAG(IsAutoHScroll),
        FLAG(IsAutoVScroll),
        Field<R, &R::IsLowerCase, FieldType::Flag>("IsLowerCase", FieldForm::Plain, nullptr, true),
        FLAG(IsNumber), FLAG(IsPassword), FLAG(IsReadOnly),
        Field<R, &R::IsUpperCase, FieldType::Flag>("IsUpperCase", FieldForm::Plain, nullptr, true),
        FLAG(IsMultiline), FLAG(IsR2LReadOrder), NUMTEXT(HorAlig), NUMTEXT(VerAlig), INT(HorAligMode), FONT(FontN),
        TAG,
    };
    return t;
}

// The two case keys differ from their member names in one letter, so FLAG, which derives the key
// from the member, would write a different spelling.
std::span<const FieldSpec> ComboBoxFields()
{
    using R = ComboBoxRecord;
    static const FieldSpec t[] = {
        COMMON, INT(ComboStyle), FLAG(IsTabStop), FLAG(IsVScroll), FLAG(IsAutoHScroll), FLAG(IsDisableNoScroll),
        FLAG(IsSort),
        // Written with these spellings; read without regard to case.
        Field<R, &R::IsUpperCase, FieldType::Flag>("IsUppercase", FieldForm::Plain, nullptr, true),
        Field<R, &R::IsLowerCase, FieldType::Flag>("IsLowercase", FieldForm::Plain, nullptr, true),
        NUMTEXT(DropListHeight), NUMTEXT(BtnWidth), NUMTEXT(HorAlig), NUMTEXT(VerAlig), FONT(FontN), TAG,
    };
    return t;
}

std::span<const FieldSpec> SpinFields()
{
    using R = SpinRecord;
    static const FieldSpec t[] = {
        COMMON, FLAG(IsVertical),
        Field<R, &R::Alignment, FieldType::Int>("Alignment", FieldForm::SpinAlignKeyword),
        FLAG(IsTabStop), FLAG(IsAutoBuddy), FLAG(IsSetBuddyInt), FLAG(IsNoThousands), FLAG(IsWrap),
        FLAG(IsArrowKeys), FLAG(IsHotTrack),
    };
    return t;
}

// Thumb is reduced to its file name, while the images in THUMBS use the Copied form.
std::span<const FieldSpec> ProgressFields()
{
    using R = ProgressRecord;
    static const FieldSpec t[] = {
        COMMON, FLAG(IsVertical), FLAG(IsShowText), IMAGE_AS(Thumb, FileName), NUMTEXT(HorAlig), NUMTEXT(VerAlig),
        FONT(FontN),
    };
    return t;
}

std::span<const FieldSpec> SliderFields()
{
    using R = SliderRecord;
    static const FieldSpec t[] = {COMMON, FLAG(IsVertical), FLAG(IsUseMark), THUMBS};
    return t;
}

// Uses the same record as SliderFields but adds UseToolTip and ExtendedStyle. Code that walks the
// Slider table never reaches those two members, even though the record has them.
std::span<const FieldSpec> SliderExFields()
{
    using R = SliderRecord;
    static const FieldSpec t[] = {
        COMMON, FLAG(IsVertical), FLAG(IsUseMark), FLAG(UseToolTip), INT(ExtendedStyle), THUMBS,
    };
    return t;
}

std::span<const FieldSpec> FontOnlyFields()
{
    using R = FontOnlyRecord;
    static const FieldSpec t[] = {COMMON, FONT(FontN)};
    return t;
}

std::span<const FieldSpec> ListCtrlFields()
{
    using R = ListCtrlRecord;
    static const FieldSpec t[] = {
        COMMON, INT(ListStyle), INT(ListAlign), INT(ListSort), FLAG(IsTabStop), FLAG(IsAutoArrange),
        FLAG(IsEditLabels), FLAG(IsNoHeader), FLAG(IsNoLabelWrap), FLAG(IsNoScroll), FLAG(IsNoSortHeader),
        FLAG(IsShowSelAlways), FLAG(IsSingleSel), IMAGE_AS(HeaderBkN, Copied), IMAGE_AS(HeaderBkH, Copied),
        IMAGE_AS(HeaderBkS, Copied), IMAGE_AS(HeaderBkD, Copied), IMAGE_AS(HeaderSeparatorBkN, Copied), TAG,
    };
    return t;
}

std::span<const FieldSpec> TreeCtrlFields()
{
    using R = TreeCtrlRecord;
    static const FieldSpec t[] = {
        COMMON, FLAG(IsTabStop), FLAG(IsCheckBoxed), FLAG(IsDisDragDrop), FLAG(IsEditLabels), FLAG(IsFullRowSel),
        FLAG(IsHasButtons), FLAG(IsHasLines), FLAG(IsInfoTip), FLAG(IsLineAtRoot), FLAG(IsNonEvenHeight),
        FLAG(IsScroll), FLAG(IsShowSelAlways), FLAG(IsSingleExpand), FLAG(IsTooltips), FLAG(IsTrackSel),
    };
    return t;
}

std::span<const FieldSpec> ScrollBarExFields()
{
    using R = ScrollBarExRecord;
    static const FieldSpec t[] = {
        COMMON, FLAG(IsVertical), THUMBS, IMAGE_AS(BkN, Copied), IMAGE_AS(BkH, Copied), IMAGE_AS(BkS, Copied),
        IMAGE_AS(BkD, Copied), NUMTEXT(LTUPx), NUMTEXT(LTUPy), NUMTEXT(RTDNx), NUMTEXT(RTDNy),
    };
    return t;
}

// The rectangles are stored as sixteen separate NumText values, not as Rect fields, so each edge
// has its own key and is written as held.
std::span<const FieldSpec> ThumbnailFields()
{
    using R = ThumbnailRecord;
    static const FieldSpec t[] = {
        COMMON, FLAG(IsListStyle), FLAG(IsTabStop), IMAGE_AS(ThmBkN, Copied), IMAGE_AS(ThmBkH, Copied),
        IMAGE_AS(ThmBkS, Copied), NUMTEXT(TotalWidth), NUMTEXT(TotalHeight),
        NUMTEXT(ThmRectLeftN), NUMTEXT(ThmRectTopN), NUMTEXT(ThmRectRightN), NUMTEXT(ThmRectBottomN),
        NUMTEXT(ThmRectLeftH), NUMTEXT(ThmRectTopH), NUMTEXT(ThmRectRightH), NUMTEXT(ThmRectBottomH),
        NUMTEXT(LblRectLeftN), NUMTEXT(LblRectTopN), NUMTEXT(LblRectRightN), NUMTEXT(LblRectBottomN),
        NUMTEXT(LblRectLeftH), NUMTEXT(LblRectTopH), NUMTEXT(LblRectRightH), NUMTEXT(LblRectBottomH),
    };
    return t;
}

std::span<const FieldSpec> TreeListFields()
{
    using R = TreeListRecord;
    static const FieldSpec t[] = {COMMON, FLAG(IsTabStop), FLAG(IsVariableItemHeight)};
    return t;
}

std::span<const FieldSpec> HtmlCtrlFields()
{
    using R = HtmlCtrlRecord;
    static const FieldSpec t[] = {COMMON, FLAG(IsHideBorder), FLAG(IsHideScrollBar), FLAG(IsHideContextMenu)};
    return t;
}

// The position in each array is the number stored in the record, so reordering would change the
// meaning of existing values. Entry 0 is also the fallback in both directions.
constexpr std::array<std::string_view, 4> kHorAlign{"DEFAULT", "LEFT", "RIGHT", "CENTER"};
constexpr std::array<std::string_view, 4> kVerAlign{"DEFAULT", "TOP", "BOTTOM", "CENTER"};
constexpr std::array<std::string_view, 3> kSpinAlign{"UNATTACHED", "LEFT", "RIGHT"};

// Both ends are checked before indexing: with four names, 3 gives the last one, while -1 and 4
// give names[0].
template <std::size_t N>
std::string_view KeywordAt(const std::array<std::string_view, N>& names, int value)
{
    return value >= 0 && value < int(N) ? names[value] : names[0];
}

// Exact, case-sensitive match: u"CENTER" gives 3 in kHorAlign, but u"center" gives 0. An unknown
// word cannot be told apart from the first keyword.
template <std::size_t N>
int ValueOfKeyword(const std::array<std::string_view, N>& names, std::u16string_view k)
{
    for (std::size_t i = 0; i < N; ++i) {
        const std::string_view n = names[i];
        // The sizes are compared first because std::equal is given no end for k and would
        // otherwise read past a shorter text.
        if (n.size() == k.size() && std::equal(n.begin(), n.end(), k.begin(),
                                               [](char a, char16_t b) { return char16_t(a) == b; }))
            return int(i);
    }
    return 0;
}

}  // namespace

std::span<const FieldSpec> FieldsOf(ControlKind kind)
{
    // There is no default label, so compilers that check enum switches can report a kind added
    // without a table.
    switch (kind) {
    case ControlKind::PushButton: return PushButtonFields();
    case ControlKind::Check: return CheckFields();
    case ControlKind::Radio: return RadioFields();
    case ControlKind::Static: return StaticFields();
    case ControlKind::Edit:
    case ControlKind::RichEdit: return EditFields();
    case ControlKind::ComboBox: return ComboBoxFields();
    case ControlKind::Spin: return SpinFields();
    case ControlKind::Slider: return SliderFields();
    case ControlKind::SliderEx: return SliderExFields();
    case ControlKind::Progress: return ProgressFields();
    case ControlKind::HotKey:
    case ControlKind::IpAddress: return FontOnlyFields();
    case ControlKind::ListCtrl: return ListCtrlFields();
    case ControlKind::TreeCtrl: return TreeCtrlFields();
    case ControlKind::ScrollBarEx: return ScrollBarExFields();
    case ControlKind::Thumbnail: return ThumbnailFields();
    case ControlKind::TreeList: return TreeListFields();
    case ControlKind::HtmlCtrl: return HtmlCtrlFields();
    }
    // Reached only for a value outside the listed kinds; the empty span makes FindField return
    // null.
    return {};
}

// Ignores readIgnoringCase: for ComboBox, "IsUppercase" is found but "IsUpperCase" gives null.
const FieldSpec* FindField(ControlKind kind, std::string_view key)
{
    for (const FieldSpec& f : FieldsOf(kind))
        if (f.key == key)
            return &f;
    return nullptr;
}

std::string_view HorAlignKeyword(int value) { return KeywordAt(kHorAlign, value); }
std::string_view VerAlignKeyword(int value) { return KeywordAt(kVerAlign, value); }
std::string_view SpinAlignKeyword(int value) { return KeywordAt(kSpinAlign, value); }
int HorAlignFromKeyword(std::u16string_view k) { return ValueOfKeyword(kHorAlign, k); }
int VerAlignFromKeyword(std::u16string_view k) { return ValueOfKeyword(kVerAlign, k); }
int SpinAlignFromKeyword(std::u16string_view k) { return ValueOfKeyword(kSpinAlign, k); }

}  // namespace skin
