#pragma once
// The resizing-point stretch: a surface larger than its image repeats the pixel column and
// row through the resizing point (px, py); what lies above and left of the point stays put,
// what lies right of and below it moves with the right and bottom edges. A surface no larger
// than its image is cropped, never shrunk. Every caller passes strips of 1 x 1.

#include "runtime/draw/image.h"

class QPainter;

namespace draw {

// A new W x H image (ARGB32, premultiplied) holding the stretch; pixels no patch covers are
// fully transparent. None when the source is none or unusable, or W or H is below 1.
ImagePtr StretchImage(const Image* image, int px, int py, int W, int H, int stripW, int stripH);

// The same stretch drawn onto the painter at (0, 0). -1 if the image is none, else 0.
int DrawStretched(QPainter* dc, int W, int H, const Image* image, int px, int py, int stripW,
                  int stripH);

// The stretch drawn at (x, y) without the inside test, with the strips scaled rather than
// tiled, and each dimension handled on its own (nine, three or one patch). -1 if none.
int DrawStretchedAt(QPainter* dc, int x, int y, int W, int H, const Image* image, int px, int py,
                    int stripW, int stripH);

// Fills (x, y, w, h) by repeating the image rectangle (sx, sy, sw, sh), the pattern's origin
// at (x, y). 1 on success, 0 when the strip cannot be cut.
int TileImage(QPainter* dc, int x, int y, int w, int h, const Image* image, int sx, int sy, int sw,
              int sh);

// Bitmap variants: copies are block transfers (pixels replaced, alpha included), not blends.
// 0 if either side is missing; 1 without drawing if w < 1 or h < 1; 0 if sx < 0, sy < 0,
// sw < 1 or sh < 1; else 1. Source pixels outside the bitmap come out as zero.
int TileBitmapArea(QPainter* dc, int x, int y, int w, int h, const QImage* source, int sx, int sy,
                   int sw, int sh);

// The stretch of a bitmap at (x, y), dimensions handled on their own as DrawStretchedAt
// does, the point clamped to the bitmap. -1 if the bitmap is missing, else 0.
int StretchBitmap(QPainter* dc, int x, int y, int W, int H, const QImage* bitmap, int px, int py,
                  int stripW, int stripH);

// Draws the source rectangle at (x, y, w, h), scaling (nearest pixel) when (sw, sh) differs,
// and leaves every pixel whose colour equals the key as it was underneath; every other pixel
// replaces the destination (opaque). Nothing is drawn when a side is missing or empty.
void DrawTransparent(QPainter* dst, int x, int y, int w, int h, const QImage* source, int sx,
                     int sy, int sw, int sh, ColorRef key);

}  // namespace draw
