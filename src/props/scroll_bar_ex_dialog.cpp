// The extended scroll bar dialog (174). ReservedFlag only chooses the title: no control
// edits it, so it is never written back.

#include "props/dialog_parts.h"
#include "props/dialogs.h"

namespace props {

// Lays out the scroll bar's settings in two columns: the ID and the two image groups on the left,
// the offsets and switches on the right. Each builder call makes a control and binds it to the
// given skin key, so no copying code is needed here. Rows go into whichever container is open, so
// the order of the calls is the layout.
void DescribeScrollBarEx(PropertyDialog& d, const skin::ControlRecord& record)
{
    d.setWindowTitle(skin::As<skin::ControlKind::ScrollBarEx>(record).ReservedFlag != 0
                         ? QStringLiteral("Extended Scroll Bar Properties")
                         : QStringLiteral("Scroll Bar Properties"));
    auto cols = d.columns();
    d.idBox();
    parts::ImageGroup(d, QStringLiteral("Background:"),
                      {{1000, "Normal:", "BkN", 1141},
                       {1105, "Highlight:", "BkH", 1143},
                       {1107, "Selected:", "BkS", 1145},
                       {1109, "Disable", "BkD", 1147}});
    parts::ImageGroup(d, QStringLiteral("Thumb Path:"),
                      {{1009, "Normal:", "ThumbN", 1133},
                       {1129, "Highlight:", "ThumbH", 1106},
                       {1131, "Selected:", "ThumbS", 1108},
                       {1132, "Disable:", "ThumbD", 1110}});
    cols.next();
    {
        // The braces end `g` and so close this group box; without them the next group would open
        // inside it.
        auto g = d.group(QStringLiteral("Left or Up offset"));
        d.digits(1136, QStringLiteral("X:"), "LTUPx", 4);
        d.digits(1137, QStringLiteral("Y:"), "LTUPy", 4);
    }
    {
        auto g = d.group(QStringLiteral("Right or Down offset"));
        d.digits(1138, QStringLiteral("X:"), "RTDNx", 4);
        d.digits(1139, QStringLiteral("Y:"), "RTDNy", 4);
    }
    // No braces needed: locals are destroyed in reverse order, so `g` closes before `cols`.
    auto g = d.group(QString(), 2);
    parts::VisibleDisabled(d, false);
    d.check(1035, QStringLiteral("Vertical"), "IsVertical");
}

}  // namespace props
