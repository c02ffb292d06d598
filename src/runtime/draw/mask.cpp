#include "runtime/draw/mask.h"

#include "runtime/draw/pixels.h"

#include <QWidget>

#include <algorithm>
#include <cstdint>

namespace draw {

namespace {

using i64 = std::int64_t;

i64 Limit(i64 v) { return std::clamp(v, -kCoordLimit, kCoordLimit); }

void AppendRun(std::vector<Run>& runs, i64 begin, i64 end)
{
    if (end <= begin)
        return;
    if (!runs.empty() && runs.back().end == begin)
        runs.back().end = int(end);
    else
        runs.push_back({int(begin), int(end)});
}

// The runs of x in [x0, x1) whose pixel in row y is not the key. Pixels outside the image
// never match, so only the part over the image is read, straight from its scanline.
std::vector<Run> RowRuns(const QImage& image, i64 y, i64 x0, i64 x1, QRgb key)
{
    std::vector<Run> runs;
    x0 = Limit(x0);
    x1 = Limit(x1);
    if (y < 0 || y >= image.height()) {
        AppendRun(runs, x0, x1);
        return runs;
    }
    const i64 in0 = std::clamp<i64>(x0, 0, image.width()), in1 = std::clamp<i64>(x1, 0, image.width());
    AppendRun(runs, x0, std::min(x1, in0));
    if (in0 < in1) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(int(y)));
        i64 x = in0;
        while (x < in1) {
            while (x < in1 && SameRgb(line[x], key))
                ++x;
            const i64 start = x;
            while (x < in1 && !SameRgb(line[x], key))
                ++x;
            AppendRun(runs, start, x);
        }
    }
    AppendRun(runs, std::max(x0, in1), x1);
    return runs;
}

// The same down column x, over [y0, y1).
std::vector<Run> ColumnRuns(const QImage& image, i64 x, i64 y0, i64 y1, QRgb key)
{
    std::vector<Run> runs;
    y0 = Limit(y0);
    y1 = Limit(y1);
    if (x < 0 || x >= image.width()) {
        AppendRun(runs, y0, y1);
        return runs;
    }
    const i64 in0 = std::clamp<i64>(y0, 0, image.height()), in1 = std::clamp<i64>(y1, 0, image.height());
    AppendRun(runs, y0, std::min(y1, in0));
    for (i64 y = in0; y < in1; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(int(y)));
        if (!SameRgb(line[x], key))
            AppendRun(runs, y, y + 1);
    }
    AppendRun(runs, std::max(y0, in1), y1);
    return runs;
}

// Collects rows of runs into the banded rectangle list a QRegion is made of: rows with the
// same runs one after another become one band. Building it in one go keeps a scan of a
// large image linear (adding run by run to a region would not be).
class BandBuilder {
public:
    void addRows(i64 top, i64 bottom, std::vector<Run> runs)
    {
        if (bottom <= top)
            return;
        if (bandBottom_ == top && runs == bandRuns_ && !runs.empty()) {
            bandBottom_ = bottom;
            return;
        }
        flush();
        bandTop_ = top;
        bandBottom_ = bottom;
        bandRuns_ = std::move(runs);
    }

    QRegion take()
    {
        flush();
        QRegion region;
        if (!rects_.empty())
            region.setRects(rects_.data(), int(rects_.size()));
        rects_.clear();
        return region;
    }

private:
    void flush()
    {
        for (const Run& run : bandRuns_)
            rects_.push_back(SafeRect(run.begin, bandTop_, i64(run.end) - run.begin, bandBottom_ - bandTop_));
        bandRuns_.clear();
        bandBottom_ = bandTop_ = 0;
    }

    std::vector<QRect> rects_;
    std::vector<Run> bandRuns_;
    i64 bandTop_ = 0;
    i64 bandBottom_ = 0;
};

// The pixels of [x0, x1) x [y0, y1) that are not the key; pixels outside the image never
// match. Only rows over the image are read; the rows above and below are one band each.
QRegion UnmaskedRegion(const QImage& image, i64 x0, i64 y0, i64 x1, i64 y1, QRgb key)
{
    x0 = Limit(x0), y0 = Limit(y0), x1 = Limit(x1), y1 = Limit(y1);
    if (x1 <= x0 || y1 <= y0)
        return QRegion();
    BandBuilder bands;
    const i64 in0 = std::clamp<i64>(y0, 0, image.height()), in1 = std::clamp<i64>(y1, 0, image.height());
    bands.addRows(y0, std::min(y1, in0), {{int(x0), int(x1)}});
    for (i64 y = in0; y < in1; ++y)
        bands.addRows(y, y + 1, RowRuns(image, y, x0, x1, key));
    bands.addRows(std::max(y0, in1), y1, {{int(x0), int(x1)}});
    return bands.take();
}

