// The main frame and the application: tools, command states, About, Options, Help, the
// profile's recent-file list and the command line.

#include "app/about_dlg.h"
#include "app/main_frame.h"
#include "app/options_dlg.h"
#include "app/quillo_app.h"
#include "app/tool_button.h"
#include "app/web_view.h"
#include "editor/design_canvas.h"
#include "editor/quillo_doc.h"
#include "editor/skin_check_dock.h"
#include "editor/tree_view.h"
#include "editor/watch_view.h"
#include "platform/profile.h"
#include "platform/prompts.h"
#include "platform/shell.h"
#include "scripted.h"
#include "skin/paths.h"
#include "skin/skin_model.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <memory>

namespace {

// Writes text as a skin file in UTF-16 with a byte-order mark, replacing what the path held. It
// returns void because the ASSERT macros need that; a failed open ends only this helper, but SetUp
// calls it last and a fatal failure there keeps the test body from running.
void WriteSkin(const QString& path, const QString& text)
{
    // The format line goes in front before the line ends are changed, so it gets CR LF like the
    // rest.
    QString crlf = QStringLiteral("// FORMAT:UNICODE\n\n") + text;
    // Callers pass bare line feeds. Text that already held CR LF would come out as CR CR LF.
    crlf.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // FF FE marks little-endian UTF-16. The text below goes out in the host's own byte order, so
    // the mark and the text agree on a little-endian machine.
    file.write("\xFF\xFE", 2);
    // The size of a QString counts 16-bit units, hence the doubling: "[A]" with its CR LF is 5
    // units and 10 bytes.
    file.write(reinterpret_cast<const char*>(crlf.utf16()), crlf.size() * 2);
}

class AppTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The path counts only for QSettings objects made afterwards, so it must be set before a
        // test creates the application or a recent-file list. It is global to the process, and
        // each SetUp points it at the new folder.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.filePath("profile"));
        // The model is global, so it is emptied here as well as in TearDown, and no test starts
        // with the windows of an earlier one.
        skin::ClearSkinModel();
        // One window with one push button. The rectangle holds left, top, right and bottom, so
        // 10,20,70,44 is 60 wide and 24 high.
        WriteSkin(dir.filePath("a.ui"), "[IDW_MAIN]\nType=window\nIDs=IDW_MAIN\n\n[IDW_MAIN_0]\nType=PUSHBUTTON\n"
                                        "IDs=IDC_OK\nRect=10,20,70,44\n\n");
    }
    // Runs before the fixture's members are destroyed, so a started application and its frame
    // still exist when the model is emptied.
    void TearDown() override { skin::ClearSkinModel(); }

    // Starts the application as main() does, without showing the frame.
    CMainFrame* Start(const QStringList& args = {})
    {
        app = std::make_unique<CQuilloApp>();
        // The scratch folder is passed as the current folder, so a test can write "a.ui" and get
        // the file made in SetUp. When start-up fails the result is null, which is why callers
        // assert on it before using the frame.
        if (!app->InitInstance(CQuilloApp::ParseCommandLine(args, dir.path()), false))
            return nullptr;
        return app->MainFrame();
    }
    void ShowMain(CMainFrame* frame)
    {
        // Selects the skin's first window, tells the views and then refreshes the command states,
        // in that order, since the states depend on the canvas that the views show. A skin with at
        // least one window must be open: with none, value(0) yields a null item.
        CWndTreeView* tree = frame->TreeView();
        tree->setCurrentItem(tree->WindowItems().value(0));
        frame->Document()->UpdateAllViews(tree);
        frame->UpdateCommandUI();
    }

    QTemporaryDir dir;
    platform::ScriptedPrompts prompts;
    platform::ScriptedShell shell;
    // Declared last and so destroyed first: the application goes while the prompts, the shell and
    // the folder it may still use are there.
    std::unique_ptr<CQuilloApp> app;
};

