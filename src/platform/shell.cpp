/*
 * Opens folders, documents and addresses as URLs through one shared function, which uses the
 * installed handler if there is one and the desktop services if not. Local paths are turned into
 * file URLs first.
 */
#include "platform/shell.h"

#include <QDesktopServices>

namespace platform {
namespace {

// Not owned; it must outlive its installation.
ShellHandler* g_shell = nullptr;

bool openThroughShell(const QUrl& url)
{
    // Checked ahead of the handler, so a handler never sees an empty or invalid URL.
    if (!url.isValid() || url.isEmpty())
        return false;
    if (g_shell)
        return g_shell->open(url);
    return QDesktopServices::openUrl(url);
}

}  // namespace

ShellHandler* SetShellHandler(ShellHandler* handler)
{
    ShellHandler* old = g_shell;
    g_shell = handler;
    return old;
}

bool ShellOpenFolder(const QString& folder)
{
    if (folder.isEmpty())
        return false;
    return openThroughShell(QUrl::fromLocalFile(folder));
}

bool ShellOpenDocument(const QString& path)
{
    if (path.isEmpty())
        return false;
    return openThroughShell(QUrl::fromLocalFile(path));
}

bool ShellOpenUrl(const QUrl& url) { return openThroughShell(url); }

QString ShellOpenFailedMessage(const QString& target)
{
    return QStringLiteral("Could not open \"%1\": the desktop has no program to open it.").arg(target);
}

}  // namespace platform
