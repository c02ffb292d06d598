/*
 * Runs the built quillo-skin program through the shell and checks its exit codes, its standard
 * output and error, and the files it writes. Expected results come from calling the skin library
 * in the test process on the same input, or from literal text where the wording itself matters.
 * JSON output is parsed with Qt and compared key by key with the model that was read. Runs in one
 * temporary folder share their capture files, so a result is copied into a CliRun before the next
 * run overwrites them.
 */
#include "skin/model_compare.h"
#include "skin/reader.h"
#include "skin/resource_header.h"
#include "skin/writer.h"
#include "skin_test_util.h"

#include "skin/fields.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <set>
#include <cstdlib>
#include <sys/wait.h>

using namespace skin;
using skintest::TempDir;

namespace {

// exitCode is -1 if the command did not end by a normal exit; no test expects that value.
struct CliRun {
    int exitCode;
    std::string out, err;
};

// The arguments go into the shell line as given, so callers quote paths themselves. The captures
// are files named stdout and stderr in the folder; in the lint tests they lie beside the skin and
// must not show up as unused art.
CliRun RunCli(const std::string& args, const TempDir& dir)
{
    const std::string out = (dir / "stdout").string(), err = (dir / "stderr").string();
    const std::string cmd = std::string("'") + QUILLO_SKIN_EXE + "' " + args + " >'" + out + "' 2>'" + err + "'";
    // std::system returns a wait status rather than an exit code, which is why the macros below
    // unpack it.
    const int status = std::system(cmd.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, skintest::ReadBytes(out), skintest::ReadBytes(err)};
}

// Single quotes let spaces and most special characters through the shell; a path that itself
// contains a single quote would break the command.
std::string Quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

// Counts line ends, so a message without a final newline counts as 0 and fails a check for one
// line.
int LineCount(const std::string& s) { return int(std::count(s.begin(), s.end(), '\n')); }

const std::filesystem::path kTypical = std::filesystem::path(QUILLO_TEST_DATA) / "corpus" / "typical.ui";

}  // namespace

// Searches the raw output for pieces of text, so the spacing after colons and within arrays is
// fixed as well as the values.
TEST(QuilloSkinCli, DumpPrintsEveryFieldUnderItsKey)
{
    TempDir dir;
    const CliRun r = RunCli("dump " + Quoted(kTypical), dir);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    for (const char* piece : {"\"windows\": [", "\"IDs\": \"IDW_MAIN\"", "\"IsUseMaskColor\": 1", "\"RValue\": 255",
                              "\"ResizingPtX\": 200", "\"controls\": [", "\"Type\": \"PUSHBUTTON\"",
                              "\"Rect\": [350, 4, 372, 24]", "\"HorAlignMode\": \"CENTER\"", "\"Tag\": \"  t  \"",
                              "\"ColorN\": 4194432", "\"IsUppercase\": 1", "\"Alignment\": \"RIGHT\"",
                              "\"ExtendedStyle\": 2"})
        EXPECT_NE(r.out.find(piece), std::string::npos) << piece;
    EXPECT_NE(r.out.find("\"FontN\": \"F4FFFFFF"), std::string::npos);
}

// Exit code 2 is expected for a file that lacks its byte-order mark; wrong usage and files that
// cannot be read or written give 1.
TEST(QuilloSkinCli, ErrorsAreOneLineWithTheirExitCode)
{
    TempDir dir;
    std::string bytes = skintest::ReadBytes(kTypical);
    // Dropping the first two bytes removes the byte-order mark and leaves the rest as it was.
    skintest::WriteBytes(dir / "ansi.ui", bytes.substr(2));
    struct Case {
        std::string args;
        int exitCode;
        std::string errStart;
    } cases[] = {
        {"dump " + Quoted(dir / "missing.ui"), 1, "quillo-skin: cannot read " + (dir / "missing.ui").string() + ": No such file or directory"},
        {"dump " + Quoted(dir / "ansi.ui"), 2,
         "quillo-skin: The skin file:\"" + (dir / "ansi.ui").string() + "\" dosn't support Unicode!"},
        {"header " + Quoted(dir.path()), 1, "quillo-skin: cannot read " + dir.path().string() + ": Is a folder"},
        {"dump", 1, "usage: quillo-skin dump FILE.ui"},
        {"resave " + Quoted(kTypical), 1, "usage: quillo-skin resave IN.ui OUT.ui"},
        {"frobnicate", 1, "quillo-skin: unknown command 'frobnicate'"},
        {"", 1, "quillo-skin: no command given"},
        {"resave " + Quoted(kTypical) + " " + Quoted(dir / "no" / "such" / "out.ui"), 1, "quillo-skin: cannot write "},
    };
    for (const Case& c : cases) {
        const CliRun r = RunCli(c.args, dir);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args;
        // Compares just the beginning, because some messages go on with text that is not fixed
        // here, such as the reason after "cannot write".
        EXPECT_EQ(r.err.substr(0, c.errStart.size()), c.errStart) << c.args;
        EXPECT_EQ(LineCount(r.err), 1) << c.args << ": " << r.err;
    }
}

