// The tree on hand-made skins: the sample tree on the artwork, the selected row's fill and
// black text, no lines or buttons whatever the styles, the background stretched around the
// resizing point, one repaint per expansion; what the check box, track select, info tip,
// drag-and-drop, full-row and show-selection styles do.

#include "runtime/controls/scroll_bar_ex.h"
#include "runtime/controls/skin_list.h"
#include "runtime/controls/skin_tree.h"
#include "runtime/controls/skin_tree_list.h"
#include "runtime/wnd/test_wnd.h"

#include "control_fixture.h"

#include <QPaintEvent>
#include <QScrollBar>

using namespace runtime;
using namespace testskin;
using skin::ControlKind;

namespace {

// Shared by the tree tests: a window whose artwork shows its own coordinates, a conversion from
// viewport to window points, and sample items. Tests start from either PositionWindow or the plain
// Window record.
class TreeTest : public ControlTest {
protected:
    skin::WindowRecord PositionWindow()
    {
        // The normal image codes each pixel's place in its colour, with red as x, green as y and
        // blue fixed at 4. The base image is one solid colour, so artwork taken from the wrong
        // image or place shows at once.
        return MakeWindow(u"IDW_HOST", folder.Save("n.bmp", PositionImage(300, 200, 4)),
                          folder.Save("base.bmp", SolidImage(300, 200, kBase)));
    }
    // What the window shows at a point of the tree's viewport.
    QColor ShownIn(const CSkinTreeCtrl* tree, QPoint local) const
    {
        return Shown(tree->viewport()->mapTo(host.get(), local));
    }
    // Adds the roots with five children each, all roots collapsed. Ten roots make 60 items but
    // only 10 visible rows.
    static void Fill(CSkinTreeCtrl* tree, int roots = 10)
    {
        for (int i = 0; i < roots; ++i) {
            QTreeWidgetItem* root = tree->InsertItem(QString("Item0_%1").arg(i));
            for (int j = 0; j < 5; ++j)
                tree->InsertItem(QString("Item0_%1_%2").arg(i).arg(j), root);
        }
    }
};

// Leaves some room for blended edges of the letters. The selection fill (0, 0, 128) does not pass,
// as its blue is well above 40.
bool IsNearlyBlack(QRgb c) { return qRed(c) < 40 && qGreen(c) < 40 && qBlue(c) < 40; }

TEST_F(TreeTest, TestWindowShowsTheSampleTreeOnTheArtworkAndFillsTheSelectedRow)
{
    auto record = PositionWindow();
    AddControl<ControlKind::TreeCtrl>(record, {20, 20, 220, 180});
    CTestWnd wnd;
    // The folder and the record must be in place before LoadFrame, which builds the controls from
    // them. The test inserts no items of its own: the ten roots found afterwards are the window's.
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
    // Near the right end of the row and beyond its short label, so the pixel shows either artwork
    // or selection fill, never text.
    const QPoint right(row.right() - 3, row.center().y());
    const QPoint inWindow = tree->viewport()->mapTo(&wnd, right);
    // With the position image, the expected colour is simply the point's own window coordinates.
    EXPECT_TRUE(SameRgb(Render(&wnd).pixel(inWindow), qRgb(inWindow.x(), inWindow.y(), 4)))
        << "the artwork behind the rows";

    // The user clicks the item's label: it is selected and the tree has the focus.
    wnd.activateWindow();
    // The window has to be active before the click, or the tree could not take the keyboard focus
    // and the row might be drawn as unfocused.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&wnd));
    const QPoint label = tree->viewport()->mapTo(&wnd, tree->TextRect(item).topLeft() + QPoint(5, 3));
    Press(&wnd, label);
    Release(&wnd, label);
    ASSERT_EQ(tree->currentItem(), item);
    const QImage shown = Render(tree->viewport());
    EXPECT_TRUE(SameRgb(shown.pixel(right), qRgb(0, 0, 128))) << "the whole row is filled";
    EXPECT_TRUE(SameRgb(shown.pixel(0, row.top()), qRgb(0, 0, 128))) << "from the left edge";
    const QRect text = tree->TextRect(item);
    int black = 0, light = 0;
    // Counts over the first 40 pixels of the label. The fill's grey value is about 20, far below
    // 160, so only light text could add to the second count.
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
    // All three line and button styles are switched on, so what is missing from the picture below
    // is missing in spite of them.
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
    // The styles still act on the layout: a child starts further right than its root, and the root
    // itself does not start at 0.
    EXPECT_GT(childText.left(), tree->TextRect(tree->topLevelItem(0)).left());
    EXPECT_GT(tree->TextRect(tree->topLevelItem(0)).left(), 0) << "roots indented by the lines at root";
    // Left of every text only the window's artwork shows: no branch lines, no buttons.
    const QImage shown = Render(tree->viewport());
    // An expanded root, a middle child and the last child are the places where a button, a branch
    // and a branch end would appear.
    for (QTreeWidgetItem* item : {tree->topLevelItem(0), child, tree->topLevelItem(0)->child(4)}) {
        const QRect row = tree->RowRect(item);
        const QRect text = tree->TextRect(item);
        // InkBox looks for pixels that differ from the normal colour in the strip left of the
        // label. An invalid box means that it found none.
        EXPECT_FALSE(InkBox(shown.copy(0, row.top(), text.left() - 1, row.height()), kN).isValid())
            << item->text(0).toStdString();
    }
}

TEST_F(TreeTest, TreeAcrossTheResizingPointStretchesItsBackgroundAfterTheWindowGrew)
{
    auto record = PositionWindow();
    record.IsResizing = 1;
    // The artwork is stretched at column 150 and row 100 alone: pixels before the point keep their
    // place, those behind it move, and the gap repeats the one at the point.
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
    // The window grew by 400 - 300 = 100, and the tree, having the point inside its width, takes
    // up all of it: 120 + 100 = 220.
    ASSERT_EQ(across->width(), 220);
    const QImage a = Render(across->viewport());
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            // Gives the artwork column for a column of the wider tree. Up to x = 50 it is 100 + x,
            // so 30 shows column 130; from 51 to 150 it stays at 150; beyond that the 100 added
            // pixels are taken off, so 200 shows column 200. Rows are not stretched, as the tree
            // ends above y = 100.
            const int sx = 100 + (x <= 50 ? x : x <= 150 ? 50 : x - 100);
            ASSERT_TRUE(SameRgb(a.pixel(x, y), qRgb(sx % 256, 20 + y, 4))) << x << "," << y;
        }
    // This tree lies wholly to the left of column 150 and wholly below row 100. No pixel in it is
    // repeated, and it still shows the artwork from (10, 120) on.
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
    // Handles the layout and paint requests left over from inserting 501 items, which would
    // otherwise be counted together with the expansion.
    QApplication::processEvents();
    tree->ResetPaintCount();
    root->setExpanded(true);
    QApplication::processEvents();
    // Opening a branch of 500 children must not paint once for each row or for each step of an
    // animation.
    EXPECT_EQ(tree->PaintCount(), 1);

