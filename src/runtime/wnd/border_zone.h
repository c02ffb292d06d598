#pragma once
// The resizing border of a skin window: which zone a client point lies in, the cursor it
// shows, and the window rectangle an edge or corner drag gives.

#include <QCursor>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace runtime {

// Hit-test codes, as the window system numbers them.
enum BorderZone : int {
    HTCLIENT = 1,
    HTLEFT = 10,
    HTRIGHT = 11,
    HTTOP = 12,
    HTTOPLEFT = 13,
    HTTOPRIGHT = 14,
    HTBOTTOM = 15,
    HTBOTTOMLEFT = 16,
    HTBOTTOMRIGHT = 17,
};

constexpr int kBorderCorner = 4;  // corner size of the resizing zones
constexpr int kBorderEdge = 4;    // edge thickness
constexpr int kGripSize = 16;     // the bottom-right grip, both ways

// The zone at a client point of a client area of `client`; a maximized window is all client.
BorderZone BorderZoneAt(QPoint point, QSize client, bool maximized);

Qt::CursorShape CursorForZone(BorderZone zone);

// The edges a zone drags (none for the client area).
Qt::Edges EdgesOfZone(BorderZone zone);

// The rectangle of a window that was `start` when the button went down on `zone`, after the
// mouse moved by `delta`. Size limits are not applied here.
QRect DraggedRect(BorderZone zone, const QRect& start, QPoint delta);

// `rect` with its size clamped first to `minimum`, then to `maximum`; the edges the drag
// holds still (the right edge for a left-edge drag, the bottom for a top drag) stay put.
QRect ClampDraggedRect(BorderZone zone, const QRect& rect, QSize minimum, QSize maximum);

}  // namespace runtime
