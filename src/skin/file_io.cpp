/*
 * Wraps the standard and POSIX file calls so that failures come back as null, false or an empty
 * optional. The copy reads its source through the same regular-file check as other readers.
 * Stamping and the folder test open nothing and work from metadata and resolved paths.
 */
#include "skin/file_io.h"

#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace skin {

std::FILE* OpenRegularFileForReading(const std::filesystem::path& path)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return nullptr;
    return std::fopen(path.c_str(), "rb");
}

bool CopyToNewFile(const std::filesystem::path& from, const std::filesystem::path& to)
{
    std::FILE* in = OpenRegularFileForReading(from);
    if (!in)
        return false;
    // The "x" mode fails when the name exists, so the removal below can only hit a file this call
    // created.
    std::FILE* out = std::fopen(to.c_str(), "wbx");
    if (!out) {
        std::fclose(in);
        return false;
    }
    char buf[1 << 16];
    bool ok = true;
    for (;;) {
        const std::size_t n = std::fread(buf, 1, sizeof buf, in);
        if (n == 0)
            break;
        if (std::fwrite(buf, 1, n, out) != n) {
            ok = false;
            break;
        }
    }
    // A zero read means end of file or an error; only ferror tells them apart.
    ok = ok && !std::ferror(in);
    // On the disk before the folder is synced, as the skin file is.
    ok = ok && std::fflush(out) == 0 && ::fsync(::fileno(out)) == 0;
    // fclose stands first so that it runs even when ok is already false.
    ok = (std::fclose(out) == 0) && ok;
    std::fclose(in);
    if (!ok) {
        std::error_code ec;
        std::filesystem::remove(to, ec);
    }
    return ok;
}

std::optional<FileStamp> StampOf(const std::filesystem::path& path)
{
    struct stat st;
    if (::stat(path.c_str(), &st) != 0)
        return std::nullopt;
    FileStamp stamp;
    stamp.device = std::uintmax_t(st.st_dev);
    stamp.inode = std::uintmax_t(st.st_ino);
    stamp.size = std::uintmax_t(st.st_size);
    stamp.modifiedNs = std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    stamp.regular = S_ISREG(st.st_mode);
    stamp.changedNs = std::int64_t(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return stamp;
}

bool LiesInFolder(const std::filesystem::path& file, const std::filesystem::path& folder)
{
    std::error_code ec1, ec2;
    const std::filesystem::path f = std::filesystem::weakly_canonical(file, ec1);
    const std::filesystem::path d = std::filesystem::weakly_canonical(folder, ec2);
    if (ec1 || ec2)
        return false;
    const std::filesystem::path rel = f.lexically_relative(d);
    // For folder /s/a, /s/a/b.bmp gives "b.bmp" and passes; /s/ab/x.bmp gives "../ab/x.bmp" and
    // fails, though the text prefix matches.
    return !rel.empty() && *rel.begin() != std::filesystem::path("..");
}

}  // namespace skin
