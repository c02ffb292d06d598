// Property dialogs driven through scripted prompts: each dialog runs as the editor runs it,
// a driver works its controls and presses its buttons, and the record is checked afterwards.

#include "platform/font_color.h"
#include "platform/prompts.h"
#include "scripted.h"
#include "props/control_props.h"
#include "props/dialogs.h"
#include "props/file_dialog_ex.h"
#include "props/font_preview.h"
#include "props/window_prop_dlg.h"
#include "props_support.h"
#include "platform/labels.h"
#include "skin/fields.h"
#include "skin/writer.h"
#include "skin/reader.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <string>

using platform::ToQString;
using platform::ToU16;
using props::PropertyDialog;
using skin::ControlKind;

namespace {

using namespace props_testing;

// --- copying in and back, one table for the caption kinds ---

struct KindCase {
    // The record passed to Run must be of this same kind, which Run checks before it opens the
    // dialog.
    ControlKind kind;
    // The driver works these rows in the listed order on one open dialog. Bound::id is looked up
    // as a Qt object name, so 1014 means the child widget named "1014".
    std::vector<Bound> controls;
};

// Check and Radio start from these rows too, so an entry added here must exist in all three
// dialogs under the same id and field key; one that is missing fails the test at the FindField or
// Find assertion.
const std::vector<Bound> kButtonControls = {
    {1013, "IDs"}, {1014, "Caption"}, {1041, "UseToolTip"}, {1042, "ToolTips"}, {1019, "HorAlignMode"},
    {1020, "HorAlig"}, {1021, "VerAlignMode"}, {1022, "VerAlig"}, {1099, "MaskBmp"}, {1000, "BkN"},
    {1105, "BkH"}, {1107, "BkS"}, {1109, "BkD"}, {1188, "IsVisible"}, {1189, "IsDisabled"}, {1076, "IsTabStop"},
    {1077, "IsMultiline"}, {1216, "Tag"},
};

// The images of the checked state, which only Check and Radio have; TitlesAndTheCaptionKinds holds
// the other side of that rule by expecting no control 1024 in the push button and static dialogs.
const std::vector<Bound> kCheckedImages = {{1024, "BKCN"}, {1149, "BKCH"}, {1151, "BKCS"}, {1153, "BKCD"}};

// Builds the table from the shared lists: Check adds the checked images to the button rows, and
// Radio adds control 1036 to Check's. Static is spelled out instead, because its dialog has no
// tag, mask or state image boxes and has the Nowrap box of its own.
std::vector<KindCase> CaptionCases()
{
    std::vector<Bound> check = kButtonControls;
    check.insert(check.end(), kCheckedImages.begin(), kCheckedImages.end());
    return {
        {ControlKind::PushButton, kButtonControls},
        {ControlKind::Check, check},
        {ControlKind::Radio, With(check, {{1036, "IsGroup"}})},
        {ControlKind::Static,
         {{1013, "IDs"}, {1014, "Caption"}, {1041, "UseToolTip"}, {1042, "ToolTips"}, {1019, "HorAlignMode"},
          {1020, "HorAlig"}, {1021, "VerAlignMode"}, {1022, "VerAlig"}, {1188, "IsVisible"}, {1189, "IsDisabled"},
          {1023, "Nowrap"}}},
    };
}


// Works with two records. The dialog edits `record`, while the driver makes the same change by
// hand in `want`; after OK both must agree in each field of the kind. A control wired to the wrong
// field therefore shows up twice, as a missing edit in one field and a stray one in another.
TEST_F(PropsTest, CaptionDialogsShowEveryFieldAndCopyEveryEditBack)
{
    for (const KindCase& c : CaptionCases()) {
        SCOPED_TRACE(std::string(skin::KeywordOf(c.kind)));
        auto record = NonDefaultRecord(c.kind);
        // The copy has to be taken before Run, since OK writes into `record`. It carries the
        // non-default values of the fields that no listed control edits, so losing one of those is
        // noticed as well.
        auto want = skin::CloneRecord(*record);
        const bool ok = Run(c.kind, *record, [&](PropertyDialog& d) {
            for (const Bound& b : c.controls) {
                SCOPED_TRACE(b.key);
                const skin::FieldSpec* f = skin::FindField(c.kind, b.key);
                ASSERT_NE(f, nullptr);
                QWidget* w = Find(d, b.id);
                ASSERT_NE(w, nullptr) << b.id;
                // The order of these branches matters. EditOf returns the inner line edit of an
                // editable list, so the ID list is handled as text here, while a fixed list such
                // as HorAlignMode yields null and falls through to the index branch below.
                if (QLineEdit* e = EditOf(w)) {
                    EXPECT_EQ(e->text(), ToQString(f->textAt(*record)));
                    // The typed text must pass the dialog's own checks on OK. "77" fits the four
                    // characters an alignment offset may have, and "new_IDs" is a valid
                    // identifier. The "new_" values hold no folder, so image fields kept bare and
                    // those kept with a path both store them unchanged.
                    const QString now = f->type == skin::FieldType::NumText ? QStringLiteral("77")
                                                                            : QStringLiteral("new_") + b.key;
                    // The tool tip flag comes earlier in the list and has been unticked by the
                    // time its text is edited: NonDefaultRecord turned it on and the click turned
                    // it off. The edit is still expected in the record, so OK must copy this text
                    // whether or not its flag is on.
                    e->setText(now);
                    f->textAt(*want) = ToU16(now);
                } else if (auto* box = qobject_cast<QCheckBox*>(w)) {
                    EXPECT_EQ(box->isChecked(), f->intAt(*record) != 0);
                    box->click();
                    // The expected flag is read from the box after the click, which gives plain 1
                    // or 0. A flag stored as 1 shows ticked, is clicked off and must come back as
                    // 0.
                    f->intAt(*want) = box->isChecked() ? 1 : 0;
                } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
                    // NonDefaultRecord puts 2 into each Int field, so the list must open at index
                    // 2, and choosing 3 is a real change.
                    EXPECT_EQ(combo->currentIndex(), f->intAt(*record));
                    combo->setCurrentIndex(3);
                    f->intAt(*want) = 3;
                } else {
                    ADD_FAILURE() << "unexpected control " << b.id;
                }
            }
            // Button 1 is OK and button 2 is Cancel in all these dialogs: Run returns true after
            // an accepted 1 and false after 2.
            Click(d, 1);
        });
        EXPECT_TRUE(ok);
        // Fields with no control of their own (Rect, fonts, colours, the hidden and the
        // disabled boxes) come back as they went in.
        ExpectSameFields(c.kind, *record, *want);
    }
}

// Changes one text and one flag before pressing Cancel, so that an edit written to the record as
// soon as it is made, instead of on OK, would be caught for both sorts of control.
TEST_F(PropsTest, CancelLeavesTheRecordAlone)
{
    auto record = NonDefaultRecord(ControlKind::Check);
    auto want = skin::CloneRecord(*record);
    const bool ok = Run(ControlKind::Check, *record, [](PropertyDialog& d) {
        EditOf(Find(d, 1014))->setText(QStringLiteral("changed"));
        Find<QCheckBox>(d, 1188)->click();
        Click(d, 2);
    });
    EXPECT_FALSE(ok);
    ExpectSameFields(ControlKind::Check, *record, *want);
}

TEST_F(PropsTest, HiddenAndDisabledBoxesPassTheirStoredValueThrough)
{
    auto record = skin::CreateDefaultRecord(ControlKind::PushButton);
    auto& pb = skin::As<ControlKind::PushButton>(*record);
    // Both values are above 1 on purpose. A check box can only give back 0 or 1, so if OK read
    // these boxes the 7 and the 5 would come back as 1.
    pb.IsR2LReadOrder = 7;  // any non-zero value a file may hold
    pb.IsDefPushButton = 5;
    Run(ControlKind::PushButton, *record, [](PropertyDialog& d) {
        auto* r2l = Find<QCheckBox>(d, 1018);
        ASSERT_NE(r2l, nullptr);
        // isHidden() tells whether the box itself was hidden, whereas isVisible() would also be
        // false merely because the part of the dialog around it is collapsed.
        EXPECT_TRUE(r2l->isHidden());
        EXPECT_FALSE(r2l->isEnabled());
        EXPECT_FALSE(Find(d, 1017)->isEnabled());
        // Any non-zero value counts as ticked, so the stored 5 shows as a tick although the user
        // cannot change it.
        EXPECT_TRUE(Find<QCheckBox>(d, 1017)->isChecked());
        Click(d, 1);
    });
    EXPECT_EQ(pb.IsR2LReadOrder, 7);
    EXPECT_EQ(pb.IsDefPushButton, 5);
}

// --- the per-state text block ---

