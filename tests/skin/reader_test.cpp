/*
 * Pins down the rules by which skin text becomes a model: how lines are split, where sections
 * start and end, how values are converted and which window a control joins. The tests build text
 * in memory, parse it into a fresh model and inspect the resulting records, so they need neither
 * files nor the shared model. Several run a table of cases through one check, where a case differs
 * from its neighbours in a line or two. The later tests cover keys whose handling depends on the
 * control kind, and one walks the field tables to reach every key.
 */
#include "skin/reader.h"

#include "skin/encodings.h"
#include "skin_test_util.h"

#include <gtest/gtest.h>

using namespace skin;
using namespace std::literals;
using skintest::SkinText;

namespace {

// Parses into a new model on each call, so nothing carries over from one case to the next.
SkinModel Parse(std::u16string_view text)
{
    SkinModel m;
    ParseSkinText(text, m);
    return m;
}

// Fetches a control as its concrete record type after checking its kind. at() throws on a bad
// index, so a missing control fails the test instead of being read out of bounds. The reference
// points into the model, which therefore has to be a named variable that outlives it.
template <ControlKind K>
const typename RecordOf<K>::type& Ctl(const SkinModel& m, std::size_t window, std::size_t control)
{
    const ControlRecord& r = *m.windows().at(window)->controls.at(control);
    EXPECT_EQ(r.kind(), K);
    return As<K>(r);
}

// A minimal window section that tests put before their controls. Its closing empty line ends the
// section, and sections named [IDW_MAIN_n] then attach to it.
const std::u16string kMain[] = {u"[IDW_MAIN]", u"Type=window", u"IDs=IDW_MAIN", u""};

}  // namespace

TEST(Reader, WindowAndControlsInFileOrder)
{
    // The control numbered 1 stands before the one numbered 0 on purpose: the order in the file
    // decides the position, not the number in the name.
    const SkinModel m = Parse(SkinText({
        u"[Version]", u"Major=4", u"",
        u"[IDW_MAIN_WND]", u"Type=window", u"IDs=IDW_MAIN_WND", u"WindowName=ignored", u"BkN=Main_N.bmp",
        u"BkNo=Main.bmp", u"IsUseMaskColor=1", u"RValue=1", u"GValue=2", u"BValue=3", u"IsResizing=1",
        u"ResizingPtX=200", u"ResizingPtY=-7", u"",
        u"[IDW_MAIN_WND_1]", u"Type=PUSHBUTTON", u"IDs=IDC_BTN_CLOSE", u"Rect=10,20,70,44", u"Caption=Close",
        u"IsVisible=0", u"ColorN=4194432", u"HorAlignMode=RIGHT", u"VerAlignMode=BOTTOM", u"HorAlig=3", u"",
        u"[IDW_MAIN_WND_0]", u"Type=STATIC", u"IDs=IDC_STA_1", u"Caption=Title", u"",
    }));
    ASSERT_EQ(m.windows().size(), 1u);
    const WindowRecord& w = *m.windows()[0];
    EXPECT_EQ(w.IDs, u"IDW_MAIN_WND");
    EXPECT_EQ(w.BkN, u"Main_N.bmp");
    EXPECT_EQ(w.BkNo, u"Main.bmp");
    // The three separate colour keys are combined into one mask colour, used here because
    // IsUseMaskColor is 1.
    EXPECT_EQ(w.MaskColor, MakeColour(1, 2, 3));
    EXPECT_EQ(w.IsResizing, 1);
    EXPECT_EQ(w.ResizingPtX, 200);
    EXPECT_EQ(w.ResizingPtY, -7);
    ASSERT_EQ(w.controls.size(), 2u);  // both attach through the last underscore
    const auto& b = Ctl<ControlKind::PushButton>(m, 0, 0);
    EXPECT_EQ(b.IDs, u"IDC_BTN_CLOSE");
    EXPECT_EQ(b.Rect, (SkinRect{10, 20, 70, 44}));
    EXPECT_EQ(b.Caption, u"Close");
    EXPECT_EQ(b.IsVisible, 0);
    // 4194432 is 0x400080. Red is in the lowest byte (0x80), green in the next (0) and blue in the
    // third (0x40).
    EXPECT_EQ(b.ColorN, MakeColour(0x80, 0, 0x40));
    EXPECT_EQ(b.HorAlignMode, HorAlign_RIGHT);
    EXPECT_EQ(b.VerAlignMode, VerAlign_BOTTOM);
    // HorAlig is kept as text, unlike HorAlignMode, whose keyword becomes a number.
    EXPECT_EQ(b.HorAlig, u"3");
    EXPECT_EQ(b.IsHSameNFont, 1) << "keys that do not appear keep their defaults";
    EXPECT_EQ(Ctl<ControlKind::Static>(m, 0, 1).Caption, u"Title");
}

