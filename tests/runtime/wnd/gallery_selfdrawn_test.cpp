// The gallery skin's controls in the test window: each shows the image of its state, read
// back from the files the skin ships.
#include "runtime/controls/control_support.h"
#include "runtime/controls/scroll_bar_ex.h"
#include "runtime/controls/skin_slider_ex.h"
#include "runtime/controls/thumbnail_view.h"
#include "runtime/wnd/test_wnd.h"

#include <QAbstractButton>

#include "skin/reader.h"
#include "skin_fixture.h"

using namespace runtime;
using namespace testskin;

namespace {

const QString kGallery = QStringLiteral(QUILLO_SOURCE_DIR "/resources/gallery/");

// Forces the alpha to 255, as Shown does, so that only colours are compared. For an image that
// can't be read it records a failure and returns 0, which can't equal a value from Shown because
// its alpha is 0.
QRgb FilePixel(const QString& name, QPoint at)
{
    const QImage image(kGallery + name);
    EXPECT_FALSE(image.isNull()) << name.toStdString();
    return image.isNull() ? 0 : image.pixel(at) | 0xFF000000u;
}

// Shows the gallery window at its designed size, so a pixel of the window lies at the same place
// in the window-sized Gallery_*.bmp files. The tests send mouse input to the window in its own
// coordinates, then compare a rendered pixel with the image file expected for that state.
class GallerySelfDrawnTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(skin::OpenSkinFile(U(kGallery + "Gallery.ui"), true), skin::kOpenOk);
        const skin::WindowRecord* record = skin::FindWindowRecord(u"IDW_GALLERY");
        ASSERT_NE(record, nullptr);
        wnd.AssignRecord(*record);
        ASSERT_TRUE(wnd.LoadFrame());
        wnd.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&wnd));
        // The pointer starts away from the tested controls, so they begin in their normal state.
        // The tests return to (601, 21) whenever a control has to lose its hot state.
        MoveTo(&wnd, {600, 20});
        MoveTo(&wnd, {601, 21});
    }
    void TearDown() override
    {
        // The window goes before the skin model is cleared, so it never stands over an emptied
        // model.
        wnd.DestroyWindow();
        skin::ClearSkinModel();
    }

    // Takes the first child with this window class. The result is null both when there is none and
    // when that child is not a T, so callers check it before use.
    template <class T> T* Find(const char* windowClass) const
    {
        for (const ChildEntry& entry : wnd.Children())
            if (WindowClassOf(entry.control) == QLatin1String(windowClass))
                return qobject_cast<T*>(entry.control.data());
        return nullptr;
    }

    // What the window shows at a point of a control.
    QRgb Shown(QWidget* control, QPoint local) const
    {
        // The whole window is rendered rather than the control alone, so artwork showing through a
        // control counts as well. The const_cast is needed because this method is const and Render
        // is given a non-const pointer.
        return Render(const_cast<CTestWnd*>(&wnd)).pixel(control->mapTo(&wnd, local)) | 0xFF000000u;
    }
    // The result serves both as a mouse position and as a place in the window-sized artwork.
    QPoint In(QWidget* control, QPoint local) const { return control->mapTo(&wnd, local); }

    CTestWnd wnd;
};