TEST_F(PropsTest, NewPushButtonOpensWithEveryRowTiedToTheNormalText)
{
    auto record = skin::CreateDefaultRecord(ControlKind::PushButton);
    Run(ControlKind::PushButton, *record, [](PropertyDialog& d) {
        // The expected font goes through the same conversion as a stored one, so the comparison
        // does not depend on which font the desktop picks for an all-zero LogFont.
        const QFont defaultFont = platform::FontFromLogFont(skin::LogFont{});
        // Two ties for each of the three rows below the normal one, a font tie and a colour tie.
        // 1052 ties the highlight font and governs button 1046; 1057 ties the disabled colour and
        // governs button 1051.
        for (int same : {1052, 1053, 1054, 1055, 1056, 1057})
            EXPECT_TRUE(Find<QCheckBox>(d, same)->isChecked()) << same;
        // The choose buttons of tied rows: a row that follows the normal text has nothing of its
        // own to choose. 1044 and 1045, checked next, belong to the normal row, which follows
        // nothing and stays usable.
        for (int button : {1046, 1047, 1048, 1049, 1050, 1051})
            EXPECT_FALSE(Find(d, button)->isEnabled()) << button;
        EXPECT_TRUE(Find(d, 1044)->isEnabled());
        EXPECT_TRUE(Find(d, 1045)->isEnabled());
        // The previews in row order: 1058 normal, 1059 highlight, 1060 selected, 1061 disabled.
        for (int preview : {1058, 1059, 1060, 1061}) {
            auto* p = Find<props::CFontPreview>(d, preview);
            ASSERT_NE(p, nullptr) << preview;
            EXPECT_EQ(p->previewFont(), defaultFont) << preview;
            EXPECT_EQ(p->previewColor(), 0u) << preview;
        }
    });
}

// One row is untied before the dialog opens and two stay tied. A new normal font and colour must
// reach rows 1059 and 1061 at once, while the dialog is still open, and pass row 1060 by.
TEST_F(PropsTest, NormalFontAndColourRefreshOnlyTheRowsTiedToThem)
{
    auto record = skin::CreateDefaultRecord(ControlKind::PushButton);
    auto& pb = skin::As<ControlKind::PushButton>(*record);
    pb.IsSSameNFont = 0;  // the selected row keeps its own font
    pb.IsSSameNColor = 0;
    pb.FontS = MakeFont(u"Own", -9);
    QFont chosen(QStringLiteral("Chosen Face"));
    // A pixel size becomes a negative LogFont height, the Windows way of giving the height of the
    // characters and not of the whole line. The 17 set here is expected back as -17.
    chosen.setPixelSize(17);
    // The font and colour prompts take their answers from these queues, so each must be filled
    // before the click that asks for it.
    prompts.fonts.push_back(chosen);
    prompts.colors.push_back(QColor(10, 20, 30));
    Run(ControlKind::PushButton, *record, [&](PropertyDialog& d) {
        Click(d, 1044);
        Click(d, 1045);
        // Read after both clicks and then used as the yardstick, so the tied rows are compared
        // with what the normal row really shows and not with a second conversion of the chosen
        // font.
        const skin::LogFont normal = Find<props::CFontPreview>(d, 1058)->previewLogFont();
        EXPECT_EQ(normal.faceName(), u"Chosen Face");
        EXPECT_EQ(normal.height(), -17);
        for (int tied : {1059, 1061}) {
            EXPECT_EQ(Find<props::CFontPreview>(d, tied)->previewLogFont(), normal) << tied;
            EXPECT_EQ(Find<props::CFontPreview>(d, tied)->previewColor(), skin::MakeColour(10, 20, 30)) << tied;
        }
        EXPECT_EQ(Find<props::CFontPreview>(d, 1060)->previewLogFont(), pb.FontS);
        // The selected row's colour tie was cleared too, so this preview stays at 0 and does not
        // take 10, 20, 30.
        EXPECT_EQ(Find<props::CFontPreview>(d, 1060)->previewColor(), 0u);
        Click(d, 1);
    });
    EXPECT_EQ(pb.FontN.faceName(), u"Chosen Face");
    EXPECT_EQ(pb.ColorN, skin::MakeColour(10, 20, 30));
    EXPECT_EQ(pb.FontS, MakeFont(u"Own", -9));
}

