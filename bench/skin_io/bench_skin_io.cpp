// Reading and writing a large skin, against two baselines measured in the same run: a plain
// scan of the file's bytes for line ends (the floor any reader pays) and QSettings reading the
// same content as a UTF-8 INI file (what one would use instead of our reader).
//
// Figures: read and write throughput (MB/s), read time / line-scan time (target <= 15),
// QSettings time / read time (target >= 10), write MB/s (target >= 400; a save is flushed to
// the disk, so beside it the same bytes written and flushed, and the text made in memory alone), bytes allocated at
// the peak of a read / file size (target <= 3), and time per MB at two sizes (linear: ~1).

#include "../benchmark_skin.h"

#include "skin/encodings.h"
#include "skin/fields.h"
#include "skin/reader.h"
#include "skin/resource_header.h"
#include "skin/writer.h"

#include <QSettings>
#include <QString>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <new>

#include <fcntl.h>
#include <unistd.h>

// --- a counting allocator: the live bytes and their peak ---
namespace {
std::atomic<std::size_t> gLive{0}, gPeak{0};

void* CountedAlloc(std::size_t n)
{
    void* p = std::malloc(n + 16);
    if (!p)
        throw std::bad_alloc();
    *static_cast<std::size_t*>(p) = n;
    const std::size_t live = gLive.fetch_add(n) + n;
    std::size_t peak = gPeak.load();
    while (live > peak && !gPeak.compare_exchange_weak(peak, live)) {
    }
    return static_cast<char*>(p) + 16;
}

void CountedFree(void* p) noexcept
{
    if (!p)
        return;
    char* base = static_cast<char*>(p) - 16;
    gLive.fetch_sub(*reinterpret_cast<std::size_t*>(base));
    std::free(base);
}
}  // namespace

void* operator new(std::size_t n) { return CountedAlloc(n); }
void* operator new[](std::size_t n) { return CountedAlloc(n); }
void operator delete(void* p) noexcept { CountedFree(p); }
void operator delete[](void* p) noexcept { CountedFree(p); }
void operator delete(void* p, std::size_t) noexcept { CountedFree(p); }
void operator delete[](void* p, std::size_t) noexcept { CountedFree(p); }

namespace {

using namespace skin;

struct Fixture {
    std::filesystem::path dir;
    std::filesystem::path ui, ini;
    std::size_t bytes = 0;
};

// One prepared file per size, written once.
const Fixture& FixtureFor(int windows)
{
    static std::map<int, Fixture> fixtures;
    auto it = fixtures.find(windows);
    if (it != fixtures.end())
        return it->second;
    Fixture fx;
    fx.dir = std::filesystem::temp_directory_path() / ("quillo-bench-skin-io-" + std::to_string(windows));
    std::filesystem::create_directories(fx.dir);
    fx.ui = fx.dir / "skin.ui";
    fx.ini = fx.dir / "skin.ini";
    SkinModel model;
    benchskin::Generate(windows, model);
    const std::u16string text = SkinFileText(SnapshotOf(model));
    WriteFileReplacing(fx.ui, std::string_view(reinterpret_cast<const char*>(text.data()), text.size() * 2));
    // The same content as UTF-8, without the byte-order mark, for QSettings.
    const std::string utf8 = ToUtf8(std::u16string_view(text).substr(1));
    std::ofstream(fx.ini, std::ios::binary).write(utf8.data(), std::streamsize(utf8.size()));
    fx.bytes = std::size_t(std::filesystem::file_size(fx.ui));
    return fixtures.emplace(windows, fx).first->second;
}

double gPeakRatio = 0;

void BM_Read(benchmark::State& state)
{
    const Fixture& fx = FixtureFor(int(state.range(0)));
    const std::u16string path = FromFsPath(fx.ui);
    std::size_t worst = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ClearSkinModel();  // freeing the last read is not part of reading
        state.ResumeTiming();
        const std::size_t before = gLive.load();
        gPeak.store(before);
        const int rc = OpenSkinFile(path, true);
        worst = std::max(worst, gPeak.load() - before);
        if (rc != 0 || TheSkinModel().windows().size() != std::size_t(state.range(0)))
            state.SkipWithError("the generated skin did not read back");
    }
    ClearSkinModel();
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(fx.bytes));
    state.counters["file_MB"] = double(fx.bytes) / 1e6;
    state.counters["peak_alloc_per_file_byte"] = double(worst) / double(fx.bytes);
    if (state.range(0) == 1000)
        gPeakRatio = double(worst) / double(fx.bytes);
}

