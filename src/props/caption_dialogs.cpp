// The dialogs of the four kinds that carry a caption: push button (130), check box (131),
// radio button (139) and static text (140).

#include "props/dialogs.h"

#include <QCheckBox>
#include <QLineEdit>

namespace props {
namespace {

using skin::StateSuffix;

// The four state images BkN..BkD, kept as bare names, copied only while IsSpecifyImages is
// on; their boxes are enabled only while it is ticked, their buttons always.
void StateImages(PropertyDialog& d, const QString& switchLabel)
{
    // g is held in a variable, not dropped, so that it lives until the function returns, after the
    // last row is added.
    auto g = d.group(QString());
    // The switch is created before the rows because its check box is needed at the end, where it
    // is tied to their edit boxes.
    QCheckBox* specify = d.check(1224, switchLabel, "IsSpecifyImages").checkBox();
    struct Img { int id; const char* label; const char* key; int button; };
    // Each entry pairs an edit box id with the property it edits and the id of its browse button,
    // so one loop can build all four rows.
    static const Img kImages[] = {
        {1000, "Normal:", "BkN", 1133},
        {1105, "Highlight:", "BkH", 1106},
        {1107, "Selected:", "BkS", 1108},
        {1109, "Disabled:", "BkD", 1110},
    };
    std::vector<QWidget*> boxes;
    for (const Img& i : kImages) {
        Row r = d.image(i.id, QString::fromLatin1(i.label), i.key, i.button, ImagePath::BareName, 0,
                        QStringLiteral("Browser"));
        // The condition names the same property as the check box above; the two strings have to
        // stay equal.
        r.copyIf(d.whileFlag("IsSpecifyImages"));
        // Only the edit box is collected, which is why the switch leaves the browse buttons alone.
        boxes.push_back(r.edit());
    }
    d.enables(specify, boxes);
}

// The images shown while a check box or radio button is ticked: full paths, always copied.
void CheckedImages(PropertyDialog& d)
{
    auto g = d.group(QStringLiteral("Checked status"));
    // These keys are written BKC.. in capitals, while the unchecked set uses Bk..; the two
    // spellings name separate properties and should not be made uniform.
    d.image(1024, QStringLiteral("Normal:"), "BKCN", 1148, ImagePath::FullPath, 256, QStringLiteral("Browser"));
    d.image(1149, QStringLiteral("Highlight:"), "BKCH", 1150, ImagePath::FullPath, 256, QStringLiteral("Browser"));
    d.image(1151, QStringLiteral("Selected:"), "BKCS", 1152, ImagePath::FullPath, 256, QStringLiteral("Browser"));
    d.image(1153, QStringLiteral("Disable:"), "BKCD", 1154, ImagePath::FullPath, 256, QStringLiteral("Browser"));
}

// Selects the parts that differ. Push leaves out the checked images and adds "Default button";
// Radio adds "Group"; Check has the checked images but neither extra box. So Push and Radio get
// five check boxes in the options group before the right-to-left one, and Check gets four.
enum class ButtonKind { Push, Check, Radio };

// What the three button dialogs share, with their differences by kind.
void DescribeButton(PropertyDialog& d, ButtonKind kind)
{
    {
        // The order of calls below is the order of the fields, and the surrounding block ends cols
        // before the state texts are added.
        auto cols = d.columns();
        d.idBox();
        d.text(1014, QStringLiteral("Caption:"), "Caption", 256);
        d.toolTips();
        d.alignment();
        d.maskBitmap();
        cols.next();
        if (kind != ButtonKind::Push)
            CheckedImages(d);
        // A push button has no ticked state, so its one image set is labelled as the background;
        // the other kinds call the same set the unchecked images.
        StateImages(d, kind == ButtonKind::Push ? QStringLiteral("Specifies background's images")
                                                : QStringLiteral("Specify unchecked images"));
        {
            auto g = d.group(QString(), 3);
            d.check(1188, QStringLiteral("Visible"), "IsVisible");
            d.check(1189, QStringLiteral("Disabled"), "IsDisabled");
            d.check(1076, QStringLiteral("Tab stop"), "IsTabStop");
            d.check(1077, QStringLiteral("Multiline"), "IsMultiline");
            if (kind == ButtonKind::Push)
                d.check(1017, QStringLiteral("Default button"), "IsDefPushButton").passThrough();
            if (kind == ButtonKind::Radio)
                d.check(1036, QStringLiteral("Group"), "IsGroup");
            d.rightToLeft();
        }
    }
    // The normal state's text comes before expandedPart, and the highlight, selected and disabled
    // texts after it.
    d.stateText(StateSuffix::N);
    d.expandedPart();
    {
        // Two next calls make three columns, one for each remaining state.
        auto cols = d.columns();
        d.stateText(StateSuffix::H);
        cols.next();
        d.stateText(StateSuffix::S);
        cols.next();
        d.stateText(StateSuffix::D);
    }
    d.tag();
}

}  // namespace

// The record parameter is unnamed because the layout depends only on the kind, not on the
// control's current values.
void DescribePushButton(PropertyDialog& d, const skin::ControlRecord&)
{
    d.setWindowTitle(QStringLiteral("Push Button Properties"));
    DescribeButton(d, ButtonKind::Push);
}

void DescribeCheck(PropertyDialog& d, const skin::ControlRecord&)
{
    d.setWindowTitle(QStringLiteral("Check Box Properties"));
    DescribeButton(d, ButtonKind::Check);
}

void DescribeRadio(PropertyDialog& d, const skin::ControlRecord&)
{
    d.setWindowTitle(QStringLiteral("Radio Box Properties"));
    DescribeButton(d, ButtonKind::Radio);
}

// Static text does not go through DescribeButton: it has no image rows, no tab stop or multiline
// box, and state texts only for normal and disabled. It passes its own labels for the tool tip and
// alignment fields.
void DescribeStatic(PropertyDialog& d, const skin::ControlRecord&)
{
    d.setWindowTitle(QStringLiteral("Text Properties"));
    {
        auto cols = d.columns();
        d.idBox();
        d.text(1014, QStringLiteral("Caption:"), "Caption", 256);
        d.toolTips(QStringLiteral("Use Tool Tip"));
        d.alignment(QStringLiteral("Horizontal alignment:"), QStringLiteral("Vertical alignment:"));
        {
            // The inner block ends the options group before cols.next, so the group closes within
            // the first column.
            auto g = d.group(QString(), 3);
            d.check(1188, QStringLiteral("Visible"), "IsVisible");
            d.check(1189, QStringLiteral("Disabled"), "IsDisabled");
            // This key has no "Is" prefix, unlike its neighbours; it is the property's name, so
            // changing it to match them would point the box at a different property.
            d.check(1023, QStringLiteral("No wrap"), "Nowrap");
            d.rightToLeft();
        }
        cols.next();
        d.stateText(StateSuffix::N);
        d.stateText(StateSuffix::D);
    }
}

}  // namespace props
