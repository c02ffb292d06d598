/*
 * Lists a window's controls, lets the user shift the selected row by one place, and reads the
 * resulting order back. SetRows stamps each row with its starting index; moving a row moves the
 * item itself, stamp included, so NewOrder just reads the stamps from top to bottom. Selection
 * changes and moves both end in UpdateButtons, which derives the button states from the list.
 */
#include "editor/control_editing/tab_order_dlg.h"

#include "skin/kinds.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace editor {

using skin::ControlKind;

QString TypeTextOf(ControlKind kind)
{
    const std::string_view text = skin::DescriptorOf(kind).tabOrderText;
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

}  // namespace editor

namespace {

// Type, ID and Old Index as designed; a column only ever grows from these.
constexpr int kColumnWidths[3] = {100, 100, 50};
// Holds the old index as a number, apart from the text shown in the third column.
constexpr int kOldIndexRole = Qt::UserRole;

QPushButton* MakeButton(const QString& text, int id, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::number(id));
    // Otherwise a focused Move button would take the Enter key in place of the default OK.
    button->setAutoDefault(false);
    return button;
}
}  // namespace

CTabOrderDlg::CTabOrderDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QString::number(kDialogId));
    setWindowTitle(QStringLiteral("Tab Order"));

    list_ = new QTreeWidget(this);
    list_->setObjectName(QString::number(kListId));
    list_->setColumnCount(3);
    list_->setHeaderLabels({QStringLiteral("Type"), QStringLiteral("ID"), QStringLiteral("Old Index")});
    list_->header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A stretched last section would ignore the width set for it below.
    list_->header()->setStretchLastSection(false);
    for (int column = 0; column < 3; ++column)
        list_->setColumnWidth(column, kColumnWidths[column]);
    list_->setRootIsDecorated(false);
    list_->setItemsExpandable(false);
    list_->setUniformRowHeights(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setAllColumnsShowFocus(true);
    list_->setFrameShape(QFrame::StyledPanel);

    auto* ok = MakeButton(QStringLiteral("OK"), 1, this);
    ok->setDefault(true);
    auto* cancel = MakeButton(QStringLiteral("Cancel"), 2, this);
    moveUp_ = MakeButton(QStringLiteral("Move Up"), kMoveUpId, this);
    moveDown_ = MakeButton(QStringLiteral("Move Down"), kMoveDownId, this);
    moveUp_->setEnabled(false);
    moveDown_->setEnabled(false);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addSpacing(12);
    buttons->addWidget(moveUp_);
    buttons->addWidget(moveDown_);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);
    resize(400, 260);

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(moveUp_, &QPushButton::clicked, this, [this] { MoveSelected(-1); });
    connect(moveDown_, &QPushButton::clicked, this, [this] { MoveSelected(1); });
    // Selection and current row can change separately; UpdateButtons reads the list afresh, so a
    // second call for the same change gives the same result.
    connect(list_, &QTreeWidget::itemSelectionChanged, this, &CTabOrderDlg::UpdateButtons);
    connect(list_, &QTreeWidget::currentItemChanged, this, &CTabOrderDlg::UpdateButtons);
}

void CTabOrderDlg::SetRows(const std::vector<editor::TabOrderRow>& rows)
{
    list_->clear();
    for (int i = 0; i < int(rows.size()); ++i) {
        auto* item = new QTreeWidgetItem(
            {editor::TypeTextOf(rows[i].kind), rows[i].idName, QString::number(i)});
        item->setData(0, kOldIndexRole, i);
        list_->insertTopLevelItem(i, item);
    }
    // Long ID names and type texts are read whole: each column keeps its width or grows to its
    // contents (the header's text included).
    for (int column = 0; column < list_->columnCount(); ++column) {
        // Contents needing 140 pixels widen a 100 column to 140; contents needing 60 leave it at
        // 100.
        const int designed = kColumnWidths[column];
        list_->resizeColumnToContents(column);
        list_->setColumnWidth(column, std::max(designed, list_->columnWidth(column)));
    }
    // Move Down depends on the row count too, so a refill needs this even if no selection signal
    // comes.
    UpdateButtons();
}

// Entry i is the old index of the row now at i, not the new place of old row i: moving the last of
// three rows up once gives 0, 2, 1.
std::vector<int> CTabOrderDlg::NewOrder() const
{
    std::vector<int> order;
    order.reserve(list_->topLevelItemCount());
    for (int i = 0; i < list_->topLevelItemCount(); ++i)
        order.push_back(list_->topLevelItem(i)->data(0, kOldIndexRole).toInt());
    return order;
}

// Here n is the selected row's place counted from 1, or 0 for no selection. Of three rows, the
// first enables Move Down, the last Move Up and the middle both; a lone row enables neither.
void CTabOrderDlg::UpdateButtons()
{
    const QList<QTreeWidgetItem*> selected = list_->selectedItems();
    const int n = selected.isEmpty() ? 0 : list_->indexOfTopLevelItem(selected.first()) + 1;
    moveDown_->setEnabled(n != 0 && n != list_->topLevelItemCount());
    moveUp_->setEnabled(n > 1);
}

void CTabOrderDlg::MoveSelected(int by)
{
    const QList<QTreeWidgetItem*> selected = list_->selectedItems();
    if (selected.isEmpty())
        return;
    const int from = list_->indexOfTopLevelItem(selected.first());
    const int to = from + by;
    if (to < 0 || to >= list_->topLevelItemCount())
        return;
    // The click may have put the focus on the button; back in the list, the arrow keys work on the
    // rows again.
    list_->setFocus();
    // Taking the item out passes its ownership here until the insert gives it back. The target
    // index still fits the shortened list: moving row 1 of three to 2 appends it to the two left.
    QTreeWidgetItem* row = list_->takeTopLevelItem(from);
    list_->insertTopLevelItem(to, row);
    list_->clearSelection();
    // Removal loses the row's selection, so it is made current and selected again; repeated clicks
    // then carry the same row on.
    list_->setCurrentItem(row);
    row->setSelected(true);
    UpdateButtons();
}
