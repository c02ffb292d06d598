// The gallery's test window with its HTML control until the control's first page has painted,
// beside the same window without the HTML control, in one run; and the memory the browser
// engine adds (this process's peak and the engine's helper processes).
#include "runtime/controls/skin_html_ctrl.h"
#include "runtime/wnd/test_wnd.h"
#include "skin/paths.h"
#include "skin/reader.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QWebEngineView>

#include "../ratio_report.h"

#include <unistd.h>

#include <cstdio>

namespace {

// Measures how long the gallery window takes from creation to a painted page, with and without its
// HTML control, and how much memory the browser engine brings. TheGallery reads the skin twice and
// strips the HTML controls from one copy; Run creates and closes a window per iteration from
// either record. main first opens one HTML window by itself, so the engine's start and memory are
// recorded there and the benchmarks then run with the engine already started.
const QString kGalleryFolder = QStringLiteral(QUILLO_SOURCE_DIR "/resources/gallery/");

// The two pointers lead into the models beside them and live as long as they do. They stay null
// when the skin or its window is not found, which callers must check.
struct Gallery {
    skin::SkinModel withHtml, withoutHtml;
    const skin::WindowRecord* html = nullptr;
    const skin::WindowRecord* plain = nullptr;
};

Gallery& TheGallery()
{
    static Gallery g = [] {
        Gallery out;
        const auto file = skin::ToFsPath((kGalleryFolder + "Gallery.ui").toStdU16String());
        skin::SetResourceHeaderPath((kGalleryFolder + "Resource.h").toStdU16String());
        // Two separate reads give two independent records, so removing controls from one leaves
        // the other whole.
        if (skin::ReadSkinFileInto(file, out.withHtml) != 0 || skin::ReadSkinFileInto(file, out.withoutHtml) != 0)
            return out;
        out.html = out.withHtml.FindWindowRecord(u"IDW_GALLERY");
        // The lookup returns a const record, but the model is a non-const local, so changing the
        // record through the cast is allowed.
        auto* plain = const_cast<skin::WindowRecord*>(out.withoutHtml.FindWindowRecord(u"IDW_GALLERY"));
        if (plain) {
            std::erase_if(plain->controls, [](const auto& c) { return c->kind() == skin::ControlKind::HtmlCtrl; });
            out.plain = plain;
        }
        return out;
    }();
    return g;
}

// Kilobytes of a /proc status line ("VmHWM:", "VmRSS:") of a process; 0 when unreadable.
long StatusKb(const QString& pid, const char* key)
{
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    // For a line "VmRSS:   5120 kB" the key is cut off, the rest trimmed and its first word, 5120,
    // returned. A key that is not found gives 0 as well.
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).trimmed().split(' ').value(0).toLong();
    return 0;
}

// The resident memory of this process's descendants (the engine's helper processes).
long ChildrenRssKb()
{
    long total = 0;
    const QString self = QString::number(getpid());
    // Starts with this process and gains each descendant found, so that their children are
    // recognised in turn.
    QList<QString> parents{self};
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    // More than one round is needed because a child can be listed before its parent. With this
    // process as 100, its child 120 and grandchild 110, the first round passes 110 and adds 120,
    // and the second adds 110.
    for (int round = 0; round < 3; ++round)
        for (const QString& pid : pids) {
            QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
            if (!stat.open(QIODevice::ReadOnly))
                continue;
            const QByteArray text = stat.readAll();
            // The command name stands in brackets and may itself hold spaces or brackets, so the
            // split starts after the last one. For "42 (a b) S 7" the fields are S and 7, the
            // second being the parent's pid.
            const int close = text.lastIndexOf(')');
            const QList<QByteArray> fields = text.mid(close + 2).split(' ');
            if (fields.size() > 1 && parents.contains(QString::fromLatin1(fields[1])) && !parents.contains(pid)) {
                parents.append(pid);
                // Resident memory includes shared pages, so a page shared by two helpers counts
                // twice.
                total += StatusKb(pid, "VmRSS:");
            }
        }
    return total;
}

