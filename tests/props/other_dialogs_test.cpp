// The property dialogs of the kinds without a caption, driven through scripted prompts: every
// dialog copies its fields in and back, and each dialog's own rules hold.

#include "props/dialogs.h"
#include "props_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace props_testing;

// --- copying in and back, one table for the fifteen kinds ---

struct KindCase {
    // The kind is also the key under which FindField looks up each name in `controls`, so the
    // names have to be spelled as this kind spells them: the edit has "IsUpperCase", the combo box
    // "IsUppercase".
    ControlKind kind;
    // Compared in full with the window title. For the scroll bar it is the title that goes with a
    // non-zero ReservedFlag; a record with 0 there would open as "Scroll Bar Properties".
    const char* title;
    // Pairs of control id and field name. The order counts, because the copy test edits the
    // controls in this order and an edit can enable, disable or empty controls that come later.
    std::vector<Bound> controls;
    // Makes the record one the dialog can show unchanged (a few fields exclude each other).
    std::function<void(skin::ControlRecord&)> fixup = nullptr;
};

// Shared by the edit and the rich edit. The records start with IsMultiline 1 and IsPassword 0, so
// the password box starts out disabled. Unticking IsMultiline near the end frees it, and only then
// can IsPassword, the last entry, be clicked. With the two swapped, the password box would still
// be disabled at its turn and be skipped.
const std::vector<Bound> kEditControls = {
    {1013, "IDs"}, {1019, "HorAligMode"}, {1020, "HorAlig"}, {1022, "VerAlig"}, {1216, "Tag"},
    {1188, "IsVisible"}, {1189, "IsDisabled"}, {1076, "IsTabStop"}, {1004, "IsNumber"}, {1192, "IsHScroll"},
    {1002, "IsAutoHScroll"}, {1193, "IsVScroll"}, {1085, "IsAutoVScroll"}, {1006, "IsUpperCase"},
    {1007, "IsLowerCase"}, {1005, "IsReadOnly"}, {1194, "IsWantReturn"},
    // Last, so that their rules act on boxes already edited.
    {1077, "IsMultiline"}, {1003, "IsPassword"},
};

// The part both slider kinds have in common. The extended slider's row adds ExtendedStyle and
// UseToolTip through With; the plain slider hides those two controls, which
// SliderHidesWhatOnlyTheExtendedSliderShows checks.
const std::vector<Bound> kSliderControls = {
    {1013, "IDs"}, {1033, "IsVertical"}, {1009, "ThumbN"}, {1129, "ThumbH"}, {1131, "ThumbS"}, {1132, "ThumbD"},
    {1188, "IsVisible"}, {1189, "IsDisabled"}, {1040, "IsUseMark"},
};

// The whole editable content of the hot key and IP address dialogs.
const std::vector<Bound> kThreeFields = {{1013, "IDs"}, {1188, "IsVisible"}, {1189, "IsDisabled"}};

// Needed because NonDefaultRecord is asked for int fields at 1, which would tick both Multiline
// and Password. The dialog never shows that pair, so the first comparison of controls with the
// record would fail before any edit was made.
void SeveralLinesNoPassword(skin::ControlRecord& r)
{
    // The cast is unchecked, so this fixup may only stand in rows whose record is an EditRecord,
    // which here means Edit and RichEdit.
    auto& e = static_cast<skin::EditRecord&>(r);
    e.IsMultiline = 1;
    e.IsPassword = 0;
}

