#pragma once
// Opening files a skin names or that the user picked: only regular files are opened, so a
// named pipe or a device never leaves a read waiting for data that never comes.

#include <cstdio>
#include <filesystem>

namespace skin {

// The file opened for binary reading, or null when it is not a regular file or cannot be opened.
std::FILE* OpenRegularFileForReading(const std::filesystem::path& path);

}  // namespace skin
