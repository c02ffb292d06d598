// The list control dialog (170).

#include "props/dialog_parts.h"
#include "props/dialogs.h"

namespace props {

// Fills the left column with the ID box, three lists and a group of check boxes, and the right
// column with the header images, separator image and tag. No widget is kept and no opening rule is
// registered, so the controls do not affect one another here.
void DescribeListCtrl(PropertyDialog& d, const skin::ControlRecord&)
{
    d.setWindowTitle(QStringLiteral("List Control Properties"));
    auto cols = d.columns();
    d.idBox();
    d.dropDown(1087, QStringLiteral("View:"), "ListStyle",
               {QStringLiteral("Icon"), QStringLiteral("Small Icon"), QStringLiteral("List"), QStringLiteral("Report")});
    d.dropDown(1088, QStringLiteral("Align:"), "ListAlign", {QStringLiteral("Top"), QStringLiteral("Left")});
    d.dropDown(1089, QStringLiteral("Sort:"), "ListSort",
               {QStringLiteral("None"), QStringLiteral("Ascending"), QStringLiteral("Descending")});
    {
        // The enclosing braces destroy the group object before cols.next() starts the right
        // column.
        auto g = d.group(QString(), 2);
        d.check(1090, QStringLiteral("Single selection"), "IsSingleSel");
        d.check(1091, QStringLiteral("Auto arrange"), "IsAutoArrange");
        d.check(1092, QStringLiteral("No label wrap"), "IsNoLabelWrap");
        d.check(1093, QStringLiteral("Edit labels"), "IsEditLabels");
        d.check(1094, QStringLiteral("No scroll"), "IsNoScroll");
        d.check(1096, QStringLiteral("No column header"), "IsNoHeader");
        d.check(1097, QStringLiteral("No sort header"), "IsNoSortHeader");
        d.check(1098, QStringLiteral("Show selection always"), "IsShowSelAlways");
        parts::VisibleDisabled(d, true);
    }
    cols.next();
    // The disabled state's header image has no length limit.
    parts::ImageGroup(d, QStringLiteral("Header Images"),
                      {{1000, "Normal:", "HeaderBkN", 1133},
                       {1105, "Highlight:", "HeaderBkH", 1106},
                       {1107, "Selected:", "HeaderBkS", 1108},
                       {1109, "Disable:", "HeaderBkD", 1110, 0}});
    // Added directly because it stands outside the titled group. The full path mode and the limit
    // of 256 are spelled out here, matching what ImageGroup passes for a row that sets no limit.
    d.image(1205, QStringLiteral("Separator:"), "HeaderSeparatorBkN", 1206, ImagePath::FullPath, 256);
    d.tag();
}

}  // namespace props