// Help that was asked for goes to standard output with code 0, unlike the usage line after a
// mistake, which goes to standard error with code 1.
TEST(QuilloSkinCli, HelpForEveryCommand)
{
    TempDir dir;
    for (const char* args : {"--help", "dump --help", "resave --help", "header -h"}) {
        const CliRun r = RunCli(args, dir);
        EXPECT_EQ(r.exitCode, 0) << args;
        EXPECT_NE(r.out.find("usage: quillo-skin"), std::string::npos) << args;
    }
}

// Resaving leaves two files: the skin under the given name and Resource.h beside it. Both are
// compared with what the library produces from the same model, and the header command must print
// the same header text.
TEST(QuilloSkinCli, ResaveWritesWhatTheWriterWritesAndHeaderPrintsIt)
{
    TempDir dir;
    const CliRun r = RunCli("resave " + Quoted(kTypical) + " " + Quoted(dir / "out.ui"), dir);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    SkinModel original, resaved;
    ASSERT_EQ(ReadSkinFileInto(kTypical, original), 0);
    ASSERT_EQ(ReadSkinFileInto(dir / "out.ui", resaved), 0);
    // Bytes are compared first, then the models, so a failure tells a formatting change from a
    // change in meaning.
    EXPECT_EQ(skintest::ReadBytes(dir / "out.ui"), SkinFileBytes(SnapshotOf(original)));
    EXPECT_EQ(FirstDifference(original, resaved), "");
    const std::string header = ResourceHeaderText(SnapshotOf(original));
    EXPECT_EQ(skintest::ReadBytes(dir / "Resource.h"), header);
    EXPECT_EQ(RunCli("header " + Quoted(kTypical), dir).out, header);
}

// The preview subcommand comes from the drawing library; here only that it is reachable from
// the tool with the tool's exit codes (its pixels are tested with the library).
TEST(QuilloSkinCli, PreviewWritesAPngOfTheAskedSizeOrOneErrorLine)
{
    TempDir dir;
    const std::filesystem::path demo = std::filesystem::path(QUILLO_SOURCE_DIR) / "resources" / "demo" / "Demo.ui";
    const CliRun ok = RunCli("preview " + Quoted(demo) + " IDW_MAIN --size 600x400 -o " + Quoted(dir / "p.png"), dir);
    ASSERT_EQ(ok.exitCode, 0) << ok.err;
    const std::string png = skintest::ReadBytes(dir / "p.png");
    // Width and height occupy bytes 16 to 23 of a PNG, so the reads below need at least 24 bytes.
    ASSERT_GE(png.size(), 24u);
    // The first byte of a PNG is not a letter; the name follows in bytes 1 to 3.
    EXPECT_EQ(png.substr(1, 3), "PNG");
    // PNG numbers have the high byte first: 00 00 02 58 is 2 * 256 + 88 = 600. The bytes pass
    // through std::uint8_t because a negative char would spread its sign bits over the higher
    // bytes.
    const auto be32 = [&](std::size_t at) {
        return (unsigned(std::uint8_t(png[at])) << 24) | (unsigned(std::uint8_t(png[at + 1])) << 16) |
               (unsigned(std::uint8_t(png[at + 2])) << 8) | unsigned(std::uint8_t(png[at + 3]));
    };
    EXPECT_EQ(be32(16), 600u);  // IHDR width
    EXPECT_EQ(be32(20), 400u);  // IHDR height

    for (const std::string& args : {"preview " + Quoted(demo) + " NO_SUCH_WINDOW -o " + Quoted(dir / "q.png"),
                                    std::string("preview")}) {
        const CliRun bad = RunCli(args, dir);
        EXPECT_EQ(bad.exitCode, 1) << args;
        EXPECT_EQ(LineCount(bad.err), 1) << bad.err;
        // A failed preview must not leave an output file behind.
        EXPECT_FALSE(std::filesystem::exists(dir / "q.png"));
    }
}

