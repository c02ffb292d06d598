// Undo and redo while widgets of the step's window are in use: a drag holding the control the
// undo takes away, the name of a new window being edited when its insertion is undone. Nothing
// may be touched after it is gone (these run under the sanitizers too), and nothing is recorded
// for a gesture whose control went away.

#include "user_fixture.h"

#include "editor/tools/canvas_tool.h"
#include "skin/writer.h"

#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QUndoStack>

namespace {

using namespace usertest;

class UndoLifetimeTest : public UserTest {
public:
    std::string Bytes() const { return skin::SkinFileBytes(app->Document()->SnapshotEditingLayer().skin); }
    QUndoStack& History() const { return *app->Document()->UndoStack(); }
    CWndTreeView* Tree() const { return frame->TreeView(); }
    void CtrlKey(int key)
    {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : frame, Qt::Key(key),
                        Qt::ControlModifier);
        QApplication::processEvents();
    }
};

TEST_F(UndoLifetimeTest, UndoingThePlacementOfTheDraggedControlEndsTheDragWithoutAStep)
{
    const std::string opened = Bytes();
    PressTool(1003);
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(200, 150));
    ASSERT_EQ(canvas->ItemCount(), 4);
    const std::string placed = Bytes();
    QPointer<CControlItem> item = Item(3);
    ASSERT_FALSE(item.isNull());
    const QRect where = item->geometry();

    // The button held on the new control, the mouse on its way, Ctrl+Z.
    QTest::mouseMove(item, QPoint(10, 10));
    QTest::mousePress(item, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(item, QPoint(20, 15));
    QTest::mouseMove(item, QPoint(30, 20));
    ASSERT_TRUE(canvas->ActiveTool().Busy());
    CtrlKey(Qt::Key_Z);
    EXPECT_TRUE(item.isNull()) << "the undone control's item went with it";
    EXPECT_EQ(canvas->ItemCount(), 3);
    EXPECT_TRUE(Bytes() == opened);

    // The mouse goes on and comes up over the canvas.
    QTest::mouseMove(canvas, QPoint(240, 180));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(240, 180));
    QTest::mouseMove(canvas, QPoint(250, 190));
    EXPECT_FALSE(canvas->ActiveTool().Busy());
    EXPECT_TRUE(Bytes() == opened);
    EXPECT_EQ(History().index(), 0) << "no step for the drag";
    EXPECT_TRUE(History().canRedo());

    // Redo puts the control back where it was placed, not where the drag had it.
    History().redo();
    ASSERT_EQ(canvas->ItemCount(), 4);
    EXPECT_TRUE(Bytes() == placed);
    EXPECT_EQ(Item(3)->geometry(), where);
}

// A key that edits or saves while several selected controls are dragged: the drag ends there
// without a step and the key works on the skin as it was before the drag, so every point of the
// history shows again what it showed when it was made (undone to the start, the skin is the one
// opened and unmodified) and a save writes no half-made move. Before, the drag went on and its
// step took the rectangles of before the key as its start: undone, it brought back what the
// key had undone.
struct KeyDuringDrag {
    const char* name;
    bool undoFirst;  // the nudge made first is undone before the drag, so there is a redo
    int key;
    Qt::KeyboardModifiers mods;
    bool saves = false;
};
void PrintTo(const KeyDuringDrag& c, std::ostream* out) { *out << c.name; }

class GroupDragEditTest : public UndoLifetimeTest, public ::testing::WithParamInterface<KeyDuringDrag> {};

