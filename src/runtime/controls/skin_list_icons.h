#pragma once
// The icon, small icon and list styles of CSkinListCtrl: a QListView over the list's model and
// selection, laid out the way the style, the alignment and the auto-arrange and label-wrap
// flags ask, with the list's artwork behind the items. The list keeps everything else: its
// items, hot item, tool tips and the reports to the skin window.

#include <QListView>
#include <QSize>
#include <QStyledItemDelegate>

namespace runtime {

class CSkinListCtrl;

// How one of the three styles lays its items out.
struct IconViewLayout {
    QListView::ViewMode mode = QListView::ListMode;
    QListView::Flow flow = QListView::TopToBottom;
    QListView::Movement movement = QListView::Static;
    QListView::ResizeMode resizeMode = QListView::Adjust;
    bool wordWrap = false;
    QSize iconSize;
    QSize gridSize;  // invalid: no grid, each item as large as it needs
};

// Icon: large icons with the label below, on a grid, in rows from the top (align top) or in
// columns from the left (align left), labels wrapped unless no-label-wrap; small icon: the
// label right of a small icon, flowing the same ways; list: columns from the left. Icons and
// small icons stay arranged only with auto-arrange: otherwise they keep their places when the
// list resizes, and icons can be dragged to other places.
IconViewLayout IconViewLayoutFor(int listStyle, int listAlign, bool autoArrange, bool noLabelWrap);

// Draws an item in the list's colours while its custom row drawing is on (the skin window
// offered the item first), else as Qt draws it over the artwork; either way the selection
// shows only while the list does (see CSkinListCtrl::ShowsSelection).
class CSkinListItemDelegate : public QStyledItemDelegate {
public:
    CSkinListItemDelegate(CSkinListCtrl* list, QObject* parent);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    // In the icon view an item without an image keeps the image's place, as a list with an
    // image list shows it.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    CSkinListCtrl* list_;
};

class CSkinListIconView : public QListView {
    Q_OBJECT
public:
    explicit CSkinListIconView(CSkinListCtrl* list);
    void SetLayout(const IconViewLayout& layout);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // Icons move about inside the view; a drag elsewhere copies and never takes one away,
    // and nothing from elsewhere is dropped in.
    void startDrag(Qt::DropActions supportedActions) override;

private:
    CSkinListCtrl* list_;
};

}  // namespace runtime
