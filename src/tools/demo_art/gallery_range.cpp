// The gallery's range controls: a slider whose channel fills up to the thumb, a progress bar
// across the resizing column, spins with their buddy edit boxes, a hot key and an IP address,
// and the vertical slider, progress bar and spin.

#include "gallery_parts.h"

#include <array>

namespace demoart::gallery {
namespace {

using skin::ControlKind;

// Filled slider channel and progress bar both blend between these two colours, so changing one
// recolours both.
const QRgb kAccentLight = qRgb(96, 204, 226);
const QRgb kAccentDark = qRgb(18, 116, 146);

// File suffix for each state, Pressed going under S. ThumbImages builds file names from these, and
// NameThumbs writes the same four suffixes by hand, so both must change together.
constexpr std::array<std::pair<const char*, ArtState>, 4> kStates{
    {{"N", ArtState::Normal}, {"H", ArtState::Hot}, {"S", ArtState::Pressed}, {"D", ArtState::Disabled}}};

// The slider's area in the slot, and the vertical controls' rectangles.
QRect SliderRect(const QRect& slot) { return slot; }
// Artwork and control record of a kind take their rectangle from the same helper, so the drawn
// part and the control move together. A slot 25 high leaves 19 here, the thickness of the bar
// image.
QRect ProgressRect(const QRect& slot) { return slot.adjusted(0, 3, 0, -3); }
QRect VerticalSliderRect(const QRect& slot) { return QRect(slot.left() + 8, slot.top(), 25, slot.height()); }
QRect VerticalProgressRect(const QRect& slot) { return QRect(slot.left() + 50, slot.top(), 19, slot.height()); }
QRect FieldRect(const QRect& slot) { return slot.adjusted(0, 2, 0, -2); }
QRect SpinBuddyRect(const QRect& slot) { return QRect(slot.left(), slot.top() + 2, 90, 21); }
// The buddy covers offsets 0 to 89 and the spin starts at 92, which leaves two pixels of panel
// between them.
QRect SpinRect(const QRect& slot) { return QRect(slot.left() + 92, slot.top() + 2, 36, 21); }
QRect VerticalSpinBuddyRect(const QRect& slot) { return QRect(slot.left() + 78, slot.top(), 36, 21); }
QRect VerticalSpinRect(const QRect& slot) { return QRect(slot.left() + 115, slot.top(), 18, 21); }

// The slider's channel: an empty groove on the normal image, filled with the accent on the
// disabled one, which the slider shows as its marked part up to the thumb. Around it the
// slider keeps the normal panel in every state, so only the channel changes at the thumb.
void Channel(Pixels& p, const QRect& area, bool vertical, ArtState state)
{
    p.fill(area, PanelLookOf(ArtState::Normal).fill);
    // The groove is 5 pixels thick, centred across the area and 5 pixels short of it at both ends.
    // An area 25 wide has its centre at offset 12, so a vertical groove takes offsets 10 to 14.
    const QRect groove = vertical ? QRect(area.center().x() - 2, area.top() + 5, 5, area.height() - 10)
                                  : QRect(area.left() + 5, area.center().y() - 2, area.width() - 10, 5);
    if (state == ArtState::Disabled) {
        // One line per pixel of the groove's thickness, so the count 5 and the divisor 4 must
        // follow it: step 0 is the light accent and step 4 the dark one. The frame drawn
        // afterwards covers the outermost lines.
        for (int i = 0; i < 5; ++i) {
            const QRgb c = Mix(kAccentLight, kAccentDark, i, 4);
            if (vertical)
                p.vline(groove.left() + i, groove.top(), groove.bottom(), c);
            else
                p.hline(groove.left(), groove.right(), groove.top() + i, c);
        }
        p.frame(groove, qRgb(14, 84, 106));
    } else {
        // Hot and Pressed also come here and get the same empty groove as Normal. The bevel has to
        // follow the fill, which would otherwise paint over it.
        p.fill(groove, qRgb(214, 224, 228));
        p.bevel(groove, qRgb(128, 150, 160), qRgb(248, 251, 252));
    }
}

// A rounded thumb of w by h on magenta, the transparent colour of thumb bitmaps.
QImage Thumb(int w, int h, ArtState state)
{
    struct Look {
        QRgb light, dark, border;
    };
    // Starts as the normal look; a state without a case of its own in the switch would keep it.
    Look look{qRgb(240, 247, 250), qRgb(180, 208, 218), qRgb(40, 92, 110)};
    switch (state) {
    case ArtState::Normal: break;
    case ArtState::Hot: look = {qRgb(252, 255, 255), qRgb(150, 220, 240), qRgb(24, 132, 162)}; break;
    case ArtState::Pressed: look = {qRgb(120, 186, 206), qRgb(60, 140, 166), qRgb(10, 62, 80)}; break;
    case ArtState::Disabled: look = {qRgb(236, 236, 236), qRgb(204, 204, 204), qRgb(160, 160, 160)}; break;
    }
    Pixels p(w, h, kMagenta);
    // A vertical slider's thumb lies across its axis, so it is the wider one: 21 by 11 counts as
    // vertical, 11 by 21 as horizontal.
    const bool vertical = w > h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Skipped corner pixels keep the magenta background.
            if (!InsideRounded(x, y, w, h, 3))
                continue;
            // A pixel is on the edge when one of its four neighbours falls outside the shape. At x
            // = 0 this asks about x = -1, so InsideRounded must return false beyond the bitmap or
            // the straight sides would lose their border.
            const bool edge = !InsideRounded(x - 1, y, w, h, 3) || !InsideRounded(x + 1, y, w, h, 3) ||
                              !InsideRounded(x, y - 1, w, h, 3) || !InsideRounded(x, y + 1, w, h, 3);
            // Lit across the thumb, at right angles to the slider's axis.
            const QRgb fill = vertical ? Mix(look.light, look.dark, y, h - 1) : Mix(look.light, look.dark, x, w - 1);
            p.set(x, y, edge ? look.border : fill);
        }
    // Three grip lines across the middle.
    for (int i = -2; i <= 2; i += 2) {
        // For a 21 by 11 thumb the lines are columns 8, 10 and 12, from row 3 to row 7. The
        // margins need at least 7 pixels across the thumb.
        if (vertical)
            p.vline(w / 2 + i, 3, h - 4, look.border);
        else
            p.hline(3, w - 4, h / 2 + i, look.border);
    }
    return p.image();
}

// The colour changes only across the bar's thickness, so the 6 pixels along its length are
// identical and can be repeated or stretched without a seam.
QImage BarImage(bool vertical)
{
    constexpr int kThick = 19, kLong = 6;
    Pixels p(vertical ? kThick : kLong, vertical ? kLong : kThick, kAccentDark);
    // A glossy band: light towards the middle, dark at both edges.
    for (int i = 0; i < kThick; ++i) {
        const QRgb c = i < kThick / 2 ? Mix(kAccentDark, kAccentLight, i, kThick / 2)
                                      : Mix(kAccentLight, kAccentDark, i - kThick / 2, kThick - 1 - kThick / 2);
        if (vertical)
            p.vline(i, 0, kLong - 1, c);
        else
            p.hline(0, kLong - 1, i, c);
    }
    return p.image();
}

void Trough(Pixels& p, const QRect& r, ArtState state)
{
    const bool disabled = state == ArtState::Disabled;
    // The fill stays one pixel inside the rectangle and leaves the outer ring to the bevel. Only
    // Disabled changes the colours.
    p.fill(r.adjusted(1, 1, -1, -1), disabled ? qRgb(232, 232, 232) : qRgb(244, 248, 249));
    p.bevel(r, disabled ? qRgb(176, 176, 176) : qRgb(110, 136, 146), qRgb(255, 255, 255));
}

enum class Arrow { Left, Right, Up, Down };

// One half of a spin: a small button with an arrow, in the state's look.
void SpinHalf(Pixels& p, const QRect& r, Arrow arrow, ArtState state)
{
    QRgb top = qRgb(246, 250, 251), bottom = qRgb(208, 224, 230), border = qRgb(104, 136, 148);
    QRgb ink = qRgb(24, 60, 72);
    int shift = 0;
    switch (state) {
    case ArtState::Normal: break;
    case ArtState::Hot: top = qRgb(255, 255, 255); bottom = qRgb(176, 230, 244); border = qRgb(28, 136, 166); break;
    case ArtState::Pressed:
        top = qRgb(100, 170, 192); bottom = qRgb(140, 196, 212); border = qRgb(12, 64, 82);
        ink = qRgb(255, 255, 255);
        // Moves the arrow one pixel right and down, so that the button looks pushed in.
        shift = 1;
        break;
    case ArtState::Disabled:
        top = qRgb(242, 242, 242); bottom = qRgb(222, 222, 222); border = qRgb(176, 176, 176);
        ink = qRgb(170, 170, 170);
        break;
    }
    p.vgradient(r, top, bottom);
    p.frame(r, border);
    // Taken from width and height instead of QRect::center(), which rounds differently for even
    // sizes: a half 18 wide at left 0 gives cx = 9, where center() gives 8.
    const int cx = r.left() + r.width() / 2 + shift, cy = r.top() + r.height() / 2 + shift;
    for (int i = 0; i < 4; ++i) {
        // Four lines of 1, 3, 5 and 7 pixels build the triangle. Left starts with its tip at cx -
        // 2 and Right with its tip at cx + 1, so both cover the same four columns; Up and Down do
        // the same with rows.
        switch (arrow) {
        case Arrow::Left: p.vline(cx - 2 + i, cy - i, cy + i, ink); break;
        case Arrow::Right: p.vline(cx + 1 - i, cy - i, cy + i, ink); break;
        case Arrow::Up: p.hline(cx - i, cx + i, cy - 2 + i, ink); break;
        case Arrow::Down: p.hline(cx - i, cx + i, cy + 1 - i, ink); break;
        }
    }
}

void Spin(Pixels& p, const QRect& r, bool vertical, ArtState state)
{
    if (vertical) {
        // The second half takes the remainder, so an odd size leaves no bare line: a height of 21
        // splits into 10 and 11.
        const int half = r.height() / 2;
        SpinHalf(p, QRect(r.left(), r.top(), r.width(), half), Arrow::Up, state);
        SpinHalf(p, QRect(r.left(), r.top() + half, r.width(), r.height() - half), Arrow::Down, state);
    } else {
        const int half = r.width() / 2;
        SpinHalf(p, QRect(r.left(), r.top(), half, r.height()), Arrow::Left, state);
        SpinHalf(p, QRect(r.left() + half, r.top(), r.width() - half, r.height()), Arrow::Right, state);
    }
}

// Writes one file per state, such as SliderThumb_N.bmp. The stem must equal the one given to
// NameThumbs, or the records name files that do not exist.
void ThumbImages(FileSet& out, const char* stem, int w, int h)
{
    for (const auto& [suffix, state] : kStates)
        out.push_back({QStringLiteral("%1_%2.bmp").arg(stem, suffix), EncodeBmp24(Thumb(w, h, state))});
}

void NameThumbs(skin::SliderRecord& r, const char16_t* stem)
{
    const std::u16string s(stem);
    r.ThumbN = s + u"_N.bmp";
    r.ThumbH = s + u"_H.bmp";
    r.ThumbS = s + u"_S.bmp";
    r.ThumbD = s + u"_D.bmp";
}

}  // namespace

