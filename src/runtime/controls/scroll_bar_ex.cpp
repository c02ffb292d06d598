/*
 * Runs a scroll bar that draws itself and reports what the user does instead of scrolling. The
 * free functions turn a ScrollInfo and pixel sizes into part rectangles and positions, and the
 * widget takes its hit testing, hover flags and painting from those same rectangles. A left press
 * is resolved to a part; arrows and page areas send a scroll code at once and repeat it by timer,
 * while the thumb starts a drag. The owner has to answer through SetScrollInfo or SetScrollPos,
 * since user input never changes nPos here. A drag uses two records: dragInfo_, frozen at the
 * press, places the drawn thumb, while info_ follows the owner's answers.
 */
#include "runtime/controls/scroll_bar_ex.h"

#include "platform/font_color.h"
#include "runtime/controls/control_support.h"
#include "skin/encodings.h"
#include "runtime/draw/offscreen_surface.h"
#include "runtime/draw/stretch.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <cstdint>

namespace runtime {

namespace {

// Coordinates worked out in 64 bits stay within what any surface can take.
constexpr std::int64_t kLimit = std::int64_t(1) << 28;
// The bound of 2^28 leaves headroom in an int, so the difference of two clamped edges, as Edges
// computes it, cannot overflow.
int Clamped(std::int64_t v) { return int(std::clamp(v, -kLimit, kLimit)); }

// A rectangle from its edges, as the bar's parts are given; right and bottom exclusive.
QRect Edges(int l, int t, int r, int b) { return QRect(l, t, r - l, b - t); }

// A point lies in a part only if the part has an area (Qt's contains turns inverted
// rectangles round, which a part past its neighbour must not be).
bool Inside(const QRect& r, QPoint p) { return !r.isEmpty() && r.contains(p); }

int Axis(QPoint p, bool vertical) { return vertical ? p.y() : p.x(); }

// Indexes into the four-image arrays, in the order StoreImages takes its arguments; PartState
// returns the same numbers.
constexpr int kN = 0, kH = 1, kS = 2, kD = 3;

}  // namespace

// With nMax 99, nPage 10 and a track of 170 the thumb is 10 * 170 / 100 = 17 pixels. A page of 100
// would give 170, which is not below the track, so the result is 0 and the bar has no thumb. nMin
// plays no part.
int ScrollThumbLength(const ScrollInfo& info, int trackLength)
{
    // Widened before adding 1, so that an nMax of INT_MAX does not overflow.
    const std::int64_t den = std::int64_t(info.nMax) + 1;
    if (info.nMax == -1 || den == 0)
        return 0;
    // A negative nMax makes the divisor negative and the length with it; the test below turns that
    // into 0.
    const std::int64_t length = std::int64_t(std::max(info.nPage, 0)) * trackLength / den;
    if (length >= trackLength || length < 0)
        return 0;
    return int(length);
}

// With nPos 50, nMax 99, a track of 170 and an arrow of 15 the thumb starts at 50 * 170 / 99 + 15
// = 85 + 15 = 100. The divisor here is nMax, not the nMax + 1 of the thumb length, so near the end
// of the range start plus length can pass the end of the track by a pixel.
int ScrollThumbStart(const ScrollInfo& info, int trackLength, int firstArrow)
{
    // With a maximum of 0 there is nothing to scroll: the thumb sits where the track begins.
    if (info.nMax == 0)
        return firstArrow;
    return Clamped(std::int64_t(info.nPos) * trackLength / info.nMax + firstArrow);
}

// An nMax of 99 with a page of 10 gives 90, the position at which the last page is in view. A page
// larger than the range gives a result below nMin (nMax 5, page 10: -4), so callers that need a
// valid interval must guard the lower end themselves.
int ScrollLimit(const ScrollInfo& info)
{
    return Clamped(std::int64_t(info.nMax) - (std::max(info.nPage, 1) - 1));
}

// A horizontal bar 200 wide with nMax 99, nPage 10 and nPos 50 has a track of 170, the thumb at
// 100 to 117, the page areas at 15 to 100 and 117 to 185, and the second arrow from 185.
ScrollBarGeometry ComputeScrollBarGeometry(QSize client, bool vertical, const ScrollInfo& info,
                                           int dragOffset, int firstArrow, int secondArrow)
{
    ScrollBarGeometry g;
    g.vertical = vertical;
    const int w = client.width(), h = client.height();
    const int a1 = firstArrow, a2 = secondArrow;
    const int along = vertical ? h : w;
    g.trackLength = along - a2 - a1;
    g.thumbLength = ScrollThumbLength(info, g.trackLength);
    // The offset is not limited to the track. A thumb dragged over an arrow leaves the page area
    // on that side with inverted edges, which Inside and isEmpty treat as no area.
    g.thumbStart = Clamped(std::int64_t(ScrollThumbStart(info, g.trackLength, a1)) + dragOffset);
    const int end = Clamped(std::int64_t(g.thumbStart) + g.thumbLength);
    if (vertical) {
        g.firstArrow = Edges(0, 0, w, a1);
        g.secondArrow = Edges(0, h - a2, w, h);
        g.thumb = Edges(0, g.thumbStart, w, end);
        g.pageBefore = Edges(0, a1, w, g.thumbStart);
        g.pageAfter = Edges(0, end, w, h - a2);
    } else {
        g.firstArrow = Edges(0, 0, a1, h);
        g.secondArrow = Edges(w - a2, 0, w, h);
        g.thumb = Edges(g.thumbStart, 0, end, h);
        g.pageBefore = Edges(a1, 0, g.thumbStart, h);
        g.pageAfter = Edges(end, 0, w - a2, h);
    }
    return g;
}

// The first match wins, so the order matters where parts overlap: a thumb pushed over an arrow
// yields to the arrow, and on a bar shorter than its two arrows the first arrow takes the shared
// pixels.
ScrollPart ScrollPartAt(const ScrollBarGeometry& g, QPoint pt)
{
    if (Inside(g.firstArrow, pt)) return kPartFirstArrow;
    if (Inside(g.secondArrow, pt)) return kPartSecondArrow;
    if (Inside(g.thumb, pt)) return kPartThumb;
    if (Inside(g.pageBefore, pt)) return kPartPageBefore;
    if (Inside(g.pageAfter, pt)) return kPartPageAfter;
    return kPartNone;
}

// Turns pixels moved into positions relative to nPos. With max 99, a track of 170 and nPos 50, a
// move from 100 to 110 gives 10 * 99 = 990, and 990 / 170 = 5, so 55 is asked for. A move of one
// pixel gives 99, not above 170, and so no request.
std::optional<int> ScrollDragPosition(const ScrollInfo& current, int t0, int t1, int trackLength)
{
    // Keeps the divisions below from a zero or negative track, as on a bar no longer than its two
    // arrows.
    if (trackLength <= 0)
        return std::nullopt;
    const std::int64_t max = current.nMax, L = trackLength, pos = current.nPos;
    const std::int64_t forward = (std::int64_t(t1) - t0) * max;
    const std::int64_t backward = (std::int64_t(t0) - t1) * max;
    if (forward > L)
        return Clamped(std::min(pos + forward / L, std::int64_t(ScrollLimit(current))));
    if (backward > L)
        return Clamped(std::max(pos - backward / L, std::int64_t(current.nMin)));
    return std::nullopt;
}

// Only computes the target; info stays as it was. With nMax 99, nPage 10 and nPos 85, SB_PAGEDOWN
// gives 95, which is held to the limit of 90.
int ScrollTargetPosition(const ScrollInfo& info, int code, int trackPosition)
{
    const std::int64_t pos = info.nPos, page = std::max(info.nPage, 1);
    std::int64_t next = pos;
    switch (code) {
    case SB_LINEUP: next = pos - 1; break;
    case SB_LINEDOWN: next = pos + 1; break;
    case SB_PAGEUP: next = pos - page; break;
    case SB_PAGEDOWN: next = pos + page; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: next = trackPosition; break;
    case SB_TOP: next = info.nMin; break;
    case SB_BOTTOM: next = ScrollLimit(info); break;
    // Any other code returns nPos as it is, without the clamp to the range below.
    default: return info.nPos;
    }
    // A page larger than the range puts the limit below nMin, and std::clamp requires lo <= hi;
    // raising hi to lo makes the result nMin in that case.
    const std::int64_t lo = info.nMin, hi = std::max<std::int64_t>(lo, ScrollLimit(info));
    return int(std::clamp(next, lo, hi));
}

// ---- the widget ----

CScrollBarEx::CScrollBarEx(QWidget* parent) : SkinControl(parent)
{
    InitSkin("ScrollBarEx", kSkinReportMouse);
    setFocusPolicy(Qt::NoFocus);
    // Qt's default coarse timers may be off by about five percent; the repeat asks for millisecond
    // accuracy.
    repeat_.setTimerType(Qt::PreciseTimer);
    connect(&repeat_, &QTimer::timeout, this, &CScrollBarEx::OnRepeat);
}

CScrollBarEx::~CScrollBarEx() = default;

// Without a parent nothing is changed. The parent is set before the geometry so that rect counts
// in its coordinates. Qt hides a widget when it changes parent, and nothing here shows it again,
// so that is left to the caller.
bool CScrollBarEx::Create(unsigned style, const QRect& rect, QWidget* parent, int id)
{
    if (!parent)
        return false;
    setParent(parent);
    SetBarStyle(style);
    setGeometry(rect);
    SetControlId(this, id);
    return true;
}

void CScrollBarEx::SetBarStyle(unsigned style)
{
    style_ = style;
    update();
}

// The position is stored without a check against the range, unlike in SetScrollPos; only a
// negative page is corrected, to 0. During a thumb drag the new values do not move the drawn
// thumb, which follows dragInfo_ until the press ends.
void CScrollBarEx::SetScrollInfo(const ScrollInfo& info, bool redraw)
{
    if (info.fMask & SIF_RANGE) {
        info_.nMin = info.nMin;
        info_.nMax = info.nMax;
    }
    if (info.fMask & SIF_PAGE)
        info_.nPage = std::max(info.nPage, 0);
    if (info.fMask & SIF_POS)
        info_.nPos = info.nPos;
    if (info.fMask & SIF_TRACKPOS)
        info_.nTrackPos = info.nTrackPos;
    if (redraw)
        repaint();
}

// Fields the mask does not name come back as the defaults of ScrollInfo, that is 0, not as the
// bar's current values.
ScrollInfo CScrollBarEx::GetScrollInfo(unsigned mask) const
{
    ScrollInfo out;
    out.fMask = mask;
    if (mask & SIF_RANGE) {
        out.nMin = info_.nMin;
        out.nMax = info_.nMax;
    }
    if (mask & SIF_PAGE) out.nPage = info_.nPage;
    if (mask & SIF_POS) out.nPos = info_.nPos;
    if (mask & SIF_TRACKPOS) out.nTrackPos = info_.nTrackPos;
    return out;
}

// The upper bound is nMax, not the scroll limit: with nMax 99 and a page of 10, position 95 is
// accepted although GetScrollLimit answers 90.
bool CScrollBarEx::SetScrollPos(int position, bool redraw)
{
    if (position < info_.nMin || position > info_.nMax)
        return false;
    info_.nPos = position;
    if (redraw)
        repaint();
    return true;
}

void CScrollBarEx::GetScrollRange(int* minimum, int* maximum) const
{
    if (minimum) *minimum = info_.nMin;
    if (maximum) *maximum = info_.nMax;
}

bool CScrollBarEx::StoreImages(std::array<draw::ImagePtr, 4>& set, draw::ImagePtr n,
                               draw::ImagePtr h, draw::ImagePtr s, draw::ImagePtr d,
                               bool deleteOld)
{
    // Runs before n is tested, so a call with deleteOld and no normal image leaves the set without
    // its old images too. Without deleteOld, a missing H, S or D leaves the earlier image of that
    // state in place.
    if (deleteOld)
        for (auto& image : set)
            draw::DeleteImage(image);
    if (!n)
        return false;
    // Taken before the moves below, which leave the pointers empty.
    const bool all = h && s && d;
    set[kN] = std::move(n);
    if (h) set[kH] = std::move(h);
    if (s) set[kS] = std::move(s);
    if (!d)
        return false;
    set[kD] = std::move(d);
    return all;
}

bool CScrollBarEx::SetBkImages(draw::ImagePtr n, draw::ImagePtr h, draw::ImagePtr s,
                               draw::ImagePtr d, bool deleteOld)
{
    const bool all = StoreImages(bk_, std::move(n), std::move(h), std::move(s), std::move(d), deleteOld);
    update();
    return all;
}

bool CScrollBarEx::SetThumbImages(draw::ImagePtr n, draw::ImagePtr h, draw::ImagePtr s,
                                  draw::ImagePtr d, bool deleteOld)
{
    const bool all = StoreImages(thumb_, std::move(n), std::move(h), std::move(s), std::move(d), deleteOld);
    update();
    return all;
}

const draw::Image* CScrollBarEx::GetBkImage(int state) const
{
    return ImageOfState(bk_, state);
}

const draw::Image* CScrollBarEx::GetThumbImage(int state) const
{
    return ImageOfState(thumb_, state);
}

// While the thumb is held, the geometry comes from the record frozen at the press plus the drag
// offset. Using info_ there would add the offset to a position the owner has already moved, and
// the thumb would run ahead of the cursor.
ScrollBarGeometry CScrollBarEx::Geometry() const
{
    if (IsSizeBox())
        return {};
    const bool vertical = IsVertical();
    if (pressedPart_ == kPartThumb)
        return ComputeScrollBarGeometry(size(), vertical, dragInfo_, dragOffset_, arrows_[0], arrows_[1]);
    return ComputeScrollBarGeometry(size(), vertical, info_, 0, arrows_[0], arrows_[1]);
}

// hover_ has three entries, for the arrows and the thumb. The range test keeps kPartNone (-1) and
// the page areas (3 and 4) from indexing outside it.
bool CScrollBarEx::IsPartHovered(ScrollPart part) const
{
    return part >= kPartFirstArrow && part <= kPartThumb && hover_[size_t(part)];
}

bool CScrollBarEx::IsPartPressed(ScrollPart part) const
{
    return part >= kPartFirstArrow && part <= kPartThumb && pressed_[size_t(part)];
}

// Disabled goes before pressed and pressed before hovered, so a held arrow keeps its pressed look
// even when the cursor has left it.
int CScrollBarEx::PartState(ScrollPart part) const
{
    if (!isEnabled())
        return kD;
    if (IsPartPressed(part))
        return kS;
    if (IsPartHovered(part))
        return kH;
    return kN;
}

// Without a skin window above the bar the code is dropped. The call is direct, so the owner may
// already have changed info_ through SetScrollInfo by the time it returns.
void CScrollBarEx::SendScroll(int code, int position)
{
    if (ISkinWindow* window = SkinWindowOf(this))
        window->ChildScroll(OrientationMessage(), code, position, this);
}

void CScrollBarEx::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Press(event->position().toPoint());
}