// Each run of the list as a rectangle: along x when `alongX` (spanning [a, b) in y), else
// along y (spanning [a, b) in x). Shifted by `shift` along the run's own axis.
QRegion RunsRegion(const std::vector<Run>& runs, bool alongX, i64 shift, i64 a, i64 b)
{
    if (runs.empty() || b <= a)
        return QRegion();
    BandBuilder bands;
    if (alongX) {
        std::vector<Run> shifted;
        for (const Run& run : runs)
            AppendRun(shifted, Limit(run.begin + shift), Limit(run.end + shift));
        bands.addRows(a, b, std::move(shifted));
    } else {
        for (const Run& run : runs)
            bands.addRows(Limit(run.begin + shift), Limit(run.end + shift), {{int(Limit(a)), int(Limit(b))}});
    }
    return bands.take();
}

}  // namespace

std::optional<QRegion> RegionFromImage(const Image* image, QSize windowSize, ColorRef mask)
{
    if (!image || !image->isUsable())
        return std::nullopt;
    return UnmaskedRegion(ComparableImage(image->image()), 0, 0, windowSize.width(),
                          windowSize.height(), RgbOf(mask));
}

int SetRegionFromImage(QWidget* window, const Image* image, ColorRef mask)
{
    if (!image || !image->isUsable())
        return -1;
    if (!window)
        return 0;
    window->setMask(*RegionFromImage(image, window->size(), mask));
    if (QWidget* parent = window->parentWidget())
        parent->update();
    return 0;
}

int SetRegionFromMaskBitmap(QWidget* window, const QString& path, ColorRef mask)
{
    ImagePtr image = LoadImageFile(path);
    const int result = SetRegionFromImage(window, image.get(), mask);
    DeleteImage(image);
    return result;
}

MaskRegionSet BuildMaskRegions(const Image* base, int px, int py, ColorRef mask)
{
    MaskRegionSet set;
    if (!base || !base->isUsable())
        return set;
    const QImage image = ComparableImage(base->image());
    const QRgb key = RgbOf(mask);
    const i64 iw = image.width(), ih = image.height();
    const i64 x = px, y = py;

    if (x > 0 && y >= 1)
        set.topLeft = UnmaskedRegion(image, 0, 0, x, y, key);
    if (x < iw - 1 && y >= 1)
        set.topRight = UnmaskedRegion(image, x + 1, 0, iw, y, key);
    if (x >= 1 && y < ih - 1)
        set.bottomLeft = UnmaskedRegion(image, 0, y + 1, x, ih, key);
    if (x < iw - 1 && y < ih - 1)
        set.bottomRight = UnmaskedRegion(image, x + 1, y + 1, iw, ih, key);

    set.leftRowColumns = RowRuns(image, y, 0, x, key);
    set.topColumnRows = ColumnRuns(image, x, 0, y, key);
    set.rightRowColumns = RowRuns(image, y, x + 1, iw, key);
    set.bottomColumnRows = ColumnRuns(image, x, y + 1, ih, key);

    set.centreIsMask = x >= 0 && y >= 0 && x < iw && y < ih &&
                       SameRgb(reinterpret_cast<const QRgb*>(image.constScanLine(py))[px], key);
    return set;
}

QRegion ShapeFromMaskRegions(const MaskRegionSet& set, int W, int H, int W0, int H0, int px, int py)
{
    const i64 dw = i64(W) - W0, dh = i64(H) - H0;
    const int dx = int(Limit(std::max<i64>(dw, 0))), dy = int(Limit(std::max<i64>(dh, 0)));
    const i64 x = px, y = py;

    QRegion shape = set.topLeft;
    shape |= set.topRight.translated(dx, 0);
    shape |= set.bottomLeft.translated(0, dy);
    shape |= set.bottomRight.translated(dx, dy);
    // The point's column spans the added width, its row the added height.
    shape |= RunsRegion(set.topColumnRows, false, 0, x, x + dw + 1);
    shape |= RunsRegion(set.leftRowColumns, true, 0, y, y + dh + 1);
    if (!set.centreIsMask && dw + 1 > 0 && dh + 1 > 0)
        shape |= SafeRect(x, y, dw + 1, dh + 1);
    shape |= RunsRegion(set.rightRowColumns, true, dw, y, y + dh + 1);
    shape |= RunsRegion(set.bottomColumnRows, false, dh, x, x + dw + 1);
    return shape;
}

void ApplyMaskRegions(QWidget* window, const MaskRegionSet& set, int W, int H, int W0, int H0,
                      int px, int py)
{
    if (window)
        window->setMask(ShapeFromMaskRegions(set, W, H, W0, H0, px, py));
}

}  // namespace draw