std::vector<KindCase> OtherCases()
{
    // Control ids have a meaning only within one dialog: 1000 is ComboStyle in the combo box,
    // HeaderBkN in the list control and BkN in the scroll bar. A row copied to another kind
    // therefore needs its ids and names checked again as pairs.
    return {
        {ControlKind::Edit, "Edit Properties", kEditControls, SeveralLinesNoPassword},
        {ControlKind::RichEdit, "Rich Edit Properties", kEditControls, SeveralLinesNoPassword},
        {ControlKind::ComboBox, "Combo box Properties",
         {{1013, "IDs"}, {1020, "HorAlig"}, {1022, "VerAlig"}, {1000, "ComboStyle"}, {1037, "DropListHeight"},
          {1038, "BtnWidth"}, {1216, "Tag"}, {1188, "IsVisible"}, {1189, "IsDisabled"}, {1076, "IsTabStop"},
          {1001, "IsSort"}, {1193, "IsVScroll"}, {1002, "IsAutoHScroll"}, {1195, "IsDisableNoScroll"},
          {1006, "IsUppercase"}, {1007, "IsLowercase"}}},
        {ControlKind::Progress, "Progress Properties",
         {{1013, "IDs"}, {1020, "HorAlig"}, {1022, "VerAlig"}, {1009, "Thumb"}, {1188, "IsVisible"},
          {1189, "IsDisabled"}, {1034, "IsShowText"}, {1035, "IsVertical"}}},
        {ControlKind::Slider, "Slider Properties", kSliderControls},
        {ControlKind::SliderEx, "Extended Slider Properties",
         With(kSliderControls, {{1217, "ExtendedStyle"}, {1041, "UseToolTip"}})},
        {ControlKind::Spin, "Spin Properties",
         {{1013, "IDs"}, {1033, "IsVertical"}, {1202, "Alignment"}, {1188, "IsVisible"}, {1189, "IsDisabled"},
          {1076, "IsTabStop"}, {1196, "IsAutoBuddy"}, {1197, "IsSetBuddyInt"}, {1198, "IsNoThousands"},
          {1199, "IsWrap"}, {1200, "IsArrowKeys"}, {1201, "IsHotTrack"}}},
        {ControlKind::HotKey, "Hot Key Properties", kThreeFields},
        {ControlKind::IpAddress, "IP Address Properties", kThreeFields},
        {ControlKind::ListCtrl, "List Control Properties",
         {{1013, "IDs"}, {1087, "ListStyle"}, {1088, "ListAlign"}, {1089, "ListSort"}, {1090, "IsSingleSel"},
          {1091, "IsAutoArrange"}, {1092, "IsNoLabelWrap"}, {1093, "IsEditLabels"}, {1094, "IsNoScroll"},
          {1096, "IsNoHeader"}, {1097, "IsNoSortHeader"}, {1098, "IsShowSelAlways"}, {1188, "IsVisible"},
          {1189, "IsDisabled"}, {1076, "IsTabStop"}, {1000, "HeaderBkN"}, {1105, "HeaderBkH"},
          {1107, "HeaderBkS"}, {1109, "HeaderBkD"}, {1205, "HeaderSeparatorBkN"}, {1216, "Tag"}}},
        {ControlKind::TreeCtrl, "Tree Control Properties",
         {{1013, "IDs"}, {1113, "IsHasButtons"}, {1114, "IsHasLines"}, {1115, "IsLineAtRoot"},
          {1116, "IsEditLabels"}, {1117, "IsDisDragDrop"}, {1118, "IsShowSelAlways"}, {1119, "IsCheckBoxed"},
          {1120, "IsFullRowSel"}, {1121, "IsInfoTip"}, {1122, "IsScroll"}, {1123, "IsTooltips"},
          {1124, "IsNonEvenHeight"}, {1125, "IsTrackSel"}, {1126, "IsSingleExpand"}, {1188, "IsVisible"},
          {1189, "IsDisabled"}, {1076, "IsTabStop"}}},
        {ControlKind::ScrollBarEx, "Extended Scroll Bar Properties",
         {{1013, "IDs"}, {1000, "BkN"}, {1105, "BkH"}, {1107, "BkS"}, {1109, "BkD"}, {1009, "ThumbN"},
          {1129, "ThumbH"}, {1131, "ThumbS"}, {1132, "ThumbD"}, {1136, "LTUPx"}, {1137, "LTUPy"},
          {1138, "RTDNx"}, {1139, "RTDNy"}, {1188, "IsVisible"}, {1189, "IsDisabled"}, {1035, "IsVertical"}}},
        {ControlKind::Thumbnail, "Thumbnail Properties",
         {{1013, "IDs"}, {1170, "ThmBkN"}, {1171, "ThmBkH"}, {1172, "ThmBkS"}, {1176, "TotalWidth"},
          {1177, "TotalHeight"}, {1178, "ThmRectLeftN"}, {1179, "ThmRectTopN"}, {1180, "ThmRectRightN"},
          {1181, "ThmRectBottomN"}, {1182, "ThmRectLeftH"}, {1183, "ThmRectTopH"}, {1184, "ThmRectRightH"},
          {1185, "ThmRectBottomH"}, {1207, "LblRectLeftN"}, {1208, "LblRectTopN"}, {1209, "LblRectRightN"},
          {1210, "LblRectBottomN"}, {1211, "LblRectLeftH"}, {1212, "LblRectTopH"}, {1213, "LblRectRightH"},
          {1214, "LblRectBottomH"}, {1188, "IsVisible"}, {1189, "IsDisabled"}, {1076, "IsTabStop"},
          {1215, "IsListStyle"}}},
        {ControlKind::TreeList, "Tree List Control Properties",
         {{1013, "IDs"}, {1188, "IsVisible"}, {1189, "IsDisabled"}, {1076, "IsTabStop"},
          {1219, "IsVariableItemHeight"}}},
        {ControlKind::HtmlCtrl, "Html Control Properties",
         {{1013, "IDs"}, {1188, "IsVisible"}, {1189, "IsDisabled"}, {1220, "IsHideBorder"},
          {1221, "IsHideScrollBar"}, {1223, "IsHideContextMenu"}}},
    };
}

class OtherDialogsTest : public PropsTest {};

