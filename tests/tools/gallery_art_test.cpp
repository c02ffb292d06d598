// The committed gallery skin: exactly what its generator draws, read and saved back byte for
// byte, a labelled place for every kind, the mask colour outside and plain bands through the
// resizing point.

#include "gallery_skin.h"

#include "skin/control_kind.h"
#include "skin/reader.h"
#include "skin/writer.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <string>

namespace {

// The trailing slash is needed because file names are appended to this path directly.
const QString kGalleryDir = QStringLiteral(QUILLO_SOURCE_DIR "/resources/gallery/");

// A file that cannot be opened gives the same empty array as an empty file, so callers check for
// content before they compare.
QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// An unreadable or undecodable bitmap stays null through the conversion, which is what the isNull
// checks below rely on. RGB32 also makes each pixel read back with alpha 255, so it can be
// compared directly with a qRgb value.
QImage GalleryImage(const QString& name)
{
    QImage img;
    img.loadFromData(ReadFile(kGalleryDir + name), "BMP");
    return img.convertToFormat(QImage::Format_RGB32);
}

TEST(GallerySkin, CommittedFilesAreExactlyWhatTheGeneratorDraws)
{
    const demoart::FileSet files = demoart::GallerySkinFiles();
    // An empty set would skip the loop below and pass without comparing anything.
    ASSERT_FALSE(files.empty());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString error;
    ASSERT_TRUE(demoart::WriteFiles(dir.path(), files, &error)) << error.toStdString();
    for (const demoart::GeneratedFile& f : files) {
        SCOPED_TRACE(f.name.toStdString());
        const QByteArray committed = ReadFile(kGalleryDir + f.name);
        // This has to come before the comparison: two failed reads would both be empty and count
        // as equal.
        ASSERT_FALSE(committed.isEmpty()) << "not committed";
        EXPECT_TRUE(ReadFile(dir.filePath(f.name)) == committed)
            << "differs from its generator; run quillo-demo-art --gallery resources/gallery";
    }
}

TEST(GallerySkin, ReadsAsOneResizableMaskedWindowAndSavesBackUnchanged)
{
    const QByteArray bytes = ReadFile(kGalleryDir + "Gallery.ui");
    // The text decoding below skips two bytes. For an empty file its length would be (0 - 2) / 2 =
    // -1, which fromUtf16 takes as "read up to a terminator".
    ASSERT_GE(bytes.size(), 2);
    skin::SkinModel model;
    skin::ParseSkinBytes(std::string_view(bytes.constData(), std::size_t(bytes.size())), model);
    ASSERT_EQ(model.windows().size(), 1u);
    const skin::WindowRecord& w = *model.windows()[0];
    EXPECT_EQ(w.IDs, u"IDW_GALLERY");
    EXPECT_EQ(w.BkNo, u"Gallery.bmp");
    EXPECT_EQ(w.IsUseMaskColor, 1);
    EXPECT_EQ(w.MaskColor, skin::MakeColour(255, 0, 255));
    EXPECT_EQ(w.IsResizing, 1);
    EXPECT_EQ(w.ResizingPtX, demoart::kGalleryResizeX);
    EXPECT_EQ(w.ResizingPtY, demoart::kGalleryResizeY);
    EXPECT_EQ(GalleryImage("Gallery.bmp").size(), QSize(demoart::kGalleryWidth, demoart::kGalleryHeight));

    // Every image a record names is shipped beside the skin.
    for (const QString name : {"Gallery.bmp", "Gallery_N.bmp", "Gallery_H.bmp", "Gallery_S.bmp", "Gallery_D.bmp"})
        EXPECT_FALSE(GalleryImage(name).isNull()) << name.toStdString();
    // Skips the two-byte byte-order mark and turns the byte count into UTF-16 code units: 10 bytes
    // leave 4 units.
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2),
                                            (bytes.size() - 2) / 2);
    for (const QString& line : text.split("\r\n")) {
        if (!line.contains('=') || !line.endsWith(".bmp", Qt::CaseInsensitive))
            continue;
        // Takes everything after the first equals sign, so "BkNo=Gallery.bmp" gives "Gallery.bmp".
        const QString name = line.section('=', 1);
        EXPECT_FALSE(GalleryImage(name).isNull()) << line.toStdString();
    }

    // Every control lies inside the window and the header numbers it.
    const QByteArray header = ReadFile(kGalleryDir + "Resource.h");
    for (const auto& record : w.controls) {
        const skin::SkinRect& r = record->Rect;
        // Right and bottom are exclusive, so they may equal the window's width and height. The
        // strict comparisons reject empty or inverted rectangles.
        EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= demoart::kGalleryWidth &&
                    r.bottom <= demoart::kGalleryHeight && r.left < r.right && r.top < r.bottom);
        // Narrows each UTF-16 unit to one char, which keeps the text intact only for ASCII names.
        const std::string id(record->IDs.begin(), record->IDs.end());
        // The space after the name stops an ID from matching a longer one that merely begins with
        // it.
        EXPECT_TRUE(header.contains(QByteArray("#define ") + id.c_str() + ' ')) << id;
    }

    EXPECT_TRUE(QByteArray::fromStdString(skin::SkinFileBytes(skin::SnapshotOf(model))) == bytes);
}

