/*
 * Checks that the writer and the reader agree, by writing a model, reading it back and comparing
 * the two. One test stays in memory, one goes through the disk and the shared model, and the last
 * covers values that writing changes on purpose. BuildModel supplies the first two with every
 * control kind.
 */
#include "skin/model_compare.h"
#include "skin/reader.h"
#include "skin/writer.h"
#include "skin_test_util.h"

#include <gtest/gtest.h>

using namespace skin;
using skintest::TempDir;
using skintest::U16;

namespace {

// Two windows holding every kind twice: once with every field away from its default (so every
// conditional key is written) and once with the defaults.
void BuildModel(SkinModel& m)
{
    for (int wi = 0; wi < 2; ++wi) {
        auto w = std::make_unique<WindowRecord>();
        w->IDs = wi == 0 ? u"IDW_MAIN" : u"IDW_SECOND_WND";
        w->BkN = u"n.bmp";
        w->BkH = u"h.bmp";
        w->BkS = u"s.bmp";
        w->BkD = u"d.bmp";
        w->BkNo = u"base.bmp";
        w->IsUseMaskColor = 1;
        // Differs between the windows, so mixing them up would show in the comparison.
        w->MaskColor = MakeColour(10 + wi, 20, 30);
        w->IsResizing = 1;
        w->ResizingPtX = 200;
        w->ResizingPtY = -5;
        WindowRecord& added = m.AppendWindow(std::move(w));
        int seed = 1;
        for (ControlKind kind : AllControlKinds()) {
            for (int filled = 0; filled < 2; ++filled) {
                std::unique_ptr<ControlRecord> r = CreateDefaultRecord(kind);
                // The seed advances with each filled record, so records of different kinds are not
                // filled from the same one.
                if (filled)
                    skintest::FillRecord(kind, *r, seed++);
                // Set after filling, so this name stands whatever FillRecord stored. The last
                // digit tells the default record (0) from the filled one (1).
                r->IDs = u"IDC_" + FromUtf8(KeywordOf(kind)) + FormatInt(filled);
                added.controls.push_back(std::move(r));
            }
        }
    }
}

}  // namespace

TEST(RoundTrip, WriteThenReadGivesTheSameModel)
{
    SkinModel original;
    BuildModel(original);
    SkinTextStats stats;
    const std::u16string text = SkinFileText(SnapshotOf(original), {}, &stats);
    // A cut line would lose text, so this rules that out before the models are compared.
    EXPECT_EQ(stats.cutLines, 0);
    SkinModel back;
    ParseSkinText(text, back);
    // An empty string means that no difference was found.
    EXPECT_EQ(FirstDifference(original, back), "");
    // And the second generation writes the very same file.
    EXPECT_EQ(SkinFileText(SnapshotOf(back)), text);
}

TEST(RoundTrip, ThroughTheDiskAndOpenSkinFile)
{
    TempDir dir;
    SkinModel original;
    BuildModel(original);
    const std::u16string path = U16(dir / "round.ui");
    ASSERT_EQ(WriteSkinFile(path, SnapshotOf(original), u""), WriteResult::Ok);
    ASSERT_EQ(OpenSkinFile(path, true), 0);
    EXPECT_EQ(FirstDifference(original, TheSkinModel()), "");
    // OpenSkinFile loaded the shared model, so it is emptied for later tests.
    ClearSkinModel();
}

TEST(RoundTrip, FlagsAndImagesComeBackInTheirWrittenForm)
{
    SkinModel original;
    auto w = std::make_unique<WindowRecord>();
    w->IDs = u"IDW_MAIN";
    WindowRecord& win = original.AppendWindow(std::move(w));
    auto r = CreateDefaultRecord(ControlKind::Radio);
    auto& radio = As<ControlKind::Radio>(*r);
    // Any non-zero flag is written as 1, so 42 does not come back.
    radio.IsGroup = 42;
    radio.MaskBmp = u"C:\\art\\mask.bmp";
    // Both image paths lose their folders, with either separator.
    radio.BKCN = u"/art/checked.bmp";
    radio.UseToolTip = 0;
    radio.ToolTips = u"dropped: UseToolTip is off";
    win.controls.push_back(std::move(r));

    SkinModel back;
    // ToolTips is left out of the text while UseToolTip is 0, so it reads back as its empty
    // default.
    ParseSkinText(SkinFileText(SnapshotOf(original)), back);
    const auto& got = As<ControlKind::Radio>(*back.windows().at(0)->controls.at(0));
    EXPECT_EQ(got.IsGroup, 1);
    EXPECT_EQ(got.MaskBmp, u"mask.bmp");
    EXPECT_EQ(got.BKCN, u"checked.bmp");
    EXPECT_EQ(got.ToolTips, u"");
}