    // The row cut by the bottom edge still shows its text.
    const int rowHeight = tree->RowRect(root).height();
    ASSERT_GT(rowHeight, 0);
    // The bar is turned off so that it cannot appear and take space from the viewport when the
    // height changes.
    tree->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Leaves room for three full rows and about half of a fourth. The strip checked next begins at
    // three row heights, so any ink in it comes from the cut row.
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
    // This field works the other way round from its neighbours: 0 is what adds TVS_NOSCROLL.
    r.IsScroll = 0;
    // The second tree keeps the record's defaults and shows that the behaviour comes from the
    // fields set on the first.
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
    // Opening the third root must close the first one without any further call.
    tree->topLevelItem(2)->setExpanded(true);
    EXPECT_FALSE(tree->topLevelItem(0)->isExpanded()) << "a single branch open at a time";
    EXPECT_TRUE(tree->topLevelItem(2)->isExpanded());
    // Edit triggers alone are not enough in Qt: an item also needs the editable flag before its
    // label can be changed.
    EXPECT_TRUE(tree->topLevelItem(1)->flags() & Qt::ItemIsEditable);
}

// One row of the table: a name for the failure trace, a function that sets a single field of the
// record, and the style value that must result.
struct StyleCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*set)(skin::TreeCtrlRecord&);
    unsigned style;
};
// Each entry needs a matching case in the switch of EachFlagGivesItsStyleAndQtsBehaviour; an entry
// without one would have only its style value checked.
const StyleCase kStyleCases[] = {
    {"check boxes", [](skin::TreeCtrlRecord& r) { r.IsCheckBoxed = 1; }, TVS_CHECKBOXES},
    {"track select", [](skin::TreeCtrlRecord& r) { r.IsTrackSel = 1; }, TVS_TRACKSELECT},
    {"info tip", [](skin::TreeCtrlRecord& r) { r.IsInfoTip = 1; }, TVS_INFOTIP},
    {"no drag and drop", [](skin::TreeCtrlRecord& r) { r.IsDisDragDrop = 1; }, TVS_DISABLEDRAGDROP},
    {"full row", [](skin::TreeCtrlRecord& r) { r.IsFullRowSel = 1; }, TVS_FULLROWSELECT},
    {"selection always", [](skin::TreeCtrlRecord& r) { r.IsShowSelAlways = 1; }, TVS_SHOWSELALWAYS},
    {"no tool tips", [](skin::TreeCtrlRecord& r) { r.IsTooltips = 0; }, TVS_NOTOOLTIPS},
};

