// The document's lifecycle: start-up, New Skin, Open, Save and the framework's New, and what
// each leaves in the tree, in SkinModel and as the document's path.

#include "shell_fixture.h"

#include "platform/font_color.h"
#include "skin/names.h"
#include "skin/paths.h"
#include "skin/reader.h"
#include "skin/writer.h"
#include "skin/skin_model.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace shelltest;

namespace {

QStringList ModelNames()
{
    QStringList names;
    for (const auto& w : skin::TheSkinModel().windows())
        names << QString::fromStdU16String(w->IDs);
    return names;
}

const QString kTwoWindows = WindowSection("IDW_MAIN") +
                            ControlSection("IDW_MAIN_0", "PUSHBUTTON", "IDC_OK", "10,20,70,44", "Caption=OK") +
                            ControlSection("IDW_MAIN_1", "STATIC", "IDC_LABEL", "5,5,100,20", "Caption=Hello") +
                            WindowSection("IDW_ABOUT");

}  // namespace

TEST_F(ShellTest, AfterStartUpTheTreeIsEmptyTheModelEmptyAndTheDocumentUntitled)
{
    EXPECT_EQ(tree->RootItem(), nullptr);
    EXPECT_TRUE(skin::TheSkinModel().empty());
    EXPECT_FALSE(doc->HasPath());
    EXPECT_EQ(doc->Title(), "Untitled");
    EXPECT_FALSE(doc->IsModified());
    // A new document's skin path is the program's folder.
    EXPECT_EQ(QFileInfo(QString::fromStdU16String(skin::SkinFilePath())).canonicalFilePath(),
              QFileInfo(dir->path()).canonicalFilePath());
}

TEST_F(ShellTest, OpenBuildsTheTreeFromTheFileAndSetsPathTitleAndModel)
{
    WriteSkin(Path("a.ui"), kTwoWindows);
    Open(Path("a.ui"));
    EXPECT_EQ(tree->RootItem()->text(0), "Windows");
    EXPECT_EQ(WindowNames(), QStringList({"IDW_MAIN", "IDW_ABOUT"}));
    EXPECT_EQ(ModelNames(), QStringList({"IDW_MAIN", "IDW_ABOUT"}));
    EXPECT_EQ(doc->PathName(), QFileInfo(Path("a.ui")).absoluteFilePath());
    EXPECT_EQ(doc->Title(), "a.ui");
    EXPECT_FALSE(doc->IsModified());
    // The root is selected, so no canvas is shown.
    EXPECT_EQ(tree->SelectedItem(), tree->RootItem());
    EXPECT_EQ(watch->CurrentCanvas(), nullptr);

    CDesignCanvas* canvas = CWndTreeView::CanvasOf(WindowItem("IDW_MAIN"));
    ASSERT_NE(canvas, nullptr);
    ASSERT_EQ(canvas->ItemCount(), 2);
    EXPECT_EQ(canvas->ItemAt(0)->IdName(), "IDC_OK");
    EXPECT_EQ(canvas->ItemAt(0)->Kind(), "PUSHBUTTON");
    EXPECT_EQ(canvas->ItemAt(0)->windowTitle(), "OK");
    EXPECT_EQ(canvas->ItemAt(0)->geometry(), QRect(10, 20, 60, 24));
    EXPECT_EQ(canvas->ItemAt(1)->windowTitle(), "Hello");
    EXPECT_EQ(canvas->parentWidget(), watch->CanvasParent());
    EXPECT_FALSE(canvas->isVisible());
}

