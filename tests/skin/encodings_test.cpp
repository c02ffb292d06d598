#include "skin/encodings.h"

#include <gtest/gtest.h>

#include <climits>

using namespace skin;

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
        SCOPED_TRACE(ToUtf8(c.text));
        EXPECT_EQ(ParseDecimal(c.text, kFileNumber), c.file);
        EXPECT_EQ(ParseDecimal(c.text, kTextOffset), c.offset);
        EXPECT_EQ(ParseDecimal(c.text, kDigitsOnly), c.digits);
        EXPECT_EQ(ParseDecimal(c.text, kLeadingNumber), c.leading);
    }
}

TEST(ParseColour, WholeColorrefAsDecimal)
{
    EXPECT_EQ(ParseColour(u"4194432"), MakeColour(0x80, 0, 0x40));
    // The signed 32-bit form the writer uses for colours with the top bits set reads back.
    EXPECT_EQ(ParseColour(u"-1"), 0xFFFFFFFFu);
    EXPECT_EQ(FormatInt(int(std::int32_t(0xFFFFFFFFu))), u"-1");
}

TEST(Rect, PartsAndDefaults)
{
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
    EXPECT_EQ((SkinRect{-5, 7, 5, 2}).width(), 10);
    EXPECT_EQ((SkinRect{-5, 7, 5, 2}).height(), -5);
}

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
    ASSERT_EQ(text.size(), 186u);
    EXPECT_EQ(text.substr(0, 8), u"F4FFFFFF");
    EXPECT_EQ(text.substr(32, 8), u"BC020000");
    EXPECT_EQ(text.substr(40, 2), u"01");
    EXPECT_EQ(text.substr(56, 4), u"4100");  // 'A' as UTF-16LE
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
    badChecksum[185] = badChecksum[185] == u'0' ? u'1' : u'0';
    std::u16string badDigit = good;
    badDigit[10] = u'G';
    const std::u16string cases[] = {good.substr(0, 185), good + u"0", badChecksum, badDigit, u""};
    for (const std::u16string& c : cases)
        EXPECT_FALSE(DecodeFont(c)) << ToUtf8(c);
}

TEST(Paths, FileNameAndFolderAcceptBothSeparators)
{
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

TEST(Utf8, RoundTripAndRepair)
{
    const std::u16string s = u"Ab\u00E9\u4E2D\U0001F600";
    EXPECT_EQ(FromUtf8(ToUtf8(s)), s);
    EXPECT_EQ(ToUtf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
    EXPECT_EQ(FromUtf8("a\xFF" "b"), u"a\uFFFDb");
    EXPECT_EQ(FromUtf8("\xE4\xB8"), u"\uFFFD\uFFFD");
}
