/*
 * Joins a header, a tree and, for variable row heights, a separate skin scroll bar into one
 * multi-column tree. The object is built in two steps: Create makes the children, and the calls
 * that fill the list need them. The header holds the column order and widths, from which
 * CTreeListTree places each row's cells. The tree's own scroll bar stays hidden in variable mode
 * but remains the source of range and position: SyncScrollBar copies them to the skin bar, and
 * ChildScroll sends the user's scrolling back. Layout places the children after a change in size
 * or range.
 */
#include "runtime/controls/skin_tree_list.h"

#include "runtime/controls/control_support.h"
#include "runtime/controls/scroll_bar_ex.h"

#include <QPainter>
#include <QScrollBar>

namespace runtime {

namespace {

constexpr int kColumnMargin = 5;
constexpr int kScrollBarId = 1111;
constexpr int kTreeId = 1;

}  // namespace

CTreeListTree::CTreeListTree(QWidget* parent) : CSkinTreeCtrl(parent)
{
    // SetTreeStyle sets this policy again from the style bits, so the owner has to turn the bar
    // off once more after calling it.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// Brings the rows and then the scroll bar's range up to date at once instead of at the next paint,
// so that NeedsVerticalScroll can be asked right afterwards.
void CTreeListTree::LayoutNow()
{
    executeDelayedItemsLayout();
    updateGeometries();
}

void CTreeListTree::DrawTreeItem(QPainter& p, const QModelIndex& index, const QRect& row) const
{
    if (selectionModel()->isSelected(index))
        p.fillRect(row, SelectionColor());
    const QTreeWidgetItem* item = itemFromIndex(index);
    if (!item || !header_)
        return;
    p.save();
    p.setPen(TextColor());
    // c is the logical column, so the text, width and hidden state looked up with it belong to the
    // same column.
    for (int c = 0; c < header_->count(); ++c) {
        if (header_->isSectionHidden(c))
            continue;
        const int left = header_->sectionViewportPosition(c);
        const int right = left + header_->sectionSize(c);
        QRect cell;
        if (c == 0) {
            // The indentation counts against the first column's width: with the column ending at
            // 120 and the text starting at 40, 80 pixels are left.
            const QRect text = TextRect(item);
            cell = QRect(text.left(), row.top(), right - text.left(), row.height());
        } else {
            // The margin is on the left only: a section at 100 that is 80 wide gives a cell at
            // 105, 75 wide.
            cell = QRect(left + kColumnMargin, row.top(), right - left - kColumnMargin, row.height());
        }
        DrawCellText(p, cell, item->text(c));
    }
    p.restore();
}

CSkinTreeList::CSkinTreeList(QWidget* parent) : SkinControl(parent)
{
    InitSkin("SysTreeListView32", 0);
}

CSkinTreeList::~CSkinTreeList() = default;

bool CSkinTreeList::Create(const QRect& rect, QWidget* parent, int id, int headerHeight,
                           bool variableItemHeight, int scrollBarWidth)
{
    // A null parent leaves the present one in place, which is how CreateSkinTreeList calls this.
    if (parent)
        setParent(parent);
    SetControlId(this, id);
    headerHeight_ = std::max(0, headerHeight);
    variable_ = variableItemHeight;
    barWidth_ = std::max(1, scrollBarWidth);

    tree_ = new CTreeListTree(this);
    SetControlId(tree_, kTreeId);
    // Its roots indented as for lines at the root, so that a level shows at once; a click on
    // any column selects the row, and the selection shows whether or not the tree has the focus.
    tree_->SetTreeStyle(TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_FULLROWSELECT | TVS_SHOWSELALWAYS);
    // The columns end at the header's right edge: nothing to scroll sideways.
    tree_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    header_ = new CSkinHeaderCtrl(this);
    header_->setModel(&columns_);
    header_->SetOwner(tree_);
    header_->setSectionsMovable(true);
    header_->SetHeaderHeight(std::max(1, headerHeight_));
    tree_->SetHeader(header_);
    // The header shown is not the tree's own, so each width has to be copied over for the tree's
    // columns to keep step.
    connect(header_, &QHeaderView::sectionResized, tree_, [this](int logical, int, int size) {
        tree_->setColumnWidth(logical, size);
        tree_->viewport()->update();
    });
    connect(header_, &QHeaderView::sectionMoved, tree_->viewport(), qOverload<>(&QWidget::update));
    connect(header_, &QHeaderView::sectionClicked, this, [this](int column) { NotifyColumnClick(this, column); });
    connect(tree_, &QTreeWidget::itemExpanded, this, &CSkinTreeList::ExpansionDone);
    connect(tree_, &QTreeWidget::itemCollapsed, this, &CSkinTreeList::ExpansionDone);
    if (variable_) {
        // SetTreeStyle above turned uniform heights on, as the style passed lacks
        // TVS_NONEVENHEIGHT, so this has to come after it.
        tree_->setUniformRowHeights(false);
        tree_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        bar_ = new CScrollBarEx;
        bar_->Create(SBS_VERT, QRect(), this, kScrollBarId);
        bar_->hide();
        // Hiding the tree's bar by policy does not stop Qt from keeping its range and value, and
        // these signals carry the changes to the skin bar.
        QScrollBar* own = tree_->verticalScrollBar();
        connect(own, &QScrollBar::rangeChanged, this, &CSkinTreeList::Layout);
        connect(own, &QScrollBar::valueChanged, this, &CSkinTreeList::SyncScrollBar);
    }
    setGeometry(rect);
    // Qt holds back the resize event of a widget that is not shown yet, so the children are placed
    // directly.
    Layout();
    return true;
}

void CSkinTreeList::SetImages(draw::ImagePtr normal, draw::ImagePtr disabled)
{
    tree_->SetImages(std::move(normal), std::move(disabled));
}

void CSkinTreeList::SetHeaderImages(draw::ImagePtr n, draw::ImagePtr h, draw::ImagePtr s,
                                    draw::ImagePtr d, draw::ImagePtr separator)
{
    header_->SetImages(std::move(n), std::move(h), std::move(s), std::move(d), std::move(separator));
}

int CSkinTreeList::InsertColumn(int index, const QString& heading, int width, Qt::Alignment format)
{
    // An index out of range is moved to the nearest end, so -1 inserts first and a large one
    // appends; the index really used is returned.
    index = std::clamp(index, 0, columns_.columnCount());
    if (!columns_.insertColumn(index))
        return -1;
    columns_.setHeaderData(index, Qt::Horizontal, heading, Qt::DisplayRole);
    columns_.setHeaderData(index, Qt::Horizontal, int(format & Qt::AlignHorizontal_Mask), Qt::TextAlignmentRole);
    // The tree needs the new column before resizeSection, whose signal sets that column's width in
    // the tree.
    tree_->setColumnCount(columns_.columnCount());
    header_->resizeSection(index, std::max(0, width));
    for (int c = 0; c < columns_.columnCount(); ++c)
        tree_->setColumnWidth(c, header_->sectionSize(c));
    return index;
}

QTreeWidgetItem* CSkinTreeList::InsertItem(const QString& text, QTreeWidgetItem* parent)
{
    QTreeWidgetItem* item = tree_->InsertItem(text, parent);
    // The base height is read at insertion, so SetBaseItemHeight changes later items and leaves
    // the present rows as they are.
    if (itemHeight_ > 0)
        item->setSizeHint(0, QSize(1, itemHeight_));
    return item;
}

bool CSkinTreeList::SetItemText(QTreeWidgetItem* item, int column, const QString& text)
{
    // Column 0 is accepted even before the first InsertColumn, since a tree item has a first text
    // without any header column.
    if (!item || column < 0 || column >= std::max(1, columns_.columnCount()))
        return false;
    item->setText(column, text);
    return true;
}

QString CSkinTreeList::GetItemText(const QTreeWidgetItem* item, int column) const
{
    return item && column >= 0 ? item->text(column) : QString();
}

void CSkinTreeList::DeleteItem(QTreeWidgetItem* item)
{
    // Deleting an item takes it out of the tree and deletes its children too, so pointers to them
    // must not be used afterwards. Null does nothing.
    delete item;  // its column texts go with it
}

bool CSkinTreeList::SetBaseItemHeight(int pixels)
{
    if (pixels < 1)
        return false;
    itemHeight_ = pixels;
    return true;
}

void CSkinTreeList::SetItemHeight(QTreeWidgetItem* item, int pixels)
{
    if (!item)
        return;
    const int base = itemHeight_ > 0 ? itemHeight_ : tree_->fontMetrics().height() + 2;
    // Heights are whole multiples of the base, rounded down but at least one: with a base of 18,
    // 40 pixels give 2 rows or 36, and 10 pixels give 18.
    const int rows = std::max(1, pixels / base);
    item->setSizeHint(0, QSize(1, rows * base));
}

// Reads the range and not the visibility, as the tree's bar is never shown in variable mode.
bool CSkinTreeList::NeedsVerticalScroll() const
{
    const QScrollBar* own = tree_->verticalScrollBar();
    return own->maximum() > own->minimum();
}

void CSkinTreeList::resizeEvent(QResizeEvent* event)
{
    SkinControl::resizeEvent(event);
    Layout();
}

void CSkinTreeList::Layout()
{
    // A resize can arrive before Create has made the children.
    if (!tree_)
        return;
    const int w = width(), h = std::max(0, height() - headerHeight_);
    header_->setGeometry(0, 0, w, headerHeight_);
    if (!variable_ || !bar_) {
        tree_->setGeometry(0, headerHeight_, w, h);
        return;
    }
    const bool needed = NeedsVerticalScroll();
    // The tree gives up the bar's width only while the bar is needed: of 200 pixels with a bar of
    // 16, the tree gets 184 and the bar starts at 184.
    tree_->setGeometry(0, headerHeight_, needed ? std::max(0, w - barWidth_) : w, h);
    bar_->setGeometry(w - barWidth_, headerHeight_, barWidth_, h);
    bar_->setVisible(needed);
    SyncScrollBar();
}

void CSkinTreeList::ExpansionDone()
{
    // Updates that someone else has turned off must stay off, and the last line of this method
    // would turn them on again.
    if (!tree_->GetRedraw() || !tree_->updatesEnabled()) {
        SyncScrollBar();
        return;
    }
    // Without this the rows would be laid out at the next paint, and the tree drawn a second
    // time once the skin bar took its place.
    tree_->setUpdatesEnabled(false);
    // The order matters: Layout decides on the bar from the tree's range, which is out of date
    // until LayoutNow has run.
    tree_->LayoutNow();
    Layout();
    tree_->setUpdatesEnabled(true);
}

void CSkinTreeList::SyncScrollBar()
{
    if (!bar_)
        return;
    const QScrollBar* own = tree_->verticalScrollBar();
    ScrollInfo info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = own->minimum();
    // Qt's maximum is the last position, while the system's range also counts the last page. With
    // a maximum of 60 and a page of 40, nMax is 99, and the highest position is 99 - 40 + 1 = 60
    // again.
    info.nMax = own->maximum() + own->pageStep() - 1;
    info.nPage = unsigned(std::max(0, own->pageStep()));
    info.nPos = own->value();
    bar_->SetScrollInfo(info);
    const bool needed = NeedsVerticalScroll();
    if (bar_->isVisible() != needed)
        Layout();
}

void CSkinTreeList::ChildScroll(int message, int lowWord, int highWord, QWidget* control)
{
    if (message != WM_VSCROLL || control != bar_ || lowWord == SB_ENDSCROLL)
        return;
    tree_->verticalScrollBar()->setValue(ScrollTargetPosition(bar_->GetScrollInfo(), lowWord, highWord));
    // Qt emits valueChanged only for a new value, so at either end of the range this call is what
    // sets the skin bar back.
    SyncScrollBar();
}

// Turns the window's coordinate into the list's own: a point at 300 in the window is 250 for a
// list whose x is 50.
int CSkinTreeList::GetResizingPoint(int which, QWidget*) const
{
    if (ISkinWindow* window = SkinWindowOf(this))
        return window->GetResizingPoint(which, const_cast<CSkinTreeList*>(this)) -
               (which == kResizingPointX ? x() : y());
    return 0;
}

// The position is taken as the tree's and moved by the tree's place: (10, 5) below a header of 24
// becomes (10, 29).
void CSkinTreeList::ChildMouse(int, int message, QPoint pos)
{
    // The tree's reports go on as the tree list's own.
    if (ISkinWindow* window = SkinWindowOf(this))
        window->ChildMouse(ControlIdOf(this), message, pos + tree_->pos());
}

// The row goes to the outer window under the list's id instead of the tree's. False, also when
// there is no window, leaves the drawing to the tree.
bool CSkinTreeList::DrawChild(int, DrawItemRecord& record)
{
    ISkinWindow* window = SkinWindowOf(this);
    return window && window->DrawChild(ControlIdOf(this), record);
}

void CSkinTreeList::DrawSkin(const DrawItemRecord& record)
{
    record.hDC->fillRect(rect(), QColor(128, 128, 128));
}

QWidget* CreateSkinTreeList(const skin::ControlRecord& record, const CreateContext& ctx)
{
    const auto& r = static_cast<const skin::TreeListRecord&>(record);
    auto* list = MakeSkinControl<CSkinTreeList>(r, ctx, r.IsTabStop != 0);
    const QRect rect = platform::RectFromSkinRect(r.Rect);
    // The header height of 24 has to match the 24 cut off the artwork below, or the tree's
    // background shifts against the window's.
    list->Create(rect, nullptr, ControlIdOf(r), 24, r.IsVariableItemHeight != 0, 16);
    // The focus that the tree list takes is its tree's, where the keys work: one tab stop,
    // and none without the record's tab stop.
    list->Tree()->setFocusPolicy(list->focusPolicy());
    // Without the proxy, focus given to the list would stay on the list itself and keys would not
    // reach the tree.
    list->setFocusProxy(list->Tree());
    // The tree's artwork is the window's below the header.
    const QRect treeArea = rect.adjusted(0, 24, 0, 0);
    auto normal = draw::CutImage(ctx.images.normal, treeArea.x(), treeArea.y(), treeArea.width(), treeArea.height());
    auto disabled = draw::CutImage(ctx.images.disabled, treeArea.x(), treeArea.y(), treeArea.width(), treeArea.height());
    list->SetImages(std::move(normal), std::move(disabled));
    return list;
}

}  // namespace runtime
