/*
 * Paints the artwork in code and hands it back as encoded image files. The tool icons are
 * functions that draw into a 16 by 16 cell at a given corner, using palette letters, sprite
 * strings and a few shared shape helpers. A constant table ties each control kind to its drawing
 * function and file number, and ArtOf() looks a tool up there. ToolStrip() runs one such function
 * three times over different backgrounds, which must be painted before the icon. The toolbar and
 * application icons take another path: they are drawn at fixed coordinates on a transparent image
 * and saved as PNG.
 */
#include "tool_art.h"

#include "pixels.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace demoart {

namespace {

// The letters serve both the sprite strings and P(), and case matters: 'G' is the grey 150 while
// 'g' is the lighter 200. Changing an entry recolours each icon that uses its letter.
const Palette kPal{
    {'K', qRgb(40, 40, 40)},    {'D', qRgb(100, 100, 100)}, {'G', qRgb(150, 150, 150)},
    {'g', qRgb(200, 200, 200)}, {'W', qRgb(255, 255, 255)}, {'F', qRgb(232, 232, 232)},
    {'S', qRgb(170, 170, 170)}, {'N', qRgb(24, 52, 120)},   {'B', qRgb(46, 110, 210)},
    {'b', qRgb(160, 196, 240)}, {'R', qRgb(214, 48, 36)},   {'r', qRgb(250, 170, 160)},
    {'Y', qRgb(250, 212, 70)},  {'y', qRgb(196, 146, 32)},  {'E', qRgb(44, 150, 64)},
    {'e', qRgb(150, 214, 130)}, {'O', qRgb(240, 146, 40)},  {'C', qRgb(70, 180, 210)},
    {'M', qRgb(140, 90, 40)},
};
QRgb P(char c) { return kPal.at(c); }

// A tiny font for the letters the icons carry; 'K' is ink. Glyphs sit on a common baseline.
const std::map<char, std::vector<std::string_view>> kFont{
    {'a', {".KKK.", "....K", ".KKKK", "K...K", ".KKKK"}},
    {'b', {"K...", "K...", "KKK.", "K..K", "K..K", "K..K", "KKK."}},
    {'A', {".K.", "K.K", "KKK", "K.K", "K.K"}},
    {'I', {"KKK", ".K.", ".K.", ".K.", "KKK"}},
    {'P', {"KKK.", "K..K", "KKK.", "K...", "K..."}},
};

// Draws `text` with its baseline (last row) at y; returns the x after it.
int Text(Pixels& p, int x, int baseline, std::string_view text, QRgb ink)
{
    // kFont.at() throws std::out_of_range for a letter without a glyph, so new text needs its
    // glyphs added to kFont first.
    for (char ch : text) {
        const auto& rows = kFont.at(ch);
        // Counting up from the baseline lines up glyphs of different heights. With the baseline at
        // 10, the five rows of 'a' start at 6 and the seven rows of 'b' at 4, and both end on 10.
        const int top = baseline - int(rows.size()) + 1;
        for (int r = 0; r < int(rows.size()); ++r)
            for (int c = 0; c < int(rows[r].size()); ++c)
                if (rows[r][c] == 'K')
                    p.set(x + c, top + r, ink);
        // The width comes from the first row, so the rows of a glyph must be equally long. One
        // blank column follows: 'a' is 5 wide and advances x by 6.
        x += int(rows[0].size()) + 1;
    }
    // The result already includes the blank column, so a second call can carry straight on from
    // it.
    return x;
}

// A small raised button face, as the classic controls draw them.
void RaisedBox(Pixels& p, const QRect& r)
{
    // The order matters: the face first, then the edge, then the grey shade. QRect's right() and
    // bottom() are the last pixels inside the box, so the shade at minus one lies just within the
    // dark edge.
    p.fill(r, P('F'));
    p.bevel(r, P('W'), P('K'));
    p.hline(r.left() + 1, r.right() - 1, r.bottom() - 1, P('S'));
    p.vline(r.right() - 1, r.top() + 1, r.bottom() - 1, P('S'));
}

// A white field with a dark border.
void Field(Pixels& p, const QRect& r)
{
    p.fill(r, P('W'));
    // The dark colour goes first here and the light one second, the reverse of RaisedBox(), which
    // makes the field look sunken.
    p.bevel(r, P('D'), P('g'));
}

void DottedV(Pixels& p, int x, int y0, int y1, QRgb c)
{
    // Both ends are inclusive, but the end gets a dot only when its distance from the start is
    // even: 5 to 13 gives dots at 5, 7, 9, 11 and 13.
    for (int y = y0; y <= y1; y += 2)
        p.set(x, y, c);
}
void DottedH(Pixels& p, int x0, int x1, int y, QRgb c)
{
    for (int x = x0; x <= x1; x += 2)
        p.set(x, y, c);
}

// (cx, cy) is the tip, not the centre. For 'd' with size 3 and cy 9, row 9 is one pixel wide, row
// 8 three and row 7 five.
void Triangle(Pixels& p, int cx, int cy, int size, char direction, QRgb c)
{
    // size rows (or columns), widening by two per step away from the tip.
    for (int i = 0; i < size; ++i)
        switch (direction) {
        case 'u': p.hline(cx - i, cx + i, cy + i, c); break;
        case 'd': p.hline(cx - i, cx + i, cy - i, c); break;
        case 'l': p.vline(cx + i, cy - i, cy + i, c); break;
        // Points right, for 'r' and for a direction not listed above.
        default: p.vline(cx - i, cy - i, cy + i, c); break;
        }
}

// Each icon draws into the 16 by 16 cell whose top-left corner is (x, y).
using Icon = void (*)(Pixels&, int, int);

void SelectIcon(Pixels& p, int x, int y)
{
    // The arrow's tip is the pixel (x + 4, y). The rows differ in length, from 1 to 10 characters,
    // and the sixteen of them fill the height of the cell.
    p.sprite(x + 4, y, {"K", "KK", "KWK", "KWWK", "KWWWK", "KWWWWK", "KWWWWWK", "KWWWWWWK", "KWWWWWWWK",
                        "KWWWWWKKKK", "KWWKWWK", "KWK KWWK", "KK  KWWK", "K    KWWK", "     KWWK", "      KK"},
             kPal);
}

void ButtonIcon(Pixels& p, int x, int y)
{
    RaisedBox(p, QRect(x, y + 2, 16, 12));
    // The two letters cover x + 3 to x + 12, which leaves three columns of the button on either
    // side.
    Text(p, x + 3, y + 10, "ab", P('K'));
}

void CheckIcon(Pixels& p, int x, int y)
{
    Field(p, QRect(x + 2, y + 2, 12, 12));
    // The tick is 9 by 8 pixels and so stays within the field's border, which runs from x + 2 to x
    // + 13.
    p.sprite(x + 4, y + 4,
             {"........N", ".......NN", "......NNN", "N....NNN.", "NN..NNN..", "NNNNNN...", ".NNNN....", "..NN....."},
             kPal);
}

void RadioIcon(Pixels& p, int x, int y)
{
    const QRect r(x + 2, y + 2, 12, 12);
    p.fillEllipse(r, P('W'));
    // Drawn over the same rectangle after the fill, so the ring replaces the rim of the white
    // disc. The dot below is 6 wide inside 12, three pixels in from each side.
    p.ellipseOutline(r, P('D'));
    p.fillEllipse(QRect(x + 5, y + 5, 6, 6), P('N'));
    p.set(x + 6, y + 6, P('b'));
}

void StaticIcon(Pixels& p, int x, int y)
{
    // These letters are sprites because their stems are two pixels thick, while kFont's strokes
    // are one. Both end on row y + 12 to share a baseline.
    p.sprite(x + 1, y + 4, {"...KK...", "...KK...", "..KKKK..", "..K..K..", ".KK..KK.", ".KKKKKK.", ".KKKKKK.",
                            "KK....KK", "KK....KK"},
             kPal);
    p.sprite(x + 10, y + 7, {".KKKK.", "....KK", ".KKKKK", "KK..KK", "KK..KK", ".KKKKK"}, kPal);
}

void EditIcon(Pixels& p, int x, int y)
{
    Field(p, QRect(x, y + 3, 16, 11));
    // The text ends at column x + 11, so the caret's stem at x + 13 and its serifs at x + 12 and x
    // + 14 fit beside it.
    Text(p, x + 2, y + 11, "ab", P('K'));
    // An I-beam caret after the text.
    p.vline(x + 13, y + 5, y + 11, P('N'));
    p.set(x + 12, y + 5, P('N'));
    p.set(x + 14, y + 5, P('N'));
    p.set(x + 12, y + 11, P('N'));
    p.set(x + 14, y + 11, P('N'));
}

void ComboIcon(Pixels& p, int x, int y)
{
    Field(p, QRect(x, y + 3, 16, 11));
    Text(p, x + 2, y + 11, "a", P('K'));
    p.hline(x + 2, x + 6, y + 12, P('b'));
    // The button sits one pixel inside the field's border. Its middle column is x + 11, where the
    // arrow's tip goes.
    RaisedBox(p, QRect(x + 8, y + 4, 7, 9));
    Triangle(p, x + 11, y + 9, 3, 'd', P('K'));
}

void SliderIcon(Pixels& p, int x, int y)
{
    p.hline(x + 1, x + 14, y + 7, P('G'));
    p.hline(x + 1, x + 14, y + 8, P('W'));
    // Closes the left end of the groove by covering the first pixel of the white line.
    p.set(x + 1, y + 8, P('G'));
    // Gives five ticks, at 1, 4, 7, 10 and 13.
    for (int tx = 1; tx <= 14; tx += 3)
        p.vline(x + tx, y + 13, y + 14, P('D'));
    // The thumb comes last because it covers part of the groove. Its point is at (x + 8, y + 10),
    // above the ticks.
    p.sprite(x + 6, y + 2,
             {"WWWWK", "WbbSK", "WbbSK", "WbbSK", "WbbSK", "WbbSK", "WbbSK", ".WSK.", "..K.."}, kPal);
}

void SpinIcon(Pixels& p, int x, int y)
{
    RaisedBox(p, QRect(x + 3, y + 1, 9, 7));
    RaisedBox(p, QRect(x + 3, y + 8, 9, 7));
    // Each arrow is three rows high in a box of seven, with two rows left above and below it. The
    // tips are therefore at y + 3 for the upper box and y + 12 for the lower.
    Triangle(p, x + 7, y + 3, 3, 'u', P('K'));
    Triangle(p, x + 7, y + 12, 3, 'd', P('K'));
}

void ProgressIcon(Pixels& p, int x, int y)
{
    Field(p, QRect(x, y + 4, 16, 8));
    // Draws blocks at 2, 5 and 8. The next would be 11, past the limit, so the right part of the
    // bar stays empty as if work were still under way.
    for (int bx = 2; bx <= 10; bx += 3)
        p.fill(QRect(x + bx, y + 6, 2, 4), P('E'));
}

void HotKeyIcon(Pixels& p, int x, int y)
{
    // The cap starts one column and two rows into the cell, so the pixel (x, y) still holds the
    // background. The corner loop below copies that pixel, which lets the same code match each
    // frame of the strip, provided the background is painted before the icon.
    const QRect cap(x + 1, y + 2, 14, 13);
    p.frame(cap, P('K'));
    p.fill(cap.adjusted(1, 1, -1, -1), P('g'));
    p.fill(QRect(cap.left() + 1, cap.bottom() - 2, cap.width() - 2, 2), P('S'));
    // Covers the upper middle of the cap and leaves a grey margin at the sides and below, so that
    // the key top looks raised.
    p.vgradient(QRect(cap.left() + 2, cap.top() + 1, cap.width() - 4, cap.height() - 5), P('W'), P('F'));
    // Rounded corners: leave the four corner pixels to the background.
    for (QPoint c : {cap.topLeft(), cap.topRight(), cap.bottomLeft(), cap.bottomRight()})
        p.set(c.x(), c.y(), p.at(x, y));
    p.sprite(x + 5, y + 4, {"..K..", ".K.K.", "K...K", "KKKKK", "K...K", "K...K"}, kPal);
}

void IpAddressIcon(Pixels& p, int x, int y)
{
    Field(p, QRect(x, y + 2, 16, 12));
    // 'I' is three wide, so Text() returns x + 7 and the 'P' starts there.
    const int after = Text(p, x + 3, y + 8, "I", P('N'));
    Text(p, after, y + 8, "P", P('N'));
    for (int i = 0; i < 4; ++i) {
        // Four dashes of two pixels begin at 2, 5, 8 and 11. The dots fill the gaps at 4, 7 and
        // 10, and the test on i leaves out a dot after the last dash.
        p.hline(x + 2 + 3 * i, x + 3 + 3 * i, y + 11, P('B'));
        if (i < 3)
            p.set(x + 4 + 3 * i, y + 11, P('K'));
    }
}

void SliderExIcon(Pixels& p, int x, int y)
{
    const QRect track(x, y + 5, 16, 6);
    p.frame(track, P('D'));
    p.vgradient(QRect(x + 1, y + 6, 7, 4), P('b'), P('B'));
    p.fill(QRect(x + 8, y + 6, 7, 4), P('W'));
    // Covers columns x + 6 to x + 10 and so hides the seam between the filled and the empty half
    // at x + 8. It has to follow both fills.
    RaisedBox(p, QRect(x + 6, y + 2, 5, 12));
}

void ListCtrlIcon(Pixels& p, int x, int y)
{
    Field(p, QRect(x, y + 1, 16, 14));
    RaisedBox(p, QRect(x + 1, y + 2, 14, 3));
    // The selection band lies behind the second row, whose icon starts at y + 9. It is painted
    // before the loop so that the icon and text line stay on top.
    p.fill(QRect(x + 1, y + 8, 14, 3), P('b'));
    const char icons[] = {'B', 'E', 'O'};
    for (int i = 0; i < 3; ++i) {
        const int ry = y + 6 + 3 * i;
        p.fill(QRect(x + 2, ry, 2, 2), P(icons[i]));
        p.hline(x + 5, x + (i == 1 ? 12 : 10), ry + 1, P(i == 1 ? 'N' : 'G'));
    }
}

void TreeCtrlIcon(Pixels& p, int x, int y)
{
    p.sprite(x + 1, y + 1, {"yyy...", "yYYYYy", "yYYYYy", "yyyyyy"}, kPal);
    p.hline(x + 8, x + 13, y + 3, P('G'));
    // The stem's dots fall on odd rows from 5 to 13. The branches leave at rows 7, 10 and 13, so
    // the stem ends at the last branch.
    DottedV(p, x + 3, y + 5, y + 13, P('G'));
    const char icons[] = {'B', 'E', 'O'};
    for (int i = 0; i < 3; ++i) {
        const int ry = y + 7 + 3 * i;
        DottedH(p, x + 3, x + 5, ry, P('G'));
        p.fill(QRect(x + 6, ry - 1, 3, 2), P(icons[i]));
        p.hline(x + 10, x + 14, ry, P('D'));
    }
}

// Paints from x - 2 to x + 17, so the caller must leave two free columns on either side of the
// cell. ToolStrip() has four there, and still three on the right when it shifts the pressed icon.
void ScrollBarExIcon(Pixels& p, int x, int y)
{
    // Wider than the other icons: arrow buttons at both ends, a thumb on a dithered track.
    for (int tx = 4; tx <= 11; ++tx)
        for (int ty = 4; ty <= 11; ++ty)
            p.set(x + tx, y + ty, ((tx + ty) & 1) ? P('W') : P('g'));
    // These two lines replace the outer rows of the dither and close the track at top and bottom.
    p.hline(x + 4, x + 11, y + 4, P('G'));
    p.hline(x + 4, x + 11, y + 11, P('G'));
    RaisedBox(p, QRect(x - 2, y + 4, 6, 8));
    RaisedBox(p, QRect(x + 12, y + 4, 6, 8));
    // The thumb stands near the left end: one column of track shows before it and three after it.
    RaisedBox(p, QRect(x + 5, y + 4, 4, 8));
    Triangle(p, x - 1, y + 7, 3, 'l', P('K'));
    Triangle(p, x + 15, y + 7, 3, 'r', P('K'));
}

void ThumbnailIcon(Pixels& p, int x, int y)
{
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 2; ++col) {
            // A step of 8 puts the four pictures at offsets 1 and 9. Each takes five rows, a blank
            // row and a caption row, so the lower captions land on the cell's last row, y + 15.
            const int px = x + 1 + 8 * col, py = y + 1 + 8 * row;
            const QRect pic(px, py, 6, 5);
            p.fill(pic, P('b'));
            p.fill(QRect(px, py + 3, 6, 2), P('e'));
            p.set(px + 4, py + 1, P('Y'));
            p.set(px + 1, py + 2, P('E'));
            // The frame covers the outer pixels of the fills, so of the 6 by 5 picture 4 by 3 stay
            // visible, with one row of green.
            p.frame(pic, P('G'));
            p.hline(px + 1, px + 4, py + 6, P('D'));
        }
}

