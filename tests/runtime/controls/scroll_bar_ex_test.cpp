/*
 * Checks the scroll bar at two levels. The geometry tests pass sizes and ScrollInfo values to free
 * functions that need no window, and the API test uses a bar without a parent. The ScrollBarTest
 * cases open a skin window, send mouse input to the host in host coordinates, and read the
 * messages recorded in host->scrolls, the bar's own state and the pixels shown. The bar only
 * reports scroll codes for its arrows, pages and thumb, so a test that needs it to move installs
 * host->onScroll, which answers with SetScrollPos. That handler has to be set after Make, because
 * it captures the bar.
 */
#include "runtime/controls/scroll_bar_ex.h"

#include "control_fixture.h"

#include <QElapsedTimer>

using namespace runtime;
using namespace testskin;
using skin::ControlKind;

namespace {

// fMask keeps the struct's default, and Make relies on that to pass the range and page to the bar.
// A test of partial copying sets the mask itself, as ScrollInfoPositionAndImages does.
ScrollInfo Info(int min, int max, int page, int pos)
{
    ScrollInfo i;
    i.nMin = min;
    i.nMax = max;
    i.nPage = page;
    i.nPos = pos;
    return i;
}

// A vertical bar 20 x 200 and a horizontal one 200 x 20 have a track of 170 pixels.
TEST(ScrollBarGeometry, ThumbStartAndLengthFollowTheFormulas)
{
    // The rows pin down two truncating divisions. The thumb starts at 15 + nPos x 170 / nMax and
    // is nPage x 170 / (nMax + 1) long: page 10 of 0..99 gives 1700 / 100 = 17. nMin takes no
    // part, so -10..3 with page 1 gives 170 / 4 = 42. A length that reaches the whole track, as
    // page 100 does, becomes 0. The rows with a negative maximum expect start 15 and length 0,
    // which also keeps -1 from dividing by zero.
    struct Case {
        const char* what;
        ScrollInfo info;
        int start, length;
    } cases[] = {
        {"maximum -1: no thumb", Info(0, -1, 10, 0), 15, 0},
        {"maximum 0: at the track's start", Info(0, 0, 0, 0), 15, 0},
        {"maximum 0 with a page", Info(0, 0, 1, 0), 15, 0},
        {"first position", Info(0, 99, 10, 0), 15, 17},
        {"truncated: 45 x 170 / 99 = 77.3", Info(0, 99, 10, 45), 92, 17},
        {"page covers the track", Info(0, 99, 100, 0), 15, 0},
        {"page larger than the range", Info(0, 99, 500, 20), 49, 0},
        {"toward zero, not down: -170 / 3 = -56", Info(-10, 3, 1, -1), -41, 42},
        {"maximum below the minimum", Info(0, -5, 10, 0), 15, 0},
        {"negative page counts as none", Info(0, 99, -4, 0), 15, 0},
    };
    for (const Case& c : cases) {
        // Both orientations share one set of expected numbers, since only the axis changes and the
        // thumb fills all 20 pixels across it. Code that mixed up width and height would fail in
        // one of the two passes.
        for (bool vertical : {true, false}) {
            const QSize size = vertical ? QSize(20, 200) : QSize(200, 20);
            const ScrollBarGeometry g = ComputeScrollBarGeometry(size, vertical, c.info);
            EXPECT_EQ(g.trackLength, 170) << c.what;
            EXPECT_EQ(g.thumbStart, c.start) << c.what << " vertical " << vertical;
            EXPECT_EQ(g.thumbLength, c.length) << c.what << " vertical " << vertical;
            const QRect thumb = vertical ? QRect(0, c.start, 20, c.length) : QRect(c.start, 0, c.length, 20);
            EXPECT_EQ(g.thumb, thumb) << c.what;
        }
    }
}

TEST(ScrollBarGeometry, PartsAndPressOrder)
{
    // Thumb 92..109 of a track 15..185.
    const ScrollBarGeometry v = ComputeScrollBarGeometry({20, 200}, true, Info(0, 99, 10, 45));
    EXPECT_EQ(v.firstArrow, QRect(0, 0, 20, 15));
    EXPECT_EQ(v.secondArrow, QRect(0, 185, 20, 15));
    EXPECT_EQ(v.pageBefore, QRect(0, 15, 20, 77));
    EXPECT_EQ(v.pageAfter, QRect(0, 109, 20, 76));
    // The points sit on both sides of each border. A part includes its first pixel but not its
    // end: the thumb starts at 92 and is 17 long, so 108 is its last row and 109 belongs to the
    // page area. The last two points, one past the bar's length and one past its width, hit
    // nothing.
    struct Case {
        QPoint at;
        ScrollPart part;
    } cases[] = {
        {{5, 0}, kPartFirstArrow},  {{5, 14}, kPartFirstArrow},  {{5, 15}, kPartPageBefore},
        {{5, 91}, kPartPageBefore}, {{5, 92}, kPartThumb},       {{5, 108}, kPartThumb},
        {{5, 109}, kPartPageAfter}, {{5, 184}, kPartPageAfter},  {{5, 185}, kPartSecondArrow},
        {{5, 199}, kPartSecondArrow}, {{5, 200}, kPartNone},     {{20, 50}, kPartNone},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScrollPartAt(v, c.at), c.part) << c.at.x() << "," << c.at.y();

    // At the scroll limit the thumb reaches into the second arrow, which is tested first.
    const ScrollBarGeometry end = ComputeScrollBarGeometry({20, 200}, true, Info(0, 99, 10, 90));
    // The start is 15 + 90 x 170 / 99 = 169 and the thumb ends before 186, one row inside the
    // arrow that begins at 185. Testing the thumb first would take that row away from the arrow.
    EXPECT_EQ(end.thumb, QRect(0, 169, 20, 17));
    EXPECT_EQ(ScrollPartAt(end, {5, 185}), kPartSecondArrow);
    EXPECT_EQ(ScrollPartAt(end, {5, 184}), kPartThumb);

    // The horizontal bar is the same along x.
    const ScrollBarGeometry h = ComputeScrollBarGeometry({200, 20}, false, Info(0, 99, 10, 45));
    EXPECT_EQ(h.firstArrow, QRect(0, 0, 15, 20));
    EXPECT_EQ(h.secondArrow, QRect(185, 0, 15, 20));
    EXPECT_EQ(h.thumb, QRect(92, 0, 17, 20));
    EXPECT_EQ(ScrollPartAt(h, {100, 5}), kPartThumb);
    EXPECT_EQ(ScrollPartAt(h, {50, 5}), kPartPageBefore);

    // A drag moves the thumb and the page areas' inner edges with it.
    const ScrollBarGeometry dragged = ComputeScrollBarGeometry({20, 200}, true, Info(0, 99, 10, 45), 10);
    EXPECT_EQ(dragged.thumb, QRect(0, 102, 20, 17));
    EXPECT_EQ(dragged.pageBefore.height(), 87);
}

TEST(ScrollBarGeometry, BarsTooSmallForTheirArrowsHaveNoThumbAndNoPages)
{
    // Two arrows take 30 pixels, so a length of 30 leaves a track of exactly 0 and the other sizes
    // leave less. The test leaves open whether (5, 16) hits an arrow or nothing, as long as it is
    // not a page area.
    for (QSize size : {QSize(20, 20), QSize(0, 0), QSize(-5, -40), QSize(20, 30)}) {
        const ScrollBarGeometry g = ComputeScrollBarGeometry(size, true, Info(0, 99, 10, 50));
        EXPECT_EQ(g.thumbLength, 0);
        EXPECT_EQ(ScrollPartAt(g, {5, 16}) == kPartPageAfter || ScrollPartAt(g, {5, 16}) == kPartPageBefore, false)
            << size.width() << "x" << size.height();
    }
}

TEST(ScrollBarGeometry, DragPositionsAndLimits)
{
    // A drag changes the position by (t1 - t0) x nMax / track, truncated toward zero, but only
    // when the product is larger than the track; otherwise there is no value. One pixel gives 99,
    // under 170, and with a maximum of 170 it gives exactly 170, still not enough. Ten pixels back
    // from 50 give 990 / 170 = 5, so 45. The result is then held within the minimum and the scroll
    // limit: 85 + 58 becomes 90.
    struct Case {
        const char* what;
        ScrollInfo info;
        int t0, t1, track;
        std::optional<int> expected;
    } cases[] = {
        {"under one step", Info(0, 99, 10, 0), 15, 16, 170, std::nullopt},
        {"exactly the track is not more", Info(0, 170, 10, 0), 15, 16, 170, std::nullopt},
        {"forward: 5 x 99 / 170 = 2", Info(0, 99, 10, 0), 15, 20, 170, 2},
        {"backward: 50 - 10 x 99 / 170", Info(0, 99, 10, 50), 100, 90, 170, 45},
        {"at most the scroll limit", Info(0, 99, 10, 85), 15, 115, 170, 90},
        {"at least the minimum", Info(0, 99, 10, 3), 115, 15, 170, 0},
        {"no track", Info(0, 99, 10, 3), 15, 100, 0, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScrollDragPosition(c.info, c.t0, c.t1, c.track), c.expected) << c.what;
    // With a page the limit is nMax - nPage + 1, here 99 - 10 + 1 = 90. Without a page it is nMax
    // itself, 99 and not 100.
    EXPECT_EQ(ScrollLimit(Info(0, 99, 10, 0)), 90);
    EXPECT_EQ(ScrollLimit(Info(0, 99, 0, 0)), 99);
}

TEST(ScrollBarGeometry, AnOwnersAnswerToEachCode)
{
    // ScrollTargetPosition is the arithmetic an owner applies to a scroll message, and the paging
    // tests below use it in their handlers. The track value counts only for the two thumb codes:
    // SB_ENDSCROLL ignores its 3 and stays at 50, while SB_THUMBPOSITION takes 500 and is held to
    // 90.
    const ScrollInfo at50 = Info(0, 99, 10, 50);
    struct Case {
        int code, track, expected;
    } cases[] = {
        {SB_LINEUP, 0, 49},     {SB_LINEDOWN, 0, 51},   {SB_PAGEUP, 0, 40},
        {SB_PAGEDOWN, 0, 60},   {SB_THUMBTRACK, 77, 77}, {SB_THUMBPOSITION, 500, 90},
        {SB_TOP, 0, 0},         {SB_BOTTOM, 0, 90},     {SB_ENDSCROLL, 3, 50},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScrollTargetPosition(at50, c.code, c.track), c.expected) << c.code;
    EXPECT_EQ(ScrollTargetPosition(Info(0, 99, 10, 0), SB_LINEUP, 0), 0);
    EXPECT_EQ(ScrollTargetPosition(Info(0, -1, 0, 0), SB_LINEDOWN, 0), 0) << "an empty range stays";
}

TEST(ScrollBarApi, ScrollInfoPositionAndImages)
{
    CScrollBarEx bar;
    ScrollInfo info = Info(0, 99, 10, 5);
    info.fMask = SIF_RANGE;  // only the range is copied
    bar.SetScrollInfo(info);
    EXPECT_EQ(bar.GetScrollInfo().nMax, 99);
    EXPECT_EQ(bar.GetScrollInfo().nPage, 0);
    EXPECT_EQ(bar.GetScrollPos(), 0);
    info.fMask = SIF_ALL;
    bar.SetScrollInfo(info);
    EXPECT_EQ(bar.GetScrollInfo(SIF_PAGE).nPage, 10);
    EXPECT_EQ(bar.GetScrollInfo(SIF_PAGE).nMax, 0) << "fields outside the mask stay unfilled";
    // SetScrollPos accepts the whole range up to 99, not just up to the scroll limit of 90. A
    // refused value leaves the old position in place.
    EXPECT_TRUE(bar.SetScrollPos(99));
    EXPECT_FALSE(bar.SetScrollPos(100));
    EXPECT_FALSE(bar.SetScrollPos(-1));
    EXPECT_EQ(bar.GetScrollPos(), 99);
    int lo = 1, hi = 1;
    bar.GetScrollRange(&lo, &hi);
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 99);
    EXPECT_EQ(bar.GetScrollLimit(), 90);

    auto img = [] { return std::make_unique<draw::Image>(SolidImage(4, 4, Qt::red)); };
    // A false result does not mean that nothing changed. Without N the call stores nothing, but
    // with N and no D it keeps the images it was given and still returns false.
    EXPECT_FALSE(bar.SetBkImages(nullptr, img(), img(), img())) << "no N stores nothing";
    EXPECT_EQ(bar.GetBkImage(1), nullptr);
    EXPECT_FALSE(bar.SetBkImages(img(), nullptr, img(), nullptr)) << "no D";
    EXPECT_NE(bar.GetBkImage(0), nullptr);
    EXPECT_EQ(bar.GetBkImage(1), nullptr);
    EXPECT_NE(bar.GetBkImage(2), nullptr);
    EXPECT_TRUE(bar.SetThumbImages(img(), img(), img(), img()));
    // This pointer serves only to compare addresses. The bar owns the image, and the delete-old
    // call below drops it, so it must not be dereferenced after that.
    const draw::Image* oldH = bar.GetThumbImage(1);
    EXPECT_FALSE(bar.SetThumbImages(img(), nullptr, nullptr, img(), false));
    EXPECT_EQ(bar.GetThumbImage(1), oldH) << "without delete-old an image not given stays";
    EXPECT_FALSE(bar.SetThumbImages(img(), nullptr, nullptr, img(), true));
    EXPECT_EQ(bar.GetThumbImage(1), nullptr) << "delete-old drops them all first";
}

// ---- a bar in a skin window ----

const QColor kThumbN(255, 128, 0), kThumbH(0, 255, 255), kThumbS(255, 0, 255), kThumbD(60, 60, 60);
const QColor kArrowTop(10, 20, 30);

// Mouse points in these tests are host coordinates. The vertical bar starts at y = 0 and the
// horizontal one at x = 0, so the coordinate along the axis is the same in the host and in the
// bar. At position 0 the thumb covers 15..31 on that axis.
class ScrollBarTest : public ControlTest {
protected:
    // A vertical bar at (250, 0)-(270, 200) or a horizontal one at (0, 170)-(200, 190), with
    // images when asked; range 0..99, page 10.
    CScrollBarEx* Make(bool vertical, bool images, int ltupY = 0)
    {
        auto record = Window();
        // r refers to the control's entry inside record, so its fields have to be filled in before
        // Open gets the record.
        auto& r = AddControl<ControlKind::ScrollBarEx>(
            record, vertical ? skin::SkinRect{250, 0, 270, 200} : skin::SkinRect{0, 170, 200, 190});
        r.IsVertical = vertical;
        if (images) {
            const QSize size = vertical ? QSize(20, 200) : QSize(200, 20);
            QImage n = SolidImage(size.width(), size.height(), kN);
            // The first arrow's end of the normal image has a colour of its own.
            for (int y = 0; y < (vertical ? 15 : size.height()); ++y)
                for (int x = 0; x < (vertical ? size.width() : 15); ++x)
                    n.setPixel(x, y, kArrowTop.rgb());
            r.BkN = folder.Save("bn.bmp", n);
            r.BkH = folder.Save("bh.bmp", SolidImage(size.width(), size.height(), kH));
            r.BkS = folder.Save("bs.bmp", SolidImage(size.width(), size.height(), kS));
            r.BkD = folder.Save("bd.bmp", SolidImage(size.width(), size.height(), kD));
            r.ThumbN = folder.Save("tn.bmp", SolidImage(20, 20, kThumbN));
            r.ThumbH = folder.Save("th.bmp", SolidImage(20, 20, kThumbH));
            r.ThumbS = folder.Save("ts.bmp", SolidImage(20, 20, kThumbS));
            r.ThumbD = folder.Save("td.bmp", SolidImage(20, 20, kThumbD));
            r.LTUPy = QString::number(ltupY).toStdU16String();
        }
        Open(record);
        auto* bar = Child<CScrollBarEx>(0);
        // ASSERT_NE cannot be used here, because it returns without a value and this function
        // returns a pointer. Callers therefore assert on the result themselves.
        EXPECT_NE(bar, nullptr);
        if (bar)
            bar->SetScrollInfo(Info(0, 99, 10, 0));
        return bar;
    }

