/*
 * Shows a tree whose rows are painted over the window's artwork, while Qt keeps the layout,
 * selection, editing and dragging. SetTreeStyle turns one word of style bits into Qt settings and
 * stores it in style_, which item insertion, hit testing, tips and painting read later. A paint
 * runs from DrawSkin through Qt's drawTree to drawRow, which offers the row to the skin window and
 * calls DrawTreeItem if that declines. TextRect is the shared measure: painting, indexAt and
 * TipTextAt start from it, so the label drawn and the label hit stay together.
 */
#include "runtime/controls/skin_tree.h"

#include "runtime/controls/control_support.h"
#include "runtime/controls/skin_header.h"

#include <QCursor>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QTreeWidgetItemIterator>

namespace runtime {

namespace {

// Pixels between an item's image and its text. TextRect, indexAt and DrawTreeItem must use the
// same gap, or clicks and painting drift apart.
constexpr int kImageGap = 2;

}  // namespace

CSkinTreeCtrl::CSkinTreeCtrl(QWidget* parent) : SkinControl(parent)
{
    InitSkin("SysTreeView32", kSkinHover | kSkinReportMouse);
    // Without tracking, Qt sends moves only while a button is held, and the hot item could not
    // follow the mouse.
    viewport()->setMouseTracking(true);
    setFrameShape(QFrame::NoFrame);
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAnimated(false);
    setUniformRowHeights(true);
    // This handler and the next test style_ when the signal arrives, so a later SetTreeStyle takes
    // effect without new connections.
    connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
        if (!(style_ & TVS_SINGLEEXPAND))
            return;
        // One open branch per level: opening an item closes its open siblings.
        QTreeWidgetItem* parent = item->parent() ? item->parent() : invisibleRootItem();
        // Closing a sibling emits itemCollapsed, not itemExpanded, so the handler does not set
        // itself off again.
        for (int i = 0; i < parent->childCount(); ++i)
            if (parent->child(i) != item && parent->child(i)->isExpanded())
                parent->child(i)->setExpanded(false);
    });
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        // A click opens a closed branch or closes an open one. Opening emits itemExpanded, so the
        // handler above then closes the siblings.
        if ((style_ & TVS_SINGLEEXPAND) && item->childCount() > 0)
            item->setExpanded(!item->isExpanded());
    });
}

CSkinTreeCtrl::~CSkinTreeCtrl() = default;

// Replaces the whole style word. To change one bit, pass TreeStyle() with that bit changed, or the
// other styles are lost.
void CSkinTreeCtrl::SetTreeStyle(unsigned style)
{
    style_ = style;
    // Roots are indented only where lines or buttons would reach them.
    setRootIsDecorated((style & TVS_LINESATROOT) && (style & (TVS_HASLINES | TVS_HASBUTTONS)));
    // A drag of an item begins (the skin window may take it up); nothing is dropped here.
    setDragEnabled(!(style & TVS_DISABLEDRAGDROP));
    setDragDropMode(style & TVS_DISABLEDRAGDROP ? QAbstractItemView::NoDragDrop : QAbstractItemView::DragOnly);
    // Mouse moves stop updating the hot item once track select is off, so its underline and hand
    // cursor are removed here.
    if (!(style & TVS_TRACKSELECT))
        SetHot(QModelIndex());
    for (QTreeWidgetItemIterator it(this); *it; ++it) {
        QTreeWidgetItem* item = *it;
        item->setFlags(style & TVS_CHECKBOXES ? item->flags() | Qt::ItemIsUserCheckable
                                              : item->flags() & ~Qt::ItemIsUserCheckable);
        // Writing the state back gives an item that had none an explicit Unchecked, which is what
        // checkState returns for missing data; a state already set is kept. Without the style the
        // role is emptied, as Qt takes an item with a check state as one with a check box.
        if (style & TVS_CHECKBOXES)
            item->setCheckState(0, item->checkState(0));
        else
            item->setData(0, Qt::CheckStateRole, QVariant());
    }
    // These triggers start an edit only on items that carry ItemIsEditable, which InsertItem sets
    // under the same style bit.
    setEditTriggers(style & TVS_EDITLABELS
                        ? QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked
                        : QAbstractItemView::NoEditTriggers);
    // Both bars are set from the style here, so a policy chosen earlier by a subclass or an owner
    // is overwritten and has to be set again after this call.
    const Qt::ScrollBarPolicy bars = style & TVS_NOSCROLL ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    setVerticalScrollBarPolicy(bars);
    setHorizontalScrollBarPolicy(bars);
    // With uniform heights Qt measures one row and uses its height for the rest, so size hints of
    // single items count only when this is off.
    setUniformRowHeights(!(style & TVS_NONEVENHEIGHT));
    viewport()->update();
}

