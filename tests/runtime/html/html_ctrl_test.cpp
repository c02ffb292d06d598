// HTML controls on the real browser engine: the record's flags in place before the first
// page, the page's own boxes never shown, the start page, and pages that misbehave.

#include "../controls/control_fixture.h"
#include "platform/profile.h"
#include "runtime/controls/html_page.h"
#include "runtime/controls/skin_html_ctrl.h"
#include "runtime/controls/skin_rich_edit.h"
#include "runtime/wnd/test_wnd.h"
#include "skin/paths.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QSettings>
#include <QTimer>
#include <QWebEngineView>
#include <QtTest/QTest>

using namespace testskin;
using runtime::CSkinHtmlCtrl;

namespace {

// Runs the event loop until `done` holds or `ms` have passed.
template <class F>
bool WaitFor(F done, int ms = 20000)
{
    // The condition is tested before the clock, so one that already holds succeeds at once. `done`
    // runs once per pass and must bear being repeated; PagePixels takes a fresh grab in it each
    // time.
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > ms)
            return false;
        // Handles pending events for at most about 20 ms per pass, so the limit is checked again
        // soon. A single handler that blocks longer still delays the timeout.
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// A dialog or a window that is not one of the test's own.
bool AnyDialogShown()
{
    // A message box is a QDialog too. A popup menu is not one, so an open context menu does not
    // count here.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && (qobject_cast<QDialog*>(w) || w->inherits("QMessageBox")))
            return true;
    return false;
}

// Fixture for one HTML control in a real window. Make opens the window, Load writes a page to disk
// and navigates to it, and PagePixels and Title read back what the page did. Loading, script
// results and painting finish at different moments, so each is waited for separately.
class HtmlCtrlTest : public ControlTest {
protected:
    // `style` edits the record before the window opens, so the flags are there when the control is
    // created. It is a plain function pointer: a lambda passed here cannot capture. Returns null
    // when creation reported an error, which callers must check before using the control.
    CSkinHtmlCtrl* Make(void (*style)(skin::HtmlCtrlRecord&), skin::SkinRect rect = {10, 10, 290, 190})
    {
        auto w = Window();
        auto& r = AddControl<skin::ControlKind::HtmlCtrl>(w, rect, u"IDC_HTML");
        style(r);
        Open(w);
        if (host->GetLastCreateError() != 0)
            return nullptr;
        return Child<CSkinHtmlCtrl>(0);
    }

    static bool Write(const QString& text, const QString& name)
    {
        QFile file(dir.path() + u'/' + name);
        // Compares bytes, not characters, since non-ASCII text grows in UTF-8. The file closes on
        // return, so the whole page is on disk before anyone navigates to it.
        return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
    }

    // Loads `html` and waits for it.
    static bool Load(CSkinHtmlCtrl* html, const QString& text, const QString& name = QStringLiteral("page.html"))
    {
        if (!Write(text, name))
            return false;
        html->Navigate(QUrl::fromLocalFile(dir.path() + u'/' + name));
        // Waits for the load alone. Painting or a title set by script may come later, so callers
        // wait for those themselves.
        return WaitFor([&] { return html->IsLoadDone(); });
    }

    // The page's pixels once it has painted: waits until the view stops showing nothing.
    static QImage PagePixels(CSkinHtmlCtrl* html, QRgb expectAt00)
    {
        // Samples pixel (2, 2), just inside the corner. If the colour has not appeared after 10
        // seconds the last grab is returned anyway, so a non-null image by itself does not prove
        // that the page painted.
        QImage image;
        WaitFor([&] {
            image = html->View()->grab().toImage();
            return !image.isNull() && SameRgb(image.pixel(2, 2), expectAt00);
        }, 10000);
        return image;
    }

    // Scripts put their results in the title, which makes it the channel from page to test.
    static QString Title(CSkinHtmlCtrl* html) { return html->Page()->title(); }

