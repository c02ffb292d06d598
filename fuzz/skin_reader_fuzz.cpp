// Feeds arbitrary bytes to the skin reader. Besides crashes, leaks and undefined behaviour,
// it checks that whatever the reader makes of the input survives being written and read again:
//   M1 = read(input), F2 = write(M1), M2 = read(F2), F3 = write(M2), M3 = read(F3)
// - every line the writer produces fits what the reader takes as one line;
// - M2 and M3 are identical, field by field (writing is a fixed point after one pass);
// - unless the writer had to cut a value to fit a line, F2 == F3: M1 and M2 agree on
//   everything the file carries (flags as 0/1, images as file names, conditional keys);
// - the values the reader passed over name windows and controls of M1, and the skin checks
//   run over M1 without opening anything (its folder does not exist);
// - the control sections alone (the editor's paste) read from F2 are as many as M2's
//   controls, and read from the input itself they end in no fault.

#include "skin/model_compare.h"
#include "skin/reader.h"
#include "skin/resource_header.h"
#include "skin/skin_check.h"
#include "skin/writer.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void Fail(const char* what, const std::string& detail = {})
{
    std::fprintf(stderr, "skin_reader_fuzz: %s %s\n", what, detail.c_str());
    std::abort();
}

void CheckLines(const std::u16string& text)
{
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(u"\r\n", start);
        if (end == std::u16string::npos)
            Fail("written text does not end in CR LF");
        if (end + 2 - start > skin::kMaxLineUnits)
            Fail("written line longer than the reader takes");
        if (text.find(u'\n', start) < end)
            Fail("written line holds a line feed");
        start = end + 2;
    }
}

// No image exists in the folder the checks are given; being asked to decode one is a fault.
class NoImages : public skin::SkinImageReader {
public:
    skin::ImageFacts Read(const std::filesystem::path& file, std::span<const skin::Colour>) override
    {
        Fail("the checks opened", file.string());
        return {};
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace skin;
    SkinModel m1;
    std::vector<UnreadValue> unread;
    ParseSkinBytes(std::string_view(reinterpret_cast<const char*>(data), size), m1, &unread);
    for (const UnreadValue& u : unread)
        if (u.window >= m1.windows().size() || u.control >= m1.windows()[u.window]->controls.size())
            Fail("a value passed over names no control");
    NoImages images;
    (void)CheckSkin(SnapshotOf(m1), u"/nonexistent-quillo-fuzz-folder/", images, unread);

    SkinTextStats stats;
    const SkinSnapshot s1 = SnapshotOf(m1);
    const std::u16string f2 = SkinFileText(s1, {}, &stats);
    CheckLines(f2);
    (void)ResourceHeaderText(s1);

    SkinModel m2;
    ParseSkinText(f2, m2);
    const std::u16string f3 = SkinFileText(SnapshotOf(m2));
    CheckLines(f3);
    SkinModel m3;
    ParseSkinText(f3, m3);

    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::u16string units(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i)
        units[i] = char16_t(static_cast<unsigned char>(bytes[2 * i]) | (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
    (void)ReadControlSections(units, 64);
    // Windows of one name share their controls on reading, so only the count is compared.
    std::size_t controls = 0;
    for (const auto& w : m2.windows())
        controls += w->controls.size();
    if (ReadControlSections(f2).controls.size() != controls)
        Fail("the control sections read alone are not the file's");

    if (std::string d = FirstDifference(m2, m3); !d.empty())
        Fail("second generation differs:", d);
    if (stats.cutLines == 0 && f2 != f3)
        Fail("the model read does not survive writing and reading:", FirstDifference(m1, m2));
    return 0;
}
