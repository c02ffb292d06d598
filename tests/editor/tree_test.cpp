// The window tree: its context menus, Insert Window, the label-edit name check, Delete, Find in
// HD, switching the canvas, and its painting without a skin.

#include "shell_fixture.h"

#include "runtime/wnd/test_wnd.h"
#include "skin/names.h"
#include "skin/skin_model.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <algorithm>

using namespace shelltest;

namespace {

// Flattens a menu into one string per entry, command id and caption together or "-" for a
// separator, so that a single list comparison checks ids, captions and order at once.
QStringList MenuTexts(QMenu* menu)
{
    QStringList texts;
    for (QAction* action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->objectName() + " " + action->text());
    return texts;
}

}  // namespace

// Starts each test with a saved skin of three windows. The names matter: IDW_WINDOW1 is the name
// Insert Window proposes first, so the proposal collides, and IDW_ABOUT serves as the name already
// taken.
class TreeTest : public ShellTest {
protected:
    void SetUp() override
    {
        // The base has to run first: Path() dereferences dir, which is null until the base fixture
        // has filled it.
        ShellTest::SetUp();
        WriteSkin(Path("a.ui"), WindowSection("IDW_MAIN") + WindowSection("IDW_WINDOW1") + WindowSection("IDW_ABOUT"));
        Open(Path("a.ui"));
    }

    // The open label editor, if any.
    QLineEdit* Editor() const { return qobject_cast<QLineEdit*>(tree->indexWidget(tree->currentIndex())); }

    // Types `text` into the open label editor and ends it with `key`.
    void Finish(const QString& text, Qt::Key key)
    {
        QLineEdit* editor = Editor();
        // A fatal assertion in a helper leaves only the helper. The calling test runs on, so a
        // missing editor can show up as several failures.
        ASSERT_NE(editor, nullptr) << "no label editor open";
        // A null QString and an empty one differ here: null leaves the proposed text alone and
        // only presses the key, while "" clears the field and so submits an empty name.
        if (!text.isNull()) {
            editor->selectAll();
            QTest::keyClick(editor, Qt::Key_Delete);
            const bool ascii = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
            if (ascii)
                QTest::keyClicks(editor, text);
            else
                editor->insert(text);  // beyond ASCII there are no keys to click
        }
        QTest::keyClick(editor, key);
        QApplication::processEvents();
        // A closed editor is released with a deferred delete, which processEvents() does not
        // deliver at this level. Flushing it here means the next Editor() call does not find an
        // editor that is already on its way out.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void StartEdit(const QString& name)
    {
        QTreeWidgetItem* item = WindowItem(name);
        ASSERT_NE(item, nullptr);
        // The item must become the current one before editing starts, because Editor() looks for
        // the label editor at the current index.
        tree->setCurrentItem(item);
        tree->editItem(item, 0);
        QApplication::processEvents();
    }
};

TEST_F(TreeTest, TheRootMenuOffersInsertAndFindInHdOnlyWithAPath)
{
    tree->setCurrentItem(tree->RootItem());
    // The caller owns the menu that BuildContextMenu() returns, hence the unique_ptr.
    std::unique_ptr<QMenu> menu(tree->BuildContextMenu());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), "OnResourceItem");
    EXPECT_EQ(MenuTexts(menu.get()), QStringList({"32771 Insert Window", "32783 Find in HD"}));

    ASSERT_TRUE(doc->FileNew());  // no path, the tree kept
    tree->setCurrentItem(tree->RootItem());
    // The menu reflects the document at the moment it is built, so it has to be built again after
    // FileNew().
    menu.reset(tree->BuildContextMenu());
    EXPECT_EQ(MenuTexts(menu.get()), QStringList({"32771 Insert Window"}));
}

TEST_F(TreeTest, AWindowMenuOffersTheWindowCommands)
{
    tree->setCurrentItem(WindowItem("IDW_MAIN"));
    std::unique_ptr<QMenu> menu(tree->BuildContextMenu());
    EXPECT_EQ(MenuTexts(menu.get()), QStringList({"32771 Insert Window", "32776 Delete", "-", "32782 Tab Order",
                                                  "32773 Test", "32772 Properties"}));
    // This clears the selection but leaves the current item in place, so the null result shows
    // that the menu depends on the selection.
    tree->clearSelection();
    EXPECT_EQ(tree->BuildContextMenu(), nullptr) << "no menu without a selected item";
}

