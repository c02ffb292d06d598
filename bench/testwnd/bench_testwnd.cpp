// The test window on the demo skin's main window, each figure beside a baseline measured in
// the same run:
//   creating the test window and painting it once  vs  one 1:1 draw of its base image
//   one resize step (children moved, shape re-applied, one repaint)  vs  the same draw
//   closing the test window of a window of 2,000 controls  vs  opening it
//   opening it with the Resource.h of a skin of 5,000 windows beside it  vs  the demo's
// The targets: a resize step under 5 ms; the close under 100 ms; the big header within 1.5 x.
#include "runtime/wnd/test_wnd.h"
#include "skin/reader.h"
#include "skin/paths.h"
#include "skin/resource_header.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QPainter>

#include "../ratio_report.h"

#include <chrono>
#include <cstdio>

namespace {

const QString kDemoFolder = QStringLiteral(QUILLO_SOURCE_DIR "/resources/demo/");

struct Demo {
    skin::SkinModel model;
    const skin::WindowRecord* main = nullptr;
    QImage base;
};

Demo& DemoSkin()
{
    static Demo demo = [] {
        Demo d;
        skin::SetResourceHeaderPath((kDemoFolder + "Resource.h").toStdU16String());
        if (skin::ReadSkinFileInto(skin::ToFsPath((kDemoFolder + "Demo.ui").toStdU16String()), d.model) == 0)
            d.main = d.model.FindWindowRecord(u"IDW_MAIN");
        if (d.main)
            d.base.load(kDemoFolder + QString::fromStdU16String(d.main->BkNo));
        return d;
    }();
    return demo;
}

bool Ready(benchmark::State& state)
{
    if (DemoSkin().main && !DemoSkin().base.isNull())
        return true;
    state.SkipWithError("the demo skin is missing");
    return false;
}

void BM_PlainBaseDraw(benchmark::State& state)
{
    if (!Ready(state))
        return;
    const QImage& base = DemoSkin().base;
    for (auto _ : state) {
        QImage out(base.size(), QImage::Format_ARGB32_Premultiplied);
        out.fill(Qt::white);
        QPainter p(&out);
        p.drawImage(0, 0, base);
        p.end();
        benchmark::DoNotOptimize(out.constBits());
    }
}
BENCHMARK(BM_PlainBaseDraw)->Unit(benchmark::kMicrosecond);

void BM_CreateAndPaint(benchmark::State& state)
{
    if (!Ready(state))
        return;
    runtime::CTestWnd wnd;
    wnd.SetSkinFolder(kDemoFolder);
    for (auto _ : state) {
        wnd.AssignRecord(*DemoSkin().main);
        if (!wnd.LoadFrame()) {
            state.SkipWithError("the demo window cannot be created");
            return;
        }
        QImage surface(wnd.size(), QImage::Format_ARGB32_Premultiplied);
        wnd.render(&surface);
        benchmark::DoNotOptimize(surface.constBits());
        wnd.CloseTestWindow();
    }
}
BENCHMARK(BM_CreateAndPaint)->Unit(benchmark::kMicrosecond);

void BM_ResizeStep(benchmark::State& state)
{
    if (!Ready(state))
        return;
    runtime::CTestWnd wnd;
    wnd.SetSkinFolder(kDemoFolder);
    wnd.AssignRecord(*DemoSkin().main);
    if (!wnd.LoadFrame()) {
        state.SkipWithError("the demo window cannot be created");
        return;
    }
    wnd.show();
    QApplication::processEvents();
    const QSize designed = wnd.DesignedSize();
    int step = 0;
    for (auto _ : state) {
        // One drag step of the grip: a few pixels either way, as the mouse moves.
        const int d = 40 + (step++ % 7);
        wnd.resize(designed.width() + d, designed.height() + d / 2);
        wnd.repaint();
        benchmark::DoNotOptimize(wnd.mask().rectCount());
    }
    wnd.CloseTestWindow();
}
BENCHMARK(BM_ResizeStep)->Unit(benchmark::kMicrosecond);

// The demo's main window with 2,000 controls of every kind but the HTML control in turn (50
// columns of 40, 30 x 20): closing its test window, the controls freed once the events come
// back included, beside opening it (created, shown, painted).
skin::WindowRecord& CrowdedWindow()
{
    static skin::WindowRecord record = [] {
        skin::WindowRecord r;
        r.CopyFieldsFrom(*DemoSkin().main);
        const auto kinds = skin::AllControlKinds();
        for (int i = 0; i < 2000; ++i) {
            skin::ControlKind kind = kinds[size_t(i) % kinds.size()];
            if (kind == skin::ControlKind::HtmlCtrl)  // a browser each: another matter
                kind = skin::ControlKind::PushButton;
            auto control = skin::CreateDefaultRecord(kind);
            control->IDs = u"IDC_C" + QString::number(i).toStdU16String();
            const int x = 10 + (i % 50) * 37, y = 10 + (i / 50) * 26;
            control->Rect = {x, y, x + 30, y + 20};
            r.controls.push_back(std::move(control));
        }
        return r;
    }();
    return record;
}

double Seconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The Resource.h of a skin of 5,000 windows of 40 controls, the crowded window's controls last:
// 200,000 lines, 10 MB.
const std::u16string& BigHeader()
{
    static QTemporaryDir dir;
    static std::u16string path = [] {
        const QString file = dir.filePath(QStringLiteral("Resource.h"));
        std::string text = "//WARNING: DO NOT EDIT OR DELETE THIS HEADER FILE!\r\n\r\n#pragma once\r\n\r\n";
        int number = 1000;
        for (int i = 0; i < 198000; ++i)
            text += skin::ResourceDefineLine(u"IDC_CTL_" + QString::number(i).toStdU16String(), number++) + "\r\n";
        for (int i = 0; i < 2000; ++i)
            text += skin::ResourceDefineLine(u"IDC_C" + QString::number(i).toStdU16String(), number++) + "\r\n";
        QFile out(file);
        out.open(QIODevice::WriteOnly);
        out.write(text.data(), qsizetype(text.size()));
        out.close();
        // Written a while ago, as a header beside a skin saved before the test.
        out.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime);
        return file.toStdU16String();
    }();
    return path;
}

