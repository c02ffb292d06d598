// From the module file to the project: the host loads TavriskWiz from a plug-in folder, its
// pages are driven (through the run and through the host's window), the project is generated,
// and it is compared with what quillo-newproj makes for the same name.

#include "wizard_test_support.h"

#include "newproj/engine/new_project.h"
#include "newproj/templates/resource_template_source.h"
#include "platform/prompts.h"
#include "scripted.h"
#include "wizard/host/appwiz_frame.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <regex>
#include <sstream>

using namespace wizard_test;
using namespace newproj_test;
using appwiz::CAppWizRun;

namespace {

// The module copied into a plug-in folder of its own and loaded from there, once.
appwiz::LoadedWizard& FromFolder()
{
    // Function-local statics are built on the first call and destroyed after main returns, so the
    // folder is still there when main unloads the modules.
    static ScratchFolder plugins;
    // The lambda runs once for the whole program, whichever test calls first. A null result is
    // kept too, so each later call throws again instead of retrying the load.
    static appwiz::LoadedWizard* loaded = [] {
        fs::copy_file(QUILLO_TAVRISKWIZ_MODULE, plugins.path() / "TavriskWiz.awx");
        // A file that is no module must be passed over without being reported as a problem.
        WriteFile(plugins.path() / "notes.txt", "not a plug-in");
        const std::vector<std::string> problems = appwiz::CWizardHost::Instance().LoadFolder(plugins.str());
        // The message is evaluated only when the expectation fails, so front() is never called on
        // an empty list.
        EXPECT_TRUE(problems.empty()) << problems.front();
        return appwiz::CWizardHost::Instance().FindProjectType(kTavriskType);
    }();
    // An ASSERT macro needs a function returning void, and a reference cannot be null, so a
    // missing wizard ends the calling test by exception.
    if (!loaded)
        throw std::runtime_error("no TavriskWiz in the plug-in folder");
    return *loaded;
}

// Splits at LF and drops one CR before it, so CR LF and LF texts compare equal here. Empty lines
// are kept, but a final line end adds no extra entry: "a\r\n\r\nb\r\n" gives "a", "", "b". Tests
// that care about line ends must look at the raw text.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The .dsp without its build settings and file names: its structure.
std::vector<std::string> Skeleton(const std::string& dsp)
{
    std::vector<std::string> out;
    // rfind(prefix, 0) == 0 tests for a prefix. "# ADD" also drops the "# ADD BASE" lines. What
    // remains keeps its order, so comparing two skeletons compares sequence as well as content.
    for (const std::string& l : Lines(dsp))
        if (l.rfind("# ADD", 0) != 0 && l.rfind("# PROP", 0) != 0 && l.rfind("SOURCE=", 0) != 0)
            out.push_back(l);
    return out;
}

// Group name -> the files listed in it.
std::map<std::string, std::set<std::string>> Groups(const std::string& dsp)
{
    std::map<std::string, std::set<std::string>> groups;
    std::string group;
    for (const std::string& l : Lines(dsp)) {
        // The prefix with its opening quote is 15 characters, and one more goes for the closing
        // quote. For # Begin Group "Source Files", 28 characters long, this is substr(15, 12),
        // which gives Source Files.
        if (l.rfind("# Begin Group \"", 0) == 0)
            group = l.substr(15, l.size() - 16);
        else if (l.rfind("SOURCE=", 0) == 0)
            groups[group].insert(l.substr(7));
    }
    return groups;
}

// The lines of the configuration block that begins with `condition`.
std::vector<std::string> Block(const std::string& dsp, const std::string& configuration)
{
    std::vector<std::string> block;
    bool in = false;
    for (const std::string& l : Lines(dsp)) {
        if (l.rfind("!IF", 0) == 0 || l.rfind("!ELSEIF", 0) == 0 || l.rfind("!ENDIF", 0) == 0)
            in = l.find("\"" + configuration + "\"") != std::string::npos;
        else if (in)
            block.push_back(l);
    }
    return block;
}

// Gives the first line with the prefix, or an empty string if there is none. The prefix "# ADD
// LINK32 " does not match "# ADD BASE LINK32", so callers get the configuration's own settings and
// not the base ones.
std::string Line(const std::vector<std::string>& block, const std::string& prefix)
{
    for (const std::string& l : block)
        if (l.rfind(prefix, 0) == 0)
            return l;
    return {};
}

// Makes the reference project with only name and location set, leaving the other choices at their
// defaults. The folder is prepared before the generator writes into it; both steps report failure
// as a non-empty text.
std::string NewprojDefault(const fs::path& location, const std::string& name)
{
    newproj::NewProjectChoices c;
    c.name = name;
    c.location = location.string();
    EXPECT_EQ(newproj::PrepareProjectFolder(c), "");
    auto generator = newproj::MakeResourceProjectGenerator();
    EXPECT_EQ(newproj::GenerateProject(*generator, c), "");
    return generator->ProjectFolder();
}

// Paths relative to the project folder, with forward slashes. The list serves twice: as part of
// the expected file set, and as the files compared byte for byte with the reference project.
const std::set<std::string> kSkinFiles = {
    "Bin/skins/Demo/the.ui", "Bin/skins/Demo/Resource.h", "Bin/skins/Demo/Main.bmp", "Bin/skins/Demo/Main_N.bmp",
    "Bin/skins/Demo/Main_H.bmp", "Bin/skins/Demo/Main_S.bmp", "Bin/skins/Demo/Main_D.bmp",
    "Bin/skins/Demo/Restore_N.bmp", "Bin/skins/Demo/Restore_H.bmp", "Bin/skins/Demo/Restore_S.bmp"};

TEST(WizardEndToEnd, DefaultProjectMatchesTheProjectGenerators)
{
    // Both projects must be called Demo, because the name is written into the compared files, so
    // each needs a parent folder of its own.
    ScratchFolder location, reference;
    CAppWizRun run(FromFolder());
    run.SetFirstPage("Demo", location.str());
    ASSERT_TRUE(run.Next().moved);
    ASSERT_TRUE(run.Finish().moved);
    const appwiz::GenerationResult result = run.Generate();
    ASSERT_EQ(result.error, "");
    const fs::path project = location.path() / "Demo";
    // Appending an empty path adds a trailing separator, and path comparison counts it: the
    // reported folder has to end with one.
    EXPECT_EQ(fs::path(result.projectFolder), project / "");

    std::set<std::string> expected = {"Demo.clw", "ReadMe.txt", "Demo.h", "Demo.cpp", "StdAfx.h", "StdAfx.cpp",
                                      "MainFrm.h", "MainFrm.cpp", "Resource.h", "Demo.rc", "res/Demo.rc2",
                                      "res/Demo.ico", "Demo.dsp", "Demo.dsw"};
    expected.insert(kSkinFiles.begin(), kSkinFiles.end());
    // The sets must be equal, so an unexpected extra file fails just as a missing one does.
    EXPECT_EQ(FilesBelow(project), expected);

    const fs::path ours = NewprojDefault(reference.path(), "Demo");
    for (const std::string& f : kSkinFiles)
        EXPECT_EQ(ReadFile(project / f), ReadFile(ours / f)) << f << " differs from the project generator's";
    EXPECT_EQ(ReadFile(project / "res" / "Demo.ico"), ReadFile(ours / "res" / "Demo.ico"));

    // The project file: the generator's structure, the same files, the wizard's settings.
    const std::string dsp = ReadFile(project / "Demo.dsp");
    const std::string theirs = ReadFile(ours / "Demo.dsp");
    // Build settings are left out of this comparison because the wizard has its own; they are
    // checked line by line below.
    EXPECT_EQ(Skeleton(dsp), Skeleton(theirs));
    EXPECT_EQ(Groups(dsp), Groups(theirs));
    const auto release = Block(dsp, "Demo - Win32 Release");
    const auto debug = Block(dsp, "Demo - Win32 Debug");
    EXPECT_EQ(Line(release, "# ADD LINK32 "),
              "# ADD LINK32 /nologo /subsystem:windows /machine:I386 /out:\"Bin/Demo.exe\" Tavrisk60.lib");
    EXPECT_EQ(Line(debug, "# ADD LINK32 "),
              "# ADD LINK32 /nologo /subsystem:windows /debug /machine:I386 /pdbtype:sept /out:\"Bin/Demo_D.exe\" Tavrisk60d.lib");
    EXPECT_EQ(Line(release, "# ADD CPP ").find("USEGDIPLUS"), std::string::npos);
    EXPECT_EQ(Line(release, "# PROP Use_MFC"), "# PROP Use_MFC 6");
    EXPECT_EQ(ReadFile(project / "Demo.dsw"), ReadFile(ours / "Demo.dsw"));

    // Sources written with the host's names; no template text is left.
    const std::string app = ReadFile(project / "Demo.cpp");
    EXPECT_NE(app.find("BEGIN_MESSAGE_MAP(CDemoApp, CWinApp)"), std::string::npos);
    EXPECT_NE(app.find("new CMainFrame;"), std::string::npos);
    // Bitmaps and the icon are skipped because binary data may contain these byte sequences by
    // chance.
    for (const std::string& f : expected)
        if (f.find(".bmp") == std::string::npos && f.find(".ico") == std::string::npos) {
            EXPECT_EQ(ReadFile(project / f).find("$$"), std::string::npos) << f;
            EXPECT_EQ(ReadFile(project / f).find("@@"), std::string::npos) << f;
            // Matches an LF at the start of the text or after anything but CR. "a\r\nb\n" is
            // caught at its second line end, and so is the second LF of "\n\n".
            EXPECT_EQ(std::regex_search(ReadFile(project / f), std::regex("(^|[^\r])\n")), false)
                << f << " has a line ending in LF alone";
        }
    const std::string rc = ReadFile(project / "Demo.rc");
    EXPECT_NE(rc.find("LANGUAGE LANG_ENGLISH, SUBLANG_ENGLISH_US"), std::string::npos);
    // Inside a quoted resource string a quote is doubled and a backslash escaped, so the script
    // holds ""res\\Demo.rc2"" where the included text has "res\Demo.rc2".
    EXPECT_NE(rc.find("\"#include \"\"res\\\\Demo.rc2\"\""), std::string::npos);
}

TEST(WizardEndToEnd, StaticGdiplusGermanProject)
{
    ScratchFolder location;
    CAppWizRun run(FromFolder());
    run.SetFirstPage("Zwei", location.str());
    ASSERT_TRUE(run.Next().moved);
    Check(run.Page(), 1009);
    Check(run.Page(), 1010);
    Check(run.Page(), 1007);
    auto* list = Control<QComboBox>(run.Page(), 1001);
    // Matched by prefix because the entry goes on after the language name, as in "German
    // [Standard]". With no match findText gives -1, which clears the selection.
    list->setCurrentIndex(list->findText("German", Qt::MatchStartsWith));
    ASSERT_TRUE(run.Finish().moved);
    std::string error;
    const std::string confirmation = run.Confirmation(error);
    EXPECT_NE(confirmation.find("Localizable text in:\r\n           German [Standard]\r\n"), std::string::npos) << confirmation;
    const appwiz::GenerationResult result = run.Generate();
    ASSERT_EQ(result.error, "");
    const fs::path project = location.path() / "Zwei";
    // The default project has this file; the choices made on the page leave it out.
    EXPECT_FALSE(fs::exists(project / "ReadMe.txt"));
    const std::string dsp = ReadFile(project / "Zwei.dsp");
    const auto release = Block(dsp, "Zwei - Win32 Release");
    const auto debug = Block(dsp, "Zwei - Win32 Debug");
    // Against the default project, the release program goes from no suffix to _SG and the debug
    // one from _D to _DSG, and the library name changes with them.
    EXPECT_NE(Line(release, "# ADD LINK32 ").find("/out:\"Bin/Zwei_SG.exe\" Tavrisks60g.lib"), std::string::npos);
    EXPECT_NE(Line(debug, "# ADD LINK32 ").find("/out:\"Bin/Zwei_DSG.exe\" Tavrisks60dg.lib"), std::string::npos);
    for (const auto* block : {&release, &debug}) {
        const std::string cpp = Line(*block, "# ADD CPP ");
        EXPECT_NE(cpp.find("/D \"USEGDIPLUS\""), std::string::npos) << cpp;
        EXPECT_EQ(cpp.find("_AFXDLL"), std::string::npos) << cpp;
        EXPECT_EQ(Line(*block, "# PROP Use_MFC"), "# PROP Use_MFC 5");
        // 0x407 is the Windows identifier for standard German: sublanguage 1 shifted left by 10
        // bits is 0x400, plus primary language 7. It must agree with the LANGUAGE statement in the
        // .rc checked below.
        EXPECT_EQ(Line(*block, "# ADD RSC ").rfind("# ADD RSC /l 0x407", 0), 0u);
    }
    const std::string rc = ReadFile(project / "Zwei.rc");
    EXPECT_NE(rc.find("LANGUAGE LANG_GERMAN, SUBLANG_GERMAN"), std::string::npos);
    EXPECT_NE(ReadFile(project / "Zwei.h").find("#include <gdiplus.h>"), std::string::npos);
}

TEST(WizardEndToEnd, ConfirmationTextLines)
{
    ScratchFolder location;
    CAppWizRun run(FromFolder());
    run.SetFirstPage("Demo", location.str());
    ASSERT_TRUE(run.Next().moved);
    Check(run.Page(), 1003);
    Check(run.Page(), 1004);
    Check(run.Page(), 1005);
    ASSERT_TRUE(run.Finish().moved);
    std::string error;
    const std::string text = run.Confirmation(error);
    EXPECT_EQ(error, "");
    // Pins the wording, order, indentation and blank lines of the whole text. Lines strips the
    // line ends, so those are not covered here.
    EXPECT_EQ(Lines(text), (std::vector<std::string>{
                               "Application type of Demo:", "    Tavrisk-Based Interface Application targeting:",
                               "        Win32", "", "Classes to be created:",
                               "    Application: CDemoApp in Demo.h and Demo.cpp",
                               "    Frame: CMainFrame in MainFrm.h and MainFrm.cpp", "", "Features:",
                               "   + Windows Sockets Support", "   + Uses shared DLL implementation (MFC42.DLL)",
                               "   + Includes database header files", "   + ActiveX Controls support enabled",
                               "   + Localizable text in:", "           English [United States]"}));
    EXPECT_FALSE(fs::exists(location.path() / "Demo")) << "nothing is made before the confirmation";
}

TEST(WizardEndToEnd, ExistingFolderAndItalianWithoutScript)
{
    ScratchFolder location;
    // An empty folder is enough to be refused: what counts is that it exists, not what it
    // contains.
    fs::create_directory(location.path() / "Taken");
    {
        // The scope ends this run before the next one starts, since FromFolder hands both the same
        // wizard object.
        CAppWizRun run(FromFolder());
        run.SetFirstPage("Taken", location.str());
        const CAppWizRun::StepResult r = run.Finish();
        EXPECT_FALSE(r.moved);
        EXPECT_EQ(r.message, newproj::msg::kExists);
        EXPECT_EQ(run.Step(), 0) << "the first page says so";
        // Generation makes the check again by itself, so calling it after a refused Finish still
        // writes nothing into the folder.
        EXPECT_EQ(run.Generate().error, newproj::msg::kExists);
        EXPECT_TRUE(fs::is_empty(location.path() / "Taken"));
    }
    CAppWizRun run(FromFolder());
    run.SetFirstPage("Ital", location.str());
    ASSERT_TRUE(run.Next().moved);
    auto* list = Control<QComboBox>(run.Page(), 1001);
    list->setCurrentIndex(list->findText("Italian", Qt::MatchStartsWith));
    ASSERT_TRUE(run.Finish().moved);
    std::string error;
    EXPECT_NE(run.Confirmation(error).find("English [United States]"), std::string::npos)
        << "no Italian resource script: the resources are English, and the confirmation says so";
    ASSERT_EQ(run.Generate().error, "");
    EXPECT_NE(ReadFile(location.path() / "Ital" / "Ital.rc").find("LANG_ENGLISH"), std::string::npos);
}

// A wizard of the test's own whose template includes one that is not there.
class BrokenWizard : public CCustomAppWiz {
public:
    std::optional<std::string> LoadTemplate(const std::string& name) override
    {
        // Lookups compare the normalised key, which is upper case here, so the lower-case names in
        // the list below find their templates.
        const std::string key = newproj::TemplateKey(name);
        // Each line of the list is a template name, a tab and the file to write.
        if (key == "NEWPROJ.INF")
            return std::string("a.txt\tA.txt\r\nb.txt\tB.txt\r\n");
        if (key == "A.TXT")
            return std::string("one\r\n$$INCLUDE(missing.txt)\r\ntwo\r\n");
        if (key == "B.TXT")
            return std::string("fine\r\n");
        // No value means there is no such template. missing.txt ends up here, which is what makes
        // the include fail.
        return std::nullopt;
    }
};

// A wizard of the test's own that marks what passes its hooks.
class HookedWizard : public CCustomAppWiz {
public:
    std::optional<std::string> LoadTemplate(const std::string& name) override
    {
        const std::string key = newproj::TemplateKey(name);
        // The leading = marks a file to be copied as it is: B.bin goes through CopyTemplate, while
        // T.txt has its macros expanded and then goes through PostProcessTemplate.
        if (key == "NEWPROJ.INF")
            return std::string("t.txt\tT.txt\r\n=b.bin\tB.bin\r\n");
        if (key == "T.TXT")
            return std::string("text $$root$$\r\n");
        if (key == "B.BIN")
            return std::string("\x01\x02", 2);
        return std::nullopt;
    }
    void CopyTemplate(const std::string& bytes, std::string& out) override { out = bytes + "+copied"; }
    void PostProcessTemplate(const std::string& name, std::string& out) override { out += "after " + name; }
};

TEST(WizardEndToEnd, WizardHooksSeeEveryFile)
{
    ScratchFolder location;
    HookedWizard wizard;
    // The wizard is generated without a CAppWizRun, so the test itself fills in the host's
    // symbols; $$root$$ in T.txt becomes "Hooked" through them.
    appwiz::SetHostSymbols(wizard.m_Dictionary, "Hooked");
    const appwiz::GenerationResult result = appwiz::GenerateWizardProject(wizard, "Hooked", location.str(), {});
    ASSERT_EQ(result.error, "");
    // The hook receives the template's name, t.txt, and not the name of the written file, T.txt.
    EXPECT_EQ(ReadFile(location.path() / "Hooked" / "T.txt"), "text Hooked\r\nafter t.txt");
    // Two data bytes and the seven characters of "+copied" make 9. There is no "after b.bin" at
    // the end, because a copied file does not reach PostProcessTemplate.
    EXPECT_EQ(ReadFile(location.path() / "Hooked" / "B.bin"), std::string("\x01\x02+copied", 9));
}

TEST(WizardEndToEnd, MissingIncludeIsReportedByTheHost)
{
    ScratchFolder location;
    BrokenWizard wizard;
    const appwiz::GenerationResult result = appwiz::GenerateWizardProject(wizard, "Broken", location.str(), {});
    EXPECT_NE(result.error.find("\"missing.txt\""), std::string::npos) << result.error;
    // A missing include does not stop generation: its line is dropped, the rest of the file is
    // written, and the files after it in the list still follow.
    EXPECT_EQ(ReadFile(location.path() / "Broken" / "A.txt"), "one\r\ntwo\r\n");
    EXPECT_EQ(ReadFile(location.path() / "Broken" / "B.txt"), "fine\r\n");
}

// The host's window, as a user goes through it.
struct FrameDriver {
    // Keeps only a reference, so the frame must outlive the driver. The lookups go by object name
    // and give null when no child has it.
    explicit FrameDriver(appwiz::CAppWizFrame& f) : frame(f) {}
    QPushButton* Button(const char* name) { return frame.findChild<QPushButton*>(name); }
    QLineEdit* Edit(const char* name) { return frame.findChild<QLineEdit*>(name); }
    appwiz::CAppWizFrame& frame;
};

TEST(WizardWindow, PagesBackNextFinishConfirmAndGenerate)
{
    // Called for its effect: the module must be loaded before the frame is built, or its type list
    // would lack the wizard.
    FromFolder();
    ScratchFolder location;
    // Stands in for the user: messages are collected in a list, and dialogs are answered by the
    // queued functions. Declared before the frame, it is destroyed after it.
    platform::ScriptedPrompts prompts;
    appwiz::CAppWizFrame frame;
    FrameDriver d(frame);
    auto* types = frame.findChild<QListWidget*>(appwiz::CAppWizFrame::kTypes);
    ASSERT_NE(types, nullptr);
    ASSERT_EQ(types->count(), 1);
    EXPECT_EQ(types->item(0)->text(), kTavriskType);
    ASSERT_NE(frame.Run(), nullptr);
    EXPECT_FALSE(d.Button("back")->isEnabled());

    // Next with no name: the host's message, still on its page.
    d.Edit(appwiz::CAppWizFrame::kLocation)->setText(QString::fromStdString(location.str()));
    d.Button("next")->click();
    EXPECT_EQ(prompts.messages, QStringList{"Please input project name"});
    EXPECT_EQ(frame.Run()->Step(), 0);

    d.Edit(appwiz::CAppWizFrame::kName)->setText("Shown");
    d.Button("next")->click();
    ASSERT_EQ(frame.Run()->Step(), 1);
    CAppWizStepDlg* page = frame.Run()->Page();
    ASSERT_NE(page, nullptr);
    // The frame is never shown, so isVisible would be false; isVisibleTo asks whether the page
    // would appear if the frame did.
    EXPECT_TRUE(page->isVisibleTo(&frame));
    Check(page, 1005);
    d.Button("back")->click();
    EXPECT_EQ(frame.Run()->Step(), 0);
    // The step chooser goes straight to a step.
    frame.findChild<QListWidget*>(appwiz::CAppWizFrame::kSteps)->setCurrentRow(1);
    EXPECT_EQ(frame.Run()->Step(), 1);
    EXPECT_TRUE(Control<QAbstractButton>(frame.Run()->Page(), 1005)->isChecked()) << "the page keeps its choices";

    // Finish: Cancel on the confirmation makes nothing; OK generates.
    QString confirmation;
    // Queued before the click because the dialog is opened and answered within it. The text is
    // copied out here, while the dialog still exists.
    prompts.dialogs.push_back([&](QDialog& dialog) {
        confirmation = dialog.findChild<QPlainTextEdit*>("confirmationText")->toPlainText();
        dialog.reject();
    });
    d.Button("finish")->click();
    EXPECT_TRUE(confirmation.contains("   + Windows Sockets Support")) << confirmation.toStdString();
    EXPECT_FALSE(fs::exists(location.path() / "Shown"));
    prompts.dialogs.push_back([](QDialog& dialog) { dialog.accept(); });
    // The cancelled confirmation left the run on its step with its choices, so Finish can simply
    // be pressed again.
    d.Button("finish")->click();
    EXPECT_TRUE(fs::exists(location.path() / "Shown" / "Shown.dsp"));
    EXPECT_NE(ReadFile(location.path() / "Shown" / "StdAfx.h").find("#include <afxsock.h>"), std::string::npos);
    ASSERT_FALSE(prompts.messages.isEmpty());
    // The list still holds the earlier message about the missing name, so only the last entry is
    // examined.
    EXPECT_TRUE(prompts.messages.last().startsWith("The project was created in:\n")) << prompts.messages.last().toStdString();
    EXPECT_TRUE(prompts.messages.last().contains(QString::fromStdString((location.path() / "Shown").string())));
    EXPECT_EQ(frame.result(), QDialog::Accepted);
}

}  // namespace

// The tests create widgets, which need a QApplication first, so this program has its own main.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    // Unloading comes after the last test but while the application object and the function-local
    // statics, such as the plug-in folder, still exist. The result is saved first so that it
    // remains the exit code.
    appwiz::CWizardHost::Instance().UnloadAll();
    return result;
}
