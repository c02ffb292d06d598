#pragma once
// LOGFONT <-> QFont and COLORREF <-> QColor, the two platform value mappings every painter
// and dialog needs.

#include "skin/values.h"

#include <QColor>
#include <QFont>
#include <QRect>

#include <algorithm>

namespace platform {

// Negative height: pixel size of the character; positive: cell height; 0 keeps the default
// size. Weight 1..1000 as is (0 keeps the default), italic, underline, strike-out, face name.
// The all-zero LOGFONT is the application's default font.
QFont FontFromLogFont(const skin::LogFont& font);
// The LOGFONT a font dialog would hand back for `font`: negative pixel height, weight,
// italic, underline, strike-out, default character set, face name.
skin::LogFont LogFontFromFont(const QFont& font);

// Coordinates from a skin file may be any int; widgets live within Qt's widget size limit.
// Brought into that range, rectangle and point arithmetic on them cannot overflow.
constexpr int kMaxCoordinate = (1 << 24) - 1;  // QWIDGETSIZE_MAX
inline int ClampCoordinate(int v) { return std::clamp(v, -kMaxCoordinate, kMaxCoordinate); }
inline QRect RectFromSkinRect(const skin::SkinRect& r)
{
    const int left = ClampCoordinate(r.left), top = ClampCoordinate(r.top);
    return QRect(left, top, ClampCoordinate(r.right) - left, ClampCoordinate(r.bottom) - top);
}
inline skin::SkinRect SkinRectFromRect(const QRect& r)
{
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

inline QColor ColorFromColour(skin::Colour c) { return QColor(skin::RedOf(c), skin::GreenOf(c), skin::BlueOf(c)); }
inline skin::Colour ColourFromColor(const QColor& c) { return skin::MakeColour(c.red(), c.green(), c.blue()); }

inline QString ToQString(const std::u16string& s) { return QString::fromUtf16(s.data(), qsizetype(s.size())); }
inline std::u16string ToU16(const QString& s) { return std::u16string(reinterpret_cast<const char16_t*>(s.utf16()), size_t(s.size())); }

}  // namespace platform
