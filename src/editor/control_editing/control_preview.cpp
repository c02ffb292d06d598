#include "editor/control_editing/control_preview.h"

#include "platform/font_color.h"
#include "runtime/draw/skin_text.h"
#include "skin/encodings.h"
#include "skin/kinds.h"

#include <QImage>
#include <QPainter>
#include <QVector>

#include <algorithm>
#include <cstdint>

namespace editor {

using skin::ControlKind;

QString KindLabelOf(ControlKind kind)
{
    const std::string_view label = skin::DescriptorOf(kind).label;
    return QString::fromLatin1(label.data(), qsizetype(label.size()));
}

int OffsetFromText(const skin::Text& text) { return skin::ParseDecimal(text, skin::kTextOffset); }

namespace {

// The gaps of the dotted frame show white; the dots are the usual three on, three off.
constexpr int kDotOn = 3;
constexpr int kDotPeriod = 6;

// The closed rectangle (0,0) (0,h-1) (w-1,h-1) (w-1,0) (0,0), each segment without its end
// point, with the dot pattern running on from one segment into the next.
void DrawDottedFrame(QPainter& p, int w, int h)
{
    const QPoint corners[5] = {{0, 0}, {0, h - 1}, {w - 1, h - 1}, {w - 1, 0}, {0, 0}};
    QVector<QPoint> dots, gaps;
    int step = 0;
    for (int s = 0; s < 4; ++s) {
        QPoint at = corners[s];
        const QPoint to = corners[s + 1];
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

// Each handle is a 3 by 3 square. The one selected control's handles, and those of the others
// of a larger selection, are black around a white centre; the current control of a larger
// selection has filled ones, black throughout, so it stands out as the reference.
void DrawHandles(QPainter& p, int w, int h, bool filled)
{
    const QPoint centres[4] = {{0, h / 2}, {w / 2, 0}, {w - 1, h / 2}, {w / 2, h - 1}};
    for (const QPoint& c : centres) {
        p.fillRect(QRect(c - QPoint(1, 1), QSize(3, 3)), Qt::black);
        if (!filled)
            p.fillRect(QRect(c, QSize(1, 1)), Qt::white);
    }
}

// The caption laid out as the finished control lays it out: its font, colour, wrapping and
// alignment come from the record's caption style fields.
void DrawCaption(QPainter& p, const QRect& client, const skin::ControlRecord& record, const QString& text)
{
    const skin::KindDescriptor& kind = skin::DescriptorOf(record.kind());
    if (!kind.caption.exists()) {
        if (!text.isEmpty()) {
            p.setPen(Qt::black);
            p.drawText(client, Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, text);
        }
        return;
    }
    const auto field = [&](std::string_view key) -> const skin::FieldSpec& { return *skin::FindField(kind.kind, key); };
    const bool wrap = (field(kind.caption.wrapKey).intAt(record) != 0) == kind.caption.wrapWhenSet;
    const draw::SkinTextKind layout =
        kind.caption.layout == skin::CaptionLayout::Static ? draw::SkinTextKind::Static : draw::SkinTextKind::Button;
    p.setFont(platform::FontFromLogFont(field("FontN").fontAt(record)));
    p.setPen(platform::ColorFromColour(field("ColorN").colourAt(record)));
    draw::LayoutSkinText(&p, client, text, wrap, field("HorAlignMode").intAt(record),
                         OffsetFromText(field("HorAlig").textAt(record)), field("VerAlignMode").intAt(record),
                         OffsetFromText(field("VerAlig").textAt(record)), layout);
}

}  // namespace

void PaintControlPreview(QPainter& painter, const QImage* backBuffer, QPoint itemPos, QSize itemSize,
                         const skin::ControlRecord& record, const QString& windowText,
                         bool selected, bool kindLabel, bool filledHandles)
{
    if (!backBuffer)
        return;
    const int w = itemSize.width(), h = itemSize.height();
    const QRect client(0, 0, std::max(w, 0), std::max(h, 0));
    painter.save();
    painter.setClipRect(client, Qt::IntersectClip);

    // The part of the canvas under the item; what lies beyond the buffer stays as it is.
    const QRect under = QRect(itemPos, client.size()).intersected(backBuffer->rect());
    if (!under.isEmpty())
        painter.drawImage(under.topLeft() - itemPos, *backBuffer, under);

    DrawDottedFrame(painter, w, h);
    if (selected)
        DrawHandles(painter, w, h, filledHandles);

    painter.setBackgroundMode(Qt::TransparentMode);
    if (kindLabel) {
        painter.setPen(Qt::black);
        painter.drawText(client, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip | Qt::TextSingleLine,
                         KindLabelOf(record.kind()));
    } else {
        DrawCaption(painter, client, record, windowText);
    }
    painter.restore();
}

}  // namespace editor
