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
    case K::Edit:
    case K::RichEdit: return &DescribeEdit;
    case K::ComboBox: return &DescribeComboBox;
    case K::Progress: return &DescribeProgress;
    case K::Slider:
    case K::SliderEx: return &DescribeSlider;
    case K::Spin: return &DescribeSpin;
    case K::HotKey: return &DescribeHotKey;
    case K::IpAddress: return &DescribeIpAddress;
    case K::ListCtrl: return &DescribeListCtrl;
    case K::TreeCtrl: return &DescribeTreeCtrl;
    case K::ScrollBarEx: return &DescribeScrollBarEx;
    case K::Thumbnail: return &DescribeThumbnail;
    case K::TreeList: return &DescribeTreeList;
    case K::HtmlCtrl: return &DescribeHtmlCtrl;
    }
    return nullptr;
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
