// The gallery's self-drawn controls: the extended slider (its channel and marked part cut from
// the window's images, thumbs with alpha), the extended scroll bar (background with both
// arrows and a thumb, one image per state) and the thumbnail view (item backgrounds for the
// normal, hot and selected item).

#include "gallery_parts.h"

#include <array>

namespace demoart::gallery {
namespace {

using skin::ControlKind;

const QRgb kAccentLight = qRgb(96, 204, 226);
const QRgb kAccentDark = qRgb(18, 116, 146);
const QRgb kClear = qRgba(0, 0, 0, 0);

constexpr std::array<std::pair<const char*, ArtState>, 4> kStates{
    {{"N", ArtState::Normal}, {"H", ArtState::Hot}, {"S", ArtState::Pressed}, {"D", ArtState::Disabled}}};

// A button-like look per state: gradient, border and the ink of a mark on it.
struct Look {
    QRgb top, bottom, border, ink;
};
Look LookOf(ArtState state)
{
    switch (state) {
    case ArtState::Normal: break;
    case ArtState::Hot: return {qRgb(255, 255, 255), qRgb(170, 228, 244), qRgb(28, 136, 166), qRgb(16, 80, 100)};
    case ArtState::Pressed: return {qRgb(92, 164, 188), qRgb(134, 194, 212), qRgb(12, 64, 82), qRgb(255, 255, 255)};
    case ArtState::Disabled: return {qRgb(242, 242, 242), qRgb(222, 222, 222), qRgb(176, 176, 176), qRgb(170, 170, 170)};
    }
    return {qRgb(246, 250, 251), qRgb(204, 222, 228), qRgb(104, 136, 148), qRgb(24, 60, 72)};
}

QRect SliderExRect(const QRect& slot) { return QRect(slot.left(), slot.top() + 2, slot.width(), 21); }
QRect ScrollBarExRect(const QRect& slot) { return QRect(slot.left(), slot.top() + 4, slot.width(), 17); }
QRect ThumbnailRect(const QRect& slot) { return slot; }

constexpr int kSliderThumbW = 11, kSliderThumbH = 21;
constexpr int kScrollThumbW = 9;
constexpr int kArrow = 15;
// Items smaller than their cells leave gaps between them where a rubber band can start.
constexpr int kItemW = 50, kItemH = 34;

// A rounded w x h shape on transparency, its edge in `border`, inside `fill(x, y)`.
template <class Fill> QImage RoundedShape(int w, int h, QRgb border, Fill fill)
{
    Pixels p(w, h, kClear, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!InsideRounded(x, y, w, h, 3))
                continue;
            const bool edge = !InsideRounded(x - 1, y, w, h, 3) || !InsideRounded(x + 1, y, w, h, 3) ||
                              !InsideRounded(x, y - 1, w, h, 3) || !InsideRounded(x, y + 1, w, h, 3);
            p.set(x, y, edge ? border : fill(x, y));
        }
    return p.image();
}

// ---- extended slider ----

// The channel on every window image: the normal image has an empty groove, the highlight one
// the groove filled (the slider's marked part up to the thumb), the selected one the filled
// groove greyed (the marked part while disabled), the disabled one an empty grey groove.
void SliderExChannel(Pixels& p, const QRect& area, ArtState state)
{
    p.fill(area, PanelLookOf(ArtState::Normal).fill);
    const QRect groove(area.left() + 4, area.center().y() - 3, area.width() - 8, 7);
    const bool filled = state == ArtState::Hot || state == ArtState::Pressed;
    const bool grey = state == ArtState::Pressed || state == ArtState::Disabled;
    if (!filled) {
        p.fill(groove, grey ? qRgb(232, 232, 232) : qRgb(214, 224, 228));
        p.bevel(groove, grey ? qRgb(176, 176, 176) : qRgb(128, 150, 160), qRgb(248, 251, 252));
        return;
    }
    for (int i = 0; i < groove.height(); ++i) {
        const QRgb c = i < groove.height() / 2 ? Mix(kAccentDark, kAccentLight, i, groove.height() / 2)
                                               : Mix(kAccentLight, kAccentDark, i - groove.height() / 2, groove.height() / 2);
        p.hline(groove.left(), groove.right(), groove.top() + i, grey ? Greyed(c, 60) : c);
    }
    p.frame(groove, grey ? qRgb(150, 150, 150) : qRgb(14, 84, 106));
}

// A rounded thumb, transparent outside its corners (the horizontal slider draws with alpha),
// three grip lines across it.
QImage SliderExThumb(ArtState state)
{
    const Look look = LookOf(state);
    const int w = kSliderThumbW, h = kSliderThumbH;
    QImage thumb = RoundedShape(w, h, look.border, [&](int x, int) { return Mix(look.top, look.bottom, x, w - 1); });
    for (int i = -2; i <= 2; i += 2)
        for (int x = 3; x <= w - 4; ++x)
            thumb.setPixel(x, h / 2 + i, look.border);
    return thumb;
}

// ---- extended scroll bar ----

void ArrowMark(Pixels& p, const QRect& r, bool left, QRgb ink, int shift)
{
    const int cx = r.left() + r.width() / 2 + shift, cy = r.top() + r.height() / 2 + shift;
    for (int i = 0; i < 4; ++i)
        p.vline(left ? cx - 2 + i : cx + 1 - i, cy - i, cy + i, ink);
}

// The bar's background in one state: a sunken track between two arrow buttons.
QImage ScrollBarBackground(int w, int h, ArtState state)
{
    const Look look = LookOf(state);
    Pixels p(w, h, qRgb(0, 0, 0));
    QRgb track = qRgb(224, 234, 238);
    switch (state) {
    case ArtState::Normal: break;
    case ArtState::Hot: track = qRgb(236, 248, 252); break;
    case ArtState::Pressed: track = qRgb(200, 222, 230); break;
    case ArtState::Disabled: track = qRgb(236, 236, 236); break;
    }
    const QRect inner(0, 0, w, h);
    p.fill(inner, track);
    p.bevel(inner, state == ArtState::Disabled ? qRgb(190, 190, 190) : qRgb(130, 156, 166), qRgb(252, 253, 254));
    for (bool left : {true, false}) {
        const QRect r = left ? QRect(0, 0, kArrow, h) : QRect(w - kArrow, 0, kArrow, h);
        p.vgradient(r, look.top, look.bottom);
        p.frame(r, look.border);
        ArrowMark(p, r, left, look.ink, state == ArtState::Pressed ? 1 : 0);
    }
    return p.image();
}

// The thumb: rounded ends around a middle column that stretches to any length.
QImage ScrollBarThumb(int h, ArtState state)
{
    const Look look = LookOf(state);
    return RoundedShape(kScrollThumbW, h, look.border, [&](int, int y) { return Mix(look.top, look.bottom, y, h - 1); });
}

// ---- thumbnail view ----

// An item's background: a picture box above the label, framed by the state.
QImage ItemBackground(ArtState state)
{
    QRgb fill = qRgb(252, 253, 253), border = qRgb(176, 194, 200), picture = qRgb(214, 228, 234);
    switch (state) {
    case ArtState::Hot: fill = qRgb(240, 251, 254); border = qRgb(28, 136, 166); picture = qRgb(190, 232, 244); break;
    case ArtState::Pressed: fill = qRgb(150, 212, 230); border = qRgb(12, 80, 102); picture = qRgb(96, 176, 200); break;
    default: break;
    }
    Pixels p(kItemW, kItemH, fill);
    p.frame(QRect(0, 0, kItemW, kItemH), border);
    const QRect box(3, 3, kItemW - 6, 13);
    p.fill(box, picture);
    p.frame(box, Mix(picture, border, 50, 100));
    // A small hill and sun in the picture box, so that the item reads as a thumbnail.
    for (int x = box.left() + 1; x < box.right(); ++x) {
        const int d = x - (box.left() + 18);
        const int top = box.bottom() - 1 - std::max(0, 7 - d * d / 12);
        p.vline(x, top, box.bottom() - 1, Mix(picture, qRgb(40, 120, 80), 60, 100));
    }
    p.fillEllipse(QRect(box.right() - 9, box.top() + 3, 5, 5), qRgb(250, 200, 60));
    return p.image();
}

}  // namespace

