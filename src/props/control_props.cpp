#include "props/control_props.h"

#include "props/dialogs.h"

namespace props {

DescribeFn DescriberOf(skin::ControlKind kind)
{
    using K = skin::ControlKind;
    switch (kind) {
    case K::PushButton: return &DescribePushButton;
    case K::Check: return &DescribeCheck;
    case K::Radio: return &DescribeRadio;
    case K::Static: return &DescribeStatic;
    default: return nullptr;  // the other kinds' dialogs add their line here
    }
}

bool HasPropertyDialog(skin::ControlKind kind) { return DescriberOf(kind) != nullptr; }

bool HasCaption(skin::ControlKind kind)
{
    using K = skin::ControlKind;
    return kind == K::PushButton || kind == K::Check || kind == K::Radio || kind == K::Static;
}

bool RunControlProperties(QWidget* parent, skin::ControlKind kind, skin::ControlRecord& record,
                          const QString& skinFilePath)
{
    const DescribeFn describe = DescriberOf(kind);
    if (!describe)
        return false;
    PropertyDialog dialog(parent, kind, skinFilePath);
    describe(dialog, record);
    dialog.copyIn(record);
    if (!dialog.run())
        return false;
    dialog.copyBack(record);
    return true;
}

}  // namespace props
