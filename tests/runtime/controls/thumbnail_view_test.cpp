/*
 * Checks the thumbnail view in two stages: first the arithmetic of ThumbnailLayout without any
 * widget, then a real view inside a skin window. The layout tests set area, cell, background size
 * and scroll position by hand and compare rectangles, row counts and hits. The view tests call
 * Make first, since the helpers for clicking, typing and reading the selection all work on the
 * view it stores; the two tests of extreme sizes build their own records instead. Mouse input goes
 * through the host window, key input straight to the view, and results are read from selection,
 * focus, anchor, scroll position, parent notifications and pixels.
 */
#include "runtime/controls/thumbnail_view.h"

#include "runtime/controls/scroll_bar_ex.h"

#include "control_fixture.h"

using namespace runtime;
using namespace testskin;
using skin::ControlKind;

namespace {

// The normal and highlighted backgrounds get the same size. The scroll argument counts rows, not
// pixels: 1 moves the second row to the top.
ThumbnailLayout Grid(QSize area, QSize cell, QSize bk, int scroll = 0)
{
    ThumbnailLayout l;
    l.area = area;
    l.cell = cell;
    l.normalBk = l.highlightBk = bk;
    l.scrollPos = scroll;
    return l;
}

TEST(ThumbnailLayout, GridColumnsMarginRowsAndRectangles)
{
    // 500 wide with cells of 140: three columns, (500 - 420) / 6 = 13 on each side of a cell.
    const ThumbnailLayout l = Grid({500, 300}, {140, 140}, {140, 138});
    EXPECT_EQ(l.Columns(), 3);
    EXPECT_EQ(l.Margin(), 13);
    // The 20 pixels left below two rows of 140 do not count as a visible row.
    EXPECT_EQ(l.VisibleRows(), 2) << "(300 + 1) / 140";
    EXPECT_EQ(l.PageRows(), 2);
    EXPECT_EQ(l.CellRect(0), QRect(13, 0, 140, 140));
    // Item 4 is row 1, column 1. A column step is the cell plus its margin on both sides, 140 + 26
    // = 166, so x is 13 + 166 = 179; rows have no margin, so y is 140.
    EXPECT_EQ(l.CellRect(4), QRect(179, 140, 140, 140));
    // The background is centred in its cell: (140 - 138) / 2 moves it down by 1. In the next case
    // 100 x 80 is moved by 20 and 30, giving (13 + 20, 30).
    EXPECT_EQ(l.NormalBkRect(4), QRect(179, 141, 140, 138));
    EXPECT_EQ(Grid({500, 300}, {140, 140}, {100, 80}).NormalBkRect(0), QRect(33, 30, 100, 80));
    EXPECT_EQ(Grid({500, 300}, {140, 140}, {140, 138}, 1).CellRect(4), QRect(179, 0, 140, 140));
    // A started row counts in full: ten items in three columns fill three rows and begin a fourth,
    // nine fill exactly three.
    EXPECT_EQ(l.TotalRows(10), 4);
    EXPECT_EQ(l.TotalRows(9), 3);
    EXPECT_EQ(l.TotalRows(0), 0);
    EXPECT_EQ(Grid({420, 300}, {140, 140}, {140, 138}).Margin(), 0) << "no space left over";
}

TEST(ThumbnailLayout, HitTest)
{
    // Only the background rectangle of an item can be hit, not its whole cell. For item 4 it
    // covers x = 179 to 318 and y = 141 to 278.
    const ThumbnailLayout l = Grid({500, 300}, {140, 140}, {140, 138});
    struct Case {
        QPoint at;
        int count, item;
    } cases[] = {
        {{180, 142}, 10, 4},
        {{179, 141}, 10, 4},  // the background's corner
        {{178, 142}, 10, -1}, // in the margin beside it
        {{180, 140}, 10, -1}, // the cell's row above its centred background
        {{180, 279}, 10, -1}, // just below the background
        {{5, 5}, 10, -1},
        {{499, 5}, 10, -1},   // right of the last column
        {{180, 142}, 4, -1},  // no such item
        {{500, 5}, 10, -1},   // outside the area
        {{-1, 5}, 10, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(l.HitTest(c.at, c.count), c.item) << c.at.x() << "," << c.at.y();
    // Scrolled by two rows, the point lies in row 1 + 2 = 3, column 1, which is index 3 * 3 + 1 =
    // 10; ten items end at index 9.
    EXPECT_EQ(Grid({500, 300}, {140, 140}, {140, 138}, 2).HitTest({180, 142}, 10), -1)
        << "item 10 does not exist";
    // Here the first column of the top visible row is item (0 + 1) * 3 + 0 = 3.
    EXPECT_EQ(Grid({500, 300}, {140, 140}, {140, 138}, 1).HitTest({20, 2}, 10), 3);
}

TEST(ThumbnailLayout, ListStyleRows)
{
    ThumbnailLayout l;
    l.listStyle = true;
    l.area = {200, 100};
    l.rowHeight = 20;
    l.scrollPos = 2;
    EXPECT_EQ(l.Columns(), 1);
    EXPECT_EQ(l.VisibleRows(), 5);
    // ListRowRect takes a row counted from the top of the view, ItemRect an item index. With two
    // rows scrolled away, item 4 is visible row 2, so both give y = 40.
    EXPECT_EQ(l.ListRowRect(2), QRect(0, 40, 200, 20));
    EXPECT_EQ(l.ItemRect(4), QRect(0, 40, 200, 20));
    EXPECT_EQ(l.HitTest({5, 45}, 10), 4);
    // The same point now means item 4 in a list of four, whose last index is 3.
    EXPECT_EQ(l.HitTest({5, 45}, 4), -1);
    EXPECT_EQ(l.TotalRows(10), 10);
}

TEST(ThumbnailLayout, DegenerateSizesShowNothingAndDivideByNothing)
{
    const ThumbnailLayout cases[] = {
        Grid({500, 300}, {0, 140}, {0, 138}),    // cell width 0
        Grid({500, 300}, {600, 140}, {600, 138}), // cell wider than the view
        Grid({500, 300}, {-1, -1}, {-1, -1}),    // cell never set
        Grid({-5, -5}, {140, 140}, {140, 138}),  // negative area
        Grid({0, 0}, {140, 0}, {140, -2}),       // cell height 0
    };
    for (const ThumbnailLayout& l : cases) {
        EXPECT_EQ(l.HitTest({10, 10}, 10), -1);
        // Without a column there is nothing to divide the items by, so the number of rows must
        // come out as 0.
        if (l.Columns() == 0)
            EXPECT_EQ(l.TotalRows(10), 0);
        EXPECT_GE(l.VisibleRows(), 0);
        EXPECT_GE(l.Margin(), 0);
        int first = 0, last = 0;
        // Only has to return; the span itself is not compared.
        l.VisibleRowSpan(first, last);
    }
    ThumbnailLayout list;
    list.listStyle = true;
    list.area = {200, 100};
    list.rowHeight = 0;
    EXPECT_EQ(list.VisibleRows(), 0);
    EXPECT_EQ(list.HitTest({5, 5}, 10), -1);
}

// ---- a view in a skin window ----

const QColor kItemN(200, 120, 0), kItemH(0, 150, 150), kItemS(150, 0, 150);

// Holds one view and the helpers that act on it. The view pointer is null until Make has run, and
// a second Make opens a new window and replaces it.
class ThumbnailTest : public ControlTest {
protected:
    // A view at (10, 10)-(290, 190) with cells of 80 x 80 and item backgrounds of 70 x 70:
    // three columns, two rows to a page, so ten items need the scroll bar.
    CSkinThumbnailView* Make(int items = 10, bool list = false, bool bitmaps = true)
    {
        auto record = Window();
        auto& r = AddControl<ControlKind::Thumbnail>(record, {10, 10, 290, 190});
        r.IsListStyle = list;
        r.TotalWidth = u"80";
        // In list style this field is the row height, in grid style the cell height.
        r.TotalHeight = list ? u"20" : u"80";
        // Without bitmaps the three names stay unset and the view draws its fallback fills.
        if (bitmaps) {
            r.ThmBkN = folder.Save("in.bmp", SolidImage(70, 70, kItemN));
            r.ThmBkH = folder.Save("ih.bmp", SolidImage(70, 70, kItemH));
            r.ThmBkS = folder.Save("is.bmp", SolidImage(70, 70, kItemS));
        }
        Open(record);
        view = Child<CSkinThumbnailView>(0);
        // A failure is recorded here, but the function goes on and returns null; the caller's
        // ASSERT_NE is what stops the test.
        EXPECT_NE(view, nullptr);
        if (view)
            for (int i = 0; i < items; ++i)
                view->InsertItem(i, QStringLiteral("Item_%1").arg(i));
        return view;
    }

    // The centre of an item's background, in window coordinates.
    QPoint At(int item) const { return view->pos() + view->Layout().ItemRect(item).center(); }
    // Lies in the margin left of the first cell. With the scroll bar shown the margin is (260 -
    // 240) / 6 = 3 pixels, without it (280 - 240) / 6 = 6, so x = 1 meets no item.
    QPoint Empty() const { return view->pos() + QPoint(1, 1); }

    void Click(QPoint at, Qt::KeyboardModifiers mods = {})
    {
        // The event enters at the native window, so Qt itself finds the widget under the point, as
        // it does for a real mouse.
        QTest::mousePress(host->windowHandle(), Qt::LeftButton, mods, at);
        QTest::mouseRelease(host->windowHandle(), Qt::LeftButton, mods, at);
    }
    void Key(int key, Qt::KeyboardModifiers mods = {}) { QTest::keyClick(view, Qt::Key(key), mods); }

    std::vector<int> Selected() const { return view->SelectedItems(); }

    CSkinThumbnailView* view = nullptr;
};

using Items = std::vector<int>;

TEST_F(ThumbnailTest, MouseSelectionRules)
{
    ASSERT_NE(Make(), nullptr);
    EXPECT_EQ(view->Layout().Columns(), 3);
    Click(At(1));
    EXPECT_EQ(Selected(), Items({1}));
    EXPECT_EQ(view->GetFocusItem(), 1);
    EXPECT_EQ(view->AnchorItem(), 1);

    Click(At(4), Qt::ShiftModifier);
    EXPECT_EQ(Selected(), Items({1, 2, 3, 4})) << "Shift selects from the anchor";
    EXPECT_EQ(view->AnchorItem(), 1);

    // Press and release are sent apart to show that a Ctrl press changes nothing yet; the toggle
    // comes with the release.
    QTest::mousePress(host->windowHandle(), Qt::LeftButton, Qt::ControlModifier, At(2));
    EXPECT_EQ(Selected(), Items({1, 2, 3, 4})) << "Ctrl decides at the release";
    QTest::mouseRelease(host->windowHandle(), Qt::LeftButton, Qt::ControlModifier, At(2));
    EXPECT_EQ(Selected(), Items({1, 3, 4})) << "Ctrl+click deselects a selected item";
    // Ctrl+click moves the anchor even when it deselects the item, whereas the Shift+click before
    // left it at 1.
    EXPECT_EQ(view->AnchorItem(), 2);
    Click(At(2), Qt::ControlModifier);
    EXPECT_EQ(Selected(), Items({1, 2, 3, 4}));

    // A press on a selected item keeps the selection; dragging from it keeps it too.
    QTest::mousePress(host->windowHandle(), Qt::LeftButton, {}, At(3));
    EXPECT_EQ(Selected(), Items({1, 2, 3, 4}));
    MoveTo(host.get(), At(3) + QPoint(3, 0));  // the exact left button, over an item
    MoveTo(host.get(), At(4));
    QTest::mouseRelease(host->windowHandle(), Qt::LeftButton, {}, At(4));
    EXPECT_EQ(Selected(), Items({1, 2, 3, 4}));
    // The focus stays at the item where the drag began, not at the one where the button came up.
    EXPECT_EQ(view->GetFocusItem(), 3);

    // A plain click without a drag selects only that item.
    Click(At(3));
    // The press alone keeps all four selected, because item 3 is one of them. The release without
    // a move in between then reduces the selection to item 3.
    EXPECT_EQ(Selected(), Items({3}));

    Click(Empty());
    EXPECT_TRUE(Selected().empty()) << "a click on empty space clears the selection";
    EXPECT_EQ(view->GetFocusItem(), -1);
}

TEST_F(ThumbnailTest, RubberBandSelectsWhatItMeetsOverTwoRows)
{
    ASSERT_NE(Make(), nullptr);
    // Selects an item that the band will not reach. Its absence from the later results shows that
    // the band replaces the old selection.
    Click(At(5));
    QTest::mousePress(host->windowHandle(), Qt::LeftButton, {}, Empty());
    MoveTo(host.get(), Empty() + QPoint(1, 1));  // the band starts where the first move is
    EXPECT_TRUE(view->IsRubberBandActive());
    MoveTo(host.get(), At(4));
    // The band runs from the top left margin to the centre of item 4 in row 1, column 1, so it
    // meets columns 0 and 1 of both rows.
    EXPECT_EQ(Selected(), Items({0, 1, 3, 4}));
    // The band: blended fill over the light ground, a black outline.
    const QImage shown = Render(view);
    const QRect band = view->RubberBand();
    EXPECT_EQ(QColor(shown.pixel(band.left(), band.top() + 40)), QColor(0, 0, 0));
    // Two pixels inside the left outline is still margin: item 0's background begins at 3 + (80 -
    // 70) / 2 = 8. The colour is therefore the band's fill over the plain ground and must equal
    // neither the ground nor the outline.
    const QColor fill(shown.pixel(band.left() + 2, band.top() + 40));
    EXPECT_NE(fill, QColor(255, 251, 240));
    EXPECT_NE(fill, QColor(0, 0, 0));
    // Shrinking the band drops the items it no longer meets, and growing it again takes them back,
    // so the selection is worked out anew at each move.
    MoveTo(host.get(), At(0));
    EXPECT_EQ(Selected(), Items({0})) << "exactly what the band meets now";
    MoveTo(host.get(), At(4));
    QTest::mouseRelease(host->windowHandle(), Qt::LeftButton, {}, At(4));
    EXPECT_FALSE(view->IsRubberBandActive());
    EXPECT_EQ(Selected(), Items({0, 1, 3, 4}));
    EXPECT_EQ(view->GetFocusItem(), 0) << "the first selected item takes the focus";
}

TEST_F(ThumbnailTest, ArrowKeysMoveTheFocusAndStopAtTheEdges)
{
    ASSERT_NE(Make(), nullptr);
    Click(At(0));
    // Each step continues from the state the one before left behind, so their order matters. With
    // three columns the ten items form rows 0-2, 3-5, 6-8 and 9, and Up and Down move the index by
    // 3. Down from 7 would be 10 and stops at 9. Row 3 needs a scroll of just one, as it then
    // shows in part below two full rows. Shift+Up selects from the anchor 9 back to 6.
    struct Step {
        int key;
        Qt::KeyboardModifiers mods;
        int focus;
        Items selected;
        int scroll;
    } steps[] = {
        {Qt::Key_Left, {}, 0, {0}, 0},   // nothing before the first
        {Qt::Key_Up, {}, 0, {0}, 0},
        {Qt::Key_Right, {}, 1, {1}, 0},
        {Qt::Key_Down, {}, 4, {4}, 0},
        {Qt::Key_Down, {}, 7, {7}, 0},   // row 2 shows in part: counts as visible
        {Qt::Key_Down, {}, 9, {9}, 1},   // past the end: the last item, scrolled to
        {Qt::Key_Right, {}, 9, {9}, 1},
        {Qt::Key_Down, {}, 9, {9}, 1},
        {Qt::Key_Up, Qt::ShiftModifier, 6, {6, 7, 8, 9}, 1},
        {Qt::Key_Up, {}, 3, {3}, 1},
        {Qt::Key_Up, {}, 0, {0}, 0},     // above the first visible row: scrolled up
    };
    for (const Step& s : steps) {
        Key(s.key, s.mods);
        EXPECT_EQ(view->GetFocusItem(), s.focus) << s.key;
        EXPECT_EQ(Selected(), s.selected) << s.key;
        EXPECT_EQ(view->GetScrollPos(), s.scroll) << s.key;
    }
}

TEST_F(ThumbnailTest, ListStyleMovesOnlyUpAndDown)
{
    ASSERT_NE(Make(10, true), nullptr);
    EXPECT_TRUE(view->IsListStyle());
    EXPECT_EQ(view->GetRowHeight(), 20);
    Click(At(2));
    EXPECT_EQ(Selected(), Items({2}));
    // A list has a single column, so Left and Right must leave both focus and selection as they
    // were.
    Key(Qt::Key_Left);
    Key(Qt::Key_Right);
    EXPECT_EQ(view->GetFocusItem(), 2);
    EXPECT_EQ(Selected(), Items({2}));
    Key(Qt::Key_Down);
    EXPECT_EQ(view->GetFocusItem(), 3);
    Key(Qt::Key_Up);
    Key(Qt::Key_Up);
    EXPECT_EQ(view->GetFocusItem(), 1);
    EXPECT_EQ(Shown(At(1)), QColor(255, 0, 0)) << "a selected row is red";
}

TEST_F(ThumbnailTest, TheParentSeesEveryKeyFirstAndEveryChange)
{
    ASSERT_NE(Make(), nullptr);
    int inserted = 0;
    // Make inserted ten items, and the host has recorded one notification for each. The sender is
    // compared so that other controls cannot add to the count.
    for (const NotifyRecord& n : host->notifies)
        inserted += n.code == LVN_INSERTITEM && n.hwndFrom == view;
    EXPECT_EQ(inserted, 10);
    Click(At(0));
    // Drops what the click recorded, so that the first entry afterwards comes from the key.
    host->notifies.clear();
    // A result other than 0 for LVN_KEYDOWN tells the view that the parent has dealt with the key,
    // and the focus does not move.
    host->onNotify = [](const NotifyRecord& n) -> std::intptr_t { return n.code == LVN_KEYDOWN ? 1 : 0; };
    Key(Qt::Key_Down);
    ASSERT_FALSE(host->notifies.empty());
    EXPECT_EQ(host->notifies[0].code, LVN_KEYDOWN);
    EXPECT_EQ(host->notifies[0].wVKey, VK_DOWN);
    EXPECT_EQ(view->GetFocusItem(), 0) << "the parent took the key";

    // A change the parent refuses does not happen; one it allows is reported after.
    host->onNotify = [](const NotifyRecord& n) -> std::intptr_t {
        // Refuses just one thing, item 5 becoming selected. Other items, and changes that take a
        // selection away, still pass.
        return n.code == LVN_ITEMCHANGING && n.iItem == 5 && (n.uNewState & LVIS_SELECTED);
    };
    host->notifies.clear();
    Click(At(5));
    EXPECT_FALSE(view->IsItemSelected(5));
    Click(At(4));
    EXPECT_EQ(Selected(), Items({4}));
    bool changed = false;
    for (const NotifyRecord& n : host->notifies)
        changed |= n.code == LVN_ITEMCHANGED && n.iItem == 4 && (n.uNewState & LVIS_SELECTED) &&
                   !(n.uOldState & LVIS_SELECTED) && n.idFrom == ControlIdOf(view);
    EXPECT_TRUE(changed);
    view->DeleteItem(4);
    EXPECT_EQ(host->notifies.back().code, LVN_DELETEITEM);
    EXPECT_EQ(view->GetFocusItem(), -1) << "a deleted focus item clears the focus";
    view->DeleteAllItems();
    EXPECT_EQ(host->notifies.back().code, LVN_DELETEALLITEMS);
    EXPECT_EQ(view->GetItemCount(), 0);
}

TEST_F(ThumbnailTest, TheScrollBarShowsOnlyWhileNeededAndScrollsByRows)
{
    ASSERT_NE(Make(3), nullptr);
    CScrollBarEx* bar = view->ScrollBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->isVisible()) << "one row fits";
    EXPECT_EQ(view->Layout().area.width(), 280);
    for (int i = 3; i < 10; ++i)
        view->InsertItem(i, QStringLiteral("Item_%1").arg(i));
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(view->Layout().area.width(), 260) << "less the 20-pixel strip";
    EXPECT_EQ(bar->geometry(), QRect(260, 0, 20, 180));
    // The bar counts rows from 0, so four rows give a maximum of 3. With a page of 2 the furthest
    // position is 3 - 2 + 1 = 2.
    EXPECT_EQ(bar->GetScrollInfo().nMax, 3);
    EXPECT_EQ(bar->GetScrollInfo().nPage, 2);

    // The point (270, 175) of the view lies in the strip from x = 260 to 279, five pixels above
    // its lower end.
    QTest::mouseClick(host->windowHandle(), Qt::LeftButton, {}, view->pos() + QPoint(270, 175));
    EXPECT_EQ(view->GetScrollPos(), 1) << "the bar's down arrow scrolls one row";
    EXPECT_EQ(bar->GetScrollPos(), 1);
    // Five notches down from position 1 would pass the end; the position must stop at 4 rows - 2
    // per page = 2.
    for (int i = 0; i < 5; ++i) {
        QWheelEvent wheel(QPointF(50, 50), view->mapToGlobal(QPointF(50, 50)), {}, {0, -120},
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view, &wheel);
    }
    EXPECT_EQ(view->GetScrollPos(), 2) << "at most the rows less a page";
    QWheelEvent up(QPointF(50, 50), view->mapToGlobal(QPointF(50, 50)), {}, {0, 120},
                   Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &up);
    EXPECT_EQ(view->GetScrollPos(), 1);
    // One row is scrolled away, so item 3 now begins the top row. Layout and HitTest must agree on
    // that.
    EXPECT_EQ(view->HitTest(view->Layout().ItemRect(3).center()), 3);

    // Deletes from the end, so the indexes of the remaining items do not shift. Once one row is
    // left the bar disappears, and the position must return to 0, or the items would stay scrolled
    // out of view.
    while (view->GetItemCount() > 3)
        view->DeleteItem(view->GetItemCount() - 1);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(view->GetScrollPos(), 0);
}

TEST_F(ThumbnailTest, ItemsShowTheirStateBitmapsOrTheFallbackFills)
{
    ASSERT_NE(Make(3), nullptr);
    EXPECT_EQ(Shown(At(0)), kItemN);
    MoveTo(host.get(), At(1));
    EXPECT_EQ(view->HotItem(), 1);
    EXPECT_EQ(Shown(At(1)), kItemH);
    Click(At(2));
    EXPECT_EQ(Shown(At(2)), kItemS);
    EXPECT_EQ(Shown(At(1)), kItemN) << "the hot item moved with the cursor";

    // Opens a second window, this time without bitmaps; the view pointer now means the new view.
    ASSERT_NE(Make(3, false, false), nullptr);
    const QRect bk = view->Layout().NormalBkRect(0).translated(view->pos());
    EXPECT_EQ(Shown(bk.topLeft()), QColor(212, 208, 200));
    EXPECT_EQ(Shown(bk.topLeft() + QPoint(1, 1)), QColor(255, 255, 255));
    Click(At(0));
    // Without bitmaps the selection is a one-pixel frame just inside the border: (1, 1) takes the
    // selection colour, while (2, 2) stays white.
    EXPECT_EQ(Shown(bk.topLeft() + QPoint(1, 1)), QColor(10, 36, 106));
    EXPECT_EQ(Shown(bk.topLeft() + QPoint(2, 2)), QColor(255, 255, 255));
}

TEST_F(ThumbnailTest, ToolTipsAreTheItemTextCutTo79Characters)
{
    ASSERT_NE(Make(1), nullptr);
    view->InsertItem(1, QString(200, QLatin1Char('x')));
    EXPECT_EQ(view->ToolTipTextOf(0), "Item_0");
    EXPECT_EQ(view->ToolTipTextOf(1).size(), 79);
    // An index without an item gives an empty text.
    EXPECT_EQ(view->ToolTipTextOf(7), "");
}

TEST_F(ThumbnailTest, BadSizesAndRectanglesGiveAUsableView)
{
    auto record = Window();
    auto& grid = AddControl<ControlKind::Thumbnail>(record, {10, 10, 150, 100}, u"IDC_A");
    grid.TotalWidth = u"0";
    grid.TotalHeight = u"-4";
    grid.ThmBkN = u"missing.bmp";
    grid.LblRectRightN = u"100000";
    grid.ThmRectBottomN = u"-50";
    auto& list = AddControl<ControlKind::Thumbnail>(record, {160, 10, 290, 100}, u"IDC_B");
    list.IsListStyle = 1;
    list.TotalHeight = u"0";
    AddControl<ControlKind::Thumbnail>(record, {5, 150, 5, 150}, u"IDC_C");  // no size at all
    Open(record);
    // Twelve items, a full paint and two keys per view drive layout, drawing and scrolling with
    // the bad values; views 0 and 1 are then checked for the defaults they fell back to.
    for (size_t i = 0; i < 3; ++i) {
        auto* v = Child<CSkinThumbnailView>(i);
        ASSERT_NE(v, nullptr);
        for (int k = 0; k < 12; ++k)
            v->InsertItem(k, QStringLiteral("Item_%1").arg(k));
        Render(host.get());
        QTest::keyClick(v, Qt::Key_Down);
        QTest::keyClick(v, Qt::Key_Right);
    }
    auto* g = Child<CSkinThumbnailView>(0);
    EXPECT_EQ(g->Layout().cell, QSize(140, 140)) << "the default cell for sizes below 1";
    EXPECT_FALSE(g->SetItemSize(0, 10));
    EXPECT_FALSE(g->SetItemSize(10, -1));
    // One null image is enough for the whole set of three to be refused.
    EXPECT_FALSE(g->SetItemBkBitmaps(QImage(), SolidImage(5, 5, kItemH), SolidImage(5, 5, kItemS)));
    auto* l = Child<CSkinThumbnailView>(1);
    EXPECT_EQ(l->GetRowHeight(), 20) << "a list row height of 0 keeps 20";
    EXPECT_FALSE(l->SetItemSize(80, 80)) << "a list has no cells";
    EXPECT_EQ(Child<CSkinThumbnailView>(2)->HitTest({0, 0}), -1);
}

TEST_F(ThumbnailTest, RectanglesAtTheEndsOfAnIntGiveAUsableView)
{
    auto record = Window();
    auto& grid = AddControl<ControlKind::Thumbnail>(record, {10, 10, 150, 100}, u"IDC_A");
    // The ends lie in reverse order at the limits of a 32-bit int. A width taken as right minus
    // left would overflow in int arithmetic, and the opposite order in the H fields overflows the
    // other way.
    grid.ThmRectLeftN = u"2147483647";
    grid.ThmRectRightN = u"-2147483648";
    grid.ThmRectTopH = u"-2147483648";
    grid.ThmRectBottomH = u"2147483647";
    grid.LblRectLeftN = u"-2147483648";
    grid.LblRectRightN = u"2147483647";
    grid.LblRectTopH = u"2147483647";
    grid.LblRectBottomH = u"-2147483648";
    Open(record);
    auto* v = Child<CSkinThumbnailView>(0);
    ASSERT_NE(v, nullptr);
    for (int k = 0; k < 4; ++k)
        v->InsertItem(k, QStringLiteral("Item_%1").arg(k));
    // Painting and moving the focus make the view use these rectangles, which are only stored as
    // text in the record.
    Render(host.get());
    QTest::keyClick(v, Qt::Key_Right);
    EXPECT_EQ(v->HitTest({-5, -5}), -1);
}

}  // namespace
