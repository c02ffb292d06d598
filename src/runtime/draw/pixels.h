#pragma once
// Internal helpers shared by the drawing operations: clipped 1:1 copies, tiles, safe
// rectangle arithmetic and the colour form used for exact matching.

#include <QImage>
#include <QPainter>
#include <QRect>

#include <cstdint>

namespace draw {

// Rectangles computed from caller-given sizes and points can be far outside any surface;
// they are worked out in 64 bits and clamped to a range no surface reaches.
constexpr std::int64_t kCoordLimit = std::int64_t(1) << 28;
QRect SafeRect(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h);

// The part of the target the painter can show: within its surface (and clip, when set).
// Sizes handed in by callers can be far larger than any surface; working only on this part
// keeps temporary images as small as what is drawn.
QRect VisiblePart(const QPainter& dc, const QRect& target);

// Draws the part (sx, sy, w, h) of the image at (tx, ty), 1:1, clipped to the image.
void CopyPart(QPainter& dc, std::int64_t tx, std::int64_t ty, const QImage& image,
              std::int64_t sx, std::int64_t sy, std::int64_t w, std::int64_t h);

// Fills (x, y, w, h) by repeating the strip, the pattern's origin at (x, y), however far
// off the surface that lies.
void TileStrip(QPainter& dc, std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h,
               const QImage& strip);

// The image in a 32-bit form whose low 24 bits are the colour over black: RGB32 for opaque
// images, premultiplied ARGB32 otherwise. Shares the data when already in such a form.
QImage ComparableImage(const QImage& image);

inline bool SameRgb(QRgb a, QRgb b) { return ((a ^ b) & 0x00FFFFFFu) == 0; }

}  // namespace draw