TEST_P(GroupDragEditTest, EndsTheDragWithoutAStep)
{
    const KeyDuringDrag& c = GetParam();
    std::map<int, std::string> shown{{0, Bytes()}};
    canvas->setFocus();
    Key(Qt::Key_A, Qt::ControlModifier);
    Key(Qt::Key_Down);
    ASSERT_EQ(History().index(), 1);
    shown[1] = Bytes();
    if (c.undoFirst)
        History().undo();

    QPointer<CControlItem> held = Item(0);
    QTest::mouseMove(held, QPoint(10, 10));
    QTest::mousePress(held, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(held, QPoint(30, 25));
    QTest::mouseMove(held, QPoint(50, 40));
    ASSERT_TRUE(canvas->ActiveTool().Busy());
    const int beforeKey = History().index();
    Key(c.key, c.mods);
    QApplication::processEvents();
    const std::string afterKey = Bytes();
    if (History().index() == beforeKey)
        EXPECT_TRUE(afterKey == shown[beforeKey]) << "the skin as before the drag";
    shown[History().index()] = afterKey;
    EXPECT_FALSE(canvas->ActiveTool().Busy());

    QWidget* under = held.isNull() ? static_cast<QWidget*>(canvas) : held.data();
    QTest::mouseMove(under, QPoint(70, 55));
    QTest::mouseRelease(under, Qt::LeftButton, {}, QPoint(70, 55));
    QApplication::processEvents();
    EXPECT_TRUE(Bytes() == afterKey) << "the rest of the drag moves nothing";
    EXPECT_EQ(shown.count(History().index()), 1u) << "no step for the drag";
    if (c.saves) {
        EXPECT_FALSE(Modified());
        QFile saved(dir.filePath("a.ui"));
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        EXPECT_TRUE(saved.readAll().toStdString() == Bytes()) << "saved as shown";
    }
    while (History().canUndo()) {
        History().undo();
        EXPECT_TRUE(Bytes() == shown[History().index()]) << "undone to " << History().index();
    }
    EXPECT_EQ(Modified(), c.saves);
    while (History().canRedo())
        History().redo();
    EXPECT_TRUE(Bytes() == shown[History().index()]) << "redone";
}

INSTANTIATE_TEST_SUITE_P(Keys, GroupDragEditTest,
                         ::testing::Values(KeyDuringDrag{"Undo", false, Qt::Key_Z, Qt::ControlModifier},
                                           KeyDuringDrag{"Redo", true, Qt::Key_Y, Qt::ControlModifier},
                                           KeyDuringDrag{"ShiftArrow", false, Qt::Key_Right, Qt::ShiftModifier},
                                           KeyDuringDrag{"Delete", false, Qt::Key_Delete, Qt::NoModifier},
                                           KeyDuringDrag{"Save", false, Qt::Key_S, Qt::ControlModifier, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UndoLifetimeTest, UndoingAWindowInsertWhileItsNameIsEditedLeavesTheOtherWindowsAlone)
{
    const std::string opened = Bytes();
    Tree()->setCurrentItem(Tree()->RootItem());
    Tree()->OnInsertWindow();
    QApplication::processEvents();
    QPointer<QLineEdit> editor = Tree()->findChild<QLineEdit*>();
    ASSERT_FALSE(editor.isNull()) << "the new window's name is being edited";
    editor->setText("IDW_TYPED");

    History().undo();  // the Edit menu's Undo while the name is still open
    QApplication::processEvents();
    EXPECT_TRUE(Bytes() == opened);
    // Whatever the editor still does ends on no window: nothing is renamed.
    if (!editor.isNull() && editor->isVisible())
        QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(Bytes() == opened);
    ASSERT_EQ(Tree()->WindowItems().size(), 1);
    EXPECT_EQ(Tree()->WindowItems().front()->text(0), "IDW_MAIN");

    History().redo();
    QApplication::processEvents();
    ASSERT_EQ(Tree()->WindowItems().size(), 2);
    History().undo();
    EXPECT_TRUE(Bytes() == opened);
}

}  // namespace

namespace {

// The same through the mouse: a click on another window while a new window's name is open
// ends the edit on the new window, whichever item the click made current.
TEST_F(UndoLifetimeTest, AClickOnAnotherWindowEndsTheNameEditOnTheWindowEdited)
{
    Tree()->setCurrentItem(Tree()->RootItem());
    Tree()->OnInsertWindow();
    QApplication::processEvents();
    QLineEdit* editor = Tree()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText("IDW_TYPED");
    QTreeWidgetItem* main = Tree()->WindowItems().front();
    ASSERT_EQ(main->text(0), "IDW_MAIN");
    const QRect at = Tree()->visualItemRect(main);
    QTest::mouseClick(Tree()->viewport(), Qt::LeftButton, {}, at.center());
    QApplication::processEvents();
    QStringList names;
    for (QTreeWidgetItem* item : Tree()->WindowItems())
        names << item->text(0);
    EXPECT_EQ(names, QStringList({"IDW_MAIN", "IDW_TYPED"}));
}

}  // namespace
