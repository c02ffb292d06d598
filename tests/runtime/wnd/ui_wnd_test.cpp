/*
 * Drives skinned windows from creation to mouse input and checks what comes out: error codes,
 * painted pixels, child rectangles, the window's shape and its size limits. A test fills a window
 * record in code and saves its images to the fixture's folder; the fixture then loads and shows a
 * window from the two. After that the test resizes the window or sends it mouse events and
 * compares geometry, mask or rendered pixels with values worked out by hand. Most images carry
 * their own coordinates as colours, so one pixel tells which source point was drawn there. A
 * changed record takes effect through a newly created window.
 */
#include "runtime/wnd/ui_wnd.h"

#include "platform/font_color.h"
#include "runtime/draw/stretch.h"
#include "runtime/wnd/screenshot.h"
#include "skin_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScreen>

#include <climits>

#include <memory>

using namespace runtime;
using namespace testskin;
using skin::ControlKind;

namespace {

// Opens LastPressZone to the tests, so that a drag test can tell which border zone a press was
// taken for.
class PlainWnd : public CUIWnd {
public:
    using CUIWnd::LastPressZone;

protected:
    void WindowID() override {}
};

// Windows are locals of the test bodies while the folder belongs to the fixture, so the image
// files outlive the windows that load them.
class UiWndTest : public ::testing::Test {
protected:
    // Returns the window even when loading fails, because the creation error is read from it;
    // `created` holds the outcome. Callers that go on to use children or pixels should assert
    // `created` first. Border dragging is off unless asked for.
    std::unique_ptr<PlainWnd> Create(const skin::WindowRecord& record, bool dragging = false)
    {
        auto w = std::make_unique<PlainWnd>();
        w->SetSkinFolder(folder.path());
        w->AssignRecord(record);
        // The folder and the record must be set before this call, which builds the window from
        // them.
        created = w->LoadFrame();
        w->EnableBorderDragging(dragging);
        if (created) {
            w->move(40, 30);
            w->show();
            // Mouse events go through the native window, so the test waits until it is really on
            // screen. A timeout is reported but does not stop the test.
            EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        }
        return w;
    }

    // Where the control stands now, in the window's coordinates. The child's `designed` rectangle
    // is the one its layout starts from, and the two differ after a resize.
    QRect GeometryOf(const CUIWnd& w, int child) const { return w.Children().at(child).control->geometry(); }

    SkinFolder folder;
    // Outcome of the latest Create call; each call overwrites it.
    bool created = false;
};

// ---- creation ----

TEST_F(UiWndTest, BackgroundsDecideTheCreationError)
{
    const std::u16string n = folder.Save("n.bmp", PositionImage(120, 90, 1));
    // The two images differ in size and in tag, so both the window's size and the blue channel
    // tell which of them is in use.
    const std::u16string base = folder.Save("base.bmp", PositionImage(150, 100, 2));
    struct Case {
        std::u16string bkN, bkNo;
        int error;
        QSize size;
        int tag;  // whose pixels the window shows
    } cases[] = {
        {n, base, E_NONE, {150, 100}, 2},
        {n, u"", E_NONE, {120, 90}, 1},            // no base: a second BkN takes its place
        {n, u"missing.bmp", E_NONE, {120, 90}, 1},
        {u"missing.bmp", base, E_LOADBMPN, {}, 0}, // the normal image is loaded first
        {u"", base, E_LOADBMPN, {}, 0},            // an empty name is the folder itself
    };
    for (const Case& c : cases) {
        auto w = Create(MakeWindow(u"IDW_MAIN", c.bkN, c.bkNo));
        EXPECT_EQ(w->GetLastCreateError(), c.error);
        EXPECT_EQ(created, c.error == E_NONE);
        EXPECT_EQ(w->IsCreated(), c.error == E_NONE);
        // A failed window has no size or picture to compare.
        if (c.error != E_NONE)
            continue;
        EXPECT_EQ(w->DesignedSize(), c.size);
        EXPECT_EQ(w->size(), c.size);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("IDW_MAIN"));
        const QImage shown = Render(w.get());
        // The point lies inside both images. With the base in use it must read (7, 9, 2), with the
        // normal image (7, 9, 1).
        EXPECT_EQ(shown.pixel(7, 9), qRgb(7, 9, c.tag));
    }
}

