#pragma once
// Small helpers shared by the skin tests: skin text built from lines, temporary folders,
// byte files, and records filled with values that differ from every default.

#include "skin/encodings.h"
#include "skin/fields.h"
#include "skin/records.h"

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <random>
#include <string>
#include <string_view>

namespace skintest {

// A skin file's text: byte-order mark, a comment line, then `lines`, each ended by CR LF.
inline std::u16string SkinText(std::initializer_list<std::u16string_view> lines)
{
    std::u16string s = u"\uFEFF// test\r\n";
    for (std::u16string_view l : lines) {
        s += l;
        s += u"\r\n";
    }
    return s;
}

inline std::string Utf16LeBytes(std::u16string_view units)
{
    std::string b;
    for (char16_t c : units) {
        b.push_back(char(c & 0xFF));
        b.push_back(char(c >> 8));
    }
    return b;
}

inline std::u16string Units(std::string_view bytes)
{
    std::u16string u;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        u.push_back(char16_t(static_cast<unsigned char>(bytes[i]) | (static_cast<unsigned char>(bytes[i + 1]) << 8)));
    return u;
}

inline void WriteBytes(const std::filesystem::path& p, std::string_view bytes)
{
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), std::streamsize(bytes.size()));
}

inline std::string ReadBytes(const std::filesystem::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

inline std::u16string U16(const std::filesystem::path& p) { return skin::FromUtf8(p.string()); }

// A fresh folder, removed with everything in it at the end of the test.
class TempDir {
public:
    TempDir()
    {
        static std::mt19937_64 rng{std::random_device{}()};
        path_ = std::filesystem::temp_directory_path() / ("quillo-skin-test-" + std::to_string(rng()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir()
    {
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// Sets every field of the kind's table to a value that differs from its default and is
// distinct per field (flags 0/1 inverted, ints and texts numbered by `seed`), so a field that
// is lost or swapped in a round trip shows.
inline void FillRecord(skin::ControlKind kind, skin::ControlRecord& r, int seed)
{
    int n = seed * 100;
    for (const skin::FieldSpec& f : skin::FieldsOf(kind)) {
        ++n;
        switch (f.type) {
        case skin::FieldType::Flag: f.intAt(r) = f.intAt(r) ? 0 : 1; break;
        case skin::FieldType::Int:
            // Keyword enums hold a value their keyword table has.
            f.intAt(r) = f.form == skin::FieldForm::Plain ? n : 1 + n % 2;
            break;
        case skin::FieldType::Colour: f.colourAt(r) = skin::Colour(0x00102030u + n); break;
        case skin::FieldType::Font:
            f.fontAt(r).setHeight(-n);
            f.fontAt(r).setWeight(700);
            f.fontAt(r).setItalic(1);
            f.fontAt(r).setFaceName(u"Face " + skin::FormatInt(n));
            break;
        case skin::FieldType::Rect: f.rectAt(r) = skin::SkinRect{n, n + 1, n + 50, n + 20}; break;
        case skin::FieldType::Image: f.textAt(r) = u"img" + skin::FormatInt(n) + u".bmp"; break;
        case skin::FieldType::NumText: f.textAt(r) = skin::FormatInt(n); break;
        case skin::FieldType::Text:
            f.textAt(r) = f.form == skin::FieldForm::Quoted ? u"  tag " + skin::FormatInt(n) + u"  "
                                                            : u"text " + skin::FormatInt(n);
            break;
        }
    }
}

}  // namespace skintest
