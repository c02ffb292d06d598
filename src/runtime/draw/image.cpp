/*
 * Turns image files into owned Image objects, cuts rectangles out of them and paints parts of
 * them. Both skin loaders end in LoadImageFile, which runs Decode through the Image constructor
 * and keeps the object only if it has pixels. A cut records its outcome on the source image, so a
 * caller must read that status before the next cut overwrites it.
 */
#include "runtime/draw/image.h"

#include "runtime/draw/pixels.h"
#include "skin/paths.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include <cstdint>

namespace draw {

namespace {

bool NamesFolder(const QString& path)
{
    return path.isEmpty() || path.endsWith(u'/') || path.endsWith(u'\\');
}

// Decodes by content (as the skin library did), without colour management or rotation.
int Decode(const QString& path, QImage* out)
{
    // Tested before existence, so a path with a trailing separator gives kImageInvalidParameter
    // even when no such folder exists.
    if (NamesFolder(path) || QFileInfo(path).isDir())
        return kImageInvalidParameter;
    if (!QFileInfo::exists(path))
        return kImageFileNotFound;
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(false);
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return reader.error() == QImageReader::UnsupportedFormatError ? kImageUnknownFormat
                                                                      : kImageGenericError;
    *out = std::move(image);
    return kImageOk;
}

}  // namespace

Image::Image(const QString& path)
{
    status_ = Decode(path, &image_);
    if (status_ != kImageOk)
        image_ = QImage();
}

Image::Image(QImage image) : image_(std::move(image))
{
    if (image_.isNull())
        status_ = kImageInvalidParameter;
}

ImagePtr LoadImageFile(const QString& path)
{
    // The status of a failed load is lost here with the object; constructing an Image directly
    // keeps it.
    auto image = std::make_unique<Image>(path);
    if (!image->isUsable())
        return nullptr;
    return image;
}

ImagePtr LoadSkinImage(const QString& skinFolder, const QString& name)
{
    return LoadImageFile(skinFolder + name);
}

ImagePtr LoadSkinImage(const QString& name)
{
    return LoadSkinImage(QString::fromStdU16String(skin::SkinFolder()), name);
}

ImagePtr CutImage(const Image* image, int x, int y, int w, int h)
{
    if (!image)
        return nullptr;
    if (!image->isUsable()) {
        image->setStatus(kImageInvalidParameter);
        return nullptr;
    }
    // Checked in 64 bits: a rectangle far off the image must not wrap around into it.
    if (w < 1 || h < 1 || x < 0 || y < 0 || std::int64_t(x) + w > image->width() ||
        std::int64_t(y) + h > image->height()) {
        // On an image 100 pixels wide, x = 90 with w = 20 ends at 110 and is refused, not trimmed;
        // w = 10 ends at 100 and passes.
        image->setStatus(kImageInvalidParameter);
        return nullptr;
    }
    // The rectangle already lies within the image, so a null copy is taken as a failed allocation.
    QImage copy = image->image().copy(QRect(x, y, w, h));
    if (copy.isNull()) {
        image->setStatus(kImageOutOfMemory);
        return nullptr;
    }
    image->setStatus(kImageOk);
    return std::make_unique<Image>(std::move(copy));
}

QSize ImageSize(const Image* image)
{
    return image ? image->image().size() : QSize(0, 0);
}

void DeleteImage(ImagePtr& image)
{
    image.reset();
}

int DrawImagePart(QPainter* dc, int x, int y, int w, int h, const Image* image, int sx, int sy)
{
    if (!image)
        return -1;
    if (dc && image->isUsable())
        CopyPart(*dc, x, y, image->image(), sx, sy, w, h);
    return 0;
}

}  // namespace draw
