/*
 * Implements the canvas and the drawing helpers built on it. The shapes end in set, which clips to
 * the image, so they may run over the canvas edge without checks of their own. Colour blends go
 * through Mix, and the curved outlines are decided by integer tests on pixel centres, which keeps
 * the result free of floating-point differences. Later calls simply overwrite earlier pixels, so
 * callers draw from back to front.
 */
#include "pixels.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace demoart {

// The result is opaque whatever alpha the inputs had, since qRgb sets it to 255.
QRgb Mix(QRgb a, QRgb b, int num, int den)
{
    if (den <= 0)
        return a;
    // Holds the result between the two colours even when a caller's position lies outside the
    // range.
    num = std::clamp(num, 0, den);
    // Adding den / 2 before the division rounds to nearest. From 10 to 20 at 2/3: (10 * 1 + 20 * 2
    // + 1) / 3 = 17, where plain division would give 16.
    auto ch = [&](int x, int y) { return (x * (den - num) + y * num + den / 2) / den; };
    return qRgb(ch(qRed(a), qRed(b)), ch(qGreen(a), qGreen(b)), ch(qBlue(a), qBlue(b)));
}

QRgb Greyed(QRgb c, int percent)
{
    // The weights add up to 100, and the 50 rounds. For (26, 66, 80) the sum is 5604, so grey is
    // 56; at 45 percent the next line lifts it to 127.
    const int grey = (qRed(c) * 30 + qGreen(c) * 59 + qBlue(c) * 11 + 50) / 100;
    return Mix(qRgb(grey, grey, grey), qRgb(214, 214, 214), percent, 100);
}

Pixels::Pixels(int width, int height, QRgb fill, QImage::Format format) : img_(width, height, format)
{
    // A QColor is converted to the image's format, while a plain integer would be taken as a raw
    // pixel value. fromRgba keeps the alpha for formats that have one.
    img_.fill(QColor::fromRgba(fill));
}

void Pixels::set(int x, int y, QRgb c)
{
    if (contains(x, y))
        img_.setPixel(x, y, c);
}

void Pixels::blend(int x, int y, QRgb c, int percent)
{
    // The check has to come before at(), which reads the pixel without checking bounds itself.
    if (contains(x, y))
        img_.setPixel(x, y, Mix(at(x, y), c, percent, 100));
}

void Pixels::fill(const QRect& r, QRgb c)
{
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            set(x, y, c);
}

// The ends may come in either order, so a reversed pair still draws. This differs from fill, where
// right < left means an empty rectangle and nothing is painted.
void Pixels::hline(int x0, int x1, int y, QRgb c)
{
    for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x)
        set(x, y, c);
}

void Pixels::vline(int x, int y0, int y1, QRgb c)
{
    for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y)
        set(x, y, c);
}

void Pixels::frame(const QRect& r, QRgb c)
{
    bevel(r, c, c);
}

// The order of the four lines settles the corners: the bottom line overwrites the bottom left one,
// while the right line starts a row lower so that the top right one keeps topLeft.
void Pixels::bevel(const QRect& r, QRgb topLeft, QRgb bottomRight)
{
    hline(r.left(), r.right(), r.top(), topLeft);
    vline(r.left(), r.top(), r.bottom(), topLeft);
    hline(r.left(), r.right(), r.bottom(), bottomRight);
    vline(r.right(), r.top() + 1, r.bottom(), bottomRight);
}

void Pixels::vgradient(const QRect& r, QRgb top, QRgb bottom)
{
    // With n rows the steps run from 0 to n - 1, so the last row gets exactly the bottom colour.
    // The minimum of 1 makes a single row take the top colour.
    const int span = std::max(1, r.height() - 1);
    for (int y = r.top(); y <= r.bottom(); ++y)
        hline(r.left(), r.right(), y, Mix(top, bottom, y - r.top(), span));
}

