// Quillo: the skin editor.
//   quillo [FILE.ui] [--show WINDOW] [--screenshot OUT.png]
// With --screenshot the main frame is rendered to OUT.png (after showing WINDOW's canvas) and
// the program ends; every message that would have been a message box goes to stderr.
//   quillo FILE.ui --test WINDOW [--size WxH] --screenshot OUT.png
// renders WINDOW's test window alone (the test window's own front end).

#include "app/quillo_app.h"
#include "platform/prompts.h"
#include "editor/quillo_doc.h"
#include "runtime/controls/skin_html_ctrl.h"
#include "runtime/wnd/screenshot.h"

#include <QApplication>
#include <QDir>
#include <QIcon>

#include <cstdio>
#include <cstring>

namespace {

const char* const kUsage =
    "usage: quillo [FILE.ui] [--show WINDOW] [--screenshot OUT.png]\n"
    "       quillo FILE.ui --test WINDOW [--size WxH] --screenshot OUT.png\n";

bool hasArgument(int argc, char** argv, const char* name)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], name) == 0)
            return true;
    return false;
}

// No one is there to answer when rendering without a display.
class StderrPrompts : public platform::PromptHandler {
public:
    StderrPrompts() : previous_(platform::SetPromptHandler(this)) {}
    ~StderrPrompts() override { platform::SetPromptHandler(previous_); }

    platform::MessageAnswer message(const QString& text, platform::MessageButtons buttons,
                                    platform::MessageIcon) override
    {
        std::fprintf(stderr, "quillo: %s\n", qPrintable(text));
        switch (buttons) {
        case platform::MessageButtons::Ok: return platform::MessageAnswer::Ok;
        case platform::MessageButtons::OkCancel:
        case platform::MessageButtons::YesNoCancel: return platform::MessageAnswer::Cancel;
        case platform::MessageButtons::YesNo: return platform::MessageAnswer::No;
        }
        return platform::MessageAnswer::Cancel;
    }
    std::optional<QString> openFile(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QString> saveFile(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QString> folder(const QString&, const QString&) override { return {}; }
    std::optional<QColor> color(const QColor&) override { return {}; }
    std::optional<QFont> font(const QFont&) override { return {}; }

private:
    platform::PromptHandler* previous_;
};

}  // namespace

int main(int argc, char** argv)
{
    if (hasArgument(argc, argv, "--help") || hasArgument(argc, argv, "-h")) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (runtime::IsTestWindowCommand(argc, argv))
        return runtime::TestWindowMain(argc, argv);
    // A picture needs no display: render off screen unless a platform was asked for.
    if (hasArgument(argc, argv, "--screenshot") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    runtime::PrepareHtmlControls();
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Brenmor"));
    // No display name: on X11 Qt would append " — Quillo" to every dialog's and test window's
    // title. Message boxes take the application name instead.
    QApplication::setApplicationName(QStringLiteral("Quillo"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/app/quillo.png")));

    QStringList args = QApplication::arguments();
    args.removeFirst();
    const CQuilloApp::CommandLine line = CQuilloApp::ParseCommandLine(args, QDir::currentPath());
    if (!line.error.isEmpty()) {
        std::fprintf(stderr, "quillo: %s\n%s", qPrintable(line.error), kUsage);
        return 2;
    }

    const bool rendering = !line.screenshot.isEmpty();
    std::unique_ptr<StderrPrompts> quiet;
    if (rendering)
        quiet = std::make_unique<StderrPrompts>();

    CQuilloApp app;
    if (!app.InitInstance(line))
        return app.Document() && app.Document()->OpenExitCode() != 0 ? app.Document()->OpenExitCode() : 1;
    if (!line.showWindow.isEmpty() && !app.ShowWindowCanvas(line.showWindow)) {
        std::fprintf(stderr, "quillo: the skin has no window %s\n", qPrintable(line.showWindow));
        // A picture of some other view would pass for the one asked for.
        if (rendering)
            return 1;
    }
    if (rendering) {
        if (!app.SaveScreenshot(line.screenshot)) {
            std::fprintf(stderr, "quillo: cannot write %s\n", qPrintable(line.screenshot));
            return 1;
        }
        return app.ExitInstance();
    }
    const int code = QApplication::exec();
    app.ExitInstance();
    return code;
}
