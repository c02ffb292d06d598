#pragma once
// The in-memory records of a skin: one WindowRecord per window, one ControlRecord per control.
// Field names are the skin-file keys that carry them; the declarative tables in fields.h say
// how each is read, written and copied.

#include "skin/control_kind.h"
#include "skin/values.h"

#include <cassert>
#include <memory>
#include <type_traits>
#include <vector>

namespace skin {

// Enumerations. The values are also the item indexes of the property dialogs' drop-down lists.
enum HorAlign { HorAlign_DEFAULT = 0, HorAlign_LEFT = 1, HorAlign_RIGHT = 2, HorAlign_CENTER = 3 };
enum VerAlign { VerAlign_DEFAULT = 0, VerAlign_TOP = 1, VerAlign_BOTTOM = 2, VerAlign_CENTER = 3 };
enum SpinAlign { SpinAlign_UNATTACHED = 0, SpinAlign_LEFT = 1, SpinAlign_RIGHT = 2 };
enum EditTextAlign { EditTextAlign_Left = 0, EditTextAlign_Centered = 1, EditTextAlign_Right = 2 };
enum ComboStyle { ComboStyle_Simple = 0, ComboStyle_Dropdown = 1, ComboStyle_DropList = 2 };
enum ListStyle { ListStyle_Icon = 0, ListStyle_SmallIcon = 1, ListStyle_List = 2, ListStyle_Report = 3 };
enum ListAlign { ListAlign_Top = 0, ListAlign_Left = 1 };
enum ListSort { ListSort_None = 0, ListSort_Ascending = 1, ListSort_Descending = 2 };
enum ExtendedStyle { ExtendedStyle_Normal = 0, ExtendedStyle_Progress = 1, ExtendedStyle_SplitProgress = 2 };

// Flag: 0 is false, anything else true. Int: signed 32-bit.
using Flag = int;

// A record's kind: fixed when the record is made. Copying fields over a record never changes
// it, so an EDIT record assigned from another stays EDIT.
class RecordKind {
public:
    constexpr explicit RecordKind(ControlKind kind) : kind_(kind) {}
    constexpr RecordKind(const RecordKind&) = default;
    constexpr RecordKind& operator=(const RecordKind&) { return *this; }
    constexpr ControlKind value() const { return kind_; }

private:
    ControlKind kind_;
};

// The common part of every control record.
struct ControlRecord {
    virtual ~ControlRecord() = default;

    ControlKind kind() const { return kind_.value(); }

    Text IDs;
    SkinRect Rect;
    Flag IsVisible = 1;
    Flag IsDisabled = 0;

protected:
    explicit ControlRecord(ControlKind kind) : kind_(kind) {}
    ControlRecord(const ControlRecord&) = default;
    ControlRecord& operator=(const ControlRecord&) = default;

private:
    RecordKind kind_;
};

// Fields shared by push buttons, check boxes and radio buttons.
struct ButtonRecordBase : ControlRecord {
    explicit ButtonRecordBase(ControlKind kind) : ControlRecord(kind) {}

    Flag UseToolTip = 0;
    Flag IsR2LReadOrder = 0;
    Flag IsMultiline = 0;
    Flag IsTabStop = 0;
    Flag IsHSameNFont = 1;
    Flag IsSSameNFont = 1;
    Flag IsDSameNFont = 1;
    Flag IsHSameNColor = 1;
    Flag IsSSameNColor = 1;
    Flag IsDSameNColor = 1;
    Flag IsSpecifyImages = 0;
    LogFont FontN, FontH, FontS, FontD;
    Colour ColorN = 0, ColorH = 0, ColorS = 0, ColorD = 0;
    int HorAlignMode = HorAlign_DEFAULT;
    int VerAlignMode = VerAlign_DEFAULT;
    Text HorAlig = u"0";
    Text VerAlig = u"0";
    Text Caption;
    Text ToolTips;
    Text Tag;
    Text MaskBmp;
    Text BkN, BkH, BkS, BkD;
};

struct PushButtonRecord : ButtonRecordBase {
    explicit PushButtonRecord(ControlKind kind = ControlKind::PushButton) : ButtonRecordBase(kind) {}

