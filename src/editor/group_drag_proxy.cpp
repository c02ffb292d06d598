/*
 * Stands in for the controls taken along in a drag: it hides them, paints them on a layer over the
 * canvas and shows them again when destroyed. Follow has to be called after each move, as it
 * repaints both the region last drawn and the present one.
 */
#include "editor/group_drag_proxy.h"

#include "editor/control_item.h"

#include <QPaintEvent>
#include <QPainter>

CGroupDragProxy::CGroupDragProxy(QWidget* canvas, const std::vector<CControlItem*>& controls)
    : QWidget(canvas), controls_(controls.begin(), controls.end())
{
    // Mouse events pass through the layer to the widgets beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(canvas->rect());
    for (CControlItem* item : controls)
        item->hide();
    shown_ = Covered();
    show();
    raise();
}

CGroupDragProxy::~CGroupDragProxy()
{
    // The QPointer turns null when a control is deleted during the drag.
    for (CControlItem* item : controls_)
        if (item)
            item->show();
}

QRegion CGroupDragProxy::Covered() const
{
    QRegion covered;
    for (const CControlItem* item : controls_)
        if (item)
            covered += item->geometry();
    return covered;
}

void CGroupDragProxy::Follow()
{
    if (QWidget* canvas = parentWidget(); canvas && size() != canvas->size())
        setGeometry(canvas->rect());
    // Only the controls' own rectangles, not what lies between them.
    const QRegion now = Covered();
    update(shown_ | now);
    shown_ = now;
}

void CGroupDragProxy::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect dirty = event->rect();
    for (CControlItem* item : controls_)
        if (item && item->geometry().intersects(dirty))
            item->PaintOverlay(painter, item->pos());
}
