/*
 * Draws an image-based slider and handles its mouse input itself. Three free functions hold the
 * geometry: position to thumb rectangle, channel press to position, and drag offset to both. The
 * widget's press and move handlers feed them the current size, thumb size and range, and MoveTo
 * stores a changed position and tells the skin window. While dragging_ is set, dragThumb_ rather
 * than pos_ says where the thumb is, so painting and hit tests both go through GetThumbRect.
 * Painting stacks channel, split segments, marked part and thumb in that order, each covering what
 * lies beneath.
 */
#include "runtime/controls/skin_slider_ex.h"

#include "platform/font_color.h"
#include "runtime/controls/control_support.h"
#include "skin/encodings.h"
#include "runtime/draw/offscreen_surface.h"
#include "runtime/draw/stretch.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cstdint>

namespace runtime {

namespace {

// Slots of bk_ and thumb_. The two sets are read differently: the channel takes kN or kD as its
// base and kH or kS for the marked part (enabled or disabled), while the thumb takes the slot that
// ThumbState returns.
constexpr int kN = 0, kH = 1, kS = 2, kD = 3;

// Positions are not clamped when set, so an offset worked out in 64 bits may not fit an int.
// Cutting it at 2^28 leaves room to add a thumb or client size afterwards without overflow.
constexpr std::int64_t kLimit = std::int64_t(1) << 28;
int Clamped(std::int64_t v) { return int(std::clamp(v, -kLimit, kLimit)); }

// Qt's contains() turns inverted rectangles round; a thumb wider than its slider must not
// catch presses beside it.
bool Inside(const QRect& r, QPoint p) { return !r.isEmpty() && r.contains(p); }

}  // namespace

// The thumb spans the whole client across its axis. With a client 200 long, a thumb of 20, range 0
// to 100 and position 25, a horizontal thumb starts at 180 * 25 / 100 = 45 and a vertical one at
// 180 * 75 / 100 = 135. A position outside the range gives a rectangle partly or wholly outside
// the client.
QRect SliderThumbRect(QSize client, QSize thumb, bool vertical, int minimum, int maximum,
                      int position)
{
    const std::int64_t range = std::int64_t(maximum) - minimum;
    const int W = client.width(), H = client.height(), tw = thumb.width(), th = thumb.height();
    if (vertical) {
        const int y = range == 0 ? 0 : Clamped(std::int64_t(H - th) * (std::int64_t(maximum) - position) / range);
        return QRect(0, y, W, th);
    }
    const int x = range == 0 ? 0 : Clamped(std::int64_t(W - tw) * (std::int64_t(position) - minimum) / range);
    return QRect(x, 0, tw, H);
}

std::optional<int> SliderChannelPressPosition(QSize client, QSize thumb, bool vertical,
                                              int minimum, int maximum, int position, QPoint pt)
{
    // Continuing with the thumb at 45 to 65, its centre is 55. A press at x = 100 gives 25 + 45 *
    // 100 / 180 = 50, and the thumb for 50 starts at 90, which puts its centre under the cursor.
    const QRect t = SliderThumbRect(client, thumb, vertical, minimum, maximum, position);
    const std::int64_t range = std::int64_t(maximum) - minimum;
    std::int64_t moved = 0;
    if (vertical) {
        const int H = client.height(), y = pt.y();
        const int top = t.y(), bottom = t.y() + t.height(), centre = t.y() + t.height() / 2;
        // The comparisons are strict: pixel 0 of the channel and the pixel just past the thumb's
        // far edge give no move.
        if (!((bottom < y && y < H) || (0 < y && y < top)))
            return std::nullopt;
        // The travel is the divisor below, so a thumb exactly as long as the client has to leave
        // here.
        const int span = H - thumb.height();
        if (span == 0)
            return std::nullopt;
        // The sign is reversed from the horizontal case because y grows downwards while the
        // maximum is at the top.
        moved = std::int64_t(position) - (std::int64_t(y) - centre) * range / span;
    } else {
        const int W = client.width(), x = pt.x();
        const int left = t.x(), right = t.x() + t.width(), centre = t.x() + t.width() / 2;
        if (!((right < x && x < W) || (0 < x && x < left)))
            return std::nullopt;
        const int span = W - thumb.width();
        if (span == 0)
            return std::nullopt;
        moved = std::int64_t(position) + (std::int64_t(x) - centre) * range / span;
    }
    // The upper bound is never below the lower one, as std::clamp requires, even if maximum is
    // less than minimum.
    return int(std::clamp<std::int64_t>(moved, minimum, std::max(minimum, maximum)));
}

SliderDrag SliderDragTo(QSize client, QSize thumb, bool vertical, int minimum, int maximum,
                        int startPosition, int delta)
{
    const std::int64_t range = std::int64_t(maximum) - minimum;
    const int hi = std::max(minimum, maximum);
    SliderDrag out;
    out.position = startPosition;
    if (vertical) {
        const int W = client.width(), H = client.height(), th = thumb.height(), span = H - th;
        // The start offset is worked out afresh from the start position and held within the
        // client, since that position may lie outside the range.
        const int y0 = range == 0 ? 0
                                  : std::clamp(Clamped((std::int64_t(maximum) - startPosition) * span / range), 0, std::max(H, 0));
        int top = Clamped(std::int64_t(y0) + delta);
        // The two limits run in this order, so a thumb longer than the client ends with its far
        // edge on the client's far edge and a negative offset.
        if (top < 0) top = 0;
        if (top + th > H) top = H - th;
        out.thumb = QRect(0, top, W, th);
        // The ends are set outright because the rounded formula can miss them. With a travel of 7
        // and range 0 to 100, position 50 starts at offset 3; dragged back to offset 0 in the
        // horizontal case, the formula would give 50 - 42 = 8 instead of 0. The minimum is tested
        // first in both orientations, so a thumb that fills the client reads as the minimum.
        if (top + th >= H)
            out.position = minimum;
        else if (top <= 0)
            out.position = maximum;
        else if (span != 0)
            out.position = int(std::clamp<std::int64_t>(startPosition - (std::int64_t(top) - y0) * range / span, minimum, hi));
        return out;
    }
    const int W = client.width(), H = client.height(), tw = thumb.width(), span = W - tw;
    const int x0 = range == 0 ? 0
                              : std::clamp(Clamped((std::int64_t(startPosition) - minimum) * span / range), 0, std::max(W, 0));
    int left = Clamped(std::int64_t(x0) + delta);
    if (left < 0) left = 0;
    if (left + tw > W) left = W - tw;
    out.thumb = QRect(left, 0, tw, H);
    if (left <= 0)
        out.position = minimum;
    else if (left + tw >= W)
        out.position = maximum;
    else if (span != 0)
        out.position = int(std::clamp<std::int64_t>(startPosition + (std::int64_t(left) - x0) * range / span, minimum, hi));
    return out;
}

// ---- the widget ----

CSkinSliderEx::CSkinSliderEx(QWidget* parent) : SkinControl(parent)
{
    InitSkin("msctls_trackbar32ex", kSkinReportMouse);
}

CSkinSliderEx::~CSkinSliderEx() = default;

// Without a parent it returns false and changes nothing. Qt hides a widget that is given a new
// parent, so the caller has to show it afterwards.
bool CSkinSliderEx::Create(unsigned style, const QRect& rect, QWidget* parent, int id)
{
    if (!parent)
        return false;
    setParent(parent);
    SetSliderStyle(style);
    setGeometry(rect);
    SetControlId(this, id);
    return true;
}

void CSkinSliderEx::SetSliderStyle(unsigned style)
{
    style_ = style;
    update();
}

unsigned CSkinSliderEx::SetExtendedStyle(unsigned style)
{
    const unsigned previous = exStyle_;
    exStyle_ = style;
    update();
    return previous;
}

// Unlike MoveTo, this does not notify the window. During a drag the thumb stays at dragThumb_, and
// the next mouse move sets the position from the drag again.
void CSkinSliderEx::SetPos(int position)
{
    pos_ = position;
    repaint();
}

// The dragged rectangle follows the cursor by pixels, where one taken from pos_ would jump: with a
// travel of 500 and 100 steps, 5 pixels at a time.
QRect CSkinSliderEx::GetThumbRect() const
{
    if (dragging_)
        return dragThumb_;
    return SliderThumbRect(size(), thumbSize_, IsVertical(), min_, max_, pos_);
}

void CSkinSliderEx::SetBkImages(draw::ImagePtr n, draw::ImagePtr h, draw::ImagePtr s,
                                draw::ImagePtr d, bool deleteOld)
{
    draw::ImagePtr given[4] = {std::move(n), std::move(h), std::move(s), std::move(d)};
    // With deleteOld, a null argument empties its slot; without it, a null argument keeps the
    // image already there.
    for (size_t i = 0; i < 4; ++i)
        if (given[i] || deleteOld)
            bk_[i] = std::move(given[i]);
    update();
}

void CSkinSliderEx::SetThumbImages(draw::ImagePtr n, draw::ImagePtr h, draw::ImagePtr s,
                                   draw::ImagePtr d, bool deleteOld)
{
    draw::ImagePtr given[4] = {std::move(n), std::move(h), std::move(s), std::move(d)};
    for (size_t i = 0; i < 4; ++i)
        if (given[i] || deleteOld)
            thumb_[i] = std::move(given[i]);
    // Has to follow the replacement above, since the normal slot may have kept its old image. The
    // size feeds the hit tests and drag limits as well as the drawing.
    thumbSize_ = draw::ImageSize(thumb_[kN].get());
    update();
}

const draw::Image* CSkinSliderEx::GetBkImage(int state) const
{
    return ImageOfState(bk_, state);
}

const draw::Image* CSkinSliderEx::GetThumbImage(int state) const
{
    return ImageOfState(thumb_, state);
}

// Enabling sets no text yet; the next mouse move does. Disabling clears the text at once so that
// Qt has nothing left to show.
void CSkinSliderEx::EnableToolTip(bool enable, bool showPosition)
{
    tipEnabled_ = enable;
    tipShowPosition_ = showPosition;
    if (!enable)
        setToolTip(QString());
}

QString CSkinSliderEx::ToolTipText()
{
    if (!tipShowPosition_)
        return QString();
    // A position outside the range starts as empty text. The window is handed the text before it
    // is returned.
    QString text = (pos_ >= min_ && pos_ <= max_) ? QString::number(pos_) : QString();
    if (ISkinWindow* window = SkinWindowOf(this))
        window->GetTipText(text, this);
    return text;
}

int CSkinSliderEx::ThumbState() const
{
    if (!isEnabled())
        return kD;
    // The button is read live, so a drag flag without the left button down falls back to plain
    // hover. A thumb being dragged with the cursor off it shows kH, not kN.
    if (dragging_ && (QGuiApplication::mouseButtons() & Qt::LeftButton))
        return hover_ ? kS : kH;
    return hover_ ? kH : kN;
}

void CSkinSliderEx::MoveTo(int position)
{
    const int previous = pos_;
    // Stored before the window is told, so a handler that calls GetPos gets the new position.
    // Repainting is left to the caller.
    pos_ = position;
    if (ISkinWindow* window = SkinWindowOf(this))
        window->ChildScroll(IsVertical() ? WM_VSCROLL : WM_HSCROLL, previous, position, this);
}

void CSkinSliderEx::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Press(event->position().toPoint());
}

