#pragma once
// Field-by-field comparison of records and models, walking the same tables the reader and
// the writer use. For round-trip checks (tests, fuzzing) and the editor's "is this unchanged".

#include "skin/skin_model.h"

#include <string>

namespace skin {

// Same kind, every field the kind's table carries, and the fields no key carries.
bool SameRecord(const ControlRecord& a, const ControlRecord& b);
// The window's own fields (not its controls).
bool SameWindowFields(const WindowRecord& a, const WindowRecord& b);
// Same windows in the same order, each with the same controls in the same order.
bool SameModel(const SkinModel& a, const SkinModel& b);
// The first difference, for test messages ("" when the models are the same).
std::string FirstDifference(const SkinModel& a, const SkinModel& b);

}  // namespace skin
