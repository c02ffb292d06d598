/*
 * Draws a small demo window in code and describes the same window as skin records, so that its
 * bitmaps and its skin text come from one set of rectangles. DemoWindowImage paints the layers
 * back to front for one state: base fill, title field, panel, size grip, then the three caption
 * buttons. DemoControls and DemoWindow build the matching records, which DemoSkinText and
 * DemoResourceHeader turn into file contents. DemoSkinFiles gathers both texts and the bitmaps
 * under the file names that the records refer to, so a name changed in one place must change in
 * the other. Nothing is cached: every call paints or builds afresh.
 */
#include "demo_skin.h"

#include "pixels.h"

#include "skin/records.h"

#include <array>
#include <vector>

namespace demoart {
namespace {

constexpr int W = kDemoWidth;
constexpr int H = kDemoHeight;
constexpr int kCornerRadius = 7;  // small enough to stay clear of the close button (x < 420)
constexpr int kTitleBottom = 27;  // last row of the title band
// The strip takes the last 22 rows: with a height of 320 it starts at row 298 and ends at row 319.
constexpr int kStatusTop = H - 22;
const QRect kTitleArea{QPoint(10, 7), QPoint(197, 23)};
// Both corners belong to a QRect built from two points, so the panel covers x 12 to 414 and y 40
// to 285, which leaves 12 body rows (286 to 297) above the status strip.
const QRect kPanel{QPoint(12, 40), QPoint(W - 13, kStatusTop - 13)};

const QRgb kEdge = qRgb(44, 62, 92);
const QRgb kBody = qRgb(236, 240, 245);

// The window's fill before any decoration: a glossy title band, the body, the status strip.
QRgb BaseColour(int y)
{
    // The tests run from top to bottom and each relies on the ones before it having returned, so
    // their order matters. The rows split into 0-13 and 14-27 for the two title gradients, 28 and
    // 29 for the dark and light separator, 30-297 for the body, and 298 onwards for the strip.
    if (y <= 13)
        return Mix(qRgb(238, 243, 250), qRgb(216, 227, 242), y, 13);
    if (y <= kTitleBottom)
        return Mix(qRgb(197, 212, 234), qRgb(184, 202, 229), y - 14, kTitleBottom - 14);
    if (y == kTitleBottom + 1)
        return qRgb(122, 142, 172);
    if (y == kTitleBottom + 2)
        return qRgb(250, 252, 255);
    if (y < kStatusTop)
        return kBody;
    if (y == kStatusTop)
        return qRgb(190, 198, 210);
    if (y == kStatusTop + 1)
        return qRgb(250, 251, 253);
    // The gradient starts two rows below kStatusTop, after the two separator rows. At row 300 the
    // step is 0 and at row 319 it is 19, equal to the span 320 - 298 - 3, so the last row gets the
    // full end colour.
    return Mix(qRgb(232, 236, 242), qRgb(216, 222, 231), y - kStatusTop - 2, H - kStatusTop - 3);
}

void DrawTitleArea(Pixels& p)
{
    // One pixel is left free on each side for the bevel drawn around the gradient.
    const QRect inner = kTitleArea.adjusted(1, 1, -1, -1);
    p.vgradient(inner, qRgb(214, 226, 242), qRgb(234, 240, 249));
    p.bevel(kTitleArea, qRgb(140, 160, 190), qRgb(246, 249, 253));
    // Soften the sunken edge's corners.
    p.set(kTitleArea.left(), kTitleArea.top(), BaseColour(kTitleArea.top()));
    // The corner takes the band's colour at its own row: row 23 lies in the lower title gradient,
    // while the opposite corner at row 7 lies in the upper one. This must follow the bevel, which
    // would otherwise paint over it.
    p.set(kTitleArea.right(), kTitleArea.bottom(), BaseColour(kTitleArea.bottom()));
}

// The panel is the one part besides the caption buttons that changes with the state; the title
// field and the window's fill look the same in all four images.
void DrawPanel(Pixels& p, ArtState state)
{
    QRgb fill = qRgb(250, 251, 253), border = qRgb(162, 175, 195);
    switch (state) {
    case ArtState::Normal: break;
    case ArtState::Hot: fill = qRgb(255, 255, 255); border = qRgb(110, 150, 205); break;
    case ArtState::Pressed: fill = qRgb(230, 235, 243); border = qRgb(120, 136, 162); break;
    case ArtState::Disabled: fill = qRgb(242, 242, 242); border = qRgb(190, 190, 190); break;
    }
    p.fill(kPanel, fill);
    p.frame(kPanel, border);
    // Inner shadow along the top and left: the panel reads as set into the body.
    const QRgb shade = Mix(fill, border, 30, 100);
    // Both shadow lines start one pixel inside the panel, so they leave the frame just drawn
    // intact. Their colour lies three tenths of the way from the fill to the border, so it follows
    // the state.
    p.hline(kPanel.left() + 1, kPanel.right() - 1, kPanel.top() + 1, shade);
    p.vline(kPanel.left() + 1, kPanel.top() + 1, kPanel.bottom() - 1, shade);
}

enum class Glyph { Minimise, Maximise, Restore, Close };

struct ButtonLook {
    QRgb top, split, belowSplit, bottom;  // glossy fill: two gradients meeting at the split
    QRgb border;
    QRgb glyph, emboss;  // the emboss sits one pixel below and to the right of the glyph
    int ring;            // how much lighter the inner ring is, in percent (negative: darker)
};

// Gives the colours for a state, with a red set for the close button and a blue-grey one for the
// others. Disabled leaves the switch and gets the grey look at the end, which is the same for
// every button. Pressed has a negative ring, so its inner ring is darkened instead of lightened.
ButtonLook LookOf(bool close, ArtState state)
{
    switch (state) {
    case ArtState::Normal:
        return close ? ButtonLook{qRgb(236, 170, 158), qRgb(222, 128, 112), qRgb(200, 74, 56), qRgb(214, 100, 80),
                                  qRgb(118, 38, 28), qRgb(255, 255, 255), qRgb(126, 36, 24), 35}
                     : ButtonLook{qRgb(244, 247, 252), qRgb(222, 231, 243), qRgb(200, 214, 234), qRgb(214, 226, 242),
                                  qRgb(86, 106, 140), qRgb(30, 44, 70), qRgb(255, 255, 255), 45};
    case ArtState::Hot:
        return close ? ButtonLook{qRgb(252, 200, 186), qRgb(244, 150, 126), qRgb(232, 82, 56), qRgb(246, 124, 96),
                                  qRgb(140, 36, 22), qRgb(255, 255, 255), qRgb(140, 36, 22), 70}
                     : ButtonLook{qRgb(252, 254, 255), qRgb(226, 240, 254), qRgb(180, 216, 250), qRgb(204, 232, 255),
                                  qRgb(58, 110, 180), qRgb(16, 50, 100), qRgb(255, 255, 255), 80};
    case ArtState::Pressed:
        return close ? ButtonLook{qRgb(150, 40, 26), qRgb(170, 52, 36), qRgb(186, 64, 46), qRgb(204, 86, 66),
                                  qRgb(88, 20, 12), qRgb(255, 232, 226), qRgb(96, 20, 10), -25}
                     : ButtonLook{qRgb(150, 172, 206), qRgb(168, 188, 218), qRgb(182, 200, 228), qRgb(200, 216, 238),
                                  qRgb(48, 68, 104), qRgb(16, 30, 56), qRgb(210, 222, 240), -25};
    case ArtState::Disabled:
        break;
    }
    return ButtonLook{qRgb(242, 242, 242), qRgb(230, 230, 230), qRgb(216, 216, 216), qRgb(226, 226, 226),
                      qRgb(168, 168, 168), qRgb(160, 160, 160), qRgb(255, 255, 255), 40};
}

// Each glyph is 8 rows of 10 characters, where 'X' is a painted pixel. Keep the rows of a glyph
// equally long: the centring and the emboss loop take the width from the first row.
constexpr std::array<std::string_view, 8> kMinGlyph{
    "          ", "          ", "          ", "          ", "          ", "  XXXXXX  ", "  XXXXXX  ", "          "};
constexpr std::array<std::string_view, 8> kMaxGlyph{
    " XXXXXXXX ", " XXXXXXXX ", " X      X ", " X      X ", " X      X ", " X      X ", " XXXXXXXX ", "          "};
constexpr std::array<std::string_view, 8> kRestoreGlyph{
    "   XXXXXX ", "   XXXXXX ", "   X    X ", " XXXXXX X ", " XXXXXX X ", " X    XXX ", " X    X   ", " XXXXXX   "};
constexpr std::array<std::string_view, 8> kCloseGlyph{
    " XX    XX ", "  XX  XX  ", "   XXXX   ", "    XX    ", "   XXXX   ", "  XX  XX  ", " XX    XX ", "          "};

// The reference stays valid after the call because the tables are constants at namespace scope.
const std::array<std::string_view, 8>& GlyphRows(Glyph g)
{
    switch (g) {
    case Glyph::Minimise: return kMinGlyph;
    case Glyph::Maximise: return kMaxGlyph;
    case Glyph::Restore: return kRestoreGlyph;
    case Glyph::Close: break;
    }
    return kCloseGlyph;
}

// Paints one button over what is already in `p`. Pixels cut off by a rounded corner are skipped,
// so the title band shows through there and must be drawn first.
void DrawCaptionButton(Pixels& p, const QRect& r, Glyph glyph, ArtState state, bool roundLeft, bool roundRight)
{
    const ButtonLook look = LookOf(glyph == Glyph::Close, state);
    constexpr int radius = 3;
    auto inside = [&](int x, int y) {
        if (!r.contains(x, y))
            return false;
        const int lx = x - r.left(), ly = y - r.top();
        // Only the bottom corners are rounded: the buttons hang from the window's top edge.
        const int w = r.width(), h = r.height();
        // The test is made against a shape 3 pixels taller, with the row shifted down by the same
        // amount, so the shape's top corners never come into play. For a button 18 high, rows 15
        // to 17 are tested as rows 18 to 20 of a shape 21 high.
        if (ly >= h - radius && ((roundLeft && lx < radius) || (roundRight && lx >= w - radius)))
            return InsideRounded(lx, ly + radius, w, h + radius, radius);
        return true;
    };
    // A border pixel is inside the shape with at least one of its four neighbours outside it, so
    // the outline follows the rounded corners without a separate path.
    auto border = [&](int x, int y) {
        return inside(x, y) && (!inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1));
    };
    // For the 18-row caption buttons this gives 18 * 4 / 9 = 8: rows 0 to 7 use the upper gradient
    // and rows 8 to 17 the lower one.
    const int split = r.top() + r.height() * 4 / 9;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            if (!inside(x, y))
                continue;
            if (border(x, y)) {
                p.set(x, y, look.border);
                continue;
            }
            QRgb c = y < split ? Mix(look.top, look.split, y - r.top(), split - r.top())
                               : Mix(look.belowSplit, look.bottom, y - split, r.bottom() - split);
            // Border pixels have already been handled above, so this finds the pixels directly
            // within the outline.
            const bool ring = border(x - 1, y) || border(x + 1, y) || border(x, y - 1) || border(x, y + 1);
            if (ring)
                c = look.ring >= 0 ? Lighter(c, look.ring) : Darker(c, -look.ring);
            p.set(x, y, c);
        }
    // The glyph, centred; a pressed button shows it one pixel down and to the right.
    const auto& rows = GlyphRows(glyph);
    const int shift = state == ArtState::Pressed ? 1 : 0;
    // The minimise button spans x 327 to 351, 25 pixels, so the 10-wide glyph starts at 327 + (25
    // - 10) / 2 = 334, or 335 when pressed.
    const int gx = r.left() + (r.width() - int(rows[0].size())) / 2 + shift;
    const int gy = r.top() + (r.height() - int(rows.size())) / 2 + shift;
    // Positions outside the table count as unpainted, which lets the emboss loop ask for row or
    // column -1 and for one past the end.
    auto on = [&](int col, int row) {
        return row >= 0 && row < int(rows.size()) && col >= 0 && col < int(rows[row].size()) && rows[row][col] == 'X';
    };
    // The emboss is the glyph moved by one pixel both ways, so the loops run one step past the
    // table. For the minimise bar in rows 5 and 6, columns 2 to 7, it marks column 8 of row 6 and
    // columns 3 to 8 of row 7.
    for (int row = 0; row <= int(rows.size()); ++row)
        for (int col = 0; col <= int(rows[0].size()); ++col)
            if (!on(col, row) && on(col - 1, row - 1))
                p.blend(gx + col, gy + row, look.emboss, 60);
    for (int row = 0; row < int(rows.size()); ++row)
        for (int col = 0; col < int(rows[row].size()); ++col)
            if (on(col, row))
                p.set(gx + col, gy + row, look.glyph);
}

}  // namespace

