// Undo and redo through the real main frame: every kind of edit, the skin a save would write
// before and after it, after Ctrl+Z and after Ctrl+Y; the merging of arrow presses; the clean
// state at the saved point.

#include "user_fixture.h"

#include "platform/font_color.h"
#include "skin/writer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QFile>
#include <QUndoStack>
#include <QScrollBar>
#include <QIcon>
#include <QUndoView>

#include <functional>

namespace {

using namespace usertest;

class UndoTest : public UserTest {
public:
    std::string Bytes() const { return skin::SkinFileBytes(app->Document()->SnapshotEditingLayer().skin); }
    std::string ReadSkinBytes() const
    {
        QFile file(dir.filePath("a.ui"));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    }
    QUndoStack& History() const { return *app->Document()->UndoStack(); }
    CWndTreeView* Tree() const { return frame->TreeView(); }
    QTreeWidgetItem* WindowItem(const QString& name) const
    {
        for (QTreeWidgetItem* item : Tree()->WindowItems())
            if (item->text(0) == name)
                return item;
        return nullptr;
    }
    QAction* Action(int id) const { return frame->findChild<QAction*>(QString::number(id)); }
    // The keys as a user presses them, in the main frame (a dialog may have had the focus).
    void Undo() { FrameKey(Qt::Key_Z, Qt::ControlModifier); }
    void Redo() { FrameKey(Qt::Key_Y, Qt::ControlModifier); }
    void FrameKey(int key, Qt::KeyboardModifiers mods)
    {
        QApplication::setActiveWindow(frame);
        watch->setFocus();
        QApplication::processEvents();
        Key(key, mods);
        QApplication::processEvents();
    }
    // Where two saves would differ: the first line that is not the same.
    static std::string Differ(const std::string& a, const std::string& b)
    {
        const QStringList x = QString::fromUtf16(reinterpret_cast<const char16_t*>(a.data()), qsizetype(a.size() / 2)).split('\n');
        const QStringList y = QString::fromUtf16(reinterpret_cast<const char16_t*>(b.data()), qsizetype(b.size() / 2)).split('\n');
        for (qsizetype i = 0; i < std::min(x.size(), y.size()); ++i)
            if (x[i] != y[i])
                return QStringLiteral("line %1: %2 | %3").arg(i).arg(x[i].trimmed(), y[i].trimmed()).toStdString();
        return x.size() == y.size() ? "same" : "lengths differ";
    }
    // The canvas of IDW_MAIN shown again (after an undo has rebuilt it, say).
    void Reshow()
    {
        ASSERT_TRUE(app->ShowWindowCanvas("IDW_MAIN"));
        canvas = watch->CurrentCanvas();
        watch->setFocus();
        QApplication::processEvents();
    }
    static void Press(QDialog& d, const char* button)
    {
        auto* b = d.findChild<QPushButton*>(button);
        ASSERT_NE(b, nullptr) << button;
        b->click();
    }
    static void SetId(QDialog& d, const QString& text)
    {
        QWidget* w = d.findChild<QWidget*>("1013");
        if (auto* combo = qobject_cast<QComboBox*>(w))
            combo->setEditText(text);
        else if (auto* edit = qobject_cast<QLineEdit*>(w))
            edit->setText(text);
        else
            ADD_FAILURE() << "no ID box";
    }
};

struct Edit {
    const char* name;
    QString text;  // the step's text in the Edit menu after the edit ("" when no step is made)
    std::function<void(UndoTest&)> run;
};

TEST_F(UndoTest, EveryEditUndoesToTheBytesBeforeItAndRedoesToTheBytesAfterIt)
{
    const std::vector<Edit> edits = {
        {"place", "Undo Place IDC_BTN_",
         [](UndoTest& t) {
             t.PressTool(1003);
             QTest::mouseClick(t.canvas, Qt::LeftButton, {}, QPoint(200, 150));
         }},
        {"drag", "Undo Move IDC_OK", [](UndoTest& t) { t.Drag(t.Item(0), QPoint(40, 15), QPoint(12, 8)); }},
        {"three nudges", "Undo Move IDC_OK",
         [](UndoTest& t) {
             QTest::mouseClick(t.Item(0), Qt::LeftButton, {}, QPoint(40, 15));
             t.Key(Qt::Key_Right);
             t.Key(Qt::Key_Right);
             t.Key(Qt::Key_Down);
         }},
        {"delete", "Undo Delete IDC_OK",
         [](UndoTest& t) {
             QTest::mouseClick(t.Item(0), Qt::LeftButton, {}, QPoint(40, 15));
             t.Key(Qt::Key_Delete);
         }},
        {"properties ok", "Undo Properties IDC_RENAMED",
         [](UndoTest& t) {
             QTest::mouseClick(t.Item(0), Qt::LeftButton, {}, QPoint(20, 10));
             t.prompts.dialogs.push_back([](QDialog& d) {
                 SetId(d, "IDC_RENAMED");
                 Press(d, "1");
             });
             t.Key(Qt::Key_Return);
         }},
        {"properties cancel", "",
         [](UndoTest& t) {
             QTest::mouseClick(t.Item(0), Qt::LeftButton, {}, QPoint(20, 10));
             t.prompts.dialogs.push_back([](QDialog& d) {
                 SetId(d, "IDC_NOT_TAKEN");
                 Press(d, "2");
             });
             t.Key(Qt::Key_Return);
         }},
        {"tab order", "Undo Tab Order IDW_MAIN",
         [](UndoTest& t) {
             t.prompts.dialogs.push_back([](QDialog& d) {
                 auto* list = d.findChild<QTreeWidget*>("1078");
                 list->setCurrentItem(list->topLevelItem(2));
                 Press(d, "1079");
                 Press(d, "1");
             });
             t.Tree()->setCurrentItem(t.WindowItem("IDW_MAIN"));
             t.Tree()->OnTabOrder();
         }},
        {"window insert", "Undo Insert Window IDW_WINDOW",
         [](UndoTest& t) {
             t.Tree()->setCurrentItem(t.Tree()->RootItem());
             t.Tree()->OnInsertWindow();
             t.Key(Qt::Key_Escape);  // the name proposed stays
         }},
        {"rename", "Undo Rename Window IDW_FIRST",
         [](UndoTest& t) {
             const QString name = "IDW_FIRST";
             t.Tree()->EndLabelEdit(t.WindowItem("IDW_MAIN"), &name);
         }},
        {"window properties", "Undo Window Properties IDW_MAIN",
         [](UndoTest& t) {
             t.Tree()->setCurrentItem(t.WindowItem("IDW_MAIN"));
             t.prompts.dialogs.push_back([](QDialog& d) {
                 d.findChild<QCheckBox*>("1073")->setChecked(true);
                 d.findChild<QLineEdit*>("1074")->setText("7");
                 Press(d, "1");
             });
             t.Tree()->OnProperties();
         }},
        {"paste", "Undo Paste IDC_BTN_",
         [](UndoTest& t) {
             QTest::mouseClick(t.Item(0), Qt::LeftButton, {}, QPoint(40, 15));
             t.FrameKey(Qt::Key_C, Qt::ControlModifier);  // no step of its own
             t.FrameKey(Qt::Key_V, Qt::ControlModifier);
         }},
        {"cut", "Undo Cut IDC_NOTE",
         [](UndoTest& t) {
             QTest::mouseClick(t.Item(1), Qt::LeftButton, {}, QPoint(10, 10));
             t.FrameKey(Qt::Key_X, Qt::ControlModifier);
         }},
        {"window delete with its controls", "Undo Delete Window IDW_MAIN",
         [](UndoTest& t) {
             t.Tree()->setCurrentItem(t.WindowItem("IDW_MAIN"));
             t.prompts.answers.push_back(platform::MessageAnswer::Yes);
             t.Tree()->OnDeleteWindow();
         }},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.name);
        Reshow();
        if (HasFatalFailure())
            return;
        const int steps = History().index();
        const std::string before = Bytes();
        edit.run(*this);
        QApplication::processEvents();
        const std::string after = Bytes();
        if (edit.text.isEmpty()) {
            EXPECT_TRUE(after == before) << Differ(after, before);
            EXPECT_EQ(History().index(), steps) << "no step for what changed nothing";
            continue;
        }
        EXPECT_FALSE(after == before);
        EXPECT_EQ(History().index(), steps + 1) << "one step per edit";
        EXPECT_TRUE(Action(57643)->text().startsWith(edit.text)) << Action(57643)->text().toStdString();
        EXPECT_TRUE(Action(57643)->isEnabled());
        watch->setFocus();
        Undo();
        EXPECT_TRUE(Bytes() == before) << Differ(Bytes(), before);
        EXPECT_TRUE(Action(57644)->isEnabled());
        if (std::string(edit.name) == "window delete with its controls") {
            // The window comes back shown, with its controls.
            ASSERT_NE(watch->CurrentCanvas(), nullptr);
            EXPECT_EQ(watch->CurrentCanvas()->windowTitle(), "IDW_MAIN");
            EXPECT_EQ(watch->CurrentCanvas()->ItemCount(), 3);
        }
        Redo();
        EXPECT_TRUE(Bytes() == after) << Differ(Bytes(), after);
        Undo();  // each edit starts again from the skin as it was opened
        EXPECT_TRUE(Bytes() == before) << Differ(Bytes(), before);
        EXPECT_FALSE(Modified()) << "back at the saved state";
    }
}

}  // namespace

