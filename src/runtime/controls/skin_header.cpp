/*
 * Paints a horizontal column header from skin images and tracks the mouse so that each section
 * shows its current state. The mouse handlers keep the hot, pressed and resizing section indexes,
 * with -1 for none, and ask the viewport to repaint; painting turns those indexes into an image
 * number through StateOf. In a paint pass each visible section is offered to the skin window first
 * and is drawn here only if that window declines. Resizing during a drag is left to QHeaderView,
 * and a header with an owner trims the dragged column when the button is released. The free
 * functions for cell text and column clicks need no header object, only what is passed to them.
 */
#include "runtime/controls/skin_header.h"

#include "runtime/controls/control_support.h"
#include "runtime/controls/skm.h"
#include "runtime/draw/offscreen_surface.h"

#include <QAbstractItemView>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

namespace runtime {

namespace {

constexpr int kTextMargin = 4;
constexpr int kSeparatorWidth = 2;
constexpr int kMaxHeaderText = 259;

// A null or unusable image draws nothing, so callers can pass optional images without testing them
// first.
void StretchOver(QPainter& p, const QRect& rect, const draw::Image* image)
{
    if (image && image->isUsable() && rect.isValid())
        p.drawImage(rect, image->image());
}

// The skin window the header's owner (or its parent) lives on.
ISkinWindow* WindowAbove(const QWidget* header)
{
    for (const QWidget* w = header; w; w = w->parentWidget())
        if (ISkinWindow* window = SkinWindowOf(w))
            return window;
    return nullptr;
}

}  // namespace

void NotifyColumnClick(QWidget* control, int column)
{
    ISkinWindow* window = SkinWindowOf(control);
    if (!window)
        return;
    NotifyRecord n;
    n.hwndFrom = control;
    n.idFrom = ControlIdOf(control);
    n.code = LVN_COLUMNCLICK;
    n.iItem = -1;
    n.iSubItem = column;
    window->ChildNotify(n);
}

void DrawCellText(QPainter& p, const QRect& area, const QString& text, Qt::Alignment horizontal)
{
    if (area.width() <= 0 || text.isEmpty())
        return;
    const QFontMetrics metrics = p.fontMetrics();
    // Text that fits keeps its alignment. Wider text is elided and starts at the left, so its
    // beginning stays readable.
    Qt::Alignment align = horizontal;
    if (metrics.horizontalAdvance(text) > area.width())
        align = Qt::AlignLeft;
    const QString shown = metrics.elidedText(text, Qt::ElideRight, area.width());
    p.save();
    // Intersecting keeps any clip the caller has already set; replacing it would let text paint
    // outside that clip.
    p.setClipRect(area, Qt::IntersectClip);
    p.drawText(area, int(align | Qt::AlignVCenter | Qt::TextSingleLine), shown);
    p.restore();
}

CSkinHeaderCtrl::CSkinHeaderCtrl(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    setSectionsClickable(true);
    setHighlightSections(false);
    setStretchLastSection(false);
    // Lets a column be dragged down to zero width.
    setMinimumSectionSize(0);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The signal also comes for resizes made in code, so only one that arrives with the left
    // button down marks the section as being dragged.
    connect(this, &QHeaderView::sectionResized, this, [this](int logical, int, int) {
        if (QGuiApplication::mouseButtons() & Qt::LeftButton)
            resizing_ = logical;
        viewport()->update();
    });
}

CSkinHeaderCtrl::~CSkinHeaderCtrl() = default;

void CSkinHeaderCtrl::SetImages(draw::ImagePtr n, draw::ImagePtr h, draw::ImagePtr s,
                                draw::ImagePtr d, draw::ImagePtr separator)
{
    // The array order must match the numbers StateOf returns, since painting uses them directly as
    // indexes.
    images_ = {std::move(n), std::move(h), std::move(s), std::move(d)};
    separator_ = std::move(separator);
    viewport()->update();
}

const draw::Image* CSkinHeaderCtrl::GetImage(int state) const
{
    return ImageOfState(images_, state);
}

bool CSkinHeaderCtrl::IsSkinned() const
{
    return images_[0] && images_[0]->isUsable() && separator_ && separator_->isUsable();
}

bool CSkinHeaderCtrl::SetHeaderHeight(int pixels)
{
    if (pixels < 1)
        return false;
    height_ = pixels;
    // height_ must be set before this point, because the layout below reads it back through
    // sizeHint.
    updateGeometry();
    // The view lays its viewport out below the header by the header's size hint.
    if (auto* view = qobject_cast<QAbstractItemView*>(parentWidget()))
        QMetaObject::invokeMethod(view, "updateGeometries", Qt::DirectConnection);
    else
        resize(width(), height_);
    update();
    if (parentWidget())
        parentWidget()->update();
    return true;
}

QSize CSkinHeaderCtrl::sizeHint() const
{
    return QSize(QHeaderView::sizeHint().width(), height_);
}

// While an item is held, no other item lights up. With item 2 pressed and the mouse over item 3,
// item 2 shows 1 (hot) and item 3 shows 0 (normal); moving back over item 2 gives it 2 (pressed).
int CSkinHeaderCtrl::StateOf(int logical) const
{
    if (!isEnabled())
        return 3;
    // The pressed item counts while the left button is still down.
    if (pressed_ == logical && (QGuiApplication::mouseButtons() & Qt::LeftButton))
        return hot_ == logical ? 2 : 1;
    return pressed_ < 0 && hot_ == logical ? 1 : 0;
}

int CSkinHeaderCtrl::ItemAt(QPoint pos, bool dividerIsNone) const
{
    if (!viewport()->rect().contains(pos))
        return -1;
    const int logical = logicalIndexAt(pos);
    if (logical < 0 || !dividerIsNone)
        return logical;
    const int grip = style()->pixelMetric(QStyle::PM_HeaderGripMargin, nullptr, this);
    const int left = sectionViewportPosition(logical);
    const int right = left + sectionSize(logical);
    // With dividerIsNone the grip zones at both edges belong to no item. For a section from 100 to
    // 150 and a grip of 4, x from 100 to 103 and from 146 to 149 gives -1. The first visual
    // section has no divider on its left, so its left edge still counts.
    if (pos.x() - left < grip && visualIndex(logical) > 0)
        return -1;
    if (right - pos.x() <= grip)
        return -1;
    return logical;
}

void CSkinHeaderCtrl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // A press on a divider leaves pressed_ at -1, so dragging a column's width shows no item
        // as pressed.
        pressed_ = ItemAt(event->position().toPoint(), true);
        resizing_ = -1;
        viewport()->update();
    }
    QHeaderView::mousePressEvent(event);
}

