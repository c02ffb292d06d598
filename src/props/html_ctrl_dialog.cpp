// The HTML control dialog (183).

#include "props/dialog_parts.h"
#include "props/dialogs.h"

namespace props {

// Lays out the ID box and one two-column group of check boxes in a single column; Tab stop is left
// out by passing false to VisibleDisabled.
void DescribeHtmlCtrl(PropertyDialog& d, const skin::ControlRecord&)
{
    d.setWindowTitle(QStringLiteral("Html Control Properties"));
    d.idBox();
    auto g = d.group(QString(), 2);
    parts::VisibleDisabled(d, false);
    d.check(1220, QStringLiteral("Hide Border"), "IsHideBorder");
    d.check(1221, QStringLiteral("Hide ScrollBar"), "IsHideScrollBar");
    d.check(1223, QStringLiteral("Hide Context Menu"), "IsHideContextMenu");
}

}  // namespace props
