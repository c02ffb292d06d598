/*
 * Turns the command line into a CommandLine, then builds the recent-file list, the document and
 * the main frame in that order, since each later object takes raw pointers to earlier ones.
 * ExitInstance takes the frame down before the document for the same reason. ShowWindowCanvas and
 * SaveScreenshot work on the frame and return false when there is none.
 */
#include "app/quillo_app.h"

#include "app/main_frame.h"
#include "editor/design_canvas.h"
#include "editor/quillo_doc.h"
#include "editor/tree_view.h"
#include "editor/watch_view.h"
#include "platform/font_color.h"
#include "platform/profile.h"
#include "skin/paths.h"
#include "skin/skin_model.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>

// Stops at the first error and leaves the other fields half filled, so test error first. With
// folder /work, "--show MAIN a/../b.ui" gives showWindow MAIN and file /work/b.ui.
CQuilloApp::CommandLine CQuilloApp::ParseCommandLine(const QStringList& args, const QString& currentFolder)
{
    CommandLine line;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == QLatin1String("--show") || arg == QLatin1String("--screenshot")) {
            if (i + 1 >= args.size()) {
                line.error = arg + QStringLiteral(" needs a value");
                return line;
            }
            (arg == QLatin1String("--show") ? line.showWindow : line.screenshot) = args[++i];
        } else if (arg.startsWith(QLatin1String("--"))) {
            line.error = QStringLiteral("unknown option ") + arg;
            return line;
        } else if (line.file.isEmpty()) {
            line.file = QDir::cleanPath(QDir(currentFolder).absoluteFilePath(arg));
        } else {
            line.error = QStringLiteral("only one skin file can be opened");
            return line;
        }
    }
    // An empty path must stay empty, because resolving it would yield the current folder and look
    // like a request.
    if (!line.screenshot.isEmpty())
        line.screenshot = QDir::cleanPath(QDir(currentFolder).absoluteFilePath(line.screenshot));
    return line;
}

// Defined here, where the types held by the unique_ptr members are complete; the header only
// declares them.
CQuilloApp::CQuilloApp() = default;

CQuilloApp::~CQuilloApp() { ExitInstance(); }

bool CQuilloApp::InitInstance(const CommandLine& commandLine, bool show)
{
    // Relative skin paths and a new document's skin path are the program's folder.
    skin::SetProgramFolder(platform::ToU16(QCoreApplication::applicationDirPath()));

    recent_ = std::make_unique<platform::RecentFileList>(platform::RecentFileList::kDefaultSize);
    recent_->Load();

    doc_ = std::make_unique<CQuilloDoc>();
    doc_->SetRecentFiles(recent_.get());
    frame_ = std::make_unique<CMainFrame>(doc_.get(), recent_.get());

    if (commandLine.file.isEmpty()) {
        doc_->OnNewDocument();
        doc_->InitialUpdateViews();
    } else if (!doc_->OnOpenDocument(commandLine.file)) {
        return false;
    } else {
        doc_->InitialUpdateViews();
    }
    if (show)
        frame_->show();
    return true;
}

int CQuilloApp::ExitInstance()
{
    // The destructor calls this again after an explicit call; resetting an empty pointer does
    // nothing.
    frame_.reset();  // the tree view closes every test window as it goes
    doc_.reset();
    skin::ClearSkinModel();
    return 0;
}

bool CQuilloApp::ShowWindowCanvas(const QString& window)
{
    CWndTreeView* tree = frame_ ? frame_->TreeView() : nullptr;
    if (!tree)
        return false;
    for (QTreeWidgetItem* item : tree->WindowItems()) {
        if (item->text(0) != window)
            continue;
        tree->setCurrentItem(item);
        doc_->UpdateAllViews(tree);
        return true;
    }
    return false;
}

bool CQuilloApp::SaveScreenshot(const QString& path)
{
    if (!frame_)
        return false;
    // Lets pending layout and paint events run first, so the grab shows the settled frame.
    QApplication::processEvents();
    const QImage image = frame_->grab().toImage();
    return !image.isNull() && image.save(path);
}
