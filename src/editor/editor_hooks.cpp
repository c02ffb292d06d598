/*
 * Keeps the one set of hooks, built on the first call.
 */
#include "editor/editor_hooks.h"

namespace editor {

EditorHooks& Hooks()
{
    static EditorHooks hooks;
    return hooks;
}

}  // namespace editor