TEST_F(ShellTest, ControlRectanglesBeyondAnyScreenOpenWithinWidgetRange)
{
    // Any int may stand in a file; the items take them without arithmetic that wraps (the
    // suite also runs under the undefined-behaviour sanitizer).
    WriteSkin(Path("a.ui"),
              WindowSection("IDW_MAIN") +
                  ControlSection("IDW_MAIN_0", "PUSHBUTTON", "IDC_A", "-2147483648,-2147483648,2147483647,2147483647",
                                 "Caption=A") +
                  ControlSection("IDW_MAIN_1", "STATIC", "IDC_B", "2147483646,5,2147483647,2147483647", "Caption=B"));
    Open(Path("a.ui"));
    CDesignCanvas* canvas = CWndTreeView::CanvasOf(WindowItem("IDW_MAIN"));
    ASSERT_NE(canvas, nullptr);
    ASSERT_EQ(canvas->ItemCount(), 2);
    constexpr int kLimit = platform::kMaxCoordinate;
    EXPECT_EQ(canvas->ItemAt(0)->geometry().topLeft(), QPoint(-kLimit, -kLimit));
    EXPECT_EQ(canvas->ItemAt(1)->geometry().topLeft(), QPoint(kLimit, 5));
}

TEST_F(ShellTest, OpeningASecondSkinShowsOnlyItsWindows)
{
    WriteSkin(Path("a.ui"), kTwoWindows);
    WriteSkin(Path("b.ui"), WindowSection("IDW_OTHER"));
    Open(Path("a.ui"));
    QPointer<CDesignCanvas> old = CWndTreeView::CanvasOf(WindowItem("IDW_MAIN"));
    ShowWindow("IDW_MAIN");
    ASSERT_EQ(watch->CurrentCanvas(), old.data());
    Open(Path("b.ui"));
    EXPECT_EQ(WindowNames(), QStringList({"IDW_OTHER"}));
    EXPECT_EQ(ModelNames(), QStringList({"IDW_OTHER"}));
    EXPECT_TRUE(old.isNull()) << "the old canvases are freed with their items";
    EXPECT_EQ(watch->CurrentCanvas(), nullptr);
}

TEST_F(ShellTest, OpenFailuresLeaveTheOpenSkinAsItWas)
{
    WriteSkin(Path("a.ui"), kTwoWindows);
    Open(Path("a.ui"));
    // An 8-bit file: the core's message, and nothing changes (the next save must not overwrite
    // the file the user tried to open with the skin that is open).
    WriteBytes(Path("ansi.ui"), "[IDW_X]\r\nType=window\r\nIDs=IDW_X\r\n");
    EXPECT_FALSE(doc->OpenDocumentFile(Path("ansi.ui")));
    ASSERT_EQ(prompts->messages.size(), 1);
    EXPECT_TRUE(prompts->messages[0].startsWith("The skin file:\"")) << qPrintable(prompts->messages[0]);
    EXPECT_TRUE(prompts->messages[0].endsWith("\" dosn't support Unicode!"));
    // A missing file: the open-failure message.
    EXPECT_FALSE(doc->OpenDocumentFile(Path("missing.ui")));
    ASSERT_EQ(prompts->messages.size(), 2);
    EXPECT_TRUE(prompts->messages[1].contains("missing.ui"));

    EXPECT_EQ(doc->PathName(), QFileInfo(Path("a.ui")).absoluteFilePath());
    EXPECT_EQ(WindowNames(), QStringList({"IDW_MAIN", "IDW_ABOUT"}));
    EXPECT_EQ(ModelNames(), QStringList({"IDW_MAIN", "IDW_ABOUT"}));
    EXPECT_EQ(recent->files(), QStringList({QFileInfo(Path("a.ui")).absoluteFilePath()}));
}

