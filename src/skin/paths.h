#pragma once
// The process-wide paths of the skin being edited, and the one channel through which the core
// tells the user something (the application plugs its message box in; by default nothing is
// shown). Paths are UTF-16 text with the platform's separators; both '\' and '/' are accepted
// when splitting.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace skin {

// The native path separator, appended where a folder needs one.
constexpr char16_t kPathSeparator = u'/';

// --- messages ---
using MessageCallback = std::function<void(const std::u16string& text)>;
void SetMessageCallback(MessageCallback callback);
// Shows `text` through the installed callback (no-op without one).
void ShowSkinMessage(const std::u16string& text);

// --- the program's own folder ---
// Relative skin paths are taken from here. main() sets it from the executable's location;
// tests set it to a folder of their own. Stored with a trailing separator.
void SetProgramFolder(std::u16string_view folder);
const std::u16string& ProgramFolder();

// --- the three skin paths ---
// Full path of the skin file last opened or saved ("" after opening a missing file; the
// program folder after a new document).
const std::u16string& SkinFilePath();
// The skin file's folder followed by "Resource.h".
const std::u16string& ResourceHeaderPath();
// The folder of the skin file path, always ending in a separator ("" while that path is empty).
// Every image of the skin is looked up here.
std::u16string SkinFolder();
// Makes `path` the skin file path and puts the resource header path beside it, as a
// successful open does (the document calls it after every save, before reading back).
void SetSkinFilePath(std::u16string_view path);
// Low-level setters for the document and tests.
void SetSkinFilePathOnly(std::u16string_view path);
void SetResourceHeaderPath(std::u16string_view path);

// "folder" + "Resource.h" with exactly one separator between them.
std::u16string ResourceHeaderPathIn(std::u16string_view folder);
// A std::filesystem path for a UTF-16 path.
std::filesystem::path ToFsPath(std::u16string_view path);
std::u16string FromFsPath(const std::filesystem::path& path);

}  // namespace skin
