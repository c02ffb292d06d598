// Mouse editing of a control item: the item hands its mouse events to its canvas's tool
// (selecting, moving, resizing: our own drag, child widgets get no system move or size loop);
// the zones and the item's context menu.
#include "editor/control_item.h"

#include "editor/design_canvas.h"
#include "editor/control_editing/popup_menu.h"
#include "editor/tools/canvas_tool.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPointer>

editor::HitZone CControlItem::ZoneAt(QPoint point) const
{
    return editor::HitZoneAt(point, size(), KindValue());
}

void CControlItem::mousePressEvent(QMouseEvent* event)
{
    if (!canvas_ || !canvas_->ActiveTool().ItemPress(*this, event))
        QWidget::mousePressEvent(event);
}

void CControlItem::mouseMoveEvent(QMouseEvent* event)
{
    if (!canvas_ || !canvas_->ActiveTool().ItemMove(*this, event))
        QWidget::mouseMoveEvent(event);
}

void CControlItem::mouseReleaseEvent(QMouseEvent* event)
{
    if (!canvas_ || !canvas_->ActiveTool().ItemRelease(*this, event))
        QWidget::mouseReleaseEvent(event);
}

void CControlItem::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!canvas_ || !canvas_->ActiveTool().ItemDoubleClick(*this, event))
        QWidget::mouseDoubleClickEvent(event);
}

void CControlItem::ShowContextMenu(QPoint globalPos)
{
    // No parent: the item may go while its menu is open, and the menu must not go with it.
    QMenu menu(QStringLiteral("Control Properties"));
    menu.setObjectName(QString::number(kContextMenuId));
    QAction* properties = menu.addAction(QStringLiteral("Properties"));
    properties->setObjectName(QString::number(kPropertiesCommand));
    QPointer<CControlItem> self(this);
    if (editor::RunPopupMenu(menu, globalPos) == properties && self)
        OpenProperties();
}