QImage DemoWindowImage(ArtState state, bool restoreGlyph)
{
    Pixels p(W, H, kMagenta);
    RoundedWindow(p, kCornerRadius, kEdge, BaseColour);  // outside stays magenta: the mask colour
    DrawTitleArea(p);
    DrawPanel(p, state);
    SizeGrip(p);
    // Minimise is rounded only on its left and maximise only on its right, so the two adjoining
    // buttons read as one group, while close stands alone with both corners rounded.
    DrawCaptionButton(p, kMinButton, Glyph::Minimise, state, true, false);
    DrawCaptionButton(p, kMaxButton, restoreGlyph ? Glyph::Restore : Glyph::Maximise, state, false, true);
    DrawCaptionButton(p, kCloseButton, Glyph::Close, state, true, true);
    return p.image();
}

namespace {

// Builds the controls in tab order, so the order of the `add` calls is part of the result.
std::vector<std::unique_ptr<skin::ControlRecord>> DemoControls()
{
    using skin::ControlKind;
    std::vector<std::unique_ptr<skin::ControlRecord>> controls;
    // The returned reference points at the record itself, not at the vector's slot, so it stays
    // valid when later calls make the vector grow. The kind passed here must match the one given
    // to As at each call.
    auto add = [&](ControlKind kind, std::u16string id, skin::SkinRect rect) -> skin::ControlRecord& {
        controls.push_back(skin::CreateDefaultRecord(kind));
        skin::ControlRecord& r = *controls.back();
        r.IDs = std::move(id);
        r.Rect = rect;
        return r;
    };

    auto& text = skin::As<ControlKind::Static>(add(ControlKind::Static, u"IDC_STA_1", {49, 121, 376, 137}));
    text.Caption = u"TODO: Place dialog controls here.";
    text.UseToolTip = 1;
    text.ToolTips = text.Caption;

    auto& min = skin::As<ControlKind::PushButton>(add(ControlKind::PushButton, u"IDC_BTN_MIN", SkinRectOf(kMinButton)));
    min.UseToolTip = 1;
    min.ToolTips = u"Minimize";

    // Maximise is a check box, so it needs images for its checked state. Only the normal, hot and
    // pressed ones are named, the same three that DemoSkinFiles produces.
    auto& max = skin::As<ControlKind::Check>(add(ControlKind::Check, u"IDC_CHK_MAX", SkinRectOf(kMaxButton)));
    max.BKCN = u"Restore_N.bmp";
    max.BKCH = u"Restore_H.bmp";
    max.BKCS = u"Restore_S.bmp";

    auto& close =
        skin::As<ControlKind::PushButton>(add(ControlKind::PushButton, u"IDC_BTN_CLOSE", SkinRectOf(kCloseButton)));
    close.UseToolTip = 1;
    close.ToolTips = u"Close";

    auto& title = skin::As<ControlKind::Static>(add(ControlKind::Static, u"IDC_STA_TITLE",
                                                    SkinRectOf(kTitleArea)));
    title.IsDisabled = 1;
    title.Caption = u"Tavrisk Demo application";
    // Tahoma bold at 11 pixels, as a font dialog gives it for 8 points.
    title.FontN.setHeight(-11);
    title.FontN.setWeight(700);
    title.FontN.setCharSet(0);
    title.FontN.setOutPrecision(3);
    title.FontN.setClipPrecision(2);
    title.FontN.setQuality(1);
    title.FontN.setPitchAndFamily(34);
    title.FontN.setFaceName(u"Tahoma");
    return controls;
}

// The demo window as a window record owning its controls, in tab order.
skin::WindowRecord DemoWindow()
{
    // "Main" is also the stem of the window's bitmap names in DemoSkinFiles; keep the two alike.
    skin::WindowRecord w = MaskedWindow(u"IDW_MAIN", u"Main", kDemoResizeX, kDemoResizeY);
    w.controls = DemoControls();
    return w;
}

}  // namespace

