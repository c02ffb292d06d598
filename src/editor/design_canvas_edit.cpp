// Placing and editing controls on a design canvas: the tool cursor, creating a control where
// the button is released, the kind labels, the arrow keys, Delete and Enter over the
// selected items, and what follows every move or resize of an item.
#include "editor/design_canvas.h"

#include "editor/control_item.h"
#include "editor/editor_frame.h"
#include "editor/control_editing/hit_zones.h"
#include "editor/quillo_doc.h"
#include "platform/font_color.h"

#include <QMouseEvent>
#include <QPointer>

namespace {

editor::Tool ToolOf(const CDesignCanvas& canvas)
{
    const editor::EditorFrame* frame = canvas.Frame();
    return frame ? frame->CurrentTool() : editor::kArrowTool;
}

}  // namespace

void CDesignCanvas::MarkModified()
{
    if (CQuilloDoc* doc = Document())
        doc->SetModifiedFlag(true);
}

CControlItem* CDesignCanvas::CreateControlAt(QPoint point, skin::ControlKind kind)
{
    auto* item = new CControlItem(this, kind);
    item->Create(QString(), {point.x(), point.y(), point.x() + kNewControlSize.width(),
                             point.y() + kNewControlSize.height()},
                 NextChildId());
    item->CreateDefaultRecord();
    item->SetIdName(platform::ToQString(item->Record()->IDs));
    AppendItem(item);
    item->SetSelected(true);
    SelectOnly(item);
    MarkModified();
    update();
    if (editor::EditorFrame* frame = Frame())
        frame->SelectTool(editor::kSelectToolId);
    AdvanceChildId();
    return item;
}

void CDesignCanvas::ItemGeometryChanged(CControlItem* item)
{
    UpdateStatusText();
    MarkModified();
    if (item)
        item->update();
}

void CDesignCanvas::NudgeSelected(int key, bool resize)
{
    const std::optional<editor::Arrow> arrow = editor::ArrowOfKey(key);
    if (!arrow)
        return;
    for (CControlItem* item : Items()) {
        if (!item->IsSelected())
            continue;
        item->setGeometry(editor::NudgeGeometry(item->geometry(), *arrow, resize));
        ItemGeometryChanged(item);
    }
}

bool CDesignCanvas::DeleteSelected()
{
    bool deleted = false;
    for (bool found = true; found;) {
        found = false;
        for (CControlItem* item : Items()) {
            if (!item->IsSelected())
                continue;
            RemoveItem(item);
            delete item;
            MarkModified();
            deleted = found = true;
            break;  // the list changed: scan again from the start
        }
    }
    if (deleted)
        UpdateStatusText();  // the pane no longer names a control that is gone
    return deleted;
}

void CDesignCanvas::OpenSelectedProperties()
{
    std::vector<QPointer<CControlItem>> selected;
    for (CControlItem* item : Items())
        if (item->IsSelected())
            selected.emplace_back(item);
    for (const QPointer<CControlItem>& item : selected)
        if (item)
            item->OpenProperties();
}

void CDesignCanvas::mouseMoveEvent(QMouseEvent* event)
{
    setCursor(ToolOf(*this) == editor::kArrowTool ? Qt::ArrowCursor : Qt::CrossCursor);
    QWidget::mouseMoveEvent(event);
}

void CDesignCanvas::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        SetKindLabelAll(false);
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void CDesignCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    const QPoint point = event->position().toPoint();
    // Qt sends the release to the widget that had the press; a release that ends over an
    // item is not a release on the empty canvas.
    if (!rect().contains(point) || qobject_cast<CControlItem*>(childAt(point)))
        return;
    if (const editor::Tool tool = ToolOf(*this))
        CreateControlAt(point, *tool);
}
