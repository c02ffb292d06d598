/*
 * Feeds malformed skin bytes to the parser and checks how many windows come out. One table of
 * inputs serves two routes: straight from memory, and through a file on disk. The in-memory route
 * also writes the parsed model back to text, parses that, and demands an equal model, so damage
 * that survives reading shows up as a difference.
 */
#include "skin/model_compare.h"
#include "skin/reader.h"
#include "skin/writer.h"
#include "skin_test_util.h"

#include <gtest/gtest.h>

#include <random>

using namespace skin;
using skintest::TempDir;

namespace {

// Has no byte-order mark, so it can be glued behind other bytes; its closing empty line ends the
// section.
const std::string kWindowB = skintest::Utf16LeBytes(u"[IDW_B]\r\nType=window\r\nIDs=IDW_B\r\n\r\n");

struct BadInput {
    const char* what;
    std::string bytes;
    // A window counts once its Type line has been read: a bare section line at the end gives 0,
    // one more line with Type=window gives 1.
    std::size_t windows;  // what the rules make of it
};

std::vector<BadInput> Inputs()
{
    // The fixed seed gives the same noise on every run, so a failure can be repeated.
    std::mt19937 rng(12345);
    std::string noise(1 << 16, '\0');
    for (char& c : noise)
        c = char(rng());
    std::string longLine = "\xFF\xFE" + skintest::Utf16LeBytes(u"// x\r\n");
    longLine += skintest::Utf16LeBytes(std::u16string(5'000'000, u'x'));  // 10 MB
    longLine += skintest::Utf16LeBytes(u"\r\n") + kWindowB;
    std::string nuls = "\xFF\xFE" + std::string(1 << 16, '\0') + skintest::Utf16LeBytes(u"\r\n") + kWindowB;
    // The two zero bytes are one UTF-16 NUL on a line of its own, between IDs and BkN.
    std::string nulInSection =
        "\xFF\xFE" + skintest::Utf16LeBytes(u"\r\n[IDW_B]\r\nType=window\r\nIDs=IDW_B\r\n") + std::string(2, '\0') +
        skintest::Utf16LeBytes(u"\r\nBkN=in.bmp\r\n");
    return {
        {"empty file", "", 0},
        {"byte-order mark alone", "\xFF\xFE", 0},
        {"one odd byte", "\xFF", 0},
        {"odd byte count", "\xFF\xFE" + skintest::Utf16LeBytes(u"\r\n") + kWindowB + "\x41", 1},
        {"binary noise", noise, 0},
        {"a 10 MB line", longLine, 1},
        {"NUL characters", nuls, 1},
        {"a NUL line does not end a section", nulInSection, 1},
        {"section line at the end", "\xFF\xFE" + skintest::Utf16LeBytes(u"\r\n[IDW_B]"), 0},
        {"type line at the end", "\xFF\xFE" + skintest::Utf16LeBytes(u"\r\n[IDW_B]\r\nType=window"), 1},
        {"control at the end without an empty line",
         "\xFF\xFE" + skintest::Utf16LeBytes(u"\r\n") + kWindowB + skintest::Utf16LeBytes(u"[IDW_B_0]\r\nType=EDIT"),
         1},
        {"lone surrogates", "\xFF\xFE" + skintest::Utf16LeBytes(u"\r\n") + std::string("\x00\xD8\x00\xDC\xFF\xDF", 6) +
                                skintest::Utf16LeBytes(u"\r\n") + kWindowB, 1},
    };
}

}  // namespace

TEST(BadInput, NeverCrashesAndReadsAsTheRulesSay)
{
    for (const BadInput& in : Inputs()) {
        SkinModel m;
        ParseSkinBytes(in.bytes, m);
        EXPECT_EQ(m.windows().size(), in.windows) << in.what;
        // Whatever was read can be written and reads back the same.
        SkinModel again;
        ParseSkinText(SkinFileText(SnapshotOf(m)), again);
        EXPECT_EQ(FirstDifference(m, again), "") << in.what;
    }
}

TEST(BadInput, FromDiskAsWell)
{
    TempDir dir;
    for (const BadInput& in : Inputs()) {
        skintest::WriteBytes(dir / "bad.ui", in.bytes);
        SkinModel m;
        EXPECT_EQ(ReadSkinFileInto(dir / "bad.ui", m), 0) << in.what;
        EXPECT_EQ(m.windows().size(), in.windows) << in.what;
    }
    const std::string odd = "\xFF\xFE" + skintest::Utf16LeBytes(u"\r\n") + kWindowB + "\x41";
    skintest::WriteBytes(dir / "odd.ui", odd);
    SkinModel m;
    ASSERT_EQ(ReadSkinFileInto(dir / "odd.ui", m), 0);
    ASSERT_EQ(m.windows().size(), 1u);
    EXPECT_EQ(m.windows()[0]->IDs, u"IDW_B");
}

TEST(BadInput, NulLineDoesNotEndASection)
{
    SkinModel m;
    // Index 7 is the NUL-line entry of Inputs(); inserting an entry before it shifts this.
    ParseSkinBytes(Inputs()[7].bytes, m);
    ASSERT_EQ(m.windows().size(), 1u);
    EXPECT_EQ(m.windows()[0]->BkN, u"in.bmp");
}