QByteArray DemoSkinText()
{
    return SkinFileOf(DemoWindow());
}

// Builds its own window from the same fixed data as DemoSkinText, so the control names in both
// texts agree.
QByteArray DemoResourceHeader()
{
    return ResourceHeaderOf(DemoWindow());
}

// Returns ten files: the two texts, Main.bmp, one window image for each of the four states, and
// three restore images. Main.bmp has the same picture as Main_N.bmp.
FileSet DemoSkinFiles()
{
    FileSet files;
    files.push_back({QStringLiteral("Demo.ui"), DemoSkinText()});
    files.push_back({QStringLiteral("Resource.h"), DemoResourceHeader()});
    files.push_back({QStringLiteral("Main.bmp"), EncodeBmp24(DemoWindowImage(ArtState::Normal))});
    const std::array<std::pair<const char*, ArtState>, 4> states{{{"N", ArtState::Normal},
                                                                  {"H", ArtState::Hot},
                                                                  {"S", ArtState::Pressed},
                                                                  {"D", ArtState::Disabled}}};
    for (const auto& [suffix, state] : states)
        files.push_back({QStringLiteral("Main_%1.bmp").arg(suffix), EncodeBmp24(DemoWindowImage(state))});
    // The check box's checked images: the same button with the restore glyph, cut at its
    // rectangle so their edges match the window around them.
    for (const auto& [suffix, state] : states) {
        // The check box record names no disabled checked image, so none is made.
        if (state == ArtState::Disabled)
            continue;
        files.push_back({QStringLiteral("Restore_%1.bmp").arg(suffix),
                         EncodeBmp24(DemoWindowImage(state, true).copy(kMaxButton))});
    }
    return files;
}

}  // namespace demoart
