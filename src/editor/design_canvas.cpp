/*
 * Mirrors one window of a skin document as a widget, keeps a control item for each control it
 * follows, holds the selection as control ids, and paints the artwork through a cached back
 * buffer. The document's signals carry a window id, and the handlers drop those meant for other
 * windows. New items enter the uid map first and reach the ordered list when that is rebuilt from
 * the model's order; removed ones leave the selection, then the list and the map, before they are
 * deleted. Selection methods copy the old state, change it and pass the copy to SelectionChanged,
 * which repaints what differs and refreshes the frame's position text. Loading a background raises
 * a serial in the back buffer's key, so the next paint draws the buffer again.
 */
#include "editor/design_canvas.h"

#include "editor/control_item.h"
#include "editor/editor_frame.h"
#include "editor/quillo_doc.h"
#include "editor/tools/canvas_tool.h"
#include "editor/watch_view.h"
#include "platform/font_color.h"
#include "runtime/wnd/test_wnd.h"
#include "skin/encodings.h"
#include "skin/paths.h"

#include <QPainter>
#include <QPaintEvent>
#include <QTimer>

#include <algorithm>
#include <unordered_set>

namespace {

const QColor kGuideColor(255, 0, 255);
const skin::Colour kFallbackBackColor = skin::MakeColour(247, 247, 247);

// The innermost live share, or null when there is none; it points at an object owned elsewhere.
editor::BackgroundShare* g_share = nullptr;

}  // namespace

namespace editor {

// Shares nest like a stack: with A alive, making B puts B in front, and destroying B brings A
// back. They must therefore be destroyed in the reverse order of their making.
BackgroundShare::BackgroundShare() : previous_(g_share) { g_share = this; }

BackgroundShare::~BackgroundShare() { g_share = previous_; }

// Looks only in the innermost share; with no share alive, each call reads the file itself.
draw::ImagePtr BackgroundShare::Load(const QString& path)
{
    if (g_share) {
        const auto found = g_share->images_.constFind(path);
        if (found != g_share->images_.constEnd())
            return std::make_unique<draw::Image>(*found);
    }
    auto image = std::make_unique<draw::Image>(path);
    // A failed load is not stored, so the next request for the same path tries the file again. The
    // caller still gets the unusable image object and has to test it.
    if (g_share && image->isUsable())
        g_share->images_.insert(path, image->image());
    return image;
}

}  // namespace editor

CDesignCanvas::CDesignCanvas(CWndWatchView* watchView, editor::ItemUid window)
    : QWidget(watchView ? watchView->CanvasParent() : nullptr), watchView_(watchView), window_(window)
{
    // The canvas paints every pixel itself through its back buffer.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);  // the tool cursor follows the mouse
    hide();
    // With window id 0 or no document there is nothing to follow, and the canvas works on
    // detached_. The items are not made here; BuildItems does that.
    if (const editor::SkinDocument* model = Model()) {
        using M = editor::SkinDocument;
        connect(model, &M::controlsInserted, this, &CDesignCanvas::OnControlsInserted);
        connect(model, &M::controlsRemoved, this, &CDesignCanvas::OnControlsRemoved);
        connect(model, &M::controlRectsChanged, this, &CDesignCanvas::OnControlRectsChanged);
        connect(model, &M::controlRecordChanged, this, &CDesignCanvas::OnControlRecordChanged);
        connect(model, &M::controlsReordered, this, &CDesignCanvas::OnControlsReordered);
        connect(model, &M::windowFieldsChanged, this, &CDesignCanvas::OnWindowFieldsChanged);
    }
}

// Window id 0 gives null even when there is a document, so callers need only this one test.
editor::SkinDocument* CDesignCanvas::Model() const
{
    CQuilloDoc* doc = Document();
    return doc && window_ ? &doc->Model() : nullptr;
}

// Looks the record up anew on each call and falls back to detached_ when the model has none for
// this window, so callers get a valid reference without testing.
skin::WindowRecord& CDesignCanvas::Record()
{
    editor::SkinDocument* model = Model();
    skin::WindowRecord* record = model ? model->MutableRecord(window_) : nullptr;
    return record ? *record : detached_;
}

