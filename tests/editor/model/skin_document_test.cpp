// The skin document without widgets: loading reads through to the records as read, every
// operation sends its signal and changes what a save writes, and what an operation hands back
// undoes it to the same bytes.

#include "editor/model/skin_document.h"
#include "skin/kinds.h"
#include "skin/skin_model.h"
#include "skin/writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using editor::ItemUid;
using editor::SkinDocument;

// Tests the document model by comparing saved bytes, recorded signals and control ids, with no
// widgets involved. Fill builds a two-window model, the fixture loads a document from it, and each
// signal appends a label to a shared list. A window serves the loaded records until its control
// ids are asked for, at which point the document takes its own copy; many tests therefore call
// ControlIds before taking a baseline. The loaded model has to outlive the windows still reading
// from it, unless PointAt moves them to another.
std::unique_ptr<skin::ControlRecord> Control(skin::ControlKind kind, const std::u16string& name, skin::SkinRect rect)
{
    auto record = skin::CreateDefaultRecord(kind);
    record->IDs = name;
    record->Rect = rect;
    return record;
}

// Two windows as read: IDW_A with a button, a combo box read 100 pixels high and a static;
// IDW_B empty.
void Fill(skin::SkinModel& model)
{
    auto a = std::make_unique<skin::WindowRecord>();
    a->IDs = u"IDW_A";
    a->BkN = u"a.bmp";
    // The pointer is moved from here, so the controls go in through the reference that
    // AppendWindow returns.
    skin::WindowRecord& added = model.AppendWindow(std::move(a));
    added.controls.push_back(Control(skin::ControlKind::PushButton, u"IDC_B", {1, 2, 31, 22}));
    added.controls.push_back(Control(skin::ControlKind::ComboBox, u"IDC_C", {10, 10, 110, 110}));
    added.controls.push_back(Control(skin::ControlKind::Static, u"IDC_S", {5, 50, 60, 70}));
    auto b = std::make_unique<skin::WindowRecord>();
    b->IDs = u"IDW_B";
    model.AppendWindow(std::move(b));
}

// Goes through the writer, so two equal results mean that a save would write the same file.
std::string Bytes(const SkinDocument& doc) { return skin::SkinFileBytes(doc.Snapshot()); }

class ModelTest : public ::testing::Test {
public:  // the table of operations reaches the fixture
    void SetUp() override
    {
        Fill(read);
        // Loading comes before the connections below, so heard starts empty and holds only what a
        // test itself causes.
        doc.Load(read);
        a = doc.WindowAt(0);
        b = doc.WindowAt(1);
        // Builds one slot per signal. The slot takes no arguments, which Qt accepts for a signal
        // with any parameters, so only the kind and order of signals are recorded.
        const auto say = [this](const char* what) { return [this, what] { heard.push_back(what); }; };
        QObject::connect(&doc, &SkinDocument::windowInserted, say("window inserted"));
        QObject::connect(&doc, &SkinDocument::windowAboutToBeRemoved, say("window leaving"));
        QObject::connect(&doc, &SkinDocument::windowRemoved, say("window removed"));
        QObject::connect(&doc, &SkinDocument::windowRenamed, say("window renamed"));
        QObject::connect(&doc, &SkinDocument::windowFieldsChanged, say("window fields"));
        QObject::connect(&doc, &SkinDocument::controlsInserted, say("controls inserted"));
        QObject::connect(&doc, &SkinDocument::controlsRemoved, say("controls removed"));
        QObject::connect(&doc, &SkinDocument::controlRectsChanged, say("rects"));
        QObject::connect(&doc, &SkinDocument::controlRecordChanged, say("record"));
        QObject::connect(&doc, &SkinDocument::controlsReordered, say("reordered"));
    }
    // Asking for the ids makes window a the document's own as a side effect. The index counts in
    // the current order and is not range checked.
    ItemUid Nth(int i) { return doc.ControlIds(a)[size_t(i)]; }

    // Declared before doc and so destroyed after it, because windows that read through still use
    // these records.
    skin::SkinModel read;
    SkinDocument doc;
    ItemUid a = 0, b = 0;
    std::vector<std::string> heard;
};

TEST_F(ModelTest, AWindowReadsThroughUntilItIsNeededAndThenFixesTheDrawnHeights)
{
    EXPECT_EQ(doc.WindowCount(), 2);
    EXPECT_TRUE(doc.ReadsThrough(a));
    EXPECT_EQ(doc.Name(a), "IDW_A");
    EXPECT_EQ(doc.ControlCount(a), 3);
    EXPECT_EQ(Bytes(doc), skin::SkinFileBytes(skin::SnapshotOf(read))) << "as read, the combo box 100 high";

    // This call is what copies the window. The byte comparison above has to come first, since the
    // copy shortens the combo box and changes what is saved.
    ASSERT_EQ(doc.ControlIds(a).size(), 3u);
    EXPECT_FALSE(doc.ReadsThrough(a));
    EXPECT_TRUE(doc.ReadsThrough(b)) << "only the window asked for is copied";
    EXPECT_EQ(doc.Control(a, Nth(1))->Rect, (skin::SkinRect{10, 10, 110, 34})) << "drawn and saved 24 high";
    EXPECT_EQ(doc.Control(a, Nth(0))->Rect, (skin::SkinRect{1, 2, 31, 22}));
    EXPECT_EQ(read.windows()[0]->controls[1]->Rect.bottom, 110) << "the records as read stay as they were";
    EXPECT_TRUE(heard.empty()) << "copying is no change";
}

