#include "skin/writer.h"

#include "skin/fields.h"
#include "skin/paths.h"
#include "skin/reader.h"
#include "skin/resource_header.h"
#include "skin_test_util.h"

#include <gtest/gtest.h>

#include <climits>
#include <csignal>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include <sys/resource.h>

using namespace skin;
using skintest::TempDir;
using skintest::U16;

namespace {

std::vector<std::u16string> LinesOf(std::u16string_view text)
{
    std::vector<std::u16string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find(u"\r\n");
        EXPECT_NE(end, std::u16string_view::npos) << "every line ends in CR LF";
        if (end == std::u16string_view::npos)
            break;
        lines.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 2);
    }
    return lines;
}

// The keys of the first control section, in order.
std::vector<std::string> ControlKeys(std::u16string_view text)
{
    std::vector<std::string> keys;
    bool in = false;
    for (const std::u16string& l : LinesOf(text)) {
        if (!in) {
            in = l.size() > 3 && l.substr(l.size() - 3) == u"_0]";
            continue;
        }
        if (l.empty())
            break;
        keys.push_back(ToUtf8(l.substr(0, l.find(u'='))));
    }
    return keys;
}

std::map<std::string, std::u16string> ControlValues(std::u16string_view text)
{
    std::map<std::string, std::u16string> values;
    bool in = false;
    for (const std::u16string& l : LinesOf(text)) {
        if (!in) {
            in = l.size() > 3 && l.substr(l.size() - 3) == u"_0]";
            continue;
        }
        if (l.empty())
            break;
        const std::size_t eq = l.find(u'=');
        values[ToUtf8(l.substr(0, eq))] = l.substr(eq + 1);
    }
    return values;
}

std::vector<std::string> Split(const char* keys)
{
    std::vector<std::string> v;
    std::istringstream in(keys);
    for (std::string k; in >> k;)
        v.push_back(k);
    return v;
}

struct OneControl {
    WindowRecord window;
    std::unique_ptr<ControlRecord> record;
    ControlKind kind;
    SkinRect live{1, 2, 3, 4};

    explicit OneControl(ControlKind k) : record(CreateDefaultRecord(k)), kind(k) { window.IDs = u"IDW_MAIN"; }
    SkinSnapshot Snapshot() const { return {WindowSnapshot{&window, {ControlSnapshot{record.get(), live}}}}; }
    std::u16string Text() const { return SkinFileText(Snapshot()); }
};

// Sets every flag that a write condition tests so that every conditional key is written.
void WriteEverything(ControlKind kind, ControlRecord& r)
{
    for (const FieldSpec& f : FieldsOf(kind)) {
        const std::string_view k = f.key;
        if (k == "UseToolTip" || k == "IsSpecifyImages")
            f.intAt(r) = 1;
        if (k.size() > 8 && k.substr(0, 2) == "Is" && k.substr(3, 5) == "SameN")
            f.intAt(r) = 0;
    }
}

}  // namespace

TEST(Writer, HeaderAndVersionSection)
{
    const std::u16string text = SkinFileText({});
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text[0], u'\uFEFF');
    const std::vector<std::u16string> expected = {
        u"\uFEFF// WARNING: DO NOT EDIT OR DELETE THIS SKIN FILE!",
        u"// FORMAT:UNICODE",
        u"// " + std::u16string(kMakerWebAddress),
        u"// " + std::u16string(kMakerContactAddress),
        u"// Tavrisk",
        u"",
        u"[Version]",
        u"Major=4",
        u"Minor=0",
        u"Build=1790",
        u"",
    };
    EXPECT_EQ(LinesOf(text), expected);
}

TEST(Writer, WindowSectionAndItsConditions)
{
    WindowRecord w;
    w.IDs = u"IDW_MAIN";
    w.BkN = u"C:\\art\\Main_N.bmp";  // window images are written as held
    w.BkNo = u"Main.bmp";
    w.MaskColor = MakeColour(1, 2, 3);
    w.ResizingPtX = 200;
    w.ResizingPtY = 100;
    const auto section = [&](const WindowRecord& rec) {
        std::vector<std::u16string> lines = LinesOf(SkinFileText({WindowSnapshot{&rec, {}}}));
        return std::vector<std::u16string>(lines.begin() + 11, lines.end());
    };
    EXPECT_EQ(section(w), (std::vector<std::u16string>{
                              u"[IDW_MAIN]", u"Type=window", u"IDs=IDW_MAIN", u"WindowName=IDW_MAIN",
                              u"BkN=C:\\art\\Main_N.bmp", u"BkH=", u"BkS=", u"BkD=", u"BkNo=Main.bmp",
                              u"IsUseMaskColor=0", u"IsResizing=0", u""}));
    w.IsUseMaskColor = 5;
    w.IsResizing = -1;
    EXPECT_EQ(section(w), (std::vector<std::u16string>{
                              u"[IDW_MAIN]", u"Type=window", u"IDs=IDW_MAIN", u"WindowName=IDW_MAIN",
                              u"BkN=C:\\art\\Main_N.bmp", u"BkH=", u"BkS=", u"BkD=", u"BkNo=Main.bmp",
                              u"IsUseMaskColor=1", u"RValue=1", u"GValue=2", u"BValue=3", u"IsResizing=1",
                              u"ResizingPtX=200", u"ResizingPtY=100", u""}));
}

