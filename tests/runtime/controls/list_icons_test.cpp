// The icon, small icon and list styles of the list control: the layout each style and flag
// gives Qt's list view, items on a grid flowing by the alignment (read off the pixels of the
// selection fill), the list's colours over the artwork, labels wrapped or not, auto-arrange
// on resizing, and the mouse reported as the list's own.

#include "runtime/controls/skin_list.h"
#include "runtime/controls/skin_list_icons.h"
#include "runtime/wnd/test_wnd.h"

#include "control_fixture.h"

#include <QHelpEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QToolTip>

using namespace runtime;
using namespace testskin;
using skin::ControlKind;

namespace {

// The list's own greys for a selected and a hot item. No image of the fixture has them, so finding
// one of them means that the list filled an item.
const QColor kSelection(200, 200, 200), kHot(241, 241, 241);

// The bounding box of the pixels of exactly `colour`.
QRect ColourBox(const QImage& image, QColor colour)
{
    // Starts as a null rectangle, which |= replaces by the first pixel found and then widens:
    // matches at (3, 4) and (5, 4) give a box 3 wide and 1 high. Without a match it stays null, so
    // isValid() tells whether the colour is there at all.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (SameRgb(image.pixel(x, y), colour.rgb()))
                box |= QRect(x, y, 1, 1);
    return box;
}

// Tests set up the record, call Open, then fill the list with Filled. SelectionOf reads where an
// item lies from the selection fill, so it needs both the list's own drawing, which Filled turns
// on, and the selection shown without focus, which AddList asks for. Flags of the record can be
// changed through the returned reference, but only before Open loads it.
class IconListTest : public ControlTest {
protected:
    skin::ListCtrlRecord& AddList(skin::WindowRecord& w, int style, int align = skin::ListAlign_Top,
                                  skin::SkinRect rect = {20, 20, 220, 180})
    {
        auto& r = AddControl<ControlKind::ListCtrl>(w, rect);
        r.ListStyle = style;
        r.ListAlign = align;
        r.IsAutoArrange = 1;
        r.IsShowSelAlways = 1;  // the selection fill shows where an item lies, focus or not
        return r;
    }
    // The list's items "Item_0" ... drawn in the list's own colours.
    CSkinListCtrl* Filled(int count = 10, size_t child = 0)
    {
        auto* list = Child<CSkinListCtrl>(child);
        EXPECT_NE(list, nullptr);
        if (!list)
            return nullptr;
        list->SetCustomRowDrawing(true);
        for (int i = 0; i < count; ++i)
            list->InsertItem(i, QString("Item_%1").arg(i));
        // QListView puts off laying out new items until the event loop runs, so without this the
        // item rectangles read next could be out of date.
        QApplication::processEvents();
        return list;
    }
    // Where the selection fill of `row` alone shows, in the list's coordinates.
    static QRect SelectionOf(CSkinListCtrl* list, int row)
    {
        // The old selection goes first; otherwise the box could span two items. The row stays
        // selected after the call, and the next call clears it.
        list->clearSelection();
        list->SelectItem(row);
        return ColourBox(Render(list), kSelection);
    }
    QPoint InWindow(CSkinListCtrl* list, QPoint local) const { return list->mapTo(host.get(), local); }
};

TEST_F(IconListTest, EachStyleAndFlagGivesItsListViewLayout)
{
    // Word wrap and a grid belong to the icon style alone; free movement needs that style with
    // auto-arrange off. The last row passes align top and no auto-arrange, yet the list style
    // still flows in columns and adjusts on resizing.
    struct Case {
        const char* name;
        int style, align;
        bool autoArrange, noLabelWrap;
        QListView::ViewMode mode;
        QListView::Flow flow;
        QListView::Movement movement;
        QListView::ResizeMode resize;
        bool wordWrap, grid;
        int iconSize;
    } cases[] = {
        {"icon, top", skin::ListStyle_Icon, skin::ListAlign_Top, true, false, QListView::IconMode,
         QListView::LeftToRight, QListView::Static, QListView::Adjust, true, true, 32},
        {"icon, left", skin::ListStyle_Icon, skin::ListAlign_Left, true, false, QListView::IconMode,
         QListView::TopToBottom, QListView::Static, QListView::Adjust, true, true, 32},
        {"icon, no label wrap", skin::ListStyle_Icon, skin::ListAlign_Top, true, true, QListView::IconMode,
         QListView::LeftToRight, QListView::Static, QListView::Adjust, false, true, 32},
        {"icon, not arranged", skin::ListStyle_Icon, skin::ListAlign_Top, false, false, QListView::IconMode,
         QListView::LeftToRight, QListView::Free, QListView::Fixed, true, true, 32},
        {"small icon, top", skin::ListStyle_SmallIcon, skin::ListAlign_Top, true, false, QListView::ListMode,
         QListView::LeftToRight, QListView::Static, QListView::Adjust, false, false, 16},
        {"small icon, left, not arranged", skin::ListStyle_SmallIcon, skin::ListAlign_Left, false, false,
         QListView::ListMode, QListView::TopToBottom, QListView::Static, QListView::Fixed, false, false, 16},
        {"list, whatever the align and flags", skin::ListStyle_List, skin::ListAlign_Top, false, false,
         QListView::ListMode, QListView::TopToBottom, QListView::Static, QListView::Adjust, false, false, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto record = Window();
        auto& r = AddList(record, c.style, c.align);
        r.IsAutoArrange = c.autoArrange;
        r.IsNoLabelWrap = c.noLabelWrap;
        Open(record);
        auto* list = Child<CSkinListCtrl>(0);
        ASSERT_NE(list, nullptr);
        QListView* view = list->IconView();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->viewMode(), c.mode);
        EXPECT_EQ(view->flow(), c.flow);
        EXPECT_TRUE(view->isWrapping());
        EXPECT_EQ(view->movement(), c.movement);
        EXPECT_EQ(view->resizeMode(), c.resize);
        EXPECT_EQ(view->wordWrap(), c.wordWrap);
        EXPECT_EQ(view->gridSize().isValid(), c.grid);
        EXPECT_EQ(view->iconSize(), QSize(c.iconSize, c.iconSize));
        EXPECT_EQ(view->geometry(), list->rect()) << "the view covers the whole list";
        EXPECT_FALSE(list->header()->isVisible());
    }
    auto record = Window();
    AddList(record, skin::ListStyle_Report);
    Open(record);
    EXPECT_EQ(Child<CSkinListCtrl>(0)->IconView(), nullptr) << "report shows its own rows";
}

TEST_F(IconListTest, IconsLieOnAGridInRowsFromTheTopOrColumnsFromTheLeft)
{
    for (int align : {skin::ListAlign_Top, skin::ListAlign_Left}) {
        SCOPED_TRACE(align == skin::ListAlign_Top ? "align top" : "align left");
        auto record = Window();
        // Room for two cells each way, beside a scroll bar.
        AddList(record, skin::ListStyle_Icon, align, {10, 5, 210, 195});
        Open(record);
        CSkinListCtrl* list = Filled();
        ASSERT_NE(list, nullptr);
        const QRect first = SelectionOf(list, 0), second = SelectionOf(list, 1);
        ASSERT_TRUE(first.isValid());
        ASSERT_TRUE(second.isValid());
        EXPECT_EQ(second.size(), first.size()) << "cells of one grid";
        if (align == skin::ListAlign_Top) {
            EXPECT_EQ(second.top(), first.top());
            EXPECT_GT(second.left(), first.right());
        } else {
            EXPECT_EQ(second.left(), first.left());
            EXPECT_GT(second.top(), first.bottom());
        }
        // The first item of the next row (column) starts where the first one did.
        int perLine = 1;
        // Counts the items that share the line of item 0. With two cells to a line, items 0 and 1
        // match and item 2 doesn't, so perLine ends at 2, which is also the index of the first
        // item of the next line. The loop needs a line shorter than the 10 items.
        while (align == skin::ListAlign_Top ? list->RowRect(perLine).top() == list->RowRect(0).top()
                                            : list->RowRect(perLine).left() == list->RowRect(0).left())
            ++perLine;
        ASSERT_GE(perLine, 2);
        const QRect wrapped = SelectionOf(list, perLine);
        if (align == skin::ListAlign_Top) {
            EXPECT_EQ(wrapped.left(), first.left());
            EXPECT_GT(wrapped.top(), first.bottom());
        } else {
            EXPECT_EQ(wrapped.top(), first.top());
            EXPECT_GT(wrapped.left(), first.right());
        }
        // SelectionOf has moved the selection to item perLine, so the pixel where the fill of item
        // 0 began shows the window again.
        EXPECT_EQ(QColor(Render(list).pixel(first.topLeft())), kN) << "the artwork behind an unselected item";
    }
}

TEST_F(IconListTest, SmallIconsFlowByTheAlignmentAndTheListStyleInColumns)
{
    struct Case {
        int style, align;
        bool sideBySide;
    } cases[] = {
        {skin::ListStyle_SmallIcon, skin::ListAlign_Top, true},
        {skin::ListStyle_SmallIcon, skin::ListAlign_Left, false},
        {skin::ListStyle_List, skin::ListAlign_Top, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style * 10 + c.align);
        auto record = Window();
        AddList(record, c.style, c.align);
        Open(record);
        CSkinListCtrl* list = Filled(40);
        ASSERT_NE(list, nullptr);
        const QRect first = SelectionOf(list, 0), second = SelectionOf(list, 1);
        ASSERT_TRUE(first.isValid() && second.isValid());
        if (c.sideBySide) {
            EXPECT_EQ(second.top(), first.top());
            EXPECT_GT(second.left(), first.right());
        } else {
            EXPECT_EQ(second.left(), first.left());
            EXPECT_GT(second.top(), first.bottom());
        }
    }
    // 40 items do not fit one column of a 160 pixels high list: the list scrolls sideways.
    auto record = Window();
    AddList(record, skin::ListStyle_List);
    Open(record);
    CSkinListCtrl* list = Filled(40);
    ASSERT_NE(list, nullptr);
    EXPECT_GT(list->IconView()->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(list->IconView()->verticalScrollBar()->maximum(), 0);
}

// A designer trying a list in the test window sees its sample items in every style: each
// item's label drawn in its place over the artwork.
TEST_F(IconListTest, TestWindowShowsSampleItemsInEveryStyle)
{
    const std::pair<int, const char*> styles[] = {
        {skin::ListStyle_Icon, "icon"}, {skin::ListStyle_SmallIcon, "small icon"}, {skin::ListStyle_List, "list"}};
    for (const auto& [style, name] : styles) {
        SCOPED_TRACE(name);
        auto record = Window();
        AddList(record, style).IsShowSelAlways = 0;
        CTestWnd wnd;
        wnd.SetSkinFolder(folder.path());
        wnd.AssignRecord(record);
        ASSERT_TRUE(wnd.LoadFrame());
        wnd.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&wnd));
        auto* list = qobject_cast<CSkinListCtrl*>(wnd.Children().at(0).control.data());
        ASSERT_NE(list, nullptr);
        ASSERT_NE(list->IconView(), nullptr);
        ASSERT_EQ(list->GetItemCount(), 10);
        EXPECT_EQ(list->GetItemText(4, 0), "Item_4_0");
        const QImage shown = Render(list);
        for (int row : {0, 1}) {
            const QRect item = list->RowRect(row);
            // An item reaching outside the list would make copy() take zero pixels from beyond the
            // image, which differ from the artwork and would pass for a label.
            ASSERT_TRUE(list->rect().contains(item)) << row;
            EXPECT_TRUE(InkBox(shown.copy(item), kN).isValid()) << "item " << row << " draws its label";
        }
        wnd.close();
    }
}

