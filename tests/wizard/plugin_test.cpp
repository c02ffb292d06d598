// TavriskWiz driven through the host's interface: the module loaded from its file, a run of
// its pages, the dictionary its options page writes, and the settings it gives each
// configuration of a project.

#include "wizard_test_support.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include <functional>

using namespace wizard_test;
using appwiz::CAppWizRun;

namespace {

using Dictionary = newproj::SymbolDictionary;

// A run left on the options page, with the host's first page filled in.
struct OnOptionsPage {
    // The constructor uses EXPECT because GoogleTest's ASSERT macros contain a return and can't
    // stand in a constructor. A failed step therefore doesn't stop the test here, so tests that go
    // on to use the page check page() for null first.
    OnOptionsPage() : run(Tavrisk())
    {
        // The location has to be a folder that exists, since the first page refuses a missing one.
        // The temporary directory serves for that.
        run.SetFirstPage("Demo", newproj_test::fs::temp_directory_path().string());
        const CAppWizRun::StepResult r = run.Next();
        EXPECT_TRUE(r.moved) << r.message;
    }
    // Asks the run again on each call, because the current page changes as the run moves: after a
    // step back to the host's page this is null.
    CAppWizStepDlg* page() const { return run.Page(); }
    // A reference into the live wizard, not a snapshot, so a test reads through it whatever Finish
    // or Back has written by then.
    const Dictionary& dictionary() { return run.Wizard().m_Dictionary; }
    CAppWizRun run;
};

// A run reaches the options page and its defaults give a project's settings.
void OnOptionsPageCheck();

TEST(TavriskModule, AnnouncesOneWizardWithItsVersionBlock)
{
    const appwiz::LoadedWizard& w = Tavrisk();
    EXPECT_EQ(w.version.fileDescription, "TavriskWiz AppWizard");
    EXPECT_EQ(w.version.internalName, "TavriskWiz");
    EXPECT_EQ(w.version.originalFilename, "TavriskWiz.DLL");
    EXPECT_EQ(w.version.productName, kTavriskType);
    EXPECT_EQ(w.version.fileVersion, "1, 0, 0, 1");
    EXPECT_EQ(w.version.language, "U.S. English");
    ASSERT_NE(w.wizard, nullptr);
    // Loading the same module again offers no second project type.
    EXPECT_NE(appwiz::CWizardHost::Instance().Load(QUILLO_TAVRISKWIZ_MODULE), "");
    // The refused load must also leave the list as it was. Load reports success with an empty
    // string, so the non-empty one above is the refusal.
    EXPECT_EQ(appwiz::CWizardHost::Instance().Wizards().size(), 1u);
}

TEST(TavriskModule, UnloadedAndLoadedAgainItIsOfferedAgain)
{
    // Called only for its effect, so that the test has something to unload even when it runs by
    // itself. Its result isn't kept across UnloadAll.
    Tavrisk();
    appwiz::CWizardHost::Instance().UnloadAll();
    EXPECT_TRUE(appwiz::CWizardHost::Instance().Wizards().empty());
    // The host is one instance shared by the tests, so this load also puts the module back for
    // whatever runs afterwards.
    EXPECT_EQ(appwiz::CWizardHost::Instance().Load(QUILLO_TAVRISKWIZ_MODULE), "");
    ASSERT_NE(appwiz::CWizardHost::Instance().FindProjectType(kTavriskType), nullptr);
    OnOptionsPageCheck();
}

TEST(TavriskPages, OneCustomStepBackReturnsToTheHostsPage)
{
    OnOptionsPage p;
    // Steps count from 0, which is the host's own page, so a last step of 1 means a single page
    // supplied by the wizard.
    EXPECT_EQ(p.run.LastStep(), 1);
    ASSERT_NE(p.page(), nullptr);
    EXPECT_EQ(p.page()->ResourceId(), 129);
    // A refused Next must leave the run on step 1, or the Back that follows wouldn't land on step
    // 0.
    EXPECT_FALSE(p.run.Next().moved) << "no step after the options page";
    EXPECT_TRUE(p.run.Back().moved);
    EXPECT_EQ(p.run.Step(), 0);
    EXPECT_EQ(p.run.Page(), nullptr);
    EXPECT_TRUE(p.run.Next().moved);
    EXPECT_EQ(p.run.Page()->ResourceId(), 129);
}

// Returns void because the ASSERT macros need it. A failed ASSERT leaves only this function and
// not the test that called it, which is harmless while the call stays last in that test.
void OnOptionsPageCheck()
{
    OnOptionsPage p;
    ASSERT_NE(p.page(), nullptr);
    // Finish comes before CustomizeProject because leaving the options page is what writes its
    // symbols, and the settings depend on them.
    ASSERT_TRUE(p.run.Finish().moved);
    RecordingProject project({"Demo - Win32 Debug"});
    p.run.Wizard().CustomizeProject(&project);
    EXPECT_EQ(project.configs[0].settings["link.exe"], (std::vector<std::string>{"/out:\"Bin/Demo_D.exe\"", "Tavrisk60d.lib"}));
}

TEST(TavriskPages, TheHostsFirstPageRefusesBadNames)
{
    // One run serves all the cases: a refused Next keeps it on step 0, so the next SetFirstPage
    // starts from the same place.
    CAppWizRun run(Tavrisk());
    const std::string location = newproj_test::fs::temp_directory_path().string();
    const std::vector<std::pair<std::string, std::string>> refused = {
        {"", location}, {"a/b", location}, {"..", location}, {"bad\x01name", location},
        {std::string(65, 'x'), location}, {"Fine", ""}, {"Fine", location + "/no-such-folder-here"},
        {"\xE4\xB8\xADa", location}, {"MainFrm", location}, {"stdafx", location}};
    for (const auto& [name, where] : refused) {
        run.SetFirstPage(name, where);
        const CAppWizRun::StepResult r = run.Next();
        EXPECT_FALSE(r.moved) << name;
        EXPECT_NE(r.message, "") << name;
        EXPECT_EQ(run.Step(), 0);
    }
}

TEST(TavriskPages, ClassNamesAreIdentifiersOfTheName)
{
    // Characters that can't stand in an identifier are dropped, the first letter is raised, and
    // the rest goes between C and App: "My App & Co" becomes MyAppCo and then CMyAppCoApp. A
    // leading digit gets an underscore before it, and the two bytes of an accented letter vanish,
    // leaving CCafApp.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"My App & Co", "CMyAppCoApp"}, {"9lives", "C_9livesApp"}, {"caf\xc3\xa9", "CCafApp"}, {"demo", "CDemoApp"}};
    for (const auto& [name, appClass] : cases) {
        // A new run for each case, because an accepted name moves the run off the first page.
        CAppWizRun run(Tavrisk());
        run.SetFirstPage(name, newproj_test::fs::temp_directory_path().string());
        ASSERT_TRUE(run.Next().moved) << name;
        EXPECT_EQ(run.Wizard().m_Dictionary.at("APP_CLASS"), appClass);
        EXPECT_EQ(run.Wizard().m_Dictionary.at("Root"), name) << "files and texts keep the name as typed";
    }
    CAppWizRun run(Tavrisk());
    // Nothing of this name survives the dropping of characters, so no class name can be formed and
    // the page refuses it with a message of its own.
    run.SetFirstPage("+ & -", newproj_test::fs::temp_directory_path().string());
    const CAppWizRun::StepResult r = run.Next();
    EXPECT_FALSE(r.moved);
    EXPECT_NE(r.message.find("to name its classes"), std::string::npos) << r.message;
}

TEST(TavriskOptionsPage, ControlsAndDefaults)
{
    OnOptionsPage p;
    CAppWizStepDlg* page = p.page();
    ASSERT_NE(page, nullptr);
    auto* list = Control<QComboBox>(page, 1001);
    ASSERT_NE(list, nullptr);
    // The order matters as well as the texts: the list is compared item by item, in alphabetical
    // order.
    const QStringList sorted = {"Chinese[China] (APPWZCHS.DLL)", "English [United States] (APPWZENU.DLL)",
                                "French [Standard] (APPWZFRA.DLL)", "German [Standard] (APPWZDEU.DLL)",
                                "Italian [Standard] (APPWZITA.DLL)", "Spanish [International Sort] (APPWZESP.DLL)"};
    QStringList shown;
    for (int i = 0; i < list->count(); ++i)
        shown << list->itemText(i);
    EXPECT_EQ(shown, sorted);
    EXPECT_EQ(list->currentText(), "English [United States] (APPWZENU.DLL)");
    // The item carries its language value as data beside the text. The same number appears in the
    // languages test as 0x40904b0.
    EXPECT_EQ(list->currentData().value<quint32>(), 0x040904B0u);

    // Control id, caption, and whether it is checked when the page first opens.
    const std::vector<std::tuple<int, const char*, bool>> buttons = {
        {1002, "none", true}, {1003, "Header files only", false}, {1004, "ActiveX controls", false},
        {1005, "Windows Sockets", false}, {1006, "Yes, please", true}, {1007, "No, thank you", false},
        {1008, "As a shared DLL", true}, {1009, "As a statically linked library", false}, {1010, "Gdiplus", false}};
    for (const auto& [id, text, checked] : buttons) {
        if (auto* b = Control<QAbstractButton>(page, id)) {
            EXPECT_EQ(b->text(), text) << id;
            EXPECT_EQ(b->isChecked(), checked) << id;
        }
    }
    QStringList labels;
    for (QLabel* l : page->findChildren<QLabel*>())
        labels << l->text();
    for (const char* label : {"What language would you like your resources in?",
                              "What database support would you like to include?",
                              "What other support would you like to include?", "What features would you like to include?",
                              "Would you like to generate source file comments?",
                              "How would you like to use the MFC library?", "How would you like to use the Tavrisk library?"})
        EXPECT_TRUE(labels.contains(label)) << label;
    // Laid out in dialog units of the 8-point page font: 315 by 204 units, the label column at
    // 7 units, the options indented to 14.
    const QRect whole = page->DialogUnitsToPixels(0, 0, 315, 204);
    EXPECT_EQ(page->size(), whole.size());
    EXPECT_GT(whole.width(), 315) << "a dialog unit is more than a pixel wide at 8 points";
    EXPECT_EQ(page->font().pointSize(), 8);
    // Only the corner is compared, so the width and height passed are zero.
    EXPECT_EQ(list->geometry().topLeft(), page->DialogUnitsToPixels(14, 18, 0, 0).topLeft());
    EXPECT_LT(Control<QWidget>(page, 1002)->y(), Control<QWidget>(page, 1010)->y());

    // Each radio pair is a group of its own: choosing in one leaves the others.
    Check(page, 1003);
    EXPECT_TRUE(Control<QAbstractButton>(page, 1006)->isChecked());
    EXPECT_TRUE(Control<QAbstractButton>(page, 1008)->isChecked());
    EXPECT_FALSE(Control<QAbstractButton>(page, 1002)->isChecked());
}

TEST(TavriskOptionsPage, LeavingItWritesTheFixedSymbols)
{
    OnOptionsPage p;
    p.run.Wizard().m_Dictionary["HAS_MRU"] = "1";  // removed whatever held it
    ASSERT_TRUE(p.run.Finish().moved);
    const Dictionary& d = p.dictionary();
    // The INQUOTES values hold a backslash followed by a letter, as text to be placed inside a
    // quoted string, while LANG_PREAMBLE_0 holds real line breaks. Keep the doubled backslashes
    // here when editing: "res\\\\" stands for res and two backslashes.
    const Dictionary fixed = {
        {"LANG_POSTAMBLE_0", "#endif"}, {"CView", "1"}, {"DOC_FILTER", ""}, {"RES_DIR_LOC_DBLSLASH_0", "res\\\\"},
        {"HLPARG_MAC", "1"}, {"DOC_FILTER_0", ""}, {"HLPARG_MACPATH", "2"}, {"HLP_DIR_LOC_0", "hlp"},
        {"LANG_POSTAMBLE_INQUOTES_0", "\t\"#endif\\r\\n\""}, {"MFC_DIR_LOC_0", ""}, {"PROJTYPE_SDI", "1"},
        {"NOT_DLG_OR_SIMPLE", "1"}, {"NODOCVIEW", "1"}, {"RES_DIR_LOC_0", "res"}, {"LANG_SUFFIX_0", "enu"},
        {"LANG_PREAMBLE_INQUOTES_0",
         "\t\"#if !defined(AFX_RESOURCE_DLL) || defined(AFX_TARG_ENU)\\r\\n\"\t\"#ifdef _WIN32\\r\\n\"\t\"LANGUAGE 9, 1\\r\\n\""
         "\t\"#pragma code_page(1252)\\r\\n\"\t\"#endif //_WIN32\\r\\n\""},
        {"LANG_PREAMBLE_0",
         "#if !defined(AFX_RESOURCE_DLL) || defined(AFX_TARG_ENU)\n#ifdef _WIN32\nLANGUAGE 9, 1\n#pragma code_page(1252)\n"
         "#endif //_WIN32"},
        {"NUM_LANGS", "1"}, {"SIZE_MRU", "0"}, {"SW_ARG", "SW_SHOW"}};
    for (const auto& [name, value] : fixed) {
        // Checked before at(), which would throw on a missing symbol without saying which one it
        // was.
        ASSERT_TRUE(d.count(name)) << name;
        EXPECT_EQ(d.at(name), value) << name;
    }
    // A symbol that is off has to be absent altogether. A value of "0" would fail here.
    for (const char* gone : {"3D", "HAS_MRU", "PROJTYPE_MDI", "MDICHILD", "PRINT", "TOOLBAR", "STATUSBAR"})
        EXPECT_FALSE(d.count(gone)) << gone;
    // The host's own symbols came with the first page.
    EXPECT_EQ(d.at("Root"), "Demo");
    EXPECT_EQ(d.at("FRAME_CLASS"), "CMainFrame");
    EXPECT_EQ(d.at("frame_hfile"), "MainFrm");
    EXPECT_EQ(d.at("APP_BASE_CLASS"), "CWinApp");
    EXPECT_EQ(d.at("APP_CLASS"), "CDemoApp");
}

// One choice of the page and what the project's configurations get for it.
struct ChoiceCase {
    // Becomes the last part of the test's name, so it must be unique in the table and use only
    // letters, digits and underscores.
    const char* name;
    std::function<void(CAppWizStepDlg*)> choose;
    std::vector<const char*> present;  // symbols set to "1"
    std::vector<const char*> absent;
    // Compared as a whole list, so the order counts: the output file first, then the library.
    std::vector<std::string> release;  // link.exe settings
    std::vector<std::string> debug;
    bool define;                       // cl.exe gets /D "USEGDIPLUS" in both
};

// Adds nothing to the fixture and exists to carry the ChoiceCase parameter.
class TavriskChoices : public testing::TestWithParam<ChoiceCase> {};

TEST_P(TavriskChoices, DictionaryAndBuildSettings)
{
    const ChoiceCase& c = GetParam();
    OnOptionsPage p;
    // The choice has to be made before Finish, which turns the state of the controls into symbols.
    c.choose(p.page());
    ASSERT_TRUE(p.run.Finish().moved);
    for (const char* s : c.present) {
        ASSERT_TRUE(p.dictionary().count(s)) << s;
        EXPECT_EQ(p.dictionary().at(s), "1") << s;
    }
    for (const char* s : c.absent)
        EXPECT_FALSE(p.dictionary().count(s)) << s;

    // Release is index 0 and Debug is index 1, and the checks below rely on that order.
    RecordingProject project({"Demo - Win32 Release", "Demo - Win32 Debug"});
    p.run.Wizard().CustomizeProject(&project);
    EXPECT_EQ(project.configs[0].settings["link.exe"], c.release);
    EXPECT_EQ(project.configs[1].settings["link.exe"], c.debug);
    const std::vector<std::string> define = c.define ? std::vector<std::string>{"/D \"USEGDIPLUS\""} : std::vector<std::string>{};
    EXPECT_EQ(project.configs[0].settings["cl.exe"], define);
    EXPECT_EQ(project.configs[1].settings["cl.exe"], define);
    // The second 2 is the number of configurations named above, so it changes with that list.
    EXPECT_EQ(project.released, 2 + 2) << "the collection, the enumerator and both configurations are let go";
}

// Leaves the page untouched, for the case that tests the defaults.
const auto kNothing = [](CAppWizStepDlg*) {};

// The program's suffix is an underscore and then D for debug, S for static and G for Gdiplus, in
// that order, or nothing when none applies. The library puts s before 60 and d and g after it.
// Static with Gdiplus in debug thus gives Demo_DSG.exe and Tavrisks60dg.lib. EveryExtra shows that
// the remaining options change symbols but neither name.
INSTANTIATE_TEST_SUITE_P(
    SuffixTable, TavriskChoices,
    testing::Values(
        ChoiceCase{"Defaults", kNothing, {"VERBOSE", "MFCDLL"}, {"DBEX", "OLECTLEX", "SOCKETSEX", "USEGDIPLUS"},
                   {"/out:\"Bin/Demo.exe\"", "Tavrisk60.lib"}, {"/out:\"Bin/Demo_D.exe\"", "Tavrisk60d.lib"}, false},
        ChoiceCase{"SharedWithGdiplus", [](CAppWizStepDlg* p) { Check(p, 1010); }, {"MFCDLL", "USEGDIPLUS"}, {},
                   {"/out:\"Bin/Demo.exe\"", "Tavrisk60g.lib"}, {"/out:\"Bin/Demo_DG.exe\"", "Tavrisk60dg.lib"}, true},
        ChoiceCase{"Static", [](CAppWizStepDlg* p) { Check(p, 1009); }, {}, {"MFCDLL", "USEGDIPLUS"},
                   {"/out:\"Bin/Demo_S.exe\"", "Tavrisks60.lib"}, {"/out:\"Bin/Demo_DS.exe\"", "Tavrisks60d.lib"}, false},
        ChoiceCase{"StaticWithGdiplus", [](CAppWizStepDlg* p) { Check(p, 1009); Check(p, 1010); }, {"USEGDIPLUS"}, {"MFCDLL"},
                   {"/out:\"Bin/Demo_SG.exe\"", "Tavrisks60g.lib"}, {"/out:\"Bin/Demo_DSG.exe\"", "Tavrisks60dg.lib"}, true},
        ChoiceCase{"EveryExtra",
                   [](CAppWizStepDlg* p) { Check(p, 1003); Check(p, 1004); Check(p, 1005); Check(p, 1007); },
                   {"DBEX", "OLECTLEX", "SOCKETSEX", "MFCDLL"}, {"VERBOSE", "USEGDIPLUS"},
                   {"/out:\"Bin/Demo.exe\"", "Tavrisk60.lib"}, {"/out:\"Bin/Demo_D.exe\"", "Tavrisk60d.lib"}, false}),
    [](const testing::TestParamInfo<ChoiceCase>& info) { return info.param.name; });

TEST(TavriskCustomize, OnlyWin32DebugInTheNameMakesADebugConfiguration)
{
    OnOptionsPage p;
    ASSERT_TRUE(p.run.Finish().moved);
    // The match is on part of the name and respects case. "Win32 Debugger Test" counts as debug
    // because it contains "Win32 Debug", while "Debug" alone and "win32 debug" don't contain it
    // and get the release settings.
    RecordingProject project({"Win32 Debugger Test", "Debug", "Demo - Win32 Release", "win32 debug", "X Win32 Debug Y"});
    p.run.Wizard().CustomizeProject(&project);
    const std::vector<std::string> debug = {"/out:\"Bin/Demo_D.exe\"", "Tavrisk60d.lib"};
    const std::vector<std::string> release = {"/out:\"Bin/Demo.exe\"", "Tavrisk60.lib"};
    EXPECT_EQ(project.configs[0].settings["link.exe"], debug);
    EXPECT_EQ(project.configs[1].settings["link.exe"], release);
    EXPECT_EQ(project.configs[2].settings["link.exe"], release);
    EXPECT_EQ(project.configs[3].settings["link.exe"], release);
    EXPECT_EQ(project.configs[4].settings["link.exe"], debug);
}

TEST(TavriskCustomize, FailedAutomationChangesNothing)
{
    OnOptionsPage p;
    ASSERT_TRUE(p.run.Finish().moved);
    for (auto failure : {RecordingProject::Failure::Configurations, RecordingProject::Failure::Enumerator,
                         RecordingProject::Failure::NextFails}) {
        // The configurations are there in each case, so empty settings show that the failure
        // stopped the work and not that there was nothing to set.
        RecordingProject project({"Demo - Win32 Release", "Demo - Win32 Debug"}, failure);
        p.run.Wizard().CustomizeProject(&project);
        for (const auto& c : project.configs)
            EXPECT_TRUE(c.settings.empty()) << c.name;
    }
    // Passes by returning without a crash, as there is no project to inspect.
    p.run.Wizard().CustomizeProject(nullptr);  // no project at all
}

TEST(TavriskCustomize, MissingRootGivesTheSuffixAlone)
{
    OnOptionsPage p;
    ASSERT_TRUE(p.run.Finish().moved);
    // Erased after Finish, because the symbol arrives with the first page. CustomizeProject reads
    // the dictionary when called, so the name part is empty and "_D.exe" is left.
    p.run.Wizard().m_Dictionary.erase("Root");
    RecordingProject project({"Demo - Win32 Debug"});
    p.run.Wizard().CustomizeProject(&project);
    EXPECT_EQ(project.configs[0].settings["link.exe"], (std::vector<std::string>{"/out:\"Bin/_D.exe\"", "Tavrisk60d.lib"}));
}

TEST(TavriskLanguages, EachEntryHandsItsStringAndTheSymbolsStayEnglish)
{
    // The expected string is the item's text, a semicolon and its value in hexadecimal without
    // leading zeros, so 0x040904B0 is written 0x40904b0.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"Chinese", "Chinese[China] (APPWZCHS.DLL);0x80404b0"},
        {"German", "German [Standard] (APPWZDEU.DLL);0x40704b0"},
        {"Spanish", "Spanish [International Sort] (APPWZESP.DLL);0xc0a04b0"},
        {"French", "French [Standard] (APPWZFRA.DLL);0x40c04b0"},
        {"Italian", "Italian [Standard] (APPWZITA.DLL);0x41004b0"},
        {"English", "English [United States] (APPWZENU.DLL);0x40904b0"}};
    for (const auto& [language, expected] : cases) {
        OnOptionsPage p;
        auto* list = Control<QComboBox>(p.page(), 1001);
        ASSERT_NE(list, nullptr);
        // Matching by prefix lets the table give just the language. A prefix that matched nothing
        // would give index -1 and clear the selection.
        list->setCurrentIndex(list->findText(QString::fromUtf8(language), Qt::MatchStartsWith));
        ASSERT_TRUE(p.run.Finish().moved);
        // The host is shared between the passes, so this also shows that a later run replaces the
        // string an earlier one handed over.
        EXPECT_EQ(appwiz::CWizardHost::Instance().Languages(), expected);
        EXPECT_EQ(p.dictionary().at("LANG_SUFFIX_0"), "enu") << language;
    }
}

