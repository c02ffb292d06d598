/*
 * Converts text between the Windows-1252 code page and UTF-8, and does upper-casing and XML
 * escaping on UTF-8. NextUtf8 and AppendUtf8 decode and encode one character; the public functions
 * loop over them and differ in what they do with a malformed byte: a question mark, a refusal, the
 * byte itself or U+FFFD. Code page lookups go through kHigh in both directions, so the two
 * conversions agree. The functions share no state beyond constant data and can be called in any
 * order.
 */
#include "code_page.h"

#include <cstdint>

namespace newproj {
namespace {

// Windows-1252 bytes 0x80 to 0x9F; the undefined ones keep their C1 value.
constexpr char32_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Writes the shortest UTF-8 form of `c` without checking it, so callers must keep kInvalid out.
// U+20AC takes the three-byte branch: 0xE0 | 0x2, 0x80 | 0x02, 0x80 | 0x2C, which gives E2 82 AC.
void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// Lies above 0x10FFFF, the highest value NextUtf8 accepts, so it can't be mistaken for a decoded
// character.
constexpr char32_t kInvalid = 0xFFFFFFFF;

// Decodes one character at `i` and advances; malformed input yields kInvalid for one byte.
char32_t NextUtf8(std::string_view s, std::size_t& i)
{
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int len = 0;
    char32_t c = 0;
    if ((b0 & 0xE0) == 0xC0) { len = 2; c = b0 & 0x1F; }
    else if ((b0 & 0xF0) == 0xE0) { len = 3; c = b0 & 0x0F; }
    else if ((b0 & 0xF8) == 0xF0) { len = 4; c = b0 & 0x07; }
    else { ++i; return kInvalid; }
    // A sequence cut off by the end of the text gives up its lead byte only; the bytes after it
    // are decoded afresh by the next calls.
    if (i + len > s.size()) { ++i; return kInvalid; }
    for (int k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) { ++i; return kInvalid; }
        c = (c << 6) | (b & 0x3F);
    }
    // Refuses overlong forms, surrogates and values past Unicode's end. C0 80 would decode to 0,
    // which is below the two-byte minimum of 0x80.
    const char32_t minimum = len == 2 ? 0x80 : len == 3 ? 0x800 : 0x10000;
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) { ++i; return kInvalid; }
    i += len;
    return c;
}

// Returns the byte for `c`, or -1 when there is none. 0x80 to 0x9F are left to the table search
// because most of those bytes stand for other characters: U+0080 has no byte, while U+20AC is
// found at index 0 and gives 0x80.
int AnsiOf(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return int(c);
    for (int k = 0; k < 32; ++k)
        if (kHigh[k] == c)
            return 0x80 + k;
    return -1;
}

bool IsAscii(std::string_view s)
{
    for (char ch : s)
        if (static_cast<unsigned char>(ch) >= 0x80)
            return false;
    return true;
}

char32_t UpperOf(char32_t c)
{
    if (c >= 'a' && c <= 'z')
        return c - 0x20;
    // 0xF7 is the division sign, not a letter. 0xDF, the sharp s, lies below the range and stays
    // as it is.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        return c - 0x20;
    // The capital of this letter lies outside Latin-1, so the offset of 0x20 does not apply.
    if (c == 0xFF)
        return 0x178;
    // The code page's letters beyond Latin-1: š, œ, ž.
    if (c == 0x161 || c == 0x153 || c == 0x17E)
        return c - 1;
    return c;
}

}  // namespace

std::string AnsiToUtf8(std::string_view ansi)
{
    if (IsAscii(ansi))
        return std::string(ansi);
    std::string out;
    out.reserve(ansi.size() + ansi.size() / 2);
    for (char ch : ansi) {
        const auto b = static_cast<unsigned char>(ch);
        AppendUtf8(out, b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : char32_t(b));
    }
    return out;
}

std::string Utf8ToAnsi(std::string_view utf8)
{
    if (IsAscii(utf8))
        return std::string(utf8);
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t c = NextUtf8(utf8, i);
        const int a = c == kInvalid ? -1 : AnsiOf(c);
        out += a < 0 ? '?' : char(a);
    }
    return out;
}

bool FitsCodePage(std::string_view utf8)
{
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t c = NextUtf8(utf8, i);
        if (c == kInvalid || AnsiOf(c) < 0)
            return false;
    }
    return true;
}

std::string Utf8ToUpper(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t start = i;
        // For malformed input `i` has moved by one byte, so the substring below copies just that
        // byte and the text keeps its damage unchanged.
        const char32_t c = NextUtf8(utf8, i);
        if (c == kInvalid)
            out.append(utf8.substr(start, i - start));
        else
            AppendUtf8(out, UpperOf(c));
    }
    return out;
}

std::string Utf8CapitalizeFirst(std::string_view utf8)
{
    if (utf8.empty())
        return {};
    std::size_t i = 0;
    const char32_t c = NextUtf8(utf8, i);
    std::string out;
    if (c == kInvalid)
        out.append(utf8.substr(0, i));
    else
        AppendUtf8(out, UpperOf(c));
    out.append(utf8.substr(i));
    return out;
}

std::string Utf8ToXmlText(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t c = NextUtf8(utf8, i);
        if (c == kInvalid)
            c = 0xFFFD;
        // `c` is compared after decoding, so a markup character can only be a real one, never a
        // byte inside a longer sequence.
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default:
            if (c < 0x80) {
                out += char(c);
            } else {
                out += "&#";
                out += std::to_string(std::uint32_t(c));
                out += ';';
            }
        }
    }
    return out;
}

}  // namespace newproj
