#pragma once
// The editor's own artwork: the controls bar's twenty three-frame strips (tool<resource>.bmp),
// the toolbar's icons and the application icon.

#include "generated.h"

#include <QImage>

namespace demoart {

constexpr int kToolFrameWidth = 24;
constexpr int kToolFrameHeight = 22;
constexpr int kToolIconCount = 20;

// The resource numbers of the twenty strips, in the controls bar's order.
extern const int kToolResources[kToolIconCount];

// The strip of one tool: normal at x 0, hot at x 24, pressed or checked at x 48.
QImage ToolStrip(int resource);

// tool<resource>.bmp for every tool, and the toolbar's 16 by 15 icons.
FileSet ToolArtFiles();
// quillo.png (32 by 32) and quillo-16.png (16 by 16).
FileSet AppIconFiles();

}  // namespace demoart
