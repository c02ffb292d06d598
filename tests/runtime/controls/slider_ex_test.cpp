/*
 * Checks the free functions that turn a position into a thumb rectangle and a press or drag back
 * into a position, then a CSkinSliderEx in a skin window. The SliderTest cases send mouse input to
 * the host and compare its recorded scrolls and notifies, the slider's state and the pixels shown.
 * The slider moves itself and reports its old and new position, so no handler has to answer. Most
 * expected numbers rest on a range of 0..100 and a thumb of 10 on a length of 200, which leaves a
 * travel of 190.
 */
#include "runtime/controls/skin_slider_ex.h"

#include "control_fixture.h"

using namespace runtime;
using namespace testskin;
using skin::ControlKind;

namespace {

TEST(SliderGeometry, ThumbRectangle)
{
    // The offset in these rows is travel x position / 100, the travel being the client length less
    // the thumb length. A vertical slider counts from the bottom: 190 - 57 = 133. A thumb wider
    // than the slider makes the travel negative, so -2 x 50 / 100 = -1. Across the axis the
    // rectangle takes the client's size, which is why it is 20 high even without an image.
    struct Case {
        const char* what;
        QSize client, thumb;
        bool vertical;
        int min, max, pos;
        QRect expected;
    } cases[] = {
        {"190 x 30 / 100 = 57", {200, 20}, {10, 20}, false, 0, 100, 30, {57, 0, 10, 20}},
        {"the maximum at the top", {20, 200}, {20, 10}, true, 0, 100, 30, {0, 133, 20, 10}},
        {"vertical at the maximum", {20, 200}, {20, 10}, true, 0, 100, 100, {0, 0, 20, 10}},
        {"an empty range puts it at 0", {200, 20}, {10, 20}, false, 5, 5, 5, {0, 0, 10, 20}},
        {"a position past the range is not clamped", {200, 20}, {10, 20}, false, 0, 100, 150, {285, 0, 10, 20}},
        {"a thumb wider than the slider", {8, 20}, {10, 20}, false, 0, 100, 50, {-1, 0, 10, 20}},
        {"no thumb image", {200, 20}, {0, 0}, false, 0, 100, 50, {100, 0, 0, 20}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SliderThumbRect(c.client, c.thumb, c.vertical, c.min, c.max, c.pos), c.expected) << c.what;
}

TEST(SliderGeometry, ChannelPressBringsTheThumbCentreToTheCursor)
{
    // The distance from the thumb's centre to the cursor is converted to positions and truncated:
    // 180 - 138 = 42 rows, 42 x 100 / 190 = 22, and 30 - 22 = 8 because below means lower. No
    // value means that the press does not move the thumb. That covers the thumb itself, row 143
    // directly after its last row, and the slider's row 0.
    struct Case {
        const char* what;
        bool vertical;
        int pos;
        QPoint at;
        std::optional<int> expected;
    } cases[] = {
        // Vertical 20 x 200, thumb 10 high at position 30: rows 133..142, centre 138.
        {"below lowers the position", true, 30, {5, 180}, 8},
        {"above raises it", true, 30, {5, 50}, 76},
        {"on the thumb", true, 30, {5, 135}, std::nullopt},
        {"right at the thumb's bottom edge", true, 30, {5, 143}, std::nullopt},
        {"on the top edge", true, 30, {5, 0}, std::nullopt},
        {"clamped to the minimum", true, 5, {5, 199}, 0},
        // Horizontal 200 x 20, thumb 10 wide at 30: columns 57..66, centre 62.
        {"right of the thumb", false, 30, {150, 5}, 76},
        {"left of the thumb", false, 30, {20, 5}, 8},
        {"clamped to the maximum", false, 95, {199, 5}, 100},
    };
    for (const Case& c : cases) {
        const QSize client = c.vertical ? QSize(20, 200) : QSize(200, 20);
        const QSize thumb = c.vertical ? QSize(20, 10) : QSize(10, 20);
        EXPECT_EQ(SliderChannelPressPosition(client, thumb, c.vertical, 0, 100, c.pos, c.at), c.expected) << c.what;
    }
    EXPECT_EQ(SliderChannelPressPosition({20, 10}, {20, 10}, true, 0, 100, 30, {5, 5}), std::nullopt)
        << "a thumb as tall as the slider leaves no channel";
}

TEST(SliderGeometry, DragFollowsTheCursorWithinTheChannel)
{
    // The position is worked out from the thumb's place after that has been limited to 0..190, so
    // the two results agree. Up 19 rows gives 133 - 19 = 114, then 114 x 100 / 190 = 60, and
    // counted from the bottom 100 - 60 = 40.
    struct Case {
        const char* what;
        bool vertical;
        int delta;
        int top;  // along the axis
        int position;
    } cases[] = {
        // From position 30: vertical thumb at 133, horizontal at 57.
        {"up 19 rows", true, -19, 114, 40},
        {"to the top is the maximum", true, -133, 0, 100},
        {"past the top", true, -500, 0, 100},
        {"to the bottom is the minimum", true, 100, 190, 0},
        {"right 19 columns", false, 19, 76, 40},
        {"to the left end is the minimum", false, -57, 0, 0},
        {"to the right end is the maximum", false, 500, 190, 100},
        {"no move keeps the position", false, 0, 57, 30},
    };
    for (const Case& c : cases) {
        const QSize client = c.vertical ? QSize(20, 200) : QSize(200, 20);
        const QSize thumb = c.vertical ? QSize(20, 10) : QSize(10, 20);
        const SliderDrag d = SliderDragTo(client, thumb, c.vertical, 0, 100, 30, c.delta);
        EXPECT_EQ(c.vertical ? d.thumb.y() : d.thumb.x(), c.top) << c.what;
        EXPECT_EQ(d.position, c.position) << c.what;
    }
    // Degenerate sizes give a position, never a division by zero.
    EXPECT_EQ(SliderDragTo({10, 20}, {10, 20}, false, 0, 100, 30, 3).position, 0);
    EXPECT_EQ(SliderDragTo({0, 0}, {0, 0}, true, 0, 0, 0, 3).position, 0);
}

// ---- a slider in a skin window ----

const QColor kThumbN(255, 128, 0), kThumbH(0, 255, 255), kThumbS(255, 255, 255), kThumbD(60, 60, 60);

// The horizontal slider starts at x = 20 in the host, so the tests write 20 + 60 for its column
// 60. The vertical one starts at y = 0, where host rows and slider rows are the same.
class SliderTest : public ControlTest {
protected:
    // Horizontal at (20, 20)-(220, 40) or vertical at (250, 0)-(270, 200), thumb images
    // 10 x 20 (20 x 10 vertical).
    CSkinSliderEx* Make(bool vertical, bool toolTip = false)
    {
        auto record = Window();
        auto& r = AddControl<ControlKind::SliderEx>(
            record, vertical ? skin::SkinRect{250, 0, 270, 200} : skin::SkinRect{20, 20, 220, 40});
        r.IsVertical = vertical;
        r.UseToolTip = toolTip;
        const QSize t = vertical ? QSize(20, 10) : QSize(10, 20);
        r.ThumbN = folder.Save("tn.bmp", SolidImage(t.width(), t.height(), kThumbN));
        r.ThumbH = folder.Save("th.bmp", SolidImage(t.width(), t.height(), kThumbH));
        r.ThumbS = folder.Save("ts.bmp", SolidImage(t.width(), t.height(), kThumbS));
        r.ThumbD = folder.Save("td.bmp", SolidImage(t.width(), t.height(), kThumbD));
        Open(record);
        auto* slider = Child<CSkinSliderEx>(0);
        EXPECT_NE(slider, nullptr);
        // The tests count from this position: the thumb then covers columns 57..66, or rows
        // 133..142 when vertical. The slider exists only after Open, so the position cannot be set
        // earlier.
        if (slider)
            slider->SetPos(30);
        return slider;
    }
};

TEST_F(SliderTest, PressBelowTheThumbOfAVerticalSliderLowersItAndStartsADrag)
{
    auto* slider = Make(true);
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->GetThumbRect(), QRect(0, 133, 20, 10));
    Press(host.get(), {260, 180});
    ASSERT_EQ(host->scrolls.size(), 1u);
    EXPECT_EQ(host->scrolls[0].message, WM_VSCROLL);
    EXPECT_EQ(host->scrolls[0].low, 30) << "the previous position";
    EXPECT_EQ(host->scrolls[0].high, 8) << "the new position";
    EXPECT_EQ(host->scrolls[0].from, slider);
    EXPECT_EQ(slider->GetPos(), 8);
    EXPECT_TRUE(slider->IsDragging()) << "the thumb came to the cursor: the press drags it";
    // At position 8 the thumb starts at 190 - 15 = 175, with its centre on the pressed row 180.
    // Moving 19 rows down asks for 194, but the thumb stops at 190, which is position 0.
    MoveTo(host.get(), {260, 199});
    EXPECT_EQ(slider->GetPos(), 0);
    EXPECT_EQ(host->scrolls.back().low, 8);
    EXPECT_EQ(host->scrolls.back().high, 0);
    Release(host.get(), {260, 199});
    EXPECT_FALSE(slider->IsDragging());
    ASSERT_EQ(host->notifies.size(), 1u);
    EXPECT_EQ(host->notifies[0].code, NM_RELEASEDCAPTURE);
    EXPECT_EQ(host->notifies[0].hwndFrom, slider);
}

TEST_F(SliderTest, DraggingTheThumbSendsEachChangeOnce)
{
    auto* slider = Make(false);
    ASSERT_NE(slider, nullptr);
    Press(host.get(), {20 + 60, 30});  // on the thumb (57..66)
    EXPECT_TRUE(host->scrolls.empty());
    EXPECT_TRUE(slider->IsDragging());
    EXPECT_EQ(slider->ThumbState(), 2) << "S while the cursor is on the dragged thumb";
    // 19 columns to the right move the thumb from 57 to 76, and 76 x 100 / 190 = 40.
    MoveTo(host.get(), {20 + 79, 30});
    ASSERT_EQ(host->scrolls.size(), 1u);
    EXPECT_EQ(host->scrolls[0].message, WM_HSCROLL);
    EXPECT_EQ(host->scrolls[0].low, 30);
    EXPECT_EQ(host->scrolls[0].high, 40);
    MoveTo(host.get(), {20 + 79, 35});  // no change along the axis, no message
    EXPECT_EQ(host->scrolls.size(), 1u);
    // Leaving the slider sideways does not end the drag. Only x decides the position, which stays
    // 40, while y takes the cursor off the thumb and changes its state.
    MoveTo(host.get(), {20 + 79, 120});
    EXPECT_EQ(slider->ThumbState(), 1) << "H while dragged off the thumb";
    Release(host.get(), {20 + 79, 120});
    EXPECT_EQ(slider->GetPos(), 40);
}

TEST_F(SliderTest, ToolTipShowsThePositionWithinTheRange)
{
    auto* slider = Make(false, true);
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->ToolTipText(), "30");
    // The widget's own tool tip is filled in when the mouse moves over the slider, so the move has
    // to come before the check.
    MoveTo(host.get(), {100, 30});
    EXPECT_EQ(slider->toolTip(), "30");
    // SetPos does not clamp to the range. The text goes empty for such a position, where a clamped
    // one would read 100.
    slider->SetPos(150);
    EXPECT_EQ(slider->ToolTipText(), "");
    slider->SetPos(-1);
    EXPECT_EQ(slider->ToolTipText(), "");
    slider->SetPos(100);
    host->tipReplacement = QStringLiteral("full");
    EXPECT_EQ(slider->ToolTipText(), "full") << "the parent may replace the text";
    // tipReplacement is still set here, so the empty text also shows that the replacement is not
    // applied once the position is switched off.
    slider->EnableToolTip(true, false);
    EXPECT_EQ(slider->ToolTipText(), "") << "without the position the text is empty";
}

