// The stretch written out the slow, literal way: each patch in its turn, pixel by pixel,
// later patches over earlier ones. The fast paths (direct pixel writes, widened tiles,
// scaled strips) must give exactly this picture for any image, point, size and strip.
#include "grid.h"

#include "runtime/draw/stretch.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace draw;
using namespace gridtest;

namespace {

// A patch in source or target pixels. The sums below can make a size zero or negative; Patch drops
// such a target.
struct Rect {
    long x, y, w, h;
};

// Pixel (x, y) of the source, or none outside it.
bool SourceAt(const QImage& src, long x, long y, QRgb* out)
{
    // When this returns false, *out keeps its old value, so callers must test the result first.
    if (x < 0 || y < 0 || x >= src.width() || y >= src.height())
        return false;
    *out = src.pixel(int(x), int(y));
    return true;
}

// Replaces the pixel, alpha included, without blending, and ignores positions outside dst.
void Put(QImage& dst, long x, long y, QRgb p)
{
    if (x >= 0 && y >= 0 && x < dst.width() && y < dst.height())
        dst.setPixel(int(x), int(y), p);
}

// Takes the extent from t; of s just the corner is read. Source pixels outside the image are
// skipped, so what was in dst stays visible there.
void Copy(QImage& dst, const QImage& src, Rect s, Rect t, long ox, long oy)
{
    QRgb p;
    for (long j = 0; j < t.h; ++j)
        for (long i = 0; i < t.w; ++i)
            if (SourceAt(src, s.x + i, s.y + j, &p))
                Put(dst, ox + t.x + i, oy + t.y + j, p);
}

// A strip that is not wholly inside the image cannot be cut: the patch stays empty.
bool Cuttable(const QImage& src, Rect s)
{
    // Ending exactly on the edge still counts as inside: start 3, width 2 fits an image 5 wide,
    // start 4 does not.
    return s.w >= 1 && s.h >= 1 && s.x >= 0 && s.y >= 0 && s.x + s.w <= src.width() &&
           s.y + s.h <= src.height();
}

// Repeats the strip from the patch's own corner: a strip 2 wide fills 5 columns as 0, 1, 0, 1, 0.
// The Cuttable test also guarantees that neither % divides by zero.
void Tile(QImage& dst, const QImage& src, Rect s, Rect t, long ox, long oy)
{
    if (!Cuttable(src, s))
        return;
    for (long j = 0; j < t.h; ++j)
        for (long i = 0; i < t.w; ++i)
            Put(dst, ox + t.x + i, oy + t.y + j, src.pixel(int(s.x + i % s.w), int(s.y + j % s.h)));
}

// A block transfer of a strip reaching past the bitmap reads zero there (black when the
// bitmap has no alpha).
void TileBlock(QImage& dst, const QImage& src, Rect s, Rect t, long ox, long oy)
{
    // Unlike in Tile, the strip may run past the right or bottom edge; an empty strip or a
    // negative start draws nothing.
    if (s.w < 1 || s.h < 1 || s.x < 0 || s.y < 0)
        return;
    QRgb p;
    for (long j = 0; j < t.h; ++j)
        for (long i = 0; i < t.w; ++i)
            Put(dst, ox + t.x + i, oy + t.y + j, SourceAt(src, s.x + i % s.w, s.y + j % s.h, &p) ? p
                                 : src.hasAlphaChannel() ? 0u : qRgb(0, 0, 0));
}

// Nearest-pixel scaling by pixel centres.
void Scale(QImage& dst, const QImage& src, Rect s, Rect t, long ox, long oy)
{
    if (!Cuttable(src, s))
        return;
    // Doubling the pixel centre keeps the sum in integers: 3 source columns over 6 target columns
    // pick (2i + 1) * 3 / 12 = 0, 0, 1, 1, 2, 2. A strip of one pixel gives offset 0 throughout.
    // Patch has already ruled out a target size below 1, so the divisor is positive.
    for (long j = 0; j < t.h; ++j)
        for (long i = 0; i < t.w; ++i)
            Put(dst, ox + t.x + i, oy + t.y + j,
                src.pixel(int(s.x + (2 * i + 1) * s.w / (2 * t.w)), int(s.y + (2 * j + 1) * s.h / (2 * t.h))));
}

// The image divided at the point. px and py are the clamped point and also the size of the left
// and top parts; rw and bh are what remains right of and below it. mw and mh are the target length
// of the repeated middle, and rx and by are where the right and bottom parts start in the target.
struct Geometry {
    long px, py, rw, bh, mw, mh, rx, by;
};

Geometry Plan(const QImage& src, long px, long py, long W, long H)
{
    // For an image 5 wide, point 2 and W = 8: rw = 2, mw = 4, rx = 6, so the parts cover columns
    // 0-1, 2-5 and 6-7 without gap or overlap.
    Geometry g{};
    const long iw = src.width(), ih = src.height();
    // Needs an image of at least 1 x 1, as clamp requires an upper bound no lower than 0.
    g.px = std::clamp(px, 0L, iw - 1);
    g.py = std::clamp(py, 0L, ih - 1);
    g.rw = iw - g.px - 1;
    g.bh = ih - g.py - 1;
    g.mw = W - iw + 1;
    g.mh = H - ih + 1;
    // The lower limit matters when the target is narrower than the image: 6 wide, point 3, W = 3
    // gives W - rw = 1, and the right part starts at 3 instead of on top of the left part.
    g.rx = std::max(W - g.rw, g.px);
    g.by = std::max(H - g.bh, g.py);
    return g;
}

using Draw = void (*)(QImage&, const QImage&, Rect, Rect, long, long);

void Patch(QImage& dst, const QImage& src, Rect s, Rect t, Draw how, long ox, long oy)
{
    if (t.w >= 1 && t.h >= 1)
        how(dst, src, s, t, ox, oy);
}

// The four corners are copied at their own size. The edges and the centre go through strip, which
// fills the length mw or mh from sw columns or sh rows starting at the point.
void NinePatches(QImage& dst, const QImage& src, const Geometry& g, long sw, long sh, Draw strip,
                 long ox, long oy)
{
    Patch(dst, src, {0, 0, g.px, g.py}, {0, 0, g.px, g.py}, Copy, ox, oy);
    Patch(dst, src, {g.px, 0, sw, g.py}, {g.px, 0, g.mw, g.py}, strip, ox, oy);
    Patch(dst, src, {g.px + 1, 0, g.rw, g.py}, {g.rx, 0, g.rw, g.py}, Copy, ox, oy);
    Patch(dst, src, {0, g.py, g.px, sh}, {0, g.py, g.px, g.mh}, strip, ox, oy);
    Patch(dst, src, {g.px, g.py, sw, sh}, {g.px, g.py, g.mw, g.mh}, strip, ox, oy);
    Patch(dst, src, {g.px + 1, g.py, g.rw, sh}, {g.rx, g.py, g.rw, g.mh}, strip, ox, oy);
    Patch(dst, src, {0, g.py + 1, g.px, g.bh}, {0, g.by, g.px, g.bh}, Copy, ox, oy);
    Patch(dst, src, {g.px, g.py + 1, sw, g.bh}, {g.px, g.by, g.mw, g.bh}, strip, ox, oy);
    Patch(dst, src, {g.px + 1, g.py + 1, g.rw, g.bh}, {g.rx, g.by, g.rw, g.bh}, Copy, ox, oy);
}

// StretchImage / DrawStretched: inside test on the target size, crop, clamp, nine tiles.
QImage ReferenceStretch(const QImage& src, long px, long py, long W, long H, long sw, long sh)
{
    QImage out(int(W), int(H), QImage::Format_ARGB32);
    out.fill(0);
    // The raw point is tested against the target, not the image, and one coordinate in range is
    // enough. With an image 5 wide, px = 7 and W = 8 pass, and Plan then clamps the point to
    // column 4.
    const bool inside = (0 <= px && px < W) || (0 <= py && py < H);
    if ((W <= src.width() && H <= src.height()) || !inside)
        Copy(out, src, {0, 0, W, H}, {0, 0, W, H}, 0, 0);
    else
        NinePatches(out, src, Plan(src, px, py, W, H), sw, sh, Tile, 0, 0);
    return out;
}

// DrawStretchedAt (scaled strips) and StretchBitmap (tiled strips): no inside test, each
// dimension on its own.
void ReferenceSeparate(QImage& out, const QImage& src, long ox, long oy, long px, long py, long W,
                       long H, long sw, long sh, Draw strip)
{
    const Geometry g = Plan(src, px, py, W, H);
    const long iw = src.width(), ih = src.height();
    if (W > iw && H > ih) {
        NinePatches(out, src, g, sw, sh, strip, ox, oy);
    } else if (W > iw) {
        // The height does not grow here, so the three parts take the top H rows of the image at
        // their own size.
        Patch(out, src, {0, 0, g.px, H}, {0, 0, g.px, H}, Copy, ox, oy);
        Patch(out, src, {g.px, 0, sw, H}, {g.px, 0, g.mw, H}, strip, ox, oy);
        Patch(out, src, {g.px + 1, 0, g.rw, H}, {g.rx, 0, g.rw, H}, Copy, ox, oy);
    } else if (H > ih) {
        Patch(out, src, {0, 0, W, g.py}, {0, 0, W, g.py}, Copy, ox, oy);
        Patch(out, src, {0, g.py, W, sh}, {0, g.py, W, g.mh}, strip, ox, oy);
        Patch(out, src, {0, g.py + 1, W, g.bh}, {0, g.by, W, g.bh}, Copy, ox, oy);
    } else {
        Copy(out, src, {0, 0, W, H}, {0, 0, W, H}, ox, oy);
    }
}

// With `clear`, some pixels are fully transparent: they are copied, not blended.
Grid RandomGrid(std::mt19937& random, int w, int h, bool clear = false)
{
    Grid g(std::size_t(h), std::string(std::size_t(w), 'a'));
    for (auto& row : g)
        for (char& c : row)
            c = clear && random() % 4 == 0 ? '.' : char('a' + random() % 26);
    return g;
}

struct Trial {
    int iw, ih, px, py, W, H, sw, sh;
};

std::vector<Trial> Trials()
{
    // The generator is local and its seed fixed, so both tests below walk the same 600 trials.
    std::mt19937 random(11);
    std::vector<Trial> trials;
    const auto pick = [&](int lo, int hi) { return lo + int(random() % unsigned(hi - lo + 1)); };
    for (int n = 0; n < 600; ++n) {
        Trial t;
        t.iw = pick(1, 6);
        t.ih = pick(1, 6);
        // Points inside, on the edges, just outside and far outside the image and the target.
        t.px = pick(-3, t.iw + 3);
        t.py = pick(-3, t.ih + 3);
        // n = 0 gives -100000 and n = 7 gives 100000. py stays near the image, so it alone decides
        // the inside test in these trials.
        if (n % 7 == 0)
            t.px = n % 2 ? 100000 : -100000;
        // The target runs from one pixel to 6 more than the image, separately in each dimension,
        // so trials mix shrinking with growing.
        t.W = pick(1, t.iw + 6);
        t.H = pick(1, t.ih + 6);
        // At most one of the two strip sizes differs from 1 in a trial, and 0, a strip that cannot
        // be cut, is among the values.
        t.sw = n % 5 == 0 ? pick(0, 3) : 1;
        t.sh = n % 5 == 1 ? pick(0, 3) : 1;
        trials.push_back(t);
    }
    return trials;
}

std::string Describe(const Trial& t, const Grid& source)
{
    return "image " + std::to_string(t.iw) + "x" + std::to_string(t.ih) + " point " + std::to_string(t.px) +
           "," + std::to_string(t.py) + " size " + std::to_string(t.W) + "x" + std::to_string(t.H) + " strip " +
           std::to_string(t.sw) + "x" + std::to_string(t.sh) + Show(source);
}

TEST(StretchAgainstTheLiteralPatches, StretchImageAndDrawStretched)
{
    std::mt19937 random(3);
    for (const Trial& t : Trials()) {
        const Grid source = RandomGrid(random, t.iw, t.ih, t.W % 2 == 0);
        ImagePtr image = MakeSkinImage(source);
        const Grid expected = GridOf(ReferenceStretch(image->image(), t.px, t.py, t.W, t.H, t.sw, t.sh));
        ImagePtr out = StretchImage(image.get(), t.px, t.py, t.W, t.H, t.sw, t.sh);
        ASSERT_TRUE(out);
        ASSERT_EQ(Show(GridOf(out->image())), Show(expected)) << Describe(t, source);

        QImage surface(t.W, t.H, QImage::Format_ARGB32_Premultiplied);
        // Starts clear, as the reference does, so pixels that no patch covers agree too.
        surface.fill(Qt::transparent);
        QPainter dc(&surface);
        DrawStretched(&dc, t.W, t.H, image.get(), t.px, t.py, t.sw, t.sh);
        dc.end();
        ASSERT_EQ(Show(GridOf(surface)), Show(expected)) << Describe(t, source);
    }
}

TEST(StretchAgainstTheLiteralPatches, DrawStretchedAtAndStretchBitmap)
{
    std::mt19937 random(5);
    for (const Trial& t : Trials()) {
        const Grid source = RandomGrid(random, t.iw, t.ih);
        ImagePtr image = MakeSkinImage(source);
        // The offset and the larger surface leave a border of z, 2 columns on each side, 1 row
        // above and 2 below, where a pixel drawn outside the target would show.
        const int ox = 2, oy = 1, SW = t.W + 4, SH = t.H + 3;
        const auto onSurface = [&](auto draw) {
            QImage surface = MakeImage(Grid(std::size_t(SH), std::string(std::size_t(SW), 'z')),
                                       QImage::Format_ARGB32_Premultiplied);
            QPainter dc(&surface);
            draw(dc);
            dc.end();
            return GridOf(surface);
        };
        const auto reference = [&](Draw strip) {
            QImage out = MakeImage(Grid(std::size_t(SH), std::string(std::size_t(SW), 'z')), QImage::Format_ARGB32);
            ReferenceSeparate(out, image->image(), ox, oy, t.px, t.py, t.W, t.H, t.sw, t.sh, strip);
            return GridOf(out);
        };
        // Which pixel a scaled strip of several pixels repeats first is the scaler's own
        // business; every caller passes strips of one pixel, which scale exactly.
        if (t.sw == 1 && t.sh == 1) {
            const Grid at = onSurface([&](QPainter& dc) {
                DrawStretchedAt(&dc, ox, oy, t.W, t.H, image.get(), t.px, t.py, t.sw, t.sh);
            });
            ASSERT_EQ(Show(at), Show(reference(Scale))) << "DrawStretchedAt " << Describe(t, source);
        }
        // Runs for each trial, strips of other sizes included. These pictures have no clear
        // pixels, so a strip reaching past the edge must read as black, which shows as '?' in both
        // grids.
        const Grid bitmap = onSurface([&](QPainter& dc) {
            StretchBitmap(&dc, ox, oy, t.W, t.H, &image->image(), t.px, t.py, t.sw, t.sh);
        });
        ASSERT_EQ(Show(bitmap), Show(reference(TileBlock))) << "StretchBitmap " << Describe(t, source);
    }
}

}  // namespace