void CScrollBarEx::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A quick second click on an arrow is one more step, not a lost click.
    if (event->button() == Qt::LeftButton)
        Press(event->position().toPoint());
}

void CScrollBarEx::Press(QPoint pos)
{
    if (IsSizeBox())
        return;
    EndPress();  // a press that never saw its release (a second button, say) ends first
    lastCursor_ = pos;
    // Read after EndPress, which has cleared the pressed part and the offset, so the hit test uses
    // the owner's current information.
    const ScrollBarGeometry g = Geometry();
    const ScrollPart part = ScrollPartAt(g, pos);
    // The page areas have no entry in pressed_; a press on one is known from pressedPart_ alone.
    if (part >= kPartFirstArrow && part <= kPartThumb)
        pressed_[size_t(part)] = true;
    pressedPart_ = part;
    switch (part) {
    case kPartFirstArrow: SendScroll(SB_LINEUP); repeatCode_ = SB_LINEUP; break;
    case kPartSecondArrow: SendScroll(SB_LINEDOWN); repeatCode_ = SB_LINEDOWN; break;
    case kPartPageBefore: SendScroll(SB_PAGEUP); repeatCode_ = SB_PAGEUP; break;
    case kPartPageAfter: SendScroll(SB_PAGEDOWN); repeatCode_ = SB_PAGEDOWN; break;
    // Pressing the thumb sends nothing yet and leaves repeatCode_ at -1, so no timer starts. The
    // press point and the copied record are the fixed base against which later moves are measured.
    case kPartThumb:
        pressPoint_ = pos;
        dragInfo_ = info_;
        dragOffset_ = 0;
        break;
    case kPartNone: break;
    }
    if (repeatCode_ >= 0) {
        // The first repeat waits; the later ones come quickly.
        repeatFast_ = false;
        repeat_.start(400);
    }
    repaint();
}

