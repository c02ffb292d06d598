/*
 * Builds skin records for static texts, edits and combo boxes, then checks what the resulting
 * controls report and what they paint. The first test creates its static directly on a plain
 * widget; the others fill a window record through AddControl, call Open and fetch the controls
 * with Child, whose index follows the order in which the records were added. Rectangles are given
 * as left, top, right and bottom, so a pixel probed in a control is its window position less the
 * control's left and top. Text is found by searching a rendered image for pixels of a colour that
 * the background does not have.
 */
#include "runtime/controls/skin_combo.h"
#include "runtime/controls/skin_edit.h"
#include "runtime/controls/skin_static.h"

#include "control_fixture.h"

#include <QAbstractItemView>
#include <QLabel>

using namespace runtime;
using namespace testskin;
using skin::ControlKind;

namespace {

class TextControlTest : public ControlTest {};

// ---- static ----

TEST_F(TextControlTest, StaticWithoutImagePaintsAsAStandardLabel)
{
    QWidget parent;
    parent.resize(300, 100);
    skin::StaticRecord record;
    record.Rect = {10, 10, 210, 60};
    record.Caption = u"A static text that wraps over more than one line of its box";
    CreateContext ctx{&parent, {}, folder.path()};
    auto* skinStatic = qobject_cast<CSkinStatic*>(CreateSkinStatic(record, ctx));
    ASSERT_NE(skinStatic, nullptr);
    EXPECT_EQ(skinStatic->NormalImage(), nullptr);

    // The reference is a plain label with the same parent, text and 200 x 50 box (210 - 10 by 60 -
    // 10), wrapped and set at the top left. The two renderings must match pixel for pixel.
    QLabel label(QString::fromUtf16(record.Caption.c_str()), &parent);
    label.setGeometry(10, 10, 200, 50);
    label.setWordWrap(true);
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    EXPECT_EQ(Render(skinStatic), Render(&label));
    // Two blank images would also compare equal, so at least one pixel that is not transparent
    // must be found.
    const QImage shown = Render(skinStatic);
    bool painted = false;
    for (int y = 0; y < shown.height() && !painted; ++y)
        for (int x = 0; x < shown.width() && !painted; ++x)
            painted = qAlpha(shown.pixel(x, y)) != 0;
    EXPECT_TRUE(painted) << "the label drew its text";
}

TEST_F(TextControlTest, StaticDrawsItsCutImageAndTextAtTheTopLeft)
{
    // PositionImage gives each pixel a colour made from its own place: red is x, green is y and
    // blue is the 4 passed in. A control's pixel therefore tells which part of the window image
    // was cut for it.
    auto record = MakeWindow(u"IDW_HOST", folder.Save("n.bmp", PositionImage(300, 200, 4)));
    for (int offset : {0, 7}) {
        // Offset 0 gives the box from y = 30 to 60 and offset 7 the one from 70 to 100, both 200 x
        // 30, so the two statics differ only in their place and in HorAlig.
        auto& s = AddControl<ControlKind::Static>(record, {20, 30 + 40 * (offset ? 1 : 0), 220, 60 + 40 * (offset ? 1 : 0)});
        s.Caption = u"Long text that would wrap if it could wrap";
        s.Nowrap = 1;
        s.HorAlig = skin::Text(offset ? u"7" : u"0");
        // White cannot occur in the background, where blue stays at 4, so each white pixel found
        // belongs to the text.
        s.ColorN = skin::MakeColour(255, 255, 255);
    }
    Open(record);
    const QImage plain = Render(Child<CSkinStatic>(0));
    // Static 0 starts at (20, 30), so its pixel (199, 29) lies at (219, 59) in the window.
    const QImage moved = Render(Child<CSkinStatic>(1));
    // The background is the window's normal image at the static's place.
    EXPECT_EQ(plain.pixel(199, 29), qRgb(219, 59, 4));
    // Unites the 1 x 1 squares of all pure white pixels into one box. Blended edge pixels are not
    // counted, and without any white pixel the box stays invalid.
    const auto inkOf = [](const QImage& image) {
        QRect box;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == qRgb(255, 255, 255))
                    box |= QRect(x, y, 1, 1);
        return box;
    };
    const QRect a = inkOf(plain), b = inkOf(moved);
    ASSERT_TRUE(a.isValid());
    EXPECT_LE(a.left(), 3) << "left-aligned by default";
    EXPECT_LE(a.top(), 4) << "at the top by default";
    EXPECT_LT(a.height(), 20) << "one line";
    EXPECT_EQ(b.left(), a.left() + 7);
}

