#include "editor/control_item.h"

#include "editor/design_canvas.h"
#include "editor/editor_frame.h"
#include "editor/control_editing/control_preview.h"
#include "editor/quillo_doc.h"
#include "platform/font_color.h"
#include "editor/property_dialogs.h"
#include "skin/kinds.h"
#include "skin/names.h"
#include "skin/paths.h"

#include <QPainter>

CControlItem::CControlItem(CDesignCanvas* canvas, skin::ControlKind kind)
    : QWidget(canvas), canvas_(canvas), record_(skin::CreateDefaultRecord(kind))
{
    // Placed by hand on the canvas, never laid out.
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);  // the zone cursors follow the mouse
}

CControlItem::~CControlItem() = default;

void CControlItem::Create(const QString& title, const skin::SkinRect& rect, int childId)
{
    setWindowTitle(title);
    childId_ = childId;
    setGeometry(platform::RectFromSkinRect(rect));
    show();  // a visible child: it shows whenever its canvas does
}

QString CControlItem::Kind() const
{
    const std::string_view keyword = skin::KeywordOf(KindValue());
    return QString::fromLatin1(keyword.data(), qsizetype(keyword.size()));
}

void CControlItem::CreateDefaultRecord()
{
    const skin::ControlKind kind = KindValue();
    record_ = skin::CreateDefaultRecord(kind);
    record_->IDs = skin::NextControlName(kind);
}

void CControlItem::AssignRecord(const skin::ControlRecord& record)
{
    CreateDefaultRecord();
    skin::CopyRecord(*record_, record);
    idName_ = platform::ToQString(record_->IDs);
}

void CControlItem::SetRecord(const skin::ControlRecord& record)
{
    record_ = skin::CloneRecord(record);
    idName_ = platform::ToQString(record_->IDs);
    update();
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

skin::SkinRect CControlItem::ItemRect() const
{
    const QRect g = geometry();
    return {g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
}

bool CControlItem::OpenProperties()
{
    CQuilloDoc* doc = canvas_ ? canvas_->Document() : nullptr;
    editor::PropertyDialogs* dialogs = doc ? doc->PropertyDialogs() : nullptr;
    QWidget* parent = canvas_ && canvas_->Frame() ? canvas_->Frame()->FrameWidget() : window();
    if (!dialogs)
        return false;
    const std::optional<editor::WindowState> before = canvas_->CaptureState();
    if (!dialogs->EditControl(parent, *record_, platform::ToQString(skin::SkinFilePath())))
        return false;
    idName_ = platform::ToQString(record_->IDs);
    if (const skin::Text* caption = skin::CaptionOf(*record_))
        setWindowTitle(platform::ToQString(*caption));
    canvas_->RecordEdit(QStringLiteral("Properties"), before, {this});
    if (!doc->IsModified())  // OK is an edit even when it changed nothing
        doc->SetModifiedFlag(true);
    update();
    return true;
}

void CControlItem::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    editor::PaintControlPreview(painter, canvas_ ? canvas_->BackBuffer() : nullptr, pos(), size(), *record_,
                                windowTitle(), IsSelected(), kindLabel_,
                                IsCurrent() && canvas_->CurrentSelection().ids.size() > 1);
}
