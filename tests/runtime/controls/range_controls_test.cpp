// The range controls on hand-made skins: the slider's marked part and thumb, the progress bar's
// fill and text, the spin's halves and buddy, the hot key's text and the IP address fields.

#include "runtime/controls/skin_edit.h"
#include "runtime/controls/skin_hotkey.h"
#include "runtime/controls/skin_ipaddress.h"
#include "runtime/controls/skin_progress.h"
#include "runtime/controls/skin_slider.h"
#include "runtime/controls/skin_spin.h"
#include "runtime/wnd/test_wnd.h"

#include "control_fixture.h"

#include <QFile>
#include <QLineEdit>

using namespace runtime;
using namespace testskin;
using skin::ControlKind;

namespace {

// Four colours that differ from one another and from the transparent magenta, so one sampled pixel
// tells which of the four thumb bitmaps was drawn.
const QColor kThumbN(0, 255, 0), kThumbH(0, 255, 255), kThumbS(255, 255, 0), kThumbD(128, 128, 128);

// A thumb bitmap of one colour whose top half (left half when `leftHalf`) is magenta, the
// transparent colour, so the channel under it shows where it splits.
QImage ThumbImage(int w, int h, QColor colour, bool leftHalf)
{
    QImage image = SolidImage(w, h, colour);
    // For a 10 by 20 bitmap the default form clears rows 0 to 9 and the `leftHalf` form clears
    // columns 0 to 4. The quarter at the bottom right keeps its colour in both, and ThumbMiddle
    // relies on that.
    for (int y = 0; y < (leftHalf ? h : h / 2); ++y)
        for (int x = 0; x < (leftHalf ? w / 2 : w); ++x)
            image.setPixel(x, y, kMagenta);
    return image;
}

// All three channels must be low, so black text counts while a strong single colour, such as the
// bar's blue of 250, does not.
bool IsDark(QRgb c) { return qRed(c) < 90 && qGreen(c) < 90 && qBlue(c) < 90; }

// Adds bitmaps and pixel checks to ControlTest. A test saves its images into `folder`, fills a
// record that names them, and opens it last; after that it reaches the controls with Child by
// their index in the record.
class RangeTest : public ControlTest {
protected:
    // A button an earlier test left held would make every press here a second button.
    HostWnd& Open(const skin::WindowRecord& record)
    {
        // The window is opened before the loop because a release has to be sent to some widget,
        // while the button state itself belongs to the application and outlives the window that
        // saw the press. The point (299, 199) lies outside the control rectangles these tests use,
        // so the extra release clicks nothing.
        HostWnd& window = ControlTest::Open(record);
        for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
            if (QGuiApplication::mouseButtons() & b)
                Release(&window, {299, 199}, b);
        EXPECT_EQ(QGuiApplication::mouseButtons(), Qt::NoButton);
        return window;
    }

    // Normal and disabled images that tell each pixel's place (tags 1 and 2).
    skin::WindowRecord PositionWindow()
    {
        // A position image stores a pixel's x modulo 256 in red, its y modulo 256 in green and the
        // tag in blue. Window pixel (270, 40) of the normal image is therefore (14, 40, 1), and a
        // cut taken from the wrong place shows as a wrong colour.
        auto w = MakeWindow(u"IDW_HOST", folder.Save("n.bmp", PositionImage(300, 200, 1)),
                            folder.Save("base.bmp", SolidImage(300, 200, kBase)));
        // This image does double duty: disabled controls draw from it, and a slider takes the
        // marked part of its channel from it. Tag 2 is expected in both cases.
        w.BkD = folder.Save("d.bmp", PositionImage(300, 200, 2));
        return w;
    }

    // Call this after setting `IsVertical`, which decides whether the left or the top half of each
    // thumb is transparent.
    void NameThumbs(skin::SliderRecord& r)
    {
        // Only the exact value 1 counts as vertical, the same rule the slider is held to when its
        // record says 2.
        const bool vertical = r.IsVertical == 1;
        r.ThumbN = folder.Save("tn.bmp", ThumbImage(10, 20, kThumbN, vertical));
        r.ThumbH = folder.Save("th.bmp", ThumbImage(10, 20, kThumbH, vertical));
        r.ThumbS = folder.Save("ts.bmp", ThumbImage(10, 20, kThumbS, vertical));
        r.ThumbD = folder.Save("td.bmp", ThumbImage(10, 20, kThumbD, vertical));
    }

    // A file of the first `bytes` bytes of a real bitmap, or of text.
    std::u16string BrokenFile(const QString& name, bool truncated)
    {
        // The name is appended to the folder path with nothing between them, so the path has to
        // end in a separator.
        QFile f(folder.path() + name);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        if (truncated) {
            folder.Save("whole.bmp", SolidImage(20, 20, kThumbN));
            QFile whole(folder.path() + "whole.bmp");
            EXPECT_TRUE(whole.open(QIODevice::ReadOnly));
            // A bitmap starts with a 14-byte file header followed by an info header of its own, so
            // 40 bytes normally end inside the headers, before any pixel data.
            f.write(whole.read(40));
        } else {
            f.write("this is not a bitmap\n");
        }
        // Both QFile objects close as the function returns, which flushes the written bytes before
        // a window tries to load the file.
        return U(name);
    }

