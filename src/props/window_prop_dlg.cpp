#include "props/window_prop_dlg.h"

#include "platform/font_color.h"
#include "platform/prompts.h"
#include "props/control_props.h"
#include "skin/encodings.h"
#include "skin/names.h"
#include "skin/skin_check.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <limits>

namespace props {
namespace {

skin::Text BareName(const skin::Text& path)
{
    const auto cut = path.find_last_of(u"/\\");
    return cut == skin::Text::npos ? path : path.substr(cut + 1);
}

skin::Text Decimal(int v)
{
    const std::string s = std::to_string(v);
    return skin::Text(s.begin(), s.end());
}

}  // namespace


CWindowPropDlg::CWindowPropDlg(QWidget* parent, const QString& skinFilePath, const QStringList& otherWindowNames)
    : PropertyDialog(parent, skinFilePath), otherNames_(otherWindowNames)
{
    setWindowTitle(QStringLiteral("Window Properties"));
    {
        auto g = group(QStringLiteral("Background"));
        // The Normal row also fills an empty No Controls row, so that a new window gets its
        // base image from the first one chosen.
        image(1000, QStringLiteral("* Normal:"), &fields_.normal, 1001, ImagePath::FullPath, 256,
              QStringLiteral("Browser..."), [this](const QString& chosen) {
                  if (fields_.noControls.empty())
                      fields_.noControls = platform::ToU16(chosen);
              });
        image(1105, QStringLiteral("* Highlight:"), &fields_.highlight, 1106, ImagePath::FullPath, 256);
        image(1107, QStringLiteral("* Selected:"), &fields_.selected, 1108, ImagePath::FullPath, 256);
        image(1109, QStringLiteral("Disable:"), &fields_.disabled, 1110, ImagePath::FullPath, 256);
        image(1111, QStringLiteral("* No Controls:"), &fields_.noControls, 1112, ImagePath::FullPath, 256);
    }
    text(1008, QStringLiteral("ID:"), &fields_.name, 32);
    {
        auto cols = columns();
        QCheckBox* mask = check(1063, QStringLiteral("Use mask color"), &fields_.useMask).checkBox();
        Row r = digits(1064, QStringLiteral("Red:"), &fields_.red, 3);
        Row g = digits(1065, QStringLiteral("Green:"), &fields_.green, 3);
        Row b = digits(1066, QStringLiteral("Blue:"), &fields_.blue, 3);
        enables(mask, {r.edit(), g.edit(), b.edit()});
        cols.next();
        QCheckBox* resize = check(1073, QStringLiteral("Resizing"), &fields_.resizing).checkBox();
        Row x = digits(1074, QStringLiteral("Point X:"), &fields_.pointX, 5);
        Row y = digits(1075, QStringLiteral("Point Y:"), &fields_.pointY, 5);
        enables(resize, {x.edit(), y.edit()});
    }
    // Every window is one section of the skin file and one definition in Resource.h, so the
    // name must be set and unique; refused as a rename in the tree is.
    onAccept([this] {
        const QString name = control<QLineEdit>(1008)->text();
        QString problem;
        if (otherNames_.contains(name, Qt::CaseSensitive))
            problem = QStringLiteral("The window is already exist, please input a new name");
        else if (name.isEmpty())
            problem = QStringLiteral("The window name cann't be empty, please input a new name");
        else if (name != platform::ToQString(originalName_) && !skin::IsCIdentifier(platform::ToU16(name)))
            problem = platform::ToQString(skin::NotAnIdentifierMessage(platform::ToU16(name)));
        if (problem.isEmpty())
            return true;
        platform::ShowMessage(problem, platform::MessageButtons::Ok, platform::MessageIcon::Warning, this);
        control<QLineEdit>(1008)->setFocus();
        return false;
    });
}

void CWindowPropDlg::copyFrom(const skin::WindowRecord& record)
{
    fields_.name = record.IDs;
    originalName_ = record.IDs;
    fields_.normal = record.BkN;
    fields_.highlight = record.BkH;
    fields_.selected = record.BkS;
    fields_.disabled = record.BkD;
    fields_.noControls = record.BkNo;
    fields_.useMask = record.IsUseMaskColor != 0 ? 1 : 0;
    if (fields_.useMask) {
        fields_.red = Decimal(skin::RedOf(record.MaskColor));
        fields_.green = Decimal(skin::GreenOf(record.MaskColor));
        fields_.blue = Decimal(skin::BlueOf(record.MaskColor));
    }
    fields_.resizing = record.IsResizing != 0 ? 1 : 0;
    if (fields_.resizing) {
        fields_.pointX = Decimal(record.ResizingPtX);
        fields_.pointY = Decimal(record.ResizingPtY);
    }
}

void CWindowPropDlg::applyTo(skin::WindowRecord& record) const
{
    // Images must lie in the skin file's folder: only the file name is kept.
    record.BkN = BareName(fields_.normal);
    record.BkH = BareName(fields_.highlight);
    record.BkS = BareName(fields_.selected);
    record.BkD = BareName(fields_.disabled);
    record.BkNo = BareName(fields_.noControls);
    record.IDs = fields_.name;
    record.IsUseMaskColor = fields_.useMask;
    if (fields_.useMask)  // MakeColour keeps each channel's low 8 bits: 300 becomes 44
        record.MaskColor =
            skin::MakeColour(skin::ParseDecimal(fields_.red, skin::kDigitsOnly), skin::ParseDecimal(fields_.green, skin::kDigitsOnly), skin::ParseDecimal(fields_.blue, skin::kDigitsOnly));
    record.IsResizing = fields_.resizing;
    if (fields_.resizing) {
        record.ResizingPtX = skin::ParseDecimal(fields_.pointX, skin::kDigitsOnly);
        record.ResizingPtY = skin::ParseDecimal(fields_.pointY, skin::kDigitsOnly);
    }
}

bool RunWindowProperties(QWidget* parent, skin::WindowRecord& record, const QStringList& otherWindowNames,
                         const QString& skinFilePath)
{
    CWindowPropDlg dialog(parent, skinFilePath, otherWindowNames);
    dialog.copyFrom(record);
    if (!dialog.run())
        return false;
    dialog.applyTo(record);
    return true;
}

}  // namespace props