    Flag IsDefPushButton = 0;
};

struct CheckRecord : ButtonRecordBase {
    explicit CheckRecord(ControlKind kind = ControlKind::Check) : ButtonRecordBase(kind) {}

    Text BKCN, BKCH, BKCS, BKCD;  // the checked state's images
};

struct RadioRecord : CheckRecord {
    explicit RadioRecord(ControlKind kind = ControlKind::Radio) : CheckRecord(kind) {}

    Flag IsGroup = 0;  // starts a new group of radio buttons
};

struct StaticRecord : ControlRecord {
    explicit StaticRecord(ControlKind kind = ControlKind::Static) : ControlRecord(kind) {}

    Flag UseToolTip = 0;
    Flag IsR2LReadOrder = 0;
    Flag Nowrap = 0;
    LogFont FontN, FontD;
    Flag IsDSameNFont = 1;
    Colour ColorN = 0, ColorD = 0;
    Flag IsDSameNColor = 1;
    int HorAlignMode = HorAlign_DEFAULT;
    int VerAlignMode = VerAlign_DEFAULT;
    Text Caption;
    Text ToolTips;
    Text HorAlig = u"0";
    Text VerAlig = u"0";
};

// EDIT and RICHEDIT.
struct EditRecord : ControlRecord {
    explicit EditRecord(ControlKind kind = ControlKind::Edit) : ControlRecord(kind) {}

    Flag IsTabStop = 1;
    Flag IsHScroll = 0;
    Flag IsVScroll = 0;
    Flag IsWantReturn = 0;
    Flag IsR2LReadOrder = 0;
    Flag IsAutoHScroll = 1;
    Flag IsAutoVScroll = 0;
    Flag IsLowerCase = 0;
    Flag IsNumber = 0;
    Flag IsPassword = 0;
    Flag IsReadOnly = 0;
    Flag IsUpperCase = 0;
    Flag IsMultiline = 0;
    Flag IsDisableNoScrollEdit = 0;  // edited by the property dialog; no skin-file key carries it
    LogFont FontN;
    Text HorAlig = u"0";
    Text VerAlig = u"0";
    Text Tag;
    int HorAligMode = EditTextAlign_Left;
};

struct ComboBoxRecord : ControlRecord {
    explicit ComboBoxRecord(ControlKind kind = ControlKind::ComboBox) : ControlRecord(kind) {}

    Flag IsTabStop = 1;
    Flag IsVScroll = 1;
    Flag IsAutoHScroll = 1;
    Flag IsDisableNoScroll = 0;
    Flag IsSort = 1;
    Flag IsUpperCase = 0;
    Flag IsLowerCase = 0;
    int ComboStyle = ComboStyle_Dropdown;
    LogFont FontN;
    Text HorAlig = u"0";
    Text VerAlig = u"0";
    Text DropListHeight = u"80";
    Text BtnWidth = u"16";
    Text Tag;
};

struct SpinRecord : ControlRecord {
    explicit SpinRecord(ControlKind kind = ControlKind::Spin) : ControlRecord(kind) {}

    int Alignment = SpinAlign_UNATTACHED;
    Flag IsVertical = 0;
    Flag IsTabStop = 0;
    Flag IsAutoBuddy = 0;
    Flag IsSetBuddyInt = 0;
    Flag IsNoThousands = 0;
    Flag IsWrap = 0;
    Flag IsArrowKeys = 1;
    Flag IsHotTrack = 0;
};

struct ProgressRecord : ControlRecord {
    explicit ProgressRecord(ControlKind kind = ControlKind::Progress) : ControlRecord(kind) {}

