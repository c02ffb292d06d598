// The New Project dialog and command, driven through their controls with scripted prompts.

#include "newproj/new_project_dlg.h"
#include "newproj/templates/resource_template_source.h"
#include "platform/prompts.h"
#include "scripted.h"
#include "test_support.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace newproj;
using namespace newproj_test;

namespace {

// Finds a control by its number, which the dialog sets as the object name in decimal. A missing
// control fails the test without ending it and gives null, so Click and Type test the pointer
// before using it.
template <class W>
W* Control(QWidget* dialog, int id)
{
    W* w = dialog->findChild<W*>(QString::number(id));
    EXPECT_NE(w, nullptr) << id;
    return w;
}

// Looks for the common button base class, so it serves push buttons, radio buttons and check
// boxes. click() runs the connected handlers before it returns, so a test can check the result on
// the next line.
void Click(QWidget* dialog, int id)
{
    if (auto* b = Control<QAbstractButton>(dialog, id))
        b->click();
}

void Type(QWidget* dialog, int id, const QString& text)
{
    // setText changes the field from code and so does not emit textEdited, only textChanged.
    if (auto* e = Control<QLineEdit>(dialog, id))
        e->setText(text);
}

TEST(NewProjectDialog, ControlsTextsAndDefaults)
{
    CNewProjectDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), "New Project");
    EXPECT_EQ(dialog.objectName(), "199");
    // The numbers are the controls' object names; the other tests use them without further
    // explanation, so this table is the key to them.
    const std::vector<std::pair<int, const char*>> buttons = {
        {1231, "Visual C++ 6.0"}, {1232, "Visual C++ 2003"}, {1233, "Visual C++ 2005"}, {1234, "Visual C++ 2008"},
        {1237, "none"}, {1238, "Header files only"}, {1239, "ActiveX controls"}, {1240, "Windows Sockets"},
        {1241, "Yes, please"}, {1242, "No, thank you"}, {1243, "Gdiplus"}, {1001, "..."}, {1, "OK"}, {2, "Cancel"}};
    for (const auto& [id, text] : buttons) {
        if (auto* b = Control<QAbstractButton>(&dialog, id)) {
            EXPECT_EQ(b->text(), QString::fromUtf8(text)) << id;
        }
    }
    // The four versions sit in the one group box.
    auto* typeBox = dialog.findChild<QGroupBox*>();
    ASSERT_NE(typeBox, nullptr);
    EXPECT_EQ(typeBox->title(), "Select Project Type");
    for (int id : {1231, 1232, 1233, 1234})
        EXPECT_EQ(Control<QWidget>(&dialog, id)->parentWidget(), typeBox) << id;
    EXPECT_EQ(dialog.font().family(), "Tahoma");
    EXPECT_EQ(dialog.font().pointSize(), 8);
    // One button from each of the three radio sets is on at the start: Visual C++ 6.0, no database
    // support, and comments wanted. The check boxes all start off.
    for (int id : {1231, 1237, 1241})
        EXPECT_TRUE(Control<QRadioButton>(&dialog, id)->isChecked()) << id;
    for (int id : {1232, 1233, 1234, 1238, 1242})
        EXPECT_FALSE(Control<QRadioButton>(&dialog, id)->isChecked()) << id;
    for (int id : {1239, 1240, 1243})
        EXPECT_FALSE(Control<QCheckBox>(&dialog, id)->isChecked()) << id;
    EXPECT_EQ(Control<QLineEdit>(&dialog, 1235)->maxLength(), 64);
    // The location cannot be typed, so the "..." button is the user's way to fill it.
    EXPECT_TRUE(Control<QLineEdit>(&dialog, 1236)->isReadOnly());
    EXPECT_TRUE(Control<QLineEdit>(&dialog, 1235)->text().isEmpty());

    QStringList labels;
    // All labels are gathered first and looked up by text, so their order and object names do not
    // matter.
    for (auto* l : dialog.findChildren<QLabel*>())
        labels << l->text();
    for (const char* text : {"What database support would you like to include?", "What other support would you like to include?",
                             "What features would you like to include?", "Would you like to generate source file comments?",
                             "How would you like to use the Tavrisk library?", "Project Name:", "Location:"})
        EXPECT_TRUE(labels.contains(QString::fromUtf8(text))) << text;
}

