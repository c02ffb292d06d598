// The self-drawn controls' hot paths, each figure beside a baseline measured in the same run:
//   one scroll step of a thumbnail view of 10,000 items (a row down or up, then the repaint)
//     vs  the same step with 100 items: only what shows is painted, so the count must not
//     matter (target ratio <= 2, under 5 ms)
//   one drag step of an extended scroll bar's thumb (the move, the message, the repaint)
//     vs  one drag step of a QScrollBar of the same size (target under 1 ms)
#include "runtime/controls/scroll_bar_ex.h"
#include "runtime/controls/thumbnail_view.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>

#include "../ratio_report.h"

namespace {

// The top-level host the controls live on, shown so that repaints paint; main owns it, so
// that it goes before the application.
QWidget* gHost = nullptr;
QWidget& Host() { return *gHost; }

void BM_ThumbnailScrollStep(benchmark::State& state)
{
    runtime::CSkinThumbnailView view;
    view.Create(0, QRect(0, 0, 500, 400), &Host(), 100);
    view.SetItemSize(140, 140);
    const int count = int(state.range(0));
    for (int i = 0; i < count; ++i)
        view.InsertItem(i, QStringLiteral("Item_%1").arg(i));
    view.show();
    view.OnVScroll(runtime::SB_LINEDOWN, 0);
    view.repaint();
    int step = 0;
    for (auto _ : state) {
        // Down and up again, so that every step is one row whatever the count.
        view.OnVScroll((step++ & 1) ? runtime::SB_LINEUP : runtime::SB_LINEDOWN, 0);
        view.repaint();
        benchmark::DoNotOptimize(view.GetScrollPos());
    }
}
BENCHMARK(BM_ThumbnailScrollStep)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

void Send(QWidget* to, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, QPointF(at), to->mapToGlobal(QPointF(at)), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(to, &e);
}

template <class Bar> void DragSteps(benchmark::State& state, Bar* bar, QPoint thumb)
{
    bar->show();
    QApplication::processEvents();
    Send(bar, QEvent::MouseButtonPress, thumb, Qt::LeftButton);
    int step = 0;
    for (auto _ : state) {
        Send(bar, QEvent::MouseMove, thumb + QPoint(1 + (step++ % 40), 0), Qt::LeftButton);
        benchmark::DoNotOptimize(step);
    }
    Send(bar, QEvent::MouseButtonRelease, thumb, Qt::NoButton);
}

void BM_QScrollBarDragStep(benchmark::State& state)
{
    QScrollBar bar(Qt::Horizontal, &Host());
    bar.setGeometry(0, 0, 400, 17);
    bar.setRange(0, 9999);
    bar.setPageStep(100);
    // The thumb starts right after the left arrow.
    DragSteps(state, &bar, QPoint(bar.style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2, 8));
}
BENCHMARK(BM_QScrollBarDragStep)->Unit(benchmark::kMicrosecond);

void BM_ScrollBarExDragStep(benchmark::State& state)
{
    runtime::CScrollBarEx bar;
    bar.Create(0, QRect(0, 0, 400, 17), &Host(), 1);
    runtime::ScrollInfo info;
    info.nMax = 9999;
    info.nPage = 1000;
    bar.SetScrollInfo(info);
    DragSteps(state, &bar, QPoint(runtime::kScrollArrowLength + 2, 8));
}
BENCHMARK(BM_ScrollBarExDragStep)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QWidget host;
    host.resize(520, 420);
    host.show();
    QApplication::processEvents();
    gHost = &host;
    const benchratio::Collector& collector = benchratio::RunAll(argc, argv);
    collector.PrintRatio("thumbnail scroll step, 10,000 items", "BM_ThumbnailScrollStep/10000",
                         "BM_ThumbnailScrollStep/100", 2, 5);
    collector.PrintRatio("scroll bar thumb drag step", "BM_ScrollBarExDragStep", "BM_QScrollBarDragStep", 0, 1);
    benchmark::Shutdown();
    return 0;
}
