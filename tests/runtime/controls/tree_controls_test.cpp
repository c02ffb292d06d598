// The tree on hand-made skins: the sample tree on the artwork, the selected row's fill and
// black text, no lines or buttons whatever the styles, the background stretched around the
// resizing point, one repaint per expansion.

#include "runtime/controls/skin_tree.h"
#include "runtime/wnd/test_wnd.h"

#include "control_fixture.h"

using namespace runtime;
using namespace testskin;
using skin::ControlKind;

namespace {

class TreeTest : public ControlTest {
protected:
    skin::WindowRecord PositionWindow()
    {
        return MakeWindow(u"IDW_HOST", folder.Save("n.bmp", PositionImage(300, 200, 4)),
                          folder.Save("base.bmp", SolidImage(300, 200, kBase)));
    }
    // What the window shows at a point of the tree's viewport.
    QColor ShownIn(const CSkinTreeCtrl* tree, QPoint local) const
    {
        return Shown(tree->viewport()->mapTo(host.get(), local));
    }
    static void Fill(CSkinTreeCtrl* tree, int roots = 10)
    {
        for (int i = 0; i < roots; ++i) {
            QTreeWidgetItem* root = tree->InsertItem(QString("Item0_%1").arg(i));
            for (int j = 0; j < 5; ++j)
                tree->InsertItem(QString("Item0_%1_%2").arg(i).arg(j), root);
        }
    }
};

bool IsNearlyBlack(QRgb c) { return qRed(c) < 40 && qGreen(c) < 40 && qBlue(c) < 40; }

TEST_F(TreeTest, TestWindowShowsTheSampleTreeOnTheArtworkAndFillsTheSelectedRow)
{
    auto record = PositionWindow();
    AddControl<ControlKind::TreeCtrl>(record, {20, 20, 220, 180});
    CTestWnd wnd;
    wnd.SetSkinFolder(folder.path());
    wnd.AssignRecord(record);
    ASSERT_TRUE(wnd.LoadFrame());
    auto* tree = qobject_cast<CSkinTreeCtrl*>(wnd.Children().at(0).control.data());
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(WindowClassOf(tree), "SysTreeView32");
    ASSERT_EQ(tree->topLevelItemCount(), 10);
    EXPECT_EQ(tree->topLevelItem(3)->text(0), "Item0_3");
    ASSERT_EQ(tree->topLevelItem(3)->childCount(), 5);
    EXPECT_EQ(tree->topLevelItem(3)->child(4)->text(0), "Item0_3_4");

    wnd.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&wnd));
    QTreeWidgetItem* item = tree->topLevelItem(1);
    const QRect row = tree->RowRect(item);
    const QPoint right(row.right() - 3, row.center().y());
    const QPoint inWindow = tree->viewport()->mapTo(&wnd, right);
    EXPECT_TRUE(SameRgb(Render(&wnd).pixel(inWindow), qRgb(inWindow.x(), inWindow.y(), 4)))
        << "the artwork behind the rows";

    tree->setCurrentItem(item);
    const QImage shown = Render(tree->viewport());
    EXPECT_TRUE(SameRgb(shown.pixel(right), qRgb(0, 0, 128))) << "the whole row is filled";
    EXPECT_TRUE(SameRgb(shown.pixel(0, row.top()), qRgb(0, 0, 128))) << "from the left edge";
    const QRect text = tree->TextRect(item);
    int black = 0, light = 0;
    for (int y = row.top(); y <= row.bottom(); ++y)
        for (int x = text.left(); x < text.left() + 40; ++x) {
            const QRgb c = shown.pixel(x, y);
            black += IsNearlyBlack(c);
            light += qGray(c) > 160;
        }
    EXPECT_GT(black, 0) << "the text stays black on the selection";
    EXPECT_EQ(light, 0) << "no light text colour";
}

TEST_F(TreeTest, LinesAndButtonsAreNeverDrawnButStillIndent)
{
    auto record = Window();
    auto& r = AddControl<ControlKind::TreeCtrl>(record, {20, 20, 220, 180});
    r.IsHasLines = 1;
    r.IsHasButtons = 1;
    r.IsLineAtRoot = 1;
    Open(record);
    auto* tree = Child<CSkinTreeCtrl>(0);
    ASSERT_NE(tree, nullptr);
    Fill(tree, 3);
    tree->topLevelItem(0)->setExpanded(true);
    QTreeWidgetItem* child = tree->topLevelItem(0)->child(1);
    const QRect childText = tree->TextRect(child);
    EXPECT_GT(childText.left(), tree->TextRect(tree->topLevelItem(0)).left());
    EXPECT_GT(tree->TextRect(tree->topLevelItem(0)).left(), 0) << "roots indented by the lines at root";
    // Left of every text only the window's artwork shows: no branch lines, no buttons.
    const QImage shown = Render(tree->viewport());
    for (QTreeWidgetItem* item : {tree->topLevelItem(0), child, tree->topLevelItem(0)->child(4)}) {
        const QRect row = tree->RowRect(item);
        const QRect text = tree->TextRect(item);
        EXPECT_FALSE(InkBox(shown.copy(0, row.top(), text.left() - 1, row.height()), kN).isValid())
            << item->text(0).toStdString();
    }
}