// Puts a styled tree beside an unstyled one holding the same items, so that each effect can be
// compared with its absence in one window.
class TreeStyleTest : public TreeTest {
protected:
    // One tree with the case's style and one without, the sample items in both.
    std::pair<CSkinTreeCtrl*, CSkinTreeCtrl*> OpenPair(void (*set)(skin::TreeCtrlRecord&))
    {
        auto record = Window();
        set(AddControl<ControlKind::TreeCtrl>(record, {10, 10, 150, 190}));
        AddControl<ControlKind::TreeCtrl>(record, {160, 10, 290, 190}, u"IDC_PLAIN");
        Open(record);
        // Several cases depend on keyboard focus, which a widget gets only in an active window.
        Activate();
        auto* styled = Child<CSkinTreeCtrl>(0);
        auto* plain = Child<CSkinTreeCtrl>(1);
        // If either tree is missing, nothing is filled in and the null pointer is handed back for
        // the caller to assert on.
        if (styled && plain) {
            Fill(styled, 3);
            Fill(plain, 3);
        }
        return {styled, plain};
    }
    QPoint At(const CSkinTreeCtrl* tree, QPoint local) const { return tree->viewport()->mapTo(host.get(), local); }
    void Click(const CSkinTreeCtrl* tree, QPoint local)
    {
        Press(host.get(), At(tree, local));
        Release(host.get(), At(tree, local));
    }
    static QPoint RightOfText(const CSkinTreeCtrl* tree, const QTreeWidgetItem* item)
    {
        // Five pixels from the right end of the row. This is clear of the label only while the
        // label is shorter than the row, as the sample names are.
        const QRect row = tree->RowRect(item);
        return {row.right() - 5, row.center().y()};
    }
};