void SliderArt(Pixels& p, const QRect& slot, ArtState state) { Channel(p, SliderRect(slot), false, state); }

void SliderControls(ControlList& out, const QRect& slot)
{
    NameThumbs(out.add<ControlKind::Slider>(u"IDC_SLIDER", SliderRect(slot)), u"SliderThumb");
}

void SliderImages(FileSet& out)
{
    // Both orientations are made here, because the vertical group has no image function of its
    // own; its records rely on these files. Swapping width and height is what makes Thumb draw the
    // vertical form.
    ThumbImages(out, "SliderThumb", 11, 21);
    ThumbImages(out, "SliderThumbV", 21, 11);
}

void ProgressArt(Pixels& p, const QRect& slot, ArtState state) { Trough(p, ProgressRect(slot), state); }

void ProgressControls(ControlList& out, const QRect& slot)
{
    // The record names only the bar; the trough behind it is part of the window artwork.
    out.add<ControlKind::Progress>(u"IDC_PROGRESS", ProgressRect(slot)).Thumb = u"ProgressBar.bmp";
}

void ProgressImages(FileSet& out)
{
    out.push_back({QStringLiteral("ProgressBar.bmp"), EncodeBmp24(BarImage(false))});
    out.push_back({QStringLiteral("ProgressBarV.bmp"), EncodeBmp24(BarImage(true))});
}

