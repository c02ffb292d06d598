#include "skin/records.h"

namespace skin {

std::unique_ptr<ControlRecord> CreateDefaultRecord(ControlKind kind)
{
    return WithRecordType(kind, [](auto type) -> std::unique_ptr<ControlRecord> {
        using R = typename decltype(type)::type;
        return std::make_unique<R>();
    });
}

void CopyRecord(ControlKind kind, ControlRecord& to, const ControlRecord& from)
{
    WithRecordType(kind, [&](auto type) {
        using R = typename decltype(type)::type;
        static_cast<R&>(to) = static_cast<const R&>(from);
    });
}

std::unique_ptr<ControlRecord> CloneRecord(ControlKind kind, const ControlRecord& from)
{
    std::unique_ptr<ControlRecord> copy = CreateDefaultRecord(kind);
    CopyRecord(kind, *copy, from);
    return copy;
}

void WindowRecord::CopyFieldsFrom(const WindowRecord& other)
{
    IDs = other.IDs;
    BkN = other.BkN;
    BkH = other.BkH;
    BkS = other.BkS;
    BkD = other.BkD;
    BkNo = other.BkNo;
    IsUseMaskColor = other.IsUseMaskColor;
    MaskColor = other.MaskColor;
    IsResizing = other.IsResizing;
    ResizingPtX = other.ResizingPtX;
    ResizingPtY = other.ResizingPtY;
}

}  // namespace skin
