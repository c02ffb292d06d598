#pragma once
// What TavriskWiz decides, without its page: the languages it offers, the symbols its options
// page writes when it is left, and the build settings it adds to each configuration of a new
// project. Standard C++ only.

#include "newproj/engine/project_generator.h"

#include <array>
#include <cstdint>
#include <string>

class IBuildProject;

namespace tavriskwiz {

struct Language {
    const char* display;   // the list's text
    std::uint32_t value;   // language id << 16 | code page 0x04B0
};

// The six languages in the order they are added to the list (the list then sorts them).
extern const std::array<Language, 6> kLanguages;
inline constexpr std::uint32_t kEnglishValue = 0x040904B0;

// "Display text;0x<value in lower-case hexadecimal>"; a value not in the table is English.
std::string LanguageString(std::uint32_t itemValue);

// The choices of the options page.
struct Options {
    std::uint32_t language = kEnglishValue;
    bool databaseHeaders = false;  // "Header files only"
    bool activeX = false;
    bool sockets = false;
    bool comments = true;          // "Yes, please"
    bool sharedMfc = true;         // "As a shared DLL"
    bool gdiplus = false;
};

// Writes the page's symbols into the host's dictionary, in their order: a choice is set ("1")
// or removed; then the fixed symbols of the one (English) resource language.
void WriteOptionSymbols(newproj::SymbolDictionary& dictionary, const Options& options);

// The executable's name suffix and the Tavrisk library of a configuration.
struct LinkChoice {
    const char* suffix;
    const char* library;
};
LinkChoice ChooseLink(bool debug, bool sharedMfc, bool gdiplus);

// A configuration is a debug one when its name holds "Win32 Debug".
bool IsDebugConfiguration(const std::string& name);

// Adds the output file, the library and (with GDI+) the define to every configuration of the
// project. Nothing changes when the configurations or their enumerator cannot be had.
void CustomizeTavriskProject(IBuildProject* project, const newproj::SymbolDictionary& dictionary);

}  // namespace tavriskwiz
