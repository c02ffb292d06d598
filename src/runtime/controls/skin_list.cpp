#include "runtime/controls/skin_list.h"

#include "runtime/controls/control_support.h"
#include "runtime/controls/skin_list_icons.h"
#include "runtime/draw/stretch.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>

namespace runtime {

namespace {

constexpr int kCellMargin = 4;
// DrawSkin fills its row image with this same white; if the two differed, the fill would cover the
// artwork.
constexpr draw::ColorRef kWhiteKey = 0xFFFFFF;

}  // namespace

CSkinListCtrl::CSkinListCtrl(QWidget* parent) : SkinControl(parent)
{
    InitSkin("SysListView32", kSkinHover | kSkinReportMouse);
    SetDrawItemType(0);
    setFrameShape(QFrame::NoFrame);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Without tracking, moves arrive only while a button is held, and the hot row would not follow
    // the pointer.
    viewport()->setMouseTracking(true);
    // Qt's painting (custom row drawing off) hides the selection as the list's own does.
    setItemDelegate(new CSkinListItemDelegate(this, this));
    setModel(&model_);
    header_ = new CSkinHeaderCtrl(this);
    setHeader(header_);
    header_->setSectionsMovable(false);
    connect(header_, &QHeaderView::sectionClicked, this, [this](int column) { NotifyColumnClick(this, column); });
    // Custom rows place their cells by the header's section positions, so one changed width can
    // move the cells of later columns too.
    connect(header_, &QHeaderView::sectionResized, viewport(), qOverload<>(&QWidget::update));
}

CSkinListCtrl::~CSkinListCtrl()
{
    // The views must not outlive their model's items while they tear down.
    delete icons_;
    // model_ is a member and is destroyed before the QTreeView base, so the base has to let go of
    // it here.
    setModel(nullptr);
}

void CSkinListCtrl::SetViewStyle(int listStyle, int listAlign, bool autoArrange, bool noLabelWrap)
{
    style_ = listStyle;
    const bool report = listStyle == skin::ListStyle_Report;
    if (report) {
        delete icons_;
        // The other methods test icons_ to tell which view is showing, so it must be null whenever
        // the icon view is gone.
        icons_ = nullptr;
        setFocusProxy(nullptr);
        viewport()->show();
    } else {
        if (!icons_) {
            icons_ = new CSkinListIconView(this);
            icons_->setModel(&model_);
            // Selecting in one view then selects in the other. This has to follow setModel, which
            // gives the view a new selection model of its own.
            icons_->setSelectionModel(selectionModel());
            // event() passes on later resizes only, so a new view needs the current size at once.
            icons_->setGeometry(rect());
            icons_->show();
        }
        icons_->SetLayout(IconViewLayoutFor(listStyle, listAlign, autoArrange, noLabelWrap));
        // The rows underneath never show: the icon view covers the whole control.
        viewport()->hide();
        header_->hide();
        // hasFocus() follows the focus proxy, so ShowsSelection still sees the list as focused
        // while the icon view has the keyboard.
        setFocusProxy(icons_);
    }
    // The scroll bar policies depend on whether icons_ exists, so the stored choice is applied
    // again after a change of style.
    SetNoScroll(noScroll_);
    SyncIconView();
}

void CSkinListCtrl::SetNoScroll(bool on)
{
    noScroll_ = on;
    // With an icon view the list's own bars stay off in any case and only the icon view may show
    // some: on == false gives the list AlwaysOff and the icon view AsNeeded.
    const Qt::ScrollBarPolicy own = on || icons_ ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    setHorizontalScrollBarPolicy(own);
    setVerticalScrollBarPolicy(own);
    if (icons_) {
        const Qt::ScrollBarPolicy bars = on ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
        icons_->setHorizontalScrollBarPolicy(bars);
        icons_->setVerticalScrollBarPolicy(bars);
    }
}

// Qt keeps selection mode, edit triggers and focus policy per widget, so a setter that changes one
// of them on the list must call this afterwards. It does nothing in report style.
void CSkinListCtrl::SyncIconView()
{
    if (!icons_)
        return;
    icons_->setSelectionMode(selectionMode());
    icons_->setEditTriggers(editTriggers());
    icons_->setFocusPolicy(focusPolicy());
}

bool CSkinListCtrl::event(QEvent* event)
{
    const bool handled = SkinControl::event(event);
    // The list's own resizing (a scroll area's resizeEvent is its viewport's, hidden here).
    if (event->type() == QEvent::Resize && icons_)
        icons_->setGeometry(rect());
    return handled;
}

void CSkinListCtrl::SetImages(draw::ImagePtr normal, draw::ImagePtr disabled)
{
    normal_ = std::move(normal);
    disabled_ = std::move(disabled);
    viewport()->update();
    if (icons_)
        icons_->viewport()->update();
}

void CSkinListCtrl::SetHeaderImages(draw::ImagePtr n, draw::ImagePtr h, draw::ImagePtr s,
                                    draw::ImagePtr d, draw::ImagePtr separator)
{
    header_->SetImages(std::move(n), std::move(h), std::move(s), std::move(d), std::move(separator));
}

void CSkinListCtrl::SetCustomRowDrawing(bool on)
{
    customRows_ = on;
    viewport()->update();
    if (icons_)
        icons_->viewport()->update();
}

void CSkinListCtrl::SetSingleSelection(bool on)
{
    setSelectionMode(on ? QAbstractItemView::SingleSelection : QAbstractItemView::ExtendedSelection);
    SyncIconView();
}

void CSkinListCtrl::SetShowSelectionAlways(bool on)
{
    showSelAlways_ = on;
    // The selection may appear or vanish here without any change of focus; FocusChanged only
    // repaints, so it serves for both.
    FocusChanged();
}

void CSkinListCtrl::FocusChanged()
{
    viewport()->update();
    if (icons_)
        icons_->viewport()->update();
}

void CSkinListCtrl::scrollContentsBy(int dx, int dy)
{
    SkinControl::scrollContentsBy(dx, dy);
    // The artwork stays where it is while the rows move, as in the icon styles' view.
    viewport()->update();
}

void CSkinListCtrl::focusInEvent(QFocusEvent* event)
{
    SkinControl::focusInEvent(event);
    FocusChanged();
}

void CSkinListCtrl::focusOutEvent(QFocusEvent* event)
{
    SkinControl::focusOutEvent(event);
    FocusChanged();
}

void CSkinListCtrl::SetEditLabels(bool on)
{
    setEditTriggers(on ? QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked
                       : QAbstractItemView::NoEditTriggers);
    SyncIconView();
}

int CSkinListCtrl::InsertColumn(int index, const QString& heading, int width, Qt::Alignment format)
{
    // An index out of range goes to the nearer end: with three columns, -5 becomes 0 and 9 becomes
    // 3.
    index = std::clamp(index, 0, model_.columnCount());
    if (!model_.insertColumn(index))
        return -1;
    model_.setHeaderData(index, Qt::Horizontal, heading, Qt::DisplayRole);
    model_.setHeaderData(index, Qt::Horizontal, int(format & Qt::AlignHorizontal_Mask), Qt::TextAlignmentRole);
    setColumnWidth(index, std::max(0, width));
    return index;
}

int CSkinListCtrl::InsertItem(int index, const QString& text)
{
    if (model_.columnCount() == 0)
        model_.setColumnCount(1);
    int row = std::clamp(index, 0, model_.rowCount());
    if (sort_ != 0) {
        // Sorted lists place a new item by its text, whatever index it was given.
        int lo = 0, hi = model_.rowCount();
        // Binary search for the end of the run of equal texts, ignoring case. Ascending, with "a",
        // "c", "e" and a new "C": mid 1 compares equal, so lo is 2; mid 2 is greater, so hi is 2,
        // and the item lands on row 2, after "c". The rows must already be in order: SetSortOrder
        // and SetItemText move none.
        while (lo < hi) {
            const int mid = (lo + hi) / 2;
            const int c = QString::compare(model_.item(mid, 0)->text(), text, Qt::CaseInsensitive);
            if (sort_ == 2 ? c >= 0 : c <= 0)
                lo = mid + 1;
            else
                hi = mid;
        }
        row = lo;
    }
    QList<QStandardItem*> cells;
    for (int c = 0; c < model_.columnCount(); ++c) {
        auto* cell = new QStandardItem(c == 0 ? text : QString());
        // Only the first column holds the label that can be edited in place.
        if (c > 0)
            cell->setEditable(false);
        cells.append(cell);
    }
    // The model takes ownership of the cells.
    model_.insertRow(row, cells);
    return row;
}

bool CSkinListCtrl::SetItemText(int row, int column, const QString& text)
{
    // QStandardItemModel::setItem enlarges the model to fit an index beyond its end, so the range
    // is checked before it is reached.
    if (row < 0 || row >= model_.rowCount() || column < 0 || column >= model_.columnCount())
        return false;
    QStandardItem* cell = model_.item(row, column);
    if (!cell) {
        cell = new QStandardItem;
        model_.setItem(row, column, cell);
    }
    cell->setText(text);
    return true;
}

QString CSkinListCtrl::GetItemText(int row, int column) const
{
    // item() gives null for a position outside the model as well as for an empty cell, so both
    // read as an empty string.
    const QStandardItem* cell = model_.item(row, column);
    return cell ? cell->text() : QString();
}

bool CSkinListCtrl::DeleteItem(int row)
{
    if (row < 0 || row >= model_.rowCount())
        return false;
    if (hot_ == row)
        hot_ = -1;
    return model_.removeRow(row);
}

void CSkinListCtrl::DeleteAllItems()
{
    hot_ = -1;
    // Removing the rows keeps the columns and their headings, which clear() would drop.
    model_.removeRows(0, model_.rowCount());
}

bool CSkinListCtrl::IsItemSelected(int row) const
{
    return selectionModel() && selectionModel()->isRowSelected(row, QModelIndex());
}

void CSkinListCtrl::SelectItem(int row, bool select)
{
    const QModelIndex index = model_.index(row, 0);
    if (!index.isValid())
        return;
    // The Rows flag extends the change to all columns, as isRowSelected, used by IsItemSelected
    // and the painting, asks about the whole row.
    selectionModel()->select(index, (select ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
                                        QItemSelectionModel::Rows);
}

QRect CSkinListCtrl::RowRect(int row) const
{
    if (icons_) {
        const QRect item = icons_->visualRect(model_.index(row, 0));
        return item.isValid() ? item.translated(icons_->viewport()->mapTo(this, QPoint())) : QRect();
    }
    const QRect cell = visualRect(model_.index(row, 0));
    if (!cell.isValid())
        return QRect();
    // visualRect covers one cell in viewport coordinates. The row is widened to the viewport and
    // then moved: a cell at y 40 in a viewport at (0, 24) gives a row at y 64.
    return QRect(0, cell.y(), viewport()->width(), cell.height()).translated(viewport()->pos());
}

QString CSkinListCtrl::TipTextOf(int row, int column)
{
    QString text = GetItemText(row, column);
    // The window may change the text in place, so the length is cut only after this call.
    if (ISkinWindow* window = SkinWindowOf(this))
        window->GetTipText(text, this);
    return text.left(kMaxTipText);
}

SkinPaintMode CSkinListCtrl::PaintModeNow() const
{
    // Without artwork behind the rows there is nothing to draw them over.
    if (!normal_ || !normal_->isUsable())
        return SkinPaintMode::Standard;
    ISkinWindow* window = SkinWindowOf(this);
    // The window is asked anew on each call, and with custom rows on drawRow calls this for every
    // row. A true answer leaves the painting to Qt.
    if (window && window->PaintChild(const_cast<CSkinListCtrl*>(this)))
        return SkinPaintMode::Standard;
    return SkinPaintMode::Surface;
}

void CSkinListCtrl::DrawSkin(const DrawItemRecord& record)
{
    QPainter& p = *record.hDC;
    // Qt's own painting lays out pending rows first; drawing them needs the same.
    executeDelayedItemsLayout();
    // The artwork belongs to the whole control, header included; the rows show its part
    // below the header.
    p.save();
    // The painter starts at the viewport's corner. With the viewport at (0, 24) this moves the
    // origin up 24 pixels, to the control's own corner.
    p.translate(-viewport()->pos());
    DrawArtwork(p);
    p.restore();

    const QRegion all(viewport()->rect());
    if (customRows_) {
        // drawRow sets neither font nor pen, so both are set here before drawTree calls it.
        p.setFont(rowFont_ ? *rowFont_ : font());
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
        drawTree(&p, all);
        return;
    }
    // Qt's rows over white, then the white left out so that the artwork shows through.
    QImage rows(viewport()->size(), QImage::Format_RGB32);
    rows.fill(Qt::white);
    {
        QPainter rp(&rows);
        drawTree(&rp, all);
    }
    draw::DrawTransparent(&p, 0, 0, rows.width(), rows.height(), &rows, 0, 0, rows.width(),
                          rows.height(), kWhiteKey);
}

void CSkinListCtrl::DrawArtwork(QPainter& p) const
{
    DrawBackground(p, isEnabled() ? normal_.get() : disabled_.get());
}

bool CSkinListCtrl::DrawItemBackground(QPainter& p, int row, const QRect& rect) const
{
    if (ISkinWindow* window = SkinWindowOf(this)) {
        DrawItemRecord record;
        record.CtlType = ODT_LISTVIEW;
        record.CtlID = ControlIdOf(this);
        record.itemID = row;
        record.hwndItem = const_cast<CSkinListCtrl*>(this);
        record.hDC = &p;
        record.rcItem = rect;
        // A row with no user data yields 0 here.
        record.itemData = model_.data(model_.index(row, 0), Qt::UserRole).value<quintptr>();
        if (window->DrawChild(record.CtlID, record))
            return true;
    }
    // Selection wins over the hot colour when a row has both, and a row with neither leaves the
    // artwork visible.
    if (ShowsSelection() && selectionModel()->isRowSelected(row, QModelIndex()))
        p.fillRect(rect, selection_);
    else if (hotTracking_ && row == hot_)
        p.fillRect(rect, hotColor_);
    return false;
}

void CSkinListCtrl::drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const
{
    // drawTree calls this for both kinds of drawing, so the choice is made again here for each
    // row.
    if (!customRows_ || PaintModeNow() == SkinPaintMode::Standard) {
        QTreeView::drawRow(painter, option, index);
        return;
    }
    const int row = index.row();
    // Starting at 0 and as wide as the viewport, so that the row's colour runs on past the last
    // column.
    const QRect rowRect(0, option.rect.y(), viewport()->width(), option.rect.height());
    if (DrawItemBackground(*painter, row, rowRect))
        return;
    for (int c = 0; c < model_.columnCount(); ++c) {
        if (header_->isSectionHidden(c))
            continue;
        const int left = header_->sectionViewportPosition(c);
        // The margin is taken off the width as well, which keeps the right edge in place: a
        // section at 100 that is 80 wide gives a cell from 104, 76 wide.
        const QRect cell(left + kCellMargin, rowRect.y(), header_->sectionSize(c) - kCellMargin,
                         rowRect.height());
        DrawCellText(*painter, cell, GetItemText(row, c));
    }
}

QModelIndex CSkinListCtrl::indexAt(const QPoint& point) const
{
    const QModelIndex index = QTreeView::indexAt(point);
    if (index.isValid() || model_.columnCount() == 0 || point.x() < 0 || point.x() >= viewport()->width())
        return index;
    // header_->count() - 1 is a visual position, while the section calls below take a logical
    // index.
    const int last = header_->logicalIndex(header_->count() - 1);
    if (point.x() < header_->sectionViewportPosition(last))
        return index;
    // Asks again at the left edge of the last column, at the same height: with that column
    // starting at 120, a point at x 300 is tried at x 120. Below the last row this still finds
    // nothing.
    return QTreeView::indexAt(QPoint(header_->sectionViewportPosition(last), point.y()));
}

void CSkinListCtrl::SetHot(int row)
{
    if (row == hot_)
        return;
    // Kept even with hot tracking off, so HotItem() stays current; only the repaint is skipped.
    hot_ = row;
    if (!hotTracking_)
        return;
    viewport()->update();
    if (icons_)
        icons_->viewport()->update();
}

void CSkinListCtrl::mouseMoveEvent(QMouseEvent* event)
{
    // An invalid index has row -1, which is also the value for no hot row.
    SetHot(indexAt(event->position().toPoint()).row());
    SkinControl::mouseMoveEvent(event);
}

bool CSkinListCtrl::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Leave)
        SetHot(-1);
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = indexAt(help->pos());
        if (!toolTips_ || !index.isValid()) {
            QToolTip::hideText();
            event->ignore();
            return true;
        }
        // Right of the last section the header answers -1, which the std::max below turns into
        // column 0.
        const int column = header_->logicalIndexAt(help->pos().x());
        const QString text = TipTextOf(index.row(), std::max(0, column));
        QRect area = visualRect(index);
        // The tip stays up while the pointer is within this area, here the full width of the row.
        area.setLeft(0);
        area.setWidth(viewport()->width());
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, viewport(), area);
        return true;
    }
    return SkinControl::viewportEvent(event);
}

