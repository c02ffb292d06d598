/*
 * Finds the first difference between two records or two whole models and describes it as text. The
 * boolean functions only ask whether that text is empty, so they can't disagree with the reported
 * difference. A model is walked from the outside in: window count, then for each window its own
 * fields, its control count and its controls by position. The fields come from the kind and window
 * tables, so this code names none of them.
 */
#include "skin/model_compare.h"

#include "skin/encodings.h"
#include "skin/kinds.h"

namespace skin {
namespace {

template <class Spec, class R>
bool SameField(const Spec& f, const R& a, const R& b)
{
    return VisitField(f, a, b, [](const auto& x, const auto& y) { return x == y; });
}

// The key of the first field of `fields` that differs, or empty.
template <class Spec, class R>
std::string_view FirstFieldDifference(std::span<const Spec> fields, const R& a, const R& b)
{
    // Rows that aren't read are skipped. The returned key is itself the signal, so a compared row
    // needs a non-empty key for its difference to count.
    for (const Spec& f : fields)
        if (f.isRead() && !SameField(f, a, b))
            return f.key;
    return {};
}

std::string RecordDifference(const ControlRecord& a, const ControlRecord& b)
{
    // Settled before any field is visited, because the table of a's kind is used to walk both
    // records.
    if (a.kind() != b.kind())
        return "kind " + std::string(KeywordOf(a.kind())) + " vs " + std::string(KeywordOf(b.kind()));
    const KindDescriptor& d = DescriptorOf(a.kind());
    if (const std::string_view key = FirstFieldDifference(d.fields, a, b); !key.empty())
        return std::string(key);
    if (!FirstFieldDifference(d.unkeyed, a, b).empty())
        return "(a field without a key)";
    return std::string();
}

std::string WindowDifference(const WindowRecord& a, const WindowRecord& b)
{
    return std::string(FirstFieldDifference(WindowFieldTable(), a, b));
}

}  // namespace

bool SameRecord(const ControlRecord& a, const ControlRecord& b) { return RecordDifference(a, b).empty(); }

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
            const ControlRecord& c = *x.controls[j];
            const std::string at = where + ", control " + std::to_string(j);
            // With equal kinds the message also names a's control, as in "window 0 (IDW_A),
            // control 2 (IDC_B): Rect"; with different kinds only the position precedes the text.
            if (std::string diff = RecordDifference(c, *y.controls[j]); !diff.empty())
                return at + (c.kind() == y.controls[j]->kind() ? " (" + ToUtf8(c.IDs) + "): " : ": ") + diff;
        }
    }
    return std::string();
}

}  // namespace skin
