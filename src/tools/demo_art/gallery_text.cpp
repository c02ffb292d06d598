// The gallery's rich edit box and HTML control. Both lie over a sunken field of the window's
// artwork: the rich edit is transparent, so the field is its background; the HTML control
// covers it with its page and shows it only until the page has drawn.

#include "gallery_parts.h"

namespace demoart::gallery {

using skin::ControlKind;

namespace {

QRect FieldOf(const QRect& slot) { return slot.adjusted(2, 2, -2, -2); }
// Inside the field's sunken edge.
QRect InsideOf(const QRect& slot) { return FieldOf(slot).adjusted(2, 2, -1, -1); }

}  // namespace

void RichEditArt(Pixels& p, const QRect& slot, ArtState state) { SunkenField(p, FieldOf(slot), state); }

void RichEditControls(ControlList& out, const QRect& slot)
{
    auto& r = out.add<ControlKind::RichEdit>(u"IDC_RICHEDIT", InsideOf(slot));
    r.IsMultiline = 1;
    r.IsWantReturn = 1;
    r.IsVScroll = 0;
    r.IsAutoHScroll = 0;  // lines wrap at the edge
}

void HtmlCtrlArt(Pixels& p, const QRect& slot, ArtState state) { SunkenField(p, FieldOf(slot), state); }

void HtmlCtrlControls(ControlList& out, const QRect& slot)
{
    // Both flags set, so the gallery shows a page without scroll bars and without a menu.
    auto& h = out.add<ControlKind::HtmlCtrl>(u"IDC_HTMLCTRL", InsideOf(slot));
    h.IsHideBorder = 1;
    h.IsHideScrollBar = 1;
    h.IsHideContextMenu = 1;
}

}  // namespace demoart::gallery
