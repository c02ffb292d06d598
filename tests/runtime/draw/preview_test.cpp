/*
 * Checks the picture RenderWindowPreview makes of a window from its record and skin folder, and
 * the command that writes that picture to a file. The Preview fixture builds a tiny skin and one
 * window record, which each test alters before rendering. The PreviewCommand tests run on the demo
 * skin and compare the written file with a direct call to RenderWindowPreview, so they cover
 * arguments, saving and exit codes and rely on the first group for the picture itself.
 */
#include "grid.h"

#include "runtime/draw/preview.h"
#include "runtime/draw/preview_command.h"
#include "skin/reader.h"

#include <QFile>
#include <QFileInfo>

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace draw;
using namespace gridtest;

namespace {

class Preview : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(MakeImage({"#abc#", "defgh", "#ijk#"}).save(folder() + "base.bmp", "BMP"));
        ASSERT_TRUE(MakeImage({"zzz", "zzz"}).save(folder() + "normal.bmp", "BMP"));
        window.IDs = u"IDW_MAIN";
        window.BkN = u"normal.bmp";
        window.BkNo = u"base.bmp";
        window.IsUseMaskColor = 1;
        window.MaskColor = kMagenta;
        window.IsResizing = 1;
        // (2, 1) is the pixel f of base.bmp, whose column and row are repeated when the window
        // grows.
        window.ResizingPtX = 2;
        window.ResizingPtY = 1;
    }
    QString folder() const { return dir.path() + "/"; }
    // The default QSize is invalid and asks for the designed size. A failed render is reported
    // here and comes back as an empty grid, so the caller's comparison fails too.
    Grid render(QSize size = QSize())
    {
        QString error;
        const QImage image = RenderWindowPreview(window, folder(), size, &error);
        EXPECT_FALSE(image.isNull()) << error.toStdString();
        return image.isNull() ? Grid{} : GridOf(image);
    }

    QTemporaryDir dir;
    skin::WindowRecord window;
};

TEST_F(Preview, DesignedSizeCutsTheMaskColourAway)
{
    EXPECT_EQ(Show(render()), Show({".abc.", "defgh", ".ijk."}));
}

TEST_F(Preview, StretchesAroundTheResizingPointWithTheShapeFollowing)
{
    // Width 8 from 5 shows column 2 four times, and height 5 from 3 shows row 1 three times: #abc#
    // becomes .abbbbc. once the corners are cut.
    EXPECT_EQ(Show(render(QSize(8, 5))), Show({".abbbbc.", "deffffgh", "deffffgh", "deffffgh", ".ijjjjk."}));
    // Smaller than designed: the window shows the top-left of its design.
    EXPECT_EQ(Show(render(QSize(3, 2))), Show({".ab", "def"}));
}

TEST_F(Preview, WithoutResizingTheImageIsCroppedAndTheShapeStaysDesigned)
{
    window.IsResizing = 0;
    // The two extra columns and the extra row lie outside the designed shape and stay clear. With
    // masking off, below, they are white and the magenta corners remain visible.
    EXPECT_EQ(Show(render(QSize(7, 4))), Show({".abc...", "defgh..", ".ijk...", "......."}));
    window.IsUseMaskColor = 0;
    EXPECT_EQ(Show(render(QSize(7, 4))), Show({"#abc#__", "defgh__", "#ijk#__", "_______"}));
}

TEST_F(Preview, MissingBaseImageUsesTheNormalImage)
{
    window.BkNo = u"absent.bmp";
    EXPECT_EQ(Show(render()), Show({"zzz", "zzz"}));
    window.BkNo = u"";
    EXPECT_EQ(Show(render(QSize(4, 2))), Show({"zzzz", "zzzz"}));
}

