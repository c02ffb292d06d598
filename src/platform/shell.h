#pragma once
// The desktop shell: open a folder, a document or a web address with the desktop's own
// handler. Everything goes through one replaceable handler so tests can record the requests
// instead of starting a file manager or a browser (tests/platform/scripted.h).

#include <QList>
#include <QUrl>

namespace platform {

// Each returns false when the desktop could not open the target.
bool ShellOpenFolder(const QString& folder);
bool ShellOpenDocument(const QString& path);
bool ShellOpenUrl(const QUrl& url);

// What a failed open tells the user: the one thing that could not be opened, by name.
QString ShellOpenFailedMessage(const QString& target);

class ShellHandler {
public:
    virtual ~ShellHandler() = default;
    virtual bool open(const QUrl& url) = 0;
};

// Installs `handler` (nullptr restores the desktop); returns the one it replaces.
ShellHandler* SetShellHandler(ShellHandler* handler);

}  // namespace platform
