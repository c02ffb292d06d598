#include "skin/model_compare.h"

#include "skin/encodings.h"
#include "skin/fields.h"

namespace skin {
namespace {

bool SameField(const FieldSpec& f, const ControlRecord& a, const ControlRecord& b)
{
    switch (f.type) {
    case FieldType::Flag:
    case FieldType::Int: return f.intAt(a) == f.intAt(b);
    case FieldType::Colour: return f.colourAt(a) == f.colourAt(b);
    case FieldType::Font: return f.fontAt(a) == f.fontAt(b);
    case FieldType::Rect: return f.rectAt(a) == f.rectAt(b);
    case FieldType::Text:
    case FieldType::Image:
    case FieldType::NumText: return f.textAt(a) == f.textAt(b);
    }
    return false;
}

// The fields that no key of the kind carries.
bool SameUnkeyedFields(ControlKind kind, const ControlRecord& a, const ControlRecord& b)
{
    switch (kind) {
    case ControlKind::Edit:
    case ControlKind::RichEdit:
        return As<ControlKind::Edit>(a).IsDisableNoScrollEdit == As<ControlKind::Edit>(b).IsDisableNoScrollEdit;
    case ControlKind::ScrollBarEx:
        return As<ControlKind::ScrollBarEx>(a).ReservedFlag == As<ControlKind::ScrollBarEx>(b).ReservedFlag;
    case ControlKind::Slider: {
        const SliderRecord& x = As<ControlKind::Slider>(a);
        const SliderRecord& y = As<ControlKind::Slider>(b);
        return x.UseToolTip == y.UseToolTip && x.ExtendedStyle == y.ExtendedStyle;
    }
    default: return true;
    }
}

std::string RecordDifference(ControlKind kind, const ControlRecord& a, const ControlRecord& b)
{
    for (const FieldSpec& f : FieldsOf(kind))
        if (!SameField(f, a, b))
            return std::string(f.key);
    if (!SameUnkeyedFields(kind, a, b))
        return "(a field without a key)";
    return std::string();
}

std::string WindowDifference(const WindowRecord& a, const WindowRecord& b)
{
    if (a.IDs != b.IDs) return "IDs";
    if (a.BkN != b.BkN) return "BkN";
    if (a.BkH != b.BkH) return "BkH";
    if (a.BkS != b.BkS) return "BkS";
    if (a.BkD != b.BkD) return "BkD";
    if (a.BkNo != b.BkNo) return "BkNo";
    if (a.IsUseMaskColor != b.IsUseMaskColor) return "IsUseMaskColor";
    if (a.MaskColor != b.MaskColor) return "mask colour";
    if (a.IsResizing != b.IsResizing) return "IsResizing";
    if (a.ResizingPtX != b.ResizingPtX) return "ResizingPtX";
    if (a.ResizingPtY != b.ResizingPtY) return "ResizingPtY";
    return std::string();
}

}  // namespace

bool SameRecord(ControlKind kind, const ControlRecord& a, const ControlRecord& b)
{
    return RecordDifference(kind, a, b).empty();
}

bool SameWindowFields(const WindowRecord& a, const WindowRecord& b) { return WindowDifference(a, b).empty(); }

bool SameModel(const SkinModel& a, const SkinModel& b) { return FirstDifference(a, b).empty(); }

std::string FirstDifference(const SkinModel& a, const SkinModel& b)
{
    if (a.windows().size() != b.windows().size())
        return "window count " + std::to_string(a.windows().size()) + " vs " + std::to_string(b.windows().size());
    for (std::size_t i = 0; i < a.windows().size(); ++i) {
        const WindowRecord& x = *a.windows()[i];
        const WindowRecord& y = *b.windows()[i];
        const std::string where = "window " + std::to_string(i) + " (" + ToUtf8(x.IDs) + ")";
        if (std::string d = WindowDifference(x, y); !d.empty())
            return where + ": " + d;
        if (x.controls.size() != y.controls.size())
            return where + ": control count " + std::to_string(x.controls.size()) + " vs " +
                   std::to_string(y.controls.size());
        for (std::size_t j = 0; j < x.controls.size(); ++j) {
            const ControlEntry& c = x.controls[j];
            const ControlEntry& d = y.controls[j];
            const std::string at = where + ", control " + std::to_string(j);
            if (c.kind != d.kind)
                return at + ": kind " + std::string(KeywordOf(c.kind)) + " vs " + std::string(KeywordOf(d.kind));
            if (std::string diff = RecordDifference(c.kind, *c.record, *d.record); !diff.empty())
                return at + " (" + ToUtf8(c.record->IDs) + "): " + diff;
        }
    }
    return std::string();
}

}  // namespace skin
