#include "skin/file_replace.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <new>
#include <random>
#include <system_error>
#include <thread>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace skin {
namespace {

std::atomic<bool> gUnnamedAllowed{true};

constexpr std::string_view kTempSuffix = ".tmp";
constexpr std::size_t kTempHexDigits = 16;
// Written data is handed to the disk in steps of this size while the rest is still being
// written, so the final flush waits only for the last step.
constexpr unsigned long long kWritebackStep = 4u << 20;

bool IsLowerHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

std::string TemporaryName(const std::string& targetName)
{
    static std::mt19937_64 random{std::random_device{}()};
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, ".%016llx", static_cast<unsigned long long>(random()));
    return "." + targetName + suffix + std::string(kTempSuffix);
}

void CloseFd(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

// Closes `fd` on a thread of its own when it holds the last link to a large file (or here,
// when it does not, or no thread can be had).
void CloseInBackground(int fd)
{
    if (fd < 0)
        return;
    constexpr off_t kLargeFile = 4 << 20;
    struct stat st;
    if (::fstat(fd, &st) != 0 || st.st_nlink != 0 || st.st_size < kLargeFile) {
        ::close(fd);
        return;
    }
    try {
        std::thread([fd] { ::close(fd); }).detach();
    } catch (const std::system_error&) {
        ::close(fd);
    }
}

}  // namespace

bool IsTemporaryNameOf(std::string_view name, std::string_view targetName)
{
    const std::size_t size = 1 + targetName.size() + 1 + kTempHexDigits + kTempSuffix.size();
    if (targetName.empty() || name.size() != size || name[0] != '.' || name.substr(1, targetName.size()) != targetName)
        return false;
    name.remove_prefix(1 + targetName.size());
    if (name[0] != '.')
        return false;
    for (std::size_t i = 1; i <= kTempHexDigits; ++i)
        if (!IsLowerHex(name[i]))
            return false;
    return name.substr(1 + kTempHexDigits) == kTempSuffix;
}

