#include "skin/resource_header.h"

#include "skin/paths.h"
#include "skin_test_util.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

using namespace skin;
using skintest::TempDir;

TEST(ResourceHeader, NumbersStartInColumn40)
{
    struct Case {
        std::u16string name;
        std::string line;
    } cases[] = {
        {u"IDW_MAIN", "#define IDW_MAIN                       1000"},
        {std::u16string(30, u'N'), "#define " + std::string(30, 'N') + " 1000"},   // 38 + 1 pad = 39
        {std::u16string(31, u'N'), "#define " + std::string(31, 'N') + " 1000"},   // 39 already: one space
        {std::u16string(45, u'N'), "#define " + std::string(45, 'N') + " 1000"},
        {u"A", "#define A                              1000"},
    };
    for (const Case& c : cases) {
        const std::string line = ResourceDefineLine(c.name, 1000);
        EXPECT_EQ(line, c.line);
        if (c.name.size() < 31)
            EXPECT_EQ(line.find("1000"), kResourceNumberColumn - 1);
    }
}

TEST(ResourceHeader, OneLinePerDistinctNameInTreeAndTabOrder)
{
    WindowRecord w1, w2;
    w1.IDs = u"IDW_MAIN";
    w2.IDs = u"IDW_SECOND";
    std::vector<std::unique_ptr<ControlRecord>> r;
    for (const char16_t* id : {u"IDC_A", u"IDC_B", u"IDC_A", u"IDW_MAIN", u"IDC_C", u"idc_c"}) {
        r.push_back(CreateDefaultRecord(ControlKind::Static));
        r.back()->IDs = id;
    }
    SkinSnapshot snap = {
        WindowSnapshot{&w1, {{r[0].get(), {}}, {r[1].get(), {}},
                             {r[2].get(), {}}}},
        WindowSnapshot{&w2, {{r[3].get(), {}}, {r[4].get(), {}},
                             {r[5].get(), {}}}},
    };
    std::string expected = "//WARNING: DO NOT EDIT OR DELETE THIS HEADER FILE!\r\n\r\n#pragma once\r\n\r\n";
    int n = 1000;
    for (const char16_t* name : {u"IDW_MAIN", u"IDC_A", u"IDC_B", u"IDW_SECOND", u"IDC_C", u"idc_c"})
        expected += ResourceDefineLine(name, n++) + "\r\n";
    EXPECT_EQ(ResourceHeaderText(snap), expected);
    EXPECT_EQ(ResourceHeaderText({}), "//WARNING: DO NOT EDIT OR DELETE THIS HEADER FILE!\r\n\r\n#pragma once\r\n\r\n");
}

TEST(ResourceHeader, ANameCannotStartALineOfItsOwn)
{
    EXPECT_EQ(ResourceDefineLine(u"IDC_X\r#include <evil>", 1000), ResourceDefineLine(u"IDC_X", 1000));
    EXPECT_EQ(ResourceDefineLine(u"IDC_Y\nint x;", 1001), ResourceDefineLine(u"IDC_Y", 1001));
}

namespace {

class HeaderLookup : public ::testing::Test {
protected:
    void SetUp() override
    {
        skintest::WriteBytes(dir / "Resource.h",
                             "//WARNING: DO NOT EDIT OR DELETE THIS HEADER FILE!\r\n\r\n#pragma once\r\n\r\n"
                             "#define IDC_BTN_10                     1010\r\n"
                             "#define IDC_BTN_1                      1001\r\n"
                             "   #define\tIDC_TAB\t\t1002  \r\n"
                             "#defineIDC_GLUED 1003\r\n"
                             "#define IDC_BTN_1                      1999\r\n"
                             "// #define IDC_COMMENTED 1004\r\n"
                             "#define IDC SPACED 1006\r\n"
                             "#define IDC_LAST 1005");
        SetResourceHeaderPath(skintest::U16(dir / "Resource.h"));
    }
    TempDir dir;
};

}  // namespace

TEST_F(HeaderLookup, ResourceIdOfMatchesTheWholeName)
{
    struct Case {
        std::u16string_view name;
        int id;
    } cases[] = {
        {u"IDC_BTN_1", 1001},  // not the IDC_BTN_10 line, and the first of two lines
        {u"IDC_BTN_10", 1010},
        {u"IDC_BTN", 0},
        {u"IDC_TAB", 1002},
        {u"IDC_GLUED", 1003},
        {u"IDC_COMMENTED", 0},
        {u"IDC_LAST", 1005},  // the last line has no line end
        {u"idc_btn_1", 0},
        {u"IDC SPACED", 1006},  // a name with a space, as the line has it
        {u"IDC", 0},  // "SPACED 1006" is no number
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResourceIdOf(c.name), c.id) << ToUtf8(c.name);
}

TEST_F(HeaderLookup, ResourceNameOfFindsTheNameByItsNumber)
{
    EXPECT_EQ(ResourceNameOf(1010), u"IDC_BTN_10");
    EXPECT_EQ(ResourceNameOf(1001), u"IDC_BTN_1");
    EXPECT_EQ(ResourceNameOf(1002), u"");  // its number follows a tab, not a space
    EXPECT_EQ(ResourceNameOf(1005), u"IDC_LAST");
    EXPECT_EQ(ResourceNameOf(1004), u"#define") << "the line's second word";
    EXPECT_EQ(ResourceNameOf(7), u"");
}

// The header written again after a lookup, in place and to the same size with its time set back
// (as a coarse clock could leave it), or replaced, or gone: the next lookup reads what is there
// now. The first lookup just after the header was written, and a while after.
TEST_F(HeaderLookup, ALookupReadsTheHeaderAsItIsNow)
{
    const std::filesystem::path header = dir / "Resource.h";
    const auto writeInPlace = [&](const std::string& number) {
        const std::string text = "#define IDC_ONE " + number + "\r\n";
        std::FILE* f = std::fopen(header.c_str(), "r+b");
        ASSERT_NE(f, nullptr);
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
        std::filesystem::resize_file(header, text.size());
    };
    for (const bool aWhileAfter : {false, true}) {
        SCOPED_TRACE(aWhileAfter ? "a while after" : "just after");
        writeInPlace("1111");
        if (aWhileAfter)
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
        EXPECT_EQ(ResourceIdOf(u"IDC_ONE"), 1111);
        EXPECT_EQ(ResourceIdOf(u"IDC_ONE"), 1111);
        const auto written = std::filesystem::last_write_time(header);
        writeInPlace("2222");
        std::filesystem::last_write_time(header, written);
        EXPECT_EQ(ResourceIdOf(u"IDC_ONE"), 2222) << "written again in place";
        skintest::WriteBytes(dir / "new.h", "#define IDC_ONE 3333\r\n");
        std::filesystem::rename(dir / "new.h", header);
        EXPECT_EQ(ResourceIdOf(u"IDC_ONE"), 3333) << "replaced";
        std::filesystem::remove(header);
        EXPECT_EQ(ResourceIdOf(u"IDC_ONE"), -1) << "gone";
        skintest::WriteBytes(header, "#define IDC_ONE 0000\r\n");
    }
}

TEST(HeaderLookupMissing, ReportsTheHeaderCannotBeOpened)
{
    TempDir dir;
    SetResourceHeaderPath(skintest::U16(dir / "Resource.h"));
    EXPECT_EQ(ResourceIdOf(u"IDW_MAIN"), -1);
    EXPECT_EQ(ResourceNameOf(1000), u"");
    SetResourceHeaderPath(skintest::U16(dir.path()));
    EXPECT_EQ(ResourceIdOf(u"IDW_MAIN"), -1);
}
