// Walks every field of every kind (and of the window) through the typed visitor, under the
// address and undefined-behaviour sanitizers: a field table whose accessor casts to the wrong
// record type, or reaches outside the record, stops this program. Then writes a skin of one
// control of each kind, reads it back and compares. Exit 0 when all is well.

#include "skin/encodings.h"
#include "skin/kinds.h"
#include "skin/model_compare.h"
#include "skin/reader.h"
#include "skin/writer.h"

#include <cstdio>
#include <string>

namespace {

// A value unlike every default, so that a field written through a wrong place shows.
template <class Spec, class R>
void SetEveryField(std::span<const Spec> fields, R& record, int n)
{
    for (const Spec& f : fields) {
        skin::VisitField(f, record, skin::Overloaded{
            [&](int& v) { v = f.type == skin::FieldType::Flag ? 1 - v : n % 3; },
            [&](skin::Colour& v) { v = skin::MakeColour(n, 2 * n, 3 * n); },
            [&](skin::LogFont& v) {
                v.setHeight(-n);
                v.setFaceName(u"Face");
            },
            [&](skin::SkinRect& v) { v = {n, n, n + 10, n + 10}; },
            [&](skin::Text& v) { v = u"v" + skin::FormatInt(n); },
        });
        ++n;
    }
}

}  // namespace

int main()
{
    skin::SkinModel model;
    auto window = std::make_unique<skin::WindowRecord>();
    SetEveryField(skin::WindowFieldTable(), *window, 1);
    window->IDs = u"IDW_ALL";
    skin::WindowRecord& w = model.AppendWindow(std::move(window));
    int failures = 0;
    for (skin::ControlKind kind : skin::AllControlKinds()) {
        const skin::KindDescriptor& d = skin::DescriptorOf(kind);
        std::unique_ptr<skin::ControlRecord> record = skin::CreateDefaultRecord(kind);
        SetEveryField(d.fields, *record, 7);
        SetEveryField(d.unkeyed, *record, 3);
        const std::unique_ptr<skin::ControlRecord> copy = skin::CloneRecord(*record);
        std::unique_ptr<skin::ControlRecord> again = skin::CreateDefaultRecord(kind);
        if (!skin::SameRecord(*record, *copy) || !skin::CopyRecord(*again, *record) || !skin::SameRecord(*again, *record)) {
            std::fprintf(stderr, "%s: a copy differs from its record\n", std::string(d.keyword).c_str());
            ++failures;
        }
        // Unkeyed fields do not travel through the file.
        for (const skin::FieldSpec& f : d.unkeyed)
            skin::VisitField(f, *record, *skin::CreateDefaultRecord(kind), [](auto& to, const auto& from) { to = from; });
        w.controls.push_back(std::move(record));
    }
    skin::SkinModel back;
    skin::ParseSkinText(skin::SkinFileText(skin::SnapshotOf(model)), back);
    const std::string difference = skin::FirstDifference(model, back);
    if (!difference.empty()) {
        std::fprintf(stderr, "read back differs: %s\n", difference.c_str());
        ++failures;
    }
    return failures == 0 ? 0 : 1;
}
