#pragma once
// CSkinCheckDock: the findings of Tools > "Check Skin", run on the skin as the editor holds it
// (unsaved edits included). Double-clicking a finding shows its window and selects its
// control.

#include "skin/skin_check.h"

#include <QDockWidget>
#include <QPointer>

#include <vector>

class CControlItem;
class CDesignCanvas;
class CQuilloDoc;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

class CSkinCheckDock : public QDockWidget {
    Q_OBJECT
public:
    static inline const QString kTitle = QStringLiteral("Check Skin");

    explicit CSkinCheckDock(CQuilloDoc* doc, QWidget* parent = nullptr);

    // Checks the document's skin now and lists what it finds; the number of findings.
    int RunCheck();
    // Empties the list (another skin is open: the findings were about the one before).
    void Clear();

    // The list: one row per finding, in window and control order.
    QTreeWidget* List() const { return list_; }
    QLabel* Summary() const { return summary_; }
    const std::vector<skin::Finding>& Findings() const { return findings_; }

    // Shows the window of finding `row` in the watch view and selects its control; false when
    // the window (or the control) is gone since the check.
    bool ShowFinding(int row);

private:
    struct Place {
        QPointer<CDesignCanvas> canvas;
        QPointer<CControlItem> item;
    };

    void OnDoubleClick(QTreeWidgetItem* row);

    CQuilloDoc* doc_;
    QLabel* summary_;
    QTreeWidget* list_;
    std::vector<skin::Finding> findings_;
    std::vector<Place> places_;
};