TEST_F(IconListTest, HotAndSelectedItemsShowTheListColoursOverTheArtwork)
{
    auto record = Window();
    AddList(record, skin::ListStyle_Icon);
    HostWnd& window = Open(record);
    CSkinListCtrl* list = Filled();
    ASSERT_NE(list, nullptr);
    const QRect item2 = list->RowRect(2), item3 = list->RowRect(3);
    ASSERT_TRUE(item2.isValid());
    // One pixel inside the corner is clear of the icon and the label, so it shows the item's fill
    // or, without one, the artwork.
    const QPoint corner2 = item2.topLeft() + QPoint(1, 1), corner3 = item3.topLeft() + QPoint(1, 1);
    EXPECT_EQ(Shown(InWindow(list, corner2)), kN);

    // Open has already moved the mouse, so earlier reports are dropped and a report found
    // afterwards comes from this move.
    window.mouse.clear();
    MoveTo(host.get(), InWindow(list, corner2));
    EXPECT_EQ(list->HotItem(), 2);
    EXPECT_EQ(Shown(InWindow(list, corner2)), kHot);
    ASSERT_FALSE(window.mouse.empty()) << "the icon view's mouse is the list's";
    EXPECT_EQ(window.mouse.back().id, ControlIdOf(list));
    EXPECT_EQ(window.mouse.back().message, WM_MOUSEMOVE);
    EXPECT_EQ(window.mouse.back().pos, corner2) << "in the list's coordinates";

    Press(host.get(), InWindow(list, corner3));
    Release(host.get(), InWindow(list, corner3));
    EXPECT_TRUE(list->IsItemSelected(3));
    // Item 3 is hot as well as selected here, and the selection's colour wins. Item 2 was only hot
    // and goes back to the artwork.
    EXPECT_EQ(Shown(InWindow(list, corner3)), kSelection);
    EXPECT_EQ(Shown(InWindow(list, corner2)), kN);
    MoveTo(host.get(), {298, 198});
    EXPECT_EQ(list->HotItem(), -1);

    // Without custom drawing Qt paints the items, still over the artwork.
    list->SetCustomRowDrawing(false);
    EXPECT_EQ(Shown(InWindow(list, corner2)), kN);
    // Item 3 is still selected; only the painter has changed, and Qt's style has another colour
    // for the selection than the list's grey.
    EXPECT_NE(Shown(InWindow(list, corner3)), kSelection);
}

