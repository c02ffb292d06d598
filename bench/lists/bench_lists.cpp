// The row-based skin controls scrolled by one page and repainted, each figure beside a
// baseline measured in the same run:
//   a report list of 10,000 rows (artwork behind, rows drawn by the control)
//     vs  a plain QTreeView of the same rows and size (target ratio <= 1.5)
//     and vs  the same list of 100 rows: only what shows is drawn (target ratio <= 1.5)
//   a tree of 10,000 rows vs a plain QTreeWidget, and vs the same tree of 100 rows (the same targets)
#include "runtime/controls/skin_list.h"
#include "runtime/controls/skin_tree.h"

#include <QApplication>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTreeView>
#include <QTreeWidget>

#include "../ratio_report.h"

namespace {

QWidget* gHost = nullptr;
const QRect kRect(0, 0, 300, 400);

draw::ImagePtr Artwork()
{
    QImage image(kRect.size(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(200 + x % 50, 220, 200 + y % 50));
    return std::make_unique<draw::Image>(image);
}

// Down a page and up again, so that every step is one page whatever the count.
void PageSteps(benchmark::State& state, QAbstractScrollArea& view)
{
    view.setGeometry(kRect);
    view.show();
    QApplication::processEvents();
    QScrollBar* bar = view.verticalScrollBar();
    bar->setValue(bar->maximum() / 2);
    view.viewport()->repaint();
    int step = 0;
    for (auto _ : state) {
        bar->setValue(bar->value() + ((step++ & 1) ? -bar->pageStep() : bar->pageStep()));
        view.viewport()->repaint();
        benchmark::DoNotOptimize(bar->value());
    }
}

void BM_SkinListPage(benchmark::State& state)
{
    runtime::CSkinListCtrl list(gHost);
    list.SetImages(Artwork(), nullptr);
    list.SetCustomRowDrawing(true);
    list.InsertColumn(0, "Column0", 120);
    list.InsertColumn(1, "Column1", 120);
    for (int i = 0; i < int(state.range(0)); ++i) {
        list.InsertItem(i, QStringLiteral("Item_%1_0").arg(i));
        list.SetItemText(i, 1, QStringLiteral("Item_%1_1").arg(i));
    }
    PageSteps(state, list);
}
BENCHMARK(BM_SkinListPage)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_PlainTreeViewPage(benchmark::State& state)
{
    QStandardItemModel model(0, 2);
    for (int i = 0; i < int(state.range(0)); ++i)
        model.appendRow({new QStandardItem(QStringLiteral("Item_%1_0").arg(i)),
                         new QStandardItem(QStringLiteral("Item_%1_1").arg(i))});
    QTreeView view(gHost);
    view.setModel(&model);
    view.setRootIsDecorated(false);
    view.setUniformRowHeights(true);
    view.setColumnWidth(0, 120);
    view.setColumnWidth(1, 120);
    PageSteps(state, view);
}
BENCHMARK(BM_PlainTreeViewPage)->Arg(10000)->Unit(benchmark::kMicrosecond);

template <class Tree> void FillTree(Tree& tree, int rows)
{
    // Roots of five children each, all expanded: `rows` rows in all.
    QList<QTreeWidgetItem*> roots;
    for (int i = 0; i < rows / 6; ++i) {
        auto* root = new QTreeWidgetItem(QStringList{QStringLiteral("Item0_%1").arg(i)});
        for (int j = 0; j < 5; ++j)
            root->addChild(new QTreeWidgetItem(QStringList{QStringLiteral("Item0_%1_%2").arg(i).arg(j)}));
        roots.append(root);
    }
    tree.addTopLevelItems(roots);
    tree.expandAll();
}

void BM_SkinTreePage(benchmark::State& state)
{
    runtime::CSkinTreeCtrl tree(gHost);
    tree.SetImages(Artwork(), nullptr);
    tree.SetTreeStyle(runtime::TVS_HASBUTTONS | runtime::TVS_HASLINES | runtime::TVS_LINESATROOT);
    FillTree(tree, int(state.range(0)));
    PageSteps(state, tree);
}
BENCHMARK(BM_SkinTreePage)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_PlainTreeWidgetPage(benchmark::State& state)
{
    QTreeWidget tree(gHost);
    tree.setHeaderHidden(true);
    tree.setUniformRowHeights(true);
    FillTree(tree, int(state.range(0)));
    PageSteps(state, tree);
}
BENCHMARK(BM_PlainTreeWidgetPage)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QWidget host;
    host.resize(320, 420);
    host.show();
    QApplication::processEvents();
    gHost = &host;
    const benchratio::Collector& collector = benchratio::RunAll(argc, argv);
    collector.PrintRatio("report list page, 10,000 rows", "BM_SkinListPage/10000", "BM_PlainTreeViewPage/10000", 1.5);
    collector.PrintRatio("report list page, 10,000 vs 100 rows", "BM_SkinListPage/10000", "BM_SkinListPage/100", 1.5);
    collector.PrintRatio("tree page, 10,000 rows", "BM_SkinTreePage/10000", "BM_PlainTreeWidgetPage/10000", 1.5);
    collector.PrintRatio("tree page, 10,000 vs 100 rows", "BM_SkinTreePage/10000", "BM_SkinTreePage/100", 1.5);
    benchmark::Shutdown();
    return 0;
}
