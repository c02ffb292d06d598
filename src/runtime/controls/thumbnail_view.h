#pragma once
// CSkinThumbnailView: a scrolling grid of items (a background per item state, a picture and a
// label), or in list style plain text rows, with multiple selection by Shift, Ctrl and a
// rubber band, keyboard navigation and a tool tip per item. It carries its whole behaviour
// itself and scrolls with an embedded CScrollBarEx, shown only while needed. Item changes
// reach the parent as list-view notifications through ISkinWindow::ChildNotify.

#include "runtime/controls/control_factory.h"
#include "runtime/controls/skin_control.h"
#include "runtime/controls/thumbnail_layout.h"
#include "runtime/draw/image.h"
#include "runtime/controls/skm.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>
#include <set>
#include <vector>

namespace runtime {

class CScrollBarEx;

// Style bits: both low bits make the list style; 0x4 allows a single selection only.
constexpr unsigned THS_LISTSTYLE = 0x3;
constexpr unsigned THS_SINGLESEL = 0x4;

class CSkinThumbnailView : public SkinControl<QWidget>, public ISkinWindow {
    Q_OBJECT
public:
    explicit CSkinThumbnailView(QWidget* parent = nullptr);
    ~CSkinThumbnailView() override;

    bool Create(unsigned style, const QRect& rect, QWidget* parent, int id);
    // The list-style and single-selection bits.
    void SetViewStyle(unsigned style);
    bool IsListStyle() const { return layout_.listStyle; }
    bool IsSingleSelection() const { return singleSel_; }

    // All three or none: false, and nothing kept, unless every one is given. In thumbnail
    // style the N and H sizes become the background sizes.
    bool SetItemBkBitmaps(const QImage& n, const QImage& h, const QImage& s);
    // The cell size; false in list style and for sizes below 1. Background sizes still
    // unknown become (width, height - 2).
    bool SetItemSize(int width, int height);
    // The picture and label rectangles relative to the item background, normal and hot.
    void SetRects(std::optional<QRect> thumbN, std::optional<QRect> thumbH,
                  std::optional<QRect> labelN, std::optional<QRect> labelH);
    // List style's row height; heights below 1 are refused.
    bool SetRowHeight(int height);
    int GetRowHeight() const { return layout_.rowHeight; }
    void SetBkImage(draw::ImagePtr image, bool deleteOld = true);
    const draw::Image* GetBkImage() const { return background_.get(); }

    // Inserts before `index` (clamped to the count); the new index, or -1.
    int InsertItem(int index, const QString& text);
    bool DeleteItem(int index);
    void DeleteAllItems();
    int GetItemCount() const { return int(items_.size()); }
    QString GetItemText(int index) const;
    const QImage* GetItemBitmap(int index) const;
    void SetItemBitmap(int index, const QImage& bitmap);
    quintptr GetItemData(int index) const;
    void SetItemData(int index, quintptr value);
    // LVIS_SELECTED and LVIS_FOCUSED; index -1 means every item. The parent may refuse a
    // change by answering LVN_ITEMCHANGING with nonzero.
    bool SetItemState(int index, unsigned state, unsigned mask);
    unsigned GetItemState(int index, unsigned mask) const;
    bool IsItemSelected(int index) const { return GetItemState(index, LVIS_SELECTED) != 0; }
    std::vector<int> SelectedItems() const;
    int GetFocusItem() const { return focus_; }
    // -1 clears the focus of the focused item.
    void SetFocusItem(int index);
    int HotItem() const { return hot_; }
    int AnchorItem() const { return anchor_; }

    int HitTest(QPoint pt) const { return layout_.HitTest(pt, GetItemCount()); }
    const ThumbnailLayout& Layout() const { return layout_; }
    QRect ItemArea() const { return QRect(QPoint(0, 0), layout_.area); }
    int GetScrollPos() const { return layout_.scrollPos; }
    int TotalRows() const { return layout_.TotalRows(GetItemCount()); }
    CScrollBarEx* ScrollBar() const { return bar_; }
    bool IsRubberBandActive() const { return rubberBand_; }
    QRect RubberBand() const;
    // The text the tool tip shows for an item: its text, at most 79 characters.
    QString ToolTipTextOf(int index) const;

    // The view answers its scroll bar (and its own wheel) as an owner does.
    void OnVScroll(int code, int position);

    // ISkinWindow, for the embedded scroll bar.
    int GetResizingPoint(int which, QWidget* asking) const override;
    bool CrossesResizingPoint(const QRect&) const override { return false; }
    bool CanMoveChild(QWidget*) override { return true; }
    void ChildMouse(int, int, QPoint) override {}
    bool DrawChild(int, DrawItemRecord&) override { return false; }
    void ChildScroll(int message, int lowWord, int highWord, QWidget* control) override;

protected:
    // Paints the background and every item that shows.
    virtual void DrawItems(QPainter& p);
    // Paints one item (after the parent declined to).
    virtual void DrawItem(DrawItemRecord& record);

    void DrawSkin(const DrawItemRecord& record) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;

private:
    struct Item {
        QString text;
        QImage bitmap;       // none until given
        quintptr data = 0;
        unsigned state = 0;  // LVIS_* bits
    };

    void Refresh();
    void UpdateLayout();
    void UpdateScrollBar();
    void SetScroll(int rows);
    int MaxScroll() const;
    void ScrollIntoView(int item);
    std::intptr_t Notify(int code, int item = -1, unsigned newState = 0, unsigned oldState = 0,
                         int key = 0);
    bool ChangeState(int index, unsigned state, unsigned mask);
    void ClearSelection();
    void SelectOnly(int index);
    void SelectRange(int from, int to);
    void SelectAsPress(int item, Qt::KeyboardModifiers modifiers);
    void UpdateRubberBand(QPoint pos);
    void EndRubberBand();
    void EndGesture();
    void DrawItemAt(QPainter& p, int index, const QRect& rect);

    ThumbnailLayout layout_;
    bool singleSel_ = false;
    bool itemSizeSet_ = false;
    bool rectsSet_ = false;
    // The gesture of one left-button press.
    bool gestureStarted_ = false;
    bool pressedOnItem_ = false;
    bool rubberBand_ = false;
    QPoint gestureStart_;
    QPoint bandEnd_;
    int hot_ = -1;
    int anchor_ = -1;
    int focus_ = -1;
    QPointer<CScrollBarEx> bar_;
    bool barWanted_ = true;
    bool barNeeded_ = false;
    int rowsPerScroll_ = 1;
    int barWidth_ = 20;
    std::vector<Item> items_;
    QImage itemBk_[3];  // N, H, S
    std::optional<QRect> thumbRect_[2], labelRect_[2];  // N, H
    QColor textColor_{0, 0, 0};
    QColor bkColor_{255, 255, 255};
    draw::ImagePtr background_;
    std::set<int> heldArrows_;
};

// The creation operation of THUMBNAIL: item backgrounds from the files the record names,
// the view's background cut from the window's normal image at Rect.
QWidget* CreateSkinThumbnailView(const skin::ControlRecord& record, const CreateContext& ctx);

}  // namespace runtime
