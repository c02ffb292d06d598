#include "runtime/draw/stretch.h"

#include "runtime/draw/pixels.h"

#include <QPainter>

#include <algorithm>
#include <cstring>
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
            TileStrip(dc, patch.tx, patch.ty, patch.tw, patch.th, CutStrip(image, patch));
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

namespace {

// Where each target coordinate along one axis takes its pixel from, -1 for none. The
// patches never overlap (the far part lands at or after the repeated band), so the stretch
// is separable: pixel (X, Y) of the result is source pixel (columns[X], rows[Y]).
std::vector<int> AxisMap(int n, int size, int point, int strip, bool stretch)
{
    std::vector<int> map(std::size_t(n), -1);
    if (!stretch) {
        for (int i = 0; i < std::min(n, size); ++i)
            map[std::size_t(i)] = i;
        return map;
    }
    const int p = std::clamp(point, 0, size - 1);
    const i64 far = size - p - 1, band = i64(n) - size + 1;
    const i64 farAt = std::max<i64>(n - far, p);
    for (int i = 0; i < std::min(p, n); ++i)
        map[std::size_t(i)] = i;
    // A strip that does not fit in the image leaves its band empty.
    if (strip >= 1 && p + i64(strip) <= size)
        for (i64 i = p; i < std::min<i64>(p + band, n); ++i)
            map[std::size_t(i)] = int(p + (i - p) % strip);
    for (i64 i = farAt; i < std::min<i64>(farAt + far, n); ++i)
        map[std::size_t(i)] = int(p + 1 + (i - farAt));
    return map;
}

// Consecutive target columns filled the same way: copied from consecutive source columns,
// repeated from one column, or left clear.
struct Segment {
    int x, length, from;
    enum Kind { Copy, Repeat, Clear } kind;
};

std::vector<Segment> Segments(const std::vector<int>& columns)
{
    std::vector<Segment> out;
    for (int x = 0; x < int(columns.size());) {
        const int from = columns[std::size_t(x)];
        int end = x + 1;
        Segment::Kind kind = from < 0 ? Segment::Clear : Segment::Copy;
        if (from >= 0 && end < int(columns.size()) && columns[std::size_t(end)] == from)
            kind = Segment::Repeat;
        while (end < int(columns.size())) {
            const int next = columns[std::size_t(end)];
            const bool same = kind == Segment::Clear    ? next < 0
                              : kind == Segment::Repeat ? next == from
                                                        : next == from + (end - x);
            if (!same)
                break;
            ++end;
        }
        out.push_back({x, end - x, from, kind});
        x = end;
    }
    return out;
}

}  // namespace

