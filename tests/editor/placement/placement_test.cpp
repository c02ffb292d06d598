// Creating controls with a tool, moving and sizing them by their zones, the arrow keys,
// Delete, Enter, the kind labels and the item's context menu, on a shown canvas.

#include "placement_fixture.h"

#include "editor/control_editing/arrange.h"
#include "editor/control_editing/popup_menu.h"
#include "skin/names.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>

using namespace placementtest;
using editor::HitZone;

namespace {

// Exercises a design canvas on its own with mouse and key events and checks what they do to the
// controls, the selection, the status text and the document's modified flag. Each test opens a
// window built from control sections, acts through the fixture's Click, Drag, Mouse and Key, then
// reads the items back. The frame supplies the current tool and records the status text and tool
// requests it receives. Sections hold left, top, right and bottom while geometry() holds a size,
// so "20,30,80,54" appears below as QRect(20, 30, 60, 24).
const QString kButtons = shelltest::ControlSection("IDW_MAIN_0", "PUSHBUTTON", "IDC_A", "20,30,80,54") +
                         shelltest::ControlSection("IDW_MAIN_1", "PUSHBUTTON", "IDC_B", "120,30,180,54") +
                         shelltest::ControlSection("IDW_MAIN_2", "PUSHBUTTON", "IDC_C", "20,100,80,124");

// Handles the ID field as either a combo box or a line edit. With neither present it returns an
// empty string, so the caller's list comparison fails instead of the test crashing.
QString IdShownIn(QDialog& d)
{
    // The lookup goes by object name and may give null; qobject_cast passes null on, so both
    // branches are then skipped.
    QWidget* w = d.findChild<QWidget*>("1013");
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->currentText();
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text();
    return {};
}

}  // namespace

TEST_F(PlacementTest, AClickWithThePushButtonToolCreatesA60By24ButtonThere)
{
    OpenWindow();
    frame->tool = skin::ControlKind::PushButton;
    Click(canvas, {10, 20});

    // An ASSERT, because the next line takes the first item and everything after it uses the
    // pointer.
    ASSERT_EQ(canvas->ItemCount(), 1);
    CControlItem* item = canvas->ItemAt(0);
    EXPECT_EQ(item->geometry(), QRect(10, 20, 60, 24));
    EXPECT_EQ(item->Kind(), "PUSHBUTTON");
    EXPECT_TRUE(item->IsSelected());
    EXPECT_EQ(item->IdName(), "IDC_BTN_1");  // the first push button since start
    EXPECT_EQ(item->ChildId(), CDesignCanvas::kFirstItemChildId);
    EXPECT_EQ(canvas->NextChildId(), CDesignCanvas::kFirstItemChildId + 1);
    // Right and bottom in the text are left plus width and top plus height: 10 + 60 = 70 and 20 +
    // 24 = 44.
    EXPECT_EQ(frame->position, "{10, 20, 70, 44} 60*24");
    // Placing a control asks the frame once to go back to the select tool. This frame only notes
    // the request and keeps its tool, which is why the second click below creates a button too.
    EXPECT_EQ(frame->selected, std::vector<int>({editor::kSelectToolId}));
    EXPECT_TRUE(doc->IsModified());

    // The next one comes last in the list and alone selected.
    Click(canvas, {100, 50});
    ASSERT_EQ(canvas->ItemCount(), 2);
    EXPECT_EQ(canvas->ItemAt(1)->IdName(), "IDC_BTN_2");
    EXPECT_FALSE(item->IsSelected());
    EXPECT_TRUE(canvas->ItemAt(1)->IsSelected());
}

TEST_F(PlacementTest, NothingIsCreatedWithTheArrowToolOrByAPressOnAControl)
{
    // No tool is set here, so the first click works with the arrow.
    OpenWindow(kButtons);
    Click(canvas, {200, 150});
    EXPECT_EQ(canvas->ItemCount(), 3);
    EXPECT_FALSE(doc->IsModified());

    frame->tool = skin::ControlKind::Static;
    // The point is in the item's own coordinates, the middle of a 60 by 24 button, well away from
    // its edge zones.
    Click(canvas->ItemAt(1), {30, 12});  // the client zone: selects it, creates nothing
    EXPECT_EQ(canvas->ItemCount(), 3);
    EXPECT_TRUE(canvas->ItemAt(1)->IsSelected());
    EXPECT_EQ(frame->position, "{120, 30, 180, 54} 60*24");
}

