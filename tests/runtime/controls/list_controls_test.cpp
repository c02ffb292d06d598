// The report list and its skin header on hand-made skins: row colours under the mouse and the
// selection, the header images by state, the system header without images, the drag limit of
// a header with an owner, tool tips and cell texts that never leave their cell.

#include "runtime/controls/skin_header.h"
#include "runtime/controls/skin_list.h"
#include "runtime/wnd/test_wnd.h"

#include "control_fixture.h"

using namespace runtime;
using namespace testskin;
using skin::ControlKind;

namespace {

const QColor kItemN(10, 20, 30), kItemH(40, 50, 60), kItemS(70, 80, 90), kItemD(15, 25, 35);
const QColor kSeparator(250, 0, 250);

// Each test fills a window record, adds its lists, calls Open and only then fetches the list. The
// order matters: Open hands the record to the window and loads the frame from it, so a list's
// settings have to be in the record before, while columns, rows and header height are set on the
// live control afterwards.
class ListTest : public ControlTest {
protected:
    HostWnd& Open(const skin::WindowRecord& record)
    {
        HostWnd& window = ControlTest::Open(record);
        // Qt keeps the state of the mouse buttons for the whole application. A test that stops at
        // a failed ASSERT between Press and Release leaves the left button down, so it is let go
        // here, over an empty corner.
        if (QGuiApplication::mouseButtons() & Qt::LeftButton)
            Release(&window, {299, 199});
        return window;
    }

    skin::ListCtrlRecord& AddReportList(skin::WindowRecord& w, bool headerImages = true,
                                        skin::SkinRect rect = {20, 20, 220, 180})
    {
        auto& r = AddControl<ControlKind::ListCtrl>(w, rect);
        r.ListStyle = skin::ListStyle_Report;
        if (headerImages) {
            r.HeaderBkN = folder.Save("hn.bmp", SolidImage(40, 17, kItemN));
            r.HeaderBkH = folder.Save("hh.bmp", SolidImage(40, 17, kItemH));
            r.HeaderBkS = folder.Save("hs.bmp", SolidImage(40, 17, kItemS));
            r.HeaderBkD = folder.Save("hd.bmp", SolidImage(40, 17, kItemD));
            r.HeaderSeparatorBkN = folder.Save("sep.bmp", SolidImage(2, 17, kSeparator));
        }
        return r;
    }

    // The list filled as the test window fills it, with rows 20 high for easy pointing.
    CSkinListCtrl* FilledList()
    {
        auto* list = Child<CSkinListCtrl>(0);
        // ASSERT_NE can't be used in a function that returns a value. The failure is recorded
        // here, null is returned, and the caller stops with an ASSERT of its own.
        EXPECT_NE(list, nullptr);
        if (!list)
            return nullptr;
        list->SetCustomRowDrawing(true);
        list->Header()->SetHeaderHeight(25);
        list->InsertColumn(0, "Column0", 60);
        list->InsertColumn(1, "Column1", 60);
        for (int i = 0; i < 10; ++i) {
            // The second cell goes to the row InsertItem returned, not to i, since a sorted list
            // can place an item elsewhere than asked.
            const int row = list->InsertItem(i, QString("Item_%1_0").arg(i));
            list->SetItemText(row, 1, QString("Item_%1_1").arg(i));
        }
        return list;
    }

    // A point of a row right of its texts, in window coordinates.
    QPoint RowPoint(CSkinListCtrl* list, int row) const
    {
        // RowRect is in the list's coordinates, so the point is mapped from the list and not from
        // its viewport. The columns end at 120 of 200 pixels.
        const QRect r = list->RowRect(row);
        return list->mapTo(host.get(), QPoint(r.right() - 5, r.center().y()));
    }
    QPoint HeaderPoint(CSkinListCtrl* list, int column, int dx = 20) const
    {
        // An offset of 20 keeps clear of the dividers at both ends of an item 60 wide: for column
        // 1 the point lies at 60 + 20 = 80. Near 60 a press would take hold of the divider.
        CSkinHeaderCtrl* h = list->Header();
        // Near the top edge, above the item's text.
        return h->mapTo(host.get(), QPoint(h->sectionViewportPosition(column) + dx, 2));
    }
};

TEST_F(ListTest, HoveredRowAndSelectedRowShowTheListColours)
{
    auto record = Window();
    AddReportList(record);
    Open(record);
    CSkinListCtrl* list = FilledList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Shown(RowPoint(list, 2)), kN) << "the window's artwork behind the rows";

