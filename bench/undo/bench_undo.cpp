// Undo and redo of deleting 200 selected controls of a 1920 x 1080 window in the editor, each
// until the canvas has repainted, beside the delete itself (the baseline). The targets: undo
// and redo each under 50 ms.
#include "../editor_fixture.h"
#include "../ratio_report.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using benchedit::Editor;

constexpr int kControls = 200;

const QString& Skin()
{
    // Filled on the first call and kept, so the benchmarks that follow reuse the same skin file.
    static QString path;
    if (path.isEmpty()) {
        std::vector<QPoint> at;
        // A grid of 20 columns by 10 rows, 90 apart: control 0 lands at (20, 40) and control 199
        // at (1730, 850), so every origin lies inside the 1920 x 1080 window.
        for (int i = 0; i < kControls; ++i)
            at.push_back({20 + (i % 20) * 90, 40 + (i / 20) * 90});
        path = benchedit::WriteSkin(QStringLiteral("undo.ui"), at);
    }
    return path;
}

double Seconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

enum class Step { Delete, Undo, Redo };

// Each iteration: select all, delete, undo, redo; the one step of `step` timed.
void Run(benchmark::State& state, Step step)
{
    Editor editor(Skin());
    if (!editor.canvas || editor.canvas->ItemCount() != kControls) {
        state.SkipWithError("the window did not show");
        return;
    }
    QUndoStack& history = *editor.doc.UndoStack();
    // All the steps run whichever one is timed, so the three benchmarks pass through the same
    // states and differ only in the span they report.
    for (auto _ : state) {
        editor.canvas->SelectAll();
        // Handles what the selection has queued before the clock starts, so that it is not charged
        // to the delete.
        QApplication::processEvents();
        auto start = std::chrono::steady_clock::now();
        editor.canvas->DeleteSelected();
        QApplication::processEvents();
        // Holds the delete's time unless the undo or redo below overwrites it, which is why
        // Step::Delete has no branch of its own.
        double seconds = Seconds(start);
        if (editor.canvas->ItemCount() != 0)
            state.SkipWithError("the delete left controls");
        start = std::chrono::steady_clock::now();
        history.undo();
        CDesignCanvas* canvas = editor.watch->CurrentCanvas();
        QApplication::processEvents();
        if (step == Step::Undo)
            seconds = Seconds(start);
        if (!canvas || canvas->ItemCount() != kControls)
            state.SkipWithError("the undo did not bring the controls back");
        start = std::chrono::steady_clock::now();
        history.redo();
        QApplication::processEvents();
        if (step == Step::Redo)
            seconds = Seconds(start);
        if (canvas && canvas->ItemCount() != 0)
            state.SkipWithError("the redo left controls");
        state.SetIterationTime(seconds);
        history.undo();  // the next iteration starts from the 200 controls again
        // Must come after the undo: clear() drops the commands without reverting them. It also
        // discards the redo entry, so the history does not grow from one iteration to the next.
        history.clear();
        QApplication::processEvents();
    }
}

void BM_Delete200(benchmark::State& state) { Run(state, Step::Delete); }
void BM_UndoDelete200(benchmark::State& state) { Run(state, Step::Undo); }
void BM_RedoDelete200(benchmark::State& state) { Run(state, Step::Redo); }
// The fixed count and manual timing become part of the reported name, which main() looks up as
// "/iterations:20/manual_time"; change both together.
BENCHMARK(BM_Delete200)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_UndoDelete200)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_RedoDelete200)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv)
{
    return benchedit::RunEditorBenchmarks(argc, argv, [](const benchratio::Collector& collector) {
        // The 0 leaves the ratio without a target; 50 is the limit in milliseconds.
        collector.PrintRatio("undo a delete of 200 controls / delete", "BM_UndoDelete200/iterations:20/manual_time",
                             "BM_Delete200/iterations:20/manual_time", 0, 50);
        collector.PrintRatio("redo a delete of 200 controls / delete", "BM_RedoDelete200/iterations:20/manual_time",
                             "BM_Delete200/iterations:20/manual_time", 0, 50);
    });
}