TEST_F(TextControlTest, DisabledStaticUsesItsDisabledImageAndColour)
{
    auto record = Window();
    const QColor colorN(255, 255, 255), colorD(0, 255, 255);
    for (int same : {0, 1}) {
        auto& s = AddControl<ControlKind::Static>(record, {20, 20 + 50 * same, 220, 60 + 50 * same});
        s.Caption = u"WWWW";
        s.IsDisabled = 1;
        s.ColorN = skin::MakeColour(colorN.red(), colorN.green(), colorN.blue());
        s.ColorD = skin::MakeColour(colorD.red(), colorD.green(), colorD.blue());
        // With 0 the disabled text takes ColorD; with 1 it takes ColorN although the control is
        // disabled. The background is the disabled image either way.
        s.IsDSameNColor = same;
    }
    Open(record);
    for (int same : {0, 1}) {
        const QImage shown = Render(Child<CSkinStatic>(size_t(same)));
        // The last pixel of the 200 x 40 box, far from the short text at its left.
        EXPECT_EQ(QColor(shown.pixel(199, 39)), kD);
        bool sawD = false, sawN = false;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                sawD |= shown.pixel(x, y) == colorD.rgb();
                sawN |= shown.pixel(x, y) == colorN.rgb();
            }
        EXPECT_EQ(sawD, same == 0);
        EXPECT_EQ(sawN, same == 1);
    }
}

// ---- edit ----

TEST_F(TextControlTest, EditOffsetMovesTheTextFromItsAlignedEdge)
{
    auto record = Window();
    // Edits 0 and 1 are left-aligned with offsets 0 and 6, edits 2 and 3 right-aligned with the
    // same offsets, so each pair differs in its offset and its height in the window.
    const int tops[] = {10, 40, 70, 100};
    for (int i = 0; i < 4; ++i) {
        auto& e = AddControl<ControlKind::Edit>(record, {20, tops[i], 220, tops[i] + 24});
        e.HorAlig = skin::Text(i % 2 ? u"6" : u"0");
        e.HorAligMode = i < 2 ? skin::EditTextAlign_Left : skin::EditTextAlign_Right;
    }
    Open(record);
    QRect ink[4];
    for (int i = 0; i < 4; ++i) {
        auto* edit = Child<CSkinEdit>(size_t(i));
        ASSERT_NE(edit, nullptr);
        edit->setText("This is an Edit box");
        edit->clearFocus();  // no caret, no focus frame
        const QImage shown = Render(edit);
        // The text's dark pixels, inside the standard frame and background.
        for (int y = 3; y < shown.height() - 3; ++y)
            for (int x = 3; x < shown.width() - 3; ++x)
                if (qGray(shown.pixel(x, y)) < 80)
                    ink[i] |= QRect(x, y, 1, 1);
        ASSERT_TRUE(ink[i].isValid()) << i;
    }
    // The offset works inwards from the aligned edge: 6 moves left-aligned text to the right and
    // right-aligned text to the left, and leaves its height in the box alone.
    EXPECT_EQ(ink[1].left(), ink[0].left() + 6);
    EXPECT_EQ(ink[3].right(), ink[2].right() - 6);
    EXPECT_EQ(ink[1].top(), ink[0].top());
}

