/*
 * Takes a window of the tree as a plain value and rebuilds the window from such a value. Capture
 * reads the tree item, the canvas and its control items into a WindowState; ApplyWindowState goes
 * the other way, reusing the widgets whose ids are still there. WindowEditCommand holds two such
 * states and applies one of them on undo and the other on redo. Everything is looked up by uid
 * rather than by pointer, because a deleted window comes back with new widgets.
 */
#include "editor/edit_history.h"

#include "editor/control_item.h"
#include "editor/design_canvas.h"
#include "editor/quillo_doc.h"
#include "editor/tree_view.h"
#include "editor/watch_view.h"
#include "platform/font_color.h"
#include "skin/writer.h"

#include <atomic>
#include <unordered_map>

namespace editor {

ItemUid NextUid()
{
    // Counting starts at 1, so 0, the default uid of the state structs, is never given out. The
    // atomic keeps two threads from getting the same id.
    static std::atomic<ItemUid> next{1};
    return next++;
}

namespace {

// The window's text as the writer would write it: fields and controls compared at once.
std::u16string WrittenText(const WindowState& state)
{
    // The snapshot holds plain pointers to this local record and to the records of `state`, so
    // both must live until SkinFileText has returned its string.
    skin::WindowRecord record;
    static_cast<skin::WindowFields&>(record) = state.fields;
    skin::WindowSnapshot window{&record, {}};
    window.controls.reserve(state.controls.size());
    for (const ControlState& control : state.controls)
        window.controls.push_back({control.record.get(), control.rect});
    return skin::SkinFileText({window});
}

// Both records are written into the same default window with the same 1 by 1 rectangle, so the
// texts can differ only through the records themselves. Comparing the kinds first saves writing
// two texts that belong to different kinds.
bool SameRecord(const skin::ControlRecord& a, const skin::ControlRecord& b)
{
    if (a.kind() != b.kind())
        return false;
    skin::WindowRecord none;
    const skin::SkinRect rect{0, 0, 1, 1};
    return skin::SkinFileText({{&none, {{&a, rect}}}}) == skin::SkinFileText({{&none, {{&b, rect}}}});
}

// Gives no state when there is no tree view or the item has no canvas. `previous` may be null; it
// only offers records to share and never supplies a position, title or order.
std::optional<WindowState> Capture(const CQuilloDoc& doc, const QTreeWidgetItem* item, const WindowState* previous)
{
    const CWndTreeView* tree = doc.TreeView();
    const CDesignCanvas* canvas = CWndTreeView::CanvasOf(item);
    if (!tree || !canvas)
        return std::nullopt;
    // Points into `previous`, which has to stay unchanged during the call.
    std::unordered_map<ItemUid, const ControlState*> known;
    if (previous)
        for (const ControlState& control : previous->controls)
            known.emplace(control.uid, &control);
    WindowState state;
    state.uid = CWndTreeView::WindowUidOf(item);
    // indexOf gives -1 for an item that is not in the list, and ApplyWindowState puts a negative
    // index at the end. The cast is needed only because the list holds non-const pointers.
    state.index = int(tree->WindowItems().indexOf(const_cast<QTreeWidgetItem*>(item)));
    state.name = item->text(0);
    state.fields = canvas->Record();
    state.controls.reserve(canvas->Items().size());
    for (const CControlItem* control : canvas->Items()) {
        ControlState c;
        c.uid = control->Uid();
        c.rect = control->ItemRect();
        c.childId = control->ChildId();
        c.title = control->windowTitle();
        const auto was = known.find(c.uid);
        // An unchanged record is shared with the earlier state: with 20 controls and one edited,
        // one record is cloned and 19 are shared. A changed one has to be cloned, since the live
        // record goes on changing while a state must not. The rectangle is kept beside the record,
        // so a moved control can still share.
        if (was != known.end() && SameRecord(*was->second->record, *control->Record()))
            c.record = was->second->record;
        else
            c.record = skin::CloneRecord(*control->Record());
        state.controls.push_back(std::move(c));
    }
    return state;
}

}  // namespace

std::optional<WindowState> CaptureWindow(const CQuilloDoc& doc, const QTreeWidgetItem* item)
{
    return Capture(doc, item, nullptr);
}

std::optional<WindowState> CaptureCanvas(const CQuilloDoc& doc, const CDesignCanvas* canvas)
{
    const CWndTreeView* tree = doc.TreeView();
    return tree ? Capture(doc, tree->ItemOfCanvas(canvas), nullptr) : std::nullopt;
}

std::optional<WindowState> CaptureCanvas(const CQuilloDoc& doc, const CDesignCanvas* canvas,
                                         const WindowState& previous)
{
    const CWndTreeView* tree = doc.TreeView();
    return tree ? Capture(doc, tree->ItemOfCanvas(canvas), &previous) : std::nullopt;
}

// The ids, titles and window name are compared here because the writer is given only the fields,
// records and rectangles. These cheap checks also come before the two texts are built.
bool SameState(const WindowState& a, const WindowState& b)
{
    if (a.uid != b.uid || a.name != b.name || a.index != b.index || a.controls.size() != b.controls.size())
        return false;
    // Comparing by position makes the tab order count: ids 5, 7 against 7, 5 already differ at the
    // first control.
    for (size_t i = 0; i < a.controls.size(); ++i)
        if (a.controls[i].uid != b.controls[i].uid || a.controls[i].title != b.controls[i].title)
            return false;
    return WrittenText(a) == WrittenText(b);
}

void ApplyWindowState(CQuilloDoc& doc, ItemUid uid, const WindowState* state)
{
    CWndTreeView* tree = doc.TreeView();
    if (!tree)
        return;
    QTreeWidgetItem* item = tree->WindowItemOf(uid);
    if (!state) {
        if (!item)
            return;
        // The test window is closed while the canvas still exists, as deleting the item frees the
        // canvas.
        if (CDesignCanvas* canvas = CWndTreeView::CanvasOf(item))
            canvas->CloseTestWindow();
        delete item;  // frees the canvas
        return;
    }
    CDesignCanvas* canvas = CWndTreeView::CanvasOf(item);
    if (!item || !canvas) {
        // An item without a canvas is replaced by a new one; deleting a null item does nothing.
        delete item;
        QTreeWidgetItem* root = tree->RootItem();
        if (!root)
            return;
        item = tree->NewWindowItem(state->name);
        // The new item takes the old id, so older commands in the history still find this window.
        CWndTreeView::SetWindowUid(item, uid);
        // Window items come first under the root, in tree order.
        const QList<QTreeWidgetItem*> windows = tree->WindowItems();
        // With three windows, index 1 inserts before the second one, while -1 or 3 appends after
        // the root's last child.
        const int at = state->index < 0 || state->index >= windows.size() ? root->childCount()
                                                                           : root->indexOfChild(windows[state->index]);
        root->insertChild(at, item);
        root->setExpanded(true);
        canvas = doc.CreateCanvas(item, state->name);
        if (!canvas)
            return;
        static_cast<skin::WindowFields&>(canvas->Record()) = state->fields;
        canvas->ReloadBackground();
    } else {
        // Must be worked out before the fields are assigned, since the assignment overwrites the
        // old BkN.
        const bool newImage = canvas->Record().BkN != state->fields.BkN;
        static_cast<skin::WindowFields&>(canvas->Record()) = state->fields;
        if (newImage)
            canvas->ReloadBackground();
    }
    item->setText(0, state->name);
    canvas->setWindowTitle(state->name);

    // Holds the controls not yet claimed by the state. With 4, 5, 6 on the canvas and 6, 4, 9 in
    // the state, 6 and 4 are reused and taken out, 9 is created, and 5 is left over to be deleted;
    // the new tab order is 6, 4, 9.
    std::unordered_map<ItemUid, CControlItem*> existing;
    for (CControlItem* control : canvas->Items())
        existing.emplace(control->Uid(), control);
    std::vector<CControlItem*> order;
    order.reserve(state->controls.size());
    for (const ControlState& c : state->controls) {
        CControlItem* control = nullptr;
        if (const auto found = existing.find(c.uid); found != existing.end()) {
            control = found->second;
            existing.erase(found);
            // SameRecord leaves the rectangle and title out, so those two are set whether or not
            // the record is replaced.
            if (!SameRecord(*control->Record(), *c.record))
                control->SetRecord(*c.record);
            control->setGeometry(platform::RectFromSkinRect(c.rect));
            control->setWindowTitle(c.title);
        } else {
            control = new CControlItem(canvas, c.record->kind());
            // The id comes from the state, so that the next undo or redo matches this new widget
            // instead of making another.
            control->SetUid(c.uid);
            control->Create(c.title, c.rect, c.childId);
            control->SetRecord(*c.record);
        }
        control->update();
        order.push_back(control);
    }
    // The list and the selection lose the controls that go in one pass (one at a time, each
    // removal would go over the whole selection again).
    canvas->SetItems(std::move(order));
    // Deleted only after SetItems, so the canvas's list never holds a pointer to a freed control.
    for (auto& [gone, control] : existing)
        delete control;
    canvas->FitWithoutBackground();
    canvas->UpdateStatusText();
    canvas->update();
    // The size is read after FitWithoutBackground, and only the canvas now shown in the watch view
    // may set its scroll range.
    if (CWndWatchView* watch = doc.WatchView(); watch && watch->CurrentCanvas() == canvas)
        watch->SetScrollSizes(canvas->size());
}

// An empty `before` stands for an insertion and an empty `after` for a deletion. The document is
// kept by reference and must outlive the command.
WindowEditCommand::WindowEditCommand(CQuilloDoc& doc, const QString& text, ItemUid window,
                                     std::optional<WindowState> before, std::optional<WindowState> after, Merge merge,
                                     std::vector<ItemUid> subjects)
    : QUndoCommand(text),
      doc_(doc),
      window_(window),
      before_(std::move(before)),
      after_(std::move(after)),
      merge_(merge),
      subjects_(std::move(subjects))
{
}

namespace {

// After an undo or redo the window it changed is the one shown, so the change is seen.
void ShowChanged(CQuilloDoc& doc, ItemUid window)
{
    // When the undo or redo removed the window, no item is found and the current item is left as
    // it is.
    if (CWndTreeView* tree = doc.TreeView())
        if (QTreeWidgetItem* item = tree->WindowItemOf(window))
            tree->setCurrentItem(item);
    doc.UpdateAllViews(nullptr);
}

}  // namespace

// Clearing done_ is what lets the next redo apply `after_`.
void WindowEditCommand::undo()
{
    ApplyWindowState(doc_, window_, before_ ? &*before_ : nullptr);
    done_ = false;
    ShowChanged(doc_, window_);
}

void WindowEditCommand::redo()
{
    // QUndoStack::push calls redo at once, and done_ starts as true, so that call is skipped.
    if (done_)
        return;  // pushed after the edit was made
    ApplyWindowState(doc_, window_, after_ ? &*after_ : nullptr);
    done_ = true;
    ShowChanged(doc_, window_);
}

// `other` is the newer command. Keeping before_ and taking its after_ joins the steps: nudges from
// 10 to 11 and from 11 to 12 become one step, whose undo returns to 10. The subjects must match in
// order too.
bool WindowEditCommand::mergeWith(const QUndoCommand* other)
{
    const auto* next = dynamic_cast<const WindowEditCommand*>(other);
    if (!next || next->merge_ != merge_ || merge_ == kNoMerge || next->window_ != window_ ||
        next->subjects_ != subjects_)
        return false;
    after_ = next->after_;
    return true;
}

}  // namespace editor
