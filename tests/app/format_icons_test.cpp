// The Format toolbar's pictures: each arrangement its own, the guide of an alignment on the
// side it names.

#include "app/format_icons.h"

#include <gtest/gtest.h>

#include <set>

using editor::Arrange;

namespace {

// The alpha test comes first because a fully transparent pixel also reads as red, green and blue
// 0, so colour alone would take empty background for the guide.
bool IsGuide(QRgb pixel) { return qAlpha(pixel) == 255 && qRed(pixel) == 0 && qGreen(pixel) == 0 && qBlue(pixel) == 0; }

// Whether the column (or row) `at` is black from pixel 1 to 14.
bool GuideAlong(const QImage& image, bool column, int at)
{
    // A single pixel that is not opaque black ends the search, so a dashed line or a drawing that
    // merely touches this column or row does not count as a guide.
    for (int i = 1; i < app::kFormatIconSize - 1; ++i)
        if (!IsGuide(column ? image.pixel(at, i) : image.pixel(i, at)))
            return false;
    return true;
}

}  // namespace

TEST(FormatIcons, EachAlignmentHasItsGuideOnTheSideItNames)
{
    const struct {
        Arrange arrange;
        bool column;
        // The x of a column, or the y of a row when `column` is false. On a 16 pixel picture 1 and
        // 14 mirror each other, since 15 - 1 = 14.
        int at;
    } cases[] = {
        {Arrange::AlignLeft, true, 1},          {Arrange::AlignRight, true, 14},
        {Arrange::AlignTop, false, 1},          {Arrange::AlignBottom, false, 14},
        {Arrange::CentreHorizontally, true, 7}, {Arrange::CentreVertically, false, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(editor::ArrangeText(c.arrange).toStdString());
        const QImage image = app::ArrangeImage(c.arrange);
        // Checked with ASSERT because the pixel reads below go up to index 14 and need a picture
        // of this size.
        ASSERT_EQ(image.size(), QSize(16, 16));
        EXPECT_TRUE(GuideAlong(image, c.column, c.at));
        // and along no other edge
        for (const int other : {1, 14})
            if (other != c.at) {
                // A centred case (at 7) is checked against both 1 and 14, an edge case only
                // against the opposite edge.
                EXPECT_FALSE(GuideAlong(image, c.column, other)) << other;
            }
        // The crossing direction must be free of guides too: a black border round the whole
        // picture would satisfy the check above but fail here.
        EXPECT_FALSE(GuideAlong(image, !c.column, 1));
        EXPECT_FALSE(GuideAlong(image, !c.column, 14));
    }
}

TEST(FormatIcons, NoTwoArrangementsShareAPictureAndEveryPictureHasBothColours)
{
    std::set<QByteArray> seen;
    for (const Arrange arrange : editor::kArrangements) {
        SCOPED_TRACE(editor::ArrangeText(arrange).toStdString());
        // One fixed format makes the byte comparison fair: with 4 bytes a pixel the rows have no
        // padding, so equal bytes mean equal pictures.
        const QImage image = app::ArrangeImage(arrange).convertToFormat(QImage::Format_ARGB32);
        // The set gets its own copy of the pixels, and `second` is false when an earlier
        // arrangement already put the same bytes there.
        EXPECT_TRUE(seen.insert(QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes())).second);
        int opaque = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                opaque += qAlpha(image.pixel(x, y)) == 255;
        EXPECT_GT(opaque, 40) << "too little drawn to read at 16 by 16";
        EXPECT_LT(opaque, 16 * 16) << "the toolbar shows through around the drawing";
        const QIcon icon = app::ArrangeIcon(arrange);
        // Both sides are ARGB32 because QImage's comparison treats images of different formats as
        // unequal.
        EXPECT_EQ(icon.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32), image);
    }
}
