/*
 * Checks the creation table, which says for each control kind whether it has a skin control or
 * only a placeholder. The first test asks it about a fixed set of kinds that must have their own
 * control, then checks that ImagesFor passes on only the normal and disabled images when asked for
 * those. The second collects the placeholder entries from the table itself, puts one of each in a
 * window and reads one pixel inside each, so it follows the table when an entry changes.
 */
#include "runtime/controls/control_factory.h"
#include "runtime/controls/placeholder.h"
#include "skin/kinds.h"

#include "control_fixture.h"

using namespace runtime;
using namespace testskin;
using skin::ControlKind;

namespace {

TEST(CreationTable, KindsWithASkinControlAndTheWindowImagesHandedOver)
{
    for (ControlKind kind : {ControlKind::PushButton, ControlKind::Check, ControlKind::Radio,
                             ControlKind::Static, ControlKind::Edit, ControlKind::ComboBox,
                             ControlKind::SliderEx, ControlKind::ScrollBarEx, ControlKind::Thumbnail,
                             ControlKind::Spin, ControlKind::Slider, ControlKind::Progress, ControlKind::HotKey,
                             ControlKind::IpAddress})
        EXPECT_FALSE(CreationOf(kind).isPlaceholder) << skin::KeywordOf(kind);

    // Four different addresses are enough here: the checks compare pointers, so each one tells
    // which slot it came from.
    const StateImages all{reinterpret_cast<const draw::Image*>(1), reinterpret_cast<const draw::Image*>(2),
                          reinterpret_cast<const draw::Image*>(3), reinterpret_cast<const draw::Image*>(4)};
    const StateImages nd = ImagesFor(skin::kNormalDisabledImages, all);
    EXPECT_EQ(nd.normal, all.normal);
    EXPECT_EQ(nd.highlight, nullptr);
    EXPECT_EQ(nd.selected, nullptr);
    EXPECT_EQ(nd.disabled, all.disabled);
}

class PlaceholderTest : public ControlTest {};

TEST_F(PlaceholderTest, KindsWithoutASkinControlShowTheArtworkUnderThem)
{
    auto record = MakeWindow(u"IDW_HOST", folder.Save("n.bmp", PositionImage(300, 200, 6)),
                             folder.Save("base.bmp", SolidImage(300, 200, kBase)));
    std::vector<ControlKind> kinds;
    for (const ControlCreation& entry : CreationTable())
        if (entry.isPlaceholder)
            kinds.push_back(entry.kind);
    // With no placeholder left the loops below would check nothing, so the test reports a skip,
    // not a pass.
    if (kinds.empty())
        GTEST_SKIP() << "every kind has its skin control";
    int i = 0;
    for (ControlKind kind : kinds) {
        auto record2 = skin::CreateDefaultRecord(kind);
        // Each rectangle is 20 x 10 and starts where the last one ended, so none overlap: i = 1
        // gives {30, 20, 50, 30}.
        record2->Rect = {10 + 20 * i, 10 + 10 * i, 30 + 20 * i, 20 + 10 * i};
        record.controls.push_back(std::move(record2));
        ++i;
    }
    Open(record);
    ASSERT_EQ(host->GetLastCreateError(), 0);
    ASSERT_EQ(host->Children().size(), kinds.size());
    for (size_t k = 0; k < kinds.size(); ++k) {
        auto* placeholder = Child<CSkinPlaceholder>(k);
        ASSERT_NE(placeholder, nullptr) << skin::KeywordOf(kinds[k]);
        EXPECT_EQ(placeholder->kind(), kinds[k]);
        const QPoint at = placeholder->geometry().topLeft() + QPoint(3, 4);
        // The artwork's colour encodes its position, so a shifted image fails too: for k = 1 the
        // point is (33, 24) and the colour qRgb(33, 24, 6). HtmlCtrl is the exception and shows
        // the base image.
        const QRgb expected = kinds[k] == ControlKind::HtmlCtrl ? kBase.rgb() : qRgb(at.x(), at.y(), 6);
        EXPECT_EQ(Render(host.get()).pixel(at), expected) << skin::KeywordOf(kinds[k]);
    }
}

}  // namespace