void SliderExArt(Pixels& p, const QRect& slot, ArtState state) { SliderExChannel(p, SliderExRect(slot), state); }

void SliderExControls(ControlList& out, const QRect& slot)
{
    auto& r = out.add<ControlKind::SliderEx>(u"IDC_SLIDEREX", SliderExRect(slot));
    r.UseToolTip = 1;
    r.ThumbN = u"SliderExThumb_N.png";
    r.ThumbH = u"SliderExThumb_H.png";
    r.ThumbS = u"SliderExThumb_S.png";
    r.ThumbD = u"SliderExThumb_D.png";
}

void SliderExImages(FileSet& out)
{
    for (const auto& [suffix, state] : kStates)
        out.push_back({QStringLiteral("SliderExThumb_%1.png").arg(suffix), EncodePng(SliderExThumb(state))});
}

void ScrollBarExArt(Pixels& p, const QRect& slot, ArtState) { p.fill(ScrollBarExRect(slot), qRgb(200, 212, 218)); }

void ScrollBarExControls(ControlList& out, const QRect& slot)
{
    auto& r = out.add<ControlKind::ScrollBarEx>(u"IDC_SCROLLBAREX", ScrollBarExRect(slot));
    r.BkN = u"ScrollBk_N.bmp";
    r.BkH = u"ScrollBk_H.bmp";
    r.BkS = u"ScrollBk_S.bmp";
    r.BkD = u"ScrollBk_D.bmp";
    r.ThumbN = u"ScrollThumb_N.png";
    r.ThumbH = u"ScrollThumb_H.png";
    r.ThumbS = u"ScrollThumb_S.png";
    r.ThumbD = u"ScrollThumb_D.png";
}

