#pragma once
// Static text of a skin: the window's artwork under it, stretched around the window's
// resizing point, with its text laid out over it; the standard label painting when the
// window has no normal image.

#include "runtime/controls/skin_control.h"
#include "runtime/draw/image.h"

#include <QColor>
#include <QFont>
#include <QLabel>

#include <optional>

namespace runtime {

class CSkinStatic : public SkinControl<QLabel> {
    Q_OBJECT
public:
    explicit CSkinStatic(QWidget* parent = nullptr);
    ~CSkinStatic() override;

    // Each setter takes the normal and the disabled value.
    void SetTextOffsets(int xN, int yN, int xD, int yD);
    void SetHorAlignModes(int n, int d);
    void SetVerAlignModes(int n, int d);
    void SetNoWrap(bool on);
    void SetFonts(const std::optional<QFont>& n, const std::optional<QFont>& d);
    void SetTextColors(const QColor& n, const QColor& d);
    // The static owns its images; new ones free the ones they replace.
    void SetImages(draw::ImagePtr normal, draw::ImagePtr disabled);
    void SetToolTip(const QString& text);

    const draw::Image* NormalImage() const { return images_[0].get(); }
    const draw::Image* DisabledImage() const { return images_[1].get(); }
    bool NoWrap() const { return noWrap_; }

protected:
    // Without a normal image the standard label painting.
    SkinPaintMode PaintModeNow() const override;
    void DrawSkin(const DrawItemRecord& record) override;

private:
    int offsetX_[2] = {0, 0};
    int offsetY_[2] = {0, 0};
    int horMode_[2] = {0, 0};
    int verMode_[2] = {0, 0};
    bool noWrap_ = false;
    std::optional<QFont> fonts_[2];
    QColor colors_[2] = {QColor(0, 0, 0), QColor(0, 0, 0)};
    draw::ImagePtr images_[2];
};

QWidget* CreateSkinStatic(const skin::ControlRecord& record, const CreateContext& ctx);

}  // namespace runtime
