// A designer's workflow through the real main frame: New Skin beside an open skin, Ctrl+N,
// Save As into another folder and Test there, the position pane across skins.

#include "app/main_frame.h"
#include "app/tool_button.h"
#include "app/web_view.h"
#include "app/quillo_app.h"
#include "editor/control_item.h"
#include "editor/design_canvas.h"
#include "editor/quillo_doc.h"
#include "editor/tree_view.h"
#include "editor/watch_view.h"
#include "platform/prompts.h"
#include "platform/shell.h"
#include "scripted.h"
#include "runtime/wnd/test_wnd.h"
#include "skin/skin_model.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <memory>

namespace {

// Writes `text` as a skin file: the format line in front, CRLF line ends, UTF-16 with its byte
// order mark. Callers pass plain \n, since a \r\n would come out as \r\r\n. A failed ASSERT ends
// only this function and not the test that called it.
void WriteSkin(const QString& path, const QString& text)
{
    QString crlf = QStringLiteral("// FORMAT:UNICODE\n\n") + text;
    crlf.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("\xFF\xFE", 2);
    // `size()` counts 16-bit units, hence two bytes for each. `utf16()` gives them in the
    // machine's own order, which agrees with the FF FE mark on a little-endian machine.
    file.write(reinterpret_cast<const char*>(crlf.utf16()), crlf.size() * 2);
}

// Gives an empty array when the file cannot be opened.
QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The format is named outright, so it does not depend on the suffix of `path`.
void WriteImage(const QString& path, QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(path, "BMP")) << path.toStdString();
}

// A window with its background, a push button with its own images and a mask, and a check
// box: every kind of image name a skin holds.
const char* kImageSkin =
    "[IDW_MAIN]\nType=window\nIDs=IDW_MAIN\nBkN=main.bmp\nBkH=main_h.bmp\nBkS=main_s.bmp\nBkD=main_d.bmp\n"
    "BkNo=main.bmp\nIsUseMaskColor=0\nIsResizing=0\n\n"
    "[IDW_MAIN_0]\nType=PUSHBUTTON\nIDs=IDC_OK\nRect=10,20,70,44\nIsVisible=1\nIsDisabled=0\nCaption=OK\n"
    "MaskBmp=mask.bmp\nIsSpecifyImages=1\nBkN=btn_n.bmp\nBkH=btn_h.bmp\nBkS=btn_s.bmp\nBkD=btn_d.bmp\n\n"
    "[IDW_MAIN_1]\nType=CHECK\nIDs=IDC_CHK\nRect=10,60,90,80\nIsVisible=1\nIsDisabled=0\nCaption=Check\n"
    "BKCN=chk_n.bmp\nBKCH=chk_h.bmp\nBKCS=chk_s.bmp\nBKCD=chk_d.bmp\n\n";

// The 13 files behind the 14 image entries of kImageSkin: main.bmp stands there twice, as BkN and
// as BkNo. An image added to the skin has to be added here too, or its copying goes unchecked.
const QStringList kImageNames = {"main.bmp",  "main_h.bmp", "main_s.bmp", "main_d.bmp", "mask.bmp",
                                 "btn_n.bmp", "btn_h.bmp",  "btn_s.bmp",  "btn_d.bmp",  "chk_n.bmp",
                                 "chk_h.bmp", "chk_s.bmp",  "chk_d.bmp"};

