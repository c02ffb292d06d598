#pragma once
// The commands whose dialogs and windows live in other folders (property dialogs, the test
// window). The application installs them at start-up; while one is not installed its command
// is disabled in the menus and does nothing.

#include <functional>

class QTreeWidgetItem;
class QWidget;
class CControlItem;
class CDesignCanvas;
class CQuilloDoc;

namespace editor {

struct EditorHooks {
    // The Window Properties dialog on the canvas's record; true after OK.
    std::function<bool(CDesignCanvas& canvas, QWidget* parent)> windowProperties;
    // The property dialog of the item's kind on the item's record; true after OK.
    std::function<bool(CControlItem& item, QWidget* parent)> controlProperties;
    // The Tab Order dialog on the canvas's item list.
    std::function<void(CDesignCanvas& canvas, QWidget* parent)> tabOrder;
    // The Test command on a window item (saving first is the caller's part).
    std::function<void(CQuilloDoc& doc, QTreeWidgetItem* windowItem, QWidget* parent)> testWindow;
};

// The process-wide hooks.
EditorHooks& Hooks();

}  // namespace editor