// What `w` shows, in the field's own terms (every list here maps index to value directly).
std::string Shown(QWidget* w)
{
    // EditOf has to give null for check boxes and lists, or the branches below would never be
    // reached.
    if (QLineEdit* e = EditOf(w))
        return e->text().toStdString();
    // A box knows only two states, so a flag stored as 5 would read "1" here and not match its
    // record. The copy test keeps to flags of 0 and 1 for that reason.
    if (auto* box = qobject_cast<QCheckBox*>(w))
        return box->isChecked() ? "1" : "0";
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return std::to_string(combo->currentIndex());
    // A control of some other type matches no int field, so the comparison fails; if the text gets
    // as far as SetShown, std::stoi throws on it.
    return "?";
}

// The way back from Shown: it writes the shown text into the field `f` describes. Ticked box, "1",
// int 1; third list item, "2", int 2. An int field needs text that starts with a number, since
// std::stoi throws otherwise.
void SetShown(const skin::FieldSpec& f, skin::ControlRecord& r, const std::string& shown)
{
    if (f.isText())
        f.textAt(r) = ToU16(QString::fromStdString(shown));
    else
        f.intAt(r) = std::stoi(shown);
}

TEST_F(OtherDialogsTest, EveryDialogShowsItsFieldsAndCopiesEveryEditBack)
{
    // For each kind the expected record is built from what the dialog shows just before OK, not
    // from the edits that were made. That way the dialog's own rules may change other controls on
    // the way: unticking Multiline also empties VerAlig, and the empty text is then what must be
    // stored.
    for (const KindCase& c : OtherCases()) {
        SCOPED_TRACE(std::string(skin::KeywordOf(c.kind)));
        // Int fields at 1: an item of every list, and not the refused "Simple" combo type.
        auto record = NonDefaultRecord(c.kind, 1);
        if (c.fixup)
            c.fixup(*record);
        // Cloned after the fixup and before the dialog opens. Fields without a listed control keep
        // this value in `want`, so a dialog that changes one of them on OK fails the final
        // comparison.
        auto want = skin::CloneRecord(*record);
        QString title;
        const bool ok = Run(c.kind, *record, [&](PropertyDialog& d) {
            title = d.windowTitle();
            // Everything shows what the record holds ...
            for (const Bound& b : c.controls) {
                const skin::FieldSpec* f = skin::FindField(c.kind, b.key);
                // A failed ASSERT leaves only this lambda, not the test: OK is then not pressed,
                // and the checks after Run still take place.
                ASSERT_NE(f, nullptr) << b.key;
                QWidget* w = Find(d, b.id);
                ASSERT_NE(w, nullptr) << b.id;
                EXPECT_EQ(Shown(w), Show(*f, *record)) << b.key;
            }
            // ... then every control a user can reach is changed, and what the dialog shows at
            // the end (its rules included) is what OK must store.
            for (const Bound& b : c.controls) {
                QWidget* w = Find(d, b.id);
                // Asked at each control's own turn, not once beforehand, because earlier edits in
                // the same loop can switch a control on or off. A disabled or hidden control is
                // left alone here but still read back below.
                if (!w->isEnabled() || w->isHidden())
                    continue;
                const skin::FieldSpec* f = skin::FindField(c.kind, b.key);
                // NumText fields get "77", short enough even for DropListHeight with its limit of
                // 3; other texts get "new_" and the field's name, such as "new_IDs", so that two
                // swapped fields show up. A list goes to its last item, or to the first if it is
                // already there. ComboStyle opens at 1 and has an item 2, so this never picks the
                // refused item 0.
                if (QLineEdit* e = EditOf(w))
                    e->setText(f->type == skin::FieldType::NumText ? QStringLiteral("77")
                                                                   : QStringLiteral("new_") + b.key);
                else if (auto* box = qobject_cast<QCheckBox*>(w))
                    box->click();
                else if (auto* combo = qobject_cast<QComboBox*>(w))
                    combo->setCurrentIndex(combo->currentIndex() == combo->count() - 1 ? 0 : combo->count() - 1);
            }
            // A separate pass once the edits are finished: reading each control right after its
            // own edit would miss what later rules did to it.
            for (const Bound& b : c.controls)
                SetShown(*skin::FindField(c.kind, b.key), *want, Shown(Find(d, b.id)));
            Click(d, 1);
        });
        EXPECT_TRUE(ok);
        EXPECT_EQ(title, QString::fromLatin1(c.title));
        ExpectSameFields(c.kind, *record, *want);
        // Any message means the dialog refused something, such as a text over its limit, and so
        // the edits did not go through as intended.
        EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(u'\n').toStdString();
    }
}

TEST_F(OtherDialogsTest, EveryKindHasADialog)
{
    // Goes beyond the fifteen kinds of the table: a kind that AllControlKinds lists but that has
    // no dialog fails here under its keyword.
    for (ControlKind kind : skin::AllControlKinds())
        EXPECT_TRUE(props::HasPropertyDialog(kind)) << skin::KeywordOf(kind);
}

