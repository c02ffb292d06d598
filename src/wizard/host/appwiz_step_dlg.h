#pragma once
// A custom step page of the wizard: a child page without title that the host shows inside its
// frame. Pages are built in code; their layouts are given in dialog units of the 8-point page
// font and turned into pixels here.

#include "custom_app_wiz.h"

#include <QRect>
#include <QWidget>

class APPWIZ_HOST_API CAppWizStepDlg : public QWidget {
    Q_OBJECT
public:
    // `resourceId`: the page's dialog resource (the page's objectName is this number).
    explicit CAppWizStepDlg(int resourceId, QWidget* parent = nullptr);
    ~CAppWizStepDlg() override;

    int ResourceId() const { return resourceId_; }

    // Called when the user leaves the page (Next, Back, Finish). False keeps the user on it.
    virtual bool OnDismiss();

    // A rectangle in dialog units as pixels of this page's font (8-point base units).
    QRect DialogUnitsToPixels(int x, int y, int width, int height) const;
    // Places `child` at a rectangle given in dialog units.
    void PlaceInDialogUnits(QWidget* child, int x, int y, int width, int height) const;

    // The page's size in dialog units, as its resource gives it.
    void SetDialogUnitSize(int width, int height);

private:
    int resourceId_;
    int baseX_ = 0;  // average character width of the page font
    int baseY_ = 0;  // its height
};