TEST_F(ShellTest, SaveWritesTheEditingLayerAndReadsItBack)
{
    WriteSkin(Path("a.ui"), kTwoWindows);
    Open(Path("a.ui"));
    // Edit only the editing layer: SkinModel still says IDW_ABOUT until the save.
    WindowItem("IDW_ABOUT")->setText(0, "IDW_HELP");
    CWndTreeView::CanvasOf(WindowItem("IDW_HELP"))->Record().IDs = u"IDW_HELP";
    CDesignCanvas* main = CWndTreeView::CanvasOf(WindowItem("IDW_MAIN"));
    doc->Model().SetControlRects(main->WindowUid(), {{main->ItemAt(0)->Uid(), {30, 40, 90, 64}}});
    doc->SetModifiedFlag(true);

    ASSERT_TRUE(doc->FileSave());
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(ModelNames(), QStringList({"IDW_MAIN", "IDW_HELP"}));
    const skin::WindowRecord* saved = skin::FindWindowRecord(u"IDW_MAIN");
    ASSERT_NE(saved, nullptr);
    ASSERT_EQ(saved->controls.size(), 2u);
    EXPECT_EQ(saved->controls[0]->Rect, (skin::SkinRect{30, 40, 90, 64}));
    // The tree is unchanged; the path is the saved file.
    EXPECT_EQ(WindowNames(), QStringList({"IDW_MAIN", "IDW_HELP"}));
    EXPECT_EQ(main, CWndTreeView::CanvasOf(WindowItem("IDW_MAIN")));
    EXPECT_EQ(doc->PathName(), QFileInfo(Path("a.ui")).absoluteFilePath());
    const QString header = QString::fromLatin1(ReadBytes(Path("Resource.h")));
    EXPECT_TRUE(header.contains("IDW_HELP")) << qPrintable(header);
}

TEST_F(ShellTest, SaveAsMovesThePathAndTheSkinFolder)
{
    WriteSkin(Path("a.ui"), kTwoWindows);
    Open(Path("a.ui"));
    ASSERT_TRUE(QDir(dir->path()).mkdir("other"));
    prompts->files.push_back(Path("other/b"));
    ASSERT_TRUE(doc->FileSaveAs());
    EXPECT_EQ(prompts->dialogTitles.back(), "Save As");
    // The default extension is added.
    EXPECT_EQ(doc->PathName(), QFileInfo(Path("other/b.ui")).absoluteFilePath());
    EXPECT_EQ(QString::fromStdU16String(skin::SkinFolder()), QFileInfo(Path("other/b.ui")).absolutePath() + "/");
    EXPECT_TRUE(QFileInfo::exists(Path("other/Resource.h")));
    EXPECT_EQ(recent->files().front(), doc->PathName());
}

TEST_F(ShellTest, AFailedSaveSaysSoAndLeavesTheDocumentModified)
{
    WriteSkin(Path("a.ui"), kTwoWindows);
    Open(Path("a.ui"));
    const QByteArray before = ReadBytes(Path("a.ui"));
    doc->SetModifiedFlag(true);
    // A folder where the file should be: the skin file cannot be written.
    ASSERT_TRUE(QDir(dir->path()).mkdir("taken.ui"));
    prompts->files.push_back(Path("taken.ui"));
    EXPECT_FALSE(doc->FileSaveAs());
    ASSERT_EQ(prompts->messages.size(), 1);
    EXPECT_TRUE(prompts->messages[0].contains("taken.ui"));
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(doc->PathName(), QFileInfo(Path("a.ui")).absoluteFilePath());
    EXPECT_EQ(ReadBytes(Path("a.ui")), before);
}

