#pragma once
// What the host does itself around a wizard: its own symbols, the check of its first page, the
// resource language from the wizard's language string, and the generation of a project (files
// from the wizard's templates, then the project file, finished by the wizard). Standard C++.

#include "custom_app_wiz.h"

#include <functional>
#include <string>
#include <vector>

namespace appwiz {

// A resource language as a wizard hands it: "German [Standard] (APPWZDEU.DLL);0x40704b0".
struct ResourceLanguage {
    std::string name = "English [United States]";  // the display text before its " (...)"
    std::string suffix = "enu";                     // from the language library's name
    unsigned itemValue = 0x040904B0;                // language id << 16 | code page 0x04B0
    unsigned LanguageId() const { return itemValue >> 16; }
};

// The language a string names; English when the string is not of that form.
ResourceLanguage ParseLanguageString(const std::string& text);

// One row of the host's own symbols: the name and how its value follows from the project name.
struct HostSymbol {
    const char* name;
    std::string (*value)(const std::string& projectName);
};
// Every symbol the host sets when its first page is left, with its value.
const std::vector<HostSymbol>& HostSymbolTable();
// Sets them (UTF-8 project name) into `dictionary`.
void SetHostSymbols(newproj::SymbolDictionary& dictionary, const std::string& projectName);
// The language symbols of the one language the host generates in (LANGUAGE, LANGUAGE_0).
void SetLanguageSymbols(newproj::SymbolDictionary& dictionary, const ResourceLanguage& language);

// The name edit of the first page takes no more characters than this.
constexpr std::size_t kMaxProjectName = 64;

// The first page's check when it is left: empty, or the message to show.
std::string CheckFirstPage(const std::string& projectName, const std::string& location);

// Which steps of the generation have been done, for a progress indication.
enum class GenerationStage { Folder, Files, ProjectFile, Customized };

struct GenerationResult {
    std::string error;          // empty on success
    std::string projectFolder;  // ends with a separator
    std::vector<std::string> files;  // produced files, relative to the folder
};

// Creates location + name (one level, refused when it exists), expands the wizard's file list
// "NewProj.inf" with the wizard's dictionary in `language`, writes Root.dsp and Root.dsw with
// the produced files (those flagged "-" left out), calls the wizard's CustomizeProject with it
// and writes the project file again with what the wizard added.
GenerationResult GenerateWizardProject(CCustomAppWiz& wizard, const std::string& projectName,
                                       const std::string& location, const ResourceLanguage& language,
                                       const std::function<void(GenerationStage)>& progress = {});

// The confirmation text: the wizard's "CONFIRM.INF" expanded with its dictionary; empty with
// `error` set when it is missing or fails.
std::string ConfirmationText(CCustomAppWiz& wizard, const ResourceLanguage& language, std::string& error);

}  // namespace appwiz
