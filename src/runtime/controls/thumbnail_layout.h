#pragma once
// Where the thumbnail view puts its items: a grid of cells centred in the item area (or one
// text row per item in list style), scrolled by whole rows. Pure arithmetic, so that every
// case can be checked without a widget.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace runtime {

struct ThumbnailLayout {
    bool listStyle = false;
    QSize cell{-1, -1};         // one item's cell; unknown (-1) until set
    QSize normalBk{-1, -1};     // the normal item background
    QSize highlightBk{-1, -1};  // the highlight item background
    int rowHeight = 20;         // list style
    QSize area;                 // the item area, at (0, 0)
    int scrollPos = 0;          // in rows

    // Thumbnail style: area width / cell width (0 while the cell is unknown or wider than the
    // area); list style: 1.
    int Columns() const;
    // Rows that show: thumbnail style (area height + (cell height - background height) / 2)
    // / cell height; list style area height / row height.
    int VisibleRows() const;
    // The space left and right of every cell: (area width - cells) / (2 x columns).
    int Margin() const;
    int RowOf(int item) const;
    int ColumnOf(int item) const;

    QRect CellRect(int item) const;
    QRect NormalBkRect(int item) const;
    QRect HighlightBkRect(int item) const;
    // List style: the k-th row of the window.
    QRect ListRowRect(int windowRow) const;
    // The rectangle an item is drawn in: its normal background, or its list row.
    QRect ItemRect(int item) const;

    // The item at `pt`, or -1: outside the item area, past the items, or (thumbnail style)
    // beside the item's normal background.
    int HitTest(QPoint pt, int count) const;

    // What the scroll bar shows: rows of items and rows of a page.
    int TotalRows(int count) const;
    int PageRows() const;
    // The rows whose item rectangles meet the item area now: [first, last]; false if none.
    bool VisibleRowSpan(int& first, int& last) const;
};

}  // namespace runtime
