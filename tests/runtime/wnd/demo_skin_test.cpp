// The test window on the demo skin that ships with the program.
#include "runtime/wnd/screenshot.h"
#include "runtime/wnd/test_wnd.h"

#include "platform/font_color.h"
#include "runtime/controls/control_support.h"
#include "skin/reader.h"
#include "skin_fixture.h"

#include <QFile>

using namespace runtime;
using namespace testskin;

namespace {

const QString kDemo = QStringLiteral(QUILLO_SOURCE_DIR "/resources/demo/");

// Loads the demo skin into the shared skin model before each test and clears it afterwards. The
// record pointer leads into that model, so it holds only until the skin is opened again or
// cleared; a test that has taken a screenshot looks the record up anew.
class DemoSkinTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(skin::OpenSkinFile(U(kDemo + "Demo.ui"), true), skin::kOpenOk);
        main = skin::FindWindowRecord(u"IDW_MAIN");
        ASSERT_NE(main, nullptr);
    }
    void TearDown() override { skin::ClearSkinModel(); }

    // Compares the rectangle from the skin's design, not the current geometry, so a control can be
    // found whatever size the window has. The result is null when no child has exactly that
    // rectangle.
    QWidget* ChildDesignedAt(const QRect& designed) const
    {
        for (const ChildEntry& entry : wnd.Children())
            if (entry.designed == designed)
                return entry.control;
        return nullptr;
    }

    const skin::WindowRecord* main = nullptr;
    CTestWnd wnd;
};

TEST_F(DemoSkinTest, MainWindowGrowsAroundItsResizingPoint)
{
    wnd.AssignRecord(*main);
    ASSERT_TRUE(wnd.LoadFrame());
    wnd.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&wnd));
    // The mask comparison below needs a window that is cut to a region.
    ASSERT_TRUE(wnd.IsRegionMode());
    const QSize designed = wnd.DesignedSize();
    EXPECT_EQ(wnd.size(), designed);

    QWidget* minimise = ChildDesignedAt(QRect(327, 0, 25, 18));
    QWidget* label = ChildDesignedAt(QRect(49, 121, 327, 16));
    ASSERT_NE(minimise, nullptr);
    ASSERT_NE(label, nullptr);
    // Resource.h beside the skin numbers the controls.
    EXPECT_EQ(minimise->objectName(), "1002");

    // With 100 x 50 added, the button keeps its size and moves from x 327 to 427, while the label
    // keeps its left edge and widens from 327 to 427. Neither moves down.
    wnd.resize(designed + QSize(100, 50));
    EXPECT_EQ(minimise->geometry(), QRect(427, 0, 25, 18));
    EXPECT_EQ(label->geometry(), QRect(49, 121, 427, 16));
    const draw::ImagePtr base = draw::LoadImageFile(kDemo + platform::ToQString(main->BkNo));
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(ShapeMismatches(wnd.mask(), wnd.size(), *base, {main->ResizingPtX, main->ResizingPtY},
                              draw::RgbOf(main->MaskColor)),
              0);

    // Going back to the designed size must restore the exact rectangles, so a resize may leave no
    // drift behind.
    wnd.resize(designed);
    EXPECT_EQ(minimise->geometry(), QRect(327, 0, 25, 18));
    EXPECT_EQ(label->geometry(), QRect(49, 121, 327, 16));
}

TEST_F(DemoSkinTest, ScreenshotIsTheWindowWithTransparencyOutsideItsShape)
{
    SkinFolder out;
    const QString png = out.path() + "main.png";
    ASSERT_EQ(RunTestScreenshot(kDemo + "Demo.ui", "IDW_MAIN", QSize(500, 360), png), 0);
    QImage shot(png);
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.size(), QSize(500, 360));
    // Compare with the shape the window gets at that size.
    wnd.AssignRecord(*skin::FindWindowRecord(u"IDW_MAIN"));
    ASSERT_TRUE(wnd.LoadFrame());
    wnd.show();
    wnd.resize(500, 360);
    const QRegion shape = wnd.mask();
    // If the shape were the full rectangle, any fully opaque picture would pass the comparison
    // below.
    ASSERT_NE(shape, QRegion(0, 0, 500, 360)) << "the demo window has a shape of its own";
    int wrong = 0;
    // A pixel is wrong when it is visible outside the shape or transparent inside it. Counting
    // gives one failure message instead of up to 180000.
    for (int y = 0; y < 360; ++y)
        for (int x = 0; x < 500; ++x)
            wrong += (qAlpha(shot.pixel(x, y)) != 0) != shape.contains(QPoint(x, y));
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(RunTestScreenshot(kDemo + "Demo.ui", "IDW_NONE", QSize(), png), kScreenshotFailed);
}

TEST_F(DemoSkinTest, ScreenshotReturnsTheCreationErrorCode)
{
    // The skin file without its images.
    SkinFolder copy;
    ASSERT_TRUE(QFile::copy(kDemo + "Demo.ui", copy.path() + "Demo.ui"));
    // The skin itself opens, so the error comes from the later step of loading its images, and no
    // picture may be left behind.
    EXPECT_EQ(RunTestScreenshot(copy.path() + "Demo.ui", "IDW_MAIN", QSize(), copy.path() + "x.png"), E_LOADBMPN);
    EXPECT_FALSE(QFile::exists(copy.path() + "x.png"));
    // Here opening already fails, and the reader's own code is passed through.
    EXPECT_EQ(RunTestScreenshot(copy.path() + "Missing.ui", "IDW_MAIN", QSize(), copy.path() + "x.png"),
              skin::kOpenMissing);
}

}  // namespace
