// The slider and extended slider dialog (138): one description for both kinds. The
// extended slider alone shows its style and the tool-tip switch.

#include "props/dialog_parts.h"
#include "props/dialogs.h"

namespace props {

void DescribeSlider(PropertyDialog& d, const SliderDialogLook& look)
{
    const bool extended = look.extendedParts;
    d.setWindowTitle(QString::fromLatin1(look.title));
    d.idBox();
    parts::Orientation(d);
    // A SLIDER's key list carries neither value; its record holds both all the same.
    Row style = d.dropDown(1217, QStringLiteral("Extended Style:"), "ExtendedStyle",
                           {QStringLiteral("Normal"), QStringLiteral("Progress"), QStringLiteral("Split progress")});
    style.labelId(1218).copyOnlyIf(extended);
    if (!extended)
        style.hide();
    parts::ImageGroup(d, QStringLiteral("Thumb bitmap"),
                      {{1009, "Normal:", "ThumbN", 1133},
                       {1129, "Highlight:", "ThumbH", 1106},
                       {1131, "Selected:", "ThumbS", 1108},
                       {1132, "Disable:", "ThumbD", 1110}});
    auto g = d.group(QString(), 2);
    parts::VisibleDisabled(d, false);
    d.check(1040, QStringLiteral("Use mark"), "IsUseMark");
    // Hidden on a SLIDER, where it carries the stored value through.
    Row toolTips = d.check(1041, QStringLiteral("Use Tool Tips"), "UseToolTip");
    if (!extended)
        toolTips.hide();
}

}  // namespace props
