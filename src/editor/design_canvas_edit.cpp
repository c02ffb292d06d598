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
#include "skin/names.h"

#include <QMouseEvent>
#include <QPointer>

// Turns the selection, key presses and mouse events into undoable edits of the skin model. A drag
// runs from BeginGesture through MoveGesture to EndGesture or CancelGesture: gestureBefore_ holds
// the rectangles from before it, the moves reach the model without an undo step, and the end
// pushes one step from the old places to the new. Placing, nudging, arranging and deleting go
// straight to the editor::Edit functions, and mouse events go to the tool ActiveTool picks.
// EditText words the steps: "Move" stays "Move" for no subject and becomes "Move 3 Controls" for
// three.
QString CDesignCanvas::EditText(const QString& verb, const std::vector<const CControlItem*>& subjects)
{
    if (subjects.size() == 1)
        return verb + QLatin1Char(' ') + subjects.front()->IdName();
    if (subjects.empty())
        return verb;
    return QStringLiteral("%1 %2 Controls").arg(verb).arg(subjects.size());
}

// The result follows the order of items_, not the order in which the controls were selected.
std::vector<const CControlItem*> CDesignCanvas::SelectedItems() const
{
    std::vector<const CControlItem*> selected;
    for (const CControlItem* item : items_)
        if (item->IsSelected())
            selected.push_back(item);
    return selected;
}

std::vector<editor::ItemUid> CDesignCanvas::SelectedUids() const
{
    std::vector<editor::ItemUid> selected;
    for (const CControlItem* item : items_)
        if (item->IsSelected())
            selected.push_back(item->Uid());
    return selected;
}

// The rectangles are read after the other gesture has ended, so they can't be ones that ending it
// still changes. This canvas is registered last, or EndLiveGesture would meet the gesture being
// opened.
void CDesignCanvas::BeginGesture(const std::vector<editor::ItemUid>& controls)
{
    CQuilloDoc* doc = Document();
    editor::SkinDocument* model = Model();
    gestureBefore_.reset();
    if (!doc || !model)
        return;
    doc->EndLiveGesture();  // another canvas's, should one still be open
    gestureBefore_ = model->ControlRects(window_, controls);
    doc->SetLiveGesture(this);
}

// Without an open gesture this does nothing, so moves that still arrive after a cancel can't shift
// the controls again.
void CDesignCanvas::MoveGesture(const std::vector<editor::RectChange>& rects)
{
    if (editor::SkinDocument* model = Model(); model && gestureBefore_)
        model->SetControlRects(window_, rects);
}

void CDesignCanvas::CancelGesture()
{
    if (!gestureBefore_)
        return;
    // The rectangles are moved out and the optional is reset before anything is called, so a call
    // that comes back here finds no gesture and returns.
    const std::vector<editor::RectChange> before = std::move(*gestureBefore_);
    gestureBefore_.reset();
    if (CQuilloDoc* doc = Document())
        doc->SetLiveGesture(nullptr);
    if (editor::SkinDocument* model = Model())
        model->SetControlRects(window_, before);
    // The tool has its own idea of the drag and must forget it too, now that the controls are back
    // where they began.
    if (tool_)
        tool_->DropGesture();
}

void CDesignCanvas::EndGesture(const QString& verb, const std::vector<const CControlItem*>& subjects)
{
    if (!gestureBefore_)
        return;
    // The model already holds the final rectangles, so the old ones must be handed to EditRects.
    // Read from the model there, they would equal the new ones and no step would be pushed.
    std::vector<editor::RectChange> before = std::move(*gestureBefore_);
    gestureBefore_.reset();
    CQuilloDoc* doc = Document();
    editor::SkinDocument* model = Model();
    if (!doc || !model)
        return;
    // Cleared before EditRects, which ends whatever live gesture the document still has.
    doc->SetLiveGesture(nullptr);
    std::vector<editor::ItemUid> uids;
    for (const editor::RectChange& r : before)
        uids.push_back(r.uid);
    editor::EditRects(*doc, EditText(verb, subjects), window_, model->ControlRects(window_, uids), editor::Merge::None,
                      std::move(before));
}

