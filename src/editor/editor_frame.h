#pragma once
// What the design editor asks of the main frame. The frame (app/) implements it; the editor
// never includes the frame itself, so the dependency points one way.

#include "skin/values.h"

#include <QString>

class QWidget;

namespace editor {

// The tool text of the Select button.
inline const QString kArrowTool = QStringLiteral("ARROW");
// The Select button's id.
constexpr int kSelectToolId = 1002;

class EditorFrame {
public:
    virtual ~EditorFrame() = default;

    // "ARROW" or a control kind's keyword.
    virtual QString CurrentTool() const = 0;
    // Presses the tool button `buttonId` and makes its tool current.
    virtual void SelectTool(int buttonId) = 0;
    // Fills everything outside a canvas's background image.
    virtual skin::Colour EditorBackColor() const = 0;
    // The position pane's text (an empty text clears the pane).
    virtual void SetPositionText(const QString& text) = 0;
    // The controls bar, or null when the frame has none.
    virtual QWidget* ControlsBar() const = 0;
    // The window that owns dialogs and message boxes.
    virtual QWidget* FrameWidget() = 0;
};

}  // namespace editor
