#include "runtime/controls/skin_html_ctrl.h"

#include "runtime/controls/control_support.h"
#include "runtime/controls/html_page.h"
#include "runtime/controls/skin_control.h"
#include "platform/profile.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QSettings>
#include <QUrlQuery>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <unistd.h>

// Q_INIT_RESOURCE declares an outside function and so cannot be used inside a namespace, which is
// why this wrapper stands before runtime is opened.
static void InitHtmlResources() { Q_INIT_RESOURCE(html); }

namespace runtime {

namespace {

// Extra time WaitForHtmlControls gives the engine to paint once the loads have ended.
constexpr int kHtmlFrameSettleMs = 400;

// Chromium will not run its sandbox as root; only then is it turned off.
void DisableSandboxWhenRoot()
{
    if (geteuid() != 0)
        return;
    // A variable that is already set is left alone whatever its value, and so are flags that
    // already turn the sandbox off.
    if (qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        return;
    if (qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS").contains(QLatin1String("--no-sandbox")))
        return;
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

}  // namespace

CSkinHtmlCtrl::CSkinHtmlCtrl(QWidget* parent) : QFrame(parent)
{
    SetWindowClass(this, "HtmlView");
    view_ = new QWebEngineView(this);
    page_ = new HtmlPage(view_);
    view_->setPage(page_);
    // Until its first page has loaded the view stays hidden and the window's artwork shows
    // there, so the engine's white never flashes over the skin.
    view_->hide();
    PlaceView();
    setFocusProxy(view_);
    // The control is no tab stop, so Tab passes it by instead of walking through the page's
    // links; the engine makes the widget that takes its focus later, so it is watched for.
    view_->installEventFilter(this);
    KeepViewOffTabChain();
    connect(view_, &QWebEngineView::loadStarted, this, [this] { loadDone_ = false; });
    connect(view_, &QWebEngineView::loadFinished, this, [this](bool ok) {
        loadDone_ = true;
        view_->show();
        emit LoadDone(ok);
    });
    // A render process that dies leaves an empty pane, not a window waiting forever.
    connect(page_, &QWebEnginePage::renderProcessTerminated, this, [this] {
        loadDone_ = true;
        view_->show();
        emit LoadDone(false);
    });
    SetShowBorder(true, false);
    SetShowScrollBar(true, false);
    SetShowContextMenu(true);
}

CSkinHtmlCtrl::~CSkinHtmlCtrl() = default;

void CSkinHtmlCtrl::PlaceView() { view_->setGeometry(contentsRect()); }

void CSkinHtmlCtrl::KeepViewOffTabChain()
{
    const auto keep = [](QWidget* w) {
        if (w->focusPolicy() & Qt::TabFocus)
            w->setFocusPolicy(Qt::FocusPolicy(w->focusPolicy() & ~Qt::TabFocus));
    };
    keep(view_);
    for (QWidget* w : view_->findChildren<QWidget*>())
        keep(w);
}

bool CSkinHtmlCtrl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == view_ && (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildPolished))
        KeepViewOffTabChain();
    return QFrame::eventFilter(watched, event);
}

void CSkinHtmlCtrl::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    PlaceView();
}

// The flags are worded as "no", so callers pass the opposite of "show". Hiding border and scroll
// bars gives 0x4 | 0x8 = 0xC; showing the border again leaves 0x8.
void CSkinHtmlCtrl::SetHostFlag(int flag, bool on)
{
    hostFlags_ = on ? (hostFlags_ | flag) : (hostFlags_ & ~flag);
}

void CSkinHtmlCtrl::SetShowBorder(bool show, bool refresh)
{
    SetHostFlag(kHostNo3DBorder, !show);
    if (show) {
        setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        setLineWidth(2);
    } else {
        setFrameStyle(QFrame::NoFrame);
    }
    // A new frame style changes the inner rectangle without a resize event, so the view has to be
    // placed again here.
    PlaceView();
    // Before the first navigation the address is empty and therefore not valid, and the reload is
    // skipped.
    if (refresh && LocationUrl().isValid())
        Navigate(LocationUrl());
}

void CSkinHtmlCtrl::SetShowScrollBar(bool show, bool refresh)
{
    SetHostFlag(kHostNoScrollBars, !show);
    page_->settings()->setAttribute(QWebEngineSettings::ShowScrollBars, show);
    if (refresh && LocationUrl().isValid())
        Navigate(LocationUrl());
}

void CSkinHtmlCtrl::SetShowContextMenu(bool show)
{
    SetHostFlag(kHostNoContextMenu, !show);
    view_->setContextMenuPolicy(show ? Qt::DefaultContextMenu : Qt::NoContextMenu);
}

void CSkinHtmlCtrl::Navigate(const QUrl& url)
{
    // Cleared here and not left to loadStarted, which may come later: a wait begun right after
    // this call would otherwise take the previous page's result for the new one.
    loadDone_ = false;
    view_->load(url);
}

QUrl CSkinHtmlCtrl::LocationUrl() const { return view_->url(); }

// Qt reads the context-sharing attribute when the application object is built, so it is set only
// while there is none. Logging rules given in the environment are kept.
void PrepareHtmlControls()
{
    DisableSandboxWhenRoot();
    // The engine reports its graphics set-up on every start; a skinned window has no use for it.
    if (!qEnvironmentVariableIsSet("QT_LOGGING_RULES"))
        QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
    if (!QCoreApplication::instance())
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

// The helper is looked for where QTWEBENGINE_PROCESS_PATH points, or else in Qt's own directory
// for library executables. Without a QApplication the answer is false, as the view is a widget.
bool HtmlEngineAvailable()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return false;
    QString process = qEnvironmentVariable("QTWEBENGINE_PROCESS_PATH");
    if (process.isEmpty())
        process = QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + QStringLiteral("/QtWebEngineProcess");
    const QFileInfo info(process);
    return info.isFile() && info.isExecutable();
}

QUrl DefaultHtmlStartPage()
{
    // The resources have to be registered before the qrc address can be loaded; repeating the call
    // does no harm.
    InitHtmlResources();
    return QUrl(QStringLiteral("qrc:/html/start.html"));
}

QUrl HtmlStartPage(const QString& skinName)
{
    const auto profile = platform::OpenProfile();
    const QString setting = profile->value(QStringLiteral("HtmlStartPage")).toString().trimmed();
    if (!setting.isEmpty()) {
        // A relative path is resolved against the current directory. A setting that gives no valid
        // address falls through to the shipped page.
        const QUrl url = QUrl::fromUserInput(setting, QDir::currentPath(), QUrl::AssumeLocalFile);
        if (url.isValid())
            return url;
    }
    QUrl url = DefaultHtmlStartPage();
    // For a skin called "Blue" the address becomes qrc:/html/start.html?skin=Blue. A page taken
    // from the profile is not told the name.
    if (!skinName.isEmpty()) {
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("skin"), skinName);
        url.setQuery(query);
    }
    return url;
}

