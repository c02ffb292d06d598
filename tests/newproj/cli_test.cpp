// quillo-newproj: the same checks and engine as the dialog, for scripts.

#include "test_support.h"

#include <gtest/gtest.h>


using namespace newproj_test;

namespace {

// Runs the command-line program with the given arguments and hands back its exit status and both
// output streams, which the tests judge separately.
CliRun Newproj(const std::vector<std::string>& args, const ScratchFolder& scratch)
{
    return RunProgram(QUILLO_NEWPROJ_EXE, args, scratch);
}

TEST(NewprojCli, GeneratesWithTheDialogsDefaultsAndPrintsTheFolder)
{
    ScratchFolder scratch;
    const fs::path location = scratch.path() / "loc";
    fs::create_directory(location);
    const CliRun run = Newproj({"--name", "Tool", "--location", location.string()}, scratch);
    EXPECT_EQ(run.status, 0) << run.err;
    // Standard output must hold the project folder, a closing '/' and a newline and nothing else,
    // so that a script can take it as it is.
    EXPECT_EQ(run.out, (location / "Tool").string() + "/\n");
    for (const char* f : {"Tool.dsp", "Tool.dsw", "Tool.clw", "StdAfx.h", "ReadMe.txt", "Bin/skins/Tool/Main.bmp"})
        EXPECT_TRUE(fs::exists(location / "Tool" / f)) << f;
    // --gdiplus was not given, so its define must not appear in the project file.
    EXPECT_EQ(ReadFile(location / "Tool" / "Tool.dsp").find("USEGDIPLUS"), std::string::npos);
}

// Each option is followed to something it leaves in the project: --vc 2005 to targetver.h and
// version 8.00, --comments no to the absent ReadMe.txt, --sockets to AfxSocketInit, --activex to
// AfxEnableControlContainer, --gdiplus to GdiplusStartup and --database headers to afxdb.rc.
TEST(NewprojCli, OptionsReachTheDictionary)
{
    ScratchFolder scratch;
    const CliRun run = Newproj({"--name", "Opt", "--location", scratch.str(), "--vc", "2005", "--database", "headers",
                             "--activex", "--sockets", "--comments", "no", "--gdiplus"},
                            scratch);
    ASSERT_EQ(run.status, 0) << run.err;
    const fs::path project = scratch.path() / "Opt";
    EXPECT_TRUE(fs::exists(project / "targetver.h"));
    EXPECT_FALSE(fs::exists(project / "ReadMe.txt"));
    const std::string app = ReadFile(project / "Opt.cpp");
    EXPECT_NE(app.find("AfxSocketInit()"), std::string::npos);
    EXPECT_NE(app.find("AfxEnableControlContainer();"), std::string::npos);
    EXPECT_NE(app.find("GdiplusStartup"), std::string::npos);
    EXPECT_NE(ReadFile(project / "Opt.rc").find("afxdb.rc"), std::string::npos);
    EXPECT_NE(ReadFile(project / "Opt.vcproj").find("Version=\"8.00\""), std::string::npos);
}

// Two kinds of failure have their own exit status: 1 for well-formed arguments whose values are
// refused, 2 for a command line that cannot be understood, which also prints the usage.
TEST(NewprojCli, RefusalsExitNonZeroWithTheDialogsMessage)
{
    ScratchFolder scratch;
    fs::create_directory(scratch.path() / "Taken");
    // An empty message stands for the bad-name case, where only a part of the text is compared.
    // The name of 65 characters is one past the limit of 64.
    struct Case { std::vector<std::string> args; std::string message; };
    const std::vector<Case> cases = {
        {{"--location", scratch.str()}, "Please input project name\n"},
        {{"--name", "Demo"}, "Please select location path\n"},
        {{"--name", "Taken", "--location", scratch.str()},
         "A workspace with the specified name already exists at the specified location.\n"},
        {{"--name", "../Escape", "--location", scratch.str()}, ""},
        {{"--name", std::string(65, 'x'), "--location", scratch.str()}, "The project name is longer than 64 characters.\n"},
    };
    for (const Case& c : cases) {
        const CliRun run = Newproj(c.args, scratch);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        if (!c.message.empty())
            EXPECT_EQ(run.err, c.message);
        else
            EXPECT_NE(run.err.find("can't be used"), std::string::npos) << run.err;
    }
    // "../Escape" would land beside the scratch folder, not in it, so the parent is where to look.
    EXPECT_FALSE(fs::exists(scratch.path().parent_path() / "Escape"));
    // The empty "Taken" folder does not count, since FilesBelow lists files and not folders.
    EXPECT_EQ(FilesBelow(scratch.path()).size(), 0u);

    // A version that is not offered, an unknown option, and an option without its value.
    for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
             {"--name", "A", "--location", scratch.str(), "--vc", "2010"}, {"--bogus"}, {"--name"}}) {
        const CliRun run = Newproj(bad, scratch);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find("usage: quillo-newproj"), std::string::npos);
    }
    // The first bad command line had a usable name and location, so this shows that nothing is
    // created before the arguments are accepted.
    EXPECT_FALSE(fs::exists(scratch.path() / "A"));
}

}  // namespace
