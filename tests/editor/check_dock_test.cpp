// Tools > "Check Skin" on the skin as edited: unsaved edits are what is checked, and a double
// click on a finding shows its window with its control selected.

#include "shell_fixture.h"

#include "editor/skin_check_dock.h"
#include "skin/values.h"

#include <QLabel>
#include <QTest>
#include <QTreeWidget>

using namespace shelltest;

namespace {

// Tests the skin check dock against a live document: a test edits the model or opens another skin,
// calls RunCheck for the number of findings, then reads the rows or follows one to its window and
// control. SetUp writes and opens a skin of two windows and builds the dock on that document. Both
// buttons lie inside the 200x100 base image, so the starting skin has no findings and a test
// counts only what its own edit caused. Rows belong to the last RunCheck, so an edit needs a new
// check before the list reflects it.
class CheckDockTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        WriteImage(Path("Main.bmp"), 200, 100, QColor(30, 60, 90));
        WriteImage(Path("Main_N.bmp"), 200, 100, QColor(30, 60, 90));
        const QString window = WindowSection("IDW_MAIN", "BkN=Main_N.bmp\nBkNo=Main.bmp");
        WriteSkin(Path("a.ui"), WindowSection("IDW_FIRST", "BkN=Main_N.bmp") + window +
                                    ControlSection("IDW_MAIN_0", "PUSHBUTTON", "IDC_A", "10,10,70,34") +
                                    ControlSection("IDW_MAIN_1", "PUSHBUTTON", "IDC_B", "10,40,70,64"));
        Open(Path("a.ui"));
        dock = std::make_unique<CSkinCheckDock>(doc.get());
    }
    void TearDown() override
    {
        // The dock was built on the raw doc pointer, so it is destroyed before the base TearDown
        // runs.
        dock.reset();
        ShellTest::TearDown();
    }

    CDesignCanvas* Canvas(const QString& name) const { return CWndTreeView::CanvasOf(WindowItem(name)); }

    // The ASSERTs here return from this helper only and the test carries on, so the caller must
    // check that the click took effect, as the test below does by counting hits.
    void DoubleClickRow(int row)
    {
        QTreeWidget* list = dock->List();
        QTreeWidgetItem* item = list->topLevelItem(row);
        ASSERT_NE(item, nullptr);
        // The caller must have shown the dock, or this wait times out; an item has a rectangle to
        // click only once the list is laid out.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dock.get()));
        ASSERT_FALSE(list->visualItemRect(item).isEmpty());
        // The press that comes before a double click is what the view takes the row from.
        const QPoint at = list->visualItemRect(item).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }

    std::unique_ptr<CSkinCheckDock> dock;
};

TEST_F(CheckDockTest, AnUnsavedMoveOutOfTheWindowIsFoundAndADoubleClickSelectsTheControl)
{
    dock->show();
    EXPECT_EQ(dock->RunCheck(), 0);
    EXPECT_EQ(dock->Summary()->text(), "No findings: the skin is clean.");

    CControlItem* moved = Canvas("IDW_MAIN")->ItemAt(1);
    // 60 wide: 40 pixels hang out of the 200 pixel window.
    doc->Model().SetControlRects(Canvas("IDW_MAIN")->WindowUid(), {{moved->Uid(), {180, 40, 240, 64}}});
    ASSERT_EQ(dock->RunCheck(), 1);
    QTreeWidgetItem* row = dock->List()->topLevelItem(0);
    EXPECT_EQ(row->text(0), "W201");
    EXPECT_EQ(row->text(1), "IDW_MAIN/IDC_B");
    // The base image is the one named by BkNo, Main.bmp, not BkN's Main_N.bmp. The left edge 180
    // is still inside the width of 200 while the right edge 240 is not, hence "partly".
    EXPECT_EQ(row->text(2), "Rect 180,40,240,64 lies partly outside the base image \"Main.bmp\" (200x100)");
    EXPECT_EQ(dock->Summary()->text(), "0 errors, 1 warning");
    EXPECT_TRUE(ReadSkinText(Path("a.ui")).contains("Rect=10,40,70,64")) << "the check saves nothing";

    // Another window is shown and the other control selected before.
    ShowWindow("IDW_FIRST");
    Canvas("IDW_MAIN")->SelectOnly(Canvas("IDW_MAIN")->ItemAt(0));
    // Tells a double click that never reached the list from one that the dock did not act on.
    int hits = 0;
    QObject::connect(dock->List(), &QTreeWidget::itemDoubleClicked, [&] { ++hits; });
    DoubleClickRow(0);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(watch->CurrentCanvas(), Canvas("IDW_MAIN"));
    EXPECT_EQ(tree->currentItem(), WindowItem("IDW_MAIN"));
    EXPECT_TRUE(moved->IsSelected());
    EXPECT_FALSE(Canvas("IDW_MAIN")->ItemAt(0)->IsSelected());
}