TEST_F(ShellTest, ASaveOverAFileAnotherProgramChangedAsksFirst)
{
    const QString changed = QString("%1 has been changed by another program since it was opened or saved here.\n"
                                    "Replace it with the skin as edited here, and lose those changes?");
    WriteSkin(Path("a.ui"), kTwoWindows);
    Open(Path("a.ui"));
    const QString path = doc->PathName();
    doc->SetModifiedFlag(true);

    // Saved twice in a row by us: no question, the same bytes.
    ASSERT_TRUE(doc->FileSave());
    const QByteArray ours = ReadBytes(path);
    doc->SetModifiedFlag(true);
    ASSERT_TRUE(doc->FileSave());
    EXPECT_TRUE(prompts->messages.isEmpty()) << qPrintable(prompts->messages.join('|'));
    EXPECT_EQ(ReadBytes(path), ours);

    // Another program writes the file: No keeps its version and our edits, still unsaved, and
    // neither does the save-changes prompt's Yes go on to open another skin.
    WriteSkin(path, WindowSection("IDW_THEIRS"));
    const QByteArray theirs = ReadBytes(path);
    doc->SetModifiedFlag(true);
    prompts->answers = {platform::MessageAnswer::No};
    EXPECT_FALSE(doc->FileSave());
    ASSERT_EQ(prompts->messages.size(), 1);
    EXPECT_EQ(prompts->messages[0], changed.arg(path));
    EXPECT_EQ(ReadBytes(path), theirs);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(WindowNames(), QStringList({"IDW_MAIN", "IDW_ABOUT"}));
    WriteSkin(Path("b.ui"), WindowSection("IDW_OTHER"));
    prompts->answers = {platform::MessageAnswer::Yes, platform::MessageAnswer::No};
    EXPECT_FALSE(doc->OpenDocumentFile(Path("b.ui")));
    EXPECT_EQ(prompts->messages.back(), changed.arg(path));
    EXPECT_EQ(ReadBytes(path), theirs);
    EXPECT_EQ(WindowNames(), QStringList({"IDW_MAIN", "IDW_ABOUT"}));
    EXPECT_TRUE(doc->IsModified());

    // Yes replaces it, and the next save asks nothing again.
    prompts->messages.clear();
    prompts->answers = {platform::MessageAnswer::Yes};
    ASSERT_TRUE(doc->FileSave());
    EXPECT_EQ(prompts->messages.size(), 1);
    EXPECT_EQ(ReadBytes(path), ours);
    EXPECT_FALSE(doc->IsModified());
    ASSERT_TRUE(doc->FileSave());
    EXPECT_EQ(prompts->messages.size(), 1);

    // Removed behind our back: there is nothing to lose, the save simply writes it again.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(doc->FileSave());
    EXPECT_EQ(prompts->messages.size(), 1);
    EXPECT_EQ(ReadBytes(path), ours);
}

TEST_F(ShellTest, TheFrameworksNewEmptiesTheModelAndThePathButLeavesTheTree)
{
    WriteSkin(Path("a.ui"), kTwoWindows);
    Open(Path("a.ui"));
    ASSERT_TRUE(doc->FileNew());
    EXPECT_FALSE(doc->HasPath());
    EXPECT_TRUE(skin::TheSkinModel().empty());
    EXPECT_EQ(WindowNames(), QStringList({"IDW_MAIN", "IDW_ABOUT"}));
}

TEST_F(ShellTest, NewSkinOnAnUntitledDocumentAsksForAFileAndWritesAnEmptySkin)
{
    prompts->files.push_back(Path("fresh.ui"));
    ASSERT_TRUE(doc->NewSkin());
    EXPECT_EQ(prompts->dialogTitles, QStringList({"New Skin"}));
    ASSERT_NE(tree->RootItem(), nullptr);
    EXPECT_EQ(tree->RootItem()->text(0), "Windows");
    EXPECT_EQ(tree->RootItem()->childCount(), 0);
    EXPECT_EQ(doc->PathName(), QFileInfo(Path("fresh.ui")).absoluteFilePath());
    EXPECT_TRUE(skin::TheSkinModel().empty());
    const QString text = ReadSkinText(Path("fresh.ui"));
    EXPECT_TRUE(text.startsWith("// WARNING: DO NOT EDIT OR DELETE THIS SKIN FILE!\n")) << qPrintable(text);
    EXPECT_TRUE(text.contains("[Version]\n"));
    EXPECT_FALSE(text.contains("Type=window"));
    const QString header = QString::fromLatin1(ReadBytes(Path("Resource.h")));
    EXPECT_FALSE(header.contains("#define"));
    EXPECT_TRUE(header.contains("#pragma once"));
}