// Drives the tool buttons with real mouse clicks and compares the whole list of pressed ids each
// time, so a second button left pressed fails as surely as a missing one.
TEST_F(AppTest, SelectToolKeepsExactlyOneButtonPressed)
{
    CMainFrame* frame = Start();
    ASSERT_NE(frame, nullptr);
    // Select is described apart from kTools, so it is looked at separately; going through kTools
    // alone would miss it.
    const auto pressed = [frame] {
        QList<int> ids;
        if (frame->ToolButton(CMainFrame::kSelectTool.id)->GetCheck())
            ids << CMainFrame::kSelectTool.id;
        for (const auto& info : CMainFrame::kTools)
            if (frame->ToolButton(info.id)->GetCheck())
                ids << info.id;
        return ids;
    };
    const auto click = [frame](int id) {
        CToolButton* button = frame->ToolButton(id);
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    };
    EXPECT_EQ(frame->CurrentTool(), editor::kArrowTool);
    // Select while Select is pressed keeps it pressed.
    frame->SelectTool(1002);
    click(1002);
    EXPECT_EQ(pressed(), QList<int>({1002}));
    EXPECT_EQ(frame->CurrentTool(), editor::kArrowTool);
    // A kind presses only itself.
    click(1003);
    EXPECT_EQ(pressed(), QList<int>({1003}));
    EXPECT_EQ(frame->CurrentTool(), skin::ControlKind::PushButton);
    // Pressed while 1003 is down, so this also shows that the earlier kind is released.
    click(1222);
    EXPECT_EQ(pressed(), QList<int>({1222}));
    EXPECT_EQ(frame->CurrentTool(), skin::ControlKind::HtmlCtrl);
    // The pressed button clicked again releases it and presses Select.
    click(1222);
    EXPECT_EQ(pressed(), QList<int>({1002}));
    EXPECT_EQ(frame->CurrentTool(), editor::kArrowTool);
}

// Pins the order in which the buttons were made, not the order of their ids: 1011 comes before
// 1009.
TEST_F(AppTest, TheControlsBarHoldsTheTwentyToolsInOrder)
{
    CMainFrame* frame = Start();
    ASSERT_NE(frame, nullptr);
    QWidget* panel = frame->ControlsBar()->findChild<QWidget*>("103");
    ASSERT_NE(panel, nullptr);
    QStringList order;
    // Qt keeps children in the order they were added, until one is raised or lowered, so this loop
    // sees the order of creation.
    for (QObject* child : panel->children())
        if (auto* button = qobject_cast<CToolButton*>(child))
            order << button->objectName() + ":" + button->toolTip();
    EXPECT_EQ(order.size(), 20);
    EXPECT_EQ(order.front(), "1002:Select");
    EXPECT_EQ(order[7], "1011:Slider");
    EXPECT_EQ(order[8], "1009:Spin");
    EXPECT_EQ(order.back(), "1222:Html Control");
    // The frame itself has not been shown, so isVisible would be false whatever the bar's state.
    // isVisibleTo asks whether the bar would appear if the frame did.
    EXPECT_FALSE(frame->ControlsBar()->isVisibleTo(frame)) << "hidden while no canvas is shown";
    // A strip is three frames of 24 pixels side by side, 3 * 24 = 72, which start at 0, 24 and 48.
    for (const auto& info : CMainFrame::kTools)
        EXPECT_EQ(frame->ToolButton(info.id)->Strip().size(), QSize(72, 22)) << info.id;
}

// FrameX is the left edge of the frame in the strip: 0 at rest, 24 with the mouse on the button,
// 48 when checked or held down.
TEST_F(AppTest, AToolButtonDrawsTheFrameOfItsState)
{
    CToolButton button(1003);
    QPixmap strip(72, 22);
    strip.fill(Qt::black);
    button.SetStrip(strip);
    EXPECT_EQ(button.FrameX(), 0);
    button.SetCheck(true);
    EXPECT_EQ(button.FrameX(), 48);
    EXPECT_TRUE(button.GetCheck());
    button.SetCheck(false);
    // The enter is sent by hand and the frame read at once, before an event loop can run and
    // notice where the mouse really is.
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(&button, &enter);
    EXPECT_EQ(button.FrameX(), 24);
    // The button is still hot here, so 48 shows that being held down wins over the 24 of the hot
    // state.
    button.setDown(true);
    EXPECT_EQ(button.FrameX(), 48);
}

