#pragma once
// The test window without the editor: a window of a skin file rendered to a PNG, everything
// outside its shape transparent. Designers' build scripts check a skin's live look with it.

#include <QImage>
#include <QSize>
#include <QString>

namespace runtime {

class CUIWnd;

// The window as it shows now, transparent outside its shape.
QImage RenderSkinWindow(CUIWnd& window);

// Exit codes beside the creation error codes (which are returned as they are).
constexpr int kScreenshotSkinNotOpened = 200;  // also what OpenSkinFile answers for a missing file
constexpr int kScreenshotFailed = 255;         // no such window, or the PNG cannot be written

// Opens the skin file, creates the window's test window at its designed size or at `size`
// (when valid), renders it and writes `out` as PNG. 0 on success, the creation error code
// when creation fails, 200 when the skin file cannot be read (missing, a folder, a device or
// pipe, no read permission), 202 when it is not UTF-16, 255 otherwise.
// Needs a QApplication.
int RunTestScreenshot(const QString& file, const QString& window, QSize size, const QString& out);

// `quillo FILE.ui --test WINDOW [--size WxH] --screenshot OUT.png`: parses the arguments,
// makes the application (offscreen unless a platform is chosen) and runs the screenshot.
// Prints usage and returns 64 for arguments it does not understand.
int TestWindowMain(int argc, char** argv);
// Whether the arguments ask for the screenshot front end (so main() can forward to it).
bool IsTestWindowCommand(int argc, char** argv);

}  // namespace runtime
