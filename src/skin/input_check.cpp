/*
 * Decides, before a file's content is used, whether the path the user gave can be read and, for a
 * skin file, whether it starts with the bytes FF FE. CheckInputFile asks stat first, which sorts
 * out missing paths, folders and devices, and only then opens the file and looks at its first two
 * bytes. The first fault met ends the check, and its message passes through OneLine on the way
 * into the verdict.
 */
#include "skin/input_check.h"

#include "skin/encodings.h"
#include "skin/paths.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace skin {
namespace {

InputVerdict Fault(InputFault fault, std::string_view name, std::string_view reason)
{
    return {fault, 1, OneLine("cannot read " + std::string(name) + ": " + std::string(reason))};
}

}  // namespace

// Bytes from 0x80 up pass unchanged, so UTF-8 sequences stay whole. Byte 0x1B becomes \x1B, each
// half of the byte picking one digit.
std::string OneLine(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        // Where char is signed, a byte from 0x80 up would be negative and count as below 0x20.
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 0x20 && c != 0x7F) {
            out.push_back(ch);
            continue;
        }
        switch (c) {
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default: {
            static constexpr char kHex[] = "0123456789ABCDEF";
            out += "\\x";
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0xF]);
        }
        }
    }
    return out;
}

InputVerdict CheckInputFile(std::string_view path, bool skinFile)
{
    const std::string given(path);
    struct stat st;
    if (given.empty() || ::stat(given.c_str(), &st) != 0) {
        // An empty path never reaches stat, so errno would be left from some earlier call.
        const int error = given.empty() ? ENOENT : errno;
        return Fault(error == ENOENT || error == ENOTDIR ? InputFault::Missing : InputFault::Unreadable, given,
                     std::strerror(error));
    }
    if (S_ISDIR(st.st_mode))
        return Fault(InputFault::Folder, given, "Is a folder");
    if (!S_ISREG(st.st_mode))
        return Fault(InputFault::NotRegular, given, "Not a regular file (a device or a pipe)");
    // Opened only now that it is known to be a regular file, so no open waits on a pipe.
    const int fd = ::open(given.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return Fault(InputFault::Unreadable, given, std::strerror(errno));
    unsigned char bom[2] = {0, 0};
    ssize_t got = 0;
    // Keeps the errno of the read, which close may overwrite.
    int readError = 0;
    if (skinFile) {
        do
            got = ::read(fd, bom, sizeof bom);
        while (got < 0 && errno == EINTR);
        if (got < 0)
            readError = errno;
        // A file of one byte reads as such; one more read tells it from a short read.
        if (got == 1) {
            const ssize_t more = ::read(fd, bom + 1, 1);
            got += more > 0 ? more : 0;
        }
    }
    ::close(fd);
    if (readError != 0)
        return Fault(InputFault::Unreadable, given, std::strerror(readError));
    // An empty or one-byte file leaves got below 2 and ends here too.
    if (skinFile && !(got == 2 && bom[0] == 0xFF && bom[1] == 0xFE)) {
        std::error_code ec;
        const std::filesystem::path absolute = std::filesystem::absolute(ToFsPath(FromUtf8(given)), ec);
        const std::string shown = ec ? given : ToUtf8(FromFsPath(absolute));
        return {InputFault::NotUnicode, 2, OneLine("The skin file:\"" + shown + "\" dosn't support Unicode!")};
    }
    return {};
}

}  // namespace skin
