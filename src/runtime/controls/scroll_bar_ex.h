#pragma once
// CScrollBarEx: a scroll bar of our own (two arrows, a thumb, two page areas) that carries its
// whole behaviour itself. It reports what the user does to its parent as WM_VSCROLL or
// WM_HSCROLL scroll codes through ISkinWindow::ChildScroll and never moves itself: the owner
// answers by setting the position or the scroll information. The tree list and the
// thumbnail view embed one; the test window makes one per SCROLLBAREX record.

#include "runtime/controls/control_factory.h"
#include "runtime/controls/skin_control.h"
#include "runtime/draw/image.h"
#include "runtime/controls/skm.h"

#include <QRect>
#include <QTimer>
#include <QWidget>

#include <array>
#include <optional>

namespace runtime {

// Which fields of a ScrollInfo a call reads or fills.
constexpr unsigned SIF_RANGE = 0x1;
constexpr unsigned SIF_PAGE = 0x2;
constexpr unsigned SIF_POS = 0x4;
constexpr unsigned SIF_DISABLENOSCROLL = 0x8;
constexpr unsigned SIF_TRACKPOS = 0x10;
constexpr unsigned SIF_ALL = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS;

// Bar styles: neither bit is a horizontal bar.
constexpr unsigned SBS_VERT = 0x1;
constexpr unsigned SBS_SIZEBOX = 0x8;

struct ScrollInfo {
    unsigned fMask = SIF_ALL;
    int nMin = 0;
    int nMax = 0;
    int nPage = 0;
    int nPos = 0;
    int nTrackPos = 0;
};

// The parts a press can land on, in the numbers the pressed-part field keeps.
enum ScrollPart {
    kPartNone = -1,
    kPartFirstArrow = 0,   // up or left
    kPartSecondArrow = 1,  // down or right
    kPartThumb = 2,
    kPartPageBefore = 3,
    kPartPageAfter = 4,
};

constexpr int kScrollArrowLength = 15;

// Thumb length along the axis for a track of `trackLength` pixels: page x L / (max + 1), or 0
// when the maximum is -1, the result is not below the track, or it would be negative.
int ScrollThumbLength(const ScrollInfo& info, int trackLength);
// Where the thumb starts along the axis: position x L / max + the first arrow's length, at
// the track's start when the maximum is 0. Divisions truncate toward zero.
int ScrollThumbStart(const ScrollInfo& info, int trackLength, int firstArrow);
// The highest position a drag may ask for: maximum - (page - 1) (a page of 0 counts as 1).
int ScrollLimit(const ScrollInfo& info);

// Every part of a bar of `client` size, rectangles in client coordinates (right and bottom
// exclusive; an inverted or empty part contains no point).
struct ScrollBarGeometry {
    bool vertical = false;
    int trackLength = 0;
    int thumbStart = 0;   // along the axis, the drag offset included
    int thumbLength = 0;
    QRect firstArrow, secondArrow, thumb, pageBefore, pageAfter;
};
// A size box has no parts. `dragOffset` moves the thumb (and the page areas' inner edges)
// along the axis, as a drag in progress does.
ScrollBarGeometry ComputeScrollBarGeometry(QSize client, bool vertical, const ScrollInfo& info,
                                           int dragOffset = 0,
                                           int firstArrow = kScrollArrowLength,
                                           int secondArrow = kScrollArrowLength);
// The part a press at `pt` hits, tested in the bar's order: first arrow, second arrow, thumb,
// page area before, page area after.
ScrollPart ScrollPartAt(const ScrollBarGeometry& geometry, QPoint pt);

// The position a thumb drag asks for, with T0 the thumb start from the current scroll
// information and T1 the dragged thumb's start; none while the move is under one step.
std::optional<int> ScrollDragPosition(const ScrollInfo& current, int t0, int t1, int trackLength);

// Where an owner that scrolls as a standard one does moves for a scroll code: a line is 1, a
// page the page, the thumb codes go to `trackPosition`, top and bottom to the ends; always
// within [minimum, scroll limit]. SB_ENDSCROLL stays.
int ScrollTargetPosition(const ScrollInfo& info, int code, int trackPosition);

class CScrollBarEx : public SkinControl<QWidget> {
    Q_OBJECT
public:
    explicit CScrollBarEx(QWidget* parent = nullptr);
    ~CScrollBarEx() override;

    // Style bits (SBS_VERT, SBS_SIZEBOX), the rectangle in the parent, and the control id.
    bool Create(unsigned style, const QRect& rect, QWidget* parent, int id);
    void SetBarStyle(unsigned style);

