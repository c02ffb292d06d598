#pragma once
// Pieces that recur on the dialogs of the kinds without a caption, built on PropertyDialog.

#include "props/property_dialog.h"

#include <functional>
#include <initializer_list>

namespace props::parts {

// "Visible" 1188, "Disabled" 1189 and, where the kind has one, "Tab stop" 1076, as cells of
// the current container.
void VisibleDisabled(PropertyDialog& d, bool tabStop);

// One row of an image group. A limit of 0 means none.
struct ImageRow {
    int id;
    const char* label;
    const char* key;
    int button;
    int limit = 256;
};
// A titled group of image rows with their "Browser..." buttons; every one stores the full path.
void ImageGroup(PropertyDialog& d, const QString& title, std::initializer_list<ImageRow> rows);

// The two offsets 1020 (HorAlig) and 1022 (VerAlig), at most 4 digits, each under the name of
// its alignment. These kinds keep no vertical alignment mode, so the list 1021 is there but
// hidden; `horizontalList` builds the list 1019 of a kind that keeps one, otherwise 1019 is
// hidden too.
struct OffsetRows {
    Row horizontal;
    Row vertical;
};
OffsetRows AlignmentOffsets(PropertyDialog& d, const std::function<void()>& horizontalList = nullptr);

// "Orientation:" 1033: "Horizontal", "Vertical"; item 1 means IsVertical is set.
Row Orientation(PropertyDialog& d);

}  // namespace props::parts
