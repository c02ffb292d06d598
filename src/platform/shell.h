#pragma once
// The desktop shell: open a folder, a document or a web address with the desktop's own
// handler. Everything goes through one replaceable handler so tests can record the requests
// instead of starting a file manager or a browser.

#include <QList>
#include <QUrl>

namespace platform {

// Each returns false when the desktop could not open the target.
bool ShellOpenFolder(const QString& folder);
bool ShellOpenDocument(const QString& path);
bool ShellOpenUrl(const QUrl& url);

class ShellHandler {
public:
    virtual ~ShellHandler() = default;
    virtual bool open(const QUrl& url) = 0;
};

// Installs `handler` (nullptr restores the desktop); returns the one it replaces.
ShellHandler* SetShellHandler(ShellHandler* handler);

// A handler for tests: installs itself for its lifetime, records every request and answers
// with `result`.
class ScriptedShell : public ShellHandler {
public:
    ScriptedShell();
    ~ScriptedShell() override;
    ScriptedShell(const ScriptedShell&) = delete;
    ScriptedShell& operator=(const ScriptedShell&) = delete;

    QList<QUrl> opened;
    bool result = true;

    bool open(const QUrl& url) override;

private:
    ShellHandler* previous_ = nullptr;
};

}  // namespace platform
