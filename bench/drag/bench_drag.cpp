// Dragging controls across a 1920 x 1080 window background in the editor. What one mouse move
// costs: the drag step itself (the model moves, the items follow, the status text) and the
// repaint it causes (the canvas region uncovered and covered, and the items that region touches).
//   BM_DragStep/200       a window with 200 controls, one dragged, none of the others on its path
//   BM_DragStep/1         baseline: the same window with the dragged control alone
//   BM_GroupDragStep/200  the 200 controls all selected and dragged together, the mouse moving
//                         without pause; the group is drawn once per screen refresh, so a step
//                         carries its share of the pictures drawn while the loop runs
//   BM_GroupDragFrame/200 the same, each move after a pause of 40 ms: every move drawn at once,
//                         on caches gone cold (for the record, no target)
//   BM_GroupDrop/2000     2,000 selected dropped after a short drag, until repainted, beside
//                         BM_GroupTakeUp/2000, the press and first move that took them up;
//                         the mouse through the window system, so run on a display
//                         (QT_QPA_PLATFORM=xcb) it counts the trips to the display too
// The targets: under 4 ms per move; one control among 200 within 1.5 x the baseline (the
// untouched controls must not make a move dearer); 200 selected within 3 x; the drop of
// 2,000 under 100 ms.
#include "../editor_fixture.h"
#include "../ratio_report.h"

#include <QMouseEvent>
#include <QTest>

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <thread>

