// Pasting controls into a shown window of 1920 x 1080 until the canvas has painted them, and
// undoing the paste, against pasting one control in the same run.
//   BM_Paste/1, /200, /2000   that many push buttons on the clipboard (2,000 is what one
//                             paste takes)
//   BM_Paste/100000           100,000 on the clipboard: the first 2,000 pasted, the rest told
//   BM_UndoPaste/2000         Ctrl+Z after the paste of 2,000, until painted
// Targets: 2,000 controls pasted in under 500 ms; 100,000 on the clipboard within 1.5 x that
// (what is not pasted costs little); the undo in under 100 ms.
#include "editor/clipboard/clipboard_commands.h"
#include "editor/clipboard/control_text.h"
#include "editor/design_canvas.h"
#include "platform/font_color.h"

#include "../editor_fixture.h"
#include "../ratio_report.h"

#include <QApplication>
#include <QTest>
#include <QUndoStack>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

// IDW_MAIN on its 1080p background, with three push buttons of its own.
// The mouse over the canvas, moved there through the window system as a user's is: run on a
// display (QT_QPA_PLATFORM=xcb), a control shown there asks the display where it is.
struct Editor : benchedit::Editor {
    Editor() : benchedit::Editor(benchedit::WriteSkin("paste.ui", {{100, 900}, {180, 900}, {260, 900}}))
    {
        QTest::mouseMove(Canvas(), QPoint(400, 300));
        QApplication::processEvents();
    }
    CDesignCanvas* Canvas() const { return watch->CurrentCanvas(); }
};

std::u16string Buttons(int n)
{
    QString s;
    for (int i = 0; i < n; ++i)
        s += QStringLiteral("[IDW_MAIN_%1]\nType=PUSHBUTTON\nIDs=IDC_BTN_%1\nRect=%2,%3,%4,%5\nCaption=B%1\n\n")
                 .arg(i)
                 .arg(i % 40 * 46)
                 .arg(i / 40 % 50 * 17)
                 .arg(i % 40 * 46 + 44)
                 .arg(i / 40 % 50 * 17 + 15);
    return platform::ToU16(s);
}

double Seconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Painted(CDesignCanvas* canvas)
{
    canvas->repaint();
    QApplication::processEvents();
}

void BM_Paste(benchmark::State& state)
{
    Editor editor;
    const std::u16string text = Buttons(int(state.range(0)));
    const int expected = 3 + std::min(int(state.range(0)), int(editor::clipboard::kMaxPastedControls));
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        editor::clipboard::PasteText(*editor.Canvas(), text, nullptr);
        Painted(editor.Canvas());
        state.SetIterationTime(Seconds(start));
        if (editor.Canvas()->ItemCount() != expected)
            state.SkipWithError("not every control was pasted");
        editor.doc.UndoStack()->undo();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_Paste)->Arg(1)->Arg(200)->Arg(2000)->Arg(100000)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_UndoPaste(benchmark::State& state)
{
    Editor editor;
    const std::u16string text = Buttons(int(state.range(0)));
    for (auto _ : state) {
        editor::clipboard::PasteText(*editor.Canvas(), text, nullptr);
        Painted(editor.Canvas());
        const auto start = std::chrono::steady_clock::now();
        editor.doc.UndoStack()->undo();
        Painted(editor.Canvas());
        state.SetIterationTime(Seconds(start));
        if (editor.Canvas()->ItemCount() != 3)
            state.SkipWithError("the paste was not undone");
    }
}
BENCHMARK(BM_UndoPaste)->Arg(2000)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return benchedit::RunEditorBenchmarks(argc, argv, [](const benchratio::Collector& collector) {
        const std::string suffix = "/iterations:5/manual_time";
        collector.PrintRatio("paste 200 controls / paste 1", "BM_Paste/200" + suffix, "BM_Paste/1" + suffix);
        collector.PrintRatio("paste 2,000 controls / paste 1", "BM_Paste/2000" + suffix, "BM_Paste/1" + suffix, 0, 500);
        collector.PrintRatio("100,000 on the clipboard / paste 2,000", "BM_Paste/100000" + suffix, "BM_Paste/2000" + suffix,
                             1.5);
        collector.PrintRatio("undo the paste of 2,000 / paste 2,000", "BM_UndoPaste/2000" + suffix,
                             "BM_Paste/2000" + suffix, 0, 100);
    });
}
