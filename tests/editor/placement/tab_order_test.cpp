// The Tab Order command on a shown window: the dialog's rows and buttons at the ends, Cancel
// after moves, and OK followed by a save that writes the new order and renumbers Resource.h.

#include "placement_fixture.h"

#include "editor/control_editing/tab_order_dlg.h"
#include "editor/tab_order.h"

#include <QDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeWidget>

using namespace placementtest;

namespace {

// Each Rect is left, top, right, bottom, so "20,30,80,54" is a control of 60 by 24. The number at
// the end of the section name is the place in the tab order, which makes A, B, C the starting
// order.
const QString kThree = shelltest::ControlSection("IDW_MAIN_0", "PUSHBUTTON", "IDC_A", "20,30,80,54") +
                       shelltest::ControlSection("IDW_MAIN_1", "STATIC", "IDC_B", "120,30,180,54") +
                       shelltest::ControlSection("IDW_MAIN_2", "CHECK", "IDC_C", "20,100,80,124");

// The dialog's buttons act on the current row, so a test selects a row before it checks or clicks
// them. The row must exist.
void Select(QDialog& d, int row)
{
    auto* list = d.findChild<QTreeWidget*>("1078");
    list->setCurrentItem(list->topLevelItem(row));
}
// Dialog children carry their numeric control id as object name: 1 is OK, 2 is Cancel, 1079 moves
// the row up and 1080 moves it down.
QPushButton* Button(QDialog& d, int id) { return d.findChild<QPushButton*>(QString::number(id)); }

QStringList IdOrder(const CDesignCanvas& canvas)
{
    QStringList ids;
    for (const CControlItem* item : canvas.Items())
        ids << item->IdName();
    return ids;
}

}  // namespace

TEST_F(PlacementTest, TabOrderButtonsAreDisabledAtTheEndsAndCancelKeepsTheOrder)
{
    OpenWindow(kThree);
    // Set at the end of the handler, so the test fails if the dialog never opened and the
    // expectations inside never ran.
    bool checked = false;
    // The handler is queued before the command because the dialog is answered while OnTabOrder is
    // still running.
    prompts->dialogs.push_back([&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Tab Order");
        Select(d, 0);
        EXPECT_FALSE(Button(d, 1079)->isEnabled());
        EXPECT_TRUE(Button(d, 1080)->isEnabled());
        Select(d, 2);
        EXPECT_TRUE(Button(d, 1079)->isEnabled());
        EXPECT_FALSE(Button(d, 1080)->isEnabled());
        // C goes up from row 2, giving A C B; then A goes down from row 0, giving C A B. Cancel
        // thus has a real change to throw away.
        Button(d, 1079)->click();
        Select(d, 0);
        Button(d, 1080)->click();
        auto* list = d.findChild<QTreeWidget*>("1078");
        EXPECT_EQ(list->topLevelItem(0)->text(2), "2");  // the old index stays with its row
        Button(d, 2)->click();
        checked = true;
    });
    tree->setCurrentItem(WindowItem("IDW_MAIN"));
    tree->OnTabOrder();
    EXPECT_TRUE(checked);
    EXPECT_EQ(IdOrder(*canvas), QStringList({"IDC_A", "IDC_B", "IDC_C"}));
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(PlacementTest, TabOrderOkReordersTheItemsAndTheSaveFollowsIt)
{
    OpenWindow(kThree);
    prompts->dialogs.push_back([&](QDialog& d) {
        Select(d, 2);
        Button(d, 1079)->click();
        // The second click works only because the selection moves along with the row: A B C, then
        // A C B, then C A B.
        Button(d, 1079)->click();  // C to the top: C A B
        Button(d, 1)->click();
    });
    // A copy of the pointers in the old order, so before[2] is still C's item after the canvas has
    // reordered its list.
    std::vector<CControlItem*> before = canvas->Items();
    editor::RunTabOrder(*canvas, frame.get());
    EXPECT_EQ(IdOrder(*canvas), QStringList({"IDC_C", "IDC_A", "IDC_B"}));
    EXPECT_EQ(canvas->ItemAt(0), before[2]);  // the same items, reordered
    EXPECT_TRUE(doc->IsModified());

    ASSERT_TRUE(doc->FileSave());
    const QString text = shelltest::ReadSkinText(Path("a.ui"));
    // Cut out from the first header up to the second, so that a match in another control's section
    // cannot satisfy the checks.
    const QString section0 = text.mid(text.indexOf("[IDW_MAIN_0]"), text.indexOf("[IDW_MAIN_1]") - text.indexOf("[IDW_MAIN_0]"));
    EXPECT_TRUE(section0.contains("IDs=IDC_C")) << qPrintable(section0);
    EXPECT_TRUE(section0.contains("Type=CHECK")) << qPrintable(section0);
    EXPECT_LT(text.indexOf("IDs=IDC_A"), text.indexOf("IDs=IDC_B"));

    // Resource.h numbers the controls in their new order.
    const QString header = QString::fromLatin1(shelltest::ReadBytes(Path("Resource.h")));
    // Gives -1 for a name without a define. The whitespace required after the name keeps a longer
    // name that starts the same from matching.
    const auto number = [&](const QString& name) {
        const QRegularExpression define("#define\\s+" + name + "\\s+(\\d+)");
        const QRegularExpressionMatch m = define.match(header);
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    };
    // Checked first, since the two comparisons below mean nothing if the define is missing. If C
    // has n, A must have n + 1 and B n + 2.
    ASSERT_GT(number("IDC_C"), 0) << qPrintable(header);
    EXPECT_EQ(number("IDC_A"), number("IDC_C") + 1);
    EXPECT_EQ(number("IDC_B"), number("IDC_A") + 1);
}

TEST_F(PlacementTest, TabOrderOnAWindowWithoutControls)
{
    OpenWindow();
    // Starts at -1 so that 0 can only come from the handler having counted an empty list.
    int rows = -1;
    prompts->dialogs.push_back([&](QDialog& d) {
        rows = d.findChild<QTreeWidget*>("1078")->topLevelItemCount();
        Button(d, 1)->click();
    });
    editor::RunTabOrder(*canvas, frame.get());
    EXPECT_EQ(rows, 0);
    EXPECT_EQ(canvas->ItemCount(), 0);
    EXPECT_TRUE(doc->IsModified());  // OK is an edit, as everywhere else
}
