#include "app/tool_button.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>

CToolButton::CToolButton(int id, ButtonType type, QWidget* parent) : QAbstractButton(parent), id_(id), type_(type)
{
    setObjectName(QString::number(id));
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(kFrameWidth, kFrameHeight);
    setAttribute(Qt::WA_Hover);
    // A leave can go missing: a menu item chosen over the bar opens a dialog, and once it closes
    // the mouse leaves the button without a leave event. While lit, the button checks for itself.
    hotCheck_.setInterval(100);
    connect(&hotCheck_, &QTimer::timeout, this, &CToolButton::DropHotWhenMouseGone);
}

void CToolButton::DropHotWhenMouseGone()
{
    if (isVisible() && rect().contains(mapFromGlobal(QCursor::pos())))
        return;
    hotCheck_.stop();
    hot_ = false;
    update();
}

void CToolButton::SetCheck(bool checked)
{
    if (checked_ == checked)
        return;
    checked_ = checked;
    update();
}

bool CToolButton::LoadStrip(const QString& path)
{
    QPixmap strip(path);
    strip_ = strip;
    update();
    return !strip.isNull();
}

int CToolButton::FrameX() const
{
    if (checked_)
        return 2 * kFrameWidth;
    if (hot_ && isDown())
        return 2 * kFrameWidth;
    if (hot_)
        return kFrameWidth;
    return 0;
}

void CToolButton::paintEvent(QPaintEvent*)
{
    if (!IsCheckType() || !isEnabled() || strip_.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, strip_, FrameX(), 0, kFrameWidth, kFrameHeight);
}

void CToolButton::enterEvent(QEnterEvent* event)
{
    hot_ = true;
    hotCheck_.start();
    update();
    QAbstractButton::enterEvent(event);
}

void CToolButton::leaveEvent(QEvent* event)
{
    hot_ = false;
    hotCheck_.stop();
    update();
    QAbstractButton::leaveEvent(event);
}

void CToolButton::mouseReleaseEvent(QMouseEvent* event)
{
    // The check state changes before the click reaches the frame, which reads it.
    if (event->button() == Qt::LeftButton && isDown() && hitButton(event->position().toPoint())) {
        if (IsCheckType())
            checked_ = !checked_;
        else if (IsRadioType())
            checked_ = true;
        update();
    }
    QAbstractButton::mouseReleaseEvent(event);
}
