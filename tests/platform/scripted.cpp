/*
 * Answers prompts and shell requests from queues that a test fills beforehand, and records much of
 * what was asked. Constructing either class makes it the current handler and keeps the one it
 * displaced, which the destructor puts back, so nested instances must end in reverse order. Open,
 * save, folder and picture prompts draw on one queue, so its entries must be pushed in the order
 * in which the prompts will come.
 */
#include "scripted.h"

#include <QDialog>
#include <QTimer>

namespace platform {

namespace {

// A queued nullopt is used up like any other entry, so a test can cancel one prompt and still
// answer the next.
template <class T>
std::optional<T> takeFront(std::deque<std::optional<T>>& queue)
{
    if (queue.empty())
        return std::nullopt;
    std::optional<T> v = queue.front();
    queue.pop_front();
    return v;
}

}  // namespace

ScriptedPrompts::ScriptedPrompts() : previous_(SetPromptHandler(this)) {}

ScriptedPrompts::~ScriptedPrompts() { SetPromptHandler(previous_); }

MessageAnswer ScriptedPrompts::message(const QString& text, MessageButtons buttons, MessageIcon)
{
    messages << text;
    if (!answers.empty()) {
        const MessageAnswer a = answers.front();
        answers.pop_front();
        return a;
    }
    return (buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel) ? MessageAnswer::Yes
                                                                                         : MessageAnswer::Ok;
}

std::optional<QString> ScriptedPrompts::openFile(const QString& title, const QString&, const QString&)
{
    dialogTitles << title;
    return takeFront(files);
}

std::optional<QString> ScriptedPrompts::saveFile(const QString& title, const QString&, const QString&)
{
    dialogTitles << title;
    return takeFront(files);
}

std::optional<QString> ScriptedPrompts::folder(const QString& title, const QString&)
{
    dialogTitles << title;
    return takeFront(files);
}

std::optional<QColor> ScriptedPrompts::color(const QColor&) { return takeFront(colors); }

std::optional<QFont> ScriptedPrompts::font(const QFont&) { return takeFront(fonts); }

int ScriptedPrompts::runDialog(QDialog& dialog)
{
    if (dialogs.empty())
        return QDialog::Rejected;
    // Taken off the queue before it runs, so a driver that opens a further dialog finds the next
    // driver at the front, not itself.
    std::function<void(QDialog&)> driver = std::move(dialogs.front());
    dialogs.pop_front();
    // A dialog hidden without a result code of its own then reads as Rejected, not as a code left
    // from earlier use.
    dialog.setResult(QDialog::Rejected);
    dialog.show();
    driver(dialog);
    // A driver that pressed nothing leaves the dialog open: that is a Cancel.
    const int result = dialog.isVisible() ? int(QDialog::Rejected) : dialog.result();
    dialog.hide();
    return result;
}

std::optional<QString> ScriptedPrompts::pictureFile(const QString& skinFilePath)
{
    pictureRequests << skinFilePath;
    return takeFront(files);
}

ScriptedShell::ScriptedShell() : previous_(SetShellHandler(this)) {}

ScriptedShell::~ScriptedShell() { SetShellHandler(previous_); }

bool ScriptedShell::open(const QUrl& url)
{
    opened << url;
    return result;
}

}  // namespace platform