namespace {

// OK in a dialog is an edit even when nothing was changed: the save prompt asks for it, and
// undoing that one step comes back to the saved state.
TEST_F(UndoTest, AnOkThatChangesNothingIsOneStepBackToTheSavedState)
{
    const std::vector<Edit> oks = {
        {"control properties", "Undo Properties IDC_OK",
         [](UndoTest& t) {
             QTest::mouseClick(t.Item(0), Qt::LeftButton, {}, QPoint(20, 10));
             t.prompts.dialogs.push_back([](QDialog& d) { Press(d, "1"); });
             t.Key(Qt::Key_Return);
         }},
        {"tab order", "Undo Tab Order IDW_MAIN",
         [](UndoTest& t) {
             t.prompts.dialogs.push_back([](QDialog& d) { Press(d, "1"); });
             t.Tree()->setCurrentItem(t.WindowItem("IDW_MAIN"));
             t.Tree()->OnTabOrder();
         }},
        {"window properties", "Undo Window Properties IDW_MAIN",
         [](UndoTest& t) {
             t.Tree()->setCurrentItem(t.WindowItem("IDW_MAIN"));
             t.prompts.dialogs.push_back([](QDialog& d) { Press(d, "1"); });
             t.Tree()->OnProperties();
         }},
    };
    const QString cleanTitle = frame->windowTitle();
    for (const Edit& ok : oks) {
        SCOPED_TRACE(ok.name);
        Reshow();
        const std::string before = Bytes();
        const int steps = History().index();
        ok.run(*this);
        QApplication::processEvents();
        EXPECT_TRUE(Bytes() == before) << Differ(Bytes(), before);
        EXPECT_EQ(History().index(), steps + 1);
        EXPECT_TRUE(Action(57643)->text().startsWith(ok.text)) << Action(57643)->text().toStdString();
        EXPECT_TRUE(Modified());
        EXPECT_NE(frame->windowTitle(), cleanTitle);
        watch->setFocus();
        Undo();
        EXPECT_FALSE(Modified());
        EXPECT_EQ(frame->windowTitle(), cleanTitle);
        EXPECT_TRUE(Bytes() == before) << Differ(Bytes(), before);
    }
}

TEST_F(UndoTest, TheSavedPointIsCleanAndANewEditDropsTheRedoSteps)
{
    const std::string opened = Bytes();
    QTest::mouseClick(Item(0), Qt::LeftButton, {}, QPoint(40, 15));
    const QString cleanTitle = frame->windowTitle();
    EXPECT_FALSE(cleanTitle.contains('*')) << cleanTitle.toStdString();
    Key(Qt::Key_Right);
    Key(Qt::Key_Right);
    EXPECT_TRUE(Modified());
    EXPECT_TRUE(frame->windowTitle().endsWith("* - Quillo")) << frame->windowTitle().toStdString();
    Undo();
    EXPECT_FALSE(Modified()) << "undone back to the opened state, which is the saved one";
    EXPECT_EQ(frame->windowTitle(), cleanTitle);
    Redo();
    FrameKey(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(Modified());
    EXPECT_EQ(frame->windowTitle(), cleanTitle);
    const std::string saved = Bytes();
    EXPECT_EQ(ReadSkinBytes(), saved);

    // Across the save: undo leaves the saved state, redo comes back to it.
    Undo();
    EXPECT_TRUE(Bytes() == opened);
    EXPECT_TRUE(Modified()) << "the file on disk is the state after the edit";
    Redo();
    EXPECT_TRUE(Bytes() == saved);
    EXPECT_FALSE(Modified());

    // Undo, then a new edit: the undone step is gone, Redo has nothing to do.
    Undo();
    watch->setFocus();
    QTest::mouseClick(Item(1), Qt::LeftButton, {}, QPoint(10, 10));
    Key(Qt::Key_Delete);
    EXPECT_FALSE(Action(57644)->isEnabled());
    const std::string deleted = Bytes();
    Redo();
    EXPECT_TRUE(Bytes() == deleted);
    Undo();
    EXPECT_TRUE(Bytes() == opened);
    EXPECT_FALSE(Action(57643)->isEnabled()) << "nothing left to undo";
    EXPECT_TRUE(Modified()) << "the opened state is not the saved one";

    // The history dock lists the steps.
    Action(32796)->trigger();
    auto* view = frame->findChild<QUndoView*>();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->model()->rowCount(), 2);  // the opened state and the delete
}

TEST_F(UndoTest, TheHistoryMarksTheStateTheFileHolds)
{
    const auto marked = [this] {
        const QAbstractItemModel* steps = frame->findChild<QUndoView*>()->model();
        QList<int> rows;
        for (int row = 0; row < steps->rowCount(); ++row)
            if (!steps->data(steps->index(row, 0), Qt::DecorationRole).value<QIcon>().isNull())
                rows << row;
        return rows;
    };
    Action(32796)->trigger();
    EXPECT_EQ(marked(), QList<int>({0})) << "as opened";
    QTest::mouseClick(Item(0), Qt::LeftButton, {}, QPoint(40, 15));
    Key(Qt::Key_Right);
    EXPECT_EQ(marked(), QList<int>({0}));
    FrameKey(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(marked(), QList<int>({1})) << "saved after the move";
    Undo();
    QTest::mouseClick(Item(1), Qt::LeftButton, {}, QPoint(10, 10));
    Key(Qt::Key_Delete);
    EXPECT_EQ(marked(), QList<int>()) << "no step left holds what the file holds";
}

}  // namespace

namespace {

// The history names windows and controls by ids, never by widgets: the steps before a window
// was deleted and brought back work on its new canvas and items.
TEST_F(UndoTest, StepsBeforeAWindowWasDeletedAndBroughtBackWorkOnItsNewCanvas)
{
    const std::string opened = Bytes();
    QTest::mouseClick(Item(0), Qt::LeftButton, {}, QPoint(40, 15));
    Key(Qt::Key_Right);
    const std::string nudged = Bytes();
    QPointer<CDesignCanvas> old = canvas;
    Tree()->setCurrentItem(WindowItem("IDW_MAIN"));
    prompts.answers.push_back(platform::MessageAnswer::Yes);
    Tree()->OnDeleteWindow();
    QApplication::processEvents();
    EXPECT_TRUE(old.isNull()) << "the canvas went with its window";
    EXPECT_EQ(WindowItem("IDW_MAIN"), nullptr);

    Undo();  // the window comes back with new widgets
    ASSERT_NE(watch->CurrentCanvas(), nullptr);
    EXPECT_TRUE(Bytes() == nudged) << Differ(Bytes(), nudged);
    Undo();  // the nudge, made on the old canvas, undone on the new one
    EXPECT_TRUE(Bytes() == opened) << Differ(Bytes(), opened);
    EXPECT_EQ(watch->CurrentCanvas()->ItemAt(0)->geometry().topLeft(), QPoint(20, 30));
    Redo();
    Redo();
    EXPECT_EQ(WindowItem("IDW_MAIN"), nullptr);
    Undo();
    Reshow();
    EXPECT_TRUE(Bytes() == nudged) << Differ(Bytes(), nudged);
    EXPECT_EQ(canvas->ItemAt(0)->geometry().topLeft(), QPoint(21, 30));
}

// The canvas fills the view beyond the window's artwork; the view scrolls over the artwork
// only. Once the controls bar has appeared above the view (the canvas filled the taller view
// before it), an undo or showing the window again must not take the filled size as the
// window's and bring up scroll bars over nothing.
TEST_F(UndoTest, UndoAndShowingAgainScrollOverTheArtworkNotOverTheFilledCanvas)
{
    frame->show();
    QApplication::processEvents();
    const auto expectNoScrolling = [&](const char* after) {
        QApplication::processEvents();
        ASSERT_GT(watch->viewport()->width(), 320);
        ASSERT_GT(watch->viewport()->height(), 220);
        EXPECT_EQ(watch->ScrollSizes(), QSize(320, 220)) << after;
        EXPECT_EQ(watch->horizontalScrollBar()->maximum(), 0) << after;
        EXPECT_EQ(watch->verticalScrollBar()->maximum(), 0) << after;
    };
    QTest::mouseClick(Item(0), Qt::LeftButton, {}, QPoint(10, 6));
    Key(Qt::Key_Right);
    Undo();
    expectNoScrolling("undo");
    Redo();
    expectNoScrolling("redo");
    Tree()->setCurrentItem(Tree()->RootItem());
    QApplication::processEvents();
    Tree()->setCurrentItem(WindowItem("IDW_MAIN"));
    expectNoScrolling("showing the window again");
}

}  // namespace

namespace {

// Arrow presses that bring the selection back where it was leave no step: the history, the
// Undo command and the title are as they were before the first press.
TEST_F(UndoTest, ArrowPressesThatComeBackLeaveNoStep)
{
    const struct {
        const char* name;
        std::vector<std::pair<int, Qt::KeyboardModifiers>> keys;
        int steps;  // left in the history
    } cases[] = {
        {"right, left", {{Qt::Key_Right, {}}, {Qt::Key_Left, {}}}, 0},
        {"wider, narrower", {{Qt::Key_Right, Qt::ShiftModifier}, {Qt::Key_Left, Qt::ShiftModifier}}, 0},
        {"down, up, down", {{Qt::Key_Down, {}}, {Qt::Key_Up, {}}, {Qt::Key_Down, {}}}, 1},
    };
    const std::string opened = Bytes();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTest::mouseClick(Item(0), Qt::LeftButton, {}, QPoint(40, 15));
        const QString title = frame->windowTitle();
        for (const auto& [key, mods] : c.keys)
            Key(key, mods);
        EXPECT_EQ(History().count(), c.steps);
        EXPECT_EQ(Action(57643)->isEnabled(), c.steps > 0);
        EXPECT_EQ(Modified(), c.steps > 0);
        EXPECT_EQ(frame->windowTitle() == title, c.steps == 0) << frame->windowTitle().toStdString();
        while (History().canUndo())
            Undo();
        EXPECT_TRUE(Bytes() == opened) << Differ(Bytes(), opened);
        History().clear();
    }
}

}  // namespace