TEST_F(TreeStyleTest, EachFlagGivesItsStyleAndQtsBehaviour)
{
    for (const StyleCase& c : kStyleCases) {
        SCOPED_TRACE(c.name);
        // Opens a fresh window for each case, so no selection, hover or changed label carries over
        // from the one before.
        auto [tree, plain] = OpenPair(c.set);
        ASSERT_NE(tree, nullptr);
        ASSERT_NE(plain, nullptr);
        // Compares the whole value, so the field must add its own flag and no other.
        EXPECT_EQ(tree->TreeStyle(), c.style);
        QTreeWidgetItem* item = tree->topLevelItem(1);
        QTreeWidgetItem* same = plain->topLevelItem(1);
        const QPoint onText = tree->TextRect(item).topLeft() + QPoint(3, 3);
        switch (c.style) {
        case TVS_CHECKBOXES:
            EXPECT_TRUE(item->flags() & Qt::ItemIsUserCheckable);
            EXPECT_EQ(item->checkState(0), Qt::Unchecked);
            EXPECT_FALSE(same->flags() & Qt::ItemIsUserCheckable);
            // Qt shows a check box for any item that has data for this role, so the unstyled item
            // must have none at all, not merely an unchecked state.
            EXPECT_FALSE(same->data(0, Qt::CheckStateRole).isValid());
            EXPECT_GT(tree->TextRect(item).left(), plain->TextRect(same).left()) << "room kept for the box";
            break;
        case TVS_TRACKSELECT:
            MoveTo(host.get(), At(tree, onText));
            EXPECT_EQ(tree->HotItem(), item);
            EXPECT_EQ(tree->viewport()->cursor().shape(), Qt::PointingHandCursor);
            // Moving on to the other tree does two things: it shows that this one tracks nothing,
            // and it makes the first one lose its hot item.
            MoveTo(host.get(), At(plain, plain->TextRect(same).topLeft() + QPoint(3, 3)));
            EXPECT_EQ(plain->HotItem(), nullptr);
            EXPECT_EQ(tree->HotItem(), nullptr) << "the mouse left it";
            break;
        case TVS_INFOTIP:
            EXPECT_EQ(tree->TipTextAt(onText), "Item0_1");
            // The tip is the item's text until the item gets a tool tip of its own, which then
            // goes first.
            item->setToolTip(0, "more about it");
            EXPECT_EQ(tree->TipTextAt(onText), "more about it");
            EXPECT_EQ(plain->TipTextAt(plain->TextRect(same).topLeft() + QPoint(3, 3)), "")
                << "a label shown whole has no tip";
            break;
        case TVS_DISABLEDRAGDROP:
            EXPECT_FALSE(tree->dragEnabled());
            EXPECT_EQ(tree->dragDropMode(), QAbstractItemView::NoDragDrop);
            EXPECT_TRUE(plain->dragEnabled());
            EXPECT_EQ(plain->dragDropMode(), QAbstractItemView::DragOnly) << "dragged out, never dropped in";
            break;
        case TVS_FULLROWSELECT:
            Click(tree, RightOfText(tree, item));
            EXPECT_EQ(tree->currentItem(), item);
            Click(plain, RightOfText(plain, same));
            // The click must not choose an item. The next one, on the label, proves that the tree
            // does react to the mouse.
            EXPECT_EQ(plain->currentItem(), nullptr) << "right of the label is no item";
            Click(plain, plain->TextRect(same).topLeft() + QPoint(3, 3));
            EXPECT_EQ(plain->currentItem(), same);
            break;
        case TVS_SHOWSELALWAYS:
            // Both selections are first seen while their own tree has the focus, so a later
            // difference can only come from losing it.
            for (CSkinTreeCtrl* t : {tree, plain}) {
                QTreeWidgetItem* it = t->topLevelItem(1);
                Click(t, t->TextRect(it).topLeft() + QPoint(3, 3));
                ASSERT_TRUE(t->hasFocus());
                EXPECT_EQ(QColor(Render(t->viewport()).pixel(RightOfText(t, it))), QColor(0, 0, 128));
            }
            // The focus goes to the other tree: the first one's selection still shows, and
            // the plain one's hides once it has lost the focus.
            plain->setFocus();
            EXPECT_EQ(QColor(Render(tree->viewport()).pixel(RightOfText(tree, item))), QColor(0, 0, 128));
            tree->setFocus();
            // The item is still selected; only the drawing of the selection has stopped, and the
            // row shows the artwork again.
            EXPECT_TRUE(same->isSelected());
            EXPECT_EQ(QColor(Render(plain->viewport()).pixel(RightOfText(plain, same))), kN);
            break;
        case TVS_NOTOOLTIPS:
            // Eighty wide letters do not fit either tree, so the label is certain to be cut short
            // and would normally get a tip.
            item->setText(0, QString(80, QLatin1Char('W')));
            same->setText(0, QString(80, QLatin1Char('W')));
            EXPECT_EQ(tree->TipTextAt(onText), "");
            EXPECT_EQ(plain->TipTextAt(plain->TextRect(same).topLeft() + QPoint(3, 3)), same->text(0))
                << "a label cut short shows whole in its tip";
            break;
        }
    }
}

TEST_F(TreeStyleTest, CheckBoxesToggleWhereTheyLieButAreNeverDrawn)
{
    auto [tree, plain] = OpenPair([](skin::TreeCtrlRecord& r) { r.IsCheckBoxed = 1; });
    ASSERT_NE(tree, nullptr);
    QTreeWidgetItem* item = tree->topLevelItem(0);
    // The rectangle is valid although nothing is painted in it, as it marks the place where a
    // click toggles the state.
    const QRect check = tree->CheckRect(item);
    ASSERT_TRUE(check.isValid());
    EXPECT_LT(check.right(), tree->TextRect(item).left());
    EXPECT_FALSE(InkBox(Render(tree->viewport()).copy(check), kN).isValid()) << "only the artwork where the box lies";

    Click(tree, check.center());
    EXPECT_EQ(item->checkState(0), Qt::Checked);
    EXPECT_FALSE(InkBox(Render(tree->viewport()).copy(check), kN).isValid()) << "no tick either";
    // This click also makes the item current, which the Space key below depends on.
    Click(tree, tree->TextRect(item).topLeft() + QPoint(3, 3));
    EXPECT_EQ(item->checkState(0), Qt::Checked) << "a click on the label only selects";
    ASSERT_EQ(tree->currentItem(), item);
    QTest::keyClick(tree, Qt::Key_Space);
    EXPECT_EQ(item->checkState(0), Qt::Unchecked) << "Space toggles the current item";
}