// --- edit and rich edit ---

TEST_F(OtherDialogsTest, PasswordAndMultilineExcludeEachOther)
{
    auto record = skin::CreateDefaultRecord(ControlKind::Edit);
    auto& e = static_cast<skin::EditRecord&>(*record);
    e.VerAlig = u"12";
    e.IsHScroll = 1;  // a single-line edit cannot keep its scroll bars
    Run(ControlKind::Edit, *record, [](PropertyDialog& d) {
        auto* multiline = Find<QCheckBox>(d, 1077);
        auto* password = Find<QCheckBox>(d, 1003);
        // Single line: the password box is free, the several-line controls are not.
        EXPECT_TRUE(password->isEnabled());
        // The automatic vertical scroll box and the two scroll bar boxes. IsHScroll was stored as
        // 1, so its box shows that the rule for a single line already acts when the dialog opens,
        // not only on a click.
        for (int id : {1085, 1192, 1193}) {
            EXPECT_FALSE(Find(d, id)->isEnabled()) << id;
            EXPECT_FALSE(Find<QCheckBox>(d, id)->isChecked()) << id;
        }
        // The record holds "12" here, but a single-line edit shows an empty, disabled offset. The
        // dialog has to remember the stored text, because it comes back once Multiline is ticked.
        EXPECT_FALSE(Find(d, 1022)->isEnabled());
        EXPECT_EQ(EditOf(Find(d, 1022))->text(), QString());

        password->click();
        EXPECT_FALSE(multiline->isChecked());
        EXPECT_FALSE(multiline->isEnabled());
        multiline->click();  // a disabled box does not take the click
        EXPECT_FALSE(multiline->isChecked());

        // Password has to go first: while it is ticked, Multiline is disabled and cannot be
        // reached. From here on the roles are reversed, and Multiline locks Password.
        password->click();
        EXPECT_TRUE(multiline->isEnabled());
        multiline->click();
        EXPECT_TRUE(multiline->isChecked());
        EXPECT_FALSE(password->isChecked());
        EXPECT_FALSE(password->isEnabled());
        for (int id : {1085, 1192, 1193, 1022})
            EXPECT_TRUE(Find(d, id)->isEnabled()) << id;
        EXPECT_EQ(EditOf(Find(d, 1022))->text(), QStringLiteral("12"));  // the stored offset again
        Click(d, 1);
    });
    EXPECT_EQ(e.IsMultiline, 1);
    EXPECT_EQ(e.IsPassword, 0);
    // The box was unticked at opening, and enabling it again does not bring the stored 1 back. The
    // vertical offset differs in this: its text does return.
    EXPECT_EQ(e.IsHScroll, 0);
    EXPECT_EQ(e.VerAlig, u"12");
}

TEST_F(OtherDialogsTest, UntickingMultilineEmptiesTheVerticalOffset)
{
    struct Case {
        const char* name;
        bool tickAgain;
        const char16_t* want;
    };
    // Both cases start from a stored "12" and type "34". Unticking stores an empty text, so
    // neither number survives; ticking again brings "34" back, which shows that the dialog
    // remembers the text at the moment of unticking and not the one it opened with.
    const Case cases[] = {
        {"unticked", false, u""},
        {"unticked and ticked again", true, u"34"},  // the typed offset comes back
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto record = skin::CreateDefaultRecord(ControlKind::Edit);
        auto& e = static_cast<skin::EditRecord&>(*record);
        e.IsMultiline = 1;
        e.IsAutoVScroll = 1;
        e.IsVScroll = 1;
        e.VerAlig = u"12";
        Run(ControlKind::Edit, *record, [&](PropertyDialog& d) {
            EXPECT_EQ(EditOf(Find(d, 1022))->text(), QStringLiteral("12"));
            EditOf(Find(d, 1022))->setText(QStringLiteral("34"));
            Click(d, 1077);
            EXPECT_EQ(EditOf(Find(d, 1022))->text(), QString());
            if (c.tickAgain)
                Click(d, 1077);
            Click(d, 1);
        });
        EXPECT_EQ(e.VerAlig, std::u16string(c.want));
        EXPECT_EQ(e.IsAutoVScroll, 0);  // unticked with Multiline; ticking it again does not restore it
        EXPECT_EQ(e.IsVScroll, 0);
        EXPECT_EQ(e.IsMultiline, c.tickAgain ? 1 : 0);
    }
}

