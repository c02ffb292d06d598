#pragma once
// The value types a skin carries. Standard C++ only: the core is linked by the command-line
// tools, fuzzers and benchmarks without Qt.

#include <array>
#include <cstdint>
#include <string>

namespace skin {

using Text = std::u16string;

// COLORREF: 0x00BBGGRR.
using Colour = std::uint32_t;

constexpr Colour MakeColour(int red, int green, int blue)
{
    return Colour(red & 0xFF) | (Colour(green & 0xFF) << 8) | (Colour(blue & 0xFF) << 16);
}
constexpr int RedOf(Colour c) { return int(c & 0xFF); }
constexpr int GreenOf(Colour c) { return int((c >> 8) & 0xFF); }
constexpr int BlueOf(Colour c) { return int((c >> 16) & 0xFF); }
// One channel by its shift (0 red, 8 green, 16 blue): read, or replaced by v's low 8 bits.
constexpr int ChannelAt(Colour c, int shift) { return int((c >> shift) & 0xFF); }
constexpr Colour WithChannel(Colour c, int shift, int v)
{
    return (c & ~(Colour(0xFF) << shift)) | (Colour(v & 0xFF) << shift);
}

constexpr Colour kDefaultMaskColour = MakeColour(255, 0, 255);

struct SkinRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    // A file may hold any ints: the difference is taken in 64 bits and saturated, not wrapped.
    int width() const { return Saturated(std::int64_t(right) - left); }
    int height() const { return Saturated(std::int64_t(bottom) - top); }
    bool isValid() const { return right > left && bottom > top; }
    friend bool operator==(const SkinRect&, const SkinRect&) = default;

private:
    static constexpr int Saturated(std::int64_t v)
    {
        return v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : int(v);
    }
};

// A LOGFONT: 92 bytes, packed, little-endian, in this field order. Kept as its raw bytes so
// that a font read from a file is written back bit for bit; the accessors decode fields.
struct LogFont {
    static constexpr std::size_t kSize = 92;
    static constexpr std::size_t kFaceChars = 32;
    std::array<std::uint8_t, kSize> bytes{};  // all zero: the application's default font

    std::int32_t height() const { return i32(0); }
    std::int32_t width() const { return i32(4); }
    std::int32_t escapement() const { return i32(8); }
    std::int32_t orientation() const { return i32(12); }
    std::int32_t weight() const { return i32(16); }
    std::uint8_t italic() const { return bytes[20]; }
    std::uint8_t underline() const { return bytes[21]; }
    std::uint8_t strikeOut() const { return bytes[22]; }
    std::uint8_t charSet() const { return bytes[23]; }
    std::uint8_t outPrecision() const { return bytes[24]; }
    std::uint8_t clipPrecision() const { return bytes[25]; }
    std::uint8_t quality() const { return bytes[26]; }
    std::uint8_t pitchAndFamily() const { return bytes[27]; }
    // The face name up to its terminating zero (at most 32 code units).
    std::u16string faceName() const;

    void setHeight(std::int32_t v) { setI32(0, v); }
    void setWidth(std::int32_t v) { setI32(4, v); }
    void setEscapement(std::int32_t v) { setI32(8, v); }
    void setOrientation(std::int32_t v) { setI32(12, v); }
    void setWeight(std::int32_t v) { setI32(16, v); }
    void setItalic(std::uint8_t v) { bytes[20] = v; }
    void setUnderline(std::uint8_t v) { bytes[21] = v; }
    void setStrikeOut(std::uint8_t v) { bytes[22] = v; }
    void setCharSet(std::uint8_t v) { bytes[23] = v; }
    void setOutPrecision(std::uint8_t v) { bytes[24] = v; }
    void setClipPrecision(std::uint8_t v) { bytes[25] = v; }
    void setQuality(std::uint8_t v) { bytes[26] = v; }
    void setPitchAndFamily(std::uint8_t v) { bytes[27] = v; }
    // Stores at most 31 code units and a terminating zero; the rest of the field is zeroed.
    void setFaceName(const std::u16string& name);

    bool isZero() const;
    friend bool operator==(const LogFont&, const LogFont&) = default;

private:
    std::int32_t i32(std::size_t at) const;
    void setI32(std::size_t at, std::int32_t v);
};

}  // namespace skin