ImagePtr StretchImage(const Image* image, int px, int py, int W, int H, int stripW, int stripH)
{
    if (!image || !image->isUsable() || W < 1 || H < 1)
        return nullptr;
    QImage out(W, H, QImage::Format_ARGB32_Premultiplied);
    if (out.isNull())
        return nullptr;
    // Opaque RGB32 pixels are already premultiplied ARGB (alpha 0xFF).
    const QImage& given = image->image();
    const QImage src = given.format() == QImage::Format_RGB32 || given.format() == QImage::Format_ARGB32_Premultiplied
                           ? given
                           : given.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int iw = src.width(), ih = src.height();
    // Into a clear surface, and written pixel for pixel: drawing each patch through a
    // painter would give the same result, at several times the cost for a large window.
    const bool inside = (px >= 0 && px < W) || (py >= 0 && py < H);
    const bool stretch = !(W <= iw && H <= ih) && inside;
    const std::vector<int> rows = AxisMap(H, ih, py, stripH, stretch);
    const std::vector<Segment> segments = Segments(AxisMap(W, iw, px, stripW, stretch));
    const qsizetype rowBytes = qsizetype(W) * 4;
    for (int y = 0; y < H; ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        const int from = rows[std::size_t(y)];
        if (from < 0) {
            std::fill(line, line + W, 0u);
            continue;
        }
        if (y > 0 && rows[std::size_t(y) - 1] == from) {
            std::memcpy(line, out.constScanLine(y - 1), std::size_t(rowBytes));
            continue;
        }
        const auto* source = reinterpret_cast<const QRgb*>(src.constScanLine(from));
        for (const Segment& seg : segments) {
            QRgb* to = line + seg.x;
            switch (seg.kind) {
            case Segment::Copy:
                std::memcpy(to, source + seg.from, std::size_t(seg.length) * 4);
                break;
            case Segment::Repeat:
                std::fill(to, to + seg.length, source[seg.from]);
                break;
            case Segment::Clear:
                std::fill(to, to + seg.length, 0u);
                break;
            }
        }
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
        TileStrip(*dc, x, y, w, h, strip->image());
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
    // The pattern laid over the part that shows, pixel by pixel from its origin at (x, y)
    // (the phase from x and y themselves, not from a target clamped to reach); parts of the
    // source rectangle beyond the bitmap copy as zero.
    const QRect target = SafeRect(x, y, w, h);
    const QRect shown = VisiblePart(*dc, target);
    if (shown.isEmpty())
        return 1;
    const QImage src = source->hasAlphaChannel() ? source->convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                                 : source->convertToFormat(QImage::Format_RGB32);
    const QRgb outside = src.hasAlphaChannel() ? 0u : 0xFF000000u;
    std::vector<int> columns(std::size_t(shown.width()));
    for (int i = 0; i < shown.width(); ++i) {
        const i64 c = sx + (i64(shown.left()) + i - x) % sw;
        columns[std::size_t(i)] = c < src.width() ? int(c) : -1;
    }
    QImage pattern(shown.size(), src.format());
    if (pattern.isNull())
        return 0;
    for (int j = 0; j < shown.height(); ++j) {
        const i64 r = sy + (i64(shown.top()) + j - y) % sh;
        auto* to = reinterpret_cast<QRgb*>(pattern.scanLine(j));
        if (r >= src.height()) {
            std::fill(to, to + shown.width(), outside);
            continue;
        }
        const auto* from = reinterpret_cast<const QRgb*>(src.constScanLine(int(r)));
        for (int i = 0; i < shown.width(); ++i)
            to[i] = columns[std::size_t(i)] < 0 ? outside : from[columns[std::size_t(i)]];
    }
    dc->save();
    dc->setCompositionMode(QPainter::CompositionMode_Source);
    dc->drawImage(shown.topLeft(), pattern);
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
    const QRect target = SafeRect(x, y, w, h);
    const QRect shown = VisiblePart(*dst, target);
    if (shown.isEmpty())
        return;
    const QImage src = ComparableImage(*source);
    // Nearest pixel by pixel centres (1:1 when the sizes agree); source pixels beyond the
    // bitmap are black. Key pixels become clear and leave the destination as it was; every
    // other pixel is made opaque so that it replaces what is underneath, as the
    // mask-and-paint transfer did.
    const auto sourceAt = [](i64 from, i64 size, i64 i, i64 n) { return from + (2 * i + 1) * size / (2 * n); };
    std::vector<int> columns(std::size_t(shown.width()));
    for (int i = 0; i < shown.width(); ++i) {
        const i64 c = sourceAt(sx, sw, i64(shown.left()) + i - x, w);
        columns[std::size_t(i)] = c >= 0 && c < src.width() ? int(c) : -1;
    }
    QImage copy(shown.size(), QImage::Format_ARGB32_Premultiplied);
    if (copy.isNull())
        return;
    const QRgb k = RgbOf(key);
    const auto keyed = [&](QRgb p) { return SameRgb(p, k) ? 0u : (p | 0xFF000000u); };
    for (int j = 0; j < shown.height(); ++j) {
        const i64 r = sourceAt(sy, sh, i64(shown.top()) + j - y, h);
        auto* to = reinterpret_cast<QRgb*>(copy.scanLine(j));
        const auto* from = r >= 0 && r < src.height() ? reinterpret_cast<const QRgb*>(src.constScanLine(int(r))) : nullptr;
        for (int i = 0; i < shown.width(); ++i) {
            const int c = columns[std::size_t(i)];
            to[i] = keyed(from && c >= 0 ? from[c] : 0u);
        }
    }
    dst->save();
    dst->setCompositionMode(QPainter::CompositionMode_SourceOver);
    dst->drawImage(shown.topLeft(), copy);
    dst->restore();
}

}  // namespace draw
