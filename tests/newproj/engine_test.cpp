// The template engine on small templates: conditions, blocks, substitution, line limits, the
// file list, and what Generate leaves on disk.

#include "newproj/engine/project_generator.h"
#include "newproj/engine/code_page.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <regex>

using namespace newproj;
using namespace newproj_test;

namespace {


// Tests that hand their text straight to ExpandText leave the folder out, because they read no
// template from it. The generator takes ownership of the source.
CProjectGenerator MakeGenerator(const std::string& folder = std::string())
{
    return CProjectGenerator(std::make_unique<FolderTemplateSource>(folder));
}

// One row of the tables below. Input and expected text are written with bare "\n" and pass through
// Crlf in the test body. The name becomes part of the test's name, so it must be unique within its
// table and hold only letters, digits and underscores.
struct ExpandCase {
    const char* name;
    SymbolDictionary symbols;
    const char* input;
    const char* expected;
};

class ExpandTextTest : public testing::TestWithParam<ExpandCase> {};

TEST_P(ExpandTextTest, ExpandsAsTheLanguageSays)
{
    const ExpandCase& c = GetParam();
    CProjectGenerator generator = MakeGenerator();
    // This replaces the whole dictionary, so a case sees exactly the symbols of its own row. The
    // generator is new for each case too, and nothing carries over between rows.
    generator.Symbols() = c.symbols;
    EXPECT_EQ(generator.ExpandText(Crlf(c.input)), Crlf(c.expected));
}

// ZERO is present with the value "0", while MISSING and Root are left out on purpose: an entry of
// "0" and no entry give different results. The keys root and ROOT differ only in case, which
// NamesCompareExactly relies on.
const SymbolDictionary kFlags = {{"ONE", "1"}, {"ZERO", "0"}, {"root", "Demo"}, {"ROOT", "DEMO"}};

// A term holds only if the symbol has exactly the wanted value: "1" for X, "0" for !X. A symbol
// that is missing, or set to "yes", therefore fails both forms. Blanks next to the bars stay in
// the names: "ONE || ONE" looks up "ONE " and " ONE", finds neither, and the block is dropped. In
// a nested block an inner $$ENDIF closes the inner condition only, so in
// NestedOuterFailsHidesInnerThatHolds the line "c" is still hidden and "d" is the first one shown.
INSTANTIATE_TEST_SUITE_P(
    Conditions, ExpandTextTest,
    testing::Values(
        ExpandCase{"PlainHolds", kFlags, "a\n$$IF(ONE)\nb\n$$ENDIF\nc\n", "a\nb\nc\n"},
        ExpandCase{"PlainFailsOnZero", kFlags, "a\n$$IF(ZERO)\nb\n$$ENDIF\nc\n", "a\nc\n"},
        ExpandCase{"PlainFailsWithoutEntry", kFlags, "$$IF(MISSING)\nb\n$$ENDIF\n", ""},
        ExpandCase{"NegatedHoldsOnZero", kFlags, "$$IF(!ZERO)\nb\n$$ENDIF\n", "b\n"},
        ExpandCase{"NegatedFailsOnOne", kFlags, "$$IF(!ONE)\nb\n$$ENDIF\n", ""},
        ExpandCase{"NegatedFailsWithoutEntry", kFlags, "$$IF(!MISSING)\nb\n$$ENDIF\n", ""},
        ExpandCase{"OtherValueIsNeitherTrueNorFalse", {{"X", "yes"}}, "$$IF(X)\na\n$$ENDIF\n$$IF(!X)\nb\n$$ENDIF\n", ""},
        ExpandCase{"AnyOfFirstTerm", kFlags, "$$IF(ONE||!ONE)\nb\n$$ENDIF\n", "b\n"},
        ExpandCase{"AnyOfNegatedSecondTerm", kFlags, "$$IF(MISSING||!ZERO)\nb\n$$ENDIF\n", "b\n"},
        ExpandCase{"AnyOfNoTermHolds", kFlags, "$$IF(ZERO||!ONE||MISSING)\nb\n$$ENDIF\n", ""},
        ExpandCase{"BlanksBesideBarsBecomePartOfNames", kFlags, "$$IF(ONE || ONE)\nb\n$$ENDIF\n", ""},
        ExpandCase{"BracketsAndBlanksAroundTheCondition", kFlags, "  $$IF  ((ONE))  \nb\n$$ENDIF\n", "b\n"},
        ExpandCase{"NestedBothHold", kFlags, "$$IF(ONE)\na\n$$IF(!ZERO)\nb\n$$ENDIF\nc\n$$ENDIF\n", "a\nb\nc\n"},
        ExpandCase{"NestedInnerFails", kFlags, "$$IF(ONE)\na\n$$IF(ZERO)\nb\n$$ENDIF\nc\n$$ENDIF\n", "a\nc\n"},
        ExpandCase{"NestedOuterFailsHidesInnerThatHolds", kFlags, "$$IF(ZERO)\na\n$$IF(ONE)\nb\n$$ENDIF\nc\n$$ENDIF\nd\n", "d\n"},
        ExpandCase{"EndifWithTrailingComment", kFlags, "$$IF(ZERO)\na\n$$ENDIF //PROJECT_VC60\nb\n", "b\n"},
        ExpandCase{"OutermostEndifIsText", kFlags, "a\n$$ENDIF stray\nb\n", "a\n$$ENDIF stray\nb\n"},
        ExpandCase{"CommentsDroppedEmptyLinesKept", kFlags, "$$// note\n\na\n$$IF(ONE)\n$$// inner note\n\n$$ENDIF\n", "\na\n\n"},
        ExpandCase{"EmptyLineInsideFailingBlockDropped", kFlags, "$$IF(ZERO)\n\n$$ENDIF\n", ""},
        ExpandCase{"UnterminatedBlockRunsToTheEnd", kFlags, "a\n$$IF(ZERO)\nb\nc\n", "a\n"}),
    [](const testing::TestParamInfo<ExpandCase>& info) { return info.param.name; });

// Substitution is one pass from left to right over the template's own markers. In "$$root$$$$x"
// the first two markers form a pair, and the third finds no partner and stays. With a = "x$$", the
// line "$$a$$b$$" gives "x$$", then "b", then the lone last marker. If the result were scanned
// again, "$$b$$" would match and insert "bad". An unknown name between two markers vanishes
// together with them, unlike a lone marker.
INSTANTIATE_TEST_SUITE_P(
    Symbols, ExpandTextTest,
    testing::Values(
        ExpandCase{"NameBetweenMarkers", kFlags, "#include \"$$root$$.h\"\n", "#include \"Demo.h\"\n"},
        ExpandCase{"NamesCompareExactly", kFlags, "$$root$$ $$ROOT$$ $$Root$$\n", "Demo DEMO \n"},
        ExpandCase{"LoneMarkerStays", kFlags, "cost $$ 5\n", "cost $$ 5\n"},
        ExpandCase{"MissingSymbolIsEmpty", kFlags, "#include \"$$MFC_DIR_LOC$$afxdb.rc\"\n", "#include \"afxdb.rc\"\n"},
        ExpandCase{"ThirdMarkerIsLoneAfterAPair", kFlags, "$$root$$$$x\n", "Demo$$x\n"},
        ExpandCase{"InsertedValueIsNotScannedAgain", {{"root", "$$ROOT$$"}, {"ROOT", "bad"}}, "[$$root$$]\n", "[$$ROOT$$]\n"},
        ExpandCase{"InsertedMarkerDoesNotPairWithTheRest", {{"a", "x$$"}, {"b", "bad"}}, "$$a$$b$$\n", "x$$b$$\n"},
        ExpandCase{"LineWithoutEndKept", kFlags, "$$root$$", "Demo"}),
    [](const testing::TestParamInfo<ExpandCase>& info) { return info.param.name; });

TEST(TemplateLines, LongLineIsReadAsPiecesOf259Bytes)
{
    // 300 bytes with its line end: 259 then 41. The symbol straddles the cut, so it stays.
    std::string line(255, 'x');
    // The symbol fills bytes 255 to 262, so the cut after byte 258 leaves "$$ro" at the end of the
    // first piece and "ot$$" at the start of the second. Each piece then holds one lone marker,
    // which is kept as text.
    line += "$$root$$";
    // The filler is 300 - 2 - 263 = 35 bytes, which leaves room for the two bytes of the line end.
    line += std::string(300 - 2 - line.size(), 'y');
    line += "\r\n";
    ASSERT_EQ(line.size(), 300u);
    const auto pieces = SplitTemplateLines(line);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].size(), 259u);
    EXPECT_EQ(pieces[1].size(), 41u);

    CProjectGenerator generator = MakeGenerator();
    generator.Symbols()["root"] = "Demo";
    // The pieces are joined again with nothing between them, so a line without replacements comes
    // back unchanged.
    EXPECT_EQ(generator.ExpandText(line), line);

    // A symbol wholly inside the first piece is replaced.
    std::string early = "$$root$$" + std::string(290, 'z') + "\r\n";
    // This line is 8 + 290 + 2 = 300 bytes and is cut as well, but only after the symbol. The
    // limit counts the bytes of the template line, not those of the expanded one.
    EXPECT_EQ(generator.ExpandText(early), "Demo" + std::string(290, 'z') + "\r\n");
}