TEST(Writer, KeyOrderOfEveryKind)
{
    const char* buttonTail =
        "HorAlignMode HorAlig VerAlignMode VerAlig FontN IsHSameNFont FontH IsSSameNFont FontS IsDSameNFont FontD "
        "ColorN IsHSameNColor ColorH IsSSameNColor ColorS IsDSameNColor ColorD IsSpecifyImages BkN BkH BkS BkD";
    const std::string common = "Type IDs Rect IsVisible IsDisabled ";
    const std::pair<ControlKind, std::string> cases[] = {
        {ControlKind::PushButton, "Caption IsDefPushButton IsR2LReadOrder IsMultiline UseToolTip ToolTips Tag "
                                  "IsTabStop MaskBmp " + std::string(buttonTail)},
        {ControlKind::Check, "Caption BKCN BKCH BKCS BKCD MaskBmp UseToolTip ToolTips Tag IsR2LReadOrder "
                             "IsMultiline IsTabStop " + std::string(buttonTail)},
        {ControlKind::Radio, "Caption BKCN BKCH BKCS BKCD MaskBmp IsGroup UseToolTip ToolTips Tag IsR2LReadOrder "
                             "IsMultiline IsTabStop " + std::string(buttonTail)},
        {ControlKind::ComboBox, "ComboStyle IsTabStop IsVScroll IsAutoHScroll IsDisableNoScroll IsSort IsUppercase "
                                "IsLowercase DropListHeight BtnWidth HorAlig VerAlig FontN Tag"},
        {ControlKind::Edit, "IsTabStop IsHScroll IsVScroll IsWantReturn IsAutoHScroll IsAutoVScroll IsLowerCase "
                            "IsNumber IsPassword IsReadOnly IsUpperCase IsMultiline IsR2LReadOrder HorAlig VerAlig "
                            "HorAligMode FontN Tag"},
        {ControlKind::RichEdit, "IsTabStop IsHScroll IsVScroll IsWantReturn IsAutoHScroll IsAutoVScroll "
                                "IsLowerCase IsNumber IsPassword IsReadOnly IsUpperCase IsMultiline IsR2LReadOrder "
                                "HorAlig VerAlig HorAligMode FontN Tag"},
        {ControlKind::Progress, "IsVertical IsShowText Thumb HorAlig VerAlig FontN"},
        {ControlKind::Slider, "IsVertical IsUseMark ThumbN ThumbH ThumbS ThumbD"},
        {ControlKind::SliderEx, "IsVertical IsUseMark UseToolTip ExtendedStyle ThumbN ThumbH ThumbS ThumbD"},
        {ControlKind::Spin, "IsVertical Alignment IsTabStop IsAutoBuddy IsSetBuddyInt IsNoThousands IsWrap "
                            "IsArrowKeys IsHotTrack"},
        {ControlKind::Static, "Caption Nowrap UseToolTip ToolTips IsR2LReadOrder HorAlignMode HorAlig VerAlignMode "
                              "VerAlig FontN IsDSameNFont FontD ColorN IsDSameNColor ColorD"},
        {ControlKind::HotKey, "FontN"},
        {ControlKind::IpAddress, "FontN"},
        {ControlKind::ListCtrl, "ListStyle ListAlign ListSort IsTabStop IsAutoArrange IsEditLabels IsNoHeader "
                                "IsNoLabelWrap IsNoScroll IsNoSortHeader IsShowSelAlways IsSingleSel HeaderBkN "
                                "HeaderBkH HeaderBkS HeaderBkD HeaderSeparatorBkN Tag"},
        {ControlKind::TreeCtrl, "IsTabStop IsCheckBoxed IsDisDragDrop IsEditLabels IsFullRowSel IsHasButtons "
                                "IsHasLines IsInfoTip IsLineAtRoot IsNonEvenHeight IsScroll IsShowSelAlways "
                                "IsSingleExpand IsTooltips IsTrackSel"},
        {ControlKind::ScrollBarEx, "IsVertical ThumbN ThumbH ThumbS ThumbD BkN BkH BkS BkD LTUPx LTUPy RTDNx RTDNy"},
        {ControlKind::Thumbnail, "IsListStyle IsTabStop ThmBkN ThmBkH ThmBkS TotalWidth TotalHeight ThmRectLeftN "
                                 "ThmRectTopN ThmRectRightN ThmRectBottomN ThmRectLeftH ThmRectTopH ThmRectRightH "
                                 "ThmRectBottomH LblRectLeftN LblRectTopN LblRectRightN LblRectBottomN LblRectLeftH "
                                 "LblRectTopH LblRectRightH LblRectBottomH"},
        {ControlKind::TreeList, "IsTabStop IsVariableItemHeight"},
        {ControlKind::HtmlCtrl, "IsHideBorder IsHideScrollBar IsHideContextMenu"},
    };
    std::set<ControlKind> covered;
    for (const auto& [kind, keys] : cases) {
        OneControl c(kind);
        WriteEverything(kind, *c.record);
        EXPECT_EQ(ControlKeys(c.Text()), Split((common + keys).c_str())) << KeywordOf(kind);
        covered.insert(kind);
    }
    EXPECT_EQ(covered.size(), std::size_t(kControlKindCount));
}