void ScrollBarExImages(FileSet& out)
{
    // The bar's place has a slot of 134 x 25, as every small place.
    const QRect bar = ScrollBarExRect(QRect(0, 0, 134, 25));
    for (const auto& [suffix, state] : kStates) {
        out.push_back({QStringLiteral("ScrollBk_%1.bmp").arg(suffix),
                       EncodeBmp24(ScrollBarBackground(bar.width(), bar.height(), state))});
        out.push_back({QStringLiteral("ScrollThumb_%1.png").arg(suffix), EncodePng(ScrollBarThumb(bar.height(), state))});
    }
}

void ThumbnailArt(Pixels& p, const QRect& slot, ArtState state) { SunkenField(p, ThumbnailRect(slot), state); }

void ThumbnailControls(ControlList& out, const QRect& slot)
{
    auto& r = out.add<ControlKind::Thumbnail>(u"IDC_THUMBNAIL", ThumbnailRect(slot));
    r.IsTabStop = 1;
    r.TotalWidth = u"56";  // two columns beside the scroll bar, two rows to a page
    r.TotalHeight = u"40";
    r.ThmBkN = u"ThumbItem_N.bmp";
    r.ThmBkH = u"ThumbItem_H.bmp";
    r.ThmBkS = u"ThumbItem_S.bmp";
    for (auto* f : {&r.ThmRectLeftN, &r.ThmRectLeftH}) *f = u"4";
    for (auto* f : {&r.ThmRectTopN, &r.ThmRectTopH}) *f = u"4";
    for (auto* f : {&r.ThmRectRightN, &r.ThmRectRightH}) *f = u"46";
    for (auto* f : {&r.ThmRectBottomN, &r.ThmRectBottomH}) *f = u"16";
    for (auto* f : {&r.LblRectLeftN, &r.LblRectLeftH}) *f = u"1";
    for (auto* f : {&r.LblRectTopN, &r.LblRectTopH}) *f = u"17";
    for (auto* f : {&r.LblRectRightN, &r.LblRectRightH}) *f = u"49";
    for (auto* f : {&r.LblRectBottomN, &r.LblRectBottomH}) *f = u"33";
}

void ThumbnailImages(FileSet& out)
{
    out.push_back({QStringLiteral("ThumbItem_N.bmp"), EncodeBmp24(ItemBackground(ArtState::Normal))});
    out.push_back({QStringLiteral("ThumbItem_H.bmp"), EncodeBmp24(ItemBackground(ArtState::Hot))});
    out.push_back({QStringLiteral("ThumbItem_S.bmp"), EncodeBmp24(ItemBackground(ArtState::Pressed))});
}

}  // namespace demoart::gallery
