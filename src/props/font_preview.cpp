/*
 * Paints a fixed sample sentence on white in the font and colour last set. The setters store the
 * value and request a repaint, and paintEvent draws from the stored copies.
 */
#include "props/font_preview.h"

#include "platform/font_color.h"

#include <QPainter>

namespace props {

const QString& CFontPreview::SampleText()
{
    static const QString text = QStringLiteral("The quick brown fox jumps over the lazy dog");
    return text;
}

// font_ is built from logFont_, which must therefore stay declared before it in the class.
CFontPreview::CFontPreview(QWidget* parent) : QFrame(parent), font_(platform::FontFromLogFont(logFont_))
{
    setFrameShape(QFrame::StyledPanel);
    setMinimumHeight(36);
}

void CFontPreview::SetPreviewFont(const skin::LogFont& font)
{
    logFont_ = font;
    font_ = platform::FontFromLogFont(font);
    update();
}

void CFontPreview::SetPreviewColor(skin::Colour colour)
{
    colour_ = colour;
    update();
}

QSize CFontPreview::sizeHint() const { return QSize(220, 40); }

void CFontPreview::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    const QRect area = contentsRect();
    p.fillRect(area, Qt::white);
    p.setFont(font_);
    p.setPen(platform::ColorFromColour(colour_));
    p.drawText(area, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, SampleText());
    // The painter must finish before QFrame::paintEvent opens its own on this widget.
    p.end();
    QFrame::paintEvent(event);
}

}  // namespace props
