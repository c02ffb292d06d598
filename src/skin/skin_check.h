#pragma once
// Checks of a skin as a whole: what loads fine but ships broken (an image name with a typo, a
// control outside its window, a name Resource.h cannot carry, state images that cut the wrong
// parts). Each finding has a stable code, a severity and a one-line message naming the window,
// the control and the key. Standard C++ only: image sizes and pixels come through
// SkinImageReader, which the drawing library implements.

#include "skin/reader.h"
#include "skin/writer.h"

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace skin {

enum class Severity { Error, Warning };

// Every check the engine makes. Codes never change meaning: scripts filter on them.
struct CheckCode {
    std::string_view code;  // "E102"
    Severity severity;
    std::string_view summary;
};
std::span<const CheckCode> AllCheckCodes();

constexpr std::size_t kNoIndex = std::size_t(-1);

struct Finding {
    std::string_view code;
    Severity severity = Severity::Error;
    std::size_t window = kNoIndex;   // index in the snapshot; kNoIndex: the skin folder itself
    std::size_t control = kNoIndex;  // index in the window's controls; kNoIndex: the window
    std::u16string windowName;
    std::u16string controlName;
    std::string key;  // the key the finding is about, "" when none
    std::u16string message;
};

// What decoding one image file told.
struct ImageFacts {
    bool decoded = false;
    int width = 0;
    int height = 0;
    std::string problem;      // why it did not decode
    std::vector<bool> found;  // for each colour asked about: whether some pixel has it
};

// Decodes image files for the checks. The engine hands over only regular files that lie in
// the skin folder, each once.
class SkinImageReader {
public:
    virtual ~SkinImageReader() = default;
    // `lookFor`: COLORREFs to search the pixels for, compared as the window mask compares them.
    virtual ImageFacts Read(const std::filesystem::path& file, std::span<const Colour> lookFor) = 0;
};

struct CheckOptions {
    // Look for images in the folder that no key names (off where the folder is not the
    // skin's own yet, as for a skin never saved).
    bool unusedArt = true;
};

// Checks `skin` whose images lie in `folder`. `unread` are the values the reader passed over,
// with indexes into the same windows and controls as `skin`. Findings come sorted by window
// and control order; findings about the folder itself (unused art) come last.
std::vector<Finding> CheckSkin(const SkinSnapshot& skin, std::u16string_view folder, SkinImageReader& images,
                               std::span<const UnreadValue> unread = {}, const CheckOptions& options = {});

int ErrorCount(std::span<const Finding> findings);
int WarningCount(std::span<const Finding> findings);

// How a finding names its place: "IDW_MAIN/IDC_BTN_3", "IDW_MAIN", or "" for the folder.
// An empty name shows as its position ("window 3", "control 2", counted from 1).
std::u16string FindingPlace(const Finding& finding);
std::u16string FindingWindow(const Finding& finding);   // "" when the finding has no window
std::u16string FindingControl(const Finding& finding);  // "" when it has no control
// "IDW_MAIN/IDC_BTN_3: error E102: BkN "Mian_N.bmp" not found"
std::u16string FindingLine(const Finding& finding);

// Whether `name` can be a #define name: a letter or '_' first, then letters, digits, '_', and not a
// C or C++ keyword (Resource.h is included by C++ sources).
bool IsCIdentifier(std::u16string_view name);
bool IsCppKeyword(std::u16string_view name);

}  // namespace skin
