#pragma once
// The Test command of the window tree: save first, then show the window as saved in a test
// window, and say what went wrong if creation failed.

#include <QString>

#include <functional>

class QWidget;

namespace runtime {

class CTestWnd;

// The message for a creation error code; empty for 0 and for codes without one.
QString CreateErrorMessage(int code);

// What the command needs to know about the document.
struct TestCommandDocument {
    bool modified = false;
    bool hasPath = false;
    // Runs the document's Save command; false when it did not save (cancelled or failed).
    std::function<bool()> save;
};

// Result when the command stopped before creating a window.
constexpr int kTestNotRun = -1;

// Saves when the document is modified (asking first when it has no path yet), closes the
// canvas's open test window, gives it the record of `windowName` from SkinModel, creates and
// shows it, and reports a creation error in an OK box. Returns the creation error code, or
// kTestNotRun when the save was refused or failed, or SkinModel has no such window.
int RunTestCommand(CTestWnd& testWnd, const QString& windowName, const TestCommandDocument& doc);

}  // namespace runtime
