#pragma once
// CWndTreeView: the upper left pane. Lists the skin's windows under one root item
// "Windows"; each window item owns that window's design canvas.

#include "editor/edit_history.h"

#include <QPointer>
#include <QTreeWidget>

class CDesignCanvas;
class CQuilloDoc;
class QMenu;
namespace skin { struct WindowRecord; }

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
    // Window items and their canvases. A window read from a file gets its canvas, background
    // and control items only when first needed (shown, saved with changes, tested, a dialog):
    // CanvasOf builds them then, through the document; until that, the item holds only the
    // window's record as read (PendingRecordOf).
    static bool IsWindowItem(const QTreeWidgetItem* item);
    static CDesignCanvas* CanvasOf(const QTreeWidgetItem* item);
    // The canvas if it is built, without building it.
    static CDesignCanvas* BuiltCanvasOf(const QTreeWidgetItem* item);
    // The record a window not built yet will be built from (null once it is built).
    static const skin::WindowRecord* PendingRecordOf(const QTreeWidgetItem* item);
    void SetPendingRecord(QTreeWidgetItem* windowItem, const skin::WindowRecord* record);
    // A new window item (not yet placed in the tree) that will own `canvas`.
    QTreeWidgetItem* NewWindowItem(const QString& text);
    void SetCanvas(QTreeWidgetItem* windowItem, CDesignCanvas* canvas);

    // The window items in tree order.
    QList<QTreeWidgetItem*> WindowItems() const;
    // A window item's id, which the undo history names it by (0 for any other item).
    static editor::ItemUid WindowUidOf(const QTreeWidgetItem* item);
    static void SetWindowUid(QTreeWidgetItem* item, editor::ItemUid uid);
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

protected slots:
    void commitData(QWidget* editor) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    QAction* MakeAction(QMenu* menu, int id, const QString& text);

    CQuilloDoc* doc_;
    // The label-edit check in progress: a message box it shows must not end the edit again.
    bool checkingLabel_ = false;
    bool restartEdit_ = false;
    bool commitSeen_ = false;
};