void TreeListIcon(Pixels& p, int x, int y)
{
    Field(p, QRect(x, y + 1, 16, 14));
    RaisedBox(p, QRect(x + 1, y + 2, 7, 3));
    RaisedBox(p, QRect(x + 8, y + 2, 7, 3));
    // Continues the split between the two header boxes, which meet at x + 8, down through the
    // rows.
    p.vline(x + 8, y + 5, y + 13, P('g'));
    p.fill(QRect(x + 2, y + 6, 2, 2), P('y'));
    DottedV(p, x + 3, y + 8, y + 12, P('G'));
    for (int i = 0; i < 2; ++i) {
        const int ry = y + 9 + 3 * i;
        p.set(x + 4, ry, P('G'));
        p.fill(QRect(x + 5, ry - 1, 2, 2), P(i ? 'E' : 'B'));
    }
    for (int i = 0; i < 3; ++i)
        p.hline(x + 10, x + (i == 1 ? 12 : 13), y + 7 + 3 * i, P('D'));
}

void RichEditIcon(Pixels& p, int x, int y)
{
    p.sprite(x + 2, y, {"DDDDDDDDD...", "DWWWWWWWDD..", "DWWWWWWWDWD.", "DWWWWWWWDDDD", "DWWWWWWWWWWD",
                        "DWWWWWWWWWWD", "DWWWWWWWWWWD", "DWWWWWWWWWWD", "DWWWWWWWWWWD", "DWWWWWWWWWWD",
                        "DWWWWWWWWWWD", "DWWWWWWWWWWD", "DWWWWWWWWWWD", "DWWWWWWWWWWD", "DWWWWWWWWWWD",
                        "DDDDDDDDDDDD"},
             kPal);
    // The text stays within columns x + 4 to x + 11, which keeps one white column between it and
    // the page border on both sides.
    p.fill(QRect(x + 4, y + 3, 4, 2), P('R'));  // a bold heading
    p.hline(x + 4, x + 11, y + 6, P('K'));
    p.hline(x + 4, x + 9, y + 8, P('B'));
    p.hline(x + 4, x + 11, y + 10, P('K'));
    p.hline(x + 4, x + 7, y + 12, P('E'));
    p.hline(x + 9, x + 11, y + 12, P('O'));
}