// After a dialog opened from a menu item over the bar, a button can get an enter while the
// mouse is elsewhere, and no leave ever follows; it must go dark by itself, while a button with
// the mouse really on it stays lit.
TEST_F(AppTest, AToolButtonGoesDarkWhenTheMouseIsNotOnIt)
{
    QWidget holder;
    holder.setGeometry(100, 100, 200, 100);
    auto* under = new CToolButton(1003, CToolButton::ButtonType::AutoCheckBox, &holder);
    under->move(10, 10);
    auto* stale = new CToolButton(1004, CToolButton::ButtonType::AutoCheckBox, &holder);
    stale->move(100, 10);
    holder.show();
    // The positions below are worked out in screen coordinates, so the window has to be on the
    // screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&holder));

    const QPoint inside = under->mapToGlobal(QPoint(5, 5));
    // The real cursor has to move as well: an enter event alone does not put the mouse on a
    // button.
    QCursor::setPos(inside);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(inside));
    QApplication::sendEvent(under, &enter);
    QApplication::sendEvent(stale, &enter);  // the mouse is not on it
    // Without this check the wait below would pass at once for a button that never lit up.
    ASSERT_TRUE(stale->IsHot());

    // The wait runs the event loop and ends as soon as the button is dark, after a second at the
    // latest.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !stale->IsHot(); }, 1000));
    EXPECT_EQ(stale->FrameX(), 0);
    // Gives the button under the mouse further time in the event loop, so that it is seen to stay
    // lit and not merely to go dark later than the other.
    QTest::qWait(250);
    EXPECT_TRUE(under->IsHot());
    EXPECT_EQ(under->FrameX(), 24);
}

// Walks through the combinations of path and canvas. The Controls Bar command needs only a canvas;
// Zoom needs a canvas and a path. Untitled or with a path but no canvas, both are off; with both,
// both are on; with a canvas but no path, only the bar's command is on.
TEST_F(AppTest, ControlsBarAndZoomFollowTheShownCanvas)
{
    CMainFrame* frame = Start();
    ASSERT_NE(frame, nullptr);
    frame->show();
    QAction* bar = frame->Action(CMainFrame::ID_VIEW_CONTROLS_BAR);
    QAction* zoom = frame->Action(CMainFrame::ID_VIEW_ZOOM);
    // The states are refreshed by hand before they are read, so the test does not depend on when
    // the frame would do so itself.
    frame->UpdateCommandUI();
    EXPECT_FALSE(bar->isEnabled()) << "no window selected";
    EXPECT_FALSE(zoom->isEnabled());

    ASSERT_TRUE(frame->Document()->OpenDocumentFile(dir.filePath("a.ui")));
    frame->UpdateCommandUI();
    EXPECT_FALSE(bar->isEnabled());
    EXPECT_FALSE(zoom->isEnabled()) << "a path but no canvas";
    ShowMain(frame);
    EXPECT_TRUE(bar->isEnabled());
    EXPECT_TRUE(bar->isChecked());
    EXPECT_TRUE(zoom->isEnabled());
    zoom->trigger();
    EXPECT_EQ(prompts.messages, QStringList({"Not support"}));

    // No refresh follows this trigger, so the check mark has to change with the command itself.
    bar->trigger();
    EXPECT_FALSE(frame->ControlsBar()->isVisible());
    EXPECT_FALSE(bar->isChecked());
    bar->trigger();
    EXPECT_TRUE(frame->ControlsBar()->isVisible());

    // The framework's New leaves the canvas but takes the path: Zoom goes, the bar stays.
    ASSERT_TRUE(frame->Document()->FileNew());
    frame->UpdateCommandUI();
    EXPECT_TRUE(frame->WatchView()->ShowsCanvas());
    EXPECT_FALSE(zoom->isEnabled()) << "untitled";
    EXPECT_TRUE(bar->isEnabled());
}