// Qt makes radio buttons with the same parent exclude each other unless they are grouped. A choice
// in one set must therefore be shown not to clear the choice in another, which is why one button
// in each set is clicked before anything is checked.
TEST(NewProjectDialog, EachRadioSetIsItsOwnGroup)
{
    CNewProjectDlg dialog;
    Click(&dialog, 1233);
    Click(&dialog, 1238);
    Click(&dialog, 1242);
    EXPECT_TRUE(Control<QRadioButton>(&dialog, 1233)->isChecked());
    EXPECT_FALSE(Control<QRadioButton>(&dialog, 1231)->isChecked());
    EXPECT_TRUE(Control<QRadioButton>(&dialog, 1238)->isChecked());
    EXPECT_TRUE(Control<QRadioButton>(&dialog, 1242)->isChecked());
    EXPECT_FALSE(Control<QRadioButton>(&dialog, 1241)->isChecked());
}

TEST(NewProjectDialog, BrowsePicksTheLocationAndKeepsWhatWasTyped)
{
    // The prompts object is not passed to the dialog; it works by being alive while the buttons
    // are clicked. Each entry in `files` answers one browse, and with none left the browse counts
    // as cancelled.
    platform::ScriptedPrompts prompts;
    ScratchFolder folder;
    CNewProjectDlg dialog;
    Type(&dialog, 1235, "Typed");
    Click(&dialog, 1243);
    prompts.files.push_back(QString::fromStdString(folder.str()));
    Click(&dialog, 1001);
    EXPECT_EQ(prompts.dialogTitles, QStringList{"Browse"});
    EXPECT_EQ(Control<QLineEdit>(&dialog, 1236)->text().toStdString(), folder.str());
    // Typed text and ticked boxes must survive a browse, which writes only the location.
    EXPECT_EQ(Control<QLineEdit>(&dialog, 1235)->text(), "Typed");
    EXPECT_TRUE(Control<QCheckBox>(&dialog, 1243)->isChecked());

    Click(&dialog, 1001);  // cancelled: nothing changes
    EXPECT_EQ(Control<QLineEdit>(&dialog, 1236)->text().toStdString(), folder.str());
}

// Where the home has no desktop folder, the folder browser starts at home, not at the missing
// folder (which the browser would offer as a name that cannot be chosen).
TEST(NewProjectDialog, BrowseStartsAtHomeWhenThereIsNoDesktopFolder)
{
    // Notes the folder each browse starts from, then forwards to the scripted version. No answer
    // is queued in this test, so both browses are cancelled and no chosen location can affect the
    // second start.
    struct StartRecorder : platform::ScriptedPrompts {
        QStringList starts;
        std::optional<QString> folder(const QString& title, const QString& start) override
        {
            starts << start;
            return ScriptedPrompts::folder(title, start);
        }
    } prompts;
    ScratchFolder home;
    // Kept as byte arrays because a null one means the variable was not set, which an empty value
    // would not show.
    const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home.str().c_str());
    // The desktop folder can be named in the user's XDG configuration, so that too is moved into
    // the scratch home; otherwise the result would depend on the machine.
    qputenv("XDG_CONFIG_HOME", (home.str() + "/.config").c_str());
    CNewProjectDlg dialog;
    Click(&dialog, 1001);
    // The folder appears after the dialog was made and used once, so the second click passes only
    // if the start folder is worked out at each browse.
    fs::create_directory(home.path() / "Desktop");
    Click(&dialog, 1001);
    // The environment is put back before the first ASSERT, which could leave the test early and
    // pass the scratch paths on to later tests.
    qputenv("HOME", oldHome);
    if (oldConfig.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", oldConfig);
    ASSERT_EQ(prompts.starts.size(), 2);
    EXPECT_EQ(fs::path(prompts.starts[0].toStdString()), home.path());
    EXPECT_EQ(fs::path(prompts.starts[1].toStdString()), home.path() / "Desktop");
}

