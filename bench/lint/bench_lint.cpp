// Linting the benchmark skin (1,000 windows of 50 controls, with its artwork) as
// `quillo-skin lint` does it, read included, against reading it alone in the same run.
//
// Figures: lint time / read time (target <= 2), the checks alone / read time, and how many
// image files one lint decodes (each once: 25 for the 25 files the skin names).

#include "../benchmark_skin.h"
#include "../ratio_report.h"

#include "runtime/draw/skin_image_reader.h"
#include "skin/paths.h"
#include "skin/reader.h"
#include "skin/skin_check.h"
#include "skin/writer.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

namespace {

constexpr int kWindows = 1000;

struct Fixture {
    std::filesystem::path dir;
    std::filesystem::path ui;
    std::u16string folder;
};

void WriteImage(const std::filesystem::path& path, int width, int height, bool maskPixel)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(70, 110, 150));
    if (maskPixel)
        image.setPixel(width - 1, height - 1, qRgb(255, 0, 255));
    image.save(QString::fromStdString(path.string()), "BMP");
}

const Fixture& TheFixture()
{
    static const Fixture fx = [] {
        Fixture f;
        f.dir = std::filesystem::temp_directory_path() / "quillo-bench-lint";
        std::filesystem::remove_all(f.dir);
        std::filesystem::create_directories(f.dir);
        f.ui = f.dir / "skin.ui";
        f.folder = skin::FromFsPath(f.dir) + u"/";
        skin::SkinModel model;
        benchskin::Generate(kWindows, model);
        skin::WriteSkinFile(skin::FromFsPath(f.ui), skin::SnapshotOf(model), f.folder);
        // The window artwork as large as a real main window's, the mask colour only in its
        // last pixel so that the search for it runs over the whole image.
        for (const char* name : {"Main.bmp", "Main_N.bmp", "Main_H.bmp", "Main_S.bmp", "Main_D.bmp"})
            WriteImage(f.dir / name, 427, 320, true);
        for (int i = 0; i < benchskin::kControlImages; ++i)
            WriteImage(f.dir / ("Image_" + std::to_string(i) + ".bmp"), 25, 18, false);
        return f;
    }();
    return fx;
}

// Counts what the real reader is asked to decode.
class CountingReader : public skin::SkinImageReader {
public:
    skin::ImageFacts Read(const std::filesystem::path& file, std::span<const skin::Colour> lookFor) override
    {
        ++decoded;
        return real.Read(file, lookFor);
    }
    draw::QtSkinImageReader real;
    int decoded = 0;
};

int gDecodedPerLint = 0;
std::size_t gFindings = 0;

void BM_Read(benchmark::State& state)
{
    const Fixture& fx = TheFixture();
    for (auto _ : state) {
        skin::SkinModel model;
        if (skin::ReadSkinFileInto(fx.ui, model) != 0 || model.windows().size() != std::size_t(kWindows))
            state.SkipWithError("the benchmark skin did not read back");
        benchmark::DoNotOptimize(model);
        state.PauseTiming();
        model.ClearSkinModel();  // freeing is not part of either figure
        state.ResumeTiming();
    }
}

void BM_Lint(benchmark::State& state)
{
    const Fixture& fx = TheFixture();
    for (auto _ : state) {
        skin::SkinModel model;
        std::vector<skin::UnreadValue> unread;
        skin::ReadSkinFileInto(fx.ui, model, &unread);
        CountingReader images;
        const std::vector<skin::Finding> findings =
            skin::CheckSkin(skin::SnapshotOf(model), fx.folder, images, unread);
        gDecodedPerLint = images.decoded;
        gFindings = findings.size();
        benchmark::DoNotOptimize(findings);
        state.PauseTiming();
        model.ClearSkinModel();
        state.ResumeTiming();
    }
    state.counters["images_decoded"] = gDecodedPerLint;
    state.counters["findings"] = double(gFindings);
}

void BM_ChecksOnly(benchmark::State& state)
{
    const Fixture& fx = TheFixture();
    skin::SkinModel model;
    std::vector<skin::UnreadValue> unread;
    skin::ReadSkinFileInto(fx.ui, model, &unread);
    const skin::SkinSnapshot snapshot = skin::SnapshotOf(model);
    for (auto _ : state) {
        draw::QtSkinImageReader images;
        benchmark::DoNotOptimize(skin::CheckSkin(snapshot, fx.folder, images, unread));
    }
}

BENCHMARK(BM_Read)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Lint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChecksOnly)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    benchratio::Collector& c = benchratio::RunAll(argc, argv);
    c.PrintRatio("lint (read + checks) / read", "BM_Lint", "BM_Read", 2.0);
    c.PrintRatio("checks alone / read", "BM_ChecksOnly", "BM_Read");
    std::printf("%-38s %d decoded for the 25 files the skin names; %zu findings\n", "images per lint", gDecodedPerLint,
                gFindings);
    benchmark::Shutdown();
    return 0;
}