    MoveTo(host.get(), RowPoint(list, 2));
    EXPECT_EQ(list->HotItem(), 2);
    EXPECT_EQ(Shown(RowPoint(list, 2)), QColor(241, 241, 241));
    EXPECT_EQ(Shown(RowPoint(list, 3)), kN);

    // The click makes row 3 selected and hot at once, where two fills compete. Moving on takes the
    // hot row away, and row 3 keeps its fill.
    Press(host.get(), RowPoint(list, 3));
    Release(host.get(), RowPoint(list, 3));
    EXPECT_TRUE(list->IsItemSelected(3));
    EXPECT_EQ(Shown(RowPoint(list, 3)), QColor(200, 200, 200)) << "selected and hot: the selection wins";
    MoveTo(host.get(), RowPoint(list, 5));
    EXPECT_EQ(Shown(RowPoint(list, 3)), QColor(200, 200, 200));
    EXPECT_EQ(Shown(RowPoint(list, 5)), QColor(241, 241, 241));
    MoveTo(host.get(), {298, 198});
    EXPECT_EQ(Shown(RowPoint(list, 5)), kN) << "leaving the list ends the hot row";
}

TEST_F(ListTest, SystemPaintingOverTheArtworkWithoutCustomRows)
{
    auto record = Window();
    AddReportList(record);
    Open(record);
    CSkinListCtrl* list = FilledList();
    ASSERT_NE(list, nullptr);
    list->SetCustomRowDrawing(false);
    // White is left out of Qt's painting, so the artwork shows where it painted nothing.
    EXPECT_EQ(Shown(RowPoint(list, 8)), kN);
    // Rendering the viewport alone leaves the header out, so the strip 60 x 20 at the top is the
    // first cell. A valid box means that at least one pixel differs from the artwork.
    const QImage shown = Render(list->viewport());
    EXPECT_TRUE(InkBox(shown.copy(0, 0, 60, 20), kN).isValid()) << "the first row's text";
}

TEST_F(ListTest, HeaderItemImageFollowsPressHoverAndDragOut)
{
    auto record = Window();
    AddReportList(record);
    Open(record);
    CSkinListCtrl* list = FilledList();
    ASSERT_NE(list, nullptr);
    CSkinHeaderCtrl* header = list->Header();
    EXPECT_TRUE(header->IsSkinned());
    EXPECT_EQ(header->height(), 25);
    EXPECT_EQ(list->viewport()->y(), 25) << "the rows start below the header";

    const QPoint item0 = HeaderPoint(list, 0), item1 = HeaderPoint(list, 1);
    EXPECT_EQ(Shown(item0), kItemN);
    // Item 0 covers x = 0 to 59 and the separator is 2 wide, so it takes 58 and 59, and 57 still
    // shows the item's image.
    EXPECT_EQ(Shown(header->mapTo(host.get(), QPoint(59, 5))), kSeparator) << "2 pixels at the right edge";
    EXPECT_EQ(Shown(header->mapTo(host.get(), QPoint(57, 5))), kItemN);

    MoveTo(host.get(), item0);
    EXPECT_EQ(Shown(item0), kItemH);
    EXPECT_EQ(Shown(item1), kItemN);
    Press(host.get(), item0);
    EXPECT_EQ(header->PressedItem(), 0);
    EXPECT_EQ(Shown(item0), kItemS);
    // While the button is held, the pressed item alone reacts to the mouse: it shows its pressed
    // image with the mouse on it and its hot image with the mouse elsewhere, even over the rows.
    // The release over it leaves it hot.
    MoveTo(host.get(), item1);
    EXPECT_EQ(Shown(item0), kItemH) << "pressed but no longer under the mouse";
    EXPECT_EQ(Shown(item1), kItemN) << "hot, but another item is pressed";
    MoveTo(host.get(), RowPoint(list, 4));
    EXPECT_EQ(Shown(item0), kItemH);
    MoveTo(host.get(), item0);
    EXPECT_EQ(Shown(item0), kItemS);
    Release(host.get(), item0);
    EXPECT_EQ(header->PressedItem(), -1);
    EXPECT_EQ(Shown(item0), kItemH);

    list->setEnabled(false);
    EXPECT_EQ(Shown(item1), kItemD);
}

