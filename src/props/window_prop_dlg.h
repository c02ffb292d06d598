#pragma once
// CWindowPropDlg: dialog 132, "Window Properties": a window's name, its five background
// images, its mask colour and its resizing point.

#include "props/property_dialog.h"

#include <QStringList>

namespace props {

class CWindowPropDlg : public PropertyDialog {
    Q_OBJECT
public:
    // The dialog's fields, with their defaults; numbers are held as the boxes show them.
    struct Fields {
        skin::Text normal, highlight, selected, disabled, noControls;
        skin::Text name;
        int useMask = 0;
        skin::Text red = u"255", green = u"0", blue = u"255";
        int resizing = 0;
        skin::Text pointX = u"0", pointY = u"0";
    };

    // `otherWindowNames`: the names of the skin's other windows, which the name must differ
    // from (exact case).
    CWindowPropDlg(QWidget* parent, const QString& skinFilePath, const QStringList& otherWindowNames);

    Fields& values() { return fields_; }

    // Fills the fields from `record` as the Properties command does: the colour and the point
    // only while their flags are on.
    void copyFrom(const skin::WindowRecord& record);
    // Applies the fields to `record` after OK.
    void applyTo(skin::WindowRecord& record) const;

private:
    Fields fields_;
    QStringList otherNames_;
    skin::Text originalName_;  // a name the skin already holds is kept even if it is no identifier
};

}  // namespace props
