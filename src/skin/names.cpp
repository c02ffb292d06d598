#include "skin/names.h"

#include "skin/encodings.h"

#include <array>

namespace skin {
namespace {

// Index 0 counts windows, 1 + kind counts each control kind.
std::array<int, 1 + kControlKindCount>& Counters()
{
    static std::array<int, 1 + kControlKindCount> counters{};
    return counters;
}

// Formats a "%d" name format with `n`.
std::u16string Format(std::string_view format, int n)
{
    std::u16string s;
    const std::size_t at = format.find("%d");
    for (char c : format.substr(0, at))
        s.push_back(char16_t(c));
    if (at == std::string_view::npos)
        return s;
    AppendInt(s, n);
    for (char c : format.substr(at + 2))
        s.push_back(char16_t(c));
    return s;
}

}  // namespace

std::u16string NextWindowName() { return Format("IDW_WINDOW%d", ++Counters()[0]); }

std::u16string NextControlName(ControlKind kind)
{
    return Format(IdNameFormatOf(kind), ++Counters()[1 + static_cast<int>(kind)]);
}

void ResetNameCountersForTesting() { Counters().fill(0); }

}  // namespace skin
