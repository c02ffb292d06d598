// Placing and editing controls on a design canvas: creating a control, the arrow keys, Delete
// and Enter over the selected items, what follows every move or resize of an item, and the
// tool the mouse events go to.
#include "editor/design_canvas.h"

#include "editor/control_item.h"
#include "editor/editor_frame.h"
#include "editor/control_editing/hit_zones.h"
#include "editor/quillo_doc.h"
#include "editor/tools/canvas_tool.h"
#include "platform/font_color.h"

#include <QMouseEvent>
#include <QPointer>

#include <unordered_set>

std::optional<editor::WindowState> CDesignCanvas::CaptureState() const
{
    const CQuilloDoc* doc = Document();
    return doc ? editor::CaptureCanvas(*doc, this) : std::nullopt;
}

void CDesignCanvas::RecordEdit(const QString& verb, const std::optional<editor::WindowState>& before,
                               const std::vector<const CControlItem*>& subjects, editor::WindowEditCommand::Merge merge)
{
    CQuilloDoc* doc = Document();
    if (!doc)
        return;
    std::vector<editor::ItemUid> uids;
    for (const CControlItem* item : subjects)
        uids.push_back(item->Uid());
    doc->RecordCanvasEdit(EditText(verb, subjects), this, before, merge, std::move(uids));
}

QString CDesignCanvas::EditText(const QString& verb, const std::vector<const CControlItem*>& subjects)
{
    if (subjects.size() == 1)
        return verb + QLatin1Char(' ') + subjects.front()->IdName();
    if (subjects.empty())
        return verb;
    return QStringLiteral("%1 %2 Controls").arg(verb).arg(subjects.size());
}

std::vector<const CControlItem*> CDesignCanvas::SelectedItems() const
{
    std::vector<const CControlItem*> selected;
    for (const CControlItem* item : items_)
        if (item->IsSelected())
            selected.push_back(item);
    return selected;
}

void CDesignCanvas::BeginGesture() { gestureBefore_ = CaptureState(); }

void CDesignCanvas::EndGesture(const QString& verb, const std::vector<const CControlItem*>& subjects)
{
    if (!gestureBefore_)
        return;
    std::optional<editor::WindowState> before = std::move(gestureBefore_);
    gestureBefore_.reset();
    RecordEdit(verb, before, subjects);
}

CControlItem* CDesignCanvas::CreateControlAt(QPoint point, skin::ControlKind kind)
{
    const std::optional<editor::WindowState> before = CaptureState();
    auto* item = new CControlItem(this, kind);
    item->Create(QString(), {point.x(), point.y(), point.x() + kNewControlSize.width(),
                             point.y() + kNewControlSize.height()},
                 NextChildId());
    item->CreateDefaultRecord();
    item->SetIdName(platform::ToQString(item->Record()->IDs));
    AppendItem(item);
    item->SetSelected(true);
    SelectOnly(item);
    RecordEdit(QStringLiteral("Place"), before, {item});
    update();
    if (editor::EditorFrame* frame = Frame())
        frame->SelectTool(editor::kSelectToolId);
    AdvanceChildId();
    return item;
}

void CDesignCanvas::ItemGeometryChanged(CControlItem* item)
{
    UpdateStatusText();
    if (item)
        item->update();
}

void CDesignCanvas::NudgeSelected(int key, bool resize)
{
    const std::optional<editor::Arrow> arrow = editor::ArrowOfKey(key);
    if (!arrow)
        return;
    const std::vector<const CControlItem*> selected = SelectedItems();
    if (selected.empty())
        return;
    const std::optional<editor::WindowState> before = CaptureState();
    for (CControlItem* item : Items()) {
        if (!item->IsSelected())
            continue;
        item->setGeometry(editor::NudgeGeometry(item->geometry(), *arrow, resize));
        ItemGeometryChanged(item);
    }
    // Presses of the arrows on one selection are one edit.
    RecordEdit(resize ? QStringLiteral("Resize") : QStringLiteral("Move"), before, selected,
               resize ? editor::WindowEditCommand::kNudgeSize : editor::WindowEditCommand::kNudgeMove);
}

bool CDesignCanvas::ArrangeSelected(editor::Arrange arrange)
{
    std::vector<CControlItem*> chosen;
    std::size_t reference = 0;
    for (const editor::ItemUid uid : selection_.ids)
        for (CControlItem* item : items_)
            if (item->Uid() == uid) {
                if (uid == selection_.current)
                    reference = chosen.size();
                chosen.push_back(item);
            }
    if (chosen.size() < editor::MinimumCount(arrange))
        return false;
    const std::optional<editor::WindowState> before = CaptureState();
    std::vector<QRect> rects;
    for (const CControlItem* item : chosen)
        rects.push_back(item->geometry());
    const std::vector<QRect> placed = editor::ArrangeRects(arrange, rects, reference);
    for (std::size_t i = 0; i < chosen.size(); ++i)
        chosen[i]->setGeometry(placed[i]);
    UpdateStatusText();
    update();
    RecordEdit(editor::ArrangeText(arrange), before, {chosen.begin(), chosen.end()});
    return true;
}

bool CDesignCanvas::DeleteSelected(const QString& verb)
{
    const std::vector<const CControlItem*> selected = SelectedItems();
    if (selected.empty())
        return false;
    const std::optional<editor::WindowState> before = CaptureState();
    const QString text = EditText(verb, selected);
    // Every selected item goes at once, as taking them out one by one would leave it, but
    // with the list and the selection gone over once rather than once per item.
    const std::unordered_set<editor::ItemUid> chosen(selection_.ids.begin(), selection_.ids.end());
    std::vector<CControlItem*> kept, gone;
    for (CControlItem* item : items_)
        (chosen.count(item->Uid()) ? gone : kept).push_back(item);
    SetItems(std::move(kept));
    for (CControlItem* item : gone)
        delete item;
    const bool deleted = !gone.empty();
    if (deleted)
        UpdateStatusText();  // the pane no longer names a control that is gone
    if (CQuilloDoc* doc = Document())
        doc->RecordCanvasEdit(text, this, before);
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

editor::CanvasTool& CDesignCanvas::ActiveTool()
{
    const editor::EditorFrame* frame = Frame();
    const editor::Tool wanted = frame ? frame->CurrentTool() : editor::kArrowTool;
    if (!tool_ || (tool_->Kind() != wanted && !tool_->Busy())) {
        retiredTool_ = std::move(tool_);
        tool_ = editor::MakeCanvasTool(*this, wanted);
    }
    return *tool_;
}

void CDesignCanvas::mouseMoveEvent(QMouseEvent* event)
{
    if (!ActiveTool().CanvasMove(event))
        QWidget::mouseMoveEvent(event);
}

void CDesignCanvas::mousePressEvent(QMouseEvent* event)
{
    if (!ActiveTool().CanvasPress(event))
        QWidget::mousePressEvent(event);
}

void CDesignCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (!ActiveTool().CanvasRelease(event))
        QWidget::mouseReleaseEvent(event);
}