void CScrollBarEx::OnRepeat()
{
    if (repeatCode_ < 0) {
        repeat_.stop();
        return;
    }
    // The timeout after 400 ms sends nothing and only shortens the interval. The first repeated
    // code therefore goes out about 500 ms after the press, and the next ones at 100 ms steps.
    if (!repeatFast_) {
        repeatFast_ = true;
        repeat_.start(100);
        return;
    }
    // A horizontal bar skips this test and goes on paging for as long as the button is held, as
    // the arrows do on either kind of bar.
    if (IsVertical() && (repeatCode_ == SB_PAGEUP || repeatCode_ == SB_PAGEDOWN)) {
        // A vertical bar pages only toward the cursor: once the thumb has reached it, the
        // repeat waits (it goes on should the cursor move further).
        const ScrollBarGeometry g =
            ComputeScrollBarGeometry(size(), true, info_, 0, arrows_[0], arrows_[1]);
        const int y = lastCursor_.y();
        if (repeatCode_ == SB_PAGEUP ? !(y < g.thumbStart) : !(y >= g.thumbStart + g.thumbLength))
            return;
    }
    SendScroll(repeatCode_);
}

// The common end of a press, also called when none is active; it then sends nothing and does not
// repaint. SB_ENDSCROLL goes out for the thumb alone, not for arrows or page areas. Once the
// offset is dropped, the thumb is drawn where info_ puts it, which can differ from where it was
// let go.
void CScrollBarEx::EndPress()
{
    const bool thumb = pressedPart_ == kPartThumb;
    pressed_.fill(false);
    repeat_.stop();
    repeatCode_ = -1;
    repeatFast_ = false;
    // Sent while pressedPart_ and dragOffset_ still hold the drag, so Geometry asked from the
    // owner's handler still describes the dragged thumb.
    if (thumb)
        SendScroll(SB_ENDSCROLL);
    const bool changed = pressedPart_ != kPartNone || dragOffset_ != 0;
    pressedPart_ = kPartNone;
    dragOffset_ = 0;
    if (changed)
        repaint();
}