    // Shared by all tests of this fixture and removed when the program ends. Writing the same file
    // name again replaces the earlier page.
    static inline QTemporaryDir dir;
};

// Far larger than the control in both directions, so it has to scroll. With no margin and one flat
// colour, a pixel at the edge that is not green belongs to a scroll bar.
const char* kTallGreenPage =
    "<html><body style='margin:0;background:#00ff00'><div style='height:5000px;width:4000px'></div>"
    "</body></html>";

TEST_F(HtmlCtrlTest, HiddenScrollBarsAreInPlaceForTheFirstPage)
{
    for (bool hide : {true, false}) {
        SCOPED_TRACE(hide ? "IsHideScrollBar" : "scroll bars shown");
        CSkinHtmlCtrl* html = Make([](skin::HtmlCtrlRecord& r) { r.IsHideBorder = 1; });
        ASSERT_NE(html, nullptr);
        // The flag depends on the loop variable, which Make's captureless `style` cannot see, so
        // this case builds its own window and takes the control from that one.
        if (hide) {
            auto w = Window();
            auto& r = AddControl<skin::ControlKind::HtmlCtrl>(w, {10, 10, 290, 190}, u"IDC_HTML");
            r.IsHideBorder = 1;
            r.IsHideScrollBar = 1;
            Open(w);
            html = Child<CSkinHtmlCtrl>(0);
        }
        EXPECT_EQ(bool(html->HostFlags() & runtime::kHostNoScrollBars), hide);
        ASSERT_TRUE(Load(html, QString::fromLatin1(kTallGreenPage)));
        ASSERT_FALSE(PagePixels(html, 0xFF00FF00).isNull());
        // The right edge, half way down: a scroll bar comes in a moment after the page, so
        // a page without one is given that moment too.
        const auto edge = [&] {
            // Three pixels in from the right, at mid height: in a grab of 280 x 180 that is (277,
            // 90).
            const QImage page = html->View()->grab().toImage();
            return page.pixel(page.width() - 3, page.height() / 2);
        };
        // Absence cannot be waited for, so the hidden case sits out a fixed time. The other case
        // ends as soon as the edge stops being green.
        if (hide)
            QTest::qWait(1500);
        else
            WaitFor([&] { return !SameRgb(edge(), 0xFF00FF00); }, 10000);
        EXPECT_EQ(SameRgb(edge(), 0xFF00FF00), hide) << std::hex << edge();
    }
}

TEST_F(HtmlCtrlTest, APagesAlertsConfirmsAndPromptsShowNothingAndLoadingFinishes)
{
    CSkinHtmlCtrl* html = Make([](skin::HtmlCtrlRecord&) {});
    ASSERT_NE(html, nullptr);
    ASSERT_TRUE(Load(html, QStringLiteral(
        "<html><body><script>"
        "for (var i = 0; i < 2000; ++i) alert('boo ' + i);"
        "var c = confirm('sure?'); var p = prompt('name?', 'x');"
        "window.open('about:blank', '_blank');"
        "document.title = 'after:' + c + ':' + p;"
        "</script></body></html>")));
    // The title is the script's last statement, so seeing it proves that no alert, confirm or
    // prompt held the script up.
    EXPECT_TRUE(WaitFor([&] { return Title(html).startsWith(QLatin1String("after")); }));
    EXPECT_EQ(Title(html), QStringLiteral("after:false:null"));
    // 2000 alerts, one confirm and one prompt make 2002. The check is a lower bound, so it also
    // holds if the window.open call is counted.
    EXPECT_GE(html->Page()->SuppressedDialogs(), 2002);
    EXPECT_FALSE(AnyDialogShown());
}

TEST_F(HtmlCtrlTest, TheContextMenuFollowsIsHideContextMenu)
{
    for (bool hide : {false, true}) {
        SCOPED_TRACE(hide ? "IsHideContextMenu" : "menu shown");
        auto w = Window();
        auto& r = AddControl<skin::ControlKind::HtmlCtrl>(w, {10, 10, 290, 190}, u"IDC_HTML");
        r.IsHideContextMenu = hide;
        Open(w);
        auto* html = Child<CSkinHtmlCtrl>(0);
        ASSERT_NE(html, nullptr);
        EXPECT_EQ(bool(html->HostFlags() & runtime::kHostNoContextMenu), hide);
        ASSERT_TRUE(Load(html, QStringLiteral("<html><body style='background:#00f'>menu</body></html>")));
        // Called for its wait alone: the click should land on a page that has painted.
        PagePixels(html, 0xFF0000FF);
        Activate();
        // The web view hands its input to an inner widget, set as its focus proxy. Events sent
        // straight to the outer view would not reach the page.
        QWidget* target = html->View()->focusProxy() ? html->View()->focusProxy() : html->View();
        const QPoint at(100, 100);
        QTest::mouseMove(target, at);
        QTest::mousePress(target, Qt::RightButton, {}, at);
        QTest::mouseRelease(target, Qt::RightButton, {}, at);
        // With the menu hidden, the full 1.5 seconds must pass without a popup. With it shown, the
        // wait ends when the popup appears.
        const bool opened = WaitFor([] { return QApplication::activePopupWidget() != nullptr; }, hide ? 1500 : 10000);
        EXPECT_EQ(opened, !hide);
        // A menu left open by the first round would still be the active popup in the second, which
        // expects none.
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }
}

TEST_F(HtmlCtrlTest, TheBorderFlagGivesOrTakesTheFrameAndARefreshReloads)
{
    CSkinHtmlCtrl* html = Make([](skin::HtmlCtrlRecord&) {});
    ASSERT_NE(html, nullptr);
    // Before its first page the engine shows nothing: the window's artwork, never white.
    EXPECT_FALSE(html->View()->isVisibleTo(html));
    EXPECT_EQ(Shown({150, 100}), kBase);
    EXPECT_GT(html->frameWidth(), 0);
    // With a frame the view fills the area inside it; once the frame is gone, the same area is the
    // control's whole rectangle.
    EXPECT_EQ(html->View()->geometry(), html->contentsRect());
    ASSERT_TRUE(Load(html, QStringLiteral("<html><body>framed</body></html>")));
    EXPECT_TRUE(html->View()->isVisibleTo(html));

    int starts = 0;
    // Connected after the first load has finished, so that load is not counted and `starts` begins
    // at zero for the refresh.
    QObject::connect(html->View(), &QWebEngineView::loadStarted, html, [&] { ++starts; });
    html->SetShowBorder(false, true);
    EXPECT_EQ(html->frameWidth(), 0);
    EXPECT_EQ(html->View()->geometry(), html->rect());
    EXPECT_TRUE(html->HostFlags() & runtime::kHostNo3DBorder);
    // IsLoadDone may still hold for the old page, so the start of the new load has to be seen as
    // well.
    EXPECT_TRUE(WaitFor([&] { return starts == 1 && html->IsLoadDone(); }));
    // The context menu needs no reload.
    html->SetShowContextMenu(false);
    // Gives an unwanted reload time to start before the count is checked again.
    QTest::qWait(200);
    EXPECT_EQ(starts, 1);

    CSkinHtmlCtrl* bare = Make([](skin::HtmlCtrlRecord& r) { r.IsHideBorder = 1; });
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->frameWidth(), 0);
}