namespace {

// A jump through the Undo History over steps that each moved a hundred controls at once: every
// item stands where its control does after it, the canvas draws again and shows them there.
// IDW_MAIN with `count` push buttons of 24 x 16 in rows of ten, shown.
void OpenButtons(UndoTest& test, int count)
{
    QString sections = QStringLiteral("[IDW_MAIN]\nType=window\nIDs=IDW_MAIN\nBkN=bk.bmp\n\n");
    for (int i = 0; i < count; ++i)
        sections += QStringLiteral("[IDW_MAIN_%1]\nType=PUSHBUTTON\nIDs=IDC_B%1\nRect=%2,%3,%4,%5\nCaption=%1\n\n")
                        .arg(i)
                        .arg(5 + (i % 10) * 30)
                        .arg(5 + (i / 10) * 20)
                        .arg(29 + (i % 10) * 30)
                        .arg(21 + (i / 10) * 20);
    WriteSkin(test.dir.filePath("many.ui"), sections);
    ASSERT_TRUE(test.app->Document()->OpenDocumentFile(test.dir.filePath("many.ui")));
    test.Reshow();
    ASSERT_EQ(test.canvas->ItemCount(), count);
}

TEST_F(UndoTest, AJumpOverStepsOfAHundredControlsLeavesEveryItemWhereItsControlStands)
{
    OpenButtons(*this, 100);
    canvas->SelectAll();
    QApplication::processEvents();
    const QImage opened = canvas->grab().toImage();
    for (int step = 0; step < 6; ++step)
        FrameKey(step % 2 ? Qt::Key_Down : Qt::Key_Right, step % 2 ? Qt::ShiftModifier : Qt::NoModifier);
    ASSERT_EQ(History().count(), 6);
    const QImage edited = canvas->grab().toImage();
    ASSERT_NE(edited, opened);

    editor::SkinDocument& model = app->Document()->Model();
    const editor::ItemUid window = model.WindowAt(0);
    const struct {
        const char* name;
        int index;
        const QImage& shows;
    } jumps[] = {{"to the start", 0, opened}, {"to the end", 6, edited}, {"to the start again", 0, opened}};
    for (const auto& jump : jumps) {
        SCOPED_TRACE(jump.name);
        History().setIndex(jump.index);
        QApplication::processEvents();
        ASSERT_EQ(watch->CurrentCanvas(), canvas);
        EXPECT_TRUE(canvas->updatesEnabled());
        for (CControlItem* item : canvas->Items())
            ASSERT_EQ(item->geometry(), platform::RectFromSkinRect(model.Control(window, item->Uid())->Rect))
                << item->IdName().toStdString();
        EXPECT_TRUE(canvas->grab().toImage() == jump.shows) << "the canvas does not show the controls where they stand";
    }
}

}  // namespace

