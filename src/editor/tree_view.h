#pragma once
// CWndTreeView: the upper left pane. Lists the skin's windows under one root item
// "Windows", in the model's order and by the model's names; each window item owns that
// window's design canvas once it is built.

#include "editor/model/skin_document.h"

#include <QPersistentModelIndex>
#include <QPointer>
#include <QTreeWidget>

class CDesignCanvas;
class CQuilloDoc;
class QMenu;

class CWndTreeView : public QTreeWidget {
    Q_OBJECT
public:
    // Context-menu command ids.
    static constexpr int kInsertWindow = 32771;
    static constexpr int kProperties = 32772;
    static constexpr int kTest = 32773;
    static constexpr int kDelete = 32776;
    static constexpr int kTabOrder = 32782;
    static constexpr int kFindInHd = 32783;

    explicit CWndTreeView(CQuilloDoc* doc, QWidget* parent = nullptr);
    ~CWndTreeView() override;

    CQuilloDoc* Document() const { return doc_; }

    // The root item "Windows", or null.
    QTreeWidgetItem* RootItem() const;
    // The selected item, or null.
    QTreeWidgetItem* SelectedItem() const;
    // Window items and their canvases. A window gets its canvas, background and control items
    // only when first needed (shown, tested, a dialog): CanvasOf builds them then, through the
    // document; until that, the window is only the model's data.
    static bool IsWindowItem(const QTreeWidgetItem* item);
    static CDesignCanvas* CanvasOf(const QTreeWidgetItem* item);
    // The canvas if it is built, without building it.
    static CDesignCanvas* BuiltCanvasOf(const QTreeWidgetItem* item);
    void SetCanvas(QTreeWidgetItem* windowItem, CDesignCanvas* canvas);

    // The window items in tree order.
    QList<QTreeWidgetItem*> WindowItems() const;
    // A window item's id: the model's id of its window (0 for any other item).
    static editor::ItemUid WindowUidOf(const QTreeWidgetItem* item);
    QTreeWidgetItem* WindowItemOf(editor::ItemUid uid) const;
    QTreeWidgetItem* ItemOfCanvas(const CDesignCanvas* canvas) const;

    // The context menu for the selected item, as it would be shown (null when none is
    // selected). The caller owns the menu.
    QMenu* BuildContextMenu();

    // Commands.
    void OnInsertWindow();
    void OnDeleteWindow();
    void OnFindInHd();
    void OnProperties();
    void OnTabOrder();
    // The creation error code of the test window, or runtime::kTestNotRun.
    int OnTest();

    // The end of a label edit: `newText` is the accepted text, or none when the edit was
    // cancelled. Returns true when the name is taken; false when it was refused (a message
    // has been shown and editing must restart).
    bool EndLabelEdit(QTreeWidgetItem* item, const QString* newText);
    // A window name still open for editing is ended as Enter ends it, before the skin is
    // written: true when no name is open or the typed one was taken; false when it was
    // refused (its message shown, editing goes on).
    bool FinishNameEdit();

    // Document notifications.
    void OnUpdate(QObject* sender);

    // Runs when a window item is deleted (including when the tree is cleared).
    void OnDeleteItem(QTreeWidgetItem* item);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    using QTreeWidget::edit;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

protected slots:
    void commitData(QWidget* editor) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    QAction* MakeAction(QMenu* menu, int id, const QString& text);
    // Following the model.
    void DropWindowItems();
    void ListModelWindows();
    void OnWindowInserted(editor::ItemUid window, int index);
    void OnWindowAboutToBeRemoved(editor::ItemUid window);
    void OnWindowRenamed(editor::ItemUid window);
    QTreeWidgetItem* NewWindowItem(editor::ItemUid window);

    CQuilloDoc* doc_;
    // The label-edit check in progress: a message box it shows must not end the edit again.
    bool checkingLabel_ = false;
    bool restartEdit_ = false;
    bool commitSeen_ = false;
    // The item whose label is being edited, none once it is gone: an undo may remove the item
    // while its name is open, and the edit's end must not name the item current after it.
    QPersistentModelIndex editing_;
    QTreeWidgetItem* EditedItem() const;
};