TEST(Reader, KeyLineSplitting)
{
    struct Case {
        std::u16string_view line;
        std::u16string_view caption;  // after reading; "-" = the key was not recognised
    } cases[] = {
        {u"Caption=Hello", u"Hello"},
        {u"Caption=a=b", u"a"},            // text after a second '=' is not part of the value
        {u"Caption  =  spaced  ", u"spaced"},
        {u"  Caption=x", u"-"},            // a key preceded by white space is another key
        {u"caption=x", u"-"},              // keys are case-sensitive
        {u"Caption", u""},                 // no '=': the value is empty
        {u"Caption=", u""},
        {u"Caption=\tTab\t", u"Tab"},
        {u"Caption=ab\0cd"sv, u"ab"},       // the line's text stops at a NUL
    };
    for (const Case& c : cases) {
        // Built from pointer and length, so the case with a NUL inside reaches the parser whole
        // instead of being cut here.
        const std::u16string line(c.line.data(), c.line.size());
        // Caption is first set to "-". A line that is not recognised leaves that mark in place,
        // while a recognised key with no value overwrites it with empty text, so the two outcomes
        // can be told apart.
        const SkinModel m = Parse(SkinText({kMain[0], kMain[1], kMain[2], kMain[3], u"[IDW_MAIN_0]", u"Type=STATIC",
                                            u"Caption=-", line, u""}));
        EXPECT_EQ(Ctl<ControlKind::Static>(m, 0, 0).Caption, c.caption) << skin::ToUtf8(line);
    }
}

TEST(Reader, SectionAndTypeLines)
{
    struct Case {
        const char* what;
        std::u16string_view sectionLine;
        std::u16string_view typeLine;
        // Whether the window section is accepted; if not, the model must stay without windows.
        bool read;
    } cases[] = {
        {"plain", u"[IDW_A]", u"Type=window", true},
        {"two closing brackets", u"[IDW_A]]", u"Type=window", true},
        {"no closing bracket", u"[IDW_A", u"Type=window", true},
        {"trailing blanks", u"[IDW_A]  ", u"Type=window  ", true},
        {"type key in lower case", u"[IDW_A]", u"type=window", true},
        {"type key in upper case", u"[IDW_A]", u"TYPE=window", true},
        {"space after the equals sign", u"[IDW_A]", u"Type= window", false},
        {"type value is compared exactly", u"[IDW_A]", u"Type=Window", false},
        {"unknown type", u"[IDW_A]", u"Type=BUTTON", false},
        {"no type line", u"[IDW_A]", u"IDs=IDW_A", false},
        {"section line indented", u" [IDW_A]", u"Type=window", false},
    };
    for (const Case& c : cases) {
        const std::u16string s(c.sectionLine), t(c.typeLine);
        // The control section that follows tests the parsed window name too: [IDW_A_0] attaches
        // only if extra brackets and trailing blanks were handled so that the window is found as
        // IDW_A.
        const SkinModel m = Parse(SkinText({s, t, u"IDs=IDW_A", u"", u"[IDW_A_0]", u"Type=STATIC", u"IDs=S", u""}));
        EXPECT_EQ(m.windows().size(), c.read ? 1u : 0u) << c.what;
        // Guards the indexing below, since the EXPECT above does not stop the test when the count
        // is wrong.
        if (c.read && m.windows().size() == 1) {
            EXPECT_EQ(m.windows()[0]->IDs, u"IDW_A") << c.what;
            EXPECT_EQ(m.windows()[0]->controls.size(), 1u) << c.what;
        }
    }
}

