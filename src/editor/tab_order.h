#pragma once
// The Tab Order command on a window's canvas.

class CDesignCanvas;
class QWidget;

namespace editor {

// Shows the canvas's items in the Tab Order dialog; after OK the canvas's list takes the new
// order (the items themselves stay) and the document is marked modified, as after any other
// edit. Cancel changes nothing.
void RunTabOrder(CDesignCanvas& canvas, QWidget* parent);

}  // namespace editor
