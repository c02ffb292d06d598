#pragma once
// CWindowPropDlg: dialog 132, "Window Properties": a window's name, its five background
// images, its mask colour and its resizing point.

#include "props/property_dialog.h"

#include <QStringList>

namespace props {

class CWindowPropDlg : public PropertyDialog {
    Q_OBJECT
public:
    // `otherWindowNames`: the names of the skin's other windows, which the name must differ
    // from (exact case).
    CWindowPropDlg(QWidget* parent, const QString& skinFilePath, const QStringList& otherWindowNames);

    // Fills the fields from `record` as the Properties command does: the colour and the point
    // only while their flags are on (the window's field table writes them only then).
    void copyFrom(const skin::WindowRecord& record);
    // Applies the fields to `record` after OK; the images as file names alone.
    void applyTo(skin::WindowRecord& record) const;

private:
    QStringList otherNames_;
    skin::Text originalName_;  // a name the skin already holds is kept even if it is no identifier
};

}  // namespace props
