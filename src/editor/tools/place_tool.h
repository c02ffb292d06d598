#pragma once
// The place tool of a control kind: a click on empty canvas puts a new control of the kind
// there (its top-left where the button comes up) and hands the frame back to the arrow. On a
// control it picks, moves and sizes as the select tool does, and it draws no band.

#include "editor/tools/select_tool.h"

namespace editor {

class PlaceTool : public SelectTool {
public:
    PlaceTool(CDesignCanvas& canvas, skin::ControlKind kind) : SelectTool(canvas), kind_(kind) {}

    Tool Kind() const override { return kind_; }
    bool CanvasPress(QMouseEvent* event) override;
    bool CanvasRelease(QMouseEvent* event) override;

protected:
    Qt::CursorShape CanvasCursor() const override { return Qt::CrossCursor; }

private:
    skin::ControlKind kind_;
};

}  // namespace editor
