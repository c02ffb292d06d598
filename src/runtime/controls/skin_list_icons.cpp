#include "runtime/controls/skin_list_icons.h"

#include "runtime/controls/skin_control.h"
#include "runtime/controls/skin_list.h"

#include <QDragEnterEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace runtime {

namespace {

// The system's icon spacing and image sizes at 96 dots per inch.
constexpr QSize kIconSpacing(76, 76);
constexpr QSize kLargeIcon(32, 32);
constexpr QSize kSmallIcon(16, 16);

}  // namespace

IconViewLayout IconViewLayoutFor(int listStyle, int listAlign, bool autoArrange, bool noLabelWrap)
{
    IconViewLayout layout;
    if (listStyle == skin::ListStyle_List) {
        layout.iconSize = kSmallIcon;
        return layout;
    }
    layout.flow = listAlign == skin::ListAlign_Left ? QListView::TopToBottom : QListView::LeftToRight;
    if (!autoArrange)
        layout.resizeMode = QListView::Fixed;
    if (listStyle == skin::ListStyle_SmallIcon) {
        layout.iconSize = kSmallIcon;
        return layout;
    }
    // Qt places items freely in its icon mode only (elsewhere a drag reorders the rows).
    if (!autoArrange)
        layout.movement = QListView::Free;
    layout.mode = QListView::IconMode;
    layout.iconSize = kLargeIcon;
    layout.gridSize = kIconSpacing;
    layout.wordWrap = !noLabelWrap;
    return layout;
}

CSkinListItemDelegate::CSkinListItemDelegate(CSkinListCtrl* list, QObject* parent)
    : QStyledItemDelegate(parent), list_(list)
{
}

void CSkinListItemDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (qobject_cast<const QListView*>(option->widget))
        option->features |= QStyleOptionViewItem::HasDecoration;
}

void CSkinListItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const
{
    if (!list_->CustomRowDrawing() || !list_->PaintsOverArtwork()) {
        QStyleOptionViewItem shown(option);
        if (!list_->ShowsSelection())
            shown.state &= ~QStyle::State_Selected;
        QStyledItemDelegate::paint(painter, shown, index);
        return;
    }
    if (list_->DrawItemBackground(*painter, index.row(), option.rect))
        return;
    // The list's fill stands for the selection and the hot item; Qt draws the image and label.
    QStyleOptionViewItem plain(option);
    plain.state &= ~(QStyle::State_Selected | QStyle::State_MouseOver | QStyle::State_HasFocus);
    QStyledItemDelegate::paint(painter, plain, index);
}

CSkinListIconView::CSkinListIconView(CSkinListCtrl* list) : QListView(list), list_(list)
{
    setFrameShape(QFrame::NoFrame);
    setItemDelegate(new CSkinListItemDelegate(list, this));
    setUniformItemSizes(false);
    setSpacing(2);
    viewport()->setMouseTracking(true);
    // Nothing fills the viewport but the artwork; unfilled, a scroll repaints it whole
    // instead of moving the artwork with the items.
    viewport()->setAutoFillBackground(false);
}

void CSkinListIconView::SetLayout(const IconViewLayout& layout)
{
    // The view mode first: it resets the flow, movement and wrapping.
    setViewMode(layout.mode);
    setFlow(layout.flow);
    setWrapping(true);
    setMovement(layout.movement);
    setResizeMode(layout.resizeMode);
    setWordWrap(layout.wordWrap);
    setTextElideMode(Qt::ElideRight);
    setIconSize(layout.iconSize);
    setGridSize(layout.gridSize);
    // Dragging items to new places is the icon views' own; the list takes no drops.
    setDragEnabled(layout.movement == QListView::Free);
    viewport()->update();
}

void CSkinListIconView::paintEvent(QPaintEvent* event)
{
    {
        QPainter p(viewport());
        if (list_->PaintsOverArtwork())
            list_->DrawArtwork(p);
        else
            p.fillRect(event->rect(), palette().color(QPalette::Base));
    }
    QListView::paintEvent(event);
}

void CSkinListIconView::focusInEvent(QFocusEvent* event)
{
    QListView::focusInEvent(event);
    list_->FocusChanged();
}

void CSkinListIconView::focusOutEvent(QFocusEvent* event)
{
    QListView::focusOutEvent(event);
    list_->FocusChanged();
}

void CSkinListIconView::scrollContentsBy(int dx, int dy)
{
    QListView::scrollContentsBy(dx, dy);
    // The artwork stays where it is while the items move.
    viewport()->update();
}

void CSkinListIconView::startDrag(Qt::DropActions)
{
    QListView::startDrag(Qt::CopyAction);
}

bool CSkinListIconView::viewportEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        // Only the view's own icons are dropped here.
        if (static_cast<QDropEvent*>(event)->source() != this) {
            event->ignore();
            return true;
        }
        break;
    case QEvent::MouseMove:
        list_->SetHot(indexAt(static_cast<QMouseEvent*>(event)->position().toPoint()).row());
        break;
    case QEvent::Leave:
        list_->SetHot(-1);
        break;
    case QEvent::ToolTip: {
        auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = indexAt(help->pos());
        const QString text = index.isValid() && list_->ToolTipsEnabled() ? list_->TipTextOf(index.row(), 0) : QString();
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, viewport(), visualRect(index));
        return true;
    }
    default:
        break;
    }
    if (!SkinControlCore::IsMouseInput(event))
        return QListView::viewportEvent(event);
    // The list reports what the mouse does here as its own.
    const QPoint offset = viewport()->mapTo(list_, QPoint());
    list_->BeforeViewInput(event, offset);
    const bool handled = QListView::viewportEvent(event);
    list_->AfterViewInput(event);
    return handled;
}

}  // namespace runtime