TEST(NewProjectDialog, OkRefusesWithTheMessageAndStays)
{
    ScratchFolder folder;
    fs::create_directory(folder.path() / "Taken");
    // With pickLocation false the browse is skipped and the location stays empty. The last two
    // names would lead out of the chosen folder or below it, and both get the bad-name text with
    // the name filled in.
    struct Case { QString name; bool pickLocation; std::string message; };
    const std::vector<Case> cases = {
        {"", true, "Please input project name"},
        {"Demo", false, "Please select location path"},
        {"Taken", true, "A workspace with the specified name already exists at the specified location."},
        {"..", true, FormatText(msg::kBadName, "..")},
        {"sub/dir", true, FormatText(msg::kBadName, "sub/dir")},
    };
    for (const Case& c : cases) {
        // New prompts and a new dialog for each case, so that `messages` holds this case's message
        // alone.
        platform::ScriptedPrompts prompts;
        CNewProjectDlg dialog;
        if (c.pickLocation) {
            prompts.files.push_back(QString::fromStdString(folder.str()));
            Click(&dialog, 1001);
        }
        Type(&dialog, 1235, c.name);
        Click(&dialog, 1);
        EXPECT_EQ(prompts.messages, QStringList{QString::fromStdString(c.message)}) << c.name.toStdString();
        EXPECT_NE(dialog.result(), QDialog::Accepted);
    }
    EXPECT_EQ(FilesBelow(folder.path()).size(), 0u);
    // FilesBelow does not see empty folders, so a folder left behind by a refused name needs its
    // own check.
    EXPECT_FALSE(fs::exists(folder.path() / "sub"));
    EXPECT_FALSE(fs::exists(folder.path() / "Demo"));
}

TEST(NewProjectDialog, OkCreatesTheFolderAndStoresTheChoices)
{
    platform::ScriptedPrompts prompts;
    ScratchFolder folder;
    CNewProjectDlg dialog;
    prompts.files.push_back(QString::fromStdString(folder.str()));  // no separator at its end
    Click(&dialog, 1001);
    Type(&dialog, 1235, "Demo");
    // One change in each radio set plus one check box; Windows Sockets is left alone, so that an
    // option which was not chosen can be seen to stay off.
    Click(&dialog, 1234);
    Click(&dialog, 1238);
    Click(&dialog, 1242);
    Click(&dialog, 1239);
    Click(&dialog, 1);
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join("|").toStdString();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(fs::is_directory(folder.path() / "Demo"));
    // The stored location ends in a separator although the browse answer did not have one.
    EXPECT_EQ(dialog.m_strLocation.toStdString(), folder.str() + "/");
    // The members hold the number of the chosen radio button, and Choices() turns it into a typed
    // value: 1234, Visual C++ 2008, becomes Vc90.
    EXPECT_EQ(dialog.m_nVersion, 1234);
    EXPECT_EQ(dialog.m_nDatabase, 1238);
    EXPECT_EQ(dialog.m_nComments, 1242);
    const NewProjectChoices c = dialog.Choices();
    EXPECT_EQ(c.version, VcVersion::Vc90);
    EXPECT_TRUE(c.databaseHeaders);
    EXPECT_FALSE(c.comments);
    EXPECT_TRUE(c.activeX);
    EXPECT_FALSE(c.sockets);

    // The same name a second time: the folder is there now.
    CNewProjectDlg second;
    prompts.files.push_back(QString::fromStdString(folder.str()));
    Click(&second, 1001);
    Type(&second, 1235, "Demo");
    Click(&second, 1);
    EXPECT_EQ(prompts.messages, QStringList{"A workspace with the specified name already exists at the specified location."});
}