TEST_F(IconListTest, LabelsWrapUnlessNoLabelWrap)
{
    const QString longLabel = "A label far too long for one icon cell";
    for (bool noWrap : {false, true}) {
        SCOPED_TRACE(noWrap ? "no label wrap" : "wrapped");
        auto record = Window();
        AddList(record, skin::ListStyle_Icon).IsNoLabelWrap = noWrap;
        Open(record);
        CSkinListCtrl* list = Filled(1);
        ASSERT_NE(list, nullptr);
        list->InsertItem(1, longLabel);
        QApplication::processEvents();
        const QRect shortItem = list->RowRect(0), longItem = list->RowRect(1);
        EXPECT_LE(longItem.width(), 76) << "within its grid cell";
        if (noWrap)
            EXPECT_EQ(longItem.height(), shortItem.height());
        else
            EXPECT_GT(longItem.height(), shortItem.height());
        // Either way its text stays inside its cell: nothing reaches the next one.
        list->clearSelection();
        const QImage shown = Render(list);
        // The long item is the last one, so nothing else is drawn right of it. The strip begins 2
        // pixels after its right edge and takes the whole height, so text spilling over at any
        // line would show.
        EXPECT_FALSE(InkBox(shown.copy(longItem.right() + 2, 0, 8, list->height()), kN).isValid());
    }
}