// Each test gets a temporary folder holding the skin old/a.ui with its Resource.h, and an empty
// folder `new` to save into. A test queues its answers in `prompts` before the action that asks
// for them, and reads the titles and messages from there afterwards.
class WorkflowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Set before any CQuilloApp exists, so that settings are read from and written to the
        // temporary folder, not the user's profile.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.filePath("profile"));
        // The skin model is shared by the whole process and outlives the app, so it is emptied
        // before and after each test.
        skin::ClearSkinModel();
        ASSERT_TRUE(QDir(dir.path()).mkpath("old"));
        ASSERT_TRUE(QDir(dir.path()).mkpath("new"));
        WriteSkin(Path("old/a.ui"), "[IDW_MAIN]\nType=window\nIDs=IDW_MAIN\n\n[IDW_MAIN_0]\nType=PUSHBUTTON\n"
                                    "IDs=IDC_OK\nRect=10,20,70,44\n\n");
        QFile header(Path("old/Resource.h"));
        ASSERT_TRUE(header.open(QIODevice::WriteOnly));
        header.write("#define IDW_MAIN 1000\r\n#define IDC_OK 1001\r\n");
    }
    void TearDown() override
    {
        // The order matters: test windows are closed while their document still exists, then the
        // app goes, then the model is cleared. `app` is null when a test never got as far as
        // Start.
        if (app && app->MainFrame())
            app->MainFrame()->Document()->CloseTestWindows();
        app.reset();
        skin::ClearSkinModel();
    }

    QString Path(const QString& name) const { return dir.filePath(name); }

    // Starts the program on `file`, given relative to the test's folder as on a command line, and
    // returns its shown main frame, or null when InitInstance fails. The frame belongs to the
    // running app and is not the caller's to delete.
    CMainFrame* Start(const QString& file)
    {
        app = std::make_unique<CQuilloApp>();
        if (!app->InitInstance(CQuilloApp::ParseCommandLine({file}, dir.path()), false))
            return nullptr;
        CMainFrame* frame = app->MainFrame();
        frame->show();
        // Keyboard focus and shortcuts work only in the active window, and the key tests depend on
        // both.
        QApplication::setActiveWindow(frame);
        QApplication::processEvents();
        return frame;
    }
    // Selects the window and opens its canvas as a double-click does.
    CDesignCanvas* ShowWindow(CMainFrame* frame, const QString& name)
    {
        for (QTreeWidgetItem* item : frame->TreeView()->WindowItems())
            if (item->text(0) == name) {
                frame->TreeView()->setCurrentItem(item);
                // Making the item current is not enough to show its canvas; this update is what
                // brings it up.
                frame->Document()->UpdateAllViews(frame->TreeView());
                QApplication::processEvents();
                return CWndTreeView::CanvasOf(item);
            }
        // No window has that name.
        return nullptr;
    }
    // The text of the position pane, found by its object name. For one selected control it reads
    // {left, top, right, bottom} width*height, so 10,20,70,44 gives 60*24, from 70 - 10 and 44 -
    // 20; with nothing to show it is empty.
    QString PositionText(CMainFrame* frame) const
    {
        return frame->statusBar()->findChild<QLabel*>("59142")->text();
    }

    QTemporaryDir dir;
    platform::ScriptedPrompts prompts;
    platform::ScriptedShell shell;
    // Declared last so that it is destroyed first, while the scripted prompts and shell above are
    // still there.
    std::unique_ptr<CQuilloApp> app;
};

TEST_F(WorkflowTest, NewSkinCancelledLeavesTheOpenSkinItsPathAndItsFiles)
{
    CMainFrame* frame = Start("old/a.ui");
    ASSERT_NE(frame, nullptr);
    const QByteArray skinBefore = ReadBytes(Path("old/a.ui"));
    const QByteArray headerBefore = ReadBytes(Path("old/Resource.h"));
    frame->Action(CMainFrame::ID_FILE_NEW_SKIN)->trigger();  // the dialog is cancelled
    // No file was queued, so the dialog came back cancelled. Its title proves that it did open,
    // and that the checks below do not pass merely because nothing ran.
    EXPECT_EQ(prompts.dialogTitles, QStringList({"New Skin"}));
    EXPECT_EQ(frame->Document()->PathName(), Path("old/a.ui"));
    EXPECT_EQ(frame->TreeView()->WindowItems().size(), 1);
    EXPECT_EQ(ReadBytes(Path("old/a.ui")), skinBefore);
    EXPECT_EQ(ReadBytes(Path("old/Resource.h")), headerBefore);
    EXPECT_EQ(frame->windowTitle(), "a.ui - Quillo");
}

