/*
 * Paints control previews into small images and judges them by their pixels. Each test makes a
 * back buffer and an Item, adjusts the item's record or flags, and has Item::Render call
 * PaintControlPreview on a fresh image. The result is then read pixel by pixel, or reduced by
 * InkBox to the rectangle that the text covers. Fonts differ between machines, so text is checked
 * through QFontMetrics, tolerances or the difference between two renderings, not through fixed
 * positions.
 */
#include "editor/control_editing/control_preview.h"

#include "platform/font_color.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <memory>

using skin::ControlKind;

namespace {

// Render fills its image with this before painting, so a pixel still of this colour was not
// painted. Neither buffer below contains it.
const QRgb kUntouched = qRgb(255, 0, 255);
// A flat background, so that InkBox can take any other colour for ink.
const QRgb kGrey = qRgb(200, 200, 200);
const QRgb kInk = qRgb(255, 0, 0);  // ColorN of the captions below

// A canvas back buffer whose every pixel tells where it is.
QImage PatternBuffer()
{
    // Both sides are below 256, so x and y each fit a colour channel without wrapping. The pixel
    // at (185, 115) is qRgb(185, 115, 77), and no two pixels are alike.
    QImage img(200, 120, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, qRgb(x, y, 77));
    return img;
}

QImage GreyBuffer()
{
    QImage img(200, 120, QImage::Format_RGB32);
    img.fill(kGrey);
    return img;
}

// Holds everything a rendering depends on. With the default position and size the item ends at
// (90, 44), well inside the 200 by 120 buffers.
struct Item {
    ControlKind kind = ControlKind::PushButton;
    std::unique_ptr<skin::ControlRecord> record = skin::CreateDefaultRecord(kind);
    QString text;
    bool selected = false;
    bool kindLabel = false;
    bool filled = false;
    QPoint pos{30, 20};
    QSize size{60, 24};

    explicit Item(ControlKind k) : kind(k), record(skin::CreateDefaultRecord(k)) {}

    // The image is as large as the item and painted in the item's own coordinates; pos tells which
    // part of the buffer lies beneath. A null buffer stands for a canvas that has none yet. Each
    // call starts from a new image, so renderings before and after a change can be compared whole.
    QImage Render(const QImage* buffer) const
    {
        QImage out(size, QImage::Format_RGB32);
        out.fill(kUntouched);
        QPainter p(&out);
        // The tests measure with QFontMetrics of this same font, so the painter has to start with
        // it.
        p.setFont(QApplication::font());
        editor::PaintControlPreview(p, buffer, pos, size, *record, text, selected, kindLabel, filled);
        return out;
    }
};

// The frame is the outermost ring, one pixel wide.
bool OnFrame(const QImage& img, int x, int y)
{
    return x == 0 || y == 0 || x == img.width() - 1 || y == img.height() - 1;
}

// The bounding box of the pixels inside the frame that differ from `background`.
QRect InkBox(const QImage& img, QRgb background)
{
    // Uniting a null QRect with another gives the other one, so the first ink pixel sets the box
    // and an image without ink returns an empty one. The loops leave out the frame, so right() can
    // be at most width - 2.
    QRect box;
    for (int y = 1; y < img.height() - 1; ++y)
        for (int x = 1; x < img.width() - 1; ++x)
            if (img.pixel(x, y) != background)
                box |= QRect(x, y, 1, 1);
    return box;
}

// Looks for an exact match over the whole image, frame included. Pixels blended at the edge of a
// glyph do not count, though InkBox does count them.
bool Contains(const QImage& img, QRgb colour)
{
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) == colour)
                return true;
    return false;
}

// K must be the kind the item was built with. The result refers to the item's own record, so a
// value assigned through it shows in the next Render.
template <ControlKind K>
auto& Rec(Item& item) { return skin::As<K>(*item.record); }

TEST(ControlPreview, NothingAtAllWithoutABackBuffer)
{
    // Caption and selection are both set, so text or handles drawn despite the null buffer would
    // be noticed.
    Item item(ControlKind::PushButton);
    item.text = "OK";
    item.selected = true;
    const QImage out = item.Render(nullptr);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            ASSERT_EQ(out.pixel(x, y), kUntouched) << x << "," << y;
}