TEST_F(UiWndTest, WindowWithoutControlsShowsItsBackgroundOnly)
{
    auto w = Create(MakeWindow(u"IDW_EMPTY", folder.Save("n.bmp", PositionImage(60, 40, 3))));
    ASSERT_TRUE(created);
    EXPECT_TRUE(w->Children().empty());
    const QImage shown = Render(w.get());
    // Two opposite corners and a point between them: a shifted or scaled picture would give other
    // coordinates in at least one.
    for (QPoint p : {QPoint(0, 0), QPoint(59, 39), QPoint(30, 20)})
        EXPECT_EQ(shown.pixel(p), qRgb(p.x(), p.y(), 3));
}

TEST_F(UiWndTest, ChildrenAreCreatedInListOrderWithTheirKinds)
{
    auto record = MakeWindow(u"IDW_MAIN", folder.Save("n.bmp", PositionImage(200, 100, 1)));
    AddControl<ControlKind::PushButton>(record, {10, 10, 60, 30});
    AddControl<ControlKind::Static>(record, {10, 40, 100, 56});
    AddControl<ControlKind::Slider>(record, {10, 60, 100, 80});
    auto& combo = AddControl<ControlKind::ComboBox>(record, {110, 10, 190, 30});
    // The list height is text in the record. The closed box is 20 high, so the designed height
    // becomes 20 + 50 = 70.
    combo.DropListHeight = u"50";
    auto w = Create(record);
    ASSERT_TRUE(created);
    ASSERT_EQ(w->Children().size(), 4u);
    EXPECT_EQ(w->Children()[0].keyword, "PUSHBUTTON");
    EXPECT_EQ(w->Children()[1].keyword, "STATIC");
    EXPECT_EQ(w->Children()[2].keyword, "SLIDER");
    // The record gives left, top, right, bottom while QRect takes a width and height: {10, 10, 60,
    // 30} is 50 by 20.
    EXPECT_EQ(w->Children()[0].designed, QRect(10, 10, 50, 20));
    // A combo box's designed rectangle includes its list; its window is the closed part.
    EXPECT_EQ(w->Children()[3].designed, QRect(110, 10, 80, 70));
    EXPECT_EQ(GeometryOf(*w, 3), QRect(110, 10, 80, 20));
}

TEST_F(UiWndTest, DestroyFreesChildrenAndTheWindowCanBeCreatedAgain)
{
    auto record = MakeWindow(u"IDW_MAIN", folder.Save("n.bmp", PositionImage(200, 100, 1)));
    AddControl<ControlKind::PushButton>(record, {10, 10, 60, 30});
    auto w = Create(record);
    ASSERT_TRUE(created);
    // A QPointer turns null when its widget is deleted, which lets the test tell a control that is
    // only detached from one that is gone.
    QPointer<QWidget> first = w->Children()[0].control;
    w->DestroyWindow();
    EXPECT_FALSE(w->IsCreated());
    EXPECT_FALSE(w->isAncestorOf(first)) << "off the window at once";
    EXPECT_NE(first->window(), w.get());
    EXPECT_FALSE(first->isVisible());
    EXPECT_TRUE(w->findChildren<QWidget*>().isEmpty()) << "nothing of the controls is left on it";
    // No event loop runs here, so the deferred deletion has to be delivered by hand. Until then
    // the control still exists, off the window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(w->Children().empty());
    EXPECT_EQ(w->BaseImage(), nullptr);
    // The record assigned earlier is still in place, so loading again needs no new assignment.
    ASSERT_TRUE(w->LoadFrame());
    EXPECT_EQ(w->Children().size(), 1u);
}