TEST(Reader, SkippedSectionIsPassedOverToTheNextSectionStart)
{
    // The type must be on the line right after the section start. IDW_A has IDs there, so its
    // later Type line is not considered. IDW_C takes "[IDW_D]" as its type line and is skipped;
    // that line is then used up, so IDW_D never starts. Only IDW_B remains.
    const SkinModel m = Parse(SkinText({
        u"[IDW_A]", u"IDs=IDW_X", u"Type=window", u"IDs=IDW_Y", u"",  // second line is not "Type="
        u"[IDW_B]", u"Type=window", u"IDs=IDW_B", u"",
        u"[IDW_C]", u"[IDW_D]", u"Type=window", u"IDs=IDW_D", u"",    // "[IDW_D]" is IDW_C's type line
    }));
    ASSERT_EQ(m.windows().size(), 1u);
    EXPECT_EQ(m.windows()[0]->IDs, u"IDW_B");
}

TEST(Reader, FirstLineNeverStartsASection)
{
    // Without a byte-order mark, the section on the first line is still not read.
    const std::u16string text = u"[IDW_A]\r\nType=window\r\nIDs=IDW_A\r\n\r\n[IDW_B]\r\nType=window\r\nIDs=IDW_B\r\n";
    const SkinModel m = Parse(text);
    ASSERT_EQ(m.windows().size(), 1u);
    EXPECT_EQ(m.windows()[0]->IDs, u"IDW_B");
}

TEST(Reader, OnlyALineStartingWithCrEndsASection)
{
    // Lines of blanks or a tab, and the comment line, are treated as unknown keys and the section
    // goes on, so BkN is read. The truly empty line begins with its CR and ends the section, which
    // leaves BkH outside.
    const SkinModel m = Parse(SkinText({
        u"[IDW_MAIN]", u"Type=window", u"IDs=IDW_MAIN", u"   ", u"// a comment is an unknown key", u"\t",
        u"BkN=still.bmp", u"", u"BkH=outside.bmp",
    }));
    ASSERT_EQ(m.windows().size(), 1u);
    EXPECT_EQ(m.windows()[0]->BkN, u"still.bmp");
    EXPECT_EQ(m.windows()[0]->BkH, u"");
}

TEST(Reader, LfOnlyFileRunsSectionsTogether)
{
    // An empty line here holds only LF, so it never ends the section. The later section and Type
    // lines pass as unknown keys, while IDs is overwritten from IDW_A to IDW_B to S. BkN occurs
    // once and keeps its value.
    const std::u16string text =
        u"\uFEFF// x\n[IDW_A]\nType=window\nIDs=IDW_A\nBkN=a.bmp\n\n[IDW_B]\nType=window\nIDs=IDW_B\n\n[IDW_B_0]\n"
        u"Type=STATIC\nIDs=S\n";
    const SkinModel m = Parse(text);
    ASSERT_EQ(m.windows().size(), 1u);
    EXPECT_EQ(m.windows()[0]->IDs, u"S") << "the later IDs lines rename the one window";
    EXPECT_EQ(m.windows()[0]->BkN, u"a.bmp");
    EXPECT_TRUE(m.windows()[0]->controls.empty());
}

