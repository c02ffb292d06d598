#include "runtime/controls/control_factory.h"

#include "runtime/controls/placeholder.h"
#include "runtime/controls/scroll_bar_ex.h"
#include "runtime/controls/skin_button.h"
#include "runtime/controls/skin_combo.h"
#include "runtime/controls/skin_edit.h"
#include "runtime/controls/skin_hotkey.h"
#include "runtime/controls/skin_ipaddress.h"
#include "runtime/controls/skin_progress.h"
#include "runtime/controls/skin_slider.h"
#include "runtime/controls/skin_slider_ex.h"
#include "runtime/controls/skin_spin.h"
#include "runtime/controls/skin_html_ctrl.h"
#include "runtime/controls/skin_rich_edit.h"
#include "runtime/controls/skin_static.h"
#include "runtime/controls/thumbnail_view.h"

#include <array>

namespace runtime {

namespace {

using skin::ControlKind;

template <ControlKind K>
QWidget* CreatePlaceholderOf(const skin::ControlRecord& record, const CreateContext& ctx)
{
    return CreateSkinPlaceholder(record, ctx, K);
}

template <ControlKind K>
constexpr ControlCreation Placeholder(unsigned images)
{
    return {K, images, &CreatePlaceholderOf<K>, true};
}

// The images column is what each kind's creation takes from the window, whether or not its
// skin control exists yet.
constexpr std::array<ControlCreation, skin::kControlKindCount> kTable = {{
    {ControlKind::PushButton, kUsesAll, &CreateSkinPushButton, false},
    {ControlKind::Check, kUsesAll, &CreateSkinCheckBox, false},
    {ControlKind::Radio, kUsesAll, &CreateSkinRadioButton, false},
    {ControlKind::Static, kUsesNormalDisabled, &CreateSkinStatic, false},
    {ControlKind::Edit, kUsesAll, &CreateSkinEdit, false},
    {ControlKind::ComboBox, kUsesAll, &CreateSkinComboBox, false},
    {ControlKind::Spin, kUsesAll, &CreateSkinSpin, false},
    {ControlKind::Slider, kUsesAll, &CreateSkinSlider, false},
    {ControlKind::Progress, kUsesAll, &CreateSkinProgress, false},
    {ControlKind::HotKey, kUsesAll, &CreateSkinHotKey, false},
    {ControlKind::IpAddress, kUsesAll, &CreateSkinIPAddress, false},
    {ControlKind::SliderEx, kUsesAll, &CreateSkinSliderEx, false},
    Placeholder<ControlKind::ListCtrl>(kUsesNormalDisabled),
    Placeholder<ControlKind::TreeCtrl>(kUsesAll),
    {ControlKind::ScrollBarEx, kUsesAll, &CreateSkinScrollBarEx, false},
    {ControlKind::Thumbnail, kUsesNormalDisabled, &CreateSkinThumbnailView, false},
    Placeholder<ControlKind::TreeList>(kUsesNormalDisabled),
    {ControlKind::RichEdit, kUsesAll, &CreateSkinRichEdit, false},
    {ControlKind::HtmlCtrl, kUsesNone, &CreateSkinHtmlCtrl, false},
}};

constexpr bool InKindOrder()
{
    for (std::size_t i = 0; i < kTable.size(); ++i)
        if (static_cast<std::size_t>(kTable[i].kind) != i)
            return false;
    return true;
}
static_assert(InKindOrder(), "the creation table is indexed by ControlKind");

}  // namespace

std::span<const ControlCreation> CreationTable() { return kTable; }

const ControlCreation& CreationOf(skin::ControlKind kind)
{
    return kTable[static_cast<std::size_t>(kind)];
}

StateImages ImagesFor(unsigned use, const StateImages& all)
{
    StateImages out;
    if (use & kUsesNormal) out.normal = all.normal;
    if (use & kUsesHighlight) out.highlight = all.highlight;
    if (use & kUsesSelected) out.selected = all.selected;
    if (use & kUsesDisabled) out.disabled = all.disabled;
    return out;
}

QWidget* CreateSkinControl(skin::ControlKind kind, const skin::ControlRecord& record,
                           QWidget* parent, const StateImages& windowImages,
                           const QString& skinFolder)
{
    const ControlCreation& entry = CreationOf(kind);
    CreateContext ctx{parent, ImagesFor(entry.images, windowImages), skinFolder};
    return entry.create(record, ctx);
}

}  // namespace runtime
