#pragma once
// Small hand-made images written as rows of letters, one letter per pixel, so a test shows
// the picture it expects. Letters a-z are distinct opaque colours; '#' is the mask colour
// magenta; '1', '2', '3' are magenta one unit off in red, green and blue; '_' is white;
// '.' is clear.

#include "runtime/draw/image.h"

#include <QImage>
#include <QRegion>

#include <string>
#include <vector>

namespace gridtest {

using Grid = std::vector<std::string>;

constexpr draw::ColorRef kMagenta = 0x00FF00FF;

inline QRgb ColourOf(char c)
{
    switch (c) {
    case '#': return qRgb(255, 0, 255);
    case '1': return qRgb(254, 0, 255);
    case '2': return qRgb(255, 1, 255);
    case '3': return qRgb(255, 0, 254);
    case '_': return qRgb(255, 255, 255);
    case '.': return 0;
    default: break;
    }
    const int i = c - 'a';
    return qRgb(20 + i * 8, 220 - i * 7, 40 + i * 5);
}

inline char LetterOf(QRgb px)
{
    if (qAlpha(px) == 0)
        return '.';
    if (qAlpha(px) != 255)
        return '?';
    for (char c : std::string("#123_abcdefghijklmnopqrstuvwxyz"))
        if ((ColourOf(c) & 0xFFFFFF) == (px & 0xFFFFFF))
            return c;
    return '?';
}

// Opaque cells make an RGB32 image, as a 24-bit BMP decodes; any '.' makes it ARGB32.
inline QImage MakeImage(const Grid& rows, QImage::Format format = QImage::Format_Invalid)
{
    const int h = int(rows.size()), w = h ? int(rows[0].size()) : 0;
    bool clear = false;
    for (const auto& r : rows)
        clear = clear || r.find('.') != std::string::npos;
    if (format == QImage::Format_Invalid)
        format = clear ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    QImage image(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, rows[y][x] == '.' ? 0 : ColourOf(rows[y][x]));
    return image.convertToFormat(format);
}

inline draw::ImagePtr MakeSkinImage(const Grid& rows)
{
    return std::make_unique<draw::Image>(MakeImage(rows));
}

inline Grid GridOf(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    Grid rows;
    for (int y = 0; y < argb.height(); ++y) {
        std::string row;
        for (int x = 0; x < argb.width(); ++x)
            row += LetterOf(argb.pixel(x, y));
        rows.push_back(row);
    }
    return rows;
}

// A region drawn as a grid of w x h: 'x' inside, '.' outside.
inline Grid GridOf(const QRegion& region, int w, int h)
{
    Grid rows;
    for (int y = 0; y < h; ++y) {
        std::string row;
        for (int x = 0; x < w; ++x)
            row += region.contains(QPoint(x, y)) ? 'x' : '.';
        rows.push_back(row);
    }
    return rows;
}

inline std::string Show(const Grid& rows)
{
    std::string s = "\n";
    for (const auto& r : rows)
        s += r + "\n";
    return s;
}

}  // namespace gridtest
