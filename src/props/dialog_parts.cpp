/*
 * Builds groups of controls shared by several dialogs. Each function adds its rows to the
 * PropertyDialog in call order, so the caller's open column or group decides where they land. Only
 * AlignmentOffsets and Orientation hand rows back for further adjustment.
 */
#include "props/dialog_parts.h"

#include <QComboBox>

namespace props::parts {

void VisibleDisabled(PropertyDialog& d, bool tabStop)
{
    d.check(1188, QStringLiteral("Visible"), "IsVisible");
    d.check(1189, QStringLiteral("Disabled"), "IsDisabled");
    if (tabStop)
        d.check(1076, QStringLiteral("Tab stop"), "IsTabStop");
}

void ImageGroup(PropertyDialog& d, const QString& title, std::initializer_list<ImageRow> rows)
{
    auto g = d.group(title);
    for (const ImageRow& r : rows)
        d.image(r.id, QString::fromLatin1(r.label), r.key, r.button, ImagePath::FullPath, r.limit);
}

OffsetRows AlignmentOffsets(PropertyDialog& d, const std::function<void()>& horizontalList)
{
    const QString hor = QStringLiteral("Horizontal alignment");
    const QString ver = QStringLiteral("Vertical alignment");
    // A label naming an alignment whose list this kind does not show.
    const auto nameOnly = [&d](int id, const QString& label) { d.choice(id, label).widget->hide(); };
    // An empty std::function tests false, so the default nullptr argument takes the hidden branch.
    if (horizontalList)
        horizontalList();
    else
        nameOnly(1019, hor);
    OffsetRows rows;
    rows.horizontal = d.digits(1020, QStringLiteral("offset:"), "HorAlig", 4);
    // Both boxes carry the same visible label, "offset:", so each row gets a name that tells them
    // apart.
    rows.horizontal.named(hor + QStringLiteral(" offset"));
    nameOnly(1021, ver);
    rows.vertical = d.digits(1022, QStringLiteral("offset:"), "VerAlig", 4);
    rows.vertical.named(ver + QStringLiteral(" offset"));
    return rows;
}

Row Orientation(PropertyDialog& d)
{
    // The first function turns the stored value into an index, the second turns the index back: a
    // stored 5 shows "Vertical" and comes back as 1, while no selection (-1) gives 0.
    return d.dropDown(
        1033, QStringLiteral("Orientation:"), "IsVertical", {QStringLiteral("Horizontal"), QStringLiteral("Vertical")},
        [](int vertical) { return vertical != 0 ? 1 : 0; }, [](int index) { return index == 1 ? 1 : 0; });
}

}  // namespace props::parts