TEST_F(UiWndTest, AButtonMayCloseItsOwnWindow)
{
    auto record = MakeWindow(u"IDW_MAIN", folder.Save("n.bmp", PositionImage(200, 100, 1)));
    AddControl<ControlKind::PushButton>(record, {10, 10, 60, 30});
    auto w = Create(record);
    ASSERT_TRUE(created);
    auto* button = qobject_cast<QAbstractButton*>(w->Children()[0].control.data());
    // The window is closed from inside the button's own signal. The button must stay alive until
    // that signal has returned, which is why its deletion has to be deferred.
    QObject::connect(button, &QAbstractButton::clicked, w.get(), [&] { w->close(); });
    // The click enters at the window and is routed by position: (30, 20) lies in the button's
    // area.
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, QPoint(30, 20));
    EXPECT_FALSE(w->IsCreated());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w->Children().empty());
}

// ---- painting ----

TEST_F(UiWndTest, BackgroundStretchesAroundTheResizingPointOnlyWhenResizing)
{
    const std::u16string n = folder.Save("n.bmp", PositionImage(100, 80, 5));
    auto record = MakeWindow(u"IDW_MAIN", n);
    record.ResizingPtX = 50;
    record.ResizingPtY = 40;

    record.IsResizing = 1;
    auto w = Create(record);
    // This adds 30 columns and 20 rows at the point (50, 40). Pixels before the point stay, the
    // point's column and row fill the gap, and those after it shift: x = 129 shows column 129 - 30
    // = 99, and y = 55 falls in the gap and shows row 40.
    w->resize(130, 100);
    QImage shown = Render(w.get());
    EXPECT_EQ(shown.pixel(10, 10), qRgb(10, 10, 5));
    EXPECT_EQ(shown.pixel(70, 10), qRgb(50, 10, 5));   // the point's column repeated
    EXPECT_EQ(shown.pixel(129, 99), qRgb(99, 79, 5));  // the far corner moved with the edges
    EXPECT_EQ(shown.pixel(10, 55), qRgb(10, 40, 5));

    record.IsResizing = 0;
    // The new window is complete before the assignment destroys the old one, so both exist for a
    // moment.
    w = Create(record);
    w->resize(130, 100);
    shown = Render(w.get());
    EXPECT_EQ(shown.pixel(99, 79), qRgb(99, 79, 5));   // drawn 1:1
    EXPECT_EQ(shown.pixel(120, 10), qRgb(255, 255, 255));  // the surface's white beyond it
}

// ---- resizing ----

TEST_F(UiWndTest, ChildrenMoveOrStretchFromTheirDesignedRectangles)
{
    auto record = MakeWindow(u"IDW_MAIN", folder.Save("n.bmp", PositionImage(400, 300, 1)));
    record.IsResizing = 1;
    record.ResizingPtX = 200;
    record.ResizingPtY = 200;
    AddControl<ControlKind::PushButton>(record, {327, 0, 352, 18});   // right of the point: moves
    AddControl<ControlKind::Static>(record, {49, 121, 376, 137});     // across x: stretches
    auto& combo = AddControl<ControlKind::ComboBox>(record, {10, 190, 110, 210});  // across the row
    combo.ComboStyle = skin::ComboStyle_DropList;
    AddControl<ControlKind::PushButton>(record, {150, 10, 200, 30});  // right edge on the point
    AddControl<ControlKind::Spin>(record, {190, 150, 230, 170});      // keeps its size
    AddControl<ControlKind::PushButton>(record, {10, 250, 60, 270});  // below: moves down
    AddControl<ControlKind::Edit>(record, {150, 180, 250, 230});      // across both: stretches both
    auto w = Create(record);
    ASSERT_TRUE(created);

    const std::vector<QRect> designed = {
        QRect(327, 0, 25, 18), QRect(49, 121, 327, 16), QRect(10, 190, 100, 20), QRect(150, 10, 50, 20),
        QRect(190, 150, 40, 20), QRect(10, 250, 50, 20), QRect(150, 180, 100, 50),
    };
    for (size_t i = 0; i < designed.size(); ++i)
        EXPECT_EQ(GeometryOf(*w, int(i)), designed[i]) << i;

    w->resize(500, 350);  // 100 wider, 50 taller
    // Only a control reaching past the point stretches: the button ending exactly at x = 200 stays
    // as it was, while the static grows from 327 to 427. The drop-list combo box spans row 200 yet
    // keeps its height of 20.
    const std::vector<QRect> grown = {
        QRect(427, 0, 25, 18), QRect(49, 121, 427, 16), QRect(10, 190, 100, 20), QRect(150, 10, 50, 20),
        QRect(190, 150, 40, 20), QRect(10, 300, 50, 20), QRect(150, 180, 200, 100),
    };
    for (size_t i = 0; i < grown.size(); ++i)
        EXPECT_EQ(GeometryOf(*w, int(i)), grown[i]) << i;

    // Each layout starts from the designed rectangles and not from the current ones, so returning
    // to the first size restores them exactly, without accumulated error.
    w->resize(400, 300);
    for (size_t i = 0; i < designed.size(); ++i)
        EXPECT_EQ(GeometryOf(*w, int(i)), designed[i]) << "back to the design: " << i;
}

