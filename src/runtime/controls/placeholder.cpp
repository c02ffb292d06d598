#include "runtime/controls/placeholder.h"

#include "runtime/controls/control_support.h"
#include "runtime/draw/stretch.h"

#include <QPainter>

namespace runtime {

CSkinPlaceholder::CSkinPlaceholder(skin::ControlKind kind, QWidget* parent) : QWidget(parent), kind_(kind)
{
    SetWindowClass(this, "SkinPlaceholder");
    setProperty("controlKind", QString::fromLatin1(skin::KeywordOf(kind).data(),
                                                   qsizetype(skin::KeywordOf(kind).size())));
}

CSkinPlaceholder::~CSkinPlaceholder() = default;

void CSkinPlaceholder::SetImages(draw::ImagePtr normal, draw::ImagePtr disabled)
{
    images_[0] = std::move(normal);
    images_[1] = std::move(disabled);
    update();
}

void CSkinPlaceholder::paintEvent(QPaintEvent*)
{
    const draw::Image* image = images_[isEnabled() ? 0 : 1].get();
    if (!image)
        image = images_[0].get();
    const QPoint point = TranslatedResizingPoint(this);
    QPainter p(this);
    draw::DrawStretched(&p, width(), height(), image, point.x(), point.y(), 1, 1);
}

QWidget* CreateSkinPlaceholder(const skin::ControlRecord& record, const CreateContext& ctx,
                               skin::ControlKind kind)
{
    if (!ctx.parent)
        return nullptr;
    auto* widget = new CSkinPlaceholder(kind, ctx.parent);
    SetControlId(widget, ControlIdOf(record));
    ApplyCommonStyle(widget, record, false);
    widget->setFocusPolicy(Qt::NoFocus);
    // A kind that takes no window images (the HTML control) draws nothing, so the window's
    // base image shows through.
    const QRect rect = RectOf(record.Rect);
    widget->SetImages(draw::CutImage(ctx.images.normal, rect.x(), rect.y(), rect.width(), rect.height()),
                      draw::CutImage(ctx.images.disabled, rect.x(), rect.y(), rect.width(), rect.height()));
    return widget;
}

}  // namespace runtime
