#pragma once
// The demo skin that Quillo opens by default and that generated projects carry: one window,
// IDW_MAIN, with a title, a text line and three caption buttons, and its bitmaps.

#include "generated.h"

#include <QImage>
#include <QRect>

namespace demoart {

// The four looks a skin window's state images give its controls.
enum class ArtState { Normal, Hot, Pressed, Disabled };

constexpr int kDemoWidth = 427;
constexpr int kDemoHeight = 320;
constexpr int kDemoResizeX = 200;
constexpr int kDemoResizeY = 200;

// The caption buttons' rectangles (right and bottom exclusive, as the skin file holds them).
const QRect kMinButton{QPoint(327, 0), QPoint(351, 17)};
const QRect kMaxButton{QPoint(352, 0), QPoint(376, 17)};
const QRect kCloseButton{QPoint(377, 0), QPoint(419, 17)};

// The whole window as it looks with every control in `state`; with `restoreGlyph` the
// maximise button shows the restore glyph (the check box's checked images are cut from that).
QImage DemoWindowImage(ArtState state, bool restoreGlyph = false);

// Demo.ui (UTF-16LE), Resource.h and the eight bitmaps.
FileSet DemoSkinFiles();
QByteArray DemoSkinText();
QByteArray DemoResourceHeader();

}  // namespace demoart
