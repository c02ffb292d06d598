// Mouse editing of a control item: selecting and moving from the client zone, resizing from
// the border and corner zones (our own drag: child widgets get no system move or size loop),
// the zone cursors, and the item's context menu.
#include "editor/control_item.h"

#include "editor/design_canvas.h"
#include "editor/editor_frame.h"
#include "editor/control_editing/popup_menu.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>

namespace {

bool ArrowTool(const CDesignCanvas* canvas)
{
    const editor::EditorFrame* frame = canvas ? canvas->Frame() : nullptr;
    return !frame || frame->CurrentTool() == editor::kArrowTool;
}

}  // namespace

editor::HitZone CControlItem::ZoneAt(QPoint point) const
{
    return editor::HitZoneAt(point, size(), KindValue());
}

void CControlItem::ShowZoneCursor(editor::HitZone zone)
{
    // The client zone shows the canvas's cursor (arrow or cross by tool), as Windows'
    // shared class cursor did; only the sizing zones have shapes of their own.
    if (editor::IsSizingZone(zone))
        setCursor(editor::CursorForZone(zone, ArrowTool(canvas_)));
    else
        unsetCursor();
}

void CControlItem::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
    const editor::HitZone zone = ZoneAt(event->position().toPoint());
    if (zone == editor::HitZone::None) {
        QApplication::beep();
        return;
    }
    const Qt::KeyboardModifiers mods = event->modifiers();
    if (zone == editor::HitZone::Client && canvas_) {
        // Ctrl toggles the control in the selection, Shift adds it; neither starts a move.
        if (mods & Qt::ControlModifier) {
            canvas_->ToggleSelected(this);
            return;
        }
        if (mods & Qt::ShiftModifier) {
            canvas_->SetItemSelected(this, true);
            return;
        }
        // A press on one of several selected controls moves them all; on any other it
        // selects that control alone.
        pickAloneOnRelease_ = IsSelected() && canvas_->CurrentSelection().ids.size() > 1;
        if (IsSelected())
            canvas_->SetItemSelected(this, true);
        else
            canvas_->SelectOnly(this);
    }
    drag_ = editor::ItemDrag{zone, event->globalPosition().toPoint(), geometry()};
    group_.clear();
    if (zone == editor::HitZone::Client && canvas_)
        for (CControlItem* other : canvas_->Items())
            if (other != this && other->IsSelected())
                group_.emplace_back(other, other->geometry());
    if (canvas_)
        canvas_->BeginGesture();
    ShowZoneCursor(zone);
}

void CControlItem::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (!drag_) {
        ShowZoneCursor(ZoneAt(event->position().toPoint()));
        return;
    }
    if (!(event->buttons() & Qt::LeftButton)) {  // the release went elsewhere
        EndDrag();
        return;
    }
    const QRect placed = drag_->GeometryAt(event->globalPosition().toPoint());
    if (placed == geometry())
        return;
    setGeometry(placed);
    pickAloneOnRelease_ = false;
    const QPoint delta = placed.topLeft() - drag_->start.topLeft();
    for (const auto& [other, start] : group_)
        if (other)
            other->setGeometry(start.translated(delta));
    if (canvas_)
        canvas_->ItemGeometryChanged(this);
}

void CControlItem::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton) {
        EndDrag();
        ShowZoneCursor(ZoneAt(event->position().toPoint()));
    } else if (event->button() == Qt::RightButton) {
        ShowContextMenu(event->globalPosition().toPoint());
    }
}

void CControlItem::EndDrag()
{
    if (!drag_)
        return;
    const bool move = drag_->zone == editor::HitZone::Client;
    drag_.reset();
    std::vector<const CControlItem*> moved{this};
    for (const auto& [other, start] : group_)
        if (other)
            moved.push_back(other);
    group_.clear();
    // A click without a move on one of several selected controls selects it alone.
    if (pickAloneOnRelease_ && canvas_)
        canvas_->SelectOnly(this);
    pickAloneOnRelease_ = false;
    // The whole drag is one edit, whatever number of moves it took.
    if (canvas_)
        canvas_->EndGesture(move ? QStringLiteral("Move") : QStringLiteral("Resize"), moved);
}

void CControlItem::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A double-click opens the control's properties, as Enter does for the selection.
    event->accept();
    if (event->button() != Qt::LeftButton || ZoneAt(event->position().toPoint()) == editor::HitZone::None)
        return;
    EndDrag();
    if (canvas_)
        canvas_->SelectOnly(this);
    OpenProperties();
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