void RemoveStaleTemporaries(const std::filesystem::path& target)
{
    const std::string targetName = target.filename().string();
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    const int dirFd = ::dirfd(dir);
    while (const dirent* e = ::readdir(dir)) {
        if (!IsTemporaryNameOf(e->d_name, targetName))
            continue;
        // Only a regular file, never what a link points at, a folder or anything else.
        struct stat st;
        if (::fstatat(dirFd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
            ::unlinkat(dirFd, e->d_name, 0);
    }
    ::closedir(dir);
}

bool SyncFolder(const std::filesystem::path& folder)
{
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

void SetUnnamedFilesAllowed(bool allowed) { gUnnamedAllowed = allowed; }

FileReplacement::FileReplacement(std::filesystem::path target) : target_(std::move(target))
{
    folder_ = target_.has_parent_path() ? target_.parent_path() : std::filesystem::path(".");
}

FileReplacement::~FileReplacement() { Discard(); }

bool FileReplacement::Open()
{
    Discard();
    failed_ = flushed_ = false;
    written_ = flushedUpTo_ = 0;
    const std::string name = target_.filename().string();
    if (name.empty() || name == "." || name == "..")
        return false;
    struct stat st;
    targetExists_ = ::lstat(target_.c_str(), &st) == 0;
    const bool targetIsLink = targetExists_ && S_ISLNK(st.st_mode);
    if (targetExists_) {
        // The permissions of what the target names (through a link); it must be a regular
        // file we may write, as opening it for writing would require.
        if (::stat(target_.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
            return false;
        const int probe = ::open(target_.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
        if (probe < 0)
            return false;
        ::close(probe);
        targetMode_ = unsigned(st.st_mode & 07777);
        targetOwner_ = st.st_uid;
        targetGroup_ = st.st_gid;
    }
    RemoveStaleTemporaries(target_);
    dirFd_ = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd_ < 0)
        return false;
#ifdef O_TMPFILE
    if (gUnnamedAllowed) {
        fd_ = ::openat(dirFd_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (fd_ >= 0) {
            unnamed_ = true;
            return true;
        }
        // The file system has no unnamed files: fall back on a named temporary.
    }
#endif
    if (OpenNamed())
        return true;
    // The folder takes no new file. A link is never written through: its target is not ours
    // to change.
    const bool folderRefuses = errno == EACCES || errno == EPERM;
    if (folderRefuses && targetExists_ && !targetIsLink && OpenInPlace())
        return true;
    CloseFd(dirFd_);
    return false;
}

bool FileReplacement::OpenInPlace()
{
    fd_ = ::openat(dirFd_, target_.filename().c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW);
    if (fd_ < 0)
        return false;
    inPlace_ = true;
    content_.clear();
    return true;
}

bool FileReplacement::CommitInPlace()
{
    bool ok = true;
    std::size_t done = 0;
    while (ok && done < content_.size()) {
        const ssize_t n = ::pwrite(fd_, content_.data() + done, content_.size() - done, off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        if (ok)
            done += std::size_t(n);
    }
    ok = ok && ::ftruncate(fd_, off_t(content_.size())) == 0 && ::fsync(fd_) == 0;
    Discard();
    return ok;
}

bool FileReplacement::OpenNamed()
{
    const std::string name = target_.filename().string();
    for (int attempt = 0; attempt < 16; ++attempt) {
        tempName_ = TemporaryName(name);
        fd_ = ::openat(dirFd_, tempName_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd_ >= 0) {
            unnamed_ = false;
            return true;
        }
        if (errno != EEXIST)
            break;
    }
    tempName_.clear();
    return false;
}

bool FileReplacement::Write(std::string_view bytes)
{
    if (fd_ < 0 || failed_)
        return false;
    flushed_ = false;
    if (inPlace_) {
        try {
            content_.append(bytes);
        } catch (const std::bad_alloc&) {
            failed_ = true;
            return false;
        }
        written_ += bytes.size();
        return true;
    }
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            failed_ = true;
            return false;
        }
        bytes.remove_prefix(std::size_t(n));
        written_ += std::size_t(n);
    }
    if (written_ - flushedUpTo_ >= kWritebackStep)
        StartWriteback();
    return true;
}

void FileReplacement::StartWriteback()
{
#ifdef SYNC_FILE_RANGE_WRITE
    if (fd_ >= 0 && !inPlace_ && written_ > flushedUpTo_) {
        ::sync_file_range(fd_, off64_t(flushedUpTo_), off64_t(written_ - flushedUpTo_), SYNC_FILE_RANGE_WRITE);
        flushedUpTo_ = written_;
    }
#endif
}

// Gives the finished file `name` in the folder: linking the unnamed file, or renaming the
// named temporary.
bool FileReplacement::NameAs(const std::string& name)
{
    if (!unnamed_)
        return ::renameat(dirFd_, tempName_.c_str(), dirFd_, name.c_str()) == 0;
    char self[64];
    std::snprintf(self, sizeof self, "/proc/self/fd/%d", fd_);
    if (::linkat(AT_FDCWD, self, dirFd_, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
        return true;
    if (errno == EEXIST)
        return false;
#ifdef AT_EMPTY_PATH
    // Without /proc: allowed to processes that may search any folder.
    return ::linkat(fd_, "", dirFd_, name.c_str(), AT_EMPTY_PATH) == 0;
#else
    return false;
#endif
}

bool FileReplacement::Flush()
{
    if (fd_ < 0 || failed_) {
        Discard();
        return false;
    }
    if (flushed_)
        return true;
    if (inPlace_) {
        // The old content stays until Commit; here only the room for the new one is made sure
        // of (a file system that cannot reserve it is written without).
        flushed_ = true;
#ifdef FALLOC_FL_KEEP_SIZE
        if (!content_.empty() && ::fallocate(fd_, FALLOC_FL_KEEP_SIZE, 0, off_t(content_.size())) != 0 &&
            errno != EOPNOTSUPP && errno != ENOSYS)
            flushed_ = false;
#endif
        if (!flushed_)
            Discard();
        return flushed_;
    }
    // The owner and group too, as far as we may give them (root saving someone's skin must not
    // leave a file its owner can no longer save; another user's group may not be ours to give,
    // which is no reason not to save); before the mode, which a change of owner can clear bits of.
    if (targetExists_ && ::fchown(fd_, uid_t(targetOwner_), gid_t(targetGroup_)) != 0 &&
        ::fchown(fd_, uid_t(-1), gid_t(targetGroup_)) != 0) {
    }
    flushed_ = (!targetExists_ || ::fchmod(fd_, targetMode_) == 0) && ::fsync(fd_) == 0;
    if (!flushed_)
        Discard();
    return flushed_;
}

bool FileReplacement::Commit()
{
    if (!Flush())
        return false;
    if (inPlace_)
        return CommitInPlace();
    bool ok = true;
    const std::string name = target_.filename().string();
    if (ok && unnamed_) {
        // A new target takes the file's name directly; an existing one cannot be linked over,
        // so the file gets a temporary name for the instant before the rename.
        if (!targetExists_ && NameAs(name)) {
            CloseFd(fd_);
            CloseFd(dirFd_);
            return true;
        }
        tempName_ = TemporaryName(name);
        ok = NameAs(tempName_);
        unnamed_ = !ok;
        if (!ok)
            tempName_.clear();
    }
    // The file the rename replaces is held open across it, so that freeing its blocks (which
    // takes as long as writing a good part of them) happens after the save, not inside it.
    int replaced = -1;
#ifdef O_PATH
    if (ok)
        replaced = ::openat(dirFd_, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
#endif
    if (ok)
        ok = ::renameat(dirFd_, tempName_.c_str(), dirFd_, name.c_str()) == 0;
    if (!ok) {
        CloseFd(replaced);
        Discard();
        return false;
    }
    CloseInBackground(replaced);
    tempName_.clear();
    CloseFd(fd_);
    CloseFd(dirFd_);
    return true;
}

void FileReplacement::Discard()
{
    CloseFd(fd_);
    if (!tempName_.empty() && dirFd_ >= 0)
        ::unlinkat(dirFd_, tempName_.c_str(), 0);
    tempName_.clear();
    CloseFd(dirFd_);
    unnamed_ = false;
    inPlace_ = false;
    content_.clear();
    content_.shrink_to_fit();
    flushed_ = false;
}

bool WriteFileReplacing(const std::filesystem::path& target, std::string_view bytes)
{
    FileReplacement file(target);
    if (!file.Open() || !file.Write(bytes) || !file.Commit())
        return false;
    SyncFolder(file.target().has_parent_path() ? file.target().parent_path() : std::filesystem::path("."));
    return true;
}

}  // namespace skin