// Starts with a stored highlight font under a ticked tie and follows it through OK. Unticking
// makes the row's preview the source, and that opened as the all-zero font, so "Stored" at -11 is
// replaced by zeros. With the tie left ticked, OK does not touch the stored font.
TEST_F(PropsTest, SameFlagDecidesWhetherTheStatesOwnFontTravels)
{
    const skin::LogFont stored = MakeFont(u"Stored", -11);
    struct Case {
        const char* name;
        bool untick;         // the user unticks "Same Normal Font" for the highlight row
        skin::LogFont want;  // FontH after OK
        int wantFlag;
    };
    const Case cases[] = {
        // A row tied when the dialog opened starts from the all-zero font.
        {"unticked without choosing a font", true, skin::LogFont{}, 0},
        // While tied, the record keeps whatever it stored.
        {"left ticked", false, stored, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto record = skin::CreateDefaultRecord(ControlKind::PushButton);
        auto& pb = skin::As<ControlKind::PushButton>(*record);
        pb.FontH = stored;
        // The colour tie, box 1053, is touched in neither case, so this value must survive both.
        // It shows that the font tie and the colour tie of one row work independently.
        pb.ColorH = 0x123456;
        Run(ControlKind::PushButton, *record, [&](PropertyDialog& d) {
            if (c.untick) {
                Find<QCheckBox>(d, 1052)->click();
                EXPECT_TRUE(Find(d, 1046)->isEnabled());
                EXPECT_TRUE(Find<props::CFontPreview>(d, 1059)->previewLogFont().isZero());
            }
            Click(d, 1);
        });
        EXPECT_EQ(pb.FontH, c.want);
        EXPECT_EQ(pb.IsHSameNFont, c.wantFlag);
        EXPECT_EQ(pb.ColorH, 0x123456u);  // its colour stayed tied
    }
}

// Follows the disabled colour through a re-tie. It opens untied showing 1, 2, 3; ticking 1057
// greys its button and switches the preview to the normal colour 0; OK then stores the flag as 1
// but leaves the stored 1, 2, 3 in place.
TEST_F(PropsTest, StaticTextHasOnlyTheNormalAndDisabledRows)
{
    auto record = skin::CreateDefaultRecord(ControlKind::Static);
    auto& st = skin::As<ControlKind::Static>(*record);
    st.IsDSameNColor = 0;
    st.ColorD = skin::MakeColour(1, 2, 3);
    Run(ControlKind::Static, *record, [](PropertyDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Text Properties"));
        EXPECT_NE(Find(d, 1061), nullptr);
        // The highlight and selected previews, the button that expands the dialog, the tag box and
        // the mask box. Static records have no such states, so the controls must not exist at all;
        // a hidden one would still be found here.
        for (int absent : {1059, 1060, 1083, 1216, 1099})
            EXPECT_EQ(Find(d, absent), nullptr) << absent;
        EXPECT_EQ(Find<props::CFontPreview>(d, 1061)->previewColor(), skin::MakeColour(1, 2, 3));
        EXPECT_TRUE(Find(d, 1051)->isEnabled());
        Find<QCheckBox>(d, 1057)->click();
        EXPECT_FALSE(Find(d, 1051)->isEnabled());
        EXPECT_EQ(Find<props::CFontPreview>(d, 1061)->previewColor(), 0u);
        Click(d, 1);
    });
    EXPECT_EQ(st.IsDSameNColor, 1);
    EXPECT_EQ(st.ColorD, skin::MakeColour(1, 2, 3));
}

// --- images ---

TEST_F(PropsTest, StateImageBoxesGreyedButBrowsableAndDroppedWhileNotSpecified)
{
    // While IsSpecifyImages is 0 the boxes open empty and OK ignores them. The stored "kept.bmp"
    // is not shown, browsing puts "h.bmp" into the box, and the record still holds "kept.bmp"
    // after OK.
    auto record = skin::CreateDefaultRecord(ControlKind::PushButton);
    auto& pb = skin::As<ControlKind::PushButton>(*record);
    pb.BkH = u"kept.bmp";  // stored while the images were off
    prompts.files.push_back(QStringLiteral("/skins/demo/h.bmp"));
    Run(ControlKind::PushButton, *record, [](PropertyDialog& d) {
        for (int box : {1000, 1105, 1107, 1109})
            EXPECT_FALSE(Find(d, box)->isEnabled()) << box;
        // The browse buttons stay enabled beside greyed boxes, so a picture can be picked while
        // the images are off even though the choice is dropped on OK.
        for (int button : {1133, 1106, 1108, 1110})
            EXPECT_TRUE(Find(d, button)->isEnabled()) << button;
        EXPECT_EQ(EditOf(Find(d, 1105))->text(), QString());
        Click(d, 1106);
        EXPECT_EQ(EditOf(Find(d, 1105))->text(), QStringLiteral("h.bmp"));
        Click(d, 1);
    });
    EXPECT_EQ(pb.BkH, u"kept.bmp");
    EXPECT_EQ(pb.IsSpecifyImages, 0);
    // Exactly one request, made with the skin's own path: the picker was opened by the one click
    // and told which skin it serves.
    EXPECT_EQ(prompts.pictureRequests, QStringList{kSkinPath});
}

// State images are reduced to the file name, so "/skins/demo/sub/n.png" is stored as "n.png" with
// its subfolder gone. The mask and the checked images keep the path as chosen. The table holds
// both slash styles, since "C:\skins\h.bmp" must be split at its backslashes on any desktop.
TEST_F(PropsTest, BrowsedImagesKeepABareNameOrTheFullPathByField)
{
    struct Case {
        ControlKind kind;
        int button;
        const char* key;
        const char* chosen;
        const char16_t* stored;
    };
    const Case cases[] = {
        {ControlKind::PushButton, 1106, "BkH", "C:\\skins\\h.bmp", u"h.bmp"},
        {ControlKind::PushButton, 1133, "BkN", "/skins/demo/sub/n.png", u"n.png"},
        {ControlKind::PushButton, 1102, "MaskBmp", "C:\\skins\\mask.bmp", u"C:\\skins\\mask.bmp"},
        {ControlKind::Check, 1110, "BkD", "/skins/demo/d.bmp", u"d.bmp"},
        {ControlKind::Check, 1150, "BKCH", "/skins/demo/ch.bmp", u"/skins/demo/ch.bmp"},
        {ControlKind::Radio, 1154, "BKCD", "/skins/demo/cd.jpg", u"/skins/demo/cd.jpg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        auto record = skin::CreateDefaultRecord(c.kind);
        // Without this flag OK would drop BkN, BkH and BkD, as the test before shows. The cast is
        // unchecked, so each kind put in the table must have a record derived from
        // ButtonRecordBase.
        static_cast<skin::ButtonRecordBase&>(*record).IsSpecifyImages = 1;
        prompts.files.push_back(QString::fromLatin1(c.chosen));
        Run(c.kind, *record, [&](PropertyDialog& d) {
            Click(d, c.button);
            Click(d, 1);
        });
        EXPECT_EQ(skin::FindField(c.kind, c.key)->textAt(*record), std::u16string(c.stored));
    }
}

// A click on a browse button must not lose what was typed elsewhere and not yet stored. The
// caption is typed first and has to be in its box after the picker returns, and in the record
// after OK.
TEST_F(PropsTest, BrowsingReadsTheBoxesFirstAndCancelKeepsTheField)
{
    auto record = skin::CreateDefaultRecord(ControlKind::Check);
    auto& ck = skin::As<ControlKind::Check>(*record);
    ck.BKCN = u"old.bmp";
    // An empty answer stands for a picker closed without a choice; the image box then keeps
    // "old.bmp".
    prompts.files.push_back(std::nullopt);
    Run(ControlKind::Check, *record, [](PropertyDialog& d) {
        EditOf(Find(d, 1014))->setText(QStringLiteral("typed before browsing"));
        Click(d, 1148);
        EXPECT_EQ(EditOf(Find(d, 1014))->text(), QStringLiteral("typed before browsing"));
        EXPECT_EQ(EditOf(Find(d, 1024))->text(), QStringLiteral("old.bmp"));
        Click(d, 1);
    });
    EXPECT_EQ(ck.BKCN, u"old.bmp");
    EXPECT_EQ(ck.Caption, u"typed before browsing");
}

// --- enabling, collapsing, limits ---

TEST_F(PropsTest, ToolTipBoxFollowsItsCheckBox)
{
    // The record starts with the tool tip off, so one click both ticks the flag and enables box
    // 1042. The text typed afterwards is stored together with the flag.
    auto record = skin::CreateDefaultRecord(ControlKind::Radio);
    Run(ControlKind::Radio, *record, [](PropertyDialog& d) {
        EXPECT_FALSE(Find(d, 1042)->isEnabled());
        Find<QCheckBox>(d, 1041)->click();
        EXPECT_TRUE(Find(d, 1042)->isEnabled());
        EditOf(Find(d, 1042))->setText(QStringLiteral("tip"));
        Click(d, 1);
    });
    const auto& rb = skin::As<ControlKind::Radio>(*record);
    EXPECT_EQ(rb.UseToolTip, 1);
    EXPECT_EQ(rb.ToolTips, u"tip");
}

TEST_F(PropsTest, MoreTogglesTheExpandedPart)
{
    auto record = skin::CreateDefaultRecord(ControlKind::PushButton);
    Run(ControlKind::PushButton, *record, [](PropertyDialog& d) {
        // The widgets are looked up once and kept: collapsing hides them but does not destroy
        // them, so the pointers stay good through both clicks.
        QWidget* highlight = Find(d, 1059);
        QWidget* tag = Find(d, 1216);
        EXPECT_FALSE(highlight->isVisible());
        EXPECT_FALSE(tag->isVisible());
        // isVisible() is false for any child of a dialog that is not shown. This check proves that
        // the dialog is on screen, so the two negative checks above it really speak of the
        // collapsed part.
        EXPECT_TRUE(Find(d, 1058)->isVisible());
        const int collapsed = d.height();
        const int width = d.width();
        // The same button expands and collapses. The height must grow on this click, and the
        // second click must hide the rows again.
        Click(d, 1083);
        EXPECT_EQ(d.width(), width) << "only the height changes";
        EXPECT_TRUE(highlight->isVisible());
        EXPECT_TRUE(Find(d, 1061)->isVisible());
        EXPECT_TRUE(tag->isVisible());
        EXPECT_GT(d.height(), collapsed);
        Click(d, 1083);
        EXPECT_FALSE(highlight->isVisible());
        EXPECT_FALSE(tag->isVisible());
        Click(d, 2);
    });
}

// A box starts just right of its label even where a wide group or row of columns shares its grid.
TEST_F(PropsTest, BoxesStayBesideTheirLabels)
{
    // Gives the distance in dialog pixels from the end of the label's text to the left edge of the
    // box. A label starting at 10 with text 30 wide and a box at 46 gives 6. When no label with
    // that text shares the box's parent it gives -1, which fails the caller's lower bound.
    const auto gap = [](QDialog& d, int id, const QString& label) {
        QApplication::processEvents();  // lets the layouts place the rows
        QWidget* box = Find(d, id);
        QLabel* lbl = nullptr;
        for (QLabel* l : d.findChildren<QLabel*>())
            if (l->text() == label && l->parentWidget() == box->parentWidget())
                lbl = l;
        if (!lbl)
            return -1;
        // The label widget fills its column: measure from the end of its text.
        const int textEnd = lbl->mapTo(&d, QPoint(0, 0)).x() + lbl->fontMetrics().horizontalAdvance(label);
        return box->mapTo(&d, QPoint(0, 0)).x() - textEnd;
    };
    auto record = skin::CreateDefaultRecord(ControlKind::PushButton);
    Run(ControlKind::PushButton, *record, [&](PropertyDialog& d) {
        // The tag row lies in the collapsed part and has to be expanded before its position means
        // anything.
        Click(d, 1083);
        const int tagGap = gap(d, 1216, "Tag:");
        EXPECT_GE(tagGap, 0);
        EXPECT_LT(tagGap, 40);
        Click(d, 2);
    });
    // The window dialog is queued directly because the fixture's Run opens control dialogs only
    // and casts what it gets to PropertyDialog.
    prompts.dialogs.push_back([&](QDialog& d) {
        const int idGap = gap(d, 1008, "ID:");
        EXPECT_GE(idGap, 0);
        EXPECT_LT(idGap, 40);
        d.reject();
    });
    skin::WindowRecord window;
    props::RunWindowProperties(nullptr, window, {}, kSkinPath);
}

TEST_F(PropsTest, OverLongTextIsRefusedWithItsFieldAndLimitAndTheDialogStaysOpen)
{
    // Each row gives the box, its longest text, the field and the name used in the refusal. The
    // three lengths explained below come to the same total: 8 + 249 for the caption, 9 + 248 for
    // the tool tip, and 4 + 251 + 2 quotes for the tag are all 257. A longer key leaves less room
    // for its value.
    const LimitCase cases[] = {
        {ControlKind::PushButton, 1013, 64, "IDs", "\"ID\""},
        // A text box takes what its key line carries to the reader whole: "Caption=" and
        // 249 units, "ToolTips=" and 248, "Tag=" and 251 between their quotes.
        {ControlKind::PushButton, 1014, 249, "Caption", "\"Caption\""},
        {ControlKind::Check, 1042, 248, "ToolTips", "\"Use Tool Tips\""},
        {ControlKind::Radio, 1216, 251, "Tag", "\"Tag\""},
        {ControlKind::Check, 1099, 256, "MaskBmp", "\"Mask Bitmap\""},
        {ControlKind::Check, 1149, 256, "BKCH", "\"Highlight (Checked status)\""},
        {ControlKind::Static, 1020, 4, "HorAlig", "\"Horizontal alignment: offset\""},
    };
    for (const LimitCase& c : cases)
        ExpectOverLongRefused(c);
}

// The field's text as a skin file holding `record` alone gives it back.
skin::Text SavedAndRead(std::unique_ptr<skin::ControlRecord> record, const skin::FieldSpec& field)
{
    // Saves and reads in memory: a window with this one control is turned into skin file bytes and
    // parsed again. The record is moved in, so the caller's pointer is empty afterwards; `field`
    // describes the kind and not that record, so it also serves for the control read back.
    skin::WindowRecord window;
    window.IDs = u"IDW_A";
    window.controls.push_back(std::move(record));
    skin::SkinModel read;
    skin::ParseSkinBytes(skin::SkinFileBytes({skin::SnapshotOf(window)}), read);
    // The sizes are checked before anything is indexed. A save that loses the control is reported
    // here and gives an empty text instead of reading past the end of a list.
    if (read.windows().size() != 1 || read.windows()[0]->controls.size() != 1) {
        ADD_FAILURE() << "the saved control was not read back";
        return {};
    }
    return field.textAt(*read.windows()[0]->controls[0]);
}

// Takes the longest text from the box itself instead of a table of numbers, so a changed limit is
// tested against the reader and writer without editing this test.
TEST_F(PropsTest, TextAsLongAsItsBoxTakesIsReadBackWholeAfterASave)
{
    struct Case {
        ControlKind kind;
        int id;
        const char* key;
    };
    const Case cases[] = {
        {ControlKind::PushButton, 1014, "Caption"}, {ControlKind::Static, 1014, "Caption"},
        {ControlKind::Check, 1042, "ToolTips"},     {ControlKind::Radio, 1216, "Tag"},
        {ControlKind::ListCtrl, 1216, "Tag"},       {ControlKind::Thumbnail, 1176, "TotalWidth"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        auto record = skin::CreateDefaultRecord(c.kind);
        record->IDs = u"IDC_A";
        record->Rect = {1, 1, 50, 20};
        if (const skin::FieldSpec* useToolTip = skin::FindField(c.kind, "UseToolTip"))
            useToolTip->intAt(*record) = 1;  // the tool tip is written only while it is on
        QString typed;
        const bool ok = Run(c.kind, *record, [&](PropertyDialog& d) {
            QLineEdit* e = EditOf(Find(d, c.id));
            ASSERT_NE(e, nullptr);
            ASSERT_GT(e->maxLength(), 0);
            // QLineEdit allows 32767 characters unless told otherwise. A value below 1000 shows
            // that the dialog has set a limit of its own for this box.
            ASSERT_LT(e->maxLength(), 1000);
            e->setEnabled(true);
            // Digits suit the plain text boxes and the width box alike, so one filler serves each
            // row of the table.
            typed = QString(e->maxLength(), u'7');
            e->setText(typed);
            Click(d, 1);
        });
        ASSERT_TRUE(ok);
        // The record is given away here, so nothing after this line may use it. The field is
        // looked up by kind and key, which does not depend on the moved pointer.
        EXPECT_EQ(SavedAndRead(std::move(record), *skin::FindField(c.kind, c.key)), ToU16(typed));
    }
}

// A key line's value ends at a line break or a second '=' and is trimmed when read; only the
// quoted tag keeps spaces at its ends, and an image written as its file name is judged by that
// name. What the file would cut is refused on OK, the dialog staying open; the rest comes back
// from a save exactly.
TEST_F(PropsTest, TextTheSkinFileCannotKeepIsRefusedAndTheRestSurvivesASave)
{
    // A row describes either a refusal or a kept text. `refusedAs` decides which: when set, the
    // message must begin with it and `read` is not used; when null, `read` is what a save must
    // give back.
    struct Case {
        ControlKind kind;
        int id;
        const char* key;
        QString typed;
        const char* refusedAs;  // the message's opening, or null when the text is kept
        QString read;           // what a save gives back when kept
    };
    // Text beyond ASCII, written as UTF-8 bytes so that it does not depend on the source file's
    // encoding. The literal is split before the "d" because that letter is a hex digit and would
    // otherwise be read as part of the escape in front of it.
    const QString unicode = QString::fromUtf8("\xC3\x9Cn\xC3\xAF c\xC3\xB8" "d\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80");
    // The last row holds "=" and a trailing space in a folder name only. The mask is written as
    // its file name, so the text passes and comes back as "mask.bmp". In the separator row the "="
    // is in the file name itself, and the text is refused.
    const Case cases[] = {
        {ControlKind::PushButton, 1014, "Caption", QStringLiteral("x=1"), "\"Caption\" cannot hold \"=\"", {}},
        {ControlKind::Check, 1042, "ToolTips", QStringLiteral("one\ntwo"), "\"Use Tool Tips\" cannot hold \"=\"", {}},
        {ControlKind::Radio, 1216, "Tag", QStringLiteral("a=b"), "\"Tag\" cannot hold \"=\"", {}},
        {ControlKind::Static, 1014, "Caption", QStringLiteral(" padded"), "\"Caption\" cannot begin or end", {}},
        {ControlKind::ListCtrl, 1205, "HeaderSeparatorBkN", QStringLiteral("C:\\art\\sep=1.bmp"),
         "\"Separator\" cannot hold \"=\"", {}},
        {ControlKind::Radio, 1216, "Tag", QStringLiteral("  spaced  "), nullptr, QStringLiteral("  spaced  ")},
        {ControlKind::PushButton, 1014, "Caption", unicode, nullptr, unicode},
        {ControlKind::Check, 1099, "MaskBmp", QStringLiteral("C:\\a=b \\mask.bmp"), nullptr, QStringLiteral("mask.bmp")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // One fixture serves the whole loop, so messages from the row before must be cleared or
        // the count of one below would be wrong.
        prompts.messages.clear();
        auto record = skin::CreateDefaultRecord(c.kind);
        record->IDs = u"IDC_A";
        record->Rect = {1, 1, 50, 20};
        if (const skin::FieldSpec* useToolTip = skin::FindField(c.kind, "UseToolTip"))
            useToolTip->intAt(*record) = 1;
        const skin::FieldSpec& field = *skin::FindField(c.kind, c.key);
        // A copy of the text, not a reference, since it is compared with the same field after the
        // dialog has run.
        const skin::Text before = field.textAt(*record);
        bool stayedOpen = false;
        const bool ok = Run(c.kind, *record, [&](PropertyDialog& d) {
            QLineEdit* e = EditOf(Find(d, c.id));
            ASSERT_NE(e, nullptr);
            e->setEnabled(true);
            e->setText(c.typed);  // as typed or pasted
            Click(d, 1);
            stayedOpen = d.isVisible();
            // A refused OK leaves the dialog running, and Cancel ends it. That is also why Run
            // must answer false for these rows.
            if (stayedOpen)
                Click(d, 2);
        });
        if (c.refusedAs) {
            EXPECT_FALSE(ok);
            EXPECT_TRUE(stayedOpen);
            ASSERT_EQ(prompts.messages.size(), 1);
            EXPECT_TRUE(prompts.messages[0].startsWith(QString::fromUtf8(c.refusedAs))) << prompts.messages[0].toStdString();
            EXPECT_EQ(field.textAt(*record), before);
            // A refused text was not stored, so there is nothing to save and read back.
            continue;
        }
        ASSERT_TRUE(ok);
        EXPECT_TRUE(prompts.messages.isEmpty());
        EXPECT_EQ(SavedAndRead(std::move(record), field), ToU16(c.read));
    }
}

// QLineEdit::setText cuts at the box's maximum length, so the 249 limit of a caption must not
// shorten a stored text of 300 when the dialog fills its boxes. The text is shown whole, OK
// refuses it, and Cancel leaves all 300 characters in the record.
TEST_F(PropsTest, StoredOverLongTextIsShownWholeNotCut)
{
    auto record = skin::CreateDefaultRecord(ControlKind::PushButton);
    auto& pb = skin::As<ControlKind::PushButton>(*record);
    pb.Caption = std::u16string(300, u'c');
    const bool ok = Run(ControlKind::PushButton, *record, [](PropertyDialog& d) {
        EXPECT_EQ(EditOf(Find(d, 1014))->text().size(), 300);
        Click(d, 1);  // refused
        Click(d, 2);
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(pb.Caption.size(), 300u);
}

TEST_F(PropsTest, TitlesAndTheCaptionKinds)
{
    const std::pair<ControlKind, const char*> titles[] = {
        {ControlKind::PushButton, "Push Button Properties"},
        {ControlKind::Check, "Check Box Properties"},
        {ControlKind::Radio, "Radio Box Properties"},
        {ControlKind::Static, "Text Properties"},
    };
    for (const auto& [kind, title] : titles) {
        auto record = skin::CreateDefaultRecord(kind);
        // Copied out inside the driver because the title can only be read while the dialog is
        // open.
        QString seen;
        Run(kind, *record, [&](PropertyDialog& d) {
            seen = d.windowTitle();
            // Comparing two truth values tests both directions at once: the control must exist for
            // the kinds named and be absent from the others in the table.
            EXPECT_EQ(Find(d, 1017) != nullptr, kind == ControlKind::PushButton);
            EXPECT_EQ(Find(d, 1036) != nullptr, kind == ControlKind::Radio);
            EXPECT_EQ(Find(d, 1024) != nullptr, kind == ControlKind::Check || kind == ControlKind::Radio);
            Click(d, 2);
        });
        EXPECT_EQ(seen, QString::fromLatin1(title));
        EXPECT_TRUE(props::HasCaption(kind));
    }
    // Edit stands for the kinds without a caption, so a HasCaption that answered true for
    // everything would fail here.
    EXPECT_FALSE(props::HasCaption(ControlKind::Edit));
}

// --- the window dialog ---

class WindowPropsTest : public ::testing::Test {
protected:
    // Holds the queued answers and the messages shown. GoogleTest builds a new fixture for each
    // test, but within one test the queues and messages carry over from one Run to the next.
    platform::ScriptedPrompts prompts;
    // Also shared by the runs of one test: what an accepted dialog stored is what the next dialog
    // opens with, so loops set or reset the fields they depend on.
    skin::WindowRecord record;

    // Queues the driver and opens the window dialog on the fixture's record; the result is true
    // when the dialog was accepted. `others` holds the names of the other windows, which the ID
    // typed here may not repeat.
    bool Run(std::function<void(QDialog&)> driver, const QStringList& others = {})
    {
        prompts.dialogs.push_back(std::move(driver));
        return props::RunWindowProperties(nullptr, record, others, kSkinPath);
    }
    // An empty window name is refused on OK, so each test starts with a valid one.
    void SetUp() override { record.IDs = u"IDW_MAIN"; }
};

// Runs the same stored values twice, with both flags on and with both off. When off, the boxes
// show the fixed values 255, 0, 255 and 0, 0 and are greyed, although the record still holds 1, 2,
// 3 and 10, 20.
TEST_F(WindowPropsTest, ShowsTheRecordWithColourAndPointOnlyWhileTheirFlagsAreOn)
{
    struct Case {
        int useMask, resizing;
        const char* red;
        const char* green;
        const char* blue;
        const char* x;
        const char* y;
    };
    const Case cases[] = {
        {1, 1, "1", "2", "3", "10", "20"},
        {0, 0, "255", "0", "255", "0", "0"},  // the stored values are not shown while off
    };
    for (const Case& c : cases) {
        record.IsUseMaskColor = c.useMask;
        record.MaskColor = skin::MakeColour(1, 2, 3);
        record.IsResizing = c.resizing;
        record.ResizingPtX = 10;
        record.ResizingPtY = 20;
        record.BkS = u"sel.bmp";
        Run([&](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Window Properties"));
            EXPECT_EQ(EditOf(Find(d, 1008))->text(), QStringLiteral("IDW_MAIN"));
            EXPECT_EQ(EditOf(Find(d, 1107))->text(), QStringLiteral("sel.bmp"));
            const std::pair<int, const char*> boxes[] = {
                {1064, c.red}, {1065, c.green}, {1066, c.blue}, {1074, c.x}, {1075, c.y}};
            for (const auto& [id, text] : boxes) {
                EXPECT_EQ(EditOf(Find(d, id))->text(), QString::fromLatin1(text)) << id;
                // The ids split at 1070: 1064 to 1066 are the colour channels and follow the mask
                // flag, while 1074 and 1075 are the point and follow the resizing flag.
                EXPECT_EQ(Find(d, id)->isEnabled(), id < 1070 ? c.useMask != 0 : c.resizing != 0) << id;
            }
            Click(d, 2);
        });
    }
}

// Every key of the window's field table has its box: the box shows the stored value, and what
// is typed there lands in that field and no other.
TEST_F(WindowPropsTest, EveryWindowFieldRoundTripsThroughItsBox)
{
    struct Case {
        const char* key;
        int id;
        const char* shown;  // a check box: "1" ticked
        const char* typed;
    };
    const Case cases[] = {
        {"IDs", 1008, "IDW_MAIN", "IDW_OTHER"},
        {"BkN", 1000, "n.bmp", "/skins/a/n2.bmp"},
        {"BkH", 1105, "h.bmp", "h2.bmp"},
        {"BkS", 1107, "s.bmp", "C:\\skins\\s2.bmp"},
        {"BkD", 1109, "d.bmp", "d2.bmp"},
        {"BkNo", 1111, "no.bmp", "no2.bmp"},
        {"IsUseMaskColor", 1063, "1", "1"},
        {"RValue", 1064, "1", "11"},
        {"GValue", 1065, "2", "22"},
        {"BValue", 1066, "3", "33"},
        {"IsResizing", 1073, "1", "1"},
        {"ResizingPtX", 1074, "10", "101"},
        {"ResizingPtY", 1075, "20", "202"},
    };
    // Checks the case list against the field table before the dialog runs. A field that is read
    // from files but has no row here fails at once, so a newly added field cannot go untested
    // unnoticed.
    for (const skin::WindowFieldSpec& f : skin::WindowFieldTable()) {
        const bool listed = std::any_of(std::begin(cases), std::end(cases),
                                        [&](const Case& c) { return f.key == c.key; });
        EXPECT_EQ(listed, f.isRead()) << f.key;  // the echoed WindowName is no field of its own
    }
    // A window with both flags on, so that the colour and the point travel.
    const auto window = [](const char16_t* ids, const char16_t* suffix, skin::Colour mask, int x, int y) {
        skin::WindowRecord w;
        w.IDs = ids;
        w.BkN = std::u16string(u"n") + suffix;
        w.BkH = std::u16string(u"h") + suffix;
        w.BkS = std::u16string(u"s") + suffix;
        w.BkD = std::u16string(u"d") + suffix;
        w.BkNo = std::u16string(u"no") + suffix;
        w.IsUseMaskColor = w.IsResizing = 1;
        w.MaskColor = mask;
        w.ResizingPtX = x;
        w.ResizingPtY = y;
        return w;
    };
    record.CopyFieldsFrom(window(u"IDW_MAIN", u".bmp", skin::MakeColour(1, 2, 3), 10, 20));
    const bool ok = Run([&](QDialog& d) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.key);
            // The typed lookup returns null when the control is not a check box, and that picks
            // the branch. Both check boxes stay ticked, because unticking one would keep its
            // colour or point from being stored.
            if (auto* box = Find<QCheckBox>(d, c.id)) {
                EXPECT_EQ(box->isChecked(), std::string(c.shown) == "1");
                box->setChecked(std::string(c.typed) == "1");
            } else {
                EXPECT_EQ(EditOf(Find(d, c.id))->text(), QString::fromLatin1(c.shown));
                EditOf(Find(d, c.id))->setText(QString::fromLatin1(c.typed));
            }
        }
        Click(d, 1);
    });
    ASSERT_TRUE(ok);
    // The images lie in the skin's folder: their file names are kept.
    const skin::WindowRecord want = window(u"IDW_OTHER", u"2.bmp", skin::MakeColour(11, 22, 33), 101, 202);
    for (const skin::WindowFieldSpec& f : skin::WindowFieldTable())
        EXPECT_TRUE(skin::VisitField(f, record, want, [](const auto& a, const auto& b) { return a == b; })) << f.key;
}

// The two flags govern separate groups: after the first click the colour boxes are open while the
// point is still greyed.
TEST_F(WindowPropsTest, TickingEnablesTheBoxes)
{
    Run([](QDialog& d) {
        Find<QCheckBox>(d, 1063)->click();
        EXPECT_TRUE(Find(d, 1064)->isEnabled());
        EXPECT_FALSE(Find(d, 1074)->isEnabled());
        Find<QCheckBox>(d, 1073)->click();
        EXPECT_TRUE(Find(d, 1075)->isEnabled());
        Click(d, 2);
    });
}

// Picking the normal picture also fills the "no controls" picture, but only when that is empty;
// "base.bmp" stays in the second case. Unlike the state images of a button, the box shows the full
// path until OK, which stores the bare file name.
TEST_F(WindowPropsTest, BrowsingNormalFillsAnEmptyNoControlsOnly)
{
    struct Case {
        const char16_t* noControls;
        const char* wantShown;
        const char16_t* wantStored;
    };
    const Case cases[] = {
        {u"", "C:\\skins\\a\\back.bmp", u"back.bmp"},
        {u"base.bmp", "base.bmp", u"base.bmp"},
    };
    for (const Case& c : cases) {
        record.BkNo = c.noControls;
        prompts.files.push_back(QStringLiteral("C:\\skins\\a\\back.bmp"));
        Run([&](QDialog& d) {
            Click(d, 1001);
            EXPECT_EQ(EditOf(Find(d, 1000))->text(), QStringLiteral("C:\\skins\\a\\back.bmp"));
            EXPECT_EQ(EditOf(Find(d, 1111))->text(), QString::fromLatin1(c.wantShown));
            Click(d, 1);
        });
        EXPECT_EQ(record.BkN, u"back.bmp");  // stored bare
        EXPECT_EQ(record.BkNo, std::u16string(c.wantStored));
    }
}

TEST_F(WindowPropsTest, EveryImageRowBrowsesIntoItsOwnFieldAsABareName)
{
    const std::tuple<int, std::u16string skin::WindowRecord::*, const char*> rows[] = {
        {1106, &skin::WindowRecord::BkH, "/skins/demo/h.png"},
        {1108, &skin::WindowRecord::BkS, "/skins/demo/s.jpg"},
        {1110, &skin::WindowRecord::BkD, "C:\\skins\\d.bmp"},
        {1112, &skin::WindowRecord::BkNo, "/skins/demo/sub/no.bmp"},
    };
    // Answers are handed out in the order they were queued. Both loops walk the same table, so
    // each button receives the file of its own row.
    for (const auto& [button, member, chosen] : rows)
        prompts.files.push_back(QString::fromLatin1(chosen));
    Run([&](QDialog& d) {
        for (const auto& [button, member, chosen] : rows)
            Click(d, button);
        Click(d, 1);
    });
    EXPECT_EQ(record.BkH, u"h.png");
    EXPECT_EQ(record.BkS, u"s.jpg");
    EXPECT_EQ(record.BkD, u"d.bmp");
    EXPECT_EQ(record.BkNo, u"no.bmp");
    // The filling works one way only: choosing the "no controls" picture must not fill an empty
    // normal one.
    EXPECT_EQ(record.BkN, u"");
}

// Each channel is cut to its low eight bits and not capped at 255: 300 becomes 300 - 256 = 44, and
// 256 becomes 0.
TEST_F(WindowPropsTest, MaskChannelsKeepTheirLowEightBits)
{
    struct Case {
        const char* red;
        const char* green;
        const char* blue;
        skin::Colour want;
    };
    const Case cases[] = {
        {"300", "0", "255", skin::MakeColour(44, 0, 255)},
        {"256", "12", "7", skin::MakeColour(0, 12, 7)},
        {"", "1", "2", skin::MakeColour(0, 1, 2)},  // an empty box counts as 0
    };
    for (const Case& c : cases) {
        Run([&](QDialog& d) {
            Find<QCheckBox>(d, 1063)->click();
            EditOf(Find(d, 1064))->setText(QString::fromLatin1(c.red));
            EditOf(Find(d, 1065))->setText(QString::fromLatin1(c.green));
            EditOf(Find(d, 1066))->setText(QString::fromLatin1(c.blue));
            Click(d, 1);
        });
        EXPECT_EQ(record.IsUseMaskColor, 1);
        EXPECT_EQ(record.MaskColor, c.want) << c.red;
        // Each run begins by clicking the mask box. If the flag stayed on from the row before,
        // that click would untick it and the typed channels would not be stored.
        record.IsUseMaskColor = 0;
    }
}

// With both flags turned off, OK stores the flags as 0 and leaves the old colour and point in the
// record. The 1 put into the X box must be ignored, so the stored 33 remains.
TEST_F(WindowPropsTest, UntickingKeepsTheStoredColourAndPoint)
{
    record.IsUseMaskColor = 1;
    record.MaskColor = skin::MakeColour(9, 8, 7);
    record.IsResizing = 1;
    record.ResizingPtX = 33;
    record.ResizingPtY = 44;
    Run([](QDialog& d) {
        Find<QCheckBox>(d, 1063)->click();
        Find<QCheckBox>(d, 1073)->click();
        EditOf(Find(d, 1074))->setText(QStringLiteral("1"));  // typed before unticking
        Click(d, 1);
    });
    EXPECT_EQ(record.IsUseMaskColor, 0);
    EXPECT_EQ(record.MaskColor, skin::MakeColour(9, 8, 7));
    EXPECT_EQ(record.IsResizing, 0);
    EXPECT_EQ(record.ResizingPtX, 33);
    EXPECT_EQ(record.ResizingPtY, 44);
}

// The counterpart of the test before: with the flag on, the typed numbers replace the stored
// point.
TEST_F(WindowPropsTest, ResizingPointIsTakenWhileTicked)
{
    Run([](QDialog& d) {
        Find<QCheckBox>(d, 1073)->click();
        EditOf(Find(d, 1074))->setText(QStringLiteral("12345"));
        EditOf(Find(d, 1075))->setText(QStringLiteral("7"));
        Click(d, 1);
    });
    EXPECT_EQ(record.IsResizing, 1);
    EXPECT_EQ(record.ResizingPtX, 12345);
    EXPECT_EQ(record.ResizingPtY, 7);
}

TEST_F(WindowPropsTest, DuplicateOrEmptyNameIsRefusedAndTheDialogStaysOpen)
{
    struct Case {
        const char* typed;
        const char* message;
    };
    // One character over the limit of 32. The table keeps a pointer into this string, so the
    // string has to outlive the table and stay unchanged.
    static const std::string kTooLong(33, 'W');
    const Case cases[] = {
        {"IDW_OTHER", "The window is already exist, please input a new name"},
        {"", "The window name cann't be empty, please input a new name"},
        {kTooLong.c_str(), nullptr},  // over 32 characters: the length message
    };
    for (const Case& c : cases) {
        const QString typed = QString::fromLatin1(c.typed);
        prompts.messages.clear();
        // An accepted run leaves "idw_other" in the record, so the name is set back before each
        // row.
        record.IDs = u"IDW_MAIN";
        bool stayedOpen = false;
        const bool ok = Run(
            [&](QDialog& d) {
                // setText cuts at the box's maximum length. Raising it lets all 33 characters
                // arrive, so that the check on OK is what refuses them.
                EditOf(Find(d, 1008))->setMaxLength(100);
                EditOf(Find(d, 1008))->setText(typed);
                Click(d, 1);
                stayedOpen = d.isVisible();
                EditOf(Find(d, 1008))->setText(QStringLiteral("idw_other"));  // case differs: accepted
                Click(d, 1);
            },
            {QStringLiteral("IDW_OTHER")});
        EXPECT_TRUE(stayedOpen) << c.typed;
        EXPECT_TRUE(ok);
        // Two presses of OK and one message: the first was refused and the second accepted in
        // silence.
        ASSERT_EQ(prompts.messages.size(), 1);
        if (c.message)
            EXPECT_EQ(prompts.messages[0], QString::fromLatin1(c.message));
        else
            EXPECT_TRUE(prompts.messages[0].contains(QStringLiteral("32")));
        EXPECT_EQ(record.IDs, u"idw_other");
    }
}

// BkNo is empty, so the browse changes two boxes at once, and the name is edited as well. Cancel
// has to drop all three changes.
TEST_F(WindowPropsTest, CancelChangesNothing)
{
    record.BkN = u"n.bmp";
    prompts.files.push_back(QStringLiteral("/x/y.bmp"));
    const bool ok = Run([](QDialog& d) {
        Click(d, 1001);
        EditOf(Find(d, 1008))->setText(QStringLiteral("IDW_NEW"));
        Click(d, 2);
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(record.BkN, u"n.bmp");
    EXPECT_EQ(record.BkNo, u"");
    EXPECT_EQ(record.IDs, u"IDW_MAIN");
}

// --- picture file dialog and font preview ---

TEST(FilterTest, ResourceFilterBecomesQtFilters)
{
    // The resource text lists names and patterns in turn, separated by "|" and closed by "||". Qt
    // wants each pair as "name (patterns)" with ";;" between the pairs, so "Text|*.txt||" becomes
    // "Text (*.txt)".
    EXPECT_EQ(props::QtFilterFromResource(QString::fromLatin1(props::kPictureFilterResource)),
              QStringLiteral("Bmp Files (*.bmp);;JPEG Files (*.jpg *.jpeg);;Png Files (*.png);;"
                             "All Picture Files (*.bmp *.jpg *.jpeg *.png)"));
    EXPECT_EQ(props::QtFilterFromResource(QStringLiteral("Text|*.txt||")), QStringLiteral("Text (*.txt)"));
}

// Builds a small folder tree on disk for the file dialog: the skin's folder with one picture in it
// and one in a subfolder, plus a picture beside the skin's folder that the dialog must not reach.
class FileDialogTest : public ::testing::Test {
protected:
    // Removes the whole tree when the fixture is destroyed, so the tests do not delete their files
    // themselves.
    QTemporaryDir dir;
    QString root;  // the skin's folder
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        root = QDir(dir.path()).filePath(QStringLiteral("skin"));
        // Creates the skin's folder along the way, so it needs no call of its own.
        QDir().mkpath(root + QStringLiteral("/sub"));
        for (const QString& f : {root + QStringLiteral("/a.bmp"), root + QStringLiteral("/sub/b.png"),
                                 dir.path() + QStringLiteral("/outside.bmp")}) {
            QFile file(f);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }
    // The canonical form resolves symbolic links, since the temporary folder may be reached
    // through one and plain paths would then differ. It is empty for a path that does not exist,
    // so this is for use after SetUp.
    QString rootWithSeparator() const { return QFileInfo(root).canonicalFilePath() + u'/'; }
};

TEST_F(FileDialogTest, LockedToTheSkinFolderWithTheNoteAndTitle)
{
    // SetUp creates no demo.ui: the dialog takes its folder from the path and needs no such file
    // on disk.
    props::CFileDialogEx d(nullptr, root + QStringLiteral("/demo.ui"));
    EXPECT_EQ(d.rootFolder(), rootWithSeparator());
    EXPECT_EQ(QFileInfo(d.directory().absolutePath()).canonicalFilePath() + u'/', rootWithSeparator());
    EXPECT_TRUE(d.windowTitle().endsWith(QStringLiteral(" - ") + QDir::toNativeSeparators(rootWithSeparator())))
        << d.windowTitle().toStdString();
    // The lookups of child widgets further down work only with Qt's own dialog; a native one has
    // no such widgets to find or hide.
    EXPECT_TRUE(d.testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_EQ(d.nameFilters().size(), 4);

    auto* note = d.findChild<QLineEdit*>(QStringLiteral("1234"));
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isReadOnly());
    EXPECT_EQ(note->text(), QStringLiteral("The bitmaps and the ui file must in the same folder"));

    // Shown before the visibility checks, since nothing is visible earlier. The visible note
    // proves that the controls below are really hidden.
    d.show();
    EXPECT_TRUE(note->isVisible());
    // These are the names Qt gives the parts of its file dialog that lead to other folders. The
    // null check reports a part that a Qt release has renamed, where it would otherwise go
    // unchecked.
    for (const char* hidden : {"lookInCombo", "lookInLabel", "backButton", "forwardButton", "toParentButton",
                               "newFolderButton", "sidebar"}) {
        auto* w = d.findChild<QWidget*>(QString::fromLatin1(hidden));
        ASSERT_NE(w, nullptr) << hidden;
        EXPECT_FALSE(w->isVisible()) << hidden;
    }
    auto* name = d.findChild<QWidget*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    // The name box is greyed so that no path can be typed in it; a file is chosen from the list.
    EXPECT_FALSE(name->isEnabled());
}

TEST_F(FileDialogTest, TheNextDialogOpensWithTheTypeChosenLast)
{
    // The last filter is one value shared by all picture dialogs of the process. It is cleared
    // before and after, so this test neither depends on an earlier one nor affects a later one.
    props::LastPictureFilter().clear();
    {
        props::CFileDialogEx first(nullptr, root + QStringLiteral("/demo.ui"));
        EXPECT_TRUE(first.selectedNameFilter().startsWith("Bmp Files")) << "BMP before any choice";
        auto* types = first.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(types, nullptr);
        const int png = types->findText(QStringLiteral("Png Files (*.png)"));
        ASSERT_GE(png, 0);
        types->setCurrentIndex(png);
        // Setting the index from code does not emit the signals of a user's choice, so both are
        // emitted by hand to let the dialog note the new type.
        emit types->activated(png);  // as the user's choice in the list
        emit types->textActivated(types->itemText(png));
    }
    props::CFileDialogEx second(nullptr, root + QStringLiteral("/demo.ui"));
    EXPECT_EQ(second.selectedNameFilter(), QStringLiteral("Png Files (*.png)"));
    // Accepting a file keeps the type it was chosen under too.
    second.selectNameFilter(QStringLiteral("All Picture Files (*.bmp *.jpg *.jpeg *.png)"));
    second.selectFile(root + QStringLiteral("/a.bmp"));
    second.accept();
    EXPECT_EQ(props::LastPictureFilter(), QStringLiteral("All Picture Files (*.bmp *.jpg *.jpeg *.png)"));
    props::CFileDialogEx third(nullptr, root + QStringLiteral("/demo.ui"));
    EXPECT_EQ(third.selectedNameFilter(), QStringLiteral("All Picture Files (*.bmp *.jpg *.jpeg *.png)"));
    props::LastPictureFilter().clear();
}

// Entering a subfolder is allowed. Entering the parent puts the dialog back in the skin's folder
// itself, not in the subfolder it was in before.
TEST_F(FileDialogTest, GoesDownIntoSubfoldersButNeverOut)
{
    props::CFileDialogEx d(nullptr, root + QStringLiteral("/demo.ui"));
    const QString sub = root + QStringLiteral("/sub");
    d.setDirectory(sub);
    emit d.directoryEntered(sub);
    EXPECT_EQ(QFileInfo(d.directory().absolutePath()).canonicalFilePath(), QFileInfo(sub).canonicalFilePath());
    d.setDirectory(dir.path());
    emit d.directoryEntered(dir.path());  // as Backspace in the list would climb
    EXPECT_EQ(QFileInfo(d.directory().absolutePath()).canonicalFilePath() + u'/', rootWithSeparator());

    // Selected from the skin's folder, a file in a subfolder is still a valid choice and gives a
    // path.
    d.selectFile(root + QStringLiteral("/sub/b.png"));
    ASSERT_TRUE(d.chosenPath().has_value());
    EXPECT_EQ(QFileInfo(*d.chosenPath()).canonicalFilePath(),
              QFileInfo(root + QStringLiteral("/sub/b.png")).canonicalFilePath());
}

// The keys a user presses in the dialog's file list to leave a folder, each from the skin's
// folder after the one before it (Back then returns to where Backspace had climbed).
TEST_F(FileDialogTest, NavigationKeysNeverLeaveTheSkinFolder)
{
    props::CFileDialogEx d(nullptr, root + QStringLiteral("/demo.ui"));
    d.show();
    QApplication::setActiveWindow(&d);
    // Key shortcuts reach a window only while it is active, so the test waits for that; otherwise
    // a key that did nothing would pass as one that was held back.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    const auto folder = [&] {
        return (QFileInfo(d.directory().absolutePath()).canonicalFilePath() + u'/').toStdString();
    };
    struct Press {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    for (const Press& press : {Press{"Backspace", Qt::Key_Backspace, Qt::NoModifier},
                               Press{"Alt+Left", Qt::Key_Left, Qt::AltModifier},
                               Press{"Ctrl+Up", Qt::Key_Up, Qt::ControlModifier},
                               Press{"Ctrl+Shift+H", Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier}}) {
        // The dialog shows either its tree or its list, so the visible one is picked, afresh for
        // each key.
        QWidget* view = nullptr;
        for (const char* name : {"treeView", "listView"})
            if (auto* w = d.findChild<QWidget*>(QString::fromLatin1(name)); w && w->isVisible())
                view = w;
        ASSERT_NE(view, nullptr);
        view->setFocus();
        QTest::keyClick(view, press.key, press.modifiers);
        QCoreApplication::processEvents();
        EXPECT_EQ(folder(), rootWithSeparator().toStdString()) << press.name;
    }
}

// One answer is queued for two calls. The first call gets it, the second finds the queue empty and
// gives no path, and both are recorded with the skin's path.
TEST(BrowsePictureTest, AHandlerAnswersInsteadOfTheDialog)
{
    platform::ScriptedPrompts prompts;
    prompts.files.push_back(QStringLiteral("/skins/demo/x.bmp"));
    EXPECT_EQ(props::BrowsePicture(nullptr, kSkinPath), std::optional<QString>(QStringLiteral("/skins/demo/x.bmp")));
    EXPECT_EQ(props::BrowsePicture(nullptr, kSkinPath), std::nullopt);
    EXPECT_EQ(prompts.pictureRequests, (QStringList{kSkinPath, kSkinPath}));
}

TEST(FontPreviewTest, PaintsTheSampleOnWhiteInItsColour)
{
    props::CFontPreview p;
    EXPECT_EQ(props::CFontPreview::SampleText(), QStringLiteral("The quick brown fox jumps over the lazy dog"));
    EXPECT_EQ(p.previewFont(), platform::FontFromLogFont(skin::LogFont{}));
    p.resize(300, 60);
    p.SetPreviewColor(skin::MakeColour(255, 0, 0));
    skin::LogFont big = MakeFont(u"", -20);
    p.SetPreviewFont(big);
    EXPECT_EQ(p.previewFont().pixelSize(), 20);
    // Converted to a format without transparency, so that background pixels can be compared with
    // white exactly.
    const QImage img = p.grab().toImage().convertToFormat(QImage::Format_RGB32);
    int white = 0, inked = 0, other = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            // Glyph edges are red mixed with white, which keeps green and blue equal and below
            // red: an even mix is about 255, 127, 127. Counting these as ink keeps the test
            // independent of how smoothly the text is drawn.
            const QColor c = img.pixelColor(x, y);
            if (c == Qt::white)
                ++white;
            else if (c.red() > 100 && c.green() < c.red() && c.blue() < c.red() && c.green() == c.blue())
                ++inked;  // red, or red blended into white at glyph edges
            else
                ++other;
        }
    // Taken from the grabbed image and not from 300 by 60, since the grab is larger on a screen
    // with a higher pixel ratio.
    EXPECT_GT(white, img.width() * img.height() / 2);
    EXPECT_GT(inked, 20);
}

}  // namespace

// The tests create widgets, so a QApplication must exist before they run and last until they end.
// The tests written below this function run too, because each registers itself before main starts.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

namespace {

// What every ID box does with a new name: the old name kept with a message, or taken.
struct IdCase {
    // Typed into the ID box over an existing name; the control and window tests share this table.
    const char* typed;  // UTF-8
    bool taken;
};
// The refused rows each break the rule in their own way: empty, blanks only, a space inside, a
// sign, a leading digit, and an accented letter, which shows that only ASCII letters count.
const IdCase kIdCases[] = {
    {"IDC_NEW_1", true}, {"_x9", true},          {"", false},       {"   ", false},
    {"IDC BAD ID", false}, {"A&B", false},       {"1ST", false},    {"Caf\xC3\xA9", false},
};

// Builds the expected message with the typed text quoted exactly as entered, blanks included; an
// empty text gives two quotes with nothing between them.
QString Refusal(const QString& typed)
{
    return QStringLiteral("\"%1\" can't be used as a name in Resource.h: use only letters, digits and '_', not "
                          "starting with a digit.")
        .arg(typed);
}

}  // namespace

TEST_F(PropsTest, ControlIdBoxesTakeOnlyIdentifiersButKeepAStoredName)
{
    for (const ControlKind kind : {ControlKind::PushButton, ControlKind::Static, ControlKind::ListCtrl}) {
        for (const IdCase& c : kIdCases) {
            const QString typed = QString::fromUtf8(c.typed);
            SCOPED_TRACE(std::string(skin::KeywordOf(kind)) + " " + c.typed);
            prompts.messages.clear();
            auto record = skin::CreateDefaultRecord(kind);
            record->IDs = u"IDC_OLD";
            bool refusedStaysOpen = false;
            const bool ok = Run(kind, *record, [&](PropertyDialog& d) {
                auto* combo = qobject_cast<QComboBox*>(Find(d, 1013));
                ASSERT_NE(combo, nullptr);
                combo->setEditText(typed);
                Click(d, 1);
                // An accepted name has already closed the dialog, so only a refused one is checked
                // for being open and then cancelled.
                if (!c.taken) {
                    refusedStaysOpen = d.isVisible();
                    Click(d, 2);
                }
            });
            EXPECT_EQ(ok, c.taken);
            EXPECT_EQ(record->IDs, c.taken ? typed.toStdU16String() : std::u16string(u"IDC_OLD"));
            EXPECT_EQ(prompts.messages, c.taken ? QStringList() : QStringList({Refusal(typed)}));
            if (!c.taken)
                EXPECT_TRUE(refusedStaysOpen);
        }
    }
    // A name that a skin already holds passes unchanged, whatever it is.
    prompts.messages.clear();
    // The same "IDC BAD ID" is refused in the loop when typed over IDC_OLD. Here it is the stored
    // name and is not edited, so OK accepts it without a message and an old skin stays editable.
    auto record = skin::CreateDefaultRecord(ControlKind::PushButton);
    record->IDs = u"IDC BAD ID";
    EXPECT_TRUE(Run(ControlKind::PushButton, *record, [](PropertyDialog& d) { Click(d, 1); }));
    EXPECT_EQ(record->IDs, u"IDC BAD ID");
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(WindowPropsTest, TheIdTakesOnlyAnIdentifierButKeepsAStoredName)
{
    for (const IdCase& c : kIdCases) {
        if (!*c.typed)
            continue;  // an empty name has its own message
        const QString typed = QString::fromUtf8(c.typed);
        SCOPED_TRACE(c.typed);
        prompts.messages.clear();
        record.IDs = u"IDW_MAIN";
        const bool ok = Run([&](QDialog& d) {
            EditOf(Find(d, 1008))->setText(typed);
            Click(d, 1);
            if (!c.taken)
                Click(d, 2);
        });
        EXPECT_EQ(ok, c.taken);
        EXPECT_EQ(record.IDs, c.taken ? typed.toStdU16String() : std::u16string(u"IDW_MAIN"));
        EXPECT_EQ(prompts.messages, c.taken ? QStringList() : QStringList({Refusal(typed)}));
    }
    // A stored name with spaces and a sign passes OK as long as it is left unchanged.
    record.IDs = u"My Window &1";
    EXPECT_TRUE(Run([](QDialog& d) { Click(d, 1); }));
    EXPECT_EQ(record.IDs, u"My Window &1");
}

TEST_F(PropsTest, EveryDialogIsAsWideAsItsTitleAndNamesItsFieldsByTheirLabels)
{
    // A bold version of the application font stands in for the title bar's, and 80 pixels are
    // added for the buttons; a dialog narrower than that sum would cut its title.
    QFont bold = QApplication::font();
    bold.setBold(true);
    const QFontMetrics title(bold);
    for (const ControlKind kind : skin::AllControlKinds()) {
        SCOPED_TRACE(std::string(skin::KeywordOf(kind)));
        auto record = skin::CreateDefaultRecord(kind);
        Run(kind, *record, [&](PropertyDialog& d) {
            // The whole title and the caption buttons beside it.
            d.show();
            QApplication::processEvents();
            EXPECT_GE(d.width(), title.horizontalAdvance(d.windowTitle()) + 80) << d.windowTitle().toStdString();
            for (QLabel* label : d.findChildren<QLabel*>()) {
                // The buddy is the control a label belongs to. Labels without one, or without
                // text, name nothing and are skipped.
                QWidget* field = label->buddy();
                if (!field || label->text().isEmpty())
                    continue;
                // The name (a drop-down list's name is its value on this desktop, so there the
                // "labelled by" relation carries the label).
                EXPECT_TRUE(field->accessibleName().contains(platform::LabelName(label->text())))
                    << label->text().toStdString() << " -> " << field->accessibleName().toStdString();
                QAccessibleInterface* a = QAccessible::queryAccessibleInterface(field);
                ASSERT_NE(a, nullptr);
                bool labelled = false;
                // Asks the control which objects label it and looks for this very label, so a
                // relation to some other label does not count.
                for (const auto& [other, relation] : a->relations(QAccessible::Label))
                    labelled = labelled || other->object() == label;
                EXPECT_TRUE(labelled) << label->text().toStdString();
            }
            // Every box of the dialog has a name, none is left for a screen reader to guess.
            for (QWidget* field : d.findChildren<QWidget*>()) {
                const bool box = qobject_cast<QLineEdit*>(field) || qobject_cast<QComboBox*>(field);
                // Skips the line edit inside an editable list, whose name is checked on the list
                // itself, and unnamed inner widgets, since the dialog's own controls carry their
                // id as object name.
                if (!box || qobject_cast<QComboBox*>(field->parentWidget()) || field->objectName().isEmpty())
                    continue;
                EXPECT_FALSE(field->accessibleName().isEmpty()) << field->objectName().toStdString();
            }
            QAccessibleInterface* id = QAccessible::queryAccessibleInterface(Find(d, 1013));
            EXPECT_EQ(id->text(QAccessible::Name), QStringLiteral("ID"));  // an editable list names itself
            Click(d, 2);
        });
    }
}
