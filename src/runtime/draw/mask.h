#pragma once
// Window shapes cut out of images by a mask colour. The match is exact (no tolerance) and on
// RGB as image.h describes. Each operation comes as a pure function returning the QRegion and
// a thin overload that makes it a widget's mask.

#include "runtime/draw/image.h"

#include <QRegion>

#include <optional>
#include <vector>

class QWidget;

namespace draw {

// The shape of a window of windowSize with the image laid at its top-left, unscaled: the
// window rectangle less every pixel of the mask colour. Pixels outside the image never match.
// None when the image is none or unusable.
std::optional<QRegion> RegionFromImage(const Image* image, QSize windowSize, ColorRef mask);

// Makes that the window's shape and updates its parent. -1 when there is no image, else 0.
int SetRegionFromImage(QWidget* window, const Image* image, ColorRef mask);

// Loads the bitmap (LoadImageFile) and applies it as SetRegionFromImage does.
int SetRegionFromMaskBitmap(QWidget* window, const QString& path, ColorRef mask);

// A run of consecutive coordinates [begin, end).
struct Run {
    int begin = 0;
    int end = 0;
    friend bool operator==(const Run&, const Run&) = default;
};

// The patches a window's shape is rebuilt from at any size, computed once from the base
// image, the resizing point and the mask colour. Coordinates are the designed image's.
// The four lists hold their entries as runs of consecutive values, in increasing order (a
// point far outside the image would otherwise list every column up to it).
struct MaskRegionSet {
    QRegion topLeft;      // left of and above the point; empty when absent
    QRegion topRight;     // right of and above
    QRegion bottomLeft;   // left of and below
    QRegion bottomRight;  // right of and below
    std::vector<Run> leftRowColumns;    // x < px whose pixel in row py is not the mask colour
    std::vector<Run> topColumnRows;     // y < py whose pixel in column px is not the mask colour
    std::vector<Run> rightRowColumns;   // px < x < width, row py
    std::vector<Run> bottomColumnRows;  // py < y < height, column px
    bool centreIsMask = false;          // the pixel at (px, py) is the mask colour
};

// Reads the base image by scanlines. The point is not clamped; pixels outside the image
// count as not masked. An image that is none or unusable gives an empty set.
MaskRegionSet BuildMaskRegions(const Image* base, int px, int py, ColorRef mask);

// The shape of a W x H window designed at W0 x H0, built only from the stored patches.
QRegion ShapeFromMaskRegions(const MaskRegionSet& set, int W, int H, int W0, int H0, int px,
                             int py);

// Makes that shape the window's mask.
void ApplyMaskRegions(QWidget* window, const MaskRegionSet& set, int W, int H, int W0, int H0,
                      int px, int py);

}  // namespace draw
