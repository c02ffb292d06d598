#include "app/format_icons.h"

#include <QPainter>
#include <QPixmap>

#include <vector>

namespace app {

namespace {

const QColor kBoxFill(104, 152, 224);
const QColor kBoxEdge(24, 56, 120);
const QColor kGuide(0, 0, 0);

// One picture drawn for the horizontal case; its vertical twin is the same drawing with x and
// y swapped, its right or bottom twin the drawing mirrored.
struct Drawing {
    std::vector<QRect> boxes;   // outlined and filled
    std::vector<QRect> guides;  // solid black, drawn over the boxes
};

Drawing AlignLeftDrawing() { return {{QRect(3, 3, 11, 4), QRect(3, 9, 7, 4)}, {QRect(1, 1, 1, 14)}}; }

// The horizontal centres on one line: the controls move sideways.
Drawing CentreDrawing() { return {{QRect(2, 3, 12, 4), QRect(4, 9, 8, 4)}, {QRect(7, 1, 2, 14)}}; }

// Two controls of one width, the double arrow of that width between them.
Drawing SameWidthDrawing()
{
    return {{QRect(2, 0, 12, 4), QRect(2, 12, 12, 4)},
            {QRect(2, 7, 12, 2), QRect(3, 6, 1, 4), QRect(4, 5, 1, 6), QRect(12, 6, 1, 4), QRect(11, 5, 1, 6)}};
}

// Two controls of one size, one below and right of the other.
Drawing SameSizeDrawing() { return {{QRect(1, 1, 8, 7), QRect(7, 8, 8, 7)}, {}}; }

// Three controls with two equal gaps, a measure of the even spacing above them.
Drawing DistributeDrawing()
{
    return {{QRect(0, 4, 4, 12), QRect(6, 6, 4, 8), QRect(12, 4, 4, 12)},
            {QRect(1, 1, 14, 1), QRect(1, 0, 1, 3), QRect(7, 0, 2, 3), QRect(14, 0, 1, 3)}};
}

QRect Mirrored(const QRect& r) { return QRect(kFormatIconSize - r.x() - r.width(), r.y(), r.width(), r.height()); }
QRect Transposed(const QRect& r) { return QRect(r.y(), r.x(), r.height(), r.width()); }

struct Recipe {
    Drawing drawing;
    bool mirror = false;
    bool transpose = false;
};

Recipe RecipeOf(editor::Arrange arrange)
{
    using editor::Arrange;
    switch (arrange) {
    case Arrange::AlignLeft: return {AlignLeftDrawing()};
    case Arrange::AlignRight: return {AlignLeftDrawing(), true};
    case Arrange::AlignTop: return {AlignLeftDrawing(), false, true};
    case Arrange::AlignBottom: return {AlignLeftDrawing(), true, true};
    case Arrange::CentreHorizontally: return {CentreDrawing()};
    case Arrange::CentreVertically: return {CentreDrawing(), false, true};
    case Arrange::SameWidth: return {SameWidthDrawing()};
    case Arrange::SameHeight: return {SameWidthDrawing(), false, true};
    case Arrange::SameSize: return {SameSizeDrawing()};
    case Arrange::DistributeHorizontally: return {DistributeDrawing()};
    case Arrange::DistributeVertically: return {DistributeDrawing(), false, true};
    }
    return {};
}

}  // namespace

QImage ArrangeImage(editor::Arrange arrange)
{
    const Recipe recipe = RecipeOf(arrange);
    const auto place = [&](QRect r) {
        if (recipe.mirror)
            r = Mirrored(r);
        return recipe.transpose ? Transposed(r) : r;
    };
    QImage image(kFormatIconSize, kFormatIconSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    for (const QRect& box : recipe.drawing.boxes) {
        const QRect r = place(box);
        painter.fillRect(r, kBoxEdge);
        painter.fillRect(r.adjusted(1, 1, -1, -1), kBoxFill);
    }
    for (const QRect& guide : recipe.drawing.guides)
        painter.fillRect(place(guide), kGuide);
    return image;
}

QIcon ArrangeIcon(editor::Arrange arrange)
{
    const QImage image = ArrangeImage(arrange);
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(image));
    // Doubled pixel for pixel, so that the lines stay sharp on a dense screen.
    icon.addPixmap(QPixmap::fromImage(image.scaled(image.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    return icon;
}

}  // namespace app
