// The gallery skin that ships with the program, tested as its screenshot shows it.
#include "runtime/wnd/screenshot.h"

#include "platform/font_color.h"
#include "skin/reader.h"
#include "skin/skin_model.h"
#include "skin_fixture.h"

using namespace runtime;
using namespace testskin;

namespace {

const QString kGallery = QStringLiteral(QUILLO_SOURCE_DIR "/resources/gallery/");

QImage Bitmap(const QString& name)
{
    return QImage(kGallery + name).convertToFormat(QImage::Format_RGB32);
}

class GallerySkinTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(skin::OpenSkinFile(U(kGallery + "Gallery.ui"), true), skin::kOpenOk);
        ASSERT_NE(skin::FindWindowRecord(u"IDW_GALLERY"), nullptr);
    }
    void TearDown() override { skin::ClearSkinModel(); }

    // Looked up each time: a screenshot opens the skin again, which makes new records.
    static QRect RectOf(std::u16string_view id)
    {
        const skin::WindowRecord* gallery = skin::FindWindowRecord(u"IDW_GALLERY");
        if (!gallery) {
            ADD_FAILURE() << "no window IDW_GALLERY";
            return {};
        }
        for (const auto& record : gallery->controls)
            if (record->IDs == id)
                return platform::RectFromSkinRect(record->Rect);
        ADD_FAILURE() << "no control " << std::string(id.begin(), id.end());
        return {};
    }

    QImage Shot(QSize size)
    {
        const QString png = out.path() + "gallery.png";
        EXPECT_EQ(RunTestScreenshot(kGallery + "Gallery.ui", "IDW_GALLERY", size, png), 0);
        return QImage(png).convertToFormat(QImage::Format_RGB32);
    }

    static int DarkPixels(const QImage& image, const QRect& r)
    {
        int dark = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QRgb c = image.pixel(x, y);
                dark += qRed(c) < 90 && qGreen(c) < 90 && qBlue(c) < 90;
            }
        return dark;
    }

    SkinFolder out;
};

TEST_F(GallerySkinTest, ScreenshotShowsTheRangeControlsImages)
{
    const QImage shot = Shot(QSize());
    ASSERT_EQ(shot.size(), QSize(640, 480));
    const QImage window = Bitmap("Gallery_N.bmp");

    // The progress bars at the sample 30 %: the bar image's first column (row) over the first
    // 30 % from the left (from the bottom), the window's artwork beyond.
    const QImage bar = Bitmap("ProgressBar.bmp"), barV = Bitmap("ProgressBarV.bmp");
    const QRect p = RectOf(u"IDC_PROGRESS");
    ASSERT_EQ(p.height(), bar.height());
    const int filled = p.width() * 30 / 100;
    for (int y = 0; y < p.height(); ++y) {
        EXPECT_EQ(shot.pixel(p.x() + 3, p.y() + y), bar.pixel(0, y)) << y;
        EXPECT_EQ(shot.pixel(p.x() + filled - 1, p.y() + y), bar.pixel(0, y)) << y;
        EXPECT_EQ(shot.pixel(p.right() - 3, p.y() + y), window.pixel(p.right() - 3, p.y() + y)) << y;
    }
    EXPECT_GT(DarkPixels(shot, p.adjusted(p.width() / 3, 0, -p.width() / 3, 0)), 5) << "the 30% text";
    const QRect v = RectOf(u"IDC_PROGRESS_V");
    ASSERT_EQ(v.width(), barV.width());
    for (int x = 0; x < v.width(); ++x) {
        EXPECT_EQ(shot.pixel(v.x() + x, v.bottom() - 2), barV.pixel(x, 0)) << x;
        EXPECT_EQ(shot.pixel(v.x() + x, v.top() + 2), window.pixel(v.x() + x, v.top() + 2)) << x;
    }

    // The sliders show their normal thumb at the start of the channel, never the pressed one.
    for (const auto& [id, thumbName] : {std::pair{u"IDC_SLIDER", QString("SliderThumb")},
                                        std::pair{u"IDC_SLIDER_V", QString("SliderThumbV")}}) {
        SCOPED_TRACE(thumbName.toStdString());
        const QRect s = RectOf(id);
        const QRgb borderN = Bitmap(thumbName + "_N.bmp").pixel(0, 5);
        const QRgb borderS = Bitmap(thumbName + "_S.bmp").pixel(0, 5);
        int n = 0, pressed = 0;
        for (int y = s.top(); y <= s.bottom(); ++y)
            for (int x = s.left(); x <= s.right(); ++x) {
                n += shot.pixel(x, y) == borderN;
                pressed += shot.pixel(x, y) == borderS;
            }
        EXPECT_GT(n, 10);
        EXPECT_EQ(pressed, 0);
    }

    // The spins and the fields show the window's artwork under them; the hot key writes
    // "None", the address its four numbers.
    for (std::u16string_view id : {u"IDC_SPIN", u"IDC_SPIN_V"}) {
        const QRect s = RectOf(id);
        for (QPoint at : {s.topLeft(), s.center(), s.bottomRight()})
            EXPECT_EQ(shot.pixel(at), window.pixel(at)) << std::string(id.begin(), id.end());
    }
    const QRect hotKey = RectOf(u"IDC_HOTKEY"), address = RectOf(u"IDC_IPADDRESS");
    EXPECT_EQ(shot.pixel(hotKey.topLeft()), window.pixel(hotKey.topLeft()));
    EXPECT_EQ(shot.pixel(hotKey.bottomRight()), window.pixel(hotKey.bottomRight()));
    EXPECT_GT(DarkPixels(shot, hotKey.adjusted(2, 2, -2, -2)), 10);
    EXPECT_EQ(shot.pixel(address.topLeft()), window.pixel(address.topLeft()));
    EXPECT_GT(DarkPixels(shot, address.adjusted(2, 2, -2, -2)), 20);
}

TEST_F(GallerySkinTest, GrownScreenshotStretchesTheProgressBarAcrossTheResizingPoint)
{
    const int dw = 160, dh = 80;
    const QImage shot = Shot(QSize(640 + dw, 480 + dh));
    ASSERT_EQ(shot.size(), QSize(640 + dw, 480 + dh));
    const QImage window = Bitmap("Gallery_N.bmp");
    const QRect p = RectOf(u"IDC_PROGRESS");  // across the point's column, below its row: it stretches and moves down
    const QRect grown(p.x(), p.y() + dh, p.width() + dw, p.height());
    const int filled = grown.width() * 30 / 100;
    const QRgb bar = Bitmap("ProgressBar.bmp").pixel(0, 8);
    EXPECT_EQ(shot.pixel(grown.x() + filled - 2, grown.y() + 8), bar);
    EXPECT_NE(shot.pixel(grown.x() + filled + 2, grown.y() + 8), bar);
    // The trough's right end moved with the window; its middle is the repeated column.
    for (int y = 0; y < p.height(); ++y) {
        EXPECT_EQ(shot.pixel(grown.right(), grown.y() + y), window.pixel(p.right(), p.y() + y)) << y;
        EXPECT_EQ(shot.pixel(grown.right() - 3, grown.y() + y), window.pixel(p.right() - 3, p.y() + y)) << y;
    }
    // The spin kept its size and moved with the right and bottom edges.
    const QRect s = RectOf(u"IDC_SPIN");
    EXPECT_EQ(shot.pixel(s.topLeft() + QPoint(dw, dh)), window.pixel(s.topLeft()));
}

}  // namespace