TEST_F(GallerySelfDrawnTest, ScrollBarShowsItsArrowAndThumbImagesByState)
{
    auto* bar = Find<CScrollBarEx>("ScrollBarEx");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetScrollInfo().nMax, 99) << "the test window gives the bar a range to try";
    const ScrollBarGeometry g = bar->Geometry();
    ASSERT_GT(g.thumbLength, 0);
    // The thumb point lies 4 pixels into the thumb, so it is read at x 4 of the thumb image
    // wherever the thumb stands. The arrow point is read from the background image at the bar's
    // own coordinates.
    const QPoint thumb(g.thumb.left() + 4, 8), arrow(7, 8);
    EXPECT_EQ(Shown(bar, thumb), FilePixel("ScrollThumb_N.png", {4, 8}));
    EXPECT_EQ(Shown(bar, arrow), FilePixel("ScrollBk_N.bmp", arrow));
    MoveTo(&wnd, In(bar, arrow));
    EXPECT_EQ(Shown(bar, arrow), FilePixel("ScrollBk_H.bmp", arrow));
    Press(&wnd, In(bar, arrow));
    EXPECT_EQ(Shown(bar, arrow), FilePixel("ScrollBk_S.bmp", arrow));
    Release(&wnd, In(bar, arrow));
    MoveTo(&wnd, In(bar, thumb));
    EXPECT_EQ(Shown(bar, thumb), FilePixel("ScrollThumb_H.png", {4, 8}));
    Press(&wnd, In(bar, thumb));
    EXPECT_EQ(Shown(bar, thumb), FilePixel("ScrollThumb_S.png", {4, 8}));
    // Dragging 40 pixels to the right with the button held must raise the position above 0.
    MoveTo(&wnd, In(bar, thumb + QPoint(40, 0)));
    EXPECT_GT(bar->GetScrollPos(), 0) << "the test window follows the drag";
    Release(&wnd, In(bar, thumb + QPoint(40, 0)));
    MoveTo(&wnd, {601, 21});
    bar->setEnabled(false);
    // The drag has moved the thumb, so its place is read again; the earlier point may no longer
    // lie on it.
    const QPoint moved(bar->Geometry().thumb.left() + 4, 8);
    EXPECT_EQ(Shown(bar, moved), FilePixel("ScrollThumb_D.png", {4, 8}));
    EXPECT_EQ(Shown(bar, arrow), FilePixel("ScrollBk_D.bmp", arrow));
}

TEST_F(GallerySelfDrawnTest, SliderShowsItsThumbImagesAndTheMarkedChannel)
{
    auto* slider = Find<CSkinSliderEx>("msctls_trackbar32ex");
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->GetPos(), 30) << "the sample position";
    const QRect t = slider->GetThumbRect();
    // An offset of (5, 4) into the thumb is the same pixel in each of the thumb images.
    const QPoint thumb = t.topLeft() + QPoint(5, 4);
    EXPECT_EQ(Shown(slider, thumb), FilePixel("SliderExThumb_N.png", {5, 4}));
    // Left of the thumb the channel is the highlight image, right of it the normal one.
    const QPoint marked(10, slider->height() / 2), plain(slider->width() - 10, slider->height() / 2);
    // The channel images are as large as the window, so they are read at window coordinates,
    // unlike the thumb images.
    EXPECT_EQ(Shown(slider, marked), FilePixel("Gallery_H.bmp", In(slider, marked)));
    EXPECT_EQ(Shown(slider, plain), FilePixel("Gallery_N.bmp", In(slider, plain)));
    MoveTo(&wnd, In(slider, thumb));
    EXPECT_EQ(Shown(slider, thumb), FilePixel("SliderExThumb_H.png", {5, 4}));
    Press(&wnd, In(slider, thumb));
    EXPECT_EQ(Shown(slider, thumb), FilePixel("SliderExThumb_S.png", {5, 4}));
    // Released where it was pressed, so the thumb has not been dragged and the point still lies on
    // it.
    Release(&wnd, In(slider, thumb));
    MoveTo(&wnd, {601, 21});
    slider->setEnabled(false);
    EXPECT_EQ(Shown(slider, thumb), FilePixel("SliderExThumb_D.png", {5, 4}));
    EXPECT_EQ(Shown(slider, plain), FilePixel("Gallery_D.bmp", In(slider, plain)));
}

