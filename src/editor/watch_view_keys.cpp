// The keyboard of the design editor (the watch view holds the focus while a canvas is
// shown) and the clearing of the kind labels.
#include "editor/watch_view.h"

#include "editor/design_canvas.h"
#include "editor/tools/canvas_tool.h"

#include <QKeyEvent>

bool CWndWatchView::HandleEditKey(QKeyEvent* event)
{
    // The editing keys are the shown canvas's tool's.
    CDesignCanvas* canvas = ShowsCanvas() ? CurrentCanvas() : nullptr;
    return canvas && canvas->ActiveTool().KeyPress(event);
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
