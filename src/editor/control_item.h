#pragma once
// CControlItem: one control on a design canvas. It shows the model's control: its record (owned
// by the model) gives the name, the caption and the rectangle, which the item window follows.

#include "editor/control_editing/hit_zones.h"
#include "editor/model/skin_document.h"
#include "skin/control_kind.h"
#include "skin/records.h"

#include <QString>
#include <QWidget>

#include <cstddef>
#include <functional>
#include <memory>

class CDesignCanvas;
class QPainter;

class CControlItem : public QWidget {
    Q_OBJECT
public:
    // The item of the model's control `uid`, whose record is `record` (never null; the model
    // keeps it in place while the control is in its window, and the canvas destroys the item
    // when it leaves).
    CControlItem(CDesignCanvas* canvas, editor::ItemUid uid, skin::ControlRecord* record);
    ~CControlItem() override;

    // Creates the item window as a child of its canvas, with the child id, the record's caption
    // as title and its rectangle (canvas client pixels). Visible when the canvas is.
    void Create(int childId);
    // Runs `show`, which shows `count` items on `canvas`. Each item shown on a shown canvas has
    // the window system asked where the mouse is, a round trip to the display; from some dozens
    // on, the canvas is hidden for the moment, the items come up together with it, and it is
    // drawn again whole.
    static void ShowTogether(QWidget* canvas, std::size_t count, const std::function<void()>& show);
    // From this many controls on, a change is handled for the whole canvas at once.
    static constexpr std::size_t kManyControls = 64;
    // After the model changed the rectangle, or the whole record.
    void FollowRect();
    void FollowRecord();

    // The kind's keyword.
    QString Kind() const;
    skin::ControlKind KindValue() const { return record_->kind(); }

    // The model's id of this control; it outlives the item.
    editor::ItemUid Uid() const { return uid_; }

    // The model's record. Written directly, it changes the skin without a step of the history.
    skin::ControlRecord* Record() { return record_; }
    const skin::ControlRecord* Record() const { return record_; }  // never null

    QString IdName() const;

    // Selection is the canvas's (one selection per window); these ask and tell it.
    bool IsSelected() const;
    void SetSelected(bool selected);
    bool IsCurrent() const;
    bool KindLabel() const { return kindLabel_; }
    void SetKindLabel(bool on);

    int ChildId() const { return childId_; }

    // The control's rectangle in its canvas's client coordinates, as the model has it.
    skin::SkinRect ItemRect() const;

    // The property dialog of the item's kind; true after OK.
    bool OpenProperties();

    CDesignCanvas* Canvas() const { return canvas_; }

    // Mouse editing (control_item_edit.cpp; the canvas's tool does it): the context menu
    // "Control Properties" (133) with its one command "Properties" (32788).
    static constexpr int kContextMenuId = 133;
    static constexpr int kPropertiesCommand = 32788;
    void ShowContextMenu(QPoint globalPos);
    editor::HitZone ZoneAt(QPoint point) const;
    // Draws the item's frame, handles and caption (not the canvas under them) at `at`.
    void PaintOverlay(QPainter& painter, QPoint at);
    // While a layer over the canvas draws the item (a drag of several controls), the item
    // window stays where it is, draws only the canvas under it, and follows the model again
    // when it is let go.
    void SetDrawnByLayer(bool drawnByLayer);
    bool DrawnByLayer() const { return drawnByLayer_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    CDesignCanvas* canvas_;
    editor::ItemUid uid_;
    skin::ControlRecord* record_;
    bool kindLabel_ = false;
    bool drawnByLayer_ = false;
    int childId_ = 0;
    // The layer drawn over the canvas, and what it was drawn from.
    struct OverlayKey {
        QSize size;
        quint64 version;
        bool selected, kindLabel, filled;
        QString title;
        bool operator==(const OverlayKey&) const = default;
    };
    QImage overlay_;
    const QImage& Overlay();
    std::optional<OverlayKey> overlayKey_;
    quint64 version_ = 0;  // counts the record's changes
};
