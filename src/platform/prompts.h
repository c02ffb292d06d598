#pragma once
// Every user-facing prompt (message boxes and the common dialogs) goes through here, so that
// tests can answer them from a script instead of waiting on a modal dialog.

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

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

}  // namespace platform