void CSkinTreeCtrl::SetImages(draw::ImagePtr normal, draw::ImagePtr disabled)
{
    normal_ = std::move(normal);
    disabled_ = std::move(disabled);
    viewport()->update();
}

// The flags come from the style at the time of insertion and are built up from nothing, which
// leaves out the drop flag that a new QTreeWidgetItem has by default. A given `parent` has to be
// an item of this tree, which then owns the new one.
QTreeWidgetItem* CSkinTreeCtrl::InsertItem(const QString& text, QTreeWidgetItem* parent)
{
    auto* item = new QTreeWidgetItem(QStringList{text});
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (style_ & TVS_EDITLABELS)
        flags |= Qt::ItemIsEditable;
    if (!(style_ & TVS_DISABLEDRAGDROP))
        flags |= Qt::ItemIsDragEnabled;
    if (style_ & TVS_CHECKBOXES) {
        flags |= Qt::ItemIsUserCheckable;
        item->setCheckState(0, Qt::Unchecked);
    }
    item->setFlags(flags);
    if (parent)
        parent->addChild(item);
    else
        addTopLevelItem(item);
    return item;
}

// Only the vertical place comes from visualItemRect, whose left edge lies after the indentation.
// An item inside a closed branch has no valid rectangle and gives an empty one, for which an
// update repaints nothing.
QRect CSkinTreeCtrl::RowRect(const QTreeWidgetItem* item) const
{
    const QRect r = visualItemRect(item);
    return r.isValid() ? QRect(0, r.y(), viewport()->width(), r.height()) : QRect();
}

// No model index goes into this option, so the style would know of no check box or text; the parts
// that affect the placing are filled in by hand.
QStyleOptionViewItem CSkinTreeCtrl::OptionOf(const QTreeWidgetItem* item) const
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualItemRect(item);
    option.features |= QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.checkState = item->checkState(0);
    option.text = item->text(0);
    return option;
}

QRect CSkinTreeCtrl::CheckRect(const QTreeWidgetItem* item) const
{
    if (!item || !(style_ & TVS_CHECKBOXES) || !visualItemRect(item).isValid())
        return QRect();
    // Where Qt's item delegate takes a click as one on the check box.
    const QStyleOptionViewItem option = OptionOf(item);
    return style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, this);
}

// Takes the item's rectangle and moves its left edge past the check box and the image. With the
// item at 20, a check box ending at 34 and a focus margin of 2, the text starts at 34 + 1 + 3 =
// 38; a 16 pixel image moves it to 38 + 16 + 2 = 56. The right edge is the viewport's, not the
// column's.
QRect CSkinTreeCtrl::TextRect(const QTreeWidgetItem* item) const
{
    QRect r = visualItemRect(item);
    if (!r.isValid())
        return r;
    const QRect check = CheckRect(item);
    if (check.isValid()) {
        const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
        r.setLeft(std::max(r.left(), check.right() + 1 + margin));
    }
    if (!item->icon(0).isNull())
        r.setLeft(r.left() + iconSize().width() + kImageGap);
    r.setRight(viewport()->width() - 1);
    return r;
}

void CSkinTreeCtrl::DrawSkin(const DrawItemRecord& record)
{
    QPainter& p = *record.hDC;
    // drawTree paints from the rows as last laid out, so a pending layout has to run first, or
    // rows from before the change would be drawn.
    executeDelayedItemsLayout();
    ++paints_;
    if (normal_ && normal_->isUsable())
        DrawBackground(p, isEnabled() ? normal_.get() : disabled_.get());
    else
        p.fillRect(viewport()->rect(), palette().color(QPalette::Base));
    // drawRow hands this same painter to the skin window, so a row drawn there starts with the
    // tree's pen and font.
    p.setPen(isEnabled() ? textColor_ : disabledTextColor_);
    p.setFont(font());
    // Qt walks the visible rows only, the partly visible last one included.
    drawTree(&p, QRegion(viewport()->rect()));
}