void HtmlCtrlIcon(Pixels& p, int x, int y)
{
    const QRect globe(x + 1, y + 1, 14, 14);
    p.fillEllipse(globe, P('B'));
    p.sprite(x + 1, y + 1, {"..............", ".....ee.......", "....eEEe..e...", "...eEEEE.eEe..",
                            "..eEEEEE..Ee..", "...eEEe....e..", "....eE........", ".....eEe..ee..",
                            "......eEEEEe..", "......eEEEe...", ".......eEe....", "........e....."},
             kPal);
    p.fillEllipse(QRect(x + 4, y + 3, 2, 2), P('b'));  // a highlight on the sphere
    // Comes after the land and the highlight so that the rim stays unbroken where the land reaches
    // the edge.
    p.ellipseOutline(globe, P('N'));
}

// A tool's art: the resource number its strip's file carries, and its icon.
struct ToolArt {
    // Goes into the file name as it is: 149 gives tool149.bmp.
    int resource;
    Icon draw;
};

struct KindArt {
    // Read by KindArtComplete() alone. ArtOf() finds an entry by its position.
    skin::ControlKind kind;
    ToolArt art;
};

// Select has no ControlKind and therefore no place in the table below.
constexpr ToolArt kSelectArt{149, SelectIcon};

using skin::ControlKind;
// The position in this table is the lookup key, so a new kind needs its row at the matching index.
// The resource numbers follow no order and need none.
constexpr KindArt kKindArt[] = {
    {ControlKind::PushButton, {143, ButtonIcon}},   {ControlKind::Check, {144, CheckIcon}},
    {ControlKind::Radio, {148, RadioIcon}},         {ControlKind::Static, {152, StaticIcon}},
    {ControlKind::Edit, {146, EditIcon}},           {ControlKind::ComboBox, {145, ComboIcon}},
    {ControlKind::Spin, {151, SpinIcon}},           {ControlKind::Slider, {150, SliderIcon}},
    {ControlKind::Progress, {147, ProgressIcon}},   {ControlKind::HotKey, {142, HotKeyIcon}},
    {ControlKind::IpAddress, {153, IpAddressIcon}}, {ControlKind::SliderEx, {164, SliderExIcon}},
    {ControlKind::ListCtrl, {169, ListCtrlIcon}},   {ControlKind::TreeCtrl, {171, TreeCtrlIcon}},
    {ControlKind::ScrollBarEx, {173, ScrollBarExIcon}}, {ControlKind::Thumbnail, {177, ThumbnailIcon}},
    {ControlKind::TreeList, {179, TreeListIcon}},   {ControlKind::RichEdit, {180, RichEditIcon}},
    {ControlKind::HtmlCtrl, {184, HtmlCtrlIcon}},
};

