#pragma once
// Writing a skin file and its Resource.h from a snapshot of what the editor holds: windows in
// tree order, each with its controls in tab order. The snapshot only points at the records, so
// handing it over copies nothing.

#include "skin/file_replace.h"
#include "skin/records.h"
#include "skin/skin_model.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace skin {

// One control as the editor holds it: its record, and its live rectangle (which is what gets
// written as Rect, not the record's own Rect).
struct ControlSnapshot {
    const ControlRecord* record;
    SkinRect rect;
};

struct WindowSnapshot {
    const WindowRecord* window;
    std::vector<ControlSnapshot> controls;  // in tab order
};

using SkinSnapshot = std::vector<WindowSnapshot>;

// The snapshot of a model: windows and controls in model order, rectangles from the records.
SkinSnapshot SnapshotOf(const SkinModel& model);
// The same for one window.
WindowSnapshot SnapshotOf(const WindowRecord& window);

// Header comment lines of every skin file.
inline constexpr std::u16string_view kMakerWebAddress = u"https://www.brenmor.example/quillo/";
inline constexpr std::u16string_view kMakerContactAddress = u"quillo@brenmor.example";

enum class WriteResult {
    Ok,              // both files written
    SkinFileFailed,  // the skin file could not be written; nothing changed on disk
    HeaderFailed,    // the skin file is written, Resource.h is not (the message has been shown)
};

// Writes the skin file at `path` and Resource.h beside it. Both are written in full (and put on
// the disk) before either replaces its target (FileReplacement), so a failed or killed save
// never leaves a truncated file or a temporary one, and the old files survive it. The text goes
// to the disk on a thread of its own while the rest is made, and Resource.h is made in the same
// walk over the records. Images marked to be copied are copied into the
// target folder (CopyImageToSkinFolder) with bare names looked up in `imageSourceFolder`
// (by default SkinFolder(), where the skin's images are): every image the file names, the
// windows' and every control image key. The names of images that are there but could not be
// copied go into `uncopied`. When Resource.h cannot be written, "Can't open or create the file
// %s, or the file is read-only." is shown. A `path` that names the folder's Resource.h itself is
// refused with a message and nothing is written (the header would replace the skin).
WriteResult WriteSkinFile(std::u16string_view path, const SkinSnapshot& windows);
WriteResult WriteSkinFile(std::u16string_view path, const SkinSnapshot& windows,
                          std::u16string_view imageSourceFolder, std::vector<std::u16string>* uncopied = nullptr);

// The most units a text value of `key` (between double quotes when `quoted`) may have for its
// key line to reach the reader whole; the writer cuts a longer value there.
int LongestTextValue(std::string_view key, bool quoted);

// What the writer would put in the file, as UTF-16 code units (byte-order mark first).
// `copyImage` is called with each image the file names (none: nothing is copied).
struct SkinTextStats {
    // Lines whose value was cut so that the line fits what the reader takes in one line
    // (a longer line would read back as two and corrupt the section).
    int cutLines = 0;
};
using ImageCopier = std::function<void(std::u16string_view image)>;
std::u16string SkinFileText(const SkinSnapshot& windows, const ImageCopier& copyImage = {},
                            SkinTextStats* stats = nullptr);
// The same handed out in pieces of whole lines as it is made (false from `sink` stops it and
// is returned), so a large skin is never held twice in memory. `header`, when given, is fed
// every window and control name in the same walk (what a save writes as Resource.h).
class ResourceHeaderBuilder;
using TextSink = std::function<bool(std::u16string_view units)>;
bool WriteSkinText(const SkinSnapshot& windows, const TextSink& sink, const ImageCopier& copyImage = {},
                   SkinTextStats* stats = nullptr, ResourceHeaderBuilder* header = nullptr);
// The same as raw UTF-16LE bytes, ready for the file.
std::string SkinFileBytes(const SkinSnapshot& windows, const ImageCopier& copyImage = {},
                          SkinTextStats* stats = nullptr);

// Copies `image` into the folder of `savePath` under its own file name, unless a file of that
// name is already there (never overwritten; a failed copy is ignored), and returns the file
// name to write. Only the file name part of `image` names the copy, so nothing lands outside
// that folder. A bare `image` is looked up in `sourceFolder`. `failed` tells whether the image
// was a regular file there and still could not be copied.
std::u16string CopyImageToSkinFolder(std::u16string_view image, std::u16string_view savePath,
                                     std::u16string_view sourceFolder, bool* failed = nullptr);

}  // namespace skin