TEST_F(OtherDialogsTest, EditAlignmentListShowsLeftForUnknownModes)
{
    // OK stores the item shown, so merely opening and confirming the dialog rewrites an unknown
    // mode: a stored 99 shows "Left" and comes back as 0.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {-1, 0}, {99, 0}};  // stored, item
    for (const auto& [stored, item] : cases) {
        SCOPED_TRACE(stored);
        auto record = skin::CreateDefaultRecord(ControlKind::Edit);
        auto& e = static_cast<skin::EditRecord&>(*record);
        e.HorAligMode = stored;
        Run(ControlKind::Edit, *record, [&](PropertyDialog& d) {
            auto* list = Find<QComboBox>(d, 1019);
            EXPECT_EQ(list->currentIndex(), item);
            // The outer parentheses are needed: the preprocessor does not treat braces as grouping
            // and would split the macro's arguments at the commas of the list.
            EXPECT_EQ(list->itemText(item), (QStringList{"Left", "Centered", "Right"}[item]));
            Click(d, 1);
        });
        EXPECT_EQ(e.HorAligMode, item);
    }
}

TEST_F(OtherDialogsTest, KindDecidesTheAlignmentAndDisableNoScrollControls)
{
    for (ControlKind kind : {ControlKind::Edit, ControlKind::RichEdit}) {
        const bool rich = kind == ControlKind::RichEdit;
        SCOPED_TRACE(rich ? "RICHEDIT" : "EDIT");
        auto record = skin::CreateDefaultRecord(kind);
        auto& e = static_cast<skin::EditRecord&>(*record);
        // Set for both kinds, so that the plain edit has a value to lose. Its box shows unticked
        // and disabled although the record holds 1, and OK must leave that 1 alone; writing the
        // box back would turn it into 0.
        e.IsDisableNoScrollEdit = 1;
        Run(kind, *record, [&](PropertyDialog& d) {
            EXPECT_EQ(Find(d, 1019)->isEnabled(), !rich);
            EXPECT_EQ(Find(d, 1020)->isEnabled(), !rich);
            EXPECT_TRUE(Find(d, 1021)->isHidden());
            auto* noScroll = Find<QCheckBox>(d, 1195);
            EXPECT_EQ(noScroll->isEnabled(), rich);
            EXPECT_EQ(noScroll->isChecked(), rich);  // copied in only for the rich edit
            if (rich)
                noScroll->click();
            Click(d, 1);
        });
        EXPECT_EQ(e.IsDisableNoScrollEdit, rich ? 0 : 1);
    }
}

// --- combo box ---

TEST_F(OtherDialogsTest, SimpleComboTypeIsRefusedAndDropdownStored)
{
    const QString refusal = QStringLiteral("Tavrisk don't support \"Simple type\" of the combo box now");
    struct Case {
        int stored;
        int pick;  // -1: the user picks nothing
        int messages;
        int want;
    };
    // Item 0 is the refused type, and both ways to reach it, a stored 0 and a pick of 0, end at
    // item 1 with one message. The stored 7 also ends at item 1 but without a message, as it is
    // merely unknown.
    const Case cases[] = {
        {0, -1, 1, 1},  // refused as soon as the dialog opens
        {2, 0, 1, 1},   // refused when picked
        {2, -1, 0, 2},
        {7, -1, 0, 1},  // an unknown style shows "Dropdown"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // The recorded messages pile up over the loop, and the count below is meant for one case
        // only.
        prompts.messages.clear();
        auto record = skin::CreateDefaultRecord(ControlKind::ComboBox);
        auto& cb = static_cast<skin::ComboBoxRecord&>(*record);
        cb.ComboStyle = c.stored;
        Run(ControlKind::ComboBox, *record, [&](PropertyDialog& d) {
            auto* type = Find<QComboBox>(d, 1000);
            if (c.pick >= 0)
                type->setCurrentIndex(c.pick);
            // Checked before OK: the refusal has to move the list off item 0 at once, not when the
            // dialog closes.
            EXPECT_NE(type->currentIndex(), 0);
            EXPECT_TRUE(Find(d, 1038)->isEnabled());
            Click(d, 1);
        });
        EXPECT_EQ(cb.ComboStyle, c.want);
        // ASSERT rather than EXPECT, because the text check below reads element 0 and must not run
        // on an empty list.
        ASSERT_EQ(prompts.messages.size(), c.messages);
        if (c.messages)
            EXPECT_EQ(prompts.messages[0], refusal);
    }
}

TEST_F(OtherDialogsTest, ComboAndProgressShowOffsetsUnderTheirAlignmentNames)
{
    for (ControlKind kind : {ControlKind::ComboBox, ControlKind::Progress}) {
        SCOPED_TRACE(std::string(skin::KeywordOf(kind)));
        auto record = skin::CreateDefaultRecord(kind);
        Run(kind, *record, [](PropertyDialog& d) {
            for (int list : {1019, 1021}) {
                ASSERT_NE(Find(d, list), nullptr) << list;
                EXPECT_TRUE(Find(d, list)->isHidden()) << list;
            }
            QStringList labels;
            // Filters on visibility because labels that belong to hidden controls may still exist
            // in the dialog with their text. A widget counts as visible only while its window is
            // shown, so this works only inside the callback.
            for (QLabel* l : d.findChildren<QLabel*>())
                if (l->isVisible())
                    labels << l->text();
            EXPECT_TRUE(labels.contains(QStringLiteral("Horizontal alignment")));
            EXPECT_TRUE(labels.contains(QStringLiteral("Vertical alignment")));
            EXPECT_TRUE(Find(d, 1020)->isVisible());
            EXPECT_TRUE(Find(d, 1022)->isVisible());
            Click(d, 2);
        });
    }
}

