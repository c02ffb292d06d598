#include "grid.h"

#include "runtime/draw/preview.h"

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
        window.ResizingPtX = 2;
        window.ResizingPtY = 1;
    }
    QString folder() const { return dir.path() + "/"; }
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
    EXPECT_EQ(Show(render(QSize(8, 5))), Show({".abbbbc.", "deffffgh", "deffffgh", "deffffgh", ".ijjjjk."}));
    // Smaller than designed: the window shows the top-left of its design.
    EXPECT_EQ(Show(render(QSize(3, 2))), Show({".ab", "def"}));
}

TEST_F(Preview, WithoutResizingTheImageIsCroppedAndTheShapeStaysDesigned)
{
    window.IsResizing = 0;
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
    window.BkN = u"absent.bmp";
    QString error;
    EXPECT_TRUE(RenderWindowPreview(window, folder(), QSize(), &error).isNull());
    EXPECT_TRUE(error.contains("absent.bmp")) << error.toStdString();
    window.BkN = u"";
    EXPECT_TRUE(RenderWindowPreview(window, folder(), QSize(), &error).isNull());
}

}  // namespace
