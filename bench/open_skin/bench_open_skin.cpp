// Opening a skin of 500 and of 5,000 windows with 40 controls each in the editor, until the
// window tree shows them, against a baseline measured in the same run: the skin core reading
// the same file into SkinModel (the part of the open no editor can avoid). The tree lists every
// window at once; a window's canvas and control items are built when it is first shown.
//
// Figures: open time / core read time (target <= 1.5 at 500 windows, 1.2 times what it was before
// the editor's skin document, and <= 1.3 at 5,000 windows) and the open time
// (target < 1 s); the memory the open adds at its peak / the file's size (target <= 2);
// showing one window's canvas after the open (target < 20 ms); saving the 5,000-window skin
// without showing a window / what quillo-skin resave does with it, read and write (target <= 1.5).

#include "editor/design_canvas.h"
#include "editor/editor_frame.h"
#include "editor/quillo_doc.h"
#include "editor/tree_view.h"
#include "editor/watch_view.h"
#include "platform/prompts.h"
#include "scripted.h"
#include "skin/fields.h"
#include "skin/paths.h"
#include "skin/reader.h"
#include "skin/writer.h"

#include "../editor_fixture.h"
#include "../ratio_report.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>

#include <malloc.h>

namespace {

constexpr int kControlsPerWindow = 40;

// The process's resident set now (VmRSS) or at its peak (VmHWM), in bytes.
double ResidentBytes(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0)
            return std::stod(line.substr(std::string(field).size())) * 1024.0;
    return 0;
}

// Forgets the peak so far, so the next VmHWM is the peak of what follows.
void ResetPeak()
{
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}


// The skin file: every kind in turn, captions on the kinds that have one, a background per
// window out of a handful of shared images, as real skins have.
QString WriteBigSkin(const QString& folder, int windows)
{
    for (int i = 0; i < 5; ++i) {
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(QColor(40 * i, 120, 200));
        image.save(folder + QStringLiteral("/bk%1.bmp").arg(i));
    }
    skin::SkinModel model;
    const auto kinds = skin::AllControlKinds();
    int n = 0;
    for (int w = 0; w < windows; ++w) {
        auto window = std::make_unique<skin::WindowRecord>();
        window->IDs = u"IDW_WINDOW" + std::u16string(QString::number(w + 1).toStdU16String());
        window->BkN = QStringLiteral("bk%1.bmp").arg(w % 5).toStdU16String();
        window->IsResizing = 1;
        window->ResizingPtX = 200;
        window->ResizingPtY = 150;
        skin::WindowRecord& added = model.AppendWindow(std::move(window));
        for (int c = 0; c < kControlsPerWindow; ++c, ++n) {
            const skin::ControlKind kind = kinds[size_t(n) % kinds.size()];
            auto record = skin::CreateDefaultRecord(kind);
            record->IDs = QStringLiteral("IDC_CTL_%1").arg(n).toStdU16String();
            record->Rect = {10 + c * 3, 20 + c * 5, 90 + c * 3, 44 + c * 5};
            for (const skin::FieldSpec& f : skin::FieldsOf(kind))
                if (f.key == "Caption")
                    f.textAt(*record) = QStringLiteral("Caption %1").arg(n).toStdU16String();
            added.controls.push_back(std::move(record));
        }
    }
    const QString path = folder + QStringLiteral("/big%1.ui").arg(windows);
    const std::string bytes = skin::SkinFileBytes(skin::SnapshotOf(model));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes.data(), qsizetype(bytes.size()));
    return path;
}

using Editor = benchedit::Shell;

QTemporaryDir* gDir = nullptr;
std::map<int, QString> gSkins;
std::map<int, double> gPeakPerFileByte;

const QString& SkinOf(int windows)
{
    QString& path = gSkins[windows];
    if (path.isEmpty()) {
        path = WriteBigSkin(gDir->path(), windows);
        malloc_trim(0);
    }
    return path;
}

double Seconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_CoreRead(benchmark::State& state)
{
    const QString& skin = SkinOf(int(state.range(0)));
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        skin::OpenSkinFile(skin.toStdU16String(), true);
        state.SetIterationTime(Seconds(start));
        benchmark::DoNotOptimize(skin::TheSkinModel().windows().size());
        skin::ClearSkinModel();
    }
}

// The open as the user has it: the document reads the file and the tree shows every window.
void OpenAndShowTree(Editor& editor, const QString& skin)
{
    editor.doc.OnOpenDocument(skin);
    editor.tree->expandAll();
    editor.tree->repaint();
    QApplication::processEvents();
}

