#pragma once
// The kind descriptor: one row per control kind saying everything the rest of the program
// needs to know about the kind itself. Code that differs by kind reads the row; nothing
// switches over kinds. Tables that cannot live here (they hold Qt code: dialogs, creation,
// tool buttons) are arrays indexed by the kind, checked at compile time against this order.

#include "skin/control_kind.h"
#include "skin/fields.h"

#include <span>
#include <string_view>

namespace skin {

// How a control follows its skin window when the window is resized around its resizing
// point.
enum class ResizeRule {
    Stretch,      // each edge beyond the point moves with the window's growth
    FixedHeight,  // as Stretch across; it keeps its own height
    FixedSize,    // only moves; keeps its designed size
};

// The window state images a control is cut from (bits).
enum WindowImage : unsigned {
    kNormalImage = 1u << 0,
    kHighlightImage = 1u << 1,
    kSelectedImage = 1u << 2,
    kDisabledImage = 1u << 3,
    kNoWindowImages = 0,
    kNormalDisabledImages = kNormalImage | kDisabledImage,
    kAllWindowImages = kNormalImage | kHighlightImage | kSelectedImage | kDisabledImage,
};

// How the finished control lays out its caption (the design preview lays it out the same).
enum class CaptionLayout { Button, Static };

// The caption a kind shows: its text, and what decides whether it wraps. The style keys
// (FontN, ColorN, HorAlignMode, HorAlig, VerAlignMode, VerAlig) are the same for every kind
// with a caption.
struct CaptionRule {
    std::string_view textKey;  // empty: the kind shows no caption
    std::string_view wrapKey;  // a flag
    bool wrapWhenSet = true;   // wraps while the flag is set (else while it is clear)
    CaptionLayout layout = CaptionLayout::Button;

    constexpr bool exists() const { return !textKey.empty(); }
};

// How a skin window takes a created control's designed rectangle: the one it moves and
// stretches the control from when the window is resized.
struct DesignedRectRule {
    // Set: the control's Rect made taller by this field's value (the combo box's dropped list).
    // Empty: the control's geometry as created.
    std::string_view extraHeightKey;
    // Created beside the control before it, the control may narrow and move that one across (a
    // spin attached to its buddy): that control's designed rectangle takes its new left edge
    // and width, and keeps its designed top and height (a combo box's dropped list included).
    bool reshapesPrevious = false;

    constexpr bool fromRect() const { return !extraHeightKey.empty(); }
};

struct KindDescriptor {
    ControlKind kind;
    std::string_view keyword;       // the "Type" value in the file: "PUSHBUTTON"
    std::string_view idPrefix;      // a new control's name is this and its number: "IDC_BTN_"
    std::string_view label;         // the short canvas label: "BTN"
    std::string_view tabOrderText;  // the Tab Order dialog's type column: "Button--"
    std::span<const FieldSpec> fields;
    // Fields the record holds that no key of the kind carries (the property dialog edits
    // them): compared and copied with the record, never read or written.
    std::span<const FieldSpec> unkeyed;
    CaptionRule caption;
    ResizeRule resize;
    // 0: the design item is as high as its Rect. Otherwise the item always has this height
    // and can only be made wider or narrower.
    int designHeight;
    unsigned windowImages;  // WindowImage bits
    DesignedRectRule designed;

    // The caption's text field, or null.
    const FieldSpec* captionField() const;
    // The field DesignedRectRule::extraHeightKey names (a number held as text), or null.
    const FieldSpec* designedExtraHeightField() const;
};

// Every kind's row, in ControlKind order.
std::span<const KindDescriptor> KindDescriptors();
const KindDescriptor& DescriptorOf(ControlKind kind);

// The rectangle the design item of `record` takes: its Rect, for a kind of a fixed design
// height cut to that height below its top (at most the largest int, so a top near it cannot
// wrap the bottom round).
SkinRect DesignRect(const ControlRecord& record);
// The same for a rectangle a control of `kind` is given.
SkinRect DesignRect(ControlKind kind, const SkinRect& rect);

// The caption text of a record whose kind shows one, else null.
const Text* CaptionOf(const ControlRecord& record);
Text* CaptionOf(ControlRecord& record);

}  // namespace skin