TEST_F(SliderTest, HiddenWhileTheThumbIsHeldItComesBackUntouched)
{
    // The window minimized during a drag: the release and the mouse leaving come where the
    // slider never hears of them.
    auto* slider = Make(false);
    ASSERT_NE(slider, nullptr);
    const QPoint thumb(20 + 60, 30);
    MoveTo(host.get(), thumb);
    Press(host.get(), thumb);
    ASSERT_EQ(Shown({20 + 58, 30}), kThumbS);
    host->hide();
    host->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
    // Hiding has to drop the drag as well as the hover, since either one left over would show
    // kThumbS or kThumbH.
    EXPECT_EQ(Shown({20 + 58, 30}), kThumbN);
    Release(host.get(), thumb);
}

TEST_F(SliderTest, PaintsChannelMarkAndThumbByState)
{
    auto* slider = Make(false);
    ASSERT_NE(slider, nullptr);
    // Channel N right of the mark, the H image left of it (the thumb's centre at 62).
    EXPECT_EQ(Shown({20 + 150, 30}), kN);
    // The mark runs from column 0 to the thumb's centre, so column 30 is inside it and column 150
    // is not.
    EXPECT_EQ(Shown({20 + 30, 30}), kH);
    EXPECT_EQ(Shown({20 + 58, 30}), kThumbN);
    MoveTo(host.get(), {20 + 60, 30});
    EXPECT_EQ(Shown({20 + 58, 30}), kThumbH);
    Press(host.get(), {20 + 60, 30});
    EXPECT_EQ(Shown({20 + 58, 30}), kThumbS);
    Release(host.get(), {20 + 60, 30});
    MoveTo(host.get(), {150, 150});
    slider->SetExtendedStyle(SLDEX_PROGRESS);
    EXPECT_EQ(Shown({20 + 30, 30}), kN) << "the Progress style marks the progress share, which is 0";
    // SetExtendedStyle returns the style it replaces, so this call checks the old value and also
    // brings back the mark that follows the thumb.
    EXPECT_EQ(slider->SetExtendedStyle(0), SLDEX_PROGRESS);
    EXPECT_EQ(Shown({20 + 30, 30}), kH);
    slider->SetUseMark(false);
    EXPECT_EQ(Shown({20 + 30, 30}), kN) << "no mark without the flag";
    slider->setEnabled(false);
    EXPECT_EQ(Shown({20 + 150, 30}), kD);
    EXPECT_EQ(Shown({20 + 58, 30}), kThumbD);
}

