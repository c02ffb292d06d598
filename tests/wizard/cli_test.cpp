// quillo-appwiz for scripts: the same pages driven from the command line, its refusals in one
// line each, and nothing written outside the location.

#include "../newproj/test_support.h"

#include <gtest/gtest.h>


using namespace newproj_test;

namespace {

constexpr const char* kType = "MFC AppWizard (exe - Tavrisk)";

// Runs the program with the display variables and any Qt platform choice unset for that call, so
// it can't lean on the desktop session of whoever starts the tests.
CliRun AppWiz(const std::vector<std::string>& args, const ScratchFolder& scratch)
{
    CliRun run = RunProgram(QUILLO_APPWIZ_EXE, args, scratch, "env -u QT_QPA_PLATFORM -u DISPLAY -u XDG_RUNTIME_DIR ");
    return run;
}

TEST(AppWizCli, GeneratesWithoutADisplayAndPrintsTheFolder)
{
    ScratchFolder scratch;
    const CliRun run = AppWiz({"--type", kType, "--name", "Tool", "--location", scratch.str(), "--mfc", "static",
                               "--gdiplus", "--comments", "no", "--database", "headers", "--activex", "--sockets",
                               "--language", "French"},
                              scratch);
    ASSERT_EQ(run.status, 0) << run.err;
    // The folder with its trailing slash and one line end is all of stdout, so a script can
    // capture it as it is.
    EXPECT_EQ(run.out, (scratch.path() / "Tool").string() + "/\n");
    EXPECT_EQ(run.err, "");
    const fs::path project = scratch.path() / "Tool";
    const std::string dsp = ReadFile(project / "Tool.dsp");
    // The suffix follows the choices: D for debug, S for static, G for Gdiplus. In the library
    // name the s stands before 60 and the d and g after it, which gives Tavrisks60dg.lib for debug
    // and Tavrisks60g.lib for release.
    EXPECT_NE(dsp.find("/out:\"Bin/Tool_DSG.exe\" Tavrisks60dg.lib"), std::string::npos);
    EXPECT_NE(dsp.find("/out:\"Bin/Tool_SG.exe\" Tavrisks60g.lib"), std::string::npos);
    EXPECT_FALSE(fs::exists(project / "ReadMe.txt"));
    const std::string stdafx = ReadFile(project / "StdAfx.h");
    for (const char* header : {"afxdisp.h", "afxdb.h", "afxsock.h"})
        EXPECT_NE(stdafx.find(header), std::string::npos) << header;
    EXPECT_NE(ReadFile(project / "Tool.rc").find("LANG_FRENCH"), std::string::npos);
}

struct Refusal {
    const char* name;
    std::vector<std::string> args;  // a leading "@" stands for the scratch folder
    // In the table, 2 goes with a malformed command line (an option missing, unknown or given a
    // value outside its choices) and 1 with a well-formed request that can't be carried out.
    int status;
    const char* says;               // part of the one line on stderr
};

class AppWizRefusals : public testing::TestWithParam<Refusal> {};

TEST_P(AppWizRefusals, OneLineNothingWritten)
{
    const Refusal& r = GetParam();
    ScratchFolder scratch;
    // The Existing row asks for this name; the last check wants the folder still empty in every
    // row.
    fs::create_directory(scratch.path() / "Taken");
    std::vector<std::string> args;
    // The scratch path is known only when the test runs, after the table is built, so "@" is
    // replaced here: "@/none" becomes a path below the scratch folder that doesn't exist.
    for (const std::string& a : r.args)
        args.push_back(a.rfind("@", 0) == 0 ? scratch.str() + a.substr(1) : a);
    const CliRun run = AppWiz(args, scratch);
    EXPECT_EQ(run.status, r.status);
    EXPECT_EQ(run.out, "");
    ASSERT_FALSE(run.err.empty());
    const std::string first = run.err.substr(0, run.err.find('\n'));
    EXPECT_NE(first.find(r.says), std::string::npos) << run.err;
    // The first line end has to be the last character. A newline inside a name or path would break
    // this if the message didn't escape it, which is what the rows with "a\nb" and "@/gone\nx"
    // try.
    if (r.status == 1)
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
    EXPECT_EQ(FilesBelow(scratch.path()), std::set<std::string>{}) << "nothing written";
    EXPECT_TRUE(fs::is_empty(scratch.path() / "Taken"));
}

// 65 letters is one past the limit of 64, and /dev/null exists without being a folder. The last
// argument names each case after its row; GoogleTest wants such names unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, AppWizRefusals,
    testing::Values(
        Refusal{"UnknownType", {"--type", "Nope", "--name", "A", "--location", "@"}, 1, "There is no project type \"Nope\""},
        Refusal{"NameWithControlCharacter", {"--type", kType, "--name", "a\x1b[31mb", "--location", "@"}, 1, "\"a\\x1B[31mb\""},
        Refusal{"NameWithNewLine", {"--type", kType, "--name", "a\nb", "--location", "@"}, 1, "\"a\\nb\""},
        Refusal{"NameThatClimbsOut", {"--type", kType, "--name", "../Out", "--location", "@"}, 1, "can't be used"},
        Refusal{"DotDot", {"--type", kType, "--name", "..", "--location", "@"}, 1, "can't be used"},
        Refusal{"Existing", {"--type", kType, "--name", "Taken", "--location", "@"}, 1,
                "A workspace with the specified name already exists"},
        Refusal{"EmptyName", {"--type", kType, "--name", "", "--location", "@"}, 1, "Please input project name"},
        Refusal{"LongName", {"--type", kType, "--name", std::string(65, 'n'), "--location", "@"}, 1, "longer than 64"},
        Refusal{"MissingLocation", {"--type", kType, "--name", "A", "--location", "@/none"}, 1, "is not a folder"},
        Refusal{"NoName", {"--type", kType, "--location", "@"}, 2, "--type needs --name and --location"},
        Refusal{"OptionsWithoutType", {"--gdiplus"}, 2, "need --type"},
        Refusal{"BadChoice", {"--type", kType, "--name", "A", "--location", "@", "--mfc", "dynamic"}, 2,
                "--mfc takes shared or static"},
        Refusal{"UnknownArgument", {"--frobnicate"}, 2, "unknown argument"},
        Refusal{"MissingPluginFolder", {"--plugins", "@/gone\nx", "--type", kType, "--name", "A", "--location", "@"}, 1,
                "gone\\nx: No such file or directory"},
        Refusal{"PluginFolderIsAFile", {"--plugins", "/dev/null", "--type", kType, "--name", "A", "--location", "@"}, 1,
                "cannot read /dev/null: Not a directory"}),
    [](const testing::TestParamInfo<Refusal>& info) { return info.param.name; });

TEST(AppWizCli, PluginFolderOptionAndBrokenModules)
{
    ScratchFolder scratch, plugins;
    // The name has the plug-in extension but the content can't be loaded. That costs a message on
    // stderr, not the run: the status is still 0, and the Tavrisk type is found although this
    // folder doesn't hold its module.
    WriteFile(plugins.path() / "Broken.awx", "not a library");
    const CliRun run = AppWiz({"--plugins", plugins.str(), "--type", kType, "--name", "Ok", "--location", scratch.str()},
                              scratch);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("quillo-appwiz: The wizard \"Broken.awx\" could not be loaded"), std::string::npos) << run.err;
    EXPECT_TRUE(fs::exists(scratch.path() / "Ok" / "Ok.dsp"));
}

}  // namespace
