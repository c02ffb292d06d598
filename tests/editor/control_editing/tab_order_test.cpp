/*
 * Drives the tab order dialog through its real widgets and reads the outcome from the list and
 * from NewOrder. The fixture fills the dialog with three rows; the tests select a row, click the
 * buttons and check which of them are enabled. A row keeps its old index as it moves, so the old
 * indexes read from top to bottom are the new order. The dialog is never shown, because click()
 * and the list work without a visible window.
 */
#include "editor/control_editing/tab_order_dlg.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

using skin::ControlKind;

namespace {

// gtest builds a new fixture for each test, so moves and selections do not carry over from one to
// the next.
class TabOrderDialog : public testing::Test {
protected:
    void SetUp() override
    {
        dlg.SetRows({{ControlKind::PushButton, "IDC_BTN_1"},
                     {ControlKind::Static, "IDC_STA_1"},
                     {ControlKind::ComboBox, "IDC_CMB_1"}});
    }
    // In a single-selection list, making a row current also selects it, which is what the move
    // buttons react to.
    void Select(int row) { dlg.list()->setCurrentItem(dlg.list()->topLevelItem(row)); }
    QStringList Column(int c) const
    {
        QStringList texts;
        for (int i = 0; i < dlg.list()->topLevelItemCount(); ++i)
            texts << dlg.list()->topLevelItem(i)->text(c);
        return texts;
    }
    // Buttons are found by their numeric id, which is their object name as text: 1 is OK, 2
    // Cancel, 1079 Move Up and 1080 Move Down. An unknown id gives null.
    QPushButton* Button(int id) const { return dlg.findChild<QPushButton*>(QString::number(id)); }

    CTabOrderDlg dlg;
};

TEST_F(TabOrderDialog, ShowsTheThreeColumnsWithTypeTextsIdsAndOldIndexes)
{
    EXPECT_EQ(dlg.windowTitle(), "Tab Order");
    EXPECT_EQ(dlg.objectName(), "167");
    QTreeWidget* list = dlg.findChild<QTreeWidget*>("1078");
    ASSERT_EQ(list, dlg.list());
    ASSERT_EQ(list->columnCount(), 3);
    EXPECT_EQ(list->headerItem()->text(0), "Type");
    EXPECT_EQ(list->headerItem()->text(1), "ID");
    EXPECT_EQ(list->headerItem()->text(2), "Old Index");
    // Each column as designed, or wider where its contents need it.
    EXPECT_GE(list->columnWidth(0), 100);
    EXPECT_GE(list->columnWidth(1), 100);
    EXPECT_GE(list->columnWidth(2), 50);
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < list->topLevelItemCount(); ++row)
            EXPECT_GE(list->columnWidth(column),
                      list->fontMetrics().horizontalAdvance(list->topLevelItem(row)->text(column)))
                << column << "," << row;
    EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(list->selectionBehavior(), QAbstractItemView::SelectRows);

    EXPECT_EQ(Column(0), QStringList({"Button--", "Static--", "Combo Box--"}));
    EXPECT_EQ(Column(1), QStringList({"IDC_BTN_1", "IDC_STA_1", "IDC_CMB_1"}));
    EXPECT_EQ(Column(2), QStringList({"0", "1", "2"}));
    EXPECT_EQ(Button(1)->text(), "OK");
    EXPECT_EQ(Button(2)->text(), "Cancel");
    EXPECT_EQ(Button(1079)->text(), "Move Up");
    EXPECT_EQ(Button(1080)->text(), "Move Down");
}

TEST_F(TabOrderDialog, MoveButtonsAreEnabledOnlyWhereARowCanMove)
{
    // SetRows selects nothing, so there is no row to move yet.
    EXPECT_FALSE(Button(1079)->isEnabled());
    EXPECT_FALSE(Button(1080)->isEnabled());
    Select(0);
    EXPECT_FALSE(Button(1079)->isEnabled());
    EXPECT_TRUE(Button(1080)->isEnabled());
    Select(1);
    EXPECT_TRUE(Button(1079)->isEnabled());
    EXPECT_TRUE(Button(1080)->isEnabled());
    Select(2);
    EXPECT_TRUE(Button(1079)->isEnabled());
    EXPECT_FALSE(Button(1080)->isEnabled());
    // clearSelection() leaves the current item in place, so the buttons must go by the selection
    // and not by the current row.
    dlg.list()->clearSelection();
    EXPECT_FALSE(Button(1079)->isEnabled());
    EXPECT_FALSE(Button(1080)->isEnabled());
}

TEST_F(TabOrderDialog, MovingKeepsTheOldIndexesAndTheSelectionFollowsTheRow)
{
    Select(0);
    Button(1080)->click();  // BTN down: STA BTN CMB
    EXPECT_EQ(dlg.list()->currentItem()->text(1), "IDC_BTN_1");
    EXPECT_TRUE(dlg.list()->currentItem()->isSelected());
    // This second click works without selecting again, because the selection moved along with the
    // row.
    Button(1080)->click();  // BTN down again: STA CMB BTN, now last
    EXPECT_FALSE(Button(1080)->isEnabled());
    EXPECT_TRUE(Button(1079)->isEnabled());
    Select(1);
    Button(1079)->click();  // CMB up: CMB STA BTN
    EXPECT_FALSE(Button(1079)->isEnabled());

    EXPECT_EQ(Column(1), QStringList({"IDC_CMB_1", "IDC_STA_1", "IDC_BTN_1"}));
    EXPECT_EQ(Column(0), QStringList({"Combo Box--", "Static--", "Button--"}));
    EXPECT_EQ(Column(2), QStringList({"2", "1", "0"}));
    // Entry i is the old index of the control now at place i: the combo box, once 2, comes first
    // and the button, once 0, comes last.
    EXPECT_EQ(dlg.NewOrder(), std::vector<int>({2, 1, 0}));
}

TEST_F(TabOrderDialog, OkAcceptsAndCancelRejects)
{
    Button(2)->click();
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    // Both clicks go to the same dialog with Cancel first, so Accepted has to come from this one.
    Button(1)->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
}

TEST(TabOrderDialogEmpty, AWindowWithoutControlsShowsAnEmptyList)
{
    // Uses a dialog of its own, as the fixture would already have filled in rows.
    CTabOrderDlg dlg;
    dlg.SetRows({});
    EXPECT_EQ(dlg.list()->topLevelItemCount(), 0);
    EXPECT_TRUE(dlg.NewOrder().empty());
    EXPECT_FALSE(dlg.moveUpButton()->isEnabled());
    EXPECT_FALSE(dlg.moveDownButton()->isEnabled());
}

}  // namespace

TEST(TabOrderColumns, ALongIdIsShownWhole)
{
    CTabOrderDlg dlg;
    // Far wider than the 100 pixels that the ID column has at least, so the column must grow to
    // fit its contents.
    const QString longId = QStringLiteral("IDC_THE_VERY_LONG_NAME_OF_A_BUTTON_ON_THE_MAIN_WINDOW");
    dlg.SetRows({{skin::ControlKind::ScrollBarEx, longId}, {skin::ControlKind::PushButton, "IDC_BTN_1"}});
    QTreeWidget* list = dlg.list();
    EXPECT_GE(list->columnWidth(1), list->fontMetrics().horizontalAdvance(longId));
    // The type column is held to the same rule, measured on the text the dialog itself put in the
    // first row.
    EXPECT_GE(list->columnWidth(0), list->fontMetrics().horizontalAdvance(list->topLevelItem(0)->text(0)));
}
