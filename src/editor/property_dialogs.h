#pragma once
// The property dialogs as the editor asks for them. The dialogs (props/) stand beside the
// editor, not below it, so the application wires them in (CQuilloDoc::SetPropertyDialogs), as
// it does the frame; the editor never includes them.

#include "skin/records.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace editor {

class PropertyDialogs {
public:
    virtual ~PropertyDialogs() = default;

    // Runs the property dialog of the record's kind on `record`; true after OK, with the result
    // in the record. Cancel, or a kind without a dialog, changes nothing and answers false.
    virtual bool EditControl(QWidget* parent, skin::ControlRecord& record, const QString& skinFilePath) = 0;
    // Runs the Window Properties dialog on `record`; true after OK. A name that is empty or one
    // of `otherWindowNames` is refused while the dialog stays open.
    virtual bool EditWindow(QWidget* parent, skin::WindowRecord& record, const QStringList& otherWindowNames,
                            const QString& skinFilePath) = 0;
};

}  // namespace editor
