// The row-based kinds of the gallery: the report list, the tree and the tree list, each on a
// sunken field of the window's artwork, the headers drawn from their own item images.

#include "gallery_parts.h"

namespace demoart::gallery {

namespace {

using skin::ControlKind;

constexpr int kHeaderW = 40, kHeaderH = 25;

constexpr std::array<std::pair<const char*, ArtState>, 4> kHeaderStates{
    {{"N", ArtState::Normal}, {"H", ArtState::Hot}, {"S", ArtState::Pressed}, {"D", ArtState::Disabled}}};

// A header item: a gradient that differs per state, a light line on top and a dark one below.
QImage HeaderItem(ArtState state)
{
    QRgb top = qRgb(246, 248, 250), bottom = qRgb(214, 222, 228);
    switch (state) {
    case ArtState::Normal: break;
    case ArtState::Hot: top = qRgb(236, 246, 252), bottom = qRgb(180, 214, 236); break;
    case ArtState::Pressed: top = qRgb(160, 196, 222), bottom = qRgb(200, 224, 240); break;
    case ArtState::Disabled: top = qRgb(226, 226, 226), bottom = qRgb(206, 206, 206); break;
    }
    Pixels p(kHeaderW, kHeaderH, top);
    p.vgradient(QRect(0, 0, kHeaderW, kHeaderH), top, bottom);
    p.hline(0, kHeaderW - 1, 0, qRgb(255, 255, 255));
    p.hline(0, kHeaderW - 1, kHeaderH - 1, qRgb(150, 166, 176));
    return p.image();
}

QImage HeaderSeparator()
{
    Pixels p(2, kHeaderH, qRgb(150, 166, 176));
    p.vline(1, 0, kHeaderH - 1, qRgb(255, 255, 255));
    return p.image();
}

QRect FieldRect(const QRect& slot) { return slot; }

}  // namespace

void ListsArt(Pixels& p, const QRect& slot, ArtState state) { SunkenField(p, FieldRect(slot), state); }

void ListCtrlControls(ControlList& out, const QRect& slot)
{
    auto& r = out.add<ControlKind::ListCtrl>(u"IDC_LIST", FieldRect(slot).adjusted(1, 1, -1, -1));
    r.IsTabStop = 1;
    r.ListStyle = skin::ListStyle_Report;
    r.HeaderBkN = u"HeaderItem_N.bmp";
    r.HeaderBkH = u"HeaderItem_H.bmp";
    r.HeaderBkS = u"HeaderItem_S.bmp";
    r.HeaderBkD = u"HeaderItem_D.bmp";
    r.HeaderSeparatorBkN = u"HeaderSeparator.bmp";
}

void ListCtrlImages(FileSet& out)
{
    for (const auto& [suffix, state] : kHeaderStates)
        out.push_back({QStringLiteral("HeaderItem_%1.bmp").arg(suffix), EncodeBmp24(HeaderItem(state))});
    out.push_back({QStringLiteral("HeaderSeparator.bmp"), EncodeBmp24(HeaderSeparator())});
}

void TreeCtrlControls(ControlList& out, const QRect& slot)
{
    auto& r = out.add<ControlKind::TreeCtrl>(u"IDC_TREE", FieldRect(slot).adjusted(1, 1, -1, -1));
    r.IsTabStop = 1;
    r.IsHasButtons = 1;
    r.IsHasLines = 1;
    r.IsLineAtRoot = 1;
}

void TreeListControls(ControlList& out, const QRect& slot)
{
    auto& r = out.add<ControlKind::TreeList>(u"IDC_TREELIST", FieldRect(slot).adjusted(1, 1, -1, -1));
    r.IsTabStop = 1;
    r.IsVariableItemHeight = 1;
}

}  // namespace demoart::gallery
