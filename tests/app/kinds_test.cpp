// Every control kind, everywhere a kind must be known: its descriptor row, its field table,
// its property dialog, its creation, its tool button and its canvas labels. A kind added to
// the list and forgotten in one of these places fails here.

#include "app/main_frame.h"
#include "editor/control_editing/control_preview.h"
#include "editor/control_editing/tab_order_dlg.h"
#include "props/control_props.h"
#include "runtime/controls/control_factory.h"
#include "skin/kinds.h"
#include "tool_art.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <typeinfo>

namespace {

using skin::ControlKind;

// Where a field lives and how large it is.
struct Storage {
    // The address is kept as an integer, so that it can be compared with the bounds of an object
    // by plain arithmetic.
    std::uintptr_t at = 0;
    std::size_t size = 0;
};

// VisitField hands the lambda a reference to the field itself, so the address and `sizeof` are
// those of the real member with its real type, not of a copy.
template <class Spec, class R>
Storage StorageOf(const Spec& f, R& record)
{
    return skin::VisitField(f, record, [](auto& v) {
        return Storage{reinterpret_cast<std::uintptr_t>(&v), sizeof v};
    });
}

// Checks that the whole field lies in [object, object + size). For an object at 1000 of 200 bytes,
// a field of 4 bytes at 1196 ends at 1200 and passes, while one of 8 bytes there ends at 1204 and
// fails.
template <class Spec, class R>
void ExpectInside(const Spec& f, R& record, const void* object, std::size_t size)
{
    const Storage s = StorageOf(f, record);
    const auto begin = reinterpret_cast<std::uintptr_t>(object);
    EXPECT_TRUE(s.at >= begin && s.at + s.size <= begin + size) << f.key;
}

// A string_view need not end in a null character, so its length is passed along.
QString Latin1(std::string_view s) { return QString::fromLatin1(s.data(), qsizetype(s.size())); }

TEST(EveryKind, HasItsRowKeywordAndFieldsWhoseStorageLiesInItsRecord)
{
    ASSERT_EQ(skin::KindDescriptors().size(), std::size_t(skin::kControlKindCount));
    std::set<std::string_view> keywords, prefixes;
    for (ControlKind kind : skin::AllControlKinds()) {
        const skin::KindDescriptor& d = skin::DescriptorOf(kind);
        SCOPED_TRACE(std::string(d.keyword));
        EXPECT_EQ(d.kind, kind);
        // Keyword and kind must lead back to each other, through the narrow overload here and
        // through the UTF-16 one below.
        EXPECT_EQ(skin::KindFromKeyword(skin::KeywordOf(kind)), kind);
        // Widens the keyword character by character, which gives the same text as long as keywords
        // are plain ASCII.
        const std::u16string wide(d.keyword.begin(), d.keyword.end());
        EXPECT_EQ(skin::KindFromKeyword(std::u16string_view(wide)), kind);
        // `insert` reports false for a value already in the set; this is how repeated keywords,
        // prefixes, keys and button ids are found throughout these tests.
        EXPECT_TRUE(keywords.insert(d.keyword).second) << "keyword used twice";
        EXPECT_TRUE(prefixes.insert(d.idPrefix).second) << "ID prefix used twice";
        EXPECT_FALSE(d.label.empty());
        EXPECT_TRUE(d.tabOrderText.ends_with("--"));

        // IDs, Rect, IsVisible, IsDisabled come first, as every kind's section begins.
        ASSERT_GE(d.fields.size(), 4u);
        const std::pair<std::string_view, skin::FieldType> common[] = {
            {"IDs", skin::FieldType::Text},
            {"Rect", skin::FieldType::Rect},
            {"IsVisible", skin::FieldType::Flag},
            {"IsDisabled", skin::FieldType::Flag},
        };
        // The ASSERT_GE above makes these four reads valid. Both the order and the types are
        // compared, so swapping two of the common fields fails.
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(d.fields[i].key, common[i].first);
            EXPECT_EQ(d.fields[i].type, common[i].second);
        }

        // Every field, keyed or not, lies inside a record of the kind, and no key repeats.
        const std::unique_ptr<skin::ControlRecord> record = skin::CreateDefaultRecord(kind);
        EXPECT_EQ(record->kind(), kind);
        // Turns the run-time kind into a compile-time type: the lambda gets a tag whose `type` is
        // the record's struct, and only with that can `sizeof(R)` be taken below.
        skin::WithRecordType(kind, [&](auto type) {
            using R = typename decltype(type)::type;
            // The record that was created must really be an R, or the bounds given to ExpectInside
            // would be those of another struct.
            EXPECT_EQ(typeid(*record), typeid(R));
            std::set<std::string_view> keys;
            // Both lists share one set of keys, so a name may not stand once among the keyed
            // fields and again among the unkeyed ones.
            for (const auto& fields : {d.fields, d.unkeyed}) {
                for (const skin::FieldSpec& f : fields) {
                    ExpectInside(f, *record, record.get(), sizeof(R));
                    EXPECT_TRUE(keys.insert(f.key).second) << f.key << " twice";
                }
            }
        });
        if (d.caption.exists()) {
            ASSERT_NE(d.captionField(), nullptr);
            EXPECT_TRUE(d.captionField()->isText());
            // Compares addresses, not text: CaptionOf must point at the very string the
            // descriptor's caption field stands for.
            EXPECT_EQ(skin::CaptionOf(*record), &d.captionField()->textAt(*record));
        } else {
            EXPECT_EQ(skin::CaptionOf(*record), nullptr);
        }
    }
}

