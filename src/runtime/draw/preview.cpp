#include "runtime/draw/preview.h"

#include "runtime/draw/mask.h"
#include "runtime/draw/stretch.h"

#include <QPainter>

#include <algorithm>

namespace draw {

namespace {

QString FromText(const skin::Text& text)
{
    return QString::fromStdU16String(text);
}

}  // namespace

QImage RenderWindowPreview(const skin::WindowRecord& window, const QString& skinFolder, QSize size,
                           QString* error)
{
    const QString name = FromText(window.IDs);
    const auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        return QImage();
    };
    // The images a skin window needs before it can be created at all.
    ImagePtr normal = LoadSkinImage(skinFolder, FromText(window.BkN));
    if (!normal)
        return fail(QStringLiteral("window %1: the normal image \"%2\" cannot be loaded from %3")
                        .arg(name, FromText(window.BkN), skinFolder));
    ImagePtr base = LoadSkinImage(skinFolder, FromText(window.BkNo));
    if (!base)
        base = std::move(normal);
    normal.reset();

    const int W0 = base->width(), H0 = base->height();
    if (size.width() < 1 || size.height() < 1)
        size = QSize(W0, H0);
    const int W = size.width(), H = size.height();
    const int px = window.ResizingPtX, py = window.ResizingPtY;
    const bool resizing = window.IsResizing != 0;
    // A resizing window is never smaller than its design: it stretches to at least that and
    // shows the top-left part.
    const int SW = resizing ? std::max(W, W0) : W0, SH = resizing ? std::max(H, H0) : H0;

    QImage out(W, H, QImage::Format_ARGB32_Premultiplied);
    if (out.isNull())
        return fail(QStringLiteral("window %1: %2 x %3 is too large to render").arg(name).arg(W).arg(H));
    out.fill(Qt::white);
    {
        QPainter dc(&out);
        if (resizing) {
            ImagePtr stretched = StretchImage(base.get(), px, py, SW, SH, 1, 1);
            DrawImagePart(&dc, 0, 0, W, H, stretched.get(), 0, 0);
        } else {
            DrawImagePart(&dc, 0, 0, W, H, base.get(), 0, 0);
        }
    }
    if (window.IsUseMaskColor) {
        const MaskRegionSet set = BuildMaskRegions(base.get(), px, py, window.MaskColor);
        // The shape is applied at the designed size on creation and rebuilt on resizing only
        // when the window resizes.
        const QRegion shape = ShapeFromMaskRegions(set, SW, SH, W0, H0, px, py) & QRect(0, 0, W, H);
        QImage keep(W, H, QImage::Format_ARGB32_Premultiplied);
        keep.fill(Qt::transparent);
        {
            QPainter dc(&keep);
            dc.setClipRegion(shape);
            dc.setCompositionMode(QPainter::CompositionMode_Source);
            dc.drawImage(0, 0, out);
        }
        out = std::move(keep);
    }
    return out;
}

}  // namespace draw