// The floor: read the same bytes the same way and find the line ends.
void BM_LineScan(benchmark::State& state)
{
    const Fixture& fx = FixtureFor(int(state.range(0)));
    for (auto _ : state) {
        std::FILE* f = std::fopen(fx.ui.c_str(), "rb");
        std::u16string units(fx.bytes / 2, u'\0');
        const std::size_t got = std::fread(units.data(), 2, units.size(), f);
        std::fclose(f);
        std::size_t lines = 0;
        for (std::size_t i = 0; i < got; ++i)
            lines += units[i] == u'\n';
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(fx.bytes));
}

// What one would pick instead: QSettings reading the same content as a UTF-8 INI file, every
// value fetched once.
void BM_QSettings(benchmark::State& state)
{
    const Fixture& fx = FixtureFor(int(state.range(0)));
    const QString path = QString::fromStdString(fx.ini.string());
    for (auto _ : state) {
        QSettings settings(path, QSettings::IniFormat);
        const QStringList keys = settings.allKeys();
        qsizetype total = 0;
        for (const QString& k : keys)
            total += settings.value(k).toString().size();
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(fx.bytes));
}

void BM_Write(benchmark::State& state)
{
    const Fixture& fx = FixtureFor(int(state.range(0)));
    SkinModel model;
    benchskin::Generate(int(state.range(0)), model);
    const SkinSnapshot snapshot = SnapshotOf(model);
    const std::u16string out = FromFsPath(fx.dir / "written.ui");
    for (auto _ : state) {
        if (WriteSkinFile(out, snapshot, FromFsPath(fx.dir)) != WriteResult::Ok)
            state.SkipWithError("the skin could not be written");
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(fx.bytes));
}

// The floor of a durable save: the same bytes, already made, written in one go to a new file
// and flushed to the disk (what any writer that survives a power cut pays). Removing the file
// again is not timed, as a save does not wait for the old file's blocks to be freed either.
void BM_DurableWriteFloor(benchmark::State& state)
{
    const Fixture& fx = FixtureFor(int(state.range(0)));
    std::string bytes(fx.bytes, '\0');
    std::FILE* in = std::fopen(fx.ui.c_str(), "rb");
    const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), in);
    std::fclose(in);
    bytes.resize(got);
    const std::string out = (fx.dir / "floor.ui").string();
    ::unlink(out.c_str());
    for (auto _ : state) {
        const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        const bool ok = fd >= 0 && ::write(fd, bytes.data(), bytes.size()) == ssize_t(bytes.size()) && ::fsync(fd) == 0;
        state.PauseTiming();
        if (fd >= 0)
            ::close(fd);
        ::unlink(out.c_str());
        state.ResumeTiming();
        if (!ok)
            state.SkipWithError("the bytes could not be written");
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(fx.bytes));
}

// The text alone, in memory: what the writer costs before the disk. The skin file's text and
// Resource.h are made in one walk over the records, as a save makes them.
void BM_WriteText(benchmark::State& state)
{
    const Fixture& fx = FixtureFor(int(state.range(0)));
    SkinModel model;
    benchskin::Generate(int(state.range(0)), model);
    const SkinSnapshot snapshot = SnapshotOf(model);
    for (auto _ : state) {
        std::size_t units = 0;
        ResourceHeaderBuilder header(NameCountOf(snapshot));
        WriteSkinText(
            snapshot,
            [&](std::u16string_view piece) {
                units += piece.size();
                return true;
            },
            {}, nullptr, &header);
        benchmark::DoNotOptimize(units);
        benchmark::DoNotOptimize(header.text().size());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(fx.bytes));
}

