#pragma once
// CControlItem: one control on a design canvas. The item window is the control's live
// geometry (its rectangle in the canvas's client pixels); the item owns the control's record.

#include "editor/control_editing/hit_zones.h"
#include "editor/edit_history.h"
#include "skin/control_kind.h"
#include "skin/records.h"

#include <QString>
#include <QWidget>

#include <memory>

class CDesignCanvas;

class CControlItem : public QWidget {
    Q_OBJECT
public:
    // An item of `kind`, holding that kind's default record (not yet named).
    CControlItem(CDesignCanvas* canvas, skin::ControlKind kind);
    ~CControlItem() override;

    // Creates the item window as a child of its canvas: the title, the rectangle (canvas
    // client pixels) and the child id. Visible when the canvas is.
    void Create(const QString& title, const skin::SkinRect& rect, int childId);

    // The kind's keyword.
    QString Kind() const;
    skin::ControlKind KindValue() const { return record_->kind(); }

    // Replaces the record with the kind's defaults, named by the kind's name generator.
    void CreateDefaultRecord();
    // A default record (which uses up one name of the generator) overwritten with every
    // field of `record`; the ID name follows the record's IDs.
    void AssignRecord(const skin::ControlRecord& record);

    // A copy of `record` (of this item's kind) without using up a generated name.
    void SetRecord(const skin::ControlRecord& record);

    // The id the undo history names this control by; it survives the item's deletion.
    editor::ItemUid Uid() const { return uid_; }
    void SetUid(editor::ItemUid uid) { uid_ = uid; }

    skin::ControlRecord* Record() { return record_.get(); }
    const skin::ControlRecord* Record() const { return record_.get(); }  // never null

    const QString& IdName() const { return idName_; }
    void SetIdName(const QString& name) { idName_ = name; }

    // Selection is the canvas's (one selection per window); these ask and tell it.
    bool IsSelected() const;
    void SetSelected(bool selected);
    bool IsCurrent() const;
    bool KindLabel() const { return kindLabel_; }
    void SetKindLabel(bool on);

    int ChildId() const { return childId_; }

    // The item's rectangle in its canvas's client coordinates.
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

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    CDesignCanvas* canvas_;
    std::unique_ptr<skin::ControlRecord> record_;
    QString idName_;
    bool kindLabel_ = false;
    int childId_ = 0;
    editor::ItemUid uid_ = editor::NextUid();
};
