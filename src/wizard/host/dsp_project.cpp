#include "dsp_project.h"

#include <algorithm>
#include <cstdio>

namespace appwiz {
namespace {

const char* const kGroupNames[] = {"Source Files", "Header Files", "Resource Files"};
const char* const kGroupFilters[] = {"cpp;c;cxx;rc;def;r;odl;idl;hpj;bat", "h;hpp;hxx;hm;inl",
                                     "ico;cur;bmp;dlg;rc2;rct;bin;rgs;gif;jpg;jpeg;jpe"};

std::string Lower(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return s;
}

bool InFilter(const std::string& extension, const char* filter)
{
    const std::string list = std::string(";") + filter + ";";
    return !extension.empty() && list.find(";" + extension + ";") != std::string::npos;
}

class ConfigurationRef : public IConfiguration {
public:
    explicit ConfigurationRef(CDspProject::Configuration& c) : c_(c) {}
    int Name(std::string& name) const override
    {
        name = c_.name;
        return appwiz::kOk;
    }
    int AddToolSettings(const std::string& tool, const std::string& settings,
                        const std::variant<std::monostate>&) override
    {
        const std::string t = Lower(tool);
        if (t == "cl.exe")
            c_.cpp.push_back(settings);
        else if (t == "link.exe")
            c_.link.push_back(settings);
        else
            c_.otherTools.emplace_back(tool, settings);
        return appwiz::kOk;
    }

private:
    CDspProject::Configuration& c_;
};

class Enumerator : public IEnumConfigurations {
public:
    explicit Enumerator(std::vector<CDspProject::Configuration>& list) : list_(list) {}
    int Next(std::unique_ptr<IConfiguration>& configuration) override
    {
        if (next_ >= list_.size())
            return appwiz::kNoMore;
        configuration = std::make_unique<ConfigurationRef>(list_[next_++]);
        return appwiz::kOk;
    }

private:
    std::vector<CDspProject::Configuration>& list_;
    std::size_t next_ = 0;
};

class Collection : public IConfigurations {
public:
    explicit Collection(std::vector<CDspProject::Configuration>& list) : list_(list) {}
    int NewEnum(std::unique_ptr<IEnumConfigurations>& enumerator) override
    {
        enumerator = std::make_unique<Enumerator>(list_);
        return appwiz::kOk;
    }

private:
    std::vector<CDspProject::Configuration>& list_;
};

std::string Joined(const std::string& base, const std::vector<std::string>& added)
{
    std::string line = base;
    for (const std::string& s : added)
        line += " " + s;
    return line;
}

}  // namespace

CDspProject::CDspProject(std::string root, bool sharedMfc, unsigned languageId)
    : root_(std::move(root)), sharedMfc_(sharedMfc), languageId_(languageId)
{
    configurations_.push_back({root_ + " - Win32 Release", false, {}, {}, {}});
    configurations_.push_back({root_ + " - Win32 Debug", true, {}, {}, {}});
}

void CDspProject::AddFile(const std::string& relative, bool resource)
{
    std::string path = relative;
    std::replace(path.begin(), path.end(), '/', '\\');
    const std::size_t slash = path.rfind('\\');
    const std::size_t dot = path.rfind('.');
    const std::string extension =
        dot == std::string::npos || (slash != std::string::npos && dot < slash) ? std::string() : Lower(path.substr(dot + 1));
    if (resource || InFilter(extension, kGroupFilters[2]))
        files_.emplace_back(Group::Resource, path);
    else if (InFilter(extension, kGroupFilters[0]))
        files_.emplace_back(Group::Source, path);
    else if (InFilter(extension, kGroupFilters[1]))
        files_.emplace_back(Group::Header, path);
}

int CDspProject::Configurations(std::unique_ptr<IConfigurations>& configurations)
{
    configurations = std::make_unique<Collection>(configurations_);
    return appwiz::kOk;
}

std::string CDspProject::ProjectText() const
{
    std::string t;
    auto line = [&](const std::string& s) { t += s + "\r\n"; };
    char language[16];
    std::snprintf(language, sizeof language, "0x%x", languageId_);
    const std::string& debug = configurations_[1].name;

    line("# Microsoft Developer Studio Project File - Name=\"" + root_ + "\" - Package Owner=<4>");
    line("# Microsoft Developer Studio Generated Build File, Format Version 6.00");
    line("# ** DO NOT EDIT **");
    line("");
    line("# TARGTYPE \"Win32 (x86) Application\" 0x0101");
    line("");
    line("CFG=" + debug);
    line("!MESSAGE This is not a valid makefile. To build this project using NMAKE,");
    line("!MESSAGE use the Export Makefile command and run");
    line("!MESSAGE ");
    line("!MESSAGE NMAKE /f \"" + root_ + ".mak\".");
    line("!MESSAGE ");
    line("!MESSAGE You can specify a configuration when running NMAKE");
    line("!MESSAGE by defining the macro CFG on the command line. For example:");
    line("!MESSAGE ");
    line("!MESSAGE NMAKE /f \"" + root_ + ".mak\" CFG=\"" + debug + "\"");
    line("!MESSAGE ");
    line("!MESSAGE Possible choices for configuration are:");
    line("!MESSAGE ");
    for (const Configuration& c : configurations_)
        line("!MESSAGE \"" + c.name + "\" (based on \"Win32 (x86) Application\")");
    line("!MESSAGE ");
    line("");
    line("# Begin Project");
    line("# PROP AllowPerConfigDependencies 0");
    line("# PROP Scc_ProjName \"\"");
    line("# PROP Scc_LocalPath \"\"");
    line("CPP=cl.exe");
    line("MTL=midl.exe");
    line("RSC=rc.exe");
    line("");

    const std::string useMfc = sharedMfc_ ? "6" : "5";
    const std::string afxdll = sharedMfc_ ? " /D \"_AFXDLL\"" : "";
    for (std::size_t i = 0; i < configurations_.size(); ++i) {
        const Configuration& c = configurations_[i];
        line(std::string(i == 0 ? "!IF  " : "!ELSEIF  ") + "\"$(CFG)\" == \"" + c.name + "\"");
        line("");
        const std::string folder = c.debug ? "Debug" : "Release";
        for (const char* base : {"# PROP BASE ", "# PROP "}) {
            line(std::string(base) + "Use_MFC " + useMfc);
            line(std::string(base) + "Use_Debug_Libraries " + (c.debug ? "1" : "0"));
            line(std::string(base) + "Output_Dir \"" + folder + "\"");
            line(std::string(base) + "Intermediate_Dir \"" + folder + "\"");
            line(std::string(base) + "Target_Dir \"\"");
        }
        const std::string runtime = std::string(sharedMfc_ ? "/MD" : "/MT") + (c.debug ? "d" : "");
        const std::string cpp = c.debug
            ? "/nologo " + runtime + " /W3 /Gm /GX /ZI /Od /D \"WIN32\" /D \"_DEBUG\" /D \"_WINDOWS\"" + afxdll +
                  " /D \"_MBCS\" /Yu\"stdafx.h\" /FD /GZ /c"
            : "/nologo " + runtime + " /W3 /GX /O2 /D \"WIN32\" /D \"NDEBUG\" /D \"_WINDOWS\"" + afxdll +
                  " /D \"_MBCS\" /Yu\"stdafx.h\" /FD /c";
        const std::string ndebug = c.debug ? "_DEBUG" : "NDEBUG";
        const std::string rsc = "/l " + std::string(language) + " /d \"" + ndebug + "\"" +
                                (sharedMfc_ ? " /d \"_AFXDLL\"" : "");
        const std::string link = c.debug ? "/nologo /subsystem:windows /debug /machine:I386 /pdbtype:sept"
                                         : "/nologo /subsystem:windows /machine:I386";
        line("# ADD BASE CPP " + cpp);
        line("# ADD CPP " + Joined(cpp, c.cpp));
        line("# ADD BASE MTL /nologo /D \"" + ndebug + "\" /mktyplib203 /win32");
        line("# ADD MTL /nologo /D \"" + ndebug + "\" /mktyplib203 /win32");
        line("# ADD BASE RSC " + rsc);
        line("# ADD RSC " + rsc);
        line("BSC32=bscmake.exe");
        line("# ADD BASE BSC32 /nologo");
        line("# ADD BSC32 /nologo");
        line("LINK32=link.exe");
        line("# ADD BASE LINK32 " + link);
        line("# ADD LINK32 " + Joined(link, c.link));
        line("");
    }
    line("!ENDIF ");
    line("");
    line("# Begin Target");
    line("");
    for (const Configuration& c : configurations_)
        line("# Name \"" + c.name + "\"");
    for (int g = 0; g < 3; ++g) {
        line(std::string("# Begin Group \"") + kGroupNames[g] + "\"");
        line("");
        line(std::string("# PROP Default_Filter \"") + kGroupFilters[g] + "\"");
        for (const auto& [group, path] : files_) {
            if (int(group) != g)
                continue;
            line("# Begin Source File");
            line("");
            line("SOURCE=.\\" + path);
            // The precompiled header is made from StdAfx.cpp and used by every other source.
            if (Lower(path) == "stdafx.cpp")
                line("# ADD CPP /Yc\"stdafx.h\"");
            line("# End Source File");
        }
        line("# End Group");
    }
    line("# End Target");
    line("# End Project");
    return t;
}

std::string CDspProject::WorkspaceText() const
{
    std::string t;
    auto line = [&](const std::string& s) { t += s + "\r\n"; };
    const std::string rule = "###############################################################################";
    line("Microsoft Developer Studio Workspace File, Format Version 6.00");
    line("# WARNING: DO NOT EDIT OR DELETE THIS WORKSPACE FILE!");
    line("");
    line(rule);
    line("");
    line("Project: \"" + root_ + "\"=.\\" + root_ + ".dsp - Package Owner=<4>");
    line("");
    for (const char* package : {"Package=<5>", "Package=<4>"}) {
        line(package);
        line("{{{");
        line("}}}");
        line("");
    }
    line(rule);
    line("");
    line("Global:");
    line("");
    for (const char* package : {"Package=<5>", "Package=<3>"}) {
        line(package);
        line("{{{");
        line("}}}");
        line("");
    }
    line(rule);
    line("");
    return t;
}

}  // namespace appwiz