// Bresenham's algorithm, with both ends drawn. dy is held negative, so err balances the two
// directions in one sum. From (0, 0) to (3, 1) it sets (0, 0), (1, 0), (2, 1) and (3, 1).
void Pixels::line(int x0, int y0, int x1, int y1, QRgb c)
{
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        set(x0, y0, c);
        if (x0 == x1 && y0 == y1)
            break;
        // Both tests below use this value from before err changes, which is what allows a diagonal
        // step in one round.
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

namespace {
// In doubled coordinates, so the test stays in integers: centre and radii times two.
bool InEllipse(const QRect& r, int x, int y)
{
    // The products reach the fourth power of the size: a 640 by 480 box gives about 94 billion,
    // far beyond 32 bits.
    const long long rx = r.width(), ry = r.height();  // doubled radii
    const long long cx = 2LL * r.left() + r.width(), cy = 2LL * r.top() + r.height();
    const long long px = 2LL * x + 1 - cx, py = 2LL * y + 1 - cy;
    return px * px * ry * ry + py * py * rx * rx <= rx * rx * ry * ry;
}
}  // namespace

void Pixels::fillEllipse(const QRect& r, QRgb c)
{
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (InEllipse(r, x, y))
                set(x, y, c);
}

// A pixel belongs to the outline when it is inside and at least one of its four direct neighbours
// is not. Neighbours beyond r are tested by the same formula, so the extreme rows and columns need
// no special case.
void Pixels::ellipseOutline(const QRect& r, QRgb c)
{
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (InEllipse(r, x, y) &&
                (!InEllipse(r, x - 1, y) || !InEllipse(r, x + 1, y) || !InEllipse(r, x, y - 1) ||
                 !InEllipse(r, x, y + 1)))
                set(x, y, c);
}

void Pixels::sprite(int x, int y, std::initializer_list<std::string_view> rows, const Palette& palette)
{
    int row = 0;
    for (std::string_view s : rows) {
        for (int i = 0; i < int(s.size()); ++i)
            if (auto it = palette.find(s[i]); it != palette.end())
                set(x + i, y + row, it->second);
        ++row;
    }
}

bool InsideRounded(int x, int y, int w, int h, int r)
{
    // Callers probe neighbours at -1 and at w or h; counting those as outside is what makes the
    // straight sides edges as well.
    if (x < 0 || y < 0 || x >= w || y >= h)
        return false;
    // Doubled coordinates: the corner circle's centre sits r pixels in from both edges.
    const int cx = x < r ? 2 * r : (x >= w - r ? 2 * (w - r) : -1);
    const int cy = y < r ? 2 * r : (y >= h - r ? 2 * (h - r) : -1);
    // -1 marks a coordinate clear of the corner bands, and only a pixel in both bands needs the
    // circle test. With r = 8, pixel (0, 0) gives 225 + 225 = 450 > 256 and is outside, while (2,
    // 2) gives 121 + 121 = 242 and is inside.
    if (cx < 0 || cy < 0)
        return true;
    const int px = 2 * x + 1 - cx, py = 2 * y + 1 - cy;
    return px * px + py * py <= 4 * r * r;
}

}  // namespace demoart

namespace demoart {

void RoundedWindow(Pixels& p, int radius, QRgb edge, const std::function<QRgb(int y)>& fill)
{
    const int w = p.width(), h = p.height();
    auto inside = [&](int x, int y) { return InsideRounded(x, y, w, h, radius); };
    auto isEdge = [&](int x, int y) {
        return inside(x, y) && (!inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1));
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Skipped pixels keep the canvas colour, so the caller must have filled it with the
            // mask colour beforehand.
            if (!inside(x, y))
                continue;
            if (isEdge(x, y)) {
                p.set(x, y, edge);
                continue;
            }
            QRgb c = fill(y);
            // The light test comes first, so where a pixel touches the edge on both a lit and a
            // shaded side, light wins.
            if (isEdge(x - 1, y) || isEdge(x, y - 1))
                c = Mix(c, qRgb(255, 255, 255), 60, 100);
            else if (isEdge(x + 1, y) || isEdge(x, y + 1))
                c = Mix(c, edge, 18, 100);
            p.set(x, y, c);
        }
}

// The condition i + j < 3 leaves six dots in a triangle, three in the rightmost column and one in
// the leftmost, 4 pixels apart. The light square goes first because the dark one overlaps it at (x
// + 1, y + 1) and has to stay whole.
void SizeGrip(Pixels& p)
{
    const QRgb dark = qRgb(146, 156, 172), light = qRgb(255, 255, 255);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; i + j < 3; ++j) {
            const int x = p.width() - 8 - 4 * i, y = p.height() - 8 - 4 * j;
            p.set(x + 1, y + 1, light);
            p.set(x + 2, y + 1, light);
            p.set(x + 1, y + 2, light);
            p.set(x + 2, y + 2, light);
            p.set(x, y, dark);
            p.set(x + 1, y, dark);
            p.set(x, y + 1, dark);
            p.set(x + 1, y + 1, dark);
        }
}