TEST_F(ShellTest, NewSkinCancelledLeavesTheOpenSkinItsPathAndItsFiles)
{
    WriteSkin(Path("a.ui"), kTwoWindows);
    Open(Path("a.ui"));
    WriteBytes(Path("Resource.h"), "#define IDW_MAIN 1000\r\n");
    const QByteArray skinBefore = ReadBytes(Path("a.ui"));
    EXPECT_FALSE(doc->NewSkin());  // no file chosen
    EXPECT_EQ(prompts->dialogTitles, QStringList({"New Skin"})) << "a titled skin is asked about too";
    EXPECT_EQ(WindowNames(), QStringList({"IDW_MAIN", "IDW_ABOUT"}));
    EXPECT_EQ(doc->PathName(), QFileInfo(Path("a.ui")).absoluteFilePath());
    EXPECT_EQ(ModelNames(), QStringList({"IDW_MAIN", "IDW_ABOUT"}));
    EXPECT_EQ(ReadBytes(Path("a.ui")), skinBefore);
    EXPECT_EQ(ReadBytes(Path("Resource.h")), QByteArray("#define IDW_MAIN 1000\r\n"));

    // Cancelling the save-changes prompt stops before the dialog.
    doc->SetModifiedFlag(true);
    prompts->answers.push_back(platform::MessageAnswer::Cancel);
    EXPECT_FALSE(doc->NewSkin());
    EXPECT_EQ(prompts->dialogTitles.size(), 1);
    EXPECT_EQ(WindowNames(), QStringList({"IDW_MAIN", "IDW_ABOUT"}));
}

TEST_F(ShellTest, NewSkinOnATitledDocumentGoesIntoTheNewFileAndLeavesTheOldOne)
{
    WriteSkin(Path("a.ui"), kTwoWindows);
    Open(Path("a.ui"));
    ASSERT_TRUE(QDir(dir->path()).mkdir("other"));
    const QByteArray before = ReadBytes(Path("a.ui"));
    prompts->files.push_back(Path("other/b"));  // the extension is added
    ASSERT_TRUE(doc->NewSkin());
    EXPECT_EQ(tree->RootItem()->childCount(), 0);
    EXPECT_EQ(doc->PathName(), QFileInfo(Path("other/b.ui")).absoluteFilePath());
    EXPECT_EQ(doc->Title(), "b.ui");
    EXPECT_FALSE(doc->IsModified());
    EXPECT_TRUE(skin::TheSkinModel().empty());
    EXPECT_EQ(ReadBytes(Path("a.ui")), before);
    EXPECT_FALSE(QFileInfo::exists(Path("Resource.h"))) << "the old skin's folder is not written";
    EXPECT_TRUE(QFileInfo::exists(Path("other/Resource.h")));

    // The next save writes the new skin there, never into the old file.
    ASSERT_NE(doc->InsertWindowItem("IDW_NEW", false), nullptr);
    doc->CreateCanvas(tree->WindowItems().front(), "IDW_NEW")->Record().IDs = u"IDW_NEW";
    doc->SetModifiedFlag(true);
    ASSERT_TRUE(doc->FileSave());
    EXPECT_TRUE(ReadSkinText(Path("other/b.ui")).contains("[IDW_NEW]\n"));
    EXPECT_EQ(ReadBytes(Path("a.ui")), before);
}

TEST_F(ShellTest, NewSkinThatCannotBeWrittenSaysSoAndKeepsTheOpenSkin)
{
    WriteSkin(Path("a.ui"), kTwoWindows);
    Open(Path("a.ui"));
    prompts->files.push_back(Path("no-such-folder/b.ui"));
    EXPECT_FALSE(doc->NewSkin());
    ASSERT_EQ(prompts->messages.size(), 1);
    EXPECT_TRUE(prompts->messages[0].startsWith("Failed to save document")) << qPrintable(prompts->messages[0]);
    EXPECT_EQ(WindowNames(), QStringList({"IDW_MAIN", "IDW_ABOUT"}));
    EXPECT_EQ(doc->PathName(), QFileInfo(Path("a.ui")).absoluteFilePath());
}