TEST(TemplateLines, DirectiveCutOffByTheLimitIsText)
{
    // The second piece of a long line begins with "$$IF": it is a directive of its own.
    const std::string line = std::string(259, 'a') + "$$IF(ZERO)\r\nhidden\r\n$$ENDIF\r\nshown\r\n";
    CProjectGenerator generator = MakeGenerator();
    generator.Symbols()["ZERO"] = "0";
    // A directive is dropped along with its line end. The first piece has no line end of its own,
    // so "shown" follows the last "a" directly.
    EXPECT_EQ(generator.ExpandText(line), std::string(259, 'a') + "shown\r\n");
}

TEST(TemplateConditions, ParsedTermsAreNotTrimmed)
{
    // Each term is a pair of the symbol's name and the value it must have. The "!" counts only as
    // the first character of a term: after the blank in " !B" it is part of the name, and the
    // wanted value stays "1".
    const TemplateCondition c = CProjectGenerator::ParseCondition("$$IF(A || !B)");
    ASSERT_TRUE(c.anyOf);
    ASSERT_EQ(c.terms.size(), 2u);
    // The parentheses around the pair are needed because the preprocessor would otherwise split
    // the macro's arguments at the comma between the template arguments.
    EXPECT_EQ(c.terms[0], (std::pair<std::string, std::string>("A ", "1")));
    EXPECT_EQ(c.terms[1], (std::pair<std::string, std::string>(" !B", "1")));

    // Without bars there is a single term and anyOf stays false. Here the "!" comes first, so it
    // is taken off the name and the wanted value becomes "0".
    const TemplateCondition single = CProjectGenerator::ParseCondition("$$IF(!USEGDIPLUS)");
    EXPECT_FALSE(single.anyOf);
    ASSERT_EQ(single.terms.size(), 1u);
    EXPECT_EQ(single.terms[0], (std::pair<std::string, std::string>("USEGDIPLUS", "0")));
}

