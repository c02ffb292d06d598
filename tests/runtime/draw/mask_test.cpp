/*
 * Checks how mask-coloured pixels become window shapes, which happens in two ways. RegionFromImage
 * scans a bitmap straight into one region, while BuildMaskRegions divides it at a point into four
 * quadrant regions plus runs along the point's row and column, from which ShapeFromMaskRegions
 * rebuilds the shape at another size. Other tests put either result on a widget and read its mask
 * back. The randomised test ties the second way to StretchImage: the shape and the stretched
 * picture must agree pixel by pixel, or a window's outline would part from its drawing.
 */
#include "grid.h"

#include "runtime/draw/mask.h"
#include "runtime/draw/stretch.h"

#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <random>

using namespace draw;
using namespace gridtest;

namespace {

using Runs = std::vector<Run>;

TEST(RegionFromImage, CutsExactlyTheMaskColouredPixels)
{
    // '3' is magenta one unit off in blue, so it stays in the shape; outside the image
    // nothing matches.
    ImagePtr image = MakeSkinImage({"a##b", "#c##", "ab#3"});
    // The bitmap is 4 x 3 and the window 6 x 4, so row 0 gives x..x from a##b and then xx for the
    // two columns beyond the bitmap. The grid is drawn one cell larger than the window to show
    // that the region stops at the window's edge.
    const auto region = RegionFromImage(image.get(), QSize(6, 4), kMagenta);
    ASSERT_TRUE(region);
    EXPECT_EQ(Show(GridOf(*region, 7, 5)), Show({"x..xxx.", ".x..xx.", "xx.xxx.", "xxxxxx.", "......."}));
    // Only the window's own size matters: the bitmap is not scaled.
    const auto small = RegionFromImage(image.get(), QSize(3, 2), kMagenta);
    EXPECT_EQ(Show(GridOf(*small, 5, 3)), Show({"x....", ".x...", "....."}));
    EXPECT_FALSE(RegionFromImage(nullptr, QSize(3, 2), kMagenta));
    // An empty window still gives a region, an empty one, whereas a null image gives no region.
    EXPECT_TRUE(RegionFromImage(image.get(), QSize(0, 0), kMagenta)->isEmpty());
}

TEST(RegionFromImage, EachChannelOneUnitOffStaysIn)
{
    ImagePtr image = MakeSkinImage({"#123#"});
    EXPECT_EQ(GridOf(*RegionFromImage(image.get(), QSize(5, 1), kMagenta), 5, 1), (Grid{".xxx."}));
    // The key is a COLORREF (0x00BBGGRR): (254, 0, 255) is 0x00FF00FE.
    EXPECT_EQ(GridOf(*RegionFromImage(image.get(), QSize(5, 1), 0x00FF00FE), 5, 1), (Grid{"x.xxx"}));
}

TEST(RegionFromImage, TranslucentPixelsCompareAsOverBlack)
{
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(0, 0, 0, 0));        // clear: black over black
    image.setPixel(1, 0, qRgba(255, 0, 255, 255));
    Image skin(image);
    EXPECT_EQ(GridOf(*RegionFromImage(&skin, QSize(2, 1), 0x00000000), 2, 1), (Grid{".x"}));
}

TEST(SetRegionFromImage, MakesTheWidgetsMask)
{
    QWidget parent;
    QWidget window(&parent);
    window.resize(4, 3);
    ImagePtr image = MakeSkinImage({"a##b", "#c##", "ab#3"});
    EXPECT_EQ(SetRegionFromImage(&window, image.get(), kMagenta), 0);
    EXPECT_EQ(window.mask(), *RegionFromImage(image.get(), QSize(4, 3), kMagenta));
    EXPECT_EQ(SetRegionFromImage(&window, nullptr, kMagenta), -1);

    QTemporaryDir dir;
    const QString path = dir.path() + "/mask.bmp";
    ASSERT_TRUE(MakeImage({"#ab#", "####", "cdef"}).save(path, "BMP"));
    EXPECT_EQ(SetRegionFromMaskBitmap(&window, path, kMagenta), 0);
    EXPECT_EQ(GridOf(window.mask(), 4, 3), (Grid{".xx.", "....", "xxxx"}));
    // A path naming just the folder loads nothing: the call returns -1 and the mask set before
    // stays in place.
    EXPECT_EQ(SetRegionFromMaskBitmap(&window, dir.path() + "/", kMagenta), -1);
    EXPECT_EQ(GridOf(window.mask(), 4, 3), (Grid{".xx.", "....", "xxxx"}));
}

// Point (2, 2). Column 1 is masked down to the bottom of the top-left quadrant and through
// the point's row; below, the bottom-left quadrant is scanned on its own.
const Grid kShape = {
    "a#bcd#",
    "a#b#d#",
    "e#f#gh",
    "#ij#k#",
    "#lm#n#",
};

