/*
 * Checks the conversions between the text of a skin file and the values held in memory: numbers,
 * colours, rectangles, tags, fonts, paths and UTF-8. Most tests walk a table of inputs and
 * expected results and add the input to the failure message, so that a failing row can be told
 * from the others. Where both directions exist, several tests also feed the written form back to
 * the reader. The tests share no state and can run in any order.
 */
#include "skin/encodings.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>

using namespace skin;

// Parsing has no failure result. Spaces and one sign may lead, digits are taken up to the first
// other character, and no digits at all gives 0. So "4 2" is 4, and "--1" is 0 because the second
// sign is not a digit. Values beyond int stop at its limits.
TEST(ParseInt, LeadingDigitsRule)
{
    struct Case {
        std::u16string_view text;
        int value;
    } cases[] = {
        {u"0", 0},           {u"1", 1},           {u"-17", -17},      {u"+5", 5},
        {u"12abc", 12},      {u"abc", 0},         {u"", 0},           {u"-", 0},
        {u"  42", 42},       {u"4 2", 4},         {u"--1", 0},        {u"1.9", 1},
        {u"2147483647", INT_MAX},                 {u"-2147483648", INT_MIN},
        {u"99999999999999999999", INT_MAX},       {u"-99999999999999999999", INT_MIN},
        {u"\uFF11", 0},  // a full-width digit is not a digit here
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseInt(c.text), c.value) << ToUtf8(c.text);
}

