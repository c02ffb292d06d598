/*
 * Makes a place tool when `tool` holds a kind, and a select tool when it is empty.
 */
#include "editor/tools/canvas_tool.h"

#include "editor/tools/place_tool.h"
#include "editor/tools/select_tool.h"

namespace editor {

std::unique_ptr<CanvasTool> MakeCanvasTool(CDesignCanvas& canvas, Tool tool)
{
    if (tool)
        return std::make_unique<PlaceTool>(canvas, *tool);
    return std::make_unique<SelectTool>(canvas);
}

}  // namespace editor