TEST_F(ShellTest, TheSaveChangesPromptDecidesWhetherAnOpenGoesOn)
{
    WriteSkin(Path("a.ui"), kTwoWindows);
    WriteSkin(Path("b.ui"), WindowSection("IDW_OTHER"));
    Open(Path("a.ui"));
    doc->SetModifiedFlag(true);

    prompts->answers = {platform::MessageAnswer::Cancel};
    EXPECT_FALSE(doc->OpenDocumentFile(Path("b.ui")));
    EXPECT_EQ(prompts->messages.back(), QString("Save changes to %1?").arg(doc->PathName()));
    EXPECT_EQ(WindowNames(), QStringList({"IDW_MAIN", "IDW_ABOUT"}));
    EXPECT_TRUE(doc->IsModified());

    const QByteArray before = ReadBytes(Path("a.ui"));
    prompts->answers = {platform::MessageAnswer::No};
    EXPECT_TRUE(doc->OpenDocumentFile(Path("b.ui")));
    EXPECT_EQ(WindowNames(), QStringList({"IDW_OTHER"}));
    EXPECT_EQ(ReadBytes(Path("a.ui")), before) << "No discards the changes";

    // Yes saves first.
    WindowItem("IDW_OTHER")->setText(0, "IDW_RENAMED");
    CWndTreeView::CanvasOf(WindowItem("IDW_RENAMED"))->Record().IDs = u"IDW_RENAMED";
    doc->SetModifiedFlag(true);
    prompts->answers = {platform::MessageAnswer::Yes};
    EXPECT_TRUE(doc->OpenDocumentFile(Path("a.ui")));
    EXPECT_TRUE(ReadSkinText(Path("b.ui")).contains("[IDW_RENAMED]"));
}

TEST_F(ShellTest, ControlItemsAreBuiltAsTheRecordsSay)
{
    WriteSkin(Path("a.ui"),
              WindowSection("IDW_MAIN") +
                  ControlSection("IDW_MAIN_0", "COMBOBOX", "IDC_CMB", "10,10,110,110") +
                  ControlSection("IDW_MAIN_1", "EDIT", "IDC_BAD", "50,50,40,60") +
                  ControlSection("IDW_MAIN_2", "PUSHBUTTON", "IDC_FLAT", "0,0,30,0", "Caption=Flat") +
                  ControlSection("IDW_MAIN_3", "PUSHBUTTON", "77", "1,1,2,2"));
    Open(Path("a.ui"));
    EXPECT_EQ(prompts->messages, QStringList()) << "the window's items are built when it is first needed";
    CDesignCanvas* canvas = CWndTreeView::CanvasOf(WindowItem("IDW_MAIN"));
    // One message per invalid rectangle, naming the section.
    EXPECT_EQ(prompts->messages,
              QStringList({"The control's RECT is invalid(50, 50, 40, 60), its IDs is IDW_MAIN_1",
                           "The control's RECT is invalid(0, 0, 30, 0), its IDs is IDW_MAIN_2"}));
    ASSERT_EQ(canvas->ItemCount(), 4) << "controls with invalid rectangles are created anyway";
    // A combo box is always 24 pixels high on the canvas, and saved so.
    EXPECT_EQ(canvas->ItemAt(0)->geometry(), QRect(10, 10, 100, 24));
    EXPECT_EQ(canvas->ItemAt(0)->ChildId(), 0);
    EXPECT_EQ(canvas->ItemAt(3)->ChildId(), 77);
    EXPECT_EQ(canvas->ItemAt(1)->windowTitle(), "") << "an edit box shows no caption";
    doc->SetModifiedFlag(true);
    ASSERT_TRUE(doc->FileSave());
    EXPECT_TRUE(ReadSkinText(Path("a.ui")).contains("Rect=10,10,110,34\n"));
}

