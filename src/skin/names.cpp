/*
 * Builds default names by raising a counter and appending it to a prefix, and words the messages
 * that refuse a name. Naming, skipping and restoring all change one shared array, so after a
 * restore the numbers handed out since the matching save come up again.
 */
#include "skin/names.h"

#include "skin/encodings.h"
#include "skin/kinds.h"
#include "skin/skin_check.h"

#include <array>

namespace skin {
namespace {

// Index 0 counts windows, 1 + kind counts each control kind.
std::array<int, 1 + kControlKindCount>& Counters()
{
    static std::array<int, 1 + kControlKindCount> counters{};
    return counters;
}

// `prefix` and the decimal form of `n`.
std::u16string Numbered(std::string_view prefix, int n)
{
    // Widens char by char, which is right only for ASCII prefixes.
    std::u16string s(prefix.begin(), prefix.end());
    AppendInt(s, n);
    return s;
}

}  // namespace

std::u16string NextWindowName() { return Numbered("IDW_WINDOW", ++Counters()[0]); }

std::u16string NextControlName(ControlKind kind)
{
    return Numbered(DescriptorOf(kind).idPrefix, ++Counters()[1 + IndexOf(kind)]);
}

ControlNameCounts CurrentControlNameCounts()
{
    ControlNameCounts counts{};
    for (std::size_t k = 0; k < counts.size(); ++k)
        counts[k] = Counters()[1 + k];
    return counts;
}

// The window counter in slot 0 is left alone.
void RestoreControlNameCounts(const ControlNameCounts& counts)
{
    for (std::size_t k = 0; k < counts.size(); ++k)
        Counters()[1 + k] = counts[k];
}

// With the counter at 2, skipping 3 makes the next name end in 6.
void SkipControlNames(ControlKind kind, int count) { Counters()[1 + static_cast<int>(kind)] += count; }

void ResetNameCountersForTesting() { Counters().fill(0); }

std::u16string NotAnIdentifierMessage(std::u16string_view name)
{
    // Tested first because a keyword such as "class" already meets the character rules the other
    // message gives.
    if (IsCppKeyword(name))
        return u"\"" + std::u16string(name) + u"\" can't be used as a name in Resource.h: it is a C++ keyword.";
    return u"\"" + std::u16string(name) +
           u"\" can't be used as a name in Resource.h: use only letters, digits and '_', not starting with a digit.";
}

std::u16string WindowNameTooLongMessage()
{
    std::u16string text = u"The window name is too long, please input a name of at most ";
    AppendInt(text, kMaxWindowNameUnits);
    return text + u" characters";
}

}  // namespace skin
