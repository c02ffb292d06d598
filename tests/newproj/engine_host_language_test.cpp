// The wizard host's template language: the constructs it adds to the New Project one, each on
// small templates, and that none of them leaks into the New Project language.

#include "newproj/engine/project_generator.h"
#include "test_support.h"

#include <gtest/gtest.h>

using namespace newproj;
using namespace newproj_test;

namespace {


// A name ending in _0 or _1 holds the value for that loop pass: in pass 1, LANG_SUFFIX reads
// LANG_SUFFIX_1, "deu". Outside loops the plain LANG_SUFFIX applies. A name without numbered
// forms, such as root, reads the same in each pass.
const SymbolDictionary kSymbols = {
    {"ONE", "1"}, {"ZERO", "0"}, {"root", "Demo"},
    {"NUM_LANGS", "2"}, {"LANG_SUFFIX_0", "enu"}, {"LANG_SUFFIX_1", "deu"},
    {"LANG_SUFFIX", "plain"}, {"HAS_MENU_0", "1"}, {"HAS_MENU_1", "0"},
};

// One expansion to check. The name becomes part of the test's name, so it must be unique and made
// of letters and digits. Input and expected text use '\n', and the test turns both into CR LF.
struct HostCase {
    const char* name;
    const char* input;
    const char* expected;
};

class HostLanguageTest : public testing::TestWithParam<HostCase> {};

TEST_P(HostLanguageTest, ExpandsAsTheHostLanguageSays)
{
    // The cases hand their text straight to ExpandText() and include nothing, so the template
    // source needs no folder.
    CProjectGenerator generator(std::make_unique<FolderTemplateSource>(std::string()));
    // Has to be set explicitly: a new generator starts in the New Project language.
    generator.SetLanguage(TemplateLanguage::WizardHost);
    generator.Symbols() = kSymbols;
    EXPECT_EQ(generator.ExpandText(Crlf(GetParam().input)), Crlf(GetParam().expected));
    EXPECT_TRUE(generator.Errors().empty());
}

// Two cases are worth tracing. In InnermostLoopPassGoverns the inner loop runs once, always as
// pass 0, so it prints [enu] in both outer passes; after its end the outer pass counts again,
// giving enu and then deu. In LocalisationMarksDropped the pair around About goes, while the
// single mark at the end of the line has no partner and stays.
INSTANTIATE_TEST_SUITE_P(
    Constructs, HostLanguageTest,
    testing::Values(
        HostCase{"BlanksBesideBars", "$$IF(ZERO || ONE)\na\n$$ENDIF\n$$IF( ZERO || ! ONE )\nb\n$$ENDIF\n", "a\n"},
        HostCase{"MissingSymbolIsUnset", "$$IF(!MISSING)\na\n$$ENDIF\n$$IF(MISSING)\nb\n$$ENDIF\n$$IF(!ZERO)\nc\n$$ENDIF\n", "a\nc\n"},
        HostCase{"ElseAfterFailingIf", "$$IF(ZERO)\na\n$$ELSE\nb\n$$ENDIF\nc\n", "b\nc\n"},
        HostCase{"ElseAfterHoldingIf", "$$IF(ONE)\na\n$$ELSE\nb\n$$ENDIF\n", "a\n"},
        HostCase{"FirstHoldingElifWins", "$$IF(ZERO)\na\n$$ELIF(ONE)\nb\n$$ELIF(!ZERO)\nc\n$$ELSE\nd\n$$ENDIF\n", "b\n"},
        HostCase{"ElseAfterFailingElifs", "$$IF(ZERO)\na\n$$ELIF(!ONE)\nb\n$$ELSE\nd\n$$ENDIF\n", "d\n"},
        HostCase{"ElseInsideFailingBlockStaysHidden", "$$IF(ZERO)\n$$IF(ZERO)\na\n$$ELSE\nb\n$$ENDIF\n$$ENDIF\nc\n", "c\n"},
        HostCase{"NestedIfInsideElse", "$$IF(ONE)\na\n$$ELSE\n$$IF(ONE)\nb\n$$ENDIF\n$$ENDIF\n", "a\n"},
        HostCase{"LoopOverTwoLanguages", "<\n$$BEGINLOOP(NUM_LANGS)\nres_$$LANG_SUFFIX$$ $$root$$\n$$ENDLOOP\n>\n",
                 "<\nres_enu Demo\nres_deu Demo\n>\n"},
        HostCase{"ConditionsReadThePassSymbols", "$$BEGINLOOP(NUM_LANGS)\n$$IF(HAS_MENU)\nmenu $$LANG_SUFFIX$$\n$$ELSE\nnone $$LANG_SUFFIX$$\n$$ENDIF\n$$ENDLOOP\n",
                 "menu enu\nnone deu\n"},
        HostCase{"OutsideLoopsThePlainSymbol", "$$LANG_SUFFIX$$\n", "plain\n"},
        HostCase{"LoopWithoutCountRunsNever", "$$BEGINLOOP(MISSING)\nx\n$$ENDLOOP\ny\n", "y\n"},
        HostCase{"LoopInFailingBlockIsSkipped", "$$IF(ZERO)\n$$BEGINLOOP(NUM_LANGS)\nx\n$$ENDLOOP\n$$ENDIF\ny\n", "y\n"},
        HostCase{"InnermostLoopPassGoverns", "$$BEGINLOOP(NUM_LANGS)\n$$BEGINLOOP(ONE)\n[$$LANG_SUFFIX$$]\n$$ENDLOOP\n$$LANG_SUFFIX$$\n$$ENDLOOP\n",
                 "[enu]\nenu\n[enu]\ndeu\n"},
        HostCase{"UnclosedLoopRunsToTheEnd", "$$BEGINLOOP(NUM_LANGS)\n$$LANG_SUFFIX$$\n", "enu\ndeu\n"},
        HostCase{"LocalisationMarksDropped", "CAPTION \"@@About@@ $$root$$\" @@\n", "CAPTION \"About Demo\" @@\n"},
        HostCase{"StrayElseAndEndloopNeverWritten", "$$ELSE\n$$ENDLOOP\na\n", "a\n"}),
    [](const testing::TestParamInfo<HostCase>& info) { return info.param.name; });

TEST(HostLanguage, MarksInValuesAreKept)
{
    CProjectGenerator generator(std::make_unique<FolderTemplateSource>(std::string()));
    generator.SetLanguage(TemplateLanguage::WizardHost);
    // The value holds a complete pair of marks. Marks are dropped from the template's own text, so
    // a pair that arrives through a symbol must come out unchanged.
    generator.Symbols()["root"] = "a@@b@@c";
    EXPECT_EQ(generator.ExpandText("$$root$$\r\n"), "a@@b@@c\r\n");
}

TEST(HostLanguage, ValueOfSeveralLinesTakesTheLineEndOfItsLine)
{
    CProjectGenerator generator(std::make_unique<FolderTemplateSource>(std::string()));
    generator.SetLanguage(TemplateLanguage::WizardHost);
    // The value mixes a bare LF with a CR LF and has no line end after its last line, so both
    // kinds of break are tried on both kinds of template line.
    generator.Symbols()["PRE"] = "#if A\n#ifdef B\r\nLANGUAGE 9, 1";
    // On the CR LF line the bare LF after "#if A" becomes CR LF. On the LF line it stays, and so
    // does the value's own CR LF: a break gains a CR where the line has one but does not lose it.
    EXPECT_EQ(generator.ExpandText("$$PRE$$\r\nx\n$$PRE$$\n"),
              "#if A\r\n#ifdef B\r\nLANGUAGE 9, 1\r\nx\n#if A\n#ifdef B\r\nLANGUAGE 9, 1\n");
    // The New Project language writes a value as it is.
    generator.SetLanguage(TemplateLanguage::NewProject);
    EXPECT_EQ(generator.ExpandText("$$PRE$$\r\n"), "#if A\n#ifdef B\r\nLANGUAGE 9, 1\r\n");
}

TEST(HostLanguage, NewProjectLanguageKnowsNoneOfIt)
{
    CProjectGenerator generator(std::make_unique<FolderTemplateSource>(std::string()));
    generator.Symbols() = kSymbols;
    const std::string text = Crlf("$$IF(ZERO)\na\n$$ELSE\nb\n$$ENDIF\n$$BEGINLOOP(NUM_LANGS)\n@@x@@\n$$INCLUDE(none)\n$$ENDLOOP\n");
    // $$ELSE means nothing in this language, so it is ordinary text inside the failing block and
    // disappears together with "a" and "b". The other constructs come out as written, and the
    // include is not even looked up, so no error is recorded.
    EXPECT_EQ(generator.ExpandText(text), Crlf("$$BEGINLOOP(NUM_LANGS)\n@@x@@\n$$INCLUDE(none)\n$$ENDLOOP\n"));
    EXPECT_TRUE(generator.Errors().empty());
}

class HostIncludeTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The files are named in capitals while the tests ask for them in small letters, so each
        // include also relies on the case of a template name not mattering.
        WriteFile(folder_.path() / "PART.TXT", Crlf("part $$root$$\n$$IF(ONE)\nshown\n$$ENDIF\n"));
        WriteFile(folder_.path() / "LOC.RC", Crlf("neutral\n"));
        WriteFile(folder_.path() / "LOC_ENU.RC", Crlf("english\n"));
        WriteFile(folder_.path() / "LOC_DEU.RC", Crlf("deutsch $$LANG_SUFFIX$$\n"));
        WriteFile(folder_.path() / "SELF.TXT", Crlf("again\n$$INCLUDE(self.txt)\n"));
        generator_ = std::make_unique<CProjectGenerator>(std::make_unique<FolderTemplateSource>(folder_.str()));
        generator_->SetLanguage(TemplateLanguage::WizardHost);
        generator_->Symbols() = kSymbols;
    }
    ScratchFolder folder_;
    std::unique_ptr<CProjectGenerator> generator_;  // made once the templates are there
};

