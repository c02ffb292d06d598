#pragma once
// Reading a skin file into SkinModel. The file is UTF-16LE text in INI form; the rules about
// line length, section structure and key splitting are the file format's own and are kept
// exactly, because skin files in the field rely on them.

#include "skin/paths.h"
#include "skin/skin_model.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace skin {

// OpenSkinFile results.
constexpr int kOpenOk = 0;
constexpr int kOpenMissing = 200;
constexpr int kOpenNotUnicode = 202;
// With the Unicode check: the file exists but cannot be opened or read (a folder, a device, no
// read permission); nothing is shown and nothing changes.
constexpr int kOpenUnreadable = -1;

// Resolves `path` (used unchanged when it holds a ':' or starts with a separator; otherwise
// taken relative to ProgramFolder(), so "" names the program folder itself), checks it exists
// (200 otherwise, emptying the skin file path), optionally checks the FF FE byte-order mark
// (202 and the message "The skin file:"%s" dosn't support Unicode!" otherwise, with SkinModel
// and all three paths left as they were), reads the file into TheSkinModel() and puts the
// resource header path beside it. Returns 0 on success.
int OpenSkinFile(std::u16string_view path, bool checkUnicode);
struct UnreadValue;
// The same, also collecting the values the read passed over (see UnreadValue).
int OpenSkinFile(std::u16string_view path, bool checkUnicode, std::vector<UnreadValue>* unread);

// Reads the file at SkinFilePath() into TheSkinModel(): 0, or -1 when it cannot be opened as a
// file (the model is left unchanged then).
int ReadSkinFile();
// Reads the file at `path` into `model` (cleared first): 0 or -1 as above.
int ReadSkinFileInto(const std::filesystem::path& path, SkinModel& model);

// A value the reader left as it was because it did not convert: a font text that does not
// decode. The format says to pass over these in silence; the skin checks report them.
struct UnreadValue {
    std::size_t window = 0;   // index of the window in the model
    std::size_t control = 0;  // index of the control in that window's list
    std::string key;
    std::u16string text;
};
// The same, also collecting the values passed over (in file order) into `unread`.
int ReadSkinFileInto(const std::filesystem::path& path, SkinModel& model, std::vector<UnreadValue>* unread);

// Parses skin file text (UTF-16 code units, byte-order mark included as the first unit when
// present) into `model`, which is cleared first. Never fails: malformed content reads as the
// format's rules say.
void ParseSkinText(std::u16string_view units, SkinModel& model);
void ParseSkinText(std::u16string_view units, SkinModel& model, std::vector<UnreadValue>* unread);
// The same for raw file bytes (UTF-16LE; a trailing odd byte is ignored).
void ParseSkinBytes(std::string_view bytes, SkinModel& model);
void ParseSkinBytes(std::string_view bytes, SkinModel& model, std::vector<UnreadValue>* unread);

// The control sections of a text that is not a whole skin file (what the editor's clipboard
// carries, or sections taken from a skin file in a text editor), read by the file's own rules:
// every section whose "Type=" line names a control kind, in text order, whatever window its
// name designates and whether that window's section is there or not. Window sections, and
// sections without a "Type=" line (comments, the version), are passed over. A byte-order mark
// may come first, and the first line may start a section. At most `limit` controls are read.
struct ControlSections {
    std::vector<std::unique_ptr<ControlRecord>> controls;  // Rect as the section gives it
    std::size_t unknownSections = 0;  // sections whose type names no control kind
    // The first distinct type values of those, to tell the user: at most kTypesKept.
    static constexpr std::size_t kTypesKept = 5;
    std::vector<std::u16string> unknownTypes;
    bool overLimit = false;  // another control section followed the `limit`th
};
ControlSections ReadControlSections(std::u16string_view units, std::size_t limit = SIZE_MAX);

// The value the reader takes from one key line's text: between the first and the second
// '=', trimmed on both sides (empty when there is no '=').
std::u16string_view KeyLineValue(std::u16string_view text);

// The longest line the format reads at once, in UTF-16 units, line end included; the rest of a
// longer line is read as a line of its own.
constexpr std::size_t kMaxLineUnits = 259;

}  // namespace skin
