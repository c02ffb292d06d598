#include "runtime/controls/skin_spin.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>

#include <algorithm>

namespace runtime {

namespace {
// How long a held arrow waits before it repeats, and how fast it then steps.
constexpr int kRepeatDelayMs = 400;
constexpr int kRepeatIntervalMs = 50;
}  // namespace

CSkinSpin::CSkinSpin(bool vertical, QWidget* parent) : SkinControl(parent), vertical_(vertical)
{
    InitSkin("msctls_updown32", 0);
    setMouseTracking(true);
    connect(&repeat_, &QTimer::timeout, this, [this] {
        // The first timeout comes after the longer press delay; from here on the timer runs at the
        // short interval until the next press starts it with the delay again.
        repeat_.setInterval(kRepeatIntervalMs);
        // A held half repeats only while the mouse is over it.
        if (pressed_ != kNone && hover_ == pressed_)
            Step(DirectionOf(pressed_));
    });
}

CSkinSpin::~CSkinSpin()
{
    // The buddy may have been destroyed first; the QPointer is null then.
    if (buddy_)
        buddy_->removeEventFilter(this);
}

void CSkinSpin::SetImages(std::array<draw::ImagePtr, 4> images)
{
    images_ = std::move(images);
    update();
}

void CSkinSpin::SetRange(int lower, int upper)
{
    lower_ = lower;
    upper_ = upper;
    // Passing the old value through SetValue pulls it into the new range: 80 under a range of 0 to
    // 50 becomes 50, is written to the buddy and is reported.
    SetValue(value_);
}

void CSkinSpin::SetValue(int value)
{
    // The range may run backwards (lower 100, upper 0), while std::clamp needs its bounds in
    // ascending order.
    value = std::clamp(value, std::min(lower_, upper_), std::max(lower_, upper_));
    const bool changed = value != value_;
    value_ = value;
    // Written even when the value stays the same, so that other text left in the buddy is
    // replaced.
    WriteBuddy();
    if (changed)
        emit valueChanged(value_);
}

void CSkinSpin::SetBuddy(QWidget* buddy, int align)
{
    if (buddy_)
        buddy_->removeEventFilter(this);
    buddy_ = buddy;
    if (!buddy)
        return;
    buddy->installEventFilter(this);
    // The buddy's old rectangle is shared out between the two: with the buddy at x 10 and 100 wide
    // and a spin 16 wide, right alignment leaves the buddy 84 wide and puts the spin at x 94. The
    // spin's width must be final by now. Other align values move neither widget.
    const QRect b = buddy->geometry();
    if (align == skin::SpinAlign_RIGHT) {
        buddy->setGeometry(b.x(), b.y(), std::max(0, b.width() - width()), b.height());
        setGeometry(b.x() + buddy->width(), b.y(), width(), b.height());
    } else if (align == skin::SpinAlign_LEFT) {
        setGeometry(b.x(), b.y(), width(), b.height());
        buddy->setGeometry(b.x() + width(), b.y(), std::max(0, b.width() - width()), b.height());
    }
}

QString CSkinSpin::TextOf(int value) const
{
    if (!thousands_)
        return QString::number(value);
    QLocale locale = QLocale::system();
    locale.setNumberOptions(QLocale::DefaultNumberOptions);
    return locale.toString(value);
}

void CSkinSpin::ReadBuddy()
{
    if (!setBuddyInt_ || !buddy_)
        return;
    QString text = buddy_->property("text").toString();
    // TextOf may have put group separators in, and toInt would reject them.
    text.remove(QLocale::system().groupSeparator());
    bool ok = false;
    const int typed = text.trimmed().toInt(&ok);
    // Text that is no integer leaves the last value in place; a typed 250 in a range of 0 to 100
    // counts as 100.
    if (ok)
        value_ = std::clamp(typed, std::min(lower_, upper_), std::max(lower_, upper_));
}

void CSkinSpin::WriteBuddy()
{
    if (setBuddyInt_ && buddy_)
        buddy_->setProperty("text", TextOf(value_));
}

int CSkinSpin::DirectionOf(int part) const
{
    if (part == kNone)
        return 0;
    // Up is the top half of a vertical spin and the right half of a horizontal one.
    const bool up = vertical_ ? part == kFirst : part == kSecond;
    return up ? 1 : -1;
}

void CSkinSpin::Step(int direction)
{
    if (direction == 0)
        return;
    ReadBuddy();
    const int lo = std::min(lower_, upper_), hi = std::max(lower_, upper_);
    // Up moves towards the upper end of the range, even when that is the smaller number.
    const qint64 towardsUpper = upper_ >= lower_ ? direction : -direction;
    // Worked in 64 bits, so a large step cannot overflow before the limits are checked. With lower
    // 100, upper 0, value 40 and step 5, up gives 35.
    qint64 next = qint64(value_) + towardsUpper * step_;
    // Wrapping lands on the opposite end and drops the excess: in 0 to 100, 98 plus 5 gives 0, not
    // 3.
    if (next > hi)
        next = wrap_ ? lo : hi;
    else if (next < lo)
        next = wrap_ ? hi : lo;
    const bool changed = int(next) != value_;
    value_ = int(next);
    WriteBuddy();
    if (changed)
        emit valueChanged(value_);
}

int CSkinSpin::PartAt(QPoint pos) const
{
    if (!rect().contains(pos))
        return kNone;
    return PartRect(kFirst).contains(pos) ? kFirst : kSecond;
}

QRect CSkinSpin::PartRect(int part) const
{
    if (part == kNone)
        return {};
    if (vertical_) {
        // An odd pixel goes to the second half: a height of 21 gives 10 and 11.
        const int half = height() / 2;
        return part == kFirst ? QRect(0, 0, width(), half) : QRect(0, half, width(), height() - half);
    }
    const int half = width() / 2;
    return part == kFirst ? QRect(0, 0, half, height()) : QRect(half, 0, width() - half, height());
}

void CSkinSpin::SetHover(int part)
{
    if (part == hover_)
        return;
    hover_ = part;
    update();
}

void CSkinSpin::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        SkinControl::mousePressEvent(event);
        return;
    }
    pressed_ = PartAt(event->position().toPoint());
    hover_ = pressed_;
    update();
    if (focusPolicy() & Qt::ClickFocus)
        setFocus(Qt::MouseFocusReason);
    Step(DirectionOf(pressed_));
    // Starting with the delay also resets the interval, which an earlier hold may have left at the
    // short one.
    repeat_.start(kRepeatDelayMs);
}

