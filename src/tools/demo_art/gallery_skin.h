#pragma once
// The gallery skin: one window, IDW_GALLERY, that shows one control of every kind on artwork
// that gives each a labelled place, so designers can see and try every skin control at once.

#include "demo_skin.h"
#include "generated.h"

#include <QImage>
#include <QRect>

#include <string_view>

namespace demoart {

constexpr int kGalleryWidth = 640;
constexpr int kGalleryHeight = 480;
// In the middle, in the gaps between the places: the window stretches there.
constexpr int kGalleryResizeX = 320;
constexpr int kGalleryResizeY = 240;

// The panel of the place labelled `label` (a kind's keyword, or "VERTICAL" for the vertical
// range controls); an empty rectangle for an unknown label.
QRect GalleryPlace(std::string_view label);

// The whole window as it looks with every control in `state`.
QImage GalleryWindowImage(ArtState state);

// Gallery.ui (UTF-16LE), Resource.h, the window's bitmaps and the controls' own images.
FileSet GallerySkinFiles();

}  // namespace demoart
