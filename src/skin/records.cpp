/*
 * Switches from a run-time control kind to the concrete record type, so records held as
 * ControlRecord are compared, made and copied whole.
 */
#include "skin/records.h"

namespace skin {

bool SameRecordType(ControlKind a, ControlKind b)
{
    return WithRecordType(a, [b](auto ta) {
        return WithRecordType(b, [](auto tb) {
            return std::is_same_v<typename decltype(ta)::type, typename decltype(tb)::type>;
        });
    });
}

std::unique_ptr<ControlRecord> CreateDefaultRecord(ControlKind kind)
{
    return WithRecordType(kind, [kind](auto type) -> std::unique_ptr<ControlRecord> {
        using R = typename decltype(type)::type;
        // Passing the kind matters for shared types: without it a RICHEDIT record would default to
        // EDIT.
        return std::make_unique<R>(kind);
    });
}

bool CopyRecord(ControlRecord& to, const ControlRecord& from)
{
    // The casts below are unchecked, so this test must come first.
    if (!SameRecordType(to.kind(), from.kind()))
        return false;
    WithRecordType(to.kind(), [&](auto type) {
        using R = typename decltype(type)::type;
        static_cast<R&>(to) = static_cast<const R&>(from);
    });
    return true;
}

std::unique_ptr<ControlRecord> CloneRecord(const ControlRecord& from)
{
    return WithRecordType(from.kind(), [&](auto type) -> std::unique_ptr<ControlRecord> {
        using R = typename decltype(type)::type;
        // Copy construction takes over the kind too, which assignment in CopyRecord leaves alone.
        return std::make_unique<R>(static_cast<const R&>(from));
    });
}

}  // namespace skin
