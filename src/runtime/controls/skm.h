#pragma once
// The private messages between a skin window and its controls. They were window messages
// once; here a control finds its skin window and calls it. The names and the message values
// are kept so that anything logging or forwarding them speaks the same numbers.

#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdint>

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
constexpr int SKM_GETTIPTEXT = WM_USER + 501;            // 0x5F5
constexpr int SKM_PAINTCHILD = WM_USER + 1001;           // 0x7E9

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

// The orientation messages a scroll bar or slider sends its parent, and the scroll codes a
// scroll bar puts in their low word.
constexpr int WM_NOTIFY = 0x004E;
constexpr int WM_HSCROLL = 0x0114;
constexpr int WM_VSCROLL = 0x0115;
constexpr int SB_LINEUP = 0;
constexpr int SB_LINELEFT = 0;
constexpr int SB_LINEDOWN = 1;
constexpr int SB_LINERIGHT = 1;
constexpr int SB_PAGEUP = 2;
constexpr int SB_PAGELEFT = 2;
constexpr int SB_PAGEDOWN = 3;
constexpr int SB_PAGERIGHT = 3;
constexpr int SB_THUMBPOSITION = 4;
constexpr int SB_THUMBTRACK = 5;
constexpr int SB_TOP = 6;
constexpr int SB_BOTTOM = 7;
constexpr int SB_ENDSCROLL = 8;

// Notification codes carried by WM_NOTIFY.
constexpr int NM_RELEASEDCAPTURE = -16;
constexpr int LVN_FIRST = -100;
constexpr int LVN_ITEMCHANGING = LVN_FIRST - 0;
constexpr int LVN_ITEMCHANGED = LVN_FIRST - 1;
constexpr int LVN_INSERTITEM = LVN_FIRST - 2;
constexpr int LVN_DELETEITEM = LVN_FIRST - 3;
constexpr int LVN_DELETEALLITEMS = LVN_FIRST - 4;
constexpr int LVN_COLUMNCLICK = LVN_FIRST - 8;
constexpr int LVN_ITEMACTIVATE = LVN_FIRST - 14;
constexpr int LVN_KEYDOWN = LVN_FIRST - 55;

// Item state bits of a list item.
constexpr unsigned LVIS_FOCUSED = 0x1;
constexpr unsigned LVIS_SELECTED = 0x2;
constexpr unsigned LVIF_STATE = 0x8;

// Virtual key codes a key-down notification carries for the keys the controls act on.
constexpr int VK_SHIFT = 0x10;
constexpr int VK_CONTROL = 0x11;
constexpr int VK_LEFT = 0x25;
constexpr int VK_UP = 0x26;
constexpr int VK_RIGHT = 0x27;
constexpr int VK_DOWN = 0x28;

// What WM_NOTIFY hands the parent: the sender, the code, and for list notifications the item,
// its states before and after, and the key.
struct NotifyRecord {
    QWidget* hwndFrom = nullptr;
    int idFrom = 0;
    int code = 0;
    int iItem = -1;
    int iSubItem = 0;
    unsigned uNewState = 0;
    unsigned uOldState = 0;
    unsigned uChanged = 0;
    int wVKey = 0;
    QPoint ptAction;
    quintptr lParam = 0;
};

// What a control hands its parent with SKM_DRAWCHILD: the owner-draw record of a button.
constexpr int ODT_BUTTON = 4;
constexpr int ODT_THUMBNAIL = 11;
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

    // WM_HSCROLL / WM_VSCROLL (`message`) from a scroll bar or slider: the low word (a scroll
    // code, or a slider's previous position) and the high word (the position), whole ints.
    // The sender never moves itself: the owner answers by setting its position.
    virtual void ChildScroll(int message, int lowWord, int highWord, QWidget* control)
    {
        (void)message, (void)lowWord, (void)highWord, (void)control;
    }
    // WM_NOTIFY: the answer goes back to the control (nonzero: the parent handled it).
    virtual std::intptr_t ChildNotify(const NotifyRecord& record)
    {
        (void)record;
        return 0;
    }
    // SKM_GETTIPTEXT: the parent may replace the text a control's tool tip is about to show.
    virtual void GetTipText(QString& text, QWidget* control) { (void)text, (void)control; }
    // SKM_PAINTCHILD: asked before a list paints; true leaves the painting to Qt's own.
    virtual bool PaintChild(QWidget* control)
    {
        (void)control;
        return false;
    }
};

// Both Qt rectangles and the skin's are edge-based here: [left, right] with right = left + w.
inline bool RectCrossesPoint(const QRect& r, int px, int py)
{
    const int right = r.x() + r.width(), bottom = r.y() + r.height();
    return (px >= r.x() && px <= right) || (py >= r.y() && py <= bottom);
}

}  // namespace runtime