const skin::WindowRecord& CDesignCanvas::Record() const { return const_cast<CDesignCanvas*>(this)->Record(); }

CControlItem* CDesignCanvas::ItemOf(editor::ItemUid control) const
{
    const auto found = byUid_.find(control);
    return found == byUid_.end() ? nullptr : found->second;
}

// Enters the item in byUid_ but not in items_: the caller puts it in the list. The control must
// have no item yet, because emplace would keep the old entry. Returns null when the model does not
// know the control.
CControlItem* CDesignCanvas::MakeItem(editor::ItemUid control)
{
    editor::SkinDocument* model = Model();
    skin::ControlRecord* record = model ? model->MutableControl(window_, control) : nullptr;
    if (!record)
        return nullptr;
    auto* item = new CControlItem(this, control, record);
    // An id noted earlier wins over the number in the record. For the first control placed by a
    // click, TakeNextChildId has stored 1234, which is found here without reading IDs.
    const auto known = childIds_.find(control);
    const int childId =
        known != childIds_.end() ? known->second : skin::ParseDecimal(record->IDs, skin::kLeadingNumber);
    // Removing a control leaves this entry in place, so a control that comes back, as by an undo,
    // gets the same child id again.
    childIds_[control] = childId;
    item->Create(childId);
    byUid_.emplace(control, item);
    return item;
}

// Starts from nothing, selection included, so it can be called again on a canvas that already has
// items.
void CDesignCanvas::BuildItems()
{
    DestroyItems();
    editor::SkinDocument* model = Model();
    if (!model)
        return;
    const std::vector<editor::ItemUid>& controls = model->ControlIds(window_);
    items_.reserve(controls.size());
    for (const editor::ItemUid control : controls)
        if (CControlItem* item = MakeItem(control))
            items_.push_back(item);
    // Comes after the loop because the size is measured from the items in the list.
    FitWithoutBackground();
}

void CDesignCanvas::OnControlsInserted(editor::ItemUid window, const std::vector<editor::ItemUid>& controls)
{
    if (window != window_)
        return;
    CControlItem::ShowTogether(this, controls.size(), [&] {
        for (const editor::ItemUid control : controls)
            if (!ItemOf(control))
                MakeItem(control);
    });
    // The new items are so far only in byUid_. This puts them in the list at their place in tab
    // order, and must come before the two size calls, which measure items_.
    OnControlsReordered(window);
    FitWithoutBackground();
    FollowDesignSize();
    update();
}

// Works on ids alone and reports only a real change. With ids {3, 5, 8}, 8 current and 8 gone, {3,
// 5} is left and 5 becomes current; had 3 been current, it would have stayed so.
void CDesignCanvas::DropFromSelection(const std::unordered_set<editor::ItemUid>& gone)
{
    const Selection before = selection_;
    auto& ids = selection_.ids;
    ids.erase(std::remove_if(ids.begin(), ids.end(), [&](editor::ItemUid uid) { return gone.count(uid) != 0; }),
              ids.end());
    if (std::find(ids.begin(), ids.end(), selection_.current) == ids.end())
        selection_.current = ids.empty() ? 0 : ids.back();
    if (ids != before.ids || selection_.current != before.current)
        SelectionChanged(before.ids, before.current);
}

void CDesignCanvas::OnControlsRemoved(editor::ItemUid window, const std::vector<editor::ItemUid>& controls)
{
    if (window != window_)
        return;
    // The list and the selection are gone over once, however many controls go.
    const std::unordered_set<editor::ItemUid> gone(controls.begin(), controls.end());
    // Must run while the items still exist: SelectionChanged walks items_ and calls update() on
    // them.
    DropFromSelection(gone);
    std::vector<CControlItem*> kept, dropped;
    kept.reserve(items_.size());
    for (CControlItem* item : items_)
        (gone.count(item->Uid()) ? dropped : kept).push_back(item);
    // The list is replaced before the first delete, so that nothing reached from an item's
    // destruction finds a dead pointer in it.
    items_ = std::move(kept);
    for (CControlItem* item : dropped) {
        byUid_.erase(item->Uid());
        delete item;
    }
    UpdateStatusText();  // the pane no longer names a control that is gone
    FollowDesignSize();
    update();
}

