#pragma once
// A small pixel canvas for the shipped artwork. Everything is drawn pixel by pixel with
// integer colour arithmetic, never with antialiasing or system fonts, so the generator's output
// is byte for byte the same on every machine and the committed files can be checked against it.

#include <QImage>
#include <QRect>
#include <QRgb>

#include <functional>
#include <initializer_list>
#include <map>
#include <string_view>

namespace demoart {

constexpr QRgb kMagenta = qRgb(255, 0, 255);

// The colour `num/den` of the way from `a` to `b`, rounded.
QRgb Mix(QRgb a, QRgb b, int num, int den);
inline QRgb Lighter(QRgb c, int percent) { return Mix(c, qRgb(255, 255, 255), percent, 100); }
inline QRgb Darker(QRgb c, int percent) { return Mix(c, qRgb(0, 0, 0), percent, 100); }
// The grey of the same brightness, pulled `percent` towards light grey: the "disabled" look.
QRgb Greyed(QRgb c, int percent = 45);

// A palette for ASCII sprites: one character per colour; characters not in it are left alone.
using Palette = std::map<char, QRgb>;

class Pixels {
public:
    Pixels(int width, int height, QRgb fill, QImage::Format format = QImage::Format_RGB888);

    int width() const { return img_.width(); }
    int height() const { return img_.height(); }
    const QImage& image() const { return img_; }
    QImage& image() { return img_; }

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width() && y < height(); }
    QRgb at(int x, int y) const { return img_.pixel(x, y); }
    void set(int x, int y, QRgb c);  // clipped to the canvas
    void blend(int x, int y, QRgb c, int percent);

    void fill(const QRect& r, QRgb c);
    void hline(int x0, int x1, int y, QRgb c);  // inclusive ends
    void vline(int x, int y0, int y1, QRgb c);
    void frame(const QRect& r, QRgb c);
    // A raised (light top/left, dark bottom/right) or sunken (the reverse) 1-pixel edge.
    void bevel(const QRect& r, QRgb topLeft, QRgb bottomRight);
    // Top to bottom, rows interpolated between the two colours.
    void vgradient(const QRect& r, QRgb top, QRgb bottom);
    void line(int x0, int y0, int x1, int y1, QRgb c);
    // Pixels whose centre lies inside the ellipse inscribed in r.
    void fillEllipse(const QRect& r, QRgb c);
    void ellipseOutline(const QRect& r, QRgb c);
    // Rows of characters drawn at (x, y), each through the palette.
    void sprite(int x, int y, std::initializer_list<std::string_view> rows, const Palette& palette);

private:
    QImage img_;
};

// Whether pixel (x, y) lies inside a w by h rectangle whose corners are rounded with radius r
// (pixel centres tested against the corner circles).
bool InsideRounded(int x, int y, int w, int h, int r);

// A skin window's outline over the whole canvas: outside the rounded corners the canvas is left
// as it is (the mask colour), then a one-pixel `edge`, an inner ring lit from the top left and
// shaded towards the bottom right, and `fill(y)` inside.
void RoundedWindow(Pixels& p, int radius, QRgb edge, const std::function<QRgb(int y)>& fill);
// Three rows of dots in the bottom right corner, where the window's resizing grip is.
void SizeGrip(Pixels& p);

// Upper-case letters, digits and a few signs in a 3 by 5 pixel font, each `scale` pixels big,
// one column apart; (x, y) is the top left. Characters it lacks are left blank. Returns the x
// after the text.
int PixelText(Pixels& p, int x, int y, std::string_view text, QRgb ink, int scale = 1);
int PixelTextWidth(std::string_view text, int scale = 1);

}  // namespace demoart
