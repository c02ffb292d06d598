#pragma once
// The text rule shared by skin buttons and skin statics: alignment modes with pixel offsets
// (which may be negative), single-line or word-wrapped. Mode values are HorAlign / VerAlign:
// 0 DEFAULT, 1 LEFT / TOP, 2 RIGHT / BOTTOM, 3 CENTER.

#include <QRect>
#include <QString>

class QPainter;

namespace draw {

// Whose defaults apply: a button centres both ways by default, a static sits top-left.
enum class SkinTextKind { Button, Static };

struct SkinTextLayout {
    QRect rect;     // where the text is drawn
    int flags = 0;  // Qt::AlignmentFlag | Qt::TextFlag
};

// Works out the rectangle and flags; wrapped text is measured with the painter's font.
SkinTextLayout ComputeSkinTextLayout(QPainter* dc, const QRect& client, const QString& text,
                                     bool wrap, int horMode, int horOffset, int verMode,
                                     int verOffset, SkinTextKind kind);

// Draws the text with a transparent background in the painter's current font and pen
// (the caller sets the state's font and text colour).
void LayoutSkinText(QPainter* dc, const QRect& client, const QString& text, bool wrap, int horMode,
                    int horOffset, int verMode, int verOffset, SkinTextKind kind);

}  // namespace draw
