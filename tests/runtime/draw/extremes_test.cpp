// Sizes of 0 and 1, points and offsets far outside, targets smaller than the image: every
// operation must come back without touching memory it does not own (the suite is also run
// under the address and undefined-behaviour sanitizers) and leave the surface sound.
#include "grid.h"

#include "runtime/draw/mask.h"
#include "runtime/draw/skin_text.h"
#include "runtime/draw/stretch.h"

#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

#include <limits>

using namespace draw;
using namespace gridtest;

namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();
const int kValues[] = {kMin, -100000, -1, 0, 1, 2, 3, 100000, kMax};
// Sizes a surface can be made at; the huge ones are for the painter variants only.
const int kSizes[] = {kMin, -1, 0, 1, 2, 5};

TEST(Extremes, StretchOperationsOnTinyAndHugeArguments)
{
    ImagePtr pixel = MakeSkinImage({"a"});
    ImagePtr image = MakeSkinImage({"abc", "d.f"});
    const QImage bitmap = image->image();
    QImage surface(8, 6, QImage::Format_ARGB32_Premultiplied);
    surface.fill(Qt::transparent);
    QPainter dc(&surface);
    for (const Image* source : {pixel.get(), image.get()})
        for (int p : kValues)
            for (int q : {kMin, -1, 0, 1, kMax})
                for (int size : kSizes) {
                    for (int other : {1, 4}) {
                        ImagePtr out = StretchImage(source, p, q, size, other, 1, 1);
                        EXPECT_EQ(bool(out), size >= 1) << p << "," << q << " " << size << "x" << other;
                        if (out) {
                            EXPECT_EQ(out->image().size(), QSize(size, other));
                        }
                    }
                    for (int big : {size, kMax}) {
                        DrawStretched(&dc, big, 4, source, p, q, 1, 1);
                        DrawStretched(&dc, 4, big, source, q, p, 1, 1);
                        DrawStretchedAt(&dc, p, q, big, 3, source, q, p, 1, 1);
                        DrawStretchedAt(&dc, q, p, 3, big, source, p, q, 1, 1);
                        StretchBitmap(&dc, p, q, big, 3, &bitmap, q, p, 1, 1);
                        StretchBitmap(&dc, q, p, 3, big, &bitmap, p, q, 1, 1);
                    }
                    DrawStretched(&dc, 6, 5, source, p, q, size, q);
                    DrawStretchedAt(&dc, 0, 0, 6, 5, source, p, q, size, q);
                    StretchBitmap(&dc, 0, 0, 6, 5, &bitmap, p, q, size, q);
                    TileImage(&dc, p, q, size, 3, source, 0, 0, 1, 1);
                    TileImage(&dc, 0, 0, 4, 3, source, p, q, size, 1);
                    TileBitmapArea(&dc, p, q, size, kMax, &bitmap, 0, 0, 1, 1);
                    TileBitmapArea(&dc, 0, 0, 4, 3, &bitmap, p, q, size, kMax);
                    DrawTransparent(&dc, p, q, size, 3, &bitmap, 0, 0, 3, 2, kMagenta);
                    DrawTransparent(&dc, 0, 0, 4, 3, &bitmap, p, q, size, 2, kMagenta);
                    DrawImagePart(&dc, p, q, size, kMax, source, q, p);
                    (void)CutImage(source, p, q, size, 1);
                }
    dc.end();
}

TEST(Extremes, ShapesAndTextOnTinyAndHugeArguments)
{
    ImagePtr pixel = MakeSkinImage({"#"});
    ImagePtr image = MakeSkinImage({"a#c", "#e#"});
    QImage surface(8, 6, QImage::Format_ARGB32_Premultiplied);
    QPainter dc(&surface);
    for (const Image* source : {pixel.get(), image.get()})
        for (int p : kValues)
            for (int q : kValues) {
                const MaskRegionSet set = BuildMaskRegions(source, p, q, kMagenta);
                for (int size : kSizes) {
                    (void)ShapeFromMaskRegions(set, size, 4, source->width(), source->height(), p, q);
                    (void)ShapeFromMaskRegions(set, kMax, size, 1, 1, p, q);
                    (void)ShapeFromMaskRegions(set, 4, 4, kMax, size, q, p);
                    (void)RegionFromImage(source, QSize(size, q % 7), kMagenta);
                    // Offsets are read from the skin as decimal text and may be anything.
                    LayoutSkinText(&dc, QRect(1, 2, std::max(size, -1), 3), QStringLiteral("a b c"), size % 2 == 0, 2, p, 3,
                                   q, SkinTextKind::Button);
                    LayoutSkinText(&dc, QRect(0, 0, 4, 4), QStringLiteral("a"), true, 3, q, 2, p,
                                   SkinTextKind::Static);
                }
            }
    dc.end();
    // The shape of a point far outside stays within reach of any surface.
    const MaskRegionSet far = BuildMaskRegions(image.get(), kMax, kMax, kMagenta);
    const QRegion shape = ShapeFromMaskRegions(far, 10, 10, 3, 2, kMax, kMax);
    EXPECT_LE(shape.rectCount(), 8);
}

}  // namespace
