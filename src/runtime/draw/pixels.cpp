#include "runtime/draw/pixels.h"

#include <algorithm>

namespace draw {

QRect SafeRect(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h)
{
    const auto clampCoord = [](std::int64_t v) { return std::clamp(v, -kCoordLimit, kCoordLimit); };
    const std::int64_t l = clampCoord(x), t = clampCoord(y);
    const std::int64_t r = clampCoord(x + std::max<std::int64_t>(w, 0));
    const std::int64_t b = clampCoord(y + std::max<std::int64_t>(h, 0));
    return QRect(int(l), int(t), int(r - l), int(b - t));
}

QRect VisiblePart(const QPainter& dc, const QRect& target)
{
    const QPaintDevice* device = dc.device();
    if (!device || target.isEmpty())
        return QRect();
    bool invertible = false;
    const QTransform toUser = dc.deviceTransform().inverted(&invertible);
    if (!invertible)
        return QRect();
    QRect visible = toUser.mapRect(QRect(0, 0, device->width(), device->height())).adjusted(-1, -1, 1, 1);
    if (dc.hasClipping())
        visible &= dc.clipBoundingRect().toAlignedRect();
    return visible & target;
}

void CopyPart(QPainter& dc, std::int64_t tx, std::int64_t ty, const QImage& image,
              std::int64_t sx, std::int64_t sy, std::int64_t w, std::int64_t h)
{
    // Clip the source to the image and move the target by the same amount.
    std::int64_t x0 = std::max<std::int64_t>(sx, 0), y0 = std::max<std::int64_t>(sy, 0);
    std::int64_t x1 = std::min<std::int64_t>(sx + w, image.width());
    std::int64_t y1 = std::min<std::int64_t>(sy + h, image.height());
    if (x1 <= x0 || y1 <= y0)
        return;
    const QRect target = SafeRect(tx + (x0 - sx), ty + (y0 - sy), x1 - x0, y1 - y0);
    if (target.isEmpty())
        return;
    // A target clamped at the limit lies far off any surface: nothing of it shows.
    if (target.width() != x1 - x0 || target.height() != y1 - y0)
        return;
    dc.drawImage(target.topLeft(), image, QRect(int(x0), int(y0), int(x1 - x0), int(y1 - y0)));
}

void TileStrip(QPainter& dc, std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h,
               const QImage& strip)
{
    const QRect target = SafeRect(x, y, w, h);
    if (target.isEmpty() || strip.isNull())
        return;
    // A target clamped to reach keeps the phase the pattern has from (x, y).
    const QPoint origin(int(target.left() - (target.left() - x) % strip.width()),
                        int(target.top() - (target.top() - y) % strip.height()));
    // A thin strip makes the fill work span by span of one or two pixels; the same pattern
    // repeated a whole number of times is the same fill with far longer spans.
    constexpr int kSpan = 256;
    const int kx = std::max(1, std::min(target.width(), kSpan) / strip.width());
    const int ky = std::max(1, std::min(target.height(), kSpan) / strip.height());
    QImage pattern = strip;
    if (kx > 1 || ky > 1) {
        QImage wide(strip.width() * kx, strip.height() * ky,
                    strip.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                            : QImage::Format_RGB32);
        const QImage src = strip.convertToFormat(wide.format());
        const qsizetype rowBytes = qsizetype(src.width()) * 4;
        for (int y = 0; y < wide.height(); ++y) {
            const uchar* from = src.constScanLine(y % src.height());
            uchar* to = wide.scanLine(y);
            for (int i = 0; i < kx; ++i)
                std::copy(from, from + rowBytes, to + i * rowBytes);
        }
        pattern = std::move(wide);
    }
    dc.save();
    dc.setBrushOrigin(origin);
    dc.fillRect(target, QBrush(pattern));
    dc.restore();
}

QImage ComparableImage(const QImage& image)
{
    switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return image;
    default:
        return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                             : QImage::Format_RGB32);
    }
}

}  // namespace draw
