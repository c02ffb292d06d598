#pragma once
// Default names of new windows and controls: one process-wide counter for windows and one per
// control kind, each starting at 0 and counting up for the life of the process. They never look
// at the names already in use.

#include "skin/control_kind.h"

#include <array>
#include <string>
#include <string_view>

namespace skin {

// "IDW_WINDOW%d" with the next window number (the first is IDW_WINDOW1).
std::u16string NextWindowName();
// The kind's ID prefix with its next number (the first push button is IDC_BTN_1).
std::u16string NextControlName(ControlKind kind);
// The numbers the control kinds have handed out (indexed by kind), and putting them back. The
// editor builds a window's control items only when the window is first needed, yet numbers new
// controls as if every control of the skin had been built at open: it skips the loaded
// controls' numbers at open and restores the counters around each later build.
using ControlNameCounts = std::array<int, kControlKindCount>;
ControlNameCounts CurrentControlNameCounts();
void RestoreControlNameCounts(const ControlNameCounts& counts);
void SkipControlNames(ControlKind kind, int count);
// Tests only: puts every counter back to 0.
void ResetNameCountersForTesting();

// The message that refuses `name` as a new window or control name when it is not a C identifier
// (IsCIdentifier, skin_check.h): Resource.h would not compile.
std::u16string NotAnIdentifierMessage(std::u16string_view name);

// The longest window name a user may give, as the Window Properties dialog takes it. The name
// heads every section of the window's controls ("[name_12]"), and a line of the skin file holds
// at most 259 units: a far longer name would be cut there and its controls lost on reading.
inline constexpr int kMaxWindowNameUnits = 32;
// The message that refuses a new window name longer than that.
std::u16string WindowNameTooLongMessage();

}  // namespace skin
