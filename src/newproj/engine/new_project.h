#pragma once
// The New Project command without its window: the checks of the dialog's OK, the project
// folder, the symbol dictionary and the run of the engine. The dialog and quillo-newproj share
// it, so both refuse and produce exactly the same things.

#include "project_generator.h"

#include <string>
#include <string_view>

namespace newproj {

enum class VcVersion { Vc60, Vc71, Vc80, Vc90 };

struct NewProjectChoices {
    std::string name;      // UTF-8, as typed
    std::string location;  // UTF-8, the folder the project folder is made in
    VcVersion version = VcVersion::Vc60;
    bool databaseHeaders = false;  // "Header files only"
    bool activeX = false;
    bool sockets = false;
    bool comments = true;          // "Yes, please"
    bool gdiplus = false;
};

namespace msg {
inline constexpr const char* kNoName = "Please input project name";
inline constexpr const char* kNoLocation = "Please select location path";
inline constexpr const char* kExists = "A workspace with the specified name already exists at the specified location.";
inline constexpr const char* kCreateFolderFailed = "Failed to create folder:\"%s\"!";
inline constexpr const char* kCantLoadList = "Can't load \"NewProj.inf\" file!";
inline constexpr const char* kCantParseList = "Can't parse \"NewProj.inf\" file!";
inline constexpr const char* kGenerateFailed = "Failed to new prject!";
inline constexpr const char* kNoIdentifier =
    "The project name \"%s\" can't be used: it needs at least one letter, digit or '_' to name its classes.";
inline constexpr const char* kBadName =
    "The project name \"%s\" can't be used: it must be a single folder name, not \".\" or \"..\", "
    "and without any of \\ / : * ? \" < > | or control characters.";
inline constexpr const char* kNotInCodePage =
    "The project name \"%s\" can't be used: the project's sources are written in the Western European "
    "(Windows-1252) code page, which has no room for all of its characters.";
inline constexpr const char* kOwnFileName =
    "The project name \"%s\" can't be used: the project's sources use files by the names StdAfx, MainFrm, "
    "Resource, targetver, Tavrisk, afxres and afxdb.";
}  // namespace msg

// Replaces the first "%s" of a message.
std::string FormatText(std::string_view format, std::string_view arg);

// Empty when `name` is one folder name that Windows accepts; else the message to show.
std::string CheckProjectName(std::string_view name);

// Empty when a project can be made of `name` (not empty): CheckProjectName, then a name that
// leaves an identifier, that the templates' code page holds and that names none of the files
// the sources use (they would be written over, or found in place of a library's); else the
// message to show.
std::string RefuseProjectName(std::string_view name);

// The C++ identifier made from a project name (UTF-8) for the generated sources' symbols, as
// Visual C++'s wizards make it: every character that is not an ASCII letter, digit or '_' is
// dropped, and a leading digit gets a '_' before it. Empty when nothing is left. Folders and
// files keep the name as typed.
std::string CppIdentifierFromName(std::string_view name);

// The dialog's OK, from its step 2 on: checks name (a folder name that leaves an identifier)
// and location, appends a separator to the location, refuses an existing location + name and
// creates that one folder. Empty on success,
// else the message to show (the dialog then stays open).
std::string PrepareProjectFolder(NewProjectChoices& choices);

// Clears the dictionary and fills it from the choices.
void FillSymbolDictionary(SymbolDictionary& symbols, const NewProjectChoices& choices);

// The command after the dialog: location, name, dictionary, file list, generation. Empty on
// success, else the message to show. A file that could not be produced counts as a failure.
std::string GenerateProject(CProjectGenerator& generator, const NewProjectChoices& choices);

}  // namespace newproj
