// A new user places one control of every kind on a window with the tools, opens each one's
// properties with Enter, changes a field, saves, reopens the file and finds every change; and the
// same for a window's properties opened from the tree.

#include "placement_fixture.h"
#include "props_support.h"

#include "platform/font_color.h"
#include "scripted.h"
#include "skin/control_kind.h"
#include "skin/fields.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QLineEdit>

#include <functional>
#include <map>
#include <string>

using namespace placementtest;
using platform::ToQString;
using props_testing::Show;
using skin::ControlKind;

namespace {

// Checks that a user could press the button, because click() would also work on a hidden one. A
// failed ASSERT leaves only this helper; the calling driver carries on.
void Press(QDialog& d, int id)
{
    auto* b = d.findChild<QAbstractButton*>(QString::number(id));
    ASSERT_NE(b, nullptr) << "no button " << id;
    ASSERT_TRUE(b->isVisible() && b->isEnabled()) << "button " << id << " cannot be pressed";
    b->click();
}

void Type(QDialog& d, int id, const QString& text)
{
    QLineEdit* e = props_testing::EditOf(d.findChild<QWidget*>(QString::number(id)));
    ASSERT_NE(e, nullptr) << "no text box " << id;
    ASSERT_TRUE(e->isVisible() && e->isEnabled()) << "text box " << id << " cannot be typed in";
    // insert() replaces the selected text and obeys a validator if the box has one, which
    // setText() would bypass.
    e->selectAll();
    e->insert(text);
}

void Pick(QDialog& d, int id, int index)
{
    auto* combo = d.findChild<QComboBox*>(QString::number(id));
    ASSERT_NE(combo, nullptr) << "no list " << id;
    ASSERT_TRUE(combo->isVisible() && combo->isEnabled()) << "list " << id << " cannot be used";
    // An index past the end would leave the list without a current item and not fail here, so the
    // callers' indexes must exist in the dialog.
    combo->setCurrentIndex(index);
}

// What the user changes on one kind's dialog, and the field that keeps it.
struct Change {
    ControlKind kind;
    const char* key;
    // Runs while the dialog is shown. A change that needs a file, colour or font queues that
    // answer first and then presses the button that asks for it.
    std::function<void(QDialog&, platform::ScriptedPrompts&)> act;
    const char* typed = nullptr;  // the field's text afterwards, where it is typed
};

class PropertiesRoundTripTest : public PlacementTest {
protected:
    // Writes a skin with one window whose 640 by 400 background leaves room for a grid of
    // controls, then shows it and keeps its canvas. bar.bmp is written beside the skin for the
    // Progress row to pick.
    void OpenLargeWindow()
    {
        shelltest::WriteImage(Path("bk.bmp"), 640, 400, QColor(0, 128, 0));
        shelltest::WriteImage(Path("bar.bmp"), 8, 8, QColor(200, 0, 0));
        shelltest::WriteSkin(Path("a.ui"), shelltest::WindowSection("IDW_MAIN", "BkN=bk.bmp\n"));
        Open(Path("a.ui"));
        ShowWindow("IDW_MAIN");
        canvas = watch->CurrentCanvas();
        ASSERT_NE(canvas, nullptr);
        // Lets pending show and layout events run before the test starts clicking on the canvas.
        QApplication::processEvents();
    }
};

// With one control per kind these names are unique, so they can serve as keys of the expected
// values and tie a reopened control to its change. The keyword's length is passed along because
// its data need not end in a null character.
QString NewIdOf(ControlKind kind)
{
    return QStringLiteral("IDC_MINE_") + QString::fromLatin1(skin::KeywordOf(kind).data(), skin::KeywordOf(kind).size());
}

// Works in two passes. The first places, edits and checks a control of each kind and notes the
// value it then shows; the second reopens the saved file and compares against those notes. The
// text shown after the edit is the reference, so rows without a typed text need no expected value
// in the table.
TEST_F(PropertiesRoundTripTest, EveryKindsChangeSurvivesSaveAndReopen)
{
    OpenLargeWindow();
    // These helpers return drivers that outlive the call, so the IDs and indexes are captured by
    // value. The text is kept as a pointer, which holds because the table passes string literals.
    const auto tick = [](int id) { return [id](QDialog& d, platform::ScriptedPrompts&) { Press(d, id); }; };
    const auto type = [](int id, const char* text) {
        return [id, text](QDialog& d, platform::ScriptedPrompts&) { Type(d, id, QString::fromLatin1(text)); };
    };
    const auto pick = [](int id, int index) { return [id, index](QDialog& d, platform::ScriptedPrompts&) { Pick(d, id, index); }; };
    const QString bar = Path("bar.bmp");
    const std::vector<Change> changes = {
        {ControlKind::PushButton, "Caption", type(1014, "Go"), "Go"},
        {ControlKind::Check, "Caption", type(1014, "Tick me"), "Tick me"},
        {ControlKind::Radio, "IsGroup", tick(1036)},
        {ControlKind::Static, "ColorN",
         [](QDialog& d, platform::ScriptedPrompts& p) {
             // Queued before the press, because an empty queue would answer the colour prompt with
             // a cancel and leave the field as it was.
             p.colors.push_back(QColor(10, 20, 30));
             Press(d, 1045);
         }},
        {ControlKind::Edit, "FontN",
         [](QDialog& d, platform::ScriptedPrompts& p) {
             QFont f(QStringLiteral("Courier"));
             f.setPixelSize(17);
             f.setBold(true);
             p.fonts.push_back(f);
             Press(d, 1026);
         }},
        {ControlKind::ComboBox, "DropListHeight", type(1037, "150"), "150"},
        {ControlKind::Spin, "Alignment", pick(1202, 2)},
        {ControlKind::Slider, "IsVertical", pick(1033, 1)},
        {ControlKind::Progress, "Thumb",
         [bar](QDialog& d, platform::ScriptedPrompts& p) {
             p.files.push_back(bar);  // the full path in the dialog, the bare name in the file
             Press(d, 1001);
         },
         "bar.bmp"},
        {ControlKind::HotKey, "IsDisabled", tick(1189)},
        {ControlKind::IpAddress, "IsVisible", tick(1188)},
        {ControlKind::SliderEx, "ExtendedStyle", pick(1217, 2)},
        {ControlKind::ListCtrl, "ListStyle", pick(1087, 3)},
        {ControlKind::TreeCtrl, "IsHasLines", tick(1114)},
        {ControlKind::ScrollBarEx, "LTUPx", type(1136, "7"), "7"},
        {ControlKind::Thumbnail, "TotalHeight", type(1177, "99"), "99"},
        {ControlKind::TreeList, "IsVariableItemHeight", tick(1219)},
        {ControlKind::RichEdit, "IsWantReturn", tick(1194)},
        {ControlKind::HtmlCtrl, "IsHideScrollBar", tick(1221)},
    };
    // A kind added to the program makes this fail until the table has a row for it.
    ASSERT_EQ(changes.size(), skin::AllControlKinds().size()) << "one change per kind";

    std::map<QString, std::string> expected;  // by the new ID name: the changed field as shown
    for (size_t i = 0; i < changes.size(); ++i) {
        const Change& c = changes[i];
        const QString keyword = QString::fromLatin1(skin::KeywordOf(c.kind).data(), skin::KeywordOf(c.kind).size());
        SCOPED_TRACE(keyword.toStdString());
        const skin::FieldSpec* field = skin::FindField(c.kind, c.key);
        ASSERT_NE(field, nullptr) << c.key;

        // The tool places it: a click on an empty spot of the canvas.
        frame->tool = c.kind;
        // The count before the click is also the index of the new control, since items are
        // appended.
        const int before = canvas->ItemCount();
        // Four columns 150 apart and rows 70 apart keep the clicks on free ground. The nineteenth
        // control, i = 18, goes to column 2 and row 4, which is x 310 and y 290.
        Click(canvas, QPoint(10 + int(i % 4) * 150, 10 + int(i / 4) * 70));
        ASSERT_EQ(canvas->ItemCount(), before + 1);
        CControlItem* item = canvas->ItemAt(before);
        // Enter acts on the selection, so the new control must be selected before the key is sent.
        ASSERT_TRUE(item->IsSelected());
        // Read before the dialog opens, so that a change which happens to equal the default is
        // caught below.
        const std::string defaultValue = Show(*field, *item->Record());

        // Enter opens its dialog; the user renames it, changes one field and presses OK.
        bool driven = false;
        // Capturing loop variables by reference works because the driver is run and dropped inside
        // Key() below, within the same pass of the loop.
        prompts->dialogs.push_back([&](QDialog& d) {
            EXPECT_TRUE(d.windowTitle().endsWith(QStringLiteral("Properties"))) << d.windowTitle().toStdString();
            Type(d, 1013, NewIdOf(c.kind));
            c.act(d, *prompts);
            Press(d, 1);
            // Stays false if the driver never ran or if OK left the dialog open, for example after
            // a refused value.
            driven = !d.isVisible();
        });
        Key(Qt::Key_Return);
        ASSERT_TRUE(driven) << "the dialog closed with OK";
        // A driver left in the queue would be handed to the next control's dialog.
        EXPECT_TRUE(prompts->dialogs.empty());
        EXPECT_EQ(item->IdName(), NewIdOf(c.kind));
        const std::string now = Show(*field, *item->Record());
        EXPECT_NE(now, defaultValue) << c.key << " changed";
        if (c.typed) {
            // Taking the file name cuts a full path down to bar.bmp and leaves plain texts such as
            // "Go" or "150" unchanged.
            EXPECT_EQ(QFileInfo(QString::fromStdString(now)).fileName().toStdString(), c.typed);
        }
        if (c.kind == ControlKind::PushButton || c.kind == ControlKind::Check) {
            EXPECT_EQ(item->windowTitle(), QString::fromLatin1(c.typed)) << "the canvas shows the caption";
        }
        // Image fields are written as their file name (the writer copies the file in).
        expected[NewIdOf(c.kind)] =
            field->type == skin::FieldType::Image ? QFileInfo(QString::fromStdString(now)).fileName().toStdString() : now;
    }
    EXPECT_TRUE(doc->IsModified());
    ASSERT_TRUE(doc->FileSave());
    EXPECT_FALSE(doc->IsModified());

    // Reopened, every control is there under its new name with its change.
    Open(Path("a.ui"));
    ShowWindow("IDW_MAIN");
    // Looked up again after the reopen; the earlier pointer belongs to the window as it was before
    // the file was read back.
    canvas = watch->CurrentCanvas();
    ASSERT_NE(canvas, nullptr);
    ASSERT_EQ(canvas->ItemCount(), int(changes.size()));
    for (int i = 0; i < canvas->ItemCount(); ++i) {
        CControlItem* item = canvas->ItemAt(i);
        // Controls are matched by kind, so the test does not depend on the order in which the file
        // lists them.
        const ControlKind kind = item->KindValue();
        SCOPED_TRACE(item->IdName().toStdString());
        ASSERT_EQ(item->IdName(), NewIdOf(kind));
        const Change* c = nullptr;
        for (const Change& ch : changes)
            if (ch.kind == kind)
                c = &ch;
        ASSERT_NE(c, nullptr);
        // The ID was asserted just above, so this lookup finds the noted value and does not insert
        // an empty one.
        EXPECT_EQ(Show(*skin::FindField(kind, c->key), *item->Record()), expected[item->IdName()]) << c->key;
        if (kind == ControlKind::PushButton || kind == ControlKind::Check) {
            EXPECT_EQ(item->windowTitle(), QString::fromLatin1(c->typed));
        }
    }
}

// Edits the window through its tree item and follows the change into the tree, the canvas and the
// saved file. The two images differ in size and colour, so both the canvas size and its pixels
// tell which background is loaded.
TEST_F(PropertiesRoundTripTest, WindowPropertiesReachTheTreeTheCanvasAndTheFile)
{
    shelltest::WriteImage(Path("bk.bmp"), 320, 200, QColor(0, 128, 0));
    shelltest::WriteImage(Path("big.bmp"), 400, 260, QColor(0, 0, 200));
    shelltest::WriteSkin(Path("a.ui"), shelltest::WindowSection("IDW_MAIN", "BkN=bk.bmp\nIsResizing=1\n"
                                                                            "ResizingPtX=30\nResizingPtY=20\n"));
    Open(Path("a.ui"));
    ShowWindow("IDW_MAIN");
    canvas = watch->CurrentCanvas();
    ASSERT_NE(canvas, nullptr);
    const QColor green(0, 128, 0), blue(0, 0, 200);
    // The sizing point is (30, 20), so a guide covers the pixel at x 0, y 20. This proves that the
    // guides are drawn at first; without it the later check for blue would say little.
    EXPECT_NE(canvas->grab().toImage().pixelColor(0, 20), green) << "a guide runs along y 20";

    // The properties command works on the current tree item, so the window is selected first.
    tree->setCurrentItem(WindowItem("IDW_MAIN"));
    // The answer to the picture browser that button 1001 opens.
    prompts->files.push_back(Path("big.bmp"));
    prompts->dialogs.push_back([](QDialog& d) {
        Type(d, 1008, QStringLiteral("IDW_HOME"));
        Press(d, 1001);   // Normal: also fills the empty No Controls row
        Press(d, 1073);   // resizing off: the point stays, the guides go
        Press(d, 1063);   // mask colour on
        Type(d, 1064, QStringLiteral("300"));
        Press(d, 1);
    });
    // Returns after the driver has finished, so the checks below see the result of OK.
    tree->OnProperties();
    EXPECT_TRUE(prompts->dialogs.empty());

    ASSERT_NE(WindowItem("IDW_HOME"), nullptr) << "the tree item is renamed";
    // The change is applied to the existing canvas, which keeps the pointer taken above usable.
    ASSERT_EQ(watch->CurrentCanvas(), canvas);
    EXPECT_EQ(canvas->size(), QSize(400, 260)) << "the background is reloaded";
    EXPECT_EQ(watch->ScrollSizes(), QSize(400, 260));
    QApplication::processEvents();
    const QImage shown = canvas->grab().toImage();
    EXPECT_EQ(shown.pixelColor(0, 20), blue) << "no guides once resizing is off";
    // The second guide ran down x 30, so this pixel was covered before.
    EXPECT_EQ(shown.pixelColor(30, 0), blue);
    // The point stays in the record (the file keeps it only while resizing is on).
    EXPECT_EQ(canvas->Record().IsResizing, 0);
    EXPECT_EQ(canvas->Record().ResizingPtX, 30);
    EXPECT_EQ(canvas->Record().ResizingPtY, 20);
    EXPECT_TRUE(doc->IsModified());
    ASSERT_TRUE(doc->FileSave());

    Open(Path("a.ui"));
    ASSERT_NE(WindowItem("IDW_HOME"), nullptr);
    const skin::WindowRecord& r = CWndTreeView::CanvasOf(WindowItem("IDW_HOME"))->Record();
    EXPECT_EQ(ToQString(r.BkN), "big.bmp") << "stored bare";
    EXPECT_EQ(ToQString(r.BkNo), "big.bmp");
    EXPECT_EQ(r.IsResizing, 0);
    EXPECT_EQ(r.IsUseMaskColor, 1);
    EXPECT_EQ(skin::RedOf(r.MaskColor), 44) << "300 keeps its low 8 bits";
    // The driver typed only the red part, so green 0 and blue 255 are values that were there
    // already.
    EXPECT_EQ(skin::GreenOf(r.MaskColor), 0);
    EXPECT_EQ(skin::BlueOf(r.MaskColor), 255);
}

}  // namespace
