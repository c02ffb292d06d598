#pragma once
// The layer check: every `#include "folder/..."` under src/ is mapped to the folder (unit) it
// names, and an edge that the rules do not allow is reported, as is any Qt header reached from
// a unit that must stay standard C++. Plain C++ with no Qt, so the check needs nothing built.

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace layers {

struct Rules {
    // unit ("runtime/draw") -> the units (or unit prefixes: "runtime") it may include
    std::map<std::string, std::vector<std::string>> mayInclude;
    // units, or single files ("wizard/x/logic.h"), that reach no Qt header, directly or
    // through the project headers they include
    std::set<std::string> noQt;
};

// Reads the rules text: "unit: allowed allowed ..." lines, "no-qt: unit-or-file ..." lines,
// '#' comments. An error (a line without ':') is returned in `error`.
Rules ParseRules(const std::string& text, std::string* error = nullptr);

struct Violation {
    std::string file;  // relative to the src folder, '/' separated
    int line = 0;
    std::string message;
};

// Checks every .h/.cpp below `srcRoot` against the rules.
std::vector<Violation> CheckTree(const std::filesystem::path& srcRoot, const Rules& rules);

std::string Describe(const std::vector<Violation>& violations);

}  // namespace layers