TEST_F(UiWndTest, SpinKeepsItsSizeButMovesAndIpAddressToo)
{
    auto record = MakeWindow(u"IDW_MAIN", folder.Save("n.bmp", PositionImage(100, 100, 1)));
    record.IsResizing = 1;
    record.ResizingPtX = 50;
    record.ResizingPtY = 50;
    AddControl<ControlKind::Spin>(record, {60, 60, 80, 90});
    AddControl<ControlKind::IpAddress>(record, {40, 40, 90, 60});
    auto w = Create(record);
    // Grows by 20 and 30. The spin lies past the point both ways, so it moves to (80, 90). The
    // address field spans the point both ways but starts before it, so it neither moves nor
    // stretches.
    w->resize(120, 130);
    EXPECT_EQ(GeometryOf(*w, 0), QRect(80, 90, 20, 30));
    EXPECT_EQ(GeometryOf(*w, 1), QRect(40, 40, 50, 20));
}

// A spin attached to the control before it narrows that control, which is then designed as it
// stands across; a combo box keeps its dropped list below, and does not grow back under the spin.
TEST_F(UiWndTest, ASpinRedesignsTheBuddyItNarrows)
{
    struct Case {
        ControlKind buddy;
        // The buddy's designed rectangle with the spin on its right; with the spin on the left it
        // is the same one moved by the spin's width.
        QRect wantBuddy;
    };
    const Case cases[] = {
        {ControlKind::Edit, QRect(10, 10, 80, 20)},
        {ControlKind::ComboBox, QRect(10, 10, 80, 70)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(skin::KeywordOf(c.buddy)));
        auto record = MakeWindow(u"IDW_MAIN", folder.Save("n.bmp", PositionImage(200, 100, 1)));
        if (c.buddy == ControlKind::ComboBox)
            AddControl<ControlKind::ComboBox>(record, {10, 10, 110, 30}).DropListHeight = u"50";
        else
            AddControl<ControlKind::Edit>(record, {10, 10, 110, 30});
        // Added after the buddy, because it attaches to the control before it. Its own place is
        // far from the buddy, which shows that its final position comes from the buddy. Its width
        // of 20 is taken from the buddy's 100, leaving 80.
        auto& spin = AddControl<ControlKind::Spin>(record, {150, 50, 170, 70});
        spin.IsAutoBuddy = 1;
        spin.Alignment = skin::SpinAlign_RIGHT;
        auto w = Create(record);
        ASSERT_TRUE(created);
        EXPECT_EQ(GeometryOf(*w, 0).width(), 80);
        EXPECT_EQ(w->Children()[0].designed, c.wantBuddy);
        EXPECT_EQ(w->Children()[1].designed, QRect(90, 10, 20, 20));  // beside its buddy
        // The reference still points at the control owned by the record, so the change reaches the
        // next Create.
        spin.Alignment = skin::SpinAlign_LEFT;
        w = Create(record);
        // The spin now takes x = 10 to 30 and the buddy starts where it ends.
        EXPECT_EQ(GeometryOf(*w, 0), QRect(30, 10, 80, 20));
        EXPECT_EQ(w->Children()[0].designed, c.wantBuddy.translated(20, 0));
        EXPECT_EQ(w->Children()[1].designed, QRect(10, 10, 20, 20));
    }
}

