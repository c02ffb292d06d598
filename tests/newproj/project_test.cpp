// Whole projects from the embedded template set: the files each choice gives, the build
// settings of every version, the shipped skin, and the checks made before anything is created.

#include "newproj/engine/code_page.h"
#include "newproj/engine/new_project.h"
#include "newproj/templates/resource_template_source.h"
#include "test_support.h"

#include <QFile>
#include <QString>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>

using namespace newproj;
using namespace newproj_test;

namespace {

constexpr const char* kName = "Demo";

class ProjectTest : public testing::Test {
protected:
    // Generates a project named `name` with `choices` and returns its folder.
    fs::path Generate(NewProjectChoices choices, const std::string& name = kName)
    {
        choices.name = name;
        choices.location = location_.str();
        EXPECT_EQ(PrepareProjectFolder(choices), "");
        generator_ = MakeResourceProjectGenerator();
        EXPECT_EQ(GenerateProject(*generator_, choices), "");
        return location_.path() / name;
    }

    std::string Text(const fs::path& project, const std::string& relative) { return ReadFile(project / relative); }

    ScratchFolder location_;
    std::unique_ptr<CProjectGenerator> generator_;
};

std::set<std::string> SkinFiles(const std::string& name)
{
    std::set<std::string> files;
    for (const char* f : {"the.ui", "Resource.h", "Main.bmp", "Main_N.bmp", "Main_H.bmp", "Main_S.bmp", "Main_D.bmp",
                          "Restore_N.bmp", "Restore_H.bmp", "Restore_S.bmp"})
        files.insert("Bin/skins/" + name + "/" + f);
    return files;
}

std::set<std::string> Union(std::set<std::string> a, const std::set<std::string>& b)
{
    a.insert(b.begin(), b.end());
    return a;
}

std::string Embedded(const char* name)
{
    QFile file(QStringLiteral(":/templates/") + QString::fromUtf8(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    const QByteArray b = file.readAll();
    return std::string(b.constData(), std::size_t(b.size()));
}

std::size_t Count(const std::string& text, const std::string& what)
{
    std::size_t n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

TEST_F(ProjectTest, DefaultChoicesGiveTheVisualCpp60FileSet)
{
    const fs::path project = Generate({});
    const std::set<std::string> expected = Union(
        {"ReadMe.txt", "Demo.h", "Demo.cpp", "StdAfx.cpp", "MainFrm.h", "MainFrm.cpp", "Resource.h", "Demo.rc",
         "res/Demo.rc2", "res/Demo.ico", "Demo.dsp", "Demo.dsw", "Demo.clw", "StdAfx.h"},
        SkinFiles(kName));
    EXPECT_EQ(FilesBelow(project), expected);

    const std::string dsp = Text(project, "Demo.dsp");
    EXPECT_NE(dsp.find("# Microsoft Developer Studio Generated Build File, Format Version 6.00\r\n"), std::string::npos);
    EXPECT_NE(dsp.find("# ADD LINK32 Tavrisks60.lib /nologo /subsystem:windows /machine:I386 /out:\"Bin/Demo.exe\""), std::string::npos);
    EXPECT_NE(dsp.find("# ADD CPP /nologo /MT "), std::string::npos);
    EXPECT_NE(dsp.find("# PROP Use_MFC 5\r\n"), std::string::npos);
    EXPECT_NE(dsp.find("Tavrisk60d.lib /nologo /subsystem:windows /debug /machine:I386 /out:\"Bin/Demo_D.exe\""), std::string::npos);
    EXPECT_EQ(dsp.find("USEGDIPLUS"), std::string::npos);
    EXPECT_EQ(Text(project, "Demo.dsw").rfind("Microsoft Developer Studio Workspace File, Format Version 6.00\r\n", 0), 0u);
    EXPECT_NE(Text(project, "Demo.dsw").find("Project: \"Demo\"=.\\Demo.dsp - Package Owner=<4>"), std::string::npos);
}

TEST_F(ProjectTest, GdiplusChangesTheVisualCpp60BuildSettings)
{
    NewProjectChoices c;
    c.gdiplus = true;
    const fs::path project = Generate(c);
    const std::string dsp = Text(project, "Demo.dsp");
    EXPECT_NE(dsp.find("# ADD LINK32 Tavrisk60g.lib /nologo /subsystem:windows /machine:I386 /out:\"Bin/Demo.exe\""), std::string::npos);
    EXPECT_NE(dsp.find("# ADD LINK32 Tavrisk60dg.lib /nologo /subsystem:windows /debug /machine:I386 /out:\"Bin/Demo_DG.exe\""), std::string::npos);
    EXPECT_EQ(dsp.find("Tavrisks60.lib"), std::string::npos);
    EXPECT_EQ(dsp.find("/MT "), std::string::npos);
    EXPECT_EQ(dsp.find("# PROP Use_MFC 5"), std::string::npos);
    // Release and debug compile with the shared framework and define USEGDIPLUS.
    EXPECT_NE(dsp.find("# ADD CPP /nologo /MD /W3 /GX /O2 /D \"WIN32\" /D \"NDEBUG\" /D \"_WINDOWS\" /D \"_AFXDLL\" /D \"USEGDIPLUS\""), std::string::npos);
    EXPECT_NE(dsp.find("# ADD CPP /nologo /MDd /W3 /Gm /GX /ZI /Od /D \"WIN32\" /D \"_DEBUG\" /D \"_WINDOWS\" /D \"_AFXDLL\" /D \"USEGDIPLUS\""), std::string::npos);

    const std::string app = Text(project, "Demo.cpp");
    EXPECT_NE(app.find("Gdiplus::GdiplusStartup(&m_gdiplusToken"), std::string::npos);
    EXPECT_NE(app.find("Gdiplus::GdiplusShutdown(m_gdiplusToken)"), std::string::npos);
    EXPECT_NE(Text(project, "Demo.h").find("ULONG_PTR m_gdiplusToken;"), std::string::npos);
}

TEST_F(ProjectTest, VisualCpp2008GivesSolutionAndProjectWithOneGuid)
{
    NewProjectChoices c;
    c.version = VcVersion::Vc90;
    const fs::path project = Generate(c);
    const std::set<std::string> expected = Union(
        {"ReadMe.txt", "Demo.h", "Demo.cpp", "StdAfx.cpp", "MainFrm.h", "MainFrm.cpp", "Resource.h", "Demo.rc",
         "res/Demo.rc2", "res/Demo.ico", "Demo.sln", "Demo.vcproj", "stdafx.h", "targetver.h"},
        SkinFiles(kName));
    EXPECT_EQ(FilesBelow(project), expected);

    const std::string guid = generator_->Symbols().at("PROJECT_GUID");
    const std::string sln = Text(project, "Demo.sln");
    EXPECT_EQ(sln.rfind("\xEF\xBB\xBF\r\nMicrosoft Visual Studio Solution File, Format Version 10.00\r\n", 0), 0u);
    EXPECT_NE(sln.find("Project(\"{8BC9CEB8-8B4A-11D0-8D11-00A0C91BC942}\") = \"Demo\", \"Demo.vcproj\", \"" + guid + "\""), std::string::npos);
    EXPECT_EQ(Count(sln, guid), 5u);
    const std::string vcproj = Text(project, "Demo.vcproj");
    EXPECT_NE(vcproj.find("ProjectGUID=\"" + guid + "\""), std::string::npos);
    const std::regex anyGuid("\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}");
    for (auto it = std::sregex_iterator(sln.begin(), sln.end(), anyGuid); it != std::sregex_iterator(); ++it)
        EXPECT_TRUE(it->str() == guid || it->str() == "{8BC9CEB8-8B4A-11D0-8D11-00A0C91BC942}") << it->str();

    EXPECT_NE(Text(project, "stdafx.h").find("#include \"targetver.h\""), std::string::npos);
    EXPECT_NE(Text(project, "targetver.h").find("#define WINVER 0x0600"), std::string::npos);
    EXPECT_NE(Text(project, "targetver.h").find("#define _WIN32_IE 0x0700"), std::string::npos);
}

// One version's project file: its format version, its settings per configuration.
struct VersionCase {
    VcVersion version;
    const char* formatLine;  // the solution's header line
    const char* projectVersion;
    const char* debugLib;
    const char* releaseLib;
    const char* debugOut;
    const char* releaseOut;
};

class VcprojTest : public ProjectTest, public testing::WithParamInterface<VersionCase> {};

std::map<std::string, std::map<std::string, std::string>> ReadConfigurations(const std::string& bytes, std::string* error,
                                                                            std::map<std::string, std::string>* root)
{
    // The declared encoding is taken from the file; the bytes are ASCII but for the name.
    QXmlStreamReader xml(QByteArray(bytes.data(), qsizetype(bytes.size())));
    std::map<std::string, std::map<std::string, std::string>> configs;
    std::string current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto attrs = xml.attributes();
        const QString element = xml.name().toString();
        if (element == u"VisualStudioProject") {
            for (const auto& a : attrs)
                (*root)[a.name().toString().toStdString()] = a.value().toString().toStdString();
        } else if (element == u"Configuration") {
            current = attrs.value(QStringLiteral("Name")).toString().toStdString();
            for (const auto& a : attrs)
                configs[current][a.name().toString().toStdString()] = a.value().toString().toStdString();
        } else if (element == u"Tool" && !current.empty()) {
            const std::string tool = attrs.value(QStringLiteral("Name")).toString().toStdString();
            for (const auto& a : attrs)
                configs[current][tool + "." + a.name().toString().toStdString()] = a.value().toString().toStdString();
        } else if (element == u"Files") {
            current.clear();
        }
    }
    if (xml.hasError())
        *error = xml.errorString().toStdString() + " at line " + std::to_string(xml.lineNumber());
    return configs;
}

TEST_P(VcprojTest, ProjectFileIsWellFormedAndCarriesTheBuildSettings)
{
    const VersionCase& v = GetParam();
    NewProjectChoices c;
    c.version = v.version;
    // The newer project files ignore these choices.
    c.gdiplus = true;
    c.databaseHeaders = true;
    c.activeX = true;
    c.sockets = true;
    const fs::path project = Generate(c);

    std::string error;
    std::map<std::string, std::string> root;
    const auto configs = ReadConfigurations(Text(project, "Demo.vcproj"), &error, &root);
    ASSERT_EQ(error, "");
    EXPECT_EQ(root["Version"], v.projectVersion);
    EXPECT_EQ(root["Keyword"], "MFCProj");
    EXPECT_EQ(root["Name"], kName);
    EXPECT_EQ(root["ProjectGUID"], generator_->Symbols().at("PROJECT_GUID"));
    EXPECT_EQ(Text(project, "Demo.vcproj").rfind("<?xml version=\"1.0\" encoding=\"gb2312\"?>\r\n", 0), 0u);

    ASSERT_EQ(configs.size(), 2u);
    const auto& debug = configs.at("Debug|Win32");
    const auto& release = configs.at("Release|Win32");
    EXPECT_EQ(debug.at("UseOfMFC"), "2");
    EXPECT_EQ(release.at("UseOfMFC"), "1");
    EXPECT_EQ(debug.at("VCCLCompilerTool.RuntimeLibrary"), "3");
    EXPECT_EQ(release.at("VCCLCompilerTool.RuntimeLibrary"), "0");
    EXPECT_EQ(debug.at("VCLinkerTool.AdditionalDependencies"), v.debugLib);
    EXPECT_EQ(release.at("VCLinkerTool.AdditionalDependencies"), v.releaseLib);
    EXPECT_EQ(debug.at("VCLinkerTool.OutputFile"), v.debugOut);
    EXPECT_EQ(release.at("VCLinkerTool.OutputFile"), v.releaseOut);
    EXPECT_EQ(debug.at("VCCLCompilerTool.PreprocessorDefinitions"), "WIN32;_WINDOWS;_DEBUG");
    EXPECT_EQ(release.at("VCCLCompilerTool.PreprocessorDefinitions"), "WIN32;_WINDOWS;NDEBUG");
    for (const auto* cfg : {&debug, &release}) {
        EXPECT_EQ(cfg->at("CharacterSet"), "2");
        EXPECT_EQ(cfg->at("VCCLCompilerTool.PrecompiledHeaderThrough"), "stdafx.h");
        EXPECT_EQ(cfg->at("VCCLCompilerTool.UsePrecompiledHeader"), v.version == VcVersion::Vc71 ? "3" : "2");
    }

    const std::string sln = Text(project, "Demo.sln");
    EXPECT_NE(sln.find(v.formatLine), std::string::npos);
    EXPECT_NE(sln.find("Project(\"{8BC9CEB8-8B4A-11D0-8D11-00A0C91BC942}\") = \"Demo\", \"Demo.vcproj\", \"" +
                       generator_->Symbols().at("PROJECT_GUID") + "\""),
              std::string::npos);
    // The precompiled header of the newer versions ignores the extras.
    const std::string pch = Text(project, "stdafx.h");
    EXPECT_EQ(pch.find("afxsock.h"), std::string::npos);
    EXPECT_EQ(pch.find("afxdb.h"), std::string::npos);
    EXPECT_NE(pch.find("#include \"Tavrisk.h\"\r\nusing namespace Tavrisk;"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Versions, VcprojTest,
    testing::Values(
        VersionCase{VcVersion::Vc71, "Microsoft Visual Studio Solution File, Format Version 8.00\r\n", "7.10", "Tavrisk71d.lib",
                    "Tavrisks71.lib", "Bin/$(ProjectName)_D.exe", "Bin/$(ProjectName).exe"},
        VersionCase{VcVersion::Vc80, "\xEF\xBB\xBF\r\nMicrosoft Visual Studio Solution File, Format Version 9.00\r\n", "8.00",
                    "Tavrisk80d.lib", "Tavrisks80.lib", "Bin\\$(ProjectName)_D.exe", "Bin\\$(ProjectName).exe"},
        VersionCase{VcVersion::Vc90, "\xEF\xBB\xBF\r\nMicrosoft Visual Studio Solution File, Format Version 10.00\r\n", "9.00",
                    "Tavrisk90d.lib", "Tavrisks90.lib", "Bin\\$(ProjectName)_D.exe", "Bin\\$(ProjectName).exe"}));

// Names the dialog accepts that are not plain XML text: the project file stays well-formed
// (its declared encoding is not what the engine writes, so it must be ASCII throughout) and
// reads back as the name.
struct XmlNameCase {
    VcVersion version;
    const char* name;  // UTF-8
};

class VcprojNameTest : public ProjectTest, public testing::WithParamInterface<XmlNameCase> {};

TEST_P(VcprojNameTest, ProjectFileReadsBackTheName)
{
    const XmlNameCase& k = GetParam();
    NewProjectChoices c;
    c.version = k.version;
    const fs::path project = Generate(c, k.name);
    const std::string vcproj = Text(project, std::string(k.name) + ".vcproj");
    EXPECT_EQ(vcproj.rfind("<?xml version=\"1.0\" encoding=\"gb2312\"?>\r\n", 0), 0u);
    EXPECT_TRUE(std::all_of(vcproj.begin(), vcproj.end(), [](char b) { return static_cast<unsigned char>(b) < 0x80; }));

    std::string error;
    std::map<std::string, std::string> root;
    const auto configs = ReadConfigurations(vcproj, &error, &root);
    ASSERT_EQ(error, "");
    EXPECT_EQ(root["Name"], k.name);
    if (k.version != VcVersion::Vc71)
        EXPECT_EQ(root["RootNamespace"], k.name);
    EXPECT_EQ(configs.size(), 2u);
    // Only the project file is escaped: the solution names it as any other text does, in the
    // solution's own encoding: the code page for 2003, UTF-8 after the byte-order mark of 2005
    // and 2008 (a code-page byte there is no UTF-8, and the solution names a file not there).
    const std::string sln = Text(project, std::string(k.name) + ".sln");
    const bool utf8 = k.version != VcVersion::Vc71;
    EXPECT_EQ(sln.rfind("\xEF\xBB\xBF", 0) == 0, utf8);
    const std::string named = utf8 ? std::string(k.name) : Utf8ToAnsi(k.name);
    EXPECT_NE(sln.find("= \"" + named + "\", \"" + named + ".vcproj\""), std::string::npos);
    if (utf8) {
        const std::string body = sln.substr(3);
        EXPECT_EQ(QString::fromUtf8(body.data(), qsizetype(body.size())).toUtf8().toStdString(), body);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Names, VcprojNameTest,
    testing::Values(XmlNameCase{VcVersion::Vc71, "Zo\xC3\xAB"}, XmlNameCase{VcVersion::Vc80, "Zo\xC3\xAB"},
                    XmlNameCase{VcVersion::Vc90, "Zo\xC3\xAB"}, XmlNameCase{VcVersion::Vc71, "A&B"},
                    XmlNameCase{VcVersion::Vc80, "A&B"}, XmlNameCase{VcVersion::Vc90, "A&B"},
                    XmlNameCase{VcVersion::Vc90, "O'Neil"}, XmlNameCase{VcVersion::Vc90, "\xE2\x82\xAC\xE2\x84\xA2x"}));  // the code page's letters beyond Latin-1

// Every version with every extra: no symbol or directive is left, every text keeps CR LF, and
// the headers are guarded the way the version wants.
struct Combination {
    VcVersion version;
    bool extras;
    bool comments;
};

class AllCombinationsTest : public ProjectTest, public testing::WithParamInterface<Combination> {};

TEST_P(AllCombinationsTest, TextsAreFullyExpanded)
{
    const Combination& k = GetParam();
    NewProjectChoices c;
    c.version = k.version;
    c.comments = k.comments;
    c.gdiplus = c.databaseHeaders = c.activeX = c.sockets = k.extras;
    const fs::path project = Generate(c, "myApp");
    for (const std::string& file : FilesBelow(project)) {
        if (file.ends_with(".bmp") || file.ends_with(".ico"))
            continue;
        const std::string text = Text(project, file);
        EXPECT_EQ(text.find("$$"), std::string::npos) << file;
        EXPECT_EQ(Count(text, "\n"), Count(text, "\r\n")) << file;
        EXPECT_EQ(text.find("Visual C++ will insert") == std::string::npos || k.version == VcVersion::Vc60, true) << file;
    }
    const std::regex guard("#if !defined\\((AFX_[A-Z]+_H__[0-9A-F_]{36}__INCLUDED_)\\)\r\n#define \\1\r\n");
    for (const char* header : {"myApp.h", "MainFrm.h"}) {
        const std::string text = Text(project, header);
        EXPECT_EQ(std::regex_search(text, guard), k.version == VcVersion::Vc60) << header;
        EXPECT_EQ(text.find("//{{AFX_MSG") != std::string::npos, k.version == VcVersion::Vc60) << header;
        EXPECT_NE(text.find("#pragma once\r\n"), std::string::npos) << header;
    }
    EXPECT_EQ(fs::exists(project / "ReadMe.txt"), k.comments);
    EXPECT_EQ(Text(project, "myApp.cpp").find("TODO:") != std::string::npos, k.comments);
    EXPECT_EQ(Text(project, "MainFrm.cpp").find("TODO:") != std::string::npos, k.comments);

    const std::string app = Text(project, "myApp.cpp");
    EXPECT_NE(app.find("CUIMgr::SetUIPath(_T(\"Skins\\\\myApp\\\\the.ui\"))"), std::string::npos);
    EXPECT_EQ(app.find("AfxSocketInit()") != std::string::npos, k.extras);
    EXPECT_EQ(app.find("AfxEnableControlContainer();") != std::string::npos, k.extras);
    EXPECT_EQ(app.find("_Module"), std::string::npos) << "ATL support is never set";
    const std::string rc = Text(project, "myApp.rc");
    EXPECT_EQ(rc.find("#include \"afxdb.rc\"          // Database resources") != std::string::npos, k.extras);
    EXPECT_EQ(rc.find("IDP_SOCKETS_INIT_FAILED \"Windows sockets initialization failed.\"") != std::string::npos, k.extras);
    EXPECT_EQ(Text(project, "Resource.h").find("#define IDP_SOCKETS_INIT_FAILED         104") != std::string::npos, k.extras);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, AllCombinationsTest,
    testing::Values(Combination{VcVersion::Vc60, false, true}, Combination{VcVersion::Vc60, true, false},
                    Combination{VcVersion::Vc71, false, true}, Combination{VcVersion::Vc71, true, false},
                    Combination{VcVersion::Vc80, true, true}, Combination{VcVersion::Vc80, false, false},
                    Combination{VcVersion::Vc90, true, true}, Combination{VcVersion::Vc90, false, false}));

TEST_F(ProjectTest, NoCommentsDropsReadMeAndEveryVerboseBlock)
{
    NewProjectChoices quiet;
    quiet.comments = false;
    const fs::path q = Generate(quiet, "Quiet");
    const fs::path v = Generate({}, "Verbose");
    EXPECT_FALSE(fs::exists(q / "ReadMe.txt"));
    EXPECT_TRUE(fs::exists(v / "ReadMe.txt"));
    for (const char* f : {"MainFrm.cpp", "MainFrm.h", "StdAfx.h"}) {
        const std::string quietText = Text(q, f);
        EXPECT_EQ(quietText.find("TODO"), std::string::npos) << f;
        EXPECT_EQ(quietText.find("NOTE - the ClassWizard"), std::string::npos) << f;
    }
    EXPECT_LT(Text(q, "Quiet.cpp").size() + 400, Text(v, "Verbose.cpp").size());
}

TEST_F(ProjectTest, ReadMeDescribesEveryGeneratedFile)
{
    for (VcVersion version : {VcVersion::Vc60, VcVersion::Vc71, VcVersion::Vc90}) {
        NewProjectChoices c;
        c.version = version;
        const std::string name = "Read" + std::to_string(int(version));
        const fs::path project = Generate(c, name);
        std::string readme = Text(project, "ReadMe.txt");
        std::replace(readme.begin(), readme.end(), '\\', '/');
        for (const std::string& file : FilesBelow(project)) {
            if (file == "ReadMe.txt" || file.ends_with(".bmp"))
                continue;
            // The precompiled header is described under its 6.0 spelling.
            const std::string described = file == "stdafx.h" ? "StdAfx.h" : file;
            EXPECT_NE(readme.find(described), std::string::npos) << name << ": " << file;
        }
        EXPECT_NE(readme.find("Bin/skins/" + name + "/*.bmp"), std::string::npos) << name;
    }
}

TEST_F(ProjectTest, NamesAndClassInTheSources)
{
    const fs::path project = Generate({}, "myApp");
    const std::string h = Text(project, "myApp.h");
    EXPECT_NE(h.find("// myApp.h : main header file for the MYAPP application"), std::string::npos);
    EXPECT_NE(h.find("class CMyAppApp : public CWinApp"), std::string::npos);
    EXPECT_NE(h.find("#include \"Bin/Skins/myApp/Resource.h\""), std::string::npos);
    const std::string rc = Text(project, "myApp.rc");
    for (const char* line : {"IDR_MAINFRAME           ICON    DISCARDABLE     \"res\\\\myApp.ico\"",
                             "VALUE \"FileDescription\", \"myApp MFC Application\\0\"",
                             "VALUE \"OriginalFilename\", \"myApp.EXE\\0\"", "VALUE \"ProductName\", \"myApp Application\\0\"",
                             "AFX_IDS_APP_TITLE       \"myApp\"", "#include \"res\\myApp.rc2\"", "#pragma code_page(1252)"})
        EXPECT_NE(rc.find(line), std::string::npos) << line;
    const std::string clw = Text(project, "myApp.clw");
    EXPECT_NE(clw.find("[CLS:CMyAppApp]\r\nType=0\r\nBaseClass=CWinApp\r\n"), std::string::npos);
    EXPECT_NE(clw.find("[CLS:CMainFrame]\r\nType=0\r\nBaseClass=CUIWnd\r\n"), std::string::npos);
    EXPECT_NE(Text(project, "res/myApp.rc2").find("// MYAPP.RC2 - resources"), std::string::npos);
    EXPECT_NE(Text(project, "Resource.h").find("// Used by myApp.rc\r\n"), std::string::npos);
}

TEST_F(ProjectTest, NameOutsideAsciiNamesFilesAndIsWrittenInTheCodePage)
{
    const fs::path project = Generate({}, "Caf\xC3\xA9");
    EXPECT_TRUE(fs::exists(project / "Caf\xC3\xA9.dsp"));
    EXPECT_TRUE(fs::exists(project / "Bin" / "skins" / "Caf\xC3\xA9" / "the.ui"));
    const std::string h = ReadFile(project / "Caf\xC3\xA9.h");
    EXPECT_NE(h.find("// Caf\xE9.h : main header file for the CAF\xC9 application\r\n"), std::string::npos);
    // The class is named by the name's identifier: the compilers take ASCII letters only.
    EXPECT_NE(h.find("class CCafApp : public CWinApp"), std::string::npos);
}

TEST(ProjectName, SymbolsAreTheNamesIdentifier)
{
    struct Case {
        const char* name;
        const char* identifier;
        const char* appClass;  // "" where the name is refused
    } cases[] = {
        {"myApp", "myApp", "CMyAppApp"},
        {"My App & Co", "MyAppCo", "CMyAppCoApp"},
        {"   ", "", ""},
        {"&", "", ""},
        {"1st-Try", "_1stTry", "C_1stTryApp"},
        {"v1.2", "v12", "CV12App"},
        {"Caf\xC3\xA9 Cr\xC3\xA8me", "CafCrme", "CCafCrmeApp"},
        {"\xE4\xB8\xAD\xE6\x96\x87", "", ""},
        {"", "", ""},
        {"_x_", "_x_", "C_x_App"},
        {"Caf\xC3\xA9\xE2\x82\xAC", "Caf", "CCafApp"},  // letters of the code page beyond ASCII
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CppIdentifierFromName(c.name), c.identifier);
        ScratchFolder location;
        NewProjectChoices choices;
        choices.name = c.name;
        choices.location = location.str();
        const std::string refusal = PrepareProjectFolder(choices);
        if (*c.appClass) {
            EXPECT_EQ(refusal, "");
            SymbolDictionary d;
            FillSymbolDictionary(d, choices);
            EXPECT_EQ(d.at("APP_CLASS"), c.appClass);
            EXPECT_EQ(d.at("root"), c.name) << "texts keep the name as typed";
        } else {
            EXPECT_NE(refusal, "");
            if (*c.name)
                EXPECT_EQ(refusal, FormatText(msg::kNoIdentifier, c.name));
            EXPECT_TRUE(fs::is_empty(location.path())) << "nothing is made for a refused name";
        }
    }
}

TEST_F(ProjectTest, ANameWithSpacesAndAmpersandsGivesIdentifiersInEverySymbolPosition)
{
    const std::string name = "My App & Co";
    const fs::path project = Generate({}, name);
    // Folders and files keep the name.
    EXPECT_TRUE(fs::exists(project / (name + ".h")));
    EXPECT_TRUE(fs::exists(project / (name + ".cpp")));
    EXPECT_TRUE(fs::exists(project / "Bin" / "skins" / name / "the.ui"));
    const std::string h = Text(project, name + ".h");
    EXPECT_NE(h.find("class CMyAppCoApp : public CWinApp"), std::string::npos);
    EXPECT_NE(h.find("#include \"Bin/Skins/My App & Co/Resource.h\""), std::string::npos);

    // Every place of the sources that the compiler reads as a name holds an identifier.
    const std::regex ident("[A-Za-z_][A-Za-z0-9_]*");
    // Each pattern takes everything up to the delimiter the syntax needs, so a name with
    // spaces in it shows whole.
    const std::regex positions[] = {
        std::regex(R"((?:^|\n)[ \t]*class[ \t]+([^:;{\r\n]*?)[ \t]*(?::|;|\{|\r|\n))"),  // classes
        std::regex(R"((?:^|\n)(?:extern[ \t]+)?([^\r\n;]*?)[ \t]+theApp;)"),               // the application
        std::regex(R"(BEGIN_MESSAGE_MAP\(([^,\r\n]*),)"),                                   // message maps
        std::regex(R"(\n(?:BOOL|int|void)?[ \t]*([^\r\n(/]*?)::\1\()"),                     // constructors
        std::regex(R"(#(?:ifndef|define)[ \t]+(AFX_[^\r\n]*?)[ \t]*\r?\n)"),                 // include guards
        std::regex(R"(\[CLS:([^\]\r\n]+)\])"),                                              // ClassWizard
        std::regex(R"(\bClass\d+=([^\r\n]+))"),
    };
    int checked = 0;
    for (const std::string& file : FilesBelow(project)) {
        if (!(file.ends_with(".h") || file.ends_with(".cpp") || file.ends_with(".clw")))
            continue;
        const std::string text = ReadFile(project / file);
        for (const std::regex& position : positions)
            for (auto m = std::sregex_iterator(text.begin(), text.end(), position); m != std::sregex_iterator(); ++m) {
                const std::string symbol = (*m)[1];
                EXPECT_TRUE(std::regex_match(symbol, ident)) << file << ": \"" << symbol << "\"";
                ++checked;
            }
    }
    EXPECT_GT(checked, 10) << "the patterns found the symbols";
}

TEST_F(ProjectTest, CopiedFilesAreTheResourcesByteForByte)
{
    const fs::path project = Generate({});
    EXPECT_EQ(Text(project, "res/Demo.ico"), Embedded("root.ico"));
    EXPECT_EQ(Text(project, "Bin/skins/Demo/the.ui"), Embedded("the.ui"));
    EXPECT_EQ(Text(project, "Bin/skins/Demo/Resource.h"), Embedded("SKID.h"));
    for (const char* bmp : {"Main.bmp", "Main_N.bmp", "Main_H.bmp", "Main_S.bmp", "Main_D.bmp", "Restore_N.bmp",
                            "Restore_H.bmp", "Restore_S.bmp"})
        EXPECT_EQ(Text(project, std::string("Bin/skins/Demo/") + bmp), Embedded(bmp)) << bmp;
}

// ---------------------------------------------------------------------------------------------
// The shipped skin and the icon, as the template set carries them.

int Le32(const std::string& b, std::size_t at)
{
    return int(std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8 |
               std::uint32_t(std::uint8_t(b[at + 2])) << 16 | std::uint32_t(std::uint8_t(b[at + 3])) << 24);
}
int Le16(const std::string& b, std::size_t at) { return std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8; }

TEST(TemplateSet, SkinBitmapsAre24BitOfTheirSizes)
{
    struct Bmp { const char* name; int w, h; };
    for (const Bmp& b : {Bmp{"Main.bmp", 427, 320}, Bmp{"Main_N.bmp", 427, 320}, Bmp{"Main_H.bmp", 427, 320},
                         Bmp{"Main_S.bmp", 427, 320}, Bmp{"Main_D.bmp", 427, 320}, Bmp{"Restore_N.bmp", 25, 18},
                         Bmp{"Restore_H.bmp", 25, 18}, Bmp{"Restore_S.bmp", 25, 18}}) {
        const std::string bytes = Embedded(b.name);
        ASSERT_GE(bytes.size(), 54u) << b.name;
        EXPECT_EQ(bytes.substr(0, 2), "BM") << b.name;
        EXPECT_EQ(Le32(bytes, 18), b.w) << b.name;
        EXPECT_EQ(std::abs(Le32(bytes, 22)), b.h) << b.name;
        EXPECT_EQ(Le16(bytes, 28), 24) << b.name;
    }
}

TEST(TemplateSet, IconHoldsA32AndA16ImageOf16Colours)
{
    const std::string ico = Embedded("root.ico");
    ASSERT_GE(ico.size(), 6u + 2 * 16);
    EXPECT_EQ(Le16(ico, 0), 0);
    EXPECT_EQ(Le16(ico, 2), 1);
    ASSERT_EQ(Le16(ico, 4), 2);
    std::set<int> sizes;
    for (int i = 0; i < 2; ++i) {
        const std::size_t e = 6 + 16 * i;
        const int w = std::uint8_t(ico[e]);
        sizes.insert(w);
        EXPECT_EQ(std::uint8_t(ico[e + 1]), w);
        EXPECT_EQ(std::uint8_t(ico[e + 2]), 16);
        const int size = Le32(ico, e + 8);
        const int offset = Le32(ico, e + 12);
        ASSERT_LE(std::size_t(offset + size), ico.size());
        // The image itself: a 4-bit bitmap of twice the height (colour bits and mask).
        EXPECT_EQ(Le32(ico, offset), 40);
        EXPECT_EQ(Le32(ico, offset + 4), w);
        EXPECT_EQ(Le32(ico, offset + 8), 2 * w);
        EXPECT_EQ(Le16(ico, offset + 14), 4);
        const int xorRow = (w * 4 + 31) / 32 * 4, andRow = (w + 31) / 32 * 4;
        EXPECT_EQ(size, 40 + 16 * 4 + w * (xorRow + andRow));
    }
    EXPECT_EQ(sizes, (std::set<int>{32, 16}));
}

TEST(TemplateSet, ShippedSkinFileAndHeader)
{
    const std::string ui = Embedded("the.ui");
    EXPECT_EQ(ui.rfind("//WARNING: DO NOT EDIT OR DELETE THIS SKIN FILE!\r\n", 0), 0u);
    EXPECT_NE(ui.find("[Version]\r\nMajor=3\r\nMinor=0\r\nBuild=888\r\n\r\n"), std::string::npos);
    for (const char* lines : {
             "[IDW_MAIN]\r\nType=window\r\nIDs=IDW_MAIN\r\n",
             "BkN=Main_N.bmp\r\nBkH=Main_H.bmp\r\nBkS=Main_S.bmp\r\nBkD=Main_D.bmp\r\nBkNo=Main.bmp\r\n"
             "IsUseMaskColor=1\r\nRValue=255\r\nGValue=0\r\nBValue=255\r\nIsResizing=1\r\nResizingPtX=200\r\nResizingPtY=200\r\n\r\n",
             "Type=STATIC\r\nIDs=IDC_STA_1\r\nRect=49,121,376,137\r\n",
             "Caption=TODO: Place dialog controls here.\r\n", "ToolTips=TODO: Place dialog controls here.\r\n",
             "Type=PUSHBUTTON\r\nIDs=IDC_BTN_MIN\r\nRect=327,0,352,18\r\n", "ToolTips=Minimize\r\n",
             "Type=CHECK\r\nIDs=IDC_CHK_MAX\r\nRect=352,0,377,18\r\n",
             "BKCN=Restore_N.bmp\r\nBKCH=Restore_H.bmp\r\nBKCS=Restore_S.bmp\r\n",
             "Type=PUSHBUTTON\r\nIDs=IDC_BTN_CLOSE\r\nRect=377,0,420,18\r\n", "ToolTips=Close\r\n",
             "Type=STATIC\r\nIDs=IDC_STA_TITLE\r\nRect=10,7,198,24\r\nIsVisible=1\r\nIsDisabled=1\r\nCaption=Tavrisk Demo application\r\n"})
        EXPECT_NE(ui.find(lines), std::string::npos) << lines;
    for (unsigned char c : ui)
        ASSERT_LT(c, 0x80) << "the shipped skin is 8-bit text";

    // The title's font: a bold Tahoma LOGFONT in its 186-character form.
    const std::regex title("IDs=IDC_STA_TITLE\r\n[^\\[]*FontN=([0-9A-F]{186})\r\n");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(ui, m, title));
    const std::string hex = m[1];
    auto byte = [&](int i) { return std::stoi(hex.substr(2 * i, 2), nullptr, 16); };
    EXPECT_EQ(byte(16) | byte(17) << 8, 700);
    std::string face;
    for (int i = 28; i < 92 && byte(i); i += 2)
        face += char(byte(i));
    EXPECT_EQ(face, "Tahoma");
    int sum = 0;
    for (int i = 0; i < 92; ++i)
        sum += byte(i);
    EXPECT_EQ(sum % 256, byte(92));

    // The art is the demo skin's, so the texts take the demo skin's colours, which read on it.
    QFile demo(QStringLiteral(QUILLO_SOURCE_DIR "/resources/demo/Demo.ui"));
    ASSERT_TRUE(demo.open(QIODevice::ReadOnly));
    const QByteArray demoBytes = demo.readAll();
    const std::string demoText =
        QString::fromUtf16(reinterpret_cast<const char16_t*>(demoBytes.constData() + 2), (demoBytes.size() - 2) / 2).toStdString();
    const std::regex colour("IDs=(IDC_[A-Z_0-9]+)\r\n[^\\[]*ColorN=([0-9]+)\r\n");
    std::map<std::string, std::string> shipped, demoColours;
    for (auto it = std::sregex_iterator(ui.begin(), ui.end(), colour); it != std::sregex_iterator(); ++it)
        shipped[(*it)[1]] = (*it)[2];
    for (auto it = std::sregex_iterator(demoText.begin(), demoText.end(), colour); it != std::sregex_iterator(); ++it)
        demoColours[(*it)[1]] = (*it)[2];
    EXPECT_EQ(shipped.size(), 5u);
    EXPECT_EQ(shipped, demoColours);

    const std::string skid = Embedded("SKID.h");
    EXPECT_EQ(skid,
              "//WARNING: DO NOT EDIT OR DELETE THIS HEADER FILE!\r\n\r\n#pragma once\r\n\r\n"
              "#define IDW_MAIN                       1000\r\n"
              "#define IDC_STA_1                      1001\r\n"
              "#define IDC_BTN_MIN                    1002\r\n"
              "#define IDC_CHK_MAX                    1003\r\n"
              "#define IDC_BTN_CLOSE                  1004\r\n"
              "#define IDC_STA_TITLE                  1005\r\n");
}

TEST(TemplateSet, FileListHeadAndSections)
{
    const std::string inf = Embedded("NewProj.inf");
    EXPECT_EQ(inf.rfind("$$//", 0), 0u);
    EXPECT_NE(inf.find("$$// format is 'sourceResName' \\t 'destFileName'\r\n"), std::string::npos);
    EXPECT_NE(inf.find("$$// Project files\r\n"), std::string::npos);
    EXPECT_NE(inf.find("$$// binary and skins file\r\n"), std::string::npos);
    EXPECT_NE(inf.find("=root.ico\tres\\$$root$$.ico\r\n"), std::string::npos);
}

// ---------------------------------------------------------------------------------------------
// The dictionary and the checks before anything is created.

TEST(Dictionary, FilledFromTheChoices)
{
    NewProjectChoices c;
    c.name = "myApp";
    c.version = VcVersion::Vc80;
    c.databaseHeaders = true;
    c.sockets = true;
    c.comments = false;
    SymbolDictionary d{{"stale", "x"}};
    FillSymbolDictionary(d, c);
    const SymbolDictionary expected = {
        {"root", "myApp"}, {"Root", "myApp"}, {"ROOT", "MYAPP"},
        {"INSERT_LOCATION_COMMENT", "Microsoft Visual C++ will insert additional declarations immediately before the previous line."},
        {"APP_CLASS", "CMyAppApp"}, {"PROJECT_VC80", "1"}, {"DBEX", "1"}, {"OLECTLEX", "0"}, {"SOCKETSEX", "1"},
        {"VERBOSE", "0"}, {"USEGDIPLUS", "0"}};
    EXPECT_EQ(d, expected);

    c.name = "x";
    FillSymbolDictionary(d, c);
    EXPECT_EQ(d.at("APP_CLASS"), "CXApp");
}

TEST(ProjectName, OnlyOneFolderNameIsAccepted)
{
    for (const char* bad : {"a/b", "a\\b", ".", "..", "../up", "c:x", "a*b", "a?b", "a\"b", "a<b", "a>b", "a|b", "a\tb", "\x01"})
        EXPECT_NE(CheckProjectName(bad), "") << bad;
    for (const char* good : {"Demo", "my app", "v1.2", "..dots", "Caf\xC3\xA9", "a$$b"})
        EXPECT_EQ(CheckProjectName(good), "") << good;
}

TEST(PrepareFolder, RefusalsComeBeforeAnythingIsMade)
{
    ScratchFolder location;
    struct Case { const char* name; std::string location; std::string message; };
    const std::string loc = location.str();
    const std::vector<Case> cases = {
        {"", loc, "Please input project name"},
        {"Demo", "", "Please select location path"},
        {"../Demo", loc, FormatText(msg::kBadName, "../Demo")},
        {"a:b", loc, FormatText(msg::kBadName, "a:b")},
        {"Demo", loc + "/missing", "Failed to create folder:\"" + loc + "/missing/Demo\"!"},
        // The sources would include "?a.h", a file that is not there: a letter beyond the code page
        // becomes its default character.
        {"\xE4\xB8\xAD" "a", loc, FormatText(msg::kNotInCodePage, "\xE4\xB8\xAD" "a")},
        {"Caf\xC3\xA9\xE2\x82\xAC\xCE\xB1", loc, FormatText(msg::kNotInCodePage, "Caf\xC3\xA9\xE2\x82\xAC\xCE\xB1")},
        // The application's header and source would take the place of the project's own files.
        {"StdAfx", loc, FormatText(msg::kOwnFileName, "StdAfx")},
        {"mainfrm", loc, FormatText(msg::kOwnFileName, "mainfrm")},
        {"RESOURCE", loc, FormatText(msg::kOwnFileName, "RESOURCE")},
        {"TargetVer", loc, FormatText(msg::kOwnFileName, "TargetVer")},
        // ... or be included in place of the skin library's header and the framework's resources.
        {"tavrisk", loc, FormatText(msg::kOwnFileName, "tavrisk")},
        {"AfxRes", loc, FormatText(msg::kOwnFileName, "AfxRes")},
        {"afxdb", loc, FormatText(msg::kOwnFileName, "afxdb")},
    };
    for (const Case& c : cases) {
        NewProjectChoices choices;
        choices.name = c.name;
        choices.location = c.location;
        EXPECT_EQ(PrepareProjectFolder(choices), c.message) << c.name;
    }
    EXPECT_TRUE(FilesBelow(location.path()).empty());
    EXPECT_TRUE(fs::is_empty(location.path()));
    EXPECT_FALSE(fs::exists(location.path().parent_path() / "Demo"));

    NewProjectChoices ok;
    ok.name = "Demo";
    ok.location = loc;
    EXPECT_EQ(PrepareProjectFolder(ok), "");
    EXPECT_EQ(ok.location, loc + "/");
    EXPECT_TRUE(fs::is_directory(location.path() / "Demo"));

    NewProjectChoices again = ok;
    EXPECT_EQ(PrepareProjectFolder(again), msg::kExists);
    WriteFile(location.path() / "AFile", "x");
    again.name = "AFile";
    EXPECT_EQ(PrepareProjectFolder(again), msg::kExists);
}

TEST(GenerateCommand, MissingFileListIsReported)
{
    ScratchFolder location, empty;
    NewProjectChoices c;
    c.name = "Demo";
    c.location = location.str();
    ASSERT_EQ(PrepareProjectFolder(c), "");
    CProjectGenerator generator(std::make_unique<FolderTemplateSource>(empty.str()));
    EXPECT_EQ(GenerateProject(generator, c), "Can't load \"NewProj.inf\" file!");

    // A list naming a template that is not there: the rest is made, the run counts as failed.
    WriteFile(empty.path() / "NewProj.inf", "a.txt\tA.txt\r\nmissing.txt\tM.txt\r\n");
    WriteFile(empty.path() / "a.txt", "$$root$$\r\n");
    CProjectGenerator partial(std::make_unique<FolderTemplateSource>(empty.str()));
    EXPECT_EQ(GenerateProject(partial, c), "Failed to new prject!");
    EXPECT_EQ(ReadFile(location.path() / "Demo" / "A.txt"), "Demo\r\n");

    // The list's temporary copy cannot be made where a folder of its name stands.
    c.name = "Blocked";
    ASSERT_EQ(PrepareProjectFolder(c), "");
    fs::create_directory(location.path() / "Blocked" / "NewProj.inf~");
    CProjectGenerator blocked(std::make_unique<FolderTemplateSource>(empty.str()));
    EXPECT_EQ(GenerateProject(blocked, c), "Can't parse \"NewProj.inf\" file!");
}

}  // namespace