constexpr bool KindArtComplete()
{
    if (std::size(kKindArt) != std::size_t(skin::kControlKindCount))
        return false;
    // A swapped or repeated row fails here: with the first two exchanged, row 0 would hold a kind
    // whose index is 1. Together with the size test this proves that each kind appears once.
    for (std::size_t i = 0; i < std::size(kKindArt); ++i)
        if (skin::IndexOf(kKindArt[i].kind) != i)
            return false;
    return true;
}
// Stops the build when the enum and the table drift apart, since ArtOf() indexes without a check
// of its own.
static_assert(KindArtComplete(), "one tool icon per kind, in ControlKind order");

// The condition tests whether the optional holds a kind, so the kind with index 0 is not mistaken
// for Select. The reference points to constant data and stays valid.
const ToolArt& ArtOf(ToolKind tool) { return tool ? kKindArt[skin::IndexOf(*tool)].art : kSelectArt; }

// The controls bar's own face colour (Qt's default window colour), so the normal frame sits
// flat on the bar.
const QRgb kBarFace = qRgb(239, 239, 239);

}  // namespace

std::vector<ToolKind> AllTools()
{
    // One element, an empty optional, which stands for Select.
    std::vector<ToolKind> tools{std::nullopt};
    for (skin::ControlKind kind : skin::AllControlKinds())
        tools.push_back(kind);
    return tools;
}

