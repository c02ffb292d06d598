#include "props/control_props.h"

#include "props/dialogs.h"
#include "skin/kinds.h"

#include <array>
#include <cstddef>

namespace props {
namespace {

using skin::ControlKind;

// An entry always names a function: a null one does not compile, and there is no default
// entry, so a kind left out of the table does not compile either. (Asking `describe` for null
// in the check below would not do: where null-pointer checks are kept, as the undefined-
// behaviour sanitizer keeps them, GCC does not fold a function's address compared with null.)
struct Describer {
    constexpr Describer(ControlKind k, DescribeFn d) : kind(k), describe(d) {}
    Describer(ControlKind, std::nullptr_t) = delete;
    ControlKind kind;
    DescribeFn describe;
};

// One dialog description per kind, indexed by the kind. Edit and rich edit share theirs, as
// do slider and extended slider.
constexpr std::array<Describer, skin::kControlKindCount> kDescribers = {{
    {ControlKind::PushButton, &DescribePushButton},
    {ControlKind::Check, &DescribeCheck},
    {ControlKind::Radio, &DescribeRadio},
    {ControlKind::Static, &DescribeStatic},
    {ControlKind::Edit, &DescribeEdit},
    {ControlKind::ComboBox, &DescribeComboBox},
    {ControlKind::Spin, &DescribeSpin},
    {ControlKind::Slider, &DescribeSlider},
    {ControlKind::Progress, &DescribeProgress},
    {ControlKind::HotKey, &DescribeHotKey},
    {ControlKind::IpAddress, &DescribeIpAddress},
    {ControlKind::SliderEx, &DescribeSlider},
    {ControlKind::ListCtrl, &DescribeListCtrl},
    {ControlKind::TreeCtrl, &DescribeTreeCtrl},
    {ControlKind::ScrollBarEx, &DescribeScrollBarEx},
    {ControlKind::Thumbnail, &DescribeThumbnail},
    {ControlKind::TreeList, &DescribeTreeList},
    {ControlKind::RichEdit, &DescribeEdit},
    {ControlKind::HtmlCtrl, &DescribeHtmlCtrl},
}};

constexpr bool DescribersComplete()
{
    for (std::size_t i = 0; i < kDescribers.size(); ++i)
        if (skin::IndexOf(kDescribers[i].kind) != i)
            return false;
    return true;
}
static_assert(DescribersComplete(), "one dialog description per kind, in ControlKind order");

}  // namespace

DescribeFn DescriberOf(skin::ControlKind kind) { return kDescribers[skin::IndexOf(kind)].describe; }

bool HasPropertyDialog(skin::ControlKind kind) { return DescriberOf(kind) != nullptr; }

bool HasCaption(skin::ControlKind kind) { return skin::DescriptorOf(kind).caption.exists(); }

bool RunControlProperties(QWidget* parent, skin::ControlRecord& record, const QString& skinFilePath)
{
    const DescribeFn describe = DescriberOf(record.kind());
    if (!describe)
        return false;
    PropertyDialog dialog(parent, record.kind(), skinFilePath);
    describe(dialog, record);
    dialog.copyIn(record);
    if (!dialog.run())
        return false;
    dialog.copyBack(record);
    return true;
}

}  // namespace props
