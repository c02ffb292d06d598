#include "skin/paths.h"

#include "skin/encodings.h"

namespace skin {
namespace {

struct SkinPaths {
    MessageCallback message;
    std::u16string programFolder;
    std::u16string skinFile;
    std::u16string resourceHeader;
};

SkinPaths& Paths()
{
    static SkinPaths paths;
    return paths;
}

std::u16string WithTrailingSeparator(std::u16string_view folder)
{
    std::u16string s(folder);
    if (!s.empty() && !IsSeparator(s.back()))
        s.push_back(kPathSeparator);
    return s;
}

}  // namespace

void SetMessageCallback(MessageCallback callback) { Paths().message = std::move(callback); }

void ShowSkinMessage(const std::u16string& text)
{
    if (Paths().message)
        Paths().message(text);
}

void SetProgramFolder(std::u16string_view folder) { Paths().programFolder = WithTrailingSeparator(folder); }

const std::u16string& ProgramFolder()
{
    std::u16string& folder = Paths().programFolder;
    if (folder.empty()) {
        // Until main() says otherwise: the folder of the running executable, where the
        // platform tells it, else the current folder.
        std::error_code ec;
        std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        std::filesystem::path dir = ec ? std::filesystem::current_path(ec) : exe.parent_path();
        folder = WithTrailingSeparator(FromFsPath(dir));
    }
    return folder;
}

const std::u16string& SkinFilePath() { return Paths().skinFile; }

const std::u16string& ResourceHeaderPath() { return Paths().resourceHeader; }

std::u16string SkinFolder()
{
    const std::u16string& file = Paths().skinFile;
    if (file.empty())
        return std::u16string();
    // A path that is itself a folder (the program folder after a new document) ends in its
    // separator, so its folder part is the whole path.
    std::u16string_view folder = FolderOf(file);
    if (folder.empty())
        return std::u16string(u".") + kPathSeparator;  // a bare file name lies in the current folder
    return WithTrailingSeparator(folder);
}

void SetSkinFilePath(std::u16string_view path)
{
    Paths().skinFile = std::u16string(path);
    Paths().resourceHeader = ResourceHeaderPathIn(SkinFolder());
}

void SetSkinFilePathOnly(std::u16string_view path) { Paths().skinFile = std::u16string(path); }

void SetResourceHeaderPath(std::u16string_view path) { Paths().resourceHeader = std::u16string(path); }

std::u16string ResourceHeaderPathIn(std::u16string_view folder)
{
    std::u16string s = WithTrailingSeparator(folder);
    s += u"Resource.h";
    return s;
}

std::filesystem::path ToFsPath(std::u16string_view path)
{
    const std::string utf8 = ToUtf8(path);
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::u16string FromFsPath(const std::filesystem::path& path)
{
    const std::u8string s = path.u8string();
    return FromUtf8(std::string_view(reinterpret_cast<const char*>(s.data()), s.size()));
}

}  // namespace skin