TEST(DrawnHeight, AComboBoxIsDrawn24HighWithoutItsBottomWrappingRoundNearTheLargestInt)
{
    struct Case {
        skin::SkinRect read, drawn;
    };
    // The bottom becomes top + 24 whatever height was read: 10 gives 34, and -30 gives -6. From
    // INT32_MAX - 7 the sum would pass the largest int, so the bottom is expected at INT32_MAX; a
    // top already there gives a height of 0.
    const std::vector<Case> cases = {
        {{10, 10, 110, 110}, {10, 10, 110, 34}},
        {{10, -30, 110, 5}, {10, -30, 110, -6}},
        {{0, INT32_MAX - 30, 10, INT32_MAX}, {0, INT32_MAX - 30, 10, INT32_MAX - 6}},
        {{0, INT32_MAX - 7, 10, INT32_MAX}, {0, INT32_MAX - 7, 10, INT32_MAX}},
        {{0, INT32_MAX, 10, INT32_MAX}, {0, INT32_MAX, 10, INT32_MAX}},
    };
    for (const Case& c : cases) {
        skin::SkinModel read;
        auto w = std::make_unique<skin::WindowRecord>();
        w->IDs = u"IDW_A";
        read.AppendWindow(std::move(w)).controls.push_back(Control(skin::ControlKind::ComboBox, u"IDC_C", c.read));
        SkinDocument doc;
        doc.Load(read);
        const ItemUid a = doc.WindowAt(0);
        ASSERT_EQ(doc.ControlIds(a).size(), 1u);
        EXPECT_EQ(doc.Control(a, doc.ControlIds(a)[0])->Rect, c.drawn) << "read top " << c.read.top;
    }
}

struct Operation {
    const char* name;
    std::vector<std::string> heard;  // the signals, in order
    // Makes the change and returns what undoes it.
    std::function<std::function<void()>(ModelTest&, SkinDocument&)> run;
};

