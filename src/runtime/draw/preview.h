#pragma once
// What a user sees of a skin window at a given size: the base image (BkNo, or BkN in its
// place) on the window's white off-screen surface, stretched around the resizing point when
// the window resizes (else drawn 1:1 and cropped), and every pixel outside the window's
// shape fully transparent when the mask colour is in use.

#include "skin/records.h"

#include <QImage>
#include <QSize>
#include <QString>

namespace draw {

// `skinFolder` ends in a separator. An empty or invalid `size` means the designed size (the
// base image's). On failure returns a null image and says why in `error`.
QImage RenderWindowPreview(const skin::WindowRecord& window, const QString& skinFolder, QSize size,
                           QString* error);

}  // namespace draw