// The one parser's named rules differ in what may lead the digits and in their bounds.
TEST(ParseDecimal, EachRuleItsLeadInAndBounds)
{
    struct Case {
        std::u16string_view text;
        // Expected results under the four rules, in the order checked below. The file rule skips
        // blanks, CR included, and takes a sign. The offset rule does not skip CR and clamps to
        // one million either way. The digits rule takes neither blanks nor a sign. The leading
        // rule takes a sign but no blanks, and its lower bound is -INT_MAX, not INT_MIN.
        int file, offset, digits, leading;
    } cases[] = {
        {u"42", 42, 42, 42, 42},
        {u" \t7", 7, 7, 0, 0},
        {u"\r7", 7, 0, 0, 0},
        {u"-12x", -12, -12, 0, -12},
        {u"+3", 3, 3, 0, 3},
        {u"99999999999", INT_MAX, 1000000, INT_MAX, INT_MAX},
        {u"-99999999999", INT_MIN, -1000000, 0, -INT_MAX},
        {u"x1", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Adds the input to the message of whichever of the four checks fails.
        SCOPED_TRACE(ToUtf8(c.text));
        EXPECT_EQ(ParseDecimal(c.text, kFileNumber), c.file);
        EXPECT_EQ(ParseDecimal(c.text, kTextOffset), c.offset);
        EXPECT_EQ(ParseDecimal(c.text, kDigitsOnly), c.digits);
        EXPECT_EQ(ParseDecimal(c.text, kLeadingNumber), c.leading);
    }
}

TEST(ParseColour, WholeColorrefAsDecimal)
{
    // 4194432 is 0x400080: red 0x80 sits in the lowest byte, green is 0 and blue is 0x40 in the
    // third byte.
    EXPECT_EQ(ParseColour(u"4194432"), MakeColour(0x80, 0, 0x40));
    // The signed 32-bit form the writer uses for colours with the top bits set reads back.
    EXPECT_EQ(ParseColour(u"-1"), 0xFFFFFFFFu);
    EXPECT_EQ(FormatInt(int(std::int32_t(0xFFFFFFFFu))), u"-1");
}

TEST(Rect, PartsAndDefaults)
{
    // Parts are taken by position, and an empty, missing or non-numeric part is 0. In ",5,,7" the
    // empty parts still hold their places, so 5 stays second and 7 fourth. Anything after the
    // fourth part is dropped.
    struct Case {
        std::u16string_view text;
        SkinRect rect;
    } cases[] = {
        {u"49,121,376,137", {49, 121, 376, 137}},
        {u"10,20", {10, 20, 0, 0}},
        {u"", {0, 0, 0, 0}},
        {u"1,2,3,4,5", {1, 2, 3, 4}},
        {u",5,,7", {0, 5, 0, 7}},
        {u"-3, 4,x,9y", {-3, 4, 0, 9}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseRect(c.text), c.rect) << ToUtf8(c.text);
    EXPECT_EQ(FormatRect({49, 121, 376, 137}), u"49,121,376,137");
    EXPECT_EQ(FormatRect({-1, 0, INT_MAX, INT_MIN}), u"-1,0,2147483647,-2147483648");
    // Sizes of rectangles that no int holds saturate instead of wrapping.
    EXPECT_EQ((SkinRect{INT_MIN, INT_MAX, INT_MAX, INT_MIN}).width(), INT_MAX);
    EXPECT_EQ((SkinRect{INT_MIN, INT_MAX, INT_MAX, INT_MIN}).height(), INT_MIN);
    // Width is the third part minus the first, 5 - (-5) = 10, and height the fourth minus the
    // second, 2 - 7 = -5. An inverted rectangle keeps its negative size.
    EXPECT_EQ((SkinRect{-5, 7, 5, 2}).width(), 10);
    EXPECT_EQ((SkinRect{-5, 7, 5, 2}).height(), -5);
}

TEST(Numbers, DecimalFormOfTrickyValues)
{
    // The values sit where the number of digits changes and at both ends of int. INT_MIN matters
    // most, since negating it overflows an int.
    struct Case {
        int value;
        std::u16string_view text;
    } cases[] = {
        {0, u"0"},
        {9, u"9"},
        {10, u"10"},
        {-1, u"-1"},
        {-9, u"-9"},
        {-10, u"-10"},
        {99, u"99"},
        {100, u"100"},
        {1000000000, u"1000000000"},
        {-999999999, u"-999999999"},
        {INT_MAX, u"2147483647"},
        {INT_MIN, u"-2147483648"},
        {INT_MIN + 1, u"-2147483647"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatInt(c.value), c.text) << c.value;
        std::u16string appended = u"x=";
        AppendInt(appended, c.value);
        EXPECT_EQ(appended, u"x=" + std::u16string(c.text)) << c.value;
        char16_t buf[kMaxIntUnits + 1];
        // A marker just past the room PutInt may use. INT_MIN, with its sign and ten digits, is
        // the longest value at 11 units.
        buf[kMaxIntUnits] = u'#';
        const char16_t* end = PutInt(buf, c.value);
        // The length comes from the returned end pointer, so the check does not rely on a
        // terminator.
        EXPECT_EQ(std::u16string_view(buf, std::size_t(end - buf)), c.text) << c.value;
        EXPECT_EQ(buf[kMaxIntUnits], u'#') << "PutInt stays within kMaxIntUnits";
    }
    EXPECT_EQ(FormatRect(SkinRect{INT_MIN, -1, INT_MAX, 0}), u"-2147483648,-1,2147483647,0");
    char16_t rect[kMaxRectUnits];
    const SkinRect widest{INT_MIN, INT_MIN, INT_MIN, INT_MIN};
    // Four numbers of 11 units and three commas make 47, and the constant must be exactly that.
    // The buffer has no spare unit for a terminator.
    EXPECT_EQ(std::size_t(PutRect(rect, widest) - rect), kMaxRectUnits);
}

// ParseTag drops the first and last unit without checking that they are quotes, which is why "abc"
// gives "b". A value shorter than two units gives an empty tag.
TEST(Tag, QuotesKeepSpaces)
{
    struct Case {
        std::u16string_view value;
        std::u16string_view tag;
    } cases[] = {
        {u"\"\"", u""}, {u"x", u""}, {u"", u""}, {u"\"  a b  \"", u"  a b  "}, {u"abc", u"b"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseTag(c.value), c.tag) << ToUtf8(c.value);
    EXPECT_EQ(QuoteTag(u"   "), u"\"   \"");
    EXPECT_EQ(ParseTag(QuoteTag(u" x ")), u" x ");
}

TEST(Font, AllZeroIs186Zeros)
{
    // 92 bytes at two digits each make 184, and two checksum digits bring it to 186. The checksum
    // of all zeros is itself 00.
    EXPECT_EQ(EncodeFont(LogFont{}), std::u16string(186, u'0'));
    ASSERT_TRUE(DecodeFont(std::u16string(186, u'0')));
    EXPECT_TRUE(DecodeFont(std::u16string(186, u'0'))->isZero());
}

TEST(Font, BytesInOrderUpperCaseHexAndChecksum)
{
    LogFont f;
    f.setHeight(-12);  // F4 FF FF FF
    f.setWeight(700);  // BC 02 00 00
    f.setItalic(1);
    f.setFaceName(u"Arial");
    const std::u16string text = EncodeFont(f);
    // The offsets below count hex digits, two for each byte: weight at byte 16 is digit 32, italic
    // at byte 20 is digit 40, and the face name at byte 28 is digit 56. Numbers are stored low
    // byte first.
    ASSERT_EQ(text.size(), 186u);
    EXPECT_EQ(text.substr(0, 8), u"F4FFFFFF");
    EXPECT_EQ(text.substr(32, 8), u"BC020000");
    EXPECT_EQ(text.substr(40, 2), u"01");
    EXPECT_EQ(text.substr(56, 4), u"4100");  // 'A' as UTF-16LE
    // The checksum is the low eight bits of the sum of all font bytes. Here the height adds 1009,
    // the weight 190, italic 1 and "Arial" 489, which makes 1689 or 0x699, so the text ends in 99.
    unsigned sum = 0;
    for (auto b : f.bytes)
        sum += b;
    char16_t check[3];
    const char16_t* hex = u"0123456789ABCDEF";
    check[0] = hex[(sum >> 4) & 0xF];
    check[1] = hex[sum & 0xF];
    check[2] = 0;
    EXPECT_EQ(text.substr(184), std::u16string(check));
    const auto back = DecodeFont(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, f);
    EXPECT_EQ(back->faceName(), u"Arial");
}

TEST(Font, EveryByteValueAsTwoUpperCaseHexDigits)
{
    // Every byte value at every place of the font, and checksums that wrap past 255.
    for (int shift = 0; shift < 256; shift += 5) {
        LogFont f;
        // 37 is odd, so the 92 bytes of one font all differ, and their sum is above 255 every
        // time. The shift moves the whole pattern from one font to the next.
        for (std::size_t i = 0; i < LogFont::kSize; ++i)
            f.bytes[i] = std::uint8_t((i * 37 + std::size_t(shift) * 3) % 256);
        std::string expected;
        unsigned sum = 0;
        char pair[3];
        for (const std::uint8_t b : f.bytes) {
            // The expected text is built with snprintf, independently of the encoder's own digits.
            // The buffer holds two digits and the terminator.
            std::snprintf(pair, sizeof pair, "%02X", b);
            expected += pair;
            sum += b;
        }
        std::snprintf(pair, sizeof pair, "%02X", sum % 256);
        expected += pair;
        EXPECT_EQ(ToUtf8(EncodeFont(f)), expected) << shift;
        std::u16string appended = u"F=";
        AppendFont(appended, f);
        EXPECT_EQ(appended, u"F=" + EncodeFont(f));
        EXPECT_EQ(DecodeFont(EncodeFont(f)), f);
    }
}

TEST(Font, RejectsWhatDoesNotDecode)
{
    LogFont f;
    f.setHeight(20);
    const std::u16string good = EncodeFont(f);
    std::u16string lower = good;
    for (char16_t& c : lower)
        if (c >= u'A' && c <= u'F')
            c = char16_t(c - u'A' + u'a');
    EXPECT_TRUE(DecodeFont(lower)) << "hex digits of either case decode";

    std::u16string badChecksum = good;
    // Picks a digit that surely differs from the present one, so the checksum is wrong whatever it
    // was.
    badChecksum[185] = badChecksum[185] == u'0' ? u'1' : u'0';
    std::u16string badDigit = good;
    badDigit[10] = u'G';
    // One digit short, one digit too many, a wrong checksum, a character that is no hex digit, and
    // no text at all.
    const std::u16string cases[] = {good.substr(0, 185), good + u"0", badChecksum, badDigit, u""};
    for (const std::u16string& c : cases)
        EXPECT_FALSE(DecodeFont(c)) << ToUtf8(c);
}

TEST(Paths, FileNameAndFolderAcceptBothSeparators)
{
    // The folder keeps its trailing separator, so folder and name joined give the path again. A
    // colon separates too: "C:a.bmp" splits after the colon. A path ending in a separator has an
    // empty name.
    struct Case {
        std::u16string_view path, folder, name;
    } cases[] = {
        {u"a.bmp", u"", u"a.bmp"},
        {u"C:\\skins\\a.bmp", u"C:\\skins\\", u"a.bmp"},
        {u"/home/u/skins/a.bmp", u"/home/u/skins/", u"a.bmp"},
        {u"sub/dir\\b.png", u"sub/dir\\", u"b.png"},
        {u"C:a.bmp", u"C:", u"a.bmp"},
        {u"dir/", u"dir/", u""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FolderOf(c.path), c.folder) << ToUtf8(c.path);
        EXPECT_EQ(FileNameOf(c.path), c.name) << ToUtf8(c.path);
    }
}

TEST(Paths, TheLastSeparatorIsFoundWhereverItStands)
{
    // Paths are searched several units at a time: a separator at any place of a group, and
    // units that only resemble one (same low byte, non-BMP), must not be missed or mistaken.
    const std::u16string fillers[] = {u"a", u"\u015C", u"\U0001F600", u"\u3A2F"};
    for (const std::u16string& filler : fillers)
        for (const char16_t sep : {u'\\', u'/', u':'})
            for (std::size_t before = 0; before <= 9; ++before)
                for (std::size_t after = 0; after <= 9; ++after) {
                    std::u16string path;
                    for (std::size_t i = 0; i < before; ++i)
                        path += filler;
                    const std::size_t folder = path.size() + 1;
                    path.push_back(sep);
                    for (std::size_t i = 0; i < after; ++i)
                        path += filler;
                    EXPECT_EQ(FolderOf(path).size(), folder) << ToUtf8(path);
                    EXPECT_EQ(FileNameOf(path), std::u16string_view(path).substr(folder)) << ToUtf8(path);
                    // What follows the separator is filler only, so it must count as a bare name
                    // without a folder. With no filler after it, this also covers the empty path.
                    const std::u16string plain = path.substr(folder);
                    EXPECT_EQ(FolderOf(plain), u"") << ToUtf8(plain);
                    EXPECT_EQ(FileNameOf(plain), plain) << ToUtf8(plain);
                }
}

TEST(Utf8, RoundTripAndRepair)
{
    // One character for each UTF-8 length, from one byte to four.
    const std::u16string s = u"Ab\u00E9\u4E2D\U0001F600";
    EXPECT_EQ(FromUtf8(ToUtf8(s)), s);
    EXPECT_EQ(ToUtf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
    // The literal is split because a hex escape would otherwise take the "b" as another digit.
    EXPECT_EQ(FromUtf8("a\xFF" "b"), u"a\uFFFDb");
    // A three-byte character cut after two bytes gives one replacement character for each byte,
    // not one for the whole sequence.
    EXPECT_EQ(FromUtf8("\xE4\xB8"), u"\uFFFD\uFFFD");
}