TEST_F(WorkflowTest, NewSkinWithANewFileLeavesTheOldSkinByteForByte)
{
    CMainFrame* frame = Start("old/a.ui");
    ASSERT_NE(frame, nullptr);
    const QByteArray skinBefore = ReadBytes(Path("old/a.ui"));
    const QByteArray headerBefore = ReadBytes(Path("old/Resource.h"));
    // The answer has to be queued before the action is triggered, because the dialog is run from
    // within `trigger()`.
    prompts.files.push_back(Path("new/b.ui"));
    frame->Action(CMainFrame::ID_FILE_NEW_SKIN)->trigger();
    EXPECT_EQ(frame->Document()->PathName(), Path("new/b.ui"));
    EXPECT_TRUE(frame->TreeView()->WindowItems().isEmpty());
    EXPECT_EQ(frame->windowTitle(), "b.ui - Quillo");
    // Both files are there as soon as New Skin returns, before any save.
    EXPECT_TRUE(QFileInfo(Path("new/b.ui")).isFile());
    EXPECT_TRUE(QFileInfo(Path("new/Resource.h")).isFile());

    // A window and a save later, the old skin is still exactly as it was.
    frame->TreeView()->setCurrentItem(frame->TreeView()->RootItem());
    frame->TreeView()->OnInsertWindow();
    QApplication::processEvents();
    frame->Action(CMainFrame::ID_FILE_SAVE)->trigger();
    // An unmodified document shows that the save went through, so the comparisons that follow are
    // made after the files were written.
    EXPECT_FALSE(frame->Document()->IsModified());
    EXPECT_EQ(ReadBytes(Path("old/a.ui")), skinBefore);
    EXPECT_EQ(ReadBytes(Path("old/Resource.h")), headerBefore);
    // The inserted window's identifier went into the header beside the new skin, while the old
    // header kept its bytes.
    EXPECT_TRUE(ReadBytes(Path("new/Resource.h")).contains("IDW_WINDOW"));
}

