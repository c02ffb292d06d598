#pragma once
// Resource.h: one #define per distinct window and control name, numbered from 1000 in tree and
// tab order, and the two lookups the test window makes in it.

#include "skin/writer.h"

#include <string>
#include <string_view>

namespace skin {

constexpr int kFirstResourceNumber = 1000;
// The number of a #define line starts in this column (1-based).
constexpr std::size_t kResourceNumberColumn = 40;

// The whole header as 8-bit text (names as UTF-8), lines ending in CR LF.
std::string ResourceHeaderText(const SkinSnapshot& windows);
// One "#define NAME<padding>NUMBER" line without its line end.
std::string ResourceDefineLine(std::u16string_view name, int number);

// The number defined for `name` on the first "#define" line of the header at
// ResourceHeaderPath() that names exactly it; 0 when no line does, -1 when the header cannot
// be opened.
int ResourceIdOf(std::u16string_view name);
int ResourceIdIn(const std::filesystem::path& header, std::u16string_view name);
// The name defined with `number`, or "" when none is or the header cannot be opened.
std::u16string ResourceNameOf(int number);
std::u16string ResourceNameIn(const std::filesystem::path& header, int number);

}  // namespace skin