TEST_F(TreeTest, InsertWindowProposesTheNextNameEvenWhenItIsTaken)
{
    tree->setCurrentItem(tree->RootItem());
    tree->OnInsertWindow();
    QApplication::processEvents();
    // The three windows of the skin take rows 0 to 2, so the inserted one is expected at the end,
    // in row 3.
    QTreeWidgetItem* inserted = tree->RootItem()->child(3);
    ASSERT_NE(inserted, nullptr);
    EXPECT_EQ(inserted->text(0), "IDW_WINDOW1");
    EXPECT_TRUE(doc->IsModified());
    CDesignCanvas* canvas = CWndTreeView::CanvasOf(inserted);
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->Record().IDs, u"IDW_WINDOW1");
    EXPECT_FALSE(canvas->isVisible());
    EXPECT_EQ(canvas->Background(), nullptr) << "an inserted window has no background load yet";

    // Enter or Escape on the proposed name: the duplicate message, and the editor stays.
    ASSERT_NE(Editor(), nullptr);
    // The null text leaves the proposed IDW_WINDOW1 in the field. Escape does not cancel here: it
    // goes through the same duplicate check as Enter.
    Finish(QString(), Qt::Key_Escape);
    EXPECT_EQ(prompts->messages, QStringList({"The window is already exist, please input a new name"}));
    ASSERT_NE(Editor(), nullptr) << "editing restarts";
    Finish(QString(), Qt::Key_Return);
    // Messages accumulate within the test: one from Escape, a second from Enter. The count must
    // still be 2 after IDW_NEW, which shows that the good name was accepted silently.
    EXPECT_EQ(prompts->messages.size(), 2);
    ASSERT_NE(Editor(), nullptr);
    Finish("IDW_NEW", Qt::Key_Return);
    EXPECT_EQ(prompts->messages.size(), 2);
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(inserted->text(0), "IDW_NEW");
    EXPECT_EQ(canvas->Record().IDs, u"IDW_NEW");
    // A completed rename shows the window.
    EXPECT_EQ(watch->CurrentCanvas(), canvas);
    // The number moves on after a proposal. IDW_WINDOW1 was proposed although the skin had it, and
    // renaming the inserted window does not make that number come up again.
    EXPECT_EQ(skin::NextWindowName(), u"IDW_WINDOW2");
}

TEST_F(TreeTest, SavingWhileAnInsertedWindowsNameIsOpenEndsTheEditFirst)
{
    // Keeps the raw bytes so that the refused save below can be shown to have written nothing.
    const QByteArray opened = ReadBytes(Path("a.ui"));
    tree->setCurrentItem(tree->RootItem());
    tree->OnInsertWindow();  // proposes IDW_WINDOW1, which the skin has
    QApplication::processEvents();
    ASSERT_NE(Editor(), nullptr);
    EXPECT_FALSE(doc->FileSave()) << "two windows of one name would be written";
    EXPECT_EQ(prompts->messages, QStringList({"The window is already exist, please input a new name"}));
    EXPECT_EQ(ReadBytes(Path("a.ui")), opened);
    ASSERT_NE(Editor(), nullptr) << "editing goes on";

    // A name typed but not yet entered is the one saved.
    Editor()->setText("IDW_TYPED");
    // The text was set without pressing Enter, so the save itself must commit the open editor
    // before it writes.
    EXPECT_TRUE(doc->FileSave());
    QApplication::processEvents();
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(WindowNames(), QStringList({"IDW_MAIN", "IDW_WINDOW1", "IDW_ABOUT", "IDW_TYPED"}));
    const QByteArray saved = ReadBytes(Path("a.ui"));
    // The file is UTF-16, two bytes to a unit, so the length in units is half the byte count.
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(saved.constData()), saved.size() / 2);
    EXPECT_TRUE(text.contains("[IDW_TYPED]"));
    // One section of that name is the skin's own. A second would mean that the inserted window was
    // written under its proposed name.
    EXPECT_EQ(text.count("[IDW_WINDOW1]"), 1);
}

