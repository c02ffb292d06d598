/*
 * Checks the path's type before opening it; a failed check also yields null.
 */
#include "skin/file_io.h"

namespace skin {

std::FILE* OpenRegularFileForReading(const std::filesystem::path& path)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return nullptr;
    return std::fopen(path.c_str(), "rb");
}

}  // namespace skin
