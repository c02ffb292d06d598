#pragma once
// What the design editor asks of the main frame. The frame (app/) implements it; the editor
// never includes the frame itself, so the dependency points one way.

#include "skin/control_kind.h"
#include "skin/values.h"

#include <QString>

#include <optional>

class QWidget;

namespace editor {

// The current tool: a control kind to place, or none for the arrow (Select).
using Tool = std::optional<skin::ControlKind>;
inline constexpr Tool kArrowTool = std::nullopt;
// The Select button's id.
constexpr int kSelectToolId = 1002;

class EditorFrame {
public:
    virtual ~EditorFrame() = default;

    // The kind the next click on a canvas places, or none (the arrow).
    virtual Tool CurrentTool() const = 0;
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
    // A canvas's selection (or its current control) may have changed: the commands that
    // depend on it update their state.
    virtual void SelectionChanged() {}
};

}  // namespace editor