TEST_F(ModelTest, EveryOperationSignalsItsKindAndWhatItHandsBackUndoesItToTheSameBytes)
{
    const std::vector<Operation> operations = {
        {"rects of several at once", {"rects"},
         [](ModelTest& t, SkinDocument& d) {
             const std::vector<ItemUid> both{t.Nth(0), t.Nth(2)};
             // The old rectangles come back in the form SetControlRects takes, so they serve as
             // the undo unchanged.
             const std::vector<editor::RectChange> was = d.ControlRects(t.a, both);
             d.SetControlRects(t.a, {{t.Nth(0), {0, 0, 9, 9}}, {t.Nth(2), {3, 3, 8, 8}}});
             return [&d, a = t.a, was] { d.SetControlRects(a, was); };
         }},
        {"remove two controls", {"controls removed"},
         [](ModelTest& t, SkinDocument& d) {
             // The ids are passed last first, yet reinserting the returned entries has to restore
             // the original order and ids.
             const std::vector<editor::ControlEntry> gone = d.RemoveControls(t.a, {t.Nth(2), t.Nth(0)});
             EXPECT_EQ(gone.size(), 2u);
             EXPECT_EQ(d.ControlCount(t.a), 1);
             return [&d, a = t.a, gone] { d.InsertControls(a, gone); };
         }},
        {"insert a control in the middle", {"controls inserted"},
         [](ModelTest& t, SkinDocument& d) {
             const ItemUid uid = editor::NextUid();
             d.InsertControls(t.a, {{uid, 1, Control(skin::ControlKind::Check, u"IDC_K", {0, 0, 20, 20})}});
             EXPECT_EQ(d.IndexOfControl(t.a, uid), 1);
             return [&d, a = t.a, uid] { d.RemoveControls(a, {uid}); };
         }},
        {"a control's record", {"record"},
         [](ModelTest& t, SkinDocument& d) {
             const ItemUid uid = t.Nth(0);
             // Cloned before the change because the record is overwritten in place, so a plain
             // pointer would show the new name. It is shared rather than unique because
             // std::function needs a copyable closure.
             std::shared_ptr<const skin::ControlRecord> was = skin::CloneRecord(*d.Control(t.a, uid));
             auto renamed = skin::CloneRecord(*was);
             renamed->IDs = u"IDC_RENAMED";
             const skin::ControlRecord* before = d.Control(t.a, uid);
             d.SetControlRecord(t.a, uid, *renamed);
             EXPECT_EQ(d.Control(t.a, uid), before) << "the record stays where the item points";
             EXPECT_EQ(d.Control(t.a, uid)->IDs, u"IDC_RENAMED");
             return [&d, a = t.a, uid, was] { d.SetControlRecord(a, uid, *was); };
         }},
        {"reorder", {"reordered"},
         [](ModelTest& t, SkinDocument& d) {
             const std::vector<ItemUid> was = d.ControlIds(t.a);
             // A refused order must also be silent: the table expects a single "reordered" for
             // both calls together.
             EXPECT_FALSE(d.ReorderControls(t.a, {was[0], was[1]})) << "not every control";
             EXPECT_TRUE(d.ReorderControls(t.a, {was[2], was[0], was[1]}));
             EXPECT_EQ(d.Control(t.a, was[2])->IDs, u"IDC_S");
             return [&d, a = t.a, was] { d.ReorderControls(a, was); };
         }},
        {"rename", {"window renamed"},
         [](ModelTest& t, SkinDocument& d) {
             d.RenameWindow(t.b, u"IDW_NEW");
             EXPECT_EQ(d.Name(t.b), "IDW_NEW");
             return [&d, b = t.b] { d.RenameWindow(b, u"IDW_B"); };
         }},
        {"window fields with its name", {"window fields", "window renamed"},
         [](ModelTest& t, SkinDocument& d) {
             // Copied by value, so the undo keeps the old fields after the window's own have
             // changed.
             const skin::WindowFields was = *d.Fields(t.a);
             skin::WindowFields now = was;
             now.IDs = u"IDW_X";
             now.IsResizing = 1;
             // One call changes the name and another field, so two signals are expected, the
             // fields before the name.
             d.SetWindowFields(t.a, now);
             return [&d, a = t.a, was] { d.SetWindowFields(a, was); };
         }},
        {"remove a window with its controls", {"window leaving", "window removed"},
         [](ModelTest& t, SkinDocument& d) {
             std::optional<editor::WindowEntry> gone = d.RemoveWindow(t.a);
             EXPECT_TRUE(gone.has_value());
             EXPECT_FALSE(d.HasWindow(t.a));
             EXPECT_EQ(d.WindowAt(0), t.b);
             // The entry has to bring back the window's id and position too, as later passes and
             // the final id check still use a.
             return [&d, gone] { d.InsertWindow(*gone); };
         }},
    };
    // All operations share one document, so an undo that restores too little also disturbs the
    // passes after it.
    for (const Operation& op : operations) {
        SCOPED_TRACE(op.name);
        // Needed before the baseline: otherwise the first pass would record the combo box with
        // bottom 110, and after the copy made it 34 no undo could match.
        doc.ControlIds(a);  // the window the operations work on, made the document's own
        const std::string before = Bytes(doc);
        const std::vector<ItemUid> ids = doc.ControlIds(a);
        heard.clear();
        const std::function<void()> undo = op.run(*this, doc);
        // Checked before undo runs, since undoing sends signals of its own.
        EXPECT_EQ(heard, op.heard);
        // Guards against an operation that does nothing, which would pass the undo check
        // trivially.
        EXPECT_NE(Bytes(doc), before);
        undo();
        EXPECT_EQ(Bytes(doc), before);
        EXPECT_EQ(doc.ControlIds(a), ids) << "the same controls by the same ids, in the same order";
    }
}

TEST_F(ModelTest, AnOperationThatChangesNothingSaysNothing)
{
    doc.SetControlRects(a, doc.ControlRects(a, doc.ControlIds(a)));
    doc.RenameWindow(a, u"IDW_A");
    doc.SetControlRects(a, {{editor::NextUid(), {0, 0, 1, 1}}});  // no such control
    doc.RemoveControls(b, {Nth(0)});                           // not a control of that window
    // The id already belongs to a control in this window, so the insertion is ignored and the
    // count stays 3.
    doc.InsertControls(a, {{Nth(0), 0, Control(skin::ControlKind::Static, u"IDC_TWICE", {0, 0, 1, 1})}});
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(doc.ControlCount(a), 3);
}

TEST_F(ModelTest, TheRecordsAsReadCanGoAfterTheWindowsPointAtTheFileReadBack)
{
    doc.ControlIds(a);  // IDW_A is the document's own; IDW_B reads through
    const std::string before = Bytes(doc);
    {
        skin::SkinModel fresh;
        Fill(fresh);
        // Has to precede the move below: IDW_B still reads from the old records, which the
        // assignment frees. The move hands over the new records without copying them, so they
        // outlive fresh.
        doc.PointAt(fresh);
        read = std::move(fresh);  // the old records are freed
    }
    EXPECT_TRUE(doc.ReadsThrough(b));
    EXPECT_EQ(Bytes(doc), before);

    // A read that does not line up with the windows: every window becomes the document's own.
    skin::SkinModel other;
    // An empty model cannot match two windows, so IDW_B is copied during this call, while read
    // still holds its records. Only then can read be emptied.
    doc.PointAt(other);
    read = skin::SkinModel();
    EXPECT_FALSE(doc.ReadsThrough(b));
    EXPECT_EQ(Bytes(doc), before);
}

}  // namespace