TEST_F(Preview, ImagesThatDoNotLoadAreAnError)
{
    // BkNo still names base.bmp, which exists, but the normal image is required as well.
    window.BkN = u"absent.bmp";
    QString error;
    EXPECT_TRUE(RenderWindowPreview(window, folder(), QSize(), &error).isNull());
    EXPECT_TRUE(error.contains("absent.bmp")) << error.toStdString();
    window.BkN = u"";
    EXPECT_TRUE(RenderWindowPreview(window, folder(), QSize(), &error).isNull());
}

}  // namespace

namespace {

const std::string kDemo = QUILLO_SOURCE_DIR "/resources/demo/Demo.ui";

class PreviewCommand : public ::testing::Test {
protected:
    std::string out(const char* name) const { return (dir.path() + "/" + name).toStdString(); }
    QTemporaryDir dir;
};

TEST_F(PreviewCommand, WritesWhatTheWindowShowsAtEachSize)
{
    skin::SkinModel model;
    ASSERT_EQ(skin::ReadSkinFileInto(kDemo, model), 0);
    const skin::WindowRecord* main = model.FindWindowRecord(u"IDW_MAIN");
    ASSERT_TRUE(main);
    const QString folder = QStringLiteral(QUILLO_SOURCE_DIR "/resources/demo/");
    // An empty arg leaves --size out and is paired with an invalid QSize, the designed size.
    for (const auto& [arg, size] : {std::pair{"", QSize()}, {"700x500", QSize(700, 500)}, {"300x200", QSize(300, 200)}}) {
        std::vector<std::string> args = {kDemo, "IDW_MAIN", "-o", out("main.png")};
        if (*arg)
            args.insert(args.end(), {"--size", arg});
        ASSERT_EQ(RunPreviewCommand(args), 0) << arg;
        const QImage written(QString::fromStdString(out("main.png")));
        const QImage expected = RenderWindowPreview(*main, folder, size, nullptr);
        ASSERT_FALSE(expected.isNull());
        EXPECT_EQ(written.size(), size.isValid() ? size : expected.size());
        // Both go to one format first, since a PNG need not load in the format it was rendered in.
        EXPECT_TRUE(written.convertToFormat(QImage::Format_ARGB32) == expected.convertToFormat(QImage::Format_ARGB32)) << arg;
    }
}

TEST_F(PreviewCommand, ErrorsExitNonZero)
{
    EXPECT_EQ(RunPreviewCommand({kDemo, "IDW_NOWHERE", "-o", out("x.png")}), 1);
    EXPECT_EQ(RunPreviewCommand({kDemo + ".missing", "IDW_MAIN", "-o", out("x.png")}), 1);
    EXPECT_EQ(RunPreviewCommand({kDemo, "IDW_MAIN", "-o", out("no/such/folder/x.png")}), 1);
    // The first two commands named x.png itself, so its absence shows that they failed without
    // leaving a file.
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(out("x.png"))));
    EXPECT_EQ(RunPreviewCommand({kDemo, "IDW_MAIN"}), 1);
    EXPECT_EQ(RunPreviewCommand({kDemo, "-o", out("x.png")}), 1);
    // No height, a zero width, an empty height, a negative width, a third number, and a width that
    // is too large.
    for (const char* size : {"12", "0x10", "10x", "-5x5", "10x10x10", "999999x5"})
        EXPECT_EQ(RunPreviewCommand({kDemo, "IDW_MAIN", "--size", size, "-o", out("x.png")}), 1) << size;
    EXPECT_EQ(RunPreviewCommand({kDemo, "IDW_MAIN", "--bogus", "-o", out("x.png")}), 1);
}

TEST_F(PreviewCommand, AWindowWhoseImagesDoNotLoadIsAnError)
{
    // A copy of the skin file without its images beside it.
    const QString copy = dir.path() + "/Demo.ui";
    ASSERT_TRUE(QFile::copy(QString::fromStdString(kDemo), copy));
    EXPECT_EQ(RunPreviewCommand({copy.toStdString(), "IDW_MAIN", "-o", out("x.png")}), 1);
}

}  // namespace