TEST_F(UiWndTest, ShapeAfterResizeIsTheStretchedBaseLessTheMaskColour)
{
    // A base with mask-coloured corners, a notch through the resizing column and a hole
    // through the resizing row.
    QImage base = PositionImage(100, 80, 9);
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 100; ++x) {
            // Triangles at the top-left and bottom-right, and a 9 x 6 block at the top-right:
            // shapes that must move with their corners and not stretch.
            const bool corner = (x + y < 12) || ((99 - x) + (79 - y) < 12) || (x > 90 && y < 6);
            const bool notch = x >= 45 && x <= 55 && y < 5;
            const bool hole = x > 70 && x < 76 && y >= 38 && y <= 41;
            if (corner || notch || hole)
                base.setPixel(x, y, kMagenta);
        }
    auto record = MakeWindow(u"IDW_MAIN", folder.Save("n.bmp", base));
    record.IsUseMaskColor = 1;
    record.IsResizing = 1;
    record.ResizingPtX = 50;
    record.ResizingPtY = 40;
    auto w = Create(record);
    ASSERT_TRUE(w->IsRegionMode());

    // The reference is loaded apart from the window. ShapeMismatches stretches it and compares the
    // mask with it pixel by pixel.
    const draw::ImagePtr designImage = draw::LoadImageFile(folder.path() + "n.bmp");
    // The design size, growth both ways, then width alone and height alone.
    for (QSize size : {QSize(100, 80), QSize(137, 111), QSize(160, 80), QSize(100, 95)}) {
        w->resize(size);
        ASSERT_EQ(w->size(), size);
        const int mismatches = ShapeMismatches(w->mask(), size, *designImage, {50, 40}, kMagenta);
        EXPECT_EQ(mismatches, 0) << size.width() << "x" << size.height();
    }

    // The rendered window is transparent exactly where the shape is not.
    w->resize(137, 111);
    const QImage shot = RenderSkinWindow(*w);
    EXPECT_EQ(qAlpha(shot.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(shot.pixel(60, 20)), 255);
    EXPECT_EQ(qAlpha(shot.pixel(50, 2)), 0);   // the notch, repeated across the added width
    // The window is 37 wider, so column 50 repeats up to about x = 87; x = 80 therefore still
    // shows the notch.
    EXPECT_EQ(qAlpha(shot.pixel(80, 2)), 0);
}

TEST_F(UiWndTest, ShapeIsNotRebuiltWhenTheWindowDoesNotResize)
{
    QImage base = PositionImage(60, 40, 1);
    base.setPixel(59, 39, kMagenta);
    auto record = MakeWindow(u"IDW_MAIN", folder.Save("n.bmp", base));
    record.IsUseMaskColor = 1;
    auto w = Create(record);
    const QRegion designed = w->mask();
    EXPECT_FALSE(designed.contains(QPoint(59, 39)));
    // IsResizing is not set: the widget takes the new size, but its shape stays the designed one.
    w->resize(80, 50);
    EXPECT_EQ(w->mask(), designed);
}

TEST_F(UiWndTest, SizeStaysBetweenTheDesignAndTheWorkArea)
{
    auto record = MakeWindow(u"IDW_MAIN", folder.Save("n.bmp", PositionImage(120, 90, 1)));
    record.IsResizing = 1;
    auto w = Create(record);
    const QSize area = w->screen()->availableGeometry().size();
    EXPECT_EQ(w->MinimumTrackSize(), QSize(120, 90));
    EXPECT_EQ(w->MaximumTrackSize(), area);
    // Each dimension is limited separately: the width rises to the minimum of 120 while the height
    // of 200 is kept.
    w->resize(50, 200);
    EXPECT_EQ(w->size(), QSize(120, 200));
    w->resize(area.width() + 300, area.height() + 300);
    EXPECT_EQ(w->size(), area);
}

