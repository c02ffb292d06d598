// Where pasted controls land and what they are called.
#include "editor/clipboard/paste_rules.h"

#include "skin/names.h"

#include <gtest/gtest.h>

using namespace editor::clipboard;

namespace {

std::vector<std::unique_ptr<skin::ControlRecord>> Records(
    std::initializer_list<std::pair<skin::ControlKind, std::u16string_view>> named)
{
    std::vector<std::unique_ptr<skin::ControlRecord>> out;
    for (const auto& [kind, id] : named) {
        out.push_back(skin::CreateDefaultRecord(kind));
        out.back()->IDs.assign(id);
    }
    return out;
}

}  // namespace

TEST(PasteRules, NamesTakenInTheWindowOrNoIdentifiersGetTheGeneratorsNextFreeName)
{
    skin::ResetNameCountersForTesting();
    using K = skin::ControlKind;
    auto controls = Records({{K::PushButton, u"IDC_OK"},       // taken
                             {K::PushButton, u"IDC_NEW"},      // free
                             {K::PushButton, u"IDC_NEW"},      // taken by the one before
                             {K::Static, u"IDC STA"},          // no identifier
                             {K::Static, u""},                 // none
                             {K::Edit, u"int"},                // a keyword
                             {K::PushButton, u"IDC_BTN_1"}});  // free, until the generator's turn
    std::unordered_set<std::u16string> taken{u"IDW_MAIN", u"IDC_OK", u"IDC_BTN_2"};
    MakeNamesUnique(controls, taken);
    std::vector<std::u16string> names;
    for (const auto& r : controls)
        names.push_back(r->IDs);
    // IDC_BTN_1 is the first generated name but was pasted later: the generator goes on to 3
    // past the taken IDC_BTN_2 for the first button, and the last keeps its own name.
    EXPECT_EQ(names, (std::vector<std::u16string>{u"IDC_BTN_1", u"IDC_NEW", u"IDC_BTN_3", u"IDC_STA_1", u"IDC_STA_2",
                                                  u"IDC_EDT_1", u"IDC_BTN_4"}));
    EXPECT_EQ(taken.size(), 3u + names.size());
}

TEST(PasteRules, OffsetFromWhatStandsThere)
{
    const std::vector<skin::SkinRect> copied = {{10, 10, 70, 34}, {10, 40, 70, 64}};
    struct Case {
        const char* name;
        std::vector<skin::SkinRect> standing;
        int offset;
    };
    const Case cases[] = {
        {"an empty window", {}, 0},
        {"another window, other controls", {{0, 0, 5, 5}, {10, 10, 70, 35}}, 0},
        {"the originals", copied, 10},
        {"one original", {copied[1]}, 10},
        {"the originals and a first paste", {copied[0], copied[1], {20, 20, 80, 44}, {20, 50, 80, 74}}, 20},
        {"a paste without its originals", {{20, 20, 80, 44}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PasteOffset(copied, c.standing), c.offset);
    }
    // A window full of copies stops somewhere.
    std::vector<skin::SkinRect> full;
    for (int i = 0; i < 500; ++i)
        full.push_back({10 + i * 10, 10 + i * 10, 70 + i * 10, 34 + i * 10});
    EXPECT_EQ(PasteOffset({copied[0]}, full), 1000);
}

TEST(PasteRules, LandingRectKeepsTheDesignHeight)
{
    auto combo = skin::CreateDefaultRecord(skin::ControlKind::ComboBox);
    combo->Rect = {20, 150, 140, 400};
    const skin::SkinRect r = LandingRect(*combo);
    EXPECT_EQ(r.left, 20);
    EXPECT_LT(r.bottom, 400);
    auto button = skin::CreateDefaultRecord(skin::ControlKind::PushButton);
    button->Rect = {1, 2, 3, 4};
    EXPECT_EQ(LandingRect(*button), button->Rect);
}
