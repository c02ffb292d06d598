#include "runtime/wnd/test_wnd.h"

#include "runtime/controls/skin_combo.h"
#include "runtime/controls/skin_edit.h"
#include "skin_fixture.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

#include <memory>
#include <vector>

using namespace runtime;
using namespace testskin;
using skin::ControlKind;

namespace {

class TestWndTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        record = MakeWindow(u"IDW_TEST", folder.Save("n.bmp", PositionImage(200, 120, 1)));
        // Without it the grip would not resize; border dragging needs both this and its own
        // switch.
        record.IsResizing = 1;
    }

    bool Open()
    {
        wnd.SetSkinFolder(folder.path());
        wnd.AssignRecord(record);
        if (!wnd.LoadFrame())
            return false;
        wnd.show();
        return QTest::qWaitForWindowExposed(&wnd);
    }

    // Declared first and so destroyed last: the temporary images outlive the window that uses
    // them.
    SkinFolder folder;
    skin::WindowRecord record;
    CTestWnd wnd;
};

TEST_F(TestWndTest, CreationTurnsBorderDraggingOnAndCentresTheWindow)
{
    ASSERT_TRUE(Open());
    EXPECT_TRUE(wnd.IsBorderDraggingEnabled());
    const QRect area = wnd.screen()->availableGeometry();
    // On a work area of 1920 x 1080 at (0, 0), the 200 x 120 window lands at (860, 480).
    EXPECT_EQ(wnd.pos(), QPoint(area.x() + (area.width() - 200) / 2, area.y() + (area.height() - 120) / 2));
}

TEST_F(TestWndTest, SampleContentsFillEditsAndComboBoxes)
{
    AddControl<ControlKind::Edit>(record, {10, 10, 100, 30});
    AddControl<ControlKind::Edit>(record, {10, 40, 100, 80}).IsMultiline = 1;
    auto& combo = AddControl<ControlKind::ComboBox>(record, {110, 10, 190, 30});
    combo.IsSort = 0;
    AddControl<ControlKind::ComboBox>(record, {110, 40, 190, 60}).ComboStyle = skin::ComboStyle_DropList;
    ASSERT_TRUE(Open());

    EXPECT_EQ(qobject_cast<QLineEdit*>(wnd.Children()[0].control.data())->text(), "This is an Edit box");
    EXPECT_EQ(qobject_cast<QPlainTextEdit*>(wnd.Children()[1].control.data())->toPlainText(), "This is an Edit box");
    for (int i : {2, 3}) {
        auto* c = qobject_cast<CSkinComboBox*>(wnd.Children()[size_t(i)].control.data());
        ASSERT_NE(c, nullptr);
        ASSERT_EQ(c->count(), 10);
        // One digit per item, so the text order equals the filling order and a sorting combo box
        // would give the same list.
        for (int item = 0; item < 10; ++item)
            EXPECT_EQ(c->itemText(item), QStringLiteral("combo box item %1").arg(item));
        EXPECT_EQ(c->currentIndex(), 0);
    }
    // The edit part inside a drop-down combo is not a child of the window: it keeps the item.
    auto* dropDown = qobject_cast<CSkinComboBox*>(wnd.Children()[2].control.data());
    EXPECT_EQ(dropDown->currentText(), "combo box item 0");
}

TEST_F(TestWndTest, ANarrowEditShowsTheStartOfItsSampleText)
{
    // Narrower than their texts: an edit like the buddy of a spin, and the edit part of a
    // drop-down combo showing its first item.
    AddControl<ControlKind::Edit>(record, {10, 10, 50, 30});
    AddControl<ControlKind::ComboBox>(record, {60, 10, 110, 34}).ComboStyle = skin::ComboStyle_Dropdown;
    ASSERT_TRUE(Open());
    auto* combo = qobject_cast<CSkinComboBox*>(wnd.Children()[1].control.data());
    ASSERT_NE(combo, nullptr);
    const std::vector<QLineEdit*> edits = {qobject_cast<QLineEdit*>(wnd.Children()[0].control.data()),
                                           combo->lineEdit()};
    for (QLineEdit* edit : edits) {
        ASSERT_NE(edit, nullptr);
        SCOPED_TRACE(edit->text().toStdString());
        EXPECT_EQ(edit->cursorPosition(), 0);
        // The first letters lie at the left edge: the text is not scrolled to its end.
        EXPECT_LE(edit->cursorPositionAt(QPoint(4, edit->height() / 2)), 1);
    }
}