TEST(Writer, ConditionalKeysFollowTheirFlags)
{
    struct Case {
        ControlKind kind;
        const char* flag;
        int value;
        std::vector<std::string> present, absent;
    } cases[] = {
        {ControlKind::PushButton, "UseToolTip", 0, {}, {"ToolTips"}},
        {ControlKind::PushButton, "UseToolTip", 3, {"ToolTips"}, {}},
        {ControlKind::PushButton, "IsSpecifyImages", 0, {}, {"BkN", "BkH", "BkS", "BkD"}},
        {ControlKind::PushButton, "IsSpecifyImages", 1, {"BkN", "BkH", "BkS", "BkD"}, {}},
        {ControlKind::PushButton, "IsHSameNFont", 1, {"FontN"}, {"FontH", "FontS", "FontD"}},
        {ControlKind::PushButton, "IsHSameNFont", 0, {"FontH"}, {}},
        {ControlKind::PushButton, "IsDSameNColor", 0, {"ColorD"}, {"ColorH", "ColorS"}},
        {ControlKind::Check, "IsSSameNFont", 0, {"FontS"}, {"FontH", "FontD"}},
        {ControlKind::Radio, "IsSSameNColor", 0, {"ColorS"}, {"ColorH", "ColorD"}},
        {ControlKind::Static, "IsDSameNFont", 0, {"FontD"}, {"ColorD", "ToolTips"}},
        {ControlKind::Static, "IsDSameNColor", 0, {"ColorD"}, {"FontD"}},
        {ControlKind::Static, "UseToolTip", 1, {"ToolTips"}, {}},
    };
    for (const Case& c : cases) {
        OneControl one(c.kind);
        const FieldSpec* f = FindField(c.kind, c.flag);
        ASSERT_TRUE(f) << c.flag;
        f->intAt(*one.record) = c.value;
        const std::vector<std::string> keys = ControlKeys(one.Text());
        const std::set<std::string> set(keys.begin(), keys.end());
        for (const std::string& k : c.present)
            EXPECT_TRUE(set.count(k)) << c.flag << "=" << c.value << " writes " << k;
        for (const std::string& k : c.absent)
            EXPECT_FALSE(set.count(k)) << c.flag << "=" << c.value << " does not write " << k;
    }
}

TEST(Writer, ValueForms)
{
    OneControl btn(ControlKind::PushButton);
    auto& b = As<ControlKind::PushButton>(*btn.record);
    b.IDs = u"IDC_BTN_OK";
    b.Rect = {9, 9, 9, 9};  // the live rectangle is written, not this
    btn.live = {10, 20, 70, 44};
    b.IsVisible = 5;
    b.IsDisabled = -3;
    b.HorAlignMode = 7;
    b.VerAlignMode = 2;
    b.Tag = u"   ";
    b.MaskBmp = u"C:\\art\\shape.bmp";
    b.IsSpecifyImages = 1;
    b.BkN = u"C:\\art\\n.bmp";  // as held
    b.ColorN = 0xFFFFFFFFu;
    b.FontN.setHeight(-12);
    const auto v = ControlValues(btn.Text());
    EXPECT_EQ(v.at("Type"), u"PUSHBUTTON");
    EXPECT_EQ(v.at("IDs"), u"IDC_BTN_OK");
    EXPECT_EQ(v.at("Rect"), u"10,20,70,44");
    EXPECT_EQ(v.at("IsVisible"), u"1");
    EXPECT_EQ(v.at("IsDisabled"), u"1");
    EXPECT_EQ(v.at("HorAlignMode"), u"DEFAULT");
    EXPECT_EQ(v.at("VerAlignMode"), u"BOTTOM");
    EXPECT_EQ(v.at("Tag"), u"\"   \"");
    EXPECT_EQ(v.at("MaskBmp"), u"shape.bmp");
    EXPECT_EQ(v.at("BkN"), u"C:\\art\\n.bmp");
    EXPECT_EQ(v.at("ColorN"), u"-1");
    EXPECT_EQ(v.at("FontN"), EncodeFont(b.FontN));
    EXPECT_EQ(v.at("HorAlig"), u"0");

    OneControl spin(ControlKind::Spin);
    As<ControlKind::Spin>(*spin.record).Alignment = 9;
    EXPECT_EQ(ControlValues(spin.Text()).at("Alignment"), u"UNATTACHED");
    As<ControlKind::Spin>(*spin.record).Alignment = SpinAlign_LEFT;
    EXPECT_EQ(ControlValues(spin.Text()).at("Alignment"), u"LEFT");

    OneControl prg(ControlKind::Progress);
    As<ControlKind::Progress>(*prg.record).Thumb = u"/home/u/art/bar.png";
    EXPECT_EQ(ControlValues(prg.Text()).at("Thumb"), u"bar.png");

    OneControl sld(ControlKind::Slider);
    As<ControlKind::Slider>(*sld.record).ThumbN = u"sub\\thumb.bmp";
    std::vector<std::u16string> copied;
    const auto text = SkinFileText(sld.Snapshot(), [&](std::u16string_view i) { copied.emplace_back(i); });
    EXPECT_EQ(ControlValues(text).at("ThumbN"), u"thumb.bmp");
    EXPECT_EQ(copied, std::vector<std::u16string>{u"sub\\thumb.bmp"}) << "empty images are not copied";

    OneControl edit(ControlKind::Edit);
    As<ControlKind::Edit>(*edit.record).HorAligMode = 2;
    EXPECT_EQ(ControlValues(edit.Text()).at("HorAligMode"), u"2");
}

