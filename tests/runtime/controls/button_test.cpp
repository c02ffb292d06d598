/*
 * Checks how skinned push buttons, check boxes and radios choose their picture, take clicks and
 * move the keyboard focus. Apart from the plain table test of ChooseButtonState, a test builds a
 * window record, adds control records to it, fills in their images and flags, and only then calls
 * Open, which turns the records into live widgets. From there it drives the host with mouse or key
 * events and compares the resulting pixels, click counts and focus. Mouse positions and Shown use
 * window coordinates, whereas pictures from Render use the button's own.
 */
#include "runtime/controls/skin_button.h"

#include "control_fixture.h"

#include <QSignalSpy>

using namespace runtime;
using namespace testskin;
using skin::ControlKind;

namespace {

// The rows run by precedence. Disabled beats everything, kStateS needs the button down, pressed
// and hovered together, and either a held press or a hover alone gives kStateH. What remains is
// kStateN.
TEST(ChooseButtonState, TableInOrder)
{
    struct Case {
        bool enabled, leftDown, pressed, hover;
        ButtonState state;
    } cases[] = {
        {false, true, true, true, kStateD},
        {true, true, true, true, kStateS},
        {true, true, true, false, kStateH},   // pressed and dragged out
        {true, true, false, true, kStateH},   // button held elsewhere, hovering here
        {true, false, true, true, kStateH},   // pressed flag left over, button up
        {true, false, false, true, kStateH},
        {true, true, false, false, kStateN},
        {true, false, false, false, kStateN},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseButtonState(c.enabled, c.leftDown, c.pressed, c.hover), c.state)
            << c.enabled << c.leftDown << c.pressed << c.hover;
}

class ButtonTest : public ControlTest {};

TEST_F(ButtonTest, PushButtonStatesFollowTheMouseIncludingPressDragOut)
{
    auto record = Window();
    AddControl<ControlKind::PushButton>(record, {100, 50, 160, 80});
    Open(record);
    auto* button = Child<CSkinButton>(0);
    ASSERT_NE(button, nullptr);
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    // Control rectangles are left, top, right, bottom, so this button is 60 by 30 and inside is
    // its exact centre. The probe lies 2 pixels in from the top left corner, and outside is past
    // both the right edge (160) and the bottom edge (80).
    const QPoint inside(130, 65), outside(250, 150), probe(102, 52);

    EXPECT_EQ(Shown(probe), kN);
    MoveTo(host.get(), inside);
    EXPECT_EQ(Shown(probe), kH);
    Press(host.get(), inside);
    EXPECT_EQ(Shown(probe), kS);
    MoveTo(host.get(), outside);
    EXPECT_EQ(Shown(probe), kH) << "pressed and dragged out";
    MoveTo(host.get(), inside);
    EXPECT_EQ(Shown(probe), kS) << "dragged back in";
    Release(host.get(), inside);
    // Leaving and re-entering during the press must still end in exactly one click, because the
    // release lands on the button.
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(Shown(probe), kH);
    // The mouse leaves first, so the disabled look is reached from the normal one with no hover
    // involved.
    MoveTo(host.get(), outside);
    EXPECT_EQ(Shown(probe), kN);
    button->setEnabled(false);
    EXPECT_EQ(Shown(probe), kD);
}

TEST_F(ButtonTest, ReleasedOutsideIsNoClick)
{
    auto record = Window();
    AddControl<ControlKind::PushButton>(record, {100, 50, 160, 80});
    Open(record);
    QSignalSpy clicked(Child<CSkinButton>(0), &QAbstractButton::clicked);
    Press(host.get(), {130, 65});
    MoveTo(host.get(), {250, 150});
    Release(host.get(), {250, 150});
    EXPECT_EQ(clicked.count(), 0);
    // The release also ends the press, so with the mouse away the look drops from hover to normal.
    EXPECT_EQ(Shown({102, 52}), kN);
}

TEST_F(ButtonTest, APressCutOffByHidingTheWindowLeavesNoHoverOrPressedLook)
{
    // The window minimized while the button is held: the button comes up elsewhere, and the
    // window comes back with the mouse away from the button.
    auto record = Window();
    AddControl<ControlKind::PushButton>(record, {100, 50, 160, 80});
    Open(record);
    auto* button = Child<CSkinButton>(0);
    ASSERT_NE(button, nullptr);
    const QPoint inside(130, 65), outside(250, 150), probe(102, 52);
    MoveTo(host.get(), inside);
    Press(host.get(), inside);
    ASSERT_EQ(Shown(probe), kS);
    host->hide();
    host->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
    // The flags are checked as well as the picture, since a stale flag could bring back the wrong
    // look at a later repaint.
    EXPECT_FALSE(button->IsPressed());
    EXPECT_FALSE(button->IsHovered());
    EXPECT_EQ(Shown(probe), kN);
    // Until the next click the button still gets the window's mouse moves, as Qt never saw
    // the release: one away from it is no hover.
    MoveTo(host.get(), outside);
    EXPECT_FALSE(button->IsHovered());
    EXPECT_EQ(Shown(probe), kN);
    MoveTo(host.get(), inside);
    EXPECT_EQ(Shown(probe), kH);
    MoveTo(host.get(), outside);
    EXPECT_EQ(Shown(probe), kN);
    // The release, for the tests after this one.
    Release(host.get(), outside);
}

TEST_F(ButtonTest, MissingWindowImageLeavesThatStateWithoutBackground)
{
    auto record = Window(/*withH=*/false);
    AddControl<ControlKind::PushButton>(record, {100, 50, 160, 80});
    Open(record);
    MoveTo(host.get(), {130, 65});
    // A state without an image shows the bare base colour. It does not fall back to the normal
    // image.
    EXPECT_EQ(Shown({102, 52}), kBase);
}

TEST_F(ButtonTest, CheckBoxUsesItsCheckedImagesAndNoneWhereBkcdIsEmpty)
{
    auto record = Window();
    auto& check = AddControl<ControlKind::Check>(record, {100, 50, 160, 80});
    const QColor cN(10, 20, 30), cH(40, 50, 60), cS(70, 80, 90);
    // The checked images are 60 by 30, the size of the control. BKCD is left unset on purpose for
    // the disabled case at the end.
    check.BKCN = folder.Save("cn.bmp", SolidImage(60, 30, cN));
    check.BKCH = folder.Save("ch.bmp", SolidImage(60, 30, cH));
    check.BKCS = folder.Save("cs.bmp", SolidImage(60, 30, cS));
    Open(record);
    auto* button = Child<CSkinButton>(0);
    const QPoint probe(102, 52);

    EXPECT_EQ(Shown(probe), kN);
    MoveTo(host.get(), {130, 65});
    Press(host.get(), {130, 65});
    // The check flips on release, not on press, so the first press still shows the unchecked
    // picture and the second press, below, shows the checked one.
    EXPECT_EQ(Shown(probe), kS) << "unchecked while pressed";
    Release(host.get(), {130, 65});
    EXPECT_TRUE(button->isChecked());
    EXPECT_EQ(Shown(probe), cH);
    MoveTo(host.get(), {250, 150});
    EXPECT_EQ(Shown(probe), cN);
    Press(host.get(), {130, 65});
    EXPECT_EQ(Shown(probe), cS);
    Release(host.get(), {130, 65});
    EXPECT_FALSE(button->isChecked());

    button->setChecked(true);
    button->setEnabled(false);
    EXPECT_EQ(Shown(probe), kBase) << "checked and disabled: BKCD is empty";
    button->setChecked(false);
    // Only the checked set lacks a disabled image; once unchecked, the box takes the window's
    // disabled picture again.
    EXPECT_EQ(Shown(probe), kD);
}

TEST_F(ButtonTest, SpecifiedImagesReplaceTheWindowCuts)
{
    auto record = Window();
    auto& push = AddControl<ControlKind::PushButton>(record, {100, 50, 160, 80});
    const QColor own(1, 2, 3);
    push.IsSpecifyImages = 1;
    push.BkN = folder.Save("own.bmp", SolidImage(60, 30, own));
    Open(record);
    EXPECT_EQ(Shown({102, 52}), own);
    MoveTo(host.get(), {130, 65});
    // With IsSpecifyImages set, the window's hover image is not used as a substitute even though
    // the window has one.
    EXPECT_EQ(Shown({102, 52}), kBase) << "no BkH of its own";
}

TEST_F(ButtonTest, MaskBitmapEllipseIsTheOnlyClickableAndPaintedPart)
{
    QImage mask(60, 40, QImage::Format_RGB32);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x) {
            // Adding 0.5 measures from the pixel's centre, scaled so that the ellipse's edge is at
            // distance 1. Pixel (0, 0) gives about -0.98 and -0.98, whose squares sum to about
            // 1.92, so it is magenta. Pixel (30, 20) gives about 0.02 and 0.03 and is black, the
            // part that is kept.
            const double dx = (x + 0.5 - 30) / 30, dy = (y + 0.5 - 20) / 20;
            mask.setPixel(x, y, dx * dx + dy * dy <= 1 ? qRgb(0, 0, 0) : kMagenta);
        }
    auto record = Window();
    // Black is the ellipse's own colour, so a button that obeyed this setting would cut out the
    // very part that must stay.
    record.MaskColor = skin::MakeColour(0, 0, 0);  // the button ignores the window's mask colour
    auto& push = AddControl<ControlKind::PushButton>(record, {100, 50, 160, 90});
    push.MaskBmp = folder.Save("ellipse.bmp", mask);
    Open(record);
    auto* button = Child<CSkinButton>(0);
    QSignalSpy clicked(button, &QAbstractButton::clicked);

