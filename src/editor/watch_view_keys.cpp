// The keyboard of the design editor (the watch view holds the focus while a canvas is
// shown) and the clearing of the kind labels.
#include "editor/watch_view.h"

#include "editor/design_canvas.h"
#include "editor/control_editing/hit_zones.h"

#include <QKeyEvent>

bool CWndWatchView::HandleEditKey(QKeyEvent* event)
{
    CDesignCanvas* canvas = ShowsCanvas() ? CurrentCanvas() : nullptr;
    if (!canvas)
        return false;
    const int key = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (key == Qt::Key_D && mods == Qt::ControlModifier) {
        canvas->SetKindLabelAll(true);
        return true;
    }
    if (key == Qt::Key_A && mods == Qt::ControlModifier) {
        canvas->SelectAll();
        return true;
    }
    if (editor::ArrowOfKey(key)) {
        canvas->NudgeSelected(key, mods.testFlag(Qt::ShiftModifier));
        return true;
    }
    if (key == Qt::Key_Delete) {
        canvas->DeleteSelected();
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        canvas->OpenSelectedProperties();
        return true;
    }
    return false;
}

void CWndWatchView::ClearKindLabels()
{
    if (CDesignCanvas* canvas = ShowsCanvas() ? CurrentCanvas() : nullptr)
        canvas->SetKindLabelAll(false);
}

void CWndWatchView::keyPressEvent(QKeyEvent* event)
{
    if (HandleEditKey(event)) {
        event->accept();
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void CWndWatchView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        ClearKindLabels();
    QAbstractScrollArea::mousePressEvent(event);
}

void CWndWatchView::focusOutEvent(QFocusEvent* event)
{
    // A popup menu (an item's context menu) leaves the focus where it was; only a real
    // change of focus takes the labels away.
    if (event->reason() != Qt::PopupFocusReason)
        ClearKindLabels();
    QAbstractScrollArea::focusOutEvent(event);
}
