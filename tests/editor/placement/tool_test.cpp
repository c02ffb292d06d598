// The canvas's tool changing while the mouse is busy: a drag finishes with the tool it began
// with, and a control that goes while it is dragged leaves nothing behind.

#include "placement_fixture.h"

#include "editor/tools/canvas_tool.h"

#include <QUndoStack>

using namespace placementtest;

TEST_F(PlacementTest, ADragFinishesWithItsToolAndTheToolChosenMeanwhileTakesOverAfterIt)
{
    struct Case {
        const char* name;
        editor::Tool during, after;  // the tool when the drag starts, the one chosen during it
    } cases[] = {
        {"arrow, then a kind", editor::kArrowTool, skin::ControlKind::Check},
        {"a kind, then the arrow", skin::ControlKind::PushButton, editor::kArrowTool},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenWindow(shelltest::ControlSection("IDW_MAIN_0", "PUSHBUTTON", "IDC_A", "20,30,80,54"));
        CControlItem* item = canvas->ItemAt(0);
        frame->tool = c.during;
        Mouse(item, QEvent::MouseButtonPress, {30, 12}, Qt::LeftButton, Qt::LeftButton);
        EXPECT_EQ(canvas->ActiveTool().Kind(), c.during);
        frame->tool = c.after;
        Mouse(item, QEvent::MouseMove, {35, 16}, Qt::NoButton, Qt::LeftButton);
        EXPECT_EQ(canvas->ActiveTool().Kind(), c.during);
        Mouse(item, QEvent::MouseButtonRelease, {35, 16}, Qt::LeftButton, Qt::NoButton);
        EXPECT_EQ(item->geometry(), QRect(25, 34, 60, 24));
        EXPECT_EQ(doc->UndoStack()->undoText(), "Move IDC_A");

        // The next click on empty canvas is the new tool's: a control of its kind or nothing.
        Click(canvas, {150, 120});
        EXPECT_EQ(canvas->ActiveTool().Kind(), c.after);
        EXPECT_EQ(canvas->ItemCount(), c.after ? 2 : 1);
        doc->SetModifiedFlag(false);  // the next case opens the file as written above
    }
}

TEST_F(PlacementTest, AControlDeletedWhileDraggedEndsTheDragWithoutAMove)
{
    OpenWindow(shelltest::ControlSection("IDW_MAIN_0", "PUSHBUTTON", "IDC_A", "20,30,80,54") +
               shelltest::ControlSection("IDW_MAIN_1", "PUSHBUTTON", "IDC_B", "120,30,180,54"));
    CControlItem* item = canvas->ItemAt(0);
    CControlItem* other = canvas->ItemAt(1);
    Mouse(item, QEvent::MouseButtonPress, {30, 12}, Qt::LeftButton, Qt::LeftButton);
    Key(Qt::Key_Delete);
    ASSERT_EQ(canvas->ItemCount(), 1);
    EXPECT_EQ(doc->UndoStack()->undoText(), "Delete IDC_A");
    // The button comes up over the other control and the mouse moves on over it.
    Mouse(other, QEvent::MouseButtonRelease, {5, 5}, Qt::LeftButton, Qt::NoButton);
    Mouse(other, QEvent::MouseMove, {6, 6}, Qt::NoButton, Qt::NoButton);
    EXPECT_FALSE(canvas->ActiveTool().Busy());
    EXPECT_EQ(doc->UndoStack()->undoText(), "Delete IDC_A");
    EXPECT_EQ(other->geometry(), QRect(120, 30, 60, 24));
    // Undo brings the control back where it was.
    doc->UndoStack()->undo();
    ASSERT_EQ(canvas->ItemCount(), 2);
    EXPECT_EQ(canvas->ItemAt(0)->geometry(), QRect(20, 30, 60, 24));
}
