// Cut, Copy and Paste through the real main frame: between windows, between two skins opened
// one after the other, through a text editor's plain text, and with text that is no skin text.

#include "user_fixture.h"

#include "editor/clipboard/clipboard_commands.h"
#include "editor/clipboard/control_text.h"
#include "app/web_view.h"
#include "runtime/draw/image.h"
#include "skin/encodings.h"
#include "skin/model_compare.h"
#include "skin/names.h"
#include "skin/reader.h"
#include "skin/writer.h"

#include <QClipboard>
#include <QDir>
#include <QMimeData>
#include <QScrollBar>
#include <QTextEdit>
#include <QUndoStack>

#include <set>

namespace {

using namespace usertest;

// The numbers are the object names of the frame's actions, written in decimal, which is how Action
// finds them.
constexpr int kCut = 57635, kCopy = 57634, kPaste = 57637, kUndo = 57643;

QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

// Clones of the records with the rectangles of their items, entry i of both lists being the same
// control. They stay usable after the controls are deleted or another skin is opened.
struct Copied {
    std::vector<std::unique_ptr<skin::ControlRecord>> records;
    std::vector<skin::SkinRect> rects;
};

// Names, SelectedNames and Controls read the current `canvas`, so a test that changes the window
// or the skin has to call Show before using them. Keys go through FrameKey when the design view
// should get them, and through Key when the focus must stay where the test put it.
class ClipboardTest : public UserTest {
public:
    void SetUp() override
    {
        // Names from the generators, counted from the skin's own controls.
        skin::ResetNameCountersForTesting();
        // The reset comes first, so that expected names such as IDC_BTN_2 do not depend on the
        // tests that ran before.
        UserTest::SetUp();
    }
    QAction* Action(int id) const { return frame->findChild<QAction*>(QString::number(id)); }
    QUndoStack& History() const { return *app->Document()->UndoStack(); }
    // Taken from the document in memory, so edits that are not saved count too.
    std::string Bytes() const { return skin::SkinFileBytes(app->Document()->SnapshotEditingLayer().skin); }
    // The keys as a user presses them in the main frame, the watch view holding the focus.
    void FrameKey(int key, Qt::KeyboardModifiers mods = Qt::ControlModifier)
    {
        // A shortcut goes by the active window and the widget with the focus, so both are set, and
        // their events handled, before the key is sent.
        QApplication::setActiveWindow(frame);
        watch->setFocus();
        QApplication::processEvents();
        Key(key, mods);
        // Lets whatever the key set off finish before the caller checks the result.
        QApplication::processEvents();
    }
    void Show(const QString& window)
    {
        // A failed ASSERT leaves only this helper, not the test. Callers that go on to use the
        // canvas therefore check HasFatalFailure first.
        ASSERT_TRUE(app->ShowWindowCanvas(window));
        canvas = watch->CurrentCanvas();
        ASSERT_NE(canvas, nullptr);
        QApplication::processEvents();
    }
    // Inserts a window (its name left as given) and shows it.
    void ShowNewWindow()
    {
        // The new window is inserted with the root of the tree as the current item. Escape then
        // ends the editing of its name, which leaves the generated IDW_WINDOW1 that Show asks for.
        frame->TreeView()->setCurrentItem(frame->TreeView()->RootItem());
        frame->TreeView()->OnInsertWindow();
        Key(Qt::Key_Escape);
        Show("IDW_WINDOW1");
    }
    void Select(std::initializer_list<int> indexes)
    {
        bool first = true;
        for (const int i : indexes) {
            // The first click is a plain one and replaces any earlier selection; the Ctrl+clicks
            // after it add to it.
            QTest::mouseClick(Item(i), Qt::LeftButton, first ? Qt::NoModifier : Qt::ControlModifier, QPoint(10, 6));
            first = false;
        }
    }
    // Pasted controls are added at the end, so `from` is the count before the paste: with three
    // controls there, Controls(3) returns just the pasted ones.
    Copied Controls(int from) const
    {
        Copied c;
        for (int i = from; i < canvas->ItemCount(); ++i) {
            c.records.push_back(skin::CloneRecord(*Item(i)->Record()));
            c.rects.push_back(Item(i)->ItemRect());
        }
        return c;
    }
    QStringList Names(int from = 0) const
    {
        QStringList names;
        for (int i = from; i < canvas->ItemCount(); ++i)
            names << Item(i)->IdName();
        return names;
    }
    QStringList SelectedNames() const
    {
        QStringList names;
        for (const CControlItem* item : canvas->SelectedItems())
            names << item->IdName();
        return names;
    }
    // `pasted` equal to `copied` apart from their names and an offset of `by` pixels.
    static void ExpectSameApartFromNames(const Copied& copied, const Copied& pasted, int by)
    {
        // Stops here on a difference in number, since the loop indexes both lists by the same i.
        ASSERT_EQ(pasted.records.size(), copied.records.size());
        for (std::size_t i = 0; i < copied.records.size(); ++i) {
            SCOPED_TRACE(i);
            const skin::SkinRect r = copied.rects[i];
            // All four edges move by the same amount, so the size must stay: 5,5,50,20 with an
            // offset of 10 becomes 15,15,60,30.
            EXPECT_EQ(pasted.rects[i], (skin::SkinRect{r.left + by, r.top + by, r.right + by, r.bottom + by}));
            std::unique_ptr<skin::ControlRecord> expected = skin::CloneRecord(*copied.records[i]);
            // Taking over the pasted name and rectangle leaves only the other fields for
            // SameRecord to tell apart.
            expected->IDs = pasted.records[i]->IDs;
            expected->Rect = pasted.records[i]->Rect;  // the rectangles are the ones above
            EXPECT_TRUE(skin::SameRecord(*expected, *pasted.records[i]));
        }
    }
};

TEST_F(ClipboardTest, CopyInOneWindowPasteThereAndInAnotherUndoEachPaste)
{
    EXPECT_FALSE(Action(kCopy)->isEnabled()) << "nothing selected";
    Select({0, 2});
    EXPECT_TRUE(Action(kCopy)->isEnabled());
    EXPECT_TRUE(Action(kCut)->isEnabled());
    FrameKey(Qt::Key_C);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(data->hasFormat(editor::clipboard::kMimeType));
    // FF FE is the byte order mark of little-endian UTF-16.
    EXPECT_TRUE(data->data(editor::clipboard::kMimeType).startsWith("\xFF\xFE")) << "the bytes of a skin file";
    // The sections are numbered by their place among the copied controls: the combo box is item 2
    // of the window but the second one copied, hence _1.
    EXPECT_TRUE(data->text().contains("[IDW_MAIN_1]\r\nType=COMBOBOX\r\nIDs=IDC_PICK\r\n")) << data->text().toStdString();
    EXPECT_TRUE(Action(kPaste)->isEnabled());
    const Copied copied = Controls(0);  // the button, the static, the combo box
    const std::string opened = Bytes();

    // The same window: beside the originals, renamed, selected, one step.
    FrameKey(Qt::Key_V);
    ASSERT_EQ(canvas->ItemCount(), 5);
    EXPECT_EQ(Names(3), (QStringList{"IDC_BTN_2", "IDC_CMB_2"}));
    EXPECT_EQ(SelectedNames(), Names(3));
    EXPECT_EQ(Action(kUndo)->text(), "Undo Paste 2 Controls");
    // What each paste is compared with: the button and the combo box, without the static between
    // them that was not selected.
    Copied both;
    both.records.push_back(skin::CloneRecord(*copied.records[0]));
    both.records.push_back(skin::CloneRecord(*copied.records[2]));
    both.rects = {copied.rects[0], copied.rects[2]};
    ExpectSameApartFromNames(both, Controls(3), 10);
    // Again: beside the first copies.
    FrameKey(Qt::Key_V);
    // The offset is counted from the originals, so the second paste stands at 2 x 10. Controls(5)
    // skips the three originals and the first two copies.
    ExpectSameApartFromNames(both, Controls(5), 20);
    EXPECT_EQ(Names(5), (QStringList{"IDC_BTN_3", "IDC_CMB_3"}));
    EXPECT_EQ(History().index(), 2);

    // Another window: the same place and the names as they were.
    ShowNewWindow();
    if (HasFatalFailure())
        return;
    EXPECT_EQ(canvas->ItemCount(), 0);
    EXPECT_FALSE(Action(kCopy)->isEnabled());
    // Taken after the window was inserted, so undoing the paste alone leads back to it; `opened`
    // is the state before any step.
    const std::string beforePaste = Bytes();
    FrameKey(Qt::Key_V);
    // The new window is empty, so no place or name is taken and nothing has to move or be renamed.
    ExpectSameApartFromNames(both, Controls(0), 0);
    EXPECT_EQ(Names(), (QStringList{"IDC_OK", "IDC_PICK"}));

    FrameKey(Qt::Key_Z);
    // Makes sure the check looks at IDW_WINDOW1, whichever window the undo left in view.
    Show("IDW_WINDOW1");
    EXPECT_EQ(canvas->ItemCount(), 0);
    EXPECT_TRUE(Bytes() == beforePaste);
    // What is left to undo is the new window and the two pastes into the first one.
    while (History().canUndo())
        History().undo();
    EXPECT_TRUE(Bytes() == opened);
}

TEST_F(ClipboardTest, TheKeysAreTheDesignPanesOnly)
{
    // Gives the editor something to copy, so that a Ctrl+C wrongly caught by it would show up in
    // the clipboard text.
    Select({0});
    // The page pane copies its own text.
    CWebView* page = frame->WebView();
    // Key is used directly here, because FrameKey would move the focus to the design view.
    page->setFocus();
    page->selectAll();
    QApplication::processEvents();
    Key(Qt::Key_C, Qt::ControlModifier);
    QApplication::processEvents();
    const QString pageText = QGuiApplication::clipboard()->text();
    EXPECT_FALSE(pageText.isEmpty());
    EXPECT_FALSE(pageText.contains("[IDW_MAIN")) << "the selected control was copied instead";
    EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasFormat(editor::clipboard::kMimeType));
    // The window tree is part of the editor: its Ctrl+C and Ctrl+V are the controls'.
    frame->TreeView()->setFocus();
    QApplication::processEvents();
    Key(Qt::Key_C, Qt::ControlModifier);
    Key(Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();
    // Three controls and one pasted. The clipboard held the page's text before, so the fourth
    // control shows that both keys worked from the tree.
    EXPECT_EQ(canvas->ItemCount(), 4);
}

TEST_F(ClipboardTest, CutIsOneStepAndPastesBackWhereItWas)
{
    const std::string opened = Bytes();
    // Cloned before the cut, because the item for IDC_NOTE is gone afterwards.
    const Copied all = Controls(0);
    Select({1});
    FrameKey(Qt::Key_X);
    ASSERT_EQ(canvas->ItemCount(), 2);
    EXPECT_EQ(Names(), (QStringList{"IDC_OK", "IDC_PICK"}));
    EXPECT_EQ(Action(kUndo)->text(), "Undo Cut IDC_NOTE");
    EXPECT_EQ(History().index(), 1);
    // Where nothing stands any more, the control comes back in place with its name.
    FrameKey(Qt::Key_V);
    ASSERT_EQ(canvas->ItemCount(), 3);
    // The place in the window and the name return, but not the position in the order: the control
    // was item 1 and is now the last.
    EXPECT_EQ(Item(2)->IdName(), "IDC_NOTE");
    EXPECT_EQ(Item(2)->ItemRect(), all.rects[1]);
    EXPECT_TRUE(skin::SameRecord(*Item(2)->Record(), *all.records[1]));
    // The first undo takes back the paste, the second the cut.
    FrameKey(Qt::Key_Z);
    FrameKey(Qt::Key_Z);
    EXPECT_TRUE(Bytes() == opened);
    EXPECT_FALSE(app->Document()->IsModified());
}

TEST_F(ClipboardTest, CopyInOneSkinPasteInAnotherAndSave)
{
    // The other skin has a window of the same name, and one of the copied names is taken.
    WriteSkin(dir.filePath("b.ui"),
              "[IDW_MAIN]\nType=window\nIDs=IDW_MAIN\n\n"
              "[IDW_MAIN_0]\nType=CHECK\nIDs=IDC_NOTE\nRect=0,0,50,20\n\n"
              "[IDW_OTHER]\nType=window\nIDs=IDW_OTHER\n\n"
              "[IDW_OTHER_0]\nType=EDIT\nIDs=IDC_OK\nRect=200,10,260,30\n\n");
    // The click puts the selection in the design view, and Ctrl+A widens it to all three controls.
    QTest::mouseClick(Item(0), Qt::LeftButton, {}, QPoint(10, 6));
    FrameKey(Qt::Key_A);
    FrameKey(Qt::Key_C);
    // The clones are needed because opening the other skin closes the one the items belong to.
    const Copied copied = Controls(0);

    ASSERT_TRUE(app->Document()->OpenDocumentFile(dir.filePath("b.ui")));
    // One copy serves both windows, so neither opening a skin nor the first paste may empty the
    // clipboard.
    for (const char* window : {"IDW_OTHER", "IDW_MAIN"}) {
        SCOPED_TRACE(window);
        Show(window);
        if (HasFatalFailure())
            return;
        EXPECT_TRUE(Action(kPaste)->isEnabled());
        FrameKey(Qt::Key_V);
    }
    FrameKey(Qt::Key_S);
    EXPECT_FALSE(app->Document()->IsModified());

    QFile file(dir.filePath("b.ui"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file is parsed into a model of its own, so the checks below see what was written to disk
    // and not what the document holds.
    skin::SkinModel saved;
    const QByteArray bytes = file.readAll();
    skin::ParseSkinBytes(std::string_view(bytes.constData(), std::size_t(bytes.size())), saved);
    ASSERT_EQ(saved.windows().size(), 2u);
    // Pairs each window, in file order, with the name its own control already uses: IDW_MAIN has
    // IDC_NOTE, IDW_OTHER has IDC_OK.
    for (const auto& [w, taken] : {std::pair{0, "IDC_NOTE"}, std::pair{1, "IDC_OK"}}) {
        const skin::WindowRecord& window = *saved.windows()[w];
        SCOPED_TRACE(skin::ToUtf8(window.IDs));
        // The window's own control and the three pasted ones.
        ASSERT_EQ(window.controls.size(), 4u);
        Copied pasted;
        std::set<std::u16string> names;
        for (std::size_t i = 0; i < window.controls.size(); ++i) {
            names.insert(window.controls[i]->IDs);
            // Control 0 was there before the paste. It counts for unique names but is not
            // compared, so pasted entry i is control i + 1.
            if (i == 0)
                continue;
            pasted.records.push_back(skin::CloneRecord(*window.controls[i]));
            pasted.rects.push_back(window.controls[i]->Rect);
        }
        EXPECT_EQ(names.size(), 4u) << "names unique in the window";
        // The offset is 0 in both windows, also in the one that shares its name with the window
        // the controls were copied from.
        ExpectSameApartFromNames(copied, pasted, 0);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(pasted.records[i]->IDs == skin::FromUtf8(taken), false);
    }
    EXPECT_EQ(saved.windows()[1]->controls[1]->IDs, u"IDC_BTN_2") << "IDC_OK was taken in IDW_OTHER";
    EXPECT_EQ(saved.windows()[0]->controls[2]->IDs, u"IDC_STA_2") << "IDC_NOTE was taken in IDW_MAIN";
    // Only the name that clashes is replaced: each window keeps the copied name that was free
    // there.
    EXPECT_EQ(saved.windows()[1]->controls[2]->IDs, u"IDC_NOTE");
    EXPECT_EQ(saved.windows()[0]->controls[1]->IDs, u"IDC_OK");
}

TEST_F(ClipboardTest, ThroughATextEditorAndBack)
{
    Select({0, 1});
    FrameKey(Qt::Key_C);
    // Controls would take the combo box as well, so the two selected items are gathered by hand.
    const Copied copied = [&] {
        Copied c;
        for (int i : {0, 1}) {
            c.records.push_back(skin::CloneRecord(*Item(i)->Record()));
            c.rects.push_back(Item(i)->ItemRect());
        }
        return c;
    }();
    // Pasted into a text editor, a caption changed there, copied out as its plain text.
    QTextEdit editor;
    editor.paste();
    QString text = editor.toPlainText();
    // The text editor turns the line ends into bare line feeds, so Paste has to read the text
    // without carriage returns.
    EXPECT_FALSE(text.contains('\r'));
    ASSERT_TRUE(text.contains("Caption=OK\n"));
    text.replace("Caption=OK\n", "Caption=Fine\n");
    editor.setPlainText(text);
    editor.selectAll();
    editor.copy();
    // Copying from the editor replaced the clipboard, and only plain text is left for Paste to
    // work from.
    EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasFormat(editor::clipboard::kMimeType));
    EXPECT_TRUE(Action(kPaste)->isEnabled());

    // With the originals deleted, their places and names are free, so the paste is expected at
    // offset 0 under the old names.
    Select({0, 1});
    FrameKey(Qt::Key_Delete);
    FrameKey(Qt::Key_V);
    // The combo box that stayed is item 0, and the two pasted controls follow it.
    ASSERT_EQ(canvas->ItemCount(), 3);
    // Puts the caption edited in the text into the expected record, so the comparison also proves
    // that the edit came through.
    skin::As<skin::ControlKind::PushButton>(*copied.records[0]).Caption = u"Fine";
    ExpectSameApartFromNames(copied, Controls(1), 0);
    EXPECT_EQ(Names(1), (QStringList{"IDC_OK", "IDC_NOTE"}));
    EXPECT_EQ(Item(1)->windowTitle(), "Fine");
}

TEST_F(ClipboardTest, TextThatIsNoSkinTextOrTooMuchOfIt)
{
    // The left edge starts again after 300 controls: number 299 lies at 299 to 329, number 300 at
    // 0 to 30. All share one name, so the paste has to rename them.
    const auto buttons = [](int n) {
        QString s;
        for (int i = 0; i < n; ++i)
            s += QStringLiteral("[W_%1]\nType=PUSHBUTTON\nIDs=IDC_MANY\nRect=%2,0,%3,20\n\n").arg(i).arg(i % 300).arg(i % 300 + 30);
        return s;
    };
    // `offered` and `pasted` are separate because text can enable Paste and still yield no
    // control; the user is then told why.
    struct Case {
        const char* name;
        QString text;
        bool offered;        // Paste enabled
        int pasted;          // controls added
        const char* told;    // a part of the message ("": none)
    };
    // Prose with a Type= line but no section is not offered, while a window alone is. Kinds are
    // matched by case, so "Static" is unknown where "STATIC" is not. In the truncated text the
    // first control is whole and is pasted; the second one's rectangle breaks off after one
    // number.
    const Case cases[] = {
        {"empty", "", false, 0, ""},
        {"prose", "Meet at 10.\nType=quick\n", false, 0, ""},
        {"a window alone", "[IDW_X]\nType=window\nIDs=IDW_X\n", true, 0, "Nothing was pasted: the clipboard holds no controls"},
        {"unknown kinds", "[A_0]\nType=GAUGE\nRect=1,1,9,9\n\n[A_1]\nType=Static\n", true, 0,
         "Nothing was pasted.\n2 sections name control kinds that Quillo does not know (GAUGE, Static)."},
        {"truncated", "[A_0]\nType=STATIC\nIDs=IDC_CUT\nRect=5,5,50,20\n\n[A_1]\nType=STATIC\nRect=5,", true, 1,
         "1 control has no usable rectangle."},
        {"100,000 controls", buttons(100000), true, int(editor::clipboard::kMaxPastedControls),
         "The clipboard holds more than 2000 controls: only the first 2000 are pasted."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Show("IDW_MAIN");
        if (HasFatalFailure())
            return;
        const int count = canvas->ItemCount();
        const int steps = History().index();
        const std::string before = Bytes();
        // Drops the messages of the row before, since each row expects one message or none.
        prompts.messages.clear();
        QGuiApplication::clipboard()->setText(c.text);
        QApplication::processEvents();
        EXPECT_EQ(Action(kPaste)->isEnabled(), c.offered);
        // The key is pressed even where Paste is disabled, and must then do nothing.
        FrameKey(Qt::Key_V);
        EXPECT_EQ(canvas->ItemCount(), count + c.pasted);
        if (*c.told) {
            ASSERT_EQ(prompts.messages.size(), 1);
            EXPECT_TRUE(prompts.messages[0].contains(c.told)) << prompts.messages[0].toStdString();
        } else {
            EXPECT_TRUE(prompts.messages.isEmpty());
        }
        if (c.pasted == 0) {
            EXPECT_TRUE(Bytes() == before) << "nothing pasted, nothing changed";
            EXPECT_EQ(History().index(), steps);
            continue;
        }
        // One step however many controls were added, so 2000 of them go with a single undo.
        EXPECT_EQ(History().index(), steps + 1);
        // Still an editor: the names are unique, the step undoes.
        QStringList names = Names();
        // The text of many buttons repeats one name, so equal counts show that each control was
        // given its own.
        names.removeDuplicates();
        EXPECT_EQ(names.size(), canvas->ItemCount());
        FrameKey(Qt::Key_Z);
        Show("IDW_MAIN");
        EXPECT_TRUE(Bytes() == before);
    }
}

// A window without artwork grows to hold what is pasted far down, and the view scrolls down to
// it and no further; across, nothing to scroll. Undo takes the room away again, redo gives it.
TEST_F(ClipboardTest, PastingFarDownInAWindowWithoutArtworkScrollsDownToItOnly)
{
    // The scroll ranges depend on the real size of the viewport, so the frame has to be shown and
    // laid out.
    frame->show();
    ShowNewWindow();
    if (HasFatalFailure())
        return;
    const auto expectScrolling = [&](int down, const char* after) {
        QApplication::processEvents();
        EXPECT_EQ(watch->horizontalScrollBar()->maximum(), 0) << after;
        // The maximum is the part of the content that does not fit: with `down` at 1100 and a
        // viewport 300 high it is 800. A `down` of 0 means that nothing scrolls.
        EXPECT_EQ(watch->verticalScrollBar()->maximum(), down ? down - watch->viewport()->height() : 0) << after;
    };
    expectScrolling(0, "shown");
    QGuiApplication::clipboard()->setText("[W_0]\nType=EDIT\nIDs=IDC_LOW\nRect=20,1000,120,1020\n");
    QApplication::processEvents();
    FrameKey(Qt::Key_V);
    ASSERT_EQ(canvas->ItemCount(), 1);
    // The bottom edge of the pasted control plus the margin the canvas keeps when there is no
    // background.
    const int down = 1020 + CDesignCanvas::kNoBackgroundMargin;
    expectScrolling(down, "paste");
    FrameKey(Qt::Key_Z);
    expectScrolling(0, "undo");
    // The redo must bring back the same range as the paste, not merely some room to scroll.
    FrameKey(Qt::Key_Y);
    expectScrolling(down, "redo");
}

// Controls copied from a skin in one folder and pasted into a skin in another bring the images
// they name, before they arrive; the target's own files stay, and an undo leaves what came.
TEST_F(ClipboardTest, PastingIntoASkinInAnotherFolderBringsTheImagesAlong)
{
    const QString from = dir.filePath("from") + '/', to = dir.filePath("to") + '/';
    ASSERT_TRUE(QDir().mkpath(from + "art") && QDir().mkpath(to));
    const auto picture = [](const QString& path, QColor colour) {
        QImage image(60, 24, QImage::Format_RGB32);
        image.fill(colour);
        return image.save(path, "BMP");
    };
    ASSERT_TRUE(picture(from + "btn_n.bmp", Qt::red) && picture(from + "art/btn_h.bmp", Qt::green) &&
                picture(from + "taken.bmp", Qt::yellow) && picture(to + "taken.bmp", Qt::blue) &&
                picture(dir.filePath("up.bmp"), Qt::black));
    WriteSkin(from + "from.ui",
              "[IDW_MAIN]\nType=window\nIDs=IDW_MAIN\n\n"
              "[IDW_MAIN_0]\nType=PUSHBUTTON\nIDs=IDC_ART\nRect=10,10,70,34\nIsSpecifyImages=1\n"
              "BkN=btn_n.bmp\nBkH=art/btn_h.bmp\nBkS=../up.bmp\nBkD=taken.bmp\n\n"
              "[IDW_MAIN_1]\nType=CHECK\nIDs=IDC_GONE\nRect=10,40,70,60\nBKCN=gone.bmp\n\n");
    WriteSkin(to + "to.ui", "[IDW_MAIN]\nType=window\nIDs=IDW_MAIN\n\n");
    const QByteArray ownTaken = FileBytes(to + "taken.bmp");

    ASSERT_TRUE(app->Document()->OpenDocumentFile(from + "from.ui"));
    Show("IDW_MAIN");
    if (HasFatalFailure())
        return;
    Select({0, 1});
    FrameKey(Qt::Key_C);
    EXPECT_EQ(QString::fromUtf8(QGuiApplication::clipboard()->mimeData()->data(editor::clipboard::kSourceFolderMimeType)),
              from);

    ASSERT_TRUE(app->Document()->OpenDocumentFile(to + "to.ui"));
    Show("IDW_MAIN");
    if (HasFatalFailure())
        return;
    prompts.messages.clear();
    FrameKey(Qt::Key_V);
    ASSERT_EQ(canvas->ItemCount(), 2);
    EXPECT_EQ(FileBytes(to + "btn_n.bmp"), FileBytes(from + "btn_n.bmp"));
    EXPECT_EQ(FileBytes(to + "art/btn_h.bmp"), FileBytes(from + "art/btn_h.bmp"));
    EXPECT_EQ(FileBytes(to + "taken.bmp"), ownTaken) << "the target's own file is never replaced";
    EXPECT_EQ(FileBytes(to + "gone.bmp"), "(missing)");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"a.ui", "bk.bmp", "up.bmp"})) << "none outside";
    // Where the skin's controls look their pictures up, they are there now.
    for (const char* name : {"btn_n.bmp", "art/btn_h.bmp"})
        EXPECT_NE(draw::LoadSkinImage(name), nullptr) << name;
    ASSERT_EQ(prompts.messages.size(), 1) << "one message, for the name that leads out of the folder";
    EXPECT_TRUE(prompts.messages[0].contains("lead outside the skin's folder")) << prompts.messages[0].toStdString();
    EXPECT_TRUE(prompts.messages[0].contains("../up.bmp"));
    EXPECT_FALSE(prompts.messages[0].contains("btn_n.bmp"));

