#pragma once
// The descriptions of the control kinds' dialogs (see property_dialog.h). Each builds its
// dialog on `d`; `record` is the record being edited, for the few dialogs whose make-up
// depends on it. DescriberOf (control_props.cpp) maps each kind to its description.

#include "props/property_dialog.h"

namespace props {

using DescribeFn = void (*)(PropertyDialog& d, const skin::ControlRecord& record);

// The description of `kind`'s dialog, or null while it has none.
DescribeFn DescriberOf(skin::ControlKind kind);

// Caption kinds: dialogs 130, 131, 139, 140.
void DescribePushButton(PropertyDialog& d, const skin::ControlRecord& record);
void DescribeCheck(PropertyDialog& d, const skin::ControlRecord& record);
void DescribeRadio(PropertyDialog& d, const skin::ControlRecord& record);
void DescribeStatic(PropertyDialog& d, const skin::ControlRecord& record);

}  // namespace props
