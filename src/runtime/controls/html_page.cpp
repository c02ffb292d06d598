#include "runtime/controls/html_page.h"

namespace runtime {

HtmlPage::HtmlPage(QObject* parent) : QWebEnginePage(parent)
{
    // Credentials and client certificates would need a dialog; unanswered requests are refused.
}

void HtmlPage::javaScriptAlert(const QUrl&, const QString&) { ++suppressed_; }

bool HtmlPage::javaScriptConfirm(const QUrl&, const QString&)
{
    ++suppressed_;
    return false;
}

bool HtmlPage::javaScriptPrompt(const QUrl&, const QString&, const QString&, QString*)
{
    ++suppressed_;
    return false;
}

// A skinned application's pane has no console; the page's messages go nowhere.
void HtmlPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int, const QString&) {}

QStringList HtmlPage::chooseFiles(FileSelectionMode, const QStringList&, const QStringList&)
{
    ++suppressed_;
    return {};
}

QWebEnginePage* HtmlPage::createWindow(WebWindowType) { return nullptr; }

}  // namespace runtime
