#pragma once
// CSkinTreeCtrl: a tree over the window's artwork whose every row the control draws itself:
// the selected row filled across the whole width, the item's image 2 pixels left of its text,
// the text in black. No lines, expand buttons, check boxes or focus frame are drawn, while the
// tree's styles still decide how Qt lays the items out and handles mouse and keyboard:
// check boxes are there to click (and Space toggles them) in the place the system keeps for
// them, though unseen, as an application on the skin shows them; track select underlines the
// item under the mouse and shows the hand over it; info tips show for every item, not only
// for a text cut short; items can be dragged unless drag-and-drop is disabled; a click hits
// the item on its label only, across the whole row with full-row select; the selected row
// shows while the tree has the focus, always with show-selection-always.

#include "runtime/controls/control_factory.h"
#include "runtime/controls/skin_control.h"
#include "runtime/draw/image.h"

#include <QColor>
#include <QTreeWidget>

namespace runtime {

// The draw-item type a tree row is offered to the skin window with.
constexpr int ODT_TREEVIEW = 10;

// Tree styles, as the record's flags give them.
constexpr unsigned TVS_HASBUTTONS = 0x1;
constexpr unsigned TVS_HASLINES = 0x2;
constexpr unsigned TVS_LINESATROOT = 0x4;
constexpr unsigned TVS_EDITLABELS = 0x8;
constexpr unsigned TVS_DISABLEDRAGDROP = 0x10;
constexpr unsigned TVS_SHOWSELALWAYS = 0x20;
constexpr unsigned TVS_NOTOOLTIPS = 0x80;
constexpr unsigned TVS_CHECKBOXES = 0x100;
constexpr unsigned TVS_TRACKSELECT = 0x200;
constexpr unsigned TVS_SINGLEEXPAND = 0x400;
constexpr unsigned TVS_INFOTIP = 0x800;
constexpr unsigned TVS_FULLROWSELECT = 0x1000;
constexpr unsigned TVS_NOSCROLL = 0x2000;
constexpr unsigned TVS_NONEVENHEIGHT = 0x4000;

class CSkinTreeCtrl : public SkinControl<QTreeWidget> {
    Q_OBJECT
public:
    explicit CSkinTreeCtrl(QWidget* parent = nullptr);
    ~CSkinTreeCtrl() override;

    void SetTreeStyle(unsigned style);
    unsigned TreeStyle() const { return style_; }
    void SetImages(draw::ImagePtr normal, draw::ImagePtr disabled);
    const draw::Image* GetImage(bool disabled) const { return (disabled ? disabled_ : normal_).get(); }

    // Appended last under `parent` (none: a root).
    QTreeWidgetItem* InsertItem(const QString& text, QTreeWidgetItem* parent = nullptr);
    QColor SelectionColor() const { return selection_; }
    QColor TextColor() const { return textColor_; }
    // The full-width rectangle of an item's row, and where its text goes, in viewport coordinates.
    QRect RowRect(const QTreeWidgetItem* item) const;
    QRect TextRect(const QTreeWidgetItem* item) const;
    // Where the item's (unseen) check box lies, when the tree has check boxes.
    QRect CheckRect(const QTreeWidgetItem* item) const;
    // The item a click at `point` hits: on its label (check box, image and text) only, unless
    // the tree selects full rows.
    QModelIndex indexAt(const QPoint& point) const override;
    // The item under the mouse while track select is on, or none.
    const QTreeWidgetItem* HotItem() const { return itemFromIndex(hot_); }
    // The text the item's tip shows at `point`, empty for none.
    QString TipTextAt(const QPoint& point) const;
    // Whether the selected row shows its fill now.
    bool ShowsSelection() const;
    // How many times the rows were painted since the count was reset (expansion repaints once).
    int PaintCount() const { return paints_; }
    void ResetPaintCount() { paints_ = 0; }

protected:
    // One row (after the skin window declined it).
    virtual void DrawTreeItem(QPainter& p, const QModelIndex& index, const QRect& row) const;

    void DrawSkin(const DrawItemRecord& record) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                 const QModelIndex& index) const override;
    void drawBranches(QPainter*, const QRect&, const QModelIndex&) const override {}
    bool viewportEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    // A drag copies, whatever the target asks: the tree never loses an item to one.
    void startDrag(Qt::DropActions supportedActions) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QStyleOptionViewItem OptionOf(const QTreeWidgetItem* item) const;
    void SetHot(const QModelIndex& index);

    unsigned style_ = 0;
    draw::ImagePtr normal_, disabled_;
    QColor textColor_{0, 0, 0};
    QColor disabledTextColor_{0, 0, 0};
    QColor selection_{0, 0, 128};
    QPersistentModelIndex hot_;
    int paints_ = 0;
};

// The creation operation of TREECTRL.
QWidget* CreateSkinTreeCtrl(const skin::ControlRecord& record, const CreateContext& ctx);

}  // namespace runtime
