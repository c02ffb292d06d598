#pragma once
// CSkinListCtrl: the list control. In report style, rows of cells under a CSkinHeaderCtrl,
// with the window's artwork stretched behind them; in the icon, small icon and list styles a
// CSkinListIconView over the same items shows them on the same artwork. Selection, keyboard,
// scrolling and label editing stay Qt's; the rows (items) are drawn by the control (selection
// and hot colours) when custom row drawing is on, else Qt's painting is laid over the artwork
// with its white background left out.

#include "runtime/controls/control_factory.h"
#include "runtime/controls/skin_control.h"
#include "runtime/controls/skin_header.h"
#include "runtime/draw/image.h"

#include <QColor>
#include <QStandardItemModel>
#include <QTreeView>

#include <optional>

namespace runtime {

// The draw-item type a list row is offered to the skin window with.
constexpr int ODT_LISTVIEW = 102;
// The longest tool tip a cell shows.
constexpr int kMaxTipText = 79;

class CSkinListIconView;

class CSkinListCtrl : public SkinControl<QTreeView> {
    Q_OBJECT
public:
    explicit CSkinListCtrl(QWidget* parent = nullptr);
    ~CSkinListCtrl() override;

    void SetImages(draw::ImagePtr normal, draw::ImagePtr disabled);
    const draw::Image* GetImage(bool disabled) const { return (disabled ? disabled_ : normal_).get(); }
    void SetHeaderImages(draw::ImagePtr n, draw::ImagePtr h, draw::ImagePtr s, draw::ImagePtr d,
                         draw::ImagePtr separator);
    CSkinHeaderCtrl* Header() const { return header_; }
    void SetCustomRowDrawing(bool on);
    bool CustomRowDrawing() const { return customRows_; }
    void SetToolTipsEnabled(bool on) { toolTips_ = on; }
    bool ToolTipsEnabled() const { return toolTips_; }
    // The ListStyle (skin::ListStyle_*) with the alignment and flags that lay out the three
    // styles other than report; report shows the rows and the header, the others the icon view.
    void SetViewStyle(int listStyle, int listAlign = skin::ListAlign_Top, bool autoArrange = false, bool noLabelWrap = false);
    int ViewStyle() const { return style_; }
    CSkinListIconView* IconView() const { return icons_; }
    void SetNoScroll(bool on);
    void SetTag(const QString& tag) { tag_ = tag; }
    QString Tag() const { return tag_; }
    std::optional<QFont> GetRowFont() const { return rowFont_; }
    // Sorted insertion (0 none, 1 ascending, 2 descending).
    void SetSortOrder(int order) { sort_ = order; }
    void SetSingleSelection(bool on);
    // Without it the selection shows only while the list has the focus.
    void SetShowSelectionAlways(bool on);
    bool ShowsSelection() const { return showSelAlways_ || hasFocus(); }
    void SetEditLabels(bool on);

    QColor SelectionColor() const { return selection_; }
    QColor HotColor() const { return hotColor_; }
    int HotItem() const { return hot_; }

    int InsertColumn(int index, const QString& heading, int width,
                     Qt::Alignment format = Qt::AlignLeft);
    int ColumnCount() const { return model_.columnCount(); }
    // The row the item landed on (sorted lists place it by its text), or -1.
    int InsertItem(int index, const QString& text);
    bool SetItemText(int row, int column, const QString& text);
    QString GetItemText(int row, int column) const;
    bool DeleteItem(int row);
    void DeleteAllItems();
    int GetItemCount() const { return model_.rowCount(); }
    bool IsItemSelected(int row) const;
    void SelectItem(int row, bool select = true);
    // The whole row's rectangle (an item's rectangle in the icon view) in the control's coordinates.
    QRect RowRect(int row) const;
    // What the cell's tool tip says: its text after the window had its say, 79 characters at most.
    QString TipTextOf(int row, int column);

    // A point right of the last column still hits its row: rows are drawn across the width.
    QModelIndex indexAt(const QPoint& point) const override;

    // For the icon view, which draws and hits its items for the list.
    bool PaintsOverArtwork() const { return PaintModeNow() != SkinPaintMode::Standard; }
    void DrawArtwork(QPainter& p) const;
    // Offers the row to the skin window (SKM_DRAWCHILD) and, when it declines, fills `rect` with
    // the selection or the hot colour as the row's state asks; true when the window drew it.
    bool DrawItemBackground(QPainter& p, int row, const QRect& rect) const;
    void SetHot(int row);
    void BeforeViewInput(QEvent* event, QPoint offset) { core_.Before(this, event, offset); }
    void AfterViewInput(QEvent* event) { core_.After(this, event); }

protected:
    void DrawSkin(const DrawItemRecord& record) override;
    SkinPaintMode PaintModeNow() const override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                 const QModelIndex& index) const override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void SyncIconView();
    friend class CSkinListIconView;
    void FocusChanged();

    QStandardItemModel model_;
    CSkinHeaderCtrl* header_ = nullptr;
    CSkinListIconView* icons_ = nullptr;
    draw::ImagePtr normal_, disabled_;
    std::optional<QFont> rowFont_;
    QColor selection_{200, 200, 200};
    QColor hotColor_{241, 241, 241};
    QString tag_;
    bool customRows_ = false;
    bool hotTracking_ = true;
    bool toolTips_ = false;
    int hot_ = -1;
    int sort_ = 0;
    int style_ = skin::ListStyle_Report;
    bool noScroll_ = false;
    bool showSelAlways_ = false;
};

// The creation operation of LISTCTRL.
QWidget* CreateSkinListCtrl(const skin::ControlRecord& record, const CreateContext& ctx);

}  // namespace runtime