// The point becomes the top left corner of the new control. Returns null without a document or
// model, or when no item is found for the new id.
CControlItem* CDesignCanvas::CreateControlAt(QPoint point, skin::ControlKind kind)
{
    CQuilloDoc* doc = Document();
    editor::SkinDocument* model = Model();
    if (!doc || !model)
        return nullptr;
    std::unique_ptr<skin::ControlRecord> record = skin::CreateDefaultRecord(kind);
    record->IDs = skin::NextControlName(kind);
    record->Rect = {point.x(), point.y(), point.x() + kNewControlSize.width(), point.y() + kNewControlSize.height()};
    const editor::ItemUid uid = editor::NextUid();
    TakeNextChildId(uid);
    const QString text = QStringLiteral("Place ") + platform::ToQString(record->IDs);
    // The control count as index puts the new control last in the tab order. The push inserts it
    // at once, so its item can be looked up right after.
    editor::EditInsertControls(*doc, text, window_, {{uid, model->ControlCount(window_), std::move(record)}});
    CControlItem* item = ItemOf(uid);
    SelectOnly(item);
    update();
    // Back to the arrow, so one choice of a control tool places one control.
    if (editor::EditorFrame* frame = Frame())
        frame->SelectTool(editor::kSelectToolId);
    return item;
}

void CDesignCanvas::ItemGeometryChanged(CControlItem* item)
{
    UpdateStatusText();
    if (item)
        item->update();
}

// A key that isn't an arrow, or an empty selection, changes nothing. Moves and resizes use
// different merge kinds: three moves and then a resize leave two undo steps.
void CDesignCanvas::NudgeSelected(int key, bool resize)
{
    const std::optional<editor::Arrow> arrow = editor::ArrowOfKey(key);
    CQuilloDoc* doc = Document();
    if (!arrow || !doc)
        return;
    const std::vector<const CControlItem*> selected = SelectedItems();
    if (selected.empty())
        return;
    editor::SkinDocument* model = Model();
    if (!model)
        return;
    // From the rectangles as the skin holds them: a widget cannot be as large as a file may
    // say, and its geometry would bring every edge into its range.
    std::vector<editor::RectChange> after = model->ControlRects(window_, SelectedUids());
    for (editor::RectChange& change : after)
        change.rect = editor::NudgeRect(change.rect, *arrow, resize);
    // Presses of the arrows on one selection are one edit.
    editor::EditRects(*doc, EditText(resize ? QStringLiteral("Resize") : QStringLiteral("Move"), selected), window_,
                      after, resize ? editor::Merge::NudgeSize : editor::Merge::NudgeMove);
}

bool CDesignCanvas::ArrangeSelected(editor::Arrange arrange)
{
    std::vector<CControlItem*> chosen;
    std::size_t reference = 0;
    // Ids without an item are skipped, so reference counts places in chosen, not in the selection.
    // With ids 7, 9, 12, no item for 7 and 12 current, chosen is 9, 12 and reference is 1. It
    // stays 0 when the current control isn't found.
    for (const editor::ItemUid uid : selection_.ids)
        if (CControlItem* item = ItemOf(uid)) {
            if (uid == selection_.current)
                reference = chosen.size();
            chosen.push_back(item);
        }
    CQuilloDoc* doc = Document();
    if (chosen.size() < editor::MinimumCount(arrange) || !doc)
        return false;
    std::vector<QRect> rects;
    for (const CControlItem* item : chosen)
        rects.push_back(platform::RectFromSkinRect(item->ItemRect()));
    const std::vector<QRect> placed = editor::ArrangeRects(arrange, rects, reference);
    std::vector<editor::RectChange> after;
    // chosen, rects and placed run in parallel, so ArrangeRects must return one rectangle per
    // input in the same order.
    for (std::size_t i = 0; i < chosen.size(); ++i)
        after.push_back({chosen[i]->Uid(), editor::ArrangedRect(chosen[i]->ItemRect(), rects[i], placed[i])});
    editor::EditRects(*doc, EditText(editor::ArrangeText(arrange), {chosen.begin(), chosen.end()}), window_, after);
    update();
    return true;
}

bool CDesignCanvas::DeleteSelected(const QString& verb)
{
    const std::vector<const CControlItem*> selected = SelectedItems();
    CQuilloDoc* doc = Document();
    if (selected.empty() || !doc)
        return false;
    return editor::EditRemoveControls(*doc, EditText(verb, selected), window_, SelectedUids());
}

void CDesignCanvas::OpenSelectedProperties()
{
    // Collected before the first dialog opens, because a dialog may change the item list. A
    // QPointer turns null when its item is destroyed, and that item is then passed over.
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
    // A busy tool stays until it is done, even if the frame's choice changes in the middle of a
    // drag.
    if (!tool_ || (tool_->Kind() != wanted && !tool_->Busy())) {
        // The replaced tool lives until the next switch, so a reference handed out before this one
        // remains valid while its call finishes.
        retiredTool_ = std::move(tool_);
        tool_ = editor::MakeCanvasTool(*this, wanted);
    }
    return *tool_;
}

void CDesignCanvas::mouseMoveEvent(QMouseEvent* event)
{
    // An event the tool declines gets QWidget's default handling, which ignores it and so lets it
    // go on to the parent widget.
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