TEST_F(PlacementTest, NamesCountOnFromTheControlsOfTheSkinOpened)
{
    OpenWindow(kButtons);
    frame->tool = skin::ControlKind::PushButton;
    Click(canvas, {200, 150});
    // The number follows the count of controls of the kind, not their names: three push buttons
    // were opened, none called IDC_BTN_n, and the new one still gets 4.
    EXPECT_EQ(canvas->ItemAt(3)->IdName(), "IDC_BTN_4");
    frame->tool = skin::ControlKind::Static;
    Click(canvas, {200, 10});
    // Kinds are counted apart, so the first static starts at 1 although four buttons exist.
    EXPECT_EQ(canvas->ItemAt(4)->IdName(), "IDC_STA_1");
    EXPECT_EQ(canvas->ItemAt(4)->Kind(), "STATIC");
}

TEST_F(PlacementTest, EachZoneDragsItsEdgesAndTheClientZoneMovesAndSelects)
{
    struct Case {
        QPoint at;
        HitZone zone;
        // An edge takes only its own part of the drag. For Left, x goes from 20 to 25 and the
        // width from 60 to 55, while the 4 down is ignored; for BottomRight the size grows to 65
        // by 28 and the corner at (20, 30) stays.
        QRect after;  // from (20, 30, 60, 24) dragged by (5, 4)
        bool selects;
    } cases[] = {
        {{0, 10}, HitZone::Left, QRect(25, 30, 55, 24), false},
        {{30, 1}, HitZone::Top, QRect(20, 34, 60, 20), false},
        {{59, 10}, HitZone::Right, QRect(20, 30, 65, 24), false},
        {{30, 23}, HitZone::Bottom, QRect(20, 30, 60, 28), false},
        {{0, 0}, HitZone::TopLeft, QRect(25, 34, 55, 20), false},
        {{59, 0}, HitZone::TopRight, QRect(20, 34, 65, 20), false},
        {{59, 23}, HitZone::BottomRight, QRect(20, 30, 65, 28), false},
        {{1, 22}, HitZone::BottomLeft, QRect(25, 30, 55, 28), false},
        {{30, 12}, HitZone::Client, QRect(25, 34, 60, 24), true},
    };
    OpenWindow(shelltest::ControlSection("IDW_MAIN_0", "PUSHBUTTON", "IDC_A", "20,30,80,54"));
    CControlItem* item = canvas->ItemAt(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "zone " << int(c.zone));
        // One item serves all cases, so its rectangle, selection, modified flag and status text
        // are reset first. Otherwise a result left by the previous zone could satisfy the checks
        // of this one.
        item->setGeometry(20, 30, 60, 24);
        item->SetSelected(false);
        doc->SetModifiedFlag(false);
        frame->position.clear();
        EXPECT_EQ(item->ZoneAt(c.at), c.zone);
        // hovering shows the zone's cursor (the client zone shows the canvas's own)
        Mouse(item, QEvent::MouseMove, c.at, Qt::NoButton, Qt::NoButton);
        // Qt sets this attribute when a widget gets a cursor of its own and clears it on
        // unsetCursor(); without it the parent's cursor shows. The cases alternate little, so the
        // final client case also proves that an edge cursor is taken back.
        EXPECT_EQ(item->testAttribute(Qt::WA_SetCursor), c.zone != HitZone::Client);
        if (c.zone != HitZone::Client)
            EXPECT_EQ(item->cursor().shape(), editor::CursorForZone(c.zone, true));

        Drag(item, c.at, {5, 4});
        EXPECT_EQ(item->geometry(), c.after);
        EXPECT_EQ(item->IsSelected(), c.selects);
        EXPECT_TRUE(doc->IsModified());
        if (c.selects)
            EXPECT_EQ(frame->position, "{25, 34, 85, 58} 60*24");
    }
}

TEST_F(PlacementTest, ASelectedItemsResizeUpdatesTheStatusText)
{
    OpenWindow(shelltest::ControlSection("IDW_MAIN_0", "PUSHBUTTON", "IDC_A", "20,30,80,54"));
    CControlItem* item = canvas->ItemAt(0);
    // Resizing by an edge does not select, so the item has to be selected beforehand for the
    // status text to follow it.
    canvas->SelectOnly(item);
    Drag(item, {59, 10}, {10, 0});
    EXPECT_EQ(frame->position, "{20, 30, 90, 54} 70*24");
}

