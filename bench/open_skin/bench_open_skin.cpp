// Opening a skin of 500 windows with 40 controls each in the editor, until the window tree
// shows them, against a baseline measured in the same run: the skin core reading the same file
// into SkinModel (the part of the open no editor can avoid).
//
// Figures: open time (target under 1.5 s), open time / core read time, and the process's peak
// resident memory after the opens (target under 400 MB), also as a ratio to the target.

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

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

constexpr int kWindows = 500;
constexpr int kControlsPerWindow = 40;
constexpr double kTargetSeconds = 1.5;
constexpr double kTargetMegabytes = 400;

// The process's peak resident set (VmHWM), in MB.
double PeakResidentMegabytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

struct Frame : QWidget, editor::EditorFrame {
    editor::Tool CurrentTool() const override { return editor::kArrowTool; }
    void SelectTool(int) override {}
    skin::Colour EditorBackColor() const override { return skin::MakeColour(247, 247, 247); }
    void SetPositionText(const QString&) override {}
    QWidget* ControlsBar() const override { return nullptr; }
    QWidget* FrameWidget() override { return this; }
};

// The skin file: every kind in turn, captions on the kinds that have one, a background per
// window out of a handful of shared images, as real skins have.
QString WriteBigSkin(const QString& folder)
{
    for (int i = 0; i < 5; ++i) {
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(QColor(40 * i, 120, 200));
        image.save(folder + QStringLiteral("/bk%1.bmp").arg(i));
    }
    skin::SkinModel model;
    const auto kinds = skin::AllControlKinds();
    int n = 0;
    for (int w = 0; w < kWindows; ++w) {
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
    const QString path = folder + QStringLiteral("/big.ui");
    const std::string bytes = skin::SkinFileBytes(skin::SnapshotOf(model));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes.data(), qsizetype(bytes.size()));
    return path;
}

struct Editor {
    Editor()
    {
        doc.SetFrame(&frame);
        auto* layout = new QHBoxLayout(&frame);
        tree = new CWndTreeView(&doc, &frame);
        watch = new CWndWatchView(&doc, &frame);
        layout->addWidget(tree);
        layout->addWidget(watch, 1);
        frame.resize(1000, 700);
        frame.show();
        QApplication::processEvents();
    }
    platform::ScriptedPrompts prompts;
    Frame frame;
    CQuilloDoc doc;
    CWndTreeView* tree = nullptr;
    CWndWatchView* watch = nullptr;
};

QTemporaryDir* gDir = nullptr;
QString gSkin;
double gReadSeconds = 0;
double gOpenSeconds = 0;

void BM_CoreReadBaseline(benchmark::State& state)
{
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        skin::OpenSkinFile(gSkin.toStdU16String(), true);
        gReadSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(gReadSeconds);
        benchmark::DoNotOptimize(skin::TheSkinModel().windows().size());
    }
    skin::ClearSkinModel();
}

void BM_OpenSkinUntilTheTreeShowsIt(benchmark::State& state)
{
    Editor editor;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        editor.doc.OnOpenDocument(gSkin);
        editor.tree->expandAll();
        editor.tree->repaint();
        QApplication::processEvents();
        gOpenSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(gOpenSeconds);
        if (editor.tree->WindowItems().size() != kWindows)
            state.SkipWithError("the tree does not show every window");
        // The next open starts from an empty editor, outside the measured time.
        editor.doc.ResetTree();
        skin::ClearSkinModel();
    }
}

}  // namespace

BENCHMARK(BM_CoreReadBaseline)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_OpenSkinUntilTheTreeShowsIt)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    gDir = &dir;
    skin::SetProgramFolder(dir.path().toStdU16String());
    gSkin = WriteBigSkin(dir.path());

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const double peak = PeakResidentMegabytes();
    std::printf("open %d windows x %d controls: %.3f s (target < %.1f s, ratio to target %.2f)\n", kWindows,
                kControlsPerWindow, gOpenSeconds, kTargetSeconds, gOpenSeconds / kTargetSeconds);
    std::printf("core read baseline: %.3f s; open / core read = %.2f\n", gReadSeconds,
                gReadSeconds > 0 ? gOpenSeconds / gReadSeconds : 0.0);
    std::printf("peak resident memory: %.0f MB (target < %.0f MB, ratio to target %.2f)\n", peak, kTargetMegabytes,
                peak / kTargetMegabytes);
    return 0;
}
