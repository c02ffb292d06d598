#pragma once
// Where a press on a control item lands (its 2-pixel border zones, its corners, its client
// zone), what the mouse cursor shows there, and the geometry arithmetic of dragging and of
// the arrow keys.

#include "skin/control_kind.h"
#include "skin/values.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

namespace editor {

// In the order the zones are tested. None answers a point that no zone holds, and the
// combo box's top, bottom and corner bands: a press there does nothing.
enum class HitZone { Left, Top, Right, Bottom, TopLeft, TopRight, BottomRight, BottomLeft, Client, None };

// The zone of `point` (item client pixels) on an item of `size`.
HitZone HitZoneAt(QPoint point, QSize size, skin::ControlKind kind);

// Whether a press in the zone resizes the item (edges and corners).
inline bool IsSizingZone(HitZone zone) { return zone != HitZone::Client && zone != HitZone::None; }

// The cursor a user expects over the zone. Over the client zone it is the tool's cursor:
// the arrow for "ARROW", the cross for any kind.
Qt::CursorShape CursorForZone(HitZone zone, bool arrowTool);

// The item's geometry (canvas pixels) after dragging from `zone` by `delta`, starting from
// `start`. The client zone moves the item; an edge or corner moves those edges, and an edge
// stops at the opposite one, so width and height never go below 0.
QRect DragGeometry(const QRect& start, HitZone zone, QPoint delta);

// A drag in progress on an item: where it was pressed (global pixels), in which zone, and the
// item's geometry then. Every mouse move places the item anew from these, so rounding never
// accumulates.
struct ItemDrag {
    HitZone zone = HitZone::None;
    QPoint pressGlobal;
    QRect start;

    QRect GeometryAt(QPoint global) const { return DragGeometry(start, zone, global - pressGlobal); }
};

// Which arrow a key is, if any.
enum class Arrow { Left, Up, Right, Down };
std::optional<Arrow> ArrowOfKey(int qtKey);

// One arrow-key step on a control's rectangle as the skin holds it (any ints, wider than a
// widget may be): without `resize` it moves one pixel; with it the top-left stays and the
// width or height changes by one (never below 0). A step that would take an edge past the
// range of an int is not made.
skin::SkinRect NudgeRect(const skin::SkinRect& rect, Arrow arrow, bool resize);

}  // namespace editor
