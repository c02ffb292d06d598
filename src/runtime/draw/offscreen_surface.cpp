/*
 * Buffers a widget's painting in an image of its exposed part, opened by the constructor and drawn
 * onto the widget by the destructor.
 */
#include "runtime/draw/offscreen_surface.h"

#include <QWidget>

namespace draw {

OffscreenSurface::OffscreenSurface(QWidget* widget, const QRect& exposed, const QColor& fill)
    : widget_(widget), exposed_(exposed.intersected(widget->rect()))
{
    const qreal dpr = widget->devicePixelRatioF();
    image_ = QImage(exposed_.size() * dpr, QImage::Format_ARGB32_Premultiplied);
    image_.setDevicePixelRatio(dpr);
    image_.fill(fill);
    if (!image_.isNull()) {
        painter_.begin(&image_);
        // With exposed_ starting at (40, 30), widget point (40, 30) lands on image point (0, 0).
        painter_.translate(-exposed_.topLeft());
    }
}

OffscreenSurface::~OffscreenSurface()
{
    if (!painter_.isActive())
        return;
    painter_.end();
    QPainter(widget_).drawImage(exposed_.topLeft(), image_);
}

}  // namespace draw