    // Where the slider's pixels come from, outside its thumb: the marked image (tag 2) before the
    // thumb centre and the normal one (tag 1) from it on, each at its own window position.
    void ExpectChannelSplitAtThumbCentre(CSkinSlider* slider)
    {
        // The picture is in window coordinates, while ThumbRect and the x and y of the loop are
        // relative to the slider. Adding the slider's top left corner takes one to the other.
        const QImage shown = Render(host.get());
        const QRect g = slider->geometry(), thumb = slider->ThumbRect();
        const bool vertical = slider->IsVertical();
        // Whole-number halving fixes which side the middle pixel falls on: a thumb at 70 that is
        // 10 wide has its centre at 75, so pixel 74 must be marked and pixel 75 normal.
        const int centre = vertical ? thumb.y() + thumb.height() / 2 : thumb.x() + thumb.width() / 2;
        EXPECT_EQ(slider->ThumbCentre(), centre);
        // Through the thumb's transparent half (away from its edge) the channel shows too.
        const QRect clear = vertical ? QRect(thumb.x(), thumb.y(), thumb.width() / 2 - 1, thumb.height())
                                     : QRect(thumb.x(), thumb.y(), thumb.width(), thumb.height() / 2 - 1);
        // Counts the compared pixels, so that a thumb rectangle covering most of the slider cannot
        // make the check pass by skipping nearly everything.
        int checked = 0;
        for (int y = 0; y < g.height(); ++y)
            for (int x = 0; x < g.width(); ++x) {
                // Skips the coloured half of the thumb and the line next to it. For a 10 by 20
                // thumb, 9 rows stay in the check when horizontal and 4 columns when vertical.
                if (thumb.contains(x, y) && !clear.contains(x, y))
                    continue;
                const int along = vertical ? y : x;
                const QPoint at = g.topLeft() + QPoint(x, y);
                // The expected colour uses the window position, not the slider's own: the first
                // pixel of a slider at (20, 40) must be (20, 40, 2) when the thumb is further
                // along.
                const QRgb expected = qRgb(at.x() % 256, at.y() % 256, along < centre ? 2 : 1);
                // The first wrong pixel ends the scan, which avoids thousands of messages. An
                // ASSERT returns from this helper only, so the calling test carries on with its
                // next step.
                ASSERT_TRUE(SameRgb(shown.pixel(at), expected))
                    << "at " << x << "," << y << " centre " << centre << " got " << std::hex << shown.pixel(at);
                ++checked;
            }
        EXPECT_GT(checked, g.width() * g.height() / 2);
    }

