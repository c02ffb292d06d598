#pragma once
// CSkinTreeList: a skin header over a tree whose rows carry a text per header column. The
// column texts live with each item, so that deleting an item drops them and inserting one
// starts them empty. In variable-item-height mode items may be several rows high and the
// skin scroll bar takes the tree's own vertical bar's place, shown exactly while needed.

#include "runtime/controls/control_factory.h"
#include "runtime/controls/skin_control.h"
#include "runtime/controls/skin_header.h"
#include "runtime/controls/skin_tree.h"
#include "runtime/controls/skm.h"

#include <QPointer>
#include <QStandardItemModel>

namespace runtime {

class CScrollBarEx;
class CSkinTreeList;

// The tree part: every row drawn column by column under the header.
class CTreeListTree : public CSkinTreeCtrl {
    Q_OBJECT
public:
    explicit CTreeListTree(QWidget* parent = nullptr);
    void SetHeader(CSkinHeaderCtrl* header) { header_ = header; }
    // TLM_GETREDRAW / TLM_SETREDRAW: whether an expansion suspends the drawing until it is
    // complete (off: whoever turned it off draws when it sees fit).
    bool GetRedraw() const { return redraw_; }
    void SetRedraw(bool on) { redraw_ = on; }
    // The rows and scroll range laid out now rather than at the next paint.
    void LayoutNow();

protected:
    void DrawTreeItem(QPainter& p, const QModelIndex& index, const QRect& row) const override;

private:
    QPointer<CSkinHeaderCtrl> header_;
    bool redraw_ = true;
};

class CSkinTreeList : public SkinControl<QWidget>, public ISkinWindow {
    Q_OBJECT
public:
    explicit CSkinTreeList(QWidget* parent = nullptr);
    ~CSkinTreeList() override;

    // The parts laid out in `rect` of `parent`: header height, variable item heights, bar width.
    bool Create(const QRect& rect, QWidget* parent, int id, int headerHeight = 24,
                bool variableItemHeight = false, int scrollBarWidth = 16);
    void SetImages(draw::ImagePtr normal, draw::ImagePtr disabled);
    // The header's item images N, H, S, D and its separator (passed to the header).
    void SetHeaderImages(draw::ImagePtr n, draw::ImagePtr h, draw::ImagePtr s, draw::ImagePtr d,
                         draw::ImagePtr separator);

    int InsertColumn(int index, const QString& heading, int width, Qt::Alignment format = Qt::AlignLeft);
    int ColumnCount() const { return columns_.columnCount(); }
    QTreeWidgetItem* InsertItem(const QString& text, QTreeWidgetItem* parent = nullptr);
    bool SetItemText(QTreeWidgetItem* item, int column, const QString& text);
    QString GetItemText(const QTreeWidgetItem* item, int column) const;
    void DeleteItem(QTreeWidgetItem* item);
    // The base row height every item's height is a whole multiple of; below 1 is refused.
    bool SetBaseItemHeight(int pixels);
    int BaseItemHeight() const { return itemHeight_; }
    // The item's height becomes pixels / base height whole rows (at least one).
    void SetItemHeight(QTreeWidgetItem* item, int pixels);

    bool IsVariableItemHeight() const { return variable_; }
    CSkinHeaderCtrl* Header() const { return header_; }
    CTreeListTree* Tree() const { return tree_; }
    CScrollBarEx* ScrollBar() const { return bar_; }
    // Whether the tree's rows reach past its height now.
    bool NeedsVerticalScroll() const;

    // ISkinWindow, for the parts: the window's answers, seen from here.
    int GetResizingPoint(int which, QWidget* asking) const override;
    bool CrossesResizingPoint(const QRect&) const override { return false; }
    bool CanMoveChild(QWidget*) override { return true; }
    void ChildMouse(int controlId, int message, QPoint pos) override;
    bool DrawChild(int controlId, DrawItemRecord& record) override;
    void ChildScroll(int message, int lowWord, int highWord, QWidget* control) override;

protected:
    void DrawSkin(const DrawItemRecord& record) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Layout();
    void SyncScrollBar();
    // After an item expanded or collapsed: the rows, the tree's size and the skin bar settled
    // with the drawing suspended, then drawn once.
    void ExpansionDone();

    QStandardItemModel columns_;
    CSkinHeaderCtrl* header_ = nullptr;
    CTreeListTree* tree_ = nullptr;
    QPointer<CScrollBarEx> bar_;
    bool variable_ = false;
    int barWidth_ = 16;
    int headerHeight_ = 24;
    int itemHeight_ = 0;  // 0: the tree's own
};

// The creation operation of TREELIST.
QWidget* CreateSkinTreeList(const skin::ControlRecord& record, const CreateContext& ctx);

}  // namespace runtime