TEST_F(GallerySelfDrawnTest, ThumbnailItemsShowTheirNormalHotAndSelectedBackgrounds)
{
    auto* view = Find<CSkinThumbnailView>("SysThumbnailView32");
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->GetItemCount(), 10);
    // Items are numbered from 0, so the last of the ten is Item_9.
    EXPECT_EQ(view->GetItemText(9), "Item_9");
    const QRect bk = view->Layout().NormalBkRect(0);
    // The same offset is used in the first item's background and in the image files, which hold
    // one item each.
    const QPoint picture = bk.topLeft() + QPoint(10, 6), inItem(10, 6);
    EXPECT_EQ(Shown(view, picture), FilePixel("ThumbItem_N.bmp", inItem));
    MoveTo(&wnd, In(view, picture));
    EXPECT_EQ(Shown(view, picture), FilePixel("ThumbItem_H.bmp", inItem));
    Press(&wnd, In(view, picture));
    Release(&wnd, In(view, picture));
    // The pointer is still over the item, so the selected image takes precedence over the hot one.
    EXPECT_EQ(Shown(view, picture), FilePixel("ThumbItem_S.bmp", inItem));
    EXPECT_TRUE(view->ScrollBar()->isVisible()) << "ten items need more than the view's two rows";
}

}  // namespace

// The push button's face is the window's artwork of each state; the check box and the radio
// button switch to their own checked images when clicked, by state.
TEST_F(GallerySelfDrawnTest, ButtonsShowTheWindowsStateImagesAndTheirCheckedImages)
{
    QWidget* push = nullptr;
    QWidget* check = nullptr;
    QWidget* radio = nullptr;
    for (const ChildEntry& entry : wnd.Children()) {
        // All three kinds share the window class "Button". They are told apart by behaviour: a
        // push button can't be checked, and of the two that can, the radio button is the
        // auto-exclusive one.
        if (WindowClassOf(entry.control) != QLatin1String("Button"))
            continue;
        auto* b = qobject_cast<QAbstractButton*>(entry.control.data());
        ASSERT_NE(b, nullptr);
        if (!b->isCheckable())
            push = b;
        else if (b->autoExclusive())
            radio = b;
        else
            check = b;
    }
    ASSERT_TRUE(push && check && radio);

    // A point on the face away from the caption.
    const QPoint face(4, push->height() / 2);
    const QPoint at = In(push, face);
    EXPECT_EQ(Shown(push, face), FilePixel("Gallery_N.bmp", at));
    MoveTo(&wnd, at);
    EXPECT_EQ(Shown(push, face), FilePixel("Gallery_H.bmp", at));
    Press(&wnd, at);
    EXPECT_EQ(Shown(push, face), FilePixel("Gallery_S.bmp", at));
    Release(&wnd, at);
    // The pointer is still over the button, so the disabled image must win over the hot one.
    push->setEnabled(false);
    EXPECT_EQ(Shown(push, face), FilePixel("Gallery_D.bmp", at));

    for (const auto& [button, stem] : {std::pair{check, QString("CheckOn")}, std::pair{radio, QString("RadioOn")}}) {
        SCOPED_TRACE(stem.toStdString());
        // The middle of the box, where the checked image differs from the window's.
        const QPoint box(8, button->height() / 2);
        const QPoint where = In(button, box);
        // If both images had the same colour at this point, the checks below could not tell a
        // checked box from an unchecked one. The checked image is read at the button's
        // coordinates, the artwork at the window's.
        ASSERT_NE(FilePixel(stem + "_N.bmp", box), FilePixel("Gallery_N.bmp", where));
        EXPECT_EQ(Shown(button, box), FilePixel("Gallery_N.bmp", where));
        MoveTo(&wnd, where);
        Press(&wnd, where);
        Release(&wnd, where);
        // The click checks the button but leaves the pointer on it, so the hot version of the
        // checked image comes first; the normal one follows once the pointer has left.
        EXPECT_EQ(Shown(button, box), FilePixel(stem + "_H.bmp", box)) << "checked, under the mouse";
        MoveTo(&wnd, {601, 21});
        EXPECT_EQ(Shown(button, box), FilePixel(stem + "_N.bmp", box)) << "checked";
    }
}
