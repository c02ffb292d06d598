#pragma once
// The undo history of the editing layer. A command holds one window as it stood before and
// after an edit (its fields, its name and its controls in tab order), the window and its
// controls named by ids that outlive their tree item, canvas and control items: a deleted
// window comes back with new widgets but the same ids, so older commands still find it.

#include "skin/records.h"

#include <QString>
#include <QUndoCommand>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class CDesignCanvas;
class CQuilloDoc;
class QTreeWidgetItem;

namespace editor {

using ItemUid = std::uint64_t;
// A fresh id for a window or a control, unique for the program's run.
ItemUid NextUid();

struct ControlState {
    ItemUid uid = 0;
    std::shared_ptr<const skin::ControlRecord> record;  // shared: states often repeat a control
    skin::SkinRect rect;
    int childId = 0;
    QString title;
};

struct WindowState {
    ItemUid uid = 0;
    int index = 0;  // among the window items of the tree
    QString name;   // the tree item's text
    skin::WindowFields fields;
    std::vector<ControlState> controls;  // in tab order
};

// The window of `item` (with its canvas) as it stands; none without a canvas.
std::optional<WindowState> CaptureWindow(const CQuilloDoc& doc, const QTreeWidgetItem* item);
std::optional<WindowState> CaptureCanvas(const CQuilloDoc& doc, const CDesignCanvas* canvas);
// The same, reusing the records of `previous` where a control's record did not change.
std::optional<WindowState> CaptureCanvas(const CQuilloDoc& doc, const CDesignCanvas* canvas,
                                         const WindowState& previous);
// Whether two states write the same window (same name, fields, controls, order and ids).
bool SameState(const WindowState& a, const WindowState& b);
// Makes the window `uid` what `state` says: removed when none, made (at state's index) when
// missing. Control items whose uid stays keep their widget and their selection.
void ApplyWindowState(CQuilloDoc& doc, ItemUid uid, const WindowState* state);

// One edit of one window (or its insertion or deletion). The edit has already been made when
// the command is pushed, so its first redo does nothing.
class WindowEditCommand : public QUndoCommand {
public:
    // Commands of one merge kind on one window with the same controls merge into one.
    enum Merge { kNoMerge = -1, kNudgeMove = 1, kNudgeSize = 2 };

    WindowEditCommand(CQuilloDoc& doc, const QString& text, ItemUid window, std::optional<WindowState> before,
                      std::optional<WindowState> after, Merge merge = kNoMerge, std::vector<ItemUid> subjects = {});

    void undo() override;
    void redo() override;
    int id() const override { return merge_; }
    bool mergeWith(const QUndoCommand* other) override;

private:
    CQuilloDoc& doc_;
    ItemUid window_;
    std::optional<WindowState> before_, after_;
    Merge merge_;
    std::vector<ItemUid> subjects_;
    bool done_ = true;
};

}  // namespace editor