    EXPECT_FALSE(button->mask().isEmpty());
    EXPECT_EQ(Shown({101, 51}), kBase) << "corner outside the ellipse";
    EXPECT_EQ(Shown({130, 70}), kN);

    // The click goes to the window so that Qt picks the widget under it and honours the mask; sent
    // straight to the button, it would bypass that choice. The point is mask pixel (2, 2), where
    // the squares sum to about 1.6, outside the ellipse.
    QTest::mouseClick(host->windowHandle(), Qt::LeftButton, {}, QPoint(102, 52));
    EXPECT_EQ(clicked.count(), 0);
    QTest::mouseClick(host->windowHandle(), Qt::LeftButton, {}, QPoint(130, 70));
    EXPECT_EQ(clicked.count(), 1);
}

TEST_F(ButtonTest, TextIsCentredByDefaultAndRightWithItsOffset)
{
    auto record = Window();
    for (int i = 0; i < 3; ++i) {
        auto& push = AddControl<ControlKind::PushButton>(record, {20, 10 + 40 * i, 140, 40 + 40 * i});
        push.Caption = u"Hello";
        push.ColorN = skin::MakeColour(255, 255, 255);
    }
    // The first button keeps its default alignment for comparison. The casts are valid because the
    // loop added only push buttons.
    auto& right0 = static_cast<skin::PushButtonRecord&>(*record.controls[1]);
    right0.HorAlignMode = skin::HorAlign_RIGHT;
    auto& right5 = static_cast<skin::PushButtonRecord&>(*record.controls[2]);
    right5.HorAlignMode = skin::HorAlign_RIGHT;
    right5.HorAlig = u"5";
    Open(record);

    const QRect centred = InkBox(Render(Child<CSkinButton>(0)), kN);
    ASSERT_TRUE(centred.isValid());
    // Each button is 120 by 30, so its middle is (60, 15). The tolerance of 2 allows for uneven
    // glyph shapes.
    EXPECT_NEAR(centred.center().x(), 60, 2);
    EXPECT_NEAR(centred.center().y(), 15, 2);

    const QRect atEdge = InkBox(Render(Child<CSkinButton>(1)), kN);
    const QRect offset = InkBox(Render(Child<CSkinButton>(2)), kN);
    EXPECT_LE(atEdge.right(), 119);
    EXPECT_GE(atEdge.right(), 119 - 3);  // the last glyph's own side bearing
    // Measured against the other right-aligned text instead of the button's edge, the side bearing
    // cancels out and the offset must be exactly 5.
    EXPECT_EQ(offset.right(), atEdge.right() - 5);
    EXPECT_EQ(offset.top(), atEdge.top());
}

