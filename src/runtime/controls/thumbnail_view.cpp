/*
 * Shows items either as a grid of cells or as one text row each, and handles their selection,
 * focus, hover, rubber band, scrolling and painting. Geometry comes from layout_, which
 * UpdateLayout refits to the widget's size and the item count, so a change to either goes through
 * Refresh before hit tests and drawing rely on it. Mouse and keyboard selection both end in
 * ChangeState, which asks the parent window before a state changes and tells it afterwards. The
 * bar, the wheel and the arrow keys scroll through SetScroll, which clamps to the existing rows.
 * Painting offers each item to the parent first and draws it here only if the parent declines.
 */
#include "runtime/controls/thumbnail_view.h"

#include "platform/font_color.h"
#include "runtime/controls/control_support.h"
#include "skin/encodings.h"
#include "runtime/controls/scroll_bar_ex.h"
#include "runtime/draw/offscreen_surface.h"
#include "runtime/draw/stretch.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace runtime {

namespace {

// Longest tool tip, in QString's 16-bit units; ToolTipTextOf cuts off the rest without an
// ellipsis.
constexpr int kTipLength = 79;

// Gives the virtual key code the parent receives with LVN_KEYDOWN. A key without an entry gives 0
// and is still reported.
int VirtualKeyOf(int key)
{
    switch (key) {
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Return: case Qt::Key_Enter: return 0x0D;
    case Qt::Key_Escape: return 0x1B;
    case Qt::Key_Space: return 0x20;
    case Qt::Key_PageUp: return 0x21;
    case Qt::Key_PageDown: return 0x22;
    case Qt::Key_End: return 0x23;
    case Qt::Key_Home: return 0x24;
    case Qt::Key_Delete: return 0x2E;
    case Qt::Key_Tab: return 0x09;
    case Qt::Key_Backspace: return 0x08;
    default: break;
    }
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return key;  // the same codes
    // Both numberings run without gaps, so the distance from F1 carries over: F5 gives 0x70 + 4 =
    // 0x74.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return 0x70 + (key - Qt::Key_F1);
    return 0;
}

bool IsArrow(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

// A rectangle that was never set comes back null, which DrawItem sees as empty and so leaves out
// that thumbnail or label.
QRect Offset(const std::optional<QRect>& r, QPoint by)
{
    return r ? r->translated(by) : QRect();
}

}  // namespace

CSkinThumbnailView::CSkinThumbnailView(QWidget* parent) : SkinControl(parent)
{
    InitSkin("SysThumbnailView32", kSkinReportMouse);
    // The bar stays hidden until UpdateScrollBar finds more rows than fit. What it reports arrives
    // in ChildScroll, which compares the sender with bar_.
    bar_ = new CScrollBarEx;
    bar_->Create(SBS_VERT, QRect(), this, 1);
    bar_->hide();
}

CSkinThumbnailView::~CSkinThumbnailView() = default;

// Without a parent nothing is changed. Qt hides a widget whose parent changes, and nothing here
// shows it again.
bool CSkinThumbnailView::Create(unsigned style, const QRect& rect, QWidget* parent, int id)
{
    if (!parent)
        return false;
    setParent(parent);
    SetControlId(this, id);
    setGeometry(rect);
    SetViewStyle(style);
    return true;
}

// Choose the style before the item bitmaps and the cell size: in list style SetItemBkBitmaps
// leaves the layout's background sizes alone and SetItemSize refuses.
void CSkinThumbnailView::SetViewStyle(unsigned style)
{
    layout_.listStyle = (style & THS_LISTSTYLE) == THS_LISTSTYLE;
    singleSel_ = (style & THS_SINGLESEL) != 0;
    Refresh();
}

// ---- configuration ----

bool CSkinThumbnailView::SetItemBkBitmaps(const QImage& n, const QImage& h, const QImage& s)
{
    // The three bitmaps are taken together or not at all, so one null image keeps the former set.
    if (n.isNull() || h.isNull() || s.isNull())
        return false;
    itemBk_[0] = n;
    itemBk_[1] = h;
    itemBk_[2] = s;
    // The selected bitmap's size is not stored: DrawItem draws it with the normal one's size.
    if (!layout_.listStyle) {
        layout_.normalBk = n.size();
        layout_.highlightBk = h.size();
    }
    Refresh();
    return true;
}

bool CSkinThumbnailView::SetItemSize(int width, int height)
{
    if (layout_.listStyle || width < 1 || height < 1)
        return false;
    layout_.cell = QSize(width, height);
    // A background size still unknown is derived from the cell: 140 x 140 gives 140 x 138. One
    // already set, by a bitmap or an earlier call, stays when the cell size changes.
    if (layout_.normalBk.width() < 0 || layout_.normalBk.height() < 0)
        layout_.normalBk = QSize(width, height - 2);
    if (layout_.highlightBk.width() < 0 || layout_.highlightBk.height() < 0)
        layout_.highlightBk = QSize(width, height - 2);
    itemSizeSet_ = true;
    Refresh();
    return true;
}

// An empty optional keeps the rectangle set before. The rectangles are relative to the top left
// corner of the item's background, not to the view.
void CSkinThumbnailView::SetRects(std::optional<QRect> thumbN, std::optional<QRect> thumbH,
                                  std::optional<QRect> labelN, std::optional<QRect> labelH)
{
    if (thumbN) thumbRect_[0] = thumbN;
    if (thumbH) thumbRect_[1] = thumbH;
    if (labelN) labelRect_[0] = labelN;
    if (labelH) labelRect_[1] = labelH;
    rectsSet_ = true;
    update();
}

bool CSkinThumbnailView::SetRowHeight(int height)
{
    if (height < 1)
        return false;
    layout_.rowHeight = height;
    Refresh();
    return true;
}

void CSkinThumbnailView::SetBkImage(draw::ImagePtr image, bool deleteOld)
{
    // A null image removes the background only together with deleteOld; without it the call leaves
    // the old one in place.
    if (image || deleteOld)
        background_ = std::move(image);
    update();
}

// ---- items ----

int CSkinThumbnailView::InsertItem(int index, const QString& text)
{
    // An index out of range goes to the nearest end: -1 inserts at the front, a too large one
    // appends.
    const int at = std::clamp(index, 0, GetItemCount());
    items_.insert(items_.begin() + at, Item{text, QImage(), 0, 0});
    // Indexes at or after the insertion move up by one.
    for (int* i : {&hot_, &anchor_, &focus_})
        if (*i >= at)
            ++*i;
    // Sent when the item and the shifted indexes are in place, so the parent can already query the
    // new item by its index.
    Notify(LVN_INSERTITEM, at);
    Refresh();
    return at;
}

bool CSkinThumbnailView::DeleteItem(int index)
{
    if (index < 0 || index >= GetItemCount())
        return false;
    // Sent before the erase, while the index still names the item and its data can go along in
    // lParam.
    Notify(LVN_DELETEITEM, index);
    items_.erase(items_.begin() + index);
    // These indexes have to follow their items: after deleting 2, a focus at 5 becomes 4, and a
    // focus at 2 becomes -1.
    for (int* i : {&hot_, &anchor_, &focus_}) {
        if (*i == index)
            *i = -1;
        else if (*i > index)
            --*i;
    }
    Refresh();
    return true;
}

void CSkinThumbnailView::DeleteAllItems()
{
    // Sent while the items still exist. It names no item, so iItem is -1 and lParam 0.
    Notify(LVN_DELETEALLITEMS);
    items_.clear();
    hot_ = anchor_ = focus_ = -1;
    Refresh();
}

QString CSkinThumbnailView::GetItemText(int index) const
{
    return index >= 0 && index < GetItemCount() ? items_[size_t(index)].text : QString();
}

// The pointer leads into items_, so it holds only until the next insertion or deletion. An item
// without a bitmap gives null, like an index out of range.
const QImage* CSkinThumbnailView::GetItemBitmap(int index) const
{
    if (index < 0 || index >= GetItemCount() || items_[size_t(index)].bitmap.isNull())
        return nullptr;
    return &items_[size_t(index)].bitmap;
}

void CSkinThumbnailView::SetItemBitmap(int index, const QImage& bitmap)
{
    if (index < 0 || index >= GetItemCount())
        return;
    items_[size_t(index)].bitmap = bitmap;
    update();
}

// Answers 0 for an index out of range; Notify depends on this when it reports item -1.
quintptr CSkinThumbnailView::GetItemData(int index) const
{
    return index >= 0 && index < GetItemCount() ? items_[size_t(index)].data : 0;
}

void CSkinThumbnailView::SetItemData(int index, quintptr value)
{
    if (index >= 0 && index < GetItemCount())
        items_[size_t(index)].data = value;
}

// Calls the parent directly, so its handler runs, and may call back into the view, before this
// returns. Without a skin window the answer is 0, which counts as consent.
std::intptr_t CSkinThumbnailView::Notify(int code, int item, unsigned newState, unsigned oldState, int key)
{
    ISkinWindow* window = SkinWindowOf(this);
    if (!window)
        return 0;
    NotifyRecord record;
    record.hwndFrom = this;
    record.idFrom = ControlIdOf(this);
    record.code = code;
    record.iItem = item;
    record.uNewState = newState;
    record.uOldState = oldState;
    record.uChanged = (code == LVN_ITEMCHANGING || code == LVN_ITEMCHANGED) ? LVIF_STATE : 0;
    record.wVKey = key;
    record.lParam = GetItemData(item);
    return window->ChildNotify(record);
}

// Replaces only the bits in mask: state 0x3 with state 0 and mask 0x2 becomes 0x1. The index must
// be valid, as it is not checked here. A state that stays the same succeeds without notifying; a
// nonzero answer to LVN_ITEMCHANGING stops the change and gives false.
bool CSkinThumbnailView::ChangeState(int index, unsigned state, unsigned mask)
{
    Item& item = items_[size_t(index)];
    const unsigned next = (item.state & ~mask) | (state & mask);
    if (next == item.state)
        return true;
    if (Notify(LVN_ITEMCHANGING, index, next, item.state) != 0)
        return false;
    // Kept for LVN_ITEMCHANGED, which reports both states. The nested call below only clears the
    // focus bit, so it cannot nest any deeper.
    const unsigned old = item.state;
    // One item has the focus: taking it moves it off the one that had it.
    if ((next & LVIS_FOCUSED) && !(old & LVIS_FOCUSED) && focus_ >= 0 && focus_ != index)
        ChangeState(focus_, 0, LVIS_FOCUSED);
    // focus_ follows the focus bit. When the focus moves, the old item's nested call has already
    // set focus_ to -1, and the new item claims it here.
    item.state = next;
    if (next & LVIS_FOCUSED)
        focus_ = index;
    else if (focus_ == index)
        focus_ = -1;
    Notify(LVN_ITEMCHANGED, index, next, old);
    return true;
}

bool CSkinThumbnailView::SetItemState(int index, unsigned state, unsigned mask)
{
    mask &= LVIS_SELECTED | LVIS_FOCUSED;
    if (index == -1) {
        // Using &= rather than && means a refusal does not end the loop: the remaining items are
        // still changed, and the result tells whether all agreed.
        bool all = true;
        for (int i = 0; i < GetItemCount(); ++i)
            all &= ChangeState(i, state, mask);
        update();
        return all;
    }
    if (index < 0 || index >= GetItemCount())
        return false;
    const bool done = ChangeState(index, state, mask);
    update();
    return done;
}

unsigned CSkinThumbnailView::GetItemState(int index, unsigned mask) const
{
    return index >= 0 && index < GetItemCount() ? items_[size_t(index)].state & mask : 0;
}

// The indexes come in ascending order; EndRubberBand takes the first as the topmost item.
std::vector<int> CSkinThumbnailView::SelectedItems() const
{
    std::vector<int> out;
    for (int i = 0; i < GetItemCount(); ++i)
        if (items_[size_t(i)].state & LVIS_SELECTED)
            out.push_back(i);
    return out;
}

// A negative index removes the focus, and one past the end changes nothing. If the parent refuses
// the new item, the focus stays where it was.
void CSkinThumbnailView::SetFocusItem(int index)
{
    if (index < 0) {
        if (focus_ >= 0)
            ChangeState(focus_, 0, LVIS_FOCUSED);
        focus_ = -1;
    } else if (index < GetItemCount()) {
        ChangeState(index, LVIS_FOCUSED, LVIS_FOCUSED);
    }
    update();
}

QString CSkinThumbnailView::ToolTipTextOf(int index) const
{
    return GetItemText(index).left(kTipLength);
}

QRect CSkinThumbnailView::RubberBand() const
{
    // Normalizing gives a proper rectangle for a drag up or to the left as well.
    return rubberBand_ ? QRect(gestureStart_, bandEnd_).normalized() : QRect();
}

// ---- selection ----

void CSkinThumbnailView::ClearSelection()
{
    for (int i = 0; i < GetItemCount(); ++i)
        if (items_[size_t(i)].state & LVIS_SELECTED)
            ChangeState(i, 0, LVIS_SELECTED);
}

// An item already in the right state causes no notification. An index that matches no item leaves
// nothing selected.
void CSkinThumbnailView::SelectOnly(int index)
{
    for (int i = 0; i < GetItemCount(); ++i)
        ChangeState(i, i == index ? LVIS_SELECTED : 0, LVIS_SELECTED);
}

// The ends may come in either order: an anchor at 5 and a press on 2 select 2 to 5, and everything
// outside is deselected.
void CSkinThumbnailView::SelectRange(int from, int to)
{
    const int lo = std::min(from, to), hi = std::max(from, to);
    for (int i = 0; i < GetItemCount(); ++i)
        ChangeState(i, (i >= lo && i <= hi) ? LVIS_SELECTED : 0, LVIS_SELECTED);
}

// What a press on `item` does to the selection (the keyboard moves select the same way).
void CSkinThumbnailView::SelectAsPress(int item, Qt::KeyboardModifiers modifiers)
{
    if (item < 0) {
        ClearSelection();
        SetFocusItem(-1);
        return;
    }
    if (singleSel_) {
        SelectOnly(item);
    } else if (modifiers & Qt::ShiftModifier) {
        // The anchor stays put across Shift presses: from 3, Shift on 7 selects 3 to 7, then Shift
        // on 5 selects 3 to 5. Without an anchor the pressed item becomes one and is selected
        // alone.
        if (anchor_ < 0)
            anchor_ = item;
        SelectRange(anchor_, item);
    } else if (modifiers & Qt::ControlModifier) {
        // decided at the release
    } else if (!IsItemSelected(item)) {
        // A press on a selected item keeps the selection, so that it can be acted on whole.
        SelectOnly(item);
        anchor_ = item;
    }
    // Reached with Ctrl too, so with multiple selection a Ctrl arrow key moves the focus and
    // leaves the selection alone.
    SetFocusItem(item);
}

// ---- mouse ----

void CSkinThumbnailView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint pos = event->position().toPoint();
    setFocus(Qt::MouseFocusReason);
    // Drops what an earlier gesture left behind, such as one whose release never arrived. The new
    // gesture begins at the first move, not at this press.
    EndGesture();
    SelectAsPress(HitTest(pos), event->modifiers());
    Refresh();
}

