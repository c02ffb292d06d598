// Dragging one control across a 1920 x 1080 window background. What one mouse move costs:
// the drag step itself (place the item, status text, modified flag) and the repaint it causes
// (the canvas region uncovered and covered, and the items that region touches).
//   BM_DragStep/200   a window with 200 controls, none of them on the drag's path
//   BM_DragStep/1     baseline: the same window with the dragged control alone
// The targets: under 4 ms per move, and the 200-control figure within 1.5 x the baseline
// (the untouched controls must not make a move dearer).
#include "editor/control_item.h"
#include "editor/design_canvas.h"
#include "skin/paths.h"
#include "platform/font_color.h"

#include <QApplication>
#include <QImage>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>

#include "../ratio_report.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr int kWidth = 1920, kHeight = 1080;
constexpr int kDragRow = 520;  // the dragged control's row; the others keep off it

QTemporaryDir& SkinDir()
{
    static QTemporaryDir dir;
    return dir;
}

void WriteBackground()
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient gradient(0, 0, kWidth, kHeight);
    gradient.setColorAt(0, QColor(30, 60, 120));
    gradient.setColorAt(1, QColor(220, 200, 160));
    p.fillRect(image.rect(), gradient);
    p.end();
    image.save(SkinDir().filePath("bk.png"));
    skin::SetSkinFilePath(platform::ToU16(SkinDir().filePath("bench.ui")));
}

CControlItem* AddItem(CDesignCanvas& canvas, QPoint at, int id)
{
    auto* item = new CControlItem(&canvas, skin::ControlKind::PushButton);
    item->Create(QStringLiteral("Button"), {at.x(), at.y(), at.x() + 60, at.y() + 24}, id);
    item->CreateDefaultRecord();
    canvas.AppendItem(item);
    return item;
}

void SendMouse(QWidget* to, QEvent::Type type, QPoint local, Qt::MouseButtons buttons)
{
    const QPointF global = to->mapToGlobal(QPointF(local));
    QMouseEvent event(type, QPointF(local), global, Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(to, &event);
}

void BM_DragStep(benchmark::State& state)
{
    const int controls = int(state.range(0));
    CDesignCanvas canvas(nullptr);
    canvas.Create(QStringLiteral("IDW_MAIN"));
    canvas.Record().BkN = u"bk.png";
    if (!canvas.ReloadBackground()) {
        state.SkipWithError("background did not load");
        return;
    }
    CControlItem* dragged = AddItem(canvas, {100, kDragRow}, 1234);
    // The others in a grid above and below the drag's row.
    for (int i = 1, id = 1235; i < controls; ++i, ++id) {
        const int col = i % 24, row = i / 24;
        const int y = row < 5 ? 40 + row * 80 : kDragRow + 80 + (row - 5) * 80;
        AddItem(canvas, {20 + col * 78, y}, id);
    }
    canvas.show();
    QApplication::processEvents();

    // Press in the client zone, then move one pixel per step, back and forth.
    const QPoint grip(30, 12);
    SendMouse(dragged, QEvent::MouseButtonPress, grip, Qt::LeftButton);
    int dx = 1, x = 0;
    for (auto _ : state) {
        if (x >= 1600 || x < 0)
            dx = -dx;
        x += dx;
        SendMouse(dragged, QEvent::MouseMove, grip + QPoint(dx, 0), Qt::LeftButton);
        QApplication::processEvents();  // the repaint the move asked for
    }
    SendMouse(dragged, QEvent::MouseButtonRelease, grip, Qt::NoButton);
    if (dragged->x() != 100 + x)
        state.SkipWithError("the control did not follow the mouse");
    state.counters["controls"] = controls;
}
BENCHMARK(BM_DragStep)->Arg(1)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    WriteBackground();
    const benchratio::Collector& collector = benchratio::RunAll(argc, argv);
    collector.PrintRatio("one drag step, 200 controls", "BM_DragStep/200", "BM_DragStep/1", 1.5, 4);
    benchmark::Shutdown();
    return 0;
}
