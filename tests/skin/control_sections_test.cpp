// Control sections read from text that is not a whole skin file (what the editor's clipboard
// carries): the file's rules, without the need for a window section.
#include "skin/model_compare.h"
#include "skin/reader.h"
#include "skin/writer.h"
#include "skin_test_util.h"

#include <gtest/gtest.h>

using namespace skin;

namespace {

// Every line gets CRLF, the last one too, so an empty string in the list becomes a bare CRLF,
// which is the blank line that ends a section.
std::u16string Lines(std::initializer_list<std::u16string_view> lines)
{
    std::u16string s;
    for (std::u16string_view l : lines) {
        s += l;
        s += u"\r\n";
    }
    return s;
}

}  // namespace

TEST(ControlSections, EveryKindReadsBackAsTheWriterWroteIt)
{
    auto window = std::make_unique<WindowRecord>();
    window->IDs = u"IDW_SOURCE";
    int seed = 1;
    for (ControlKind kind : AllControlKinds()) {
        std::unique_ptr<ControlRecord> r = CreateDefaultRecord(kind);
        skintest::FillRecord(kind, *r, seed++);
        // The name is set after FillRecord, so whatever the fill left in IDs gives way to one made
        // from the kind's own keyword.
        r->IDs = u"IDC_" + FromUtf8(KeywordOf(kind));
        window->controls.push_back(std::move(r));
    }
    const std::u16string text = SkinFileText({SnapshotOf(*window)});
    const ControlSections read = ReadControlSections(text);
    // Must stop the test on a mismatch, because the loop below uses one index for both lists.
    ASSERT_EQ(read.controls.size(), window->controls.size());
    for (std::size_t i = 0; i < read.controls.size(); ++i)
        EXPECT_TRUE(SameRecord(*read.controls[i], *window->controls[i])) << i;
    EXPECT_EQ(read.unknownSections, 0u);
    EXPECT_FALSE(read.overLimit);
}

TEST(ControlSections, SectionsOfAnyWindowWithoutTheirWindowFromTheFirstLine)
{
    // Three sections become controls: IDC_GO, IDC_E and IDC_LAST. The one without a Type and the
    // one of type window are passed over without being counted as unknown. Keys match in either
    // case ("type=EDIT" works), but the type value must match exactly, so "pushbutton" and "
    // STATIC" do not.
    const ControlSections read = ReadControlSections(Lines({
        u"[IDW_ELSEWHERE_3]", u"Type=PUSHBUTTON", u"IDs=IDC_GO", u"Rect=1,2,30,40", u"Tag=\" x \"", u"",
        u"[Version]", u"Major=4", u"",
        u"[IDW_W]", u"Type=window", u"IDs=IDW_W", u"",
        u"[NO_UNDERSCORE]", u"type=EDIT", u"IDs=IDC_E", u"isuppercase=1", u"Rect=5,5", u"",
        u"[IDW_W_0]", u"Type=WIDGET", u"IDs=IDC_W", u"",
        u"[IDW_W_1]", u"Type= STATIC", u"IDs=IDC_SPACE", u"",
        u"[IDW_W_2]", u"Type=WIDGET", u"",
        u"[IDW_W_3]", u"Type=pushbutton", u"",
        u"[IDW_W_4]", u"Type=STATIC", u"IDs=IDC_LAST", u"Caption=a=b",
    }));
    ASSERT_EQ(read.controls.size(), 3u);
    const auto& go = As<ControlKind::PushButton>(*read.controls[0]);
    EXPECT_EQ(go.IDs, u"IDC_GO");
    EXPECT_EQ(go.Rect, (SkinRect{1, 2, 30, 40}));
    EXPECT_EQ(go.Tag, u" x ");
    const auto& edit = As<ControlKind::Edit>(*read.controls[1]);
    EXPECT_EQ(edit.IsUpperCase, 1) << "compared without regard to case, as in a file";
    EXPECT_EQ(edit.Rect, (SkinRect{5, 5, 0, 0}));
    const auto& last = As<ControlKind::Static>(*read.controls[2]);
    // The value stops at the second equals sign, so "a=b" reads as "a".
    EXPECT_EQ(last.Caption, u"a") << "the text ends the last section";
    // "WIDGET" twice, " STATIC" and "pushbutton": by the file's rules no kind.
    EXPECT_EQ(read.unknownSections, 4u);
    // Sections are counted but names are listed once, in order of first appearance: four unknown
    // sections give three names. The space before STATIC is kept.
    EXPECT_EQ(read.unknownTypes, (std::vector<std::u16string>{u"WIDGET", u" STATIC", u"pushbutton"}));
}

TEST(ControlSections, AByteOrderMarkFirstAndTheLimit)
{
    // The mark stands directly before the first bracket and must not hide that section, so all
    // five controls are expected.
    std::u16string text = u"\uFEFF";
    for (int i = 0; i < 5; ++i)
        text += Lines({u"[W_" + FormatInt(i) + u"]", u"Type=SPIN", u"IDs=IDC_S" + FormatInt(i), u""});
    EXPECT_EQ(ReadControlSections(text).controls.size(), 5u);
    // With five sections and a limit of 3, the first three are kept and the rest only set
    // overLimit. A limit equal to the number of controls is not exceeded.
    const ControlSections three = ReadControlSections(text, 3);
    ASSERT_EQ(three.controls.size(), 3u);
    EXPECT_EQ(three.controls[2]->IDs, u"IDC_S2");
    EXPECT_TRUE(three.overLimit);
    EXPECT_FALSE(ReadControlSections(text, 5).overLimit);
}

TEST(ControlSections, TextThatIsNoSkinText)
{
    // Empty text, unclosed brackets, missing keys and long runs of one character must all simply
    // return. The bound is one control rather than none because the last text does hold a readable
    // section.
    for (const std::u16string& text :
         {std::u16string(), std::u16string(u"Hello, world\r\n"), std::u16string(u"["), std::u16string(u"[X]\r\n"),
          std::u16string(u"[X]\r\nType="), std::u16string(300000, u'['), std::u16string(1000, u'\0'),
          std::u16string(u"[X]\nType=PUSHBUTTON\nIDs=A\n\n[Y]\nType=STATIC\n")}) {
        const ControlSections read = ReadControlSections(text);
        EXPECT_LE(read.controls.size(), 1u);
    }
    // Only a line starting with CR ends a section: with LF alone the second section's lines
    // are keys of the first, as in a file.
    const ControlSections lf = ReadControlSections(u"[X]\nType=PUSHBUTTON\nIDs=A\n\n[Y]\nType=STATIC\n");
    ASSERT_EQ(lf.controls.size(), 1u);
}
