#pragma once
// CWebView: the web page pane under the window tree. It shows the start page each time the
// views are initialised; the page is local (no network).

#include <QTextBrowser>
#include <QUrl>

class CWebView : public QTextBrowser {
    Q_OBJECT
public:
    // The start page shipped with the program.
    static inline const QUrl kDefaultAddress{QStringLiteral("qrc:/start/Count.htm")};

    explicit CWebView(QWidget* parent = nullptr);

    // The page shown at every initial update.
    const QUrl& Address() const { return address_; }
    void SetAddress(const QUrl& address) { address_ = address; }

    // Navigates to the address.
    void OnInitialUpdate();

private:
    QUrl address_ = kDefaultAddress;
};