TEST_F(IconListTest, AutoArrangeRearrangesOnResizing)
{
    for (bool arranged : {true, false}) {
        SCOPED_TRACE(arranged ? "auto-arrange" : "free");
        auto record = Window();
        // A width of 100 holds one cell of about 76, so item 2 begins in the third row.
        AddList(record, skin::ListStyle_Icon, skin::ListAlign_Top, {20, 20, 120, 180}).IsAutoArrange = arranged;
        Open(record);
        CSkinListCtrl* list = Filled(6);
        ASSERT_NE(list, nullptr);
        const QRect before = list->RowRect(2);
        ASSERT_GT(before.top(), list->RowRect(0).bottom()) << "a 100 pixels wide list holds one column";
        // At 260 wide three cells fit, 3 x 76 = 228, so item 2 belongs in the first row once the
        // items are arranged again. The list still ends inside the window, at 20 + 260 = 280.
        list->resize(260, list->height());
        QTest::qWait(200);  // Qt lays the items out again shortly after the resizing
        const QRect after = list->RowRect(2);
        // Auto-arrange gives the view the Adjust resize mode, which lays the items out anew;
        // without it the mode is Fixed and item 2 keeps its rectangle.
        if (arranged)
            EXPECT_EQ(after.top(), list->RowRect(0).top()) << "the third item moved up beside the others";
        else
            EXPECT_EQ(after, before);
    }
}