// Creates the window, shows it and waits until every HTML control's page is on the screen:
// its view shows the page's own background at a corner.
bool CreateUntilPainted(runtime::CTestWnd& wnd, const skin::WindowRecord& record)
{
    wnd.AssignRecord(record);
    if (!wnd.LoadFrame())
        return false;
    wnd.show();
    // Empty for the window without HTML, which then goes straight to the render below.
    const auto views = wnd.findChildren<runtime::CSkinHtmlCtrl*>();
    QElapsedTimer timer;
    // One clock for all views: the 20 seconds are the limit for the window as a whole.
    timer.start();
    for (auto* html : views) {
        for (;;) {
            // A finished load does not yet mean a painted page, so the corner pixel is checked as
            // well, with its alpha masked off.
            if (html->IsLoadDone()) {
                const QImage shown = html->View()->grab().toImage();
                if (!shown.isNull() && (shown.pixel(3, 3) & 0xFFFFFF) == 0xF4F7FB)
                    break;
            }
            if (timer.elapsed() > 20000)
                return false;
            // No event loop is running here, so loading and painting advance only through this
            // call.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
    }
    // Both variants paint the whole window once, so the comparison covers the same work apart from
    // the HTML control.
    QImage surface(wnd.size(), QImage::Format_ARGB32_Premultiplied);
    wnd.render(&surface);
    benchmark::DoNotOptimize(surface.constBits());
    return true;
}

void Run(benchmark::State& state, const skin::WindowRecord* record)
{
    if (!record) {
        state.SkipWithError("the gallery skin is missing");
        return;
    }
    for (auto _ : state) {
        runtime::CTestWnd wnd;
        wnd.SetSkinFolder(kGalleryFolder);
        if (!CreateUntilPainted(wnd, *record)) {
            state.SkipWithError("the gallery window did not come up");
            return;
        }
        wnd.CloseTestWindow();
        // Carries out pending deleteLater calls now, as there is no event loop to do it; otherwise
        // they would pile up over the iterations. Closing and this clean-up are inside the timed
        // part.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void BM_GalleryWithoutHtml(benchmark::State& state) { Run(state, TheGallery().plain); }
// The fixed count becomes part of the reported name, "/iterations:10/real_time"; main looks the
// results up by it, so the two must change together.
BENCHMARK(BM_GalleryWithoutHtml)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

void BM_GalleryWithHtml(benchmark::State& state) { Run(state, TheGallery().html); }
BENCHMARK(BM_GalleryWithHtml)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt WebEngine needs its set-up done before the application object exists.
    runtime::PrepareHtmlControls();
    QApplication app(argc, argv);

    // The first window starts the engine: measured once, with the memory it brings.
    double coldMs = -1;
    // Taken before TheGallery is first called, so reading the two skins counts towards the
    // difference too.
    long ownBefore = StatusKb(QStringLiteral("self"), "VmRSS:"), ownPeak = 0, helpers = 0;
    if (TheGallery().html) {
        runtime::CTestWnd wnd;
        wnd.SetSkinFolder(kGalleryFolder);
        QElapsedTimer timer;
        timer.start();
        if (CreateUntilPainted(wnd, *TheGallery().html))
            coldMs = double(timer.nsecsElapsed()) / 1e6;
        // The peak covers the process's whole life so far, so it is read before the benchmarks can
        // raise it; the helpers are measured while the window is still open.
        ownPeak = StatusKb(QStringLiteral("self"), "VmHWM:");
        helpers = ChildrenRssKb();
        wnd.CloseTestWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    const benchratio::Collector& collector = benchratio::RunAll(argc, argv);
    collector.PrintRatio("gallery window until its page painted", "BM_GalleryWithHtml/iterations:10/real_time",
                         "BM_GalleryWithoutHtml/iterations:10/real_time");
    // coldMs is still -1 when the first window did not come up, and then no time is printed.
    if (coldMs >= 0)
        std::printf("%-38s %9.3f ms  (the engine's start included)\n", "first gallery window with HTML", coldMs);
    std::printf("%-38s %9.1f MB in this process (peak less start), %.1f MB in the engine's helpers\n",
                "memory the engine adds", double(ownPeak - ownBefore) / 1024.0, double(helpers) / 1024.0);
    benchmark::Shutdown();
    return 0;
}