    Flag IsVertical = 0;
    Flag IsShowText = 1;
    LogFont FontN;
    Text Thumb;
    Text HorAlig = u"0";
    Text VerAlig = u"0";
};

// SLIDER and SLIDEREX; UseToolTip and ExtendedStyle belong to SLIDEREX.
struct SliderRecord : ControlRecord {
    explicit SliderRecord(ControlKind kind = ControlKind::Slider) : ControlRecord(kind) {}

    Flag IsVertical = 0;
    Flag IsUseMark = 1;
    Flag UseToolTip = 0;
    int ExtendedStyle = ExtendedStyle_Normal;
    Text ThumbN, ThumbH, ThumbS, ThumbD;
};

// HOTKEY and IPADDRESS.
struct FontOnlyRecord : ControlRecord {
    explicit FontOnlyRecord(ControlKind kind = ControlKind::HotKey) : ControlRecord(kind) {}

    LogFont FontN;
};

struct ListCtrlRecord : ControlRecord {
    explicit ListCtrlRecord(ControlKind kind = ControlKind::ListCtrl) : ControlRecord(kind) {}

    Flag IsTabStop = 0;
    Flag IsAutoArrange = 0;
    Flag IsEditLabels = 0;
    Flag IsNoHeader = 0;
    Flag IsNoLabelWrap = 0;
    Flag IsNoScroll = 0;
    Flag IsNoSortHeader = 0;
    Flag IsShowSelAlways = 0;
    Flag IsSingleSel = 0;
    int ListStyle = ListStyle_Icon;
    int ListAlign = ListAlign_Top;
    int ListSort = ListSort_None;
    Text HeaderBkN, HeaderBkH, HeaderBkS, HeaderBkD;
    Text HeaderSeparatorBkN;
    Text Tag;
};

struct TreeCtrlRecord : ControlRecord {
    explicit TreeCtrlRecord(ControlKind kind = ControlKind::TreeCtrl) : ControlRecord(kind) {}

    Flag IsTabStop = 0;
    Flag IsCheckBoxed = 0;
    Flag IsDisDragDrop = 0;
    Flag IsEditLabels = 0;
    Flag IsFullRowSel = 0;
    Flag IsHasButtons = 0;
    Flag IsHasLines = 0;
    Flag IsInfoTip = 0;
    Flag IsLineAtRoot = 0;
    Flag IsNonEvenHeight = 0;
    Flag IsScroll = 1;
    Flag IsShowSelAlways = 0;
    Flag IsSingleExpand = 0;
    Flag IsTooltips = 1;
    Flag IsTrackSel = 0;
};

struct ScrollBarExRecord : ControlRecord {
    explicit ScrollBarExRecord(ControlKind kind = ControlKind::ScrollBarEx) : ControlRecord(kind) {}

    Flag IsVertical = 0;
    Flag ReservedFlag = 1;  // no skin-file key carries it
    Text ThumbN, ThumbH, ThumbS, ThumbD;
    Text BkN, BkH, BkS, BkD;
    Text LTUPx = u"0", LTUPy = u"0";
    Text RTDNx = u"0", RTDNy = u"0";
};

struct ThumbnailRecord : ControlRecord {
    explicit ThumbnailRecord(ControlKind kind = ControlKind::Thumbnail) : ControlRecord(kind) {}

    Flag IsListStyle = 0;
    Flag IsTabStop = 0;
    Text TotalWidth = u"140";
    Text TotalHeight = u"140";
    Text ThmBkN, ThmBkH, ThmBkS;
    Text ThmRectLeftN = u"4", ThmRectTopN = u"4", ThmRectRightN = u"96", ThmRectBottomN = u"83";
    Text ThmRectLeftH = u"4", ThmRectTopH = u"4", ThmRectRightH = u"96", ThmRectBottomH = u"83";
    Text LblRectLeftN = u"4", LblRectTopN = u"90", LblRectRightN = u"96", LblRectBottomN = u"116";
    Text LblRectLeftH = u"4", LblRectTopH = u"90", LblRectRightH = u"96", LblRectBottomH = u"116";
};

struct TreeListRecord : ControlRecord {
    explicit TreeListRecord(ControlKind kind = ControlKind::TreeList) : ControlRecord(kind) {}

