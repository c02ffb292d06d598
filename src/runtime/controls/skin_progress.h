#pragma once
// The progress bar of a skin: the window's artwork under it, the first column (or row) of its
// bar image stretched over the filled part, and the position as "30%" over it.

#include "runtime/controls/skin_control.h"
#include "runtime/draw/image.h"

#include <QFont>
#include <QProgressBar>

namespace runtime {

class CSkinProgress : public SkinControl<QProgressBar> {
    Q_OBJECT
public:
    explicit CSkinProgress(Qt::Orientation orientation, QWidget* parent = nullptr);
    ~CSkinProgress() override;

    void SetImages(draw::ImagePtr normal, draw::ImagePtr disabled);
    void SetBarImage(draw::ImagePtr bar);
    void SetFont(const QFont& font);
    void SetShowText(bool on);

    bool ShowText() const { return showText_; }
    const draw::Image* BarImage() const { return bar_.get(); }
    // The position as a percentage, kept within 0 to 100 for drawing.
    int Percent() const;
    // The part the bar covers, in the control's coordinates.
    QRect FilledRect() const;

protected:
    // Without the normal image the standard painting.
    SkinPaintMode PaintModeNow() const override;
    void DrawSkin(const DrawItemRecord& record) override;

private:
    draw::ImagePtr images_[2];  // normal, disabled
    draw::ImagePtr bar_;
    QFont font_;
    bool showText_ = true;
};

QWidget* CreateSkinProgress(const skin::ControlRecord& record, const CreateContext& ctx);

}  // namespace runtime