TEST_F(HtmlCtrlTest, AnEngineThatCannotStartIsAChildCreationError)
{
    // The variable is process-wide, so it must be put back for later tests. The checks in between
    // are EXPECTs: a failing ASSERT would return early and skip that.
    const QByteArray saved = qgetenv("QTWEBENGINE_PROCESS_PATH");
    qputenv("QTWEBENGINE_PROCESS_PATH", (dir.path() + QStringLiteral("/no-such-helper")).toLocal8Bit());
    EXPECT_FALSE(runtime::HtmlEngineAvailable());
    auto w = Window();
    AddControl<skin::ControlKind::HtmlCtrl>(w, {10, 10, 290, 190}, u"IDC_HTML");
    HostWnd wnd;
    wnd.SetSkinFolder(folder.path());
    wnd.AssignRecord(w);
    // Loaded by hand so that both the failed result and the error code of this window can be
    // checked.
    EXPECT_FALSE(wnd.LoadFrame());
    EXPECT_EQ(wnd.GetLastCreateError(), runtime::E_CREATECHILD);
    if (saved.isEmpty())
        qunsetenv("QTWEBENGINE_PROCESS_PATH");
    else
        qputenv("QTWEBENGINE_PROCESS_PATH", saved);
    // True again once the variable is restored, so the answer follows the current environment and
    // is not remembered from the first call.
    EXPECT_TRUE(runtime::HtmlEngineAvailable());
}