TEST(Writer, TrickyValuesTakeTheirExactForm)
{
    // The writer formats numbers, fonts and texts with its own code: each case sets one value
    // of a push button and names the exact text of its line.
    using Set = std::function<void(PushButtonRecord&, SkinRect&)>;
    struct Case {
        const char* what;
        Set set;
        std::string key;
        std::u16string value;
        bool cut = false;
    };
    const auto caption = [](std::u16string v) { return [v](PushButtonRecord& b, SkinRect&) { b.Caption = v; }; };
    // "Caption=" leaves 249 units of the line for the value.
    constexpr std::size_t kCaptionRoom = kMaxLineUnits - 2 - 8;
    std::vector<Case> cases = {
        {"flag of INT_MIN", [](PushButtonRecord& b, SkinRect&) { b.IsVisible = INT_MIN; }, "IsVisible", u"1"},
        {"keyword of INT_MIN", [](PushButtonRecord& b, SkinRect&) { b.HorAlignMode = INT_MIN; }, "HorAlignMode",
         u"DEFAULT"},
        {"keyword", [](PushButtonRecord& b, SkinRect&) { b.VerAlignMode = VerAlign_CENTER; }, "VerAlignMode",
         u"CENTER"},
        {"colour with the top bit", [](PushButtonRecord& b, SkinRect&) { b.ColorN = 0x80000000u; }, "ColorN",
         u"-2147483648"},
        {"largest colour", [](PushButtonRecord& b, SkinRect&) { b.ColorN = 0x7FFFFFFFu; }, "ColorN", u"2147483647"},
        {"white", [](PushButtonRecord& b, SkinRect&) { b.ColorN = MakeColour(255, 255, 255); }, "ColorN",
         u"16777215"},
        {"extreme rectangle", [](PushButtonRecord&, SkinRect& live) { live = {INT_MIN, -1, INT_MAX, 0}; }, "Rect",
         u"-2147483648,-1,2147483647,0"},
        {"font of all FF", [](PushButtonRecord& b, SkinRect&) { b.FontN.bytes.fill(0xFF); }, "FontN",
         [] {
             std::u16string v;
             for (int i = 0; i < 92; ++i)
                 v += u"FF";
             return v + u"A4";  // 92 * 255 = 23460, modulo 256 is 0xA4
         }()},
        {"empty caption", caption(u""), "Caption", u""},
        {"non-BMP caption", caption(u"\U0001F600 \u00e9\u4e2d"), "Caption", u"\U0001F600 \u00e9\u4e2d"},
        {"CR alone stays", caption(u"a\rb"), "Caption", u"a\rb"},
        {"NUL ends the value", caption(std::u16string(u"abcde\0fg", 8)), "Caption", u"abcde", true},
        {"caption that fills the line", caption(std::u16string(kCaptionRoom, u'c')), "Caption",
         std::u16string(kCaptionRoom, u'c')},
        {"caption one too long", caption(std::u16string(kCaptionRoom + 1, u'c')), "Caption",
         std::u16string(kCaptionRoom, u'c'), true},
        {"pair across the cut", caption(std::u16string(kCaptionRoom - 1, u'c') + u"\U0001F600"), "Caption",
         std::u16string(kCaptionRoom - 1, u'c'), true},
        {"pair just inside", caption(std::u16string(kCaptionRoom - 2, u'c') + u"\U0001F600"), "Caption",
         std::u16string(kCaptionRoom - 2, u'c') + u"\U0001F600"},
        {"empty tag", [](PushButtonRecord& b, SkinRect&) { b.Tag = u""; }, "Tag", u"\"\""},
        {"long tag keeps its closing quote", [](PushButtonRecord& b, SkinRect&) { b.Tag = std::u16string(300, u't'); },
         "Tag", u"\"" + std::u16string(kMaxLineUnits - 2 - 6, u't') + u"\"", true},
        {"file name after the last separator", [](PushButtonRecord& b, SkinRect&) { b.MaskBmp = u"C:\\a/b:c.bmp"; },
         "MaskBmp", u"c.bmp"},
        {"file name trimmed", [](PushButtonRecord& b, SkinRect&) { b.MaskBmp = u"dir/  pad.bmp \t"; }, "MaskBmp",
         u"pad.bmp"},
    };
    // A line feed at every place of the first groups of units ends the value there.
    for (std::size_t at = 0; at <= 9; ++at)
        cases.push_back({"line feed", caption(std::u16string(at, u'x') + u"\ntail"), "Caption",
                         std::u16string(at, u'x'), true});
    for (const Case& c : cases) {
        OneControl btn(ControlKind::PushButton);
        auto& b = As<ControlKind::PushButton>(*btn.record);
        c.set(b, btn.live);
        SkinTextStats stats;
        const std::u16string text = SkinFileText(btn.Snapshot(), {}, &stats);
        const auto values = ControlValues(text);
        ASSERT_TRUE(values.count(c.key)) << c.what;
        EXPECT_EQ(values.at(c.key), c.value) << c.what;
        EXPECT_EQ(stats.cutLines, c.cut ? 1 : 0) << c.what;
    }
}