namespace {

using benchedit::Editor;

constexpr int kDragRow = 520;  // the dragged control's row; the others keep off it

// The dragged control first, the others in a grid above and below the drag's row.
std::vector<QPoint> Layout(int controls)
{
    std::vector<QPoint> at{{100, kDragRow}};
    for (int i = 1; i < controls; ++i) {
        const int col = i % 24, row = i / 24;
        const int y = row < 5 ? 40 + row * 80 : kDragRow + 80 + (row - 5) * 80;
        at.push_back({20 + col * 78, y});
    }
    return at;
}

const QString& SkinOf(int controls)
{
    static std::map<int, QString> skins;
    QString& path = skins[controls];
    if (path.isEmpty())
        path = benchedit::WriteSkin(QStringLiteral("drag%1.ui").arg(controls), Layout(controls));
    return path;
}

// The mouse at `global` on the screen, as the control that has it sees it.
void SendMouse(QWidget* to, QEvent::Type type, QPoint global, Qt::MouseButtons buttons)
{
    const QPointF local = to->mapFromGlobal(QPointF(global));
    QMouseEvent event(type, local, QPointF(global), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(to, &event);
}

// Press in the client zone of the first control, then move one pixel per step, back and forth;
// with a `pause` before each move (not counted).
void Drag(benchmark::State& state, Editor& editor, std::chrono::milliseconds pause = {})
{
    CControlItem* dragged = editor.canvas->ItemAt(0);
    const QPoint grip = dragged->mapToGlobal(QPoint(30, 12));
    SendMouse(dragged, QEvent::MouseButtonPress, grip, Qt::LeftButton);
    int dx = 1, x = 0;
    for (auto _ : state) {
        if (pause.count() > 0) {
            state.PauseTiming();
            std::this_thread::sleep_for(pause);
            state.ResumeTiming();
        }
        if (x >= 100 || x < 0)
            dx = -dx;
        x += dx;
        SendMouse(dragged, QEvent::MouseMove, grip + QPoint(x, 0), Qt::LeftButton);
        QApplication::processEvents();  // the repaint the move asked for
    }
    SendMouse(dragged, QEvent::MouseButtonRelease, grip + QPoint(x, 0), Qt::NoButton);
    if (dragged->x() != 100 + x || dragged->ItemRect().left != 100 + x)
        state.SkipWithError("the control did not follow the mouse");
    if (editor.doc.UndoStack()->count() != 1)
        state.SkipWithError("the drag is not one step");
}

void BM_DragStep(benchmark::State& state)
{
    Editor editor(SkinOf(int(state.range(0))));
    if (!editor.canvas || !editor.canvas->HasUsableBackground()) {
        state.SkipWithError("the window did not show");
        return;
    }
    Drag(state, editor);
}
BENCHMARK(BM_DragStep)->Arg(1)->Arg(200)->Unit(benchmark::kMicrosecond);

// All the window's controls selected and dragged by the first.
void DragAll(benchmark::State& state, std::chrono::milliseconds pause = {})
{
    const int controls = int(state.range(0));
    Editor editor(SkinOf(controls));
    if (!editor.canvas || !editor.canvas->HasUsableBackground()) {
        state.SkipWithError("the window did not show");
        return;
    }
    editor.canvas->SelectAll();
    QApplication::processEvents();
    const int firstOther = editor.canvas->ItemAt(controls - 1)->x();
    Drag(state, editor, pause);
    if (editor.canvas->ItemAt(controls - 1)->x() - firstOther != editor.canvas->ItemAt(0)->x() - 100)
        state.SkipWithError("the selection did not move together");
}

void BM_GroupDragStep(benchmark::State& state) { DragAll(state); }
BENCHMARK(BM_GroupDragStep)->Arg(200)->Unit(benchmark::kMicrosecond);

// A move of the 200 selected that comes after a quiet spell, so it is drawn at once: what one
// picture of the group costs.
void BM_GroupDragFrame(benchmark::State& state) { DragAll(state, std::chrono::milliseconds(40)); }
BENCHMARK(BM_GroupDragFrame)->Arg(200)->Iterations(60)->Unit(benchmark::kMicrosecond);

// Dropping 2,000 selected controls (50 columns of 40, 30 x 20, across the window) after a drag
// of a few pixels, until the canvas has repainted; beside it the press and the first move that
// took them up.
const QString& GridSkin()
{
    static QString path;
    if (path.isEmpty()) {
        std::vector<QPoint> at;
        for (int i = 0; i < 2000; ++i)
            at.push_back({10 + (i % 50) * 37, 10 + (i / 50) * 26});
        path = benchedit::WriteSkin(QStringLiteral("grid2000.ui"), at, QSize(30, 20));
    }
    return path;
}

double Seconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void GroupDrop(benchmark::State& state, bool timeDrop)
{
    Editor editor(GridSkin());
    if (!editor.canvas || editor.canvas->ItemCount() != 2000) {
        state.SkipWithError("the window did not show");
        return;
    }
    CControlItem* dragged = editor.canvas->ItemAt(0);
    CControlItem* last = editor.canvas->ItemAt(1999);
    for (auto _ : state) {
        editor.canvas->SelectAll();
        QApplication::processEvents();
        const QPoint lastAt = last->pos();
        // Through the window, as the window system delivers them: the application then knows
        // the mouse to be over the canvas, and a control shown there asks where it is.
        QTest::mouseMove(dragged, QPoint(15, 10));
        QApplication::processEvents();
        auto start = std::chrono::steady_clock::now();
        QTest::mousePress(dragged, Qt::LeftButton, {}, QPoint(15, 10));
        QTest::mouseMove(dragged, QPoint(21, 14));
        QApplication::processEvents();
        double seconds = Seconds(start);
        start = std::chrono::steady_clock::now();
        QTest::mouseRelease(dragged, Qt::LeftButton, {}, QPoint(15, 10));
        QApplication::processEvents();
        if (timeDrop)
            seconds = Seconds(start);
        if (last->pos() != lastAt + QPoint(6, 4) || !last->isVisible())
            state.SkipWithError("the selection did not come down where it was dragged");
        state.SetIterationTime(seconds);
        editor.doc.UndoStack()->undo();
        QApplication::processEvents();
    }
}

void BM_GroupTakeUp(benchmark::State& state) { GroupDrop(state, false); }
void BM_GroupDrop(benchmark::State& state) { GroupDrop(state, true); }
BENCHMARK(BM_GroupTakeUp)->Arg(2000)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GroupDrop)->Arg(2000)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return benchedit::RunEditorBenchmarks(argc, argv, [](const benchratio::Collector& collector) {
        collector.PrintRatio("one drag step, 200 controls", "BM_DragStep/200", "BM_DragStep/1", 1.5, 4);
        collector.PrintRatio("one drag step, 200 selected", "BM_GroupDragStep/200", "BM_DragStep/1", 3, 4);
        // For the record: a picture of the whole group after a quiet spell, caches cold.
        collector.PrintRatio("one drawn frame, 200 selected", "BM_GroupDragFrame/200/iterations:60", "BM_DragStep/1");
        collector.PrintRatio("drop 2,000 selected / take them up", "BM_GroupDrop/2000/iterations:10/manual_time",
                             "BM_GroupTakeUp/2000/iterations:10/manual_time", 0, 100);
    });
}
