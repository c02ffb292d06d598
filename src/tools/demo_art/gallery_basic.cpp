// The gallery's basic controls: a push button and a check box and radio button whose faces are
// drawn on the window's state images (the checked faces in images of their own), a static text,
// an edit box and a drop-down combo box on sunken fields.

#include "gallery_parts.h"
#include "gallery_skin.h"

#include <array>

namespace demoart::gallery {
namespace {

using skin::ControlKind;

constexpr std::array<std::pair<const char*, ArtState>, 4> kStates{
    {{"N", ArtState::Normal}, {"H", ArtState::Hot}, {"S", ArtState::Pressed}, {"D", ArtState::Disabled}}};

QRect ButtonRect(const QRect& slot) { return slot.adjusted(20, 1, -20, -1); }
QRect OptionRect(const QRect& slot) { return slot.adjusted(4, 3, -4, -3); }
QRect FieldRect(const QRect& slot) { return slot.adjusted(0, 2, 0, -2); }
// The combo box as designed: the box 24 high, the height the editor gives it (the drop list below
// it is not drawn).
QRect ComboRect(const QRect& slot) { return QRect(slot.left(), slot.top(), slot.width(), 24); }
constexpr int kComboButtonWidth = 16;

// A raised face with rounded corners, lit from the top; pressed it sinks and darkens.
void ButtonFace(Pixels& p, const QRect& r, ArtState state)
{
    struct Look {
        QRgb top, bottom, border;
    };
    Look look{qRgb(252, 254, 255), qRgb(200, 222, 230), qRgb(62, 110, 126)};
    switch (state) {
    case ArtState::Normal: break;
    case ArtState::Hot: look = {qRgb(255, 255, 255), qRgb(170, 226, 242), qRgb(24, 132, 162)}; break;
    case ArtState::Pressed: look = {qRgb(150, 196, 212), qRgb(200, 226, 234), qRgb(10, 62, 80)}; break;
    case ArtState::Disabled: look = {qRgb(244, 244, 244), qRgb(222, 222, 222), qRgb(170, 170, 170)}; break;
    }
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x) {
            if (!InsideRounded(x, y, r.width(), r.height(), 3))
                continue;
            const bool edge = !InsideRounded(x - 1, y, r.width(), r.height(), 3) ||
                              !InsideRounded(x + 1, y, r.width(), r.height(), 3) ||
                              !InsideRounded(x, y - 1, r.width(), r.height(), 3) ||
                              !InsideRounded(x, y + 1, r.width(), r.height(), 3);
            p.set(r.left() + x, r.top() + y, edge ? look.border : Mix(look.top, look.bottom, y, r.height() - 1));
        }
}

// The small box (or circle) of a check box or radio button at the left of `r`, with its mark
// when checked; the rest of `r` is the caption's, on the panel.
enum class Option { Check, Radio };
void OptionFace(Pixels& p, const QRect& r, Option option, bool checked, ArtState state)
{
    const PanelLook look = PanelLookOf(state);
    p.fill(r, look.fill);
    const QRect box(r.left() + 2, r.center().y() - 6, 13, 13);
    const bool disabled = state == ArtState::Disabled;
    const QRgb inside = state == ArtState::Pressed ? qRgb(214, 232, 238) : disabled ? qRgb(236, 236, 236)
                                                                                     : qRgb(255, 255, 255);
    const QRgb mark = disabled ? qRgb(160, 160, 160) : qRgb(18, 116, 146);
    if (option == Option::Check) {
        p.fill(box, inside);
        p.frame(box, look.border);
        if (checked) {
            p.line(box.left() + 3, box.top() + 6, box.left() + 5, box.top() + 9, mark);
            p.line(box.left() + 3, box.top() + 5, box.left() + 5, box.top() + 8, mark);
            p.line(box.left() + 5, box.top() + 9, box.left() + 9, box.top() + 3, mark);
            p.line(box.left() + 5, box.top() + 8, box.left() + 9, box.top() + 2, mark);
        }
    } else {
        p.fillEllipse(box, inside);
        p.ellipseOutline(box, look.border);
        if (checked)
            p.fillEllipse(box.adjusted(4, 4, -4, -4), mark);
    }
}

// The checked faces of an option control at `r`, as images of its size.
void CheckedImages(FileSet& out, const char* stem, Option option, const QRect& r)
{
    for (const auto& [suffix, state] : kStates) {
        Pixels p(r.width(), r.height(), kMagenta);
        OptionFace(p, QRect(0, 0, r.width(), r.height()), option, true, state);
        out.push_back({QStringLiteral("%1_%2.bmp").arg(QLatin1String(stem), QLatin1String(suffix)),
                       EncodeBmp24(p.image())});
    }
}

// A check box or radio button at `slot`: its caption left-aligned beside the box, its checked
// faces in the images named after `stem`.
template <ControlKind K>
typename skin::RecordOf<K>::type& AddOption(ControlList& out, std::u16string id, const QRect& slot,
                                             std::u16string caption, const std::u16string& stem)
{
    auto& r = out.add<K>(std::move(id), OptionRect(slot));
    r.Caption = std::move(caption);
    r.IsTabStop = 1;
    r.HorAlignMode = skin::HorAlign_LEFT;
    r.HorAlig = u"20";
    r.BKCN = stem + u"_N.bmp";
    r.BKCH = stem + u"_H.bmp";
    r.BKCS = stem + u"_S.bmp";
    r.BKCD = stem + u"_D.bmp";
    return r;
}

// Where each basic control sits; the places are found by their labels, as the table gives them.
QRect SlotAt(std::string_view label) { return GalleryPlace(label).adjusted(4, 11, -4, -4); }

}  // namespace