TEST_F(TextControlTest, EditStyleFlags)
{
    auto record = Window();
    auto& password = AddControl<ControlKind::Edit>(record, {10, 10, 110, 30});
    password.IsPassword = 1;
    password.IsReadOnly = 1;
    auto& number = AddControl<ControlKind::Edit>(record, {10, 40, 110, 60});
    number.IsNumber = 1;
    number.IsUpperCase = 1;
    auto& multi = AddControl<ControlKind::Edit>(record, {10, 70, 110, 130});
    multi.IsMultiline = 1;
    // Without a tab stop the edit takes the focus from a click but not from the Tab key.
    multi.IsTabStop = 0;
    Open(record);
    auto* p = Child<CSkinEdit>(0);
    EXPECT_EQ(p->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(p->isReadOnly());
    auto* n = Child<CSkinEdit>(1);
    // Each character arrives as its own key press, so the refused letter drops out alone and the 3
    // after it is still taken.
    QTest::keyClicks(n, "12a3");
    EXPECT_EQ(n->text(), "123");
    auto* m = Child<CSkinMultiLineEdit>(2);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->focusPolicy(), Qt::ClickFocus);
}

TEST_F(TextControlTest, UpperCaseEditConvertsWhatIsTyped)
{
    auto record = Window();
    AddControl<ControlKind::Edit>(record, {10, 10, 110, 30}).IsUpperCase = 1;
    Open(record);
    auto* e = Child<CSkinEdit>(0);
    QTest::keyClicks(e, "abC");
    EXPECT_EQ(e->text(), "ABC");
    // Converting the text must not disturb the caret, which has to end up behind the third
    // character for further typing to continue there.
    EXPECT_EQ(e->cursorPosition(), 3);
}

// ---- combo box ----

TEST_F(TextControlTest, DropListComboShowsHWhileHoveredAndSWhilePressed)
{
    auto record = Window();
    auto& c = AddControl<ControlKind::ComboBox>(record, {50, 50, 200, 72});
    c.ComboStyle = skin::ComboStyle_DropList;
    Open(record);
    auto* combo = Child<CSkinComboBox>(0);
    ASSERT_NE(combo, nullptr);
    EXPECT_FALSE(combo->isEditable());
    for (int i = 0; i < 3; ++i)
        combo->AddString(QStringLiteral("item %1").arg(i));
    // The combo starts at (50, 50), so this point is (145, 20) within it, the pixel read directly
    // from the combo once it is pressed.
    const QPoint probe(195, 70);  // under the designed button, clear of the text

    EXPECT_EQ(Shown(probe), kN);
    MoveTo(host.get(), {120, 60});
    EXPECT_TRUE(combo->IsHovered());
    EXPECT_EQ(Shown(probe), kH);
    Press(host.get(), {120, 60});
    EXPECT_EQ(QColor(Render(combo).pixel(145, 20)), kS);
    // The list is closed before the release and the move away, because an open popup takes the
    // mouse input for itself.
    combo->hidePopup();
    Release(host.get(), {120, 60});
    MoveTo(host.get(), {20, 150});
    EXPECT_EQ(Shown(probe), kN);
}

TEST_F(TextControlTest, AClickOnADropDownCombosButtonOpensItsList)
{
    auto record = Window();
    auto& c = AddControl<ControlKind::ComboBox>(record, {50, 50, 200, 72});
    c.ComboStyle = skin::ComboStyle_Dropdown;
    // A 24-pixel button covers x = 176 to 199 of a combo that ends at 200; the clicks at 180 and
    // 196 both fall inside it.
    c.BtnWidth = u"24";
    Open(record);
    auto* combo = Child<CSkinComboBox>(0);
    ASSERT_NE(combo, nullptr);
    for (int i = 0; i < 3; ++i)
        combo->AddString(QStringLiteral("item %1").arg(i));
    // Both in the designed button and in the part of it the platform's arrow takes; the list
    // stays open once the button has come up again.
    for (const QPoint at : {QPoint(50 + 150 - 20, 61), QPoint(50 + 150 - 4, 61)}) {
        SCOPED_TRACE(at.x());
        Press(host.get(), at);
        Release(host.get(), at);
        QApplication::processEvents();
        EXPECT_TRUE(combo->view()->isVisible());
        // Closes the list again so that the second click also starts from a closed combo.
        combo->hidePopup();
        QApplication::processEvents();
    }
}

