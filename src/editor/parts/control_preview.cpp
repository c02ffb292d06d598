/*
 * Paints a control as the design canvas shows it: the canvas background under it, a dotted frame,
 * handles when selected, and then either a short kind label or the caption. PaintControlPreview
 * works in the item's own coordinates, with the item's top left at (0,0), and uses the item
 * position only to find its part of the back buffer. Captions of buttons and statics are laid out
 * from fields of their record, with offsets parsed from text by OffsetFromText; other kinds get
 * plain black text at the top left.
 */
#include "editor/parts/control_preview.h"

#include "platform/font_color.h"
#include "runtime/draw/skin_text.h"

#include <QImage>
#include <QPainter>
#include <QVector>

#include <algorithm>
#include <cstdint>
#include <optional>

namespace editor {

using skin::ControlKind;

// A value without a case falls out of the switch and gets an empty label.
QString KindLabelOf(ControlKind kind)
{
    switch (kind) {
    case ControlKind::PushButton: return QStringLiteral("BTN");
    case ControlKind::Check: return QStringLiteral("CHK");
    case ControlKind::Radio: return QStringLiteral("RAD");
    case ControlKind::Static: return QStringLiteral("STA");
    case ControlKind::Edit: return QStringLiteral("EDT");
    case ControlKind::ComboBox: return QStringLiteral("CMB");
    case ControlKind::Spin: return QStringLiteral("SPN");
    case ControlKind::Slider: return QStringLiteral("SLD");
    case ControlKind::Progress: return QStringLiteral("PRG");
    case ControlKind::HotKey: return QStringLiteral("HOT");
    case ControlKind::IpAddress: return QStringLiteral("IPA");
    case ControlKind::SliderEx: return QStringLiteral("SLDEX");
    case ControlKind::ListCtrl: return QStringLiteral("LISTCTRL");
    case ControlKind::TreeCtrl: return QStringLiteral("TREECTRL");
    case ControlKind::ScrollBarEx: return QStringLiteral("SBEX");
    case ControlKind::Thumbnail: return QStringLiteral("THM");
    case ControlKind::TreeList: return QStringLiteral("TL");
    case ControlKind::RichEdit: return QStringLiteral("RE");
    case ControlKind::HtmlCtrl: return QStringLiteral("HTMLCTRL");
    }
    return {};
}

// Reads a leading number and ignores what follows: blanks and tabs are skipped, one sign is taken,
// then digits up to the first other character. So " -12px" gives -12, while an empty text, "abc"
// and "+ 5" give 0.
int OffsetFromText(const skin::Text& text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    // Capping after every digit keeps a long run of digits from overflowing; the sign is applied
    // last, so the limit is the same both ways.
    std::int64_t value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
        value = std::min<std::int64_t>(value * 10 + (text[i] - u'0'), kMaxTextOffset);
    return int(negative ? -value : value);
}

namespace {

// The gaps of the dotted frame show white; the dots are the usual three on, three off.
constexpr int kDotOn = 3;
constexpr int kDotPeriod = 6;

// The closed rectangle (0,0) (0,h-1) (w-1,h-1) (w-1,0) (0,0), each segment without its end
// point, with the dot pattern running on from one segment into the next.
void DrawDottedFrame(QPainter& p, int w, int h)
{
    // For a 4 by 3 item the corners are (0,0), (0,2), (3,2), (3,0), and the walk makes 2+3+2+3 =
    // 10 points: steps 0 to 2 black, 3 to 5 white, 6 to 8 black, 9 white.
    const QPoint corners[5] = {{0, 0}, {0, h - 1}, {w - 1, h - 1}, {w - 1, 0}, {0, 0}};
    QVector<QPoint> dots, gaps;
    int step = 0;
    for (int s = 0; s < 4; ++s) {
        QPoint at = corners[s];
        const QPoint to = corners[s + 1];
        // Neighbouring corners share a coordinate, so at most one of dx and dy is nonzero and the
        // walk meets the next corner exactly.
        const int dx = (to.x() > at.x()) - (to.x() < at.x());
        const int dy = (to.y() > at.y()) - (to.y() < at.y());
        while (at != to) {
            (step % kDotPeriod < kDotOn ? dots : gaps).append(at);
            ++step;
            at += QPoint(dx, dy);
        }
    }
    p.setPen(Qt::black);
    p.drawPoints(dots.constData(), int(dots.size()));
    p.setPen(Qt::white);
    p.drawPoints(gaps.constData(), int(gaps.size()));
}

void DrawHandles(QPainter& p, int w, int h)
{
    // The middles of the left, top, right and bottom edges; a 40 by 20 item has them at (0,10),
    // (20,0), (39,10) and (20,19). Each handle is a 3 by 3 black square with a white centre, and
    // the caller's clip cuts off the part that lies outside the item.
    const QPoint centres[4] = {{0, h / 2}, {w / 2, 0}, {w - 1, h / 2}, {w / 2, h - 1}};
    for (const QPoint& c : centres) {
        p.fillRect(QRect(c - QPoint(1, 1), QSize(3, 3)), Qt::black);
        p.fillRect(QRect(c, QSize(1, 1)), Qt::white);
    }
}

// The fields a caption layout reads, gathered from whichever record type carries them.
struct CaptionStyle {
    const skin::LogFont* font = nullptr;
    skin::Colour colour = 0;
    bool wrap = false;
    int horMode = 0, verMode = 0;
    int horOffset = 0, verOffset = 0;
};

// Works for record types that have these members under the same names. The style keeps a pointer
// to the record's font, so it must not outlive the record.
template <class R>
CaptionStyle StyleOf(const R& r, bool wrap)
{
    return {&r.FontN, r.ColorN, wrap, r.HorAlignMode, r.VerAlignMode, OffsetFromText(r.HorAlig),
            OffsetFromText(r.VerAlig)};
}

void DrawCaption(QPainter& p, const QRect& client, ControlKind kind, const skin::ControlRecord& record,
                 const QString& text)
{
    std::optional<CaptionStyle> style;
    draw::SkinTextKind layoutKind = draw::SkinTextKind::Button;
    switch (kind) {
    case ControlKind::PushButton:
    case ControlKind::Check:
    case ControlKind::Radio: {
        // The cast trusts kind, which therefore has to be the record's real kind.
        const auto& r = static_cast<const skin::ButtonRecordBase&>(record);
        style = StyleOf(r, r.IsMultiline != 0);
        break;
    }
    case ControlKind::Static: {
        const auto& r = skin::As<ControlKind::Static>(record);
        // The flag is the reverse of the buttons' one: Nowrap 0 means that the text wraps.
        style = StyleOf(r, r.Nowrap == 0);
        layoutKind = draw::SkinTextKind::Static;
        break;
    }
    // Edit and ComboBox supply just a font. Their style stays empty, so the text is drawn by the
    // plain branch below.
    case ControlKind::Edit:
        p.setFont(platform::FontFromLogFont(skin::As<ControlKind::Edit>(record).FontN));
        break;
    case ControlKind::ComboBox:
        p.setFont(platform::FontFromLogFont(skin::As<ControlKind::ComboBox>(record).FontN));
        break;
    default:
        break;
    }
    if (style) {
        p.setFont(platform::FontFromLogFont(*style->font));
        p.setPen(platform::ColorFromColour(style->colour));
        draw::LayoutSkinText(&p, client, text, style->wrap, style->horMode, style->horOffset,
                             style->verMode, style->verOffset, layoutKind);
    } else if (!text.isEmpty()) {
        p.setPen(Qt::black);
        p.drawText(client, Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, text);
    }
}

}  // namespace

void PaintControlPreview(QPainter& painter, const QImage* backBuffer, QPoint itemPos, QSize itemSize,
                         ControlKind kind, const skin::ControlRecord& record, const QString& windowText,
                         bool selected, bool kindLabel)
{
    if (!backBuffer)
        return;
    const int w = itemSize.width(), h = itemSize.height();
    const QRect client(0, 0, std::max(w, 0), std::max(h, 0));
    painter.save();
    painter.setClipRect(client, Qt::IntersectClip);

    // The part of the canvas under the item; what lies beyond the buffer stays as it is.
    const QRect under = QRect(itemPos, client.size()).intersected(backBuffer->rect());
    // For an item at (-5,10) of 20 by 20 over a 100 by 100 buffer, the overlap is 15 by 20 from
    // (0,10), and it is drawn at (5,0) of the item.
    if (!under.isEmpty())
        painter.drawImage(under.topLeft() - itemPos, *backBuffer, under);

    DrawDottedFrame(painter, w, h);
    if (selected)
        DrawHandles(painter, w, h);

    painter.setBackgroundMode(Qt::TransparentMode);
    if (kindLabel) {
        painter.setPen(Qt::black);
        // TextDontClip lifts the limit of the text rectangle, but the clip set on the painter
        // above still applies.
        painter.drawText(client, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip | Qt::TextSingleLine,
                         KindLabelOf(kind));
    } else {
        DrawCaption(painter, client, kind, record, windowText);
    }
    painter.restore();
}

}  // namespace editor