// Hides and shows each bar in turn and looks at the other two as well, so a command wired to the
// wrong bar is found.
TEST_F(AppTest, ViewCommandsHideAndShowTheirBarsTheCheckFollowing)
{
    CMainFrame* frame = Start();
    ASSERT_NE(frame, nullptr);
    // isVisible is true only when the parents are visible too, so the frame must be shown.
    frame->show();
    const struct {
        int id;
        QWidget* bar;
    } cases[] = {
        {CMainFrame::ID_VIEW_TOOLBAR, frame->findChild<QToolBar*>("59392")},
        {CMainFrame::ID_VIEW_FORMAT_BAR, frame->FormatBar()},
        {CMainFrame::ID_VIEW_STATUS_BAR, frame->statusBar()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        ASSERT_NE(c.bar, nullptr);
        QAction* toggle = frame->Action(c.id);
        ASSERT_NE(toggle, nullptr);
        frame->UpdateCommandUI();
        EXPECT_TRUE(c.bar->isVisible());
        EXPECT_TRUE(toggle->isChecked());
        toggle->trigger();
        EXPECT_FALSE(c.bar->isVisible());
        EXPECT_FALSE(toggle->isChecked());
        // While c.bar is hidden the comparison expects false for that bar and true for the others.
        for (const auto& other : cases)
            EXPECT_EQ(other.bar->isVisible(), other.bar != c.bar) << "only its own bar";
        // Brings the bar back, which the next round relies on: it expects the three bars to be
        // visible at its start.
        toggle->trigger();
        EXPECT_TRUE(c.bar->isVisible());
        EXPECT_TRUE(toggle->isChecked());
    }
}

// Holds the ids, texts and prompts as literals, so a changed menu entry must be changed here too.
// In a text, the part after the tab is the accelerator shown in the menu and the ampersand marks
// the mnemonic.
TEST_F(AppTest, MenusCarryTheirIdsTextsAndPrompts)
{
    CMainFrame* frame = Start();
    ASSERT_NE(frame, nullptr);
    const struct {
        int id;
        const char* text;
        const char* tip;
    } items[] = {
        {32786, "&New Skin...\tCtrl+N", ""},
        {32785, "New Visual C++ Project...", ""},
        {57601, "&Open Skin...\tCtrl+O", "Open an existing document"},
        {57603, "&Save\tCtrl+S", "Save the active document"},
        {57604, "Save &As...", "Save the active document with a new name"},
        {57665, "E&xit", "Quit the application; prompts to save documents"},
        {57643, "Undo", "Undo the last action"},
        {57644, "Redo", "Redo the previously undone action"},
        {57635, "Cu&t\tCtrl+X", "Cut the selection and put it on the Clipboard"},
        {57634, "&Copy\tCtrl+C", "Copy the selection and put it on the Clipboard"},
        {57637, "&Paste\tCtrl+V", "Insert Clipboard contents"},
        {32796, "Undo History", "Show or hide the list of edits that can be undone"},
        {32800, "Align Left", "Align the left edges of the selected controls with the current control"},
        {32801, "Align Right", "Align the right edges of the selected controls with the current control"},
        {32802, "Align Top", "Align the top edges of the selected controls with the current control"},
        {32803, "Align Bottom", "Align the bottom edges of the selected controls with the current control"},
        {32804, "Centre Horizontally",
         "Move the selected controls sideways so that their centres line up with the current control's"},
        {32805, "Centre Vertically",
         "Move the selected controls up or down so that their centres line up with the current control's"},
        {32806, "Make Same Width", "Give the selected controls the width of the current control"},
        {32807, "Make Same Height", "Give the selected controls the height of the current control"},
        {32808, "Make Same Size", "Give the selected controls the size of the current control"},
        {32809, "Distribute Horizontally", "Space the selected controls evenly from left to right"},
        {32810, "Distribute Vertically", "Space the selected controls evenly from top to bottom"},
        {59392, "&Toolbar", "Show or hide the toolbar"},
        {32777, "Controls Bar", ""},
        {32799, "&Format Bar", "Show or hide the Format toolbar"},
        {59393, "&Status Bar", "Show or hide the status bar"},
        {57653, "S&plit", "Split the active window into panes"},
        {32780, "Zoom...", ""},
        {32795, "Check Skin", "Check the skin for missing images, bad names and misplaced controls"},
        {32779, "&Options...", ""},
        {32774, "Contents", ""},
        {32775, "Quillo on the Web", ""},
        {57664, "&About Quillo...", ""},
    };
    for (const auto& item : items) {
        QAction* action = frame->Action(item.id);
        ASSERT_NE(action, nullptr) << item.id;
        EXPECT_EQ(action->text(), item.text) << item.id;
        EXPECT_EQ(action->statusTip(), item.tip) << item.id;
    }
    EXPECT_EQ(frame->Action(32786)->shortcut(), QKeySequence("Ctrl+N")) << "Ctrl+N is New Skin, as the menu says";
    // This action must carry no shortcut: with Ctrl+N on two enabled actions Qt finds the key
    // ambiguous and triggers neither.
    EXPECT_TRUE(frame->Action(57600)->shortcut().isEmpty());
    EXPECT_EQ(frame->Action(57601)->toolTip(), "Open");
    EXPECT_EQ(frame->Action(32804)->toolTip(), "Centre Horizontally") << "a Format button's tip is its menu text";
    QToolBar* toolbar = frame->findChild<QToolBar*>("59392");
    ASSERT_NE(toolbar, nullptr);
    QStringList buttons;
    // Separators are kept as "-" so that the grouping of the buttons is compared along with their
    // order.
    for (QAction* a : toolbar->actions())
        buttons << (a->isSeparator() ? "-" : a->objectName());
    EXPECT_EQ(buttons, QStringList({"32786", "57601", "57603", "-", "57664"}));
    QStringList tips;
    for (QAction* a : toolbar->actions())
        if (!a->isSeparator())
            tips << a->toolTip();
    EXPECT_EQ(tips, QStringList({"New Skin", "Open", "Save", "About Quillo"})) << "no accelerator text in a tip";
    EXPECT_EQ(frame->statusBar()->findChild<QLabel*>("0")->text(), "Ready");
    EXPECT_NE(frame->statusBar()->findChild<QLabel*>("59142"), nullptr);
}

// Sends key presses rather than triggering the actions, so the shortcuts themselves are tested.
// The file is opened at start because Ctrl+S can save without a dialog only when the document has
// a path.
TEST_F(AppTest, TheAcceleratorsReachTheirCommands)
{
    CMainFrame* frame = Start({"a.ui"});
    ASSERT_NE(frame, nullptr);
    frame->show();
    // Qt offers a window's shortcuts only while that window is active.
    QApplication::setActiveWindow(frame);
    QApplication::processEvents();
    QWidget* focus = frame->TreeView();
    // The keys go to the tree, a child of the frame, so the frame's shortcuts must work while a
    // view has the focus.
    const auto press = [focus](Qt::Key key) {
        QTest::keyClick(focus, key, Qt::ControlModifier);
        QApplication::processEvents();
    };
    // Ctrl+S saves to the document's own file, without a dialog.
    frame->Document()->SetModifiedFlag(true);
    press(Qt::Key_S);
    // The flag was set just before, so finding it cleared is the sign that the save ran.
    EXPECT_FALSE(frame->Document()->IsModified());
    EXPECT_TRUE(prompts.dialogTitles.isEmpty());
    // Ctrl+Z with nothing to undo changes nothing.
    press(Qt::Key_Z);
    EXPECT_EQ(frame->Document()->PathName(), dir.filePath("a.ui"));
    // Ctrl+O: the Open dialog (cancelled here).
    press(Qt::Key_O);
    // The titles add up over the whole test, so comparing the full list also shows that the
    // earlier keys opened no dialog.
    EXPECT_EQ(prompts.dialogTitles, QStringList({"Open"}));
    // Ctrl+N is New Skin: its file dialog (cancelled here) and nothing else.
    press(Qt::Key_N);
    EXPECT_EQ(prompts.dialogTitles, QStringList({"Open", "New Skin"}));
    EXPECT_EQ(frame->Document()->PathName(), dir.filePath("a.ui"));
    EXPECT_EQ(frame->TreeView()->WindowItems().size(), 1);
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(AppTest, ThePositionPaneTakesTheTextAndItsWidth)
{
    CMainFrame* frame = Start();
    ASSERT_NE(frame, nullptr);
    QLabel* pane = frame->statusBar()->findChild<QLabel*>("59142");
    // The text gives left, top, right and bottom, then the size: 70 - 10 = 60 and 44 - 20 = 24.
    frame->SetPositionText("{10, 20, 70, 44} 60*24");
    EXPECT_EQ(pane->text(), "{10, 20, 70, 44} 60*24");
    EXPECT_GE(pane->width(), pane->fontMetrics().horizontalAdvance(pane->text()));
    frame->SetPositionText(QString());
    EXPECT_EQ(pane->text(), "");
    // An empty text shrinks the pane to nothing, so it takes no room in the status bar.
    EXPECT_EQ(pane->maximumWidth(), 0);
}

TEST_F(AppTest, AboutShowsTheBuildNumberOfTheVersionFile)
{
    // The number is read from the "change" line and other lines are passed over. A second equals
    // sign is tolerated and reading stops at the first character that is not a digit, so "change
    // == 31x" gives 31. Without a usable line the result is 0.
    const struct {
        const char* file;
        int build;
    } cases[] = {
        {"change = 2497\r\nmajor = 3\r\n", 2497},
        {"change=7\n", 7},
        {"  change = 12", 0},  // leading white space is not removed before "change"
        {"change == 31x", 31},
        {"", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(app::BuildNumberOf(c.file), c.build) << c.file;
    EXPECT_EQ(app::VersionTextOf(2497), "Quillo Version 3.0.B02497 Professional");

    CAboutDlg about;
    EXPECT_EQ(about.windowTitle(), "About Quillo");
    // The expected text is worked out from the same version file, so a new build number needs no
    // change here.
    EXPECT_EQ(about.findChild<QLabel*>("1190")->text(),
              app::VersionTextOf(app::BuildNumberOf(app::ReadVersionFile())));
    // Needed besides the comparison above: with an empty file both sides would show build 0 and
    // still agree.
    EXPECT_FALSE(app::ReadVersionFile().isEmpty()) << "the program carries its version file";
}

TEST_F(AppTest, OptionsTakesAColourAtOnceAndCancelKeepsIt)
{
    CMainFrame* frame = Start();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->EditorBackColor(), skin::MakeColour(247, 247, 247));
    // The picker opens while the dialog below is running, so its answer has to be queued before
    // the command is triggered.
    prompts.colors.push_back(QColor(1, 2, 3));
    // Runs while the Options dialog is open. It must close the dialog itself, and does so with
    // reject to show that Cancel does not take the colour back.
    prompts.dialogs.push_back([](QDialog& dialog) {
        auto* text = dialog.findChild<QLineEdit*>("1061");
        EXPECT_EQ(text->text(), "Red:247, Green:247, Blue:247");
        EXPECT_TRUE(text->isReadOnly());
        // The longest colour text fits the field at the dialog's own size.
        dialog.adjustSize();
        EXPECT_GT(text->contentsRect().width(),
                  text->fontMetrics().horizontalAdvance("Red:255, Green:255, Blue:255"));
        QTest::mouseClick(dialog.findChild<QPushButton*>("1060"), Qt::LeftButton);
        EXPECT_EQ(text->text(), "Red:1, Green:2, Blue:3");
        dialog.reject();
    });
    frame->Action(CMainFrame::ID_TOOLS_OPTIONS)->trigger();
    // An empty queue proves that the function above was called; otherwise its checks could be
    // skipped unnoticed.
    EXPECT_TRUE(prompts.dialogs.empty()) << "the dialog ran";
    EXPECT_EQ(frame->EditorBackColor(), skin::MakeColour(1, 2, 3));

    // A cancelled colour picker changes nothing.
    COptionsDlg dialog([frame] { return frame->EditorBackColor(); },
                       [frame](skin::Colour c) { frame->SetEditorBackColor(c); });
    // The one queued colour was used up by the first dialog, so this picker returns none and the
    // setter must leave the frame's colour as it is.
    dialog.OnColor();
    EXPECT_EQ(frame->EditorBackColor(), skin::MakeColour(1, 2, 3));
}

// The manual comes from within the program, while the web site and Find in HD go through the
// shell. The scripted shell records each address, even when told to fail, so both the attempt and
// the message can be checked.
TEST_F(AppTest, HelpShowsTheShippedManualAndAFailedOpenSaysWhat)
{
    CMainFrame* frame = Start({"a.ui"});
    ASSERT_NE(frame, nullptr);
    frame->Action(CMainFrame::ID_HELP_CONTENTS)->trigger();
    EXPECT_EQ(frame->WebView()->source(), CMainFrame::kManualAddress);
    const QString manual = frame->WebView()->toPlainText();
    for (const char* topic : {"Skins", "Windows", "Placing controls", "Properties", "Test", "Projects"})
        EXPECT_TRUE(manual.contains(QString::fromLatin1(topic))) << topic;
    EXPECT_TRUE(shell.opened.isEmpty()) << "nothing outside the program is needed";
    EXPECT_TRUE(prompts.messages.isEmpty());

    // The web site and Find in HD on a desktop without a browser or a file manager.
    shell.result = false;
    frame->Action(CMainFrame::ID_WEB_SITE)->trigger();
    ASSERT_EQ(shell.opened.size(), 1);
    EXPECT_EQ(shell.opened[0].scheme(), "https");
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0], platform::ShellOpenFailedMessage(shell.opened[0].toString()));
    EXPECT_TRUE(prompts.messages[0].contains(shell.opened[0].toString()));
    // The document is a.ui in the scratch folder, and the message names that folder in the
    // platform's own notation, not the file.
    frame->TreeView()->OnFindInHd();
    ASSERT_EQ(prompts.messages.size(), 2);
    EXPECT_EQ(prompts.messages[1], platform::ShellOpenFailedMessage(QDir::toNativeSeparators(dir.path())));

    // Where they open, nothing is said.
    shell.result = true;
    frame->Action(CMainFrame::ID_WEB_SITE)->trigger();
    frame->TreeView()->OnFindInHd();
    EXPECT_EQ(prompts.messages.size(), 2);
    // Two failed attempts and two successful ones make four, while the messages stay at the two
    // from the failures.
    EXPECT_EQ(shell.opened.size(), 4);
}

// Works with separate list objects on one profile, so whatever passes from one to the next must
// have gone through the stored settings.
TEST_F(AppTest, TheRecentFileListLivesInTheProfile)
{
    platform::RecentFileList list;
    // The list keeps four names, newest first. After five additions it holds 5, 4, 3, 2 and 1 has
    // dropped out; adding 3 again moves it to the front instead of doubling it, which gives 3, 5,
    // 4, 2.
    for (const char* name : {"1.ui", "2.ui", "3.ui", "4.ui", "5.ui", "3.ui"})
        list.Add(dir.filePath(name));
    const QStringList expected = {dir.filePath("3.ui"), dir.filePath("5.ui"), dir.filePath("4.ui"),
                                  dir.filePath("2.ui")};
    EXPECT_EQ(list.files(), expected);
    EXPECT_EQ(list.MenuText(0), "&1 " + QDir::toNativeSeparators(dir.filePath("3.ui")));

    platform::RecentFileList again;
    // The first list was never saved explicitly, so finding its names here shows that Add stores
    // them.
    again.Load();
    EXPECT_EQ(again.files(), expected);
    // Removing is stored at once as well: the third list below finds 5, 4, 2.
    again.Remove(0);
    platform::RecentFileList third;
    third.Load();
    EXPECT_EQ(third.files().size(), 3);
    // The profile is the test's own, under the scratch folder.
    QSettings profile("Brenmor", "Quillo");
    EXPECT_TRUE(profile.fileName().startsWith(dir.path())) << qPrintable(profile.fileName());
    // The keys count from 1 and the remaining names have moved up, so File1 is now 5.ui.
    EXPECT_EQ(profile.value("Recent File List/File1").toString(), dir.filePath("5.ui"));

    // The frame's File menu lists them.
    CMainFrame* frame = Start();
    // The frame is started only now, so that it finds the three stored files when it builds its
    // menu.
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->Action(57616), nullptr);
    EXPECT_EQ(frame->Action(57616)->text(), third.MenuText(0));
    EXPECT_NE(frame->Action(57618), nullptr);
    // The entries take consecutive ids from 57616, so three files end at 57618 and the next id has
    // no action.
    EXPECT_EQ(frame->Action(57619), nullptr);
}

