// The tree list: column texts kept with the items, whole-row item heights, the skin scroll bar
// in variable-item-height mode shown exactly while the rows need scrolling, a header click
// reported as a column click, the header's images by state, one repaint per expansion.

#include "runtime/controls/scroll_bar_ex.h"
#include "runtime/controls/skin_edit.h"
#include "runtime/controls/skin_tree_list.h"
#include "runtime/wnd/test_wnd.h"

#include "control_fixture.h"

#include <QScrollBar>

using namespace runtime;
using namespace testskin;
using skin::ControlKind;

namespace {

// The tests open a window from a record, drive the tree list in it through its methods or through
// mouse and key input, then compare item data, geometry, notifications or pixels. OpenTreeList
// supplies the common start of two 100-pixel columns and rows of 20, and the numbers expected
// later rest on these values. Where visibility, width or paint counts are compared after inserting
// or expanding, pending events are run first, because Qt delays layout and painting. The
// sample-tree and tab tests build their own records instead.
class TreeListTest : public ControlTest {
protected:
    // Returns null when child 0 is no tree list. The check here is an EXPECT because gtest's
    // ASSERT macros cannot be used in a function that returns a value, so each caller has to
    // ASSERT the result before using it.
    CSkinTreeList* OpenTreeList(bool variable)
    {
        auto record = Window();
        AddControl<ControlKind::TreeList>(record, {20, 20, 220, 180}).IsVariableItemHeight = variable;
        Open(record);
        auto* list = Child<CSkinTreeList>(0);
        EXPECT_NE(list, nullptr);
        if (list) {
            list->InsertColumn(0, "Column0", 100);
            list->InsertColumn(1, "Column1", 100);
            list->SetBaseItemHeight(20);
        }
        return list;
    }
};

TEST_F(TreeListTest, ColumnTextsLiveAndDieWithTheirItem)
{
    CSkinTreeList* list = OpenTreeList(false);
    ASSERT_NE(list, nullptr);
    QTreeWidgetItem* root = list->InsertItem("root");
    QTreeWidgetItem* child = list->InsertItem("child", root);
    EXPECT_EQ(list->GetItemText(child, 0), "child");
    EXPECT_EQ(list->GetItemText(child, 1), "") << "a new item's further columns start empty";
    EXPECT_TRUE(list->SetItemText(child, 1, "second"));
    // Columns count from zero, so index 2 is one past the last. The call reports failure, and the
    // next line shows that column 1 kept its text.
    EXPECT_FALSE(list->SetItemText(child, 2, "no such column"));
    EXPECT_EQ(list->GetItemText(child, 1), "second");
    list->DeleteItem(child);
    EXPECT_EQ(root->childCount(), 0);
    // The new item takes the deleted one's place under root and may even get the same address, so
    // texts kept by position or by pointer would show up again here.
    QTreeWidgetItem* again = list->InsertItem("again", root);
    EXPECT_EQ(list->GetItemText(again, 1), "") << "nothing left over from the deleted item";
}

TEST_F(TreeListTest, ItemHeightsAreWholeRows)
{
    CSkinTreeList* list = OpenTreeList(true);
    ASSERT_NE(list, nullptr);
    struct Case {
        // Heights are cut down to a multiple of the base height 20, with one row as the least: 59
        // holds two whole rows and gives 40, while 5, 0 and -30 give 20. The same item goes
        // through all cases, so 0 after 60 also shows that a height can shrink again.
        int pixels, height;
    } cases[] = {{20, 20}, {40, 40}, {59, 40}, {60, 60}, {0, 20}, {-30, 20}, {5, 20}};
    QTreeWidgetItem* item = list->InsertItem("item");
    for (const Case& c : cases) {
        list->SetItemHeight(item, c.pixels);
        EXPECT_EQ(item->sizeHint(0).height(), c.height) << c.pixels;
    }
    // A base of zero is refused and the earlier 20 stays in force, as item heights are counted in
    // multiples of it.
    EXPECT_FALSE(list->SetBaseItemHeight(0));
    EXPECT_EQ(list->BaseItemHeight(), 20);
}

TEST_F(TreeListTest, SkinScrollBarShowsExactlyWhileTheTreeNeedsScrolling)
{
    CSkinTreeList* list = OpenTreeList(true);
    ASSERT_NE(list, nullptr);
    // In this mode the bar exists from the start and is only hidden or shown, so the pointer can
    // be tested before any rows exist.
    ASSERT_NE(list->ScrollBar(), nullptr);
    CTreeListTree* tree = list->Tree();
    QTreeWidgetItem* root = list->InsertItem("root");
    for (int i = 0; i < 20; ++i)
        list->SetItemHeight(list->InsertItem(QString("Item %1").arg(i), root), 40);
    QApplication::processEvents();
    EXPECT_FALSE(list->ScrollBar()->isVisible()) << "one row fits";
    EXPECT_EQ(tree->width(), list->width());

    // Expanding brings the rows to 20 + 20 * 40 = 820 pixels, far more than the list can show.
    root->setExpanded(true);
    QApplication::processEvents();
    EXPECT_TRUE(list->NeedsVerticalScroll());
    EXPECT_TRUE(list->ScrollBar()->isVisible());
    EXPECT_FALSE(tree->verticalScrollBar()->isVisible()) << "the tree's own bar never shows";
    // The bar takes the 16 pixels at the right edge and starts below the 24-pixel header. The tree
    // gives up the same 16 pixels, so the two do not overlap.
    EXPECT_EQ(list->ScrollBar()->geometry(), QRect(list->width() - 16, 24, 16, list->height() - 24));
    EXPECT_EQ(tree->width(), list->width() - 16);
    const ScrollInfo info = list->ScrollBar()->GetScrollInfo();
    // The range includes nMax, so the last reachable position is nMax - nPage + 1: with nMax 20
    // and nPage 4 that is 17. It must equal the maximum of the tree's own bar, or the two could
    // not share positions.
    EXPECT_EQ(info.nMax - int(info.nPage) + 1, tree->verticalScrollBar()->maximum());

    // The skin bar scrolls the tree, and the tree's own scrolling moves the skin bar.
    list->ChildScroll(WM_VSCROLL, SB_LINEDOWN, 0, list->ScrollBar());
    EXPECT_EQ(tree->verticalScrollBar()->value(), 1);
    // No events are run before the next check, so the skin bar has to follow within the setValue
    // call itself.
    tree->verticalScrollBar()->setValue(3);
    EXPECT_EQ(list->ScrollBar()->GetScrollPos(), 3);

    root->setExpanded(false);
    QApplication::processEvents();
    EXPECT_FALSE(list->ScrollBar()->isVisible());
    EXPECT_EQ(tree->width(), list->width());
}

TEST_F(TreeListTest, WithoutVariableHeightsTheTreeKeepsItsOwnBar)
{
    CSkinTreeList* list = OpenTreeList(false);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->ScrollBar(), nullptr);
    QTreeWidgetItem* root = list->InsertItem("root");
    for (int i = 0; i < 30; ++i)
        list->InsertItem(QString("Item %1").arg(i), root);
    root->setExpanded(true);
    QApplication::processEvents();
    EXPECT_TRUE(list->Tree()->verticalScrollBar()->isVisible());
    EXPECT_EQ(list->Tree()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST_F(TreeListTest, HeaderClickIsAColumnClickWithTheColumn)
{
    CSkinTreeList* list = OpenTreeList(false);
    ASSERT_NE(list, nullptr);
    CSkinHeaderCtrl* header = list->Header();
    EXPECT_EQ(header->height(), 24);
    EXPECT_EQ(header->Owner(), list->Tree());
    // x 150 lies inside column 1, which spans 100 to 199, and well away from the column borders,
    // where a press could start a resize. The point is mapped because the mouse events go to the
    // host window.
    const QPoint at = header->mapTo(host.get(), QPoint(150, 12));
    Press(host.get(), at);
    Release(host.get(), at);
    ASSERT_FALSE(host->notifies.empty());
    EXPECT_EQ(host->notifies.back().code, LVN_COLUMNCLICK);
    // A header click belongs to no row, hence -1, and the column travels in iSubItem. The sender
    // is the list, although the header was clicked and its owner is the tree.
    EXPECT_EQ(host->notifies.back().iItem, -1);
    EXPECT_EQ(host->notifies.back().iSubItem, 1);
    EXPECT_EQ(host->notifies.back().hwndFrom, list);
}

TEST_F(TreeListTest, TestWindowFillsTheSampleTree)
{
    auto record = Window();
    AddControl<ControlKind::TreeList>(record, {20, 20, 220, 180}).IsVariableItemHeight = 1;
    CTestWnd wnd;
    wnd.SetSkinFolder(folder.path());
    wnd.AssignRecord(record);
    ASSERT_TRUE(wnd.LoadFrame());
    auto* list = qobject_cast<CSkinTreeList*>(wnd.Children().at(0).control.data());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(WindowClassOf(list), "SysTreeListView32");
    ASSERT_EQ(list->ColumnCount(), 2);
    EXPECT_EQ(list->Header()->sectionSize(0), 100);
    CTreeListTree* tree = list->Tree();
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    // The sample names count from zero, so the second top-level item is "Root 1" and its third
    // child "Item1_2". Heights grow by one row of 20 per level: 20, 40, 60.
    QTreeWidgetItem* root1 = tree->topLevelItem(1);
    EXPECT_EQ(root1->text(0), "Root 1");
    EXPECT_EQ(root1->sizeHint(0).height(), 20);
    ASSERT_EQ(root1->childCount(), 10);
    EXPECT_EQ(root1->child(2)->text(0), "Item1_2");
    EXPECT_EQ(root1->child(2)->sizeHint(0).height(), 40);
    ASSERT_EQ(root1->child(2)->childCount(), 5);
    EXPECT_EQ(root1->child(2)->child(3)->sizeHint(0).height(), 60);
    EXPECT_NE(list->Tree()->GetImage(false), nullptr) << "the artwork below the header";
}

TEST_F(TreeListTest, ExpandingDrawsTheTreeOnceWhenComplete)
{
    for (bool variable : {false, true}) {
        SCOPED_TRACE(variable ? "variable item heights" : "even heights");
        CSkinTreeList* list = OpenTreeList(variable);
        ASSERT_NE(list, nullptr);
        QTreeWidgetItem* root = list->InsertItem("root");
        for (int i = 0; i < 300; ++i) {
            QTreeWidgetItem* item = list->InsertItem(QString("Item %1").arg(i), root);
            list->SetItemText(item, 1, QString("second %1").arg(i));
            list->SetItemHeight(item, i % 2 ? 40 : 20);
        }
        // Paints still pending from filling the list are done here, before the counter is reset,
        // so that they do not count towards the expansion.
        QApplication::processEvents();
        CTreeListTree* tree = list->Tree();
        for (bool expand : {true, false}) {
            tree->ResetPaintCount();
            root->setExpanded(expand);
            QApplication::processEvents();
            // Zero would mean the change was not drawn; two would mean the tree was also drawn in
            // an intermediate state, such as before the skin bar took its width.
            EXPECT_EQ(tree->PaintCount(), 1) << (expand ? "expanding" : "collapsing");
            // ScrollBar() is null with even heights, so it is tested first; the bar is expected
            // only with variable heights and an expanded root.
            EXPECT_EQ(list->ScrollBar() && list->ScrollBar()->isVisible(), variable && expand);
        }
    }
}

TEST_F(TreeListTest, HeaderItemsShowTheirImageByState)
{
    const QColor itemN(10, 20, 30), itemH(40, 50, 60), itemS(70, 80, 90), itemD(15, 25, 35);
    const QColor separator(250, 0, 250);
    CSkinTreeList* list = OpenTreeList(false);
    ASSERT_NE(list, nullptr);
    CSkinHeaderCtrl* header = list->Header();
    EXPECT_FALSE(header->IsSkinned()) << "no images: the standard header";
    const auto image = [](QColor c, int w) { return std::make_unique<draw::Image>(SolidImage(w, 24, c)); };
    // The order is normal, hovered, pressed, disabled, then separator, as the colours checked
    // below show.
    list->SetHeaderImages(image(itemN, 40), image(itemH, 40), image(itemS, 40), image(itemD, 40), image(separator, 2));
    ASSERT_TRUE(header->IsSkinned());
    const QPoint item0 = header->mapTo(host.get(), QPoint(20, 3)), item1 = header->mapTo(host.get(), QPoint(120, 3));
    EXPECT_EQ(Shown(item0), itemN);
    // Item 0 covers x 0 to 99, so the separator fills 98 and 99, and 97 is the last pixel of the
    // item's own image.
    EXPECT_EQ(Shown(header->mapTo(host.get(), QPoint(99, 12))), separator) << "2 pixels at the item's right edge";
    EXPECT_EQ(Shown(header->mapTo(host.get(), QPoint(97, 12))), itemN);
    MoveTo(host.get(), item1);
    EXPECT_EQ(Shown(item1), itemH);
    Press(host.get(), item1);
    EXPECT_EQ(Shown(item1), itemS);
    EXPECT_EQ(Shown(item0), itemN);
    Release(host.get(), item1);
    // The pointer is still over the item after the release, so it returns to the hovered image,
    // not the normal one.
    EXPECT_EQ(Shown(item1), itemH);
    list->setEnabled(false);
    EXPECT_EQ(Shown(item0), itemD);
    list->SetHeaderImages(image(itemN, 40), nullptr, nullptr, nullptr, nullptr);
    EXPECT_FALSE(header->IsSkinned()) << "without the separator the standard header again";
}

}  // namespace

namespace {

TEST_F(TreeListTest, TabStopsOnceInTheTreeAndOnlyWithItsTabStop)
{
    for (const bool tabStop : {true, false}) {
        SCOPED_TRACE(tabStop);
        auto record = Window();
        AddControl<ControlKind::Edit>(record, {10, 10, 100, 30});
        AddControl<ControlKind::TreeList>(record, {10, 40, 200, 150}).IsTabStop = tabStop;
        AddControl<ControlKind::Edit>(record, {10, 160, 100, 180});
        Open(record);
        // A widget has the keyboard focus only in an active window, so this must come before
        // setFocus and the key clicks.
        Activate();
        auto* before = Child<CSkinEdit>(0);
        auto* list = Child<CSkinTreeList>(1);
        auto* after = Child<CSkinEdit>(2);
        ASSERT_TRUE(before && list && after);
        before->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(before->hasFocus());
        // Tab goes into the tree, where the keys do their work, and on from there; a tree
        // list that is no tab stop is passed over.
        std::vector<QWidget*> reached;
        for (int i = 0; i < 2; ++i) {
            // Each Tab goes to the widget focused at that moment, so the second one starts from
            // wherever the first one led. Were the list itself a stop besides its tree, it would
            // show up here as an extra entry.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached.push_back(QApplication::focusWidget());
        }
        // With the tab stop the order is tree, then the second edit. Without it the first Tab
        // already reaches the second edit, and the next wraps round to the first.
        const std::vector<QWidget*> expected =
            tabStop ? std::vector<QWidget*>{list->Tree(), after} : std::vector<QWidget*>{after, before};
        EXPECT_EQ(reached, expected);
    }
}

}  // namespace
