// The tree control dialog (172): one check box per style flag.

#include "props/dialog_parts.h"
#include "props/dialogs.h"

namespace props {

// Turns a table of flags into check boxes, each bound to the record by its key, and adds a second
// group for the shared visible and disabled boxes.
void DescribeTreeCtrl(PropertyDialog& d, const skin::ControlRecord&)
{
    d.setWindowTitle(QStringLiteral("Tree Control Properties"));
    d.idBox();
    struct Flag {
        int id;
        const char* label;
        const char* key;
    };
    // Table order is reading order: with two cells to a line, "Has buttons" and "Has lines" share
    // the first.
    static const Flag kFlags[] = {
        {1113, "Has buttons", "IsHasButtons"},
        {1114, "Has lines", "IsHasLines"},
        {1115, "Lines at root", "IsLineAtRoot"},
        {1116, "Edit labels", "IsEditLabels"},
        {1117, "Disable drag drop", "IsDisDragDrop"},
        {1118, "Show selection always", "IsShowSelAlways"},
        {1119, "Check boxes", "IsCheckBoxed"},
        {1120, "Full row select", "IsFullRowSel"},
        {1121, "Info tip", "IsInfoTip"},
        {1122, "Scroll", "IsScroll"},
        {1123, "Tool tips", "IsTooltips"},
        {1124, "Non even height", "IsNonEvenHeight"},
        {1125, "Track select", "IsTrackSel"},
        {1126, "Single expand", "IsSingleExpand"},
    };
    {
        // This group must close before the next opens, so that the two boxes stack instead of
        // nesting.
        auto g = d.group(QString(), 2);
        for (const Flag& f : kFlags)
            d.check(f.id, QString::fromLatin1(f.label), f.key);
    }
    auto g = d.group(QString(), 3);
    parts::VisibleDisabled(d, true);
}

}  // namespace props