TEST_F(ListTest, HeaderPressCutOffByHidingTheWindowLeavesNoPressedOrHotItem)
{
    // The window minimized while an item is held: the button comes up where the header
    // never hears of it.
    auto record = Window();
    AddReportList(record);
    Open(record);
    CSkinListCtrl* list = FilledList();
    ASSERT_NE(list, nullptr);
    CSkinHeaderCtrl* header = list->Header();
    const QPoint item0 = HeaderPoint(list, 0);
    MoveTo(host.get(), item0);
    Press(host.get(), item0);
    ASSERT_EQ(Shown(item0), kItemS);
    // The pointer still rests at item 0 and no release has been sent, so nothing from the mouse
    // ends the press. The hiding and showing have to clear both the pressed and the hot item.
    host->hide();
    host->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
    EXPECT_EQ(header->PressedItem(), -1);
    EXPECT_EQ(Shown(item0), kItemN);
    // The button is let go at last so that Qt doesn't carry it as held into the next test.
    Release(host.get(), item0);
}

TEST_F(ListTest, HeaderGivesTheImageOfEachStateAndNoneOutsideTheFour)
{
    CSkinHeaderCtrl header;
    const auto solid = [](QColor colour) { return std::make_unique<draw::Image>(SolidImage(4, 4, colour)); };
    header.SetImages(solid(kItemN), nullptr, solid(kItemS), solid(kItemD), solid(kSeparator));
    // States 0 to 3 follow the order of the arguments: normal, hot, pressed, disabled. The hot
    // image is null, so state 1 must give null and not fall back to the normal one.
    const struct {
        int state;
        std::optional<QColor> colour;  // none: no image
    } cases[] = {{-1, {}}, {0, kItemN}, {1, {}}, {2, kItemS}, {3, kItemD}, {4, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        const draw::Image* image = header.GetImage(c.state);
        ASSERT_EQ(image != nullptr, c.colour.has_value());
        if (image)
            EXPECT_EQ(image->image().pixelColor(0, 0), *c.colour);
    }
    EXPECT_EQ(header.GetSeparatorImage()->image().pixelColor(0, 0), kSeparator);
}

TEST_F(ListTest, MissingNormalOrSeparatorImageGivesTheStandardHeader)
{
    for (int missing = 0; missing < 2; ++missing) {
        SCOPED_TRACE(missing == 0 ? "no HeaderBkN" : "no HeaderSeparatorBkN");
        auto record = Window();
        auto& r = AddReportList(record);
        (missing == 0 ? r.HeaderBkN : r.HeaderSeparatorBkN) = u"";
        // Each turn opens a new window, and the old one is destroyed with its controls when the
        // host pointer is replaced. A list or header pointer from an earlier turn must not be used
        // again.
        Open(record);
        CSkinListCtrl* list = FilledList();
        ASSERT_NE(list, nullptr);
        EXPECT_FALSE(list->Header()->IsSkinned());
        const QImage shown = Render(list->Header());
        // Every pixel is looked at, as the separator is only 2 wide and a single sample could miss
        // it. Each match adds 1 to the sum.
        int skinPixels = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                skinPixels += SameRgb(shown.pixel(x, y), kItemN.rgb()) || SameRgb(shown.pixel(x, y), kSeparator.rgb());
        EXPECT_EQ(skinPixels, 0);
        EXPECT_EQ(list->Header()->height(), 25);
    }
}

TEST_F(ListTest, OwnedHeaderEndsAColumnDragAtItsRightEdge)
{
    for (bool owned : {false, true}) {
        SCOPED_TRACE(owned ? "owned" : "no owner");
        auto record = Window();
        AddReportList(record);
        Open(record);
        CSkinListCtrl* list = FilledList();
        ASSERT_NE(list, nullptr);
        CSkinHeaderCtrl* header = list->Header();
        if (owned)
            header->SetOwner(list);
        // Pixel 119 is the last one of column 1 (60 to 119), so the drag changes the width of
        // column 1 and leaves column 0 at 60.
        const QPoint divider = header->mapTo(host.get(), QPoint(119, 10));
        Press(host.get(), divider);
        EXPECT_EQ(header->PressedItem(), -1) << "a press on a divider presses no item";
        // The drag runs in steps of 10 from x = 20 + 119 = 139 in the window to 289, well past the
        // list's right edge at 220, where an owned header has to stop.
        for (int x = divider.x(); x <= 290; x += 10)
            MoveTo(host.get(), {x, divider.y()});
        Release(host.get(), {290, divider.y()});
        if (owned)
            EXPECT_EQ(header->sectionSize(1), header->viewport()->width() - 60);
        else
            EXPECT_GT(header->sectionPosition(1) + header->sectionSize(1), header->viewport()->width());
    }
}

TEST_F(ListTest, LongCellTextStaysInItsCell)
{
    auto record = Window();
    AddReportList(record);
    Open(record);
    CSkinListCtrl* list = FilledList();
    ASSERT_NE(list, nullptr);
    list->SetItemText(0, 0, QString(300, QLatin1Char('W')));
    list->SetItemText(0, 1, QString());
    const QImage shown = Render(list->viewport());
    // Turns list into viewport coordinates: with the header 25 high, the first row starts at 25 in
    // the list and at 0 in the viewport's image.
    const QRect row = list->RowRect(0).translated(-list->viewport()->pos());
    EXPECT_TRUE(InkBox(shown.copy(0, row.y(), 60, row.height()), kN).isValid());
    // The strip is x = 60 to 199. It has to stay inside the image, since QImage::copy fills what
    // lies outside with zero pixels, which InkBox would count as ink.
    EXPECT_FALSE(InkBox(shown.copy(60, row.y(), 140, row.height()), kN).isValid())
        << "nothing of the first cell reaches the second";
}

TEST_F(ListTest, ToolTipTextComesFromTheCellAndTheWindowAtMost79Characters)
{
    auto record = Window();
    AddReportList(record);
    HostWnd& window = Open(record);
    CSkinListCtrl* list = FilledList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->TipTextOf(4, 1), "Item_4_1");
    list->SetItemText(4, 1, QString(120, QLatin1Char('x')));
    EXPECT_EQ(list->TipTextOf(4, 1).size(), 79);
    window.tipReplacement = QString("from the window");
    EXPECT_EQ(list->TipTextOf(4, 1), "from the window");
}