// The release that follows still runs mouseReleaseEvent, so a double click with Ctrl held toggles
// the item twice.
void CSkinThumbnailView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Only reported (the base does that); a double click selects nothing more.
    event->accept();
}

void CSkinThumbnailView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    // Only the left button on its own makes a gesture; with a second button down, the move just
    // updates the hover.
    if (event->buttons() == Qt::LeftButton) {
        // The first move settles the gesture for its whole length: its start point, whether it
        // began on an item, and whether it is a band, which needs empty ground and multiple
        // selection.
        if (!gestureStarted_) {
            gestureStarted_ = true;
            gestureStart_ = pos;
            pressedOnItem_ = HitTest(pos) >= 0;
            rubberBand_ = !pressedOnItem_ && !singleSel_;
        }
        if (rubberBand_) {
            UpdateRubberBand(pos);
            return;
        }
    }
    const int hot = HitTest(pos);
    if (hot != hot_) {
        hot_ = hot;
        update();
    }
}

void CSkinThumbnailView::UpdateRubberBand(QPoint pos)
{
    bandEnd_ = pos;
    const QRect band = RubberBand();
    // Exactly the items the band meets are selected; every other one loses its selection.
    for (int i = 0; i < GetItemCount(); ++i) {
        const bool in = band.intersects(layout_.ItemRect(i));
        ChangeState(i, in ? LVIS_SELECTED : 0, LVIS_SELECTED);
    }
    // Painted at once rather than queued, so that the band keeps up with the pointer.
    repaint();
}