void CSkinHeaderCtrl::mouseMoveEvent(QMouseEvent* event)
{
    const int hot = ItemAt(event->position().toPoint(), false);
    if (hot != hot_) {
        hot_ = hot;
        viewport()->update();
    }
    QHeaderView::mouseMoveEvent(event);
}

void CSkinHeaderCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    // The base class finishes its own drag first; the trimming below then works on the final
    // width.
    QHeaderView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    pressed_ = -1;
    if (resizing_ >= 0 && owner_)
        LimitToRightEdge(resizing_);
    resizing_ = -1;
    // Looked up again because a resize may have moved another section under the mouse.
    hot_ = ItemAt(event->position().toPoint(), false);
    viewport()->update();
}

// Sums the visible sections before this one in visual order, since columns may have been moved.
// With a viewport 300 wide and 220 before it, a section of 120 is cut to 80; with 320 before it
// the limit is 0, not negative.
void CSkinHeaderCtrl::LimitToRightEdge(int logical)
{
    int before = 0;
    for (int v = 0; v < visualIndex(logical); ++v)
        if (!isSectionHidden(logicalIndex(v)))
            before += sectionSize(logicalIndex(v));
    const int limit = std::max(0, viewport()->width() - before);
    if (sectionSize(logical) > limit)
        resizeSection(logical, limit);
}

void CSkinHeaderCtrl::hideEvent(QHideEvent* event)
{
    // Hidden (its window minimized, say) while an item is held: the release and the mouse
    // leaving come where the header never hears of them.
    pressed_ = -1;
    hot_ = -1;
    resizing_ = -1;
    QHeaderView::hideEvent(event);
}

bool CSkinHeaderCtrl::viewportEvent(QEvent* event)
{
    // No move event follows once the mouse has left, so the last item would otherwise stay hot.
    if (event->type() == QEvent::Leave && hot_ >= 0) {
        hot_ = -1;
        viewport()->update();
    }
    return QHeaderView::viewportEvent(event);
}

