#pragma once
// CSkinHeaderCtrl: a column header drawn from the skin's item images. Each item shows the
// normal, hot, pressed (selected) or disabled image stretched over its rectangle with a
// 2-pixel separator at its right edge; the hot and pressed items follow the mouse. Without
// the normal item image or the separator the platform's own header paints instead.

#include "runtime/draw/image.h"

#include <QColor>
#include <QFont>
#include <QHeaderView>
#include <QPointer>

#include <array>
#include <optional>

class QStandardItemModel;

namespace runtime {

// The draw-item type a header item is offered to the skin window with.
constexpr int ODT_HEADER = 100;

class CSkinHeaderCtrl : public QHeaderView {
    Q_OBJECT
public:
    explicit CSkinHeaderCtrl(QWidget* parent = nullptr);
    ~CSkinHeaderCtrl() override;

    // N, H, S, D and the separator; the header keeps them. deleteOld: false leaves the old
    // ones to whoever took them with TakeImages first.
    void SetImages(draw::ImagePtr n, draw::ImagePtr h, draw::ImagePtr s, draw::ImagePtr d,
                   draw::ImagePtr separator);
    const draw::Image* GetImage(int state) const;  // 0..3 = N, H, S, D
    const draw::Image* GetSeparatorImage() const { return separator_.get(); }
    // Whether the skin paints (the normal item image and the separator are both there).
    bool IsSkinned() const;

    // A header with an owner limits a column at the end of a drag to the header's right edge.
    void SetOwner(QWidget* owner) { owner_ = owner; }
    QWidget* Owner() const { return owner_; }

    // Heights below 1 are refused (the header keeps its height).
    bool SetHeaderHeight(int pixels);
    int GetHeaderHeight() const { return height_; }
    void SetTextColor(QColor color) { textColor_ = color; }
    void SetHeaderFont(std::optional<QFont> font) { font_ = std::move(font); }

    int PressedItem() const { return pressed_; }
    int HotItem() const { return hot_; }
    // The image an item shows now: 0..3 = N, H, S, D.
    int StateOf(int logical) const;

    QSize sizeHint() const override;

protected:
    // The skin's drawing of one item (after the skin window declined it).
    virtual void DrawHeaderItem(QPainter& p, int logical, const QRect& rect);

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    int ItemAt(QPoint pos, bool dividerIsNone) const;
    void LimitToRightEdge(int logical);

    std::array<draw::ImagePtr, 4> images_;
    draw::ImagePtr separator_;
    QPointer<QWidget> owner_;
    std::optional<QFont> font_;
    QColor textColor_{0, 0, 0};
    int height_ = 17;
    int pressed_ = -1;
    int hot_ = -1;
    int resizing_ = -1;  // the section the current drag resizes
};

// LVN_COLUMNCLICK (item -1, the column) from `control` to its skin window.
void NotifyColumnClick(QWidget* control, int column);

// Draws one line of text in `area`, vertically centred, cut with an ellipsis at the end so
// that it never reaches past the area's right edge. Text wider than the area is drawn from
// its left edge whatever the alignment asks.
void DrawCellText(QPainter& p, const QRect& area, const QString& text,
                  Qt::Alignment horizontal = Qt::AlignLeft);

}  // namespace runtime