TEST(EveryKind, HasItsDialogCreationToolButtonAndLabels)
{
    // Starts with the Select tool's id, so a kind whose button reuses it is caught as a repeat.
    std::set<int> toolIds{CMainFrame::kSelectTool.id};
    EXPECT_EQ(QStringLiteral("tool%1.bmp").arg(CMainFrame::kSelectTool.bitmap),
              demoart::ToolStripFileName(std::nullopt));
    for (ControlKind kind : skin::AllControlKinds()) {
        const skin::KindDescriptor& d = skin::DescriptorOf(kind);
        SCOPED_TRACE(std::string(d.keyword));
        EXPECT_TRUE(props::HasPropertyDialog(kind));
        EXPECT_EQ(props::HasCaption(kind), d.caption.exists());

        const runtime::ControlCreation& creation = runtime::CreationOf(kind);
        EXPECT_EQ(creation.kind, kind);
        EXPECT_NE(creation.create, nullptr);

        // kTools is read by the kind's index, so its rows must stand in the order of the kinds;
        // the check of `tool.tool` below fails when they do not.
        const CMainFrame::ToolInfo& tool = CMainFrame::kTools[skin::IndexOf(kind)];
        EXPECT_EQ(tool.tool, kind);
        EXPECT_TRUE(toolIds.insert(tool.id).second) << "button id used twice";
        // The strip must be compiled into the resources under the number given in the tool's row.
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/tools/tool%1.bmp").arg(tool.bitmap))) << tool.bitmap;
        // The button shows the strip drawn for its kind.
        EXPECT_EQ(QStringLiteral("tool%1.bmp").arg(tool.bitmap), demoart::ToolStripFileName(kind));
        EXPECT_NE(QString::fromLatin1(tool.tip), QString());

        EXPECT_EQ(editor::KindLabelOf(kind), Latin1(d.label));
        EXPECT_EQ(editor::TypeTextOf(kind), Latin1(d.tabOrderText));
    }
}

TEST(TheWindow, HasItsFieldTableOverItsOwnFields)
{
    skin::WindowRecord window;
    const auto fields = skin::WindowFieldTable();
    ASSERT_FALSE(fields.empty());
    EXPECT_EQ(fields[0].key, "IDs");
    std::set<std::string_view> keys;
    for (const skin::WindowFieldSpec& f : fields) {
        // The bounds are those of the WindowFields base and not of the whole WindowRecord. The
        // cast matters because a base need not begin where the derived object does.
        ExpectInside(f, window, static_cast<skin::WindowFields*>(&window), sizeof(skin::WindowFields));
        EXPECT_TRUE(keys.insert(f.key).second) << f.key << " twice";
    }
}

}  // namespace
