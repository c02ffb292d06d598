#pragma once
// The descriptions of the control kinds' dialogs (see property_dialog.h). Each builds its
// dialog on `d`; `record` is the record being edited, for the few dialogs whose make-up
// depends on it. The describer table (control_props.cpp) gives each kind its description.

#include "props/property_dialog.h"

namespace props {

using DescribeFn = void (*)(PropertyDialog& d, const skin::ControlRecord& record);

// What the edit dialog shows of its own for each of the two kinds sharing it (the describer
// table gives each kind its look).
struct EditDialogLook {
    const char* title;
    bool alignable;        // the horizontal alignment list and offset can be used
    bool disableNoScroll;  // "Disable no scroll" can be used and is stored
};

// The same for the slider dialog.
struct SliderDialogLook {
    const char* title;
    // "Extended Style:" shows and is stored; "Use Tool Tips" shows (it is stored either way).
    bool extendedParts;
};

// The description of `kind`'s dialog, or null while it has none.
DescribeFn DescriberOf(skin::ControlKind kind);

// Caption kinds: dialogs 130, 131, 139, 140.
void DescribePushButton(PropertyDialog& d, const skin::ControlRecord& record);
void DescribeCheck(PropertyDialog& d, const skin::ControlRecord& record);
void DescribeRadio(PropertyDialog& d, const skin::ControlRecord& record);
void DescribeStatic(PropertyDialog& d, const skin::ControlRecord& record);

// The other kinds. Edit and rich edit share 136, slider and extended slider 138.
void DescribeEdit(PropertyDialog& d, const EditDialogLook& look);                // 136, EDIT and RICHEDIT
void DescribeComboBox(PropertyDialog& d, const skin::ControlRecord& record);     // 135
void DescribeProgress(PropertyDialog& d, const skin::ControlRecord& record);     // 137
void DescribeSlider(PropertyDialog& d, const SliderDialogLook& look);            // 138, SLIDER and SLIDEREX
void DescribeSpin(PropertyDialog& d, const skin::ControlRecord& record);         // 141
void DescribeHotKey(PropertyDialog& d, const skin::ControlRecord& record);       // 155
void DescribeIpAddress(PropertyDialog& d, const skin::ControlRecord& record);    // 156
void DescribeListCtrl(PropertyDialog& d, const skin::ControlRecord& record);     // 170
void DescribeTreeCtrl(PropertyDialog& d, const skin::ControlRecord& record);     // 172
void DescribeScrollBarEx(PropertyDialog& d, const skin::ControlRecord& record);  // 174
void DescribeThumbnail(PropertyDialog& d, const skin::ControlRecord& record);    // 178
void DescribeTreeList(PropertyDialog& d, const skin::ControlRecord& record);     // 182
void DescribeHtmlCtrl(PropertyDialog& d, const skin::ControlRecord& record);     // 183

}  // namespace props