// Finishes a band by giving the focus to the first selected item; with nothing selected the focus
// stays as it is. EndGesture, by contrast, drops a band without touching the focus.
void CSkinThumbnailView::EndRubberBand()
{
    const std::vector<int> selected = SelectedItems();
    if (!selected.empty())
        SetFocusItem(selected.front());
    rubberBand_ = false;
    repaint();
}

void CSkinThumbnailView::EndGesture()
{
    gestureStarted_ = false;
    pressedOnItem_ = false;
    if (rubberBand_) {
        rubberBand_ = false;
        update();
    }
}

void CSkinThumbnailView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint pos = event->position().toPoint();
    // A finished band or a drag from an item must be told apart before the click handling below,
    // which would replace the selection they made.
    if (rubberBand_) {
        EndRubberBand();
    } else if (gestureStarted_ && pressedOnItem_) {
        // A drag that began over an item leaves the selection as the press made it.
    } else {
        const int item = HitTest(pos);
        const Qt::KeyboardModifiers mods = event->modifiers();
        if (item < 0) {
            ClearSelection();
            SetFocusItem(-1);
        } else {
            if (singleSel_) {
                SelectOnly(item);
            } else if (mods & Qt::ControlModifier) {
                // With an arrow key held down, a Ctrl click starts afresh: every other item is
                // deselected before this one is toggled.
                if (!heldArrows_.empty())
                    for (int i = 0; i < GetItemCount(); ++i)
                        if (i != item)
                            ChangeState(i, 0, LVIS_SELECTED);
                ChangeState(item, IsItemSelected(item) ? 0 : LVIS_SELECTED, LVIS_SELECTED);
                anchor_ = item;
            } else if (mods & Qt::ShiftModifier) {
                // the press has done it
            } else {
                // A plain click narrows a multiple selection to this item only now, because the
                // press had kept it for a possible drag.
                SelectOnly(item);
                anchor_ = item;
            }
            SetFocusItem(item);
        }
    }
    gestureStarted_ = false;
    pressedOnItem_ = false;
    Refresh();
}