void CScrollBarEx::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    EndPress();
    // Has to follow EndPress: the thumb may have jumped to the owner's position, and the hover
    // flags must be taken from its new place.
    UpdateHover(event->position().toPoint());
}

void CScrollBarEx::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    lastCursor_ = pos;
    UpdateHover(pos);
    if (pressedPart_ != kPartThumb)
        return;
    const bool vertical = IsVertical();
    // Measured from the press point, not from the previous move, so rounding does not add up over
    // a long drag.
    dragOffset_ = Axis(pos, vertical) - Axis(pressPoint_, vertical);
    // Uses info_, not dragInfo_, so the distance still to go shrinks as the owner follows. If the
    // thumb was pressed at position 50 (start 100) and dragged 10 pixels, 55 is requested; once
    // the owner has set 55 the start is 109, one pixel short of 110, and nothing more is sent. An
    // owner that does not answer gets the request again with the next move.
    const ScrollBarGeometry now = ComputeScrollBarGeometry(size(), vertical, info_, 0, arrows_[0], arrows_[1]);
    const int t1 = Clamped(std::int64_t(ScrollThumbStart(dragInfo_, now.trackLength, arrows_[0])) + dragOffset_);
    if (const auto position = ScrollDragPosition(info_, now.thumbStart, t1, now.trackLength)) {
        // Stored before sending, so an owner that reads nTrackPos through GetScrollInfo in its
        // handler finds the new value.
        info_.nTrackPos = *position;
        SendScroll(SB_THUMBTRACK, *position);
    }
    // Needed even when no position was sent: the thumb follows the cursor by pixels, not by scroll
    // steps.
    repaint();
}

