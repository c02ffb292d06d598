#pragma once
// Opening files a skin names or that the user picked: only regular files are opened, so a
// named pipe or a device never leaves a read waiting for data that never comes. Copying such a
// file beside a skin without replacing anything, and telling whether a name stays in a folder.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>

namespace skin {

// The file opened for binary reading, or null when it is not a regular file or cannot be opened.
std::FILE* OpenRegularFileForReading(const std::filesystem::path& path);

// Copies the regular file `from` into `to`, which must not exist yet: created exclusively, so
// neither an existing file nor a symbolic link planted there is followed or overwritten. The
// copy is on the disk when this returns true; a failed copy leaves no file behind.
bool CopyToNewFile(const std::filesystem::path& from, const std::filesystem::path& to);

// What tells one state of a file on the disk from another: which file it is, its size and the
// time its content last changed. A save of ours replaces the file, so it gets a new stamp too.
struct FileStamp {
    std::uintmax_t device = 0;
    std::uintmax_t inode = 0;
    std::uintmax_t size = 0;
    std::int64_t modifiedNs = 0;
    bool operator==(const FileStamp& o) const
    {
        return device == o.device && inode == o.inode && size == o.size && modifiedNs == o.modifiedNs;
    }
    // Beside the stamp: whether it is a regular file, and when its entry last changed (any
    // write, also one that set the modified time back).
    bool regular = false;
    std::int64_t changedNs = 0;
};
// The stamp of what `path` names (through links); none when nothing is there.
std::optional<FileStamp> StampOf(const std::filesystem::path& path);

// Whether `file`, resolved through links as far as it exists, lies in `folder` or below it.
bool LiesInFolder(const std::filesystem::path& file, const std::filesystem::path& folder);

}  // namespace skin