void CSkinTreeCtrl::drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const
{
    const QRect row(0, option.rect.y(), viewport()->width(), option.rect.height());
    if (ISkinWindow* window = SkinWindowOf(this)) {
        DrawItemRecord record;
        record.CtlType = ODT_TREEVIEW;
        record.CtlID = ControlIdOf(this);
        // The mask keeps the id within a non-negative int.
        record.itemID = int(index.internalId() & 0x7FFFFFFF);
        record.hwndItem = const_cast<CSkinTreeCtrl*>(this);
        record.hDC = painter;
        record.rcItem = row;
        // An item without user data reports 0.
        record.itemData = index.data(Qt::UserRole).value<quintptr>();
        if (window->DrawChild(record.CtlID, record))
            return;
    }
    DrawTreeItem(*painter, index, row);
}

bool CSkinTreeCtrl::ShowsSelection() const
{
    return (style_ & TVS_SHOWSELALWAYS) || hasFocus();
}

// Qt's itemAt and its mouse handling come through this override, so narrowing the hit here also
// narrows clicks, tips and the hot item.
QModelIndex CSkinTreeCtrl::indexAt(const QPoint& point) const
{
    const QModelIndex index = QTreeWidget::indexAt(point);
    const QTreeWidgetItem* item = itemFromIndex(index);
    if (!item || (style_ & TVS_FULLROWSELECT))
        return index;
    // The label: from the check box (or the image, or the text) to the text's end.
    const QRect text = TextRect(item);
    int left = text.left();
    if (!item->icon(0).isNull())
        left -= iconSize().width() + kImageGap;
    if (const QRect check = CheckRect(item); check.isValid())
        left = std::min(left, check.left());
    // With the text at 40, 50 pixels wide, and a 16 pixel image, the hit runs from 40 - 18 = 22 to
    // 40 + 50 + 2 = 92; a check box at 4 would extend it left to 4.
    const int right = text.left() + fontMetrics().horizontalAdvance(item->text(0)) + kImageGap;
    return point.x() >= left && point.x() <= right ? index : QModelIndex();
}

QString CSkinTreeCtrl::TipTextAt(const QPoint& point) const
{
    // The item is found through indexAt, so without full-row select the space beside a label gives
    // no tip.
    const QTreeWidgetItem* item = itemAt(point);
    if ((style_ & TVS_NOTOOLTIPS) || !item)
        return QString();
    if (style_ & TVS_INFOTIP) {
        // An info tip for every item: its own tip text, else its label.
        const QString tip = item->toolTip(0);
        return tip.isEmpty() ? item->text(0) : tip;
    }
    // A tip only for a text the row cuts short, as a tree shows it.
    return fontMetrics().horizontalAdvance(item->text(0)) > TextRect(item).width() ? item->text(0) : QString();
}

void CSkinTreeCtrl::SetHot(const QModelIndex& index)
{
    // Mouse moves within one item end here, without a repaint or a cursor change.
    if (index == QModelIndex(hot_))
        return;
    // The old row must be marked for repainting while hot_ still names it. hot_ is a persistent
    // index, so it turns invalid by itself when its item is removed.
    if (hot_.isValid())
        viewport()->update(RowRect(itemFromIndex(hot_)));
    hot_ = index;
    if (index.isValid()) {
        viewport()->update(RowRect(itemFromIndex(index)));
        viewport()->setCursor(Qt::PointingHandCursor);
    } else {
        viewport()->unsetCursor();
    }
}

void CSkinTreeCtrl::scrollContentsBy(int dx, int dy)
{
    // The base class scrolls first, because indexAt below has to see the rows at their new places.
    SkinControl::scrollContentsBy(dx, dy);
    // The artwork stays where it is while the rows move: the whole view is drawn again, not
    // the pixels already shown moved along with their background.
    viewport()->update();
    // Another item may have come under the mouse.
    if ((style_ & TVS_TRACKSELECT) && viewport()->underMouse())
        SetHot(indexAt(viewport()->mapFromGlobal(QCursor::pos())));
}

void CSkinTreeCtrl::startDrag(Qt::DropActions)
{
    // Qt's own startDrag removes the dragged rows when the drop ends as a move; offering only a
    // copy rules that out.
    SkinControl::startDrag(Qt::CopyAction);
}