TEST(Reader, LongLinesAreReadIn259UnitPieces)
{
    // "Caption=" takes 8 units. With 249 more and the CR LF the line is exactly 259 and fits in
    // one piece; with 251 the piece is full before the line end.
    const std::u16string x249(249, u'x'), x251(251, u'x');
    struct Case {
        const char* what;
        std::u16string captionLine;
        std::u16string caption;
        int isVisible;  // read from the line after the caption line
        // Becomes 1 only when the tail of the long line is read as a key line of its own.
        int nowrap;
    } cases[] = {
        {"a line of exactly 259 units with its CR LF", u"Caption=" + x249, x249, 0, 0},
        // 8 + 251 = 259: the line's CR LF is read as a line of its own, an empty one, which
        // ends the section.
        {"CR LF pushed to a line of its own", u"Caption=" + x251, x251, 1, 0},
        {"the rest of a long line is a key line", u"Caption=" + x251 + u"Nowrap=1", x251, 0, 1},
    };
    for (const Case& c : cases) {
        // IsVisible=0 comes after the caption as a probe. It stays at its default of 1 if the
        // section ended early, as in the second case, and becomes 0 if reading went on.
        const SkinModel m = Parse(SkinText({kMain[0], kMain[1], kMain[2], kMain[3], u"[IDW_MAIN_0]", u"Type=STATIC",
                                            c.captionLine, u"IsDisabled=1", u"IsVisible=0", u""}));
        const auto& s = Ctl<ControlKind::Static>(m, 0, 0);
        EXPECT_EQ(s.Caption, c.caption) << c.what;
        EXPECT_EQ(s.IsVisible, c.isVisible) << c.what;
        EXPECT_EQ(s.Nowrap, c.nowrap) << c.what;
    }
}

TEST(Reader, ValueConversions)
{
    const SkinModel m = Parse(SkinText({
        kMain[0], kMain[1], kMain[2], kMain[3],
        u"[IDW_MAIN_0]", u"Type=PUSHBUTTON", u"Rect=5,6", u"IsDisabled=7x", u"Tag=\"  two words  \"", u"ColorH=abc",
        u"HorAlignMode=left", u"VerAlignMode=CENTER", u"IsVisible=", u"",
        u"[IDW_MAIN_1]", u"Type=PUSHBUTTON", u"Tag=\"\"", u"Rect=", u"HorAlignMode=CENTER", u"VerAlignMode=TOP", u"",
        u"[IDW_MAIN_2]", u"Type=PUSHBUTTON", u"Tag=x", u"",
        u"[IDW_MAIN_3]", u"Type=SPIN", u"Alignment=RIGHT", u"",
        u"[IDW_MAIN_4]", u"Type=SPIN", u"Alignment=right", u"",
    }));
    const auto& a = Ctl<ControlKind::PushButton>(m, 0, 0);
    // Numbers missing from a rectangle read as 0, so "5,6" fills only the first two.
    EXPECT_EQ(a.Rect, (SkinRect{5, 6, 0, 0}));
    // Reading a number stops at the first character that is not a digit: "7x" gives 7, and "abc"
    // below gives 0.
    EXPECT_EQ(a.IsDisabled, 7);
    // The quotes are removed but blanks inside them survive, whereas an unquoted value such as a
    // caption is trimmed.
    EXPECT_EQ(a.Tag, u"  two words  ");
    EXPECT_EQ(a.ColorH, 0u);
    EXPECT_EQ(a.HorAlignMode, HorAlign_DEFAULT) << "keywords are compared exactly";
    EXPECT_EQ(a.VerAlignMode, VerAlign_CENTER);
    EXPECT_EQ(a.IsVisible, 0) << "a value without digits reads as 0";
    const auto& b = Ctl<ControlKind::PushButton>(m, 0, 1);
    EXPECT_EQ(b.Tag, u"");
    EXPECT_EQ(b.Rect, SkinRect{});
    EXPECT_EQ(b.HorAlignMode, HorAlign_CENTER);
    EXPECT_EQ(b.VerAlignMode, VerAlign_TOP);
    // A Tag without quotes is not taken as it stands; it reads as empty.
    EXPECT_EQ(Ctl<ControlKind::PushButton>(m, 0, 2).Tag, u"");
    EXPECT_EQ(Ctl<ControlKind::Spin>(m, 0, 3).Alignment, SpinAlign_RIGHT);
    // The keyword in lower case does not match, so the alignment is UNATTACHED and not RIGHT.
    EXPECT_EQ(Ctl<ControlKind::Spin>(m, 0, 4).Alignment, SpinAlign_UNATTACHED);
}