// --- fonts ---

TEST_F(OtherDialogsTest, FontButtonReplacesTheNormalFont)
{
    const skin::LogFont stored = MakeFont(u"Stored", -10);
    for (ControlKind kind : {ControlKind::Edit, ControlKind::ComboBox, ControlKind::Progress}) {
        for (bool choose : {true, false}) {
            SCOPED_TRACE(std::string(skin::KeywordOf(kind)) + (choose ? " chosen" : " cancelled"));
            auto record = skin::CreateDefaultRecord(kind);
            const skin::FieldSpec* font = skin::FindField(kind, "FontN");
            font->fontAt(*record) = stored;
            QFont chosen(QStringLiteral("Chosen Face"));
            chosen.setPixelSize(15);
            // One answer is queued for the one font prompt of each run. An answer left over would
            // be handed to the next run and shift the results after it.
            prompts.fonts.push_back(choose ? std::optional<QFont>(chosen) : std::nullopt);
            Run(kind, *record, [](PropertyDialog& d) {
                Click(d, 1026);
                Click(d, 1);
            });
            EXPECT_EQ(font->fontAt(*record).faceName(), choose ? u"Chosen Face" : u"Stored");
            // Heights are stored negative for a size in pixels, so the chosen 15 pixels become
            // -15. A cancelled prompt must leave both the name and the -10 untouched.
            EXPECT_EQ(font->fontAt(*record).height(), choose ? -15 : -10);
        }
    }
}

// --- sliders and spin ---

TEST_F(OtherDialogsTest, SliderHidesWhatOnlyTheExtendedSliderShows)
{
    for (ControlKind kind : {ControlKind::Slider, ControlKind::SliderEx}) {
        const bool extended = kind == ControlKind::SliderEx;
        SCOPED_TRACE(std::string(skin::KeywordOf(kind)));
        auto record = skin::CreateDefaultRecord(kind);
        // Both slider kinds share this record type, so a plain slider also carries the two
        // extended values. Its dialog hides them, and they must pass through OK unchanged: 1 and 2
        // stay 1 and 2.
        auto& s = static_cast<skin::SliderRecord&>(*record);
        s.UseToolTip = 1;
        s.ExtendedStyle = 2;
        Run(kind, *record, [&](PropertyDialog& d) {
            for (int id : {1041, 1217, 1218}) {
                ASSERT_NE(Find(d, id), nullptr) << id;
                EXPECT_EQ(Find(d, id)->isVisible(), extended) << id;
            }
            EXPECT_EQ(Find<QLabel>(d, 1218)->text(), QStringLiteral("Extended Style:"));
            EXPECT_TRUE(Find<QCheckBox>(d, 1041)->isChecked());  // copied in for both kinds
            if (extended) {
                EXPECT_EQ(Find<QComboBox>(d, 1217)->currentIndex(), 2);
                Find<QComboBox>(d, 1217)->setCurrentIndex(1);
                Find<QCheckBox>(d, 1041)->click();
            }
            Click(d, 1);
        });
        // A SLIDER keeps both values as stored.
        EXPECT_EQ(s.UseToolTip, extended ? 0 : 1);
        EXPECT_EQ(s.ExtendedStyle, extended ? 1 : 2);
    }
}

TEST_F(OtherDialogsTest, OrientationListShowsVerticalForAnySetFlag)
{
    for (ControlKind kind : {ControlKind::Slider, ControlKind::SliderEx, ControlKind::Spin}) {
        // The list has two items, so a stored 5 shows "Vertical" and OK writes the item's index,
        // 1, in its place, even if the user touched nothing.
        const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {5, 1}};  // stored, item and stored after OK
        for (const auto& [stored, item] : cases) {
            SCOPED_TRACE(std::string(skin::KeywordOf(kind)) + " " + std::to_string(stored));
            auto record = skin::CreateDefaultRecord(kind);
            const skin::FieldSpec* vertical = skin::FindField(kind, "IsVertical");
            vertical->intAt(*record) = stored;
            Run(kind, *record, [&](PropertyDialog& d) {
                auto* list = Find<QComboBox>(d, 1033);
                EXPECT_EQ(list->currentIndex(), item);
                EXPECT_EQ(list->currentText(), item ? QStringLiteral("Vertical") : QStringLiteral("Horizontal"));
                Click(d, 1);
            });
            EXPECT_EQ(vertical->intAt(*record), item);
        }
    }
}

// --- scroll bar, thumbnail, hot key and IP address ---

