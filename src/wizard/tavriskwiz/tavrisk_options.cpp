/*
 * Turns the choices of the options page into dictionary symbols, and those symbols into compiler
 * and linker settings. WriteOptionSymbols stores the choices; CustomizeTavriskProject reads MFCDLL
 * and USEGDIPLUS back, takes the project name from Root, and asks ChooseLink for the names that
 * fit each configuration. The dictionary is the only link between the two halves, so a symbol
 * renamed in one must be renamed in the other.
 */
#include "tavrisk_options.h"

#include "wizard/host/build_automation.h"

#include <cstdio>

namespace tavriskwiz {
namespace {

const std::string kEmpty;

// A missing name gives a reference to kEmpty, which has static storage, so the result outlives the
// call either way.
const std::string& Lookup(const newproj::SymbolDictionary& d, const char* name)
{
    const auto it = d.find(name);
    return it == d.end() ? kEmpty : it->second;
}

// Clearing a choice erases its symbol, so a "1" left by an earlier call does not survive.
void SetOrRemove(newproj::SymbolDictionary& d, const char* name, bool set)
{
    if (set)
        d[name] = "1";
    else
        d.erase(name);
}

}  // namespace

const std::array<Language, 6> kLanguages = {{
    {"Chinese[China] (APPWZCHS.DLL)", 0x080404B0},
    {"German [Standard] (APPWZDEU.DLL)", 0x040704B0},
    {"Spanish [International Sort] (APPWZESP.DLL)", 0x0C0A04B0},
    {"French [Standard] (APPWZFRA.DLL)", 0x040C04B0},
    {"Italian [Standard] (APPWZITA.DLL)", 0x041004B0},
    {"English [United States] (APPWZENU.DLL)", kEnglishValue},
}};

std::string LanguageString(std::uint32_t itemValue)
{
    // English is the last entry and stands when nothing matches. For 0x040704B0 the result is
    // "German [Standard] (APPWZDEU.DLL);0x40704b0": %x drops the leading zero.
    const Language* chosen = &kLanguages.back();
    for (const Language& l : kLanguages)
        if (l.value == itemValue)
            chosen = &l;
    // Room for "0x", at most eight digits and the terminator.
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%x", unsigned(chosen->value));
    return std::string(chosen->display) + ";" + hex;
}

void WriteOptionSymbols(newproj::SymbolDictionary& d, const Options& o)
{
    SetOrRemove(d, "DBEX", o.databaseHeaders);
    SetOrRemove(d, "OLECTLEX", o.activeX);
    SetOrRemove(d, "SOCKETSEX", o.sockets);
    SetOrRemove(d, "VERBOSE", o.comments);
    SetOrRemove(d, "MFCDLL", o.sharedMfc);
    SetOrRemove(d, "USEGDIPLUS", o.gdiplus);
    d["LANG_POSTAMBLE_0"] = "#endif";
    d["CView"] = "1";
    d["DOC_FILTER"] = "";
    // Four backslashes in the literal leave two in the stored value.
    d["RES_DIR_LOC_DBLSLASH_0"] = "res\\\\";
    d["HLPARG_MAC"] = "1";
    d["DOC_FILTER_0"] = "";
    d["HLPARG_MACPATH"] = "2";
    d["HLP_DIR_LOC_0"] = "hlp";
    d["LANG_POSTAMBLE_INQUOTES_0"] = "\t\"#endif\\r\\n\"";
    d["MFC_DIR_LOC_0"] = "";
    d["PROJTYPE_SDI"] = "1";
    d["NOT_DLG_OR_SIMPLE"] = "1";
    d["NODOCVIEW"] = "1";
    d["RES_DIR_LOC_0"] = "res";
    d["LANG_SUFFIX_0"] = "enu";
    // The quotes and the \r\n stay in this value as visible characters, whereas LANG_PREAMBLE_0
    // holds real line breaks.
    d["LANG_PREAMBLE_INQUOTES_0"] =
        "\t\"#if !defined(AFX_RESOURCE_DLL) || defined(AFX_TARG_ENU)\\r\\n\""
        "\t\"#ifdef _WIN32\\r\\n\""
        "\t\"LANGUAGE 9, 1\\r\\n\""
        "\t\"#pragma code_page(1252)\\r\\n\""
        "\t\"#endif //_WIN32\\r\\n\"";
    d["LANG_PREAMBLE_0"] =
        "#if !defined(AFX_RESOURCE_DLL) || defined(AFX_TARG_ENU)\n"
        "#ifdef _WIN32\n"
        "LANGUAGE 9, 1\n"
        "#pragma code_page(1252)\n"
        "#endif //_WIN32";
    for (const char* name : {"3D", "HAS_MRU", "PROJTYPE_MDI", "MDICHILD", "PRINT", "TOOLBAR", "STATUSBAR"})
        d.erase(name);
    d["NUM_LANGS"] = "1";
    d["SIZE_MRU"] = "0";
    d["SW_ARG"] = "SW_SHOW";
}

LinkChoice ChooseLink(bool debug, bool sharedMfc, bool gdiplus)
{
    // Indexed by debug, static framework, GDI+.
    static const LinkChoice kTable[2][2][2] = {
        {{{"", "Tavrisk60.lib"}, {"", "Tavrisk60g.lib"}}, {{"_S", "Tavrisks60.lib"}, {"_SG", "Tavrisks60g.lib"}}},
        {{{"_D", "Tavrisk60d.lib"}, {"_DG", "Tavrisk60dg.lib"}}, {{"_DS", "Tavrisks60d.lib"}, {"_DSG", "Tavrisks60dg.lib"}}},
    };
    // The table's second index means static, hence the negation: debug, static, no GDI+ is
    // [1][1][0], giving "_DS" and "Tavrisks60d.lib".
    return kTable[debug][!sharedMfc][gdiplus];
}

bool IsDebugConfiguration(const std::string& name)
{
    return name.find("Win32 Debug") != std::string::npos;
}

void CustomizeTavriskProject(IBuildProject* project, const newproj::SymbolDictionary& dictionary)
{
    if (!project)
        return;
    std::unique_ptr<IConfigurations> configurations;
    if (project->Configurations(configurations) != appwiz::kOk || !configurations)
        return;
    std::unique_ptr<IEnumConfigurations> enumerator;
    if (configurations->NewEnum(enumerator) != appwiz::kOk || !enumerator)
        return;
    // The walk ends at the first Next that fails or hands back no configuration.
    for (;;) {
        std::unique_ptr<IConfiguration> configuration;
        if (enumerator->Next(configuration) != appwiz::kOk || !configuration)
            break;
        const std::string& root = Lookup(dictionary, "Root");
        // A choice holds when its symbol is "1" ("1" has no case to ignore).
        const bool sharedMfc = Lookup(dictionary, "MFCDLL") == "1";
        const bool gdiplus = Lookup(dictionary, "USEGDIPLUS") == "1";
        std::string name;
        configuration->Name(name);
        const LinkChoice link = ChooseLink(IsDebugConfiguration(name), sharedMfc, gdiplus);
        // With Root "Demo", a static debug build with GDI+ gets /out:"Bin/Demo_DSG.exe"; the inner
        // quotes keep a name with spaces in one argument.
        configuration->AddToolSettings("link.exe", "/out:\"Bin/" + root + link.suffix + ".exe\"", {});
        configuration->AddToolSettings("link.exe", link.library, {});
        if (gdiplus)
            configuration->AddToolSettings("cl.exe", "/D \"USEGDIPLUS\"", {});
    }
    // Each interface obtained is released as its owner goes out of scope.
}

}  // namespace tavriskwiz