TEST_F(HostIncludeTest, IncludedTemplateIsExpandedInPlace)
{
    // The included text is expanded with the same symbols and conditions as the text around it:
    // root gives "Demo", and ONE lets "shown" through.
    EXPECT_EQ(generator_->ExpandText(Crlf("a\n$$INCLUDE(part.txt)\nb\n")), Crlf("a\npart Demo\nshown\nb\n"));
    // An include in a failing block leaves nothing behind, not even an empty line.
    EXPECT_EQ(generator_->ExpandText(Crlf("$$IF(ZERO)\n$$INCLUDE(part.txt)\n$$ENDIF\n")), "");
}

TEST_F(HostIncludeTest, DefaultLanguageChoosesTheVariant)
{
    EXPECT_EQ(generator_->ExpandText(Crlf("$$INCLUDE(loc.rc)\n")), Crlf("neutral\n"));
    generator_->SetDefaultLanguage("deu");
    // The language picks LOC_DEU.RC for loc.rc, but it does not touch the symbols: outside a loop
    // LANG_SUFFIX is still "plain".
    EXPECT_EQ(generator_->ExpandText(Crlf("$$INCLUDE(loc.rc)\n")), Crlf("deutsch plain\n"));
    generator_->SetDefaultLanguage("ita");  // no variant: the plain template
    EXPECT_EQ(generator_->ExpandText(Crlf("$$INCLUDE(loc.rc)\n")), Crlf("neutral\n"));
    // $$SET_DEFAULT_LANG takes the name of a symbol and reads its value for the pass, so the same
    // include line finds the English file in pass 0 and the German one in pass 1.
    EXPECT_EQ(generator_->ExpandText(Crlf("$$BEGINLOOP(NUM_LANGS)\n$$SET_DEFAULT_LANG(LANG_SUFFIX)\n$$INCLUDE(loc.rc)\n$$ENDLOOP\n")),
              Crlf("english\ndeutsch deu\n"));
    // The language set by a template outlasts the expansion, so the last pass decides what later
    // calls see.
    EXPECT_EQ(generator_->DefaultLanguage(), "deu");
}