TEST(TemplateConditions, UnterminatedBlockDoesNotReachTheNextTemplate)
{
    CProjectGenerator generator = MakeGenerator();
    generator.Symbols()["ZERO"] = "0";
    generator.Symbols()["ONE"] = "1";
    // The same generator is used for both calls on purpose. If the block left open here outlived
    // the call, the second text would be hidden and come back empty.
    EXPECT_EQ(generator.ExpandText(Crlf("$$IF(ZERO)\na\n")), "");
    EXPECT_EQ(generator.ExpandText(Crlf("$$IF(ONE)\nb\n$$ENDIF\n")), Crlf("b\n"));
}

TEST(CodePage, LinesAreConvertedFromAndBackToTheCodePage)
{
    CProjectGenerator generator = MakeGenerator();
    generator.Symbols()["root"] = "Caf\xC3\xA9";          // UTF-8 "Café"
    generator.Symbols()["wide"] = "\xE4\xB8\xAD";          // a CJK character
    // Template bytes 0x80 (euro) and 0xE9 survive; the value's é becomes its one byte; the
    // character the code page lacks becomes '?'.
    EXPECT_EQ(generator.ExpandText("\x80 \xE9 $$root$$ $$wide$$\r\n"), "\x80 \xE9 Caf\xE9 ?\r\n");

    std::string all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    // Every byte value must survive the round trip, including those to which the code page assigns
    // no character, or template bytes would change on their way through UTF-8. The string starts
    // with a zero byte, so the conversions must go by length and not stop at a terminator.
    EXPECT_EQ(Utf8ToAnsi(AnsiToUtf8(all)), all);
    EXPECT_EQ(Utf8ToUpper("caf\xC3\xA9 app"), "CAF\xC3\x89 APP");
    // š œ ž ÿ have their capitals in the code page too.
    EXPECT_EQ(Utf8ToUpper("\xC5\xA1\xC5\x93\xC5\xBE\xC3\xBF"), "\xC5\xA0\xC5\x92\xC5\xBD\xC5\xB8");
}

