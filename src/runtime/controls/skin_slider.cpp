#include "runtime/controls/skin_slider.h"

#include "runtime/draw/stretch.h"

#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSlider>

namespace runtime {

namespace {
constexpr draw::ColorRef kThumbKey = 0x00FF00FF;  // RGB(255, 0, 255)
}

CSkinSlider::CSkinSlider(Qt::Orientation orientation, QWidget* parent) : SkinControl(orientation, parent)
{
    InitSkin("msctls_trackbar32", 0);
    // A trackbar's defaults: 0 to 100, a page of a fifth of it, no tick marks.
    setRange(0, 100);
    setPageStep(20);
    setTickPosition(QSlider::NoTicks);
    if (orientation == Qt::Vertical) {
        // The minimum at the top, so the marked part runs from the top down to the thumb and
        // the Down key moves the thumb down.
        setInvertedAppearance(true);
        setInvertedControls(true);
    }
    // The marked part follows the thumb.
    connect(this, &QAbstractSlider::valueChanged, this, qOverload<>(&QWidget::update));
    connect(this, &QAbstractSlider::sliderPressed, this, qOverload<>(&QWidget::update));
    connect(this, &QAbstractSlider::sliderReleased, this, qOverload<>(&QWidget::update));
}

CSkinSlider::~CSkinSlider() = default;

void CSkinSlider::SetBarImages(draw::ImagePtr normal, draw::ImagePtr marked)
{
    normalBar_ = std::move(normal);
    markedBar_ = std::move(marked);
    UpdateOpaque();
}

void CSkinSlider::UpdateOpaque()
{
    // With its images the slider covers every pixel itself, so a drag repaints only the
    // slider, not the window's artwork under it first.
    const auto usable = [](const draw::ImagePtr& i) { return i && i->isUsable(); };
    setAttribute(Qt::WA_OpaquePaintEvent, usable(normalBar_) && (!useMark_ || usable(markedBar_)));
    update();
}

void CSkinSlider::SetThumbImages(std::array<draw::ImagePtr, 4> thumbs)
{
    thumbs_ = std::move(thumbs);
    update();
}

void CSkinSlider::EndPress()
{
    if (!isSliderDown() && repeatAction() == SliderNoAction)
        return;
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(), QPointF(), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QSlider::mouseReleaseEvent(&release);
}

bool CSkinSlider::event(QEvent* event)
{
    // The thumb dragged or the channel held when the press is cut off: the drag, or the
    // paging that repeats while the channel is held, would go on without its button.
    if (CutsPressOff(this, event))
        EndPress();
    const bool handled = SkinControl::event(event);
    // The style's polish clears what UpdateOpaque set.
    if (event->type() == QEvent::Polish)
        UpdateOpaque();
    return handled;
}

void CSkinSlider::SetUseMark(bool on)
{
    useMark_ = on;
    UpdateOpaque();
}

QRect CSkinSlider::ThumbRect() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
}

int CSkinSlider::ThumbImageIndex() const
{
    // While the user drags the thumb the slider holds the mouse.
    int wanted = !isEnabled() ? 3 : isSliderDown() ? 2 : 0;
    // A state without a bitmap shows the normal thumb rather than none, so the thumb never
    // vanishes under the mouse.
    if (!thumbs_[wanted] || !thumbs_[wanted]->isUsable())
        wanted = 0;
    return thumbs_[wanted] && thumbs_[wanted]->isUsable() ? wanted : -1;
}

void CSkinSlider::DrawChannel(QPainter& p) const
{
    if (!useMark_) {
        DrawBackground(p, normalBar_.get());
        return;
    }
    const QRect marked = IsVertical() ? QRect(0, 0, width(), thumbCentre_) : QRect(0, 0, thumbCentre_, height());
    const QRect normal = IsVertical() ? QRect(0, thumbCentre_, width(), height() - thumbCentre_)
                                      : QRect(thumbCentre_, 0, width() - thumbCentre_, height());
    // Both parts come from the same coordinates of their images.
    for (const auto& [part, image] : {std::pair{marked, markedBar_.get()}, std::pair{normal, normalBar_.get()}}) {
        if (part.isEmpty())
            continue;
        p.save();
        p.setClipRect(part, Qt::IntersectClip);
        DrawBackground(p, image);
        p.restore();
    }
}

void CSkinSlider::DrawThumb(QPainter& p, const QRect& thumb)
{
    const int index = ThumbImageIndex();
    if (index < 0) {
        // No thumb bitmap: the platform's own thumb, so the slider stays usable.
        QStyleOptionSlider option;
        initStyleOption(&option);
        option.subControls = QStyle::SC_SliderHandle;
        if (isSliderDown())
            option.activeSubControls = QStyle::SC_SliderHandle;
        style()->drawComplexControl(QStyle::CC_Slider, &option, &p, this);
        return;
    }
    const QImage& image = thumbs_[index]->image();
    draw::DrawTransparent(&p, thumb.x(), thumb.y(), thumb.width(), thumb.height(), &image, 0, 0, image.width(),
                          image.height(), kThumbKey);
}

void CSkinSlider::DrawSkin(const DrawItemRecord& record)
{
    QPainter& p = *record.hDC;
    const QRect thumb = ThumbRect();
    thumbCentre_ = IsVertical() ? thumb.y() + thumb.height() / 2 : thumb.x() + thumb.width() / 2;
    DrawChannel(p);
    DrawThumb(p, thumb);
}

QWidget* CreateSkinSlider(const skin::ControlRecord& record, const CreateContext& ctx)
{
    const auto& r = static_cast<const skin::SliderRecord&>(record);
    auto* slider = MakeSkinControl<CSkinSlider>(r, ctx, false, r.IsVertical == 1 ? Qt::Vertical : Qt::Horizontal);
    slider->SetStretchMode(CrossesResizingPoint(slider, r));
    auto cuts = CutAtRect(ctx, r);
    slider->SetBarImages(std::move(cuts[0]), std::move(cuts[3]));
    slider->SetThumbImages(LoadNamedImages(ctx.skinFolder, r.ThumbN, r.ThumbH, r.ThumbS, r.ThumbD));
    slider->SetUseMark(r.IsUseMark != 0);
    return slider;
}

}  // namespace runtime
