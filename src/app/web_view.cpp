#include "app/web_view.h"

CWebView::CWebView(QWidget* parent) : QTextBrowser(parent)
{
    // Links leave for the desktop's browser; the pane itself only ever shows local pages.
    setOpenExternalLinks(true);
}

void CWebView::OnInitialUpdate()
{
    clearHistory();
    setSource(address_);
}