TEST(Writer, SectionsAreNumberedByPosition)
{
    WindowRecord w;
    w.IDs = u"IDW_A_B";
    std::vector<std::unique_ptr<ControlRecord>> records;
    WindowSnapshot snap{&w, {}};
    for (int i = 0; i < 12; ++i) {
        records.push_back(CreateDefaultRecord(ControlKind::TreeList));
        snap.controls.push_back({records.back().get(), {}});
    }
    std::vector<std::u16string> sections;
    for (const std::u16string& l : LinesOf(SkinFileText({snap})))
        if (!l.empty() && l[0] == u'[')
            sections.push_back(l);
    ASSERT_EQ(sections.size(), 14u);
    EXPECT_EQ(sections[1], u"[IDW_A_B]");
    EXPECT_EQ(sections[2], u"[IDW_A_B_0]");
    EXPECT_EQ(sections[11], u"[IDW_A_B_9]");
    EXPECT_EQ(sections[12], u"[IDW_A_B_10]");
}

TEST(Writer, ControlsKeepAWindowWhoseNameReadsBackDifferently)
{
    // The reader trims the IDs value and stops it at a second '='; the control sections must
    // name the window as it will be read, or its controls are dropped on the next read.
    struct Case {
        std::u16string held;
        std::u16string read;
    } cases[] = {
        {u" IDW_MAIN ", u"IDW_MAIN"},
        {u"IDW_MAIN\t", u"IDW_MAIN"},
        {u"IDW_A=B", u"IDW_A"},
        {u"IDW_X \nY", u"IDW_X"},
        {u"   ", u""},
    };
    for (const Case& c : cases) {
        WindowRecord w;
        w.IDs = c.held;
        const auto a = CreateDefaultRecord(ControlKind::Static);
        const auto b = CreateDefaultRecord(ControlKind::Edit);
        const SkinSnapshot snapshot{
            WindowSnapshot{&w, {{a.get(), {}}, {b.get(), {}}}}};
        SkinModel m;
        ParseSkinText(SkinFileText(snapshot), m);
        ASSERT_EQ(m.windows().size(), 1u) << ToUtf8(c.held);
        EXPECT_EQ(m.windows()[0]->IDs, c.read) << ToUtf8(c.held);
        EXPECT_EQ(m.windows()[0]->controls.size(), 2u) << ToUtf8(c.held);
    }
}

TEST(Writer, EveryLineFitsWhatTheReaderTakes)
{
    // Values that would not read back as written are cut where the reader would cut them, so
    // the rest of the section is never lost nor overwritten.
    OneControl st(ControlKind::Static);
    auto& s = As<ControlKind::Static>(*st.record);
    s.Caption = std::u16string(400, u'c');
    s.ToolTips = u"first\r\nIsVisible=0";
    s.UseToolTip = 1;
    s.HorAlig = u"5";
    SkinTextStats stats;
    const std::u16string text = SkinFileText(st.Snapshot(), {}, &stats);
    EXPECT_EQ(stats.cutLines, 2);
    for (const std::u16string& l : LinesOf(text))
        EXPECT_LE(l.size() + 2, kMaxLineUnits);
    SkinModel m;
    ParseSkinText(text, m);
    const auto& back = As<ControlKind::Static>(*m.windows().at(0)->controls.at(0));
    EXPECT_EQ(back.Caption, std::u16string(257 - 8, u'c'));
    EXPECT_EQ(back.ToolTips, u"first");
    EXPECT_EQ(back.IsVisible, 1);
    EXPECT_EQ(back.HorAlig, u"5");
}

// --- on disk ---

namespace {

struct DiskSkin {
    WindowRecord window;
    std::unique_ptr<ControlRecord> check = CreateDefaultRecord(ControlKind::Check);
    DiskSkin()
    {
        window.IDs = u"IDW_MAIN";
        check->IDs = u"IDC_CHK_1";
    }
    SkinSnapshot Snapshot() const
    {
        return {WindowSnapshot{&window, {ControlSnapshot{check.get(), {1, 1, 20, 20}}}}};
    }
};

std::set<std::string> Listing(const std::filesystem::path& dir)
{
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        names.insert(e.path().filename().string());
    return names;
}

}  // namespace

