#include "runtime/draw/skin_image_reader.h"

#include "runtime/draw/image.h"
#include "runtime/draw/pixels.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QString>

#include <algorithm>
#include <cstdint>

namespace draw {
namespace {

// No picture a skin window can show comes from a bigger file: the decoder refuses images of
// more than a few hundred megabytes anyway, and the checks must not read a stray disk image.
constexpr qint64 kLargestFile = qint64(256) << 20;

std::uint32_t Le32(const QByteArray& d, int at)
{
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | std::uint8_t(d[at + i]);
    return v;
}

// The decoders fill in what a cut file lacks (BMP rows, JPEG scans) and call it a success;
// the skin would then show a half-grey picture. So the file's own structure is checked too.
bool LooksComplete(const QByteArray& d, const QByteArray& format)
{
    if (format == "bmp" && d.size() >= 34) {
        const std::uint32_t offset = Le32(d, 10), header = Le32(d, 14);
        if (header < 40)
            return true;  // the old OS/2 header: decoders fail on those when short
        const std::int64_t width = std::int32_t(Le32(d, 18));
        std::int64_t height = std::int32_t(Le32(d, 22));
        height = height < 0 ? -height : height;
        const int bits = std::uint8_t(d[28]) | (std::uint8_t(d[29]) << 8);
        const std::uint32_t compression = Le32(d, 30);
        if (compression != 0 && compression != 3 && compression != 6)
            return true;  // run-length data has no size to check against
        const std::int64_t stride = ((width * bits + 31) / 32) * 4;
        return std::int64_t(d.size()) >= std::int64_t(offset) + stride * height;
    }
    if (format == "jpeg" || format == "jpg") {
        // The end-of-image marker after the last scan; a thumbnail's own end comes before it.
        const qsizetype scan = d.lastIndexOf(QByteArrayView("\xFF\xDA", 2));
        const qsizetype end = d.lastIndexOf(QByteArrayView("\xFF\xD9", 2));
        return scan >= 0 && end > scan;
    }
    if (format == "png")
        return d.lastIndexOf(QByteArrayView("IEND", 4)) >= 0;
    return true;
}

// The size the file's header claims; the bitmap decoder does not tell it.
QSize DeclaredSize(const QByteArray& d, const QByteArray& format, QImageReader& reader)
{
    if (format == "bmp" && d.size() >= 26 && Le32(d, 14) >= 40) {
        const std::int64_t h = std::int32_t(Le32(d, 22));
        return QSize(int(std::int32_t(Le32(d, 18))), int(std::min<std::int64_t>(h < 0 ? -h : h, INT32_MAX)));
    }
    return reader.size();
}

}  // namespace

skin::ImageFacts QtSkinImageReader::Read(const std::filesystem::path& file, std::span<const skin::Colour> lookFor)
{
    skin::ImageFacts facts;
    facts.found.assign(lookFor.size(), false);
    QFile in(QString::fromStdU16String(file.u16string()));
    if (in.size() > kLargestFile) {
        facts.problem = "the file is larger than 256 MB";
        return facts;
    }
    if (!in.open(QIODevice::ReadOnly)) {
        facts.problem = in.errorString().toStdString();
        return facts;
    }
    QByteArray data = in.read(kLargestFile + 1);
    in.close();
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(false);
    const QByteArray format = reader.format();  // asked before reading: afterwards it is gone
    const QSize declared = DeclaredSize(data, format, reader);
    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        // Say so when the header asks for more memory than any decoder here will give.
        const qint64 bytes = qint64(qMax(declared.width(), 0)) * qMax(declared.height(), 0) * 4;
        if (bytes > qint64(QImageReader::allocationLimit()) << 20)
            facts.problem = QStringLiteral("%1 x %2 pixels is too large").arg(declared.width()).arg(declared.height()).toStdString();
        else
            facts.problem = reader.errorString().toStdString();
        return facts;
    }
    if (!LooksComplete(data, format)) {
        facts.problem = "the file is truncated";
        return facts;
    }
    facts.decoded = true;
    facts.width = image.width();
    facts.height = image.height();
    if (lookFor.empty())
        return facts;

    const QImage comparable = ComparableImage(image);
    std::vector<QRgb> wanted;
    for (skin::Colour c : lookFor)
        wanted.push_back(RgbOf(c));
    std::size_t left = wanted.size();
    for (int y = 0; y < comparable.height() && left > 0; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(comparable.constScanLine(y));
        for (int x = 0; x < comparable.width() && left > 0; ++x)
            for (std::size_t i = 0; i < wanted.size(); ++i)
                if (!facts.found[i] && SameRgb(row[x], wanted[i])) {
                    facts.found[i] = true;
                    --left;
                }
    }
    return facts;
}

}  // namespace draw
