#pragma once
// The HTML control of a skin: a real browser engine in a frame of ours. The record decides,
// before the first page loads, whether the page gets its border, its scroll bars and the
// engine's context menu; the page's own boxes are never shown (HtmlPage).

#include "runtime/controls/control_factory.h"
#include "runtime/controls/skm.h"

#include <QFrame>
#include <QString>
#include <QUrl>

class QWebEngineView;

namespace runtime {

class HtmlPage;

// The host flags of a page, as the embedded browser's host reports them.
constexpr int kHostNoContextMenu = 0x2;
constexpr int kHostNo3DBorder = 0x4;
constexpr int kHostNoScrollBars = 0x8;

class CSkinHtmlCtrl : public QFrame {
    Q_OBJECT
public:
    explicit CSkinHtmlCtrl(QWidget* parent = nullptr);
    ~CSkinHtmlCtrl() override;

    // The border and the scroll bars are read by the page as it loads: with `refresh` the
    // current address is loaded again so that a change shows at once.
    void SetShowBorder(bool show, bool refresh);
    void SetShowScrollBar(bool show, bool refresh);
    // The context menu is asked for at every right click, so it needs no reload.
    void SetShowContextMenu(bool show);
    int HostFlags() const { return hostFlags_; }

    void Navigate(const QUrl& url);
    QUrl LocationUrl() const;

    QWebEngineView* View() const { return view_; }
    HtmlPage* Page() const { return page_; }
    // Whether the last navigation has finished loading (successfully or not).
    bool IsLoadDone() const { return loadDone_; }

signals:
    void LoadDone(bool ok);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The widgets the engine puts into the view take the focus when clicked, never by Tab.
    void KeepViewOffTabChain();
    // The view fills the frame's inside.
    void PlaceView();
    void SetHostFlag(int flag, bool on);

    QWebEngineView* view_ = nullptr;
    HtmlPage* page_ = nullptr;
    int hostFlags_ = 0;
    bool loadDone_ = false;
};

// Before the QApplication is made, in every program that can show an HTML control: the
// engine shares its graphics contexts with the application, and runs without Chromium's
// sandbox when the process runs as root (Chromium refuses to start its sandbox as root).
void PrepareHtmlControls();
// Whether the browser engine can start here (its helper process is present).
bool HtmlEngineAvailable();

// The page the test window shows in HTML controls: the profile's "HtmlStartPage" when set
// (a URL, or a file path), else the page shipped with the program, told the skin's name.
QUrl HtmlStartPage(const QString& skinName);
// The shipped page's address, without the skin's name.
QUrl DefaultHtmlStartPage();

// Runs the event loop until every HTML control under `root` has finished loading, or until
// `timeoutMs` has passed; true when all finished.
bool WaitForHtmlControls(QWidget* root, int timeoutMs);

QWidget* CreateSkinHtmlCtrl(const skin::ControlRecord& record, const CreateContext& ctx);

}  // namespace runtime