void CDesignCanvas::OnControlRectsChanged(editor::ItemUid window, const std::vector<editor::ItemUid>& controls)
{
    if (window != window_)
        return;
    // Many controls moved again before the events came back (a jump over many steps of
    // the history): the canvas is drawn again whole when they do, instead of each item's old
    // and new place joining the region to draw, one by one, step after step (a region of
    // thousands of rectangles, dearer with each one added).
    if (controls.size() >= CControlItem::kManyControls) {
        // The first large change only starts the timer. A second one before the event loop runs
        // turns updates off, and further ones find them held. The timer then turns them on again,
        // which makes Qt repaint the whole canvas.
        if (!manyMovesPending_) {
            manyMovesPending_ = true;
            // With the canvas as context object, the call is dropped if the canvas is destroyed
            // before the timer fires.
            QTimer::singleShot(0, this, [this] {
                manyMovesPending_ = false;
                if (updatesHeld_) {
                    updatesHeld_ = false;
                    setUpdatesEnabled(true);
                }
            });
        } else if (!updatesHeld_ && updatesEnabled()) {
            // Taken only when updates were on, so that the timer never switches on what other code
            // had switched off.
            updatesHeld_ = true;
            setUpdatesEnabled(false);
        }
    }
    // Runs while updates are held too: only the painting waits, not the items' rectangles.
    for (const editor::ItemUid control : controls)
        if (CControlItem* item = ItemOf(control))
            item->FollowRect();
    UpdateStatusText();
}

void CDesignCanvas::OnControlRecordChanged(editor::ItemUid window, editor::ItemUid control)
{
    if (window != window_)
        return;
    if (CControlItem* item = ItemOf(control)) {
        item->FollowRecord();
        if (item->IsCurrent())
            UpdateStatusText();
    }
}

// Rebuilds the list from the model's order and the uid map, without making or destroying items; a
// control that has no item is passed over.
void CDesignCanvas::OnControlsReordered(editor::ItemUid window)
{
    editor::SkinDocument* model = Model();
    if (window != window_ || !model)
        return;
    std::vector<CControlItem*> order;
    const std::vector<editor::ItemUid>& controls = model->ControlIds(window_);
    order.reserve(controls.size());
    for (const editor::ItemUid control : controls)
        if (CControlItem* item = ItemOf(control))
            order.push_back(item);
    items_ = std::move(order);
}

void CDesignCanvas::OnWindowFieldsChanged(editor::ItemUid window)
{
    if (window != window_)
        return;
    // The signal does not say which field changed, so the background is loaded again each time. It
    // comes first because the design size is read from it.
    ReloadBackground();
    FollowDesignSize();
}

CDesignCanvas::~CDesignCanvas()
{
    // Done here and not left to QWidget, which would delete the child widgets only after this
    // class's members are gone.
    DestroyItems();
    testWnd_.reset();
}

runtime::CTestWnd& CDesignCanvas::TestWnd()
{
    if (!testWnd_)
        testWnd_ = std::make_unique<runtime::CTestWnd>();
    return *testWnd_;
}

// Asks without making the test window object, which TestWnd() would do.
bool CDesignCanvas::HasOpenTestWindow() const { return testWnd_ && testWnd_->IsCreated(); }

void CDesignCanvas::CloseTestWindow()
{
    if (HasOpenTestWindow())
        testWnd_->CloseTestWindow();
}

void CDesignCanvas::Create(const QString& title)
{
    setWindowTitle(title);
    setGeometry(0, 0, 0, 0);
    hide();
}

bool CDesignCanvas::ReloadBackground()
{
    draw::DeleteImage(background_);
    // Counts loads, even of the same name: PaintBackBuffer compares this number and not the
    // pixels, and would otherwise keep showing the old artwork.
    ++backgroundSerial_;
    const QString folder = platform::ToQString(skin::SkinFolder());
    // Folder and name are joined with nothing between them, so the separator has to be part of one
    // of them.
    background_ = editor::BackgroundShare::Load(folder + platform::ToQString(Record().BkN));
    if (!background_->isUsable()) {
        FitWithoutBackground();
        update();
        return false;
    }
    resize(background_->width(), background_->height());
    update();
    return true;
}