QString ToolStripFileName(ToolKind tool) { return QStringLiteral("tool%1.bmp").arg(ArtOf(tool).resource); }

QImage ToolStrip(ToolKind tool)
{
    const Icon icon = ArtOf(tool).draw;
    Pixels p(3 * kToolFrameWidth, kToolFrameHeight, kBarFace);
    // Centres the cell in the 24 by 22 frame: ix is 4 and iy is 3.
    const int ix = (kToolFrameWidth - 16) / 2, iy = (kToolFrameHeight - 16) / 2;

    // Normal: the icon alone on the bar.
    icon(p, ix, iy);

    // Hot: a raised edge and a lighter face.
    const QRect hot(kToolFrameWidth, 0, kToolFrameWidth, kToolFrameHeight);
    p.fill(hot, qRgb(248, 250, 253));
    p.bevel(hot, qRgb(255, 255, 255), qRgb(120, 120, 120));
    // A second bevel one pixel further in gives the edge a thickness of two. The icon's margin of
    // at least three pixels normally keeps clear of it.
    p.bevel(hot.adjusted(1, 1, -1, -1), qRgb(250, 250, 250), qRgb(190, 190, 190));
    icon(p, kToolFrameWidth + ix, iy);

    // Pressed or checked: sunken, a darker face, the icon pushed one pixel down and right.
    const QRect down(2 * kToolFrameWidth, 0, kToolFrameWidth, kToolFrameHeight);
    p.fill(down, qRgb(220, 226, 236));
    p.bevel(down, qRgb(120, 120, 120), qRgb(255, 255, 255));
    p.bevel(down.adjusted(1, 1, -1, -1), qRgb(180, 186, 196), qRgb(236, 240, 246));
    // The cell starts at (53, 4) and ends at column 68, short of the inner bevel at column 70.
    icon(p, 2 * kToolFrameWidth + ix + 1, iy + 1);
    return p.image();
}

