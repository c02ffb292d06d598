#include "runtime/controls/skin_tree.h"

#include "runtime/controls/control_support.h"
#include "runtime/controls/skin_header.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace runtime {

namespace {

constexpr int kImageGap = 2;

}  // namespace

CSkinTreeCtrl::CSkinTreeCtrl(QWidget* parent) : SkinControl(parent)
{
    InitSkin("SysTreeView32", kSkinHover | kSkinReportMouse);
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
    connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
        if (!(style_ & TVS_SINGLEEXPAND))
            return;
        // One open branch per level: opening an item closes its open siblings.
        QTreeWidgetItem* parent = item->parent() ? item->parent() : invisibleRootItem();
        for (int i = 0; i < parent->childCount(); ++i)
            if (parent->child(i) != item && parent->child(i)->isExpanded())
                parent->child(i)->setExpanded(false);
    });
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        if ((style_ & TVS_SINGLEEXPAND) && item->childCount() > 0)
            item->setExpanded(!item->isExpanded());
    });
}

CSkinTreeCtrl::~CSkinTreeCtrl() = default;

void CSkinTreeCtrl::SetTreeStyle(unsigned style)
{
    style_ = style;
    // Roots are indented only where lines or buttons would reach them.
    setRootIsDecorated((style & TVS_LINESATROOT) && (style & (TVS_HASLINES | TVS_HASBUTTONS)));
    setEditTriggers(style & TVS_EDITLABELS
                        ? QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked
                        : QAbstractItemView::NoEditTriggers);
    const Qt::ScrollBarPolicy bars = style & TVS_NOSCROLL ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    setVerticalScrollBarPolicy(bars);
    setHorizontalScrollBarPolicy(bars);
    setUniformRowHeights(!(style & TVS_NONEVENHEIGHT));
    viewport()->update();
}

void CSkinTreeCtrl::SetImages(draw::ImagePtr normal, draw::ImagePtr disabled)
{
    normal_ = std::move(normal);
    disabled_ = std::move(disabled);
    viewport()->update();
}

QTreeWidgetItem* CSkinTreeCtrl::InsertItem(const QString& text, QTreeWidgetItem* parent)
{
    auto* item = new QTreeWidgetItem(QStringList{text});
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (style_ & TVS_EDITLABELS)
        flags |= Qt::ItemIsEditable;
    item->setFlags(flags);
    if (parent)
        parent->addChild(item);
    else
        addTopLevelItem(item);
    return item;
}

QRect CSkinTreeCtrl::RowRect(const QTreeWidgetItem* item) const
{
    const QRect r = visualItemRect(item);
    return r.isValid() ? QRect(0, r.y(), viewport()->width(), r.height()) : QRect();
}

QRect CSkinTreeCtrl::TextRect(const QTreeWidgetItem* item) const
{
    QRect r = visualItemRect(item);
    if (!r.isValid())
        return r;
    if (!item->icon(0).isNull())
        r.setLeft(r.left() + iconSize().width() + kImageGap);
    r.setRight(viewport()->width() - 1);
    return r;
}

void CSkinTreeCtrl::DrawSkin(const DrawItemRecord& record)
{
    QPainter& p = *record.hDC;
    executeDelayedItemsLayout();
    ++paints_;
    if (normal_ && normal_->isUsable())
        DrawBackground(p, isEnabled() ? normal_.get() : disabled_.get());
    else
        p.fillRect(viewport()->rect(), palette().color(QPalette::Base));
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
        record.itemID = int(index.internalId() & 0x7FFFFFFF);
        record.hwndItem = const_cast<CSkinTreeCtrl*>(this);
        record.hDC = painter;
        record.rcItem = row;
        record.itemData = index.data(Qt::UserRole).value<quintptr>();
        if (window->DrawChild(record.CtlID, record))
            return;
    }
    DrawTreeItem(*painter, index, row);
}

void CSkinTreeCtrl::DrawTreeItem(QPainter& p, const QModelIndex& index, const QRect& row) const
{
    if (selectionModel()->isSelected(index))
        p.fillRect(row, selection_);
    const QTreeWidgetItem* item = itemFromIndex(index);
    if (!item)
        return;
    const QRect text = TextRect(item);
    const QIcon icon = item->icon(0);
    if (!icon.isNull()) {
        const QSize size = iconSize();
        const int y = std::max(row.top(), row.top() + (row.height() - size.height()) / 2);
        icon.paint(&p, QRect(text.left() - size.width() - kImageGap, y, size.width(), size.height()));
    }
    p.save();
    p.setPen(isEnabled() ? textColor_ : disabledTextColor_);
    DrawCellText(p, QRect(text.left(), row.top(), text.width(), row.height()), item->text(0));
    p.restore();
}

bool CSkinTreeCtrl::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QTreeWidgetItem* item = itemAt(help->pos());
        // A tip only for a text the row cuts short, as a tree shows it.
        if (!(style_ & TVS_NOTOOLTIPS) && item &&
            fontMetrics().horizontalAdvance(item->text(0)) > TextRect(item).width())
            QToolTip::showText(help->globalPos(), item->text(0), viewport(), RowRect(item));
        else
            QToolTip::hideText();
        return true;
    }
    return SkinControl::viewportEvent(event);
}

QWidget* CreateSkinTreeCtrl(const skin::ControlRecord& record, const CreateContext& ctx)
{
    const auto& r = static_cast<const skin::TreeCtrlRecord&>(record);
    auto* tree = MakeSkinControl<CSkinTreeCtrl>(r, ctx, r.IsTabStop != 0);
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