QWidget* CreateSkinListCtrl(const skin::ControlRecord& record, const CreateContext& ctx)
{
    // Unchecked cast: the caller must pass a record that really is a ListCtrlRecord.
    const auto& r = static_cast<const skin::ListCtrlRecord&>(record);
    auto* list = MakeSkinControl<CSkinListCtrl>(r, ctx, r.IsTabStop != 0);
    list->setProperty("listStyle", r.ListStyle);
    // Has to come before SetViewStyle, which hides the header again for the icon styles.
    list->header()->setVisible(!r.IsNoHeader);
    list->header()->setSectionsClickable(!r.IsNoSortHeader);
    list->SetSortOrder(r.ListSort == skin::ListSort_Ascending    ? 1
                       : r.ListSort == skin::ListSort_Descending ? 2
                                                                 : 0);
    list->SetSingleSelection(r.IsSingleSel != 0);
    list->SetShowSelectionAlways(r.IsShowSelAlways != 0);
    list->SetEditLabels(r.IsEditLabels != 0);
    list->SetNoScroll(r.IsNoScroll != 0);
    list->SetViewStyle(r.ListStyle, r.ListAlign, r.IsAutoArrange != 0, r.IsNoLabelWrap != 0);
    auto cut = CutAtRect(ctx, r);
    list->SetImages(std::move(cut[0]), std::move(cut[3]));
    auto header = LoadNamedImages(ctx.skinFolder, r.HeaderBkN, r.HeaderBkH, r.HeaderBkS, r.HeaderBkD);
    list->SetHeaderImages(std::move(header[0]), std::move(header[1]), std::move(header[2]),
                          std::move(header[3]),
                          draw::LoadSkinImage(ctx.skinFolder, platform::ToQString(r.HeaderSeparatorBkN)));
    list->SetTag(platform::ToQString(r.Tag));
    return list;
}

}  // namespace runtime