namespace {

// Alpha 0, so pixels that no icon touches stay transparent, while qRgb() colours are fully opaque.
constexpr QRgb kClear = 0x00000000;

QImage ToolbarIcon(const std::function<void(Pixels&)>& draw)
{
    // ARGB32 is needed to keep the transparent background. The draw functions get no origin and
    // use coordinates within these 16 by 15 pixels.
    Pixels p(16, 15, kClear, QImage::Format_ARGB32);
    draw(p);
    return p.image();
}

void NewSkinIcon(Pixels& p)
{
    // The page starts at column 2 to leave room for the sparkle, which is drawn last and overlaps
    // the page's lower left corner.
    p.sprite(2, 0, {"DDDDDDDD....", "DWWWWWWDD...", "DWWWWWWDWD..", "DWWWWWWDDDD.", "DWWWWWWWWWD.",
                    "DWWWWWWWWWD.", "DWWWWWWWWWD.", "DWWWWWWWWWD.", "DWWWWWWWWWD.", "DWWWWWWWWWD.",
                    "DWWWWWWWWWD.", "DWWWWWWWWWD.", "DWWWWWWWWWD.", "DDDDDDDDDDD."},
             kPal);
    // A miniature skinned window on the page.
    p.fill(QRect(4, 5, 7, 2), P('B'));
    p.set(10, 5, P('R'));
    p.frame(QRect(4, 5, 7, 6), P('N'));
    // The "new" sparkle.
    p.sprite(0, 9, {"..Y..", ".YOY.", "YOWOY", ".YOY.", "..Y.."}, kPal);
}

void OpenIcon(Pixels& p)
{
    p.sprite(0, 2, {".yyyy...........", "yYYYYy..........", "yYYYYYyyyyyyy...", "yYYYYYYYYYYYy...",
                    "yYYYyyyyyyyyyyyy", "yYYyOOOOOOOOOOy.", "yYyOOOOOOOOOOy..", "yYyOOOOOOOOOOy..",
                    "yyOOOOOOOOOOy...", "yyOOOOOOOOOOy...", "yOOOOOOOOOOy....", "yyyyyyyyyyy....."},
             kPal);
    // Drawn after the folder because its lowest row meets the folder's top edge at (12, 4).
    p.sprite(9, 0, {"...N..", "..NN..", ".NNNNN", "..NN.N", "...N.N"}, kPal);  // the "open" arrow
}

void SaveIcon(Pixels& p)
{
    p.sprite(1, 1, {"NNNNNNNNNNNNN.", "NBgWWWWWWWgBBN", "NBgWWWWWWWgBBN", "NBgWWWWWWWgBBN",
                    "NBgWWWWWWWgBBN", "NBggggggggBBBN", "NBBBBBBBBBBBBN", "NBBgggggggggBN",
                    "NBBgDDggggggBN", "NBBgDDggggggBN", "NBBgDDggggggBN", "NBBgggggggggBN",
                    "NNNNNNNNNNNNNN"},
             kPal);
}

void AboutIcon(Pixels& p)
{
    p.fillEllipse(QRect(1, 0, 14, 14), P('B'));
    p.ellipseOutline(QRect(1, 0, 14, 14), P('N'));
    // The mark is 6 wide inside the disc's 14, with four columns on each side.
    p.sprite(5, 2, {".WWWW.", "WW..WW", "....WW", "...WW.", "..WW..", "..WW..", "......", "..WW..", "..WW.."},
             kPal);
}

// The application icon: a small skinned window with a quill across it.
QImage AppIcon(int size)
{
    Pixels p(size, size, kClear, QImage::Format_ARGB32);
    const int s = size;
    // The window leaves space for the quill at the right. At size 32 it is 24 by 22 at (2, 6), at
    // size 16 it is 12 by 11 at (1, 3).
    const int wx = s / 16, wy = s * 3 / 16, ww = s - 2 * wx - s / 8, wh = s * 11 / 16;
    const int radius = s >= 32 ? 3 : 1;
    // Gives 6 rows at size 32 and 3 at size 16. The minimum also keeps the total passed to Mix()
    // below, title - 1, at 2 or more.
    const int title = std::max(3, s / 5);
    for (int y = 0; y < wh; ++y)
        for (int x = 0; x < ww; ++x) {
            if (!InsideRounded(x, y, ww, wh, radius))
                continue;
            // A pixel belongs to the border when one of its four neighbours is outside the shape,
            // so the line follows the round corners as well.
            const bool edge = !InsideRounded(x - 1, y, ww, wh, radius) || !InsideRounded(x + 1, y, ww, wh, radius) ||
                              !InsideRounded(x, y - 1, ww, wh, radius) || !InsideRounded(x, y + 1, ww, wh, radius);
            QRgb c = y < title ? Mix(qRgb(120, 170, 236), qRgb(40, 96, 196), y, title - 1) : qRgb(248, 250, 253);
            p.set(wx + x, wy + y, edge ? qRgb(24, 52, 120) : c);
        }
    // Caption buttons.
    const int bw = std::max(2, s / 10), bh = std::max(2, title - 2);
    // Placed from the right edge inwards. At size 32 the buttons are 3 wide and start at columns
    // 21 and 17; the second is left out on the small icon.
    p.fill(QRect(wx + ww - 2 - bw, wy + 1, bw, bh), qRgb(214, 48, 36));
    if (s >= 32)
        p.fill(QRect(wx + ww - 3 - 2 * bw, wy + 1, bw, bh), qRgb(220, 232, 248));
    // Lines of content.
    for (int i = 0; i < 3 && s >= 32; ++i)
        p.hline(wx + 3, wx + ww / 2 + 2 * (i % 2), wy + title + 4 + 4 * i, qRgb(160, 176, 200));

    // The quill: a feather from the nib at the lower middle to the tip at the upper right. Each
    // pixel is measured along the shaft (t, 0 at the nib) and across it (d); the vane widens
    // from a bare stem near the nib and narrows to the tip, wider on the right of the shaft.
    const double nx = s * 0.5, ny = s - 1.0, tx = s - 1.0, ty = s * 0.04;
    // At size 32 the shaft runs from (16, 31) to about (31, 1.3), a length of roughly 33. Because
    // y grows downwards, uy is negative.
    const double len = std::hypot(tx - nx, ty - ny);
    const double ux = (tx - nx) / len, uy = (ty - ny) / len;
    const double maxW = s * 0.16;
    auto vane = [&](int x, int y, double* across) {
        // Half a pixel is added to measure from the pixel's centre.
        const double px = x + 0.5 - nx, py = y + 0.5 - ny;
        const double t = px * ux + py * uy, d = px * uy - py * ux;  // d > 0: right of the shaft
        if (across)
            *across = d;
        // The first 28 percent of the shaft stays bare. Rejecting t beyond len also keeps the
        // square root below from getting a negative number.
        if (t < len * 0.28 || t > len)
            return false;
        // Rises from 0 at 28 percent of the length to 1 at 50 percent. The next factor stays at 1
        // until 60 percent and then falls to 0 at the tip.
        const double grow = std::min(1.0, (t - len * 0.28) / (len * 0.22));
        const double shrink = std::min(1.0, std::sqrt((len - t) / (len * 0.4)));
        // At size 32 the vane reaches at most 5.12 pixels on the side where d is positive and 3.07
        // on the other.
        const double w = maxW * grow * shrink * (d > 0 ? 1.0 : 0.6);
        return std::abs(d) <= w;
    };
    for (int y = 0; y < s; ++y)
        for (int x = 0; x < s; ++x) {
            double d = 0;
            if (!vane(x, y, &d))
                continue;
            // The same neighbour rule as for the window. The vane test is pure geometry, so
            // neighbours beyond the image are fine, and null is passed because their distance is
            // not needed.
            const bool edge = !vane(x - 1, y, nullptr) || !vane(x + 1, y, nullptr) || !vane(x, y - 1, nullptr) ||
                              !vane(x, y + 1, nullptr);
            p.set(x, y, edge ? qRgb(128, 104, 72) : (d > 0 ? qRgb(244, 236, 214) : qRgb(255, 252, 242)));
        }
    // Follows the vane so that the shaft shows on top of it, and also draws the bare stem.
    p.line(int(nx), int(ny), int(tx), int(ty), qRgb(110, 74, 36));
    p.set(int(nx), int(ny), qRgb(20, 20, 20));  // the nib
    return p.image();
}

}  // namespace

FileSet ToolArtFiles()
{
    FileSet files;
    for (ToolKind tool : AllTools())
        files.push_back({ToolStripFileName(tool), EncodeBmp24(ToolStrip(tool))});
    // The toolbar icons go out as PNG to keep their alpha. The strips can be 24-bit BMP because
    // their background is painted in.
    files.push_back({QStringLiteral("toolbar_new_skin.png"), EncodePng(ToolbarIcon(NewSkinIcon))});
    files.push_back({QStringLiteral("toolbar_open.png"), EncodePng(ToolbarIcon(OpenIcon))});
    files.push_back({QStringLiteral("toolbar_save.png"), EncodePng(ToolbarIcon(SaveIcon))});
    files.push_back({QStringLiteral("toolbar_about.png"), EncodePng(ToolbarIcon(AboutIcon))});
    return files;
}

FileSet AppIconFiles()
{
    // Each size is drawn afresh, not scaled, so the small one can drop details that would blur.
    return {{QStringLiteral("quillo.png"), EncodePng(AppIcon(32))},
            {QStringLiteral("quillo-16.png"), EncodePng(AppIcon(16))}};
}

}  // namespace demoart