TEST(XmlValues, OnlyProjectFilesTakeXmlText)
{
    // The form is chosen by the ending ".vcproj" in any case. A name that consists of nothing else
    // counts too, although std::filesystem would report no extension for it.
    for (const char* d : {"Demo.vcproj", "Demo.VCPROJ", "sub/Zo\xC3\xAB.VcProj", ".vcproj"})
        EXPECT_EQ(ValueFormFor(d), ValueForm::XmlText) << d;
    // The ending must be the last one and needs its dot, so "Demo.vcproj.bak" and "Demovcproj"
    // stay verbatim.
    for (const char* d : {"Demo.sln", "Demo.vcproj.bak", "vcproj", "Demovcproj", "Demo.rc", ""})
        EXPECT_EQ(ValueFormFor(d), ValueForm::Verbatim) << d;
}

TEST(XmlValues, ValuesAreEscapedAndTemplateTextIsNot)
{
    CProjectGenerator generator = MakeGenerator();
    // Markup characters, a letter of the code page, one beyond it, one beyond 16 bits, a bad byte.
    generator.Symbols()["root"] = "a&b<c>\"d'e \xC3\xAB\xE2\x82\xAC\xE4\xB8\xAD\xF0\x9F\x98\x80\xFF.";
    const std::string line = "<A N=\"$$root$$\" T='&amp; \xE9'/>\r\n";
    // Characters beyond ASCII become decimal references, so the inserted value is plain ASCII
    // whatever encoding the file declares. The bytes E2 82 AC, for example, are U+20AC and give
    // &#8364;. The bad byte becomes the replacement character, 65533. The template's own "&amp;"
    // and its byte E9 pass through untouched.
    EXPECT_EQ(generator.ExpandText(line, ValueForm::XmlText),
              "<A N=\"a&amp;b&lt;c&gt;&quot;d&apos;e &#235;&#8364;&#20013;&#128512;&#65533;.\" T='&amp; \xE9'/>\r\n");
    // The three question marks stand for the CJK letter, the character beyond 16 bits and the bad
    // byte: one for each, however many bytes it took in UTF-8.
    EXPECT_EQ(generator.ExpandText(line), "<A N=\"a&b<c>\"d'e \xEB\x80???.\" T='&amp; \xE9'/>\r\n");
    EXPECT_EQ(generator.Substitute("$$root$$", ValueForm::XmlText), Utf8ToXmlText(generator.Symbols()["root"]));
    EXPECT_EQ(Utf8ToXmlText("Demo_1 (x)"), "Demo_1 (x)");
}

