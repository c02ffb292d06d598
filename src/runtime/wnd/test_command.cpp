/*
 * Shows a window of the skin as a live test window. The document is saved if it was modified, the
 * previous test window is closed, and the record is looked up, copied into testWnd and turned into
 * a frame. Stopping before creation gives kTestNotRun; from there on the result is testWnd's own
 * creation code.
 */
#include "runtime/wnd/test_command.h"

#include "platform/font_color.h"
#include "platform/prompts.h"
#include "runtime/wnd/test_wnd.h"
#include "skin/skin_model.h"

namespace runtime {

QString CreateErrorMessage(int code)
{
    switch (code) {
    case E_LOADBMPB: return QStringLiteral("failed to load the base background image");
    case E_LOADBMPN: return QStringLiteral("failed to load the background image of normal status");
    case E_ATTACHBMPB:
        return QStringLiteral("failed to attach the HBITMAP object of base background image to the CBitmap object");
    case E_ATTACHBMPN:
        return QStringLiteral(
            "failed to attach the HBITMAP object of background image of normal status to the CBitmap object");
    case E_CREATECHILD: return QStringLiteral("failed to create all of the child window");
    default: return QString();
    }
}

int RunTestCommand(CTestWnd& testWnd, const QString& windowName, const TestCommandDocument& doc)
{
    // The test window is built from the skin as saved, so the save comes first.
    if (doc.modified) {
        if (!doc.hasPath) {
            const auto answer = platform::ShowMessage(
                QStringLiteral("The project file has not created, must create it for test the window, "
                               "create it now?"),
                platform::MessageButtons::YesNo, platform::MessageIcon::Question);
            if (answer != platform::MessageAnswer::Yes)
                return kTestNotRun;
        }
        // A save that did not happen leaves nothing saved to test.
        if (!doc.save || !doc.save())
            return kTestNotRun;
    }
    // The old window goes before the lookup, so it is closed even when the skin has no window of
    // the new name.
    testWnd.CloseTestWindow();

    const skin::WindowRecord* record = skin::FindWindowRecord(platform::ToU16(windowName));
    if (!record)
        return kTestNotRun;
    testWnd.AssignRecord(*record);
    if (testWnd.LoadFrame()) {
        testWnd.show();
        testWnd.setWindowTitle(windowName);
    }
    // LoadFrame resets the code when it starts, so the value fits both outcomes; success has no
    // message and opens no box.
    const int code = testWnd.GetLastCreateError();
    const QString message = CreateErrorMessage(code);
    if (!message.isEmpty())
        platform::ShowMessage(message);
    return code;
}

}  // namespace runtime