void OpenAndClose(benchmark::State& state, bool timeClose, bool bigHeader = false)
{
    if (!Ready(state))
        return;
    if (bigHeader)
        skin::SetResourceHeaderPath(BigHeader());
    runtime::CTestWnd wnd;
    wnd.SetSkinFolder(kDemoFolder);
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        wnd.AssignRecord(CrowdedWindow());
        if (!wnd.LoadFrame()) {
            state.SkipWithError("the window cannot be created");
            return;
        }
        wnd.show();
        QApplication::processEvents();
        double seconds = Seconds(start);
        start = std::chrono::steady_clock::now();
        wnd.CloseTestWindow();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (timeClose)
            seconds = Seconds(start);
        if (wnd.IsCreated() || wnd.isVisible())
            state.SkipWithError("the window did not close");
        state.SetIterationTime(seconds);
    }
    skin::SetResourceHeaderPath((kDemoFolder + "Resource.h").toStdU16String());
}

void BM_Open2000(benchmark::State& state) { OpenAndClose(state, false); }
void BM_Close2000(benchmark::State& state) { OpenAndClose(state, true); }
BENCHMARK(BM_Open2000)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Close2000)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
void BM_OpenBigHeader2000(benchmark::State& state) { OpenAndClose(state, false, true); }
BENCHMARK(BM_OpenBigHeader2000)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const benchratio::Collector& collector = benchratio::RunAll(argc, argv);
    collector.PrintRatio("create + paint the demo test window", "BM_CreateAndPaint", "BM_PlainBaseDraw");
    collector.PrintRatio("resize step (move, shape, repaint)", "BM_ResizeStep", "BM_PlainBaseDraw", 0, 5);
    collector.PrintRatio("close a test window of 2,000 / open it", "BM_Close2000/iterations:5/manual_time",
                         "BM_Open2000/iterations:5/manual_time", 0, 100);
    collector.PrintRatio("open it beside a 10 MB Resource.h / small", "BM_OpenBigHeader2000/iterations:3/manual_time",
                         "BM_Open2000/iterations:5/manual_time", 1.5);
    benchmark::Shutdown();
    return 0;
}
