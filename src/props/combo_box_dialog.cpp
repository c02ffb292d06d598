// The combo box dialog (135). The skin library draws no "Simple" combo box, so that type is
// refused wherever it would be selected.

#include "platform/prompts.h"
#include "props/dialog_parts.h"
#include "props/dialogs.h"

#include <QComboBox>
#include <QLineEdit>

namespace props {

// Builds the dialog in two columns, then ties the Type list to the Button Width box through one
// rule, checkType. The build keeps pointers to both widgets for it. The rule is applied on opening
// and again whenever the list's index changes.
void DescribeComboBox(PropertyDialog& d, const skin::ControlRecord&)
{
    d.setWindowTitle(QStringLiteral("Combo box Properties"));
    QComboBox* type = nullptr;
    QWidget* buttonWidth = nullptr;
    {
        auto cols = d.columns();
        d.idBox();
        d.fontButton(1026, "FontN");
        // With no list builder passed, 1019 is created hidden like 1021, so only the two offset
        // boxes show.
        parts::AlignmentOffsets(d);
        // 1 and 2 select themselves, 0 selects "Simple" (refused below), anything else "Dropdown".
        type = d.dropDown(1000, QStringLiteral("Type:"), "ComboStyle",
                          {QStringLiteral("Simple"), QStringLiteral("Dropdown"), QStringLiteral("Drop List")},
                          [](int style) { return style == 0 || style == 2 ? style : 1; })
                   .comboBox();
        d.digits(1037, QStringLiteral("Height of the drop-list:"), "DropListHeight", 3);
        buttonWidth = d.digits(1038, QStringLiteral("Button Width:"), "BtnWidth", 4).edit();
        d.tag();
        cols.next();
        auto g = d.group(QString(), 2);
        parts::VisibleDisabled(d, true);
        d.check(1001, QStringLiteral("Sort"), "IsSort");
        d.check(1193, QStringLiteral("Vertical scroll"), "IsVScroll");
        d.check(1002, QStringLiteral("Auto HScroll"), "IsAutoHScroll");
        d.check(1195, QStringLiteral("Disable no scroll"), "IsDisableNoScroll");
        d.check(1006, QStringLiteral("Uppercase"), "IsUppercase");
        d.check(1007, QStringLiteral("Lowercase"), "IsLowercase");
    }

    // The widget pointers are captured by value because the locals holding them are gone once this
    // function returns.
    const auto checkType = [&d, type, buttonWidth] {
        if (type->currentIndex() == 0) {
            platform::ShowMessage(QStringLiteral("Tavrisk don't support \"Simple type\" of the combo box now"),
                                  platform::MessageButtons::Ok, platform::MessageIcon::Warning, &d);
            // Once the signal is connected, this call re-enters checkType with index 1, which
            // passes the test, so the message is not repeated.
            type->setCurrentIndex(1);
        }
        // Read again because the branch above may have moved the index from 0 to 1. An empty
        // selection, -1, leaves the width disabled.
        const int index = type->currentIndex();
        buttonWidth->setEnabled(index == 1 || index == 2);
    };
    // RunControlProperties calls the description before copyIn, so the list has no record value to
    // check yet. Connecting after the first check keeps that check's own correction from
    // triggering a second run.
    d.onOpen([&d, type, checkType] {
        checkType();
        QObject::connect(type, &QComboBox::currentIndexChanged, &d, checkType);
    });
}

}  // namespace props