void BM_Open(benchmark::State& state)
{
    const int windows = int(state.range(0));
    const QString& skin = SkinOf(windows);
    Editor editor;
    double worstPeak = 0;
    for (auto _ : state) {
        ResetPeak();
        const double before = ResidentBytes("VmRSS:");
        const auto start = std::chrono::steady_clock::now();
        OpenAndShowTree(editor, skin);
        state.SetIterationTime(Seconds(start));
        worstPeak = std::max(worstPeak, ResidentBytes("VmHWM:") - before);
        if (editor.tree->WindowItems().size() != windows)
            state.SkipWithError("the tree does not show every window");
        // The next open starts from an empty editor, outside the measured time.
        editor.doc.ResetTree();
        skin::ClearSkinModel();
    }
    gPeakPerFileByte[windows] = worstPeak / double(QFileInfo(skin).size());
}

// After the open, one window shown (as a double click in the tree does).
void BM_ShowOneWindow(benchmark::State& state)
{
    const QString& skin = SkinOf(int(state.range(0)));
    Editor editor;
    int next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (next % 8 == 0) {  // a fresh open now and then, so each shown window is built anew
            editor.doc.ResetTree();
            skin::ClearSkinModel();
            OpenAndShowTree(editor, skin);
        }
        QTreeWidgetItem* item = editor.tree->WindowItems()[(next++ * 97) % editor.tree->WindowItems().size()];
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        editor.tree->setCurrentItem(item);
        editor.doc.UpdateAllViews(editor.tree);
        editor.watch->repaint();
        QApplication::processEvents();
        state.SetIterationTime(Seconds(start));
        if (!editor.watch->CurrentCanvas())
            state.SkipWithError("no canvas is shown");
    }
    editor.doc.ResetTree();
    skin::ClearSkinModel();
}

// What quillo-skin resave does: the core reads the file and writes it again.
void BM_Resave(benchmark::State& state)
{
    const QString& skin = SkinOf(int(state.range(0)));
    const std::u16string out = (gDir->path() + QStringLiteral("/resaved/big.ui")).toStdU16String();
    QDir(gDir->path()).mkpath(QStringLiteral("resaved"));
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        skin::OpenSkinFile(skin.toStdU16String(), true);
        skin::WriteSkinFile(out, skin::SnapshotOf(skin::TheSkinModel()), skin::SkinFolder());
        state.SetIterationTime(Seconds(start));
        skin::ClearSkinModel();
    }
}

// The editor saving the skin just opened, no window shown: written and read back.
void BM_SaveWithoutShowing(benchmark::State& state)
{
    const QString& skin = SkinOf(int(state.range(0)));
    const QString out = gDir->path() + QStringLiteral("/saved/big.ui");
    QDir(gDir->path()).mkpath(QStringLiteral("saved"));
    Editor editor;
    OpenAndShowTree(editor, skin);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (!editor.doc.OnSaveDocument(out))
            state.SkipWithError("the save failed");
        state.SetIterationTime(Seconds(start));
    }
    editor.doc.ResetTree();
    skin::ClearSkinModel();
}

}  // namespace

BENCHMARK(BM_CoreRead)->Arg(500)->Arg(5000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Open)->Arg(500)->Arg(5000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ShowOneWindow)->Arg(5000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(16);
BENCHMARK(BM_Resave)->Arg(5000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_SaveWithoutShowing)->Arg(5000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    gDir = &dir;
    skin::SetProgramFolder(dir.path().toStdU16String());

    benchmark::Initialize(&argc, argv);
    benchratio::Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();

    std::printf("\nskins of 40 controls per window: 500 windows %.1f MB, 5,000 windows %.1f MB\n",
                gSkins.count(500) ? double(QFileInfo(gSkins[500]).size()) / 1e6 : 0.0,
                gSkins.count(5000) ? double(QFileInfo(gSkins[5000]).size()) / 1e6 : 0.0);
    // Before the editor kept its own skin document the 500-window open took 1.22 to 1.25 times the
    // core read on the machine that measured it; the document may cost at most a fifth more.
    collector.PrintRatio("open 500 windows / core read", "BM_Open/500/iterations:3/manual_time",
                         "BM_CoreRead/500/iterations:3/manual_time", 1.5);
    collector.PrintRatio("open 5,000 windows / core read", "BM_Open/5000/iterations:3/manual_time",
                         "BM_CoreRead/5000/iterations:3/manual_time", 1.3, 1000);
    collector.PrintRatio("show one window after the open / open", "BM_ShowOneWindow/5000/iterations:16/manual_time",
                         "BM_Open/5000/iterations:3/manual_time", 0, 20);
    collector.PrintRatio("save 5,000 windows unshown / resave", "BM_SaveWithoutShowing/5000/iterations:2/manual_time",
                         "BM_Resave/5000/iterations:2/manual_time", 1.5);
    for (const auto& [windows, ratio] : gPeakPerFileByte)
        std::printf("open %d windows: memory added at the peak / file size = %.2f (target <= 2)  %s\n", windows, ratio,
                    ratio <= 2 ? "met" : "MISSED");
    return 0;
}