TEST_F(ButtonTest, ButtonAcrossTheResizingPointRepeatsTheWindowsColumn)
{
    // Each pixel's colour records its own position as (x, y, 7), so a colour read from the button
    // tells which window pixel it came from.
    auto record = MakeWindow(u"IDW_HOST", folder.Save("n.bmp", PositionImage(300, 200, 7)));
    record.IsResizing = 1;
    record.ResizingPtX = 200;
    record.ResizingPtY = 150;
    AddControl<ControlKind::PushButton>(record, {180, 10, 230, 30});
    Open(record);
    // The window grows by 40 columns at x = 200. The button's left edge (180) stays and its right
    // edge (230) moves to 270, making it 90 wide.
    host->resize(340, 200);
    auto* button = Child<CSkinButton>(0);
    ASSERT_EQ(button->geometry(), QRect(180, 10, 90, 20));
    const QImage shown = Render(button);
    EXPECT_EQ(shown.pixel(5, 5), qRgb(185, 15, 7));
    // Button columns 20 to 60 are window columns 200 to 240, the stretched part, and all repeat
    // source column 200. Past it the source lags by 40: button column 70 is window column 250 and
    // shows source column 210.
    for (int x = 20; x <= 60; x += 10)
        EXPECT_EQ(shown.pixel(x, 5), qRgb(200, 15, 7)) << x;
    EXPECT_EQ(shown.pixel(70, 5), qRgb(210, 15, 7));
    EXPECT_EQ(shown.pixel(89, 5), qRgb(229, 15, 7));
}

