// quillo-appwiz: the wizard host. It loads every wizard plug-in of its plug-in folders and
// either shows its window, or runs one project type's pages from the command line.

#include "appwiz_frame.h"
#include "command_line.h"
#include "skin/input_check.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

// Every message is one line, whatever the names in it hold.
int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    appwiz::CommandLine line;
    const std::string problem = appwiz::ParseCommandLine(args, line);
    if (!problem.empty()) {
        std::fprintf(stderr, "quillo-appwiz: %s\n%s", skin::OneLine(problem).c_str(), appwiz::kUsage);
        return 2;
    }
    if (line.help) {
        std::fputs(appwiz::kUsage, stdout);
        return 0;
    }
    // A plug-in folder named on the command line must be there; the installed one may be empty.
    for (const std::string& folder : line.pluginFolders) {
        std::error_code ec;
        const auto status = std::filesystem::status(folder, ec);
        const char* reason = !std::filesystem::exists(status) ? "No such file or directory"
                             : !std::filesystem::is_directory(status) ? "Not a directory" : nullptr;
        if (reason) {
            std::fprintf(stderr, "quillo-appwiz: cannot read %s: %s\n", skin::OneLine(folder).c_str(), reason);
            return 1;
        }
    }
    // Without a window the pages need no display, and a script reads only the program's own
    // lines: Qt's notes about the environment are left out, its errors kept.
    if (!line.window) {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtCriticalMsg || type == QtFatalMsg)
                std::fprintf(stderr, "quillo-appwiz: %s\n", skin::OneLine(text.toStdString()).c_str());
        });
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quillo-appwiz"));

    appwiz::CWizardHost& host = appwiz::CWizardHost::Instance();
    std::vector<std::string> folders = {appwiz::InstalledPluginFolder()};
    folders.insert(folders.end(), line.pluginFolders.begin(), line.pluginFolders.end());
    std::vector<std::string> problems;
    for (const std::string& folder : folders)
        for (const std::string& p : host.LoadFolder(folder))
            problems.push_back(p);
    for (const std::string& p : problems)
        std::fprintf(stderr, "quillo-appwiz: %s\n", skin::OneLine(p).c_str());

    int code = 0;
    if (line.window) {
        appwiz::CAppWizFrame frame;
        frame.show();
        code = frame.exec() == QDialog::Accepted && !frame.GeneratedFolder().isEmpty() ? 0 : 1;
        if (!frame.GeneratedFolder().isEmpty())
            std::printf("%s\n", frame.GeneratedFolder().toStdString().c_str());
    } else {
        std::string error;
        const std::string folder = appwiz::RunWithoutWindow(line, error);
        if (folder.empty()) {
            std::fprintf(stderr, "quillo-appwiz: %s\n", skin::OneLine(error).c_str());
            code = 1;
        } else {
            std::printf("%s\n", folder.c_str());
        }
    }
    host.UnloadAll();
    return code;
}