TEST(NewProjectCommand, GeneratesTheProjectAfterOk)
{
    platform::ScriptedPrompts prompts;
    ScratchFolder folder;
    std::unique_ptr<CProjectGenerator> generator = MakeResourceProjectGenerator();
    prompts.files.push_back(QString::fromStdString(folder.str()));
    // The command opens its own dialog, which the test cannot reach from outside, so the clicks
    // are queued as a callback that receives it. Both the callback and the browse answer must be
    // queued before the command runs.
    prompts.dialogs.push_back([](QDialog& dialog) {
        Click(&dialog, 1001);
        Type(&dialog, 1235, "shiny");
        Click(&dialog, 1232);
        Click(&dialog, 1);
    });
    RunNewProjectCommand(nullptr, *generator);
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join("|").toStdString();
    const fs::path project = folder.path() / "shiny";
    for (const char* f : {"shiny.sln", "shiny.vcproj", "stdafx.h", "shiny.cpp", "Bin/skins/shiny/the.ui"})
        EXPECT_TRUE(fs::exists(project / f)) << f;
    EXPECT_FALSE(fs::exists(project / "targetver.h"));
    // The class name gets a capital letter, "shiny" giving CShinyApp, while file and folder names
    // keep the spelling that was typed.
    EXPECT_EQ(generator->Symbols().at("APP_CLASS"), "CShinyApp");
    EXPECT_EQ(generator->Symbols().at("PROJECT_VC71"), "1");
    // The symbols of versions that were not chosen are absent, not set to "0".
    EXPECT_EQ(generator->Symbols().count("PROJECT_VC60"), 0u);
    EXPECT_EQ(generator->ProjectFolder(), folder.str() + "/shiny/");
}

TEST(NewProjectCommand, CancelCreatesNothingAndKeepsTheDictionary)
{
    platform::ScriptedPrompts prompts;
    ScratchFolder folder;
    std::unique_ptr<CProjectGenerator> generator = MakeResourceProjectGenerator();
    // A marker from an earlier run: if Cancel cleared or refilled the dictionary, the comparison
    // at the end would fail.
    generator->Symbols() = {{"root", "earlier"}};
    prompts.files.push_back(QString::fromStdString(folder.str()));
    prompts.dialogs.push_back([](QDialog& dialog) {
        Click(&dialog, 1001);
        Type(&dialog, 1235, "never");
        Click(&dialog, 2);
    });
    RunNewProjectCommand(nullptr, *generator);
    EXPECT_TRUE(prompts.messages.isEmpty());
    // The folder must be wholly empty, so a project folder without files would be caught as well.
    EXPECT_TRUE(fs::is_empty(folder.path()));
    EXPECT_EQ(generator->Symbols(), (SymbolDictionary{{"root", "earlier"}}));
}

TEST(NewProjectCommand, MissingFileListIsReportedAndTheFolderStays)
{
    platform::ScriptedPrompts prompts;
    // The template folder has nothing in it, so the file list cannot be loaded. OK has created the
    // project folder by then, and the failure does not take it away.
    ScratchFolder folder, noTemplates;
    CProjectGenerator generator(std::make_unique<FolderTemplateSource>(noTemplates.str()));
    prompts.files.push_back(QString::fromStdString(folder.str()));
    prompts.dialogs.push_back([](QDialog& dialog) {
        Click(&dialog, 1001);
        Type(&dialog, 1235, "Demo");
        Click(&dialog, 1);
    });
    RunNewProjectCommand(nullptr, generator);
    EXPECT_EQ(prompts.messages, QStringList{"Can't load \"NewProj.inf\" file!"});
    EXPECT_TRUE(fs::is_directory(folder.path() / "Demo"));
}

}  // namespace

// Widgets need a QApplication, so the program has its own main. It is made first and removes the
// options meant for Qt from argc and argv before gtest reads the rest.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
