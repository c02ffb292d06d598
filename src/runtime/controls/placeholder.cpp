/*
 * Shows a cut of the window's normal or disabled image at the control's rectangle and reacts to no
 * input of its own. CreateSkinPlaceholder builds the widget from the record and hands it the two
 * cuts, and DrawSkin picks one at each paint.
 */
#include "runtime/controls/placeholder.h"

#include <QPainter>

namespace runtime {

CSkinPlaceholder::CSkinPlaceholder(skin::ControlKind kind, QWidget* parent)
    : SkinControl(parent), kind_(kind)
{
    InitSkin("SkinPlaceholder", 0);
    // The length is passed along because the keyword's data is not assumed to end in a zero.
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

void CSkinPlaceholder::DrawSkin(const DrawItemRecord& record)
{
    // A disabled control without a disabled image falls back to the normal one.
    const draw::Image* image = images_[isEnabled() ? 0 : 1].get();
    if (!image)
        image = images_[0].get();
    DrawBackground(*record.hDC, image);
}

QWidget* CreateSkinPlaceholder(const skin::ControlRecord& record, const CreateContext& ctx)
{
    auto* widget = MakeSkinControl<CSkinPlaceholder>(record, ctx, false, record.kind());
    widget->setFocusPolicy(Qt::NoFocus);
    // A kind that takes no window images (the HTML control) draws nothing, so the window's
    // base image shows through.
    auto cuts = CutAtRect(ctx, record);
    widget->SetImages(std::move(cuts[0]), std::move(cuts[3]));
    return widget;
}

}  // namespace runtime