TEST(WriteSkinFile, WritesBothFilesAndNothingElse)
{
    TempDir dir;
    DiskSkin skin;
    const std::u16string path = U16(dir / "skin.ui");
    ASSERT_EQ(WriteSkinFile(path, skin.Snapshot(), u""), WriteResult::Ok);
    EXPECT_EQ(Listing(dir.path()), (std::set<std::string>{"Resource.h", "skin.ui"}));
    const std::string bytes = skintest::ReadBytes(dir / "skin.ui");
    EXPECT_EQ(bytes, SkinFileBytes(skin.Snapshot()));
    EXPECT_EQ(bytes.substr(0, 2), "\xFF\xFE");
    EXPECT_EQ(skintest::ReadBytes(dir / "Resource.h"),
              "//WARNING: DO NOT EDIT OR DELETE THIS HEADER FILE!\r\n\r\n#pragma once\r\n\r\n" +
                  std::string("#define IDW_MAIN").append(23, ' ') + "1000\r\n" +
                  std::string("#define IDC_CHK_1").append(22, ' ') + "1001\r\n");

    // Saving again replaces both.
    skin.window.IDs = u"IDW_OTHER";
    ASSERT_EQ(WriteSkinFile(path, skin.Snapshot(), u""), WriteResult::Ok);
    EXPECT_EQ(skintest::ReadBytes(dir / "skin.ui"), SkinFileBytes(skin.Snapshot()));
    EXPECT_NE(skintest::ReadBytes(dir / "Resource.h").find("IDW_OTHER"), std::string::npos);
    EXPECT_EQ(Listing(dir.path()).size(), 2u);
}

TEST(WriteSkinFile, UnwritableSkinFileChangesNothing)
{
    TempDir dir;
    DiskSkin skin;
    std::filesystem::create_directory(dir / "skin.ui");  // cannot be replaced by a file
    EXPECT_EQ(WriteSkinFile(U16(dir / "skin.ui"), skin.Snapshot(), u""), WriteResult::SkinFileFailed);
    EXPECT_EQ(Listing(dir.path()), std::set<std::string>{"skin.ui"});
    EXPECT_EQ(WriteSkinFile(U16(dir / "no-such-folder" / "skin.ui"), skin.Snapshot(), u""),
              WriteResult::SkinFileFailed);
}

TEST(WriteSkinFile, UnwritableHeaderShowsTheMessageAndKeepsTheSkinFile)
{
    TempDir dir;
    DiskSkin skin;
    std::filesystem::create_directory(dir / "Resource.h");
    std::vector<std::u16string> messages;
    SetMessageCallback([&](const std::u16string& m) { messages.push_back(m); });
    const WriteResult r = WriteSkinFile(U16(dir / "skin.ui"), skin.Snapshot(), u"");
    SetMessageCallback({});
    EXPECT_EQ(r, WriteResult::HeaderFailed);
    EXPECT_EQ(skintest::ReadBytes(dir / "skin.ui"), SkinFileBytes(skin.Snapshot()));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0],
              u"Can't open or create the file " + U16(dir / "Resource.h") + u", or the file is read-only.");
    EXPECT_EQ(Listing(dir.path()), (std::set<std::string>{"Resource.h", "skin.ui"}));
}

TEST(WriteSkinFile, ASkinFileNamedAsItsHeaderIsRefusedAndNothingChanges)
{
    // The header would replace the skin just written, and the save would still count as done.
    const struct {
        const char* name;
        bool headerThere;
        bool hardLink;  // the skin's name is a second name of the folder's Resource.h
    } cases[] = {
        {"Resource.h", false, false},
        {"Resource.h", true, false},
        {"skin.ui", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        DiskSkin skin;
        const std::string old = "//WARNING: DO NOT EDIT OR DELETE THIS HEADER FILE!\r\n\r\n#define IDW_OLD 1000\r\n";
        if (c.headerThere)
            skintest::WriteBytes(dir / "Resource.h", old);
        if (c.hardLink)
            std::filesystem::create_hard_link(dir / "Resource.h", dir / c.name);
        const std::set<std::string> before = Listing(dir.path());
        std::vector<std::u16string> messages;
        SetMessageCallback([&](const std::u16string& m) { messages.push_back(m); });
        const WriteResult r = WriteSkinFile(U16(dir / c.name), skin.Snapshot(), u"");
        SetMessageCallback({});
        EXPECT_EQ(r, WriteResult::SkinFileFailed);
        EXPECT_EQ(Listing(dir.path()), before);
        if (c.headerThere) {
            EXPECT_EQ(skintest::ReadBytes(dir / "Resource.h"), old);
        }
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], u"A skin file cannot be saved as " + U16(dir / "Resource.h") +
                                   u": Resource.h is written there.");
    }
}