TEST_F(AppTest, AFileOnTheCommandLineOpensAtStart)
{
    CMainFrame* frame = Start({"a.ui"});
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->Document()->PathName(), dir.filePath("a.ui"));
    EXPECT_EQ(frame->TreeView()->WindowItems().size(), 1);
    EXPECT_EQ(frame->windowTitle(), "a.ui - Quillo");
    EXPECT_EQ(frame->WebView()->source(), CWebView::kDefaultAddress);
    // True means that the skin has a window of this name; the unknown name further down must give
    // false.
    EXPECT_TRUE(app->ShowWindowCanvas("IDW_MAIN"));
    EXPECT_NE(frame->WatchView()->CurrentCanvas(), nullptr);
    EXPECT_FALSE(app->ShowWindowCanvas("IDW_NONE"));
}

TEST_F(AppTest, CheckSkinListsTheFindingsInADockAtTheBottom)
{
    CMainFrame* frame = Start({"a.ui"});
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->CheckDock(), nullptr) << "made on first use";
    frame->Action(CMainFrame::ID_TOOLS_CHECK_SKIN)->trigger();
    CSkinCheckDock* dock = frame->CheckDock();
    ASSERT_NE(dock, nullptr);
    EXPECT_EQ(dock->windowTitle(), "Check Skin");
    EXPECT_EQ(frame->dockWidgetArea(dock), Qt::BottomDockWidgetArea);
    // The frame is not shown in this test, so the dock's own hidden flag is asked instead of
    // isVisible.
    EXPECT_FALSE(dock->isHidden());
    // The skin has no artwork at all.
    ASSERT_EQ(dock->List()->topLevelItemCount(), 1);
    EXPECT_EQ(dock->List()->topLevelItem(0)->text(0), "E101");
    dock->close();
    frame->Action(CMainFrame::ID_TOOLS_CHECK_SKIN)->trigger();
    // Closing only hides the dock. The same pointer shows that the second run uses it again and
    // does not put another beside it.
    EXPECT_EQ(frame->CheckDock(), dock);
    EXPECT_FALSE(dock->isHidden()) << "the command shows it again";
}

