/*
 * Converts page layouts from dialog units to pixels. The constructor measures the 8-point font
 * once, and DialogUnitsToPixels uses those base units for both child placement and the page's
 * fixed size.
 */
#include "appwiz_step_dlg.h"

#include <QFontMetrics>

CAppWizStepDlg::CAppWizStepDlg(int resourceId, QWidget* parent)
    : QWidget(parent), resourceId_(resourceId)
{
    setObjectName(QString::number(resourceId));
    QFont pageFont = font();
    pageFont.setPointSize(8);
    setFont(pageFont);
    // The dialog base units: the average width of the Latin letters and the line height.
    const QFontMetrics metrics(pageFont);
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // Dividing by 26 instead of 52 keeps a half unit to round with: an advance of 338 gives 13,
    // then 14 / 2 = 7.
    baseX_ = (metrics.horizontalAdvance(letters) / 26 + 1) / 2;
    baseY_ = metrics.height();
}

CAppWizStepDlg::~CAppWizStepDlg() = default;

bool CAppWizStepDlg::OnDismiss()
{
    return true;
}

QRect CAppWizStepDlg::DialogUnitsToPixels(int x, int y, int width, int height) const
{
    // Adding half the divisor rounds to nearest: with baseX_ 6, 7 units give 44 / 4 = 11.
    auto h = [&](int units) { return (units * baseX_ + 2) / 4; };
    auto v = [&](int units) { return (units * baseY_ + 4) / 8; };
    return QRect(h(x), v(y), h(width), v(height));
}

void CAppWizStepDlg::PlaceInDialogUnits(QWidget* child, int x, int y, int width, int height) const
{
    child->setGeometry(DialogUnitsToPixels(x, y, width, height));
}

void CAppWizStepDlg::SetDialogUnitSize(int width, int height)
{
    const QRect r = DialogUnitsToPixels(0, 0, width, height);
    setFixedSize(r.size());
}
