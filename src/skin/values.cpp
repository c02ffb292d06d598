/*
 * Decodes and encodes the multi-byte LOGFONT fields byte by byte, so the stored little-endian
 * layout holds whatever the machine's own byte order.
 */
#include "skin/values.h"

#include <algorithm>

namespace skin {

std::int32_t LogFont::i32(std::size_t at) const
{
    const std::uint32_t u = std::uint32_t(bytes[at]) | (std::uint32_t(bytes[at + 1]) << 8) |
                            (std::uint32_t(bytes[at + 2]) << 16) | (std::uint32_t(bytes[at + 3]) << 24);
    return std::int32_t(u);
}

void LogFont::setI32(std::size_t at, std::int32_t v)
{
    // Going through unsigned keeps the shifts plain for negative heights: -12 is stored as F4 FF
    // FF FF.
    const std::uint32_t u = std::uint32_t(v);
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = std::uint8_t(u >> (8 * i));
}

std::u16string LogFont::faceName() const
{
    std::u16string name;
    for (std::size_t i = 0; i < kFaceChars; ++i) {
        const char16_t c = char16_t(bytes[28 + 2 * i] | (bytes[29 + 2 * i] << 8));
        if (c == 0)
            break;
        name.push_back(c);
    }
    return name;
}

void LogFont::setFaceName(const std::u16string& name)
{
    const std::size_t n = std::min(name.size(), kFaceChars - 1);
    // Runs over the whole field, not just the name, because equality and isZero() compare raw
    // bytes, leftovers of a longer name included.
    for (std::size_t i = 0; i < kFaceChars; ++i) {
        const char16_t c = i < n ? name[i] : u'\0';
        bytes[28 + 2 * i] = std::uint8_t(c & 0xFF);
        bytes[29 + 2 * i] = std::uint8_t(c >> 8);
    }
}

bool LogFont::isZero() const
{
    return std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b == 0; });
}

}  // namespace skin
