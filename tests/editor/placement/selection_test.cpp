// Selecting several controls as a user does it, through the real main frame: Ctrl+click,
// Shift+click, the rubber band, Ctrl+A; then moving, nudging and deleting them together, each
// one step of the history.

#include "user_fixture.h"

#include "app/main_frame.h"
#include "skin/writer.h"

#include <QRubberBand>
#include <QToolBar>
#include <QUndoStack>

#include <functional>

namespace {

using namespace usertest;

// Selects, drags, nudges, deletes and lines up controls through the real main frame, and checks
// the selection, the geometry and the undo history after each gesture. Mouse and key events go to
// the widgets as a user's would, with pending events processed before anything is read. The window
// opened holds three controls in tab order: IDC_OK, IDC_NOTE and the combo box IDC_PICK. Tests
// compare the serialized skin before an edit and after its undo, which also covers what the canvas
// does not show. Many checks depend on which control is current, usually the one clicked last,
// because the Format commands take it as their reference.
class SelectionTest : public UserTest {
protected:
    // The ID names of the selected controls, in tab order.
    QStringList Selected() const
    {
        QStringList names;
        for (CControlItem* item : canvas->Items())
            if (item->IsSelected())
                names << item->IdName();
        return names;
    }
    // An empty string stands for no current control, so a comparison fails instead of
    // dereferencing null.
    QString Current() const { return canvas->CurrentItem() ? canvas->CurrentItem()->IdName() : QString(); }
    void Click(QWidget* w, QPoint at, Qt::KeyboardModifiers mods = {})
    {
        QTest::mouseClick(w, Qt::LeftButton, mods, at);
        QApplication::processEvents();
    }
    // A band drawn on the canvas from `from` to `to`.
    void Band(QPoint from, QPoint to, Qt::KeyboardModifiers mods = {})
    {
        // The band goes through a halfway point before its end, so the canvas sees movement with
        // the button held and not just a press and a release.
        QTest::mouseMove(canvas, from);
        QTest::mousePress(canvas, Qt::LeftButton, mods, from);
        QTest::mouseMove(canvas, (from + to) / 2);
        QTest::mouseMove(canvas, to);
        QTest::mouseRelease(canvas, Qt::LeftButton, mods, to);
        QApplication::processEvents();
    }
    // The whole skin as it would be written, taken from a snapshot of the layer being edited.
    // Equal bytes mean that nothing at all differs, not just the rectangles.
    std::string Bytes() const { return skin::SkinFileBytes(app->Document()->SnapshotEditingLayer().skin); }
    QUndoStack& History() const { return *app->Document()->UndoStack(); }
    void Undo()
    {
        History().undo();
        QApplication::processEvents();
    }
};

TEST_F(SelectionTest, ClicksWithCtrlAndShiftTheBandAndCtrlAChooseTheControls)
{
    Click(Item(0), {10, 10});
    EXPECT_EQ(Selected(), QStringList({"IDC_OK"}));
    Click(Item(2), {10, 10}, Qt::ControlModifier);
    EXPECT_EQ(Selected(), QStringList({"IDC_OK", "IDC_PICK"}));
    EXPECT_EQ(Current(), "IDC_PICK");
    // The combo box is at (20, 150) and 120 by 24, which gives 140 and 174 for its right and
    // bottom.
    EXPECT_EQ(frame->PositionText(), "{20, 150, 140, 174} 120*24") << "the pane shows the current control";
    Click(Item(2), {10, 10}, Qt::ControlModifier);  // Ctrl+click again takes it out
    EXPECT_EQ(Selected(), QStringList({"IDC_OK"}));
    // With the current control taken out, the one still selected becomes current.
    EXPECT_EQ(Current(), "IDC_OK");
    Click(Item(1), {10, 10}, Qt::ShiftModifier);
    Click(Item(1), {10, 10}, Qt::ShiftModifier);  // Shift only adds
    EXPECT_EQ(Selected(), QStringList({"IDC_OK", "IDC_NOTE"}));

    // A click on empty canvas keeps the selection; a band selects what it touches.
    Click(canvas, {150, 120});
    EXPECT_EQ(Selected(), QStringList({"IDC_OK", "IDC_NOTE"}));
    // Touching is enough: the band ends at x 60 while the combo box reaches from 20 to 140.
    // Without a modifier the band replaces the selection, so the other two drop out.
    Band({5, 120}, {60, 200});
    EXPECT_EQ(Selected(), QStringList({"IDC_PICK"}));
    // The band widget stays a child of the canvas after use and is only hidden.
    EXPECT_FALSE(canvas->findChild<QRubberBand*>()->isVisible());
    Band({150, 5}, {190, 40}, Qt::ShiftModifier);  // touches the note: added
    // The list is in tab order, so the note comes first although it was added last.
    EXPECT_EQ(Selected(), QStringList({"IDC_NOTE", "IDC_PICK"}));
    Band({5, 5}, {6, 6});  // shorter than a drag: a click, nothing changes
    EXPECT_EQ(Selected(), QStringList({"IDC_NOTE", "IDC_PICK"}));

    watch->setFocus();
    Key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(Selected(), QStringList({"IDC_OK", "IDC_NOTE", "IDC_PICK"}));

    // Plain click on one control: it alone.
    Click(Item(1), {10, 10});
    EXPECT_EQ(Selected(), QStringList({"IDC_NOTE"}));
}

TEST_F(SelectionTest, SelectedControlsMoveNudgeAndDeleteTogetherInOneStepEach)
{
    // The rectangles are kept because the later checks are written as offsets from them, and each
    // part of the test returns to them by undo.
    const std::vector<QRect> start = {Item(0)->geometry(), Item(1)->geometry(), Item(2)->geometry()};
    const std::string opened = Bytes();
    Click(Item(0), {10, 10});
    Click(Item(2), {10, 10}, Qt::ControlModifier);

    // Dragging one of them moves both; the note stays.
    Drag(Item(0), {30, 12}, {16, 8});
    EXPECT_EQ(Item(0)->geometry(), start[0].translated(16, 8));
    EXPECT_EQ(Item(2)->geometry(), start[2].translated(16, 8));
    EXPECT_EQ(Item(1)->geometry(), start[1]);
    EXPECT_EQ(Selected(), QStringList({"IDC_OK", "IDC_PICK"})) << "the drag keeps the selection";
    EXPECT_EQ(History().undoText(), "Move 2 Controls");
    Undo();
    // Compared inside EXPECT_TRUE, so a failure does not print two whole skin files.
    EXPECT_TRUE(Bytes() == opened);
    EXPECT_EQ(Selected(), QStringList({"IDC_OK", "IDC_PICK"})) << "undo keeps the selection";

    watch->setFocus();
    Key(Qt::Key_Left);
    Key(Qt::Key_Left);
    Key(Qt::Key_Right, Qt::ShiftModifier);
    // Two presses of Left give -2 in x; Shift+Right then moves only the right edge, making each
    // control 1 wider.
    EXPECT_EQ(Item(0)->geometry(), start[0].translated(-2, 0).adjusted(0, 0, 1, 0));
    EXPECT_EQ(Item(2)->geometry(), start[2].translated(-2, 0).adjusted(0, 0, 1, 0));
    // The undo above left the index at 0, and a new step discards the undone drag. Three key
    // presses therefore end at 2: one merged move and one resize.
    EXPECT_EQ(History().index(), 2) << "the two moves merge; the resize is a step of its own";
    Undo();
    Undo();
    EXPECT_TRUE(Bytes() == opened);

    // Works on both controls without selecting them again, since the selection outlived the two
    // undos.
    Key(Qt::Key_Delete);
    EXPECT_EQ(canvas->ItemCount(), 1);
    EXPECT_EQ(History().undoText(), "Delete 2 Controls");
    Undo();
    EXPECT_TRUE(Bytes() == opened);
    EXPECT_EQ(canvas->ItemCount(), 3);
}

TEST_F(SelectionTest, ADragOfSeveralControlsLooksMidwayAsTheyLookWhenDroppedThere)
{
    const QRect start = Item(2)->geometry();
    Click(Item(0), {10, 10});
    Click(Item(2), {10, 10}, Qt::ControlModifier);
    // The drag is spelled out event by event so that the canvas can be grabbed while the button is
    // still down.
    QTest::mouseMove(Item(0), {30, 12});
    QTest::mousePress(Item(0), Qt::LeftButton, {}, {30, 12});
    // The mouse's path is fixed in global coordinates because the item moves along under it. Once
    // the item has followed by (8, 4), the second point is (38, 16) in its own coordinates, not
    // (46, 20).
    const QPoint global = Item(0)->mapToGlobal(QPoint(30, 12));
    QTest::mouseMove(Item(0), Item(0)->mapFromGlobal(global + QPoint(8, 4)));
    QTest::mouseMove(Item(0), Item(0)->mapFromGlobal(global + QPoint(16, 8)));
    // The second move comes within the refresh the first was drawn in: it is drawn when the
    // refresh ends.
    QTest::qWait(100);
    const QImage midway = canvas->grab().toImage();
    // Read before the release: the record already has the new left edge, although no drop has
    // happened yet.
    EXPECT_EQ(Item(2)->ItemRect().left, start.left() + 16) << "the document follows the drag live";

    QTest::mouseRelease(Item(0), Qt::LeftButton, {}, Item(0)->mapFromGlobal(global + QPoint(16, 8)));
    QApplication::processEvents();
    EXPECT_TRUE(Item(2)->isVisible());
    EXPECT_EQ(Item(2)->geometry(), start.translated(16, 8));
    // Compares the whole canvas pixel by pixel, so handles or traces that differ between the drag
    // and the drop would show as well.
    EXPECT_TRUE(canvas->grab().toImage() == midway) << "the control taken along showed where it was dropped";
    EXPECT_EQ(History().undoText(), "Move 2 Controls");
    // However many moves the drag had, it leaves one step.
    EXPECT_EQ(History().count(), 1);
}

TEST_F(SelectionTest, FormatLinesUpTheSelectionOnTheCurrentControlInOneStep)
{
    const auto action = [this](int id) {
        frame->UpdateCommandUI();  // as the menu does when it opens
        // Actions carry their command number as object name. The lookup would give null for an
        // unknown number, and the callers use the result directly.
        return frame->findChild<QAction*>(QString::number(id));
    };
    // Format commands are numbered in menu order from the first one, Align Left; 10 further is
    // Distribute Vertically.
    const int alignLeft = CMainFrame::ID_FORMAT_FIRST, distributeDown = CMainFrame::ID_FORMAT_FIRST + 10;
    Click(Item(0), {10, 10});
    EXPECT_FALSE(action(alignLeft)->isEnabled()) << "one control: nothing to line up";
    Click(Item(1), {10, 10}, Qt::ControlModifier);  // the note is current
    EXPECT_TRUE(action(alignLeft)->isEnabled());
    EXPECT_FALSE(action(distributeDown)->isEnabled()) << "distributing takes three";
    EXPECT_EQ(action(alignLeft)->text(), "Align Left");

    const std::string opened = Bytes();
    action(alignLeft)->trigger();
    // Only the left edge is taken over from the note, at 170; top and size stay as they were.
    EXPECT_EQ(Item(0)->geometry(), QRect(170, 30, 80, 30));
    EXPECT_EQ(Item(1)->geometry(), QRect(170, 20, 130, 70)) << "the reference stays";
    EXPECT_EQ(Item(2)->geometry(), QRect(20, 150, 120, 24)) << "not selected";
    EXPECT_EQ(History().undoText(), "Align Left 2 Controls");
    Undo();
    EXPECT_TRUE(Bytes() == opened);

    watch->setFocus();
    Key(Qt::Key_A, Qt::ControlModifier);
    ASSERT_TRUE(action(distributeDown)->isEnabled());
    action(distributeDown)->trigger();
    // Tops 20 and 150 stay; heights 30 + 70 + 24 in a span of 154 leave 15 for each gap.
    EXPECT_EQ(Item(1)->geometry().top(), 20);
    // Controls are spaced in order of position, not tab order: the note at 20 is 70 high, so the
    // next starts at 20 + 70 + 15 = 105. That one is 30 high, and 105 + 30 + 15 = 150 meets the
    // last.
    EXPECT_EQ(Item(0)->geometry().top(), 105);
    EXPECT_EQ(Item(2)->geometry().top(), 150);
    // The undone Align Left is discarded when this step is added, so the index is 1 and not 2.
    EXPECT_EQ(History().index(), 1) << "one step";
}

TEST_F(SelectionTest, TheFormatBarHoldsTheMenusCommandsEnabledAsTheSelectionAllows)
{
    QToolBar* bar = frame->FormatBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    QStringList ids, tips;
    for (QAction* a : bar->actions()) {
        // A separator is noted as "-", which makes the comparison check the grouping of the
        // buttons as well as their order.
        ids << (a->isSeparator() ? "-" : a->objectName());
        if (!a->isSeparator()) {
            tips << a->toolTip();
            EXPECT_FALSE(a->icon().isNull()) << a->objectName().toStdString();
        }
    }
    EXPECT_EQ(ids, QStringList({"32800", "32801", "32802", "32803", "-", "32804", "32805", "-", "32806", "32807",
                                "32808", "-", "32809", "32810"}));
    EXPECT_EQ(tips, QStringList({"Align Left", "Align Right", "Align Top", "Align Bottom", "Centre Horizontally",
                                 "Centre Vertically", "Make Same Width", "Make Same Height", "Make Same Size",
                                 "Distribute Horizontally", "Distribute Vertically"}));

    // No menu opens here: the buttons follow the selection by themselves.
    const auto button = [bar](int n) { return bar->widgetForAction(bar->actions().at(n)); };
    // Positions in the bar's action list, where separators count too: 12 is the button named
    // 32809, after nine others and three separators.
    const int alignTop = 2, distributeAcross = 12;
    Click(Item(0), {10, 10});
    EXPECT_FALSE(button(alignTop)->isEnabled()) << "one control";
    Click(Item(2), {10, 10}, Qt::ControlModifier);
    EXPECT_TRUE(button(alignTop)->isEnabled());
    EXPECT_FALSE(button(distributeAcross)->isEnabled()) << "distributing takes three";
    watch->setFocus();
    Key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(button(distributeAcross)->isEnabled());
    Key(Qt::Key_Delete);
    EXPECT_FALSE(button(alignTop)->isEnabled()) << "nothing left selected";
    // Brings the controls back after Delete; the two clicks then set the selection afresh,
    // whatever the undo restored.
    Undo();
    Click(Item(0), {10, 10});
    Click(Item(1), {10, 10}, Qt::ControlModifier);  // the note is current

    const std::string opened = Bytes();
    // The index is compared with its value here, so the check does not depend on the steps taken
    // earlier in the test.
    const int before = History().index();
    QTest::mouseClick(button(alignTop), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(Item(0)->geometry().top(), Item(1)->geometry().top());
    EXPECT_EQ(History().index(), before + 1) << "one step";
    EXPECT_EQ(History().undoText(), "Align Top 2 Controls");
    Undo();
    EXPECT_TRUE(Bytes() == opened);

    // View > Format Bar hides it and shows it again, its check following.
    QAction* toggle = frame->Action(CMainFrame::ID_VIEW_FORMAT_BAR);
    ASSERT_NE(toggle, nullptr);
    frame->UpdateCommandUI();
    EXPECT_TRUE(toggle->isChecked());
    toggle->trigger();
    EXPECT_FALSE(bar->isVisible());
    // Read without another UpdateCommandUI(), so the check mark has to follow the bar at once.
    EXPECT_FALSE(toggle->isChecked());
    toggle->trigger();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_TRUE(toggle->isChecked());
}

TEST_F(SelectionTest, TheCurrentControlHasFilledHandlesTheOthersHollow)
{
    // Reads a pixel at half height, dx columns in from the left edge, where the middle left handle
    // is drawn. Columns 0 and 1 together tell the looks apart: white then black is hollow, black
    // twice is filled.
    const auto leftHandle = [](CControlItem* item, int dx) {
        return item->grab().toImage().pixelColor(dx, item->height() / 2);
    };
    // One selected control has the hollow handles, black around white.
    Click(Item(0), {10, 10});
    EXPECT_EQ(leftHandle(Item(0), 0), QColor(Qt::white));
    EXPECT_EQ(leftHandle(Item(0), 1), QColor(Qt::black));

    Click(Item(2), {10, 10}, Qt::ControlModifier);
    EXPECT_EQ(leftHandle(Item(2), 0), QColor(Qt::black)) << "current: filled";
    EXPECT_EQ(leftHandle(Item(2), 1), QColor(Qt::black));
    EXPECT_EQ(leftHandle(Item(0), 0), QColor(Qt::white)) << "other: hollow";
    EXPECT_EQ(leftHandle(Item(0), 1), QColor(Qt::black));

    // Ctrl+click on the other makes it current: the looks change places.
    Click(Item(0), {10, 10}, Qt::ControlModifier);
    // The first of the two clicks took the control out of the selection; this one puts it back,
    // now as the current one.
    Click(Item(0), {10, 10}, Qt::ControlModifier);
    EXPECT_EQ(leftHandle(Item(0), 0), QColor(Qt::black));
    EXPECT_EQ(leftHandle(Item(2), 0), QColor(Qt::white));

    // Back to one: hollow again.
    Click(Item(2), {10, 10}, Qt::ControlModifier);
    // The control left is still the current one, but filled handles are used only while several
    // are selected.
    EXPECT_EQ(leftHandle(Item(0), 0), QColor(Qt::white));
}

}  // namespace

namespace {

// A combo box is drawn 24 pixels high whatever its rectangle says: sizing it from the Format
// commands or with Shift+arrows changes its width only, and a height alone is no step.
TEST_F(SelectionTest, FormatAndShiftArrowsKeepTheComboBoxsHeight)
{
    // Constants, so the lambdas below can read them without capturing them.
    const int sameHeight = CMainFrame::ID_FORMAT_FIRST + 7, sameSize = CMainFrame::ID_FORMAT_FIRST + 8;
    const struct {
        const char* name;
        std::function<void()> run;
        // The rectangle expected afterwards. Only "same size" changes it: the width becomes the
        // note's 130 and the height stays 24.
        QRect combo;
        int steps;
    } cases[] = {
        {"same height as the note", [this] { frame->findChild<QAction*>(QString::number(sameHeight))->trigger(); },
         QRect(20, 150, 120, 24), 0},
        {"same size as the note", [this] { frame->findChild<QAction*>(QString::number(sameSize))->trigger(); },
         QRect(20, 150, 130, 24), 1},
        {"shift+down on the combo alone",
         [this] {
             // A plain click drops the note that the loop selected, so the keys reach the combo
             // box alone.
             Click(Item(2), {10, 10});
             Key(Qt::Key_Down, Qt::ShiftModifier);
             Key(Qt::Key_Down, Qt::ShiftModifier);
         },
         QRect(20, 150, 120, 24), 0},
    };
    const std::string opened = Bytes();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Click(Item(2), {10, 10});
        // The note is added last to make it the reference; clicked in the other order, it would be
        // the one resized.
        Click(Item(1), {10, 10}, Qt::ShiftModifier);  // the note, 70 high, is current
        frame->UpdateCommandUI();
        c.run();
        EXPECT_EQ(Item(2)->geometry(), c.combo);
        EXPECT_EQ(History().count(), c.steps);
        const std::string edited = Bytes();
        // The file's text is UTF-16, two bytes a character, hence half the size. For "same size"
        // the text looked for is Rect=20,150,150,174; the right edge is left plus width because
        // QRect::right() is one less.
        EXPECT_NE(QString::fromUtf16(reinterpret_cast<const char16_t*>(edited.data()), qsizetype(edited.size() / 2))
                      .indexOf(QStringLiteral("Rect=%1,%2,%3,%4")
                                   .arg(c.combo.left())
                                   .arg(c.combo.top())
                                   .arg(c.combo.left() + c.combo.width())
                                   .arg(c.combo.top() + 24)),
                  -1)
            << "the save holds the rectangle shown";
        while (History().canUndo())
            Undo();
        EXPECT_TRUE(Bytes() == opened);
        // Undone steps still count in count(). Without clearing, the one step of "same size" would
        // be found again by the last case, which expects 0.
        History().clear();
    }
}

}  // namespace
