// Drawing hot paths, each beside a baseline measured in the same run:
//   StretchImage 427 x 320 -> 1920 x 1080   vs  a plain scaled QPainter::drawImage into a new image
//   BuildMaskRegions on a 1920 x 1080 base   vs  one plain scanline pass over the same pixels
//   ApplyMaskRegions for one resize          vs  rescanning the stretched image for its shape
// The targets: stretch no slower than 1.5 x the plain draw; mask building under 30 ms;
// one resize under 1 ms.
#include "runtime/draw/mask.h"
#include "runtime/draw/stretch.h"
#include "skin/reader.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>

#include "../ratio_report.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>

namespace {

// Measures stretching a skin image, finding its mask regions and applying them to a resized
// window, each next to a simpler job on the same kind of data. The images are drawn once, on first
// use, and shared by a benchmark and its baseline so that both work on the same pixels. The resize
// pair runs on DemoSkin, which holds a base image together with the regions built from it. main
// prints the ratios by benchmark name and says which image the resize pair used.
constexpr draw::ColorRef kMagenta = 0x00FF00FF;

// Artwork with a shape: magenta outside rounded corners, a few holes, a gradient inside.
QImage Artwork(int w, int h)
{
    // The painter keeps its default of no antialiasing, so a pixel is either exact magenta or
    // gradient; blended edges would not match the mask colour. The gradient's green never falls
    // below 60, so it cannot be taken for magenta.
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 255));
    QPainter dc(&image);
    QLinearGradient gradient(0, 0, w, h);
    gradient.setColorAt(0, QColor(30, 60, 120));
    gradient.setColorAt(1, QColor(200, 220, 240));
    dc.setPen(Qt::NoPen);
    dc.setBrush(gradient);
    dc.drawRoundedRect(QRectF(0, 0, w, h), w / 12.0, h / 12.0);
    dc.setBrush(QColor(255, 0, 255));
    // At 1920 x 1080 the holes are centred at x = 240, 480 and so on to 1440, at y = 864, with
    // radii of 48 and 36.
    for (int i = 0; i < 6; ++i)
        dc.drawEllipse(QPointF(w * (i + 1) / 8.0, h * 0.8), w / 40.0, h / 30.0);
    return image;
}

const draw::Image& StretchSource()
{
    static const draw::Image image(Artwork(427, 320));
    return image;
}

void BM_PlainScaledDraw(benchmark::State& state)
{
    const QImage& source = StretchSource().image();
    for (auto _ : state) {
        // A new image is made in each iteration because StretchImage hands back a new one too.
        QImage out(1920, 1080, QImage::Format_ARGB32_Premultiplied);
        out.fill(Qt::transparent);
        QPainter dc(&out);
        dc.drawImage(QRect(0, 0, 1920, 1080), source);
        dc.end();
        benchmark::DoNotOptimize(out.constBits());
    }
}
BENCHMARK(BM_PlainScaledDraw)->Unit(benchmark::kMillisecond);

void BM_StretchImage(benchmark::State& state)
{
    for (auto _ : state) {
        // 200, 150 is the resizing point inside the 427 x 320 source; 1920 x 1080 is the size
        // asked for.
        draw::ImagePtr out = draw::StretchImage(&StretchSource(), 200, 150, 1920, 1080, 1, 1);
        benchmark::DoNotOptimize(out->image().constBits());
    }
}
BENCHMARK(BM_StretchImage)->Unit(benchmark::kMillisecond);

const draw::Image& LargeBase()
{
    static const draw::Image image(Artwork(1920, 1080));
    return image;
}

void BM_PlainScanlinePass(benchmark::State& state)
{
    const QImage& image = LargeBase().image();
    for (auto _ : state) {
        long masked = 0;
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            // The AND drops the alpha byte, which this format fills with FF; without it no pixel
            // would equal the magenta value.
            for (int x = 0; x < image.width(); ++x)
                masked += (line[x] & 0xFFFFFF) == 0xFF00FF;
        }
        // Uses the count, so the compiler cannot drop the whole pass.
        benchmark::DoNotOptimize(masked);
    }
}
BENCHMARK(BM_PlainScanlinePass)->Unit(benchmark::kMillisecond);

void BM_BuildMaskRegions(benchmark::State& state)
{
    for (auto _ : state) {
        // The resizing point is the middle of the base image. Magenta has equal red and blue, so
        // its value reads the same in either byte order.
        draw::MaskRegionSet set = draw::BuildMaskRegions(&LargeBase(), 960, 540, kMagenta);
        benchmark::DoNotOptimize(set.topLeft.rectCount());
    }
}
BENCHMARK(BM_BuildMaskRegions)->Unit(benchmark::kMillisecond);

