/*
 * Paints a progress bar from images: a background, a bar stretched over the finished part and, if
 * asked for, the percentage as text. The setters store what they are given and request a repaint,
 * and DrawSkin then puts the layers down in that order. Percent feeds both the filled rectangle
 * and the text, so the two agree.
 */
#include "runtime/controls/skin_progress.h"

#include "runtime/draw/stretch.h"

#include <algorithm>

namespace runtime {

CSkinProgress::CSkinProgress(Qt::Orientation orientation, QWidget* parent) : SkinControl(parent)
{
    InitSkin("msctls_progress32", 0);
    setOrientation(orientation);
    // A progress bar's defaults: 0 to 100 at 0, no text of its own.
    setRange(0, 100);
    // Qt starts a progress bar below its minimum, at -1, until a value is set.
    setValue(0);
    setTextVisible(false);
}

CSkinProgress::~CSkinProgress() = default;

void CSkinProgress::SetImages(draw::ImagePtr normal, draw::ImagePtr disabled)
{
    images_[0] = std::move(normal);
    images_[1] = std::move(disabled);
    update();
}

void CSkinProgress::SetBarImage(draw::ImagePtr bar)
{
    bar_ = std::move(bar);
    update();
}

void CSkinProgress::SetFont(const QFont& font)
{
    font_ = font;
    update();
}

void CSkinProgress::SetShowText(bool on)
{
    showText_ = on;
    update();
}

// The value itself is taken as the percentage and the range is not consulted. After reset() Qt's
// value is one below the minimum, -1 with the range set above, which counts as 0 here.
int CSkinProgress::Percent() const { return std::clamp(value(), 0, 100); }

QRect CSkinProgress::FilledRect() const
{
    const int p = Percent();
    if (orientation() == Qt::Vertical) {
        // Multiplied in 64 bits so that a large size cannot overflow, then rounded down: a height
        // of 50 at 25 percent gives 12, so the rectangle starts at y 38.
        const int h = int(qint64(height()) * p / 100);
        return QRect(0, height() - h, width(), h);  // it grows upward
    }
    return QRect(0, 0, int(qint64(width()) * p / 100), height());
}

SkinPaintMode CSkinProgress::PaintModeNow() const
{
    // The normal image alone decides, even while the control is disabled.
    return images_[0] ? SkinPaintMode::Surface : SkinPaintMode::Standard;
}

void CSkinProgress::DrawSkin(const DrawItemRecord& record)
{
    QPainter& p = *record.hDC;
    DrawBackground(p, images_[isEnabled() ? 0 : 1].get());
    const QRect filled = FilledRect();
    // At 0 percent the rectangle is empty and no bar is drawn.
    if (bar_ && bar_->isUsable() && !filled.isEmpty()) {
        // Only the first column (horizontal) or row (vertical) of the bar image is used.
        const QImage& bar = bar_->image();
        const QRect source = orientation() == Qt::Vertical ? QRect(0, 0, bar.width(), 1) : QRect(0, 0, 1, bar.height());
        // The single column or row is stretched over the whole filled part, so the bar's pattern
        // does not vary along its length.
        p.drawImage(filled, bar, source);
    }
    if (showText_) {
        p.setFont(font_);
        p.setPen(QColor(0, 0, 0));
        p.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, QStringLiteral("%1%").arg(Percent()));
    }
}

QWidget* CreateSkinProgress(const skin::ControlRecord& record, const CreateContext& ctx)
{
    const auto& r = static_cast<const skin::ProgressRecord&>(record);
    // Only the exact value 1 makes the bar vertical.
    auto* bar = MakeSkinControl<CSkinProgress>(r, ctx, false, r.IsVertical == 1 ? Qt::Vertical : Qt::Horizontal);
    bar->SetStretchMode(CrossesResizingPoint(bar, r));
    auto cuts = CutAtRect(ctx, r);
    bar->SetImages(std::move(cuts[0]), std::move(cuts[3]));
    bar->SetBarImage(draw::LoadSkinImage(ctx.skinFolder, platform::ToQString(r.Thumb)));
    bar->SetShowText(r.IsShowText != 0);
    bar->SetFont(platform::FontFromLogFont(r.FontN));
    return bar;
}

}  // namespace runtime
