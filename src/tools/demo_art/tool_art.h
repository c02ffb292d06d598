#pragma once
// The editor's own artwork: the controls bar's twenty three-frame strips (tool<resource>.bmp),
// the toolbar's icons and the application icon.

#include "generated.h"
#include "skin/control_kind.h"

#include <QImage>
#include <QString>

#include <optional>
#include <vector>

namespace demoart {

constexpr int kToolFrameWidth = 24;
constexpr int kToolFrameHeight = 22;

// A tool of the controls bar: a control kind, or none for the Select arrow.
using ToolKind = std::optional<skin::ControlKind>;

// Every tool: Select, then the kinds in their order.
std::vector<ToolKind> AllTools();
// The strip of one tool: normal at x 0, hot at x 24, pressed or checked at x 48.
QImage ToolStrip(ToolKind tool);
// The strip's file, tool<resource>.bmp, by which the controls bar loads it.
QString ToolStripFileName(ToolKind tool);

// tool<resource>.bmp for every tool, and the toolbar's 16 by 15 icons.
FileSet ToolArtFiles();
// quillo.png (32 by 32) and quillo-16.png (16 by 16).
FileSet AppIconFiles();

}  // namespace demoart
