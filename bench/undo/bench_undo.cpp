// Undo and redo of deleting 200 selected controls of a 1920 x 1080 window in the editor, each
// until the canvas has repainted, beside the delete itself (the baseline). The targets: undo
// and redo each under 50 ms.
//
// A jump through the Undo History: 2,000 controls all selected, nudged and sized in turn into
// 400 steps, then the history set back to its start and forward to its end again, until the
// canvas has repainted (BM_HistoryJump2000). The baseline: one step back and forward again
// (BM_HistoryStep2000). Target: the jump each way under 400 ms.
#include "editor/control_editing/hit_zones.h"
#include "editor/model/edits.h"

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

constexpr int kJumpControls = 2000, kJumpSteps = 400;

// 50 columns of 40 push buttons of 30 x 20, side by side across the window.
const QString& JumpSkin()
{
    static QString path;
    if (path.isEmpty()) {
        std::vector<QPoint> at;
        for (int i = 0; i < kJumpControls; ++i)
            at.push_back({10 + (i % 50) * 37, 10 + (i / 50) * 26});
        path = benchedit::WriteSkin(QStringLiteral("jump.ui"), at, QSize(30, 20));
    }
    return path;
}

// Steps of moving every control right and making it one pixel wider, in turn.
void RecordSteps(CQuilloDoc& doc, editor::ItemUid window)
{
    editor::SkinDocument& model = doc.Model();
    const std::vector<editor::ItemUid> controls = model.ControlIds(window);
    for (int step = 0; step < kJumpSteps; ++step) {
        const bool resize = step % 2 == 1;
        std::vector<editor::RectChange> rects = model.ControlRects(window, controls);
        for (editor::RectChange& change : rects)
            change.rect = editor::NudgeRect(change.rect, editor::Arrow::Right, resize);
        editor::EditRects(doc, resize ? QStringLiteral("Resize") : QStringLiteral("Move"), window, rects,
                          resize ? editor::Merge::NudgeSize : editor::Merge::NudgeMove);
    }
}

// Each iteration: back `steps` steps of the history from its end, then forward to its end
// again, both timed.
void Jump(benchmark::State& state, int steps)
{
    Editor editor(JumpSkin());
    if (!editor.canvas || editor.canvas->ItemCount() != kJumpControls) {
        state.SkipWithError("the window did not show");
        return;
    }
    editor::SkinDocument& model = editor.doc.Model();
    const editor::ItemUid window = model.WindowAt(0);
    RecordSteps(editor.doc, window);
    const editor::ItemUid last = model.ControlIds(window).back();
    QUndoStack& history = *editor.doc.UndoStack();
    if (history.count() != kJumpSteps) {
        state.SkipWithError("the steps were not recorded");
        return;
    }
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        history.setIndex(history.count() - steps);
        QApplication::processEvents();
        double seconds = Seconds(start);
        start = std::chrono::steady_clock::now();
        history.setIndex(history.count());
        QApplication::processEvents();
        seconds += Seconds(start);
        const CControlItem* item = editor.watch->CurrentCanvas()->ItemOf(last);
        if (!item || platform::RectFromSkinRect(model.Control(window, last)->Rect) != item->geometry())
            state.SkipWithError("the canvas did not follow");
        state.SetIterationTime(seconds / 2);
    }
}

void BM_HistoryStep2000(benchmark::State& state) { Jump(state, 1); }
void BM_HistoryJump2000(benchmark::State& state) { Jump(state, kJumpSteps); }

void BM_Delete200(benchmark::State& state) { Run(state, Step::Delete); }
void BM_UndoDelete200(benchmark::State& state) { Run(state, Step::Undo); }
void BM_RedoDelete200(benchmark::State& state) { Run(state, Step::Redo); }
BENCHMARK(BM_Delete200)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_UndoDelete200)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_RedoDelete200)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_HistoryStep2000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_HistoryJump2000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    return benchedit::RunEditorBenchmarks(argc, argv, [](const benchratio::Collector& collector) {
        collector.PrintRatio("undo a delete of 200 controls / delete", "BM_UndoDelete200/iterations:20/manual_time",
                             "BM_Delete200/iterations:20/manual_time", 0, 50);
        collector.PrintRatio("redo a delete of 200 controls / delete", "BM_RedoDelete200/iterations:20/manual_time",
                             "BM_Delete200/iterations:20/manual_time", 0, 50);
        collector.PrintRatio("history jump, 400 steps of 2,000 / one", "BM_HistoryJump2000/iterations:3/manual_time",
                             "BM_HistoryStep2000/iterations:10/manual_time", 0, 400);
    });
}
