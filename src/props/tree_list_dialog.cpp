// The tree list dialog (182).

#include "props/dialog_parts.h"
#include "props/dialogs.h"

namespace props {

// Shows the tree list's ID above a single two-column group of switches, each bound to the record
// by its key.
void DescribeTreeList(PropertyDialog& d, const skin::ControlRecord&)
{
    d.setWindowTitle(QStringLiteral("Tree List Control Properties"));
    d.idBox();
    auto g = d.group(QString(), 2);
    parts::VisibleDisabled(d, true);
    d.check(1219, QStringLiteral("Variable item height"), "IsVariableItemHeight");
}

}  // namespace props