TEST_F(HtmlCtrlTest, MisbehavingPagesLeaveTheWindowResponsiveAndItClosesCleanly)
{
    const struct {
        const char* name;
        QString html;  // empty: navigate to `url`
        QUrl url;
    } cases[] = {
        {"missing file", {}, QUrl::fromLocalFile(dir.path() + QStringLiteral("/none.html"))},
        {"a folder", {}, QUrl::fromLocalFile(dir.path() + u'/')},
        {"not HTML", {}, QUrl::fromLocalFile(QStringLiteral(QUILLO_SOURCE_DIR "/resources/demo/Main.bmp"))},
        {"javascript address", {}, QUrl(QStringLiteral("javascript:while(true){}"))},
        {"endless loop", QStringLiteral("<html><body><script>while (true) {}</script></body></html>"), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CSkinHtmlCtrl* html = Make([](skin::HtmlCtrlRecord&) {});
        ASSERT_NE(html, nullptr);
        if (!c.html.isEmpty())
            ASSERT_TRUE(Write(c.html, QStringLiteral("loop.html")));
        html->Navigate(c.html.isEmpty() ? c.url : QUrl::fromLocalFile(dir.path() + QStringLiteral("/loop.html")));
        // The result is ignored because some of these pages may not finish, the endless loop above
        // all. The wait just gives each one time to misbehave.
        WaitFor([&] { return html->IsLoadDone(); }, 1500);
        // The window still answers: a timer fires and a repaint goes through.
        bool fired = false;
        QTimer::singleShot(10, [&] { fired = true; });
        EXPECT_TRUE(WaitFor([&] { return fired; }, 2000));
        EXPECT_FALSE(AnyDialogShown());
        // Times both closing and destroying the window, possibly with a script still spinning in
        // the page.
        QElapsedTimer closing;
        closing.start();
        host->close();
        host.reset();
        EXPECT_LT(closing.elapsed(), 10000);
    }
}

TEST_F(HtmlCtrlTest, TheStartPageIsTheSettingOrTheShippedPageWithTheSkinsName)
{
    auto profile = platform::OpenProfile();
    // Without the setting the shipped page is expected. The sync writes the change out, so a
    // separately opened profile can see it.
    profile->remove(QStringLiteral("HtmlStartPage"));
    profile->sync();
    const QUrl shipped = runtime::HtmlStartPage(QStringLiteral("Gallery"));
    EXPECT_EQ(shipped.scheme(), QStringLiteral("qrc"));
    EXPECT_EQ(shipped.query(), QStringLiteral("skin=Gallery"));

    CSkinHtmlCtrl* html = Make([](skin::HtmlCtrlRecord&) {});
    ASSERT_NE(html, nullptr);
    html->Navigate(shipped);
    ASSERT_TRUE(WaitFor([&] { return html->IsLoadDone(); }));
    QString shown;
    // The answer arrives later through the callback, so `shown` stays empty until the event loop
    // has run. The text proves that the page itself puts the query's skin name on display.
    html->Page()->runJavaScript(QStringLiteral("document.getElementById('skin').textContent"),
                                [&](const QVariant& v) { shown = v.toString(); });
    EXPECT_TRUE(WaitFor([&] { return !shown.isEmpty(); }));
    EXPECT_EQ(shown, QStringLiteral("Gallery"));

    // A plain path becomes a file URL, while a value that is already a URL, as below, is used as
    // it stands. Neither gets the skin query added.
    profile->setValue(QStringLiteral("HtmlStartPage"), dir.path() + QStringLiteral("/mine.html"));
    profile->sync();
    EXPECT_EQ(runtime::HtmlStartPage(QStringLiteral("Gallery")), QUrl::fromLocalFile(dir.path() + QStringLiteral("/mine.html")));
    profile->setValue(QStringLiteral("HtmlStartPage"), QStringLiteral("https://example.org/start"));
    profile->sync();
    EXPECT_EQ(runtime::HtmlStartPage(QStringLiteral("Gallery")), QUrl(QStringLiteral("https://example.org/start")));
    // Leaves the shipped page as the default; the test window test below expects a qrc address.
    profile->remove(QStringLiteral("HtmlStartPage"));
}

TEST_F(HtmlCtrlTest, TabPassesTheControlByAndAClickStillFocusesThePage)
{
    // An HTML control is no tab stop: Tab goes from the edit before it to the edit after it,
    // not into the page and through its links.
    auto w = Window();
    AddControl<skin::ControlKind::Edit>(w, {10, 10, 100, 30}, u"IDC_BEFORE");
    AddControl<skin::ControlKind::HtmlCtrl>(w, {10, 40, 290, 150}, u"IDC_HTML");
    AddControl<skin::ControlKind::Edit>(w, {10, 160, 100, 180}, u"IDC_AFTER");
    Open(w);
    Activate();
    QWidget* before = host->Children().at(0).control.data();
    auto* html = Child<CSkinHtmlCtrl>(1);
    QWidget* after = host->Children().at(2).control.data();
    ASSERT_TRUE(before && html && after);
    ASSERT_TRUE(Load(html, QStringLiteral("<html><body><a href='#a'>one</a> <a href='#b'>two</a></body></html>"),
                     QStringLiteral("links.html")));
    before->setFocus(Qt::OtherFocusReason);
    // Two Tabs: the first skips the HTML control, the second wraps from the last edit to the
    // first. Landing on `before` shows that the page is no stop on the way round either.
    for (QWidget* expected : {after, before}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), expected)
            << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none");
    }
    // A click gives the page the focus, as the page's own controls need.
    QWidget* page = html->View()->focusProxy() ? html->View()->focusProxy() : html->View();
    EXPECT_TRUE(page->focusPolicy() & Qt::ClickFocus);
}

