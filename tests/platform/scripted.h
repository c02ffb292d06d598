#pragma once
// The stand-ins tests install for the user: scripted answers to every prompt and a shell that
// records what it was asked to open. Test code only; the program has the real ones.

#include "platform/prompts.h"
#include "platform/shell.h"

#include <QList>
#include <QUrl>

#include <deque>
#include <functional>
#include <optional>

namespace platform {

// A handler for tests: installs itself for its lifetime, records every message text and
// answers from queues. An empty answer queue gives the first button (Ok or Yes); an empty
// file, folder, colour or font queue gives "cancelled".
class ScriptedPrompts : public PromptHandler {
public:
    ScriptedPrompts();
    ~ScriptedPrompts() override;
    ScriptedPrompts(const ScriptedPrompts&) = delete;
    ScriptedPrompts& operator=(const ScriptedPrompts&) = delete;

    QStringList messages;                       // every message text, in order
    QStringList dialogTitles;                   // titles of file and folder dialogs, in order
    std::deque<MessageAnswer> answers;
    std::deque<std::optional<QString>> files;   // answers to open, save and folder prompts
    std::deque<std::optional<QColor>> colors;
    std::deque<std::optional<QFont>> fonts;
    QStringList pictureRequests;                // skin file paths of picture prompts; answered from `files`
    // Drivers of our own dialogs, in order: each gets the shown dialog, works its controls and
    // presses its buttons. The dialog's result code is the answer; none left gives Rejected.
    std::deque<std::function<void(QDialog&)>> dialogs;

    MessageAnswer message(const QString& text, MessageButtons buttons, MessageIcon icon) override;
    std::optional<QString> openFile(const QString& title, const QString& folder,
                                    const QString& filter) override;
    std::optional<QString> saveFile(const QString& title, const QString& path,
                                    const QString& filter) override;
    std::optional<QString> folder(const QString& title, const QString& folder) override;
    std::optional<QColor> color(const QColor& initial) override;
    std::optional<QFont> font(const QFont& initial) override;
    int runDialog(QDialog& dialog) override;
    std::optional<QString> pictureFile(const QString& skinFilePath) override;

private:
    PromptHandler* previous_ = nullptr;
};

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
