/*
 * Builds a temporary skin and background, starts the application on them and gives tests the live
 * frame, view and canvas to drive with synthetic mouse and key events. Dialogs and message boxes
 * are answered from queues a test fills beforehand. The application owns the widgets; the fixture
 * keeps plain pointers to them, valid only while their window's widgets live. Teardown drops the
 * application before it clears the shared skin model.
 */
#pragma once
// The real main frame on a skin of one shown window (IDW_MAIN: a button, a static, a combo box)
// with mouse and key input routed by the window system (offscreen).

#include "shell_fixture.h"

#include "app/main_frame.h"
#include "app/quillo_app.h"
#include "app/tool_button.h"
#include "editor/control_item.h"
#include "editor/design_canvas.h"
#include "editor/control_editing/popup_menu.h"
#include "editor/quillo_doc.h"
#include "editor/tree_view.h"
#include "editor/watch_view.h"
#include "platform/prompts.h"
#include "platform/shell.h"
#include "scripted.h"
#include "skin/skin_model.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <map>
#include <memory>

namespace usertest {

using shelltest::ReadSkinText;
using shelltest::WriteSkin;

class UserTest : public ::testing::Test {
public:  // tables of steps in the tests reach the fixture
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Settings go under the temporary directory, and this has to happen before the application
        // object exists and may read them.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.filePath("profile"));
        skin::ClearSkinModel();
        QImage bk(320, 220, QImage::Format_RGB32);
        bk.fill(QColor(40, 110, 60));
        {
            // The inner scope ends the painter before the image is saved. The left half stays
            // green and the right half is tan, so a test can tell by pixel where it is looking.
            QPainter p(&bk);
            p.fillRect(160, 0, 160, 220, QColor(200, 170, 90));
        }
        ASSERT_TRUE(bk.save(dir.filePath("bk.bmp")));
        WriteSkin(dir.filePath("a.ui"),
                  "[IDW_MAIN]\nType=window\nIDs=IDW_MAIN\nBkN=bk.bmp\n\n"
                  "[IDW_MAIN_0]\nType=PUSHBUTTON\nIDs=IDC_OK\nRect=20,30,100,60\nCaption=OK\n\n"
                  "[IDW_MAIN_1]\nType=STATIC\nIDs=IDC_NOTE\nRect=170,20,300,90\n"
                  "Caption=A static caption that wraps at the width of its item\n\n"
                  "[IDW_MAIN_2]\nType=COMBOBOX\nIDs=IDC_PICK\nRect=20,150,140,174\n\n");
        app = std::make_unique<CQuilloApp>();
        ASSERT_TRUE(app->InitInstance(CQuilloApp::ParseCommandLine({dir.filePath("a.ui")}, dir.path()), true));
        frame = app->MainFrame();
        frame->resize(900, 600);
        ASSERT_TRUE(app->ShowWindowCanvas("IDW_MAIN"));
        // The window is activated and pending events run before the view and canvas are read, so
        // that focus and visibility have settled for the first input.
        frame->activateWindow();
        QApplication::processEvents();
        watch = frame->WatchView();
        canvas = watch->CurrentCanvas();
        ASSERT_NE(canvas, nullptr);
        ASSERT_TRUE(canvas->isVisible());
        ASSERT_EQ(canvas->ItemCount(), 3);
    }
    void TearDown() override
    {
        // Runs even when SetUp stopped at a failed assertion, so both the application and its
        // document may be absent. The flag is cleared so that a test's edits do not count as
        // unsaved while the application closes.
        if (app && app->Document())
            app->Document()->SetModifiedFlag(false);
        app.reset();
        skin::ClearSkinModel();
    }

    CControlItem* Item(int i) const { return canvas->ItemAt(i); }
    void PressTool(int id) { QTest::mouseClick(frame->ToolButton(id), Qt::LeftButton, {}, QPoint(5, 5)); }
    // Keys go where the window system sends them: to the frame's focus widget.
    void Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        // Focus may be nowhere, for instance after a dialog closed; the key then goes to the
        // frame.
        QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : frame;
        QTest::keyClick(to, Qt::Key(key), mods);
    }
    // A drag with the button held, in steps, as a hand would make it.
    void Drag(QWidget* w, QPoint from, QPoint by)
    {
        QTest::mouseMove(w, from);
        QTest::mousePress(w, Qt::LeftButton, {}, from);
        // The path is kept in global coordinates because the dragged widget moves under the mouse,
        // which shifts its local ones at every step.
        const QPoint globalFrom = w->mapToGlobal(from);
        // Multiplying before dividing makes the last step land exactly on the target: a drag by
        // 30,10 passes 8,3 then 15,5 then 23,8 and ends at 30,10.
        for (int step = 1; step <= 4; ++step) {
            const QPoint global = globalFrom + by * step / 4;
            QTest::mouseMove(w, w->mapFromGlobal(global));
        }
        QTest::mouseRelease(w, Qt::LeftButton, {}, w->mapFromGlobal(globalFrom + by));
    }
    bool Modified() const { return app->Document()->IsModified(); }

    QTemporaryDir dir;
    platform::ScriptedPrompts prompts;
    platform::ScriptedShell shell;
    std::unique_ptr<CQuilloApp> app;
    CMainFrame* frame = nullptr;
    CWndWatchView* watch = nullptr;
    // Set once in SetUp. A test that shows another window, or deletes this one and brings it back,
    // has to fetch the canvas again, and Item() reads through this pointer.
    CDesignCanvas* canvas = nullptr;
};

}  // namespace usertest
