/*
 * Holds the edited skin as a list of windows plus a lookup by id, and changes it through
 * operations that announce themselves with Qt signals. A loaded window starts out borrowing the
 * record it was read into; Own turns it into a private copy with control ids, and the control
 * queries and edits go through Own first. From then on a window's id list and its record list run
 * in parallel, so each insert, removal or reorder must touch both. Removals hand back entries with
 * cloned records, which the insert operations accept to restore the same ids and places.
 */
#include "editor/model/skin_document.h"

#include "platform/font_color.h"
#include "skin/kinds.h"
#include "skin/skin_model.h"

#include <algorithm>
#include <atomic>
#include <unordered_set>

namespace editor {

ItemUid NextUid()
{
    // Counting starts at 1, which leaves 0 free to mean no window, as WindowAt returns it. The
    // atomic increment keeps two calls from getting the same id.
    static std::atomic<ItemUid> next{1};
    return next++;
}

SkinDocument::SkinDocument(QObject* parent) : QObject(parent) {}

SkinDocument::~SkinDocument() = default;

SkinDocument::Window* SkinDocument::Find(ItemUid window)
{
    // The map holds raw pointers into windows_. They survive insertions and erasures of other
    // windows because the vector moves only the owning pointers, not the Window objects.
    const auto found = byUid_.find(window);
    return found == byUid_.end() ? nullptr : found->second;
}

const SkinDocument::Window* SkinDocument::Find(ItemUid window) const
{
    const auto found = byUid_.find(window);
    return found == byUid_.end() ? nullptr : found->second;
}

std::vector<ItemUid> SkinDocument::WindowIds() const
{
    std::vector<ItemUid> ids;
    ids.reserve(windows_.size());
    for (const auto& w : windows_)
        ids.push_back(w->uid);
    return ids;
}

ItemUid SkinDocument::WindowAt(int index) const
{
    return index >= 0 && index < int(windows_.size()) ? windows_[size_t(index)]->uid : 0;
}

int SkinDocument::IndexOfWindow(ItemUid window) const
{
    // Scans the list instead of the map, since only the list knows the tree order. RemoveWindow
    // relies on this after it has dropped the map entry.
    for (size_t i = 0; i < windows_.size(); ++i)
        if (windows_[i]->uid == window)
            return int(i);
    return -1;
}

const skin::WindowFields* SkinDocument::Fields(ItemUid window) const
{
    const Window* w = Find(window);
    return w ? &w->record() : nullptr;
}

QString SkinDocument::Name(ItemUid window) const
{
    const skin::WindowFields* fields = Fields(window);
    // An empty result means either no such window or a window without a name; Fields tells the two
    // apart.
    return fields ? platform::ToQString(fields->IDs) : QString();
}

bool SkinDocument::ReadsThrough(ItemUid window) const
{
    const Window* w = Find(window);
    return w && !w->own;
}

void SkinDocument::MakeOwn(ItemUid window) { Own(window); }

// Copies the borrowed record once; later calls return at the check below. Null means the id is
// unknown. A non-null result has `own` set, which callers dereference without a further check.
SkinDocument::Window* SkinDocument::Own(ItemUid window)
{
    Window* w = Find(window);
    if (!w || w->own)
        return w;
    auto own = std::make_unique<skin::WindowRecord>();
    own->CopyFieldsFrom(*w->source);
    own->controls.reserve(w->source->controls.size());
    for (const auto& record : w->source->controls) {
        // Empty slots are dropped here, so owned records are non-null and positions close up:
        // slots A, empty, B become A at 0 and B at 1.
        if (!record)
            continue;
        std::unique_ptr<skin::ControlRecord> copy = skin::CloneRecord(*record);
        copy->Rect = skin::DesignRect(*copy);
        own->controls.push_back(std::move(copy));
        w->controls.push_back(NextUid());
    }
    // Set only after the copying is done, because the loop still reads `source`. Clearing `source`
    // ends the dependence on the model that was read.
    w->own = std::move(own);
    w->source = nullptr;
    return w;
}

const std::vector<ItemUid>& SkinDocument::ControlIds(ItemUid window)
{
    // The function returns a reference, so an unknown window needs an empty list that outlives the
    // call. For a known window it is the live list: copy it before inserting or removing controls
    // while walking it.
    static const std::vector<ItemUid> none;
    Window* w = Own(window);
    return w ? w->controls : none;
}

int SkinDocument::ControlCount(ItemUid window) const
{
    const Window* w = Find(window);
    if (!w)
        return 0;
    if (w->own)
        return int(w->own->controls.size());
    // Counts without copying the window, and skips empty slots so that the number is the same
    // before and after Own.
    return int(std::count_if(w->source->controls.begin(), w->source->controls.end(),
                             [](const auto& r) { return r != nullptr; }));
}

int SkinDocument::ControlIndex(const Window& w, ItemUid control) const
{
    const auto found = std::find(w.controls.begin(), w.controls.end(), control);
    return found == w.controls.end() ? -1 : int(found - w.controls.begin());
}

int SkinDocument::IndexOfControl(ItemUid window, ItemUid control)
{
    const Window* w = Own(window);
    return w ? ControlIndex(*w, control) : -1;
}

const skin::ControlRecord* SkinDocument::Control(ItemUid window, ItemUid control)
{
    return MutableControl(window, control);
}

// Fields may be edited through this pointer, but adding, removing or moving entries in its
// `controls` would put them out of step with the ids.
skin::WindowRecord* SkinDocument::MutableRecord(ItemUid window)
{
    Window* w = Own(window);
    return w ? w->own.get() : nullptr;
}

skin::ControlRecord* SkinDocument::MutableControl(ItemUid window, ItemUid control)
{
    Window* w = Own(window);
    if (!w)
        return nullptr;
    const int index = ControlIndex(*w, control);
    return index < 0 ? nullptr : w->own->controls[size_t(index)].get();
}

skin::SkinSnapshot SkinDocument::Snapshot() const
{
    skin::SkinSnapshot out;
    out.reserve(windows_.size());
    // Reads through record(), so saving does not force borrowed windows to be copied.
    for (const auto& w : windows_)
        out.push_back(skin::SnapshotOf(w->record()));
    return out;
}

// --- loading ---------------------------------------------------------------------------------

void SkinDocument::Clear()
{
    emit aboutToReset();
    windows_.clear();
    byUid_.clear();
    emit reset();
}

void SkinDocument::Load(const skin::SkinModel& model)
{
    // Sent while the old windows can still be looked up, so that observers can let go of them
    // first.
    emit aboutToReset();
    windows_.clear();
    byUid_.clear();
    windows_.reserve(model.windows().size());
    byUid_.reserve(model.windows().size());
    for (const auto& record : model.windows()) {
        auto w = std::make_unique<Window>();
        // Reloading the same skin still gives new window ids, so ids kept from before find
        // nothing. Control ids wait until Own.
        w->uid = NextUid();
        w->source = record.get();
        byUid_.emplace(w->uid, w.get());
        windows_.push_back(std::move(w));
    }
    emit reset();
}

void SkinDocument::PointAt(const skin::SkinModel& model)
{
    const auto& read = model.windows();
    // `lined` also guards the indexing in the loop: with 3 windows here and 2 read, the loop never
    // runs. Owned windows are not compared, as they no longer read from any model.
    bool lined = read.size() == windows_.size();
    for (size_t i = 0; lined && i < windows_.size(); ++i)
        if (!windows_[i]->own)
            lined = read[i]->controls.size() == windows_[i]->source->controls.size();
    if (!lined) {
        // Copies from the old source records, so the previous model must still be alive during
        // this call.
        OwnEverything();
        return;
    }
    for (size_t i = 0; i < windows_.size(); ++i)
        if (!windows_[i]->own)
            windows_[i]->source = read[i].get();
}

void SkinDocument::OwnEverything()
{
    for (const auto& w : windows_)
        Own(w->uid);
}

// --- the operations --------------------------------------------------------------------------

void SkinDocument::InsertWindow(const WindowEntry& entry)
{
    // An id already present is ignored without a signal. Otherwise the entry's own id is used, so
    // a window put back is found under the id it had.
    if (Find(entry.uid))
        return;
    auto w = std::make_unique<Window>();
    w->uid = entry.uid;
    w->own = std::make_unique<skin::WindowRecord>();
    // The cast assigns only the fields part of the record; the controls are cloned one by one
    // below.
    static_cast<skin::WindowFields&>(*w->own) = entry.fields;
    for (const ControlEntry& c : entry.controls) {
        w->own->controls.push_back(skin::CloneRecord(*c.record));
        w->controls.push_back(c.uid);
    }
    // An index out of range goes to the nearest end: 9 among 4 windows becomes 4, which appends.
    const int index = std::clamp(entry.index, 0, int(windows_.size()));
    byUid_.emplace(w->uid, w.get());
    windows_.insert(windows_.begin() + index, std::move(w));
    emit windowInserted(entry.uid, index);
}

std::optional<WindowEntry> SkinDocument::TakeWindowEntry(ItemUid window)
{
    Window* w = Own(window);
    if (!w)
        return std::nullopt;
    WindowEntry entry;
    entry.uid = window;
    entry.index = IndexOfWindow(window);
    entry.fields = *w->own;
    // Cloned records keep the entry unaffected by later edits to the window.
    for (size_t i = 0; i < w->controls.size(); ++i)
        entry.controls.push_back({w->controls[i], int(i), skin::CloneRecord(*w->own->controls[i])});
    return entry;
}

std::optional<WindowEntry> SkinDocument::RemoveWindow(ItemUid window)
{
    std::optional<WindowEntry> entry = TakeWindowEntry(window);
    if (!entry)
        return entry;
    // The window is still in place for this signal, so observers can query it; by windowRemoved it
    // is gone. The map entry goes before the object it points at is destroyed.
    emit windowAboutToBeRemoved(window);
    byUid_.erase(window);
    windows_.erase(windows_.begin() + IndexOfWindow(window));
    emit windowRemoved(window);
    return entry;
}

void SkinDocument::RenameWindow(ItemUid window, const skin::Text& name)
{
    Window* w = Own(window);
    if (!w || w->own->IDs == name)
        return;
    w->own->IDs = name;
    emit windowRenamed(window);
}

void SkinDocument::SetWindowFields(ItemUid window, const skin::WindowFields& fields)
{
    Window* w = Own(window);
    if (!w)
        return;
    // Compared before the assignment, which overwrites the old name. The fields signal goes out
    // even for equal fields, the rename signal only for a different name.
    const bool renamed = w->own->IDs != fields.IDs;
    static_cast<skin::WindowFields&>(*w->own) = fields;
    emit windowFieldsChanged(window);
    if (renamed)
        emit windowRenamed(window);
}

void SkinDocument::InsertControls(ItemUid window, const std::vector<ControlEntry>& controls)
{
    Window* w = Own(window);
    if (!w || controls.empty())
        return;
    std::vector<ItemUid> inserted;
    inserted.reserve(controls.size());
    for (const ControlEntry& c : controls) {
        if (!c.record || ControlIndex(*w, c.uid) >= 0)
            continue;
        // Indexes are places in the list as it grows, not in the original one. With ids 10, 20,
        // 30, inserting 11 at 1 and 21 at 3 gives 10, 11, 20, 21, 30.
        const int index = std::clamp(c.index, 0, int(w->controls.size()));
        w->own->controls.insert(w->own->controls.begin() + index, skin::CloneRecord(*c.record));
        w->controls.insert(w->controls.begin() + index, c.uid);
        inserted.push_back(c.uid);
    }
    if (!inserted.empty())
        emit controlsInserted(window, inserted);
}

std::vector<ControlEntry> SkinDocument::ControlEntries(ItemUid window, const std::vector<ItemUid>& controls)
{
    std::vector<ControlEntry> out;
    Window* w = Own(window);
    if (!w)
        return out;
    // Results come in tab order whatever order was asked for, which is the ascending order
    // InsertControls needs. Repeated ids yield one entry and unknown ids none.
    const std::unordered_set<ItemUid> wanted(controls.begin(), controls.end());
    for (size_t i = 0; i < w->controls.size(); ++i)
        if (wanted.count(w->controls[i]))
            out.push_back({w->controls[i], int(i), skin::CloneRecord(*w->own->controls[i])});
    return out;
}

std::vector<ControlEntry> SkinDocument::RemoveControls(ItemUid window, const std::vector<ItemUid>& controls)
{
    std::vector<ControlEntry> removed = ControlEntries(window, controls);
    // Find is enough here, since ControlEntries has already made the window owned.
    Window* w = Find(window);
    if (!w || removed.empty())
        return removed;
    const std::unordered_set<ItemUid> gone(controls.begin(), controls.end());
    // Closes the gaps in both lists in one pass, keeping the order. Removing 6 from 5, 6, 7, 8
    // moves 7 to place 1 and 8 to place 2; `kept` ends at 3 and the resizes cut the tail.
    size_t kept = 0;
    for (size_t i = 0; i < w->controls.size(); ++i) {
        if (gone.count(w->controls[i]))
            continue;
        w->controls[kept] = w->controls[i];
        w->own->controls[kept] = std::move(w->own->controls[i]);
        ++kept;
    }
    w->controls.resize(kept);
    w->own->controls.resize(kept);
    std::vector<ItemUid> uids;
    uids.reserve(removed.size());
    for (const ControlEntry& c : removed)
        uids.push_back(c.uid);
    emit controlsRemoved(window, uids);
    return removed;
}

std::vector<RectChange> SkinDocument::ControlRects(ItemUid window, const std::vector<ItemUid>& controls)
{
    std::vector<RectChange> out;
    Window* w = Own(window);
    if (!w)
        return out;
    std::unordered_map<ItemUid, size_t> at;
    at.reserve(w->controls.size());
    for (size_t i = 0; i < w->controls.size(); ++i)
        at.emplace(w->controls[i], i);
    out.reserve(controls.size());
    // Follows the order of the request, unlike ControlEntries, and skips ids the window does not
    // have.
    for (const ItemUid uid : controls)
        if (const auto found = at.find(uid); found != at.end())
            out.push_back({uid, w->own->controls[found->second]->Rect});
    return out;
}

void SkinDocument::SetControlRects(ItemUid window, const std::vector<RectChange>& rects)
{
    Window* w = Own(window);
    if (!w || rects.empty())
        return;
    // A drag moves one control many times a second: a few are looked up one by one, many
    // through a map of the window's controls.
    std::unordered_map<ItemUid, size_t> at;
    if (rects.size() > kFewControls) {
        at.reserve(w->controls.size());
        for (size_t i = 0; i < w->controls.size(); ++i)
            at.emplace(w->controls[i], i);
    }
    std::vector<ItemUid> changed;
    changed.reserve(rects.size());
    for (const RectChange& r : rects) {
        int index = -1;
        if (rects.size() > kFewControls) {
            const auto found = at.find(r.uid);
            index = found == at.end() ? -1 : int(found->second);
        } else {
            index = ControlIndex(*w, r.uid);
        }
        if (index < 0)
            continue;
        skin::SkinRect& rect = w->own->controls[size_t(index)]->Rect;
        // Unchanged rectangles are left out of the signal, and if none changed no signal is sent.
        if (rect == r.rect)
            continue;
        rect = r.rect;
        changed.push_back(r.uid);
    }
    if (!changed.empty())
        emit controlRectsChanged(window, changed);
}

void SkinDocument::SetControlRecord(ItemUid window, ItemUid control, const skin::ControlRecord& record)
{
    skin::ControlRecord* target = MutableControl(window, control);
    // Passing the control's own record, as edited in place through MutableControl, ends here
    // without a signal; so does a copy that CopyRecord reports as failed.
    if (!target || target == &record || !skin::CopyRecord(*target, record))
        return;
    emit controlRecordChanged(window, control);
}

bool SkinDocument::ReorderControls(ItemUid window, const std::vector<ItemUid>& order)
{
    Window* w = Own(window);
    if (!w || order.size() != w->controls.size())
        return false;
    std::unordered_map<ItemUid, size_t> at;
    for (size_t i = 0; i < w->controls.size(); ++i)
        at.emplace(w->controls[i], i);
    std::vector<std::unique_ptr<skin::ControlRecord>> records;
    records.reserve(order.size());
    // The whole order is checked before any record moves, so a refusal leaves the window intact.
    // Erasing each id found catches repeats: for controls 1, 2, 3 the order 1, 1, 3 fails at the
    // second 1.
    for (const ItemUid uid : order) {
        const auto found = at.find(uid);
        if (found == at.end())
            return false;
        at.erase(found);
    }
    // ControlIndex looks in the old id list, which still matches the old record list, so the ids
    // are replaced only after the last record has been moved out.
    for (const ItemUid uid : order)
        records.push_back(std::move(w->own->controls[size_t(ControlIndex(*w, uid))]));
    w->own->controls = std::move(records);
    w->controls = order;
    emit controlsReordered(window);
    return true;
}

}  // namespace editor