    // Copies the fields the record's mask names; with redraw the bar repaints at once.
    void SetScrollInfo(const ScrollInfo& info, bool redraw = true);
    ScrollInfo GetScrollInfo(unsigned mask = SIF_ALL) const;
    // False, and nothing changed, for a position outside [minimum, maximum].
    bool SetScrollPos(int position, bool redraw = true);
    int GetScrollPos() const { return info_.nPos; }
    void GetScrollRange(int* minimum, int* maximum) const;
    int GetScrollLimit() const { return ScrollLimit(info_); }

    // Background and thumb images per state N, H, S, D; the bar owns them. With deleteOld
    // all four previous ones go first. A missing N stores nothing and answers false; H and S
    // are stored only when given; a missing D answers false after the rest was stored.
    bool SetBkImages(draw::ImagePtr n, draw::ImagePtr h, draw::ImagePtr s, draw::ImagePtr d,
                     bool deleteOld = true);
    bool SetThumbImages(draw::ImagePtr n, draw::ImagePtr h, draw::ImagePtr s, draw::ImagePtr d,
                        bool deleteOld = true);
    const draw::Image* GetBkImage(int state) const;
    const draw::Image* GetThumbImage(int state) const;
    // Shift the arrow images (the two ends of the background) by these offsets.
    void SetLTUPOffset(int x, int y) { ltup_ = {x, y}; update(); }
    void SetRTDNOffset(int x, int y) { rtdn_ = {x, y}; update(); }
    QPoint LTUPOffset() const { return ltup_; }
    QPoint RTDNOffset() const { return rtdn_; }

    unsigned Style() const { return style_; }
    bool IsVertical() const { return (style_ & SBS_SIZEBOX) == 0 && (style_ & SBS_VERT) != 0; }
    bool IsSizeBox() const { return (style_ & SBS_SIZEBOX) != 0; }
    // WM_VSCROLL for a vertical bar, WM_HSCROLL otherwise.
    int OrientationMessage() const { return (style_ & SBS_VERT) ? WM_VSCROLL : WM_HSCROLL; }

    // The parts as they are drawn now (a drag in progress included).
    ScrollBarGeometry Geometry() const;
    ScrollPart PressedPart() const { return pressedPart_; }
    int DragOffset() const { return dragOffset_; }
    // Hover and pressed flags of the first arrow, second arrow and thumb.
    bool IsPartHovered(ScrollPart part) const;
    bool IsPartPressed(ScrollPart part) const;
    // The state image index (0 N .. 3 D) a part shows now.
    int PartState(ScrollPart part) const;
    bool IsRepeating() const { return repeat_.isActive(); }

protected:
    // One of these paints the bar by style; the off-screen surface is ready.
    virtual void DrawSizeBox(QPainter& p);
    virtual void DrawHorizontal(QPainter& p);
    virtual void DrawVertical(QPainter& p);

    void DrawSkin(const DrawItemRecord& record) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void Press(QPoint pos);
    void EndPress();
    void OnRepeat();
    void SendScroll(int code, int position = 0);
    void UpdateHover(QPoint pos);
    void DrawBar(QPainter& p, bool vertical);
    bool DrawPartStyled(QPainter& p, ScrollPart part, const QRect& r, bool vertical);
    const draw::Image* StateImage(const std::array<draw::ImagePtr, 4>& set, int state) const;
    static bool StoreImages(std::array<draw::ImagePtr, 4>& set, draw::ImagePtr n,
                            draw::ImagePtr h, draw::ImagePtr s, draw::ImagePtr d, bool deleteOld);

    std::array<int, 2> arrows_{kScrollArrowLength, kScrollArrowLength};
    ScrollInfo info_;
    unsigned style_ = 0;
    std::array<draw::ImagePtr, 4> bk_;
    std::array<draw::ImagePtr, 4> thumb_;
    ScrollPart pressedPart_ = kPartNone;
    QPoint ltup_, rtdn_;
    QPoint pressPoint_;
    ScrollInfo dragInfo_;  // the scroll information when the thumb was pressed
    int dragOffset_ = 0;
    std::array<bool, 3> pressed_{};
    std::array<bool, 3> hover_{};
    bool barHover_ = false;  // the cursor is over the bar
    QTimer repeat_;
    int repeatCode_ = -1;     // the scroll code the running timer repeats
    bool repeatFast_ = false; // past the first delay
    QPoint lastCursor_;
};

// The creation operation of SCROLLBAREX: images from the files the record names (the
// window's images are not used). Null when the bar cannot be created.
QWidget* CreateSkinScrollBarEx(const skin::ControlRecord& record, const CreateContext& ctx);

}  // namespace runtime
