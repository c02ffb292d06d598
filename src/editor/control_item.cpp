#include "editor/control_item.h"

#include "editor/design_canvas.h"
#include "editor/editor_frame.h"
#include "editor/control_editing/control_preview.h"
#include "editor/model/edits.h"
#include "editor/quillo_doc.h"
#include "platform/font_color.h"
#include "editor/property_dialogs.h"
#include "skin/kinds.h"
#include "skin/names.h"
#include "skin/paths.h"

#include <QPainter>

CControlItem::CControlItem(CDesignCanvas* canvas, editor::ItemUid uid, skin::ControlRecord* record)
    : QWidget(canvas), canvas_(canvas), uid_(uid), record_(record)
{
    // Placed by hand on the canvas, never laid out.
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);  // the zone cursors follow the mouse
}

CControlItem::~CControlItem() = default;

namespace {

// The window text of a control item: the caption of the kinds that show one.
QString TitleOf(const skin::ControlRecord& record)
{
    const skin::Text* caption = skin::CaptionOf(record);
    return caption ? platform::ToQString(*caption) : QString();
}

}  // namespace

void CControlItem::Create(int childId)
{
    childId_ = childId;
    FollowRecord();
    show();  // a visible child: it shows whenever its canvas does
}

void CControlItem::ShowTogether(QWidget* canvas, std::size_t count, const std::function<void()>& show)
{
    const bool together = canvas && canvas->isVisible() && count >= kManyControls;
    if (together)
        canvas->hide();
    show();
    if (together)
        canvas->show();
}

void CControlItem::FollowRect()
{
    if (drawnByLayer_)
        return;
    const QRect placed = platform::RectFromSkinRect(record_->Rect);
    if (placed != geometry())
        setGeometry(placed);
}

void CControlItem::FollowRecord()
{
    ++version_;
    setWindowTitle(TitleOf(*record_));
    FollowRect();
    update();
}

QString CControlItem::IdName() const { return platform::ToQString(record_->IDs); }

QString CControlItem::Kind() const
{
    const std::string_view keyword = skin::KeywordOf(KindValue());
    return QString::fromLatin1(keyword.data(), qsizetype(keyword.size()));
}

bool CControlItem::IsSelected() const { return canvas_ && canvas_->IsSelected(this); }

// By id: every item paints this, and a window may hold thousands of them.
bool CControlItem::IsCurrent() const { return canvas_ && canvas_->CurrentSelection().current == uid_; }

void CControlItem::SetSelected(bool selected)
{
    if (canvas_)
        canvas_->SetItemSelected(this, selected);
}

void CControlItem::SetKindLabel(bool on)
{
    if (kindLabel_ == on)
        return;
    kindLabel_ = on;
    update();
}

skin::SkinRect CControlItem::ItemRect() const { return record_->Rect; }

bool CControlItem::OpenProperties()
{
    CQuilloDoc* doc = canvas_ ? canvas_->Document() : nullptr;
    editor::PropertyDialogs* dialogs = doc ? doc->PropertyDialogs() : nullptr;
    QWidget* parent = canvas_ && canvas_->Frame() ? canvas_->Frame()->FrameWidget() : window();
    if (!dialogs)
        return false;
    // The dialog works on a copy; OK makes the copy the control's record in one step.
    const std::unique_ptr<skin::ControlRecord> working = skin::CloneRecord(*record_);
    if (!dialogs->EditControl(parent, *working, platform::ToQString(skin::SkinFilePath())))
        return false;
    const QString text = QStringLiteral("Properties ") + platform::ToQString(working->IDs);
    if (!editor::EditControlRecord(*doc, text, canvas_->WindowUid(), uid_, *working))
        editor::EditUnchanged(*doc, text);  // OK is an edit even when it changed nothing
    return true;
}

const QImage& CControlItem::Overlay()
{
    // What the item draws over the canvas (frame, handles, caption) is kept as a transparent
    // layer until it changes: a move of many controls then only copies pixels.
    const OverlayKey key{size(), version_, IsSelected(), kindLabel_,
                         IsCurrent() && canvas_->CurrentSelection().ids.size() > 1, windowTitle()};
    if (!overlayKey_ || !(*overlayKey_ == key)) {
        overlayKey_ = key;
        overlay_ = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
        overlay_.fill(Qt::transparent);
        QPainter layer(&overlay_);
        static const QImage nothingUnder = [] {
            QImage none(1, 1, QImage::Format_ARGB32_Premultiplied);
            none.fill(Qt::transparent);
            return none;
        }();
        editor::PaintControlPreview(layer, &nothingUnder, QPoint(2, 2), size(), *record_, key.title, key.selected,
                                    key.kindLabel, key.filled);
    }
    return overlay_;
}

void CControlItem::PaintOverlay(QPainter& painter, QPoint at)
{
    if (canvas_)
        painter.drawImage(at, Overlay());
}

void CControlItem::paintEvent(QPaintEvent*)
{
    const QImage* back = canvas_ ? canvas_->BackBuffer() : nullptr;
    if (!back)
        return;
    QPainter painter(this);
    // The part of the canvas under the item; what lies beyond the buffer stays as it is.
    const QRect under = QRect(pos(), size()).intersected(back->rect());
    if (!under.isEmpty())
        painter.drawImage(under.topLeft() - pos(), *back, under);
    if (!drawnByLayer_)
        PaintOverlay(painter, QPoint(0, 0));
}

void CControlItem::SetDrawnByLayer(bool drawnByLayer)
{
    if (drawnByLayer_ == drawnByLayer)
        return;
    drawnByLayer_ = drawnByLayer;
    FollowRect();
    update();
}