TEST(Guids, RegistryFormAndDistinct)
{
    CProjectGenerator generator = MakeGenerator();
    const std::regex form("\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}");
    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i) {
        const std::string g = generator.NewGuid();
        EXPECT_TRUE(std::regex_match(g, form)) << g;
        seen.insert(g);
    }
    // Inserting a duplicate leaves the set as it was, so the size reaches 50 only if no two
    // results were equal.
    EXPECT_EQ(seen.size(), 50u);
}

TEST(Paths, ContainedRelativePaths)
{
    // Two dots matter only as a whole path component, so "a..b" and "..a\\b" are ordinary names.
    for (const char* ok : {"a", "res\\x.ico", "Bin/skins/x", "a..b", "..a\\b", "x/./y"})
        EXPECT_TRUE(IsContainedRelativePath(ok)) << ok;
    // Both slashes separate components on every platform. A ".." component is refused even where
    // the path would not leave the folder, as in "a\\..", and so is a colon at any place.
    for (const char* bad : {"", "..", "..\\x", "a/../../x", "a\\..", "/etc/x", "\\x", "C:\\x", "a/b:c"})
        EXPECT_FALSE(IsContainedRelativePath(bad)) << bad;
}

// ---------------------------------------------------------------------------------------------
// The file list and Generate, on templates kept in a scratch folder.

class GenerateTest : public testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(templates_.path());
        fs::create_directories(location_.path());
    }

    void AddTemplate(const std::string& name, const std::string& bytes) { WriteFile(templates_.path() / name, bytes); }

    // The order matters. ProjectFolder needs the location and the name, ReadFileList needs the
    // folder to exist, and the root symbol must be set before the list is read because
    // destinations are expanded then.
    std::unique_ptr<CProjectGenerator> Prepared(const std::string& name = "Demo")
    {
        auto generator = std::make_unique<CProjectGenerator>(std::make_unique<FolderTemplateSource>(templates_.str()));
        generator->SetLocation(location_.str());
        generator->SetProjectName(name);
        fs::create_directory(generator->ProjectFolder());
        generator->Symbols()["root"] = name;
        return generator;
    }

    fs::path Project(const std::string& name = "Demo") const { return location_.path() / name; }

    // Templates and output live in separate folders, so a walk over location_ finds only what the
    // generator wrote.
    ScratchFolder templates_;
    ScratchFolder location_;
};

