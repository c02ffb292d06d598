#pragma once
// One declarative table per control kind, and one for the window: every key the skin file
// carries, in the order the writer emits them, with its value type, written form and write
// condition. Reading, writing, dumping, comparing and the property dialogs all walk these
// tables, reaching a field's storage through VisitField.

#include "skin/records.h"

#include <span>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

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
    Red,               // one channel of a Colour, as a decimal number (the window's mask colour)
    Green,
    Blue,
    Echo,              // written as held for other readers; never read back, never reported as cut
};

// The channel of a colour a channel form carries, as its shift for ChannelAt / WithChannel;
// -1 for the other forms.
constexpr int ChannelShiftOf(FieldForm form)
{
    return form == FieldForm::Red ? 0 : form == FieldForm::Green ? 8 : form == FieldForm::Blue ? 16 : -1;
}

// The storage of one field in a record of `Base`: typed, both ways.
template <class T, class Base>
struct FieldAccess {
    using Value = T;
    T& (*get)(Base&);
    const T& (*read)(const Base&);
};

template <class Base>
struct BasicFieldSpec {
    using Record = Base;
    using Access = std::variant<FieldAccess<int, Base>, FieldAccess<Colour, Base>, FieldAccess<LogFont, Base>,
                                FieldAccess<SkinRect, Base>, FieldAccess<Text, Base>>;

    std::string_view key;
    FieldType type;
    FieldForm form;
    Access access;
    // Written only when this returns true (null: always).
    bool (*writeIf)(const Base&) = nullptr;
    // The reader matches the key without regard to case.
    bool readIgnoringCase = false;

    // The field's storage as a T; T must be the field's own value type (Flag/Int: int,
    // Colour: Colour, Font: LogFont, Rect: SkinRect, Text/Image/NumText: Text).
    template <class T> T& at(Base& r) const { return std::get<FieldAccess<T, Base>>(access).get(r); }
    template <class T> const T& at(const Base& r) const { return std::get<FieldAccess<T, Base>>(access).read(r); }

    int& intAt(Base& r) const { return at<int>(r); }
    Colour& colourAt(Base& r) const { return at<Colour>(r); }
    LogFont& fontAt(Base& r) const { return at<LogFont>(r); }
    SkinRect& rectAt(Base& r) const { return at<SkinRect>(r); }
    Text& textAt(Base& r) const { return at<Text>(r); }
    const int& intAt(const Base& r) const { return at<int>(r); }
    const Colour& colourAt(const Base& r) const { return at<Colour>(r); }
    const LogFont& fontAt(const Base& r) const { return at<LogFont>(r); }
    const SkinRect& rectAt(const Base& r) const { return at<SkinRect>(r); }
    const Text& textAt(const Base& r) const { return at<Text>(r); }

    constexpr bool isNumber() const { return type == FieldType::Flag || type == FieldType::Int; }
    constexpr bool isText() const { return type == FieldType::Text || type == FieldType::Image || type == FieldType::NumText; }
    constexpr bool isRead() const { return form != FieldForm::Echo; }
};

using FieldSpec = BasicFieldSpec<ControlRecord>;
using WindowFieldSpec = BasicFieldSpec<WindowFields>;

// A field's storage in one record: mutable in a mutable record, read-only in a const one.
template <class T, class Base>
T& StorageOf(const FieldAccess<T, Base>& access, std::type_identity_t<Base>& r)
{
    return access.get(r);
}
template <class T, class Base>
const T& StorageOf(const FieldAccess<T, Base>& access, const std::type_identity_t<Base>& r)
{
    return access.read(r);
}

// The one way to a field's storage: calls fn(value) with `value` the field in `r` as int&,
// Colour&, LogFont&, SkinRect& or Text& (const references in a const record). Readers,
// writers, dumps, comparisons and dialog bindings are overload sets of `fn`.
template <class Base, class R, class Fn>
decltype(auto) VisitField(const BasicFieldSpec<Base>& f, R& r, Fn&& fn)
{
    return std::visit([&](const auto& access) -> decltype(auto) { return fn(StorageOf(access, r)); }, f.access);
}
// The same field of two records at once (copying, comparing): fn(a's value, b's value).
template <class Base, class A, class B, class Fn>
decltype(auto) VisitField(const BasicFieldSpec<Base>& f, A& a, B& b, Fn&& fn)
{
    return std::visit(
        [&](const auto& access) -> decltype(auto) { return fn(StorageOf(access, a), StorageOf(access, b)); },
        f.access);
}

// Builds an overload set from lambdas: VisitField(f, r, Overloaded{[](int&) {...}, ...}).
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// The keys of `kind` in written order, starting with IDs, Rect, IsVisible and IsDisabled
// (the "Type" line is not a field). SLIDER and SLIDEREX share a record but not a key list.
std::span<const FieldSpec> FieldsOf(ControlKind kind);
// The keys of a window section after its "Type" line, in written order.
std::span<const WindowFieldSpec> WindowFieldTable();

// The field of `kind` with that key (exact match), or null.
const FieldSpec* FindField(ControlKind kind, std::string_view key);
const WindowFieldSpec* FindWindowField(std::string_view key);

// An image a record names: the key and its value (a file name relative to the skin's folder,
// as the skin holds it; possibly empty).
struct ImageField {
    std::string_view key;
    const Text* value;
};
// The image fields of a record that its skin file carries (those a save writes), in key order
// as its kind's table, or the window's, lists them; into `out`, emptied first. The one place
// that knows where a record keeps its images.
void ImageFieldsOf(const ControlRecord& record, std::vector<ImageField>& out);
void ImageFieldsOf(const WindowFields& window, std::vector<ImageField>& out);

// Keyword forms of the three keyword enumerations.
std::string_view HorAlignKeyword(int value);    // "DEFAULT" for out-of-range values
std::string_view VerAlignKeyword(int value);
std::string_view SpinAlignKeyword(int value);   // "UNATTACHED" for out-of-range values
int HorAlignFromKeyword(std::u16string_view k); // 0 for anything unknown (case-sensitive)
int VerAlignFromKeyword(std::u16string_view k);
int SpinAlignFromKeyword(std::u16string_view k);
// The keyword of `value` in `form` (one of the three keyword forms), or empty for other forms.
std::string_view KeywordInForm(FieldForm form, int value);

}  // namespace skin