void CSkinThumbnailView::wheelEvent(QWheelEvent* event)
{
    const int dy = event->angleDelta().y();
    if (dy == 0) {
        event->ignore();  // a sideways wheel has nothing to scroll here
        return;
    }
    // Each event scrolls rowsPerScroll_ rows, however large its delta is.
    OnVScroll(dy > 0 ? SB_LINEUP : SB_LINEDOWN, 0);
    event->accept();
}

void CSkinThumbnailView::leaveEvent(QEvent* event)
{
    if (hot_ != -1 && !rubberBand_) {
        hot_ = -1;
        update();
    }
    QWidget::leaveEvent(event);
}

void CSkinThumbnailView::focusOutEvent(QFocusEvent* event)
{
    // Once the focus is gone the key releases go elsewhere, so an arrow would otherwise count as
    // held and change what a later Ctrl click does.
    heldArrows_.clear();
    if (rubberBand_)
        EndRubberBand();
    QWidget::focusOutEvent(event);
}

// ---- keyboard ----

void CSkinThumbnailView::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // Recorded before the parent is asked, so an arrow key the parent keeps for itself still
    // counts as held.
    if (IsArrow(key))
        heldArrows_.insert(key);
    // The parent sees every key first; an answer other than 0 keeps it from the view.
    if (Notify(LVN_KEYDOWN, -1, 0, 0, VirtualKeyOf(key)) != 0 || items_.empty() || !IsArrow(key)) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    // Columns is 0 when the area is narrower than a cell; at least 1 lets Up and Down still move.
    const int columns = std::max(layout_.Columns(), 1);
    // Without a focus the count starts at -1: with 4 columns Down goes to item 3 and Right to item
    // 0, while Up and Left stay negative and are dropped below.
    int target = focus_;
    if (layout_.listStyle) {
        if (key == Qt::Key_Up) target = focus_ - 1;
        else if (key == Qt::Key_Down) target = focus_ + 1;
        else return;  // a list has no sideways move
    } else {
        switch (key) {
        case Qt::Key_Up: target = focus_ - columns; break;
        case Qt::Key_Down: target = focus_ + columns; break;
        case Qt::Key_Left: target = focus_ - 1; break;
        default: target = focus_ + 1; break;
        }
    }
    if (target < 0)
        return;
    // A move past the end lands on the last item: with 10 items in 4 columns, Down from 8 aims at
    // 12 and gets 9.
    target = std::min(target, GetItemCount() - 1);
    ScrollIntoView(target);
    SelectAsPress(target, event->modifiers());
    SetFocusItem(target);
    Refresh();
}