TEST_F(HostIncludeTest, MissingOrRunawayIncludeIsAnErrorNotACrash)
{
    // The failed include contributes no line, and the text after it is still expanded.
    EXPECT_EQ(generator_->ExpandText(Crlf("a\n$$INCLUDE(nowhere.txt)\nb\n")), Crlf("a\nb\n"));
    ASSERT_EQ(generator_->Errors().size(), 1u);
    EXPECT_NE(generator_->Errors()[0].find("\"nowhere.txt\""), std::string::npos) << generator_->Errors()[0];

    // A template that includes itself stops at the deepest nesting allowed, with one error.
    std::string expected;
    // Each level writes one "again" before it includes the next, so the number of lines equals the
    // depth allowed.
    for (int i = 0; i < kMaxIncludeDepth; ++i)
        expected += "again\r\n";
    EXPECT_EQ(generator_->ExpandText(Crlf("$$INCLUDE(self.txt)\n")), expected);
    // Still one, although the missing file above had recorded an error as well: each ExpandText()
    // call starts with an empty error list.
    EXPECT_EQ(generator_->Errors().size(), 1u);
}

class HostFileListTest : public testing::Test {
protected:
    void SetUp() override
    {
        WriteFile(templates_.path() / "A.TXT", Crlf("$$RES_DIR_LOC$$ $$root$$\n"));
        WriteFile(templates_.path() / "INC.TXT", Crlf("$$INCLUDE(gone.txt)\n"));
        generator_ = std::make_unique<CProjectGenerator>(std::make_unique<FolderTemplateSource>(templates_.str()));
        generator_->SetLanguage(TemplateLanguage::WizardHost);
        generator_->SetLocation(location_.str());
        generator_->SetProjectName("Demo");
        std::filesystem::create_directory(location_.path() / "Demo");
        // This assignment replaces the whole dictionary, so the RES_DIR_LOC entries can only be
        // added after it.
        generator_->Symbols() = kSymbols;
        generator_->Symbols()["RES_DIR_LOC_0"] = "res";
        generator_->Symbols()["RES_DIR_LOC_1"] = "res_deu";
    }
    ScratchFolder templates_, location_;
    std::unique_ptr<CProjectGenerator> generator_;
};