    Flag IsTabStop = 0;
    Flag IsVariableItemHeight = 0;
};

struct HtmlCtrlRecord : ControlRecord {
    explicit HtmlCtrlRecord(ControlKind kind = ControlKind::HtmlCtrl) : ControlRecord(kind) {}

    Flag IsHideBorder = 0;
    Flag IsHideScrollBar = 0;
    Flag IsHideContextMenu = 0;
};

// The record type that holds a kind's fields.
template <ControlKind K> struct RecordOf;
#define QUILLO_KIND_RECORD(kind, record) \
    template <> struct RecordOf<ControlKind::kind> { using type = record; };
QUILLO_CONTROL_KINDS(QUILLO_KIND_RECORD)
#undef QUILLO_KIND_RECORD

// Calls f(std::type_identity<R>{}) with R the record type of `kind`.
template <class F>
decltype(auto) WithRecordType(ControlKind kind, F&& f)
{
    switch (kind) {
#define QUILLO_KIND_CASE(kind, record) \
    case ControlKind::kind: return f(std::type_identity<record>{});
        QUILLO_CONTROL_KINDS(QUILLO_KIND_CASE)
#undef QUILLO_KIND_CASE
    }
    return f(std::type_identity<HtmlCtrlRecord>{});  // unreachable: every kind is listed
}

// True when records of `a` and `b` are of one type (EDIT and RICHEDIT, SLIDER and SLIDEREX,
// HOTKEY and IPADDRESS share theirs), so that fields can be copied from one to the other.
bool SameRecordType(ControlKind a, ControlKind b);

// A new record of `kind` with every default; `IDs` is empty (the caller names it).
std::unique_ptr<ControlRecord> CreateDefaultRecord(ControlKind kind);
// The same, typed: a new record of kind K.
template <ControlKind K>
std::unique_ptr<typename RecordOf<K>::type> MakeRecord()
{
    return std::make_unique<typename RecordOf<K>::type>(K);
}
// Copies every field of `from` into `to` (`to` keeps its kind). False, and nothing copied,
// when the two are not records of one type.
bool CopyRecord(ControlRecord& to, const ControlRecord& from);
// A record of `from`'s kind with every field of `from`.
std::unique_ptr<ControlRecord> CloneRecord(const ControlRecord& from);

// A window's own fields (its keys are listed once, in the window field table of fields.h).
struct WindowFields {
    Text IDs;
    Text BkN, BkH, BkS, BkD;
    Text BkNo;  // base background image: gives the window its size and shape
    Flag IsUseMaskColor = 0;
    Colour MaskColor = kDefaultMaskColour;  // RValue, GValue, BValue in the file
    Flag IsResizing = 0;
    int ResizingPtX = 0;
    int ResizingPtY = 0;
};

struct WindowRecord : WindowFields {
    std::vector<std::unique_ptr<ControlRecord>> controls;  // in tab order

    WindowRecord() = default;
    WindowRecord(WindowRecord&&) = default;
    WindowRecord& operator=(WindowRecord&&) = default;
    // Copies the window's own fields only, never its controls.
    void CopyFieldsFrom(const WindowRecord& other) { static_cast<WindowFields&>(*this) = other; }
};

// Typed access to a record known to be of kind K (or of a kind sharing its record type).
template <ControlKind K>
typename RecordOf<K>::type& As(ControlRecord& r)
{
    assert(SameRecordType(r.kind(), K));
    return static_cast<typename RecordOf<K>::type&>(r);
}
template <ControlKind K>
const typename RecordOf<K>::type& As(const ControlRecord& r)
{
    assert(SameRecordType(r.kind(), K));
    return static_cast<const typename RecordOf<K>::type&>(r);
}

}  // namespace skin