// The dump is real JSON (parsed here by a strict parser) with exactly the keys a script can
// rely on: every window field, and for every kind "Type" plus every key of its kind, each in
// its documented form and with the value the reader gave.
TEST(QuilloSkinCli, DumpIsValidJsonWithEveryKeyOfEveryKind)
{
    TempDir dir;
    // The window is built in memory, written, and read back. The dump is then compared with what
    // the reader returned, not with the values set here, so this test judges the dump and not the
    // round trip.
    WindowRecord window;
    window.IDs = u"IDW_JSON";
    // Holds what a JSON writer has to escape or encode: a quote, a backslash, control characters,
    // and letters outside ASCII, the last of which needs a surrogate pair in UTF-16. The space
    // after \x01 ends the hex escape.
    window.BkN = u"quote\" back\\slash \x01 tab\t \u00e9\u4e2d\U0001F600.bmp";
    window.IsUseMaskColor = 1;
    // Three different parts, so that a mix-up of red, green and blue shows.
    window.MaskColor = MakeColour(1, 2, 3);
    // Owns the records while the snapshot holds plain pointers to them, so it must live until the
    // file is written. The vector may grow, since the records themselves do not move.
    std::vector<std::unique_ptr<ControlRecord>> records;
    WindowSnapshot snap{&window, {}};
    int seed = 1;
    for (ControlKind kind : AllControlKinds()) {
        records.push_back(CreateDefaultRecord(kind));
        skintest::FillRecord(kind, *records.back(), seed++);
        // The Rect is copied after FillRecord has set it; taken earlier, the snapshot would carry
        // the default one.
        snap.controls.push_back({records.back().get(), records.back()->Rect});
    }
    ASSERT_EQ(WriteSkinFile(skintest::U16(dir / "all.ui"), {snap}, u""), WriteResult::Ok);
    SkinModel model;
    ASSERT_EQ(ReadSkinFileInto(dir / "all.ui", model), 0);
    ASSERT_EQ(model.windows().size(), 1u);
    const WindowRecord& read = *model.windows()[0];
    ASSERT_EQ(read.controls.size(), std::size_t(kControlKindCount));

    const CliRun r = RunCli("dump " + Quoted(dir / "all.ui"), dir);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(r.out), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString() << " at " << error.offset;
    // JSON allows no raw control character inside a string; the parser above lets them pass.
    EXPECT_EQ(std::count_if(r.out.begin(), r.out.end(), [](char ch) { return ch != '\n' && std::uint8_t(ch) < 0x20; }), 0);
    const QJsonArray windows = doc.object().value("windows").toArray();
    ASSERT_EQ(windows.size(), 1);
    const QJsonObject w = windows[0].toObject();
    // Gathers the keys in a set, so that the order in the output does not matter while an extra
    // key fails just as a missing one does.
    const auto keysOf = [](const QJsonObject& o) {
        std::set<std::string> keys;
        for (const QString& k : o.keys())
            keys.insert(k.toStdString());
        return keys;
    };
    // The mask colour has no key of its own; it appears as RValue, GValue and BValue.
    EXPECT_EQ(keysOf(w), (std::set<std::string>{"IDs", "BkN", "BkH", "BkS", "BkD", "BkNo", "IsUseMaskColor", "RValue",
                                                 "GValue", "BValue", "IsResizing", "ResizingPtX", "ResizingPtY",
                                                 "controls"}));
    EXPECT_EQ(w.value("BkN").toString().toStdU16String(), read.BkN);
    EXPECT_EQ(w.value("RValue").toInt(), 1);
    EXPECT_EQ(w.value("GValue").toInt(), 2);
    EXPECT_EQ(w.value("BValue").toInt(), 3);

    const QJsonArray controls = w.value("controls").toArray();
    ASSERT_EQ(controls.size(), kControlKindCount);
    for (int i = 0; i < kControlKindCount; ++i) {
        // This r hides the CliRun of the same name until the end of the loop body.
        const ControlRecord& r = *read.controls[std::size_t(i)];
        const QJsonObject c = controls[i].toObject();
        const std::string kind(KeywordOf(r.kind()));
        // "Type" comes from the record's kind and is added by hand; the remaining keys come from
        // the field table, so a field added there is expected in the dump at once.
        std::set<std::string> expected{"Type"};
        for (const FieldSpec& f : FieldsOf(r.kind()))
            expected.insert(std::string(f.key));
        EXPECT_EQ(keysOf(c), expected) << kind;
        EXPECT_EQ(c.value("Type").toString().toStdString(), kind);
        for (const FieldSpec& f : FieldsOf(r.kind())) {
            const QJsonValue v = c.value(QString::fromUtf8(f.key.data(), qsizetype(f.key.size())));
            const std::string what = kind + "." + std::string(f.key);
            // The type of the field decides its JSON form. Flags and integers are numbers, except
            // for the three alignment forms, which are words. The isDouble test is needed because
            // toInt gives 0 for anything but a number, which would pass for a field that is 0.
            switch (f.type) {
            case FieldType::Flag:
            case FieldType::Int:
                if (f.form == FieldForm::HorAlignKeyword)
                    EXPECT_EQ(v.toString().toStdString(), HorAlignKeyword(f.intAt(r))) << what;
                else if (f.form == FieldForm::VerAlignKeyword)
                    EXPECT_EQ(v.toString().toStdString(), VerAlignKeyword(f.intAt(r))) << what;
                else if (f.form == FieldForm::SpinAlignKeyword)
                    EXPECT_EQ(v.toString().toStdString(), SpinAlignKeyword(f.intAt(r))) << what;
                else
                    EXPECT_TRUE(v.isDouble() && v.toInt() == f.intAt(r)) << what;
                break;
            // A control's colour is one number, unlike the window's mask colour with its three
            // keys.
            case FieldType::Colour: EXPECT_EQ(v.toDouble(), double(f.colourAt(r))) << what; break;
            case FieldType::Font:
                // Fonts appear as the same encoded text that EncodeFont makes.
                EXPECT_EQ(v.toString().toStdU16String(), EncodeFont(f.fontAt(r))) << what;
                break;
            case FieldType::Rect: {
                const SkinRect& rc = f.rectAt(r);
                EXPECT_EQ(v.toArray(), (QJsonArray{rc.left, rc.top, rc.right, rc.bottom})) << what;
                break;
            }
            case FieldType::Text:
            case FieldType::Image:
            case FieldType::NumText:
                // NumText is a string in the JSON too. Without this test a number or null would
                // turn into an empty string and match an empty field.
                EXPECT_TRUE(v.isString()) << what;
                EXPECT_EQ(v.toString().toStdU16String(), f.textAt(r)) << what;
                break;
            }
        }
    }
}