void CSkinTreeCtrl::focusInEvent(QFocusEvent* event)
{
    SkinControl::focusInEvent(event);
    // Without show-selection-always the fill depends on the focus, so the view is repainted when
    // the focus comes and, below, when it goes.
    if (!(style_ & TVS_SHOWSELALWAYS))
        viewport()->update();
}

void CSkinTreeCtrl::focusOutEvent(QFocusEvent* event)
{
    SkinControl::focusOutEvent(event);
    if (!(style_ & TVS_SHOWSELALWAYS))
        viewport()->update();
}

void CSkinTreeCtrl::DrawTreeItem(QPainter& p, const QModelIndex& index, const QRect& row) const
{
    if (ShowsSelection() && selectionModel()->isSelected(index))
        p.fillRect(row, selection_);
    const QTreeWidgetItem* item = itemFromIndex(index);
    if (!item)
        return;
    const QRect text = TextRect(item);
    const QIcon icon = item->icon(0);
    if (!icon.isNull()) {
        const QSize size = iconSize();
        // Centres the image in the row, but never above its top: in a 16 pixel row a 32 pixel
        // image would start 8 pixels too high, so it starts at the top instead.
        const int y = std::max(row.top(), row.top() + (row.height() - size.height()) / 2);
        icon.paint(&p, QRect(text.left() - size.width() - kImageGap, y, size.width(), size.height()));
    }
    // Restoring afterwards keeps the hot item's underline from carrying over to the next rows.
    p.save();
    p.setPen(isEnabled() ? textColor_ : disabledTextColor_);
    if (index == QModelIndex(hot_)) {
        QFont hot = p.font();
        hot.setUnderline(true);
        p.setFont(hot);
    }
    DrawCellText(p, QRect(text.left(), row.top(), text.width(), row.height()), item->text(0));
    p.restore();
}

bool CSkinTreeCtrl::viewportEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::ToolTip: {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString tip = TipTextAt(help->pos());
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, viewport(), RowRect(itemAt(help->pos())));
        // The event ends here, so Qt's item delegate does not put up a tip of its own as well.
        return true;
    }
    case QEvent::MouseMove:
        // The move still goes on to the base class below, which needs it for selecting and
        // dragging.
        if (style_ & TVS_TRACKSELECT)
            SetHot(indexAt(static_cast<QMouseEvent*>(event)->position().toPoint()));
        break;
    case QEvent::Leave:
        SetHot(QModelIndex());
        break;
    default:
        break;
    }
    return SkinControl::viewportEvent(event);
}

QWidget* CreateSkinTreeCtrl(const skin::ControlRecord& record, const CreateContext& ctx)
{
    const auto& r = static_cast<const skin::TreeCtrlRecord&>(record);
    auto* tree = MakeSkinControl<CSkinTreeCtrl>(r, ctx, r.IsTabStop != 0);
    // Two entries are inverted: the record says that scrolling and tips are on, while the style
    // bits say that they are off.
    struct Flag {
        bool on;
        unsigned style;
    } flags[] = {
        {r.IsCheckBoxed != 0, TVS_CHECKBOXES},   {r.IsDisDragDrop != 0, TVS_DISABLEDRAGDROP},
        {r.IsEditLabels != 0, TVS_EDITLABELS},   {r.IsFullRowSel != 0, TVS_FULLROWSELECT},
        {r.IsHasButtons != 0, TVS_HASBUTTONS},   {r.IsHasLines != 0, TVS_HASLINES},
        {r.IsInfoTip != 0, TVS_INFOTIP},         {r.IsLineAtRoot != 0, TVS_LINESATROOT},
        {r.IsNonEvenHeight != 0, TVS_NONEVENHEIGHT}, {r.IsScroll == 0, TVS_NOSCROLL},
        {r.IsShowSelAlways != 0, TVS_SHOWSELALWAYS}, {r.IsSingleExpand != 0, TVS_SINGLEEXPAND},
        {r.IsTooltips == 0, TVS_NOTOOLTIPS},     {r.IsTrackSel != 0, TVS_TRACKSELECT},
    };
    unsigned style = 0;
    for (const Flag& f : flags)
        if (f.on)
            style |= f.style;
    tree->SetTreeStyle(style);
    auto cut = CutAtRect(ctx, r);
    tree->SetImages(std::move(cut[0]), std::move(cut[3]));
    return tree;
}

}  // namespace runtime