namespace {

// After a step: the canvas of IDW_MAIN is still the one shown, each control a widget of its own
// shown where the model has it, drawn as after undoing and redoing the step; the watch view
// keeps the keys.
void ExpectShownAsTheModelHasThem(UndoTest& test)
{
    CDesignCanvas* canvas = test.canvas;
    ASSERT_EQ(test.watch->CurrentCanvas(), canvas);
    EXPECT_TRUE(canvas->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), test.watch);
    editor::SkinDocument& model = test.app->Document()->Model();
    const editor::ItemUid window = model.WindowAt(0);
    for (CControlItem* item : canvas->Items()) {
        ASSERT_TRUE(item->isVisible()) << item->IdName().toStdString();
        ASSERT_EQ(item->geometry(), platform::RectFromSkinRect(model.Control(window, item->Uid())->Rect))
            << item->IdName().toStdString();
    }
    const QImage shown = canvas->grab().toImage();
    test.Undo();
    test.Redo();
    ASSERT_EQ(test.watch->CurrentCanvas(), canvas);
    EXPECT_TRUE(canvas->grab().toImage() == shown) << "drawn as after undo and redo";
}

// Dropping a group of selected controls, a few and a hundred: they stand where the drag took
// them, shown as the model has them.
TEST_F(UndoTest, ADroppedGroupStandsWhereTheDragTookIt)
{
    for (const int count : {3, 100}) {
        SCOPED_TRACE(count);
        OpenButtons(*this, count);
        canvas->SelectAll();
        QApplication::processEvents();
        std::vector<QRect> before;
        for (CControlItem* item : canvas->Items())
            before.push_back(item->geometry());
        Drag(Item(0), QPoint(12, 8), QPoint(12, 8));
        QApplication::processEvents();
        ASSERT_EQ(History().count(), 1);
        for (int i = 0; i < count; ++i)
            ASSERT_EQ(Item(i)->geometry(), before[size_t(i)].translated(12, 8)) << i;
        ExpectShownAsTheModelHasThem(*this);
        History().clear();
    }
}

// Pasting a hundred controls beside the hundred copied: the same.
TEST_F(UndoTest, AHundredPastedControlsAreShownWhereTheyArePlaced)
{
    OpenButtons(*this, 100);
    canvas->SelectAll();
    FrameKey(Qt::Key_C, Qt::ControlModifier);
    FrameKey(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(canvas->ItemCount(), 200);
    ExpectShownAsTheModelHasThem(*this);
}

}  // namespace