namespace {

// A skin beside copies of the demo's artwork (427 x 320), from lines of its own.
std::filesystem::path LintFixture(const TempDir& dir, std::initializer_list<std::u16string_view> lines)
{
    const std::filesystem::path demo = std::filesystem::path(QUILLO_SOURCE_DIR) / "resources" / "demo";
    // copy_file throws if the target exists, so one temporary folder can take this fixture once.
    // Lines that leave out one of the two bitmaps would get a W206 for it.
    for (const char* name : {"Main.bmp", "Main_N.bmp"})
        std::filesystem::copy_file(demo / name, dir / name);
    const std::filesystem::path file = dir / "skin.ui";
    skintest::WriteBytes(file, skintest::Utf16LeBytes(skintest::SkinText(lines)));
    return file;
}

}  // namespace

TEST(QuilloSkinCli, LintPrintsOneLinePerFindingAndASummary)
{
    TempDir dir;
    // Three faults: two image names that do not exist, and a Rect whose right edge, 450, lies
    // beyond the artwork's width of 427.
    const std::filesystem::path file =
        LintFixture(dir, {u"[IDW_MAIN]", u"Type=window", u"IDs=IDW_MAIN", u"BkN=Main_N.bmp", u"BkH=Mian_H.bmp",
                          u"BkNo=Main.bmp", u"", u"[IDW_MAIN_0]", u"Type=PUSHBUTTON", u"IDs=IDC_BTN_3",
                          u"Rect=400,0,450,18", u"IsSpecifyImages=1", u"BkN=Mian_N.bmp", u""});
    const std::string f = file.string();
    const CliRun r = RunCli("lint " + Quoted(file), dir);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "");
    // For the button the Rect finding precedes the image finding. In the summary the word follows
    // its number: "2 errors" but "1 warning".
    EXPECT_EQ(r.out, f + ": IDW_MAIN: error E102: BkH \"Mian_H.bmp\" not found\n" +
                         f + ": IDW_MAIN/IDC_BTN_3: warning W201: Rect 400,0,450,18 lies partly outside the base "
                             "image \"Main.bmp\" (427x320)\n" +
                         f + ": IDW_MAIN/IDC_BTN_3: error E102: BkN \"Mian_N.bmp\" not found\n" +
                         f + ": 2 errors, 1 warning\n");

    const CliRun json = RunCli("lint --json " + Quoted(file), dir);
    EXPECT_EQ(json.exitCode, 1);
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(json.out), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << json.out;
    ASSERT_TRUE(doc.isArray());
    const QJsonArray a = doc.array();
    // The array holds the findings alone; the summary line has no entry in it.
    ASSERT_EQ(a.size(), 3);
    const QJsonObject first = a[0].toObject();
    // QJsonObject returns its keys sorted, so this alphabetical list says nothing about their
    // order in the output.
    EXPECT_EQ(first.keys(), (QStringList{"code", "control", "file", "key", "message", "severity", "window"}));
    EXPECT_EQ(first["file"].toString().toStdString(), f);
    EXPECT_EQ(first["window"].toString(), "IDW_MAIN");
    // A finding about the window itself has null here, not an empty string.
    EXPECT_TRUE(first["control"].isNull());
    EXPECT_EQ(first["key"].toString(), "BkH");
    EXPECT_EQ(first["severity"].toString(), "error");
    EXPECT_EQ(first["code"].toString(), "E102");
    EXPECT_EQ(first["message"].toString(), "BkH \"Mian_H.bmp\" not found");
    EXPECT_EQ(a[1].toObject()["control"].toString(), "IDC_BTN_3");
    EXPECT_EQ(a[1].toObject()["severity"].toString(), "warning");
}

