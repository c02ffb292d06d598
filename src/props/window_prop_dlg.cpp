/*
 * Builds the form for one window's fields and runs it as a modal edit of a window record. The
 * constructor lays out the rows and registers the check on the name, the base class moves the
 * values between controls and fields, and RunWindowProperties ties the steps together: copy the
 * record in, run, copy back on OK. The name held before editing is remembered on the way in,
 * because the check compares against it.
 */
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

CWindowPropDlg::CWindowPropDlg(QWidget* parent, const QString& skinFilePath, const QStringList& otherWindowNames)
    : PropertyDialog(parent, ForWindow{}, skinFilePath), otherNames_(otherWindowNames)
{
    setWindowTitle(QStringLiteral("Window Properties"));
    {
        auto g = group(QStringLiteral("Background"));
        // The Normal row also fills an empty No Controls row, so that a new window gets its
        // base image from the first one chosen.
        constexpr ImagePath kInSkinFolder = ImagePath::FullPathCopiedBackBare;
        image(1000, QStringLiteral("* Normal:"), "BkN", 1001, kInSkinFolder, 256, QStringLiteral("Browser..."),
              [this](const QString& chosen) {
                  // Typed text has already been read into the fields here, and the controls are
                  // refreshed afterwards, so setting the field is enough to show it. With an empty
                  // row, picking a.png fills both rows; picking b.png next changes Normal alone.
                  if (windowFields()->BkNo.empty())
                      windowFields()->BkNo = platform::ToU16(chosen);
              });
        image(1105, QStringLiteral("* Highlight:"), "BkH", 1106, kInSkinFolder, 256);
        image(1107, QStringLiteral("* Selected:"), "BkS", 1108, kInSkinFolder, 256);
        image(1109, QStringLiteral("Disable:"), "BkD", 1110, kInSkinFolder, 256);
        image(1111, QStringLiteral("* No Controls:"), "BkNo", 1112, kInSkinFolder, 256);
    }
    text(1008, QStringLiteral("ID:"), "IDs", skin::kMaxWindowNameUnits);
    {
        auto cols = columns();
        QCheckBox* mask = check(1063, QStringLiteral("Use mask color"), "IsUseMaskColor").checkBox();
        Row r = digits(1064, QStringLiteral("Red:"), "RValue", 3);
        Row g = digits(1065, QStringLiteral("Green:"), "GValue", 3);
        Row b = digits(1066, QStringLiteral("Blue:"), "BValue", 3);
        enables(mask, {r.edit(), g.edit(), b.edit()});
        cols.next();
        QCheckBox* resize = check(1073, QStringLiteral("Resizing"), "IsResizing").checkBox();
        Row x = digits(1074, QStringLiteral("Point X:"), "ResizingPtX", 5);
        Row y = digits(1075, QStringLiteral("Point Y:"), "ResizingPtY", 5);
        enables(resize, {x.edit(), y.edit()});
    }
    // Every window is one section of the skin file and one definition in Resource.h, so the
    // name must be set and unique; refused as a rename in the tree is.
    onAccept([this] {
        // Read from the box, not from the IDs field: accept hooks run before the fields are read,
        // so the field may still hold the older text. The id must match the one given to the name
        // row above.
        const QString name = control<QLineEdit>(1008)->text();
        QString problem;
        // Tested first, so even an unchanged name is refused if another window has it. The
        // identifier test is skipped for an unchanged name: a stored "1st" passes as it is, but
        // changing it to "2nd" is refused.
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
    // Must happen before the dialog runs; otherwise a stored name that is no identifier would
    // count as a new one and block OK.
    originalName_ = record.IDs;
    copyIn(record);
}

void CWindowPropDlg::applyTo(skin::WindowRecord& record) const { copyBack(record); }

bool RunWindowProperties(QWidget* parent, skin::WindowRecord& record, const QStringList& otherWindowNames,
                         const QString& skinFilePath)
{
    CWindowPropDlg dialog(parent, skinFilePath, otherWindowNames);
    dialog.copyFrom(record);
    // On cancel the record is left untouched, since edits live in the dialog's own fields until
    // applyTo.
    if (!dialog.run())
        return false;
    dialog.applyTo(record);
    return true;
}

}  // namespace props
