#pragma once
// The imaging layer every skinned surface draws with.
//
// How the Windows-era drawing objects map here:
//   device context  -> QPainter (drawing onto whatever surface it is open on)
//   GDI bitmap      -> QImage (a "source device context" is the QImage it would hold)
//   GDI+ bitmap     -> Image below: a QImage plus the status of the last operation on it
//   region          -> QRegion
//   window          -> QWidget (its shape is set with setMask)
//   colour          -> COLORREF, 0x00BBGGRR, as the skin stores it
//
// Colours are compared on RGB only, as the pixel looks composited over black (a 24-bit BMP
// decodes opaque, so that is its plain RGB; a translucent PNG pixel compares by its
// premultiplied value). That is what turning an image into a bitmap over black gives.

#include <QImage>
#include <QSize>
#include <QString>

#include <cstdint>
#include <memory>

class QPainter;

namespace draw {

using ColorRef = std::uint32_t;  // 0x00BBGGRR

constexpr QRgb RgbOf(ColorRef c)
{
    return qRgb(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}
constexpr ColorRef ColorRefOf(QRgb rgb)
{
    return ColorRef(qRed(rgb)) | (ColorRef(qGreen(rgb)) << 8) | (ColorRef(qBlue(rgb)) << 16);
}

// Status codes of the last operation on an image (0 is success); the numbers are the ones
// the skin library reports.
enum ImageStatus : int {
    kImageOk = 0,
    kImageGenericError = 1,
    kImageInvalidParameter = 2,
    kImageOutOfMemory = 3,
    kImageFileNotFound = 10,
    kImageUnknownFormat = 13,
};

// A decoded image and the status of the last operation performed on it. Exactly one owner.
class Image {
public:
    // Made straight from a file: the object exists even when decoding failed; then its
    // status is not 0 and drawing it draws nothing. Only the design canvas keeps its
    // background this way; everything else goes through LoadImageFile.
    explicit Image(const QString& path);
    explicit Image(QImage image);

    const QImage& image() const { return image_; }
    int status() const { return status_; }
    // The status is bookkeeping, not content: reading operations record theirs too.
    void setStatus(int status) const { status_ = status; }
    // Whether there are pixels to draw. A failed operation (a cut outside the image, say)
    // leaves its status but spoils nothing: the image draws and cuts as before.
    bool isUsable() const { return !image_.isNull(); }
    int width() const { return image_.width(); }
    int height() const { return image_.height(); }

private:
    QImage image_;
    mutable int status_ = kImageOk;
};

using ImagePtr = std::unique_ptr<Image>;

// Decodes the file (format by content, no colour management, no EXIF rotation). Any failure
// gives none, never a half-made object. A path ending in a separator (the skin folder plus
// an empty name) names a folder and gives none.
ImagePtr LoadImageFile(const QString& path);

// The skin folder (ending in a separator) followed by the bare name stored in the skin.
ImagePtr LoadSkinImage(const QString& skinFolder, const QString& name);
// The same in the folder of the skin file last read (where every image of the skin lies).
ImagePtr LoadSkinImage(const QString& name);

// A copy of the rectangle, pixel format kept; none when the image is none or unusable or
// the rectangle is empty or not wholly inside the image (the status goes on the source).
ImagePtr CutImage(const Image* image, int x, int y, int w, int h);

// Width and height in pixels; 0 x 0 for none.
QSize ImageSize(const Image* image);

// Deletes the owner's image and leaves the reference none.
void DeleteImage(ImagePtr& image);

// Draws the rectangle (sx, sy, w, h) of the image at (x, y), unscaled. -1 if the image is
// none, else 0 (an unusable image draws nothing).
int DrawImagePart(QPainter* dc, int x, int y, int w, int h, const Image* image, int sx, int sy);

}  // namespace draw