TEST_F(ShellTest, LoadingUsesUpOneNameOfItsKindPerControl)
{
    WriteSkin(Path("a.ui"), WindowSection("IDW_MAIN") + ControlSection("IDW_MAIN_0", "PUSHBUTTON", "B1", "0,0,9,9") +
                                ControlSection("IDW_MAIN_1", "PUSHBUTTON", "B2", "0,0,9,9") +
                                ControlSection("IDW_MAIN_2", "CHECK", "C1", "0,0,9,9") +
                                ControlSection("IDW_MAIN_3", "PUSHBUTTON", "B3", "0,0,9,9"));
    Open(Path("a.ui"));
    EXPECT_EQ(skin::NextControlName(skin::ControlKind::PushButton), u"IDC_BTN_4");
    EXPECT_EQ(skin::NextControlName(skin::ControlKind::Check), u"IDC_CHK_2");
    EXPECT_EQ(skin::NextControlName(skin::ControlKind::Radio), u"IDC_RAD_1");
    // The loaded names are kept, and building the window later uses up no further numbers.
    EXPECT_EQ(CWndTreeView::CanvasOf(WindowItem("IDW_MAIN"))->ItemAt(2)->IdName(), "C1");
    EXPECT_EQ(skin::NextControlName(skin::ControlKind::PushButton), u"IDC_BTN_5");
}

TEST_F(ShellTest, TwoWindowsOfOneNameDoNotShareControls)
{
    // The reader attaches every control to the first window of its name; the second window
    // must not be given copies of them, or each save would double them.
    WriteSkin(Path("a.ui"), WindowSection("IDW_TWIN") + ControlSection("IDW_TWIN_0", "PUSHBUTTON", "B1", "0,0,9,9") +
                                WindowSection("IDW_TWIN"));
    Open(Path("a.ui"));
    const QList<QTreeWidgetItem*> items = tree->WindowItems();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(CWndTreeView::CanvasOf(items[0])->ItemCount(), 1);
    EXPECT_EQ(CWndTreeView::CanvasOf(items[1])->ItemCount(), 0);
}

TEST_F(ShellTest, RecentFilesFollowOpensAndDropAFileThatIsGone)
{
    WriteSkin(Path("a.ui"), WindowSection("IDW_A"));
    WriteSkin(Path("b.ui"), WindowSection("IDW_B"));
    Open(Path("a.ui"));
    Open(Path("b.ui"));
    const QString a = QFileInfo(Path("a.ui")).absoluteFilePath();
    const QString b = QFileInfo(Path("b.ui")).absoluteFilePath();
    EXPECT_EQ(recent->files(), QStringList({b, a}));
    ASSERT_TRUE(doc->OpenRecentFile(1));
    EXPECT_EQ(WindowNames(), QStringList({"IDW_A"}));
    EXPECT_EQ(recent->files(), QStringList({a, b}));

    ASSERT_TRUE(QFile::remove(b));
    EXPECT_FALSE(doc->OpenRecentFile(1));
    EXPECT_EQ(recent->files(), QStringList({a}));
    EXPECT_EQ(WindowNames(), QStringList({"IDW_A"}));
}

// --- windows built when first needed ---------------------------------------------------------

namespace {

QString ThreeWindows()
{
    return WindowSection("IDW_A") + ControlSection("IDW_A_0", "COMBOBOX", "IDC_CMB", "10,10,110,110") +
           ControlSection("IDW_A_1", "PUSHBUTTON", "IDC_B", "1,1,30,20", "Caption=Go") + WindowSection("IDW_B") +
           ControlSection("IDW_B_0", "STATIC", "IDC_S", "5,5,50,20", "Caption=Hello") + WindowSection("IDW_C") +
           ControlSection("IDW_C_0", "EDIT", "IDC_E", "50,50,40,60");  // an invalid rectangle
}

std::vector<bool> Built(const CWndTreeView* tree)
{
    std::vector<bool> built;
    for (QTreeWidgetItem* item : tree->WindowItems())
        built.push_back(CWndTreeView::BuiltCanvasOf(item) != nullptr);
    return built;
}

}  // namespace

