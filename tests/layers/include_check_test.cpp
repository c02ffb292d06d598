/*
 * Tests the layer check on the project's own tree, on a copy with one wrong include, and on small
 * made-up trees. ProjectRules reads the real rules file, so the expected messages in the case
 * table depend on that file as well as on the checker. ScratchTree supplies the throwaway folders
 * that the trees are written into. The last test feeds rules text straight to ParseRules, without
 * any files.
 */
#include "include_check.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& path)
{
    // A file that cannot be opened gives an empty string, not an error. Rules read that way would
    // be empty, and each source file would then be reported as not covered.
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

layers::Rules ProjectRules()
{
    std::string error;
    layers::Rules rules = layers::ParseRules(ReadFile(QUILLO_LAYER_RULES), &error);
    // EXPECT and not ASSERT, because a gtest ASSERT returns without a value and so cannot stand in
    // a function that returns Rules.
    EXPECT_EQ(error, "");
    return rules;
}

// A scratch folder that goes with the test.
class ScratchTree {
public:
    ScratchTree()
    {
        std::random_device seed;
        // The random number keeps test programs that run at the same time out of each other's
        // folders.
        root_ = fs::temp_directory_path() / ("quillo-layers-" + std::to_string(seed()));
        fs::create_directories(root_);
    }
    ~ScratchTree() { fs::remove_all(root_); }
    const fs::path& root() const { return root_; }
    void Write(const std::string& file, const std::string& text) const
    {
        fs::create_directories((root_ / file).parent_path());
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // CheckTree reads it.
        std::ofstream(root_ / file) << text;
    }

private:
    fs::path root_;
};

// The target brings its own quotes or angle brackets, so one helper writes both include forms.
std::string Include(const std::string& target) { return "#include " + target + "\n"; }

TEST(IncludeLayers, TheTreeKeepsItsLayers)
{
    const auto violations = layers::CheckTree(fs::path(QUILLO_SOURCE_DIR) / "src", ProjectRules());
    EXPECT_TRUE(violations.empty()) << layers::Describe(violations);
}

TEST(IncludeLayers, TheTreeWithOnePlantedWrongIncludeFails)
{
    ScratchTree copy;
    fs::copy(fs::path(QUILLO_SOURCE_DIR) / "src", copy.root(), fs::copy_options::recursive);
    // Shows that the unchanged copy has no violations, so whatever is found after planting comes
    // from the planted file.
    ASSERT_TRUE(layers::CheckTree(copy.root(), ProjectRules()).empty());

    copy.Write("skin/planted.cpp", "#include \"skin/records.h\"\n" + Include("\"editor/quillo_doc.h\""));
    const auto violations = layers::CheckTree(copy.root(), ProjectRules());
    ASSERT_EQ(violations.size(), 2u) << layers::Describe(violations);
    EXPECT_EQ(violations[0].file, "skin/planted.cpp");
    EXPECT_EQ(violations[0].line, 2);
    EXPECT_NE(violations[0].message.find("skin may not include editor"), std::string::npos);
    // The editor's header brings Qt with it.
    EXPECT_NE(violations[1].message.find("must include no Qt"), std::string::npos);
}

TEST(IncludeLayers, EachWrongEdgeIsNamedAndTheRightOnesPass)
{
    // Each case plants one file in a fresh tree. The "../" targets test resolving beside the
    // including file, and the newproj/engine case shows that a nested unit gets no right to its
    // parent folder.
    struct Case {
        const char* file;
        std::string text;
        const char* expected;  // a part of the message, or "" for none
    } cases[] = {
        {"app/a.cpp", Include("\"editor/e.h\"") + Include("\"props/p.h\"") + Include("\"runtime/wnd/w.h\""), ""},
        {"runtime/wnd/a.cpp", Include("\"../draw/d.h\"") + Include("\"runtime/controls/c.h\""), ""},
        {"skin/a.cpp", Include("\"runtime/draw/d.h\""), "skin may not include runtime/draw"},
        {"runtime/draw/a.cpp", Include("\"runtime/wnd/w.h\""), "runtime/draw may not include runtime/wnd"},
        {"runtime/draw/b.cpp", Include("\"../controls/c.h\""), "runtime/draw may not include runtime/controls"},
        {"runtime/controls/a.cpp", Include("\"editor/e.h\""), "runtime/controls may not include editor"},
        {"editor/a.cpp", Include("\"props/p.h\""), "editor may not include props"},
        {"props/a.cpp", Include("\"editor/e.h\""), "props may not include editor"},
        {"platform/a.cpp", Include("\"runtime/draw/d.h\""), "platform may not include runtime/draw"},
        {"newproj/engine/a.cpp", Include("\"newproj/n.h\""), "newproj/engine may not include newproj"},
        {"skin/q.h", Include("<QString>"), "must include no Qt, but reaches it: skin/q.h:1 <QString>"},
        {"skin/r.cpp", Include("\"skin/qt_inside.h\""),
         "reaches it: skin/r.cpp:1 -> skin/qt_inside.h:2 <QtCore/QList>"},
        {"skin/s.cpp", Include("<queue>") + Include("<string>"), ""},
        {"newproj/engine/b.h", Include("<QFile>"), "must include no Qt"},
        {"mystery/a.cpp", "", "no layer rule covers this folder"},
    };
    for (const Case& c : cases) {
        ScratchTree tree;
        // These headers exist so that the quoted targets resolve to real files; being empty, they
        // add no includes of their own.
        for (const char* header : {"editor/e.h", "props/p.h", "runtime/wnd/w.h", "runtime/draw/d.h",
                                   "runtime/controls/c.h", "newproj/n.h"})
            tree.Write(header, "");
        tree.Write("skin/qt_inside.h", "#pragma once\n" + Include("<QtCore/QList>"));
        tree.Write(c.file, c.text);
        auto violations = layers::CheckTree(tree.root(), ProjectRules());
        // The helper header is wrong on purpose; only the case's own file is judged.
        std::erase_if(violations, [](const layers::Violation& v) { return v.file == "skin/qt_inside.h"; });
        if (*c.expected == 0) {
            EXPECT_TRUE(violations.empty()) << c.file << "\n" << layers::Describe(violations);
        } else {
            // The count must be exactly one, so a correct message with a second, unwanted one
            // beside it fails too. A failed ASSERT leaves the whole test and the remaining cases
            // do not run.
            ASSERT_EQ(violations.size(), 1u) << c.file << "\n" << layers::Describe(violations);
            EXPECT_EQ(violations[0].file, c.file);
            EXPECT_NE(violations[0].message.find(c.expected), std::string::npos) << violations[0].message;
        }
    }
}

TEST(IncludeLayers, RulesTextIsReadAndABadLineIsReported)
{
    std::string error;
    const layers::Rules rules =
        layers::ParseRules("# comment\nskin:\nruntime: skin platform  # trailing\nno-qt: skin x/y.h\n", &error);
    EXPECT_EQ(error, "");
    // A unit with nothing after the colon is still a known unit: it gets an entry with an empty
    // list, so its files are covered but may include only their own unit.
    EXPECT_EQ(rules.mayInclude.at("skin"), std::vector<std::string>{});
    EXPECT_EQ(rules.mayInclude.at("runtime"), (std::vector<std::string>{"skin", "platform"}));
    EXPECT_EQ(rules.noQt, (std::set<std::string>{"skin", "x/y.h"}));
    // The line has no colon, so the text is rejected with its number, counted from 1. The returned
    // rules are of no interest here.
    layers::ParseRules("skin\n", &error);
    EXPECT_EQ(error, "line 1: no ':'");
}

}  // namespace