// Mouse moves come often, so a repaint is requested only when a flag really changes. The old value
// is compared before it is overwritten.
void CScrollBarEx::UpdateHover(QPoint pos)
{
    const ScrollBarGeometry g = Geometry();
    const QRect parts[3] = {g.firstArrow, g.secondArrow, g.thumb};
    bool changed = barHover_ != rect().contains(pos);
    barHover_ = rect().contains(pos);
    for (size_t i = 0; i < 3; ++i) {
        const bool in = Inside(parts[i], pos);
        changed |= in != hover_[i];
        hover_[i] = in;
    }
    if (changed)
        update();
}

void CScrollBarEx::wheelEvent(QWheelEvent* event)
{
    event->ignore();  // the owner scrolls, if it wants to
}

void CScrollBarEx::leaveEvent(QEvent* event)
{
    if (barHover_ || hover_[0] || hover_[1] || hover_[2]) {
        barHover_ = false;
        hover_.fill(false);
        update();
    }
    QWidget::leaveEvent(event);
}

void CScrollBarEx::focusOutEvent(QFocusEvent* event)
{
    EndPress();
    QWidget::focusOutEvent(event);
}

void CScrollBarEx::hideEvent(QHideEvent* event)
{
    // Hidden (the window minimized) the bar is no longer under the mouse, and after a press
    // the leave never comes.
    barHover_ = false;
    hover_.fill(false);
    QWidget::hideEvent(event);
}

