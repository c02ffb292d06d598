#include "runtime/draw/offscreen_surface.h"

#include <QWidget>

#include <gtest/gtest.h>

// A widget a skin file made huge paints through a surface of the exposed part only, and what
// is drawn in widget coordinates lands where it belongs.
TEST(OffscreenSurface, CoversOnlyTheExposedPartOfAHugeWidget)
{
    QWidget widget;
    widget.setAttribute(Qt::WA_DontShowOnScreen);
    widget.resize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    {
        draw::OffscreenSurface surface(&widget, QRect(100, 200, 40, 30), Qt::white);
        EXPECT_EQ(surface.covered(), QRect(100, 200, 40, 30));
        EXPECT_EQ(surface.image().size(), QSize(40, 30) * widget.devicePixelRatioF());
        ASSERT_TRUE(surface.painter().isActive());
        surface.painter().fillRect(QRect(110, 205, 1, 1), Qt::red);
        EXPECT_EQ(surface.image().pixel(10, 5), qRgb(255, 0, 0));
        EXPECT_EQ(surface.image().pixel(0, 0), qRgb(255, 255, 255));
    }
    // An exposed rectangle reaching past the widget is cut to it.
    QWidget small;
    small.resize(50, 40);
    draw::OffscreenSurface surface(&small, QRect(-10, 30, 100, 100), Qt::transparent);
    EXPECT_EQ(surface.covered(), QRect(0, 30, 50, 10));
}
