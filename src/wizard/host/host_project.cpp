/*
 * Turns a project name, a folder and a wizard's templates into a project on disk. Text generation
 * goes through a fresh engine for each request, which reads templates from the wizard and starts
 * from its dictionary, so the host symbols and whatever the wizard's pages set must be in that
 * dictionary beforehand. The confirmation text and the generation share this setup, including the
 * fallback to English, and so agree on the language. Failures travel as message strings, where
 * empty means success.
 */
#include "host_project.h"

#include "dsp_project.h"
#include "newproj/engine/code_page.h"
#include "newproj/engine/new_project.h"

#include <cstdlib>
#include <fstream>

namespace appwiz {
namespace {

std::string Same(const std::string& name) { return name; }

// The host's symbols, in the order they are set.
const std::vector<HostSymbol> kHostSymbols = {
    {"root", Same},
    {"Root", Same},
    {"ROOT", [](const std::string& n) { return newproj::Utf8ToUpper(n); }},
    // Folders, files and texts keep the name as typed; the class is named by its identifier,
    // derived as the project generator derives it.
    {"APP_CLASS", [](const std::string& n) {
         // The identifier is capitalised before the affixes go on: an identifier "hello" gives
         // "CHelloApp".
         return "C" + newproj::Utf8CapitalizeFirst(newproj::CppIdentifierFromName(n)) + "App";
     }},
    {"APP_BASE_CLASS", [](const std::string&) { return std::string("CWinApp"); }},
    {"FRAME_CLASS", [](const std::string&) { return std::string("CMainFrame"); }},
    {"FRAME_BASE_CLASS", [](const std::string&) { return std::string("CUIWnd"); }},
    {"frame_hfile", [](const std::string&) { return std::string("MainFrm"); }},
    {"frame_ifile", [](const std::string&) { return std::string("MainFrm"); }},
    {"FRAME_HFILE", [](const std::string&) { return std::string("MainFrm"); }},
    {"FRAME_IFILE", [](const std::string&) { return std::string("MainFrm"); }},
    {"TARGET_INTEL", [](const std::string&) { return std::string("1"); }},
    {"PROJTYPE_EXE", [](const std::string&) { return std::string("1"); }},
    {"INSERT_LOCATION_COMMENT", [](const std::string&) {
         return std::string("Microsoft Visual C++ will insert additional declarations immediately before the previous line.");
     }},
};

// Lets the engine read templates from the wizard. It holds only a reference, so the wizard must
// outlive every engine made with it.
class WizardTemplates : public newproj::TemplateSource {
public:
    explicit WizardTemplates(CCustomAppWiz& wizard) : wizard_(wizard) {}
    std::optional<std::string> Read(std::string_view name) const override { return wizard_.LoadTemplate(std::string(name)); }

private:
    CCustomAppWiz& wizard_;
};

// A symbol counts as set when it is present, not empty and not "0"; "1" and "yes" both count,
// while "0" equals a missing entry.
bool IsSet(const newproj::SymbolDictionary& d, const char* name)
{
    const auto it = d.find(name);
    return it != d.end() && !it->second.empty() && it->second != "0";
}

bool WriteFile(const std::string& path, const std::string& bytes)
{
    // Binary mode keeps the CR LF already in the project texts from being translated again on
    // Windows.
    std::ofstream out(newproj::PathFromUtf8(path), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    // Closing flushes the buffer, so the state must be tested after it; a write that fails only at
    // the flush would otherwise pass as success.
    out.close();
    return bool(out);
}

// A language the wizard carries no resource script for (LOC_xxx.RC) is generated in English.
ResourceLanguage Carried(CCustomAppWiz& wizard, const ResourceLanguage& language)
{
    if (language.suffix == "enu" || wizard.LoadTemplate("LOC_" + language.suffix + ".RC"))
        return language;
    // Name, suffix and language id fall back together, so that the language symbols, the template
    // choice and the resource language in the project file stay consistent.
    return ResourceLanguage{};
}

std::unique_ptr<newproj::CProjectGenerator> MakeEngine(CCustomAppWiz& wizard, const ResourceLanguage& language)
{
    auto engine = std::make_unique<newproj::CProjectGenerator>(std::make_unique<WizardTemplates>(wizard));
    engine->SetLanguage(newproj::TemplateLanguage::WizardHost);
    engine->SetDefaultLanguage(language.suffix);
    // Must come before the next line, which hands the engine the dictionary as it stands then. The
    // wizard's own dictionary keeps these symbols afterwards.
    SetLanguageSymbols(wizard.m_Dictionary, language);
    engine->Symbols() = wizard.m_Dictionary;
    return engine;
}

}  // namespace

// "German [Standard] (APPWZDEU.DLL);0x40704b0" gives the name "German [Standard]", the suffix
// "deu" and the value 0x040704B0, whose upper half is language id 0x0407.
ResourceLanguage ParseLanguageString(const std::string& text)
{
    ResourceLanguage language;
    // Searching from the end lets the display name contain parentheses or semicolons of its own.
    const std::size_t semicolon = text.rfind(';');
    const std::size_t open = text.rfind(" (");
    const std::size_t close = text.rfind(')');
    if (semicolon == std::string::npos || open == std::string::npos || close == std::string::npos ||
        !(open < close && close < semicolon))
        return language;
    const std::string library = text.substr(open + 2, close - open - 2);  // "APPWZDEU.DLL"
    const std::string value = text.substr(semicolon + 1);
    char* end = nullptr;
    const unsigned long number = std::strtoul(value.c_str(), &end, 16);
    // Twelve characters are "APPWZ", three letters of suffix and four for the extension. The
    // number must use up the whole rest of the string, so trailing text rejects it, and the range
    // test matters where unsigned long has 64 bits.
    if (library.size() != 12 || library.compare(0, 5, "APPWZ") != 0 || value.size() < 3 || *end != '\0' ||
        number > 0xFFFFFFFFul)
        return language;
    // Fields are assigned only once every test has passed; a rejected string yields the complete
    // English default, never a mixture.
    language.name = text.substr(0, open);
    language.suffix = library.substr(5, 3);
    for (char& c : language.suffix)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    language.itemValue = unsigned(number);
    return language;
}

const std::vector<HostSymbol>& HostSymbolTable()
{
    return kHostSymbols;
}

void SetHostSymbols(newproj::SymbolDictionary& dictionary, const std::string& projectName)
{
    // Existing entries of these names are overwritten and other symbols stay, so calling this
    // again after the name changes is enough.
    for (const HostSymbol& s : kHostSymbols)
        dictionary[s.name] = s.value(projectName);
}

void SetLanguageSymbols(newproj::SymbolDictionary& dictionary, const ResourceLanguage& language)
{
    dictionary["LANGUAGE"] = language.name;
    dictionary["LANGUAGE_0"] = language.name;
}

std::string CheckFirstPage(const std::string& projectName, const std::string& location)
{
    if (projectName.empty())
        return newproj::msg::kNoName;
    std::size_t characters = 0;
    // Counts UTF-8 characters, not bytes: continuation bytes have the form 10xxxxxx and are
    // skipped, so a two-byte "é" adds one.
    for (char c : projectName)
        characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    if (characters > kMaxProjectName)
        return "The project name is longer than 64 characters.";
    if (std::string refusal = newproj::RefuseProjectName(projectName); !refusal.empty())
        return refusal;
    if (location.empty())
        return newproj::msg::kNoLocation;
    // With an error code the file system calls report failure instead of throwing. Below, the link
    // itself is examined, so a dangling link with the project's name also counts as existing, as
    // does a status that cannot be determined.
    std::error_code ec;
    if (!std::filesystem::is_directory(newproj::PathFromUtf8(location), ec))
        return newproj::FormatText("The location \"%s\" is not a folder.", location);
    // Said on the first page already, before any choice is made for a project that cannot be.
    if (std::filesystem::symlink_status(newproj::PathFromUtf8(location) / newproj::PathFromUtf8(projectName), ec).type() !=
        std::filesystem::file_type::not_found)
        return newproj::msg::kExists;
    return {};
}

std::string ConfirmationText(CCustomAppWiz& wizard, const ResourceLanguage& language, std::string& error)
{
    error.clear();
    auto engine = MakeEngine(wizard, Carried(wizard, language));
    const std::optional<std::string> bytes = engine->FindTemplate("CONFIRM.INF");
    if (!bytes) {
        error = "The wizard has no confirmation text (\"CONFIRM.INF\").";
        return {};
    }
    std::string text = engine->ExpandText(*bytes);
    // The engine collects errors while it expands, so they can be tested only now; the first one
    // is reported and the partial text dropped.
    if (!engine->Errors().empty()) {
        error = engine->Errors().front();
        return {};
    }
    return newproj::AnsiToUtf8(text);
}

// Failures up to reading the file list return at once, and by then the project folder may already
// be there. From the generation onwards problems are collected instead, so one unwritable file
// does not stop the rest.
GenerationResult GenerateWizardProject(CCustomAppWiz& wizard, const std::string& projectName,
                                       const std::string& location, const ResourceLanguage& requested,
                                       const std::function<void(GenerationStage)>& progress)
{
    GenerationResult result;
    auto report = [&](GenerationStage stage) {
        // Calling an empty std::function would throw, and the default argument is empty.
        if (progress)
            progress(stage);
    };
    if (std::string refusal = CheckFirstPage(projectName, location); !refusal.empty()) {
        result.error = refusal;
        return result;
    }
    newproj::NewProjectChoices choices;
    choices.name = projectName;
    choices.location = location;
    if (std::string refusal = newproj::PrepareProjectFolder(choices); !refusal.empty()) {
        result.error = refusal;
        return result;
    }
    report(GenerationStage::Folder);

    const ResourceLanguage language = Carried(wizard, requested);
    auto engine = MakeEngine(wizard, language);
    // The wizard's hooks see every file: a copy goes through CopyTemplate, an expanded text
    // through PostProcessTemplate.
    engine->SetProduceHook([&wizard](const newproj::TemplateFileEntry& entry, std::string& bytes) {
        if (entry.text) {
            wizard.PostProcessTemplate(entry.source, bytes);
        } else {
            // The wizard reads from one buffer and fills another; what it puts in the second
            // becomes the file's content.
            std::string copy;
            wizard.CopyTemplate(bytes, copy);
            bytes = std::move(copy);
        }
    });
    engine->SetLocation(choices.location);
    engine->SetProjectName(projectName);
    result.projectFolder = engine->ProjectFolder();
    const std::optional<std::string> list = engine->FindTemplate("NewProj.inf");
    if (!list) {
        result.error = newproj::msg::kCantLoadList;
        return result;
    }
    if (engine->ReadFileList(*list) != 0) {
        result.error = newproj::msg::kCantParseList;
        return result;
    }
    const bool complete = engine->Generate();
    report(GenerationStage::Files);

    // Taken from the engine's symbols, not from the argument, so a "root" the wizard changed in
    // its dictionary names the project files.
    const std::string root = engine->Symbols()["root"];
    CDspProject project(root, IsSet(engine->Symbols(), "MFCDLL"), language.LanguageId());
    for (const newproj::TemplateFileEntry& e : engine->ProducedFiles()) {
        if (e.kind != newproj::TemplateFileEntry::Kind::File)
            continue;
        // Listed before the project flag is tested: a file left out of the project is still
        // reported as produced.
        result.files.push_back(e.destination);
        if (e.addToProject)
            project.AddFile(e.destination, e.resource);
    }
    const std::string dsp = newproj::JoinNative(result.projectFolder, root + ".dsp");
    const std::string dsw = newproj::JoinNative(result.projectFolder, root + ".dsw");
    // The workspace is written only if the project file was.
    bool written = WriteFile(dsp, newproj::Utf8ToAnsi(project.ProjectText())) &&
                   WriteFile(dsw, newproj::Utf8ToAnsi(project.WorkspaceText()));
    report(GenerationStage::ProjectFile);
    // The wizard finishes the project file it is given; what it adds is saved with it.
    wizard.CustomizeProject(&project);
    // The text is built anew, now including the settings the wizard added to the configurations.
    // The workspace text depends on the root name alone and needs no second write.
    written = written && WriteFile(dsp, newproj::Utf8ToAnsi(project.ProjectText()));
    report(GenerationStage::Customized);
    result.files.push_back(root + ".dsp");
    result.files.push_back(root + ".dsw");

    std::vector<std::string> problems = engine->Errors();
    for (const std::string& skipped : engine->SkippedFiles())
        problems.push_back("\"" + skipped + "\" could not be written.");
    if (!written)
        problems.push_back("The project file could not be written.");
    // Either sign is enough: the engine may report failure without a message, and a failed project
    // file leaves `complete` true. The messages are joined on one line after the heading.
    if (!complete || !problems.empty()) {
        result.error = "The project was generated incompletely:";
        for (const std::string& p : problems)
            result.error += " " + p;
    }
    return result;
}

}  // namespace appwiz
