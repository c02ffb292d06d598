#pragma once
// The one off-screen surface a skinned widget paints through: the painter draws in widget
// coordinates and the result reaches the widget in one transfer when the surface goes away.
// Only the part the paint event exposes is allocated, so a control far larger than any screen
// (a skin file can say so) costs no more than what shows of it.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>

class QWidget;

namespace draw {

class OffscreenSurface {
public:
    OffscreenSurface(QWidget* widget, const QRect& exposed, const QColor& fill);
    ~OffscreenSurface();
    OffscreenSurface(const OffscreenSurface&) = delete;
    OffscreenSurface& operator=(const OffscreenSurface&) = delete;

    QPainter& painter() { return painter_; }
    // The part of the widget the surface covers, in widget coordinates.
    QRect covered() const { return exposed_; }
    const QImage& image() const { return image_; }

private:
    QWidget* widget_;
    QRect exposed_;
    QImage image_;
    QPainter painter_;
};

}  // namespace draw