void CSkinSpin::EndPress()
{
    repeat_.stop();
    if (pressed_ == kNone)
        return;
    pressed_ = kNone;
    update();
}

void CSkinSpin::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        SkinControl::mouseReleaseEvent(event);
        return;
    }
    EndPress();
    SetHover(PartAt(event->position().toPoint()));
}

// A window minimized or hidden, or another taking the mouse, while an arrow is held: the
// button then comes up where the spin never hears of it, so the press ends here.
void CSkinSpin::hideEvent(QHideEvent* event)
{
    SetHover(kNone);
    SkinControl::hideEvent(event);
}

bool CSkinSpin::event(QEvent* event)
{
    if (CutsPressOff(this, event))
        EndPress();
    return SkinControl::event(event);
}

void CSkinSpin::mouseMoveEvent(QMouseEvent* event)
{
    // Enters the other half, or leaves the control (the mouse is held there when pressed).
    SetHover(PartAt(event->position().toPoint()));
}

void CSkinSpin::leaveEvent(QEvent* event)
{
    // pressed_ stays set, so a button still held resumes repeating once the mouse is back over its
    // half.
    SetHover(kNone);
    SkinControl::leaveEvent(event);
}

void CSkinSpin::keyPressEvent(QKeyEvent* event)
{
    if (arrowKeys_) {
        switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Right: Step(1); return;
        case Qt::Key_Down:
        case Qt::Key_Left: Step(-1); return;
        default: break;
        }
    }
    SkinControl::keyPressEvent(event);
}

bool CSkinSpin::eventFilter(QObject* watched, QEvent* event)
{
    // With arrow keys on, Up and Down in the buddy step the value.
    if (watched == buddy_ && arrowKeys_ && event->type() == QEvent::KeyPress) {
        // These two keys are swallowed, so the buddy does not act on them as well; Left and Right
        // still reach it.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            Step(key == Qt::Key_Up ? 1 : -1);
            return true;
        }
    }
    return SkinControl::eventFilter(watched, event);
}

void CSkinSpin::DrawSkin(const DrawItemRecord& record)
{
    QPainter& p = *record.hDC;
    for (int part : {kFirst, kSecond}) {
        // The disabled image is not used: a disabled spin shows its normal halves.
        const int state = hover_ == part ? (pressed_ == part ? 2 : 1) : 0;
        const QRect r = PartRect(part);
        // Each half from the same coordinates of its image.
        draw::DrawImagePart(&p, r.x(), r.y(), r.width(), r.height(), images_[std::size_t(state)].get(), r.x(), r.y());
    }
}

QWidget* PreviousSibling(const QWidget* control)
{
    const QObject* parent = control ? control->parent() : nullptr;
    if (!parent)
        return nullptr;
    QWidget* previous = nullptr;
    // The list is walked up to the control itself, so the last match before it is its nearest
    // predecessor.
    for (QObject* child : parent->children()) {
        if (child == control)
            return previous;
        // Only the window's controls count, not any helper widget it keeps.
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && !widget->isWindow() && !WindowClassOf(widget).isEmpty())
            previous = widget;
    }
    return nullptr;
}

QWidget* CreateSkinSpin(const skin::ControlRecord& record, const CreateContext& ctx)
{
    const auto& r = static_cast<const skin::SpinRecord&>(record);
    auto* spin = MakeSkinControl<CSkinSpin>(r, ctx, r.IsTabStop != 0, r.IsVertical != 0);
    spin->SetStretchMode(false);  // a spin keeps its size when the window grows
    spin->SetWrap(r.IsWrap != 0);
    spin->SetArrowKeys(r.IsArrowKeys != 0);
    // The record's flag has the opposite sense of the setter's.
    spin->SetThousands(r.IsNoThousands == 0);
    spin->SetBuddyInt(r.IsSetBuddyInt != 0);
    spin->SetImages(CutAtRect(ctx, r));
    if (r.IsAutoBuddy)
        spin->SetBuddy(PreviousSibling(spin), r.Alignment);
    return spin;
}

}  // namespace runtime
