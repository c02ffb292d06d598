// The shared base of the skin controls, on a window that records what its controls tell it.
#include "runtime/controls/skin_control.h"

#include "runtime/draw/image.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <vector>

using namespace runtime;

namespace {

// Stands in for the skin window as the parent of the control under test. It gives fixed answers to
// the control's questions and stores what it is told, so a test can compare the record afterwards.
class RecordingWindow : public QWidget, public ISkinWindow {
public:
    // Picks the axis by which; any value other than kResizingPointX yields y.
    int GetResizingPoint(int which, QWidget*) const override { return which == kResizingPointX ? point.x() : point.y(); }
    bool CrossesResizingPoint(const QRect&) const override { return false; }
    bool CanMoveChild(QWidget*) override { return true; }
    void ChildMouse(int id, int message, QPoint pos) override { reports.push_back({id, message, pos}); }
    // The return value decides who draws: true means the window has taken the drawing over, false
    // leaves it to the control. The record is copied so that its fields can be read after the
    // paint has ended.
    bool DrawChild(int id, DrawItemRecord& record) override
    {
        offered.push_back(id);
        offeredRecord = record;
        return drawsChildren;
    }

    struct Report {
        int id, message;
        QPoint pos;
        // Needed to compare whole vectors of reports with EXPECT_EQ.
        bool operator==(const Report&) const = default;
    };
    QPoint point{0, 0};
    bool drawsChildren = false;
    std::vector<Report> reports;
    std::vector<int> offered;
    DrawItemRecord offeredRecord;
};

// Draws its one image as the background, and counts its own drawing.
template <class QtBase>
class Probe : public SkinControl<QtBase> {
public:
    // The behaviour bits decide what the base handles and reports, and a drawType of 0 means the
    // window is not asked to draw. The id 77 is what the tests expect back in each report.
    Probe(unsigned behaviour, int drawType, QWidget* parent) : SkinControl<QtBase>(parent)
    {
        this->InitSkin("Probe", behaviour);
        this->SetDrawItemType(drawType);
        SetControlId(this, 77);
    }
    // Owned by the probe and null until a test sets it; tests that only count drawings leave it
    // null.
    draw::ImagePtr image;
    int drawn = 0;

protected:
    void DrawSkin(const DrawItemRecord& record) override
    {
        // Counted before drawing, so a paint without an image counts as well.
        ++drawn;
        this->DrawBackground(*record.hDC, image.get());
    }
};

QImage Rendered(QWidget* w)
{
    QImage image(w->size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents. Starting from transparent lets a test read alpha 0 as
    // "nothing was drawn here".
    image.fill(Qt::transparent);
    // Without the palette's background, so that what the control leaves undrawn shows.
    w->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

TEST(SkinControl, ReportsEveryMouseMessageWithItsIdAndPosition)
{
    RecordingWindow window;
    window.resize(200, 100);
    auto* probe = new Probe<QWidget>(kSkinReportMouse, 0, &window);
    probe->setGeometry(10, 10, 50, 30);
    QTest::mousePress(probe, Qt::LeftButton, {}, {5, 6});
    QTest::mouseRelease(probe, Qt::LeftButton, {}, {5, 6});
    QTest::mouseDClick(probe, Qt::RightButton, {}, {7, 8});
    QTest::mousePress(probe, Qt::MiddleButton, {}, {1, 2});
    // Built by hand and sent directly, so the result depends neither on the real cursor nor on the
    // window being shown, and the position is exactly the one given.
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 4), probe->mapToGlobal(QPointF(3, 4)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(probe, &move);
    QWheelEvent wheel(QPointF(9, 9), probe->mapToGlobal(QPointF(9, 9)), {}, {0, 120}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(probe, &wheel);

    using R = RecordingWindow::Report;
    // Compared as a whole, so order matters and an additional or repeated report fails the test as
    // well.
    const std::vector<R> expected = {
        {77, WM_LBUTTONDOWN, {5, 6}},  {77, WM_LBUTTONUP, {5, 6}},
        {77, WM_RBUTTONDBLCLK, {7, 8}}, {77, WM_MBUTTONDOWN, {1, 2}},
        {77, WM_MOUSEMOVE, {3, 4}},
        {77, WM_MOUSEWHEEL, {9, 9}},
    };
    EXPECT_EQ(window.reports, expected);    // No button may stay down for the tests after this one (the double click leaves its
    // button down in QTest's state): their presses would carry it.
    QTest::mouseRelease(probe, Qt::MiddleButton, {}, {1, 2});
    QTest::mouseRelease(probe, Qt::RightButton, {}, {7, 8});
}

TEST(SkinControl, WithoutTheReportBitTheWindowHearsNothing)
{
    RecordingWindow window;
    // Hover handling is on, which shows that reporting depends on its own bit and not on the
    // control handling the mouse at all.
    auto* probe = new Probe<QWidget>(kSkinHover, 0, &window);
    probe->setGeometry(0, 0, 20, 20);
    QTest::mouseClick(probe, Qt::LeftButton, {}, {5, 5});
    EXPECT_TRUE(window.reports.empty());
}

TEST(SkinControl, AScrollAreaReportsWhatLandsOnItsViewportInItsOwnCoordinates)
{
    RecordingWindow window;
    auto* probe = new Probe<QPlainTextEdit>(kSkinReportMouse, 0, &window);
    probe->setGeometry(0, 0, 120, 80);
    // The frame and viewport are laid out when the window is shown; before that the viewport's
    // position may not be final.
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QPoint viewportAt = probe->viewport()->pos();
    // With a viewport at the origin, its coordinates and the control's would be equal and the test
    // would prove nothing.
    ASSERT_NE(viewportAt, QPoint());
    QTest::mousePress(probe->viewport(), Qt::LeftButton, {}, {4, 5});
    ASSERT_FALSE(window.reports.empty());
    // The press lands on the inner viewport, yet the position is counted from the control's
    // corner: a viewport at (1, 1) would turn (4, 5) into (5, 6).
    EXPECT_EQ(window.reports.front(), (RecordingWindow::Report{77, WM_LBUTTONDOWN, viewportAt + QPoint(4, 5)}));
    QTest::mouseRelease(probe->viewport(), Qt::LeftButton, {}, {4, 5});
}

TEST(SkinControl, TheWindowIsOfferedTheDrawingFirstAndMayTakeIt)
{
    RecordingWindow window;
    window.resize(100, 100);
    auto* probe = new Probe<QWidget>(0, ODT_BUTTON, &window);
    probe->setGeometry(10, 10, 20, 10);
    QImage red(20, 10, QImage::Format_RGB32);
    red.fill(Qt::red);
    // Red would show if the control drew in spite of the window's answer, so a transparent pixel
    // proves that it did not.
    probe->image = std::make_unique<draw::Image>(red);

    window.drawsChildren = true;
    QImage shown = Rendered(probe);
    EXPECT_EQ(probe->drawn, 0);
    EXPECT_EQ(qAlpha(shown.pixel(5, 5)), 0) << "the window drew nothing, so nothing shows";
    // One paint makes one offer. This is fatal because the record checked below is meaningless
    // without it.
    ASSERT_EQ(window.offered, std::vector<int>{77});
    EXPECT_EQ(window.offeredRecord.CtlType, ODT_BUTTON);
    EXPECT_EQ(window.offeredRecord.CtlID, 77);
    EXPECT_EQ(window.offeredRecord.hwndItem, probe);
    // The rectangle is in the control's own coordinates and starts at 0, 0 although the control
    // sits at 10, 10 in the window.
    EXPECT_EQ(window.offeredRecord.rcItem, QRect(0, 0, 20, 10));

    window.drawsChildren = false;
    shown = Rendered(probe);
    EXPECT_EQ(probe->drawn, 1);
    EXPECT_EQ(QColor(shown.pixel(5, 5)), QColor(Qt::red));
}

TEST(SkinControl, WithoutADrawItemTypeTheWindowIsNotAsked)
{
    RecordingWindow window;
    auto* probe = new Probe<QWidget>(0, 0, &window);
    probe->resize(10, 10);
    // The window would accept the drawing if asked, so the control's own count of 1 shows that it
    // was not.
    window.drawsChildren = true;
    Rendered(probe);
    EXPECT_TRUE(window.offered.empty());
    EXPECT_EQ(probe->drawn, 1);
}

TEST(SkinControl, StretchModeStretchesAroundTheWindowsPointAsSeenFromTheControl)
{
    RecordingWindow window;
    window.resize(200, 100);
    auto* probe = new Probe<QWidget>(0, 0, &window);
    probe->setGeometry(40, 0, 20, 10);  // twice the image's width
    // Left half red, right half green; the window's resizing point lies on column 5.
    QImage art(10, 10, QImage::Format_RGB32);
    art.fill(Qt::red);
    for (int y = 0; y < 10; ++y)
        for (int x = 5; x < 10; ++x)
            art.setPixel(x, y, qRgb(0, 255, 0));
    probe->image = std::make_unique<draw::Image>(art);
    // The point is in window coordinates. Seen from a control at x = 40 it is 45 - 40 = 5, the
    // first green column.
    window.point = {45, 0};

    EXPECT_TRUE(probe->StretchMode()) << "on unless the creation says otherwise";
    QImage shown = Rendered(probe);
    EXPECT_EQ(QColor(shown.pixel(2, 5)), QColor(Qt::red));
    // The 10 missing pixels all come from column 5: columns 0 to 4 stay at 0 to 4, column 5 fills
    // 5 to 15, and columns 6 to 9 end up at 16 to 19.
    EXPECT_EQ(QColor(shown.pixel(12, 5)), QColor(0, 255, 0)) << "column 5 repeated";
    EXPECT_EQ(QColor(shown.pixel(18, 5)), QColor(0, 255, 0));

    probe->SetStretchMode(false);
    shown = Rendered(probe);
    EXPECT_EQ(QColor(shown.pixel(2, 5)), QColor(Qt::red));
    EXPECT_EQ(QColor(shown.pixel(7, 5)), QColor(0, 255, 0));
    // Only the first 10 of the 20 columns are covered, so x = 15 keeps the transparent fill.
    EXPECT_EQ(qAlpha(shown.pixel(15, 5)), 0) << "the image as it is, from its top-left";
}

}  // namespace

// A control destroyed inside its own event handling (a delayed delete, a click whose handler
// closes the window) is not touched afterwards; run under the address sanitizer this fails on
// any read of the freed control.
TEST(SkinControl, AControlDestroyedWhileHandlingAnEventIsNotTouchedAfterwards)
{
    RecordingWindow window;
    window.resize(100, 100);
    QPointer<QWidget> later = new Probe<QPushButton>(kSkinHover | kSkinPress, 0, &window);
    later->deleteLater();
    // Delivers the delayed delete at once, without an event loop, so the control dies inside its
    // own event function.
    QCoreApplication::sendPostedEvents(later, QEvent::DeferredDelete);
    EXPECT_TRUE(later.isNull());

    auto* button = new Probe<QPushButton>(kSkinHover | kSkinPress, 0, &window);
    button->setGeometry(0, 0, 40, 20);
    // Turns null when the button is destroyed, which lets the test check this without touching the
    // freed object.
    QPointer<QWidget> clicked = button;
    // The pressed signal is emitted while the press is still being handled, so the code that
    // called the handler returns into a control that no longer exists. The destructor also removes
    // the button from its parent, so the window does not delete it again.
    QObject::connect(button, &QPushButton::pressed, button, [button] { delete button; });
    QTest::mousePress(button, Qt::LeftButton, {}, {5, 5});
    EXPECT_TRUE(clicked.isNull());
}