TEST_F(HostFileListTest, FlagsLoopsAndBranches)
{
    // A leading "/" names a folder. Before a file, ":" marks a resource, "=" a plain copy without
    // expansion and "-" a file kept out of the project. The marks combine in any order, as "=-"
    // and "-=:" show.
    const std::string list = Crlf(
        "$$BEGINLOOP(NUM_LANGS)\n"
        "/$$RES_DIR_LOC$$\n"
        ":a.txt\t$$RES_DIR_LOC$$\\$$root$$.rc2\n"
        "$$ENDLOOP\n"
        "$$IF(ZERO)\n"
        "a.txt\tNever.txt\n"
        "$$ELSE\n"
        "=-a.txt\tCopy.txt\n"
        "-=:a.txt\tAll.txt\n"
        "$$ENDIF\n");
    ASSERT_EQ(generator_->ReadFileList(list), 0);
    const auto& files = generator_->FileList();
    ASSERT_EQ(files.size(), 7u);
    EXPECT_EQ(files[1].destination, "res\\Demo.rc2");
    EXPECT_TRUE(files[1].resource);
    EXPECT_TRUE(files[1].text);
    EXPECT_EQ(files[3].destination, "res_deu\\Demo.rc2");
    EXPECT_EQ(files[6].source, "a.txt");
    EXPECT_FALSE(files[6].text);
    EXPECT_FALSE(files[6].addToProject);
    EXPECT_TRUE(files[6].resource);

    EXPECT_TRUE(generator_->Generate());
    EXPECT_EQ(FilesBelow(location_.path() / "Demo"),
              (std::set<std::string>{"res/Demo.rc2", "res_deu/Demo.rc2", "Copy.txt", "All.txt"}));
    // Produced in its pass, a text file reads that pass's symbols.
    EXPECT_EQ(ReadFile(location_.path() / "Demo" / "res_deu" / "Demo.rc2"), Crlf("res_deu Demo\n"));
    // The "=" mark copies the template byte for byte, so its placeholders are still there.
    EXPECT_EQ(ReadFile(location_.path() / "Demo" / "Copy.txt"), Crlf("$$RES_DIR_LOC$$ $$root$$\n"));
    // Folders count as produced too: each pass gives a folder and a file, which puts Copy.txt at
    // index 4.
    ASSERT_EQ(generator_->ProducedFiles().size(), 6u);
    EXPECT_EQ(generator_->ProducedFiles()[4].destination, "Copy.txt");
}

TEST_F(HostFileListTest, IncludeErrorFailsTheGeneration)
{
    // The first template exists, but the one it includes does not, so the failure comes up during
    // Generate() and not while the list is read.
    ASSERT_EQ(generator_->ReadFileList(Crlf("inc.txt\tInc.txt\na.txt\tA.txt\n")), 0);
    EXPECT_FALSE(generator_->Generate());
    ASSERT_EQ(generator_->Errors().size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(location_.path() / "Demo" / "A.txt")) << "the rest still follows";
}

}  // namespace