TEST(BuildMaskRegions, QuadrantsListsAndCentre)
{
    ImagePtr image = MakeSkinImage(kShape);
    const MaskRegionSet set = BuildMaskRegions(image.get(), 2, 2, kMagenta);
    EXPECT_EQ(Show(GridOf(set.topLeft, 6, 5)), Show({"x.....", "x.....", "......", "......", "......"}));
    EXPECT_EQ(Show(GridOf(set.topRight, 6, 5)), Show({"...xx.", "....x.", "......", "......", "......"}));
    EXPECT_EQ(Show(GridOf(set.bottomLeft, 6, 5)), Show({"......", "......", "......", ".x....", ".x...."}));
    EXPECT_EQ(Show(GridOf(set.bottomRight, 6, 5)), Show({"......", "......", "......", "....x.", "....x."}));
    // Runs are half-open spans of unmasked pixels in image coordinates. Row 2 is e#f#gh: left of
    // the point e survives, giving {0, 1}, and right of it g and h give {4, 6}. The point itself
    // belongs to neither run and is reported by centreIsMask.
    EXPECT_EQ(set.leftRowColumns, (Runs{{0, 1}}));
    EXPECT_EQ(set.topColumnRows, (Runs{{0, 2}}));
    EXPECT_EQ(set.rightRowColumns, (Runs{{4, 6}}));
    EXPECT_EQ(set.bottomColumnRows, (Runs{{3, 5}}));
    EXPECT_FALSE(set.centreIsMask);

    Grid masked = kShape;
    masked[2][2] = '#';
    ImagePtr centre = MakeSkinImage(masked);
    EXPECT_TRUE(BuildMaskRegions(centre.get(), 2, 2, kMagenta).centreIsMask);
}

TEST(BuildMaskRegions, QuadrantsAreSkippedAtTheImageEdges)
{
    ImagePtr image = MakeSkinImage(kShape);
    // No rows lie above this point and no columns left of it, so just the bottom-right quadrant
    // and the right and bottom runs can hold anything.
    const MaskRegionSet origin = BuildMaskRegions(image.get(), 0, 0, kMagenta);
    EXPECT_TRUE(origin.topLeft.isEmpty());
    EXPECT_TRUE(origin.topRight.isEmpty());
    EXPECT_TRUE(origin.bottomLeft.isEmpty());
    EXPECT_FALSE(origin.bottomRight.isEmpty());
    EXPECT_TRUE(origin.leftRowColumns.empty());
    EXPECT_TRUE(origin.topColumnRows.empty());

    const MaskRegionSet corner = BuildMaskRegions(image.get(), 5, 4, kMagenta);
    EXPECT_TRUE(corner.topRight.isEmpty());
    EXPECT_TRUE(corner.bottomLeft.isEmpty());
    EXPECT_TRUE(corner.bottomRight.isEmpty());
    EXPECT_TRUE(corner.rightRowColumns.empty());
    EXPECT_TRUE(corner.bottomColumnRows.empty());
    EXPECT_TRUE(corner.centreIsMask);
}

TEST(BuildMaskRegions, PointOutsideTheImageIsNotClamped)
{
    ImagePtr image = MakeSkinImage(kShape);
    const MaskRegionSet set = BuildMaskRegions(image.get(), 8, 1, kMagenta);
    // Pixels beyond the image count as not masked.
    EXPECT_EQ(Show(GridOf(set.topLeft, 10, 5)), Show({"x.xxx.xx..", "..........", "..........", "..........", ".........."}));
    EXPECT_TRUE(set.topRight.isEmpty());
    EXPECT_EQ(Show(GridOf(set.bottomLeft, 10, 5)),
              Show({"..........", "..........", "x.x.xxxx..", ".xx.x.xx..", ".xx.x.xx.."}));
    EXPECT_TRUE(set.bottomRight.isEmpty());
    // Row 1 is a#b#d#, six columns; columns 6 and 7, between the image and the point, count as
    // unmasked and form the run {6, 8}.
    EXPECT_EQ(set.leftRowColumns, (Runs{{0, 1}, {2, 3}, {4, 5}, {6, 8}}));
    EXPECT_EQ(set.topColumnRows, (Runs{{0, 1}}));
    EXPECT_TRUE(set.rightRowColumns.empty());
    EXPECT_EQ(set.bottomColumnRows, (Runs{{2, 5}}));
    EXPECT_FALSE(set.centreIsMask);
}