TEST(Reader, FontsThatDoNotDecodeKeepTheirDefault)
{
    LogFont f;
    f.setHeight(-13);
    f.setFaceName(u"Tahoma");
    const std::u16string good = EncodeFont(f);
    std::u16string bad = good;
    // One wrong character is enough to make the font fail to decode.
    bad[3] = u'Z';
    const SkinModel m = Parse(SkinText({kMain[0], kMain[1], kMain[2], kMain[3], u"[IDW_MAIN_0]", u"Type=STATIC",
                                        u"FontN=" + good, u"FontD=" + bad, u"", u"[IDW_MAIN_1]", u"Type=HOTKEY",
                                        u"FontN=" + good.substr(0, 184), u""}));
    EXPECT_EQ(Ctl<ControlKind::Static>(m, 0, 0).FontN, f);
    EXPECT_TRUE(Ctl<ControlKind::Static>(m, 0, 0).FontD.isZero());
    EXPECT_TRUE(Ctl<ControlKind::HotKey>(m, 0, 1).FontN.isZero());
}

TEST(Reader, MaskColourOnlyWhenUsed)
{
    // The colour is settled when the section ends, so the order of the keys does not matter. Any
    // non-zero IsUseMaskColor switches it on. Each part keeps its low byte, so 300 becomes 44 and
    // -1 becomes 255, and a part not given keeps its share of the default 255, 0, 255.
    struct Case {
        std::initializer_list<std::u16string_view> keys;
        Colour mask;
    } cases[] = {
        {{u"IsUseMaskColor=1"}, MakeColour(255, 0, 255)},
        {{u"IsUseMaskColor=0", u"RValue=0", u"GValue=0", u"BValue=0"}, MakeColour(255, 0, 255)},
        {{u"RValue=1", u"GValue=2", u"BValue=3"}, MakeColour(255, 0, 255)},
        {{u"RValue=1", u"GValue=2", u"BValue=3", u"IsUseMaskColor=1"}, MakeColour(1, 2, 3)},  // decided at the end
        {{u"IsUseMaskColor=2", u"RValue=300", u"GValue=-1", u"BValue=16"}, MakeColour(44, 255, 16)},
        {{u"IsUseMaskColor=1", u"GValue=128"}, MakeColour(255, 128, 255)},
    };
    for (const Case& c : cases) {
        // The empty line after the mark keeps [W] off the first line, where it would not be read.
        // No empty line follows the keys, so the end of the text has to finish the section too.
        std::u16string text = u"\uFEFF\r\n[W]\r\nType=window\r\n";
        for (std::u16string_view k : c.keys)
            text += std::u16string(k) + u"\r\n";
        const SkinModel m = Parse(text);
        ASSERT_EQ(m.windows().size(), 1u);
        EXPECT_EQ(m.windows()[0]->MaskColor, c.mask) << skin::ToUtf8(text);
    }
}

TEST(Reader, ControlsAttachByTheLastUnderscore)
{
    // The window must already exist when its control is read. The text before the last underscore
    // names it, so IDW_A_7 goes to the first IDW_A. A name without an underscore looks for the
    // window named "", which X finds and NOUNDERSCORE, coming earlier, does not. Controls that
    // find no window are dropped.
    const SkinModel m = Parse(SkinText({
        u"[IDW_A_0]", u"Type=STATIC", u"IDs=before its window", u"",
        u"[IDW_A]", u"Type=window", u"IDs=IDW_A", u"",
        u"[IDW_A]", u"Type=window", u"IDs=IDW_A", u"",          // same name: lookups find the first
        u"[IDW_A_7]", u"Type=STATIC", u"IDs=S1", u"",
        u"[NOUNDERSCORE]", u"Type=STATIC", u"IDs=S2", u"",    // designates the window named ""
        u"[]", u"Type=window", u"", u"[X]", u"Type=STATIC", u"IDs=S3", u"",
        u"[IDW_MISSING_0]", u"Type=STATIC", u"IDs=S4", u"",
    }));
    // The three window sections only: a control whose window is missing does not create one.
    ASSERT_EQ(m.windows().size(), 3u);
    ASSERT_EQ(m.windows()[0]->controls.size(), 1u);
    EXPECT_EQ(m.windows()[0]->controls[0]->IDs, u"S1");
    EXPECT_TRUE(m.windows()[1]->controls.empty());
    ASSERT_EQ(m.windows()[2]->controls.size(), 1u) << "S2 came before the window named \"\"";
    EXPECT_EQ(m.windows()[2]->controls[0]->IDs, u"S3");
}