void CSkinHeaderCtrl::paintEvent(QPaintEvent* event)
{
    if (!IsSkinned()) {
        QHeaderView::paintEvent(event);
        return;
    }
    draw::OffscreenSurface surface(viewport(), event->rect(), Qt::transparent);
    QPainter& p = surface.painter();
    // Fills the whole strip, including the part to the right of the last section.
    StretchOver(p, viewport()->rect(), images_[0].get());
    ISkinWindow* window = WindowAbove(this);
    for (int v = 0; v < count(); ++v) {
        const int logical = logicalIndex(v);
        if (isSectionHidden(logical))
            continue;
        const QRect rect(sectionViewportPosition(logical), 0, sectionSize(logical), viewport()->height());
        if (!rect.intersects(event->rect()))
            continue;
        DrawItemRecord record;
        record.CtlType = ODT_HEADER;
        record.CtlID = ControlIdOf(this);
        record.itemID = logical;
        record.hwndItem = this;
        record.hDC = &p;
        record.rcItem = rect;
        // The window draws with the same painter, and returning true replaces the skin's drawing
        // of this item entirely.
        if (window && window->DrawChild(record.CtlID, record))
            continue;
        DrawHeaderItem(p, logical, rect);
    }
}

void CSkinHeaderCtrl::DrawHeaderItem(QPainter& p, int logical, const QRect& rect)
{
    const draw::Image* image = images_[size_t(StateOf(logical))].get();
    // A state without an image of its own falls back to the normal one.
    StretchOver(p, rect, image ? image : images_[0].get());
    // QRect::right() is the last pixel inside, hence the + 1: a section at 100 with width 50 gets
    // its separator on pixels 148 and 149.
    StretchOver(p, QRect(rect.right() + 1 - kSeparatorWidth, rect.top(), kSeparatorWidth, rect.height()),
                separator_.get());

    if (!model())
        return;
    const QString text =
        model()->headerData(logical, orientation(), Qt::DisplayRole).toString().left(kMaxHeaderText);
    const QVariant alignment = model()->headerData(logical, orientation(), Qt::TextAlignmentRole);
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (alignment.isValid())
        horizontal = Qt::Alignment(alignment.toInt()) & Qt::AlignHorizontal_Mask;
    // Reduces the flags to exactly one of three values, because the bitmap placement below
    // compares with ==. Justified or purely vertical alignment ends up as left.
    if (horizontal & Qt::AlignHCenter)
        horizontal = Qt::AlignHCenter;
    else if (horizontal & Qt::AlignRight)
        horizontal = Qt::AlignRight;
    else
        horizontal = Qt::AlignLeft;

    QImage bitmap;
    const QVariant decoration = model()->headerData(logical, orientation(), Qt::DecorationRole);
    if (decoration.canConvert<QImage>())
        bitmap = decoration.value<QImage>();
    else if (decoration.canConvert<QPixmap>())
        bitmap = decoration.value<QPixmap>().toImage();

    QRect area = rect.adjusted(kTextMargin, 0, -kTextMargin, 0);
    // Reserves room for the bitmap plus a margin on either side. A section 100 wide at 0 has its
    // text area from 4 to 95; a 16-pixel bitmap shortens that to 71.
    if (!bitmap.isNull())
        area.setRight(area.right() - bitmap.width() - 2 * kTextMargin);
    p.save();
    // Set before any measuring, as both the eliding and the bitmap position use the painter's font
    // metrics.
    p.setFont(font_ ? *font_ : font());
    p.setPen(isEnabled() ? textColor_ : palette().color(QPalette::Disabled, QPalette::WindowText));
    DrawCellText(p, area, text, horizontal);
    if (!bitmap.isNull()) {
        // Capped at the area's width, so a bitmap after elided text lands in the reserved room: 4
        // + 68 + 4 = 76 in the case above, the same place as for right-aligned text.
        const int textWidth = std::min(area.width(), p.fontMetrics().horizontalAdvance(text));
        int x = area.left() + textWidth + kTextMargin;
        if (horizontal == Qt::AlignRight)
            x = area.right() + 1 + kTextMargin;
        // Pixels of colour 0xFF00FF become transparent, whatever their alpha. The 32-bit format
        // makes each scan line readable as QRgb, and writing to it detaches the copy, leaving the
        // model's bitmap unchanged.
        QImage keyed = bitmap.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < keyed.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
            for (int x2 = 0; x2 < keyed.width(); ++x2)
                if ((line[x2] & 0xFFFFFF) == 0xFF00FF)
                    line[x2] = 0;
        }
        // Keeps a bitmap taller than the header or wider than its column out of the neighbouring
        // sections.
        p.setClipRect(rect);
        p.drawImage(QPoint(x, rect.top()), keyed);
    }
    p.restore();
}

}  // namespace runtime
