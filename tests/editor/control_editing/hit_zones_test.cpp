/*
 * Checks the geometry and input mapping for editing a control: which zone a point hits, which
 * cursor a zone gets, how a drag reshapes a rectangle and how arrow keys nudge one. Most tests are
 * tables of inputs and expected results run through a loop, and no widget or fixture is created.
 * The tests share no state, so they can run in any order. Zones and drags use a position with a
 * size, while nudging uses four edges.
 */
#include "editor/control_editing/hit_zones.h"

#include <gtest/gtest.h>

#include <cstdint>

using editor::Arrow;
using editor::HitZone;
using skin::ControlKind;

namespace {

// One probe point with two expectations, because a combo box answers None along its top and bottom
// bands and in its corners, where other kinds can be resized.
struct ZoneCase {
    QPoint point;
    HitZone zone;       // any kind but a combo box
    HitZone comboZone;  // a combo box
};

TEST(HitZones, EveryZoneOfA60By24ItemAndTheComboBoxDeadBands)
{
    const QSize size(60, 24);
    // The points sit at the extremes of each zone, so a band one pixel thicker or thinner fails.
    // Bands are 2 pixels: x 0-1 is left and 58-59 right, y 0-1 is top and 22-23 bottom, which
    // leaves (2,2) to (57,21) as Client.
    const ZoneCase cases[] = {
        {{0, 2}, HitZone::Left, HitZone::Left},
        {{1, 21}, HitZone::Left, HitZone::Left},
        {{2, 0}, HitZone::Top, HitZone::None},
        {{57, 1}, HitZone::Top, HitZone::None},
        {{58, 2}, HitZone::Right, HitZone::Right},
        {{59, 21}, HitZone::Right, HitZone::Right},
        {{2, 22}, HitZone::Bottom, HitZone::None},
        {{57, 23}, HitZone::Bottom, HitZone::None},
        {{0, 0}, HitZone::TopLeft, HitZone::None},
        {{1, 1}, HitZone::TopLeft, HitZone::None},
        {{58, 0}, HitZone::TopRight, HitZone::None},
        {{59, 1}, HitZone::TopRight, HitZone::None},
        {{58, 22}, HitZone::BottomRight, HitZone::None},
        {{59, 23}, HitZone::BottomRight, HitZone::None},
        {{0, 22}, HitZone::BottomLeft, HitZone::None},
        {{1, 23}, HitZone::BottomLeft, HitZone::None},
        {{2, 2}, HitZone::Client, HitZone::Client},
        {{57, 21}, HitZone::Client, HitZone::Client},
        {{30, 12}, HitZone::Client, HitZone::Client},
        // right and bottom edges are excluded
        {{60, 5}, HitZone::None, HitZone::None},
        {{5, 24}, HitZone::None, HitZone::None},
        {{-1, 5}, HitZone::None, HitZone::None},
        {{5, -1}, HitZone::None, HitZone::None},
    };
    for (const ZoneCase& c : cases) {
        // One assertion serves every row, so the trace names the point that failed; EXPECT lets
        // the remaining rows run.
        SCOPED_TRACE(testing::Message() << "at " << c.point.x() << "," << c.point.y());
        EXPECT_EQ(editor::HitZoneAt(c.point, size, ControlKind::PushButton), c.zone);
        EXPECT_EQ(editor::HitZoneAt(c.point, size, ControlKind::Static), c.zone);
        EXPECT_EQ(editor::HitZoneAt(c.point, size, ControlKind::ComboBox), c.comboZone);
    }
}

TEST(HitZones, OnATinyItemTheFirstZoneInOrderWins)
{
    // On a 3 by 3 item the edge bands are empty and the corners overlap.
    const QSize size(3, 3);
    EXPECT_EQ(editor::HitZoneAt({0, 0}, size, ControlKind::Edit), HitZone::TopLeft);
    // The only point here where order matters: with 2-pixel bands the right one starts at 3-2=1,
    // so (1,1) lies in all four corners and TopLeft is taken.
    EXPECT_EQ(editor::HitZoneAt({1, 1}, size, ControlKind::Edit), HitZone::TopLeft);
    EXPECT_EQ(editor::HitZoneAt({2, 0}, size, ControlKind::Edit), HitZone::TopRight);
    EXPECT_EQ(editor::HitZoneAt({2, 2}, size, ControlKind::Edit), HitZone::BottomRight);
    EXPECT_EQ(editor::HitZoneAt({0, 2}, size, ControlKind::Edit), HitZone::BottomLeft);
    EXPECT_EQ(editor::HitZoneAt({1, 1}, size, ControlKind::ComboBox), HitZone::None);
    // An empty item has no zone at all.
    EXPECT_EQ(editor::HitZoneAt({0, 0}, QSize(0, 0), ControlKind::Edit), HitZone::None);
}

TEST(HitZones, CursorShapesPerZone)
{
    EXPECT_EQ(editor::CursorForZone(HitZone::Left, true), Qt::SizeHorCursor);
    EXPECT_EQ(editor::CursorForZone(HitZone::Right, false), Qt::SizeHorCursor);
    EXPECT_EQ(editor::CursorForZone(HitZone::Top, true), Qt::SizeVerCursor);
    EXPECT_EQ(editor::CursorForZone(HitZone::Bottom, true), Qt::SizeVerCursor);
    EXPECT_EQ(editor::CursorForZone(HitZone::TopLeft, true), Qt::SizeFDiagCursor);
    EXPECT_EQ(editor::CursorForZone(HitZone::BottomRight, true), Qt::SizeFDiagCursor);
    EXPECT_EQ(editor::CursorForZone(HitZone::TopRight, true), Qt::SizeBDiagCursor);
    EXPECT_EQ(editor::CursorForZone(HitZone::BottomLeft, true), Qt::SizeBDiagCursor);
    EXPECT_EQ(editor::CursorForZone(HitZone::Client, true), Qt::ArrowCursor);
    // The flag decides the cursor inside the item: arrow when true, cross when false. Right and
    // None, also tested with false, keep their resize and arrow cursors.
    EXPECT_EQ(editor::CursorForZone(HitZone::Client, false), Qt::CrossCursor);
    EXPECT_EQ(editor::CursorForZone(HitZone::None, false), Qt::ArrowCursor);
}

TEST(DragGeometry, EachZoneMovesItsEdgesAndEdgesNeverCross)
{
    // The right and bottom given here are exclusive, 10+60 and 20+24; QRect::right() itself would
    // return 69.
    const QRect start(10, 20, 60, 24);  // right 70, bottom 44
    struct Case {
        HitZone zone;
        // Offset from the start rectangle. An edge zone ignores the other axis: Left with (4,9)
        // gives x 14 and width 56, with y and height unchanged.
        QPoint delta;
        QRect expected;
    } cases[] = {
        {HitZone::Client, {5, -3}, QRect(15, 17, 60, 24)},
        {HitZone::None, {5, 5}, start},
        {HitZone::Left, {4, 9}, QRect(14, 20, 56, 24)},
        {HitZone::Right, {-4, 9}, QRect(10, 20, 56, 24)},
        {HitZone::Top, {9, -6}, QRect(10, 14, 60, 30)},
        {HitZone::Bottom, {9, 6}, QRect(10, 20, 60, 30)},
        {HitZone::TopLeft, {-2, -3}, QRect(8, 17, 62, 27)},
        {HitZone::TopRight, {2, 3}, QRect(10, 23, 62, 21)},
        {HitZone::BottomRight, {2, 3}, QRect(10, 20, 62, 27)},
        {HitZone::BottomLeft, {2, 3}, QRect(12, 20, 58, 27)},
        // dragged past the opposite edge: stops there with 0 width or height
        {HitZone::Left, {100, 0}, QRect(70, 20, 0, 24)},
        {HitZone::Right, {-100, 0}, QRect(10, 20, 0, 24)},
        {HitZone::Top, {0, 100}, QRect(10, 44, 60, 0)},
        {HitZone::BottomLeft, {100, -100}, QRect(70, 20, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "zone " << int(c.zone));
        // Each row starts again from the same rectangle, so offsets don't add up from row to row.
        EXPECT_EQ(editor::DragGeometry(start, c.zone, c.delta), c.expected);
    }
}

TEST(Nudge, ArrowsMoveAndShiftArrowsResizeWithTheTopLeftKept)
{
    // Rectangles are left, top, right, bottom here, not position and size. With resize set, only
    // the right or bottom edge may change.
    struct Case {
        skin::SkinRect rect;
        Arrow arrow;
        bool resize;
        skin::SkinRect expected;
    };
    const skin::SkinRect r{10, 20, 70, 44};
    // At these limits a move is all or nothing: if one edge can't go further, its opposite stays
    // too, so the width is kept. The widest rows span more than an int can hold, so a width
    // computed as int would overflow.
    constexpr int kMax = INT32_MAX, kMin = INT32_MIN;
    const Case cases[] = {
        {r, Arrow::Left, false, {9, 20, 69, 44}},
        {r, Arrow::Up, false, {10, 19, 70, 43}},
        {r, Arrow::Right, false, {11, 20, 71, 44}},
        {r, Arrow::Down, false, {10, 21, 70, 45}},
        {r, Arrow::Left, true, {10, 20, 69, 44}},
        {r, Arrow::Up, true, {10, 20, 70, 43}},
        {r, Arrow::Right, true, {10, 20, 71, 44}},
        {r, Arrow::Down, true, {10, 20, 70, 45}},
        // A width or height may reach 0 and stays there; one below 0 counts as 0.
        {{0, 0, 1, 1}, Arrow::Left, true, {0, 0, 0, 1}},
        {{0, 0, 0, 0}, Arrow::Up, true, {0, 0, 0, 0}},
        {{50, 0, 40, 5}, Arrow::Left, true, {50, 0, 50, 5}},
        {{50, 0, 40, 5}, Arrow::Right, true, {50, 0, 51, 5}},
        // Moving may leave the canvas.
        {{0, 0, 5, 5}, Arrow::Left, false, {-1, 0, 4, 5}},
        // Far beyond what a widget can be, the other edges stay as the file has them.
        {{kMin + 1, kMin + 1, kMax - 1, kMax - 1}, Arrow::Left, false, {kMin, kMin + 1, kMax - 2, kMax - 1}},
        {{kMin + 1, kMin + 1, kMax - 1, kMax - 1}, Arrow::Down, true, {kMin + 1, kMin + 1, kMax - 1, kMax}},
        {{2000000000, 5, 2000000060, 29}, Arrow::Right, false, {2000000001, 5, 2000000061, 29}},
        // No edge is taken past the range of an int.
        {{kMin, 0, 10, 5}, Arrow::Left, false, {kMin, 0, 10, 5}},
        {{0, 0, kMax, 5}, Arrow::Right, false, {0, 0, kMax, 5}},
        {{0, 0, kMax, 5}, Arrow::Right, true, {0, 0, kMax, 5}},
        {{0, 0, 5, kMax}, Arrow::Up, false, {0, -1, 5, kMax - 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rect.left << "," << c.rect.top << "," << c.rect.right << ","
                                        << c.rect.bottom << " arrow " << int(c.arrow) << " resize " << c.resize);
        // Traced for 50,0,40,5 with resize: the width of -10 counts as 0, so Left leaves the right
        // edge at 50 and Right puts it at 51.
        EXPECT_EQ(editor::NudgeRect(c.rect, c.arrow, c.resize), c.expected);
    }

    // The result is an optional, and an empty one never equals an Arrow, so these comparisons also
    // prove that a value is present.
    EXPECT_EQ(editor::ArrowOfKey(Qt::Key_Left), Arrow::Left);
    EXPECT_EQ(editor::ArrowOfKey(Qt::Key_Down), Arrow::Down);
    EXPECT_FALSE(editor::ArrowOfKey(Qt::Key_Delete).has_value());
}

}  // namespace