TEST(ControlPreview, ShowsTheBackBufferUnderTheItemInsideADottedBlackAndWhiteFrame)
{
    const QImage buffer = PatternBuffer();
    Item item(ControlKind::Spin);
    const QImage out = item.Render(&buffer);
    int black = 0, white = 0;
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            const QRgb px = out.pixel(x, y);
            if (OnFrame(out, x, y)) {
                ASSERT_TRUE(px == qRgb(0, 0, 0) || px == qRgb(255, 255, 255)) << x << "," << y;
                (px == qRgb(0, 0, 0) ? black : white)++;
            } else {
                // Item pixel (x, y) must equal buffer pixel (30 + x, 20 + y). The pattern makes a
                // shift by a single pixel fail here.
                ASSERT_EQ(px, buffer.pixel(item.pos.x() + x, item.pos.y() + y)) << x << "," << y;
            }
        }
    }
    // dotted: both dots and gaps on the way round, starting with a dot
    EXPECT_GT(black, 40);
    // The ring has 2 * 60 + 2 * 24 - 4 = 164 pixels, so more than 40 of each colour rules out a
    // solid line without fixing the exact dot pattern.
    EXPECT_GT(white, 40);
    EXPECT_EQ(out.pixel(0, 0), qRgb(0, 0, 0));
}

TEST(ControlPreview, AnItemReachingPastTheBufferKeepsWhatLiesBeyondIt)
{
    const QImage buffer = PatternBuffer();
    Item item(ControlKind::TreeList);
    item.pos = {180, 110};  // 20 by 10 of it over the buffer
    const QImage out = item.Render(&buffer);
    EXPECT_EQ(out.pixel(5, 5), buffer.pixel(185, 115));
    // Column 30 is past the 20 covered columns and row 15 past the 10 covered rows. The painter
    // must leave such pixels alone rather than fill them.
    EXPECT_EQ(out.pixel(30, 5), kUntouched);
    EXPECT_EQ(out.pixel(5, 15), kUntouched);
}

TEST(ControlPreview, ASelectedItemHasFourHandlesCentredOnItsEdges)
{
    const QImage buffer = GreyBuffer();
    Item item(ControlKind::Slider);
    item.size = {61, 25};  // halves round toward zero: 30 and 12
    item.selected = true;
    const QImage out = item.Render(&buffer);
    const QRgb black = qRgb(0, 0, 0), white = qRgb(255, 255, 255);
    const int w = 61, h = 25;
    // Left, top, right and bottom. The centres lie on the outermost pixels, so a part of each 3 by
    // 3 handle falls outside the image; the contains() test below skips that part.
    const QPoint centres[] = {{0, h / 2}, {w / 2, 0}, {w - 1, h / 2}, {w / 2, h - 1}};
    for (const QPoint c : centres) {
        SCOPED_TRACE(testing::Message() << "handle at " << c.x() << "," << c.y());
        EXPECT_EQ(out.pixel(c), white);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if ((dx || dy) && out.rect().contains(c + QPoint(dx, dy))) {
                    EXPECT_EQ(out.pixel(c + QPoint(dx, dy)), black) << dx << "," << dy;
                }
    }
    // an unselected item has none: just inside the left edge is the background
    item.selected = false;
    // The pixel (1, 12) belongs to the left handle while the item is selected, so grey here shows
    // that the handle is gone.
    EXPECT_EQ(item.Render(&buffer).pixel(1, h / 2), kGrey);
}

