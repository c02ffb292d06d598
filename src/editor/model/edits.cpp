/*
 * Makes the changes to the skin model as undo steps. An Edit function ends any live gesture,
 * checks the request against the model, captures the old state and pushes a command; the undo
 * stack then calls redo, and that first redo is what changes the model. When there is nothing to
 * change or the request doesn't fit, it returns false and pushes nothing. ModelCommand fixes the
 * order of work around undo and redo, while its subclasses supply Apply and sometimes Reselect.
 * Commands name windows and controls by id, so they don't depend on widgets that may be rebuilt.
 */
#include "editor/model/edits.h"

#include "editor/design_canvas.h"
#include "editor/quillo_doc.h"
#include "editor/tree_view.h"
#include "skin/kinds.h"
#include "skin/writer.h"

#include <QUndoCommand>

#include <algorithm>
#include <unordered_set>

namespace editor {

// Two records are the same when the skin writer produces the same text for them, each alone in an
// empty window. A difference the writer doesn't put into the file therefore doesn't count as an
// edit.
bool SameRecord(const skin::ControlRecord& a, const skin::ControlRecord& b)
{
    if (a.kind() != b.kind())
        return false;
    skin::WindowRecord none;
    return skin::SkinFileText({{&none, {{&a, a.Rect}}}}) == skin::SkinFileText({{&none, {{&b, b.Rect}}}});
}

// Only the WindowFields part of each default record is overwritten. The rest is equal on both
// sides and can't affect the comparison.
bool SameFields(const skin::WindowFields& a, const skin::WindowFields& b)
{
    skin::WindowRecord x, y;
    static_cast<skin::WindowFields&>(x) = a;
    static_cast<skin::WindowFields&>(y) = b;
    return skin::SkinFileText({{&x, {}}}) == skin::SkinFileText({{&y, {}}});
}

namespace {

// The common part: the window the step changed, shown again after an undo or a redo so the
// change is seen (not on the first redo, which is the edit itself, made where the user is).
class ModelCommand : public QUndoCommand {
public:
    ModelCommand(CQuilloDoc& doc, const QString& text, ItemUid window)
        : QUndoCommand(text), doc_(doc), window_(window)
    {
    }
    // Final, like redo, so a subclass can't skip a step or change the order. The selection is set
    // last, after the change has brought back the controls it names and the window has been shown.
    void undo() final
    {
        doc_.EndLiveGesture();
        Apply(false);
        Reveal();
        Reselect(false);
    }
    void redo() final
    {
        doc_.EndLiveGesture();
        Apply(true);
        // Pushing runs redo once with first_ true, which only applies the change. After an undo,
        // the next redo also shows the window and restores the selection.
        if (!first_) {
            Reveal();
            Reselect(true);
        }
        first_ = false;
    }

protected:
    virtual void Apply(bool forward) = 0;
    // After an undo (`forward` false) or a later redo, the selection the step goes back to;
    // by default the selection stays as the change left it.
    virtual void Reselect(bool /*forward*/) {}
    // The window's canvas, when it has been built.
    CDesignCanvas* Canvas() const
    {
        // Looked up at each call, because a window that was removed and put back has a new tree
        // item and canvas. Null means there is no tree or the canvas isn't built, and callers must
        // check for it.
        CWndTreeView* tree = doc_.TreeView();
        return tree ? CWndTreeView::BuiltCanvasOf(tree->WindowItemOf(window_)) : nullptr;
    }
    SkinDocument& Model() { return doc_.Model(); }
    CQuilloDoc& doc_;
    ItemUid window_;

private:
    void Reveal()
    {
        // After a step that took the window away there is no item to select, so the tree's current
        // item is left alone; the views are updated in either case.
        if (CWndTreeView* tree = doc_.TreeView())
            if (QTreeWidgetItem* item = tree->WindowItemOf(window_))
                tree->setCurrentItem(item);
        doc_.UpdateAllViews(nullptr);
    }
    bool first_ = true;
};

// Holds whole rectangles rather than offsets, so applying one side gives the same result whatever
// the model held before. The two lists name the same controls in the same order.
class RectsCommand : public ModelCommand {
public:
    RectsCommand(CQuilloDoc& doc, const QString& text, ItemUid window, std::vector<RectChange> before,
                 std::vector<RectChange> after, Merge merge)
        : ModelCommand(doc, text, window), before_(std::move(before)), after_(std::move(after)), merge_(merge)
    {
    }
    int id() const override { return int(merge_); }
    // The stack calls this on the newest command after the next one has already been applied, so
    // only the bookkeeping changes here. Both must have the same merge kind, window and controls
    // in the same order.
    bool mergeWith(const QUndoCommand* other) override
    {
        // Ids are plain integers that another command class could share, so the type is checked as
        // well.
        const auto* next = dynamic_cast<const RectsCommand*>(other);
        if (!next || merge_ == Merge::None || next->merge_ != merge_ || next->window_ != window_ ||
            next->after_.size() != after_.size())
            return false;
        for (size_t i = 0; i < after_.size(); ++i)
            if (next->after_[i].uid != after_[i].uid)
                return false;
        // before_ stays as it was: a move from 10 to 11 merged with one from 11 to 12 becomes one
        // step from 10 to 12.
        after_ = next->after_;
        // Presses that brought every control back where it started leave no step behind.
        setObsolete(std::equal(before_.begin(), before_.end(), after_.begin(), after_.end(),
                               [](const RectChange& a, const RectChange& b) { return a.rect == b.rect; }));
        return true;
    }

private:
    void Apply(bool forward) override { Model().SetControlRects(window_, forward ? after_ : before_); }
    std::vector<RectChange> before_, after_;
    Merge merge_;
};

// Undone, the selection is what it was before the step (a paste's originals, the controls a
// cut took); redone, what the step left selected (the controls inserted, or what stayed).
class ControlsCommand : public ModelCommand {
public:
    ControlsCommand(CQuilloDoc& doc, const QString& text, ItemUid window, std::vector<ControlEntry> controls,
                    bool insert)
        : ModelCommand(doc, text, window), controls_(std::move(controls)), insert_(insert)
    {
        // Must be read in the constructor, since the push that follows changes the controls and
        // may change the selection. Without a built canvas it stays empty, and undo then selects
        // nothing.
        if (const CDesignCanvas* canvas = Canvas())
            before_ = canvas->CurrentSelection();
        if (insert_) {
            for (const ControlEntry& c : controls_)
                after_.ids.push_back(c.uid);
        } else {
            std::unordered_set<ItemUid> gone;
            for (const ControlEntry& c : controls_)
                gone.insert(c.uid);
            // What stays selected after a removal keeps its order. With 3, 5 and 8 selected, 5
            // current and 5 removed, the ids become 3 and 8.
            for (const ItemUid uid : before_.ids)
                if (!gone.count(uid))
                    after_.ids.push_back(uid);
            if (!gone.count(before_.current))
                after_.current = before_.current;
        }
        // A selection needs a current control: the last id takes over when the old one is gone, 8
        // in that example. An insertion also gets here without one, so the last control inserted
        // becomes current.
        if (!after_.current && !after_.ids.empty())
            after_.current = after_.ids.back();
    }

private:
    void Reselect(bool forward) override
    {
        if (CDesignCanvas* canvas = Canvas())
            canvas->SetSelection(forward ? after_ : before_);
    }
    void Apply(bool forward) override
    {
        // Redoing an insertion and undoing a removal both insert; the other two cases remove. One
        // class thus serves both edits, and the entries it keeps are enough to put the controls
        // back under their old ids.
        if (forward == insert_) {
            Model().InsertControls(window_, controls_);
        } else {
            std::vector<ItemUid> uids;
            uids.reserve(controls_.size());
            for (const ControlEntry& c : controls_)
                uids.push_back(c.uid);
            Model().RemoveControls(window_, uids);
        }
    }
    std::vector<ControlEntry> controls_;  // ascending tab order
    bool insert_;
    CDesignCanvas::Selection before_, after_;
};

// Owns a full copy of the record on each side, since the model's own record is replaced when the
// step is applied.
class RecordCommand : public ModelCommand {
public:
    RecordCommand(CQuilloDoc& doc, const QString& text, ItemUid window, ItemUid control,
                  std::unique_ptr<skin::ControlRecord> before, std::unique_ptr<skin::ControlRecord> after)
        : ModelCommand(doc, text, window), control_(control), before_(std::move(before)), after_(std::move(after))
    {
    }

private:
    void Apply(bool forward) override { Model().SetControlRecord(window_, control_, forward ? *after_ : *before_); }
    ItemUid control_;
    std::unique_ptr<skin::ControlRecord> before_, after_;
};

// Each side is the complete tab order of the window, not just the controls that moved.
class OrderCommand : public ModelCommand {
public:
    OrderCommand(CQuilloDoc& doc, const QString& text, ItemUid window, std::vector<ItemUid> before,
                 std::vector<ItemUid> after)
        : ModelCommand(doc, text, window), before_(std::move(before)), after_(std::move(after))
    {
    }

private:
    void Apply(bool forward) override { Model().ReorderControls(window_, forward ? after_ : before_); }
    std::vector<ItemUid> before_, after_;
};

class FieldsCommand : public ModelCommand {
public:
    FieldsCommand(CQuilloDoc& doc, const QString& text, ItemUid window, skin::WindowFields before,
                  skin::WindowFields after)
        : ModelCommand(doc, text, window), before_(std::move(before)), after_(std::move(after))
    {
    }

private:
    void Apply(bool forward) override { Model().SetWindowFields(window_, forward ? after_ : before_); }
    skin::WindowFields before_, after_;
};

class WindowCommand : public ModelCommand {
public:
    // The base class is initialised before the members, so window.uid is read before the entry is
    // moved from.
    WindowCommand(CQuilloDoc& doc, const QString& text, WindowEntry window, bool insert)
        : ModelCommand(doc, text, window.uid), window_(std::move(window)), insert_(insert)
    {
    }

private:
    void Apply(bool forward) override
    {
        if (forward == insert_)
            Model().InsertWindow(window_);
        else
            Model().RemoveWindow(window_.uid);
    }
    // Hides the base class's window_, which is the id. In this class the name means the whole
    // entry, while Canvas and Reveal still use the id.
    WindowEntry window_;
    bool insert_;
};

// The stack takes ownership and calls redo before push returns. It may also delete the command
// there, after a merge for instance, so the pointer must not be used afterwards.
void Push(CQuilloDoc& doc, QUndoCommand* command) { doc.UndoStack()->push(command); }

// Undone and redone, it changes nothing.
class UnchangedCommand : public QUndoCommand {
public:
    explicit UnchangedCommand(const QString& text) { setText(text); }
};

}  // namespace

// Without before, the old rectangles are read from the model. A finished drag has to pass them,
// because the model already holds the new ones.
bool EditRects(CQuilloDoc& doc, const QString& text, ItemUid window, const std::vector<RectChange>& after,
               Merge merge, std::optional<std::vector<RectChange>> before)
{
    // Must come before any rectangle is read, so a drag still open can't leave its passing places
    // in the step.
    doc.EndLiveGesture();
    std::vector<ItemUid> uids;
    uids.reserve(after.size());
    for (const RectChange& r : after)
        uids.push_back(r.uid);
    std::vector<RectChange> from = before ? std::move(*before) : doc.Model().ControlRects(window, uids);
    // Only controls the model has, each with its rectangle before and after; a kind drawn at a
    // fixed height keeps that height whatever the edit asked for (Shift+Down, Same Height).
    std::vector<RectChange> to;
    // was and to are filled in pairs, which gives the command two lists of equal length and order;
    // mergeWith relies on that.
    std::vector<RectChange> was;
    bool changed = false;
    for (const RectChange& r : after) {
        const auto old = std::find_if(from.begin(), from.end(), [&](const RectChange& f) { return f.uid == r.uid; });
        const skin::ControlRecord* record = doc.Model().Control(window, r.uid);
        if (old == from.end() || !record)
            continue;
        const skin::SkinRect rect = skin::DesignRect(record->kind(), r.rect);
        // A control that didn't move still goes into the step as long as another one did, so
        // repeated nudges of one selection keep the same list of ids and can merge.
        changed = changed || !(old->rect == rect);
        to.push_back({r.uid, rect});
        was.push_back(*old);
    }
    // Compared after DesignRect: if a kind is fixed at height 20 and the edit asks only for 24,
    // the rectangle comes back unchanged and no step is made.
    if (!changed)
        return false;
    Push(doc, new RectsCommand(doc, text, window, std::move(was), std::move(to), merge));
    return true;
}

bool EditInsertControls(CQuilloDoc& doc, const QString& text, ItemUid window, std::vector<ControlEntry> controls)
{
    doc.EndLiveGesture();
    // Entries without a record have nothing to insert and are dropped; if none is left, there is
    // no edit.
    controls.erase(std::remove_if(controls.begin(), controls.end(), [](const ControlEntry& c) { return !c.record; }),
                   controls.end());
    if (controls.empty() || !doc.Model().HasWindow(window))
        return false;
    // Ascending order lets each index count the controls of this step already placed before it.
    // The sort is stable, so two entries with the same index keep the order the caller gave them.
    std::stable_sort(controls.begin(), controls.end(),
                     [](const ControlEntry& a, const ControlEntry& b) { return a.index < b.index; });
    Push(doc, new ControlsCommand(doc, text, window, std::move(controls), true));
    return true;
}

bool EditRemoveControls(CQuilloDoc& doc, const QString& text, ItemUid window, const std::vector<ItemUid>& controls)
{
    doc.EndLiveGesture();
    // The entries are captured while the controls still exist, as undo has nothing else to rebuild
    // them from.
    std::vector<ControlEntry> entries = doc.Model().ControlEntries(window, controls);
    if (entries.empty())
        return false;
    Push(doc, new ControlsCommand(doc, text, window, std::move(entries), false));
    return true;
}

bool EditControlRecord(CQuilloDoc& doc, const QString& text, ItemUid window, ItemUid control,
                       const skin::ControlRecord& after)
{
    doc.EndLiveGesture();
    const skin::ControlRecord* now = doc.Model().Control(window, control);
    // A record can't change its kind through this edit. An unchanged one makes no step, so OK in a
    // dialog without a change leaves the history alone.
    if (!now || now->kind() != after.kind() || SameRecord(*now, after))
        return false;
    // Both are cloned: now points into the model, and after belongs to the caller.
    Push(doc, new RecordCommand(doc, text, window, control, skin::CloneRecord(*now), skin::CloneRecord(after)));
    return true;
}

bool EditTabOrder(CQuilloDoc& doc, const QString& text, ItemUid window, const std::vector<ItemUid>& order)
{
    doc.EndLiveGesture();
    if (!doc.Model().HasWindow(window))
        return false;
    std::vector<ItemUid> now = doc.Model().ControlIds(window);
    if (now == order)
        return false;
    // The new order must be a permutation of the present one, which comparing sorted copies shows.
    // For 4, 7, 9 the order 9, 4, 7 passes, while 4, 7 or 4, 7, 7 is refused, as it would lose a
    // control or repeat one.
    std::vector<ItemUid> a = now, b = order;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    if (a != b)
        return false;
    Push(doc, new OrderCommand(doc, text, window, std::move(now), order));
    return true;
}

bool EditWindowFields(CQuilloDoc& doc, const QString& text, ItemUid window, const skin::WindowFields& after)
{
    doc.EndLiveGesture();
    const skin::WindowFields* now = doc.Model().Fields(window);
    if (!now || SameFields(*now, after))
        return false;
    // The command takes the present fields by value, so they survive the change to the model they
    // are read from.
    Push(doc, new FieldsCommand(doc, text, window, *now, after));
    return true;
}

bool EditInsertWindow(CQuilloDoc& doc, const QString& text, WindowEntry window)
{
    doc.EndLiveGesture();
    // Zero counts as no id. An id already in the model is refused, because steps find their window
    // by id and two windows would answer to it.
    if (!window.uid || doc.Model().HasWindow(window.uid))
        return false;
    Push(doc, new WindowCommand(doc, text, std::move(window), true));
    return true;
}

bool EditRemoveWindow(CQuilloDoc& doc, const QString& text, ItemUid window)
{
    doc.EndLiveGesture();
    // The entry keeps the window's id, so undo brings it back under the id that earlier steps on
    // the stack refer to.
    std::optional<WindowEntry> entry = doc.Model().TakeWindowEntry(window);
    if (!entry)
        return false;
    Push(doc, new WindowCommand(doc, text, std::move(*entry), false));
    return true;
}

// Gives the history a named step with no effect on the model. Pushing it still moves the stack's
// index, so a stack that was clean no longer is.
void EditUnchanged(CQuilloDoc& doc, const QString& text) { Push(doc, new UnchangedCommand(text)); }

}  // namespace editor