TEST_F(TreeTest, TreeAcrossTheResizingPointStretchesItsBackgroundAfterTheWindowGrew)
{
    auto record = PositionWindow();
    record.IsResizing = 1;
    record.ResizingPtX = 150;
    record.ResizingPtY = 100;
    AddControl<ControlKind::TreeCtrl>(record, {100, 20, 220, 80});  // across x = 150
    AddControl<ControlKind::TreeCtrl>(record, {10, 120, 90, 180});  // clear of both
    Open(record);
    auto* across = Child<CSkinTreeCtrl>(0);
    auto* clear = Child<CSkinTreeCtrl>(1);
    ASSERT_NE(across, nullptr);
    ASSERT_NE(clear, nullptr);
    host->resize(400, 260);
    ASSERT_EQ(across->width(), 220);
    const QImage a = Render(across->viewport());
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const int sx = 100 + (x <= 50 ? x : x <= 150 ? 50 : x - 100);
            ASSERT_TRUE(SameRgb(a.pixel(x, y), qRgb(sx % 256, 20 + y, 4))) << x << "," << y;
        }
    const QImage c = Render(clear->viewport());
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            ASSERT_TRUE(SameRgb(c.pixel(x, y), qRgb(10 + x, 120 + y, 4))) << x << "," << y;
}

TEST_F(TreeTest, ExpandingRepaintsOnceAndAPartlyVisibleLastRowIsDrawn)
{
    auto record = Window();
    AddControl<ControlKind::TreeCtrl>(record, {20, 20, 220, 100});
    Open(record);
    auto* tree = Child<CSkinTreeCtrl>(0);
    ASSERT_NE(tree, nullptr);
    QTreeWidgetItem* root = tree->InsertItem("root");
    for (int i = 0; i < 500; ++i)
        tree->InsertItem(QString("child %1").arg(i), root);
    QApplication::processEvents();
    tree->ResetPaintCount();
    root->setExpanded(true);
    QApplication::processEvents();
    EXPECT_EQ(tree->PaintCount(), 1);

    // The row cut by the bottom edge still shows its text.
    const int rowHeight = tree->RowRect(root).height();
    ASSERT_GT(rowHeight, 0);
    tree->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tree->setFixedHeight(rowHeight * 3 + rowHeight / 2);
    const QImage shown = Render(tree->viewport());
    EXPECT_TRUE(InkBox(shown.copy(0, rowHeight * 3, shown.width(), rowHeight / 2), kN).isValid());
}

TEST_F(TreeTest, StylesDriveQtsBehaviour)
{
    auto record = Window();
    auto& r = AddControl<ControlKind::TreeCtrl>(record, {20, 20, 220, 180});
    r.IsSingleExpand = 1;
    r.IsEditLabels = 1;
    r.IsScroll = 0;
    AddControl<ControlKind::TreeCtrl>(record, {230, 20, 290, 180}, u"IDC_PLAIN");
    Open(record);
    auto* tree = Child<CSkinTreeCtrl>(0);
    auto* plain = Child<CSkinTreeCtrl>(1);
    ASSERT_NE(tree, nullptr);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(tree->TreeStyle(), TVS_SINGLEEXPAND | TVS_EDITLABELS | TVS_NOSCROLL);
    EXPECT_EQ(plain->TreeStyle(), 0u);
    EXPECT_EQ(tree->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_NE(tree->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(plain->editTriggers(), QAbstractItemView::NoEditTriggers);
    Fill(tree, 3);
    tree->topLevelItem(0)->setExpanded(true);
    tree->topLevelItem(2)->setExpanded(true);
    EXPECT_FALSE(tree->topLevelItem(0)->isExpanded()) << "a single branch open at a time";
    EXPECT_TRUE(tree->topLevelItem(2)->isExpanded());
    EXPECT_TRUE(tree->topLevelItem(1)->flags() & Qt::ItemIsEditable);
}

}  // namespace