void CScrollBarEx::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        update();
    QWidget::changeEvent(event);
}

bool CScrollBarEx::event(QEvent* event)
{
    // A press cut off ends as a release would: no timer keeps running without its button.
    if (CutsPressOff(this, event))
        EndPress();
    // Comes after EndPress, so handlers reached through the base class find the press already
    // ended.
    return SkinControl::event(event);
}

// ---- painting ----

void CScrollBarEx::DrawSkin(const DrawItemRecord& record)
{
    // hDC is dereferenced without a test, so the record must carry a painter.
    QPainter& p = *record.hDC;
    if (IsSizeBox())
        DrawSizeBox(p);
    else if (IsVertical())
        DrawVertical(p);
    else
        DrawHorizontal(p);
}

// A size box has no parts and no hover or pressed look, so it uses just the normal and the
// disabled image, and the style's size grip when neither is usable.
void CScrollBarEx::DrawSizeBox(QPainter& p)
{
    const int state = isEnabled() ? kN : kD;
    if (const draw::Image* image = StateImage(bk_, state)) {
        draw::DrawStretchedAt(&p, 0, 0, width(), height(), image, image->width() / 2,
                              image->height() / 2, 1, 1);
        return;
    }
    QStyleOption opt;
    opt.initFrom(this);
    style()->drawControl(QStyle::CE_SizeGrip, &opt, &p, this);
}

void CScrollBarEx::DrawHorizontal(QPainter& p) { DrawBar(p, false); }
void CScrollBarEx::DrawVertical(QPainter& p) { DrawBar(p, true); }