void CSkinThumbnailView::keyReleaseEvent(QKeyEvent* event)
{
    // Auto-repeat sends releases while the key is still down; counting them would drop a held
    // arrow.
    if (!event->isAutoRepeat())
        heldArrows_.erase(event->key());
    QWidget::keyReleaseEvent(event);
}

// ---- tool tips ----

bool CSkinThumbnailView::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int item = HitTest(help->pos());
        if (item < 0) {
            QToolTip::hideText();
            event->ignore();
            return true;
        }
        const QRect cell = layout_.listStyle ? layout_.ItemRect(item) : layout_.CellRect(item);
        // Qt hides the tip when the pointer leaves the given rectangle, and shows none for an
        // empty text.
        QToolTip::showText(help->globalPos(), ToolTipTextOf(item), this, cell);
        return true;
    }
    return SkinControl::event(event);
}

// ---- layout and scrolling ----

void CSkinThumbnailView::UpdateLayout()
{
    // Tries the full width first and gives up the bar's strip only if the rows overflow. Losing
    // width can cost a column: with cells of 140 and a bar of 16, a width of 570 has 4 columns but
    // 554 has 3. Fewer columns never mean fewer rows, so the need for the bar is not tested again.
    layout_.area = size();
    const int total = layout_.TotalRows(GetItemCount());
    barNeeded_ = false;
    if (barWanted_ && total > layout_.PageRows()) {
        layout_.area = QSize(std::max(0, width() - barWidth_), height());
        barNeeded_ = true;
    }
}

