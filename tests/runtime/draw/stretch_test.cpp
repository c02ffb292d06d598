#include "grid.h"

#include "runtime/draw/stretch.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace draw;
using namespace gridtest;

namespace {

const Grid kNine = {"abc", "def", "ghi"};
const Grid kSixteen = {"abcd", "efgh", "ijkl", "mnop"};

Grid Stretched(const Grid& source, int px, int py, int W, int H)
{
    ImagePtr image = MakeSkinImage(source);
    ImagePtr out = StretchImage(image.get(), px, py, W, H, 1, 1);
    return out ? GridOf(out->image()) : Grid{"none"};
}

// Draws onto a surface of 'z' so that what was left alone shows.
template <typename Draw>
Grid OnSurface(int w, int h, Draw draw)
{
    QImage surface = MakeImage(Grid(h, std::string(w, 'z')), QImage::Format_ARGB32_Premultiplied);
    QPainter dc(&surface);
    draw(dc);
    dc.end();
    return GridOf(surface);
}

struct StretchCase {
    const char* name;
    Grid source;
    int px, py, W, H;
    Grid expected;
};

class StretchImageCases : public ::testing::TestWithParam<StretchCase> {};

TEST_P(StretchImageCases, GivesThePicture)
{
    const StretchCase& c = GetParam();
    EXPECT_EQ(Show(Stretched(c.source, c.px, c.py, c.W, c.H)), Show(c.expected));
    // Drawn straight onto a clear surface of the same size, the stretch is the same picture.
    ImagePtr image = MakeSkinImage(c.source);
    QImage surface(c.W, c.H, QImage::Format_ARGB32_Premultiplied);
    surface.fill(Qt::transparent);
    QPainter dc(&surface);
    EXPECT_EQ(DrawStretched(&dc, c.W, c.H, image.get(), c.px, c.py, 1, 1), 0);
    dc.end();
    EXPECT_EQ(Show(GridOf(surface)), Show(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Stretch, StretchImageCases,
    ::testing::Values(
        StretchCase{"BothGrow", kNine, 1, 1, 5, 4, {"abbbc", "deeef", "deeef", "ghhhi"}},
        StretchCase{"CropNeverShrinks", kNine, 1, 1, 2, 2, {"ab", "de"}},
        StretchCase{"CropOneRow", kNine, 1, 1, 3, 1, {"abc"}},
        StretchCase{"PointAtOrigin", kNine, 0, 0, 5, 4, {"aaabc", "aaabc", "dddef", "ggghi"}},
        StretchCase{"PointOnLastColumn", kNine, 2, 1, 5, 4, {"abccc", "defff", "defff", "ghiii"}},
        // A point outside the image but inside the target is clamped to the last column.
        StretchCase{"PointPastImageInsideTarget", kNine, 4, 1, 5, 4, {"abccc", "defff", "defff", "ghiii"}},
        // Only one coordinate needs to lie within the target for the point to count as inside.
        StretchCase{"OneCoordinateInside", kNine, 9, 1, 5, 4, {"abccc", "defff", "defff", "ghiii"}},
        StretchCase{"NegativeXClampedToZero", kNine, -1, 1, 5, 4, {"aaabc", "dddef", "dddef", "ggghi"}},
        // Neither coordinate inside the target: the image is drawn 1:1, the rest stays clear.
        StretchCase{"PointOutsideTarget", kNine, 9, 9, 5, 4, {"abc..", "def..", "ghi..", "....."}},
        StretchCase{"PointNegative", kNine, -1, -1, 5, 4, {"abc..", "def..", "ghi..", "....."}},
        // Wider but shorter: no middle row; the rows below the point land at by = py.
        StretchCase{"WiderOnly", kSixteen, 1, 1, 6, 3, {"abbbcd", "ijjjkl", "mnnnop"}},
        StretchCase{"WiderOnlyTwoRows", kSixteen, 1, 1, 6, 2, {"abbbcd", "ijjjkl"}},
        // Taller but narrower: no middle column; the point's column itself never shows.
        StretchCase{"TallerOnly", kSixteen, 1, 1, 2, 6, {"ac", "eg", "eg", "eg", "ik", "mo"}},
        StretchCase{"TallerOnlyBottomAnchored", kNine, 1, 1, 3, 5, {"abc", "def", "def", "def", "ghi"}},
        StretchCase{"OnePixelImage", {"a"}, 0, 0, 3, 2, {"aaa", "aaa"}},
        StretchCase{"OnePixelImagePointFar", {"a"}, 5, 5, 3, 2, {"a..", "..."}},
        StretchCase{"OnePixelTarget", kNine, 1, 1, 1, 1, {"a"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StretchImage, LargeTargetRepeatsThePointColumnAndRowExactly)
{
    // Big enough that tiles are widened internally; every pixel is checked against the rule.
    const Grid source = {"abcde", "fghij", "klmno", "pqrst"};
    for (const auto& [px, py, W, H] : {std::tuple{2, 1, 611, 307}, {0, 3, 1000, 4}, {4, 0, 6, 700}}) {
        const Grid out = Stretched(source, px, py, W, H);
        ASSERT_EQ(int(out.size()), H);
        const int dw = W - 5, dh = H - 4;
        const auto from = [](int v, int p, int d) { return v < p ? v : v <= p + d ? p : v - d; };
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                ASSERT_EQ(out[y][x], source[from(y, py, dh)][from(x, px, dw)]) << x << "," << y;
    }
}

TEST(StretchImage, WiderStripsTileAndAStripThatDoesNotFitLeavesItsBandClear)
{
    ImagePtr image = MakeSkinImage({"abcd", "efgh", "ijkl"});
    const auto stretched = [&](int px, int py, int W, int H, int sw, int sh) {
        ImagePtr out = StretchImage(image.get(), px, py, W, H, sw, sh);
        QImage surface(W, H, QImage::Format_ARGB32_Premultiplied);
        surface.fill(Qt::transparent);
        QPainter dc(&surface);
        DrawStretched(&dc, W, H, image.get(), px, py, sw, sh);
        dc.end();
        EXPECT_EQ(Show(GridOf(surface)), Show(GridOf(out->image())));
        return GridOf(out->image());
    };
    EXPECT_EQ(Show(stretched(1, 1, 7, 3, 2, 1)), Show({"abcbccd", "efgfggh", "ijkjkkl"}));
    // Column 3 plus two more columns is beyond the image: the middle band stays clear.
    EXPECT_EQ(Show(stretched(3, 0, 6, 3, 2, 1)), Show({"abc...", "efg...", "ijk..."}));
}

TEST(StretchImage, ResultIsArgbAndNoneForMissingInputOrEmptySize)
{
    ImagePtr image = MakeSkinImage(kNine);
    ImagePtr out = StretchImage(image.get(), 1, 1, 4, 4, 1, 1);
    ASSERT_TRUE(out);
    EXPECT_TRUE(out->image().hasAlphaChannel());
    EXPECT_EQ(StretchImage(nullptr, 0, 0, 4, 4, 1, 1), nullptr);
    EXPECT_EQ(StretchImage(image.get(), 0, 0, 0, 4, 1, 1), nullptr);
    EXPECT_EQ(StretchImage(image.get(), 0, 0, 4, -3, 1, 1), nullptr);
    Image failed(QStringLiteral("/nonexistent/x.bmp"));
    EXPECT_EQ(StretchImage(&failed, 0, 0, 4, 4, 1, 1), nullptr);
}

TEST(DrawStretched, DrawsTheSameStretchAtOriginAndLeavesTheRest)
{
    ImagePtr image = MakeSkinImage(kNine);
    EXPECT_EQ(OnSurface(6, 5, [&](QPainter& dc) { EXPECT_EQ(DrawStretched(&dc, 5, 4, image.get(), 1, 1, 1, 1), 0); }),
              (Grid{"abbbcz", "deeefz", "deeefz", "ghhhiz", "zzzzzz"}));
    EXPECT_EQ(OnSurface(2, 2, [&](QPainter& dc) { EXPECT_EQ(DrawStretched(&dc, 2, 2, nullptr, 1, 1, 1, 1), -1); }),
              (Grid{"zz", "zz"}));
}

struct AtCase {
    const char* name;
    int px, py, W, H;
    Grid expected;  // on a 7 x 6 surface, drawn at (1, 1)
};

class DrawStretchedAtCases : public ::testing::TestWithParam<AtCase> {};

TEST_P(DrawStretchedAtCases, DrawsAtTheOffset)
{
    const AtCase& c = GetParam();
    ImagePtr image = MakeSkinImage(kNine);
    const Grid out = OnSurface(7, 6, [&](QPainter& dc) {
        EXPECT_EQ(DrawStretchedAt(&dc, 1, 1, c.W, c.H, image.get(), c.px, c.py, 1, 1), 0);
    });
    EXPECT_EQ(Show(out), Show(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Stretch, DrawStretchedAtCases,
    ::testing::Values(
        AtCase{"NinePatches", 1, 1, 5, 4, {"zzzzzzz", "zabbbcz", "zdeeefz", "zdeeefz", "zghhhiz", "zzzzzzz"}},
        // Wider only: three full-height patches, rows not anchored to the bottom.
        AtCase{"WiderOnly", 1, 1, 5, 2, {"zzzzzzz", "zabbbcz", "zdeeefz", "zzzzzzz", "zzzzzzz", "zzzzzzz"}},
        AtCase{"TallerOnly", 1, 1, 2, 5, {"zzzzzzz", "zabzzzz", "zdezzzz", "zdezzzz", "zdezzzz", "zghzzzz"}},
        AtCase{"Neither", 1, 1, 2, 2, {"zzzzzzz", "zabzzzz", "zdezzzz", "zzzzzzz", "zzzzzzz", "zzzzzzz"}},
        // No inside test: a far point is clamped and the image still stretches.
        AtCase{"FarPointClamped", 9, 9, 5, 4, {"zzzzzzz", "zabcccz", "zdefffz", "zghiiiz", "zghiiiz", "zzzzzzz"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DrawStretchedAt, ScaledOnePixelStripsRepeatExactlyOnLargeSurfaces)
{
    ImagePtr image = MakeSkinImage({"abcde", "fghij", "klmno", "pqrst"});
    const int W = 613, H = 389;
    ImagePtr expected = StretchImage(image.get(), 3, 2, W, H, 1, 1);
    QImage surface(W + 7, H + 5, QImage::Format_ARGB32_Premultiplied);
    surface.fill(Qt::transparent);
    QPainter dc(&surface);
    EXPECT_EQ(DrawStretchedAt(&dc, 7, 5, W, H, image.get(), 3, 2, 1, 1), 0);
    dc.end();
    EXPECT_TRUE(surface.copy(7, 5, W, H) == expected->image());
}

TEST(DrawStretchedAt, DiffersFromStretchImageWhenOnlyWidthGrows)
{
    EXPECT_EQ(Stretched(kNine, 1, 1, 5, 2), (Grid{"abbbc", "ghhhi"}));
}

TEST(TileImage, RepeatsTheStripFromTheTargetsCorner)
{
    ImagePtr image = MakeSkinImage({"abcd"});
    EXPECT_EQ(OnSurface(9, 2, [&](QPainter& dc) { EXPECT_EQ(TileImage(&dc, 3, 0, 5, 2, image.get(), 1, 0, 2, 1), 1); }),
              (Grid{"zzzbcbcbz", "zzzbcbcbz"}));
    // The phase comes from the target's corner even when that lies far off the surface.
    EXPECT_EQ(OnSurface(4, 1, [&](QPainter& dc) {
                  EXPECT_EQ(TileImage(&dc, -1999999997, 0, 2000000000, 1, image.get(), 1, 0, 2, 1), 1);
              }),
              (Grid{"cbcz"}));
    // A strip that cannot be cut draws nothing and reports 0.
    EXPECT_EQ(OnSurface(4, 1, [&](QPainter& dc) { EXPECT_EQ(TileImage(&dc, 0, 0, 4, 1, image.get(), 3, 0, 2, 1), 0); }),
              (Grid{"zzzz"}));
    EXPECT_EQ(TileImage(nullptr, 0, 0, 4, 1, nullptr, 0, 0, 1, 1), 0);
}

TEST(TileImage, LongTargetsKeepThePatternPhase)
{
    ImagePtr image = MakeSkinImage({"abc", "def"});
    const int x0 = 5, y0 = 3, w = 700, h = 301;
    const Grid out = OnSurface(x0 + w + 2, y0 + h + 1, [&](QPainter& dc) {
        EXPECT_EQ(TileImage(&dc, x0, y0, w, h, image.get(), 0, 0, 3, 2), 1);
    });
    for (int y = 0; y < int(out.size()); ++y)
        for (int x = 0; x < int(out[y].size()); ++x) {
            const bool in = x >= x0 && x < x0 + w && y >= y0 && y < y0 + h;
            ASSERT_EQ(out[y][x], in ? kNine[(y - y0) % 2][(x - x0) % 3] : 'z') << x << "," << y;
        }
}

TEST(TileBitmapArea, ChecksItsArguments)
{
    const QImage source = MakeImage({"abcd"});
    struct Case {
        int w, h, sx, sy, sw, sh, result;
        Grid expected;
    };
    const Case cases[] = {
        {3, 1, 1, 0, 2, 1, 1, {"zbcbz"}},
        {0, 1, 1, 0, 2, 1, 1, {"zzzzz"}},    // nothing to fill is a success
        {3, -1, -1, 0, 2, 1, 1, {"zzzzz"}},  // ... checked before the source rectangle
        {3, 1, -1, 0, 2, 1, 0, {"zzzzz"}},
        {3, 1, 0, -1, 2, 1, 0, {"zzzzz"}},
        {3, 1, 0, 0, 0, 1, 0, {"zzzzz"}},
        {3, 1, 0, 0, 1, 0, 0, {"zzzzz"}},
    };
    for (const Case& c : cases) {
        const Grid out = OnSurface(5, 1, [&](QPainter& dc) {
            EXPECT_EQ(TileBitmapArea(&dc, 1, 0, c.w, c.h, &source, c.sx, c.sy, c.sw, c.sh), c.result);
        });
        EXPECT_EQ(out, c.expected);
    }
    // Huge sizes: only what shows is worked out; a strip reaching past the bitmap is black
    // there (this bitmap has no alpha).
    EXPECT_EQ(OnSurface(5, 1, [&](QPainter& dc) {
                  EXPECT_EQ(TileBitmapArea(&dc, 1, 0, 2000000000, 1000000000, &source, 2, 0, 1000000000, 1000000000), 1);
              }),
              (Grid{"zcd??"}));
    EXPECT_EQ(OnSurface(5, 1, [&](QPainter& dc) {
                  EXPECT_EQ(TileBitmapArea(&dc, -1999999997, 0, 2000000000, 1, &source, 1, 0, 2, 1), 1);
              }),
              (Grid{"cbczz"}));
    EXPECT_EQ(TileBitmapArea(nullptr, 0, 0, 1, 1, &source, 0, 0, 1, 1), 0);
    EXPECT_EQ(OnSurface(1, 1, [&](QPainter& dc) { EXPECT_EQ(TileBitmapArea(&dc, 0, 0, 1, 1, nullptr, 0, 0, 1, 1), 0); }),
              (Grid{"z"}));
}

TEST(StretchBitmap, UsesBlockTransfersWithSeparateDimensions)
{
    // The clear pixel replaces what is underneath: a block transfer copies, it does not blend.
    const QImage bitmap = MakeImage({"a.c", "def", "ghi"});
    EXPECT_EQ(OnSurface(6, 3, [&](QPainter& dc) { EXPECT_EQ(StretchBitmap(&dc, 1, 0, 5, 2, &bitmap, 1, 1, 1, 1), 0); }),
              (Grid{"za...c", "zdeeef", "zzzzzz"}));
    EXPECT_EQ(OnSurface(6, 5, [&](QPainter& dc) { EXPECT_EQ(StretchBitmap(&dc, 0, 0, 5, 4, &bitmap, 7, -2, 1, 1), 0); }),
              (Grid{"a.cccz", "a.cccz", "defffz", "ghiiiz", "zzzzzz"}));
    EXPECT_EQ(StretchBitmap(nullptr, 0, 0, 5, 4, nullptr, 0, 0, 1, 1), -1);
    const QImage none;
    EXPECT_EQ(OnSurface(2, 1, [&](QPainter& dc) { EXPECT_EQ(StretchBitmap(&dc, 0, 0, 2, 1, &none, 0, 0, 1, 1), -1); }),
              (Grid{"zz"}));
}

TEST(DrawTransparent, KeyPixelsLeaveTheDestinationOthersReplaceIt)
{
    const QImage source = MakeImage({"a#b", "1#c", "2#3"});
    EXPECT_EQ(OnSurface(5, 3, [&](QPainter& dc) { DrawTransparent(&dc, 1, 0, 3, 3, &source, 0, 0, 3, 3, kMagenta); }),
              (Grid{"zazbz", "z1zcz", "z2z3z"}));
    // A different source size stretches the copy first.
    EXPECT_EQ(OnSurface(5, 2, [&](QPainter& dc) { DrawTransparent(&dc, 0, 0, 4, 2, &source, 0, 0, 2, 1, kMagenta); }),
              (Grid{"aazzz", "aazzz"}));
    // A target far larger than the surface: only the part that shows is scaled.
    EXPECT_EQ(OnSurface(4, 2, [&](QPainter& dc) {
                  DrawTransparent(&dc, -100000, 0, 200000, 200000, &source, 0, 0, 2, 2, kMagenta);
              }),
              (Grid{"zzzz", "zzzz"}));
    EXPECT_EQ(OnSurface(4, 2, [&](QPainter& dc) {
                  DrawTransparent(&dc, -99998, 0, 200000, 200000, &source, 0, 0, 2, 1, kMagenta);
              }),
              (Grid{"aazz", "aazz"}));
    EXPECT_EQ(OnSurface(4, 1, [&](QPainter& dc) {
                  DrawTransparent(&dc, -1999999998, 0, 2000000000, 1, &source, 0, 0, 2, 1, kMagenta);
              }),
              (Grid{"zzzz"}));
    EXPECT_EQ(OnSurface(4, 1, [&](QPainter& dc) {
                  DrawTransparent(&dc, -999999998, 0, 2000000000, 1, &source, 0, 0, 2, 1, kMagenta);
              }),
              (Grid{"aazz"}));
    // The key is a COLORREF, 0x00BBGGRR.
    const QImage soft = [] {
        QImage i(1, 1, QImage::Format_ARGB32);
        i.setPixel(0, 0, qRgba(10, 20, 30, 255));
        return i;
    }();
    EXPECT_EQ(OnSurface(1, 1, [&](QPainter& dc) { DrawTransparent(&dc, 0, 0, 1, 1, &soft, 0, 0, 1, 1, 0x001E140A); }),
              (Grid{"z"}));
}

}  // namespace
