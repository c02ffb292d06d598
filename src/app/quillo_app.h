#pragma once
// CQuilloApp: start-up and shut-down. Start-up sets the profile and the recent-file list,
// hands the program's folder to the skin core, builds the document and the main frame, and
// processes the command line: a skin file named there is opened, otherwise an untitled
// document starts.

#include <QString>
#include <QStringList>

#include <memory>

class CMainFrame;
class CQuilloDoc;
namespace platform { class RecentFileList; }

class CQuilloApp {
public:
    struct CommandLine {
        QString file;        // resolved against the current folder; empty: none
        QString showWindow;  // --show WINDOW
        QString screenshot;  // --screenshot OUT.png
        QString error;       // why the command line was refused
    };
    // Parses the arguments after the program name.
    static CommandLine ParseCommandLine(const QStringList& args, const QString& currentFolder);

    CQuilloApp();
    ~CQuilloApp();

    // False when start-up fails (the process then ends with a non-zero code); the reason, if
    // any beyond the messages shown, is in StartupError().
    bool InitInstance(const CommandLine& commandLine, bool show = true);
    int ExitInstance();

    CMainFrame* MainFrame() const { return frame_.get(); }
    CQuilloDoc* Document() const { return doc_.get(); }
    platform::RecentFileList& RecentFiles() { return *recent_; }

    // Shows `window`'s canvas as a double click on its tree item would; false when the
    // skin has no window of that name.
    bool ShowWindowCanvas(const QString& window);
    // Renders the whole main frame to an image file.
    bool SaveScreenshot(const QString& path);

private:
    std::unique_ptr<platform::RecentFileList> recent_;
    std::unique_ptr<CQuilloDoc> doc_;
    std::unique_ptr<CMainFrame> frame_;
};
