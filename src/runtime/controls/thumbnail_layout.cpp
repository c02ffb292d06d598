/*
 * Works out where thumbnails lie, either in a grid of equal cells or as full-width list rows, and
 * which item a point hits. All results are computed afresh from the layout's fields, and scrollPos
 * counts rows, not pixels. Drawing rectangles and hit testing share the same columns and margin,
 * so they agree as long as the fields stay the same between calls.
 */
#include "runtime/controls/thumbnail_layout.h"

#include <algorithm>
#include <cstdint>

namespace runtime {

namespace {

// Positions are computed in 64 bits and cut to this limit, so that adding an ordinary width or
// height to them still fits an int.
constexpr std::int64_t kLimit = std::int64_t(1) << 28;
int Clamped(std::int64_t v) { return int(std::clamp(v, -kLimit, kLimit)); }

}  // namespace

int ThumbnailLayout::Columns() const
{
    if (listStyle)
        return 1;
    if (cell.width() < 1 || area.width() < 1)
        return 0;
    // Zero when the area is narrower than one cell; the other methods check for that before they
    // divide by it.
    return area.width() / cell.width();
}

int ThumbnailLayout::VisibleRows() const
{
    if (listStyle)
        return rowHeight < 1 ? 0 : std::max(area.height(), 0) / rowHeight;
    if (cell.height() < 1)
        return 0;
    // A row counts once its background fits, even if the gap below it is cut off. With height 290,
    // cells of 100 and backgrounds of 80, (290 + 10) / 100 gives 3 rows.
    return std::max(0, (area.height() + (cell.height() - normalBk.height()) / 2) / cell.height());
}

int ThumbnailLayout::Margin() const
{
    const int c = Columns();
    if (listStyle || c < 1)
        return 0;
    const std::int64_t used = std::int64_t(cell.width()) * c;
    // The spare width is shared between both sides of every column: 340 wide with three cells of
    // 100 leaves 40, and 40 / 6 gives 6.
    return area.width() > used ? int((area.width() - used) / (2 * c)) : 0;
}

int ThumbnailLayout::RowOf(int item) const
{
    const int c = Columns();
    return c < 1 ? 0 : item / c;
}

int ThumbnailLayout::ColumnOf(int item) const
{
    const int c = Columns();
    return c < 1 ? 0 : item % c;
}

QRect ThumbnailLayout::CellRect(int item) const
{
    const int m = Margin();
    // With cells of 100, margin 6 and three columns, item 4 is in column 1 at 112 + 6 = 118. Rows
    // above scrollPos get a negative top.
    const std::int64_t left = (std::int64_t(cell.width()) + 2 * m) * ColumnOf(item) + m;
    const std::int64_t top = std::int64_t(cell.height()) * (std::int64_t(RowOf(item)) - scrollPos);
    return QRect(Clamped(left), Clamped(top), cell.width(), cell.height());
}

QRect ThumbnailLayout::NormalBkRect(int item) const
{
    const QRect c = CellRect(item);
    // Centred in the cell; a background larger than the cell spills over evenly on both sides.
    return QRect(c.x() + (cell.width() - normalBk.width()) / 2,
                 c.y() + (cell.height() - normalBk.height()) / 2, normalBk.width(), normalBk.height());
}

QRect ThumbnailLayout::HighlightBkRect(int item) const
{
    const QRect c = CellRect(item);
    return QRect(c.x() + (cell.width() - highlightBk.width()) / 2,
                 c.y() + (cell.height() - highlightBk.height()) / 2, highlightBk.width(),
                 highlightBk.height());
}

QRect ThumbnailLayout::ListRowRect(int windowRow) const
{
    const std::int64_t top = std::int64_t(windowRow) * rowHeight;
    return QRect(0, Clamped(top), area.width(), rowHeight);
}

QRect ThumbnailLayout::ItemRect(int item) const
{
    // List rows are counted from the top of the area, so the scroll position is taken off first.
    return listStyle ? ListRowRect(item - scrollPos) : NormalBkRect(item);
}

int ThumbnailLayout::HitTest(QPoint pt, int count) const
{
    // This also keeps negative coordinates out of the divisions below, which would round them
    // towards zero and into the first row or column.
    if (!QRect(QPoint(0, 0), area).contains(pt) || count < 1)
        return -1;
    if (listStyle) {
        if (rowHeight < 1)
            return -1;
        const std::int64_t item = pt.y() / rowHeight + std::int64_t(scrollPos);
        return item >= 0 && item < count ? int(item) : -1;
    }
    const int c = Columns();
    if (c < 1 || cell.height() < 1)
        return -1;
    const int column = pt.x() / (cell.width() + 2 * Margin());
    // The margin's rounding can leave a strip at the right: three columns of 112 end at 336, so x
    // 338 gives column 3, which does not exist.
    if (column >= c)
        return -1;
    const std::int64_t row = pt.y() / cell.height() + std::int64_t(scrollPos);
    const std::int64_t item = row * c + column;
    if (item < 0 || item >= count)
        return -1;
    // The gaps between backgrounds belong to no item, so a point inside the cell can still miss.
    const QRect bk = NormalBkRect(int(item));
    return !bk.isEmpty() && bk.contains(pt) ? int(item) : -1;
}

int ThumbnailLayout::TotalRows(int count) const
{
    if (listStyle)
        return std::max(count, 0);
    const int c = Columns();
    if (count < 1 || c < 1)
        return 0;
    // Rounds up, so a part-filled last row counts: 7 items in 3 columns give 6 / 3 + 1 = 3.
    return (count - 1) / c + 1;
}

int ThumbnailLayout::PageRows() const
{
    if (listStyle)
        return VisibleRows();
    // Counts whole cells only, so it can be one less than VisibleRows: 290 / 100 gives 2.
    return cell.height() < 1 ? 0 : std::max(area.height(), 0) / cell.height();
}

bool ThumbnailLayout::VisibleRowSpan(int& first, int& last) const
{
    first = last = -1;
    // Only the rows around the scroll position can meet the area; a bounded look.
    const int reach = VisibleRows() + 2;
    // Starts one row early because a background taller than its cell can reach down into the area.
    // No item count is known here, so the span may run past the last item.
    for (int r = scrollPos - 1; r <= scrollPos + reach; ++r) {
        if (r < 0)
            continue;
        QRect rect;
        if (listStyle) {
            rect = ListRowRect(r - scrollPos);
        } else {
            const int c = Columns();
            if (c < 1)
                return false;
            // The row's first item stands for the whole row, as all its items share the same top
            // and height.
            rect = NormalBkRect(r * c);
        }
        if (rect.intersects(QRect(QPoint(0, 0), area))) {
            if (first < 0)
                first = r;
            last = r;
        }
    }
    return first >= 0;
}

}  // namespace runtime