// Null means that no usable image exists, and the callers then draw with the widget style. The
// pointer still belongs to the set.
const draw::Image* CScrollBarEx::StateImage(const std::array<draw::ImagePtr, 4>& set, int state) const
{
    // A state without its own image shows the normal one.
    const draw::Image* image = set[size_t(state)].get();
    if (!image || !image->isUsable())
        image = set[kN].get();
    return image && image->isUsable() ? image : nullptr;
}

bool CScrollBarEx::DrawPartStyled(QPainter& p, ScrollPart part, const QRect& r, bool vertical)
{
    if (r.isEmpty())
        return false;
    if (part == kPartPageBefore || part == kPartPageAfter) {
        QColor track = palette().color(QPalette::Window).darker(112);
        if (part == pressedPart_)
            track = track.darker(115);
        p.fillRect(r, track);
        return true;
    }
    // Arrows and thumb are the platform's button panels, an arrow mark on the arrows.
    QStyleOptionButton panel;
    panel.initFrom(this);
    panel.rect = r;
    // initFrom describes the whole widget, so with the cursor anywhere on the bar every part would
    // look hovered. These bits are cleared and set again from the part's own flags; the enabled
    // bit is kept, which gives disabled parts their look.
    panel.state &= ~(QStyle::State_Sunken | QStyle::State_MouseOver | QStyle::State_HasFocus);
    panel.state |= QStyle::State_Raised;
    if (IsPartPressed(part))
        panel.state = (panel.state & ~QStyle::State_Raised) | QStyle::State_Sunken;
    if (IsPartHovered(part))
        panel.state |= QStyle::State_MouseOver;
    style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &panel, &p, this);
    if (part == kPartThumb)
        return true;
    QStyle::PrimitiveElement arrow = QStyle::PE_IndicatorArrowUp;
    if (part == kPartFirstArrow)
        arrow = vertical ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowLeft;
    else
        arrow = vertical ? QStyle::PE_IndicatorArrowDown : QStyle::PE_IndicatorArrowRight;
    // Copies the panel's state, so the arrow mark looks pressed, hovered or disabled along with
    // its button.
    QStyleOption mark = panel;
    // A quarter of the shorter side, at least 2: an arrow of 15 by 15 gets an inset of 3 and a
    // mark of 9 by 9.
    const int inset = std::max(2, std::min(r.width(), r.height()) / 4);
    mark.rect = r.adjusted(inset, inset, -inset, -inset);
    style()->drawPrimitive(arrow, &mark, &p, this);
    return true;
}