    // The messages with this scroll code.
    int Count(int code) const
    {
        int n = 0;
        for (const ScrollMessage& m : host->scrolls)
            n += m.low == code;
        return n;
    }
};

TEST_F(ScrollBarTest, HoldingAnArrowRepeatsAfterTheFirstDelayWhereverTheCursorGoes)
{
    auto* bar = Make(true, false);
    ASSERT_NE(bar, nullptr);
    QElapsedTimer clock;
    Press(host.get(), {260, 195});
    clock.start();
    ASSERT_EQ(host->scrolls.size(), 1u);
    EXPECT_EQ(host->scrolls[0].message, WM_VSCROLL);
    EXPECT_EQ(host->scrolls[0].low, SB_LINEDOWN);
    EXPECT_EQ(host->scrolls[0].from, bar);
    QTest::qWait(300);
    // On a busy machine the wait may overrun, so the check only applies while the time is still
    // clearly below the first delay.
    if (clock.elapsed() < 400)
        EXPECT_EQ(host->scrolls.size(), 1u) << "nothing before 400 ms";
    MoveTo(host.get(), {100, 100});  // off the bar: the repeat goes on
    QTest::qWait(750);
    const qint64 held = clock.elapsed();
    Release(host.get(), {100, 100});
    // First repeat at 500 ms, then one per 100 ms; generous for a loaded machine.
    const int repeats = int(host->scrolls.size()) - 1;
    EXPECT_GE(repeats, 2) << held << " ms";
    // Held for 1050 ms, for example, repeats at 500, 600 and so on up to 1000 make 6, and the
    // bound is 650 / 100 + 1 = 7.
    EXPECT_LE(repeats, int((held - 400) / 100) + 1) << held << " ms";
    EXPECT_EQ(Count(SB_LINEDOWN), int(host->scrolls.size()));
    EXPECT_FALSE(bar->IsRepeating());
    const size_t atRelease = host->scrolls.size();
    QTest::qWait(250);
    EXPECT_EQ(host->scrolls.size(), atRelease) << "the release stops the repeat";
    EXPECT_EQ(bar->GetScrollPos(), 0) << "the bar never moves itself";
}

TEST_F(ScrollBarTest, VerticalPageRepeatStopsWhenTheThumbReachesTheCursor)
{
    auto* bar = Make(true, false);
    ASSERT_NE(bar, nullptr);
    host->onScroll = [bar](int, int code, int pos, QWidget*) {
        bar->SetScrollPos(ScrollTargetPosition(bar->GetScrollInfo(), code, pos));
    };
    // Thumb bottom passes y = 150 at position 70: seven pages down from 0.
    Press(host.get(), {260, 150});
    QTest::qWaitFor([&] { return bar->GetScrollPos() == 70; }, 5000);
    // At position 60 the thumb covers rows 118..134, still above the cursor; at 70 it covers
    // 135..151 and holds it. This wait spans three repeat intervals, so paging that went on would
    // show up as an eighth SB_PAGEDOWN.
    QTest::qWait(350);
    Release(host.get(), {260, 150});
    EXPECT_EQ(bar->GetScrollPos(), 70);
    EXPECT_EQ(Count(SB_PAGEDOWN), 7);
}

TEST_F(ScrollBarTest, HorizontalPageRepeatGoesOnPastTheCursor)
{
    auto* bar = Make(false, false);
    ASSERT_NE(bar, nullptr);
    host->onScroll = [bar](int, int code, int pos, QWidget*) {
        bar->SetScrollPos(ScrollTargetPosition(bar->GetScrollInfo(), code, pos));
    };
    // The same press as the vertical bar's: a horizontal bar pages on to the scroll limit.
    Press(host.get(), {150, 180});
    // Nine pages of 10 bring the position to 90, where the handler's ScrollTargetPosition holds
    // it. A tenth message therefore proves that the bar keeps sending after the thumb has passed x
    // = 150 and the position has stopped changing.
    QTest::qWaitFor([&] { return Count(SB_PAGEDOWN) > 9; }, 5000);
    Release(host.get(), {150, 180});
    EXPECT_EQ(bar->GetScrollPos(), 90);
    EXPECT_GT(Count(SB_PAGEDOWN), 9);
    EXPECT_EQ(host->scrolls.front().message, WM_HSCROLL);
}

TEST_F(ScrollBarTest, ThumbDragTracksFromThePressCopyAndEndsWithTheOrientation)
{
    for (bool vertical : {true, false}) {
        SCOPED_TRACE(vertical ? "vertical" : "horizontal");
        auto* bar = Make(vertical, false);
        ASSERT_NE(bar, nullptr);
        // The handler captures this pass's bar, so it is installed again after each Make. It
        // reacts to SB_THUMBTRACK alone, which keeps the closing SB_ENDSCROLL from moving the bar.
        host->onScroll = [bar](int, int code, int pos, QWidget*) {
            if (code == SB_THUMBTRACK)
                bar->SetScrollPos(pos);
        };
        const QPoint thumb = vertical ? QPoint(260, 20) : QPoint(20, 180);
        const QPoint step = vertical ? QPoint(0, 1) : QPoint(1, 0);
        Press(host.get(), thumb);
        EXPECT_EQ(bar->PressedPart(), kPartThumb);
        EXPECT_TRUE(host->scrolls.empty()) << "a thumb press sends nothing";
        MoveTo(host.get(), thumb + step * 1);
        EXPECT_TRUE(host->scrolls.empty()) << "under one step only repaints";
        MoveTo(host.get(), thumb + step * 86);
        ASSERT_FALSE(host->scrolls.empty());
        EXPECT_EQ(host->scrolls.back().low, SB_THUMBTRACK);
        // 86 pixels of a 170-pixel track over a maximum of 99: position 50.
        EXPECT_EQ(host->scrolls.back().high, 50);
        EXPECT_EQ(bar->GetScrollPos(), 50);
        // Position 50 alone would put the thumb at 15 + 85 = 100. The expected 101 shows that it
        // is drawn from the position at the press plus the drag offset, so it follows the cursor
        // pixel by pixel. The offset has to return to 0 at the release, or the thumb would stay
        // shifted.
        EXPECT_EQ(bar->Geometry().thumbStart, 15 + 86) << "drawn where it was dragged";
        MoveTo(host.get(), thumb + step * 400);
        EXPECT_EQ(host->scrolls.back().high, 90) << "at most the scroll limit";
        Release(host.get(), thumb + step * 400);
        EXPECT_EQ(host->scrolls.back().low, SB_ENDSCROLL);
        EXPECT_EQ(host->scrolls.back().message, vertical ? WM_VSCROLL : WM_HSCROLL);
        EXPECT_EQ(bar->PressedPart(), kPartNone);
        EXPECT_EQ(bar->DragOffset(), 0);
    }
}

TEST_F(ScrollBarTest, LosingThePressEndsTheScrollAndStopsTimers)
{
    auto* bar = Make(true, false);
    ASSERT_NE(bar, nullptr);
    Press(host.get(), {260, 20});
    ASSERT_EQ(bar->PressedPart(), kPartThumb);
    // Disabling the bar takes the press away in the middle of a drag. The owner must still get
    // SB_ENDSCROLL, or it would never learn that tracking is over.
    bar->setEnabled(false);
    ASSERT_FALSE(host->scrolls.empty());
    EXPECT_EQ(host->scrolls.back().low, SB_ENDSCROLL);
    EXPECT_EQ(host->scrolls.back().message, WM_VSCROLL);
    Release(host.get(), {260, 20});
    bar->setEnabled(true);

    host->scrolls.clear();
    Press(host.get(), {260, 5});
    EXPECT_TRUE(bar->IsRepeating());
    bar->hide();
    EXPECT_FALSE(bar->IsRepeating());
    // The wait is longer than the 500 ms before a first repeat. The single message is the one sent
    // by the press, so losing an arrow press, unlike losing a drag, adds no SB_ENDSCROLL.
    QTest::qWait(600);
    EXPECT_EQ(host->scrolls.size(), 1u) << "no timer goes on without its press";
    Release(host.get(), {260, 5});
}

TEST_F(ScrollBarTest, ShowsEachPartsStateImage)
{
    auto* bar = Make(true, true);
    ASSERT_NE(bar, nullptr);
    const QPoint thumb(260, 20), track(260, 100), arrow(260, 5), arrowLow(260, 195);
    EXPECT_EQ(Shown(thumb), kThumbN);
    EXPECT_EQ(Shown(track), kN);
    EXPECT_EQ(Shown(arrow), kArrowTop) << "the first arrow is the image's first end";
    MoveTo(host.get(), thumb);
    EXPECT_EQ(Shown(thumb), kThumbH);
    EXPECT_EQ(Shown(track), kH) << "the bar is hovered";
    Press(host.get(), thumb);
    EXPECT_EQ(Shown(thumb), kThumbS);
    EXPECT_EQ(Shown(track), kS);
    Release(host.get(), thumb);
    MoveTo(host.get(), arrowLow);
    EXPECT_EQ(Shown(arrowLow), kH);
    // This colour exists only in the normal image, so seeing it proves that the first arrow is
    // still drawn from N while the second one uses H.
    EXPECT_EQ(Shown(arrow), kArrowTop) << "only the hovered arrow changes";
    Press(host.get(), arrowLow);
    EXPECT_EQ(Shown(arrowLow), kS);
    Release(host.get(), arrowLow);
    MoveTo(host.get(), {100, 100});
    EXPECT_EQ(Shown(thumb), kThumbN);
    bar->setEnabled(false);
    EXPECT_EQ(Shown(thumb), kThumbD);
    EXPECT_EQ(Shown(track), kD);
    EXPECT_EQ(Shown(arrow), kD);
}

TEST_F(ScrollBarTest, HiddenWhileHeldItComesBackUntouched)
{
    // The window minimized with the thumb held: the release and the mouse leaving come
    // where the bar never hears of them.
    auto* bar = Make(true, true);
    ASSERT_NE(bar, nullptr);
    const QPoint thumb(260, 20), track(260, 100);
    MoveTo(host.get(), thumb);
    Press(host.get(), thumb);
    ASSERT_EQ(Shown(thumb), kThumbS);
    host->hide();
    host->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
    // Both the press and the hover have to be forgotten on hiding: a press left over would show
    // kThumbS, a hover left over kThumbH.
    EXPECT_EQ(Shown(thumb), kThumbN);
    EXPECT_EQ(Shown(track), kN);
    Release(host.get(), thumb);
}

TEST_F(ScrollBarTest, TheUpOffsetShiftsTheFirstArrowImage)
{
    auto* bar = Make(true, true, 3);
    ASSERT_NE(bar, nullptr);
    bar->SetScrollPos(50);  // the thumb out of the way
    // The arrow's end is 15 rows high, so an offset of 3 puts it on rows 3..17. Row 16 would be
    // track without the offset, and row 18 is the first one below the shifted image. At position 0
    // the thumb would cover both.
    EXPECT_EQ(Shown({260, 16}), kArrowTop) << "the arrow's end drawn 3 pixels lower";
    EXPECT_EQ(Shown({260, 18}), kN);
}

TEST_F(ScrollBarTest, WithoutImagesTheBarIsDrawnInThePlatformsStyle)
{
    auto* bar = Make(true, false);
    ASSERT_NE(bar, nullptr);
    const QImage shown = Render(bar);
    // Row 22 lies on the thumb and row 150 in the page area after it. The mask drops the alpha
    // byte, so only a difference in colour counts.
    const QRgb thumb = shown.pixel(10, 22), page = shown.pixel(10, 150);
    EXPECT_NE(thumb & 0xFFFFFF, page & 0xFFFFFF) << "the thumb stands out of its track";
    QSet<QRgb> colours;
    for (int y = 0; y < shown.height(); ++y)
        colours.insert(shown.pixel(10, y) & 0xFFFFFF);
    EXPECT_GE(colours.size(), 3) << "never an empty rectangle";
}

TEST_F(ScrollBarTest, MissingImageFilesGiveAUsableBar)
{
    auto record = Window();
    auto& r = AddControl<ControlKind::ScrollBarEx>(record, {250, 0, 270, 200});
    r.IsVertical = 1;
    r.BkN = u"missing.bmp";
    r.ThumbN = u"missing.png";
    r.LTUPx = u"not a number";
    Open(record);
    auto* bar = Child<CScrollBarEx>(0);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetBkImage(0), nullptr);
    bar->SetScrollInfo(Info(0, 99, 10, 0));
    Press(host.get(), {260, 5});
    Release(host.get(), {260, 5});
    // The press sends SB_LINEUP although the position is already at its minimum, and the release
    // adds no message.
    ASSERT_EQ(host->scrolls.size(), 1u);
    EXPECT_EQ(host->scrolls[0].low, SB_LINEUP);
}

}  // namespace
