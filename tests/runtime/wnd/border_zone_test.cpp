#include "runtime/wnd/border_zone.h"

#include <gtest/gtest.h>

using namespace runtime;

namespace {

struct ZoneCase {
    QPoint point;
    BorderZone zone;
};

// A 100 x 80 client area.
const ZoneCase kZones[] = {
    {{0, 0}, HTTOPLEFT},       {{3, 3}, HTTOPLEFT},       {{4, 0}, HTCLIENT},  // the gap at x = 4
    {{5, 0}, HTTOP},           {{94, 3}, HTTOP},          {{95, 0}, HTCLIENT},
    {{96, 0}, HTTOPRIGHT},     {{99, 3}, HTTOPRIGHT},     {{96, 4}, HTCLIENT},
    {{96, 5}, HTRIGHT},        {{99, 62}, HTRIGHT},       {{99, 63}, HTCLIENT},  // between the right edge and the grip
   
    {{84, 64}, HTBOTTOMRIGHT}, {{99, 79}, HTBOTTOMRIGHT}, {{83, 79}, HTCLIENT},
    {{5, 76}, HTBOTTOM},       {{82, 79}, HTBOTTOM},      {{4, 79}, HTCLIENT},
    {{0, 76}, HTBOTTOMLEFT},   {{3, 79}, HTBOTTOMLEFT},   {{0, 75}, HTCLIENT},
    {{0, 5}, HTLEFT},          {{3, 74}, HTLEFT},         {{4, 5}, HTCLIENT},
    {{50, 40}, HTCLIENT},      {{100, 40}, HTCLIENT},     {{-1, 40}, HTCLIENT},
};

}  // namespace

TEST(BorderZone, ZonesFollowTheTableInOrder)
{
    for (const ZoneCase& c : kZones)
        EXPECT_EQ(BorderZoneAt(c.point, QSize(100, 80), false), c.zone)
            << "at " << c.point.x() << "," << c.point.y();
}

TEST(BorderZone, TinyWindowTakesTheFirstZoneThatHolds)
{
    // In a 6 x 6 client the corners overlap the edges; the order of the table decides.
    EXPECT_EQ(BorderZoneAt({3, 3}, QSize(6, 6), false), HTTOPLEFT);
    EXPECT_EQ(BorderZoneAt({5, 2}, QSize(6, 6), false), HTTOPRIGHT);
    EXPECT_EQ(BorderZoneAt({5, 5}, QSize(6, 6), false), HTBOTTOMRIGHT);
}

TEST(BorderZone, MaximizedWindowIsAllClient)
{
    EXPECT_EQ(BorderZoneAt({0, 0}, QSize(100, 80), true), HTCLIENT);
    EXPECT_EQ(BorderZoneAt({99, 79}, QSize(100, 80), true), HTCLIENT);
}

TEST(BorderZone, Cursors)
{
    EXPECT_EQ(CursorForZone(HTTOPLEFT), Qt::SizeFDiagCursor);
    EXPECT_EQ(CursorForZone(HTBOTTOMRIGHT), Qt::SizeFDiagCursor);
    EXPECT_EQ(CursorForZone(HTTOPRIGHT), Qt::SizeBDiagCursor);
    EXPECT_EQ(CursorForZone(HTBOTTOMLEFT), Qt::SizeBDiagCursor);
    EXPECT_EQ(CursorForZone(HTTOP), Qt::SizeVerCursor);
    EXPECT_EQ(CursorForZone(HTBOTTOM), Qt::SizeVerCursor);
    EXPECT_EQ(CursorForZone(HTLEFT), Qt::SizeHorCursor);
    EXPECT_EQ(CursorForZone(HTRIGHT), Qt::SizeHorCursor);
    EXPECT_EQ(CursorForZone(HTCLIENT), Qt::ArrowCursor);
}

TEST(BorderZone, DraggedRectForEveryZone)
{
    const QRect start(100, 50, 200, 120);  // l 100, t 50, r 300, b 170
    const QPoint d(-10, 7);
    struct Case {
        BorderZone zone;
        QRect expected;
    } cases[] = {
        {HTLEFT, QRect(300 - 210, 50, 210, 120)},
        {HTRIGHT, QRect(100, 50, 190, 120)},
        {HTTOP, QRect(100, 170 - 113, 200, 113)},
        {HTTOPLEFT, QRect(90, 57, 210, 113)},
        {HTTOPRIGHT, QRect(100, 57, 190, 113)},
        {HTBOTTOM, QRect(100, 50, 200, 127)},
        {HTBOTTOMLEFT, QRect(90, 50, 210, 127)},
        {HTBOTTOMRIGHT, QRect(100, 50, 190, 127)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DraggedRect(c.zone, start, d), c.expected) << c.zone;
}

TEST(BorderZone, ClampKeepsTheHeldEdgeInPlace)
{
    const QSize minimum(150, 100), maximum(400, 300);
    // A left-edge drag shrunk below the minimum: the right edge (300) stays.
    EXPECT_EQ(ClampDraggedRect(HTLEFT, QRect(250, 50, 50, 120), minimum, maximum), QRect(150, 50, 150, 120));
    // A top drag past the maximum: the bottom edge (400) stays.
    EXPECT_EQ(ClampDraggedRect(HTTOP, QRect(0, 0, 200, 400), minimum, maximum), QRect(0, 100, 200, 300));
    // Right and bottom drags keep the top-left corner.
    EXPECT_EQ(ClampDraggedRect(HTBOTTOMRIGHT, QRect(10, 20, 10, 999), minimum, maximum), QRect(10, 20, 150, 300));
    // The maximum wins when the limits conflict.
    EXPECT_EQ(ClampDraggedRect(HTRIGHT, QRect(0, 0, 10, 10), QSize(500, 500), maximum).size(), QSize(400, 300));
}