TEST_F(SliderTest, VerticalMarkLiesBelowTheThumbAndItsMagentaIsTransparent)
{
    auto record = Window();
    auto& r = AddControl<ControlKind::SliderEx>(record, {250, 0, 270, 200});
    r.IsVertical = 1;
    QImage thumb = SolidImage(20, 10, kThumbN);
    // The image's top row lands on slider row 133. That is above the centre at 138, outside the
    // mark, so the channel seen through it is N and not H.
    for (int x = 0; x < 20; ++x)
        thumb.setPixel(x, 0, kMagenta);
    r.ThumbN = folder.Save("tn.bmp", thumb);
    Open(record);
    auto* slider = Child<CSkinSliderEx>(0);
    ASSERT_NE(slider, nullptr);
    slider->SetPos(30);  // rows 133..142, centre 138
    EXPECT_EQ(Shown({260, 170}), kH) << "the marked part runs from the thumb down";
    EXPECT_EQ(Shown({260, 100}), kN);
    EXPECT_EQ(Shown({260, 140}), kThumbN);
    EXPECT_EQ(Shown({260, 133}), kN) << "magenta thumb pixels let the channel through";
}

TEST_F(SliderTest, MissingImagesLeaveAUsableSlider)
{
    auto record = Window();
    auto& r = AddControl<ControlKind::SliderEx>(record, {20, 20, 220, 40});
    r.ThumbN = u"missing.bmp";
    r.ExtendedStyle = 2;
    Open(record);
    auto* slider = Child<CSkinSliderEx>(0);
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->ExtendedStyle(), SLDEX_SPLITPROGRESS);
    EXPECT_EQ(slider->ThumbSize(), QSize(0, 0));
    slider->SetPos(30);
    Press(host.get(), {20 + 150, 30});
    Release(host.get(), {20 + 150, 30});
    ASSERT_EQ(host->scrolls.size(), 1u);
    // Without a thumb image the thumb has no length, so the travel is the full 200 and the thumb
    // sits at column 60. The press gives 90 x 100 / 200 = 45 and the new position 75. The release
    // sends no second scroll message.
    EXPECT_EQ(host->scrolls[0].high, 30 + (150 - 60) * 100 / 200);
}

}  // namespace