TEST_F(GenerateTest, FileListEntriesAndTheirConditions)
{
    auto generator = Prepared();
    generator->Symbols()["ONE"] = "1";
    // These fifteen lines give seven entries. Outside a block, lines starting with "$$" are
    // skipped unless they open a condition. Otherwise a leading "=" marks a copy, "/" a directory,
    // and no flag a text to expand. Blanks around a line are cut off, which is why the first
    // destination is "Demo.h" without its trailing blanks.
    const std::string list = Crlf(
        "$$// header comment\n"
        "\n"
        "$$ENDIF stray at the top is ignored\n"
        "$$SOMETHING ignored at the top\n"
        "  text.h\t$$root$$.h  \n"
        "=icon.ico\tres\\$$root$$.ico\n"
        "/Bin/skins/$$root$$\n"
        "$$IF(ONE)\n"
        "$$IF(!ZERO)\n"
        "inner.txt\tInner.txt\textra\n"
        "$$ENDIF\n"
        "$$odd\tOdd.txt\n"
        "$$ENDIF //ONE\n"
        "+flagged.cpp\tFlagged.cpp\n"
        "notab\n");
    ASSERT_EQ(generator->ReadFileList(list), 0);
    const auto& files = generator->FileList();
    ASSERT_EQ(files.size(), 7u);

    EXPECT_EQ(files[0].kind, TemplateFileEntry::Kind::File);
    EXPECT_TRUE(files[0].text);
    EXPECT_EQ(files[0].source, "text.h");
    EXPECT_EQ(files[0].destination, "Demo.h");
    EXPECT_TRUE(files[0].conditions.empty());

    EXPECT_FALSE(files[1].text);
    EXPECT_EQ(files[1].source, "icon.ico");
    EXPECT_EQ(files[1].destination, "res\\Demo.ico");

    EXPECT_EQ(files[2].kind, TemplateFileEntry::Kind::Directory);
    EXPECT_EQ(files[2].destination, "Bin/skins/Demo");

    EXPECT_EQ(files[3].source, "inner.txt");
    EXPECT_EQ(files[3].destination, "Inner.txt");  // text after a second tab is not part of it
    // Both enclosing conditions are stored, the outer one first. ZERO has no entry in this
    // dictionary, so the inner condition does not hold, yet the file is listed: reading records
    // conditions without testing them.
    ASSERT_EQ(files[3].conditions.size(), 2u);
    EXPECT_EQ(files[3].conditions[1].terms[0].first, "ZERO");

    EXPECT_EQ(files[4].source, "$$odd");  // inside a block a "$$" line is an entry
    ASSERT_EQ(files[4].conditions.size(), 1u);

    EXPECT_EQ(files[5].source, "+flagged.cpp");  // no other flag character is known
    EXPECT_TRUE(files[5].conditions.empty());
    EXPECT_EQ(files[6].source, "notab");
    EXPECT_EQ(files[6].destination, "");

    const auto& symbols = generator->Symbols();
    // Prepared sets only root and the test adds ONE, so both GUIDs come from ReadFileList.
    ASSERT_TRUE(symbols.count("PROJECT_GUID") && symbols.count("SOLUTION_GUID"));
    EXPECT_NE(symbols.at("PROJECT_GUID"), symbols.at("SOLUTION_GUID"));
    EXPECT_FALSE(fs::exists(Project() / "NewProj.inf~"));
}

TEST_F(GenerateTest, FileListNeedsTheProjectFolder)
{
    CProjectGenerator generator = MakeGenerator(templates_.str());
    generator.SetLocation(location_.str());
    generator.SetProjectName("NotCreated");
    // The project folder is never made here, and reading the list reports that with -1 where
    // success gives 0.
    EXPECT_EQ(generator.ReadFileList("a\tb\r\n"), -1);
}