TEST_F(ListTest, SortedListsPlaceItemsByText)
{
    struct Case {
        int sort;
        QStringList rows;
    } cases[] = {
        {skin::ListSort_None, {"b", "c", "a"}},
        {skin::ListSort_Ascending, {"a", "b", "c"}},
        {skin::ListSort_Descending, {"c", "b", "a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sort);
        auto record = Window();
        AddReportList(record).ListSort = c.sort;
        Open(record);
        auto* list = Child<CSkinListCtrl>(0);
        ASSERT_NE(list, nullptr);
        list->InsertColumn(0, "Column0", 60);
        // Each text is offered at the end. An unsorted list keeps that order, b, c, a; a sorted
        // one ignores the position and places the item by its text.
        for (const char* text : {"b", "c", "a"})
            list->InsertItem(list->GetItemCount(), text);
        QStringList rows;
        for (int i = 0; i < list->GetItemCount(); ++i)
            rows << list->GetItemText(i, 0);
        EXPECT_EQ(rows, c.rows);
    }
}

TEST_F(ListTest, HeaderClickIsAColumnClick)
{
    auto record = Window();
    AddReportList(record);
    HostWnd& window = Open(record);
    CSkinListCtrl* list = FilledList();
    ASSERT_NE(list, nullptr);
    Press(host.get(), HeaderPoint(list, 1));
    Release(host.get(), HeaderPoint(list, 1));
    // Guards the calls of back() below, which is undefined on an empty vector.
    ASSERT_FALSE(window.notifies.empty());
    EXPECT_EQ(window.notifies.back().code, LVN_COLUMNCLICK);
    EXPECT_EQ(window.notifies.back().iItem, -1);
    EXPECT_EQ(window.notifies.back().iSubItem, 1);
}

TEST_F(ListTest, TestWindowFillsAReportListInTwoColumnsAndAnIconListByTheFirst)
{
    auto record = Window();
    AddReportList(record, true, {10, 10, 140, 190});
    AddControl<ControlKind::ListCtrl>(record, {150, 10, 290, 190}, u"IDC_ICONS");
    // CTestWnd fills its lists itself: nothing is inserted here, and the rows are there as soon as
    // LoadFrame returns, without the window being shown.
    CTestWnd wnd;
    wnd.SetSkinFolder(folder.path());
    wnd.AssignRecord(record);
    ASSERT_TRUE(wnd.LoadFrame());
    auto* report = qobject_cast<CSkinListCtrl*>(wnd.Children().at(0).control.data());
    auto* icons = qobject_cast<CSkinListCtrl*>(wnd.Children().at(1).control.data());
    ASSERT_NE(report, nullptr);
    ASSERT_NE(icons, nullptr);
    EXPECT_EQ(WindowClassOf(report), "SysListView32");
    EXPECT_TRUE(report->CustomRowDrawing());
    EXPECT_EQ(report->Header()->GetHeaderHeight(), 25);
    ASSERT_EQ(report->ColumnCount(), 2);
    EXPECT_EQ(report->model()->headerData(0, Qt::Horizontal).toString(), "Column0");
    EXPECT_EQ(report->model()->headerData(1, Qt::Horizontal).toString(), "Column1");
    EXPECT_EQ(report->columnWidth(0), 60);
    EXPECT_EQ(report->columnWidth(1), 60);
    ASSERT_EQ(report->GetItemCount(), 10);
    EXPECT_EQ(report->GetItemText(7, 0), "Item_7_0");
    EXPECT_EQ(report->GetItemText(7, 1), "Item_7_1");
    ASSERT_EQ(icons->GetItemCount(), 10);
    EXPECT_EQ(icons->GetItemText(7, 0), "Item_7_0");
    EXPECT_EQ(icons->ColumnCount(), 1) << "the other styles show only the first column";
    EXPECT_TRUE(icons->CustomRowDrawing());
}

TEST_F(ListTest, OddSizesAndManyRowsStayUsable)
{
    auto record = Window();
    AddReportList(record, true, {20, 20, 220, 30});  // shorter than its header
    AddReportList(record, false, {20, 40, 220, 400});  // reaching past the window's image
    Open(record);
    for (int i = 0; i < 2; ++i) {
        auto* list = Child<CSkinListCtrl>(size_t(i));
        ASSERT_NE(list, nullptr);
        list->InsertColumn(0, "Column0", 60);
        for (int r = 0; r < 10000; ++r)
            list->InsertItem(r, QString::number(r));
        // Going to the last of 10000 rows makes each list paint at its largest scroll offset, the
        // first one in a height of only 10.
        list->scrollToBottom();
        EXPECT_FALSE(Render(list).isNull());
        EXPECT_EQ(list->GetItemCount(), 10000);
    }
    EXPECT_EQ(Child<CSkinListCtrl>(1)->GetImage(false), nullptr) << "no artwork to cut there";
}

TEST_F(ListTest, SelectionShowsWhileFocusedUnlessShowSelectionAlways)
{
    for (bool always : {false, true})
        for (bool custom : {true, false}) {
            SCOPED_TRACE(QString("%1, %2").arg(always ? "always" : "while focused",
                                                custom ? "custom rows" : "Qt's painting")
                             .toStdString());
            auto record = Window();
            AddReportList(record).IsShowSelAlways = always;
            AddReportList(record, true, {230, 20, 290, 180});
            Open(record);
            // A widget gets the keyboard focus only in an active window.
            Activate();
            CSkinListCtrl* list = FilledList();
            ASSERT_NE(list, nullptr);
            list->SetCustomRowDrawing(custom);
            const QRect row = list->RowRect(3);
            // One pixel from the left edge is before the cell's text, so the pixel shows the row's
            // fill whichever way the row is painted.
            const QPoint edge = list->mapTo(host.get(), QPoint(1, row.center().y()));
            Press(host.get(), edge);
            Release(host.get(), edge);
            ASSERT_TRUE(list->IsItemSelected(3));
            ASSERT_TRUE(list->hasFocus());
            const QColor selected = Shown(edge);
            EXPECT_NE(selected, kN);
            if (custom)
                EXPECT_EQ(selected, QColor(200, 200, 200));
            MoveTo(host.get(), {298, 198});  // no hot row either
            Child<CSkinListCtrl>(1)->setFocus();
            EXPECT_TRUE(list->IsItemSelected(3)) << "still selected, only not shown";
            if (!always)
                EXPECT_EQ(Shown(edge), kN);
            else if (custom)
                EXPECT_EQ(Shown(edge), selected);
            else
                EXPECT_NE(Shown(edge), kN) << "Qt's colour for a list without the focus";
        }
}

}  // namespace