TEST_F(TestWndTest, AWindowMinimizedWhenClosedComesBackNormalOnTheNextTest)
{
    ASSERT_TRUE(Open());
    wnd.showMinimized();
    QApplication::processEvents();
    ASSERT_TRUE(wnd.isMinimized());
    wnd.CloseTestWindow();
    // Tested again, as the Test command does: a new window, shown as any new one is.
    ASSERT_TRUE(wnd.LoadFrame());
    wnd.show();
    QApplication::processEvents();
    EXPECT_FALSE(wnd.isMinimized());
    EXPECT_EQ(wnd.windowState(), Qt::WindowNoState);
}

TEST_F(TestWndTest, RightButtonOffersCloseWhichClosesOnlyTheTestWindow)
{
    QWidget other;
    other.show();
    ASSERT_TRUE(Open());
    Press(&wnd, {50, 50}, Qt::RightButton);
    Release(&wnd, {50, 50}, Qt::RightButton);
    QMenu* menu = wnd.ContextMenu();
    // Release has returned with the menu still open, so the menu must not block the mouse handler
    // in a loop of its own.
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->title(), "Close Test Window");
    ASSERT_EQ(menu->actions().size(), 1);
    QAction* close = menu->actions().first();
    EXPECT_EQ(close->text(), "Close");
    EXPECT_EQ(close->objectName(), QString::number(ID_CLOSE_TEST_WINDOW));
    menu->hide();
    // Triggered directly, with no click on the menu; `other` staying visible shows that the
    // application's other windows are left alone.
    close->trigger();
    EXPECT_FALSE(wnd.IsCreated());
    EXPECT_FALSE(wnd.isVisible());
    EXPECT_TRUE(other.isVisible());
}

TEST_F(TestWndTest, PressAnywhereMovesTheWindowAndABorderResizesIt)
{
    AddControl<ControlKind::PushButton>(record, {150, 90, 190, 110});
    ASSERT_TRUE(Open());
    const QPoint before = wnd.pos();
    Press(&wnd, {60, 50});
    MoveTo(&wnd, {85, 63});
    // Positions are relative to the window, which has followed the mouse by (25, 13): the pointer
    // is back over (60, 50), where it was pressed.
    Release(&wnd, QPoint(85, 63) - (wnd.pos() - before));
    EXPECT_EQ(wnd.pos(), before + QPoint(25, 13));
    EXPECT_EQ(wnd.size(), QSize(200, 120));

    // The grip resizes; the window stays where it is.
    const QPoint at = wnd.pos();
    Press(&wnd, {198, 118});
    MoveTo(&wnd, {218, 128});
    // The origin has not moved, so the release needs no correction; dragging by (20, 10) gives 220
    // x 130.
    Release(&wnd, {218, 128});
    EXPECT_EQ(wnd.pos(), at);
    EXPECT_EQ(wnd.size(), QSize(220, 130));
}

// A window system that takes over every move and resize it is asked for, as a window manager
// does; it records when it was asked and whether the button was still held then.
class TakenOverTestWnd : public CTestWnd {
public:
    struct Request {
        bool resize;
        bool buttonHeld;
    };
    std::vector<Request> requests;
    // What both hooks return: true says the window system has taken the gesture over, false leaves
    // it to the window.
    bool offered = true;

protected:
    bool StartSystemMove() override { return Record(false); }
    bool StartSystemResize(Qt::Edges) override { return Record(true); }

private:
    bool Record(bool resize)
    {
        // The buttons are read at the moment of the request, since a later check could not tell
        // whether it came before the release.
        requests.push_back({resize, QGuiApplication::mouseButtons().testFlag(Qt::LeftButton)});
        return offered;
    }
};

// Uses the folder and record of the base fixture but opens `taken`; the inherited `wnd` stays
// closed.
class TestWndMoveTest : public TestWndTest {
protected:
    bool OpenTakenOver()
    {
        taken.SetSkinFolder(folder.path());
        taken.AssignRecord(record);
        if (!taken.LoadFrame())
            return false;
        taken.show();
        return QTest::qWaitForWindowExposed(&taken);
    }
    TakenOverTestWnd taken;
};

