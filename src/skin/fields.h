#pragma once
// One declarative table per control kind: every key the skin file carries for that kind, in
// the order the writer emits them, with its value type, written form and write condition.
// Reading, writing, dumping and the property dialogs' generic code all walk these tables.

#include "skin/records.h"

#include <span>
#include <string_view>

namespace skin {

enum class FieldType { Flag, Int, Colour, Font, Rect, Text, Image, NumText };

// How a value is written (the reader accepts every form back).
enum class FieldForm {
    Plain,             // as held (Text, NumText, Image "as held"); decimal for numbers
    Quoted,            // Text between two double quotes (Tag)
    FileName,          // Image reduced to its file name and extension
    Copied,            // Image copied into the skin file's folder, written as file name
    HorAlignKeyword,   // DEFAULT LEFT RIGHT CENTER; anything else is written DEFAULT
    VerAlignKeyword,   // DEFAULT TOP BOTTOM CENTER; anything else is written DEFAULT
    SpinAlignKeyword,  // UNATTACHED LEFT RIGHT; anything else is written UNATTACHED
};

struct FieldSpec {
    std::string_view key;
    FieldType type;
    FieldForm form;
    void* (*at)(ControlRecord&);
    // Written only when this returns true (null: always).
    bool (*writeIf)(const ControlRecord&) = nullptr;
    // The reader matches the key without regard to case.
    bool readIgnoringCase = false;

    // Typed access; the type must match `type` (Flag/Int/Colour: int or Colour, Font: LogFont,
    // Rect: SkinRect, Text/Image/NumText: Text).
    int& intAt(ControlRecord& r) const { return *static_cast<int*>(at(r)); }
    Colour& colourAt(ControlRecord& r) const { return *static_cast<Colour*>(at(r)); }
    LogFont& fontAt(ControlRecord& r) const { return *static_cast<LogFont*>(at(r)); }
    SkinRect& rectAt(ControlRecord& r) const { return *static_cast<SkinRect*>(at(r)); }
    Text& textAt(ControlRecord& r) const { return *static_cast<Text*>(at(r)); }
    const int& intAt(const ControlRecord& r) const { return intAt(const_cast<ControlRecord&>(r)); }
    const Colour& colourAt(const ControlRecord& r) const { return colourAt(const_cast<ControlRecord&>(r)); }
    const LogFont& fontAt(const ControlRecord& r) const { return fontAt(const_cast<ControlRecord&>(r)); }
    const SkinRect& rectAt(const ControlRecord& r) const { return rectAt(const_cast<ControlRecord&>(r)); }
    const Text& textAt(const ControlRecord& r) const { return textAt(const_cast<ControlRecord&>(r)); }

    bool isNumber() const { return type == FieldType::Flag || type == FieldType::Int; }
    bool isText() const { return type == FieldType::Text || type == FieldType::Image || type == FieldType::NumText; }
};

// The keys of `kind` in written order, starting with IDs, Rect, IsVisible and IsDisabled
// (the "Type" line is not a field). SLIDER and SLIDEREX share a record but not a key list.
std::span<const FieldSpec> FieldsOf(ControlKind kind);

// The field of `kind` with that key (exact match), or null.
const FieldSpec* FindField(ControlKind kind, std::string_view key);

// Keyword forms of the three keyword enumerations.
std::string_view HorAlignKeyword(int value);    // "DEFAULT" for out-of-range values
std::string_view VerAlignKeyword(int value);
std::string_view SpinAlignKeyword(int value);   // "UNATTACHED" for out-of-range values
int HorAlignFromKeyword(std::u16string_view k); // 0 for anything unknown (case-sensitive)
int VerAlignFromKeyword(std::u16string_view k);
int SpinAlignFromKeyword(std::u16string_view k);

}  // namespace skin
