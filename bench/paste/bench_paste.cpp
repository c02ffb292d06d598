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
#include "skin/paths.h"

#include "../editor_shell.h"
#include "../ratio_report.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QUndoStack>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

constexpr int kWidth = 1920, kHeight = 1080;

// A shown window with its background and three controls of its own.
struct Editor : benchshell::Editor {
    explicit Editor(const QString& folder)
    {
        QImage image(kWidth, kHeight, QImage::Format_RGB32);
        image.fill(QColor(60, 90, 140));
        image.save(folder + QStringLiteral("/bk.bmp"));
        const QString path = folder + QStringLiteral("/paste.ui");
        QString text = QStringLiteral("// FORMAT:UNICODE\n\n[IDW_MAIN]\nType=window\nIDs=IDW_MAIN\nBkN=bk.bmp\n\n");
        for (int i = 0; i < 3; ++i)
            text += QStringLiteral("[IDW_MAIN_%1]\nType=PUSHBUTTON\nIDs=IDC_OWN_%1\nRect=%2,900,%3,924\nCaption=Own\n\n")
                        .arg(i)
                        .arg(100 + i * 80)
                        .arg(160 + i * 80);
        text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
        QByteArray bytes("\xFF\xFE", 2);
        bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        file.close();

        frame.resize(1200, 800);
        doc.OnOpenDocument(path);
        tree->setCurrentItem(tree->WindowItems().front());
        doc.UpdateAllViews(tree);
        QApplication::processEvents();
    }
    CDesignCanvas* Canvas() const { return watch->CurrentCanvas(); }
};

QTemporaryDir* gDir = nullptr;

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
    Editor editor(gDir->path());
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
    Editor editor(gDir->path());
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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    gDir = &dir;
    skin::SetProgramFolder(platform::ToU16(dir.path()));
    benchmark::Initialize(&argc, argv);
    benchratio::Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();
    const std::string suffix = "/iterations:5/manual_time";
    collector.PrintRatio("paste 200 controls / paste 1", "BM_Paste/200" + suffix, "BM_Paste/1" + suffix);
    collector.PrintRatio("paste 2,000 controls / paste 1", "BM_Paste/2000" + suffix, "BM_Paste/1" + suffix, 0, 500);
    collector.PrintRatio("100,000 on the clipboard / paste 2,000", "BM_Paste/100000" + suffix, "BM_Paste/2000" + suffix,
                         1.5);
    collector.PrintRatio("undo the paste of 2,000 / paste 2,000", "BM_UndoPaste/2000" + suffix,
                         "BM_Paste/2000" + suffix, 0, 100);
    return 0;
}
