// The range controls of the gallery skin, each figure beside a baseline measured in the same
// run on a plain Qt widget of the same size:
//   one slider drag step (the thumb moved by the mouse, the marked part repainted)
//     vs  the same step on a plain QSlider
//   one resize step of the gallery test window (children moved and stretched, shape re-applied,
//     one repaint)  vs  the same step of a plain window
// The targets: a drag step under 2 ms and under 3 times the plain slider.
#include "runtime/controls/skin_slider.h"
#include "runtime/wnd/test_wnd.h"
#include "skin/paths.h"
#include "skin/reader.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSlider>

#include "../ratio_report.h"

namespace {

const QString kGalleryFolder = QStringLiteral(QUILLO_SOURCE_DIR "/resources/gallery/");

struct Gallery {
    skin::SkinModel model;
    const skin::WindowRecord* window = nullptr;
};

Gallery& GallerySkin()
{
    static Gallery gallery = [] {
        Gallery g;
        skin::SetResourceHeaderPath((kGalleryFolder + "Resource.h").toStdU16String());
        if (skin::ReadSkinFileInto(skin::ToFsPath((kGalleryFolder + "Gallery.ui").toStdU16String()), g.model) == 0)
            g.window = g.model.FindWindowRecord(u"IDW_GALLERY");
        return g;
    }();
    return gallery;
}

// A shown test window of the gallery, or null (the benchmark is then skipped).
std::unique_ptr<runtime::CTestWnd> OpenGallery(benchmark::State& state)
{
    if (!GallerySkin().window) {
        state.SkipWithError("the gallery skin is missing");
        return nullptr;
    }
    auto wnd = std::make_unique<runtime::CTestWnd>();
    wnd->SetSkinFolder(kGalleryFolder);
    wnd->AssignRecord(*GallerySkin().window);
    if (!wnd->LoadFrame()) {
        state.SkipWithError("the gallery window cannot be created");
        return nullptr;
    }
    wnd->show();
    QApplication::processEvents();
    return wnd;
}

void Send(QWidget* to, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(at), to->mapToGlobal(QPointF(at)), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(to, &event);
}

// Presses the thumb, then per iteration moves the mouse a few pixels along the channel and
// repaints the slider at once, as the window system asks on every move of a drag.
void DragSteps(benchmark::State& state, QSlider* slider, QPoint grip)
{
    Send(slider, QEvent::MouseButtonPress, grip, Qt::LeftButton);
    int step = 0;
    for (auto _ : state) {
        const QPoint at = grip + QPoint(10 + 3 * (step++ % 20), 0);
        Send(slider, QEvent::MouseMove, at, Qt::LeftButton);
        slider->repaint();
    }
    Send(slider, QEvent::MouseButtonRelease, grip, Qt::NoButton);
    // Both sliders really follow the mouse: their thumbs end far from the start.
    state.counters["value"] = slider->value();
}

runtime::CSkinSlider* GallerySlider(runtime::CTestWnd& wnd)
{
    for (const runtime::ChildEntry& entry : wnd.Children())
        if (auto* slider = qobject_cast<runtime::CSkinSlider*>(entry.control.data()))
            if (!slider->IsVertical())
                return slider;
    return nullptr;
}

void BM_PlainSliderDragStep(benchmark::State& state)
{
    auto wnd = OpenGallery(state);
    if (!wnd)
        return;
    runtime::CSkinSlider* skinned = GallerySlider(*wnd);
    if (!skinned) {
        state.SkipWithError("the gallery has no slider");
        return;
    }
    // A plain slider of the same size on a plain window.
    QWidget host;
    host.resize(wnd->size());
    QSlider plain(Qt::Horizontal, &host);
    plain.setRange(0, 100);
    plain.setGeometry(skinned->geometry());
    host.show();
    QApplication::processEvents();
    DragSteps(state, &plain, plain.rect().center() - QPoint(plain.width() / 2 - 6, 0));
}
BENCHMARK(BM_PlainSliderDragStep)->Unit(benchmark::kMicrosecond);

void BM_SkinSliderDragStep(benchmark::State& state)
{
    auto wnd = OpenGallery(state);
    if (!wnd)
        return;
    runtime::CSkinSlider* slider = GallerySlider(*wnd);
    if (!slider) {
        state.SkipWithError("the gallery has no slider");
        return;
    }
    DragSteps(state, slider, slider->ThumbRect().center());
}
BENCHMARK(BM_SkinSliderDragStep)->Unit(benchmark::kMicrosecond);

// One drag step of the grip: a few pixels either way, as the mouse moves.
template <class Window>
void ResizeSteps(benchmark::State& state, Window& wnd, QSize designed)
{
    int step = 0;
    for (auto _ : state) {
        const int d = 40 + (step++ % 7);
        wnd.resize(designed.width() + d, designed.height() + d / 2);
        wnd.repaint();
        benchmark::DoNotOptimize(wnd.mask().rectCount());
    }
}

void BM_PlainWindowResizeStep(benchmark::State& state)
{
    QWidget plain;
    const QSize designed(640, 480);
    plain.resize(designed);
    plain.show();
    QApplication::processEvents();
    ResizeSteps(state, plain, designed);
}
BENCHMARK(BM_PlainWindowResizeStep)->Unit(benchmark::kMicrosecond);

void BM_GalleryResizeStep(benchmark::State& state)
{
    auto wnd = OpenGallery(state);
    if (!wnd)
        return;
    ResizeSteps(state, *wnd, wnd->DesignedSize());
}
BENCHMARK(BM_GalleryResizeStep)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const benchratio::Collector& collector = benchratio::RunAll(argc, argv);
    collector.PrintRatio("slider drag step (thumb, marked part)", "BM_SkinSliderDragStep", "BM_PlainSliderDragStep", 3,
                         2);
    collector.PrintRatio("gallery resize step", "BM_GalleryResizeStep", "BM_PlainWindowResizeStep");
    benchmark::Shutdown();
    return 0;
}