TEST_F(TextControlTest, ComboBoxStylesAndTheirSizes)
{
    auto record = Window();
    auto& simple = AddControl<ControlKind::ComboBox>(record, {10, 10, 110, 30});
    simple.ComboStyle = skin::ComboStyle_Simple;
    // ComboStyle is left unset here, and the control is expected to be a Dropdown.
    auto& dropDown = AddControl<ControlKind::ComboBox>(record, {10, 40, 110, 62});
    dropDown.DropListHeight = u"120";
    dropDown.BtnWidth = u"30";
    auto& odd = AddControl<ControlKind::ComboBox>(record, {10, 80, 110, 100});
    // A style number outside the known ones falls back to Simple.
    odd.ComboStyle = 7;
    Open(record);
    auto* s = Child<CSkinComboBox>(0);
    auto* d = Child<CSkinComboBox>(1);
    EXPECT_EQ(s->ComboStyle(), skin::ComboStyle_Simple);
    EXPECT_EQ(Child<CSkinComboBox>(2)->ComboStyle(), skin::ComboStyle_Simple);
    EXPECT_EQ(d->ComboStyle(), skin::ComboStyle_Dropdown);
    ASSERT_NE(d->EditPart(), nullptr);
    EXPECT_EQ(d->geometry(), QRect(10, 40, 100, 22));
    // The designed rectangle includes the open list: 22 pixels of combo plus a DropListHeight of
    // 120 make 142, while the widget itself stays 22 high.
    EXPECT_EQ(host->Children()[1].designed, QRect(10, 40, 100, 142));
    EXPECT_EQ(d->ButtonWidth(), 30);
    // The edit part stays clear of the designed button.
    EXPECT_LE(d->EditPart()->geometry().right(), 100 - 30);
    // The edit part's images come from the combo's, at its own place.
    ASSERT_NE(d->EditPart()->State().images[0], nullptr);
    // The edit part's image runs from the edit's own left edge to the right edge of the 100-pixel
    // combo, so it also spans the width under the button.
    EXPECT_EQ(d->EditPart()->State().images[0]->width(), 100 - d->EditPart()->x());
}

TEST_F(TextControlTest, SortedComboInsertsInOrderWithoutRegardToCase)
{
    auto record = Window();
    AddControl<ControlKind::ComboBox>(record, {10, 10, 110, 30}).IsSort = 1;
    auto& unsorted = AddControl<ControlKind::ComboBox>(record, {10, 40, 110, 60});
    unsorted.IsSort = 0;
    unsorted.IsUpperCase = 1;
    Open(record);
    // The sorted list grows as pear; Apple, pear; Apple, banana, pear; and the last apple goes
    // behind the equal Apple. The unsorted combo appends and stores capitals, so it keeps two
    // entries reading APPLE.
    for (const char* item : {"pear", "Apple", "banana", "apple"}) {
        Child<CSkinComboBox>(0)->AddString(item);
        Child<CSkinComboBox>(1)->AddString(item);
    }
    QStringList sorted, inserted;
    for (int i = 0; i < 4; ++i) {
        sorted << Child<CSkinComboBox>(0)->itemText(i);
        inserted << Child<CSkinComboBox>(1)->itemText(i);
    }
    EXPECT_EQ(sorted, (QStringList{"Apple", "apple", "banana", "pear"}));
    EXPECT_EQ(inserted, (QStringList{"PEAR", "APPLE", "BANANA", "APPLE"}));
}

}  // namespace