// Qt sends the second press of a quick pair as a double click, not as a press; without this, fast
// clicking on the channel would lose steps.
void CSkinSliderEx::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Press(event->position().toPoint());
}

void CSkinSliderEx::Press(QPoint pos)
{
    setFocus(Qt::MouseFocusReason);
    if (Inside(GetThumbRect(), pos)) {
        StartDrag(pos);
    } else if (const auto moved = SliderChannelPressPosition(size(), thumbSize_, IsVertical(),
                                                             min_, max_, pos_, pos)) {
        // The window's handler runs inside this call, so the thumb rectangle is asked for again
        // below rather than reused.
        MoveTo(*moved);
        // The thumb has come to the cursor: the same press drags it on.
        if (Inside(GetThumbRect(), pos))
            StartDrag(pos);
    }
    repaint();
}

// Press point and start position stay fixed for the whole drag. Each move is measured from them,
// so rounding does not add up from one move to the next.
void CSkinSliderEx::StartDrag(QPoint pos)
{
    dragThumb_ = SliderThumbRect(size(), thumbSize_, IsVertical(), min_, max_, pos_);
    dragging_ = true;
    hover_ = true;
    pressPoint_ = pos;
    dragStartPos_ = pos_;
}

// Ends a drag without a release: pos_ keeps the last value reached, the thumb returns to the place
// that value gives, and no NM_RELEASEDCAPTURE is sent.
void CSkinSliderEx::EndDrag()
{
    if (!dragging_)
        return;
    dragging_ = false;
    repaint();
}

