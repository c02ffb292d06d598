/*
 * Builds the gallery skin from one table of places. Each entry of kPlaces gives a panel rectangle
 * plus optional functions for its artwork, its controls and its images. DrawPlace and
 * GalleryWindow both pass the rectangle through SlotOf, so a control lands on the part of the
 * picture drawn for it. GallerySkinFiles joins the two sides: it builds the window record first,
 * then renders the bitmaps whose names that record holds, and lets the places append their own
 * images last. A null function in the table just skips that step.
 */
#include "gallery_skin.h"

#include "gallery_parts.h"

#include <array>

namespace demoart {
namespace gallery {
namespace {

constexpr int W = kGalleryWidth;
constexpr int H = kGalleryHeight;
constexpr int kCornerRadius = 8;
constexpr int kTitleBottom = 27;
constexpr int kStatusTop = H - 26;

const QRgb kEdge = qRgb(26, 66, 80);

// The grid: four columns of 142 pixels and six rows, the small ones 40 high and the large
// ones 100, with wider gaps through the resizing point so the stretched column and row are
// plain background.
constexpr int kCol[4] = {12, 170, 328, 486};
// Neighbouring columns are 16 pixels apart: the first covers x 12 to 153 and the second starts at
// 170. The middle gap, x 312 to 327, must keep holding kGalleryResizeX (320), and the row gap, y
// 230 to 249, must keep holding kGalleryResizeY (240).
constexpr int kColWidth = 142;
constexpr int kRowSmall[4] = {38, 84, 250, 296};
constexpr int kRowLarge[2] = {130, 342};
constexpr int kSmallHeight = 40;
constexpr int kLargeHeight = 100;

// A place spanning several columns also takes in the gaps between them. With cols = 2 the width is
// 142 * 2 + 16 = 300, so a place starting in column 1 runs from x 170 to 469, flush with the right
// edge of column 2.
constexpr QRect Small(int col, int row, int cols = 1)
{
    return QRect(kCol[col], kRowSmall[row], kColWidth * cols + (kCol[1] - kCol[0] - kColWidth) * (cols - 1),
                 kSmallHeight);
}
constexpr QRect Large(int col, int row) { return QRect(kCol[col], kRowLarge[row], kColWidth, kLargeHeight); }

// One row per place, in the window's tab order. To add a kind, give its row the functions of
// its gallery_<family>.cpp.
const std::array kPlaces{
    Place{"PUSHBUTTON", Small(0, 0), &PushButtonArt, &PushButtonControls},
    Place{"CHECK", Small(1, 0), &CheckArt, &CheckControls, &CheckImages},
    Place{"RADIO", Small(2, 0), &RadioArt, &RadioControls, &RadioImages},
    Place{"STATIC", Small(3, 0), nullptr, &StaticControls},
    Place{"EDIT", Small(0, 1), &EditArt, &EditControls},
    Place{"COMBOBOX", Small(1, 1), &ComboBoxArt, &ComboBoxControls},
    Place{"HOTKEY", Small(2, 1), &HotKeyArt, &HotKeyControls},
    Place{"IPADDRESS", Small(3, 1), &IpAddressArt, &IpAddressControls},
    Place{"LISTCTRL", Large(0, 0), &ListsArt, &ListCtrlControls, &ListCtrlImages},
    Place{"TREECTRL", Large(1, 0), &ListsArt, &TreeCtrlControls},
    Place{"TREELIST", Large(2, 0), &ListsArt, &TreeListControls},
    Place{"RICHEDIT", Large(3, 0), &RichEditArt, &RichEditControls},
    Place{"SLIDER", Small(0, 2), &SliderArt, &SliderControls, &SliderImages},
    // Across the resizing column: it stretches with the window.
    Place{"PROGRESS", Small(1, 2, 2), &ProgressArt, &ProgressControls, &ProgressImages},
    Place{"SPIN", Small(3, 2), &SpinArt, &SpinControls},
    Place{"SLIDEREX", Small(0, 3), &SliderExArt, &SliderExControls, &SliderExImages},
    Place{"SCROLLBAREX", Small(1, 3), &ScrollBarExArt, &ScrollBarExControls, &ScrollBarExImages},
    Place{"THUMBNAIL", Large(0, 1), &ThumbnailArt, &ThumbnailControls, &ThumbnailImages},
    Place{"HTMLCTRL", Large(1, 1), &HtmlCtrlArt, &HtmlCtrlControls},
    Place{"VERTICAL", Large(2, 1), &VerticalRangeArt, &VerticalRangeControls},
};

// The 11 rows kept free at the top hold the label, whose 5-pixel letters start 4 rows down in
// DrawPlace. A small place of 142 by 40 leaves a slot of 134 by 25, a large one 134 by 85.
QRect SlotOf(const QRect& place) { return place.adjusted(4, 11, -4, -4); }

// The tests run from top to bottom and each relies on the earlier ones having taken the smaller
// rows, so their order matters. With H = 480 the title gradients cover rows 0 to 27, two separator
// rows follow, the plain body ends at 453, and 454 and 455 divide it from the status band.
QRgb BaseColour(int y)
{
    if (y <= 13)
        return Mix(qRgb(226, 240, 244), qRgb(196, 222, 230), y, 13);
    if (y <= kTitleBottom)
        return Mix(qRgb(170, 204, 214), qRgb(150, 190, 202), y - 14, kTitleBottom - 14);
    if (y == kTitleBottom + 1)
        return qRgb(86, 126, 138);
    if (y == kTitleBottom + 2)
        return qRgb(250, 253, 254);
    if (y < kStatusTop)
        return qRgb(232, 238, 240);
    if (y == kStatusTop)
        return qRgb(184, 198, 204);
    if (y == kStatusTop + 1)
        return qRgb(250, 252, 253);
    // Rows 456 to 479 map to 0/23 up to 23/23, so the last row gets exactly the second colour.
    return Mix(qRgb(226, 234, 237), qRgb(208, 220, 225), y - kStatusTop - 2, H - kStatusTop - 3);
}

// Paints from back to front: panel, border, inner shade, label, then the place's own artwork on
// top.
void DrawPlace(Pixels& p, const Place& place, ArtState state)
{
    const PanelLook look = PanelLookOf(state);
    const QRect& r = place.rect;
    p.fill(r, look.fill);
    p.frame(r, look.border);
    // 30 percent of the way from fill to border. In the normal state the red channel goes from 250
    // towards 156 and gives 222.
    const QRgb shade = Mix(look.fill, look.border, 30, 100);
    p.hline(r.left() + 1, r.right() - 1, r.top() + 1, shade);
    p.vline(r.left() + 1, r.top() + 1, r.bottom() - 1, shade);
    PixelText(p, r.left() + 5, r.top() + 4, place.label, look.label);
    if (place.art)
        place.art(p, SlotOf(r), state);
}

// Controls are appended in table order, which is what makes the order of kPlaces the tab order.
// Moving a row changes it.
skin::WindowRecord GalleryWindow()
{
    skin::WindowRecord w = MaskedWindow(u"IDW_GALLERY", u"Gallery", kGalleryResizeX, kGalleryResizeY);
    ControlList controls;
    for (const Place& place : kPlaces)
        if (place.controls)
            place.controls(controls, SlotOf(place.rect));
    w.controls = std::move(controls.entries());
    return w;
}

}  // namespace

// Normal leaves the switch and takes the final return, which also serves a value outside the
// enumeration.
PanelLook PanelLookOf(ArtState state)
{
    switch (state) {
    case ArtState::Normal: break;
    case ArtState::Hot: return {qRgb(255, 255, 255), qRgb(56, 148, 170), qRgb(30, 90, 108)};
    case ArtState::Pressed: return {qRgb(224, 233, 237), qRgb(86, 118, 130), qRgb(40, 64, 74)};
    case ArtState::Disabled: return {qRgb(240, 240, 240), qRgb(192, 192, 192), qRgb(164, 164, 164)};
    }
    return {qRgb(250, 252, 252), qRgb(156, 178, 186), qRgb(64, 94, 106)};
}

// Two nested one-pixel bevels surround the fill, which therefore starts two pixels in. Only
// Disabled changes the colours; Hot and Pressed look like Normal here.
void SunkenField(Pixels& p, const QRect& r, ArtState state)
{
    const bool disabled = state == ArtState::Disabled;
    p.fill(r.adjusted(2, 2, -2, -2), disabled ? qRgb(236, 236, 236) : qRgb(255, 255, 255));
    p.bevel(r, disabled ? qRgb(170, 170, 170) : qRgb(118, 140, 150), qRgb(255, 255, 255));
    p.bevel(r.adjusted(1, 1, -1, -1), disabled ? qRgb(206, 206, 206) : qRgb(176, 194, 200),
            disabled ? qRgb(236, 236, 236) : qRgb(240, 244, 246));
}

}  // namespace gallery

// Gives the whole panel, label strip included, and not the smaller slot the control is placed in.
// The match is exact, upper case included.
QRect GalleryPlace(std::string_view label)
{
    for (const gallery::Place& place : gallery::kPlaces)
        if (place.label == label)
            return place.rect;
    return {};
}

// RoundedWindow repaints every pixel inside the outline, so it has to come before the title, the
// places and the grip.
QImage GalleryWindowImage(ArtState state)
{
    using namespace gallery;
    Pixels p(W, H, kMagenta);
    RoundedWindow(p, kCornerRadius, kEdge, BaseColour);  // outside stays magenta: the mask colour
    PixelText(p, 14, 9, "SKIN CONTROL GALLERY", qRgb(20, 62, 76), 2);
    for (const Place& place : kPlaces)
        DrawPlace(p, place, state);
    SizeGrip(p);
    return p.image();
}

FileSet GallerySkinFiles()
{
    using namespace gallery;
    const skin::WindowRecord window = GalleryWindow();
    FileSet files;
    files.push_back({QStringLiteral("Gallery.ui"), SkinFileOf(window)});
    files.push_back({QStringLiteral("Resource.h"), ResourceHeaderOf(window)});
    // The base bitmap and Gallery_N.bmp are both drawn in the normal state, so their contents are
    // the same.
    files.push_back({QStringLiteral("Gallery.bmp"), EncodeBmp24(GalleryWindowImage(ArtState::Normal))});
    const std::array<std::pair<const char*, ArtState>, 4> states{
        {{"N", ArtState::Normal}, {"H", ArtState::Hot}, {"S", ArtState::Pressed}, {"D", ArtState::Disabled}}};
    // These names must agree with the ones MaskedWindow derives from the stem "Gallery", because
    // the window record refers to its bitmaps by name.
    for (const auto& [suffix, state] : states)
        files.push_back({QStringLiteral("Gallery_%1.bmp").arg(suffix), EncodeBmp24(GalleryWindowImage(state))});
    for (const Place& place : kPlaces)
        if (place.images)
            place.images(files);
    return files;
}

}  // namespace demoart
