#pragma once
// Text forms of the skin's values, both ways. The reader and the writer use these and nothing
// else, so a value always reads back as it was written.

#include "skin/values.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace skin {

// White space as the C library's classification sees it in these files: space, tab, CR, LF,
// vertical tab, form feed.
constexpr bool IsWhite(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }
std::u16string_view TrimLeft(std::u16string_view s);
std::u16string_view TrimRight(std::u16string_view s);
std::u16string_view Trim(std::u16string_view s);

// The one decimal parser: the digits at the start of a text, after what the rule lets come
// first; it stops at the first other character, no digits give 0, and the value is held
// within the rule's bounds. The rules differ only in that lead-in and those bounds.
struct DecimalRule {
    enum class Blanks { None, SpaceTab, White };
    Blanks blanks;      // what may come before the number
    bool sign;          // one '+' or '-' may lead the digits
    std::int64_t min;   // the value is held within [min, max]
    std::int64_t max;
};
// Numbers in the skin file (Flag, Int, Colour): white space, a sign, the 32-bit range, as the
// C library's conversion reads them.
inline constexpr DecimalRule kFileNumber{DecimalRule::Blanks::White, true, INT32_MIN, INT32_MAX};
// Alignment offsets as layout uses them: blanks and a sign, held within a million so that
// layout arithmetic never overflows.
inline constexpr DecimalRule kTextOffset{DecimalRule::Blanks::SpaceTab, true, -1000000, 1000000};
// What a box that takes digits only holds: no sign, never negative.
inline constexpr DecimalRule kDigitsOnly{DecimalRule::Blanks::None, false, 0, INT32_MAX};
// The number an ID name starts with (a control item's child id): a sign, nothing before it.
inline constexpr DecimalRule kLeadingNumber{DecimalRule::Blanks::None, true, -INT32_MAX, INT32_MAX};
int ParseDecimal(std::u16string_view s, const DecimalRule& rule);

// Flag, Int and Colour: ParseDecimal with kFileNumber.
int ParseInt(std::u16string_view s);
// A Colour is read as the 32-bit Int of the whole COLORREF.
inline Colour ParseColour(std::u16string_view s) { return Colour(std::uint32_t(ParseInt(s))); }
// Appends the decimal form (Int, and Colour through its signed 32-bit value).
void AppendInt(std::u16string& out, int value);
// The same stored at `to` (room for kMaxIntUnits), returning the end: the writer's form.
constexpr std::size_t kMaxIntUnits = 11;
char16_t* PutInt(char16_t* to, int value);
std::u16string FormatInt(int value);
// Flags are written "1" for any non-zero value.
inline char16_t FlagChar(int value) { return value != 0 ? u'1' : u'0'; }

// Rect: "left,top,right,bottom"; missing parts are 0, parts after the fourth are ignored.
SkinRect ParseRect(std::u16string_view s);
void AppendRect(std::u16string& out, const SkinRect& r);
constexpr std::size_t kMaxRectUnits = 4 * kMaxIntUnits + 3;
char16_t* PutRect(char16_t* to, const SkinRect& r);
std::u16string FormatRect(const SkinRect& r);

// Tag: written between double quotes so that leading and trailing spaces survive trimming;
// read by dropping the first and last character (fewer than two characters give "").
Text ParseTag(std::u16string_view value);
Text QuoteTag(std::u16string_view tag);

// Font as ProfileStructEncoding: the 92 bytes as upper-case hex digit pairs, then the byte sum
// modulo 256 as one more pair: 186 characters.
constexpr std::size_t kFontTextLength = 2 * (LogFont::kSize + 1);
void AppendFont(std::u16string& out, const LogFont& font);
char16_t* PutFont(char16_t* to, const LogFont& font);
std::u16string EncodeFont(const LogFont& font);
// Accepts hex digits of either case; nothing when the length, a digit or the checksum is wrong.
std::optional<LogFont> DecodeFont(std::u16string_view text);

// The file name and extension of an image: what follows the last '\', '/' or drive colon.
std::u16string_view FileNameOf(std::u16string_view image);
// The folder part including its final separator ("" when there is none).
std::u16string_view FolderOf(std::u16string_view path);
inline bool IsSeparator(char16_t c) { return c == u'\\' || c == u'/'; }

// UTF-16 <-> UTF-8 at the boundaries (paths, JSON, Resource.h). Lone surrogates become U+FFFD
// in UTF-8; invalid UTF-8 bytes become U+FFFD in UTF-16.
std::string ToUtf8(std::u16string_view s);
std::u16string FromUtf8(std::string_view s);
// ASCII-only comparison without regard to case.
bool EqualsIgnoringCase(std::u16string_view a, std::string_view b);
bool EqualsExactly(std::u16string_view a, std::string_view b);

}  // namespace skin