void CSkinSliderEx::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (tipEnabled_) {
        const QString text = ToolTipText();
        setToolTip(text);
        // Only a tip already on screen is refreshed here; otherwise Qt shows the stored text after
        // its own delay.
        if (QToolTip::isVisible() && QToolTip::text() != text)
            QToolTip::showText(event->globalPosition().toPoint(), text, this);
    }
    if (!dragging_) {
        const bool over = Inside(GetThumbRect(), pos);
        if (over != hover_) {
            hover_ = over;
            repaint();
        }
        return;
    }
    const bool over = Inside(dragThumb_, pos);
    if (over != hover_) {
        hover_ = over;
        repaint();
    }
    const bool vertical = IsVertical();
    const int delta = vertical ? pos.y() - pressPoint_.y() : pos.x() - pressPoint_.x();
    const SliderDrag drag = SliderDragTo(size(), thumbSize_, vertical, min_, max_, dragStartPos_, delta);
    // Set before MoveTo, so a window handler that asks for the thumb rectangle gets the new one.
    // The window hears only of changed positions, but the thumb is repainted for every move.
    dragThumb_ = drag.thumb;
    if (drag.position != pos_)
        MoveTo(drag.position);
    repaint();
}

void CSkinSliderEx::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint pos = event->position().toPoint();
    // Cleared first, so that GetThumbRect gives the resting place for pos_ and the hover test uses
    // that. The window is told last, when the state is settled, and for any left release, whether
    // or not a drag was on.
    dragging_ = false;
    hover_ = Inside(GetThumbRect(), pos);
    repaint();
    if (ISkinWindow* window = SkinWindowOf(this)) {
        NotifyRecord record;
        record.hwndFrom = this;
        record.idFrom = ControlIdOf(this);
        record.code = NM_RELEASEDCAPTURE;
        window->ChildNotify(record);
    }
}

