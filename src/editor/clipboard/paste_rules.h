#pragma once
// Where pasted controls land and what they are called; plain functions over records and
// rectangles.

#include "skin/records.h"

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace editor::clipboard {

// Names the pasted controls as a placed control is named: a name that is no C identifier, or
// that `taken` holds (the names in the target window), is replaced by the next name of the
// kind's generator that is not taken either. Each name given is added to `taken`, so the
// pasted controls are unique among themselves too.
void MakeNamesUnique(std::vector<std::unique_ptr<skin::ControlRecord>>& controls,
                     std::unordered_set<std::u16string>& taken);

// The rectangle a pasted record's item gets: its Rect, with the design height of the kinds
// whose item always has one (as when a skin is opened).
skin::SkinRect LandingRect(const skin::ControlRecord& record);

// How far pasted controls move right and down from the rectangles they were copied at: 10
// pixels for each time one of them would land exactly on a control of the window (the
// originals, or an earlier paste of them); 0 in a window where none of them stands.
constexpr int kPasteStep = 10;
int PasteOffset(const std::vector<skin::SkinRect>& pasted, const std::vector<skin::SkinRect>& existing);

}  // namespace editor::clipboard