TEST_F(TestWndMoveTest, ATapOnAControlStartsNoMoveHoweverShortItIs)
{
    AddControl<ControlKind::Static>(record, {20, 20, 120, 40});
    AddControl<ControlKind::PushButton>(record, {150, 90, 190, 110});
    ASSERT_TRUE(OpenTakenOver());
    const QPoint before = taken.pos();
    for (const QPoint at : {QPoint(40, 30), QPoint(60, 60), QPoint(198, 118)}) {  // static, client, grip
        // Press and release with nothing between, as a touchpad tap gives, then the pointer
        // wanders off with no button held.
        Press(&taken, at);
        Release(&taken, at);
        // Both moves are longer than the (30, 20) that starts a drag in the next test, so press
        // state kept beyond the release would show as a request.
        MoveTo(&taken, at + QPoint(40, 30));
        MoveTo(&taken, at + QPoint(-30, 50));
        EXPECT_TRUE(taken.requests.empty()) << at.x() << "," << at.y();
        EXPECT_EQ(taken.pos(), before);
        EXPECT_EQ(taken.size(), QSize(200, 120));
    }
}

TEST_F(TestWndMoveTest, ADragIsHandedOverOnlyWhileTheButtonIsHeld)
{
    AddControl<ControlKind::Static>(record, {20, 20, 120, 40});
    ASSERT_TRUE(OpenTakenOver());
    // A drag that starts on the static text moves the window; the window system is asked once,
    // with the button down.
    Press(&taken, {40, 30});
    MoveTo(&taken, {42, 31});  // within the drag distance: still a click
    EXPECT_TRUE(taken.requests.empty());
    MoveTo(&taken, {70, 50});
    ASSERT_EQ(taken.requests.size(), 1u);
    EXPECT_FALSE(taken.requests[0].resize);
    EXPECT_TRUE(taken.requests[0].buttonHeld);
    Release(&taken, {70, 50});
    // The count for the grip has to start from zero.
    taken.requests.clear();

    // The grip: a resize, likewise.
    Press(&taken, {198, 118});
    MoveTo(&taken, {220, 130});
    ASSERT_EQ(taken.requests.size(), 1u);
    EXPECT_TRUE(taken.requests[0].resize);
    EXPECT_TRUE(taken.requests[0].buttonHeld);
    Release(&taken, {220, 130});
}

TEST_F(TestWndMoveTest, OurOwnMoveEndsWithTheRelease)
{
    AddControl<ControlKind::Static>(record, {20, 20, 120, 40});
    ASSERT_TRUE(OpenTakenOver());
    taken.offered = false;  // the window system moves nothing: the move is ours
    const QPoint before = taken.pos();
    Press(&taken, {40, 30});
    MoveTo(&taken, {70, 50});
    EXPECT_EQ(taken.pos(), before + QPoint(30, 20));
    // The window has moved by (30, 20), so the pointer lies over (40, 30) in it.
    Release(&taken, QPoint(70, 50) - (taken.pos() - before));
    const QPoint after = taken.pos();
    MoveTo(&taken, {150, 100});
    MoveTo(&taken, {10, 10});
    EXPECT_EQ(taken.pos(), after);
}

TEST_F(TestWndTest, TestingAgainGivesTheNewImagesShapeOnly)
{
    QImage first = PositionImage(200, 120, 1);
    for (int x = 0; x < 20; ++x)
        first.setPixel(x, 0, kMagenta);
    record.BkN = folder.Save("first.bmp", first);
    record.IsUseMaskColor = 1;
    ASSERT_TRUE(Open());
    EXPECT_FALSE(wnd.mask().contains(QPoint(5, 0)));
    // The same object is reused: Open hands it the changed record, and the old mask must go with
    // the old image.
    wnd.CloseTestWindow();
    EXPECT_FALSE(wnd.IsCreated());

    QImage second = PositionImage(150, 100, 2);
    second.setPixel(149, 99, kMagenta);
    record.BkN = folder.Save("second.bmp", second);
    ASSERT_TRUE(Open());
    EXPECT_EQ(wnd.size(), QSize(150, 100));
    // (5, 0) was cut out of the first shape; a leftover mask would still exclude it.
    EXPECT_TRUE(wnd.mask().contains(QPoint(5, 0)));
    EXPECT_FALSE(wnd.mask().contains(QPoint(149, 99)));
}

}  // namespace