TEST_F(ButtonTest, RadioGroupsStartAtIsGroupAndArrowsStayInside)
{
    auto record = Window();
    for (int i = 0; i < 4; ++i) {
        auto& radio = AddControl<ControlKind::Radio>(record, {20, 10 + 30 * i, 120, 30 + 30 * i});
        // The flag opens a new group that runs up to the next flagged radio, giving the groups 0-1
        // and 2-3.
        radio.IsGroup = (i == 0 || i == 2);
        radio.IsTabStop = 1;
    }
    Open(record);
    // Qt gives widgets keyboard focus only in the active window, so the focusWidget checks depend
    // on this.
    Activate();
    CSkinButton* r[4];
    for (int i = 0; i < 4; ++i)
        r[i] = Child<CSkinButton>(size_t(i));

    r[0]->click();
    r[1]->click();
    EXPECT_FALSE(r[0]->isChecked());
    EXPECT_TRUE(r[1]->isChecked());
    r[2]->click();
    EXPECT_TRUE(r[1]->isChecked()) << "another group";
    EXPECT_TRUE(r[2]->isChecked());
    r[2]->click();
    EXPECT_TRUE(r[2]->isChecked()) << "a radio is not unchecked by clicking it";

    r[2]->setFocus();
    QTest::keyClick(r[2], Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), r[3]);
    EXPECT_TRUE(r[3]->isChecked());
    EXPECT_FALSE(r[2]->isChecked());
    QTest::keyClick(r[3], Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), r[2]) << "the arrows wrap within the group";
    QTest::keyClick(r[3], Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), r[2]);
    // Moving through the second group must leave the first group's choice alone.
    EXPECT_TRUE(r[1]->isChecked());
}

TEST_F(ButtonTest, ArrowsGoRoundTheGroupInOrderSkippingDisabledRadios)
{
    // One column of radios: the dialog's arrows take right as down and left as up, and wrap.
    auto record = Window();
    for (int i = 0; i < 4; ++i) {
        auto& radio = AddControl<ControlKind::Radio>(record, {20, 10 + 30 * i, 120, 30 + 30 * i});
        radio.IsGroup = (i == 0);
        radio.IsDisabled = (i == 2);
    }
    // It sits directly to the right of radio 0, so a Right key that searched by position would
    // land here instead of on radio 1.
    AddControl<ControlKind::Radio>(record, {140, 10, 240, 30}).IsGroup = 1;  // the next group
    Open(record);
    Activate();
    CSkinButton* r[5];
    for (int i = 0; i < 5; ++i)
        r[i] = Child<CSkinButton>(size_t(i));

    struct Step {
        int from;
        Qt::Key key;
        int to;
    } steps[] = {
        {0, Qt::Key_Right, 1}, {1, Qt::Key_Right, 3},  // the disabled one is passed over
        {3, Qt::Key_Down, 0},  {0, Qt::Key_Left, 3},   // round at both ends
        {3, Qt::Key_Up, 1},
    };
    for (const Step& s : steps) {
        // Every step sets its own starting focus, so a failed step does not shift the start of the
        // next.
        r[s.from]->setFocus();
        QTest::keyClick(r[s.from], s.key);
        EXPECT_EQ(QApplication::focusWidget(), r[s.to]) << s.from << " -> " << s.to;
        EXPECT_TRUE(r[s.to]->isChecked()) << s.to;
        EXPECT_FALSE(r[4]->isChecked()) << "never into the next group";
    }
}

TEST_F(ButtonTest, TabMovesBetweenTabStopsAndEnterPressesTheDefaultButton)
{
    auto record = Window();
    AddControl<ControlKind::PushButton>(record, {10, 10, 60, 30}).IsTabStop = 1;
    AddControl<ControlKind::PushButton>(record, {10, 40, 60, 60});   // not a tab stop
    auto& def = AddControl<ControlKind::PushButton>(record, {10, 70, 60, 90});
    def.IsTabStop = 1;
    def.IsDefPushButton = 1;
    AddControl<ControlKind::Edit>(record, {100, 10, 200, 30});
    Open(record);
    Activate();
    QWidget* first = host->Children()[0].control;
    QWidget* third = host->Children()[2].control;
    QWidget* edit = host->Children()[3].control;
    QSignalSpy pressed(qobject_cast<CSkinButton*>(third), &QAbstractButton::clicked);

    first->setFocus();
    QTest::keyClick(first, Qt::Key_Tab);
    // Tab passes over the second button, which is not a tab stop.
    EXPECT_EQ(QApplication::focusWidget(), third);
    QTest::keyClick(third, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), edit);
    // Qt reports Shift+Tab as Key_Backtab, so both the key and the modifier are sent.
    QTest::keyClick(edit, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), third);

    // Return is pressed in the edit, so the click must come from the default button's role and not
    // from its having focus.
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(pressed.count(), 1);
}

}  // namespace
