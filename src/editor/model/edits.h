#pragma once
// The edits of the skin: each is one step of the document's undo history, a command holding
// the values before and after, applied to the SkinDocument (the views follow its signals).
// Every function makes the edit now (through QUndoStack::push) and returns false, recording
// nothing, when the edit would change nothing.
//
// How a new editing command records itself: build the values after the edit from the model
// (doc.Model()), then call the one function below that fits; never change a widget or a
// record first. A mouse drag is the exception: it moves the model live with
// SkinDocument::SetControlRects and calls EditRects once on release with the rectangles it
// started from. Every edit here, and every undo and redo, first ends such a drag still under
// way (CQuilloDoc::EndLiveGesture), putting its controls back.

#include "editor/model/skin_document.h"

#include <QString>

#include <optional>
#include <vector>

class CQuilloDoc;

namespace editor {

// Consecutive steps of one merge kind on one window and the same controls become one step.
enum class Merge { None = -1, NudgeMove = 1, NudgeSize = 2 };

// Moves or sizes controls: from their rectangles in the model (or `before`, for an edit the
// model already shows) to `after`.
bool EditRects(CQuilloDoc& doc, const QString& text, ItemUid window, const std::vector<RectChange>& after,
               Merge merge = Merge::None, std::optional<std::vector<RectChange>> before = std::nullopt);
// Inserts controls (each at its index, ascending): placing, pasting.
bool EditInsertControls(CQuilloDoc& doc, const QString& text, ItemUid window, std::vector<ControlEntry> controls);
bool EditRemoveControls(CQuilloDoc& doc, const QString& text, ItemUid window, const std::vector<ItemUid>& controls);
// Replaces a control's record (its name and rectangle included): a property dialog's OK.
bool EditControlRecord(CQuilloDoc& doc, const QString& text, ItemUid window, ItemUid control,
                       const skin::ControlRecord& after);
bool EditTabOrder(CQuilloDoc& doc, const QString& text, ItemUid window, const std::vector<ItemUid>& order);
// A window's fields, its name among them: rename, window properties.
bool EditWindowFields(CQuilloDoc& doc, const QString& text, ItemUid window, const skin::WindowFields& after);
bool EditInsertWindow(CQuilloDoc& doc, const QString& text, WindowEntry window);
// A dialog's OK that changed nothing: an edit all the same (the save prompt asks for it), so
// one step of the history whose undo comes back to the state before, the saved one included.
void EditUnchanged(CQuilloDoc& doc, const QString& text);
bool EditRemoveWindow(CQuilloDoc& doc, const QString& text, ItemUid window);

// Whether two records write the same section.
bool SameRecord(const skin::ControlRecord& a, const skin::ControlRecord& b);
bool SameFields(const skin::WindowFields& a, const skin::WindowFields& b);

}  // namespace editor