// The set belongs to this base, resizing point and mask colour; changing one of them means
// building the set again.
struct Demo {
    draw::Image base{QImage()};
    QString from;
    int px = 0, py = 0;
    draw::ColorRef mask = kMagenta;
    draw::MaskRegionSet set;
};

// The demo skin's main window (its base image, resizing point and mask colour) when the
// demo is there; else shaped artwork of the same size.
Demo& DemoSkin()
{
    static Demo demo = [] {
        Demo d;
        const QString folder = QStringLiteral(QUILLO_SOURCE_DIR "/resources/demo/");
        skin::SkinModel model;
        // Points into the local model, so whatever is needed from the record is copied into the
        // Demo before the lambda returns.
        const skin::WindowRecord* main = nullptr;
        if (skin::ReadSkinFileInto(skin::ToFsPath((folder + "Demo.ui").toStdU16String()), model) == 0 &&
            !model.windows().empty())
            main = model.windows().front().get();
        // A skin that cannot be read, has no windows or whose image does not load ends up with a
        // null image here, and so with the synthetic artwork.
        draw::ImagePtr image = main ? draw::LoadSkinImage(folder, QString::fromStdU16String(main->BkNo)) : nullptr;
        if (image) {
            d.base = std::move(*image);
            d.from = QStringLiteral("Demo.ui ") + QString::fromStdU16String(main->IDs);
            d.px = main->ResizingPtX;
            d.py = main->ResizingPtY;
            d.mask = main->MaskColor;
        } else {
            d.base = draw::Image(Artwork(427, 320));
            d.from = QStringLiteral("synthetic 427 x 320 artwork");
            d.px = 200;
            d.py = 150;
        }
        // Built once, ahead of the timed loops, so that BM_ApplyMaskRegions measures applying
        // alone.
        d.set = draw::BuildMaskRegions(&d.base, d.px, d.py, d.mask);
        return d;
    }();
    return demo;
}

void BM_RescanShapeOnResize(benchmark::State& state)
{
    Demo& d = DemoSkin();
    const int W = d.base.width() + 173, H = d.base.height() + 91;
    // Stretched outside the loop: only the search for the shape is timed. The synthetic base gives
    // 600 x 411 here.
    draw::ImagePtr stretched = draw::StretchImage(&d.base, d.px, d.py, W, H, 1, 1);
    for (auto _ : state) {
        auto region = draw::RegionFromImage(stretched.get(), QSize(W, H), d.mask);
        benchmark::DoNotOptimize(region->rectCount());
    }
}
BENCHMARK(BM_RescanShapeOnResize)->Unit(benchmark::kMicrosecond);

void BM_ApplyMaskRegions(benchmark::State& state)
{
    Demo& d = DemoSkin();
    QWidget window;
    int step = 0;
    for (auto _ : state) {
        // The size changes from one iteration to the next, so no call repeats the one before. With
        // the synthetic base the first sizes are 527 x 371 and 528 x 372; as 97 and 53 share no
        // factor, a pair comes back only after 5141 steps.
        const int W = d.base.width() + 100 + (step++ % 97), H = d.base.height() + 50 + (step % 53);
        window.resize(W, H);
        draw::ApplyMaskRegions(&window, d.set, W, H, d.base.width(), d.base.height(), d.px, d.py);
        benchmark::DoNotOptimize(window.mask().rectCount());
    }
}
BENCHMARK(BM_ApplyMaskRegions)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    // Has to come before QApplication, which picks its platform when constructed; a platform
    // already chosen is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const benchratio::Collector& collector = benchratio::RunAll(argc, argv);
    // The last two arguments carry the targets, first the ratio and then milliseconds, with 0
    // where there is none.
    collector.PrintRatio("StretchImage 427x320 -> 1920x1080", "BM_StretchImage", "BM_PlainScaledDraw", 1.5, 0);
    collector.PrintRatio("BuildMaskRegions 1920x1080", "BM_BuildMaskRegions", "BM_PlainScanlinePass", 0, 30);
    collector.PrintRatio("ApplyMaskRegions one resize", "BM_ApplyMaskRegions", "BM_RescanShapeOnResize", 0, 1);
    std::printf("(resize measured on %s)\n", qPrintable(DemoSkin().from));
    benchmark::Shutdown();
    return 0;
}