TEST(BuildMaskRegions, FarPointsAndTinyImagesAreSafe)
{
    ImagePtr pixel = MakeSkinImage({"a"});
    ImagePtr image = MakeSkinImage(kShape);
    const int far = std::numeric_limits<int>::max();
    for (const auto& [px, py] : {std::pair{far, far}, {-far, 3}, {2, -far}, {0, 0}}) {
        for (const Image* base : {pixel.get(), image.get()}) {
            const MaskRegionSet set = BuildMaskRegions(base, px, py, kMagenta);
            // The number of runs must not grow with the distance to the point. The shapes built
            // below are not compared with anything: the calls just have to return, for distant
            // points and for a 0 x 0 window too.
            EXPECT_LE(set.leftRowColumns.size() + set.rightRowColumns.size(), 8u);
            const QRegion shape = ShapeFromMaskRegions(set, 40, 30, base->width(), base->height(), px, py);
            (void)shape.boundingRect();
            (void)ShapeFromMaskRegions(set, 0, 0, 10, 10, px, py);
        }
    }
    const MaskRegionSet none = BuildMaskRegions(nullptr, 1, 1, kMagenta);
    EXPECT_TRUE(none.topLeft.isEmpty() && none.leftRowColumns.empty());
}

// The shape rebuilt from the patches must be exactly what the stretched image shows:
// its opaque pixels less the mask-coloured ones.
void ExpectShapeMatchesStretch(const Grid& source, int px, int py, int W, int H)
{
    ImagePtr image = MakeSkinImage(source);
    const int iw = image->width(), ih = image->height();
    const MaskRegionSet set = BuildMaskRegions(image.get(), px, py, kMagenta);
    const QRegion shape = ShapeFromMaskRegions(set, W, H, iw, ih, px, py);
    // Strips of one pixel repeat exactly the point's own row and column, which is what the runs in
    // the set describe.
    ImagePtr stretched = StretchImage(image.get(), px, py, W, H, 1, 1);
    const QImage pixels = stretched->image().convertToFormat(QImage::Format_ARGB32);
    // Begins and ends two pixels outside the target, where nothing is shown, so a region that
    // spills over the window is caught as well.
    for (int y = -2; y < H + 2; ++y)
        for (int x = -2; x < W + 2; ++x) {
            bool shown = false;
            if (x >= 0 && y >= 0 && x < W && y < H) {
                const QRgb p = pixels.pixel(x, y);
                // QRgb and COLORREF hold red and blue in opposite order, but magenta reads the
                // same both ways.
                shown = qAlpha(p) == 255 && (p & 0xFFFFFF) != 0xFF00FF;
            }
            // A failed ASSERT leaves just this helper; the calling test goes on with its next
            // case.
            ASSERT_EQ(shape.contains(QPoint(x, y)), shown)
                << "pixel " << x << "," << y << " point " << px << "," << py << " size " << W << "x" << H
                << Show(source);
        }
}

TEST(ApplyMaskRegions, ShapeEqualsTheStretchedImagesOpaquePixels)
{
    ExpectShapeMatchesStretch(kShape, 2, 2, 6, 5);
    ExpectShapeMatchesStretch(kShape, 2, 2, 9, 8);
    Grid masked = kShape;
    masked[2][2] = '#';
    ExpectShapeMatchesStretch(masked, 2, 2, 11, 6);

    // The fixed seed gives the same pictures on each run, with about a third of the pixels masked.
    std::mt19937 random(7);
    const std::pair<int, int> sizes[] = {{1, 1}, {1, 6}, {6, 1}, {7, 5}, {13, 9}};
    for (const auto& [iw, ih] : sizes) {
        Grid source(ih, std::string(iw, 'a'));
        for (auto& row : source)
            for (char& c : row)
                c = random() % 3 == 0 ? '#' : char('a' + random() % 26);
        // Each pixel serves as the point once per size: 1 + 6 + 6 + 35 + 117 = 165 points at five
        // sizes. No size is smaller than the image, and the pictures one pixel wide or high leave
        // quadrants empty.
        for (int py = 0; py < ih; ++py)
            for (int px = 0; px < iw; ++px)
                for (const auto& [dw, dh] : {std::pair{0, 0}, {1, 0}, {0, 1}, {4, 3}, {17, 2}})
                    ExpectShapeMatchesStretch(source, px, py, iw + dw, ih + dh);
    }
}

TEST(ApplyMaskRegions, SetsTheWindowsMask)
{
    ImagePtr image = MakeSkinImage(kShape);
    const MaskRegionSet set = BuildMaskRegions(image.get(), 2, 2, kMagenta);
    QWidget window;
    window.resize(9, 7);
    // A 6 x 5 image at 9 x 7 shows the point's column 9 - 6 + 1 = 4 times and its row 7 - 5 + 1 =
    // 3 times. Row 0, a#bcd#, becomes a#bbbbcd#, hence x.xxxxxx. in the mask below.
    ApplyMaskRegions(&window, set, 9, 7, 6, 5, 2, 2);
    EXPECT_EQ(window.mask(), ShapeFromMaskRegions(set, 9, 7, 6, 5, 2, 2));
    EXPECT_EQ(Show(GridOf(window.mask(), 9, 7)), Show({
        "x.xxxxxx.",
        "x.xxxx.x.",
        "x.xxxx.xx",
        "x.xxxx.xx",
        "x.xxxx.xx",
        ".xxxxx.x.",
        ".xxxxx.x.",
    }));
}

}  // namespace
