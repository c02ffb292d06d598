#pragma once
// Stands in for a kind that has no skin control yet: a plain widget of the control's
// rectangle showing the window's artwork under it, so that windows using the kind can be
// tested today.

#include "runtime/controls/skin_control.h"
#include "runtime/draw/image.h"

#include <QWidget>

namespace runtime {

class CSkinPlaceholder : public SkinControl<QWidget> {
    Q_OBJECT
public:
    CSkinPlaceholder(skin::ControlKind kind, QWidget* parent = nullptr);
    ~CSkinPlaceholder() override;

    skin::ControlKind kind() const { return kind_; }
    void SetImages(draw::ImagePtr normal, draw::ImagePtr disabled);

protected:
    SkinPaintMode PaintModeNow() const override { return SkinPaintMode::Direct; }
    void DrawSkin(const DrawItemRecord& record) override;

private:
    skin::ControlKind kind_;
    draw::ImagePtr images_[2];
};

QWidget* CreateSkinPlaceholder(const skin::ControlRecord& record, const CreateContext& ctx);

}  // namespace runtime