TEST_F(TreeTest, RenameRules)
{
    // The rows run in order on the first window, and an accepted name stays. After "_Main2" is
    // accepted, for example, the next row starts its edit from "_Main2". The last two rows sit on
    // either side of the length limit: 4 + 26 + 2 = 32 characters pass, and one more digit makes
    // 33 and is refused.
    struct Case {
        const char* text;
        const char* message;  // null: accepted
    } cases[] = {
        {"IDW_ABOUT", "The window is already exist, please input a new name"},
        {"", "The window name cann't be empty, please input a new name"},
        {"idw_about", nullptr},  // differs in case only: accepted
        {"IDW_MAIN", nullptr},   // its own name is no collision
        // A new name becomes a #define, so it must be a C identifier.
        {"My Window &1", "\"My Window &1\" can't be used as a name in Resource.h: use only letters, digits and "
                         "'_', not starting with a digit."},
        {" ", "\" \" can't be used as a name in Resource.h: use only letters, digits and '_', not starting with a "
              "digit."},
        {"A&B", "\"A&B\" can't be used as a name in Resource.h: use only letters, digits and '_', not starting with "
                "a digit."},
        {"1WINDOW", "\"1WINDOW\" can't be used as a name in Resource.h: use only letters, digits and '_', not "
                    "starting with a digit."},
        {"Fen\xC3\xAAtre", "\"Fen\xC3\xAAtre\" can't be used as a name in Resource.h: use only letters, digits and "
                           "'_', not starting with a digit."},
        {"class", "\"class\" can't be used as a name in Resource.h: it is a C++ keyword."},
        {"_Main2", nullptr},
        // It heads the sections of the window's controls: at most as long as Window
        // Properties takes it.
        {"IDW_ABCDEFGHIJKLMNOPQRSTUVWXYZ_5", nullptr},
        {"IDW_ABCDEFGHIJKLMNOPQRSTUVWXYZ_56",
         "The window name is too long, please input a name of at most 32 characters"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Read afresh for each row, since an accepted row has changed the name that StartEdit()
        // must look up.
        const QString current = tree->WindowItems()[0]->text(0);
        StartEdit(current);
        prompts->messages.clear();
        // Messages and the modified flag are reset just before the name is entered, so the checks
        // below speak of this row alone.
        doc->SetModifiedFlag(false);
        Finish(QString::fromUtf8(c.text), Qt::Key_Return);
        if (c.message) {
            EXPECT_EQ(prompts->messages, QStringList({QString::fromUtf8(c.message)}));
            EXPECT_NE(Editor(), nullptr);
            EXPECT_EQ(tree->WindowItems()[0]->text(0), current);
            EXPECT_FALSE(doc->IsModified());
            // A refused name keeps the editor open. Entering a good one closes it, so the next row
            // can start an edit of its own.
            Finish("IDW_MAIN", Qt::Key_Return);  // leave with a good name
        } else {
            EXPECT_TRUE(prompts->messages.isEmpty());
            EXPECT_EQ(Editor(), nullptr);
            EXPECT_EQ(tree->WindowItems()[0]->text(0), QString::fromUtf8(c.text));
            // An accepted name must reach both the tree item and the canvas record.
            EXPECT_EQ(CWndTreeView::CanvasOf(tree->WindowItems()[0])->Record().IDs,
                      QString::fromUtf8(c.text).toStdU16String());
            EXPECT_TRUE(doc->IsModified());
        }
    }
}

// The identifier rule applies to a new name. A name loaded from a skin may break it, and
// confirming it unchanged must neither raise the message nor alter what is saved.
TEST_F(TreeTest, ANameThatIsNoIdentifierAlreadyInTheSkinIsKept)
{
    WriteSkin(Path("odd.ui"), WindowSection("My Window &1") + WindowSection("IDW_OTHER"));
    Open(Path("odd.ui"));
    ASSERT_EQ(WindowNames(), QStringList({"My Window &1", "IDW_OTHER"}));
    StartEdit("My Window &1");
    Finish("My Window &1", Qt::Key_Return);  // confirmed unchanged
    EXPECT_TRUE(prompts->messages.isEmpty());
    EXPECT_EQ(Editor(), nullptr);
    // Sets the flag by hand, so the save does not depend on whether an unchanged name marks the
    // document.
    doc->SetModifiedFlag(true);
    ASSERT_TRUE(doc->FileSave());
    EXPECT_TRUE(ReadSkinText(Path("odd.ui")).contains("[My Window &1]\nType=window\nIDs=My Window &1\n"));
}

TEST_F(TreeTest, ClickingAnotherWindowWhileRenamingRenamesTheEditedOne)
{
    frame->show();
    // The edit is meant to end through a real change of focus, which needs a shown and active
    // window.
    QApplication::setActiveWindow(frame.get());
    StartEdit("IDW_MAIN");
    QLineEdit* editor = Editor();
    ASSERT_NE(editor, nullptr);
    editor->setFocus();
    editor->selectAll();
    QTest::keyClicks(editor, "IDW_RENAMED");
    // visualItemRect() answers in viewport coordinates, which is why the click goes to the
    // viewport and not to the tree.
    const QRect about = tree->visualItemRect(WindowItem("IDW_ABOUT"));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, about.center());
    QApplication::processEvents();
    // By the time the edit is committed another item may be current, so the new name must go to
    // the item that was edited and not to the one clicked.
    EXPECT_EQ(WindowNames(), QStringList({"IDW_RENAMED", "IDW_WINDOW1", "IDW_ABOUT"}));
    EXPECT_TRUE(prompts->messages.isEmpty()) << qPrintable(prompts->messages.join(" | "));
}

