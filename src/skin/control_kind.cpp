/*
 * Ties each control kind to its keyword and its identifier format through one constant table.
 * Going from kind to text is a direct index into that table, so its rows must stand in the enum's
 * order. Going from keyword to kind is a scan of the same rows, and the UTF-16 lookup narrows its
 * text to ASCII before handing it to the byte lookup.
 */
#include "skin/control_kind.h"

#include <array>
#include <string>

namespace skin {
namespace {

struct KindName {
    ControlKind kind;
    std::string_view keyword;
    std::string_view idFormat;
};

constexpr std::array<KindName, kControlKindCount> kKinds{{
    {ControlKind::PushButton, "PUSHBUTTON", "IDC_BTN_%d"},
    {ControlKind::Check, "CHECK", "IDC_CHK_%d"},
    {ControlKind::Radio, "RADIO", "IDC_RAD_%d"},
    {ControlKind::Static, "STATIC", "IDC_STA_%d"},
    {ControlKind::Edit, "EDIT", "IDC_EDT_%d"},
    {ControlKind::ComboBox, "COMBOBOX", "IDC_CMB_%d"},
    {ControlKind::Spin, "SPIN", "IDC_SPN_%d"},
    {ControlKind::Slider, "SLIDER", "IDC_SLD_%d"},
    {ControlKind::Progress, "PROGRESS", "IDC_PRG_%d"},
    {ControlKind::HotKey, "HOTKEY", "IDC_HOT_%d"},
    {ControlKind::IpAddress, "IPADDRESS", "IDC_IPA_%d"},
    {ControlKind::SliderEx, "SLIDEREX", "IDC_SLDEX_%d"},
    {ControlKind::ListCtrl, "LISTCTRL", "IDC_LSTCTRL_%d"},
    {ControlKind::TreeCtrl, "TREECTRL", "IDC_TREECTRL_%d"},
    {ControlKind::ScrollBarEx, "SCROLLBAREX", "IDC_SBEX_%d"},
    {ControlKind::Thumbnail, "THUMBNAIL", "IDC_THM_%d"},
    {ControlKind::TreeList, "TREELIST", "IDC_TREELST_%d"},
    {ControlKind::RichEdit, "RICHEDIT", "IDC_RCE_%d"},
    {ControlKind::HtmlCtrl, "HTMLCTRL", "IDC_HTMLCTRL_%d"},
}};

// Copied from the table at compile time, so the sequence given to callers cannot drift from the
// rows.
constexpr std::array<ControlKind, kControlKindCount> kOrder = [] {
    std::array<ControlKind, kControlKindCount> a{};
    for (int i = 0; i < kControlKindCount; ++i)
        a[i] = kKinds[i].kind;
    return a;
}();

}  // namespace

// The enum value is the row number, so `kind` must be a real enumerator.
std::string_view KeywordOf(ControlKind kind) { return kKinds[static_cast<int>(kind)].keyword; }

std::string_view IdNameFormatOf(ControlKind kind) { return kKinds[static_cast<int>(kind)].idFormat; }

std::optional<ControlKind> KindFromKeyword(std::string_view keyword)
{
    for (const KindName& k : kKinds)
        if (k.keyword == keyword)
            return k.kind;
    return std::nullopt;
}

std::optional<ControlKind> KindFromKeyword(std::u16string_view keyword)
{
    // The longest keyword, SCROLLBAREX, has 11 units, so longer text is turned away before any
    // copying.
    if (keyword.size() > 16)
        return std::nullopt;
    std::string narrow;
    for (char16_t c : keyword) {
        // Narrowing would drop the high byte: U+0143 would become 'C' (0x43) and could complete a
        // false match with CHECK.
        if (c > 0x7F)
            return std::nullopt;
        narrow.push_back(char(c));
    }
    return KindFromKeyword(std::string_view(narrow));
}

// The span views a constant with static storage, so it stays valid after the call.
std::span<const ControlKind> AllControlKinds() { return kOrder; }

}  // namespace skin
