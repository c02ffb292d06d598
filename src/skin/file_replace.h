#pragma once
// Replacing a file so that a killed process or a power cut never leaves it torn and never
// leaves debris beside it. The new content goes into a file in the target's folder that has no
// name while it is written (Linux O_TMPFILE); it gets the target's name only once it is
// complete and on the disk. Where the folder's file system cannot do that, a named temporary
// ".NAME.<16 hex digits>.tmp" is used instead, and the next save of the same target removes
// any such temporary a killed save left behind.
//
// A folder that takes no new file (no write permission on it, or marked immutable) cannot hold
// the new file beside the old one. When the target itself may still be written, its new
// content is then gathered in memory and written over the old content in place, after the
// room it needs has been reserved on the disk: a full disk then refuses the save before
// anything is changed. Only a kill in the moment of that write can leave such a file torn.
//
// Saving several files together (the skin file and its Resource.h): open all, write all, flush
// all, commit each, then sync the folder once, so the time in which one is new and the other
// old is only that of the renames.

#include <filesystem>
#include <string>
#include <string_view>

namespace skin {

class FileReplacement {
public:
    explicit FileReplacement(std::filesystem::path target);
    ~FileReplacement();  // an uncommitted file is discarded
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Removes the stale temporaries of this target, then starts the new file. False when the
    // target exists but is not a writable regular file, or the folder cannot take a new file.
    bool Open();
    // Appends bytes (false, and the file is spoiled, when the disk refuses them).
    bool Write(std::string_view bytes);
    // Starts handing what is written so far to the disk, without waiting for it (Flush then
    // has less to wait for; files saved together all start before any is flushed).
    void StartWriteback();
    // Puts the data on the disk and gives the file the target's permissions, and its owner and
    // group as far as this process may (a new target gets the usual ones). False (and the file is dropped) when either failed.
    bool Flush();
    // Flushes the file unless that is done, then renames it over the target. A target that is
    // a symbolic link is replaced by the file itself; the file the link pointed at is left as
    // it was. False when anything failed: the target is then untouched and nothing is left
    // behind (in place, a disk that fails in the middle of the write leaves it torn).
    bool Commit();
    // Drops the new file; the target stays as it was.
    void Discard();

    const std::filesystem::path& target() const { return target_; }
    bool isOpen() const { return fd_ >= 0; }

private:
    bool OpenNamed();
    bool OpenInPlace();
    bool NameAs(const std::string& name);
    bool CommitInPlace();

    std::filesystem::path target_;
    std::filesystem::path folder_;
    int dirFd_ = -1;
    int fd_ = -1;
    bool unnamed_ = false;
    bool inPlace_ = false;   // written over the target itself on Commit
    std::string content_;    // what an in-place file will hold
    bool failed_ = false;
    bool flushed_ = false;
    bool targetExists_ = false;
    unsigned targetMode_ = 0;
    unsigned targetOwner_ = 0;
    unsigned targetGroup_ = 0;
    std::string tempName_;  // the named temporary, when one is used
    unsigned long long written_ = 0;
    unsigned long long flushedUpTo_ = 0;
};

// Makes the renames and new files in `folder` durable (what a commit needs after its rename).
bool SyncFolder(const std::filesystem::path& folder);

// True when `name` is a temporary of the file named `targetName`: "." + targetName + "." +
// 16 lower-case hexadecimal digits + ".tmp".
bool IsTemporaryNameOf(std::string_view name, std::string_view targetName);
// Removes the regular files in the target's folder whose names are its temporaries.
void RemoveStaleTemporaries(const std::filesystem::path& target);

// Writes `bytes` as the new content of `target` (Open, Write, Commit, SyncFolder).
bool WriteFileReplacing(const std::filesystem::path& target, std::string_view bytes);

// Tests turn the unnamed file off to try the named temporaries on a file system that has both.
void SetUnnamedFilesAllowed(bool allowed);

}  // namespace skin
