/*
 * Checks where a skin caption lands inside its client rectangle, first as numbers and then as
 * pixels. The first three tests call ComputeSkinTextLayout and compare the rectangle and flags it
 * returns; the last one draws through LayoutSkinText and, by way of InkOf, looks at the box of
 * inked pixels. Where a height matters, the painter and the metrics both use the font from
 * TestFont, since the limits are worked out from it.
 */
#include "runtime/draw/skin_text.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <limits>

using namespace draw;

namespace {

// The same numbers serve both axes. ODD matches none of the four modes: a button then gets the
// whole client rectangle with no offset, while a static text falls back to left and top with both
// offsets applied.
enum { DEF = 0, NEAR = 1, FAR = 2, CENTER = 3, ODD = 7 };  // LEFT/TOP, RIGHT/BOTTOM

// The size is in pixels, so line heights do not change with the screen's resolution.
QFont TestFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    return font;
}

// Client (10, 20)-(110, 60); offsets 5 across and 3 down.
const QRect kClient(10, 20, 100, 40);
constexpr int kHo = 5, kVo = 3;
// Qt::AlignVertical_Mask also holds AlignBaseline, which shares its bit with TextSingleLine.
constexpr int kVertical = Qt::AlignTop | Qt::AlignBottom | Qt::AlignVCenter;

// Right and bottom are one past the last pixel, unlike QRect::right() and bottom(). kClient
// becomes (10,20)-(110,60), although kClient.right() is 109.
struct Edges {
    int l, t, r, b;
    friend bool operator==(const Edges&, const Edges&) = default;
};
Edges EdgesOf(const QRect& r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }
std::ostream& operator<<(std::ostream& os, const Edges& e)
{
    return os << "(" << e.l << "," << e.t << ")-(" << e.r << "," << e.b << ")";
}

struct SingleLineCase {
    SkinTextKind kind;
    int hor, ver;
    Edges rect;
    int hAlign, vAlign;
};

TEST(LayoutSkinText, SingleLineModesOffsetsAndDefaults)
{
    using K = SkinTextKind;
    // A near mode moves the left or top edge inward (10 + 5 = 15), a far mode the right or bottom
    // edge (110 - 5 = 105). Centring still moves the near edge, so with an offset of 5 the text
    // centres between 15 and 110, not 10 and 110.
    const SingleLineCase cases[] = {
        {K::Button, NEAR, NEAR, {15, 23, 110, 60}, Qt::AlignLeft, Qt::AlignTop},
        {K::Button, FAR, FAR, {10, 20, 105, 57}, Qt::AlignRight, Qt::AlignBottom},
        {K::Button, CENTER, CENTER, {15, 23, 110, 60}, Qt::AlignHCenter, Qt::AlignVCenter},
        {K::Button, DEF, DEF, {15, 23, 110, 60}, Qt::AlignHCenter, Qt::AlignVCenter},
        {K::Button, ODD, ODD, {10, 20, 110, 60}, Qt::AlignLeft, Qt::AlignTop},
        {K::Static, DEF, DEF, {15, 23, 110, 60}, Qt::AlignLeft, Qt::AlignTop},
        {K::Static, ODD, ODD, {15, 23, 110, 60}, Qt::AlignLeft, Qt::AlignTop},
        {K::Static, FAR, CENTER, {10, 23, 105, 60}, Qt::AlignRight, Qt::AlignVCenter},
    };
    QImage surface(200, 100, QImage::Format_ARGB32_Premultiplied);
    QPainter dc(&surface);
    dc.setFont(TestFont());
    for (const auto& c : cases) {
        const SkinTextLayout layout =
            ComputeSkinTextLayout(&dc, kClient, "Caption", false, c.hor, kHo, c.ver, kVo, c.kind);
        SCOPED_TRACE(::testing::Message() << "kind " << int(c.kind) << " hor " << c.hor << " ver " << c.ver);
        EXPECT_EQ(EdgesOf(layout.rect), c.rect);
        EXPECT_EQ(layout.flags & Qt::AlignHorizontal_Mask, c.hAlign);
        EXPECT_EQ(layout.flags & kVertical, c.vAlign);
        EXPECT_TRUE(layout.flags & Qt::TextSingleLine);
        EXPECT_FALSE(layout.flags & Qt::TextWordWrap);
    }
}

