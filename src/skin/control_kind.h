#pragma once
// The nineteen kinds of child control a skin window can hold.

#include <optional>
#include <span>
#include <string_view>

namespace skin {

enum class ControlKind {
    PushButton,
    Check,
    Radio,
    Static,
    Edit,
    ComboBox,
    Spin,
    Slider,
    Progress,
    HotKey,
    IpAddress,
    SliderEx,
    ListCtrl,
    TreeCtrl,
    ScrollBarEx,
    Thumbnail,
    TreeList,
    RichEdit,
    HtmlCtrl,
};

constexpr int kControlKindCount = 19;

// The type keyword, as held in memory and in the skin file ("PUSHBUTTON", ...).
std::string_view KeywordOf(ControlKind kind);
// The format of a new control's ID name, with one %d ("IDC_BTN_%d", ...).
std::string_view IdNameFormatOf(ControlKind kind);
// Exact, case-sensitive match of a type keyword.
std::optional<ControlKind> KindFromKeyword(std::string_view keyword);
std::optional<ControlKind> KindFromKeyword(std::u16string_view keyword);
// All kinds in their canonical order.
std::span<const ControlKind> AllControlKinds();

// Which of the four states of a per-state value.
enum class StateSuffix { N, H, S, D };

}  // namespace skin