// The furthest top row that still fills the page: 10 rows with a page of 4 give 6, and rows that
// all fit give 0.
int CSkinThumbnailView::MaxScroll() const
{
    const int total = layout_.TotalRows(GetItemCount());
    return std::max(0, total - layout_.PageRows());
}

void CSkinThumbnailView::UpdateScrollBar()
{
    UpdateLayout();
    if (!bar_)
        return;
    // A view narrower than one cell has no grid to scroll.
    if (!layout_.listStyle && layout_.Columns() < 1) {
        bar_->hide();
        return;
    }
    const int total = layout_.TotalRows(GetItemCount());
    int page = layout_.PageRows();
    // With no bar needed the page covers the whole range, leaving nothing to scroll.
    if (!barNeeded_)
        page = total;
    // Deleting items or enlarging the view can leave the position too far down: at 6 with a page
    // of 4, shrinking to 7 rows brings it back to 3.
    layout_.scrollPos = std::clamp(layout_.scrollPos, 0, MaxScroll());
    ScrollInfo info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    // The range includes its last row, so no items give -1.
    info.nMax = total - 1;
    info.nPage = page;
    info.nPos = layout_.scrollPos;
    bar_->SetScrollInfo(info, false);
    bar_->setGeometry(layout_.area.width(), 0, barWidth_, height());
    bar_->setVisible(barNeeded_ && barWanted_);
    bar_->update();
}

// Call this after a change to the item count, style, row or cell size, or the widget's size. A
// change of looks alone needs just update().
void CSkinThumbnailView::Refresh()
{
    UpdateScrollBar();
    update();
}

void CSkinThumbnailView::SetScroll(int rows)
{
    const int next = std::clamp(rows, 0, MaxScroll());
    if (next == layout_.scrollPos)
        return;
    // The bar reports scrolling without moving itself, so its position has to be set here along
    // with the view's.
    layout_.scrollPos = next;
    if (bar_)
        bar_->SetScrollPos(next);
    update();
}

void CSkinThumbnailView::OnVScroll(int code, int position)
{
    // Describes the scroll range for ScrollTargetPosition, which turns the other codes into a row.
    // Line steps bypass it to move by rowsPerScroll_, and may overshoot because SetScroll clamps.
    ScrollInfo rows;
    rows.nMax = layout_.TotalRows(GetItemCount()) - 1;
    rows.nPage = std::min(layout_.PageRows(), rows.nMax + 1);
    rows.nPos = layout_.scrollPos;
    if (code == SB_LINEUP || code == SB_LINEDOWN)
        SetScroll(layout_.scrollPos + (code == SB_LINEUP ? -rowsPerScroll_ : rowsPerScroll_));
    else
        SetScroll(ScrollTargetPosition(rows, code, position));
}

void CSkinThumbnailView::ChildScroll(int message, int lowWord, int highWord, QWidget* control)
{
    if (message == WM_VSCROLL && control == bar_)
        OnVScroll(lowWord, highWord);
}

// Scrolls by just the rows missing: with rows 3 to 6 in view, row 8 scrolls down 2 and row 1
// scrolls up 2. A partly visible row counts as in view and does not scroll.
void CSkinThumbnailView::ScrollIntoView(int item)
{
    const int row = layout_.listStyle ? item : layout_.RowOf(item);
    int first = 0, last = 0;
    if (!layout_.VisibleRowSpan(first, last))
        first = last = layout_.scrollPos;
    if (row < first)
        SetScroll(layout_.scrollPos - (first - row));
    else if (row > last)
        SetScroll(layout_.scrollPos + (row - last));
}

void CSkinThumbnailView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Refresh();
}

// Subtracting the view's position turns the window's point into the view's coordinates: 300 seen
// from a view at x 120 is 180. Without a skin window the answer is 0.
int CSkinThumbnailView::GetResizingPoint(int which, QWidget*) const
{
    // The embedded bar stretches nothing around a point; it sees the window's, here.
    if (ISkinWindow* window = SkinWindowOf(this))
        return window->GetResizingPoint(which, const_cast<CSkinThumbnailView*>(this)) -
               (which == kResizingPointX ? x() : y());
    return 0;
}

// ---- painting ----