TEST(LayoutSkinText, NegativeOffsetsMoveTheOtherWay)
{
    QImage surface(200, 100, QImage::Format_ARGB32_Premultiplied);
    QPainter dc(&surface);
    // A far offset is subtracted from its edge, so -4 pushes the right edge out to 114 and -2 the
    // bottom edge to 62.
    const SkinTextLayout layout =
        ComputeSkinTextLayout(&dc, kClient, "x", false, FAR, -4, FAR, -2, SkinTextKind::Static);
    EXPECT_EQ(EdgesOf(layout.rect), (Edges{10, 20, 114, 62}));
    // However large, an offset moves its edge the way it says and never wraps around.
    const int huge = std::numeric_limits<int>::max();
    // -huge - 1 is the smallest int and its negation does not fit in an int, so plain int
    // arithmetic would overflow here, as 10 + huge would in the near case below.
    const SkinTextLayout far = ComputeSkinTextLayout(&dc, kClient, "x", false, FAR, -huge - 1, FAR, -huge - 1,
                                                     SkinTextKind::Static);
    EXPECT_EQ(far.rect.left(), 10);
    EXPECT_GT(far.rect.left() + far.rect.width(), 110);
    EXPECT_GT(far.rect.top() + far.rect.height(), 60);
    const SkinTextLayout near = ComputeSkinTextLayout(&dc, kClient, "x", false, NEAR, huge, NEAR, huge,
                                                      SkinTextKind::Static);
    EXPECT_GT(near.rect.left(), 110);
    EXPECT_GT(near.rect.top(), 60);
}

const QString kLongText = QStringLiteral("one two three four five six seven eight nine ten eleven");

TEST(LayoutSkinText, WrappedTextIsMeasuredForBottomAndCenter)
{
    QImage surface(200, 100, QImage::Format_ARGB32_Premultiplied);
    QPainter dc(&surface);
    dc.setFont(TestFont());
    const QFontMetrics fm(TestFont());
    const QRect narrow(10, 20, 60, 40);  // (10, 20)-(70, 60)

    // The bottom is 60 - 3 = 57 and the top is placed one measured text height above it. The flags
    // then say top, since the rectangle already has the text's own height.
    const SkinTextLayout bottom =
        ComputeSkinTextLayout(&dc, narrow, kLongText, true, NEAR, 0, FAR, kVo, SkinTextKind::Button);
    EXPECT_TRUE(bottom.flags & Qt::TextWordWrap);
    EXPECT_EQ(bottom.flags & kVertical, Qt::AlignTop);
    const Edges b = EdgesOf(bottom.rect);
    const int measured = b.b - b.t;
    EXPECT_EQ(b.b, 57);
    EXPECT_GE(measured, 3 * fm.height());  // several lines, not one
    EXPECT_EQ(measured, dc.boundingRect(QRect(10, 20, 60, 37), Qt::TextWordWrap, kLongText).height());

    // Centre: the top grows by half the spare height, truncated toward zero; here the text
    // is taller than the rectangle, so it rises above it.
    const SkinTextLayout centre =
        ComputeSkinTextLayout(&dc, narrow, kLongText, true, NEAR, 0, CENTER, kVo, SkinTextKind::Button);
    const Edges c = EdgesOf(centre.rect);
    // The space runs from 23 to 60. With a measured height of 70, for example, spare is -33, half
    // of it is -16 and the top lands on 7; rounding down would give 6.
    const int spare = (60 - 23) - measured;
    ASSERT_LT(spare, 0);
    EXPECT_EQ(c.t, 23 + spare / 2);
    EXPECT_EQ(c.b, 60);

    // A short wrapped text is centred in the space that is left.
    const SkinTextLayout shortCentre =
        ComputeSkinTextLayout(&dc, narrow, "one", true, NEAR, 0, DEF, 0, SkinTextKind::Button);
    EXPECT_EQ(shortCentre.rect.top(), 20 + (40 - fm.height()) / 2);
    // Wrapped TOP keeps the offset top.
    const SkinTextLayout top =
        ComputeSkinTextLayout(&dc, narrow, kLongText, true, NEAR, 0, NEAR, kVo, SkinTextKind::Static);
    EXPECT_EQ(top.rect.top(), 23);
}