TEST(QuilloSkinCli, LintExitCodes)
{
    TempDir dir;
    // A skin with a warning and no error: the point at 900 lies beyond the width of 427.
    // ResizingPtY is left out and is reported as 0.
    const std::filesystem::path warned =
        LintFixture(dir, {u"[IDW_MAIN]", u"Type=window", u"IDs=IDW_MAIN", u"BkN=Main_N.bmp", u"BkNo=Main.bmp",
                          u"IsResizing=1", u"ResizingPtX=900", u""});
    skintest::WriteBytes(dir / "ansi.ui", skintest::ReadBytes(warned).substr(2));
    const std::filesystem::path demo = std::filesystem::path(QUILLO_SOURCE_DIR) / "resources" / "demo" / "Demo.ui";
    // Warnings alone give 0 and turn into 1 with --werror, which may stand before or after the
    // file name. An unknown option, a second file or no file gives 1, and a skin without its
    // byte-order mark gives 2.
    struct Case {
        std::string args;
        int exitCode;
    } cases[] = {
        {"lint " + Quoted(demo), 0},
        {"lint --werror " + Quoted(demo), 0},
        {"lint " + Quoted(warned), 0},
        {"lint " + Quoted(warned) + " --werror", 1},
        {"lint --json --werror " + Quoted(warned), 1},
        {"lint " + Quoted(dir / "ansi.ui"), 2},
        {"lint " + Quoted(dir / "missing.ui"), 1},
        {"lint", 1},
        {"lint --frob " + Quoted(demo), 1},
        {"lint " + Quoted(demo) + " " + Quoted(demo), 1},
    };
    for (const Case& c : cases) {
        const CliRun r = RunCli(c.args, dir);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args << "\n" << r.out << r.err;
    }
    // A clean skin still prints a valid document, the empty array, so a script can parse the
    // output in either case.
    const CliRun clean = RunCli("lint --json " + Quoted(demo), dir);
    EXPECT_EQ(clean.out, "[]\n");
    EXPECT_EQ(RunCli("lint " + Quoted(warned), dir).out,
              warned.string() + ": IDW_MAIN: warning W203: resizing point 900,0 lies outside the base image "
                                "\"Main.bmp\" (427x320)\n" +
                  warned.string() + ": 0 errors, 1 warning\n");
}