TEST_F(GenerateTest, ProducesCopiesTextsAndDirectoriesAndLeavesNoTemporaryFiles)
{
    // Since 37 is odd, the first 256 steps already produce every byte value once, zero bytes and
    // line end characters included. The symbol and the open condition appended below would change
    // the file if a copy were treated as text.
    std::string binary;
    for (int i = 0; i < 1000; ++i)
        binary += char((i * 37) & 0xFF);
    binary += "$$root$$\r\n$$IF(X)\n";
    AddTemplate("BLOB.BIN", binary);
    AddTemplate("head.h", Crlf("#if !defined($$FILE_NAME_SYMBOL$$_INCLUDED_)\n#define X\n"));
    AddTemplate("other.h", Crlf("$$FILE_NAME_SYMBOL$$\n"));
    AddTemplate("Skipped.txt", "never");
    AddTemplate("empty.txt", "");

    auto generator = Prepared();
    generator->Symbols()["ZERO"] = "0";
    const std::string list = Crlf(
        "/res\n"
        "/deep/er\n"
        "=blob.bin\tres\\$$root$$.bin\n"
        "head.h\tMainFrm.h\n"
        "other.h\tres\\Other.rc2\n"
        "$$IF(ZERO)\n"
        "skipped.txt\tSkipped.txt\n"
        "$$ENDIF\n"
        "missing.txt\tMissing.txt\n"
        "empty.txt\tEmpty.txt\n");
    ASSERT_EQ(generator->ReadFileList(list), 0);
    // One failing entry does not stop the run: the others are still produced, and the result is
    // false at the end.
    EXPECT_FALSE(generator->Generate()) << "two files were skipped";

    EXPECT_TRUE(fs::is_directory(Project() / "res"));
    EXPECT_FALSE(fs::exists(Project() / "deep"));  // one level at a time
    EXPECT_EQ(ReadFile(Project() / "res" / "Demo.bin"), binary);
    EXPECT_FALSE(fs::exists(Project() / "Skipped.txt"));
    EXPECT_FALSE(fs::exists(Project() / "Missing.txt"));
    EXPECT_FALSE(fs::exists(Project() / "Empty.txt"));  // an empty template is no template
    // Skipped.txt is absent because an entry whose condition fails is not counted as skipped. The
    // directory that could not be made, "deep/er", is not listed here either.
    EXPECT_EQ(generator->SkippedFiles(), (std::vector<std::string>{"Missing.txt", "Empty.txt"}));

    const std::string head = ReadFile(Project() / "MainFrm.h");
    // FILE_NAME_SYMBOL is "AFX_", the destination's stem in capitals, "_H__", a GUID with
    // underscores, and "_". The rest of the guard comes from the template.
    const std::regex guard("#if !defined\\(AFX_MAINFRM_H__[0-9A-F]{8}_[0-9A-F]{4}_[0-9A-F]{4}_[0-9A-F]{4}_[0-9A-F]{12}__INCLUDED_\\)\r\n#define X\r\n");
    EXPECT_TRUE(std::regex_match(head, guard)) << head;
    const std::string other = ReadFile(Project() / "res" / "Other.rc2");
    // The prefix has 4 + 5 + 4 = 13 characters and the GUID 32 digits plus 4 underscores, which
    // gives the 36 used below. The folder is left out of the symbol, and "_H__" is used even
    // though this file ends in ".rc2".
    ASSERT_EQ(other.substr(0, 13), "AFX_OTHER_H__");
    EXPECT_EQ(other.substr(13 + 36), "_\r\n");
    EXPECT_EQ(head.find(other.substr(13, 36)), std::string::npos) << "every text file gets its own GUID";

    EXPECT_EQ(FilesBelow(Project()), (std::set<std::string>{"MainFrm.h", "res/Demo.bin", "res/Other.rc2"}));
}

TEST_F(GenerateTest, ConditionsAreTestedWhenTheProjectIsGenerated)
{
    AddTemplate("a.txt", "$$root$$\r\n");
    auto generator = Prepared();
    generator->Symbols()["LATER"] = "0";
    ASSERT_EQ(generator->ReadFileList(Crlf("$$IF(LATER)\n=a.txt\tCopy.txt\n$$ENDIF\n")), 0);
    // Destinations are fixed when the list is read; conditions only when it is generated.
    generator->Symbols()["LATER"] = "1";
    generator->Symbols()["root"] = "Other";
    EXPECT_TRUE(generator->Generate());
    EXPECT_EQ(FilesBelow(Project()), (std::set<std::string>{"Copy.txt"}));
    // The marker is still there although root has a value, because the "=" entry is copied and not
    // expanded.
    EXPECT_EQ(ReadFile(Project() / "Copy.txt"), "$$root$$\r\n");
}

