// The watch view and the design canvas: the background at natural size on the editor colour,
// the resizing guides, the enlarge-to-view rule, the scroll sizes, the wheel and the status text.

#include "shell_fixture.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

using namespace shelltest;

namespace {

const QColor kBack(247, 247, 247);
const QColor kImage(0, 128, 0);
const QColor kGuide(255, 0, 255);

}  // namespace

class CanvasTest : public ShellTest {
protected:
    // A skin with one window whose 120 x 80 background is green.
    void OpenWindow(const QString& extraKeys, int width = 120, int height = 80)
    {
        WriteImage(Path("bk.bmp"), width, height, kImage);
        WriteSkin(Path("a.ui"), WindowSection("IDW_MAIN", "BkN=bk.bmp\n" + extraKeys));
        Open(Path("a.ui"));
        ShowWindow("IDW_MAIN");
        canvas = watch->CurrentCanvas();
        ASSERT_NE(canvas, nullptr);
    }
    QImage Render() { return canvas->grab().toImage(); }

    CDesignCanvas* canvas = nullptr;
};

TEST_F(CanvasTest, ABackgroundSmallerThanThePaneIsDrawnAtItsSizeOnTheEditorColour)
{
    OpenWindow(QString());
    const QSize view = watch->viewport()->size();
    // Enlarged to cover the view, at the top-left.
    EXPECT_EQ(canvas->geometry(), QRect(QPoint(0, 0), view));
    EXPECT_EQ(watch->ScrollSizes(), QSize(120, 80)) << "scroll sizes are the canvas's size before enlarging";
    const QImage image = Render();
    EXPECT_EQ(image.pixelColor(0, 0), kImage);
    EXPECT_EQ(image.pixelColor(119, 79), kImage);
    EXPECT_EQ(image.pixelColor(120, 10), kBack);
    EXPECT_EQ(image.pixelColor(10, 80), kBack);
    EXPECT_EQ(image.pixelColor(view.width() - 1, view.height() - 1), kBack);
    EXPECT_TRUE(frame->bar->isVisible()) << "the controls bar shows while a canvas is shown";

    // The editor colour is read at every paint.
    frame->backColor = skin::MakeColour(10, 20, 30);
    EXPECT_EQ(Render().pixelColor(200, 200), QColor(10, 20, 30));
}