void CSkinThumbnailView::DrawSkin(const DrawItemRecord& record)
{
    QPainter& p = *record.hDC;
    DrawItems(p);
    if (!rubberBand_)
        return;
    const QRect band = RubberBand();
    QColor fill = palette().color(QPalette::Highlight);
    // About 39 percent opaque, so the items under the band stay visible.
    fill.setAlpha(99);
    p.fillRect(band, fill);
    p.setPen(QColor(0, 0, 0));
    p.setBrush(Qt::NoBrush);
    // A one pixel outline reaches one pixel beyond its rectangle at the right and bottom;
    // shrinking it keeps the frame on the filled area.
    p.drawRect(band.adjusted(0, 0, -1, -1));
}

void CSkinThumbnailView::DrawItems(QPainter& p)
{
    const QPoint point = TranslatedResizingPoint(this);
    // While a band is drawn the items lie on a plain light ground, the band over them.
    if (rubberBand_)
        p.fillRect(rect(), QColor(255, 251, 240));
    else if (background_)
        draw::DrawStretched(&p, width(), height(), background_.get(), point.x(), point.y(), 1, 1);
    else
        p.fillRect(rect(), bkColor_);
    const int count = GetItemCount();
    const int s = layout_.scrollPos;
    const int visible = layout_.VisibleRows();
    p.save();
    // Keeps the items out of the strip the scroll bar takes from the view's width.
    p.setClipRect(ItemArea(), Qt::IntersectClip);
    if (layout_.listStyle) {
        // One row beyond the whole ones covers a row cut off at the bottom edge. The sum is done
        // in 64 bits so that it cannot overflow before the item count limits it.
        const int end = int(std::min<std::int64_t>(std::int64_t(s) + visible + 1, count));
        for (int i = std::max(s, 0); i < end; ++i)
            DrawItemAt(p, i, layout_.ItemRect(i));
    } else {
        p.setFont(parentWidget() ? parentWidget()->font() : font());
        const int columns = layout_.Columns();
        for (int r = s; columns > 0 && r < s + visible + 2; ++r)
            for (int c = 0; c < columns; ++c) {
                // Items fill the grid row by row: row 3, column 2 of 4 columns is item 14. Past
                // the last item the rest of the row is skipped.
                const std::int64_t i = std::int64_t(r) * columns + c;
                if (i >= count)
                    break;
                // An item's rectangles never paint over its neighbours.
                p.save();
                p.setClipRect(layout_.CellRect(int(i)), Qt::IntersectClip);
                DrawItemAt(p, int(i), layout_.NormalBkRect(int(i)));
                p.restore();
            }
    }
    p.restore();
}

// The parent gets the record by reference, so if it declines, DrawItem works with whatever the
// parent changed in it.
void CSkinThumbnailView::DrawItemAt(QPainter& p, int index, const QRect& rect)
{
    DrawItemRecord record;
    record.CtlType = ODT_THUMBNAIL;
    record.CtlID = ControlIdOf(this);
    record.itemID = index;
    record.hwndItem = this;
    record.hDC = &p;
    record.rcItem = rect;
    record.itemData = GetItemData(index);
    ISkinWindow* window = SkinWindowOf(this);
    if (window && window->DrawChild(record.CtlID, record))
        return;
    DrawItem(record);
}

