/*
 * Checks loading, cutting, releasing and drawing of skin images by turning pixels back into
 * letters and comparing grids. Tests on the ImageFiles fixture write real files into a temporary
 * folder and load them from there, while the rest build their images in memory. A cut that fails
 * returns null and also marks the source image, and the next successful cut sets that mark back to
 * kImageOk. The mark is a report and not a lock: cutting and drawing still work on an image whose
 * last cut failed.
 */
#include "grid.h"

#include "runtime/draw/image.h"
#include "skin/paths.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace draw;
using namespace gridtest;

namespace {

class ImageFiles : public ::testing::Test {
protected:
    QString folder() const { return dir.path() + "/"; }
    QString write(const QString& name, const QImage& image, const char* format)
    {
        const QString path = folder() + name;
        EXPECT_TRUE(image.save(path, format));
        return path;
    }
    // The file is flushed and closed when f goes out of scope, so the bytes are on disk before the
    // loader opens the returned path.
    QString writeBytes(const QString& name, const QByteArray& bytes)
    {
        QFile f(folder() + name);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }
    QTemporaryDir dir;
};

}  // namespace

TEST_F(ImageFiles, LoadsEachFormatByContent)
{
    const QImage picture = MakeImage({"abc", "de#"});
    // The name's extension does not decide the format: a PNG named .bmp still loads.
    for (const auto& [name, format] : {std::pair{"a.bmp", "BMP"}, {"b.png", "PNG"}, {"c.bmp", "PNG"}}) {
        ImagePtr image = LoadImageFile(write(name, picture, format));
        ASSERT_TRUE(image) << name;
        EXPECT_EQ(image->status(), kImageOk);
        EXPECT_EQ(GridOf(image->image()), (Grid{"abc", "de#"})) << name;
    }
    // JPEG is lossy, so the colours need not map back to letters and just the size is compared.
    ImagePtr jpeg = LoadImageFile(write("d.jpg", picture, "JPEG"));
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(ImageSize(jpeg.get()), QSize(3, 2));
}

TEST_F(ImageFiles, EveryFailureGivesNone)
{
    write("real.bmp", MakeImage({"ab"}), "BMP");
    QDir(folder()).mkdir("sub.png");
    const QString cases[] = {
        folder() + "missing.bmp",
        folder(),                  // the skin folder plus an empty name
        folder() + "sub.png",      // a folder, named without the trailing separator
        folder() + "sub.png/",
        writeBytes("garbage.bmp", QByteArray("BM this is not a bitmap")),
        writeBytes("empty.png", QByteArray()),
        QString(),
    };
    for (const QString& path : cases)
        EXPECT_EQ(LoadImageFile(path), nullptr) << path.toStdString();
    EXPECT_TRUE(LoadSkinImage(folder(), "real.bmp"));
    EXPECT_FALSE(LoadSkinImage(folder(), ""));
    // Bare names are looked up beside the skin file last read.
    skin::SetSkinFilePathOnly((folder() + "Demo.ui").toStdU16String());
    EXPECT_TRUE(LoadSkinImage("real.bmp"));
    EXPECT_FALSE(LoadSkinImage(""));
    // The skin path outlives the test, so it is cleared before the temporary folder it names is
    // deleted.
    skin::SetSkinFilePathOnly(u"");
}

TEST_F(ImageFiles, ObjectMadeFromAFileThatFailsExistsButDrawsNothing)
{
    Image missing(folder() + "missing.bmp");
    EXPECT_NE(missing.status(), kImageOk);
    EXPECT_FALSE(missing.isUsable());
    QImage surface = MakeImage({"zz", "zz"});
    QPainter dc(&surface);
    // An image that failed to load still gives 0 here; -1 is the answer to a null image.
    EXPECT_EQ(DrawImagePart(&dc, 0, 0, 2, 2, &missing, 0, 0), 0);
    dc.end();
    EXPECT_EQ(GridOf(surface), (Grid{"zz", "zz"}));
    EXPECT_EQ(CutImage(&missing, 0, 0, 1, 1), nullptr);
}

