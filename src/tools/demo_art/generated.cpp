/*
 * Turns images and window records into byte arrays in memory, and writes a finished set of such
 * files to disk. The encoders and the two skin writers touch no files; only WriteFiles does, so a
 * caller can inspect a set without saving it.
 */
#include "generated.h"

#include "skin/resource_header.h"
#include "skin/writer.h"

#include <QBuffer>
#include <QDir>
#include <QSaveFile>

namespace demoart {

QByteArray EncodeBmp24(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Qt writes RGB888 images as 24-bit BI_RGB bitmaps.
    image.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP");
    return bytes;
}

QByteArray EncodePng(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// QRect's right() is left + width - 1, hence the added one. QRect(12, 38, 142, 40) has right 153
// and bottom 77 and becomes 12, 38, 154, 78.
skin::SkinRect SkinRectOf(const QRect& r) { return {r.left(), r.top(), r.right() + 1, r.bottom() + 1}; }

skin::WindowRecord MaskedWindow(std::u16string id, const std::u16string& stem, int resizeX, int resizeY)
{
    skin::WindowRecord w;
    w.IDs = std::move(id);
    w.BkN = stem + u"_N.bmp";
    w.BkH = stem + u"_H.bmp";
    w.BkS = stem + u"_S.bmp";
    w.BkD = stem + u"_D.bmp";
    w.BkNo = stem + u".bmp";
    w.IsUseMaskColor = 1;
    // Must equal kMagenta, the colour the window canvas keeps outside its rounded corners.
    w.MaskColor = skin::MakeColour(255, 0, 255);
    w.IsResizing = 1;
    w.ResizingPtX = resizeX;
    w.ResizingPtY = resizeY;
    return w;
}

QByteArray SkinFileOf(const skin::WindowRecord& window)
{
    return QByteArray::fromStdString(skin::SkinFileBytes({skin::SnapshotOf(window)}));
}

QByteArray ResourceHeaderOf(const skin::WindowRecord& window)
{
    return QByteArray::fromStdString(skin::ResourceHeaderText({skin::SnapshotOf(window)}));
}

bool WriteFiles(const QString& folder, const FileSet& files, QString* error)
{
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = QStringLiteral("cannot create the folder %1").arg(folder);
        return false;
    }
    for (const GeneratedFile& f : files) {
        // QSaveFile replaces the target only on commit, so a failed write leaves an existing file
        // as it was. Files committed earlier in the loop stay.
        QSaveFile out(QDir(folder).filePath(f.name));
        if (!out.open(QIODevice::WriteOnly) || out.write(f.bytes) != f.bytes.size() || !out.commit()) {
            if (error)
                *error = QStringLiteral("cannot write %1").arg(out.fileName());
            return false;
        }
    }
    return true;
}

}  // namespace demoart
