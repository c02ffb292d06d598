/*
 * Converts integers, rectangles, quoted tags and fonts to and from their UTF-16 text, splits
 * paths, and translates between UTF-16 and UTF-8. Writing is layered: the Put functions fill a
 * caller's buffer and return the end of what they wrote, the Append functions supply the room, and
 * the Format and Encode functions start from an empty string. Number and rectangle parsing yields
 * a value for whatever text it gets, while font decoding reports failure. Malformed Unicode turns
 * into U+FFFD and conversion carries on.
 */
#include "skin/encodings.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstring>

namespace skin {

// The result is a view into the caller's text, which must outlive it. All-white text gives an
// empty view.
std::u16string_view TrimLeft(std::u16string_view s)
{
    std::size_t i = 0;
    while (i < s.size() && IsWhite(s[i]))
        ++i;
    return s.substr(i);
}

std::u16string_view TrimRight(std::u16string_view s)
{
    std::size_t n = s.size();
    while (n > 0 && IsWhite(s[n - 1]))
        --n;
    return s.substr(0, n);
}

std::u16string_view Trim(std::u16string_view s) { return TrimRight(TrimLeft(s)); }

namespace {

inline bool IsBlank(char16_t c, DecimalRule::Blanks blanks)
{
    switch (blanks) {
    case DecimalRule::Blanks::None: return false;
    case DecimalRule::Blanks::SpaceTab: return c == u' ' || c == u'\t';
    case DecimalRule::Blanks::White: return IsWhite(c);
    }
    return false;
}

// Reads optional blanks, an optional sign where the rule permits one, then digits up to the first
// other character; the rest is ignored. Text with no digits counts as 0 before the clamp.
inline int Decimal(std::u16string_view s, const DecimalRule& rule)
{
    std::size_t i = 0;
    while (i < s.size() && IsBlank(s[i], rule.blanks))
        ++i;
    bool negative = false;
    if (rule.sign && i < s.size() && (s[i] == u'-' || s[i] == u'+')) {
        negative = s[i] == u'-';
        ++i;
    }
    // The magnitude saturates just beyond both bounds, so further digits change nothing and
    // nothing overflows.
    const std::int64_t cap = std::max(rule.max, -rule.min) + 1;
    std::int64_t v = 0;
    for (; i < s.size() && s[i] >= u'0' && s[i] <= u'9'; ++i) {
        v = v * 10 + (s[i] - u'0');
        if (v > cap)
            v = cap;
    }
    if (negative)
        v = -v;
    // With bounds -100 and 50 the cap is 101: "-250" runs 2, 25, then 250 cut to 101, is negated
    // to -101 and clamps to -100.
    return int(std::clamp(v, rule.min, rule.max));
}

}  // namespace

int ParseDecimal(std::u16string_view s, const DecimalRule& rule) { return Decimal(s, rule); }

int ParseInt(std::u16string_view s) { return Decimal(s, kFileNumber); }

// Writes no terminator. The caller must have room for up to 11 units, a sign and ten digits.
char16_t* PutInt(char16_t* to, int value)
{
    // Most numbers in a skin are single digits (flags, modes).
    if (value >= 0 && value < 10) {
        *to = char16_t(u'0' + value);
        return to + 1;
    }
    // The magnitude as unsigned, so that INT_MIN has one too.
    std::uint32_t u = value < 0 ? 0u - std::uint32_t(value) : std::uint32_t(value);
    if (value < 0)
        *to++ = u'-';
    // Digits come out lowest first, so they are laid down from the back of the buffer and then
    // copied in reading order. Ten places hold the largest magnitude, 2147483648.
    char16_t digits[10];
    char16_t* d = digits + 10;
    do {
        *--d = char16_t(u'0' + u % 10);
        u /= 10;
    } while (u != 0);
    const std::size_t n = std::size_t(digits + 10 - d);
    std::copy_n(d, n, to);
    return to + n;
}

void AppendInt(std::u16string& out, int value)
{
    char16_t buf[kMaxIntUnits];
    out.append(buf, std::size_t(PutInt(buf, value) - buf));
}

std::u16string FormatInt(int value)
{
    std::u16string s;
    AppendInt(s, value);
    return s;
}

// Fields are left, top, right, bottom. Missing ones stay 0, so "10,20" gives 10, 20, 0, 0, and
// text after a fourth comma is ignored.
SkinRect ParseRect(std::u16string_view s)
{
    int parts[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4; ++i) {
        const std::size_t comma = s.find(u',');
        parts[i] = ParseInt(s.substr(0, comma));
        // Without this stop, npos + 1 would wrap to 0, nothing would be removed, and "7" would
        // fill all four fields with 7.
        if (comma == std::u16string_view::npos)
            break;
        s.remove_prefix(comma + 1);
    }
    return SkinRect{parts[0], parts[1], parts[2], parts[3]};
}

char16_t* PutRect(char16_t* to, const SkinRect& r)
{
    to = PutInt(to, r.left);
    *to++ = u',';
    to = PutInt(to, r.top);
    *to++ = u',';
    to = PutInt(to, r.right);
    *to++ = u',';
    return PutInt(to, r.bottom);
}

void AppendRect(std::u16string& out, const SkinRect& r)
{
    char16_t buf[kMaxRectUnits];
    out.append(buf, std::size_t(PutRect(buf, r) - buf));
}

std::u16string FormatRect(const SkinRect& r)
{
    std::u16string s;
    AppendRect(s, r);
    return s;
}

// Removes the first and last unit without looking at what they are; text shorter than two units
// gives an empty tag.
Text ParseTag(std::u16string_view value)
{
    if (value.size() < 2)
        return Text();
    return Text(value.substr(1, value.size() - 2));
}

// Quotes inside the tag are not escaped. ParseTag cuts only the two ends, so a"b still comes back
// unchanged.
Text QuoteTag(std::u16string_view tag)
{
    Text s;
    s.reserve(tag.size() + 2);
    s.push_back(u'"');
    s.append(tag);
    s.push_back(u'"');
    return s;
}

namespace {

constexpr char16_t kHex[] = u"0123456789ABCDEF";

// Each byte's two hex digits, as the two units they are in memory.
struct HexPair {
    char16_t units[2];
};
constexpr std::array<HexPair, 256> kHexPairs = [] {
    std::array<HexPair, 256> t{};
    for (int b = 0; b < 256; ++b)
        t[std::size_t(b)] = HexPair{{kHex[b >> 4], kHex[b & 0xF]}};
    return t;
}();

// Accepts both letter cases, although the encoder writes capitals. -1 marks a character that is
// not a hex digit.
int HexValue(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    return -1;
}

}  // namespace

// Writes two digits per font byte, then a checksum pair holding the low byte of their sum: a sum
// of 300 (0x12C) ends the text with "2C". The caller provides kFontTextLength units.
char16_t* PutFont(char16_t* to, const LogFont& font)
{
    unsigned sum = 0;
    for (const std::uint8_t b : font.bytes) {
        sum += b;
        std::memcpy(to, kHexPairs[b].units, sizeof(HexPair));
        to += 2;
    }
    std::memcpy(to, kHexPairs[sum & 0xFF].units, sizeof(HexPair));
    return to + 2;
}

void AppendFont(std::u16string& out, const LogFont& font)
{
    const std::size_t at = out.size();
    // Growing may move the string's storage, so the write pointer is taken only afterwards.
    out.resize(at + kFontTextLength);
    PutFont(out.data() + at, font);
}

std::u16string EncodeFont(const LogFont& font)
{
    std::u16string s;
    AppendFont(s, font);
    return s;
}

// Gives a font only when the length is exact, each character is a hex digit and the checksum
// agrees.
std::optional<LogFont> DecodeFont(std::u16string_view text)
{
    if (text.size() != kFontTextLength)
        return std::nullopt;
    LogFont font;
    unsigned sum = 0;
    // Runs one step past the font's bytes: the pair at index kSize is the checksum, which is
    // compared and never stored.
    for (std::size_t i = 0; i <= LogFont::kSize; ++i) {
        const int hi = HexValue(text[2 * i]);
        const int lo = HexValue(text[2 * i + 1]);
        if (hi < 0 || lo < 0)
            return std::nullopt;
        const unsigned b = unsigned(hi << 4 | lo);
        if (i == LogFont::kSize)
            return (sum & 0xFF) == b ? std::optional<LogFont>(font) : std::nullopt;
        font.bytes[i] = std::uint8_t(b);
        sum += b;
    }
    return std::nullopt;  // not reached
}

namespace {

// True when one of the four units in `w` is '\\', '/' or ':' (a lane borrows from the next
// only when it is zero, so the test is exact).
constexpr bool HasPathSeparator(std::uint64_t w)
{
    // XOR turns a matching unit into 0; subtracting 1 then gives 0xFFFF, whose top bit survives
    // the mask. An 'A' against '\\' leaves 0x001D, then 0x001C, with no top bit. `~x` discards
    // units whose top bit was already set.
    constexpr std::uint64_t ones = 0x0001000100010001u, highs = 0x8000800080008000u;
    const auto zeroLane = [&](std::uint64_t x) { return (x - ones) & ~x & highs; };
    return (zeroLane(w ^ 0x005C005C005C005Cu) | zeroLane(w ^ 0x002F002F002F002Fu) |
            zeroLane(w ^ 0x003A003A003A003Au)) != 0;
}

// Where the folder part ends: just after the last '\\', '/' or ':' (0 when there is none).
std::size_t FolderLength(std::u16string_view path)
{
    std::size_t n = path.size();
    // Four units at a time from the end, up to the group that holds one.
    for (std::uint64_t w; n >= 4; n -= 4) {
        std::memcpy(&w, path.data() + n - 4, sizeof w);
        if (HasPathSeparator(w))
            break;
    }
    // Finds the exact place within the group that stopped the loop above, or searches the fewer
    // than four units left at the front. For "a/bcdef", "cdef" is skipped whole, then 'b' is
    // passed and the result is 2.
    while (n > 0 && !IsSeparator(path[n - 1]) && path[n - 1] != u':')
        --n;
    return n;
}

}  // namespace

// The folder part keeps its closing separator, so FolderOf followed by FileNameOf rebuilds the
// path: "a/b.bmp" splits into "a/" and "b.bmp".
std::u16string_view FileNameOf(std::u16string_view image) { return image.substr(FolderLength(image)); }

std::u16string_view FolderOf(std::u16string_view path) { return path.substr(0, FolderLength(path)); }

std::string ToUtf8(std::u16string_view s)
{
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        char32_t c = s[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            // Joins a surrogate pair into one code point: D83D DE00 gives 0x10000 + 0xF400 + 0x200
            // = 0x1F600. The extra step of `i` then passes the low half.
            c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            // A surrogate without its partner has no valid UTF-8 form.
            c = 0xFFFD;
        }
        if (c < 0x80) {
            out.push_back(char(c));
        } else if (c < 0x800) {
            out.push_back(char(0xC0 | (c >> 6)));
            out.push_back(char(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(char(0xE0 | (c >> 12)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(char(0x80 | (c & 0x3F)));
        } else {
            out.push_back(char(0xF0 | (c >> 18)));
            out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(char(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

std::u16string FromUtf8(std::string_view s)
{
    std::u16string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const unsigned char b = static_cast<unsigned char>(s[i]);
        // The lead byte tells how many continuation bytes follow; -1 marks one that cannot start a
        // sequence.
        int extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
        char32_t c = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
        // The whole sequence must fit in the input, which keeps the loop below from reading past
        // the end.
        bool ok = extra >= 0 && i + std::size_t(extra) < s.size();
        for (int k = 1; ok && k <= extra; ++k) {
            const unsigned char t = static_cast<unsigned char>(s[i + k]);
            if ((t & 0xC0) != 0x80)
                ok = false;
            else
                c = (c << 6) | (t & 0x3F);
        }
        // The smallest value that needs this length, used to refuse overlong forms: C0 AF decodes
        // to 0x2F, below 0x80.
        const char32_t minimum = extra == 1 ? 0x80 : extra == 2 ? 0x800 : extra == 3 ? 0x10000 : 0;
        if (!ok || c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            out.push_back(u'\uFFFD');
            // Only one byte is passed, so a valid character right after a broken sequence is kept:
            // E2 82 41 gives two U+FFFD and then 'A'.
            ++i;
            continue;
        }
        i += std::size_t(extra) + 1;
        if (c >= 0x10000) {
            // What remains fits in 20 bits, ten for each surrogate.
            c -= 0x10000;
            out.push_back(char16_t(0xD800 + (c >> 10)));
            out.push_back(char16_t(0xDC00 + (c & 0x3FF)));
        } else {
            out.push_back(char16_t(c));
        }
    }
    return out;
}

// Folds only A to Z; other characters must match as they are.
bool EqualsIgnoringCase(std::u16string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char16_t x = a[i];
        char y = b[i];
        if (x >= u'A' && x <= u'Z')
            x = char16_t(x - u'A' + u'a');
        if (y >= 'A' && y <= 'Z')
            y = char(y - 'A' + 'a');
        // Going through unsigned char keeps byte 0xE9 at 0x00E9; where char is signed, a direct
        // widening would give 0xFFE9.
        if (x != char16_t(static_cast<unsigned char>(y)))
            return false;
    }
    return true;
}

// Compares unit against byte, so a byte above 0x7F matches the code unit of the same value and is
// not read as UTF-8.
bool EqualsExactly(std::u16string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != char16_t(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace skin