TEST_F(WorkflowTest, CtrlNRunsNewSkin)
{
    CMainFrame* frame = Start("old/a.ui");
    ASSERT_NE(frame, nullptr);
    prompts.files.push_back(Path("new/b.ui"));
    // The key goes to the tree and not to the frame: the shortcut has to work while a child view
    // holds the focus.
    QTest::keyClick(frame->TreeView(), Qt::Key_N, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(prompts.dialogTitles, QStringList({"New Skin"}));
    EXPECT_EQ(frame->Document()->PathName(), Path("new/b.ui"));
    ASSERT_NE(frame->TreeView()->RootItem(), nullptr);
    // The root stays but has no windows under it, so nothing of the old skin is carried over.
    EXPECT_EQ(frame->TreeView()->RootItem()->childCount(), 0);
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join("|").toStdString();
}

TEST_F(WorkflowTest, SaveAsIntoAnEmptyFolderTakesEveryImageAndTestsThere)
{
    ASSERT_TRUE(QDir(dir.path()).mkpath("art"));
    WriteSkin(Path("art/skin.ui"), kImageSkin);
    for (const QString& name : kImageNames)
        WriteImage(Path("art/" + name), name.startsWith("main") ? QSize(200, 150) : QSize(60, 24), Qt::darkCyan);
    CMainFrame* frame = Start("art/skin.ui");
    ASSERT_NE(frame, nullptr);

    prompts.files.push_back(Path("new/copy.ui"));
    frame->Action(CMainFrame::ID_FILE_SAVE_AS)->trigger();
    EXPECT_EQ(frame->Document()->PathName(), Path("new/copy.ui"));
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join("|").toStdString();
    // Comparing bytes demands true copies: a picture loaded and saved again could look the same
    // and still differ.
    for (const QString& name : kImageNames)
        EXPECT_EQ(ReadBytes(Path("new/" + name)), ReadBytes(Path("art/" + name))) << name.toStdString();

    // Test runs on the saved copy alone: the old folder may go.
    for (const QString& name : kImageNames)
        ASSERT_TRUE(QFile::remove(Path("art/" + name)));
    CDesignCanvas* canvas = ShowWindow(frame, "IDW_MAIN");
    ASSERT_NE(canvas, nullptr);
    // OnTest gives 0 when the test window was created.
    EXPECT_EQ(frame->TreeView()->OnTest(), 0);
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join("|").toStdString();
    EXPECT_TRUE(canvas->HasOpenTestWindow());
}

TEST_F(WorkflowTest, AnImageThatCannotBeCopiedIsNamedOnceAndTheSaveCounts)
{
    // A target folder so deep that one long image name no longer fits a path there, while the
    // skin file and the short names still do: a copy that fails whoever runs the test.
    constexpr int kPathMax = 4096, kRoomForTheSkinFiles = 48;
    // Each round adds a slash and 200 letters, 201 characters in all, as long as the result stays
    // below 4096 - 48. A single file name may have 255 characters at most, so the depth has to
    // come from many folders.
    QString deep = Path("new");
    while (deep.size() + 1 + 200 + kRoomForTheSkinFiles < kPathMax)
        deep += QLatin1Char('/') + QString(200, QLatin1Char('d'));
    // Fills the path up to exactly 4096 - 48 = 4048 characters. If Path("new") has 20, the loop
    // stops after 20 rounds at 4040, and a slash with 7 letters makes up the rest.
    deep += QLatin1Char('/') + QString(kPathMax - kRoomForTheSkinFiles - deep.size() - 1, QLatin1Char('e'));
    ASSERT_TRUE(QDir().mkpath(deep));
    // 244 characters with its suffix, a valid file name in the short `art` folder. In `deep` the
    // path would be 4048 + 1 + 244 = 4293 characters, past 4096, while /main.bmp ends at 4057.
    const QString longName = QString(240, QLatin1Char('p')) + ".bmp";
    ASSERT_TRUE(QDir(dir.path()).mkpath("art"));
    // Only the check box's normal picture gets the long name; the other names stay short enough to
    // be copied.
    WriteSkin(Path("art/skin.ui"), QString::fromLatin1(kImageSkin).replace("chk_n.bmp", longName));
    for (const QString& name : kImageNames)
        WriteImage(Path("art/" + name), QSize(60, 24), Qt::darkCyan);
    WriteImage(Path("art/" + longName), QSize(60, 24), Qt::darkCyan);
    QFile::remove(Path("art/btn_d.bmp"));  // a picture that is not there is nothing to tell
    CMainFrame* frame = Start("art/skin.ui");
    ASSERT_NE(frame, nullptr);
    prompts.files.push_back(deep + "/copy.ui");
    frame->Action(CMainFrame::ID_FILE_SAVE_AS)->trigger();
    EXPECT_EQ(frame->Document()->PathName(), deep + "/copy.ui");
    // A picture that could not be copied does not undo the save: the document has its new path and
    // counts as saved.
    EXPECT_FALSE(frame->Document()->IsModified());
    ASSERT_EQ(prompts.messages.size(), 1);
    // The message gives the folder once, in the platform's own notation, and then just the name.
    // The missing btn_d.bmp does not appear in it.
    EXPECT_EQ(prompts.messages[0],
              "These images could not be copied into " + QDir::toNativeSeparators(deep) + ":\n" + longName);
    EXPECT_TRUE(QFileInfo(deep + "/main.bmp").isFile());
    // This picture comes after the failing one in the skin, so one failed copy must not stop the
    // rest.
    EXPECT_TRUE(QFileInfo(deep + "/chk_h.bmp").isFile());
}

TEST_F(WorkflowTest, ThePositionPaneForgetsTheControlsOfASkinThatIsGone)
{
    CMainFrame* frame = Start("old/a.ui");
    ASSERT_NE(frame, nullptr);
    CDesignCanvas* canvas = ShowWindow(frame, "IDW_MAIN");
    ASSERT_NE(canvas, nullptr);
    // ItemAt(0) is used next, so the test ends here if the button was not loaded.
    ASSERT_EQ(canvas->ItemCount(), 1);
    canvas->SelectOnly(canvas->ItemAt(0));
    EXPECT_EQ(PositionText(frame), "{10, 20, 70, 44} 60*24");

    // Another skin opened.
    WriteSkin(Path("new/c.ui"), "[IDW_OTHER]\nType=window\nIDs=IDW_OTHER\n\n");
    // No canvas of the new skin is shown at this point, so the pane must be emptied by the opening
    // itself and not by a new selection.
    ASSERT_TRUE(frame->Document()->OpenDocumentFile(Path("new/c.ui")));
    EXPECT_EQ(PositionText(frame), "");

    // A canvas closed (the root chosen) and another shown.
    ASSERT_TRUE(frame->Document()->OpenDocumentFile(Path("old/a.ui")));
    // Fetched anew, because the earlier pointer came from the skin that has been replaced since.
    canvas = ShowWindow(frame, "IDW_MAIN");
    canvas->SelectOnly(canvas->ItemAt(0));
    // Choosing the root takes the canvas away although the skin stays open, and its selected
    // control must leave the pane as well.
    frame->TreeView()->setCurrentItem(frame->TreeView()->RootItem());
    frame->Document()->UpdateAllViews(frame->TreeView());
    EXPECT_EQ(PositionText(frame), "");

    // New Skin.
    canvas = ShowWindow(frame, "IDW_MAIN");
    canvas->SelectOnly(canvas->ItemAt(0));
    // Makes sure the pane is filled again, so that the empty text at the end is the work of New
    // Skin.
    EXPECT_EQ(PositionText(frame), "{10, 20, 70, 44} 60*24");
    prompts.files.push_back(Path("new/d.ui"));
    frame->Action(CMainFrame::ID_FILE_NEW_SKIN)->trigger();
    EXPECT_EQ(PositionText(frame), "");
}

TEST_F(WorkflowTest, AButtonPlacedOnANewWindowShowsItsFrame)
{
    CMainFrame* frame = Start("old/a.ui");
    ASSERT_NE(frame, nullptr);
    prompts.files.push_back(Path("new/b.ui"));
    frame->Action(CMainFrame::ID_FILE_NEW_SKIN)->trigger();
    CWndTreeView* tree = frame->TreeView();
    tree->setCurrentItem(tree->RootItem());
    tree->OnInsertWindow();
    QApplication::processEvents();
    // The name is read from the tree, so the test does not depend on what a new window is called.
    CDesignCanvas* canvas = ShowWindow(frame, tree->WindowItems().value(0)->text(0));
    ASSERT_NE(canvas, nullptr);
    // The click at (100, 120) and the 60 by 24 button it places must fit on the canvas.
    EXPECT_GE(canvas->width(), 400);
    EXPECT_GE(canvas->height(), 300);
    QTest::mouseClick(frame->ToolButton(1003), Qt::LeftButton, {}, QPoint(5, 5));  // Button
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(100, 120));
    ASSERT_EQ(canvas->ItemCount(), 1);
    // The click sets the top left corner and the button takes its default size: 100 + 60 = 160 and
    // 120 + 24 = 144.
    EXPECT_EQ(PositionText(frame), "{100, 120, 160, 144} 60*24");
    QApplication::processEvents();
    const QImage shot = canvas->grab().toImage();
    // The colour of the bare canvas; the count below takes every other colour for ink.
    const QColor back(247, 247, 247);
    // The dotted frame's first dot and a selection handle at the far corner.
    EXPECT_EQ(shot.pixelColor(100, 120), QColor(Qt::black));
    int inked = 0;
    // Looks at the last 6 by 6 pixels inside the button's lower right corner, x 154 to 159 and y
    // 138 to 143. More than 10 of these 36 must differ from the background, which a thin dotted
    // line by itself would hardly reach.
    for (int y = 138; y < 144; ++y)
        for (int x = 154; x < 160; ++x)
            inked += shot.pixelColor(x, y) != back;
    EXPECT_GT(inked, 10) << "the handle";
}

