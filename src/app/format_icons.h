#pragma once
// The pictures of the Format toolbar: for each arrangement two or three controls (blue boxes)
// and the black guide they line up on, the arrow of the size they share or the equal gaps
// they are spaced by; drawn pixel by pixel for 16 by 16 (and doubled for twice the density).

#include "editor/control_editing/arrange.h"

#include <QIcon>
#include <QImage>

namespace app {

inline constexpr int kFormatIconSize = 16;

// The picture at 16 by 16, transparent around the drawing.
QImage ArrangeImage(editor::Arrange arrange);
QIcon ArrangeIcon(editor::Arrange arrange);

}  // namespace app