// Draws the text black on white over an opaque red background setting and returns the box
// of inked pixels; fails if any background was painted.
QRect InkOf(const QRect& client, const QString& text, bool wrap, int hor, int ho, int ver, int vo,
            SkinTextKind kind)
{
    QImage surface(200, 120, QImage::Format_RGB32);
    surface.fill(Qt::white);
    {
        // The painter lives in its own block so that it has finished with the image before the
        // pixels are read.
        QPainter dc(&surface);
        dc.setFont(TestFont());
        dc.setPen(Qt::black);
        dc.setBackground(Qt::red);
        dc.setBackgroundMode(Qt::OpaqueMode);
        LayoutSkinText(&dc, client, text, wrap, hor, ho, ver, vo, kind);
    }
    QRect ink;
    for (int y = 0; y < surface.height(); ++y)
        for (int x = 0; x < surface.width(); ++x) {
            const QRgb p = surface.pixel(x, y);
            // Black text smoothed onto white gives greys, where red and blue are equal; the red
            // background would show 255 against 0.
            EXPECT_EQ(qRed(p), qBlue(p)) << "background painted at " << x << "," << y;
            if ((p & 0xFFFFFF) != 0xFFFFFF)
                ink |= QRect(x, y, 1, 1);
        }
    return ink;
}

TEST(LayoutSkinText, DrawsWhereTheModesSay)
{
    using K = SkinTextKind;
    const QFontMetrics fm(TestFont());
    // Single lines: left/top, right/bottom, centred.
    const QRect lt = InkOf(kClient, "Caption", false, NEAR, kHo, NEAR, kVo, K::Static);
    EXPECT_GE(lt.left(), 15);
    EXPECT_LE(lt.left(), 17);
    EXPECT_GE(lt.top(), 23);
    EXPECT_LE(lt.bottom(), 23 + fm.height());

    const QRect rb = InkOf(kClient, "Caption", false, FAR, kHo, FAR, kVo, K::Static);
    // The right edge 110 - 5 = 105 is exclusive, so 104 is the last column that may hold ink. The
    // lower limit leaves room for blank space beside the last letter.
    EXPECT_LE(rb.right(), 104);
    EXPECT_GE(rb.right(), 101);
    EXPECT_LE(rb.bottom(), 56);
    EXPECT_GE(rb.top(), 57 - fm.height());

    const QRect cc = InkOf(kClient, "Caption", false, DEF, 0, DEF, 0, K::Button);
    EXPECT_NEAR(cc.center().x(), 60, 2);
    EXPECT_NEAR(cc.center().y(), 40, 4);

    // Wrapped: several lines, ending at the bottom edge less the offset.
    const QRect narrow(10, 0, 60, 100);
    const QRect wb = InkOf(narrow, kLongText, true, NEAR, 0, FAR, kVo, K::Button);
    // The ink is shorter than three full lines, as the last word has no descender and the first
    // line has blank rows above its letters; hence the slack.
    EXPECT_GE(wb.height(), 3 * fm.height() - fm.descent() - 4);
    EXPECT_LE(wb.bottom(), 96);
    EXPECT_GE(wb.bottom(), 96 - fm.descent() - 2);
    EXPECT_LE(wb.right(), 69);
    const QRect wc = InkOf(narrow, kLongText, true, NEAR, 0, CENTER, 0, K::Button);
    EXPECT_NEAR(wc.center().y(), 50, fm.height() / 2 + 1);
    const QRect wt = InkOf(narrow, kLongText, true, NEAR, 0, DEF, 0, K::Static);
    EXPECT_LE(wt.top(), fm.ascent());
}

}  // namespace
