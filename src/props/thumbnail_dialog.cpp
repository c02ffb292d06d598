// The thumbnail dialog (178). In list style the items take the control's whole width, so
// "List Style" empties the total width; unticking it restores the usual 140.

#include "props/dialog_parts.h"
#include "props/dialogs.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace props {

void DescribeThumbnail(PropertyDialog& d, const skin::ControlRecord&)
{
    d.setWindowTitle(QStringLiteral("Thumbnail Properties"));
    QCheckBox* listStyle = nullptr;
    QLineEdit* width = nullptr;
    {
        auto cols = d.columns();
        d.idBox();
        listStyle = d.check(1215, QStringLiteral("List Style"), "IsListStyle").checkBox();
        parts::ImageGroup(d, QStringLiteral("Item Background"),
                          {{1170, "Normal:", "ThmBkN", 1173},
                           {1171, "Highlight:", "ThmBkH", 1174},
                           {1172, "Select:", "ThmBkS", 1175}});
        {
            auto g = d.group(QStringLiteral("Total Size"));
            width = d.text(1176, QStringLiteral("Width:"), "TotalWidth", 5).edit();
            d.text(1177, QStringLiteral("Height:"), "TotalHeight", 5);
        }
        {
            auto g = d.group(QString(), 3);
            parts::VisibleDisabled(d, true);
        }
        cols.next();
        struct Rect {
            const char* title;
            int firstId;
            const char* keys[4];
        };
        static const Rect kRects[] = {
            {"Normal thumbnail rectangle", 1178, {"ThmRectLeftN", "ThmRectTopN", "ThmRectRightN", "ThmRectBottomN"}},
            {"Highlight thumbnail rectangle", 1182, {"ThmRectLeftH", "ThmRectTopH", "ThmRectRightH", "ThmRectBottomH"}},
            {"Normal Label rectangle", 1207, {"LblRectLeftN", "LblRectTopN", "LblRectRightN", "LblRectBottomN"}},
            {"Highlight Label rectangle", 1211, {"LblRectLeftH", "LblRectTopH", "LblRectRightH", "LblRectBottomH"}},
        };
        static const char* const kSides[] = {"Left:", "Top:", "Right:", "Bottom:"};
        auto rects = d.columns();  // thumbnails on the left, labels on the right
        for (const Rect& r : kRects) {
            if (&r == &kRects[2])
                rects.next();
            auto g = d.group(QString::fromLatin1(r.title));
            for (int i = 0; i < 4; ++i)
                d.text(r.firstId + i, QString::fromLatin1(kSides[i]), r.keys[i], 5);
        }
    }
    d.button(1026, QStringLiteral("Font..."))->hide();  // there, but does nothing

    // Not applied when the dialog opens: "Width:" starts enabled with the stored value.
    QObject::connect(listStyle, &QCheckBox::clicked, &d, [&d, listStyle, width] {
        d.readControls();
        if (listStyle->isChecked())
            width->clear();
        else
            width->setText(QStringLiteral("140"));
        width->setEnabled(!listStyle->isChecked());
    });
}

}  // namespace props