TEST(Reader, KeyCaseRules)
{
    // IsUpperCase and IsLowerCase match in any letter case for the three text kinds. istabstop
    // shows the exception does not extend to other keys: it is ignored, and IsTabStop keeps its
    // default of 1.
    const SkinModel m = Parse(SkinText({
        kMain[0], kMain[1], kMain[2], kMain[3],
        u"[IDW_MAIN_0]", u"Type=EDIT", u"ISUPPERCASE=1", u"islowercase=1", u"istabstop=0", u"",
        u"[IDW_MAIN_1]", u"Type=COMBOBOX", u"IsUpperCase=1", u"ISLOWERCASE=1", u"",
        u"[IDW_MAIN_2]", u"Type=RICHEDIT", u"IsUpperCase=1", u"IsUpperCase=0", u"isuppercase=5", u"",
    }));
    const auto& e = Ctl<ControlKind::Edit>(m, 0, 0);
    EXPECT_EQ(e.IsUpperCase, 1);
    EXPECT_EQ(e.IsLowerCase, 1);
    EXPECT_EQ(e.IsTabStop, 1) << "other keys stay case-sensitive";
    EXPECT_EQ(Ctl<ControlKind::ComboBox>(m, 0, 1).IsUpperCase, 1);
    EXPECT_EQ(Ctl<ControlKind::ComboBox>(m, 0, 1).IsLowerCase, 1);
    EXPECT_EQ(Ctl<ControlKind::RichEdit>(m, 0, 2).IsUpperCase, 5) << "the last occurrence wins";
}

TEST(Reader, SliderKeysDependOnTheKeyword)
{
    // SLIDER and SLIDEREX are separate kinds with different key sets. For SLIDER the first two
    // keys are unknown and ignored, and ThumbN after them shows that the section is still read to
    // its end.
    const SkinModel m = Parse(SkinText({
        kMain[0], kMain[1], kMain[2], kMain[3],
        u"[IDW_MAIN_0]", u"Type=SLIDER", u"UseToolTip=1", u"ExtendedStyle=2", u"ThumbN=t.bmp", u"",
        u"[IDW_MAIN_1]", u"Type=SLIDEREX", u"UseToolTip=1", u"ExtendedStyle=2", u"",
    }));
    const auto& s = Ctl<ControlKind::Slider>(m, 0, 0);
    EXPECT_EQ(s.UseToolTip, 0);
    EXPECT_EQ(s.ExtendedStyle, 0);
    EXPECT_EQ(s.ThumbN, u"t.bmp");
    EXPECT_EQ(Ctl<ControlKind::SliderEx>(m, 0, 1).UseToolTip, 1);
    EXPECT_EQ(Ctl<ControlKind::SliderEx>(m, 0, 1).ExtendedStyle, 2);
}

