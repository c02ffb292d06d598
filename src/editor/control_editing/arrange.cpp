#include "editor/control_editing/arrange.h"

#include <algorithm>
#include <numeric>

namespace editor {

namespace {

// Right and bottom as the skin file counts them: one past the last pixel.
int RightOf(const QRect& r) { return r.x() + r.width(); }
// QRect::bottom() is one less: y 10 and height 20 give 30 here but 29 there.
int BottomOf(const QRect& r) { return r.y() + r.height(); }

// Equal gaps along one axis: `start` and `length` read a rectangle, `place` moves it.
template <typename Start, typename Length, typename Place>
void Distribute(std::vector<QRect>& rects, Start start, Length length, Place place)
{
    std::vector<std::size_t> order(rects.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return start(rects[a]) < start(rects[b]); });
    const QRect& first = rects[order.front()];
    int end = start(first) + length(first);
    long long lengths = 0;
    for (const std::size_t i : order) {
        end = std::max(end, start(rects[i]) + length(rects[i]));
        lengths += length(rects[i]);
    }
    // The span from the first start to the furthest end, less the controls, shared out; the
    // remainder of the division goes to the first gaps, one pixel each.
    const long long room = (long long)end - start(first) - lengths;
    const long long gaps = (long long)order.size() - 1;
    const long long gap = room >= 0 ? room / gaps : -((-room + gaps - 1) / gaps);
    long long extra = room - gap * gaps;
    // Controls that overlap more than the span leaves room for have gaps below zero, and a
    // narrow one after a wide one would be set down beyond the span's end (or a wide one
    // after narrow ones before its start): each stays within the span the selection covers.
    const long long lowest = start(first);
    long long at = lowest;
    for (std::size_t n = 0; n < order.size(); ++n) {
        QRect& r = rects[order[n]];
        if (n > 0)
            place(r, int(std::clamp(at, lowest, (long long)end - length(r))));
        at += length(r) + gap + (extra > 0 ? 1 : 0);
        if (extra > 0)
            --extra;
    }
}

}  // namespace

QString ArrangeText(Arrange arrange)
{
    switch (arrange) {
    case Arrange::AlignLeft: return QStringLiteral("Align Left");
    case Arrange::AlignRight: return QStringLiteral("Align Right");
    case Arrange::AlignTop: return QStringLiteral("Align Top");
    case Arrange::AlignBottom: return QStringLiteral("Align Bottom");
    case Arrange::CentreHorizontally: return QStringLiteral("Centre Horizontally");
    case Arrange::CentreVertically: return QStringLiteral("Centre Vertically");
    case Arrange::SameWidth: return QStringLiteral("Make Same Width");
    case Arrange::SameHeight: return QStringLiteral("Make Same Height");
    case Arrange::SameSize: return QStringLiteral("Make Same Size");
    case Arrange::DistributeHorizontally: return QStringLiteral("Distribute Horizontally");
    case Arrange::DistributeVertically: return QStringLiteral("Distribute Vertically");
    }
    return {};
}

// Two controls have just one gap, so there is nothing to even out; the other commands need the
// reference and one more.
std::size_t MinimumCount(Arrange arrange)
{
    return arrange == Arrange::DistributeHorizontally || arrange == Arrange::DistributeVertically ? 3 : 2;
}

std::vector<QRect> ArrangeRects(Arrange arrange, const std::vector<QRect>& rects, std::size_t reference)
{
    std::vector<QRect> out = rects;
    // Too few rectangles or a reference outside the list give an unchanged copy. This also
    // guarantees Distribute the three rectangles that its division relies on.
    if (rects.size() < MinimumCount(arrange) || reference >= rects.size())
        return out;
    const QRect ref = rects[reference];
    // Centres in doubled units, so that odd sizes do not drift by rounding.
    const int refCentreX2 = 2 * ref.x() + ref.width();
    // A reference at y 10 with height 21 has the doubled centre 41; a control of height 10 then
    // gets the top (41 - 10) / 2 = 15.
    const int refCentreY2 = 2 * ref.y() + ref.height();
    for (QRect& r : out) {
        switch (arrange) {
        case Arrange::AlignLeft: r.moveLeft(ref.x()); break;
        // Only the position changes: the left edge is set so that the right edges meet and the
        // width stays.
        case Arrange::AlignRight: r.moveLeft(RightOf(ref) - r.width()); break;
        case Arrange::AlignTop: r.moveTop(ref.y()); break;
        case Arrange::AlignBottom: r.moveTop(BottomOf(ref) - r.height()); break;
        case Arrange::CentreHorizontally: r.moveLeft((refCentreX2 - r.width()) / 2); break;
        case Arrange::CentreVertically: r.moveTop((refCentreY2 - r.height()) / 2); break;
        // The sizing cases keep the top left corner, so a control grows or shrinks at its right
        // and bottom.
        case Arrange::SameWidth: r.setWidth(ref.width()); break;
        case Arrange::SameHeight: r.setHeight(ref.height()); break;
        case Arrange::SameSize: r.setSize(ref.size()); break;
        default: break;
        }
    }
    // Aligning and sizing leave the reference exactly as it was. The distribution below may still
    // move it like any other control.
    out[reference] = ref;
    if (arrange == Arrange::DistributeHorizontally)
        Distribute(
            out, [](const QRect& r) { return r.x(); }, [](const QRect& r) { return r.width(); },
            [](QRect& r, int x) { r.moveLeft(x); });
    else if (arrange == Arrange::DistributeVertically)
        Distribute(
            out, [](const QRect& r) { return r.y(); }, [](const QRect& r) { return r.height(); },
            [](QRect& r, int y) { r.moveTop(y); });
    return out;
}

skin::SkinRect ArrangedRect(const skin::SkinRect& held, const QRect& shown, const QRect& placed)
{
    skin::SkinRect r = held;
    if (placed.left() != shown.left() || placed.width() != shown.width()) {
        r.left = placed.left();
        r.right = placed.left() + placed.width();
    }
    if (placed.top() != shown.top() || placed.height() != shown.height()) {
        r.top = placed.top();
        r.bottom = placed.top() + placed.height();
    }
    return r;
}

}  // namespace editor