TEST_F(ShellTest, OpeningListsEveryWindowAndBuildsOnlyWhatIsShown)
{
    WriteSkin(Path("a.ui"), ThreeWindows());
    Open(Path("a.ui"));
    ASSERT_EQ(tree->WindowItems().size(), 3);
    EXPECT_EQ(Built(tree), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(prompts->messages, QStringList()) << "nothing of IDW_C is built, so nothing is said about it";

    // A double click shows the window: it is built then, and only it.
    tree->setCurrentItem(WindowItem("IDW_B"));
    doc->UpdateAllViews(tree);
    EXPECT_EQ(Built(tree), (std::vector<bool>{false, true, false}));
    CDesignCanvas* b = CWndTreeView::BuiltCanvasOf(WindowItem("IDW_B"));
    EXPECT_EQ(watch->CurrentCanvas(), b);
    ASSERT_EQ(b->ItemCount(), 1);
    EXPECT_EQ(b->ItemAt(0)->windowTitle(), "Hello");

    // Whatever needs a window's canvas builds it (here the properties' and tab order's way in).
    CDesignCanvas* c = CWndTreeView::CanvasOf(WindowItem("IDW_C"));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(prompts->messages, QStringList({"The control's RECT is invalid(50, 50, 40, 60), its IDs is IDW_C_0"}));
    EXPECT_EQ(Built(tree), (std::vector<bool>{false, true, true}));
}

TEST_F(ShellTest, SavingWindowsNeverShownWritesWhatWasRead)
{
    WriteSkin(Path("a.ui"), ThreeWindows());
    Open(Path("a.ui"));
    skin::SkinModel asRead;
    ASSERT_EQ(skin::ReadSkinFileInto(skin::ToFsPath(Path("a.ui").toStdU16String()), asRead), 0);
    const std::string expected = skin::SkinFileBytes(skin::SnapshotOf(asRead));

    doc->SetModifiedFlag(true);
    ASSERT_TRUE(doc->DoSave(Path("b.ui")));
    EXPECT_EQ(ReadBytes(Path("b.ui")).toStdString(), expected) << "as read: the combo box keeps its 100 pixels";
    EXPECT_EQ(Built(tree), (std::vector<bool>{false, false, false}));

    // After the save the windows build from the file as read back, and an edited window is
    // saved as edited beside the others as read.
    CDesignCanvas* a = CWndTreeView::CanvasOf(WindowItem("IDW_A"));
    ASSERT_EQ(a->ItemCount(), 2);
    EXPECT_EQ(a->ItemAt(1)->windowTitle(), "Go");
    a->Record().BkN = u"new.bmp";
    ASSERT_TRUE(doc->DoSave(Path("c.ui")));
    const QString saved = ReadSkinText(Path("c.ui"));
    EXPECT_TRUE(saved.contains("BkN=new.bmp\n"));
    EXPECT_TRUE(saved.contains("[IDW_B_0]\nType=STATIC\nIDs=IDC_S\nRect=5,5,50,20\n"));
    EXPECT_TRUE(saved.contains("[IDW_C_0]\nType=EDIT\nIDs=IDC_E\nRect=50,50,40,60\n"));
    EXPECT_EQ(Built(tree), (std::vector<bool>{true, false, false}));
}

TEST_F(ShellTest, WindowsNeverShownSurviveANewDocument)
{
    // The framework's New empties SkinModel but leaves the tree: what it lists is still saved.
    WriteSkin(Path("a.ui"), ThreeWindows());
    Open(Path("a.ui"));
    ASSERT_TRUE(doc->OnNewDocument());
    EXPECT_TRUE(skin::TheSkinModel().empty());
    ASSERT_EQ(tree->WindowItems().size(), 3);
    ASSERT_TRUE(doc->DoSave(Path("b.ui")));
    const QString saved = ReadSkinText(Path("b.ui"));
    EXPECT_TRUE(saved.contains("[IDW_B_0]\nType=STATIC\nIDs=IDC_S\n"));
    EXPECT_TRUE(saved.contains("Caption=Go\n"));
    EXPECT_EQ(CWndTreeView::CanvasOf(WindowItem("IDW_C"))->ItemCount(), 1);
}