TEST_F(IconListTest, ToolTipsTellTheItemsTextAfterTheWindow)
{
    auto record = Window();
    AddList(record, skin::ListStyle_Icon);
    HostWnd& window = Open(record);
    CSkinListCtrl* list = Filled(3);
    ASSERT_NE(list, nullptr);
    QWidget* viewport = list->IconView()->viewport();
    const QPoint at = viewport->mapFrom(list, list->RowRect(1).center());
    // Sends the help event straight to the viewport, so there is no hover delay to wait for. With
    // no tip on the screen it gives an empty text.
    auto ask = [&] {
        QHelpEvent help(QEvent::ToolTip, at, viewport->mapToGlobal(at));
        QApplication::sendEvent(viewport, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(ask(), "") << "tool tips off";
    list->SetToolTipsEnabled(true);
    EXPECT_EQ(ask(), "Item_1");
    window.tipReplacement = QString("from the window");
    EXPECT_EQ(ask(), "from the window");
    // The tool tip belongs to the application and not to the list, so it is taken down here rather
    // than left for the next test.
    QToolTip::hideText();
}

TEST_F(IconListTest, NothingFromElsewhereIsDroppedIn)
{
    auto record = Window();
    // Auto-arrange off makes the movement free, and QListView then turns dragging on and lets its
    // viewport take drops. That is the setting in which foreign items could get in.
    AddList(record, skin::ListStyle_Icon).IsAutoArrange = 0;
    Open(record);
    CSkinListCtrl* list = Filled(3);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->IconView()->dragEnabled()) << "icons can be dragged about";
    // The data comes from a second model in Qt's own item format, the one item views exchange
    // among themselves, so it isn't refused for being of an unknown kind.
    QStandardItemModel elsewhere;
    elsewhere.appendRow(new QStandardItem("dragged in"));
    // mimeData returns an object that the caller owns, and both events hold only a plain pointer
    // to it, so it has to live until the drop has been handled.
    std::unique_ptr<QMimeData> data(elsewhere.mimeData({elsewhere.index(0, 0)}));
    QWidget* viewport = list->IconView()->viewport();
    const QPointF at(150, 120);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(viewport, &enter);
    EXPECT_FALSE(enter.isAccepted());
    // In a real drag no drop would follow a refused enter. Sending it anyway shows that the drop
    // by itself adds no row either.
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(viewport, &drop);
    EXPECT_EQ(list->GetItemCount(), 3);
}

}  // namespace