    // Returns the window's colour at three quarters of the thumb's width and height, for example
    // at offset (7, 15) in a 10 by 20 thumb. The slider's position is added because Shown takes
    // window coordinates.
    QColor ThumbMiddle(CSkinSlider* slider)
    {
        const QRect t = slider->ThumbRect().translated(slider->pos());
        // The bottom-right quarter of the thumb bitmap is its colour in either form.
        return Shown(t.topLeft() + QPoint(t.width() * 3 / 4, t.height() * 3 / 4));
    }
};

// ---- slider ----

TEST_F(RangeTest, SliderMarkedPartEndsAtTheThumbCentreAndFollowsADrag)
{
    // Each drag moves along one axis only, so the sum of its x and y is the distance the thumb has
    // to travel in either orientation.
    struct Case {
        const char* name;
        int vertical;
        skin::SkinRect rect;
        QPoint drag;
    } cases[] = {
        {"horizontal", 0, {20, 40, 220, 70}, {60, 0}},
        {"vertical", 1, {240, 10, 270, 190}, {0, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto record = PositionWindow();
        auto& r = AddControl<ControlKind::Slider>(record, c.rect);
        // The orientation has to be set before NameThumbs reads it.
        r.IsVertical = c.vertical;
        NameThumbs(r);
        Open(record);
        auto* slider = Child<CSkinSlider>(0);
        ASSERT_NE(slider, nullptr);
        EXPECT_EQ(slider->IsVertical(), c.vertical == 1);
        slider->setValue(40);
        // Checked at rest first, so a failure after the drag points at the drag and not at the
        // first layout.
        ExpectChannelSplitAtThumbCentre(slider);
        const int before = slider->ThumbCentre();
        EXPECT_EQ(ThumbMiddle(slider), kThumbN);

        // Hovering shows no other thumb; only a drag shows the pressed one.
        const QPoint grip = slider->ThumbRect().center() + slider->pos();
        MoveTo(host.get(), grip);
        EXPECT_EQ(ThumbMiddle(slider), kThumbN);
        // The grip was read after setValue had moved the thumb. Pressing beside the thumb would
        // page instead of starting a drag, and isSliderDown would stay false.
        Press(host.get(), grip);
        ASSERT_TRUE(slider->isSliderDown());
        EXPECT_EQ(ThumbMiddle(slider), kThumbS);
        MoveTo(host.get(), grip + c.drag);
        EXPECT_GT(slider->value(), 40) << "down and right are towards the maximum";
        EXPECT_EQ(ThumbMiddle(slider), kThumbS);
        ExpectChannelSplitAtThumbCentre(slider);
        // A slider's value is a whole number, so the thumb stops at the nearest step and cannot
        // follow the mouse to the pixel. Three pixels are allowed for that.
        EXPECT_NEAR(slider->ThumbCentre() - before, c.drag.x() + c.drag.y(), 3);
        Release(host.get(), grip + c.drag);
        // The mouse is still over the thumb here, so this also shows that a release goes back to
        // the normal bitmap and not to the hover one.
        EXPECT_EQ(ThumbMiddle(slider), kThumbN);
        ExpectChannelSplitAtThumbCentre(slider);

        slider->setEnabled(false);
        EXPECT_EQ(ThumbMiddle(slider), kThumbD);
    }
}

// Both halves of the test hide the window with the button down and check the slider before any
// release is sent, so only the hiding can have ended the drag or the paging.
TEST_F(RangeTest, SliderHiddenWhileHeldEndsItsDragAndItsPaging)
{
    // The window minimized with the button held on the thumb, or on the channel (which pages
    // on while held): the button comes up where the slider never hears of it.
    auto record = PositionWindow();
    auto& r = AddControl<ControlKind::Slider>(record, {20, 40, 220, 70});
    NameThumbs(r);
    Open(record);
    auto* slider = Child<CSkinSlider>(0);
    ASSERT_NE(slider, nullptr);
    slider->setValue(40);
    const QPoint grip = slider->ThumbRect().center() + slider->pos();
    Press(host.get(), grip);
    ASSERT_TRUE(slider->isSliderDown());
    host->hide();
    host->show();
    // The pixel check below reads the window, which has to be on screen again first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
    EXPECT_FALSE(slider->isSliderDown());
    EXPECT_EQ(ThumbMiddle(slider), kThumbN);
    // Brings the application's button state back to none; otherwise the next Press would be a
    // second button.
    Release(host.get(), grip);

    // Four pixels from the far end is well past a thumb at value 40, so this press lands on the
    // channel and pages upwards.
    const QPoint channel(slider->pos() + QPoint(slider->width() - 4, slider->height() / 2));
    Press(host.get(), channel);
    const int paged = slider->value();
    ASSERT_GT(paged, 40);
    host->hide();
    // QAbstractSlider waits 500 ms by default before the first repeat, so 800 ms is long enough
    // for a forgotten repeat to show. The shorter wait after the window returns catches one that
    // starts again on show.
    QTest::qWait(800);
    host->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
    QTest::qWait(300);
    EXPECT_EQ(slider->value(), paged) << "no paging goes on without its press";
    Release(host.get(), channel);
}

TEST_F(RangeTest, SliderWithoutMarkShowsTheNormalImageOnly)
{
    auto record = PositionWindow();
    auto& r = AddControl<ControlKind::Slider>(record, {20, 40, 220, 70});
    // With the mark switched off the tag must be 1 on both sides of the thumb. At value 70 the
    // long stretch before the thumb would otherwise show tag 2.
    r.IsUseMark = 0;
    NameThumbs(r);
    Open(record);
    auto* slider = Child<CSkinSlider>(0);
    ASSERT_NE(slider, nullptr);
    slider->setValue(70);
    const QImage shown = Render(host.get());
    const QRect thumb = slider->ThumbRect().translated(slider->pos());
    // Row 45 runs through the slider, which covers rows 40 to 69. Columns under the thumb are left
    // out because its bitmap may cover the channel there.
    for (int x = 20; x < 220; ++x)
        if (!thumb.contains(x, 45))
            ASSERT_EQ(qBlue(shown.pixel(x, 45)), 1) << x;
}

// A thumb bitmap that does not load leaves the platform's own thumb, which still drags.
TEST_F(RangeTest, SliderWithoutLoadableThumbDrawsAPlainThumbThatDrags)
{
    for (const char* kind : {"missing", "truncated", "text"}) {
        SCOPED_TRACE(kind);
        auto record = PositionWindow();
        auto& r = AddControl<ControlKind::Slider>(record, {20, 40, 220, 70});
        r.IsVertical = 2;  // not exactly 1: horizontal
        const std::string k = kind;
        // The name in the first case is never saved, so the file does not exist. The other two
        // files exist but hold no complete bitmap, which takes loading down a different path to
        // the same result.
        r.ThumbN = k == "missing" ? u"nowhere.bmp" : BrokenFile(QString::fromStdString(k) + ".bmp", k == "truncated");
        Open(record);
        auto* slider = Child<CSkinSlider>(0);
        ASSERT_NE(slider, nullptr);
        EXPECT_FALSE(slider->IsVertical());
        // An index of -1 means that no thumb bitmap is in use.
        EXPECT_EQ(slider->ThumbImageIndex(), -1);
        const QRect t = slider->ThumbRect().translated(slider->pos());
        // An empty rectangle would leave nothing to press and would make the pixel count below
        // meaningless.
        ASSERT_FALSE(t.isEmpty());
        // Something other than the channel is drawn inside the thumb rectangle.
        const QImage shown = Render(host.get());
        int thumbPixels = 0;
        for (int y = t.top(); y <= t.bottom(); ++y)
            for (int x = t.left(); x <= t.right(); ++x) {
                const QRgb p = shown.pixel(x, y);
                // Counts a pixel unless it is exactly what the window image has at that place.
                // Allowing blue up to 2 accepts the normal and the marked channel alike, so the
                // split under the thumb is not mistaken for a thumb.
                thumbPixels += !(qRed(p) == x % 256 && qGreen(p) == y % 256 && qBlue(p) <= 2);
            }
        // A third is enough because the look of the platform's thumb varies with the style and may
        // leave corners or edges open.
        EXPECT_GT(thumbPixels, t.width() * t.height() / 3);
        Press(host.get(), t.center());
        MoveTo(host.get(), t.center() + QPoint(80, 0));
        Release(host.get(), t.center() + QPoint(80, 0));
        EXPECT_GT(slider->value(), 20);
    }
}

// ---- progress bar ----

TEST_F(RangeTest, ProgressFillsThirtyPercentFromTheStartWithItsTextOnRequest)
{
    // Only the first column (or row) of the bar image is used: the rest is magenta.
    QImage barH = SolidImage(3, 10, QColor(kMagenta));
    // Green climbs from 100 to 235 in steps of 15 down the column, so an image drawn upside down
    // or from another column gives itself away. Red 0 and blue 250 stay constant and identify the
    // bar as a whole.
    for (int y = 0; y < 10; ++y)
        barH.setPixel(0, y, qRgb(0, 100 + 15 * y, 250));
    QImage barV = SolidImage(10, 3, QColor(kMagenta));
    // The same ramp laid along the first row, for the bar that fills upwards.
    for (int x = 0; x < 10; ++x)
        barV.setPixel(x, 0, qRgb(0, 100 + 15 * x, 250));
    struct Case {
        const char* name;
        int vertical, showText;
        skin::SkinRect rect;
    } cases[] = {
        {"horizontal", 0, 0, {20, 20, 220, 40}},
        {"horizontal with text", 0, 1, {20, 20, 220, 40}},
        {"vertical", 1, 0, {240, 10, 260, 110}},
        {"vertical with text", 1, 1, {240, 10, 260, 110}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto record = Window();
        auto& r = AddControl<ControlKind::Progress>(record, c.rect);
        r.IsVertical = c.vertical;
        r.IsShowText = c.showText;
        r.Thumb = folder.Save(c.vertical ? "barv.bmp" : "barh.bmp", c.vertical ? barV : barH);
        Open(record);
        auto* bar = Child<CSkinProgress>(0);
        ASSERT_NE(bar, nullptr);
        bar->setValue(30);
        const QImage shown = Render(bar);
        const int w = bar->width(), h = bar->height();
        // Starting below any green value lets the first sample pass the order check.
        int dark = 0, lastGreen = -1;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const QRgb p = shown.pixel(x, y);
                if (IsDark(p)) {
                    ++dark;
                    // The bounds depend on the bar's shape. For the vertical bar of 20 by 100 they
                    // allow dark pixels in rows 26 to 74 only, which keeps the text away from both
                    // ends.
                    EXPECT_LT(std::abs(2 * x - w), std::max(w, 60)) << "text away from the middle";
                    EXPECT_LT(std::abs(2 * y - h), std::max(h / 2, 40));
                    continue;
                }
                // Leaves out the pixels less than 30 columns and 20 rows from the middle, where
                // soft glyph edges mix text and background. On the 200 by 20 bar these are columns
                // 71 to 129.
                if (c.showText && (std::abs(2 * x - w) < 60 && std::abs(2 * y - h) < 40))
                    continue;  // antialiased text edges
                // At 30 percent a bar 200 wide is filled in columns 0 to 59, and one 100 high in
                // rows 70 to 99, so a vertical bar grows from the bottom.
                const bool filled = c.vertical ? y >= h - h * 30 / 100 : x < w * 30 / 100;
                if (!filled) {
                    ASSERT_TRUE(SameRgb(p, kN.rgb())) << x << "," << y;
                    continue;
                }
                ASSERT_EQ(qBlue(p), 250) << x << "," << y;
                ASSERT_EQ(qRed(p), 0) << x << "," << y;
                // Across the bar, the image's first column (row) in order.
                const int across = c.vertical ? x : y;
                // Samples one line at the start of the fill: column 0 when horizontal, the bottom
                // row when vertical. The loops visit that line in rising order, so each green
                // value is compared with its neighbour's.
                if ((c.vertical ? y : x) == (c.vertical ? h - 1 : 0)) {
                    // Equal values are accepted because the 10 pixels of the image are spread over
                    // the 20 of the bar.
                    EXPECT_GE(qGreen(p), lastGreen) << across;
                    lastGreen = qGreen(p);
                }
            }
        if (c.showText)
            EXPECT_GT(dark, 5);
        else
            EXPECT_EQ(dark, 0);
    }
}

// The record keeps its default for `IsShowText`, so the first check also fixes that default as on.
TEST_F(RangeTest, ProgressTextIsTheCurrentPercentage)
{
    auto record = Window();
    AddControl<ControlKind::Progress>(record, {20, 20, 220, 40});
    Open(record);
    auto* bar = Child<CSkinProgress>(0);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->ShowText());
    EXPECT_EQ(bar->value(), 0);
    // Positions outside 0 to 100 are refused; the bar never draws past its ends.
    for (int v : {-5, 150})
        bar->setValue(v);
    // The old value stays: 150 is not cut down to 100, nor -5 raised to 0. Only values inside the
    // range take effect.
    EXPECT_EQ(bar->value(), 0);
    bar->setValue(100);
    // At the top of the range the fill must equal the whole bar, with no strip lost to rounding.
    EXPECT_EQ(bar->FilledRect(), bar->rect());
    EXPECT_EQ(bar->Percent(), 100);
}

TEST_F(RangeTest, ProgressWithoutWindowImageOrBarImagePaintsWhatItHas)
{
    // No bar image: the background only. No normal image: the standard painting.
    auto record = Window();
    auto& r = AddControl<ControlKind::Progress>(record, {20, 20, 220, 40});
    // Text would put dark pixels on the row that is compared below.
    r.IsShowText = 0;
    r.Thumb = BrokenFile("bar.bmp", true);
    Open(record);
    auto* bar = Child<CSkinProgress>(0);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->BarImage(), nullptr);
    bar->setValue(30);
    const QImage shown = Render(bar);
    // Row 10 is halfway down the bar. The sampled columns include 0 to 56, which a loaded bar
    // image would have filled at 30 percent.
    for (int x = 0; x < bar->width(); x += 7)
        EXPECT_TRUE(SameRgb(shown.pixel(x, 10), kN.rgb())) << x;
}

// Across the resizing point a control stretches its background around the point as the window
// grows; elsewhere it shows its cut as it is.
TEST_F(RangeTest, ControlsAcrossTheResizingPointStretchTheirBackgroundWithTheWindow)
{
    for (ControlKind kind : {ControlKind::Progress, ControlKind::HotKey}) {
        SCOPED_TRACE(skin::KeywordOf(kind));
        auto record = MakeWindow(u"IDW_HOST", folder.Save("n.bmp", PositionImage(300, 200, 3)),
                                 folder.Save("base.bmp", SolidImage(300, 200, kBase)));
        record.IsResizing = 1;
        record.ResizingPtX = 150;
        record.ResizingPtY = 100;
        // Adds a control of the current kind with default settings. Progress text is turned off so
        // that every column can be compared.
        auto addAt = [&](skin::SkinRect rect) {
            auto control = skin::CreateDefaultRecord(kind);
            control->IDs = u"IDC_X";
            control->Rect = rect;
            if (kind == ControlKind::Progress)
                skin::As<ControlKind::Progress>(*control).IsShowText = 0;
            record.controls.push_back(std::move(control));
        };
        addAt({100, 20, 220, 44});   // across x = 150
        addAt({10, 150, 90, 174});   // clear of both
        Open(record);
        QWidget* across = host->Children().at(0).control;
        QWidget* clear = host->Children().at(1).control;
        // The window grows from 300 by 200 by 100 columns and 60 rows.
        host->resize(400, 260);
        // The left edge at 100 lies before the point at 150 and stays, while the right edge at 220
        // lies past it and moves to 320, so the width grows from 120 to 220. Both rows lie above
        // 100 and do not move.
        ASSERT_EQ(across->geometry(), QRect(100, 20, 220, 24));
        // Here both columns lie before the point and stay, while both rows lie below it and move
        // down by 60, so the size is unchanged.
        ASSERT_EQ(clear->geometry(), QRect(10, 210, 80, 24));
        // The hot key's text sits at its left; look right of it.
        const int from = kind == ControlKind::HotKey ? 60 : 0;
        const QImage a = Render(across);
        for (int y = 0; y < 24; ++y)
            for (int x = from; x < 220; ++x) {
                // Columns up to the point stay, the point's column repeats, the rest moves on.
                const int sx = 100 + (x <= 50 ? x : x <= 150 ? 50 : x - 100);
                // Traced along a row: x = 0 reads column 100, x = 50 to 150 all read column 150, x
                // = 151 reads 151 and x = 219 reads 219. Rows are not stretched, so y maps
                // straight to 20 + y.
                ASSERT_TRUE(SameRgb(a.pixel(x, y), qRgb(sx % 256, 20 + y, 3))) << x << "," << y;
            }
        // This control moved from row 150 to row 210 but still shows rows 150 onwards of the
        // image, since its part of the artwork travels with it.
        const QImage c = Render(clear);
        for (int y = 0; y < 24; ++y)
            for (int x = from; x < 80; ++x)
                ASSERT_TRUE(SameRgb(c.pixel(x, y), qRgb(10 + x, 150 + y, 3))) << x << "," << y;
    }
}

// ---- spin ----

TEST_F(RangeTest, SpinHalvesShowHoverAndPressedEachOnItsOwn)
{
    // The spin covers (100, 50) to (140, 70), so its halves meet at x = 120 or at y = 60, and each
    // probe lies clearly on one side.
    struct Case {
        const char* name;
        int vertical;
        QPoint first, second;  // probes in window coordinates
    } cases[] = {
        {"horizontal", 0, {105, 60}, {135, 60}},
        {"vertical", 1, {110, 53}, {110, 67}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto record = Window();
        auto& r = AddControl<ControlKind::Spin>(record, {100, 50, 140, 70});
        r.IsVertical = c.vertical;
        Open(record);
        auto* spin = Child<CSkinSpin>(0);
        ASSERT_NE(spin, nullptr);
        // Checks both halves at every step, because a state meant for one half must not leak into
        // the other. The step text tells the calls apart in a failure.
        auto expect = [&](QColor first, QColor second, const char* step) {
            EXPECT_EQ(Shown(c.first), first) << step;
            EXPECT_EQ(Shown(c.second), second) << step;
        };
        expect(kN, kN, "untouched");
        MoveTo(host.get(), c.first);
        expect(kH, kN, "over the first half");
        MoveTo(host.get(), c.second);
        expect(kN, kH, "over the second half");
        Press(host.get(), c.second);
        EXPECT_EQ(spin->PressedPart(), CSkinSpin::kSecond);
        expect(kN, kS, "second half pressed");
        // The button is still down here. The half that was pressed goes back to normal while the
        // mouse is off it, and the other half shows hover, not pressed.
        MoveTo(host.get(), c.first);
        expect(kH, kN, "pressed half left for the other");
        Release(host.get(), c.first);
        expect(kH, kN, "released over the first half");
        MoveTo(host.get(), {290, 190});
        expect(kN, kN, "left");
        spin->setEnabled(false);
        expect(kN, kN, "disabled shows the normal halves");
    }
}

TEST_F(RangeTest, SpinStepsItsBuddyWithinTheRangeWrappingOnRequest)
{
    auto record = Window();
    // The edit is added just before the spin, and with `IsAutoBuddy` set the spin must take it as
    // its buddy.
    AddControl<ControlKind::Edit>(record, {20, 50, 100, 70}, u"IDC_BUDDY");
    auto& r = AddControl<ControlKind::Spin>(record, {100, 50, 140, 70});
    r.IsAutoBuddy = 1;
    // With this set, each step also writes the value into the buddy's text.
    r.IsSetBuddyInt = 1;
    r.IsWrap = 1;
    Open(record);
    auto* edit = Child<CSkinEdit>(0);
    auto* spin = Child<CSkinSpin>(1);
    ASSERT_NE(spin, nullptr);
    ASSERT_EQ(spin->Buddy(), edit);
    const QPoint left(105, 60), right(135, 60);
    // Every press is released at once, so a click makes one step and the repeat of a held button
    // does not come into the counts.
    auto click = [&](QPoint at, int times) {
        for (int i = 0; i < times; ++i) {
            Press(host.get(), at);
            Release(host.get(), at);
        }
    };
    click(right, 3);
    EXPECT_EQ(spin->Value(), 3);
    EXPECT_EQ(edit->text(), "3");
    click(left, 4);  // 2, 1, 0, then round to the top
    EXPECT_EQ(spin->Value(), 100);
    EXPECT_EQ(edit->text(), "100");
    // What the user typed into the buddy is where the next step starts.
    edit->setText("57");
    // The spin's own value is still 100 at this point, and a step from there would wrap round to
    // 0. Getting 58 shows that the step began from the edit's text.
    click(right, 1);
    EXPECT_EQ(edit->text(), "58");
    // The arrow keys in the buddy step too.
    Activate();
    // A widget receives the keyboard focus only in an active window, which is why Activate comes
    // first.
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(edit->text(), "59");
    QTest::keyClick(edit, Qt::Key_Down);
    QTest::keyClick(edit, Qt::Key_Down);
    EXPECT_EQ(edit->text(), "57");
    // Held down, a half repeats.
    Press(host.get(), right);
    // The value is 57 before the press and the press itself makes 58, so passing 59 takes at least
    // two repeats. Polling with a long limit keeps the test independent of the repeat rate.
    QTRY_VERIFY_WITH_TIMEOUT(spin->Value() > 59, 5000);
    Release(host.get(), right);
}

TEST_F(RangeTest, SpinLosingItsPressStopsRepeating)
{
    // The window minimized or hidden, or the spin disabled, while an arrow is held: the
    // button comes up elsewhere, where the spin never hears of it.
    struct Case {
        const char* name;
        // Plain function pointers are enough because the lambdas below capture nothing; they reach
        // the window through the spin they are given.
        void (*lose)(CSkinSpin*);
        void (*regain)(CSkinSpin*);
    } cases[] = {
        {"hidden", [](CSkinSpin* s) { s->window()->hide(); }, [](CSkinSpin* s) { s->window()->show(); }},
        {"disabled", [](CSkinSpin* s) { s->setEnabled(false); }, [](CSkinSpin* s) { s->setEnabled(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto record = Window();
        AddControl<ControlKind::Spin>(record, {100, 50, 140, 70});
        Open(record);
        auto* spin = Child<CSkinSpin>(0);
        ASSERT_NE(spin, nullptr);
        const QPoint right(135, 60);
        // No release follows in this test. The button stays down at the end of a pass, and the
        // next call to Open lets it go.
        Press(host.get(), right);
        // The step happens on the press, not on the release, so the value is 1 while the button is
        // held.
        ASSERT_EQ(spin->Value(), 1);
        c.lose(spin);
        QTest::qWait(700);
        EXPECT_EQ(spin->Value(), 1) << "no repeat goes on without its press";
        EXPECT_EQ(spin->PressedPart(), CSkinSpin::kNone);
        c.regain(spin);
        // A second wait, in case showing or enabling the spin again wakes the old repeat.
        QTest::qWait(200);
        EXPECT_EQ(spin->Value(), 1);
        EXPECT_EQ(Shown({105, 60}), kN);
        // The mouse may still count as being over this half, so normal and hover are both accepted
        // and only the pressed look is ruled out.
        EXPECT_NE(Shown(right), kS) << "the half no longer shows pressed";
    }
}

TEST_F(RangeTest, SpinWithoutWrapStopsAtTheEndsAndAlignsToItsBuddy)
{
    auto record = Window();
    AddControl<ControlKind::Edit>(record, {20, 50, 100, 70}, u"IDC_BUDDY");
    auto& r = AddControl<ControlKind::Spin>(record, {150, 100, 170, 130});
    r.IsVertical = 1;
    r.IsAutoBuddy = 1;
    r.IsSetBuddyInt = 1;
    // Aligning replaces the spin's own place at (150, 100). It keeps its width of 20 but takes its
    // row and height from the buddy, which gives up 20 of its 80 columns.
    r.Alignment = skin::SpinAlign_RIGHT;
    auto& lone = AddControl<ControlKind::Spin>(record, {200, 100, 220, 130});
    // With this off the spin gets no buddy, even though other controls stand before it in the
    // record.
    lone.IsAutoBuddy = 0;
    Open(record);
    auto* edit = Child<CSkinEdit>(0);
    auto* spin = Child<CSkinSpin>(1);
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(Child<CSkinSpin>(2)->Buddy(), nullptr);
    // Inside the buddy's right edge, which gave up the spin's width.
    EXPECT_EQ(edit->geometry(), QRect(20, 50, 60, 20));
    EXPECT_EQ(spin->geometry(), QRect(80, 50, 20, 20));
    // A step below the lower end leaves 0 in place, and the buddy's text has to agree.
    spin->Step(-1);
    EXPECT_EQ(spin->Value(), 0);
    EXPECT_EQ(edit->text(), "0");
    spin->SetValue(99);
    // The first step goes from 99 to 100 and the second has nowhere to go, since wrapping was not
    // asked for.
    spin->Step(1);
    spin->Step(1);
    EXPECT_EQ(spin->Value(), 100);
    // The top half of a vertical spin counts up, the bottom half down.
    Press(host.get(), {90, 55});
    Release(host.get(), {90, 55});
    // The aligned spin covers rows 50 to 69, so row 55 is in its top half and row 66 in its bottom
    // half. The upward click is held at 100 and the downward one then gives 99.
    EXPECT_EQ(spin->Value(), 100);
    Press(host.get(), {90, 66});
    Release(host.get(), {90, 66});
    EXPECT_EQ(spin->Value(), 99);
}

// ---- hot key ----

TEST_F(RangeTest, HotKeyShowsTheChordTypedIntoIt)
{
    auto record = PositionWindow();
    AddControl<ControlKind::HotKey>(record, {20, 20, 180, 42});
    Open(record);
    auto* field = Child<CSkinHotKey>(0);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->Text(), "None");
    // The field reads keys only while it has the focus, so the window is activated and the field
    // clicked before any key is sent.
    Activate();
    Press(host.get(), {100, 30});
    Release(host.get(), {100, 30});
    ASSERT_TRUE(field->hasFocus());

    // The key is pressed but not released. Modifiers held without a key show as an unfinished
    // chord, which ends in a plus sign.
    QTest::keyPress(field, Qt::Key_Control, Qt::ControlModifier);
    EXPECT_EQ(field->Text(), "Ctrl + ");
    QTest::keyPress(field, Qt::Key_Shift, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(field->Text(), "Ctrl + Shift + ");
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(field->Text(), "Ctrl + Shift + A");
    EXPECT_EQ(field->HotKey(), QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_A));
    // The modifiers passed with each release are those still held after it, so the field sees
    // Shift go first and then Ctrl.
    QTest::keyRelease(field, Qt::Key_Shift, Qt::ControlModifier);
    QTest::keyRelease(field, Qt::Key_Control, Qt::NoModifier);
    EXPECT_EQ(field->Text(), "Ctrl + Shift + A") << "letting go keeps a complete chord";

    // The order of the entries matters, as each chord replaces the one before. Backspace and
    // Delete both follow a complete chord, so "None" shows that they cleared it.
    struct Chord {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* text;
    } chords[] = {
        {Qt::Key_F5, Qt::NoModifier, "F5"},
        {Qt::Key_Home, Qt::AltModifier, "Alt + Home"},
        {Qt::Key_Left, Qt::ControlModifier | Qt::AltModifier, "Ctrl + Alt + Left"},
        {Qt::Key_Backspace, Qt::NoModifier, "None"},
        {Qt::Key_7, Qt::ShiftModifier, "Shift + 7"},
        {Qt::Key_Delete, Qt::NoModifier, "None"},
    };
    for (const Chord& chord : chords) {
        QTest::keyClick(field, chord.key, chord.modifiers);
        EXPECT_EQ(field->Text(), chord.text);
    }
    // A modifier let go with no key empties the field.
    QTest::keyClick(field, Qt::Key_B);
    // Pressing Alt starts a new chord in place of B. Released with no key, it leaves nothing
    // behind, unlike the release after a complete chord above.
    QTest::keyPress(field, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(field, Qt::Key_Alt, Qt::NoModifier);
    EXPECT_EQ(field->Text(), "None");

    // The text is drawn over the artwork, which shows elsewhere from the image's own corner.
    QTest::keyClick(field, Qt::Key_Q, Qt::ControlModifier);
    const QImage shown = Render(field);
    int dark = 0;
    for (int y = 0; y < field->height(); ++y)
        for (int x = 0; x < 80; ++x)
            dark += IsDark(shown.pixel(x, y));
    EXPECT_GT(dark, 10);
    // The field starts at (20, 20) in the window, so its pixel (150, 2) shows window position
    // (170, 22). It lies well to the right of the text.
    EXPECT_TRUE(SameRgb(shown.pixel(150, 2), qRgb(170, 22, 1)));
    EXPECT_TRUE(SameRgb(shown.pixel(0, 0), qRgb(20, 20, 1)));
    field->setEnabled(false);
    // The same place now has tag 2: disabling switches the image but not the position it is cut
    // from.
    EXPECT_TRUE(SameRgb(Render(field).pixel(150, 2), qRgb(170, 22, 2)));
}

// ---- IP address ----

class IpAddressTest : public RangeTest {
protected:
    // Returns the address control in an active window, ready for typing. A function with a return
    // value cannot use ASSERT, so callers check the pointer themselves before using it.
    CSkinIPAddress* OpenAddress()
    {
        auto record = PositionWindow();
        AddControl<ControlKind::IpAddress>(record, {20, 20, 180, 42});
        Open(record);
        auto* address = Child<CSkinIPAddress>(0);
        EXPECT_NE(address, nullptr);
        Activate();
        return address;
    }
    // Asked again before each burst of keys, because typing moves the focus from field to field.
    QWidget* Focused() const { return QApplication::focusWidget(); }
};

TEST_F(IpAddressTest, TestWindowShowsTheSampleAddressOverTheArtwork)
{
    auto record = PositionWindow();
    AddControl<ControlKind::IpAddress>(record, {20, 20, 180, 42});
    AddControl<ControlKind::Progress>(record, {20, 60, 180, 80});
    // Uses a window of its own in place of the fixture's host, since the sample values checked
    // here are filled in by CTestWnd. The skin folder and the record are set before LoadFrame,
    // which needs both to build the controls.
    CTestWnd wnd;
    wnd.SetSkinFolder(folder.path());
    wnd.AssignRecord(record);
    ASSERT_TRUE(wnd.LoadFrame());
    auto* address = qobject_cast<CSkinIPAddress*>(wnd.Children().at(0).control.data());
    auto* bar = qobject_cast<CSkinProgress*>(wnd.Children().at(1).control.data());
    ASSERT_NE(address, nullptr);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(address->AddressText(), "192.168.0.1");
    EXPECT_EQ(address->Field(0)->text(), "192");
    EXPECT_EQ(address->Field(3)->text(), "1");
    EXPECT_EQ(bar->value(), 30);
    // The fields do not get the edit boxes' sample text.
    for (int i = 0; i < 4; ++i)
        EXPECT_NE(address->Field(i)->text(), "This is an Edit box");

    wnd.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&wnd));
    const QImage shown = Render(address);
    // The frame and the dots' background come from the window's image at the same place.
    EXPECT_TRUE(SameRgb(shown.pixel(0, 0), qRgb(20, 20, 1)));
    // The control is 160 by 22, so (159, 21) is its last pixel and lies at window position (179,
    // 41).
    EXPECT_TRUE(SameRgb(shown.pixel(159, 21), qRgb(179, 41, 1)));
    const QRect dot = address->DotRect(0);
    EXPECT_TRUE(SameRgb(shown.pixel(dot.left(), dot.top()), qRgb(20 + dot.left(), 20 + dot.top(), 1)));
    int dark = 0;
    for (int y = dot.top(); y <= dot.bottom(); ++y)
        for (int x = dot.left(); x <= dot.right(); ++x)
            dark += IsDark(shown.pixel(x, y));
    EXPECT_GT(dark, 0) << "a dot between the fields";
    // Each field got its part of the images.
    for (int i = 0; i < 4; ++i) {
        // Each field keeps its own cut of the window's images. The first must be exactly as large
        // as the field and begin at the field's place in the window, which is the control's corner
        // at 20 plus the field's offset.
        const auto& images = address->Field(i)->State().images;
        ASSERT_NE(images[0], nullptr);
        EXPECT_EQ(images[0]->image().size(), address->FieldRect(i).size());
        EXPECT_TRUE(SameRgb(images[0]->image().pixel(0, 0),
                            qRgb(20 + address->FieldRect(i).x(), 20 + address->FieldRect(i).y(), 1)));
    }
}

TEST_F(IpAddressTest, TypingMovesThroughTheFieldsAndNeverHoldsMoreThan255)
{
    CSkinIPAddress* address = OpenAddress();
    ASSERT_NE(address, nullptr);
    address->Field(0)->setFocus();
    QTest::keyClicks(Focused(), "999");
    // 999 is brought down to 255, not refused or cut to two digits.
    EXPECT_EQ(address->Field(0)->text(), "255");
    EXPECT_EQ(Focused(), address->Field(1)) << "three digits complete a field";
    QTest::keyClicks(Focused(), "1a-x2.");
    EXPECT_EQ(address->Field(1)->text(), "12") << "only digits are taken";
    EXPECT_EQ(Focused(), address->Field(2)) << "'.' moves on";
    QTest::keyClicks(Focused(), ".");
    EXPECT_EQ(Focused(), address->Field(2)) << "not from an empty field";
    // In an empty field Backspace only moves the focus and leaves the text "12" alone. The second
    // Backspace, now in the previous field, deletes the 2.
    QTest::keyClick(Focused(), Qt::Key_Backspace);
    EXPECT_EQ(Focused(), address->Field(1)) << "Backspace in an empty field goes back";
    QTest::keyClick(Focused(), Qt::Key_Backspace);
    EXPECT_EQ(address->Field(1)->text(), "1");
    address->Field(3)->setFocus();
    QTest::keyClicks(Focused(), "256");
    EXPECT_EQ(address->Field(3)->text(), "255");
    // The third field was never filled, and an empty field reads as 0 in the full address.
    EXPECT_EQ(address->AddressText(), "255.1.0.255");
    // Out-of-range parts go to the nearer limit: 300 and 1000 become 255, and -4 becomes 0.
    address->SetAddress(300, -4, 7, 1000);
    EXPECT_EQ(address->AddressText(), "255.0.7.255");
    address->ClearAddress();
    // A cleared address counts as blank, with its fields emptied.
    EXPECT_TRUE(address->IsBlank());
}

// ---- bad records ----

TEST_F(RangeTest, EmptyOrInvertedRectanglesGiveUsableControls)
{
    // The first rectangle has no area, and the second has its right and bottom edges 20 before its
    // left and top ones.
    for (skin::SkinRect rect : {skin::SkinRect{50, 50, 50, 50}, skin::SkinRect{80, 80, 60, 60}}) {
        auto record = Window();
        // The order of the kinds fixes the indexes used below: the spin is child 2 and the address
        // child 4.
        for (ControlKind kind : {ControlKind::Slider, ControlKind::Progress, ControlKind::Spin, ControlKind::HotKey,
                                 ControlKind::IpAddress}) {
            auto control = skin::CreateDefaultRecord(kind);
            control->IDs = u"IDC_X";
            control->Rect = rect;
            record.controls.push_back(std::move(control));
        }
        Open(record);
        ASSERT_EQ(host->GetLastCreateError(), 0);
        ASSERT_EQ(host->Children().size(), 5u);
        // Resizing and rendering run the layout and painting code of all five controls with these
        // rectangles; getting through without a crash is the point.
        host->resize(400, 300);
        Render(host.get());
        auto* spin = Child<CSkinSpin>(2);
        spin->Step(1);
        EXPECT_EQ(spin->Value(), 1);
        // With no area to hit, even the corner belongs to neither half, yet the step above still
        // counts because Step does not depend on the geometry.
        EXPECT_EQ(spin->PartAt({0, 0}), CSkinSpin::kNone);
        Child<CSkinIPAddress>(4)->SetAddress(1, 2, 3, 4);
        EXPECT_EQ(Child<CSkinIPAddress>(4)->AddressText(), "1.2.3.4");
    }
}

}  // namespace