TEST_F(AppTest, AFileThatCannotBeOpenedOnTheCommandLineEndsStartUp)
{
    // A null frame means that InitInstance refused to start; the one message must name the file.
    EXPECT_EQ(Start({"missing.ui"}), nullptr);
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].contains("missing.ui"));
}

TEST_F(AppTest, WithoutAFileAnUntitledDocumentStarts)
{
    CMainFrame* frame = Start();
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->Document()->HasPath());
    EXPECT_EQ(frame->windowTitle(), "Untitled - Quillo");
    EXPECT_EQ(frame->TreeView()->RootItem(), nullptr);
    // The splitters: tree above the web page on the left, the watch view on the right.
    EXPECT_EQ(frame->OuterSplitter()->widget(1), frame->WatchView());
    EXPECT_EQ(frame->InnerSplitter()->widget(0), frame->TreeView());
    EXPECT_EQ(frame->InnerSplitter()->widget(1), frame->WebView());
    frame->show();
    // Lets the layout run, since the splitters have their real sizes only once the frame is shown
    // and laid out.
    QApplication::processEvents();
    EXPECT_EQ(frame->OuterSplitter()->sizes().value(0), 200);
    EXPECT_EQ(frame->InnerSplitter()->sizes().value(0), 260);
}

TEST_F(AppTest, ExitAsksToSaveChangesAndCancelKeepsTheFrame)
{
    CMainFrame* frame = Start({"a.ui"});
    ASSERT_NE(frame, nullptr);
    frame->show();
    frame->Document()->SetModifiedFlag(true);
    // Each question uses one answer. After Cancel the document is still modified, so the second
    // Exit asks again and needs the answer queued further down.
    prompts.answers = {platform::MessageAnswer::Cancel};
    frame->Action(CMainFrame::ID_APP_EXIT)->trigger();
    EXPECT_EQ(prompts.messages, QStringList({"Save changes to " + dir.filePath("a.ui") + "?"}));
    EXPECT_TRUE(frame->isVisible());
    prompts.answers = {platform::MessageAnswer::No};
    frame->Action(CMainFrame::ID_APP_EXIT)->trigger();
    EXPECT_FALSE(frame->isVisible());
}