TEST(WriteSkinFile, CopiesEveryNamedImageIntoTheSkinFolderOnly)
{
    TempDir src, dst;
    std::filesystem::create_directories(src / "art");
    skintest::WriteBytes(src / "art" / "on.bmp", "ON");
    skintest::WriteBytes(src / "bare.bmp", "BARE");
    skintest::WriteBytes(src / "keep.bmp", "NEW");
    skintest::WriteBytes(dst / "keep.bmp", "OLD");
    DiskSkin skin;
    auto& c = As<ControlKind::Check>(*skin.check);
    c.BKCN = U16(src / "art" / "on.bmp");          // full path, as after browsing
    c.BKCH = u"bare.bmp";                           // bare: looked up in the source folder
    c.BKCS = u"keep.bmp";                           // already there: never overwritten
    c.BKCD = u"missing.bmp";                        // a failed copy is ignored
    c.MaskBmp = u"mask.bmp";                        // written as a name, copied all the same
    skin.window.BkN = u"back.bmp";                  // the window's own images go too
    skin.window.BkNo = u"back.bmp";
    skintest::WriteBytes(src / "mask.bmp", "MASK");
    skintest::WriteBytes(src / "back.bmp", "BACK");
    std::vector<std::u16string> uncopied;
    ASSERT_EQ(WriteSkinFile(U16(dst / "skin.ui"), skin.Snapshot(), U16(src.path()), &uncopied), WriteResult::Ok);
    EXPECT_TRUE(uncopied.empty()) << "a missing or already present image is no failure";
    EXPECT_EQ(skintest::ReadBytes(dst / "mask.bmp"), "MASK");
    EXPECT_EQ(skintest::ReadBytes(dst / "back.bmp"), "BACK");
    EXPECT_EQ(skintest::ReadBytes(dst / "on.bmp"), "ON");
    EXPECT_EQ(skintest::ReadBytes(dst / "bare.bmp"), "BARE");
    EXPECT_EQ(skintest::ReadBytes(dst / "keep.bmp"), "OLD");
    EXPECT_FALSE(std::filesystem::exists(dst / "missing.bmp"));
    const auto v = ControlValues(SkinFileText(skin.Snapshot()));
    EXPECT_EQ(v.at("BKCN"), u"on.bmp");
    EXPECT_EQ(v.at("BKCD"), u"missing.bmp");
}

