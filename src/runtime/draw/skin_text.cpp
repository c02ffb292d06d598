/*
 * Places text in a rectangle by moving its edges according to mode and offset, and collects the
 * matching Qt flags; drawing then uses that result as it stands. The horizontal edges are settled
 * before the vertical ones, because the height of wrapped text depends on the width left for it.
 */
#include "runtime/draw/skin_text.h"

#include "runtime/draw/pixels.h"

#include <QPainter>

#include <algorithm>
#include <cstdint>

namespace draw {

namespace {

enum Mode { kDefault = 0, kNear = 1, kFar = 2, kCenter = 3 };  // LEFT/TOP, RIGHT/BOTTOM

// Offsets come from the skin as any decimal number: the edges are worked out in 64 bits
// and kept within reach of any surface.
using i64 = std::int64_t;
QRect FromEdges(i64 l, i64 t, i64 r, i64 b)
{
    const auto limit = [](i64 v) { return std::clamp(v, -kCoordLimit, kCoordLimit); };
    l = limit(l), t = limit(t), r = limit(r), b = limit(b);
    return QRect(QPoint(int(l), int(t)), QSize(int(r - l), int(b - t)));
}

}  // namespace

SkinTextLayout ComputeSkinTextLayout(QPainter* dc, const QRect& client, const QString& text,
                                     bool wrap, int horMode, int horOffset, int verMode,
                                     int verOffset, SkinTextKind kind)
{
    const bool button = kind == SkinTextKind::Button;
    i64 l = client.left(), t = client.top();
    // Right and bottom are exclusive here, one past QRect::right() and bottom().
    i64 r = l + client.width(), b = t + client.height();
    // Ampersands mark mnemonics, as captions of the skin expect.
    int flags = (wrap ? Qt::TextWordWrap : Qt::TextSingleLine) | Qt::TextShowMnemonic;

    // With 0 replaced here, the switch's default branch gets only values outside 0 to 3.
    if (horMode == kDefault)
        horMode = button ? kCenter : kNear;
    switch (horMode) {
    case kNear:
        l += horOffset;
        flags |= Qt::AlignLeft;
        break;
    case kFar:
        // A positive offset moves inwards from the right: edges 0 to 100 with offset 10 become 0
        // to 90.
        r -= horOffset;
        flags |= Qt::AlignRight;
        break;
    case kCenter:
        // Only the left edge moves, so the centre shifts by half the offset: 0 to 100 with offset
        // 10 centres on 55.
        l += horOffset;
        flags |= Qt::AlignHCenter;
        break;
    default:
        if (!button)
            l += horOffset;
        flags |= Qt::AlignLeft;
        break;
    }

    // Wrapped text is not aligned vertically by the draw itself: it is measured in the
    // rectangle as it stands and the top moved.
    const auto measuredHeight = [&] {
        const QRect area = FromEdges(l, t, r, b);
        const QRect bounds = dc ? dc->boundingRect(area, flags | Qt::AlignTop, text)
                                : QFontMetrics(QFont()).boundingRect(area, flags | Qt::AlignTop, text);
        return bounds.height();
    };
    if (verMode == kDefault)
        verMode = button ? kCenter : kNear;
    switch (verMode) {
    case kNear:
        t += verOffset;
        flags |= Qt::AlignTop;
        break;
    case kFar:
        b -= verOffset;
        if (wrap) {
            // With the bottom at 90 and a height of 30 the text starts at 60; taller text may
            // start above the client.
            t = b - i64(measuredHeight());
            flags |= Qt::AlignTop;
        } else {
            flags |= Qt::AlignBottom;
        }
        break;
    case kCenter:
        t += verOffset;
        if (wrap) {
            // For edges 0 to 100, offset 10 and height 30, the top is 10 + (90 - 30) / 2 = 40.
            t += (b - t - measuredHeight()) / 2;
            flags |= Qt::AlignTop;
        } else {
            flags |= Qt::AlignVCenter;
        }
        break;
    default:
        if (!button)
            t += verOffset;
        flags |= Qt::AlignTop;
        break;
    }
    return {FromEdges(l, t, r, b), flags};
}

void LayoutSkinText(QPainter* dc, const QRect& client, const QString& text, bool wrap, int horMode,
                    int horOffset, int verMode, int verOffset, SkinTextKind kind)
{
    if (!dc)
        return;
    const SkinTextLayout layout =
        ComputeSkinTextLayout(dc, client, text, wrap, horMode, horOffset, verMode, verOffset, kind);
    dc->save();
    dc->setBackgroundMode(Qt::TransparentMode);
    dc->drawText(layout.rect, layout.flags, text);
    dc->restore();
}

}  // namespace draw
