#pragma once
// CFontPreview: a sample line in a given font and colour, as the property dialogs show the
// text of each state.

#include "skin/values.h"

#include <QFont>
#include <QFrame>

namespace props {

class CFontPreview : public QFrame {
    Q_OBJECT
public:
    static const QString& SampleText();  // "The quick brown fox jumps over the lazy dog"

    explicit CFontPreview(QWidget* parent = nullptr);

    // Recreates the font from `font` (the all-zero LOGFONT is the default font) and repaints.
    void SetPreviewFont(const skin::LogFont& font);
    // Stores the colour and repaints.
    void SetPreviewColor(skin::Colour colour);

    const skin::LogFont& previewLogFont() const { return logFont_; }
    const QFont& previewFont() const { return font_; }
    skin::Colour previewColor() const { return colour_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    skin::LogFont logFont_;
    QFont font_;
    skin::Colour colour_ = 0;
};

}  // namespace props
