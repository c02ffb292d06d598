#pragma once
// Resource.h: one #define per distinct window and control name, numbered from 1000 in tree and
// tab order, and the two lookups the test window makes in it.

#include "skin/writer.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace skin {

constexpr int kFirstResourceNumber = 1000;
// The number of a #define line starts in this column (1-based).
constexpr std::size_t kResourceNumberColumn = 40;

// The whole header as 8-bit text (names as UTF-8), lines ending in CR LF.
std::string ResourceHeaderText(const SkinSnapshot& windows);

// The same made one name at a time, in tree and tab order: the writer feeds it the names as it
// writes the skin file, so a save walks the records once. The names are kept as views: they
// must outlive the builder (the snapshot's records do).
class ResourceHeaderBuilder {
public:
    // `names`: how many names are coming at most (sizes the table once).
    explicit ResourceHeaderBuilder(std::size_t names);
    ~ResourceHeaderBuilder();
    ResourceHeaderBuilder(const ResourceHeaderBuilder&) = delete;
    ResourceHeaderBuilder& operator=(const ResourceHeaderBuilder&) = delete;

    // One line for a name not met before, with the next number.
    void Add(std::u16string_view name);
    // The header so far (every name added).
    const std::string& text();
    std::string take();

private:
    class NameSet;
    void Define(std::size_t pending);
    std::unique_ptr<NameSet> seen_;
    std::string text_;
    int number_ = kFirstResourceNumber;
    // Names wait here a few steps while their place in the table is fetched from memory.
    static constexpr std::size_t kAhead = 8;
    std::array<std::u16string_view, kAhead> pending_{};
    std::array<std::size_t, kAhead> pendingHash_{};
    std::size_t added_ = 0, defined_ = 0;
};
// How many names a snapshot holds (windows and controls).
std::size_t NameCountOf(const SkinSnapshot& windows);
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