bool CDesignCanvas::HasUsableBackground() const { return background_ && background_->isUsable(); }

void CDesignCanvas::FitWithoutBackground()
{
    if (HasUsableBackground())
        return;
    // Takes the larger value on each axis and so never shrinks the canvas: 300 by 500 with a
    // design size of 400 by 300 becomes 400 by 500.
    const QSize size = this->size().expandedTo(DesignSize());
    if (size != this->size())
        resize(size);
}

QSize CDesignCanvas::DesignSize() const
{
    if (HasUsableBackground())
        return {background_->width(), background_->height()};
    // Without artwork the canvas is still a place to work on: room for every control and at
    // least the size of a small window.
    QSize size = kNoBackgroundSize;
    // QRect's right() and bottom() are the last pixels inside, hence the 1. An item at x 380, 60
    // wide, has right() 439 and asks for 439 + 1 + 4 = 444, which widens the minimum of 400.
    for (const CControlItem* item : items_)
        size = size.expandedTo(QSize(item->geometry().right() + 1, item->geometry().bottom() + 1) +
                               QSize(kNoBackgroundMargin, kNoBackgroundMargin));
    return size;
}

void CDesignCanvas::FollowDesignSize()
{
    // Only the canvas the view is showing may set its scroll range; for the others this does
    // nothing.
    if (!watchView_ || watchView_->CurrentCanvas() != this)
        return;
    if (const QSize designed = DesignSize(); designed != watchView_->ScrollSizes())
        watchView_->SetScrollSizes(designed);
}

CControlItem* CDesignCanvas::ItemAt(int index) const
{
    if (index < 0 || index >= int(items_.size()))
        return nullptr;
    return items_[size_t(index)];
}

void CDesignCanvas::DestroyItems()
{
    // Selection, map and list are all emptied before the first delete, so no lookup made meanwhile
    // can return an item being destroyed. The child ids are kept.
    selection_ = {};
    byUid_.clear();
    std::vector<CControlItem*> items;
    items.swap(items_);
    for (CControlItem* item : items)
        delete item;
}

bool CDesignCanvas::IsSelected(const CControlItem* item) const
{
    return item && std::find(selection_.ids.begin(), selection_.ids.end(), item->Uid()) != selection_.ids.end();
}

CControlItem* CDesignCanvas::CurrentItem() const
{
    if (!selection_.current)
        return nullptr;
    for (CControlItem* item : items_)
        if (item->Uid() == selection_.current)
            return item;
    return nullptr;
}

// Expects the state from before the change, so callers copy it first. The old and the new current
// item repaint even if both stay selected: making 7 current after 5 redraws the two of them.
void CDesignCanvas::SelectionChanged(const std::vector<editor::ItemUid>& before, editor::ItemUid currentBefore)
{
    // Only the items whose look changed repaint. Looked up in sets: a window may hold
    // thousands of controls, all of them selected.
    const std::unordered_set<editor::ItemUid> was(before.begin(), before.end());
    const std::unordered_set<editor::ItemUid> is(selection_.ids.begin(), selection_.ids.end());
    for (CControlItem* item : items_) {
        const editor::ItemUid uid = item->Uid();
        if (was.count(uid) != is.count(uid) || uid == currentBefore || uid == selection_.current)
            item->update();
    }
    UpdateStatusText();
}

void CDesignCanvas::SelectOnly(CControlItem* item)
{
    const Selection before = selection_;
    selection_ = {};
    if (item) {
        selection_.ids.push_back(item->Uid());
        selection_.current = item->Uid();
    }
    SelectionChanged(before.ids, before.current);
    update();
}