void SpinArt(Pixels& p, const QRect& slot, ArtState state)
{
    SunkenField(p, SpinBuddyRect(slot), state);
    Spin(p, SpinRect(slot), false, state);
}

void SpinControls(ControlList& out, const QRect& slot)
{
    // The edit box is added directly before its spin. As with the Windows up-down control,
    // automatic buddying goes by the preceding control, so nothing may come between the two.
    out.add<ControlKind::Edit>(u"IDC_SPIN_BUDDY", SpinBuddyRect(slot));
    auto& spin = out.add<ControlKind::Spin>(u"IDC_SPIN", SpinRect(slot));
    spin.IsAutoBuddy = 1;
    spin.IsSetBuddyInt = 1;
    spin.IsHotTrack = 1;
}

void HotKeyArt(Pixels& p, const QRect& slot, ArtState state) { SunkenField(p, FieldRect(slot), state); }

void HotKeyControls(ControlList& out, const QRect& slot)
{
    out.add<ControlKind::HotKey>(u"IDC_HOTKEY", FieldRect(slot));
}

void IpAddressArt(Pixels& p, const QRect& slot, ArtState state) { SunkenField(p, FieldRect(slot), state); }

void IpAddressControls(ControlList& out, const QRect& slot)
{
    out.add<ControlKind::IpAddress>(u"IDC_IPADDRESS", FieldRect(slot));
}