TEST_F(GenerateTest, NothingIsWrittenOutsideTheProjectFolder)
{
    AddTemplate("a.txt", "payload");
    auto generator = Prepared();
    // With this symbol a harmless looking destination turns into "../outside2.txt", so the path
    // has to be checked after substitution, not as the list spells it.
    generator->Symbols()["up"] = "..";
    const std::string list = Crlf(
        "/..\\escaped\n"
        "=a.txt\t..\\outside.txt\n"
        "=a.txt\t$$up$$/outside2.txt\n"
        "=a.txt\tres/../../outside3.txt\n"
        "=a.txt\t" + (location_.path() / "absolute.txt").generic_string() + "\n"
        "=a.txt\tinside.txt\n");
    ASSERT_EQ(generator->ReadFileList(list), 0);
    EXPECT_FALSE(generator->Generate());
    // The walk starts one level above the project, so a file that landed beside the Demo folder
    // would show up in the set.
    EXPECT_EQ(FilesBelow(location_.path()), (std::set<std::string>{"Demo/inside.txt"}));
    // FilesBelow reports files only, so a stray empty directory needs its own check.
    EXPECT_FALSE(fs::exists(location_.path() / "escaped"));
    EXPECT_EQ(generator->SkippedFiles().size(), 5u);
}

TEST_F(GenerateTest, ASecondEntryForAFileDoesNotWriteOverTheFirst)
{
    AddTemplate("app.h", "the application\r\n");
    AddTemplate("pch.h", "the precompiled header\r\n");
    AddTemplate("icon.ico", "icon");
    // The project's name makes the first entry "StdAfx.h", which differs from the second entry's
    // "stdafx.H" only in case.
    auto generator = Prepared("StdAfx");
    const std::string list = Crlf(
        "app.h\t$$root$$.h\n"
        "pch.h\tstdafx.H\n"
        "/res\n"
        "=icon.ico\tres\\a.ico\n"
        "=icon.ico\tres/A.ico\n");
    ASSERT_EQ(generator->ReadFileList(list), 0);
    EXPECT_FALSE(generator->Generate());
    EXPECT_EQ(ReadFile(Project("StdAfx") / "StdAfx.h"), "the application\r\n");
    EXPECT_EQ(FilesBelow(Project("StdAfx")), (std::set<std::string>{"StdAfx.h", "res/a.ico"}));
    // Destinations are compared without regard to case or to the kind of slash: "res/A.ico"
    // collides with "res\\a.ico". The first entry wins, and the skipped one is reported in its own
    // spelling.
    EXPECT_EQ(generator->SkippedFiles(), (std::vector<std::string>{"stdafx.H", "res/A.ico"}));
}

TEST(TemplateSources, FolderLookupIgnoresCase)
{
    ScratchFolder folder;
    WriteFile(folder.path() / "ROOT.H", "upper");
    WriteFile(folder.path() / "Loc_enu.rc", "mixed");
    FolderTemplateSource source(folder.str());
    EXPECT_EQ(source.Read("root.h").value_or(""), "upper");
    EXPECT_EQ(source.Read("LOC_ENU.RC").value_or(""), "mixed");
    EXPECT_FALSE(source.Read("root.cpp"));
    // A name that leads out of the folder gives no value, just as a missing template does.
    EXPECT_FALSE(source.Read("../ROOT.H"));
}

TEST(ProjectFolder, SeparatorsAreAddedOnlyWhenMissing)
{
    CProjectGenerator generator = MakeGenerator();
    const std::string sep(1, NativeSeparator());
    generator.SetLocation("/tmp");
    EXPECT_EQ(generator.Location(), "/tmp" + sep);
    generator.SetProjectName("Demo");
    EXPECT_EQ(generator.ProjectFolder(), "/tmp" + sep + "Demo" + sep);
    // Either slash at the end counts as a separator on any platform, so nothing is added to "C:\\"
    // here or to "Demo/" below, even where the native separator is the other one.
    generator.SetLocation("C:\\");
    EXPECT_EQ(generator.Location(), "C:\\");
    generator.SetProjectName("Demo/");
    EXPECT_EQ(generator.ProjectFolder(), "C:\\Demo/");
}

}  // namespace