TEST_F(OtherDialogsTest, ScrollBarTitleFollowsTheReservedFlagWhichIsNeverWritten)
{
    // Any non-zero flag gives the extended title, so the 3 behaves like the 1. The 3 also shows
    // that OK does not reduce the flag to 0 or 1.
    const std::pair<int, const char*> cases[] = {
        {1, "Extended Scroll Bar Properties"}, {0, "Scroll Bar Properties"}, {3, "Extended Scroll Bar Properties"}};
    for (const auto& [flag, title] : cases) {
        auto record = skin::CreateDefaultRecord(ControlKind::ScrollBarEx);
        auto& sb = static_cast<skin::ScrollBarExRecord&>(*record);
        sb.ReservedFlag = flag;
        QString seen;
        Run(ControlKind::ScrollBarEx, *record, [&](PropertyDialog& d) {
            seen = d.windowTitle();
            Click(d, 1);
        });
        EXPECT_EQ(seen, QString::fromLatin1(title));
        EXPECT_EQ(sb.ReservedFlag, flag);
    }
}

TEST_F(OtherDialogsTest, ListStyleEmptiesTheWidthAndUntickingRefills140)
{
    auto record = skin::CreateDefaultRecord(ControlKind::Thumbnail);
    auto& th = static_cast<skin::ThumbnailRecord&>(*record);
    // List style together with a width is a state the dialog's own rule would not produce, since
    // ticking the box empties the width. Here it tells whether opening the dialog applies the
    // rule: 200 must still be shown.
    th.IsListStyle = 1;
    th.TotalWidth = u"200";
    th.ThmBkN = u"old.bmp";
    Run(ControlKind::Thumbnail, *record, [](PropertyDialog& d) {
        QLineEdit* width = EditOf(Find(d, 1176));
        // Opening applies no rule.
        EXPECT_TRUE(width->isEnabled());
        EXPECT_EQ(width->text(), QStringLiteral("200"));
        EXPECT_TRUE(Find(d, 1026)->isHidden());
        EditOf(Find(d, 1170))->setText(QStringLiteral("typed.bmp"));
        Click(d, 1215);  // unticked
        EXPECT_TRUE(width->isEnabled());
        // Unticking fills in the fixed 140 and does not keep the 200 that was there. The path
        // typed before the click must not be reset along with it.
        EXPECT_EQ(width->text(), QStringLiteral("140"));
        EXPECT_EQ(EditOf(Find(d, 1170))->text(), QStringLiteral("typed.bmp"));
        Click(d, 1);
    });
    EXPECT_EQ(th.IsListStyle, 0);
    EXPECT_EQ(th.TotalWidth, u"140");
    EXPECT_EQ(th.ThmBkN, u"typed.bmp");

    // Goes on with the record the first run stored, list style 0 and width 140, so this covers the
    // opposite direction. The disabled width field is still written: the record ends with an empty
    // width.
    Run(ControlKind::Thumbnail, *record, [](PropertyDialog& d) {
        Click(d, 1215);  // ticked
        EXPECT_FALSE(Find(d, 1176)->isEnabled());
        EXPECT_EQ(EditOf(Find(d, 1176))->text(), QString());
        Click(d, 1);
    });
    EXPECT_EQ(th.IsListStyle, 1);
    EXPECT_EQ(th.TotalWidth, u"");
}

TEST_F(OtherDialogsTest, HotKeyAndIpAddressChangeOnlyTheirThreeFields)
{
    for (ControlKind kind : {ControlKind::HotKey, ControlKind::IpAddress}) {
        SCOPED_TRACE(std::string(skin::KeywordOf(kind)));
        auto record = NonDefaultRecord(kind);
        auto want = skin::CloneRecord(*record);
        Run(kind, *record, [](PropertyDialog& d) {
            ASSERT_NE(Find(d, 1026), nullptr);
            EXPECT_TRUE(Find(d, 1026)->isHidden());
            Find<QAbstractButton>(d, 1026)->click();  // even clicked, it does nothing
            EditOf(Find(d, 1013))->setText(QStringLiteral("IDC_NEW"));
            Click(d, 1188);
            Click(d, 1189);
            Click(d, 1);
        });
        want->IDs = u"IDC_NEW";
        // A click on a check box leaves 0 or 1, and so does the logical not: 0 becomes 1, and any
        // other value becomes 0.
        want->IsVisible = !want->IsVisible;
        want->IsDisabled = !want->IsDisabled;
        ExpectSameFields(kind, *record, *want);  // FontN and Rect as stored
        EXPECT_TRUE(prompts.fonts.empty() && prompts.messages.isEmpty());
    }
}

// --- images ---

