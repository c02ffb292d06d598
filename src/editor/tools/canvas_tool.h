#pragma once
// The tool a design canvas edits with: the canvas and its control items hand every mouse
// event, and the watch view every editing key, to the tool current on that canvas. The
// select tool picks, bands, moves and sizes controls; a place tool of a kind also puts a new
// control of that kind where the button comes up on empty canvas.

#include "editor/editor_frame.h"

#include <memory>

class CControlItem;
class CDesignCanvas;
class QKeyEvent;
class QMouseEvent;

namespace editor {

class CanvasTool {
public:
    explicit CanvasTool(CDesignCanvas& canvas) : canvas_(canvas) {}
    virtual ~CanvasTool() = default;
    CanvasTool(const CanvasTool&) = delete;
    CanvasTool& operator=(const CanvasTool&) = delete;

    // The tool as the frame names it: the kind it places, or none for the arrow.
    virtual Tool Kind() const = 0;
    // While a drag or a band is under way the canvas keeps this tool even when the frame's
    // tool changes.
    virtual bool Busy() const = 0;

    // Each answers whether it took the event; an event not taken goes the widget's default way.
    virtual bool CanvasPress(QMouseEvent* event) = 0;
    virtual bool CanvasMove(QMouseEvent* event) = 0;
    virtual bool CanvasRelease(QMouseEvent* event) = 0;
    virtual bool ItemPress(CControlItem& item, QMouseEvent* event) = 0;
    virtual bool ItemMove(CControlItem& item, QMouseEvent* event) = 0;
    virtual bool ItemRelease(CControlItem& item, QMouseEvent* event) = 0;
    virtual bool ItemDoubleClick(CControlItem& item, QMouseEvent* event) = 0;
    virtual bool KeyPress(QKeyEvent* event) = 0;
    // The canvas ended the drag under way (and put its controls back): the rest of it, up to
    // the button's release, does nothing.
    virtual void DropGesture() {}

protected:
    CDesignCanvas& canvas_;
};

// The tool object for the frame's `tool` on `canvas`.
std::unique_ptr<CanvasTool> MakeCanvasTool(CDesignCanvas& canvas, Tool tool);

}  // namespace editor
