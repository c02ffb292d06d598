// The geometry of aligning, sizing and distributing controls, as one table.

#include "editor/control_editing/arrange.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using editor::Arrange;

// One row: the rectangles, the index in them of the one the others follow, and the result. The
// result keeps the order of the input, even where distributing works through the rectangles by
// position.
struct Case {
    const char* name;
    Arrange arrange;
    std::vector<QRect> in;
    std::size_t reference;
    std::vector<QRect> out;
};

// Prints x, y and size in the form the table is written in. QRect's own right() and bottom() are
// one less than x + width and y + height, so printing them would not match the rows.
std::string Show(const std::vector<QRect>& rects)
{
    std::string s;
    for (const QRect& r : rects)
        s += "(" + std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
             std::to_string(r.height()) + ") ";
    return s;
}

TEST(Arrange, TheTableOfArrangements)
{
    // In x, a covers 10 to 50, b 70 to 90 and c 30 to 90; in y, 10 to 30, 35 to 65 and 80 to 90.
    // Right edges meeting at a's 50 put c at 50 - 60 = -10, so a negative position is a valid
    // result and is not held at 0.
    const QRect a(10, 10, 40, 20), b(70, 35, 20, 30), c(30, 80, 60, 10);
    // Distributing shares out the span less the summed sizes. With a remainder: 61 - 30 leaves 31,
    // the gaps are 16 and 15, and the middle one starts at 10 + 16 = 26. With the narrow control
    // after wide ones, 200 - 390 = -190 over three gaps is about -63 each: the second starts at
    // 137, and the third, due near 114, would end past 200 and is held at 200 - 120 = 80. In the
    // vertical row the gaps are -69, so the second, due at 5 - 69 = -64, is held at 0.
    const std::vector<Case> cases = {
        {"left to the reference", Arrange::AlignLeft, {a, b, c}, 1, {{70, 10, 40, 20}, b, {70, 80, 60, 10}}},
        {"right edges meet", Arrange::AlignRight, {a, b, c}, 0, {a, {30, 35, 20, 30}, {-10, 80, 60, 10}}},
        {"top", Arrange::AlignTop, {a, b, c}, 2, {{10, 80, 40, 20}, {70, 80, 20, 30}, c}},
        {"bottom", Arrange::AlignBottom, {a, b, c}, 1, {{10, 45, 40, 20}, b, {30, 55, 60, 10}}},
        {"horizontal centres", Arrange::CentreHorizontally, {a, b}, 0, {a, {20, 35, 20, 30}}},
        {"vertical centres", Arrange::CentreVertically, {a, b}, 1, {{10, 40, 40, 20}, b}},
        {"odd sizes centre without drift", Arrange::CentreHorizontally, {{0, 0, 5, 5}, {0, 0, 2, 2}}, 0,
         {{0, 0, 5, 5}, {1, 0, 2, 2}}},
        {"same width keeps the corner", Arrange::SameWidth, {a, b}, 1, {{10, 10, 20, 20}, b}},
        {"same height", Arrange::SameHeight, {a, b}, 1, {{10, 10, 40, 30}, b}},
        {"same size", Arrange::SameSize, {a, b, c}, 2, {{10, 10, 60, 10}, {70, 35, 60, 10}, c}},
        {"zero width aligns and sizes", Arrange::AlignRight, {{5, 5, 0, 10}, {20, 0, 10, 10}}, 1,
         {{30, 5, 0, 10}, {20, 0, 10, 10}}},
        {"zero width reference", Arrange::SameWidth, {{5, 5, 0, 10}, {20, 0, 10, 10}}, 0,
         {{5, 5, 0, 10}, {20, 0, 0, 10}}},
        {"one rectangle: nothing", Arrange::AlignLeft, {a}, 0, {a}},
        {"distribute: equal gaps, ends stay", Arrange::DistributeHorizontally,
         {{0, 0, 10, 5}, {100, 0, 10, 5}, {15, 9, 20, 5}}, 0, {{0, 0, 10, 5}, {100, 0, 10, 5}, {45, 9, 20, 5}}},
        {"distribute: the remainder goes to the first gaps", Arrange::DistributeVertically,
         {{0, 0, 5, 10}, {0, 20, 5, 10}, {0, 51, 5, 10}}, 2, {{0, 0, 5, 10}, {0, 26, 5, 10}, {0, 51, 5, 10}}},
        {"distribute: two rectangles, nothing moves", Arrange::DistributeHorizontally, {a, b}, 0, {a, b}},
        {"distribute: overlapping share the overlap out", Arrange::DistributeHorizontally,
         {{0, 0, 30, 5}, {10, 0, 30, 5}, {20, 0, 30, 5}}, 0, {{0, 0, 30, 5}, {10, 0, 30, 5}, {20, 0, 30, 5}}},
        {"distribute: crowded to one side", Arrange::DistributeHorizontally,
         {{0, 0, 10, 5}, {12, 0, 10, 5}, {14, 0, 10, 5}, {90, 0, 10, 5}}, 0,
         {{0, 0, 10, 5}, {30, 0, 10, 5}, {60, 0, 10, 5}, {90, 0, 10, 5}}},
        // Overlapping more than the span holds: the gaps go below zero, and no control is set
        // down beyond the span the selection covers (a frame and what lies in it, all selected).
        {"distribute: a narrow control after wide ones stays before the span's end", Arrange::DistributeHorizontally,
         {{0, 0, 200, 100}, {10, 10, 40, 20}, {60, 10, 120, 20}, {150, 40, 30, 20}}, 0,
         {{0, 0, 200, 100}, {137, 10, 40, 20}, {80, 10, 120, 20}, {170, 40, 30, 20}}},
        {"distribute: a wide control after narrow ones stays after the span's start", Arrange::DistributeVertically,
         {{0, 0, 5, 5}, {0, 1, 5, 5}, {0, 2, 5, 200}, {0, 3, 5, 200}}, 0,
         {{0, 0, 5, 5}, {0, 0, 5, 5}, {0, 0, 5, 200}, {0, 3, 5, 200}}},
        {"distribute: same starts keep their order", Arrange::DistributeHorizontally,
         {{0, 0, 10, 5}, {0, 0, 10, 5}, {50, 0, 10, 5}}, 0, {{0, 0, 10, 5}, {25, 0, 10, 5}, {50, 0, 10, 5}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const std::vector<QRect> out = editor::ArrangeRects(k.arrange, k.in, k.reference);
        // Whole rectangles are compared, so a row also fails if an arrangement touches the other
        // axis or moves the reference.
        EXPECT_EQ(out, k.out) << Show(out) << " wanted " << Show(k.out);
    }
}

TEST(Arrange, EveryArrangementHasItsTextAndLeavesTooFewAlone)
{
    for (const Arrange arrange : editor::kArrangements) {
        EXPECT_FALSE(editor::ArrangeText(arrange).isEmpty());
        // One rectangle fewer than the arrangement needs, which must come back unchanged.
        // MinimumCount has to be at least 1 for every arrangement, or the count here would drop
        // below zero.
        const std::vector<QRect> few(editor::MinimumCount(arrange) - 1, QRect(3, 4, 5, 6));
        EXPECT_EQ(editor::ArrangeRects(arrange, few, 0), few);
    }
}

TEST(Arrange, AControlBeyondAWidgetsRangeKeepsTheEdgesTheArrangementLeftAlone)
{
    // The full range of int: the width kMax - kMin does not fit in an int, so this control cannot
    // be carried through a QRect and back without loss.
    constexpr int kMax = INT32_MAX, kMin = INT32_MIN;
    // As the canvas shows it: brought into a widget's range.
    const skin::SkinRect held{kMin, 5, kMax, 29};
    // The vertical edges survive as they are (5, and 29 - 5 = 24 high), while the horizontal ones
    // are cut to -16777215 and -16777215 + 33554430 = 16777215.
    const QRect shown(-16777215, 5, 33554430, 24);
    struct Case {
        const char* name;
        QRect placed;
        skin::SkinRect expected;
    };
    // An edge that placed shares with shown keeps the held value; one that differs takes the
    // placed value. Moving down by 45 turns 5 and 29 into 50 and 74 and leaves kMin and kMax. A
    // height of 40 changes only the bottom, to 5 + 40 = 45. Moving sideways changes left and right
    // together, so both extremes give way to the shown width.
    const Case cases[] = {
        {"left alone", shown, held},
        {"moved down", shown.translated(0, 45), {kMin, 50, kMax, 74}},
        {"made higher", QRect(shown.topLeft(), QSize(shown.width(), 40)), {kMin, 5, kMax, 45}},
        {"moved sideways", QRect(10, 5, 33554430, 24), {10, 5, 10 + 33554430, 29}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taking placed alone would write the cut edges into the record even when nothing moved,
        // which is what the first row guards against.
        EXPECT_EQ(editor::ArrangedRect(held, shown, c.placed), c.expected);
    }
}

}  // namespace
