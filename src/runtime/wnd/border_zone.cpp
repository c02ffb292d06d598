/*
 * Maps a client point to a resizing zone, and a zone to its cursor, its edges and the window
 * rectangle that a drag gives. Nothing here keeps state: the caller holds the zone and the
 * starting rectangle while a drag lasts. On a pointer move it passes DraggedRect the whole
 * movement since the press, then has ClampDraggedRect apply the size limits.
 */
#include "runtime/wnd/border_zone.h"

#include <algorithm>

namespace runtime {

namespace {

// Left and top edges included, right and bottom excluded.
bool In(QPoint p, int l, int t, int r, int b)
{
    return p.x() >= l && p.x() < r && p.y() >= t && p.y() < b;
}

bool DragsLeft(BorderZone z) { return z == HTLEFT || z == HTTOPLEFT || z == HTBOTTOMLEFT; }
bool DragsTop(BorderZone z) { return z == HTTOP || z == HTTOPLEFT || z == HTTOPRIGHT; }
bool DragsRight(BorderZone z) { return z == HTRIGHT || z == HTTOPRIGHT || z == HTBOTTOMRIGHT; }
bool DragsBottom(BorderZone z) { return z == HTBOTTOM || z == HTBOTTOMLEFT || z == HTBOTTOMRIGHT; }

}  // namespace

BorderZone BorderZoneAt(QPoint p, QSize client, bool maximized)
{
    if (maximized)
        return HTCLIENT;
    const int cw = client.width(), ch = client.height();
    const int c = kBorderCorner, e = kBorderEdge, g = kGripSize;
    // The first zone that holds the point wins; the order matters where zones overlap.
    if (In(p, 0, 0, c, c)) return HTTOPLEFT;
    // The strips stop one pixel short of the corners. With a width of 100 the top strip takes x
    // from 5 to 94 and the corners take 0 to 3 and 96 to 99, so x = 4 and x = 95 count as client
    // area.
    if (In(p, c + 1, 0, cw - c - 1, e)) return HTTOP;
    if (In(p, cw - c, 0, cw, c)) return HTTOPRIGHT;
    if (In(p, cw - e, c + 1, cw, ch - g - 1)) return HTRIGHT;
    if (In(p, cw - g, ch - g, cw, ch)) return HTBOTTOMRIGHT;
    if (In(p, c + 1, ch - e, cw - g - 1, ch)) return HTBOTTOM;
    if (In(p, 0, ch - c, c, ch)) return HTBOTTOMLEFT;
    if (In(p, 0, c + 1, e, ch - c - 1)) return HTLEFT;
    return HTCLIENT;
}

Qt::CursorShape CursorForZone(BorderZone zone)
{
    switch (zone) {
    case HTTOPLEFT:
    case HTBOTTOMRIGHT: return Qt::SizeFDiagCursor;
    case HTTOPRIGHT:
    case HTBOTTOMLEFT: return Qt::SizeBDiagCursor;
    case HTTOP:
    case HTBOTTOM: return Qt::SizeVerCursor;
    case HTLEFT:
    case HTRIGHT: return Qt::SizeHorCursor;
    default: return Qt::ArrowCursor;
    }
}

Qt::Edges EdgesOfZone(BorderZone zone)
{
    Qt::Edges edges;
    if (DragsLeft(zone)) edges |= Qt::LeftEdge;
    if (DragsTop(zone)) edges |= Qt::TopEdge;
    if (DragsRight(zone)) edges |= Qt::RightEdge;
    if (DragsBottom(zone)) edges |= Qt::BottomEdge;
    return edges;
}

QRect DraggedRect(BorderZone zone, const QRect& start, QPoint delta)
{
    const int l = start.x(), t = start.y();
    const int w0 = start.width(), h0 = start.height();
    const int r = l + w0, b = t + h0;
    const int dx = delta.x(), dy = delta.y();
    int x = l, y = t, w = w0, h = h0;
    if (DragsLeft(zone)) {
        // The right edge holds still: from x = 100 and width 200, a dx of -30 gives width 230 and
        // x = 300 - 230 = 70. A dx above w0 gives a negative width, which stands until the clamp.
        w = w0 - dx;
        x = r - w;
    } else if (DragsRight(zone)) {
        w = w0 + dx;
    }
    if (DragsTop(zone)) {
        h = h0 - dy;
        y = b - h;
    } else if (DragsBottom(zone)) {
        h = h0 + dy;
    }
    return QRect(x, y, w, h);
}

QRect ClampDraggedRect(BorderZone zone, const QRect& rect, QSize minimum, QSize maximum)
{
    const int w = std::min(std::max(rect.width(), minimum.width()), maximum.width());
    const int h = std::min(std::max(rect.height(), minimum.height()), maximum.height());
    // A clamped left or top drag keeps the opposite edge where the drag holds it, rather
    // than sliding the whole window.
    const int x = DragsLeft(zone) ? rect.x() + rect.width() - w : rect.x();
    // With y = 50, height 20 and a minimum of 60, the top goes to 50 + 20 - 60 = 10 and the bottom
    // stays at 70.
    const int y = DragsTop(zone) ? rect.y() + rect.height() - h : rect.y();
    return QRect(x, y, w, h);
}

}  // namespace runtime
