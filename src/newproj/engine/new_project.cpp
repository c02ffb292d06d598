#include "new_project.h"

#include "code_page.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace newproj {
std::string FormatText(std::string_view format, std::string_view arg)
{
    std::string out(format);
    // Only the first mark is replaced and the inserted text is not searched, so a name that
    // contains "%s" appears as typed.
    const auto at = out.find("%s");
    if (at != std::string::npos)
        out.replace(at, 2, arg);
    return out;
}

std::string CheckProjectName(std::string_view name)
{
    bool bad = name == "." || name == "..";
    for (char c : name) {
        // Read as unsigned, since the UTF-8 bytes of letters beyond ASCII could be negative as
        // char and would then pass for control characters.
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos)
            bad = true;
    }
    return bad ? FormatText(msg::kBadName, name) : std::string();
}

std::string CppIdentifierFromName(std::string_view name)
{
    std::string id;
    for (char c : name) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !digit && c != '_')
            continue;  // bytes of letters beyond ASCII go too: the target compilers take none
        // Tested against the result, not the position in the name: "3D View" gives "_3DView", and
        // so does "-3D View", where the dash has been dropped before.
        if (digit && id.empty())
            id += '_';
        id += c;
    }
    return id;
}

std::string RefuseProjectName(std::string_view name)
{
    if (std::string refusal = CheckProjectName(name); !refusal.empty())
        return refusal;
    if (CppIdentifierFromName(name).empty())
        return FormatText(msg::kNoIdentifier, name);
    // Names go into the sources as text of the code page: "?" in an #include names no file.
    if (!FitsCodePage(name))
        return FormatText(msg::kNotInCodePage, name);
    // $$root$$.h, .cpp and .rc would take the place of the project's fixed StdAfx, MainFrm,
    // Resource and targetver files, or be found first where the sources include "Tavrisk.h",
    // "afxres.h", "afxres.rc" or "afxdb.rc" (the systems the projects are built on compare file
    // names without regard to case).
    for (const char* own : {"STDAFX", "MAINFRM", "RESOURCE", "TARGETVER", "TAVRISK", "AFXRES", "AFXDB"})
        if (TemplateKey(name) == own)
            return FormatText(msg::kOwnFileName, name);
    return {};
}

std::string PrepareProjectFolder(NewProjectChoices& choices)
{
    if (choices.name.empty())
        return msg::kNoName;
    if (std::string refusal = RefuseProjectName(choices.name); !refusal.empty())
        return refusal;
    if (choices.location.empty())
        return msg::kNoLocation;
    const char last = choices.location.back();
    if (last != '\\' && last != '/')
        choices.location += NativeSeparator();

    const std::string folder = choices.location + choices.name;
    std::error_code ec;
    if (fs::symlink_status(PathFromUtf8(folder), ec).type() != fs::file_type::not_found)
        return msg::kExists;
    // One level only: the location itself must already be there.
    if (!fs::create_directory(PathFromUtf8(folder), ec) || ec)
        return FormatText(msg::kCreateFolderFailed, folder);
    return {};
}

void FillSymbolDictionary(SymbolDictionary& symbols, const NewProjectChoices& c)
{
    // Removes the GUIDs of an earlier run too; ReadFileList adds new ones, so this must run before
    // it.
    symbols.clear();
    symbols["root"] = c.name;
    symbols["Root"] = c.name;
    symbols["ROOT"] = Utf8ToUpper(c.name);
    symbols["INSERT_LOCATION_COMMENT"] =
        "Microsoft Visual C++ will insert additional declarations immediately before the previous line.";
    // Folders, files and texts keep the name as typed; the class is named by its identifier.
    symbols["APP_CLASS"] = "C" + Utf8CapitalizeFirst(CppIdentifierFromName(c.name)) + "App";
    // One version symbol is set and the others stay absent. For a new project a condition on an
    // absent symbol fails with "!" as well.
    switch (c.version) {
    case VcVersion::Vc60: symbols["PROJECT_VC60"] = "1"; break;
    case VcVersion::Vc71: symbols["PROJECT_VC71"] = "1"; break;
    case VcVersion::Vc80: symbols["PROJECT_VC80"] = "1"; break;
    case VcVersion::Vc90: symbols["PROJECT_VC90"] = "1"; break;
    }
    // An option switched off is stored as "0" rather than left out, because "!DBEX" holds only for
    // an exact "0".
    symbols["DBEX"] = c.databaseHeaders ? "1" : "0";
    symbols["OLECTLEX"] = c.activeX ? "1" : "0";
    symbols["SOCKETSEX"] = c.sockets ? "1" : "0";
    symbols["VERBOSE"] = c.comments ? "1" : "0";
    symbols["USEGDIPLUS"] = c.gdiplus ? "1" : "0";
}

std::string GenerateProject(CProjectGenerator& generator, const NewProjectChoices& choices)
{
    // The location goes first, as SetProjectName builds the project folder from it.
    generator.SetLocation(choices.location);
    generator.SetProjectName(choices.name);
    FillSymbolDictionary(generator.Symbols(), choices);
    const std::optional<std::string> list = generator.FindTemplate("NewProj.inf");
    if (!list)
        return msg::kCantLoadList;
    // The reader puts a temporary file in the project folder, so this fails when
    // PrepareProjectFolder has not made the folder.
    if (generator.ReadFileList(*list) != 0)
        return msg::kCantParseList;
    if (!generator.Generate())
        return msg::kGenerateFailed;
    return {};
}

}  // namespace newproj
