#pragma once
// The page of a skin's HTML control. The control shows the page and nothing of the engine's
// own: a page's alert, confirm and prompt boxes, its file choosers and the windows it tries to
// open are answered here without a word, as the host of an embedded browser answers them.

#include <QWebEnginePage>

namespace runtime {

class HtmlPage : public QWebEnginePage {
    Q_OBJECT
public:
    explicit HtmlPage(QObject* parent = nullptr);

    // How often the page asked for a box of its own (alert, confirm, prompt, file chooser).
    int SuppressedDialogs() const { return suppressed_; }

protected:
    void javaScriptAlert(const QUrl& origin, const QString& message) override;
    bool javaScriptConfirm(const QUrl& origin, const QString& message) override;
    bool javaScriptPrompt(const QUrl& origin, const QString& message, const QString& defaultValue,
                          QString* result) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
                                  int line, const QString& source) override;
    QStringList chooseFiles(FileSelectionMode mode, const QStringList& oldFiles,
                            const QStringList& acceptedMimeTypes) override;
    QWebEnginePage* createWindow(WebWindowType type) override;

private:
    int suppressed_ = 0;
};

}  // namespace runtime