BENCHMARK(BM_LineScan)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Read)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Write)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteText)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DurableWriteFloor)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QSettings)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

// Keeps each run's time per iteration so the ratios can be printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration)
                seconds[r.benchmark_name()] = r.GetAdjustedRealTime() / 1e3;  // reported in ms
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> seconds;
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto& s = reporter.seconds;
    const auto has = [&](const char* k) { return s.count(k) != 0; };
    if (!has("BM_Write/1000") && !(has("BM_Read/1000") && has("BM_LineScan/1000")))
        return 0;
    const double mb = double(FixtureFor(1000).bytes) / 1e6, mbSmall = double(FixtureFor(100).bytes) / 1e6;
    std::printf("\nskin of 1000 windows x %d controls: %.1f MB\n", benchskin::kControlsPerWindow, mb);
    if (has("BM_Read/1000") && has("BM_LineScan/1000")) {
        std::printf("read:  %7.1f MB/s; read time / line-scan time  = %5.2f (target <= 15)\n", mb / s["BM_Read/1000"],
                    s["BM_Read/1000"] / s["BM_LineScan/1000"]);
        if (has("BM_QSettings/1000/iterations:1"))
            std::printf("       QSettings time / read time            = %5.1f (target >= 10)\n",
                        s["BM_QSettings/1000/iterations:1"] / s["BM_Read/1000"]);
        std::printf("       peak allocation / file size           = %5.2f (target <= 3)\n", gPeakRatio);
    }
    const auto removeFixtures = [] {
        std::error_code ec;
        std::filesystem::remove_all(FixtureFor(100).dir, ec);
        std::filesystem::remove_all(FixtureFor(1000).dir, ec);
        return 0;
    };
    if (!has("BM_Write/1000"))
        return removeFixtures();
    // A save is on the disk when it returns, so it cannot be faster than the disk takes the
    // bytes: the on-disk figure is shown beside that floor, measured in the same run.
    const double onDisk = mb / s["BM_Write/1000"];
    std::printf("write: %7.1f MB/s, the save on the disk (text, Resource.h, flushed, renamed)  (target >= 400)\n",
                onDisk);
    if (has("BM_WriteText/1000"))
        std::printf("       %7.1f MB/s, the text alone in memory (skin file and Resource.h)   (target >= 400)\n",
                    mb / s["BM_WriteText/1000"]);
    if (has("BM_DurableWriteFloor/1000")) {
        const double floor = mb / s["BM_DurableWriteFloor/1000"];
        std::printf("       %7.1f MB/s, the disk's floor: the same bytes, made already, written and flushed\n", floor);
        std::printf("       save time / floor time = %5.2f (1.00: the save costs what the disk does)\n",
                    s["BM_Write/1000"] / s["BM_DurableWriteFloor/1000"]);
        if (floor < 400)
            std::printf("       the disk itself takes these bytes at %.1f MB/s, below 400: no save can reach 400 MB/s "
                        "on it\n",
                        floor);
    }
    if (has("BM_Read/100") && has("BM_Write/100") && has("BM_LineScan/100"))
        std::printf("linear: time per MB at 1000 / at 100 windows: read %.2f, write %.2f, line scan %.2f "
                    "(~1, or the line scan's own figure once the file outgrows the caches)\n",
                    (s["BM_Read/1000"] / mb) / (s["BM_Read/100"] / mbSmall),
                    (s["BM_Write/1000"] / mb) / (s["BM_Write/100"] / mbSmall),
                    (s["BM_LineScan/1000"] / mb) / (s["BM_LineScan/100"] / mbSmall));
    return removeFixtures();
}
