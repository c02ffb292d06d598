// The spin dialog (141).

#include "props/dialog_parts.h"
#include "props/dialogs.h"

namespace props {

// Stacks the spin's rows in call order, then puts its switches in one group, three to a line.
void DescribeSpin(PropertyDialog& d, const skin::ControlRecord&)
{
    d.setWindowTitle(QStringLiteral("Spin Properties"));
    d.idBox();
    parts::Orientation(d);
    // No index mapping is passed, so the stored value is the item's position: Unattached 0, Left
    // 1, Right 2. Reordering the items would change what existing records mean.
    d.dropDown(1202, QStringLiteral("Alignment:"), "Alignment",
               {QStringLiteral("Unattached"), QStringLiteral("Left"), QStringLiteral("Right")});
    auto g = d.group(QString(), 3);
    parts::VisibleDisabled(d, true);
    d.check(1196, QStringLiteral("Auto buddy"), "IsAutoBuddy");
    d.check(1197, QStringLiteral("Set buddy integer"), "IsSetBuddyInt");
    d.check(1198, QStringLiteral("No thousands"), "IsNoThousands");
    d.check(1199, QStringLiteral("Wrap"), "IsWrap");
    d.check(1200, QStringLiteral("Arrow keys"), "IsArrowKeys");
    d.check(1201, QStringLiteral("Hot track"), "IsHotTrack");
}

}  // namespace props