void CDesignCanvas::SetItemSelected(CControlItem* item, bool on)
{
    if (!item)
        return;
    const Selection before = selection_;
    auto& ids = selection_.ids;
    // Taken out even when it is being selected, so an id is never listed twice and the newest
    // stands last. With {3, 5}, selecting 3 gives {5, 3}; taking 3 out again leaves {5} and makes
    // 5 current.
    ids.erase(std::remove(ids.begin(), ids.end(), item->Uid()), ids.end());
    if (on) {
        ids.push_back(item->Uid());
        selection_.current = item->Uid();
    } else if (selection_.current == item->Uid()) {
        selection_.current = ids.empty() ? 0 : ids.back();
    }
    SelectionChanged(before.ids, before.current);
}

void CDesignCanvas::ToggleSelected(CControlItem* item) { SetItemSelected(item, !IsSelected(item)); }

void CDesignCanvas::SelectAll()
{
    const Selection before = selection_;
    const editor::ItemUid current = selection_.current;
    // The ids are listed again in tab order; the order in which they had been selected is lost.
    selection_.ids.clear();
    for (const CControlItem* item : items_)
        selection_.ids.push_back(item->Uid());
    // The current control stays current; with none, the first in tab order is.
    selection_.current = current ? current : (items_.empty() ? 0 : items_.front()->Uid());
    SelectionChanged(before.ids, before.current);
}

void CDesignCanvas::SelectItems(const std::vector<CControlItem*>& items)
{
    const Selection before = selection_;
    selection_ = {};
    for (const CControlItem* item : items)
        selection_.ids.push_back(item->Uid());
    selection_.current = selection_.ids.empty() ? 0 : selection_.ids.back();
    SelectionChanged(before.ids, before.current);
}

void CDesignCanvas::SetSelection(const Selection& selection)
{
    const Selection before = selection_;
    selection_ = {};
    for (const editor::ItemUid uid : selection.ids)
        if (ItemOf(uid))
            selection_.ids.push_back(uid);
    const auto& ids = selection_.ids;
    // For ids {2, 9, 4} with 9 current but not on this canvas, {2, 4} is kept and 4 becomes
    // current.
    selection_.current = std::find(ids.begin(), ids.end(), selection.current) != ids.end() ? selection.current
                         : ids.empty()                                                    ? 0
                                                                                          : ids.back();
    SelectionChanged(before.ids, before.current);
}

void CDesignCanvas::SelectTouching(const QRect& band, bool add)
{
    const Selection before = selection_;
    if (!add)
        selection_ = {};
    for (const CControlItem* item : items_) {
        // Overlapping the band in part is enough. Items already selected keep their place in the
        // order and do not become current, so the last newly added one does; if none is added, the
        // current one stays.
        if (!item->geometry().intersects(band) || IsSelected(item))
            continue;
        selection_.ids.push_back(item->Uid());
        selection_.current = item->Uid();
    }
    SelectionChanged(before.ids, before.current);
}

void CDesignCanvas::SetKindLabelAll(bool on)
{
    for (CControlItem* item : items_)
        item->SetKindLabel(on);
    update();
}

void CDesignCanvas::UpdateStatusText()
{
    QString text;
    if (const CControlItem* item = CurrentItem()) {
        const skin::SkinRect r = item->ItemRect();
        text = QStringLiteral("{%1, %2, %3, %4} %5*%6")
                   .arg(r.left)
                   .arg(r.top)
                   .arg(r.right)
                   .arg(r.bottom)
                   .arg(r.width())
                   .arg(r.height());
    }
    // Told even when there is no current item: the empty text then clears the pane.
    if (editor::EditorFrame* frame = Frame()) {
        frame->SetPositionText(text);
        frame->SelectionChanged();
    }
}

CQuilloDoc* CDesignCanvas::Document() const { return watchView_ ? watchView_->Document() : nullptr; }

editor::EditorFrame* CDesignCanvas::Frame() const
{
    CQuilloDoc* doc = Document();
    return doc ? doc->Frame() : nullptr;
}

skin::Colour CDesignCanvas::EditorBackColor() const
{
    editor::EditorFrame* frame = Frame();
    return frame ? frame->EditorBackColor() : kFallbackBackColor;
}