// A control that was never sent to a page counts as unfinished and makes the wait run into its
// timeout. With no controls at all the result is true at once. The settling time comes on top of
// timeoutMs.
bool WaitForHtmlControls(QWidget* root, int timeoutMs)
{
    const auto controls = root->findChildren<CSkinHtmlCtrl*>();
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        bool all = true;
        for (auto* html : controls)
            all = all && html->IsLoadDone();
        // Tested before the deadline, so a timeout of 0 still succeeds when everything is already
        // loaded.
        if (all)
            break;
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    // A loaded page reaches the screen a few frames later.
    if (!controls.isEmpty()) {
        const QDeadlineTimer frames(kHtmlFrameSettleMs);
        while (!frames.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Returns null without a parent or a usable engine, so the caller has to cope with getting no
// control. The record must really be an HtmlCtrlRecord, as the cast does not check it.
QWidget* CreateSkinHtmlCtrl(const skin::ControlRecord& record, const CreateContext& ctx)
{
    if (!ctx.parent)
        return nullptr;
    DisableSandboxWhenRoot();
    if (!HtmlEngineAvailable())
        return nullptr;
    const auto& r = static_cast<const skin::HtmlCtrlRecord&>(record);
    auto* html = MakeSkinControl<CSkinHtmlCtrl>(r, ctx, false);
    // In place before the first page is loaded, so that page already has them.
    html->SetShowBorder(!r.IsHideBorder, false);
    html->SetShowScrollBar(!r.IsHideScrollBar, false);
    html->SetShowContextMenu(!r.IsHideContextMenu);
    return html;
}

}  // namespace runtime
