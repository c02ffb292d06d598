/*
 * Maps a point on a control item to a zone, turns that zone into a cursor or a dragged rectangle,
 * and steps a rectangle by arrow key. The zone from HitZoneAt is what CursorForZone and
 * DragGeometry take. No state is kept between calls, so a drag passes its starting rectangle and
 * the whole delta each time.
 */
#include "editor/control_editing/hit_zones.h"

#include "skin/kinds.h"

#include <algorithm>
#include <cstdint>

namespace editor {

namespace {

struct Band {
    int left, top, right, bottom;  // right and bottom excluded
    HitZone zone;
    bool fixedHeightToo;  // an item of a fixed design height can only be made wider or narrower
};

// Built from a size because QRect's two-point constructor counts the bottom-right pixel as inside;
// equal edges give a width or height of 0.
QRect FromEdges(int l, int t, int r, int b) { return QRect(QPoint(l, t), QSize(r - l, b - t)); }

}  // namespace

HitZone HitZoneAt(QPoint point, QSize size, skin::ControlKind kind)
{
    const int w = size.width(), h = size.height();
    // The first match wins, so order matters once bands overlap on small items: at width 3, Left
    // covers x 0 to 1 and Right x 1 to 2, and x = 1 answers Left.
    const Band bands[] = {
        {0, 2, 2, h - 2, HitZone::Left, true},
        {2, 0, w - 2, 2, HitZone::Top, false},
        {w - 2, 2, w, h - 2, HitZone::Right, true},
        {2, h - 2, w - 2, h, HitZone::Bottom, false},
        {0, 0, 2, 2, HitZone::TopLeft, false},
        {w - 2, 0, w, 2, HitZone::TopRight, false},
        {w - 2, h - 2, w, h, HitZone::BottomRight, false},
        {0, h - 2, 2, h, HitZone::BottomLeft, false},
        {2, 2, w - 2, h - 2, HitZone::Client, true},
    };
    const bool fixedHeight = skin::DescriptorOf(kind).designHeight != 0;
    const int x = point.x(), y = point.y();
    // Only a point on the item can press it; the corner bands of a tiny item reach beyond.
    if (x < 0 || y < 0 || x >= w || y >= h)
        return HitZone::None;
    for (const Band& b : bands) {
        if (x >= b.left && x < b.right && y >= b.top && y < b.bottom) {
            if (fixedHeight && !b.fixedHeightToo)
                return HitZone::None;
            return b.zone;
        }
    }
    return HitZone::None;
}

Qt::CursorShape CursorForZone(HitZone zone, bool arrowTool)
{
    switch (zone) {
    case HitZone::Left:
    case HitZone::Right: return Qt::SizeHorCursor;
    case HitZone::Top:
    case HitZone::Bottom: return Qt::SizeVerCursor;
    case HitZone::TopLeft:
    case HitZone::BottomRight: return Qt::SizeFDiagCursor;
    case HitZone::TopRight:
    case HitZone::BottomLeft: return Qt::SizeBDiagCursor;
    case HitZone::Client: return arrowTool ? Qt::ArrowCursor : Qt::CrossCursor;
    case HitZone::None: break;
    }
    return Qt::ArrowCursor;
}

QRect DragGeometry(const QRect& start, HitZone zone, QPoint delta)
{
    int l = start.left(), t = start.top();
    // Not QRect::right() and bottom(), which are one pixel less than these excluded edges.
    int r = l + start.width(), b = t + start.height();
    const int dx = delta.x(), dy = delta.y();
    switch (zone) {
    case HitZone::Client: return start.translated(delta);
    case HitZone::None: return start;
    // The moving edge is clamped to the fixed one: with left 10, width 30 and dx 50, l becomes
    // min(60, 40) = 40 and the width 0.
    case HitZone::Left: l = std::min(l + dx, r); break;
    case HitZone::Right: r = std::max(r + dx, l); break;
    case HitZone::Top: t = std::min(t + dy, b); break;
    case HitZone::Bottom: b = std::max(b + dy, t); break;
    case HitZone::TopLeft:
        l = std::min(l + dx, r);
        t = std::min(t + dy, b);
        break;
    case HitZone::TopRight:
        r = std::max(r + dx, l);
        t = std::min(t + dy, b);
        break;
    case HitZone::BottomRight:
        r = std::max(r + dx, l);
        b = std::max(b + dy, t);
        break;
    case HitZone::BottomLeft:
        l = std::min(l + dx, r);
        b = std::max(b + dy, t);
        break;
    }
    return FromEdges(l, t, r, b);
}

std::optional<Arrow> ArrowOfKey(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Left: return Arrow::Left;
    case Qt::Key_Up: return Arrow::Up;
    case Qt::Key_Right: return Arrow::Right;
    case Qt::Key_Down: return Arrow::Down;
    default: return std::nullopt;
    }
}

skin::SkinRect NudgeRect(const skin::SkinRect& rect, Arrow arrow, bool resize)
{
    // Takes 64 bits so that a step past the int range can be tested before it is stored.
    const auto fits = [](std::int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; };
    skin::SkinRect r = rect;
    const bool across = arrow == Arrow::Left || arrow == Arrow::Right;
    const int step = (arrow == Arrow::Left || arrow == Arrow::Up) ? -1 : 1;
    // References into the copy r, so one code path serves both axes.
    int& low = across ? r.left : r.top;
    int& high = across ? r.right : r.bottom;
    if (!resize) {
        // Both edges must fit before either moves; otherwise a move at the limit would change the
        // size.
        if (fits(std::int64_t(low) + step) && fits(std::int64_t(high) + step)) {
            low += step;
            high += step;
        }
        return r;
    }
    // The far edge never lies before the near one: a width or height stays at 0 or more.
    const std::int64_t far = std::max<std::int64_t>(std::int64_t(std::max(high, low)) + step, low);
    // An inverted rectangle counts as empty first: left 10 and right 4 give right 11 when growing,
    // 10 when shrinking.
    if (fits(far))
        high = int(far);
    return r;
}

}  // namespace editor