void CSkinSliderEx::wheelEvent(QWheelEvent* event)
{
    // An ignored wheel event goes on to the parent widget, and the position stays as it is.
    event->ignore();
}

void CSkinSliderEx::leaveEvent(QEvent* event)
{
    // During a drag the move handler keeps the hover state, so a leave must not reset it.
    if (!dragging_ && hover_) {
        hover_ = false;
        repaint();
    }
    QWidget::leaveEvent(event);
}

void CSkinSliderEx::hideEvent(QHideEvent* event)
{
    // Hidden (the window minimized): the leave comes where the slider never hears of it.
    hover_ = false;
    QWidget::hideEvent(event);
}

void CSkinSliderEx::focusOutEvent(QFocusEvent* event)
{
    EndDrag();
    QWidget::focusOutEvent(event);
}

void CSkinSliderEx::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        update();
    QWidget::changeEvent(event);
}

bool CSkinSliderEx::event(QEvent* event)
{
    // Done before the base class handles the event, so its handlers find the drag already over.
    if (CutsPressOff(this, event))
        EndDrag();
    return SkinControl::event(event);
}

// ---- painting ----

void CSkinSliderEx::DrawSkin(const DrawItemRecord& record)
{
    if (IsVertical())
        DrawVertical(*record.hDC);
    else
        DrawHorizontal(*record.hDC);
}

// Virtual, so a derived class can replace the painting of one orientation.
void CSkinSliderEx::DrawHorizontal(QPainter& p) { Draw(p, false); }
void CSkinSliderEx::DrawVertical(QPainter& p) { Draw(p, true); }

