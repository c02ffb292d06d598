#include "editor/tools/select_tool.h"

#include "editor/control_item.h"
#include "editor/design_canvas.h"
#include "editor/group_drag_proxy.h"
#include "platform/font_color.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRubberBand>

namespace editor {

SelectTool::~SelectTool()
{
    delete proxy_.data();
    delete band_.data();
}

bool SelectTool::Busy() const { return (drag_ && drag_->item) || bandOrigin_.has_value(); }

bool SelectTool::CanvasPress(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return false;
    canvas_.SetKindLabelAll(false);
    // A drag from here draws a band; a click alone keeps the selection.
    bandOrigin_ = event->position().toPoint();
    event->accept();
    return true;
}

bool SelectTool::CanvasMove(QMouseEvent* event)
{
    canvas_.setCursor(CanvasCursor());
    if (!bandOrigin_ || !(event->buttons() & Qt::LeftButton))
        return false;
    const QPoint at = event->position().toPoint();
    const bool shown = band_ && band_->isVisible();
    if (!shown && (at - *bandOrigin_).manhattanLength() < QApplication::startDragDistance())
        return true;
    if (!band_)
        band_ = new QRubberBand(QRubberBand::Rectangle, &canvas_);
    band_->setGeometry(QRect(*bandOrigin_, at).normalized());
    band_->show();
    band_->raise();
    return true;
}

bool SelectTool::CanvasRelease(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return false;
    event->accept();
    const bool banding = band_ && band_->isVisible();
    bandOrigin_.reset();
    if (banding) {
        band_->hide();
        canvas_.SelectTouching(band_->geometry(), event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier));
    }
    return true;
}

void SelectTool::ShowZoneCursor(CControlItem& item, HitZone zone) const
{
    // The client zone shows the canvas's cursor (arrow or cross by tool), as Windows'
    // shared class cursor did; only the sizing zones have shapes of their own.
    if (IsSizingZone(zone))
        item.setCursor(CursorForZone(zone, CanvasCursor() == Qt::ArrowCursor));
    else
        item.unsetCursor();
}

bool SelectTool::ItemPress(CControlItem& item, QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return false;
    event->accept();
    EndDrag();  // one whose release never came here
    const HitZone zone = item.ZoneAt(event->position().toPoint());
    if (zone == HitZone::None) {
        QApplication::beep();
        return true;
    }
    const Qt::KeyboardModifiers mods = event->modifiers();
    bool pickAlone = false;
    if (zone == HitZone::Client) {
        // Ctrl toggles the control in the selection, Shift adds it; neither starts a move.
        if (mods & Qt::ControlModifier) {
            canvas_.ToggleSelected(&item);
            return true;
        }
        if (mods & Qt::ShiftModifier) {
            canvas_.SetItemSelected(&item, true);
            return true;
        }
        // A press on one of several selected controls moves them all; on any other it
        // selects that control alone.
        pickAlone = item.IsSelected() && canvas_.CurrentSelection().ids.size() > 1;
        if (item.IsSelected())
            canvas_.SetItemSelected(&item, true);
        else
            canvas_.SelectOnly(&item);
    }
    drag_ = ItemGesture{&item, ItemDrag{zone, event->globalPosition().toPoint(), item.geometry()}, {}, pickAlone};
    std::vector<ItemUid> moving{item.Uid()};
    std::vector<CControlItem*> others;
    if (zone == HitZone::Client)
        for (CControlItem* other : canvas_.Items())
            if (other != &item && other->IsSelected()) {
                drag_->group.emplace_back(other->Uid(), other->geometry());
                moving.push_back(other->Uid());
                others.push_back(other);
            }
    canvas_.BeginGesture(moving);
    delete proxy_.data();
    if (!others.empty())
        proxy_ = new CGroupDragProxy(&canvas_, &item, others);
    ShowZoneCursor(item, zone);
    return true;
}

bool SelectTool::ItemMove(CControlItem& item, QMouseEvent* event)
{
    event->accept();
    if (drag_ && !(event->buttons() & Qt::LeftButton))  // the release went elsewhere
        EndDrag();
    if (!drag_ || drag_->item != &item) {
        ShowZoneCursor(item, item.ZoneAt(event->position().toPoint()));
        return true;
    }
    const QRect placed = drag_->drag.GeometryAt(event->globalPosition().toPoint());
    // Where the document has the control: dragged with others, its window stays put.
    if (placed == platform::RectFromSkinRect(item.ItemRect()))
        return true;
    drag_->pickAloneOnRelease = false;
    // The model moves; this control and the others of the group follow it.
    std::vector<RectChange> rects;
    rects.reserve(drag_->group.size() + 1);
    rects.push_back({item.Uid(), platform::SkinRectFromRect(placed)});
    const QPoint delta = placed.topLeft() - drag_->drag.start.topLeft();
    for (const auto& [other, start] : drag_->group)
        rects.push_back({other, platform::SkinRectFromRect(start.translated(delta))});
    canvas_.MoveGesture(rects);
    if (proxy_)
        proxy_->Follow();
    else
        canvas_.ItemGeometryChanged(&item);
    return true;
}

bool SelectTool::ItemRelease(CControlItem& item, QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton) {
        EndDrag();
        ShowZoneCursor(item, item.ZoneAt(event->position().toPoint()));
    } else if (event->button() == Qt::RightButton) {
        item.ShowContextMenu(event->globalPosition().toPoint());
    }
    return true;
}

void SelectTool::EndDrag()
{
    if (!drag_)
        return;
    const ItemGesture gesture = std::move(*drag_);
    drag_.reset();
    if (proxy_)
        proxy_->Land();
    delete proxy_.data();
    CControlItem* item = gesture.item;
    if (!item) {  // the control went while it was dragged: nothing of the drag is left to record
        canvas_.CancelGesture();
        return;
    }
    std::vector<const CControlItem*> moved{item};
    for (const auto& [other, start] : gesture.group)
        if (const CControlItem* taken = canvas_.ItemOf(other))
            moved.push_back(taken);
    if (gesture.pickAloneOnRelease)
        canvas_.SelectOnly(item);
    // The whole drag is one edit, whatever number of moves it took.
    const bool move = gesture.drag.zone == HitZone::Client;
    canvas_.EndGesture(move ? QStringLiteral("Move") : QStringLiteral("Resize"), moved);
}

void SelectTool::DropGesture()
{
    drag_.reset();
    delete proxy_.data();
}

bool SelectTool::ItemDoubleClick(CControlItem& item, QMouseEvent* event)
{
    // A double-click opens the control's properties, as Enter does for the selection.
    event->accept();
    if (event->button() != Qt::LeftButton || item.ZoneAt(event->position().toPoint()) == HitZone::None)
        return true;
    EndDrag();
    canvas_.SelectOnly(&item);
    item.OpenProperties();
    return true;
}

bool SelectTool::KeyPress(QKeyEvent* event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (key == Qt::Key_D && mods == Qt::ControlModifier) {
        canvas_.SetKindLabelAll(true);
        return true;
    }
    if (key == Qt::Key_A && mods == Qt::ControlModifier) {
        canvas_.SelectAll();
        return true;
    }
    if (ArrowOfKey(key)) {
        canvas_.NudgeSelected(key, mods.testFlag(Qt::ShiftModifier));
        return true;
    }
    if (key == Qt::Key_Delete) {
        canvas_.DeleteSelected();
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        canvas_.OpenSelectedProperties();
        return true;
    }
    return false;
}

}  // namespace editor
