/*
 * Turns a control's Qt events into its hover and pressed flags, its reports to the skin window and
 * its repaints, and offers or draws its picture. `Before` runs ahead of the Qt class's handler, so
 * the reports have gone out and the flags are already new when that handler runs. `After` follows
 * it and schedules a paint that also shows what the handler changed. The behaviour bits decide
 * which flags are kept and whether mouse input is reported, and drawing code reads the flags
 * later.
 */
#include "runtime/controls/skin_control.h"

#include "runtime/draw/stretch.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QWheelEvent>

namespace runtime {

bool InShape(const QWidget* control, QPoint pos)
{
    // Qt returns an empty region for a widget without a mask, so emptiness selects the whole
    // rectangle.
    const QRegion shape = control->mask();
    return shape.isEmpty() ? control->rect().contains(pos) : shape.contains(pos);
}

bool CutsPressOff(const QWidget* control, const QEvent* event)
{
    switch (event->type()) {
    case QEvent::Hide:
    case QEvent::UngrabMouse: return true;
    // Activation and enabled changes arrive in both directions, so the control's present state
    // tells a loss from a gain.
    case QEvent::ActivationChange: return !control->isActiveWindow();
    case QEvent::EnabledChange: return !control->isEnabled();
    default: return false;
    }
}

int MouseMessage(Qt::MouseButton button, int leftMessage)
{
    // Down, up and double-click numbers run in the same order for each button, so one distance
    // shifts all three: WM_LBUTTONUP 0x202 plus 3 gives WM_RBUTTONUP 0x205.
    switch (button) {
    case Qt::RightButton: return leftMessage + (WM_RBUTTONDOWN - WM_LBUTTONDOWN);
    case Qt::MiddleButton: return leftMessage + (WM_MBUTTONDOWN - WM_LBUTTONDOWN);
    default: return leftMessage;
    }
}

void ReportChildMouse(const QWidget* control, int message, QPoint pos)
{
    if (ISkinWindow* window = SkinWindowOf(control))
        window->ChildMouse(ControlIdOf(control), message, pos);
}

bool OfferDrawChild(QWidget* control, QWidget* target, int drawItemType, QPainter* painter,
                    DrawItemRecord& record)
{
    // The record is filled before the type is tested because on false the caller passes the same
    // record to its own `DrawSkin`.
    record.CtlType = drawItemType;
    record.CtlID = ControlIdOf(control);
    record.hwndItem = control;
    record.hDC = painter;
    record.rcItem = target->rect();
    if (drawItemType == 0)
        return false;
    ISkinWindow* window = SkinWindowOf(control);
    return window && window->DrawChild(record.CtlID, record);
}

void DrawStateBackground(QPainter& p, const QWidget* control, const draw::Image* image,
                         bool stretch, QPoint point)
{
    if (stretch)
        draw::DrawStretched(&p, control->width(), control->height(), image, point.x(), point.y(), 1, 1);
    else if (image)
        draw::DrawImagePart(&p, 0, 0, control->width(), control->height(), image, 0, 0);
}

namespace {

QPoint PositionOf(const QEvent* event, QPoint offset)
{
    // Mouse and wheel events both derive from QSinglePointEvent. A viewport at (2, 2) hit at
    // (10.4, 5.6) gives (10, 6) and then (12, 8) in the control.
    if (const auto* mouse = dynamic_cast<const QSinglePointEvent*>(event))
        return mouse->position().toPoint() + offset;
    return offset;
}

}  // namespace

bool SkinControlCore::IsMouseInput(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel: return true;
    default: return false;
    }
}

void SkinControlCore::Before(QWidget* self, QEvent* event, QPoint offset)
{
    const bool report = behaviour_ & kSkinReportMouse;
    const bool tracksPress = behaviour_ & kSkinPress;
    // Press tracking needs the hover flag too, since that flag tells a held button from one
    // dragged off.
    const bool tracksHover = behaviour_ & (kSkinHover | kSkinPress);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto* mouse = static_cast<const QMouseEvent*>(event);
        const QPoint pos = PositionOf(event, offset);
        if (report)
            ReportChildMouse(self, MouseMessage(mouse->button(), event->type() == QEvent::MouseButtonPress
                                                                     ? WM_LBUTTONDOWN
                                                                     : WM_LBUTTONDBLCLK),
                             pos);
        // A double click is a second press.
        if (tracksPress && mouse->button() == Qt::LeftButton && InShape(self, pos)) {
            pressed = true;
            hover = true;
            // Painted at once rather than queued, so the pressed look appears before the Qt
            // handler starts.
            self->repaint();
        }
        break;
    }
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<const QMouseEvent*>(event);
        const QPoint pos = PositionOf(event, offset);
        if (report)
            ReportChildMouse(self, MouseMessage(mouse->button(), WM_LBUTTONUP), pos);
        if (tracksPress && mouse->button() == Qt::LeftButton) {
            // Cleared before the Qt class handles the release, so click handlers find the control
            // no longer pressed. The repaint is left to `After`.
            pressed = false;
            hover = self->rect().contains(pos);
        }
        break;
    }
    case QEvent::MouseMove: {
        const QPoint pos = PositionOf(event, offset);
        if (report)
            ReportChildMouse(self, WM_MOUSEMOVE, pos);
        // While held, the bounding rectangle decides, not the mask that the press had to hit. Only
        // a crossing repaints: on an 80 wide control, moving from x 79 to 80 clears hover, and
        // going on to 90 changes nothing.
        if (tracksPress && pressed) {
            const bool inside = self->rect().contains(pos);
            if (inside != hover) {
                hover = inside;
                self->repaint();
            }
        } else if (tracksHover) {
            // A move reaches the control while the mouse is over it; after a press it never
            // heard released (its window minimized meanwhile) Qt sends it every move of the
            // window until the next click, and one away from it is the mouse leaving.
            const bool inside = InShape(self, pos);
            if (inside != hover) {
                hover = inside;
                self->repaint();
            }
        }
        break;
    }
    case QEvent::Wheel:
        if (report)
            ReportChildMouse(self, WM_MOUSEWHEEL, PositionOf(event, offset));
        break;
    case QEvent::Enter:
        if (tracksHover) {
            hover = true;
            self->update();
        }
        break;
    case QEvent::Leave:
        if (tracksHover) {
            hover = false;
            self->update();
        }
        break;
    // Losing the focus ends the press but leaves hover alone, as the mouse may still be over the
    // control.
    case QEvent::FocusOut:
        if (tracksPress)
            pressed = false;
        break;
    case QEvent::Hide:
        // Hidden (the window minimized, say) while the button was held there, the control
        // hears of neither the release nor the mouse leaving: it comes back untouched.
        if (tracksPress)
            pressed = false;
        if (tracksHover)
            hover = false;
        break;
    default:
        break;
    }
}

// Callers also use this to skip the check that the control survived its handler. Enabled changes
// are listed although `Before` ignores them, because they can alter the state image.
bool SkinControlCore::HasAfterStep(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::FocusOut:
    case QEvent::EnabledChange:
        return true;
    default:
        return false;
    }
}

void SkinControlCore::After(QWidget* self, QEvent* event)
{
    // The state image may have changed with the Qt class's own handling.
    if ((behaviour_ & (kSkinHover | kSkinPress)) && HasAfterStep(event->type()))
        self->update();
}

}  // namespace runtime
