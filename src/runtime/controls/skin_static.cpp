/*
 * Paints a label's text over skin artwork and builds such labels from skin records. Values are
 * kept in pairs, index 0 for enabled and 1 for disabled, and DrawSkin uses one index, taken from
 * the enabled state, for image, font, colour and placement alike.
 */
#include "runtime/controls/skin_static.h"

#include "runtime/draw/skin_text.h"

#include <QPainter>

namespace runtime {

CSkinStatic::CSkinStatic(QWidget* parent) : SkinControl(parent)
{
    InitSkin("Static", 0);
    // The standard painting of a static: text at the top left, words wrapped, no frame.
    setFrameShape(QFrame::NoFrame);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

CSkinStatic::~CSkinStatic() = default;

// Stored without a repaint, as are the alignment modes, fonts and colours; CreateSkinStatic calls
// SetImages after them, and that one requests it.
void CSkinStatic::SetTextOffsets(int xN, int yN, int xD, int yD)
{
    offsetX_[0] = xN;
    offsetY_[0] = yN;
    offsetX_[1] = xD;
    offsetY_[1] = yD;
}

void CSkinStatic::SetHorAlignModes(int n, int d)
{
    horMode_[0] = n;
    horMode_[1] = d;
}

void CSkinStatic::SetVerAlignModes(int n, int d)
{
    verMode_[0] = n;
    verMode_[1] = d;
}

void CSkinStatic::SetNoWrap(bool on)
{
    noWrap_ = on;
    // Keeps QLabel's own wrapping in step, for when the standard painting is used.
    setWordWrap(!on);
}

void CSkinStatic::SetFonts(const std::optional<QFont>& n, const std::optional<QFont>& d)
{
    fonts_[0] = n;
    fonts_[1] = d;
}

void CSkinStatic::SetTextColors(const QColor& n, const QColor& d)
{
    colors_[0] = n;
    colors_[1] = d;
}

void CSkinStatic::SetImages(draw::ImagePtr normal, draw::ImagePtr disabled)
{
    images_[0] = std::move(normal);
    images_[1] = std::move(disabled);
    update();
}

void CSkinStatic::SetToolTip(const QString& text) { setToolTip(text); }

SkinPaintMode CSkinStatic::PaintModeNow() const
{
    // A disabled image alone does not switch to skin painting.
    return images_[0] ? SkinPaintMode::Surface : SkinPaintMode::Standard;
}

void CSkinStatic::DrawSkin(const DrawItemRecord& record)
{
    QPainter& p = *record.hDC;
    const int s = isEnabled() ? 0 : 1;
    DrawBackground(p, images_[s].get());
    // A state without a font of its own falls back to the widget's.
    p.setFont(fonts_[s] ? *fonts_[s] : font());
    p.setPen(colors_[s]);
    draw::LayoutSkinText(&p, rect(), text(), !noWrap_, horMode_[s], offsetX_[s], verMode_[s],
                         offsetY_[s], draw::SkinTextKind::Static);
}

QWidget* CreateSkinStatic(const skin::ControlRecord& record, const CreateContext& ctx)
{
    const auto& r = static_cast<const skin::StaticRecord&>(record);
    // A static is never a tab stop.
    auto* label = MakeSkinControl<CSkinStatic>(r, ctx, false);
    label->setText(platform::ToQString(r.Caption));
    label->setFocusPolicy(Qt::NoFocus);

    // The record holds one set of alignments and offsets, so both states get the same.
    label->SetHorAlignModes(r.HorAlignMode, r.HorAlignMode);
    label->SetVerAlignModes(r.VerAlignMode, r.VerAlignMode);
    const int x = skin::ParseInt(r.HorAlig), y = skin::ParseInt(r.VerAlig);
    label->SetTextOffsets(x, y, x, y);
    label->SetNoWrap(r.Nowrap != 0);
    if (r.UseToolTip)
        label->SetToolTip(platform::ToQString(r.ToolTips));
    label->SetFonts(platform::FontFromLogFont(r.FontN), platform::FontFromLogFont(r.IsDSameNFont ? r.FontN : r.FontD));
    label->SetTextColors(platform::ColorFromColour(r.ColorN), platform::ColorFromColour(r.IsDSameNColor ? r.ColorN : r.ColorD));

    // The cuts come in the order normal, hovered, pressed, disabled; a static takes the first and
    // the last.
    auto cuts = CutAtRect(ctx, r);
    label->SetImages(std::move(cuts[0]), std::move(cuts[3]));
    return label;
}

}  // namespace runtime
