#pragma once
// SkinDocument: the skin being edited, without any widget. Windows in tree order, each with its
// record (the window's fields, its name among them) and its controls in tab order, each control
// a record whose IDs and Rect are the control's name and rectangle. Windows and controls carry
// ids that stay the same for the program's run, so the undo history names them by id and finds
// them again after their widgets were destroyed and made anew.
//
// The tree, the canvases and the control items observe this object through its signals: every
// change is one of the operations below, and each sends the signal of its kind afterwards.
//
// A window read from a file and never changed or shown is not copied: it reads through to the
// record it was read into (kept alive by the document while the window points at it), so that
// opening a large skin costs what listing its windows costs.

#include "skin/records.h"
#include "skin/writer.h"

#include <QObject>

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace skin { class SkinModel; }

namespace editor {

using ItemUid = std::uint64_t;
// A fresh id for a window or a control, unique for the program's run.
ItemUid NextUid();

// A control as the history keeps it while it is out of its window: its id, its place in the
// tab order and its record.
struct ControlEntry {
    ItemUid uid = 0;
    int index = 0;
    std::shared_ptr<const skin::ControlRecord> record;
};

// A whole window out of the document (deleted, or about to be inserted).
struct WindowEntry {
    ItemUid uid = 0;
    int index = 0;
    skin::WindowFields fields;
    std::vector<ControlEntry> controls;  // in tab order
};

struct RectChange {
    ItemUid uid = 0;
    skin::SkinRect rect;
};

class SkinDocument : public QObject {
    Q_OBJECT
public:
    explicit SkinDocument(QObject* parent = nullptr);
    ~SkinDocument() override;

    // --- reading ---
    int WindowCount() const { return int(windows_.size()); }
    // Window ids in tree order.
    std::vector<ItemUid> WindowIds() const;
    ItemUid WindowAt(int index) const;
    int IndexOfWindow(ItemUid window) const;  // -1 when there is none
    bool HasWindow(ItemUid window) const { return IndexOfWindow(window) >= 0; }
    // The window's fields (its name is IDs); valid until the window is removed. Null when none.
    const skin::WindowFields* Fields(ItemUid window) const;
    QString Name(ItemUid window) const;
    // Whether the window still reads through to the record it was read into.
    bool ReadsThrough(ItemUid window) const;

    // The controls, in tab order (the window is made the document's own first).
    const std::vector<ItemUid>& ControlIds(ItemUid window);
    int ControlCount(ItemUid window) const;
    // The control's record (IDs: its name, Rect: its rectangle); valid until the control is
    // removed. Null when the window has no such control.
    const skin::ControlRecord* Control(ItemUid window, ItemUid control);
    int IndexOfControl(ItemUid window, ItemUid control);

    // The record a window's widgets and the property dialogs edit in place. Changing it
    // directly is the caller's business: no signal is sent and no step is recorded. Made the
    // document's own on first use.
    skin::WindowRecord* MutableRecord(ItemUid window);
    skin::ControlRecord* MutableControl(ItemUid window, ItemUid control);

    // The skin as a save writes it: windows and controls in order, rectangles from the records.
    skin::SkinSnapshot Snapshot() const;

    // --- loading ---
    // Forgets every window.
    void Clear();
    // One window per window of `model`, each reading through to its record until changed; the
    // records must outlive this document's use of them (see PointAt).
    void Load(const skin::SkinModel& model);
    // The windows still reading through point at the same windows of `model` (window i of
    // the skin at window i of `model`), or, when the two do not line up, become this
    // document's own copies. After it, `model` is what they read.
    void PointAt(const skin::SkinModel& model);
    // Every window reading through becomes this document's own copy.
    void OwnEverything();
    // A window made the document's own: its controls get their ids now. Controls of kinds
    // drawn at a fixed height get that height, as the canvas shows and saves them.
    void MakeOwn(ItemUid window);

    // --- the operations (each sends its signal) ---
    void InsertWindow(const WindowEntry& window);
    // The window as it was, controls included, then removed.
    std::optional<WindowEntry> RemoveWindow(ItemUid window);
    std::optional<WindowEntry> TakeWindowEntry(ItemUid window);  // the same without removing
    void RenameWindow(ItemUid window, const skin::Text& name);
    void SetWindowFields(ItemUid window, const skin::WindowFields& fields);
    // Inserts each at its index (in the order given, so indexes ascending make them land there).
    void InsertControls(ItemUid window, const std::vector<ControlEntry>& controls);
    // The controls as they were (ascending tab order), then removed.
    std::vector<ControlEntry> RemoveControls(ItemUid window, const std::vector<ItemUid>& controls);
    std::vector<ControlEntry> ControlEntries(ItemUid window, const std::vector<ItemUid>& controls);
    void SetControlRects(ItemUid window, const std::vector<RectChange>& rects);
    std::vector<RectChange> ControlRects(ItemUid window, const std::vector<ItemUid>& controls);
    void SetControlRecord(ItemUid window, ItemUid control, const skin::ControlRecord& record);
    // `order` holds exactly the window's controls.
    bool ReorderControls(ItemUid window, const std::vector<ItemUid>& order);

signals:
    void windowInserted(editor::ItemUid window, int index);
    void windowAboutToBeRemoved(editor::ItemUid window);
    void windowRemoved(editor::ItemUid window);
    void windowRenamed(editor::ItemUid window);
    void windowFieldsChanged(editor::ItemUid window);
    void controlsInserted(editor::ItemUid window, const std::vector<editor::ItemUid>& controls);
    void controlsRemoved(editor::ItemUid window, const std::vector<editor::ItemUid>& controls);
    void controlRectsChanged(editor::ItemUid window, const std::vector<editor::ItemUid>& controls);
    void controlRecordChanged(editor::ItemUid window, editor::ItemUid control);
    void controlsReordered(editor::ItemUid window);
    // Before Clear and Load let go of every window (views drop what shows them), and after.
    void aboutToReset();
    void reset();

private:
    struct Window {
        ItemUid uid = 0;
        const skin::WindowRecord* source = nullptr;  // as read, until made own
        std::unique_ptr<skin::WindowRecord> own;
        std::vector<ItemUid> controls;  // parallel to own->controls
        const skin::WindowRecord& record() const { return own ? *own : *source; }
    };
    Window* Find(ItemUid window);
    const Window* Find(ItemUid window) const;
    Window* Own(ItemUid window);
    int ControlIndex(const Window& w, ItemUid control) const;
    static constexpr size_t kFewControls = 8;

    std::vector<std::unique_ptr<Window>> windows_;
    std::unordered_map<ItemUid, Window*> byUid_;
};

}  // namespace editor