TEST_F(UiWndTest, CoordinatesFarOutsideAnyScreenAreBroughtWithinWidgetRange)
{
    // A file may carry any ints; the window and its controls must come up from them without
    // arithmetic that wraps (the suite also runs under the undefined-behaviour sanitizer).
    constexpr int kMax = INT_MAX, kMin = INT_MIN, kLimit = platform::kMaxCoordinate;
    auto record = MakeWindow(u"IDW_MAIN", folder.Save("n.bmp", PositionImage(60, 40, 1)));
    record.IsResizing = 1;
    // The point itself is at the ends of the int range, so any offset computed from it is tested
    // too.
    record.ResizingPtX = kMax;
    record.ResizingPtY = kMin;
    // The width, INT_MAX - INT_MIN, does not fit an int.
    auto& button = AddControl<ControlKind::PushButton>(record, {kMin, kMin, kMax, kMax}, u"IDC_BTN_1");
    // INT_MIN has no positive counterpart in an int, so plainly negating this height would
    // overflow.
    button.FontN.setHeight(kMin);
    AddControl<ControlKind::Static>(record, {kMax - 1, kMax - 1, kMax, kMax}, u"IDC_STA_1");
    // Adding this list height to the closed box's 20 would overflow.
    AddControl<ControlKind::ComboBox>(record, {kMin, 0, 50, 20}, u"IDC_CMB_1").DropListHeight = u"2147483647";
    auto w = Create(record);
    ASSERT_TRUE(created);
    EXPECT_EQ(GeometryOf(*w, 0).topLeft(), QPoint(-kLimit, -kLimit));
    EXPECT_EQ(GeometryOf(*w, 1).topLeft(), QPoint(kLimit, kLimit));
    EXPECT_EQ(GeometryOf(*w, 2).left(), -kLimit);
    w->resize(90, 70);  // the point lies right of and above every control: they move down only
    // The limit applies to the designed rectangle, and the move of 70 - 40 = 30 is added
    // afterwards, so a control may end slightly beyond it.
    EXPECT_EQ(GeometryOf(*w, 1).topLeft(), QPoint(kLimit, kLimit + 30));
}

// ---- border dragging ----

class BorderDragTest : public UiWndTest {
protected:
    // Moves the mouse to a screen position, whatever the window's own position now is.
    void MoveToGlobal(QWidget* w, QPoint global) { MoveTo(w, global - w->mapToGlobal(QPoint(0, 0))); }
};

TEST_F(BorderDragTest, GripEdgesAndCornersResizeTheWindow)
{
    auto record = MakeWindow(u"IDW_MAIN", folder.Save("n.bmp", PositionImage(120, 90, 1)));
    record.IsResizing = 1;
    struct Case {
        QPoint press;  // in the window, at the start size 200 x 150
        QPoint delta;
        QRect expected;  // relative to the start position (0, 0)
    } cases[] = {
        {{195, 145}, {30, 20}, QRect(0, 0, 230, 170)},    // bottom-right grip
        {{1, 70}, {-15, 0}, QRect(-15, 0, 215, 150)},     // left edge
        {{100, 1}, {0, 12}, QRect(0, 12, 200, 138)},      // top edge
        {{1, 1}, {-5, -6}, QRect(-5, -6, 205, 156)},      // top-left corner
        {{198, 1}, {10, -10}, QRect(0, -10, 210, 160)},   // top-right corner
        {{1, 148}, {-7, 8}, QRect(-7, 0, 207, 158)},      // bottom-left corner
        {{198, 70}, {-500, 0}, QRect(0, 0, 120, 150)},    // right edge, held at the design
        {{1, 70}, {500, 0}, QRect(80, 0, 120, 150)},      // left edge: the right edge stays
    };
    // The limits act on the size and then hold the opposite edge: dragging the left edge by 500
    // would leave a negative width, so it becomes 120 and x is 200 - 120 = 80.
    for (const Case& c : cases) {
        auto w = Create(record, true);
        w->setGeometry(100, 100, 200, 150);
        QApplication::processEvents();
        // Read back instead of assuming (100, 100), since the window system may place the window
        // elsewhere.
        const QPoint origin = w->pos();
        // Taken in screen coordinates before the press: a left or top drag moves the window, so
        // positions inside it change their meaning on the way.
        const QPoint start = w->mapToGlobal(c.press);
        Press(w.get(), c.press);
        EXPECT_NE(w->LastPressZone(), HTCLIENT);
        MoveToGlobal(w.get(), start + c.delta);
        // Converted again with the window's position after the move, so that the release happens
        // at the same screen point.
        Release(w.get(), start + c.delta - w->mapToGlobal(QPoint(0, 0)));
        EXPECT_EQ(w->geometry(), c.expected.translated(origin))
            << "press at " << c.press.x() << "," << c.press.y();
    }
}

