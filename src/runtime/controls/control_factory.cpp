/*
 * Creates the runtime control for a skin record through a single table lookup. CreateSkinControl
 * finds the entry for the record's kind, narrows the window's images to those the kind's
 * descriptor asks for, and calls the entry's creation function. The kind's numeric value is the
 * table index, so there is no search, and a compile-time check ties the table's order to the enum.
 */
#include "runtime/controls/control_factory.h"

#include "runtime/controls/placeholder.h"
#include "runtime/controls/scroll_bar_ex.h"
#include "runtime/controls/skin_button.h"
#include "runtime/controls/skin_combo.h"
#include "runtime/controls/skin_edit.h"
#include "runtime/controls/skin_hotkey.h"
#include "runtime/controls/skin_list.h"
#include "runtime/controls/skin_ipaddress.h"
#include "runtime/controls/skin_progress.h"
#include "runtime/controls/skin_slider.h"
#include "runtime/controls/skin_slider_ex.h"
#include "runtime/controls/skin_spin.h"
#include "runtime/controls/skin_html_ctrl.h"
#include "runtime/controls/skin_rich_edit.h"
#include "runtime/controls/skin_static.h"
#include "runtime/controls/skin_tree.h"
#include "runtime/controls/skin_tree_list.h"
#include "runtime/controls/thumbnail_view.h"

#include "skin/kinds.h"

#include <array>

namespace runtime {

namespace {

using skin::ControlKind;

template <ControlKind K>
constexpr ControlCreation Placeholder()
{
    return {K, &CreateSkinPlaceholder, true};
}

// The size is fixed by kControlKindCount. Too many entries do not compile; with too few, the
// missing ones at the end are zero-filled, and their kind 0 fails the order check below.
constexpr std::array<ControlCreation, skin::kControlKindCount> kTable = {{
    {ControlKind::PushButton, &CreateSkinPushButton, false},
    {ControlKind::Check, &CreateSkinCheckBox, false},
    {ControlKind::Radio, &CreateSkinRadioButton, false},
    {ControlKind::Static, &CreateSkinStatic, false},
    {ControlKind::Edit, &CreateSkinEdit, false},
    {ControlKind::ComboBox, &CreateSkinComboBox, false},
    {ControlKind::Spin, &CreateSkinSpin, false},
    {ControlKind::Slider, &CreateSkinSlider, false},
    {ControlKind::Progress, &CreateSkinProgress, false},
    {ControlKind::HotKey, &CreateSkinHotKey, false},
    {ControlKind::IpAddress, &CreateSkinIPAddress, false},
    {ControlKind::SliderEx, &CreateSkinSliderEx, false},
    {ControlKind::ListCtrl, &CreateSkinListCtrl, false},
    {ControlKind::TreeCtrl, &CreateSkinTreeCtrl, false},
    {ControlKind::ScrollBarEx, &CreateSkinScrollBarEx, false},
    {ControlKind::Thumbnail, &CreateSkinThumbnailView, false},
    {ControlKind::TreeList, &CreateSkinTreeList, false},
    {ControlKind::RichEdit, &CreateSkinRichEdit, false},
    {ControlKind::HtmlCtrl, &CreateSkinHtmlCtrl, false},
}};

// Compares each entry's kind with its position. If Check (1) and Radio (2) were swapped, index 1
// would hold kind 2 and the result would be false.
constexpr bool InKindOrder()
{
    for (std::size_t i = 0; i < kTable.size(); ++i)
        if (static_cast<std::size_t>(kTable[i].kind) != i)
            return false;
    return true;
}
// Stops the build on a misplaced entry, which would otherwise create the wrong control for a
// record.
static_assert(InKindOrder(), "the creation table is indexed by ControlKind");

}  // namespace

std::span<const ControlCreation> CreationTable() { return kTable; }

const ControlCreation& CreationOf(skin::ControlKind kind)
{
    // The index is not range-checked, so `kind` must be a real enumerator. The reference stays
    // valid for the whole program.
    return kTable[static_cast<std::size_t>(kind)];
}

StateImages ImagesFor(unsigned use, const StateImages& all)
{
    // Starts with four null pointers, so an image whose bit is clear stays null: normal and
    // disabled bits alone leave highlight and selected null, and `use` 0 leaves all four null.
    // Only pointers are copied; the images still belong to the caller.
    StateImages out;
    if (use & skin::kNormalImage) out.normal = all.normal;
    if (use & skin::kHighlightImage) out.highlight = all.highlight;
    if (use & skin::kSelectedImage) out.selected = all.selected;
    if (use & skin::kDisabledImage) out.disabled = all.disabled;
    return out;
}

QWidget* CreateSkinControl(const skin::ControlRecord& record, QWidget* parent, const StateImages& windowImages,
                           const QString& skinFolder)
{
    const ControlCreation& entry = CreationOf(record.kind());
    // The values follow CreateContext's member order. The context is a local that ends with this
    // call, so a creation function must not keep a reference to it.
    CreateContext ctx{parent, ImagesFor(skin::DescriptorOf(record.kind()).windowImages, windowImages), skinFolder};
    return entry.create(record, ctx);
}

}  // namespace runtime
