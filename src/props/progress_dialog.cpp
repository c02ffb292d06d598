// The progress dialog (137).

#include "props/dialog_parts.h"
#include "props/dialogs.h"

namespace props {

// Fills the dialog row by row; the check boxes added after group() land in its two-cell box, which
// stays open while `g` lives, so `g` must be kept though nothing reads it.
void DescribeProgress(PropertyDialog& d, const skin::ControlRecord&)
{
    d.setWindowTitle(QStringLiteral("Progress Properties"));
    d.idBox();
    d.fontButton(1026, "FontN");
    parts::AlignmentOffsets(d);
    d.image(1009, QStringLiteral("Thumb Path:"), "Thumb", 1001, ImagePath::FullPath, 256);
    auto g = d.group(QString(), 2);
    parts::VisibleDisabled(d, false);
    d.check(1034, QStringLiteral("Show progress text"), "IsShowText");
    d.check(1035, QStringLiteral("Vertical"), "IsVertical");
}

}  // namespace props
