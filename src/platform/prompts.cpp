/*
 * Routes each user prompt either to the installed handler or to a real Qt dialog. Every prompt
 * function checks the one shared handler pointer first and, when it is set, returns the handler's
 * answer without opening the stock dialog. Otherwise it runs the dialog modally and turns a
 * cancelled one into an empty optional, or into a Cancel answer for a message box. The parent
 * widget matters only on the real path; handlers do not receive it.
 */
#include "prompts.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>

namespace platform {
namespace {

// Not owned: whoever installs a handler must keep it alive until it is replaced, and nothing here
// locks the pointer.
PromptHandler* g_handler = nullptr;

QString applicationTitle()
{
    const QString name = QApplication::applicationDisplayName();
    return name.isEmpty() ? QStringLiteral("Quillo") : name;
}

}  // namespace

PromptHandler* SetPromptHandler(PromptHandler* handler)
{
    // Returning the previous handler lets a caller put it back afterwards, so installations can be
    // nested.
    PromptHandler* old = g_handler;
    g_handler = handler;
    return old;
}

MessageAnswer ShowMessage(const QString& text, MessageButtons buttons, MessageIcon icon, QWidget* parent)
{
    if (g_handler)
        return g_handler->message(text, buttons, icon);

    QMessageBox::StandardButtons set;
    switch (buttons) {
    case MessageButtons::Ok: set = QMessageBox::Ok; break;
    case MessageButtons::OkCancel: set = QMessageBox::Ok | QMessageBox::Cancel; break;
    case MessageButtons::YesNo: set = QMessageBox::Yes | QMessageBox::No; break;
    case MessageButtons::YesNoCancel: set = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
    }
    QMessageBox::Icon qicon = QMessageBox::Information;
    switch (icon) {
    case MessageIcon::Information: qicon = QMessageBox::Information; break;
    case MessageIcon::Warning: qicon = QMessageBox::Warning; break;
    case MessageIcon::Question: qicon = QMessageBox::Question; break;
    case MessageIcon::Error: qicon = QMessageBox::Critical; break;
    }
    QMessageBox box(qicon, applicationTitle(), text, set, parent);
    // Any result other than Yes, No or Ok is reported as Cancel.
    switch (box.exec()) {
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    case QMessageBox::Ok: return MessageAnswer::Ok;
    default: return MessageAnswer::Cancel;
    }
}

std::optional<QString> PromptOpenFile(QWidget* parent, const QString& title, const QString& folder,
                                      const QString& filter)
{
    if (g_handler)
        return g_handler->openFile(title, folder, filter);
    const QString path = QFileDialog::getOpenFileName(parent, title, folder, filter);
    // Qt reports a cancelled dialog as an empty path; callers get nullopt instead and need not
    // test for an empty string.
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::optional<QString> PromptSaveFile(QWidget* parent, const QString& title, const QString& path,
                                      const QString& filter, const QString& defaultSuffix)
{
    // The default suffix is not passed on, so a handler's path comes back exactly as it gave it.
    if (g_handler)
        return g_handler->saveFile(title, path, filter);
    // A dialog object is built because the static getSaveFileName has no parameter for a default
    // suffix.
    QFileDialog dialog(parent, title, path, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front();
}

std::optional<QString> PromptFolder(QWidget* parent, const QString& title, const QString& folder)
{
    if (g_handler)
        return g_handler->folder(title, folder);
    const QString path = QFileDialog::getExistingDirectory(parent, title, folder);
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::optional<QColor> PromptColor(QWidget* parent, const QColor& initial)
{
    if (g_handler)
        return g_handler->color(initial);
    const QColor c = QColorDialog::getColor(initial, parent);
    // A cancelled colour dialog returns an invalid QColor.
    if (!c.isValid())
        return std::nullopt;
    return c;
}

std::optional<QFont> PromptFont(QWidget* parent, const QFont& initial)
{
    if (g_handler)
        return g_handler->font(initial);
    // On cancel getFont still returns a usable font, the initial one, so only this flag tells a
    // cancel from a choice.
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, initial, parent);
    if (!ok)
        return std::nullopt;
    return f;
}

int ExecDialog(QDialog& dialog)
{
    if (g_handler)
        return g_handler->runDialog(dialog);
    return dialog.exec();
}

std::optional<QString> PromptPictureFile(QWidget*, const QString& skinFilePath,
                                         const std::function<std::optional<QString>()>& showDialog)
{
    if (g_handler)
        return g_handler->pictureFile(skinFilePath);
    // Calling an empty std::function would throw, so a missing dialog counts as a cancel.
    return showDialog ? showDialog() : std::nullopt;
}

// Answers without running the dialog, so a handler that does not override this makes ExecDialog
// report a cancel at once.
int PromptHandler::runDialog(QDialog&) { return QDialog::Rejected; }

}  // namespace platform