QString CDesignCanvas::BackgroundNote() const
{
    const std::u16string& image = Record().BkN;
    if (image.empty())
        return kNoBackgroundNote;
    return QStringLiteral("The background image \"%1\" does not load from the skin's folder")
        .arg(platform::ToQString(image));
}

void CDesignCanvas::DrawBackground(QPainter& painter)
{
    const draw::Image* image = background_.get();
    if (!HasUsableBackground()) {
        painter.setPen(Qt::black);
        // drawText takes the baseline, so the ascent is added to put the top of the text at the
        // margin: with an ascent of 12 the baseline is at 4 + 12 = 16.
        painter.drawText(QPoint(kNoBackgroundMargin, kNoBackgroundMargin + painter.fontMetrics().ascent()),
                         BackgroundNote());
        return;
    }
    draw::DrawImagePart(&painter, 0, 0, image->width(), image->height(), image, 0, 0);
}

void CDesignCanvas::DrawResizingGuides(QPainter& painter)
{
    const skin::WindowRecord& record = Record();
    if (!record.IsResizing)
        return;
    const QSize image = draw::ImageSize(background_.get());
    const int x = record.ResizingPtX;
    const int y = record.ResizingPtY;
    // A dotted line: every other pixel, the end point excluded, as a 1-pixel dotted pen draws.
    QPolygon dots;
    // A width of 5 gives dots at 0, 2 and 4. The horizontal guide runs at the height of the
    // resizing point, the vertical one below at its x.
    for (int i = 0; i < image.width(); i += 2)
        dots << QPoint(i, y);
    for (int i = 0; i < image.height(); i += 2)
        dots << QPoint(x, i);
    painter.save();
    // Without antialiasing, and with a pen of width 0, which Qt draws one pixel wide at any scale,
    // each dot fills exactly one pixel.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(kGuideColor, 0));
    painter.drawPoints(dots);
    painter.restore();
}

void CDesignCanvas::PaintBackBuffer()
{
    // The buffer is drawn again only when what it shows changed: a drag repaints the canvas
    // under the moving controls many times a second, and a large window's artwork is costly.
    const skin::WindowRecord& record = Record();
    // Whatever the drawing below depends on must be covered by this key, or a change to it will
    // not show. The size is at least 1 by 1 because a QImage of no size is null, and BackBuffer()
    // would then report that nothing was painted.
    const BufferKey key{this->size().expandedTo(QSize(1, 1)), backgroundSerial_, record.IsResizing,
                        record.ResizingPtX, record.ResizingPtY, EditorBackColor()};
    if (bufferKey_ && *bufferKey_ == key && backBuffer_.size() == key.size)
        return;
    bufferKey_ = key;
    if (backBuffer_.size() != key.size)
        backBuffer_ = QImage(key.size, QImage::Format_RGB32);
    // A buffer of the same size is used again and still holds the last picture, so it is filled
    // before drawing.
    backBuffer_.fill(platform::ColorFromColour(key.back));
    QPainter painter(&backBuffer_);
    DrawBackground(painter);
    DrawResizingGuides(painter);
}

QImage CDesignCanvas::RenderCanvas()
{
    // Forgetting the key forces a new drawing even if nothing in it changed.
    bufferKey_.reset();
    PaintBackBuffer();
    // QImage shares its pixels until one side writes, so the caller's picture stays as it is when
    // the buffer is drawn again.
    return backBuffer_;
}

void CDesignCanvas::paintEvent(QPaintEvent* event)
{
    // A window without a usable background still gets its back buffer (the editor colour and
    // the note), so that its control items draw as on any canvas.
    PaintBackBuffer();
    // Only the parts asked for: a group drag uncovers many small pieces of a large canvas.
    // Each under a clip of its own rectangle, which copies several times faster than the
    // clip of all the pieces together.
    QPainter painter(this);
    for (const QRect& part : event->region()) {
        painter.setClipRect(part);
        // Buffer and canvas use the same coordinates, so one rectangle serves as source and target
        // and nothing is scaled.
        painter.drawImage(part, backBuffer_, part);
    }
}

void CDesignCanvas::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The new size no longer matches the buffer's key, so the paint asked for here draws the
    // buffer again at that size.
    update();
}