TEST(ControlPreview, FilledHandlesAreBlackThroughoutHollowOnesHaveAWhiteCentre)
{
    // Every pixel of the pattern has blue 77, so neither black nor white can come from the
    // background.
    const QImage buffer = PatternBuffer();
    Item item(ControlKind::PushButton);
    item.size = {61, 25};
    item.selected = true;
    const int w = 61, h = 25;
    const QPoint centres[] = {{0, h / 2}, {w / 2, 0}, {w - 1, h / 2}, {w / 2, h - 1}};
    for (const bool filled : {true, false}) {
        item.filled = filled;
        const QImage out = item.Render(&buffer);
        for (const QPoint c : centres) {
            SCOPED_TRACE(testing::Message() << (filled ? "filled" : "hollow") << ", handle at " << c.x() << ","
                                            << c.y());
            EXPECT_EQ(out.pixel(c), filled ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if ((dx || dy) && out.rect().contains(c + QPoint(dx, dy))) {
                        EXPECT_EQ(out.pixel(c + QPoint(dx, dy)), qRgb(0, 0, 0)) << dx << "," << dy;
                    }
        }
    }
}

TEST(ControlPreview, PushButtonCaptionIsCentredBothWays)
{
    const QImage buffer = GreyBuffer();
    Item item(ControlKind::PushButton);
    item.size = {100, 60};
    item.text = "OK";
    Rec<ControlKind::PushButton>(item).ColorN = skin::MakeColour(255, 0, 0);
    const QImage out = item.Render(&buffer);
    const QRect ink = InkBox(out, kGrey);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_TRUE(Contains(out, kInk));
    // The gaps count the empty columns on each side. Ink from column 40 to 59 in a width of 100
    // leaves 40 on the left and 99 - 59 = 40 on the right.
    const int leftGap = ink.left(), rightGap = item.size.width() - 1 - ink.right();
    EXPECT_LE(std::abs(leftGap - rightGap), 2) << leftGap << " vs " << rightGap;
    const int topGap = ink.top(), bottomGap = item.size.height() - 1 - ink.bottom();
    const QFontMetrics fm(QApplication::font());
    // "OK" has no descenders, so a correctly centred line still leaves extra room below its ink.
    // The tolerance therefore includes the descent.
    EXPECT_LE(std::abs(topGap - bottomGap), fm.descent() + 2) << topGap << " vs " << bottomGap;
}

TEST(ControlPreview, StaticCaptionSitsTopLeftAndWrapsAtTheItemsWidth)
{
    const QImage buffer = GreyBuffer();
    Item item(ControlKind::Static);
    item.size = {70, 100};
    item.text = "alpha beta gamma delta";
    Rec<ControlKind::Static>(item).ColorN = skin::MakeColour(255, 0, 0);
    const QFontMetrics fm(QApplication::font());

    const QRect wrapped = InkBox(item.Render(&buffer), kGrey);
    ASSERT_FALSE(wrapped.isEmpty());
    EXPECT_LE(wrapped.left(), 3);
    EXPECT_LE(wrapped.top(), fm.ascent() / 2 + 1);
    EXPECT_GT(wrapped.height(), 2 * fm.lineSpacing());  // three lines or more
    EXPECT_LT(wrapped.right(), item.size.width() - 1);

    Rec<ControlKind::Static>(item).Nowrap = 1;
    const QRect single = InkBox(item.Render(&buffer), kGrey);
    EXPECT_LT(single.height(), fm.lineSpacing() + 1);
    // Column 70 - 2 = 68 is the last one InkBox examines. Ink there means the unwrapped line is
    // cut by the item and not broken to fit it.
    EXPECT_EQ(single.right(), item.size.width() - 2);  // runs on under the frame
}

TEST(ControlPreview, StaticAndButtonDefaultsDifferButExplicitModesAgree)
{
    const QImage buffer = GreyBuffer();
    Item button(ControlKind::PushButton), label(ControlKind::Static);
    // Item owns its record through a unique_ptr and cannot be copied, so the loop goes over
    // pointers.
    for (Item* item : {&button, &label}) {
        item->size = {120, 50};
        item->text = "Mid";
    }
    Rec<ControlKind::Static>(label).Nowrap = 1;  // a single line, like the button
    // With wrapping out of the way, the default alignment is what sets the two apart. Once both
    // modes are set to centre, the images must match pixel for pixel.
    EXPECT_NE(button.Render(&buffer), label.Render(&buffer));
    Rec<ControlKind::Static>(label).HorAlignMode = skin::HorAlign_CENTER;
    Rec<ControlKind::Static>(label).VerAlignMode = skin::VerAlign_CENTER;
    EXPECT_EQ(button.Render(&buffer), label.Render(&buffer));
}

TEST(ControlPreview, WrappedCheckBoxAtTheBottomEndsAtTheBottomLessItsOffset)
{
    const QImage buffer = GreyBuffer();
    Item item(ControlKind::Check);
    item.size = {60, 90};
    // Every word has a descender, so whichever one ends up on the last line reaches close to that
    // line's bottom edge.
    item.text = "jumpy gypsy quips";
    auto& r = Rec<ControlKind::Check>(item);
    r.ColorN = skin::MakeColour(255, 0, 0);
    r.IsMultiline = 1;
    r.VerAlignMode = skin::VerAlign_BOTTOM;
    r.VerAlig = u"7";
    const QFontMetrics fm(QApplication::font());

    const QRect ink = InkBox(item.Render(&buffer), kGrey);
    ASSERT_FALSE(ink.isEmpty());
    // 90 - 7 = 83. The lowest ink must be above row 83, but by no more than the descent and one
    // pixel.
    const int lineBottom = item.size.height() - 7;  // excluded edge of the last line
    EXPECT_LT(ink.bottom(), lineBottom);
    EXPECT_GE(ink.bottom(), lineBottom - fm.descent() - 1);
    EXPECT_GT(ink.height(), fm.lineSpacing());  // it did wrap

    r.VerAlig = u"2";  // (at 0 the descenders would reach under the frame)
    // Going from offset 7 to 2 lowers the whole text by 5 pixels.
    EXPECT_EQ(InkBox(item.Render(&buffer), kGrey).bottom(), ink.bottom() + 5);
}

TEST(ControlPreview, OffsetsComeFromLeadingDigits)
{
    // A leading blank and one sign are accepted, and reading stops at the first character that is
    // no digit, so "5-2" gives 5. Without digits the value is 0, and a number too large is held at
    // the limit with its sign kept.
    const std::pair<std::u16string, int> cases[] = {
        {u"0", 0},   {u"12", 12}, {u"-7", -7}, {u"+3", 3},    {u" 4px", 4}, {u"abc", 0},
        {u"", 0},    {u"-", 0},   {u"5-2", 5}, {u"x12", 0},   {u"99999999999999", editor::kMaxTextOffset},
        {u"-99999999999999", -editor::kMaxTextOffset},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(editor::OffsetFromText(text), value) << std::string(text.begin(), text.end());

    // On the image: a left-aligned caption with offset "abc" sits where offset 0 puts it.
    const QImage buffer = GreyBuffer();
    Item item(ControlKind::PushButton);
    item.text = "Go";
    auto& r = Rec<ControlKind::PushButton>(item);
    r.HorAlignMode = skin::HorAlign_LEFT;
    r.HorAlig = u"abc";
    const QImage abc = item.Render(&buffer);
    r.HorAlig = u"0";
    EXPECT_EQ(abc, item.Render(&buffer));
    r.HorAlig = u"2";
    const int atTwo = InkBox(item.Render(&buffer), kGrey).left();
    r.HorAlig = u"12";
    // The two positions are compared with each other, since a glyph's own side bearing shifts its
    // ink by an amount that depends on the font.
    EXPECT_EQ(InkBox(item.Render(&buffer), kGrey).left(), atTwo + 10);
}

TEST(ControlPreview, RightAlignmentMovesTheRightEdgeInByTheOffset)
{
    const QImage buffer = GreyBuffer();
    Item item(ControlKind::Radio);
    item.text = "R";
    auto& r = Rec<ControlKind::Radio>(item);
    r.HorAlignMode = skin::HorAlign_RIGHT;
    r.HorAlig = u"2";
    const int atTwo = InkBox(item.Render(&buffer), kGrey).right();
    r.HorAlig = u"11";
    // The offset counts inwards from the right edge, so raising it from 2 to 11 moves the ink 9
    // pixels to the left.
    EXPECT_EQ(InkBox(item.Render(&buffer), kGrey).right(), atTwo - 9);
}

TEST(ControlPreview, EditAndComboBoxShowTheFrameAlone)
{
    const QImage buffer = GreyBuffer();
    for (ControlKind kind : {ControlKind::Edit, ControlKind::ComboBox, ControlKind::HtmlCtrl}) {
        Item item(kind);
        // InkBox skips the frame, so an empty box means that the interior is still the buffer's
        // grey.
        EXPECT_TRUE(InkBox(item.Render(&buffer), kGrey).isEmpty()) << int(kind);
    }
}

TEST(ControlPreview, KindLabelsReplaceCaptionsAtTheTopLeftAndHandlesStay)
{
    const QImage buffer = GreyBuffer();
    const QFontMetrics fm(QApplication::font());
    for (ControlKind kind : skin::AllControlKinds()) {
        SCOPED_TRACE(testing::Message() << "kind " << int(kind));
        Item item(kind);
        item.size = {100, 30};
        item.text = (kind == ControlKind::PushButton || kind == ControlKind::Static) ? "Caption" : "";
        item.selected = true;
        item.kindLabel = true;
        const QImage out = item.Render(&buffer);
        EXPECT_FALSE(Contains(out, kInk));
        // ink of the label alone: leave out the handle columns and rows
        QRect ink;
        // Handles reach 2 pixels in from each edge, so starting at 2 and stopping 2 short leaves
        // them all out.
        for (int y = 2; y < out.height() - 2; ++y)
            for (int x = 2; x < out.width() - 2; ++x)
                if (out.pixel(x, y) != kGrey && !(std::abs(x - 50) <= 1 && y <= 1))
                    ink |= QRect(x, y, 1, 1);
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_LE(ink.left(), 3);
        EXPECT_LE(ink.top(), fm.ascent() / 2);
        const QString label = editor::KindLabelOf(kind);
        // The label begins near x = 0, so its last ink column plus one should be close to its
        // advance width. This ties the ink to the label and not to the caption.
        EXPECT_NEAR(ink.right() + 1, fm.horizontalAdvance(label), 3) << label.toStdString();
        EXPECT_EQ(out.pixel(0, 15), qRgb(255, 255, 255));  // the left handle's centre
        EXPECT_EQ(out.pixel(1, 15), qRgb(0, 0, 0));
    }
}

TEST(ControlPreview, CaptionFontComesFromFontN)
{
    const QImage buffer = GreyBuffer();
    Item item(ControlKind::PushButton);
    // Wide enough to leave the enlarged caption room to grow before the item cuts it off.
    item.size = {160, 60};
    item.text = "Wide";
    const int normal = InkBox(item.Render(&buffer), kGrey).width();
    Rec<ControlKind::PushButton>(item).FontN.setHeight(-30);
    const int big = InkBox(item.Render(&buffer), kGrey).width();
    // If the default caption is 30 pixels wide, the large one must exceed 45.
    EXPECT_GT(big, normal * 3 / 2);
}

}  // namespace