TEST_F(TreeStyleTest, TrackSelectUnderlinesTheItemUnderTheMouse)
{
    auto [tree, plain] = OpenPair([](skin::TreeCtrlRecord& r) { r.IsTrackSel = 1; });
    ASSERT_NE(tree, nullptr);
    QTreeWidgetItem* item = tree->topLevelItem(2);
    const QRect row = tree->RowRect(item);
    const QRect text = tree->TextRect(item);
    // How many pixels of the row differ from the artwork.
    const auto inkOfRow = [&] {
        const QImage shown = Render(tree->viewport()).copy(row);
        int ink = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                ink += !SameRgb(shown.pixel(x, y), kN.rgb());
        return ink;
    };
    const int before = inkOfRow();
    ASSERT_GT(before, 0);
    MoveTo(host.get(), At(tree, text.topLeft() + QPoint(3, 3)));
    // Half the text's height is a low limit that a line under the whole label easily passes.
    EXPECT_GT(inkOfRow(), before + text.height() / 2) << "a line under the text";
    // Both trees end at (290, 190), so this point lies outside them and the underline has to go.
    MoveTo(host.get(), {298, 198});
    EXPECT_EQ(inkOfRow(), before);
    // Scrolling under a still mouse makes the item that came under it the hot one.
    MoveTo(host.get(), At(tree, text.topLeft() + QPoint(3, 3)));
    // Scrolling sends no mouse move. The pointer itself is placed at the point too, so that its
    // position can be asked for once the rows have moved.
    QCursor::setPos(host->mapToGlobal(At(tree, text.topLeft() + QPoint(3, 3))));
    // Makes something to scroll: the first root and its five children, the second root and this
    // item are eight rows, and the height set next is just short of them.
    tree->topLevelItem(0)->setExpanded(true);
    tree->setFixedHeight(tree->RowRect(item).bottom());
    tree->verticalScrollBar()->setValue(1);
    // The same point now lies over another row, and the hot item must be whatever the tree itself
    // finds there.
    EXPECT_EQ(tree->HotItem(), tree->itemAt(text.topLeft() + QPoint(3, 3)));
    EXPECT_NE(tree->HotItem(), item);
}

// The region each paint of a widget covers.
class PaintRecorder : public QObject {
public:
    // The union of all regions painted while the filter is installed, in the coordinates of the
    // watched widget.
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        // Returning false lets the event go on, so the widget still paints as usual.
        return false;
    }
};

TEST_F(TreeTest, ScrollingRepaintsTheWholeViewSoTheArtworkStaysInPlace)
{
    // The artwork under the rows does not scroll with them: a scroll that moved the pixels
    // already shown would carry the artwork's lines up with the rows.
    auto record = Window();
    AddControl<ControlKind::TreeCtrl>(record, {10, 10, 140, 90});
    AddControl<ControlKind::ListCtrl>(record, {150, 10, 290, 90}).ListStyle = skin::ListStyle_Report;
    AddControl<ControlKind::TreeList>(record, {10, 100, 140, 190});
    Open(record);
    auto* tree = Child<CSkinTreeCtrl>(0);
    auto* list = Child<CSkinListCtrl>(1);
    auto* treeList = Child<CSkinTreeList>(2);
    // One combined check is enough, since a missing view would make the rest of the test
    // meaningless.
    ASSERT_TRUE(tree && list && treeList);
    Fill(tree);
    list->InsertColumn(0, "Column0", 60);
    treeList->InsertColumn(0, "Column0", 100);
    for (int i = 0; i < 40; ++i) {
        list->InsertItem(i, QString("Item_%1").arg(i));
        treeList->InsertItem(QString("Item_%1").arg(i));
    }
    // The tree list is a control around a view of its own, so its inner tree is the one to scroll
    // and watch.
    for (QAbstractItemView* view : std::initializer_list<QAbstractItemView*>{tree, list, treeList->Tree()}) {
        SCOPED_TRACE(view->metaObject()->className());
        QTest::qWait(20);  // every layout and paint of the filling done
        // With nothing to scroll, setValue would change nothing and no paint would follow.
        ASSERT_GT(view->verticalScrollBar()->maximum(), 0);
        PaintRecorder recorder;
        // Installed only after the earlier paints are done, so that the region holds just what the
        // scroll step causes.
        view->viewport()->installEventFilter(&recorder);
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->value() + 1);
        QApplication::processEvents();
        view->viewport()->removeEventFilter(&recorder);
        // If the shown pixels were moved instead, only the strip uncovered at the edge would be
        // painted. The region must equal the whole viewport.
        EXPECT_EQ(recorder.painted.intersected(view->viewport()->rect()), QRegion(view->viewport()->rect()));
    }
}

}  // namespace
