#pragma once
// The design-time look of a control item: the canvas background behind it, a dotted frame,
// selection handles, and the caption laid out as the finished control will lay it out (or,
// in kind-label mode, a short label naming the kind).

#include "skin/control_kind.h"
#include "skin/encodings.h"
#include "skin/records.h"

#include <QPoint>
#include <QSize>
#include <QString>

class QImage;
class QPainter;

namespace editor {

// "BTN", "CHK", ... as shown in kind-label mode.
QString KindLabelOf(skin::ControlKind kind);

// An alignment offset as stored in a record, read with the kTextOffset rule: the decimal
// number at the start of the text (leading blanks and one sign allowed); no leading digits
// count as 0. Kept within +-kMaxTextOffset so layout arithmetic never overflows.
constexpr int kMaxTextOffset = int(skin::kTextOffset.max);
int OffsetFromText(const skin::Text& text);

// Paints one control item in its own client coordinates (0, 0, size). `backBuffer` is the
// canvas's back buffer and `itemPos` the item's position in it; with no back buffer nothing
// at all is drawn. The painter's font on entry counts as the default font. A selected item
// draws handles, filled ones (the current control of a selection of several) or hollow ones.
void PaintControlPreview(QPainter& painter, const QImage* backBuffer, QPoint itemPos, QSize itemSize,
                         const skin::ControlRecord& record,
                         const QString& windowText, bool selected, bool kindLabel, bool filledHandles = false);

}  // namespace editor