TEST_F(WorkflowTest, DoubleClickingAControlOpensItsProperties)
{
    CMainFrame* frame = Start("old/a.ui");
    ASSERT_NE(frame, nullptr);
    CDesignCanvas* canvas = ShowWindow(frame, "IDW_MAIN");
    ASSERT_NE(canvas, nullptr);
    CControlItem* item = canvas->ItemAt(0);
    QStringList titles;
    // Queued before the double-click, as the handler is called when the dialog opens. Rejecting it
    // stands for Cancel.
    prompts.dialogs.push_back([&titles](QDialog& d) {
        titles << d.windowTitle();
        d.reject();
    });
    // The point is in the item's own coordinates: (30, 12) is the middle of a 60 by 24 button,
    // well away from its edges.
    QTest::mouseDClick(item, Qt::LeftButton, {}, QPoint(30, 12));
    QApplication::processEvents();
    EXPECT_EQ(titles, QStringList({"Push Button Properties"}));
    EXPECT_TRUE(item->IsSelected());
    // The first press of a double-click could also begin a drag, so the position is checked as
    // well as the dialog.
    EXPECT_EQ(item->geometry(), QRect(10, 20, 60, 24)) << "the double-click moved nothing";
    EXPECT_FALSE(frame->Document()->IsModified()) << "cancelled";
}