TEST_F(TreeTest, MovingTheCurrentItemWhileRenamingRenamesTheEditedOne)
{
    frame->show();
    QApplication::setActiveWindow(frame.get());
    StartEdit("IDW_ABOUT");
    QLineEdit* editor = Editor();
    ASSERT_NE(editor, nullptr);
    editor->setFocus();
    editor->selectAll();
    QTest::keyClicks(editor, "IDW_RENAMED");
    // A single-line editor has no use for Up, so the key passes on to the tree, which moves from
    // the third window to the second while the name is still being edited.
    QTest::keyClick(editor, Qt::Key_Up);
    QApplication::processEvents();
    EXPECT_EQ(WindowNames(), QStringList({"IDW_MAIN", "IDW_WINDOW1", "IDW_RENAMED"}));
    EXPECT_TRUE(prompts->messages.isEmpty()) << qPrintable(prompts->messages.join(" | "));
}

TEST_F(TreeTest, TheRootCannotBeRenamed)
{
    EXPECT_FALSE(tree->RootItem()->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(WindowItem("IDW_MAIN")->flags() & Qt::ItemIsEditable);
}

TEST_F(TreeTest, DeleteAsksAndFreesTheCanvas)
{
    // Shows the window first, so that the delete has to take the canvas away from the watch view
    // as well as from the tree.
    ShowWindow("IDW_MAIN");
    // A QPointer turns null when its object is destroyed, so it can be checked after the delete
    // without touching freed memory.
    QPointer<CDesignCanvas> canvas = CWndTreeView::CanvasOf(WindowItem("IDW_MAIN"));
    ASSERT_EQ(watch->CurrentCanvas(), canvas.data());

    // The queue holds one answer. The first delete uses it up and must leave the tree, the canvas
    // and the modified flag as they were.
    prompts->answers = {platform::MessageAnswer::No};
    tree->OnDeleteWindow();
    EXPECT_EQ(prompts->messages, QStringList({"Do you want to delete the window?"}));
    EXPECT_EQ(WindowNames(), QStringList({"IDW_MAIN", "IDW_WINDOW1", "IDW_ABOUT"}));
    EXPECT_FALSE(doc->IsModified());

    tree->setCurrentItem(WindowItem("IDW_MAIN"));
    tree->OnDeleteWindow();  // an empty queue answers Yes
    EXPECT_EQ(WindowNames(), QStringList({"IDW_WINDOW1", "IDW_ABOUT"}));
    EXPECT_TRUE(canvas.isNull());
    EXPECT_EQ(watch->CurrentCanvas(), nullptr);
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(TreeTest, FindInHdOpensTheSkinsFolder)
{
    tree->setCurrentItem(tree->RootItem());
    tree->OnFindInHd();
    ASSERT_EQ(shell->opened.size(), 1);
    // The address is that of the folder holding the skin, not of the skin file.
    EXPECT_EQ(shell->opened[0], QUrl::fromLocalFile(QFileInfo(Path("a.ui")).absolutePath()));
}

TEST_F(TreeTest, OnlyADoubleClickSwitchesTheCanvas)
{
    tree->setCurrentItem(WindowItem("IDW_ABOUT"));
    QApplication::processEvents();
    EXPECT_EQ(watch->CurrentCanvas(), nullptr) << "a selection alone does not switch";
    ShowWindow("IDW_ABOUT");
    CDesignCanvas* about = CWndTreeView::CanvasOf(WindowItem("IDW_ABOUT"));
    EXPECT_EQ(watch->CurrentCanvas(), about);
    EXPECT_TRUE(about->isVisible());
    ShowWindow("IDW_MAIN");
    EXPECT_FALSE(about->isVisible()) << "at most one canvas is visible";
    // Selecting the root and notifying hides the canvas and the controls bar.
    tree->setCurrentItem(tree->RootItem());
    doc->UpdateAllViews(tree);
    EXPECT_EQ(watch->CurrentCanvas(), nullptr);
    EXPECT_FALSE(frame->bar->isVisible());
}

TEST_F(TreeTest, WithoutAPathTheTreeAsksForANewSkin)
{
    // A fixed size keeps the pixel sampled below clear of the few rows at the top.
    tree->resize(200, 200);
    const QImage titled = tree->viewport()->grab().toImage();
    ASSERT_TRUE(doc->FileNew());
    const QImage untitled = tree->viewport()->grab().toImage();
    // Samples a point near the lower left corner: it has the prompt's background colour without a
    // path and a different colour with one.
    EXPECT_EQ(untitled.pixelColor(2, untitled.height() - 3), QColor(212, 208, 200));
    EXPECT_NE(titled.pixelColor(2, titled.height() - 3), QColor(212, 208, 200));
    // Some text is drawn in it.
    int dark = 0;
    // Adds 1 for each pixel with a lightness below 100 of 255. Requiring more than 20 shows that
    // text was drawn without depending on the font or its smoothing.
    for (int y = 0; y < untitled.height(); ++y)
        for (int x = 0; x < untitled.width(); ++x)
            dark += untitled.pixelColor(x, y).lightness() < 100;
    EXPECT_GT(dark, 20);
}

TEST_F(TreeTest, PropertiesAfterOkRefreshTheItemAndMarkTheDocument)
{
    tree->setCurrentItem(WindowItem("IDW_ABOUT"));
    // Each queued function handles one dialog as it opens: the first cancels, the one queued later
    // accepts.
    prompts->dialogs.push_back([](QDialog& dialog) { dialog.reject(); });
    tree->OnProperties();
    EXPECT_FALSE(doc->IsModified()) << "Cancel changes nothing";
    prompts->dialogs.push_back([](QDialog& dialog) { dialog.accept(); });
    tree->OnProperties();
    // An empty queue proves that both calls really opened a dialog.
    EXPECT_TRUE(prompts->dialogs.empty());
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(WindowItem("IDW_ABOUT")->text(0), "IDW_ABOUT");
    EXPECT_NE(CWndTreeView::CanvasOf(WindowItem("IDW_ABOUT"))->Background(), nullptr) << "the background reloads";
}

TEST_F(TreeTest, TestAfterNewSkinAndAFirstWindowFindsTheWindow)
{
    // Queues the path that NewSkin() will get from its file prompt.
    prompts->files.push_back(Path("fresh.ui"));
    ASSERT_TRUE(doc->NewSkin());
    tree->setCurrentItem(tree->RootItem());
    tree->OnInsertWindow();
    Finish("IDW_FIRST", Qt::Key_Return);
    ASSERT_TRUE(doc->IsModified());
    prompts->messages.clear();
    tree->setCurrentItem(WindowItem("IDW_FIRST"));
    // Saved first (the document has a path: no question), so SkinModel knows the window.
    const int code = tree->OnTest();
    EXPECT_NE(code, -1);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_NE(skin::FindWindowRecord(u"IDW_FIRST"), nullptr);
    // openTestWindows in the test below looks through the whole application, so a test window left
    // open here could be counted there.
    CWndTreeView::CanvasOf(WindowItem("IDW_FIRST"))->CloseTestWindow();
}

TEST_F(TreeTest, DeletingAWindowClosesItsOpenTestWindow)
{
    WriteImage(Path("bk.bmp"), 120, 80, QColor(10, 20, 30));
    WriteSkin(Path("t.ui"), WindowSection("IDW_MAIN", "BkN=bk.bmp") + WindowSection("IDW_OTHER", "BkN=bk.bmp"));
    Open(Path("t.ui"));
    // Collects the titles of the visible test windows across the application. topLevelWidgets()
    // promises no order, so the titles are sorted before they are compared.
    const auto openTestWindows = [] {
        QStringList titles;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<runtime::CTestWnd*>(w) && w->isVisible())
                titles << w->windowTitle();
        titles.sort();
        return titles;
    };
    for (const char* name : {"IDW_MAIN", "IDW_OTHER"}) {
        // OnTest() works on the current item, so each window is made current before its test
        // window is opened.
        tree->setCurrentItem(WindowItem(name));
        EXPECT_EQ(tree->OnTest(), 0) << name;
    }
    EXPECT_EQ(openTestWindows(), QStringList({"IDW_MAIN", "IDW_OTHER"}));
    // Testing again replaces the open one rather than adding a second.
    EXPECT_EQ(tree->OnTest(), 0);
    // IDW_OTHER is still current after the loop, so its window is the one replaced and the total
    // stays at 2.
    EXPECT_EQ(openTestWindows().size(), 2);

    tree->setCurrentItem(WindowItem("IDW_MAIN"));
    tree->OnDeleteWindow();  // an empty queue answers Yes
    // Only the deleted window's test window may close; the other stays until the document closes
    // them all.
    EXPECT_EQ(openTestWindows(), QStringList({"IDW_OTHER"}));
    doc->CloseTestWindows();
    EXPECT_TRUE(openTestWindows().isEmpty());
}