void CSkinSliderEx::Draw(QPainter& p, bool vertical)
{
    const int W = width(), H = height();
    const QPoint point = TranslatedResizingPoint(this);
    const bool enabled = isEnabled();
    const std::int64_t range = std::int64_t(max_) - min_;

    // 1. The channel.
    draw::DrawStretchedAt(&p, 0, 0, W, H, bk_[enabled ? kN : kD].get(), point.x(), point.y(), 1, 1);

    // 2. Split progress: the segments that have a bitmap, left to right or bottom up.
    if (exStyle_ & SLDEX_SPLITPROGRESS) {
        const int n = segmentCount_;
        // Stops at the shorter of the segment count and the key list; a key without a bitmap
        // leaves the channel visible there.
        for (int i = 0; i < n && size_t(i) < segmentKeys_.size(); ++i) {
            const auto found = segmentBitmaps_.find(segmentKeys_[size_t(i)]);
            if (found == segmentBitmaps_.end())
                continue;
            if (vertical) {
                // Neighbours share an edge, so rounding leaves no gap. With H = 105 and 10
                // segments, segment 0 covers 94 to 105 at the bottom and segment 1 covers 84 to
                // 94.
                const int y0 = H * (n - i - 1) / n, y1 = H * (n - i) / n;
                draw::StretchBitmap(&p, 0, y0, W, y1 - y0, &found->second, 0, 0, 1, 1);
            } else {
                const int x0 = W * i / n, x1 = W * (i + 1) / n;
                draw::StretchBitmap(&p, x0, 0, x1 - x0, H, &found->second, 0, 0, 1, 1);
            }
        }
    }

    // 3. The marked part: the highlight image on the value's side of the mark.
    const QRect thumb = GetThumbRect();
    if (useMark_) {
        // Stretched to the full slider first and cut afterwards, so the picture stays still while
        // the mark moves over it. A horizontal thumb at 45 to 65 reveals columns 0 to 54; a
        // vertical slider reveals from the thumb's centre down to the bottom.
        const draw::ImagePtr marked =
            draw::StretchImage(bk_[enabled ? kH : kS].get(), point.x(), point.y(), W, H, 1, 1);
        if (marked) {
            const bool progress = (exStyle_ & SLDEX_PROGRESS) != 0;
            if (vertical) {
                const int from = progress ? H - (range == 0 ? 0 : Clamped(std::int64_t(H) * progress_ / range))
                                          : thumb.y() + thumb.height() / 2;
                // A position outside the range can put the mark outside the client; the clamp
                // keeps the part's size from going negative.
                const int top = std::clamp(from, 0, std::max(H, 0));
                draw::DrawImagePart(&p, 0, top, W, H - top, marked.get(), 0, top);
            } else {
                const int mark = progress ? (range == 0 ? 0 : Clamped(std::int64_t(W) * progress_ / range))
                                          : thumb.x() + thumb.width() / 2;
                draw::DrawImagePart(&p, 0, 0, std::clamp(mark, 0, std::max(W, 0)), H, marked.get(), 0, 0);
            }
        }
    }

    // 4. The thumb by state, in the normal thumb's size.
    const draw::Image* image = thumb_[size_t(ThumbState())].get();
    // There is no fallback to the normal image: a state without a usable one draws no thumb.
    if (!image || !image->isUsable() || thumbSize_.isEmpty())
        return;
    // The thumb rectangle spans the client's full cross axis, so only its corner is used; its size
    // would stretch the image.
    const QRect target(thumb.topLeft(), thumbSize_);
    // A vertical thumb is drawn with magenta as the transparent colour, a horizontal one with the
    // image's own alpha.
    if (vertical)
        draw::DrawTransparent(&p, target.x(), target.y(), target.width(), target.height(),
                              &image->image(), 0, 0, image->width(), image->height(),
                              draw::ColorRef(0x00FF00FF));
    else
        p.drawImage(target, image->image());
}

// ---- creation ----

QWidget* CreateSkinSliderEx(const skin::ControlRecord& record, const CreateContext& ctx)
{
    // The cast is unchecked: the caller must pass a record that really is a SliderRecord.
    const auto& r = static_cast<const skin::SliderRecord&>(record);
    auto* slider = MakeSkinControl<CSkinSliderEx>(r, ctx, false);
    slider->SetSliderStyle(r.IsVertical ? TBS_VERT : 0u);
    if (r.ExtendedStyle == skin::ExtendedStyle_Progress)
        slider->SetExtendedStyle(SLDEX_PROGRESS);
    else if (r.ExtendedStyle == skin::ExtendedStyle_SplitProgress)
        slider->SetExtendedStyle(SLDEX_SPLITPROGRESS);
    auto bk = CutAtRect(ctx, r);
    // Passing true replaces all four slots, even where an image is null.
    slider->SetBkImages(std::move(bk[0]), std::move(bk[1]), std::move(bk[2]), std::move(bk[3]), true);
    auto thumbs = LoadNamedImages(ctx.skinFolder, r.ThumbN, r.ThumbH, r.ThumbS, r.ThumbD);
    slider->SetThumbImages(std::move(thumbs[0]), std::move(thumbs[1]), std::move(thumbs[2]),
                           std::move(thumbs[3]));
    slider->SetUseMark(r.IsUseMark != 0);
    if (r.UseToolTip)
        slider->EnableToolTip(true, true);
    return slider;
}

}  // namespace runtime