// Each of the nineteen kinds has its own place; places do not overlap, and only the progress
// bar's lies across the resizing column, so everything else keeps its look when the window grows.
TEST(GallerySkin, EveryKindHasItsOwnPlaceClearOfTheResizingPoint)
{
    std::vector<std::pair<std::string, QRect>> places;
    for (skin::ControlKind kind : skin::AllControlKinds()) {
        const std::string label(skin::KeywordOf(kind));
        const QRect place = demoart::GalleryPlace(label);
        ASSERT_TRUE(place.isValid()) << label;
        places.push_back({label, place});
    }
    // An extra place beyond those of the kinds. It has no validity check here, but a null
    // rectangle would fail the containment check below.
    places.push_back({"VERTICAL", demoart::GalleryPlace("VERTICAL")});
    // An unknown label must give a null rectangle, or the validity check above could not reveal a
    // kind without a place.
    EXPECT_TRUE(demoart::GalleryPlace("NOSUCHKIND").isNull());
    const QRect window(0, 0, demoart::kGalleryWidth, demoart::kGalleryHeight);
    for (std::size_t i = 0; i < places.size(); ++i) {
        const auto& [label, place] = places[i];
        SCOPED_TRACE(label);
        EXPECT_TRUE(window.adjusted(8, 30, -8, -28).contains(place));
        // QRect edges are inclusive, so a place must miss all five rows from two above the
        // resizing point to two below. Were that row 100, a place ending at 97 would pass and one
        // ending at 98 would fail.
        EXPECT_FALSE(place.top() <= demoart::kGalleryResizeY + 2 && place.bottom() >= demoart::kGalleryResizeY - 2);
        if (label != "PROGRESS")
            EXPECT_FALSE(place.left() <= demoart::kGalleryResizeX + 2 &&
                         place.right() >= demoart::kGalleryResizeX - 2);
        // Starting at i + 1 tests each pair once and never a place against itself.
        for (std::size_t j = i + 1; j < places.size(); ++j)
            EXPECT_FALSE(place.intersects(places[j].second)) << "overlaps " << places[j].first;
    }
}

TEST(GallerySkin, MaskColourOnlyInTheCornersAndPlainBandsThroughTheResizingPoint)
{
    const QRgb magenta = qRgb(255, 0, 255);
    for (const char* name : {"Gallery.bmp", "Gallery_N.bmp", "Gallery_H.bmp", "Gallery_S.bmp", "Gallery_D.bmp"}) {
        SCOPED_TRACE(name);
        const QImage img = GalleryImage(name);
        ASSERT_EQ(img.size(), QSize(demoart::kGalleryWidth, demoart::kGalleryHeight));
        const int w = img.width(), h = img.height();
        // Mask pixels may lie only in the 10 by 10 square at each corner: (9, 9) is allowed, (9,
        // 10) is not.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (img.pixel(x, y) == magenta)
                    ASSERT_TRUE((x < 10 || x >= w - 10) && (y < 10 || y >= h - 10)) << x << "," << y;
        // The loop above would also pass for an image with no mask colour, so the corner pixels
        // themselves must have it.
        for (QPoint corner : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)})
            EXPECT_EQ(img.pixel(corner), magenta);
        const int px = demoart::kGalleryResizeX, py = demoart::kGalleryResizeY;
        // Colours may vary down the image, but within a row the five pixels centred on the
        // resizing column must match. The next loop asks the same of the five rows.
        for (int y = 0; y < h; ++y)
            for (int dx : {-2, -1, 1, 2})
                ASSERT_EQ(img.pixel(px + dx, y), img.pixel(px, y)) << "row " << y << " at x " << px + dx;
        for (int x = 0; x < w; ++x)
            for (int dy : {-2, -1, 1, 2})
                ASSERT_EQ(img.pixel(x, py + dy), img.pixel(x, py)) << "column " << x << " at y " << py + dy;
    }
}

}  // namespace