TEST_F(BorderDragTest, NoDraggingWithoutResizingOrWithoutBorderDragging)
{
    auto record = MakeWindow(u"IDW_MAIN", folder.Save("n.bmp", PositionImage(120, 90, 1)));
    for (bool resizing : {false, true}) {
        record.IsResizing = resizing;
        auto w = Create(record, !resizing);  // exactly one of the two switches on
        const QRect before = w->geometry();
        // Two pixels from the corner, so with both switches on this press would land in the grip.
        Press(w.get(), {118, 88});
        EXPECT_EQ(w->LastPressZone(), HTCLIENT);
        MoveTo(w.get(), {150, 120});
        Release(w.get(), {150, 120});
        EXPECT_EQ(w->geometry(), before);
    }
}

TEST_F(BorderDragTest, CursorFollowsTheZoneUnderTheMouse)
{
    auto record = MakeWindow(u"IDW_MAIN", folder.Save("n.bmp", PositionImage(120, 90, 1)));
    record.IsResizing = 1;
    auto w = Create(record, true);
    // No button is held; moving the pointer alone must change the cursor. The three points lie in
    // the grip, on the top edge and in the client area.
    MoveTo(w.get(), {115, 85});
    EXPECT_EQ(w->cursor().shape(), Qt::SizeFDiagCursor);
    MoveTo(w.get(), {60, 1});
    EXPECT_EQ(w->cursor().shape(), Qt::SizeVerCursor);
    MoveTo(w.get(), {60, 45});
    EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor);
}

// ---- what the window answers its controls ----

TEST_F(UiWndTest, ResizingPointQueries)
{
    auto record = MakeWindow(u"IDW_MAIN", folder.Save("n.bmp", PositionImage(120, 90, 1)));
    record.ResizingPtX = 30;
    record.ResizingPtY = 40;
    auto w = Create(record);
    EXPECT_EQ(w->GetResizingPoint(kResizingPointX, nullptr), 30);
    EXPECT_EQ(w->GetResizingPoint(kResizingPointY, nullptr), 40);
    // The far edge counts as left plus width, 10 + 20 = 30, and not as QRect::right(), which gives
    // 29.
    EXPECT_TRUE(w->CrossesResizingPoint(QRect(10, 0, 20, 5)));     // right = 30
    EXPECT_TRUE(w->CrossesResizingPoint(QRect(30, 100, 5, 5)));   // left on x
    EXPECT_TRUE(w->CrossesResizingPoint(QRect(100, 35, 5, 5)));   // bottom = 40
    // One pixel past the point both ways, and below one pixel short of it: touching counts as
    // crossing, a gap of one does not.
    EXPECT_FALSE(w->CrossesResizingPoint(QRect(31, 41, 5, 5)));
    EXPECT_FALSE(w->CrossesResizingPoint(QRect(0, 0, 29, 39)));
    EXPECT_TRUE(w->CanMoveChild(nullptr));
}

}  // namespace