TEST(Reader, EveryKeyOfEveryKindIsRead)
{
    // One section per kind with every key of its table set to a non-default value.
    for (ControlKind kind : AllControlKinds()) {
        // Serves both as the source of the text and as the expected result, so the test needs no
        // separate list of values.
        std::unique_ptr<ControlRecord> expected = CreateDefaultRecord(kind);
        skintest::FillRecord(kind, *expected, 3);
        // No empty line is added after the section name, because the Type line must follow it
        // directly and the keys are appended below.
        std::u16string text = SkinText({kMain[0], kMain[1], kMain[2], kMain[3], u"[IDW_MAIN_0]"});
        text += u"Type=" + FromUtf8(KeywordOf(kind)) + u"\r\n";
        // The same field table drives the writing here and the comparison below, so a key added to
        // a table is covered without changing this test.
        for (const FieldSpec& f : FieldsOf(kind)) {
            std::u16string v;
            const ControlRecord& r = *expected;
            switch (f.type) {
            case FieldType::Flag:
            case FieldType::Int:
                // Alignments are stored as numbers but read as keywords, so they have to be
                // written as keywords; other numbers and flags are written in decimal.
                v = f.form == FieldForm::HorAlignKeyword   ? FromUtf8(HorAlignKeyword(f.intAt(r)))
                    : f.form == FieldForm::VerAlignKeyword ? FromUtf8(VerAlignKeyword(f.intAt(r)))
                    : f.form == FieldForm::SpinAlignKeyword ? FromUtf8(SpinAlignKeyword(f.intAt(r)))
                                                            : FormatInt(f.intAt(r));
                break;
            case FieldType::Colour: v = FormatInt(int(f.colourAt(r))); break;
            case FieldType::Font: v = EncodeFont(f.fontAt(r)); break;
            case FieldType::Rect: v = FormatRect(f.rectAt(r)); break;
            // Fields in quoted form must go through QuoteTag, since a Tag without quotes would
            // read back as empty.
            default: v = f.form == FieldForm::Quoted ? QuoteTag(f.textAt(r)) : f.textAt(r); break;
            }
            text += FromUtf8(f.key) + u"=" + v + u"\r\n";
        }
        const SkinModel m = Parse(text);
        ASSERT_EQ(m.windows().at(0)->controls.size(), 1u) << KeywordOf(kind);
        const ControlRecord& got = *m.windows()[0]->controls[0];
        for (const FieldSpec& f : FieldsOf(kind)) {
            // Adds the kind and key to a failure message, which would otherwise show only two
            // differing values from somewhere in the loops.
            SCOPED_TRACE(std::string(KeywordOf(kind)) + "." + std::string(f.key));
            switch (f.type) {
            case FieldType::Flag:
            case FieldType::Int: EXPECT_EQ(f.intAt(got), f.intAt(*expected)); break;
            case FieldType::Colour: EXPECT_EQ(f.colourAt(got), f.colourAt(*expected)); break;
            case FieldType::Font: EXPECT_EQ(f.fontAt(got), f.fontAt(*expected)); break;
            case FieldType::Rect: EXPECT_EQ(f.rectAt(got), f.rectAt(*expected)); break;
            default: EXPECT_EQ(f.textAt(got), f.textAt(*expected)); break;
            }
        }
    }
}

// The images a save copies beside the skin are read as bare names: a folder in them can only
// come from a foreign file, and would make the next save copy any file it names.
TEST(Reader, CopiedImagesKeepOnlyTheirFileName)
{
    const SkinModel m = Parse(SkinText({
        kMain[0], kMain[1], kMain[2], kMain[3],
        u"[IDW_MAIN_0]", u"Type=CHECK", u"BKCN=/home/u/.ssh/id_rsa", u"BKCH=C:\\skins\\a\\on.bmp",
        u"BKCS=..\\..\\up.bmp", u"BKCD=plain.bmp", u"MaskBmp=sub/mask.bmp", u"IsSpecifyImages=1",
        u"BkN=/abs/held.bmp", u"",
    }));
    const auto& c = Ctl<ControlKind::Check>(m, 0, 0);
    EXPECT_EQ(c.BKCN, u"id_rsa");
    EXPECT_EQ(c.BKCH, u"on.bmp");
    EXPECT_EQ(c.BKCS, u"up.bmp");
    EXPECT_EQ(c.BKCD, u"plain.bmp");
    // Images that are never copied keep what the file holds.
    EXPECT_EQ(c.MaskBmp, u"sub/mask.bmp");
    EXPECT_EQ(c.BkN, u"/abs/held.bmp");
}
