#pragma once
// The images of pasted controls, brought along from the skin they were copied from. An image
// field holds a file name relative to its skin's folder, so controls pasted into a skin in
// another folder would name pictures that are not there: each one the source folder has and
// the target folder lacks is copied across under the same name. The names come from outside
// (the clipboard, a text editor), so none is followed out of either folder, and no file of the
// target folder is ever replaced.

#include "skin/records.h"

#include <QString>

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace editor::clipboard {

// Whether `name` may be looked up below a skin folder: not empty, relative (no leading
// separator), no colon (drive letters, "C:x", streams), no ".." part (either separator), no
// NUL.
bool IsSafeImageName(std::u16string_view name);

// The images `records` name (every image field their skin text carries), each once, in order.
std::vector<std::u16string> ImagesNamedBy(std::span<const std::unique_ptr<skin::ControlRecord>> records);

struct BroughtImages {
    std::vector<std::u16string> copied;
    std::vector<std::u16string> failed;  // in the source folder, yet not copied
    std::vector<std::u16string> unsafe;  // leading out of a folder: not followed
    std::vector<std::u16string> left;    // in the source folder, but the target has no folder
    bool empty() const { return copied.empty() && failed.empty() && unsafe.empty() && left.empty(); }
};

// Copies each of `images` that is a file in `sourceFolder` and missing in `targetFolder` into
// the target under the same name, making its subfolders there as needed. An empty
// `sourceFolder` (unknown, or a skin never saved) brings nothing, and neither do two names of
// one folder. An empty `targetFolder` (a skin never saved) copies nothing: the images the
// source has are listed in `left`. A file, folder or link already in the target under the name
// is left as it is.
BroughtImages BringImages(const std::vector<std::u16string>& images, std::u16string_view sourceFolder,
                          std::u16string_view targetFolder);

// What the user is told about it in one message (a few names each), for a target folder named
// `targetFolder`; empty when every image that could come came.
QString BringReport(const BroughtImages& brought, const QString& targetFolder);

}  // namespace editor::clipboard
