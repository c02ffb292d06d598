#include "editor/tools/place_tool.h"

#include "editor/control_item.h"
#include "editor/design_canvas.h"

#include <QMouseEvent>

namespace editor {

bool PlaceTool::CanvasPress(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return false;
    canvas_.SetKindLabelAll(false);
    event->accept();
    return true;
}

bool PlaceTool::CanvasRelease(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return false;
    event->accept();
    const QPoint point = event->position().toPoint();
    // Qt sends the release to the widget that had the press; a release that ends over an
    // item is not a release on the empty canvas.
    if (!canvas_.rect().contains(point) || qobject_cast<CControlItem*>(canvas_.childAt(point)))
        return true;
    canvas_.CreateControlAt(point, kind_);
    return true;
}

}  // namespace editor
