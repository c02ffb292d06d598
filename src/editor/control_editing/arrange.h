#pragma once
// Lining up and spacing several controls: plain geometry over their rectangles, with the
// current control as the reference that the others follow.

#include "skin/values.h"

#include <QRect>
#include <QString>

#include <cstddef>
#include <vector>

namespace editor {

enum class Arrange {
    AlignLeft,
    AlignRight,
    AlignTop,
    AlignBottom,
    CentreHorizontally,  // the horizontal centres meet the reference's (controls move sideways)
    CentreVertically,    // the vertical centres meet the reference's (controls move up or down)
    SameWidth,
    SameHeight,
    SameSize,
    DistributeHorizontally,  // equal gaps between neighbours; the outermost two stay, none leaves their span
    DistributeVertically,
};
inline constexpr Arrange kArrangements[] = {
    Arrange::AlignLeft,          Arrange::AlignRight,        Arrange::AlignTop,
    Arrange::AlignBottom,        Arrange::CentreHorizontally, Arrange::CentreVertically,
    Arrange::SameWidth,          Arrange::SameHeight,        Arrange::SameSize,
    Arrange::DistributeHorizontally, Arrange::DistributeVertically,
};

// The command's text, as the Format menu and the undo history name it.
QString ArrangeText(Arrange arrange);
// How many controls the arrangement needs to do anything: two, three to distribute.
std::size_t MinimumCount(Arrange arrange);

// The rectangles after the arrangement, in the order given. `reference` indexes the one the
// others follow (it never moves; distributing has no reference: the first and the last along
// the axis stay, and the others are spaced between them in the order of their starts). Fewer rectangles than MinimumCount come back unchanged.
// Sizes are kept except by the Same* arrangements, which keep the top-left corner.
std::vector<QRect> ArrangeRects(Arrange arrange, const std::vector<QRect>& rects, std::size_t reference);

// A control's rectangle as the skin holds it (`held`, any ints) after an arrangement that
// worked on its widget geometry (`shown`, brought into a widget's range) and placed it at
// `placed`: the edges across, and the edges down, come from `placed` only where the
// arrangement changed them; the others stay as held.
skin::SkinRect ArrangedRect(const skin::SkinRect& held, const QRect& shown, const QRect& placed);

}  // namespace editor