TEST(CutImage, CopiesTheRectangleAndKeepsThePixelFormat)
{
    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_RGB888}) {
        Image source(MakeImage({"abcd", "efgh", "ijkl"}, format));
        // Columns 1 to 3 and rows 1 to 2 end exactly on the right and bottom edges of the 4 x 3
        // source, so a rectangle that touches the edge must be accepted.
        ImagePtr part = CutImage(&source, 1, 1, 3, 2);
        ASSERT_TRUE(part);
        EXPECT_EQ(part->image().format(), format);
        EXPECT_EQ(GridOf(part->image()), (Grid{"fgh", "jkl"}));
        EXPECT_EQ(source.status(), kImageOk);
    }
}

TEST(CutImage, ARectangleNotInsideTheImageFailsAndMarksTheSource)
{
    Image source(MakeImage({"abcd", "efgh", "ijkl"}));
    // Against 4 x 3 these are: 2 + 3 = 5 columns, a negative start, no width, a negative height,
    // and a start just past the last pixel (3, 2).
    const QRect bad[] = {{2, 1, 3, 2}, {-1, 0, 2, 2}, {0, 0, 0, 1}, {0, 0, 1, -1}, {4, 3, 1, 1}};
    for (const QRect& r : bad) {
        source.setStatus(kImageOk);
        EXPECT_EQ(CutImage(&source, r.x(), r.y(), r.width(), r.height()), nullptr);
        EXPECT_NE(source.status(), kImageOk);
    }
    EXPECT_EQ(CutImage(nullptr, 0, 0, 1, 1), nullptr);
    EXPECT_EQ(ImageSize(nullptr), QSize(0, 0));
}

TEST(CutImage, AFailedCutLeavesItsStatusButTheImageStaysUsable)
{
    // Controls cut their images out of the window's: one control lying partly outside the
    // window must not spoil the cuts of the next ones, nor the window's own drawing.
    ImagePtr source = MakeSkinImage({"abcd", "efgh"});
    EXPECT_EQ(CutImage(source.get(), 3, 0, 2, 1), nullptr);
    EXPECT_NE(source->status(), kImageOk);
    ImagePtr part = CutImage(source.get(), 1, 0, 2, 2);
    ASSERT_TRUE(part);
    EXPECT_EQ(GridOf(part->image()), (Grid{"bc", "fg"}));
    EXPECT_EQ(source->status(), kImageOk);

    // Puts the failed status back, so the draw below runs on an image that is marked but usable.
    EXPECT_EQ(CutImage(source.get(), -1, 0, 1, 1), nullptr);
    QImage surface = MakeImage({"zzzz", "zzzz"});
    QPainter dc(&surface);
    EXPECT_EQ(DrawImagePart(&dc, 0, 0, 2, 1, source.get(), 2, 1), 0);
    dc.end();
    EXPECT_EQ(GridOf(surface), (Grid{"ghzz", "zzzz"}));
}

TEST(DeleteImage, LeavesTheReferenceNone)
{
    ImagePtr image = MakeSkinImage({"a"});
    DeleteImage(image);
    EXPECT_EQ(image, nullptr);
    DeleteImage(image);  // twice is harmless
}

TEST(DrawImagePart, DrawsThePartUnscaledAndClipsAtTheImage)
{
    ImagePtr image = MakeSkinImage({"abc", "def"});
    QImage surface = MakeImage({"zzzz", "zzzz", "zzzz"});
    QPainter dc(&surface);
    // Starting at column 1 of a 3 x 2 image leaves columns 1 and 2 and rows 0 and 1: bc over ef,
    // placed at (2, 1).
    EXPECT_EQ(DrawImagePart(&dc, 2, 1, 3, 3, image.get(), 1, 0), 0);  // only 2 x 2 exist
    EXPECT_EQ(DrawImagePart(&dc, 0, 0, 1, 1, nullptr, 0, 0), -1);
    dc.end();
    EXPECT_EQ(GridOf(surface), (Grid{"zzzz", "zzbc", "zzef"}));
}