TEST_F(AppTest, AFileDroppedOnTheFrameIsOpened)
{
    CMainFrame* frame = Start();
    ASSERT_NE(frame, nullptr);
    frame->show();
    // The address ends in a.ui but is not a local file, so nothing is opened and the result is
    // false.
    EXPECT_FALSE(frame->OpenDroppedFiles({QUrl("https://example.org/a.ui")}));
    // The local file comes second on purpose: an address that cannot be opened is passed over and
    // does not end the search.
    EXPECT_TRUE(frame->OpenDroppedFiles({QUrl("https://example.org/x.ui"), QUrl::fromLocalFile(dir.filePath("a.ui"))}));
    EXPECT_EQ(frame->Document()->PathName(), dir.filePath("a.ui"));
    EXPECT_EQ(frame->TreeView()->WindowItems().size(), 1);
}

TEST_F(AppTest, TheCommandLineResolvesAgainstTheCurrentFolder)
{
    // Parsing is static and needs no running application. The folder /work need not exist, as the
    // names are only joined to it: sub/x.ui becomes /work/sub/x.ui.
    const auto line = CQuilloApp::ParseCommandLine({"sub/x.ui", "--show", "IDW_MAIN", "--screenshot", "o.png"}, "/work");
    EXPECT_EQ(line.file, "/work/sub/x.ui");
    EXPECT_EQ(line.showWindow, "IDW_MAIN");
    EXPECT_EQ(line.screenshot, "/work/o.png");
    EXPECT_TRUE(line.error.isEmpty());
    // An option without its value is an error, and so is a second file name, as the next line
    // shows.
    EXPECT_FALSE(CQuilloApp::ParseCommandLine({"--show"}, "/").error.isEmpty());
    EXPECT_FALSE(CQuilloApp::ParseCommandLine({"a.ui", "b.ui"}, "/").error.isEmpty());
    // With no file given the name stays empty and is not joined to the folder, so start-up can
    // tell this case from a file to open.
    EXPECT_TRUE(CQuilloApp::ParseCommandLine({}, "/").file.isEmpty());
}

}  // namespace