    // Undone, the controls go and the pictures stay; pasted again, nothing more is copied or told.
    FrameKey(Qt::Key_Z);
    EXPECT_EQ(canvas->ItemCount(), 0);
    EXPECT_EQ(FileBytes(to + "btn_n.bmp"), FileBytes(from + "btn_n.bmp"));
    const QStringList there = QDir(to).entryList(QDir::Files);
    prompts.messages.clear();
    FrameKey(Qt::Key_V);
    EXPECT_EQ(QDir(to).entryList(QDir::Files), there);
    EXPECT_EQ(prompts.messages.size(), 1) << "the unsafe name is told again";

    // A skin never saved has no folder to take them: nothing is copied, and that is told once.
    ASSERT_TRUE(app->Document()->FileNew());
    ShowNewWindow();
    if (HasFatalFailure())
        return;
    prompts.messages.clear();
    FrameKey(Qt::Key_V);
    EXPECT_EQ(canvas->ItemCount(), 2);
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0].count("not been saved yet"), 1) << prompts.messages[0].toStdString();
    EXPECT_TRUE(prompts.messages[0].contains("    btn_n.bmp\n    art/btn_h.bmp\n    taken.bmp\n"))
        << prompts.messages[0].toStdString();
}

// Undo of a paste or a cut gives back the selection before it; redo the one it made.
TEST_F(ClipboardTest, UndoAndRedoOfAPasteOrACutBringTheSelectionBack)
{
    // The names in tab order, and the current one.
    const auto expectSelection = [&](const QStringList& names, const QString& current, const char* after) {
        EXPECT_EQ(SelectedNames(), names) << after;
        EXPECT_EQ(canvas->CurrentItem() ? canvas->CurrentItem()->IdName() : QString(), current) << after;
    };
    Select({0});
    FrameKey(Qt::Key_C);
    Select({2, 1});  // the combo box, then the static: the static is current
    FrameKey(Qt::Key_V);
    const QStringList pasted = Names(3);
    ASSERT_EQ(pasted.size(), 1);
    expectSelection(pasted, pasted.back(), "paste");
    FrameKey(Qt::Key_Z);
    expectSelection({"IDC_NOTE", "IDC_PICK"}, "IDC_NOTE", "undo of the paste");
    FrameKey(Qt::Key_Y);
    expectSelection(pasted, pasted.back(), "redo of the paste");

    Select({0, 2});
    FrameKey(Qt::Key_X);
    expectSelection({}, QString(), "cut");
    FrameKey(Qt::Key_Z);
    expectSelection({"IDC_OK", "IDC_PICK"}, "IDC_PICK", "undo of the cut");
    FrameKey(Qt::Key_Y);
    expectSelection({}, QString(), "redo of the cut");
    // Back over both steps, then forward again, selecting as each step did.
    FrameKey(Qt::Key_Z);
    FrameKey(Qt::Key_Z);
    expectSelection({"IDC_NOTE", "IDC_PICK"}, "IDC_NOTE", "undo of both");
    FrameKey(Qt::Key_Y);
    expectSelection(pasted, pasted.back(), "redo of the paste again");
}

}  // namespace