TEST_F(WorkflowTest, TheKeyboardAloneReachesACanvasAndGoesRoundThePanes)
{
    CMainFrame* frame = Start("old/a.ui");
    ASSERT_NE(frame, nullptr);
    CWndTreeView* tree = frame->TreeView();
    tree->setFocus();
    QApplication::processEvents();
    // The keys below mean something only if the tree really took the focus, so the test stops here
    // otherwise.
    ASSERT_TRUE(tree->hasFocus());
    tree->setCurrentItem(tree->RootItem());
    // One step down from the root lands on the first window, the only one in this skin.
    QTest::keyClick(tree, Qt::Key_Down);
    EXPECT_FALSE(frame->WatchView()->ShowsCanvas()) << "moving in the tree shows nothing yet";
    QTest::keyClick(tree, Qt::Key_Return);
    EXPECT_TRUE(frame->WatchView()->ShowsCanvas());
    EXPECT_EQ(frame->WatchView()->CurrentCanvas(), CWndTreeView::CanvasOf(tree->WindowItems().value(0)));
    QTest::keyClick(tree, Qt::Key_Up);
    // Qt has separate codes for the main Return key and the keypad's Enter; one is tried on the
    // window and the other on the root, and both must act.
    QTest::keyClick(tree, Qt::Key_Enter);
    EXPECT_FALSE(frame->WatchView()->ShowsCanvas()) << "the root shows none, as a double-click";
    QTest::keyClick(tree, Qt::Key_Down);
    // Brings the canvas back, since the round of panes below needs it on show.
    QTest::keyClick(tree, Qt::Key_Return);

    // Asks afresh at each call, because every `press` may move the focus.
    const auto focused = [] { return QApplication::focusWidget(); };
    // Sends the key to whatever has the focus now, as a real keyboard does, so a wrong stop in the
    // round shows at the next check. The ASSERT leaves only this lambda, not the test.
    const auto press = [&](Qt::Key key, Qt::KeyboardModifiers mods = {}) {
        ASSERT_NE(focused(), nullptr);
        QTest::keyClick(focused(), key, mods);
        QApplication::processEvents();
    };
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), frame->WebView());
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), frame->WatchView());
    // The canvas keys work there: Enter opens the selected control's properties.
    CDesignCanvas* canvas = frame->WatchView()->CurrentCanvas();
    canvas->SelectOnly(canvas->ItemAt(0));
    int dialogs = 0;
    prompts.dialogs.push_back([&dialogs](QDialog& d) {
        ++dialogs;
        d.reject();
    });
    press(Qt::Key_Return);
    EXPECT_EQ(dialogs, 1);
    QApplication::setActiveWindow(frame);  // the frame is active again once the dialog is gone
    QApplication::processEvents();
    EXPECT_EQ(focused(), frame->WatchView());
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), tree);
    // Qt reports Shift+Tab as Key_Backtab with Shift held, so it is sent in that form. The round
    // must go backwards through the same panes.
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), frame->WatchView());
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), frame->WebView());
}

TEST_F(WorkflowTest, EveryButtonOfTheToolbarAndTheControlsBarHasItsTipAsName)
{
    CMainFrame* frame = Start("old/a.ui");
    ASSERT_NE(frame, nullptr);
    QToolBar* toolbar = frame->findChild<QToolBar*>("59392");
    ASSERT_NE(toolbar, nullptr);
    QStringList names;
    for (QAction* action : toolbar->actions()) {
        // A separator is an action too, but it has no button to name.
        if (action->isSeparator())
            continue;
        // Asks for the name as a screen reader would get it, from the button's widget and not from
        // the action.
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(toolbar->widgetForAction(action));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(QAccessible::Name), action->toolTip());
        names << a->text(QAccessible::Name);
    }
    // The exact list fixes the order of the buttons and fails when one is added or left out.
    EXPECT_EQ(names, QStringList({"New Skin", "Open", "Save", "About Quillo"}));
    for (const CMainFrame::ToolInfo& info : CMainFrame::kTools) {
        CToolButton* button = frame->ToolButton(info.id);
        ASSERT_NE(button, nullptr) << info.id;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(button);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(QAccessible::Name), QString::fromLatin1(info.tip)) << info.id;
        // The spoken name and the tip on screen must agree with each other as well as with the
        // table.
        EXPECT_EQ(a->text(QAccessible::Name), button->toolTip());
    }
}

}  // namespace
