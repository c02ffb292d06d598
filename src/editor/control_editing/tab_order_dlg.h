#pragma once
// The Tab Order dialog: a window's controls as rows (type, ID, old index) that the user moves
// up and down one at a time. OK hands back the new order; Cancel leaves the caller's as is.

#include "skin/control_kind.h"

#include <QDialog>
#include <QString>

#include <vector>

class QPushButton;
class QTreeWidget;

namespace editor {

// "Button--", "CheckBox--", ... as the Type column shows them.
QString TypeTextOf(skin::ControlKind kind);

struct TabOrderRow {
    skin::ControlKind kind;
    QString idName;
};

}  // namespace editor

class CTabOrderDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kDialogId = 167;
    static constexpr int kListId = 1078;
    static constexpr int kMoveUpId = 1079;
    static constexpr int kMoveDownId = 1080;

    explicit CTabOrderDlg(QWidget* parent = nullptr);

    // The controls in their current order; row i remembers i as its old index.
    void SetRows(const std::vector<editor::TabOrderRow>& rows);
    // The old index of every row, top to bottom.
    std::vector<int> NewOrder() const;

    QTreeWidget* list() const { return list_; }
    QPushButton* moveUpButton() const { return moveUp_; }
    QPushButton* moveDownButton() const { return moveDown_; }

private:
    void UpdateButtons();
    void MoveSelected(int by);

    QTreeWidget* list_ = nullptr;
    QPushButton* moveUp_ = nullptr;
    QPushButton* moveDown_ = nullptr;
};
