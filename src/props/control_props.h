#pragma once
// The entry points the editor calls to edit a window or a control.

#include "skin/control_kind.h"
#include "skin/records.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace props {

// Runs the property dialog of the record's kind on `record`: copies the record in, runs the
// dialog, and after OK copies the fields back and returns true. Cancel (or a kind without a
// dialog) changes nothing and returns false. The caller then sets the item's ID name from IDs,
// marks the document modified, sets the item's text to Caption when HasCaption(kind), and
// repaints.
bool RunControlProperties(QWidget* parent, skin::ControlRecord& record, const QString& skinFilePath);

// True for the kinds whose Caption is the item's window text.
bool HasCaption(skin::ControlKind kind);
// True when `kind` has a property dialog.
bool HasPropertyDialog(skin::ControlKind kind);

// Runs the Window Properties dialog on `record` (whose IDs is the tree item's text). After OK
// the result is applied to the record: the five images reduced to file name and extension, the
// name, the mask flag and (only while it is on) the mask colour with each channel reduced to
// its low 8 bits, the resizing flag and (only while it is on) the point; returns true. A name
// that is empty or equals one of `otherWindowNames` (exact case) is refused while the dialog
// stays open. The caller sets the tree item's text to IDs, reloads the canvas background from
// BkN, sets the watch view's scroll size to the canvas's client size and marks the document
// modified.
bool RunWindowProperties(QWidget* parent, skin::WindowRecord& record, const QStringList& otherWindowNames,
                         const QString& skinFilePath);

}  // namespace props