void PushButtonArt(Pixels& p, const QRect& slot, ArtState state) { ButtonFace(p, ButtonRect(slot), state); }

void PushButtonControls(ControlList& out, const QRect& slot)
{
    auto& button = out.add<ControlKind::PushButton>(u"IDC_BUTTON", ButtonRect(slot));
    button.Caption = u"Push button";
    button.IsTabStop = 1;
    button.UseToolTip = 1;
    button.ToolTips = u"A push button drawn from the window's images";
}

void CheckArt(Pixels& p, const QRect& slot, ArtState state)
{
    OptionFace(p, OptionRect(slot), Option::Check, false, state);
}

void CheckControls(ControlList& out, const QRect& slot)
{
    AddOption<ControlKind::Check>(out, u"IDC_CHECK", slot, u"Check box", u"CheckOn");
}

void CheckImages(FileSet& out) { CheckedImages(out, "CheckOn", Option::Check, OptionRect(SlotAt("CHECK"))); }

void RadioArt(Pixels& p, const QRect& slot, ArtState state)
{
    OptionFace(p, OptionRect(slot), Option::Radio, false, state);
}

void RadioControls(ControlList& out, const QRect& slot)
{
    AddOption<ControlKind::Radio>(out, u"IDC_RADIO", slot, u"Radio button", u"RadioOn").IsGroup = 1;
}

void RadioImages(FileSet& out) { CheckedImages(out, "RadioOn", Option::Radio, OptionRect(SlotAt("RADIO"))); }

void StaticControls(ControlList& out, const QRect& slot)
{
    auto& text = out.add<ControlKind::Static>(u"IDC_STATIC_TEXT", FieldRect(slot));
    text.Caption = u"Static text";
    text.UseToolTip = 1;
    text.ToolTips = text.Caption;
}

void EditArt(Pixels& p, const QRect& slot, ArtState state) { SunkenField(p, FieldRect(slot), state); }

void EditControls(ControlList& out, const QRect& slot)
{
    out.add<ControlKind::Edit>(u"IDC_EDIT", FieldRect(slot).adjusted(3, 3, -3, -3));
}

void ComboBoxArt(Pixels& p, const QRect& slot, ArtState state)
{
    const QRect r = ComboRect(slot);
    SunkenField(p, r, state);
    const QRect button(r.right() - 1 - kComboButtonWidth, r.top() + 2, kComboButtonWidth, r.height() - 4);
    ButtonFace(p, button, state);
    // The drop-down arrow.
    const QRgb ink = state == ArtState::Disabled ? qRgb(160, 160, 160) : qRgb(30, 80, 96);
    const QPoint c = button.center();
    for (int i = 0; i < 4; ++i)
        p.hline(c.x() - 3 + i, c.x() + 3 - i, c.y() - 1 + i, ink);
}

void ComboBoxControls(ControlList& out, const QRect& slot)
{
    auto& combo = out.add<ControlKind::ComboBox>(u"IDC_COMBO", ComboRect(slot));
    combo.ComboStyle = skin::ComboStyle_DropList;
    combo.BtnWidth = u"16";
}

}  // namespace demoart::gallery
