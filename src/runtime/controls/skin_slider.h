#pragma once
// The slider of a skin: the window's artwork under it as its channel, the part from the
// minimum up to the thumb's centre taken from the marked image (the window's disabled
// image), and the thumb drawn from its own bitmaps with magenta transparent.

#include "runtime/controls/skin_control.h"
#include "runtime/draw/image.h"

#include <QSlider>

#include <array>

namespace runtime {

class CSkinSlider : public SkinControl<QSlider> {
    Q_OBJECT
public:
    explicit CSkinSlider(Qt::Orientation orientation, QWidget* parent = nullptr);
    ~CSkinSlider() override;

    // The channel: the normal image and the marked one.
    void SetBarImages(draw::ImagePtr normal, draw::ImagePtr marked);
    // N, H, S, D; the highlight thumb is kept but not shown.
    void SetThumbImages(std::array<draw::ImagePtr, 4> thumbs);
    void SetUseMark(bool on);

    bool UseMark() const { return useMark_; }
    bool IsVertical() const { return orientation() == Qt::Vertical; }
    // The thumb's centre along the slider's axis, as last drawn.
    int ThumbCentre() const { return thumbCentre_; }
    // Where the thumb is now, in the slider's coordinates.
    QRect ThumbRect() const;
    // Which thumb bitmap the slider shows now (0 N, 2 S, 3 D), or -1 for the plain thumb
    // of the platform's style, when no bitmap of the thumb loads.
    int ThumbImageIndex() const;

protected:
    bool event(QEvent* event) override;
    void DrawSkin(const DrawItemRecord& record) override;

private:
    void UpdateOpaque();
    // A press whose release the slider will not hear of ends as that release would.
    void EndPress();
    // The channel up to the thumb centre from the marked image, the rest from the normal one.
    void DrawChannel(QPainter& p) const;
    void DrawThumb(QPainter& p, const QRect& thumb);

    draw::ImagePtr normalBar_;
    draw::ImagePtr markedBar_;
    std::array<draw::ImagePtr, 4> thumbs_;
    bool useMark_ = true;
    int thumbCentre_ = 0;
};

QWidget* CreateSkinSlider(const skin::ControlRecord& record, const CreateContext& ctx);

}  // namespace runtime
