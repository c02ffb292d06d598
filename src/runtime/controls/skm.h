#pragma once
// The private messages between a skin window and its controls. They were window messages
// once; here a control finds its skin window and calls it. The names and the message values
// are kept so that anything logging or forwarding them speaks the same numbers.

#include <QPoint>
#include <QRect>

class QPainter;
class QWidget;

namespace runtime {

constexpr int WM_USER = 0x0400;

constexpr int SKM_GETRESIZINGPOINT = WM_USER + 105;      // 0x469
constexpr int SKM_SETSTRETCHMODE = WM_USER + 106;        // 0x46A, a call on the control
constexpr int SKM_CROSSESRESIZINGPOINT = WM_USER + 111;  // 0x46F
constexpr int SKM_CANMOVECHILD = WM_USER + 112;          // 0x470
constexpr int SKM_CHILDMOUSE = WM_USER + 116;            // 0x474
constexpr int SKM_DRAWCHILD = WM_USER + 117;             // 0x475

// Which coordinate SKM_GETRESIZINGPOINT answers.
constexpr int kResizingPointX = 1;
constexpr int kResizingPointY = 2;

// Mouse message numbers reported through SKM_CHILDMOUSE (WM_MOUSEMOVE .. WM_MOUSEWHEEL).
constexpr int WM_MOUSEMOVE = 0x200;
constexpr int WM_LBUTTONDOWN = 0x201;
constexpr int WM_LBUTTONUP = 0x202;
constexpr int WM_LBUTTONDBLCLK = 0x203;
constexpr int WM_RBUTTONDOWN = 0x204;
constexpr int WM_RBUTTONUP = 0x205;
constexpr int WM_RBUTTONDBLCLK = 0x206;
constexpr int WM_MBUTTONDOWN = 0x207;
constexpr int WM_MBUTTONUP = 0x208;
constexpr int WM_MBUTTONDBLCLK = 0x209;
constexpr int WM_MOUSEWHEEL = 0x20A;

// What a control hands its parent with SKM_DRAWCHILD: the owner-draw record of a button.
constexpr int ODT_BUTTON = 4;
struct DrawItemRecord {
    int CtlType = ODT_BUTTON;
    int CtlID = 0;
    int itemID = 0;
    QWidget* hwndItem = nullptr;
    QPainter* hDC = nullptr;  // open on the control's off-screen surface
    QRect rcItem;             // the control's client rectangle
    quintptr itemData = 0;
};

// What a skin window offers the controls it creates.
class ISkinWindow {
public:
    virtual ~ISkinWindow() = default;

    // SKM_GETRESIZINGPOINT: ResizingPtX (which == 1) or ResizingPtY (which == 2) of the window.
    virtual int GetResizingPoint(int which, QWidget* asking) const = 0;
    // SKM_CROSSESRESIZINGPOINT: whether ResizingPtX lies within [left, right] or ResizingPtY
    // within [top, bottom] of the rectangle (client coordinates, bounds included).
    virtual bool CrossesResizingPoint(const QRect& rect) const = 0;
    // SKM_CANMOVECHILD: asked before the window moves a child on resizing.
    virtual bool CanMoveChild(QWidget* child) = 0;
    // SKM_CHILDMOUSE: a control reports a mouse message (WM_MOUSEMOVE .. WM_MOUSEWHEEL) at a
    // point in its own coordinates. The answer is not used.
    virtual void ChildMouse(int controlId, int message, QPoint pos) = 0;
    // SKM_DRAWCHILD: the window may draw the control itself; true means it has.
    virtual bool DrawChild(int controlId, DrawItemRecord& record) = 0;
};

// Both Qt rectangles and the skin's are edge-based here: [left, right] with right = left + w.
inline bool RectCrossesPoint(const QRect& r, int px, int py)
{
    const int right = r.x() + r.width(), bottom = r.y() + r.height();
    return (px >= r.x() && px <= right) || (py >= r.y() && py <= bottom);
}

}  // namespace runtime