void CSkinThumbnailView::DrawItem(DrawItemRecord& record)
{
    QPainter& p = *record.hDC;
    const int index = record.itemID;
    const Item& item = items_[size_t(index)];
    const bool selected = item.state & LVIS_SELECTED;
    const bool hot = index == hot_;
    const QRect r = record.rcItem;
    p.setPen(textColor_);
    if (layout_.listStyle) {
        if (selected)
            p.fillRect(r, QColor(255, 0, 0));
        else if (hot)
            p.fillRect(r, QColor(255, 255, 0));
        const QString text = p.fontMetrics().elidedText(item.text, Qt::ElideRight, r.width());
        p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
        return;
    }
    const QPoint at = r.topLeft();
    const QSize nSize = layout_.normalBk, hSize = layout_.highlightBk;
    const QSize cell = layout_.cell;
    // Each state: its bitmap where it goes, or a frame filled in around a white inside.
    struct Look {
        int bitmap;       // N 0, H 1, S 2
        QPoint at;        // where the bitmap and the state's rectangles go
        QSize size;
        QColor frame;
        int inset;
        int rects;        // 0 the N rectangles, 1 the H ones
    };
    // The item's rectangle starts at the normal background, so this shifts the highlight one to be
    // centred in the cell as well. With a cell 140 wide, N 120 and H 130, the shift is 5 - 10 = -5
    // pixels.
    const QPoint h(at.x() + (cell.width() - hSize.width()) / 2 - (cell.width() - nSize.width()) / 2,
                   at.y() + (cell.height() - hSize.height()) / 2 - (cell.height() - nSize.height()) / 2);
    // Selection wins over hover, and a selected item uses the normal size and rectangles.
    const Look look = selected ? Look{2, at, nSize, QColor(10, 36, 106), 2, 0}
                      : hot    ? Look{1, h, hSize, QColor(0, 0, 100), 1, 1}
                               : Look{0, at, nSize, QColor(212, 208, 200), 1, 0};
    const QImage& bitmap = itemBk_[look.bitmap];
    if (!bitmap.isNull()) {
        // The state's size is cut from the bitmap's top left corner and drawn unscaled.
        p.drawImage(look.at, bitmap, QRect(QPoint(0, 0), look.size));
    } else {
        p.fillRect(r, look.frame);
        p.fillRect(r.adjusted(look.inset, look.inset, -look.inset, -look.inset), QColor(255, 255, 255));
    }
    // Placed relative to the background just drawn, so the hover rectangles move with the shifted
    // highlight background.
    const QRect thumb = Offset(thumbRect_[look.rects], look.at);
    const QRect label = Offset(labelRect_[look.rects], look.at);
    if (!item.bitmap.isNull() && !thumb.isEmpty())
        p.drawImage(thumb, item.bitmap);
    if (!label.isEmpty()) {
        const QString text = p.fontMetrics().elidedText(item.text, Qt::ElideRight, label.width());
        p.drawText(label, Qt::AlignCenter | Qt::TextSingleLine, text);
    }
}

// ---- creation ----

namespace {

std::optional<QRect> RectFrom(const skin::Text& l, const skin::Text& t, const skin::Text& r,
                              const skin::Text& b)
{
    // Any int a file holds, brought into a widget's range so that the width cannot overflow.
    return platform::RectFromSkinRect({skin::ParseInt(l), skin::ParseInt(t), skin::ParseInt(r), skin::ParseInt(b)});
}

// An image that cannot be loaded becomes a null QImage, which makes SetItemBkBitmaps refuse the
// whole set.
QImage BitmapFrom(const QString& folder, const skin::Text& name)
{
    const draw::ImagePtr image = draw::LoadSkinImage(folder, platform::ToQString(name));
    return image ? image->image() : QImage();
}

}  // namespace

QWidget* CreateSkinThumbnailView(const skin::ControlRecord& record, const CreateContext& ctx)
{
    // The cast is unchecked, so this function may only be called with a ThumbnailRecord.
    const auto& r = static_cast<const skin::ThumbnailRecord&>(record);
    const QRect rect = platform::RectFromSkinRect(r.Rect);
    auto* view = MakeSkinControl<CSkinThumbnailView>(r, ctx, r.IsTabStop != 0);
    view->SetViewStyle(r.IsListStyle ? THS_LISTSTYLE : 0u);
    if (!r.IsListStyle) {
        // If any of the three is missing, SetItemSize below derives the background sizes from the
        // cell, and DrawItem paints plain frames.
        view->SetItemBkBitmaps(BitmapFrom(ctx.skinFolder, r.ThmBkN), BitmapFrom(ctx.skinFolder, r.ThmBkH),
                               BitmapFrom(ctx.skinFolder, r.ThmBkS));
        // A size the skin leaves empty or below 1 (the list-style dialog empties it) gets
        // the default cell rather than no grid at all.
        const int w = skin::ParseInt(r.TotalWidth), h = skin::ParseInt(r.TotalHeight);
        view->SetItemSize(w > 0 ? w : 140, h > 0 ? h : 140);
        view->SetRects(RectFrom(r.ThmRectLeftN, r.ThmRectTopN, r.ThmRectRightN, r.ThmRectBottomN),
                       RectFrom(r.ThmRectLeftH, r.ThmRectTopH, r.ThmRectRightH, r.ThmRectBottomH),
                       RectFrom(r.LblRectLeftN, r.LblRectTopN, r.LblRectRightN, r.LblRectBottomN),
                       RectFrom(r.LblRectLeftH, r.LblRectTopH, r.LblRectRightH, r.LblRectBottomH));
    } else {
        view->SetRowHeight(skin::ParseInt(r.TotalHeight));  // below 1 keeps 20
    }
    // Uses the part of the normal image at the view's own position and size, so the background
    // matches what surrounds the view.
    view->SetBkImage(draw::CutImage(ctx.images.normal, rect.x(), rect.y(), rect.width(), rect.height()));
    return view;
}

}  // namespace runtime