void VerticalRangeArt(Pixels& p, const QRect& slot, ArtState state)
{
    // The four parts take offsets 8 to 32, 50 to 68, 78 to 113 and 115 to 132 of the slot. They do
    // not overlap, so their drawing order is free, but the slot must be at least 133 wide.
    Channel(p, VerticalSliderRect(slot), true, state);
    Trough(p, VerticalProgressRect(slot), state);
    SunkenField(p, VerticalSpinBuddyRect(slot), state);
    Spin(p, VerticalSpinRect(slot), true, state);
}

void VerticalRangeControls(ControlList& out, const QRect& slot)
{
    // The reference stays valid while more controls are added: the list holds records through
    // unique_ptr, so its growth moves pointers and not records.
    auto& slider = out.add<ControlKind::Slider>(u"IDC_SLIDER_V", VerticalSliderRect(slot));
    slider.IsVertical = 1;
    NameThumbs(slider, u"SliderThumbV");
    auto& progress = out.add<ControlKind::Progress>(u"IDC_PROGRESS_V", VerticalProgressRect(slot));
    progress.IsVertical = 1;
    progress.IsShowText = 0;
    // This file comes from ProgressImages, which writes the bar for both orientations.
    progress.Thumb = u"ProgressBarV.bmp";
    out.add<ControlKind::Edit>(u"IDC_SPIN_V_BUDDY", VerticalSpinBuddyRect(slot));
    auto& spin = out.add<ControlKind::Spin>(u"IDC_SPIN_V", VerticalSpinRect(slot));
    spin.IsVertical = 1;
    spin.IsAutoBuddy = 1;
    spin.IsSetBuddyInt = 1;
    // Set only on this spin; the horizontal one keeps the record's default.
    spin.IsWrap = 1;
}

}  // namespace demoart::gallery
