/*
 * Converts between stored font records and Qt fonts, working in pixels. FontFromLogFont starts
 * from the application font, so a zero height or weight or an empty face leaves that font's own
 * value. LogFontFromFont writes a negative height, which FontFromLogFont reads back as a plain
 * pixel size.
 */
#include "platform/font_color.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>

#include <algorithm>
#include <climits>
#include <cmath>

namespace platform {
namespace {
constexpr std::uint8_t kDefaultCharSet = 1;
}

QFont FontFromLogFont(const skin::LogFont& lf)
{
    QFont font = QApplication::font();
    if (lf.isZero())
        return font;

    const std::u16string face = lf.faceName();
    if (!face.empty())
        font.setFamily(ToQString(face));
    const int h = lf.height();
    if (h < 0) {
        font.setPixelSize(-std::max(h, -INT_MAX));  // INT_MIN has no positive counterpart
    } else if (h > 0) {
        // A positive height is the whole cell; scale the character size so the cell fits.
        font.setPixelSize(h);
        // With h = 20 and a measured cell of 23, 20 * 20 / 23 rounds to 17 pixels.
        const int cell = QFontMetrics(font).height();
        if (cell > h)
            font.setPixelSize(std::max(1, int(std::lround(double(h) * h / cell))));
    }
    if (lf.weight() > 0)
        font.setWeight(QFont::Weight(std::clamp(int(lf.weight()), 1, 1000)));
    font.setItalic(lf.italic() != 0);
    font.setUnderline(lf.underline() != 0);
    font.setStrikeOut(lf.strikeOut() != 0);
    return font;
}

skin::LogFont LogFontFromFont(const QFont& font)
{
    skin::LogFont lf;
    int pixels = font.pixelSize();
    // A font set in points reports -1 here; 9 points become 12 pixels at 96 per inch.
    if (pixels <= 0)
        pixels = int(std::lround(font.pointSizeF() * 96.0 / 72.0));
    lf.setHeight(-pixels);
    lf.setWeight(int(font.weight()));
    lf.setItalic(font.italic() ? 1 : 0);
    lf.setUnderline(font.underline() ? 1 : 0);
    lf.setStrikeOut(font.strikeOut() ? 1 : 0);
    lf.setCharSet(kDefaultCharSet);
    lf.setFaceName(ToU16(font.family()));
    return lf;
}

}  // namespace platform