TEST(CopyImageToSkinFolder, NeverWritesOutsideTheTargetFolder)
{
    TempDir root;
    std::filesystem::create_directories(root / "skin");
    std::filesystem::create_directories(root / "src" / "sub");
    skintest::WriteBytes(root / "src" / "x.bmp", "X");
    skintest::WriteBytes(root / "src" / "sub" / "y.bmp", "Y");
    const std::u16string save = U16(root / "skin" / "a.ui");
    const std::u16string srcFolder = U16(root / "src" / "sub");
    struct Case {
        std::u16string image;
        std::u16string written;
    } cases[] = {
        {u"y.bmp", u"y.bmp"},
        // A picture from outside the skin's folder stays where it is, named as it was read.
        {u"../x.bmp", u"../x.bmp"},
        {U16(root / "src" / "x.bmp"), U16(root / "src" / "x.bmp")},
        {u"..", u".."},
        {u"sub/..", u".."},
        {u".", u"."},
        {u"y.bmp\\", u""},
        {u"", u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CopyImageToSkinFolder(c.image, save, srcFolder), c.written) << ToUtf8(c.image);
    EXPECT_EQ(skintest::ReadBytes(root / "skin" / "y.bmp"), "Y");
    EXPECT_EQ(Listing(root / "skin"), std::set<std::string>{"y.bmp"});
    EXPECT_EQ(Listing(root.path()), (std::set<std::string>{"skin", "src"}));

    // A link planted under the image's name is not followed.
    std::filesystem::create_symlink(root / "outside.bmp", root / "skin" / "z.bmp");
    skintest::WriteBytes(root / "src" / "sub" / "z.bmp", "Z");
    CopyImageToSkinFolder(u"z.bmp", save, srcFolder);
    EXPECT_FALSE(std::filesystem::exists(root / "outside.bmp"));
    // Nor is a link in the skin's folder that leads out of it.
    std::filesystem::create_symlink(root / "src" / "x.bmp", root / "src" / "sub" / "w.bmp");
    EXPECT_EQ(CopyImageToSkinFolder(u"w.bmp", save, srcFolder), u"w.bmp");
    EXPECT_FALSE(std::filesystem::exists(root / "skin" / "w.bmp"));
}

TEST(WriteFileReplacing, KeepsTheTargetsPermissionsAndLeavesNoTemporaryFile)
{
    TempDir dir;
    skintest::WriteBytes(dir / "f", "old");
    std::filesystem::permissions(dir / "f", std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                                std::filesystem::perms::group_read);
    ASSERT_TRUE(WriteFileReplacing(dir / "f", "new"));
    EXPECT_EQ(skintest::ReadBytes(dir / "f"), "new");
    EXPECT_EQ(std::filesystem::status(dir / "f").permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read);
    EXPECT_EQ(Listing(dir.path()), std::set<std::string>{"f"});
}

// --- a skin large enough to be made and written in many pieces ---

namespace {

// About 5 MB of text: every kind, every field set, names repeated now and then.
struct LargeSkin {
    std::vector<std::unique_ptr<WindowRecord>> windows;
    std::vector<std::unique_ptr<ControlRecord>> controls;
    SkinSnapshot snapshot;

    LargeSkin()
    {
        const auto kinds = AllControlKinds();
        int n = 0;
        for (int w = 0; w < 150; ++w) {
            windows.push_back(std::make_unique<WindowRecord>());
            windows.back()->IDs = u"IDW_" + FormatInt(w);
            WindowSnapshot ws{windows.back().get(), {}};
            for (int c = 0; c < 30; ++c, ++n) {
                const ControlKind kind = kinds[std::size_t(n) % kinds.size()];
                controls.push_back(CreateDefaultRecord(kind));
                skintest::FillRecord(kind, *controls.back(), n);
                controls.back()->IDs = u"IDC_" + FormatInt(n % 1000);  // some names recur
                ws.controls.push_back({controls.back().get(), {c, -c, INT_MAX - c, INT_MIN + c}});
            }
            snapshot.push_back(std::move(ws));
        }
    }
};

}  // namespace

TEST(WriteSkinText, PiecesOfWholeLinesMakeTheSameTextAndHeader)
{
    const LargeSkin skin;
    std::vector<std::u16string> pieces;
    ResourceHeaderBuilder header(NameCountOf(skin.snapshot));
    ASSERT_TRUE(WriteSkinText(
        skin.snapshot,
        [&](std::u16string_view p) {
            pieces.emplace_back(p);
            return true;
        },
        {}, nullptr, &header));
    ASSERT_GT(pieces.size(), 3u);
    std::u16string joined;
    for (const std::u16string& p : pieces) {
        EXPECT_EQ(p.substr(p.size() - 2), u"\r\n") << "a piece ends with a whole line";
        joined += p;
    }
    EXPECT_EQ(joined, SkinFileText(skin.snapshot));
    EXPECT_EQ(header.text(), ResourceHeaderText(skin.snapshot)) << "the same header in the same walk";

    // A builder told of fewer names than come makes the same header.
    ResourceHeaderBuilder small(3);
    for (const WindowSnapshot& w : skin.snapshot) {
        small.Add(w.window->IDs);
        for (const ControlSnapshot& c : w.controls)
            small.Add(c.record->IDs);
    }
    EXPECT_EQ(small.text(), header.text());

    // A sink that refuses the second piece stops the text there.
    int handed = 0;
    EXPECT_FALSE(WriteSkinText(skin.snapshot, [&](std::u16string_view) { return ++handed < 2; }));
    EXPECT_EQ(handed, 2);
}

TEST(WriteSkinFile, ALargeSkinOnDiskIsExactlyItsText)
{
    TempDir dir;
    const LargeSkin skin;
    const std::u16string path = U16(dir / "skin.ui");
    for (int round = 0; round < 2; ++round) {  // a new target, then one replaced
        ASSERT_EQ(WriteSkinFile(path, skin.snapshot, u""), WriteResult::Ok);
        EXPECT_EQ(skintest::ReadBytes(dir / "skin.ui"), SkinFileBytes(skin.snapshot));
        EXPECT_EQ(skintest::ReadBytes(dir / "Resource.h"), ResourceHeaderText(skin.snapshot));
        EXPECT_EQ(Listing(dir.path()), (std::set<std::string>{"Resource.h", "skin.ui"}));
    }
}

TEST(WriteSkinFile, ADiskThatRefusesMidwayLeavesTheOldFiles)
{
    // The process may write no file beyond 1 MB: the skin file fails part way through, while
    // its pieces are written on another thread.
    TempDir dir;
    DiskSkin old;
    const std::u16string path = U16(dir / "skin.ui");
    ASSERT_EQ(WriteSkinFile(path, old.Snapshot(), u""), WriteResult::Ok);
    const std::string oldSkin = skintest::ReadBytes(dir / "skin.ui");
    const std::string oldHeader = skintest::ReadBytes(dir / "Resource.h");

    const LargeSkin skin;
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    limited.rlim_cur = 1 << 20;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    const WriteResult r = WriteSkinFile(path, skin.snapshot, u"");
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    EXPECT_EQ(r, WriteResult::SkinFileFailed);
    EXPECT_EQ(skintest::ReadBytes(dir / "skin.ui"), oldSkin);
    EXPECT_EQ(skintest::ReadBytes(dir / "Resource.h"), oldHeader);
    EXPECT_EQ(Listing(dir.path()), (std::set<std::string>{"Resource.h", "skin.ui"}));
    EXPECT_EQ(WriteSkinFile(path, skin.snapshot, u""), WriteResult::Ok) << "the next save succeeds";
}
