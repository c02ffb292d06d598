#include "runtime/draw/stretch.h"

#include "runtime/draw/pixels.h"

#include <QPainter>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace draw {

namespace {

using i64 = std::int64_t;

// One patch of the stretch: a source rectangle of the image and where it goes. A copy is
// drawn 1:1; a strip is repeated (or scaled) over its target.
struct Patch {
    i64 sx, sy, sw, sh;
    i64 tx, ty, tw, th;
    bool strip;
};

struct Plan {
    i64 px, py, rw, bh, mw, mh, rx, by;
};

// Clamps the point to the image and works out where the parts land for a W x H surface.
Plan MakePlan(int iw, int ih, int px, int py, i64 W, i64 H)
{
    Plan p{};
    p.px = std::clamp(px, 0, iw - 1);
    p.py = std::clamp(py, 0, ih - 1);
    p.rw = iw - p.px - 1;
    p.bh = ih - p.py - 1;
    p.mw = W - iw + 1;
    p.mh = H - ih + 1;
    p.rx = std::max(W - p.rw, p.px);
    p.by = std::max(H - p.bh, p.py);
    return p;
}

// The nine patches in drawing order.
std::vector<Patch> NinePatches(const Plan& p, i64 stripW, i64 stripH)
{
    return {
        {0, 0, p.px, p.py, 0, 0, p.px, p.py, false},
        {p.px, 0, stripW, p.py, p.px, 0, p.mw, p.py, true},
        {p.px + 1, 0, p.rw, p.py, p.rx, 0, p.rw, p.py, false},
        {0, p.py, p.px, stripH, 0, p.py, p.px, p.mh, true},
        {p.px, p.py, stripW, stripH, p.px, p.py, p.mw, p.mh, true},
        {p.px + 1, p.py, p.rw, stripH, p.rx, p.py, p.rw, p.mh, true},
        {0, p.py + 1, p.px, p.bh, 0, p.by, p.px, p.bh, false},
        {p.px, p.py + 1, stripW, p.bh, p.px, p.by, p.mw, p.bh, true},
        {p.px + 1, p.py + 1, p.rw, p.bh, p.rx, p.by, p.rw, p.bh, false},
    };
}

// The offset and bitmap variants handle each dimension on its own: nine patches when both
// grow, three full-height or full-width patches when one does, else a 1:1 copy.
std::vector<Patch> SeparatePatches(int iw, int ih, int px, int py, i64 W, i64 H, i64 stripW,
                                   i64 stripH)
{
    const Plan p = MakePlan(iw, ih, px, py, W, H);
    if (W > iw && H > ih)
        return NinePatches(p, stripW, stripH);
    if (W > iw)
        return {
            {0, 0, p.px, H, 0, 0, p.px, H, false},
            {p.px, 0, stripW, H, p.px, 0, p.mw, H, true},
            {p.px + 1, 0, p.rw, H, p.rx, 0, p.rw, H, false},
        };
    if (H > ih)
        return {
            {0, 0, W, p.py, 0, 0, W, p.py, false},
            {0, p.py, W, stripH, 0, p.py, W, p.mh, true},
            {0, p.py + 1, W, p.bh, 0, p.by, W, p.bh, false},
        };
    return {{0, 0, W, H, 0, 0, W, H, false}};
}

bool Drawn(const Patch& patch) { return patch.tw >= 1 && patch.th >= 1; }

// The source strip as an image of its own; null when it does not lie inside the image
// (that tile patch is then left empty).
QImage CutStrip(const QImage& image, const Patch& patch)
{
    if (patch.sw < 1 || patch.sh < 1 || patch.sx < 0 || patch.sy < 0 ||
        patch.sx + patch.sw > image.width() || patch.sy + patch.sh > image.height())
        return QImage();
    return image.copy(int(patch.sx), int(patch.sy), int(patch.sw), int(patch.sh));
}

// The stretch with tiled strips (StretchImage, DrawStretched); the caller has done the
// crop and inside tests.
void DrawNineTiled(QPainter& dc, const QImage& image, int px, int py, int W, int H, int stripW,
                   int stripH)
{
    const Plan plan = MakePlan(image.width(), image.height(), px, py, W, H);
    for (const Patch& patch : NinePatches(plan, stripW, stripH)) {
        if (!Drawn(patch))
            continue;
        if (patch.strip)
            TileStrip(dc, SafeRect(patch.tx, patch.ty, patch.tw, patch.th), CutStrip(image, patch));
        else
            CopyPart(dc, patch.tx, patch.ty, image, patch.sx, patch.sy, patch.tw, patch.th);
    }
}

// Steps before the patches: a surface no larger than the image, or a point outside the
// surface, shows the top-left of the image 1:1. True when that is all there is to draw.
bool DrawnAsCrop(QPainter& dc, const QImage& image, int px, int py, int W, int H)
{
    const bool inside = (px >= 0 && px < W) || (py >= 0 && py < H);
    if ((W <= image.width() && H <= image.height()) || !inside) {
        CopyPart(dc, 0, 0, image, 0, 0, W, H);
        return true;
    }
    return false;
}

}  // namespace

