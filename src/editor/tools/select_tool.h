#pragma once
// The select tool (the arrow). On a control: a click selects it alone, Ctrl+click toggles it
// in the selection, Shift+click adds it; a drag from its client zone moves every selected
// control, from a border or corner it sizes that one control; a double-click opens its
// properties, a right click its context menu. On empty canvas a drag draws a band that selects
// what it touches (with Ctrl or Shift added to the selection); a click alone keeps the
// selection. The keys: arrows move and Shift+arrows size the selection by a pixel, Delete
// deletes it, Enter opens its properties, Ctrl+A selects all, Ctrl+D shows the kind labels.

#include "editor/control_editing/hit_zones.h"
#include "editor/model/skin_document.h"
#include "editor/tools/canvas_tool.h"

#include <QPointer>
#include <QRect>

#include <optional>
#include <utility>
#include <vector>

class CGroupDragProxy;
class QRubberBand;

namespace editor {

class SelectTool : public CanvasTool {
public:
    explicit SelectTool(CDesignCanvas& canvas) : CanvasTool(canvas) {}
    ~SelectTool() override;

    Tool Kind() const override { return kArrowTool; }
    bool Busy() const override;

    bool CanvasPress(QMouseEvent* event) override;
    bool CanvasMove(QMouseEvent* event) override;
    bool CanvasRelease(QMouseEvent* event) override;
    bool ItemPress(CControlItem& item, QMouseEvent* event) override;
    bool ItemMove(CControlItem& item, QMouseEvent* event) override;
    bool ItemRelease(CControlItem& item, QMouseEvent* event) override;
    bool ItemDoubleClick(CControlItem& item, QMouseEvent* event) override;
    bool KeyPress(QKeyEvent* event) override;
    void DropGesture() override;

protected:
    // What the canvas (and an item's client zone) shows under the mouse.
    virtual Qt::CursorShape CanvasCursor() const { return Qt::ArrowCursor; }

private:
    // A drag of a control from where the left button went down on it.
    struct ItemGesture {
        QPointer<CControlItem> item;
        ItemDrag drag;
        // The other selected controls a move takes along, each with its geometry at the press.
        std::vector<std::pair<ItemUid, QRect>> group;
        // A click without a move on one of several selected controls selects it alone.
        bool pickAloneOnRelease = false;
    };
    std::optional<ItemGesture> drag_;
    std::optional<QPoint> bandOrigin_;
    QPointer<QRubberBand> band_;
    // While several controls move: the ones taken along, drawn as one layer.
    QPointer<CGroupDragProxy> proxy_;

    void ShowZoneCursor(CControlItem& item, HitZone zone) const;
    void EndDrag();
};

}  // namespace editor