TEST_F(PlacementTest, AComboBoxResizesOnlySideways)
{
    OpenWindow(shelltest::ControlSection("IDW_MAIN_0", "COMBOBOX", "IDC_CMB", "20,30,120,54"));
    CControlItem* combo = canvas->ItemAt(0);
    // The combo box is 100 by 24, so these points lie on its top and bottom edges and on two
    // corners. Corners are dead as well, since they would change the height.
    for (const QPoint dead : {QPoint(50, 0), QPoint(50, 1), QPoint(50, 23), QPoint(0, 0), QPoint(99, 23)}) {
        SCOPED_TRACE(testing::Message() << dead.x() << "," << dead.y());
        EXPECT_EQ(combo->ZoneAt(dead), HitZone::None);
        Drag(combo, dead, {6, 6});
        EXPECT_EQ(combo->geometry(), QRect(20, 30, 100, 24));
        EXPECT_FALSE(combo->IsSelected());
    }
    // Checked before the sideways drags, which do set the flag.
    EXPECT_FALSE(doc->IsModified());
    Drag(combo, {99, 10}, {6, 6});
    EXPECT_EQ(combo->geometry(), QRect(20, 30, 106, 24));
    // The left edge moves out by 6: x goes from 20 to 14 and the width from 106 to 112, with the
    // right edge staying at 126.
    Drag(combo, {0, 10}, {-6, 6});
    EXPECT_EQ(combo->geometry(), QRect(14, 30, 112, 24));
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(PlacementTest, ArrowKeysNudgeAndShiftArrowsResizeTheSelection)
{
    OpenWindow(kButtons);
    CControlItem* a = canvas->ItemAt(0);
    canvas->SelectOnly(a);
    // Shift moves the right or bottom edge and leaves the top left corner: the width drops from 60
    // to 59 and x stays 20.
    Key(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(a->geometry(), QRect(20, 30, 59, 24));
    EXPECT_EQ(frame->position, "{20, 30, 79, 54} 59*24");
    EXPECT_TRUE(doc->IsModified());
    Key(Qt::Key_Right);
    Key(Qt::Key_Down);
    EXPECT_EQ(a->geometry(), QRect(21, 31, 59, 24));
    // Thirty presses on a height of 24, so the last six arrive at height 0 and must change
    // nothing.
    for (int i = 0; i < 30; ++i)
        Key(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(a->geometry(), QRect(21, 31, 59, 0));  // down to 0, no further
    EXPECT_EQ(canvas->ItemAt(1)->geometry(), QRect(120, 30, 60, 24));  // unselected ones stay
}

TEST_F(PlacementTest, ArrowKeysStepTheRectangleAsReadEvenBeyondWhatAWidgetCanBe)
{
    // The first rectangle is 4294967293 wide, more than an int holds, and starts one above the
    // lowest int. The second is an ordinary size but lies far beyond where a widget can be placed.
    OpenWindow(shelltest::ControlSection("IDW_MAIN_0", "STATIC", "IDC_WIDE",
                                         "-2147483647,-2000000000,2147483646,2000000000") +
               shelltest::ControlSection("IDW_MAIN_1", "PUSHBUTTON", "IDC_FAR", "2000000000,5,2000000060,29"));
    struct Step {
        int item;
        int key;
        Qt::KeyboardModifiers mods;
        skin::SkinRect expected;
    };
    // The rows build on each other, since the items are not reset between steps. In the second row
    // the left edge is already at the lowest int, so the right edge must stop too: moving it alone
    // would change the width.
    const Step steps[] = {
        {0, Qt::Key_Left, Qt::NoModifier, {-2147483648, -2000000000, 2147483645, 2000000000}},
        {0, Qt::Key_Left, Qt::NoModifier, {-2147483648, -2000000000, 2147483645, 2000000000}},  // no further
        {0, Qt::Key_Down, Qt::ShiftModifier, {-2147483648, -2000000000, 2147483645, 2000000001}},
        {1, Qt::Key_Right, Qt::NoModifier, {2000000001, 5, 2000000061, 29}},
        {1, Qt::Key_Left, Qt::ShiftModifier, {2000000001, 5, 2000000060, 29}},
    };
    for (const Step& step : steps) {
        CControlItem* item = canvas->ItemAt(step.item);
        canvas->SelectOnly(item);
        Key(step.key, step.mods);
        // Compares the record, not geometry(), because Qt limits a widget's size to far less than
        // these rectangles.
        EXPECT_EQ(item->Record()->Rect, step.expected) << item->IdName().toStdString() << " key " << step.key;
    }
}

TEST_F(PlacementTest, FormatLeavesTheEdgesItDoesNotLineUpAsReadEvenBeyondWhatAWidgetCanBe)
{
    OpenWindow(shelltest::ControlSection("IDW_MAIN_0", "STATIC", "IDC_WIDE", "-2147483648,5,2147483647,29") +
               shelltest::ControlSection("IDW_MAIN_1", "PUSHBUTTON", "IDC_REF", "20,60,80,84"));
    // Selecting the button alone first makes it the current control, and so the reference that the
    // other one is lined up on.
    canvas->SelectOnly(canvas->ItemAt(1));
    canvas->SelectAll();  // the button stays current
    ASSERT_TRUE(canvas->ArrangeSelected(editor::Arrange::AlignTop));
    // The top goes from 5 to 60 and the bottom from 29 to 84, keeping the height of 24. Left and
    // right stay at the two int limits, which a detour through a width would not survive.
    EXPECT_EQ(canvas->ItemAt(0)->Record()->Rect, (skin::SkinRect{-2147483648, 60, 2147483647, 84}));
    EXPECT_EQ(canvas->ItemAt(1)->Record()->Rect, (skin::SkinRect{20, 60, 80, 84}));
}

TEST_F(PlacementTest, DeleteRemovesTheSelectedAndNothingWhenNoneIs)
{
    OpenWindow(kButtons);
    Key(Qt::Key_Delete);
    EXPECT_EQ(canvas->ItemCount(), 3);
    EXPECT_FALSE(doc->IsModified());

    // The first and last are taken and the middle one left, so removal has to cope with the list
    // shifting as items go.
    canvas->ItemAt(0)->SetSelected(true);
    canvas->ItemAt(2)->SetSelected(true);
    Key(Qt::Key_Delete);
    ASSERT_EQ(canvas->ItemCount(), 1);
    EXPECT_EQ(canvas->ItemAt(0)->IdName(), "IDC_B");
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(frame->position, "");
}

TEST_F(PlacementTest, KeysDoNothingWithoutAShownCanvas)
{
    OpenWindow(kButtons);
    // A control is selected on purpose: with the canvas still listening, Delete or Left would act
    // on it.
    canvas->SelectOnly(canvas->ItemAt(0));
    watch->ShowCanvas(nullptr);
    Key(Qt::Key_Delete);
    Key(Qt::Key_Left);
    Key(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(canvas->ItemCount(), 3);
    EXPECT_EQ(canvas->ItemAt(0)->geometry(), QRect(20, 30, 60, 24));
    EXPECT_FALSE(canvas->ItemAt(0)->KindLabel());
}

TEST_F(PlacementTest, CtrlDShowsKindLabelsAndAPressOnTheEmptyCanvasOrFocusLossHidesThem)
{
    OpenWindow(kButtons);
    canvas->SelectOnly(canvas->ItemAt(1));
    // KindLabel() is a bool and adds 0 or 1 per item, so the result is the number of controls with
    // their label on.
    const auto labels = [&] {
        int on = 0;
        for (CControlItem* item : canvas->Items())
            on += item->KindLabel();
        return on;
    };
    Key(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(labels(), 3);
    Click(canvas->ItemAt(0), {30, 12});  // a press on a control keeps them
    EXPECT_EQ(labels(), 3);
    // The point is right of and below all three buttons, whose edges reach 180 and 124 at most.
    Click(canvas, {250, 180});
    EXPECT_EQ(labels(), 0);
    // The first control was selected by the click above, in place of the second.
    EXPECT_TRUE(canvas->ItemAt(0)->IsSelected());  // the selection stays as it was

    Key(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(labels(), 3);
    // The reason alone tells the two focus losses apart: Qt uses PopupFocusReason when a popup
    // takes the focus, and the labels must outlast that.
    QFocusEvent toMenu(QEvent::FocusOut, Qt::PopupFocusReason);  // a context menu opens
    QApplication::sendEvent(watch, &toMenu);
    EXPECT_EQ(labels(), 3);
    QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
    QApplication::sendEvent(watch, &out);
    EXPECT_EQ(labels(), 0);
}

TEST_F(PlacementTest, EnterOpensThePropertiesOfEverySelectedItemInListOrder)
{
    OpenWindow(kButtons);
    // Selected last to first, so that list order and order of selection would give different
    // results.
    canvas->ItemAt(2)->SetSelected(true);
    canvas->ItemAt(0)->SetSelected(true);
    QStringList shown;
    // One reader is queued for each dialog expected, and each adds the ID it finds to the list.
    for (int i = 0; i < 2; ++i)
        prompts->dialogs.push_back([&](QDialog& d) { shown << IdShownIn(d); });
    Key(Qt::Key_Return);
    EXPECT_EQ(shown, QStringList({"IDC_A", "IDC_C"}));
}

TEST_F(PlacementTest, TheContextMenuOffersPropertiesForTheItemUnderTheMouse)
{
    OpenWindow(kButtons);
    QStringList menus;
    // Stands in for the user: it notes the title of a menu that opens and returns the action to
    // choose, found by its object name.
    editor::ScopedMenuDriver driver([&](QMenu& menu, QPoint) -> QAction* {
        menus << menu.title();
        return menu.findChild<QAction*>("32788");
    });
    QStringList shown;
    prompts->dialogs.push_back([&](QDialog& d) { shown << IdShownIn(d); });

    Click(canvas, {250, 180}, Qt::RightButton);  // the empty canvas has no menu
    EXPECT_TRUE(menus.isEmpty());
    Click(canvas->ItemAt(1), {30, 12}, Qt::RightButton);  // not selected: still its properties
    EXPECT_EQ(menus, QStringList({"Control Properties"}));
    EXPECT_EQ(shown, QStringList({"IDC_B"}));
    EXPECT_FALSE(canvas->ItemAt(1)->IsSelected());
}
