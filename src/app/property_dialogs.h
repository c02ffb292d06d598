#pragma once
// The property dialogs of props/ behind the editor's interface; the main frame wires them into
// the document.

#include "editor/property_dialogs.h"
#include "props/control_props.h"

class CPropertyDialogs final : public editor::PropertyDialogs {
public:
    bool EditControl(QWidget* parent, skin::ControlRecord& record, const QString& skinFilePath) override
    {
        return props::RunControlProperties(parent, record, skinFilePath);
    }
    bool EditWindow(QWidget* parent, skin::WindowRecord& record, const QStringList& otherWindowNames,
                    const QString& skinFilePath) override
    {
        return props::RunWindowProperties(parent, record, otherWindowNames, skinFilePath);
    }
};