TEST_F(OtherDialogsTest, BrowsersStoreTheFullPath)
{
    struct Case {
        ControlKind kind;
        int button;
        const char* key;
    };
    // The buttons' ids, too, are valid for one dialog only: 1001 opens the picture browser in the
    // progress dialog but is the IsSort box in the combo box.
    const Case cases[] = {
        {ControlKind::Progress, 1001, "Thumb"},
        {ControlKind::Slider, 1106, "ThumbH"},
        {ControlKind::SliderEx, 1110, "ThumbD"},
        {ControlKind::ListCtrl, 1133, "HeaderBkN"},
        {ControlKind::ListCtrl, 1206, "HeaderSeparatorBkN"},
        {ControlKind::ScrollBarEx, 1141, "BkN"},
        {ControlKind::ScrollBarEx, 1147, "BkD"},
        {ControlKind::ScrollBarEx, 1108, "ThumbS"},
        {ControlKind::Thumbnail, 1175, "ThmBkS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const QString chosen = QStringLiteral("/skins/demo/sub/") + QString::fromLatin1(c.key) + QStringLiteral(".bmp");
        // Picture prompts take their answers from `files`, just as the file dialogs do. Each case
        // has a path of its own, such as "/skins/demo/sub/Thumb.bmp", so a path that lands in the
        // wrong field is noticed.
        prompts.files.push_back(chosen);
        auto record = skin::CreateDefaultRecord(c.kind);
        Run(c.kind, *record, [&](PropertyDialog& d) {
            Click(d, c.button);
            Click(d, 1);
        });
        // The record must hold the path exactly as chosen, with its folder, not cut down to the
        // file name or made relative to the skin.
        EXPECT_EQ(skin::FindField(c.kind, c.key)->textAt(*record), ToU16(chosen));
    }
}

// --- limits ---

TEST_F(OtherDialogsTest, OverLongTextIsRefusedWithItsFieldAndLimitAndTheDialogStaysOpen)
{
    // Each row gives the kind, the control id, the limit, the field and the quoted name the
    // message must use. Captions that occur more than once in a dialog carry their group in
    // brackets, such as "Disable (Background)" and "Disable (Thumb Path)", so that the user can
    // tell which field is meant.
    const LimitCase cases[] = {
        {ControlKind::Edit, 1013, 64, "IDs", "\"ID\""},
        {ControlKind::Edit, 1020, 4, "HorAlig", "\"Horizontal alignment offset\""},
        {ControlKind::RichEdit, 1216, 251, "Tag", "\"Tag\""},  // what the line "Tag=\"...\"" carries
        {ControlKind::ComboBox, 1022, 4, "VerAlig", "\"Vertical alignment offset\""},
        {ControlKind::ComboBox, 1037, 3, "DropListHeight", "\"Height of the drop-list\""},
        {ControlKind::ComboBox, 1038, 4, "BtnWidth", "\"Button Width\""},
        {ControlKind::Progress, 1009, 256, "Thumb", "\"Thumb Path\""},
        {ControlKind::SliderEx, 1129, 256, "ThumbH", "\"Highlight (Thumb bitmap)\""},
        {ControlKind::ListCtrl, 1107, 256, "HeaderBkS", "\"Selected (Header Images)\""},
        {ControlKind::ListCtrl, 1205, 256, "HeaderSeparatorBkN", "\"Separator\""},
        {ControlKind::ScrollBarEx, 1109, 256, "BkD", "\"Disable (Background)\""},
        {ControlKind::ScrollBarEx, 1132, 256, "ThumbD", "\"Disable (Thumb Path)\""},
        {ControlKind::ScrollBarEx, 1139, 4, "RTDNy", "\"Y (Right or Down offset)\""},
        {ControlKind::Thumbnail, 1177, 5, "TotalHeight", "\"Height (Total Size)\""},
        {ControlKind::Thumbnail, 1213, 5, "LblRectRightH", "\"Right (Highlight Label rectangle)\""},
        {ControlKind::TreeList, 1013, 64, "IDs", "\"ID\""},
    };
    for (const LimitCase& c : cases)
        ExpectOverLongRefused(c);
}

TEST_F(OtherDialogsTest, DisabledHeaderImageTakesAnyLength)
{
    auto record = skin::CreateDefaultRecord(ControlKind::ListCtrl);
    // 1011 characters, far over the 256 that the neighbouring HeaderBkS allows. The text has to
    // arrive whole: neither refused nor cut.
    const QString longPath = QStringLiteral("/skins/") + QString(1000, u'd') + QStringLiteral(".bmp");
    const bool ok = Run(ControlKind::ListCtrl, *record, [&](PropertyDialog& d) {
        EditOf(Find(d, 1109))->setText(longPath);
        Click(d, 1);
    });
    EXPECT_TRUE(ok);
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_EQ(static_cast<skin::ListCtrlRecord&>(*record).HeaderBkD, ToU16(longPath));
}

}  // namespace

int main(int argc, char** argv)
{
    // Qt needs the application object before the first widget is made, and it has to outlive the
    // dialogs the tests open, so it is created here and stays until the run has ended.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