TEST_F(CanvasTest, ABackgroundLargerThanThePaneScrolls)
{
    OpenWindow(QString(), 1600, 1500);
    ASSERT_LT(watch->viewport()->width(), 1600);
    EXPECT_EQ(canvas->size(), QSize(1600, 1500));
    EXPECT_EQ(watch->verticalScrollBar()->maximum(), 1500 - watch->viewport()->height());
    EXPECT_EQ(watch->horizontalScrollBar()->maximum(), 1600 - watch->viewport()->width());

    // One notch scrolls a page first, then the usual wheel step.
    const int page = watch->verticalScrollBar()->pageStep();
    QWheelEvent down(QPointF(10, 10), watch->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(watch->viewport(), &down);
    const int after = watch->verticalScrollBar()->value();
    EXPECT_GT(after, 0);
    EXPECT_GE(after, qMin(page, watch->verticalScrollBar()->maximum()));
    EXPECT_EQ(canvas->pos(), QPoint(0, -after)) << "the canvas moves with the scroll position";
}

TEST_F(CanvasTest, ResizingGuides)
{
    struct Case {
        const char* keys;
        QPoint expected[4];   // magenta pixels
        QPoint unexpected[2]; // pixels that keep the image colour
    } cases[] = {
        // Off: no guides even with a point.
        {"IsResizing=0\nResizingPtX=30\nResizingPtY=20", {}, {{30, 20}, {30, 0}}},
        // On: a horizontal line at y from 0 to the image width, a vertical one at x.
        {"IsResizing=1\nResizingPtX=30\nResizingPtY=20", {{0, 20}, {118, 20}, {30, 0}, {30, 78}}, {{1, 20}, {30, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        OpenWindow(QString::fromLatin1(c.keys));
        const QImage image = Render();
        for (const QPoint& p : c.expected)
            if (!p.isNull())
                EXPECT_EQ(image.pixelColor(p), kGuide) << p.x() << "," << p.y();
        for (const QPoint& p : c.unexpected)
            EXPECT_EQ(image.pixelColor(p), kImage) << p.x() << "," << p.y();
        // Nothing beyond the image's width and height.
        EXPECT_EQ(image.pixelColor(150, 20), kBack);
        EXPECT_EQ(image.pixelColor(30, 100), kBack);
    }
}

TEST_F(CanvasTest, GuidesOfAPointOutsideTheImageStillRunFromTheEdges)
{
    OpenWindow("IsResizing=1\nResizingPtX=200\nResizingPtY=40");
    const QImage image = Render();
    // The vertical line at x 200 lies outside the image but runs the image's height.
    EXPECT_EQ(image.pixelColor(200, 0), kGuide);
    EXPECT_EQ(image.pixelColor(200, 78), kGuide);
    EXPECT_EQ(image.pixelColor(200, 100), kBack);
    // The horizontal one runs the image's width only.
    EXPECT_EQ(image.pixelColor(0, 40), kGuide);
    EXPECT_EQ(image.pixelColor(130, 40), kBack);
}

TEST_F(CanvasTest, AWindowWithoutABackgroundIsTheEditorColourWithANoteAndRoomForItsControls)
{
    WriteSkin(Path("a.ui"), WindowSection("IDW_MAIN", "BkN=missing.bmp") +
                                ControlSection("IDW_MAIN_0", "PUSHBUTTON", "IDC_FAR", "500,380,560,404", "Caption=Far") +
                                WindowSection("IDW_NONE"));
    Open(Path("a.ui"));
    CDesignCanvas* c = CWndTreeView::CanvasOf(WindowItem("IDW_MAIN"));
    ASSERT_NE(c->Background(), nullptr) << "the failed image object is kept";
    EXPECT_FALSE(c->HasUsableBackground());
    EXPECT_EQ(c->size(), QSize(564, 408)) << "the far control fits, with its margin";
    CDesignCanvas* none = CWndTreeView::CanvasOf(WindowItem("IDW_NONE"));
    EXPECT_EQ(none->size(), QSize(400, 300)) << "at least a small window's size";
    EXPECT_FALSE(c->ReloadBackground());
    ShowWindow("IDW_MAIN");
    EXPECT_EQ(c->size(), c->size().expandedTo(watch->viewport()->size()));
    const QImage image = c->grab().toImage();
    EXPECT_EQ(image.pixelColor(image.width() - 1, image.height() - 1), kBack);
    EXPECT_EQ(image.pixelColor(0, 0), kBack);
    // The note: dark text in the first line, nothing below it.
    int dark = 0;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 300; ++x)
            dark += image.pixelColor(x, y).lightness() < 100;
    EXPECT_GT(dark, 50);
    for (int y = 40; y < 300; y += 3)
        for (int x = 0; x < 300; x += 3)
            ASSERT_EQ(image.pixelColor(x, y), kBack) << x << "," << y;
    ASSERT_NE(c->BackBuffer(), nullptr);
    EXPECT_EQ(c->BackgroundNote(), "The background image \"missing.bmp\" does not load from the skin's folder")
        << "an image is set, so the note names it instead of asking for one";
    EXPECT_EQ(none->BackgroundNote(), CDesignCanvas::kNoBackgroundNote);
}

TEST_F(CanvasTest, TheStatusTextIsTheSelectedItemsRectangle)
{
    WriteSkin(Path("a.ui"), WindowSection("IDW_MAIN") +
                                ControlSection("IDW_MAIN_0", "PUSHBUTTON", "IDC_A", "10,20,70,44") +
                                ControlSection("IDW_MAIN_1", "STATIC", "IDC_B", "5,6,25,16"));
    Open(Path("a.ui"));
    ShowWindow("IDW_MAIN");
    CDesignCanvas* c = watch->CurrentCanvas();
    c->SelectOnly(c->ItemAt(0));
    EXPECT_EQ(frame->position, "{10, 20, 70, 44} 60*24");
    EXPECT_TRUE(c->ItemAt(0)->IsSelected());
    c->SelectOnly(c->ItemAt(1));
    EXPECT_FALSE(c->ItemAt(0)->IsSelected());
    EXPECT_EQ(frame->position, "{5, 6, 25, 16} 20*10");
    c->SelectOnly(nullptr);
    EXPECT_EQ(frame->position, "");
}
