#pragma once
// The nineteen kinds of child control a skin window can hold.

#include <optional>
#include <span>
#include <string_view>

// The one list of kinds, in their canonical order, each with the record type that holds its
// fields. The enum, the record-type map and the dispatch over kinds are all made from it; the
// kind descriptor table (skin/kinds.h) has one row per entry, checked to be in this order.
#define QUILLO_CONTROL_KINDS(X)           \
    X(PushButton, PushButtonRecord)       \
    X(Check, CheckRecord)                 \
    X(Radio, RadioRecord)                 \
    X(Static, StaticRecord)               \
    X(Edit, EditRecord)                   \
    X(ComboBox, ComboBoxRecord)           \
    X(Spin, SpinRecord)                   \
    X(Slider, SliderRecord)               \
    X(Progress, ProgressRecord)           \
    X(HotKey, FontOnlyRecord)             \
    X(IpAddress, FontOnlyRecord)          \
    X(SliderEx, SliderRecord)             \
    X(ListCtrl, ListCtrlRecord)           \
    X(TreeCtrl, TreeCtrlRecord)           \
    X(ScrollBarEx, ScrollBarExRecord)     \
    X(Thumbnail, ThumbnailRecord)         \
    X(TreeList, TreeListRecord)           \
    X(RichEdit, EditRecord)               \
    X(HtmlCtrl, HtmlCtrlRecord)

namespace skin {

enum class ControlKind {
#define QUILLO_KIND_ENUM(kind, record) kind,
    QUILLO_CONTROL_KINDS(QUILLO_KIND_ENUM)
#undef QUILLO_KIND_ENUM
};

constexpr int kControlKindCount = 0
#define QUILLO_KIND_COUNT(kind, record) +1
    QUILLO_CONTROL_KINDS(QUILLO_KIND_COUNT)
#undef QUILLO_KIND_COUNT
    ;

constexpr std::size_t IndexOf(ControlKind kind) { return static_cast<std::size_t>(kind); }

// The type keyword, as held in memory and in the skin file ("PUSHBUTTON", ...).
std::string_view KeywordOf(ControlKind kind);
// Exact, case-sensitive match of a type keyword.
std::optional<ControlKind> KindFromKeyword(std::string_view keyword);
std::optional<ControlKind> KindFromKeyword(std::u16string_view keyword);
// All kinds in their canonical order.
std::span<const ControlKind> AllControlKinds();

// Which of the four states of a per-state value.
enum class StateSuffix { N, H, S, D };

}  // namespace skin
