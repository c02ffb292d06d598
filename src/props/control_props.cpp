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

// Edit and rich edit share their dialog, as do slider and extended slider; these are what
// each of them shows of its own.
constexpr EditDialogLook kEditLook{"Edit Properties", true, false};
constexpr EditDialogLook kRichEditLook{"Rich Edit Properties", false, true};
constexpr SliderDialogLook kSliderLook{"Slider Properties", false};
constexpr SliderDialogLook kSliderExLook{"Extended Slider Properties", true};

template <const EditDialogLook& look>
void DescribeEditAs(PropertyDialog& d, const skin::ControlRecord&)
{
    DescribeEdit(d, look);
}
template <const SliderDialogLook& look>
void DescribeSliderAs(PropertyDialog& d, const skin::ControlRecord&)
{
    DescribeSlider(d, look);
}

// One dialog description per kind, indexed by the kind.
constexpr std::array<Describer, skin::kControlKindCount> kDescribers = {{
    {ControlKind::PushButton, &DescribePushButton},
    {ControlKind::Check, &DescribeCheck},
    {ControlKind::Radio, &DescribeRadio},
    {ControlKind::Static, &DescribeStatic},
    {ControlKind::Edit, &DescribeEditAs<kEditLook>},
    {ControlKind::ComboBox, &DescribeComboBox},
    {ControlKind::Spin, &DescribeSpin},
    {ControlKind::Slider, &DescribeSliderAs<kSliderLook>},
    {ControlKind::Progress, &DescribeProgress},
    {ControlKind::HotKey, &DescribeHotKey},
    {ControlKind::IpAddress, &DescribeIpAddress},
    {ControlKind::SliderEx, &DescribeSliderAs<kSliderExLook>},
    {ControlKind::ListCtrl, &DescribeListCtrl},
    {ControlKind::TreeCtrl, &DescribeTreeCtrl},
    {ControlKind::ScrollBarEx, &DescribeScrollBarEx},
    {ControlKind::Thumbnail, &DescribeThumbnail},
    {ControlKind::TreeList, &DescribeTreeList},
    {ControlKind::RichEdit, &DescribeEditAs<kRichEditLook>},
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