TEST(TavriskPages, BackThenNextRewritesEverySymbol)
{
    OnOptionsPage p;
    Check(p.page(), 1004);
    Check(p.page(), 1005);
    ASSERT_TRUE(p.run.Back().moved);  // leaving the page writes it
    EXPECT_EQ(p.dictionary().at("OLECTLEX"), "1");
    EXPECT_EQ(p.dictionary().at("SOCKETSEX"), "1");
    // The page is fetched again through p.page() after this step, and no pointer from before Back
    // is reused.
    ASSERT_TRUE(p.run.Next().moved);
    Check(p.page(), 1004, false);
    ASSERT_TRUE(p.run.Finish().moved);
    EXPECT_FALSE(p.dictionary().count("OLECTLEX"));
    // Sockets wasn't touched on the second visit, so its symbol shows that the earlier choice
    // survived Back and Next. The control that was unchecked lost the symbol written the first
    // time.
    EXPECT_EQ(p.dictionary().at("SOCKETSEX"), "1");
}

TEST(TavriskPages, FinishFromTheFirstPageTakesThePageDefaults)
{
    CAppWizRun run(Tavrisk());
    run.SetFirstPage("Demo", newproj_test::fs::temp_directory_path().string());
    // Finish is called from step 0 with no Next before it, yet the symbols of the options page
    // must still be written, from its defaults.
    ASSERT_TRUE(run.Finish().moved);
    EXPECT_EQ(run.Wizard().m_Dictionary.at("VERBOSE"), "1");
    EXPECT_EQ(run.Wizard().m_Dictionary.at("MFCDLL"), "1");
}

}  // namespace

int main(int argc, char** argv)
{
    // Qt needs the application object before any widget is made, and it must outlive the tests, so
    // it is created first and lives until main returns.
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
