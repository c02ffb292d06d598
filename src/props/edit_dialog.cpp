// The edit and rich edit dialog (136): one description for both kinds; the kind's look decides
// the title and which controls can be used. Multiline and Password exclude each other.

#include "props/dialog_parts.h"
#include "props/dialogs.h"

#include <QCheckBox>
#include <QLineEdit>

#include <memory>

namespace props {

void DescribeEdit(PropertyDialog& d, const EditDialogLook& look)
{
    d.setWindowTitle(QString::fromLatin1(look.title));
    QLineEdit* verOffset = nullptr;
    QCheckBox* multiline = nullptr;
    QCheckBox* password = nullptr;
    std::vector<QCheckBox*> scrolls;  // usable only with several lines
    {
        auto cols = d.columns();
        d.idBox();
        d.fontButton(1026, "FontN");
        parts::OffsetRows offsets = parts::AlignmentOffsets(d, [&d, &look] {
            // 1 and 2 select themselves; any other value shows "Left" and is stored as 0.
            d.dropDown(1019, QStringLiteral("Horizontal alignment"), "HorAligMode",
                       {QStringLiteral("Left"), QStringLiteral("Centered"), QStringLiteral("Right")},
                       [](int mode) { return mode == 1 || mode == 2 ? mode : 0; })
                .setEnabled(look.alignable);
        });
        offsets.horizontal.setEnabled(look.alignable);
        verOffset = offsets.vertical.edit();
        d.tag();
        cols.next();
        auto g = d.group(QString(), 2);
        parts::VisibleDisabled(d, true);
        multiline = d.check(1077, QStringLiteral("Multiline"), "IsMultiline").checkBox();
        d.check(1004, QStringLiteral("Number"), "IsNumber");
        scrolls.push_back(d.check(1192, QStringLiteral("Horizontal scroll"), "IsHScroll").checkBox());
        d.check(1002, QStringLiteral("Auto HScroll"), "IsAutoHScroll");
        scrolls.push_back(d.check(1193, QStringLiteral("Vertical scroll"), "IsVScroll").checkBox());
        scrolls.push_back(d.check(1085, QStringLiteral("Auto VScroll"), "IsAutoVScroll").checkBox());
        password = d.check(1003, QStringLiteral("Password"), "IsPassword").checkBox();
        d.check(1006, QStringLiteral("Uppercase"), "IsUpperCase");
        d.check(1007, QStringLiteral("Lowercase"), "IsLowerCase");
        d.check(1005, QStringLiteral("Read-only"), "IsReadOnly");
        d.check(1194, QStringLiteral("Want return"), "IsWantReturn");
        // No skin-file key carries it: only the rich edit dialog edits it.
        d.check(1195, QStringLiteral("Disable no scroll"), "IsDisableNoScrollEdit")
            .copyOnlyIf(look.disableNoScroll)
            .setEnabled(look.disableNoScroll);
        d.rightToLeft();
    }

    // What the vertical offset box showed before Multiline emptied it, so that ticking it
    // again brings the value back.
    auto keptOffset = std::make_shared<QString>();
    const auto applyRules = [multiline, password, scrolls, verOffset, keptOffset] {
        const bool several = multiline->isChecked();
        if (several) {
            password->setChecked(false);
            verOffset->setText(*keptOffset);
        } else {
            if (verOffset->isEnabled())
                *keptOffset = verOffset->text();
            verOffset->clear();
            for (QCheckBox* s : scrolls)
                s->setChecked(false);
        }
        password->setEnabled(!several);
        for (QCheckBox* s : scrolls)
            s->setEnabled(several);
        verOffset->setEnabled(several);
        if (password->isChecked())
            multiline->setChecked(false);
        multiline->setEnabled(!password->isChecked());
    };
    d.onOpen([verOffset, keptOffset, applyRules] {
        *keptOffset = verOffset->text();
        applyRules();
    });
    for (QCheckBox* box : {multiline, password})
        QObject::connect(box, &QCheckBox::clicked, &d, applyRules);
}

}  // namespace props
