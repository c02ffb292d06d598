#pragma once
// What every skin control needs from its surroundings: its numeric id, its window class name,
// the window's resizing point in its own coordinates, images from its record. Fonts, colours,
// rectangles and texts convert with platform/font_color.h.

#include "runtime/controls/control_factory.h"
#include "runtime/draw/image.h"
#include "skin/records.h"

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

#include <array>

class QWidget;

namespace runtime {

class ISkinWindow;

// The number Resource.h defines for the record's IDs (0 when none does).
int ControlIdOf(const skin::ControlRecord& record);
// Gives the widget its id: kept as the "controlId" property and, when positive, as objectName.
void SetControlId(QWidget* control, int id);
int ControlIdOf(const QWidget* control);

// The window class a control stands for ("Button", "Static", "Edit", "ComboBox", ...); the
// test window fills sample contents by it.
void SetWindowClass(QWidget* control, const char* windowClass);
QString WindowClassOf(const QWidget* control);

// The skin window a control was created on, or null.
ISkinWindow* SkinWindowOf(const QWidget* control);
// The window's resizing point less the control's position in the window's client area
// (a parent that is no skin window answers 0 for both coordinates).
QPoint TranslatedResizingPoint(const QWidget* control);
// SKM_CROSSESRESIZINGPOINT for a control just made from `record`: whether its rectangle lies
// across the skin window's resizing point (false without a skin window).
bool CrossesResizingPoint(const QWidget* control, const skin::ControlRecord& record);

// The four per-state images cut out of the window's images at `rect`; a missing window image
// or a rectangle not inside it gives none for that state.
std::array<draw::ImagePtr, 4> CutStateImages(const StateImages& images, const QRect& rect);
// The images named by the record, loaded from the skin folder; an empty or unloadable name
// gives none.
std::array<draw::ImagePtr, 4> LoadNamedImages(const QString& skinFolder, const skin::Text& n,
                                              const skin::Text& h, const skin::Text& s,
                                              const skin::Text& d);

// The image of `state` (0 N .. 3 D) in a control's four state images; null for any other
// number or a state without one.
const draw::Image* ImageOfState(const std::array<draw::ImagePtr, 4>& images, int state);

// Visibility, enabled state, tab stop and geometry common to every kind.
void ApplyCommonStyle(QWidget* control, const skin::ControlRecord& record, bool tabStop);

// Upper or lower case conversion for typed text (ES_UPPERCASE / ES_LOWERCASE).
enum class TextCase { Unchanged, Upper, Lower };
QString ApplyTextCase(const QString& text, TextCase textCase);

}  // namespace runtime
