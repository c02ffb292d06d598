#pragma once
// Every user-facing prompt (message boxes and the common dialogs) goes through here, so that
// tests can answer them from a script instead of waiting on a modal dialog.

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>

class QDialog;
class QWidget;

namespace platform {

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageIcon { Information, Warning, Question, Error };
enum class MessageAnswer { Ok, Cancel, Yes, No };

// A modal message box with the exact text given. The title is the application's name.
MessageAnswer ShowMessage(const QString& text, MessageButtons buttons = MessageButtons::Ok,
                          MessageIcon icon = MessageIcon::Information, QWidget* parent = nullptr);

std::optional<QString> PromptOpenFile(QWidget* parent, const QString& title, const QString& folder,
                                      const QString& filter);
std::optional<QString> PromptSaveFile(QWidget* parent, const QString& title, const QString& path,
                                      const QString& filter, const QString& defaultSuffix);
std::optional<QString> PromptFolder(QWidget* parent, const QString& title, const QString& folder);
std::optional<QColor> PromptColor(QWidget* parent, const QColor& initial);
std::optional<QFont> PromptFont(QWidget* parent, const QFont& initial);

// A dialog of ours, run modally; returns its result code (QDialog::Accepted on OK). While a
// handler is installed, the handler drives the dialog instead of the user.
int ExecDialog(QDialog& dialog);
// The picture file prompt of the property dialogs: `showDialog` runs the real dialog (it lives
// with them); while a handler is installed, the handler answers instead.
std::optional<QString> PromptPictureFile(QWidget* parent, const QString& skinFilePath,
                                         const std::function<std::optional<QString>()>& showDialog);

// Receives every prompt while installed. The real dialogs are used when none is.
class PromptHandler {
public:
    virtual ~PromptHandler() = default;
    virtual MessageAnswer message(const QString& text, MessageButtons buttons, MessageIcon icon) = 0;
    virtual std::optional<QString> openFile(const QString& title, const QString& folder,
                                            const QString& filter) = 0;
    virtual std::optional<QString> saveFile(const QString& title, const QString& path,
                                            const QString& filter) = 0;
    virtual std::optional<QString> folder(const QString& title, const QString& folder) = 0;
    virtual std::optional<QColor> color(const QColor& initial) = 0;
    virtual std::optional<QFont> font(const QFont& initial) = 0;
    // Defaults cancel, so that a handler never leaves a modal dialog waiting for a user.
    virtual int runDialog(QDialog& dialog);
    virtual std::optional<QString> pictureFile(const QString& skinFilePath) { return std::nullopt; }
};

// Installs `handler` (nullptr restores the real dialogs); returns the one it replaces.
PromptHandler* SetPromptHandler(PromptHandler* handler);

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

}  // namespace platform
