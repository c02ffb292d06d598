/*
 * Fits decoded controls into a window that already has some, working on records and rectangles
 * alone. A paste first renames the records against the names in use, then takes each record's
 * landing rectangle, and from those finds one offset for the whole group. The offset is only
 * returned; applying it is left to the caller.
 */
#include "editor/clipboard/paste_rules.h"

#include "editor/clipboard/control_text.h"
#include "skin/kinds.h"
#include "skin/names.h"
#include "skin/skin_check.h"

#include <functional>

namespace editor::clipboard {
namespace {

struct RectHash {
    std::size_t operator()(const skin::SkinRect& r) const
    {
        // Reads the same four edges as RectEqual, so equal rectangles hash alike, as the set
        // requires. The arithmetic is unsigned and may wrap.
        std::size_t h = std::hash<int>()(r.left);
        for (const int v : {r.top, r.right, r.bottom})
            h = h * 1000003u ^ std::hash<int>()(v);
        return h;
    }
};
struct RectEqual {
    bool operator()(const skin::SkinRect& a, const skin::SkinRect& b) const
    {
        return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
    }
};

skin::SkinRect Moved(skin::SkinRect r, int by) { return {r.left + by, r.top + by, r.right + by, r.bottom + by}; }

}  // namespace

void MakeNamesUnique(std::vector<std::unique_ptr<skin::ControlRecord>>& controls,
                     std::unordered_set<std::u16string>& taken)
{
    for (const std::unique_ptr<skin::ControlRecord>& record : controls) {
        // insert() both tests and reserves the name. Of two pasted controls called "Ok" in a
        // window without that name, the first keeps it and the second is renamed. A name that is
        // no identifier is never reserved.
        if (skin::IsCIdentifier(record->IDs) && taken.insert(record->IDs).second)
            continue;
        // The generator does not look at the names in use: its next free one is taken.
        do
            record->IDs = skin::NextControlName(record->kind());
        while (!taken.insert(record->IDs).second);
    }
}

skin::SkinRect LandingRect(const skin::ControlRecord& record)
{
    skin::SkinRect rect = record.Rect;
    // A design height of 0 means the kind has none, and the record's own height stays. With a
    // height of 20 and a top of 30, the bottom becomes 50.
    if (const int height = skin::DescriptorOf(record.kind()).designHeight)
        rect.bottom = rect.top + height;
    return rect;
}

int PasteOffset(const std::vector<skin::SkinRect>& pasted, const std::vector<skin::SkinRect>& existing)
{
    const std::unordered_set<skin::SkinRect, RectHash, RectEqual> standing(existing.begin(), existing.end());
    // Bounded, so the controls stay within the coordinates a paste accepts.
    constexpr int kMostSteps = 100;
    // At the furthest, an edge lies at 8192 + 100 * 10 = 9192.
    static_assert(kMaxPastedCoordinate + kMostSteps * kPasteStep < 32768);
    for (int step = 0; step < kMostSteps; ++step) {
        const int by = step * kPasteStep;
        bool lands = false;
        // One exact match rejects the step for the whole group, since all controls share the
        // offset. Mere overlap does not count.
        for (const skin::SkinRect& r : pasted)
            if (standing.count(Moved(r, by))) {
                lands = true;
                break;
            }
        if (!lands)
            return by;
    }
    // Offsets 0 to 990 all had a match, so 1000 is returned without being tested.
    return kMostSteps * kPasteStep;
}

}  // namespace editor::clipboard