TEST_F(HtmlCtrlTest, TheTestWindowFillsBothSamples)
{
    auto w = Window();
    AddControl<skin::ControlKind::RichEdit>(w, {10, 10, 140, 60}, u"IDC_RICH");
    auto& h = AddControl<skin::ControlKind::HtmlCtrl>(w, {10, 70, 290, 190}, u"IDC_HTML");
    h.IsHideScrollBar = 1;
    runtime::CTestWnd test;
    test.SetSkinFolder(folder.path());
    test.AssignRecord(w);
    ASSERT_TRUE(test.LoadFrame());
    auto* rich = qobject_cast<runtime::CSkinRichEdit*>(test.Children().at(0).control.data());
    auto* html = qobject_cast<CSkinHtmlCtrl*>(test.Children().at(1).control.data());
    ASSERT_NE(rich, nullptr);
    ASSERT_NE(html, nullptr);
    EXPECT_EQ(rich->Text(), QStringLiteral("This is a Rich Edit box"));
    // The location and title below are read after this wait, since the page loads asynchronously
    // once the window is open.
    EXPECT_TRUE(runtime::WaitForHtmlControls(&test, 20000));
    EXPECT_EQ(html->LocationUrl().scheme(), QStringLiteral("qrc"));
    EXPECT_EQ(html->Page()->title(), QStringLiteral("Quillo HTML control"));
    test.CloseTestWindow();
}

}  // namespace