TEST_F(CheckDockTest, AWindowFindingShowsTheWindowAndAControlDeletedSinceShowsOnlyIt)
{
    CDesignCanvas* main = Canvas("IDW_MAIN");
    main->Record().BkH = u"Gone.bmp";  // as the Window Properties dialog leaves it
    // The second button gets exactly the first one's rectangle, which yields the control finding;
    // the image name that was never written yields the window finding, listed before it.
    doc->Model().SetControlRects(main->WindowUid(), {{main->ItemAt(1)->Uid(), main->ItemAt(0)->ItemRect()}});
    ASSERT_EQ(dock->RunCheck(), 2);
    EXPECT_EQ(dock->List()->topLevelItem(0)->text(0), "E102");
    EXPECT_EQ(dock->List()->topLevelItem(1)->text(0), "W205");

    EXPECT_TRUE(dock->ShowFinding(0));
    EXPECT_EQ(watch->CurrentCanvas(), main);

    ShowWindow("IDW_FIRST");
    main->SelectOnly(main->ItemAt(1));
    // No new check follows the deletion, so row 1 still refers to the control that is gone.
    ASSERT_TRUE(main->DeleteSelected());
    EXPECT_FALSE(dock->ShowFinding(1)) << "its control is gone";
    EXPECT_EQ(watch->CurrentCanvas(), main) << "its window is still shown";
    // There are only two findings; an index past the end is answered with false.
    EXPECT_FALSE(dock->ShowFinding(7));
}

TEST_F(CheckDockTest, FontTextsThatDidNotDecodeAreFoundUntilTheFontIsSet)
{
    WriteSkin(Path("b.ui"), WindowSection("IDW_MAIN", "BkN=Main_N.bmp\nBkNo=Main.bmp") +
                                ControlSection("IDW_MAIN_0", "STATIC", "IDC_S", "10,10,70,34", "FontN=12AB"));
    // The dock from SetUp is kept across this open and must check the skin that the document now
    // holds.
    Open(Path("b.ui"));
    ASSERT_EQ(dock->RunCheck(), 1);
    EXPECT_EQ(dock->List()->topLevelItem(0)->text(0), "W207");
    EXPECT_EQ(dock->List()->topLevelItem(0)->text(1), "IDW_MAIN/IDC_S");

    auto& record = skin::As<skin::ControlKind::Static>(*Canvas("IDW_MAIN")->ItemAt(0)->Record());
    // Setting a height on the record is enough; nothing is saved or reopened before the next
    // check.
    record.FontN.setHeight(-12);
    EXPECT_EQ(dock->RunCheck(), 0);
}

TEST_F(CheckDockTest, OpeningAnotherSkinEmptiesTheList)
{
    Canvas("IDW_MAIN")->Record().BkH = u"Gone.bmp";
    // One finding has to be listed first, or the empty list at the end would prove nothing.
    ASSERT_EQ(dock->RunCheck(), 1);
    WriteSkin(Path("b.ui"), WindowSection("IDW_MAIN", "BkN=Main_N.bmp\nBkNo=Main.bmp"));
    doc->SetModifiedFlag(false);
    Open(Path("b.ui"));
    EXPECT_EQ(dock->List()->topLevelItemCount(), 0);
    EXPECT_TRUE(dock->Findings().empty());
    EXPECT_FALSE(dock->ShowFinding(0));
}

}  // namespace

TEST_F(CheckDockTest, AFindingInAWindowNeverShownIsFoundAndShown)
{
    // A second skin whose one window is never shown before the check.
    WriteSkin(Path("b.ui"), WindowSection("IDW_MAIN", "BkN=Main_N.bmp\nBkNo=Main.bmp") +
                                ControlSection("IDW_MAIN_0", "PUSHBUTTON", "IDC_A", "10,10,70,34") +
                                ControlSection("IDW_MAIN_1", "PUSHBUTTON", "IDC_B", "180,40,240,64"));
    Open(Path("b.ui"));
    // Canvas() would not do for this precondition, since the tests above get a canvas from it
    // without showing the window first.
    ASSERT_EQ(CWndTreeView::BuiltCanvasOf(WindowItem("IDW_MAIN")), nullptr);
    ASSERT_EQ(dock->RunCheck(), 1);
    EXPECT_EQ(dock->List()->topLevelItem(0)->text(1), "IDW_MAIN/IDC_B");
    EXPECT_TRUE(dock->ShowFinding(0));
    CDesignCanvas* main = CWndTreeView::BuiltCanvasOf(WindowItem("IDW_MAIN"));
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(watch->CurrentCanvas(), main);
    EXPECT_TRUE(main->ItemAt(1)->IsSelected());
}