namespace {

// Five rows of three columns per character; 'K' is ink.
const std::map<char, std::array<std::string_view, 5>> kSmallFont{
    {'A', {".K.", "K.K", "KKK", "K.K", "K.K"}}, {'B', {"KK.", "K.K", "KK.", "K.K", "KK."}},
    {'C', {".KK", "K..", "K..", "K..", ".KK"}}, {'D', {"KK.", "K.K", "K.K", "K.K", "KK."}},
    {'E', {"KKK", "K..", "KK.", "K..", "KKK"}}, {'F', {"KKK", "K..", "KK.", "K..", "K.."}},
    {'G', {".KK", "K..", "K.K", "K.K", ".KK"}}, {'H', {"K.K", "K.K", "KKK", "K.K", "K.K"}},
    {'I', {"KKK", ".K.", ".K.", ".K.", "KKK"}}, {'J', {"..K", "..K", "..K", "K.K", ".K."}},
    {'K', {"K.K", "K.K", "KK.", "K.K", "K.K"}}, {'L', {"K..", "K..", "K..", "K..", "KKK"}},
    {'M', {"K.K", "KKK", "KKK", "K.K", "K.K"}}, {'N', {"KK.", "K.K", "K.K", "K.K", "K.K"}},
    {'O', {".K.", "K.K", "K.K", "K.K", ".K."}}, {'P', {"KK.", "K.K", "KK.", "K..", "K.."}},
    {'Q', {".K.", "K.K", "K.K", "KK.", ".KK"}}, {'R', {"KK.", "K.K", "KK.", "K.K", "K.K"}},
    {'S', {".KK", "K..", ".K.", "..K", "KK."}}, {'T', {"KKK", ".K.", ".K.", ".K.", ".K."}},
    {'U', {"K.K", "K.K", "K.K", "K.K", "KKK"}}, {'V', {"K.K", "K.K", "K.K", "K.K", ".K."}},
    {'W', {"K.K", "K.K", "KKK", "KKK", "K.K"}}, {'X', {"K.K", "K.K", ".K.", "K.K", "K.K"}},
    {'Y', {"K.K", "K.K", ".K.", ".K.", ".K."}}, {'Z', {"KKK", "..K", ".K.", "K..", "KKK"}},
    {'0', {"KKK", "K.K", "K.K", "K.K", "KKK"}}, {'1', {".K.", "KK.", ".K.", ".K.", "KKK"}},
    {'2', {"KK.", "..K", ".K.", "K..", "KKK"}}, {'3', {"KK.", "..K", ".K.", "..K", "KK."}},
    {'4', {"K.K", "K.K", "KKK", "..K", "..K"}}, {'5', {"KKK", "K..", "KK.", "..K", "KK."}},
    {'6', {".KK", "K..", "KKK", "K.K", "KKK"}}, {'7', {"KKK", "..K", ".K.", ".K.", ".K."}},
    {'8', {"KKK", "K.K", "KKK", "K.K", "KKK"}}, {'9', {"KKK", "K.K", "KKK", "..K", "KK."}},
    {'-', {"...", "...", "KKK", "...", "..."}}, {'.', {"...", "...", "...", "...", ".K."}},
    {'/', {"..K", "..K", ".K.", "K..", "K.."}},
};

}  // namespace

int PixelTextWidth(std::string_view text, int scale)
{
    // Each character takes three columns and a gap, and the gap after the last one is dropped:
    // "EDIT" is 4 * 4 - 1 = 15 wide at scale 1.
    return text.empty() ? 0 : int(text.size()) * 4 * scale - scale;
}

int PixelText(Pixels& p, int x, int y, std::string_view text, QRgb ink, int scale)
{
    for (char ch : text) {
        if (auto it = kSmallFont.find(ch); it != kSmallFont.end())
            for (int r = 0; r < 5; ++r)
                for (int c = 0; c < 3; ++c)
                    if (it->second[r][c] == 'K')
                        p.fill(QRect(x + c * scale, y + r * scale, scale, scale), ink);
        // Moves on for characters missing from the font too, which is how a space gets its width.
        // The returned x includes the last gap, so more text can follow there directly.
        x += 4 * scale;
    }
    return x;
}

}  // namespace demoart
