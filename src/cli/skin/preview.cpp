// quillo-skin preview FILE.ui WINDOW [--size WxH] -o OUT.png: what a user sees of one window
// at a size, rendered by the drawing library.

#include "cli/skin/command.h"

#include "runtime/draw/preview_command.h"

namespace quillo::cli {
namespace {

int RunPreview(const Args& args);

const SkinCommand kPreview{
    "preview",
    "FILE.ui WINDOW [--size WxH] -o OUT.png",
    "Render one window of a skin at a size into a PNG.",
    "The base image (BkNo, or BkN in its place) is stretched around the resizing point when\n"
    "IsResizing is on, else drawn 1:1 and cropped; with IsUseMaskColor on, every pixel outside\n"
    "the window's shape is transparent. Without --size the designed size is used.",
    RunPreview,
};

int RunPreview(const Args& args) { return draw::RunPreviewCommand(args); }

const SkinCommandRegistrar kRegisterPreview{kPreview};

}  // namespace
}  // namespace quillo::cli