// Paints from back to front: the background, then the arrows over its ends, then the thumb. The
// later layers cover the earlier ones, so the order must stay.
void CScrollBarEx::DrawBar(QPainter& p, bool vertical)
{
    const ScrollBarGeometry g = Geometry();
    const int w = width(), h = height();
    const int a1 = arrows_[0], a2 = arrows_[1];
    const QRect track = vertical ? Edges(0, a1, w, h - a2) : Edges(a1, 0, w - a2, h);

    // The bar: its background for the whole bar's state, stretched around its centre so that
    // the ends keep their size.
    int barState = kN;
    // Any pressed part, a page area included, puts the whole background in the pressed state; the
    // arrows drawn afterwards show their own states.
    if (!isEnabled())
        barState = kD;
    else if (pressedPart_ != kPartNone)
        barState = kS;
    else if (barHover_)
        barState = kH;
    if (const draw::Image* bk = StateImage(bk_, barState)) {
        draw::DrawStretchedAt(&p, 0, 0, w, h, bk, bk->width() / 2, bk->height() / 2, 1, 1);
    } else {
        p.fillRect(rect(), palette().color(QPalette::Window));
        // The page areas cover the track, the thumb drawn over them.
        DrawPartStyled(p, kPartPageBefore, vertical ? Edges(0, a1, w, std::max(a1, g.thumbStart))
                                                    : Edges(a1, 0, std::max(a1, g.thumbStart), h), vertical);
        // With the thumb at or past the track's end there is no area after it; the whole track is
        // filled instead, so that no strip is left in the window colour.
        DrawPartStyled(p, kPartPageAfter, g.pageAfter.isEmpty() ? track : g.pageAfter, vertical);
    }

    // The arrows: the two ends of the background image in each arrow's own state, shifted
    // by the offsets.
    const QRect arrowRects[2] = {g.firstArrow, g.secondArrow};
    const QPoint offsets[2] = {ltup_, rtdn_};
    for (int i = 0; i < 2; ++i) {
        const ScrollPart part = i == 0 ? kPartFirstArrow : kPartSecondArrow;
        const QRect r = arrowRects[i];
        const draw::Image* bk = StateImage(bk_, PartState(part));
        if (!bk) {
            DrawPartStyled(p, part, r, vertical);
            continue;
        }
        // An image shorter than the arrow is taken whole and stretched to the arrow's rectangle.
        const int length = vertical ? std::min(r.height(), bk->height()) : std::min(r.width(), bk->width());
        if (length < 1 || r.isEmpty())
            continue;
        // The second arrow comes from the far end of the image: with a length of 60 and an arrow
        // of 15 the cut starts at 45, the first arrow's at 0.
        const int from = i == 0 ? 0 : (vertical ? bk->height() : bk->width()) - length;
        const draw::ImagePtr end = vertical ? draw::CutImage(bk, 0, from, bk->width(), length)
                                            : draw::CutImage(bk, from, 0, length, bk->height());
        if (!end)
            continue;
        // The offset moves the drawn picture only; the rectangle that takes clicks stays where the
        // geometry put it.
        const QPoint at = r.topLeft() + offsets[i];
        draw::DrawStretchedAt(&p, at.x(), at.y(), r.width(), r.height(), end.get(),
                              end->width() / 2, end->height() / 2, 1, 1);
    }

    // The thumb, kept off the arrows.
    if (g.thumb.isEmpty())
        return;
    // Saved so that the clip ends with the thumb and does not limit what is painted later with the
    // same painter.
    p.save();
    // The thumb can reach over an arrow, through a drag or through rounding: with a track of 15 to
    // 185, nMax 99, a page of 10 and position 90 it covers 169 to 186.
    p.setClipRect(track);
    if (const draw::Image* thumb = StateImage(thumb_, PartState(kPartThumb)))
        draw::DrawStretchedAt(&p, g.thumb.x(), g.thumb.y(), g.thumb.width(), g.thumb.height(),
                              thumb, thumb->width() / 2, thumb->height() / 2, 1, 1);
    else
        DrawPartStyled(p, kPartThumb, g.thumb, vertical);
    p.restore();
}

// ---- creation ----

QWidget* CreateSkinScrollBarEx(const skin::ControlRecord& record, const CreateContext& ctx)
{
    // The cast is unchecked, so the caller must pass a record that really is a ScrollBarExRecord.
    const auto& r = static_cast<const skin::ScrollBarExRecord&>(record);
    auto* bar = MakeSkinControl<CScrollBarEx>(r, ctx, false);
    bar->SetBarStyle(r.IsVertical ? SBS_VERT : 0u);
    bar->setFocusPolicy(Qt::NoFocus);  // a bar does not take the focus from its owner
    auto thumbs = LoadNamedImages(ctx.skinFolder, r.ThumbN, r.ThumbH, r.ThumbS, r.ThumbD);
    // The result is not needed: a state without an image falls back to the normal one, and a set
    // without a usable normal image to the style's drawing. The same holds for the background
    // below.
    bar->SetThumbImages(std::move(thumbs[0]), std::move(thumbs[1]), std::move(thumbs[2]),
                        std::move(thumbs[3]));
    auto bks = LoadNamedImages(ctx.skinFolder, r.BkN, r.BkH, r.BkS, r.BkD);
    bar->SetBkImages(std::move(bks[0]), std::move(bks[1]), std::move(bks[2]), std::move(bks[3]));
    bar->SetLTUPOffset(skin::ParseInt(r.LTUPx), skin::ParseInt(r.LTUPy));
    bar->SetRTDNOffset(skin::ParseInt(r.RTDNx), skin::ParseInt(r.RTDNy));
    return bar;
}

}  // namespace runtime