ImagePtr StretchImage(const Image* image, int px, int py, int W, int H, int stripW, int stripH)
{
    if (!image || !image->isUsable() || W < 1 || H < 1)
        return nullptr;
    QImage out(W, H, QImage::Format_ARGB32_Premultiplied);
    if (out.isNull())
        return nullptr;
    out.fill(Qt::transparent);
    {
        QPainter dc(&out);
        const QImage& src = image->image();
        // When both dimensions grow the patches meet without overlapping, so over a clear
        // surface a plain copy gives the same pixels as blending, only faster.
        if (W >= src.width() && H >= src.height())
            dc.setCompositionMode(QPainter::CompositionMode_Source);
        if (!DrawnAsCrop(dc, src, px, py, W, H))
            DrawNineTiled(dc, src, px, py, W, H, stripW, stripH);
    }
    return std::make_unique<Image>(std::move(out));
}

int DrawStretched(QPainter* dc, int W, int H, const Image* image, int px, int py, int stripW,
                  int stripH)
{
    if (!image)
        return -1;
    if (!dc || !image->isUsable() || W < 1 || H < 1)
        return 0;
    if (!DrawnAsCrop(*dc, image->image(), px, py, W, H))
        DrawNineTiled(*dc, image->image(), px, py, W, H, stripW, stripH);
    return 0;
}

int DrawStretchedAt(QPainter* dc, int x, int y, int W, int H, const Image* image, int px, int py,
                    int stripW, int stripH)
{
    if (!image)
        return -1;
    if (!dc || !image->isUsable() || W < 1 || H < 1)
        return 0;
    const QImage& src = image->image();
    for (const Patch& patch : SeparatePatches(src.width(), src.height(), px, py, W, H, stripW, stripH)) {
        if (!Drawn(patch))
            continue;
        if (!patch.strip) {
            CopyPart(*dc, x + patch.tx, y + patch.ty, src, patch.sx, patch.sy, patch.tw, patch.th);
            continue;
        }
        const QImage strip = CutStrip(src, patch);
        if (strip.isNull())
            continue;
        // A scaling draw, nearest pixel: a strip of one pixel repeats exactly.
        dc->save();
        dc->setRenderHint(QPainter::SmoothPixmapTransform, false);
        dc->drawImage(SafeRect(x + patch.tx, y + patch.ty, patch.tw, patch.th), strip);
        dc->restore();
    }
    return 0;
}

int TileImage(QPainter* dc, int x, int y, int w, int h, const Image* image, int sx, int sy, int sw,
              int sh)
{
    ImagePtr strip = CutImage(image, sx, sy, sw, sh);
    if (!strip)
        return 0;
    if (dc)
        TileStrip(*dc, SafeRect(x, y, w, h), strip->image());
    return 1;
}

int TileBitmapArea(QPainter* dc, int x, int y, int w, int h, const QImage* source, int sx, int sy,
                   int sw, int sh)
{
    if (!dc || !source || source->isNull())
        return 0;
    if (w < 1 || h < 1)
        return 1;
    if (sx < 0 || sy < 0 || sw < 1 || sh < 1)
        return 0;
    // Parts of the rectangle beyond the bitmap copy as zero.
    const QImage strip = source->copy(sx, sy, sw, sh);
    if (strip.isNull())
        return 0;
    dc->save();
    dc->setCompositionMode(QPainter::CompositionMode_Source);
    TileStrip(*dc, SafeRect(x, y, w, h), strip);
    dc->restore();
    return 1;
}

int StretchBitmap(QPainter* dc, int x, int y, int W, int H, const QImage* bitmap, int px, int py,
                  int stripW, int stripH)
{
    if (!bitmap || bitmap->isNull())
        return -1;
    if (!dc || W < 1 || H < 1)
        return 0;
    const QImage& src = *bitmap;
    for (const Patch& patch : SeparatePatches(src.width(), src.height(), px, py, W, H, stripW, stripH)) {
        if (!Drawn(patch))
            continue;
        if (patch.strip) {
            TileBitmapArea(dc, int(x + patch.tx), int(y + patch.ty), int(patch.tw), int(patch.th), &src,
                           int(patch.sx), int(patch.sy), int(patch.sw), int(patch.sh));
        } else {
            dc->save();
            dc->setCompositionMode(QPainter::CompositionMode_Source);
            CopyPart(*dc, x + patch.tx, y + patch.ty, src, patch.sx, patch.sy, patch.tw, patch.th);
            dc->restore();
        }
    }
    return 0;
}

void DrawTransparent(QPainter* dst, int x, int y, int w, int h, const QImage* source, int sx,
                     int sy, int sw, int sh, ColorRef key)
{
    if (!dst || !source || source->isNull() || w < 1 || h < 1 || sw < 1 || sh < 1)
        return;
    QImage copy = ComparableImage(source->copy(sx, sy, sw, sh));
    if (sw != w || sh != h)
        copy = copy.scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    copy = copy.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Key pixels become clear and leave the destination as it was; every other pixel is
    // made opaque so that it replaces what is underneath, as the mask-and-paint transfer did.
    const QRgb k = RgbOf(key);
    for (int row = 0; row < copy.height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(copy.scanLine(row));
        for (int col = 0; col < copy.width(); ++col)
            line[col] = SameRgb(line[col], k) ? 0u : (line[col] | 0xFF000000u);
    }
    dst->save();
    dst->setCompositionMode(QPainter::CompositionMode_SourceOver);
    dst->drawImage(SafeRect(x, y, w, h).topLeft(), copy);
    dst->restore();
}

}  // namespace draw
