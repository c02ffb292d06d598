// The skin checks on small fixture skins: one per check, each giving exactly the finding it
// should (code, window, control, key), read from disk and decoded by the drawing library's
// reader as `quillo-skin lint` does. Also: images are decoded once each, nothing outside the
// skin folder is opened, and the shipped demo skin is clean.

#include "skin_test_util.h"

#include "runtime/draw/skin_image_reader.h"
#include "skin/reader.h"
#include "skin/skin_check.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace skin;
using skintest::TempDir;

// Delegates to the real reader and remembers what it was asked to open.
class RecordingReader : public SkinImageReader {
public:
    // The path is recorded before the real reader runs, so files that fail to decode are listed
    // too.
    ImageFacts Read(const std::filesystem::path& file, std::span<const Colour> lookFor) override
    {
        opened.push_back(file);
        return real.Read(file, lookFor);
    }
    draw::QtSkinImageReader real;
    std::vector<std::filesystem::path> opened;
};

// The default 100 x 80 is the size the fixture Rects are laid out for, and equal sizes keep W202
// away unless a case asks for another size.
struct Art {
    std::string name;
    int width = 100;
    int height = 80;
    bool magentaPixel = false;  // one pixel of RGB(255, 0, 255) at the top-left
};

// An ASSERT in this helper leaves just the helper: the calling test is marked as failed but runs
// on.
void WriteArt(const std::filesystem::path& folder, const Art& art)
{
    QImage image(art.width, art.height, QImage::Format_RGB32);
    // The fill differs from RGB(255, 0, 255), so a search for that mask colour succeeds in a
    // bitmap only through the single pixel set below.
    image.fill(QColor(40, 90, 160));
    if (art.magentaPixel)
        image.setPixel(0, 0, qRgb(255, 0, 255));
    const std::string ext = std::filesystem::path(art.name).extension().string();
    // The format follows the extension; a name ending in neither .png nor .jpg is saved as a
    // bitmap.
    const char* format = ext == ".png" ? "PNG" : ext == ".jpg" ? "JPEG" : "BMP";
    ASSERT_TRUE(image.save(QString::fromStdString((folder / art.name).string()), format));
}

// A skin file from sections given as "\n"-separated lines.
void WriteSkin(const std::filesystem::path& file, const std::vector<std::string>& sections)
{
    // Byte-order mark, a comment line and an empty line come first, so the first section starts
    // after an empty line like the later ones.
    std::u16string text = u"\uFEFF// test\r\n\r\n";
    for (const std::string& section : sections) {
        std::string s = section;
        std::size_t at = 0;
        while ((at = s.find('\n', at)) != std::string::npos) {
            s.replace(at, 1, "\r\n");
            // Steps past the CR LF just inserted. Without it the next find would hit the same LF
            // again and the loop would never end.
            at += 2;
        }
        // The first line end finishes the last key line, the second makes the empty line that
        // closes the section.
        text += FromUtf8(s) + u"\r\n\r\n";
    }
    skintest::WriteBytes(file, skintest::Utf16LeBytes(text));
}

struct Linted {
    std::vector<Finding> findings;
    std::vector<std::filesystem::path> opened;
};

// Takes a skin from disk to findings: read the file, snapshot the model, check it with a recording
// reader. Whatever the reader puts in unread goes to CheckSkin beside the model. The read is
// tested with EXPECT because ASSERT cannot be used in a function that returns a value.
Linted LintFile(const std::filesystem::path& file)
{
    SkinModel model;
    std::vector<UnreadValue> unread;
    EXPECT_EQ(ReadSkinFileInto(file, model, &unread), 0);
    RecordingReader reader;
    // CheckSkin is given the folder with its trailing slash here and in the other direct call
    // below.
    std::u16string folder = FromFsPath(file.parent_path()) + u"/";
    Linted out;
    // The snapshot points at records the model owns, so the model has to live until the check
    // returns.
    out.findings = CheckSkin(SnapshotOf(model), folder, reader, unread);
    out.opened = reader.opened;
    return out;
}

// Text for failure messages, one indented line per finding; an empty list becomes "(none)" so that
// a missing finding is visible as such.
std::string Describe(const std::vector<Finding>& findings)
{
    std::string s;
    for (const Finding& f : findings)
        s += "  " + ToUtf8(FindingLine(f)) + "\n";
    return s.empty() ? "  (none)\n" : s;
}

// The window every case starts from: 100 x 80 artwork, both images named.
const std::string kWindow = "[IDW_MAIN]\nType=window\nIDs=IDW_MAIN\nBkN=Main_N.bmp\nBkNo=Main.bmp";
// The Rect 10,10,70,34 lies within the 100 x 80 artwork, so this button adds no finding by itself.
const std::string kButton = "[IDW_MAIN_0]\nType=PUSHBUTTON\nIDs=IDC_BTN_1\nRect=10,10,70,34";
// Exactly the two images kWindow names. One file fewer would give a not-found error, one unnamed
// file more would give W206.
const std::vector<Art> kArt = {{"Main.bmp"}, {"Main_N.bmp"}};

// An empty string means that the finding has no such part: a window's own finding has no control,
// and W206 has neither window, control nor key. A control without IDs is expected under its
// position counted from 1, as "control 1".
struct Expected {
    std::string code;
    std::string window;
    std::string control;
    std::string key;
};

struct Case {
    const char* name;
    std::vector<std::string> sections;
    std::vector<Art> art;
    std::vector<Expected> expected;  // empty: the skin is clean
    // File name and content. The contents "HUGE" and "CUT" are markers that the test replaces with
    // an oversized bitmap header and a shortened image; other text is written as it stands.
    std::vector<std::pair<std::string, std::string>> rawFiles = {};
};

// The cases depart from a clean skin in one respect, so that a second finding means a check has
// misfired. Against the 100 x 80 base, Rect 90,10,150,34 ends at 150 and gives W201, while the
// combo box may reach down to 200 without a finding. Settings that are switched off, such as a
// resizing point with IsResizing=0, must give nothing.
std::vector<Case> Cases()
{
    const std::string w = kWindow;
    return {
        {"clean", {w, kButton}, kArt, {}},
        {"no artwork at all", {"[IDW_MAIN]\nType=window\nIDs=IDW_MAIN"}, {}, {{"E101", "IDW_MAIN", "", "BkN"}}},
        {"base image without BkN", {"[IDW_MAIN]\nType=window\nIDs=IDW_MAIN\nBkNo=Main.bmp"}, {{"Main.bmp"}},
         {{"E110", "IDW_MAIN", "", "BkN"}}},
        {"window image not found", {w + "\nBkH=Mian_H.bmp"}, kArt, {{"E102", "IDW_MAIN", "", "BkH"}}},
        {"control image not found", {w, "[IDW_MAIN_0]\nType=CHECK\nIDs=IDC_CHK_1\nRect=10,10,70,34\nBKCN=Nope.bmp"},
         kArt, {{"E102", "IDW_MAIN", "IDC_CHK_1", "BKCN"}}},
        {"button images unused without IsSpecifyImages",
         {w, kButton + "\nIsSpecifyImages=0\nBkN=Nope.bmp"}, kArt, {}},
        {"button images used with IsSpecifyImages", {w, kButton + "\nIsSpecifyImages=1\nBkN=Nope.bmp"}, kArt,
         {{"E102", "IDW_MAIN", "IDC_BTN_1", "BkN"}}},
        {"not an image", {w + "\nBkH=Junk.bmp"}, kArt, {{"E103", "IDW_MAIN", "", "BkH"}},
         {{"Junk.bmp", "this is text, not a picture"}}},
        {"huge image", {w + "\nBkH=Huge.bmp"}, kArt, {{"E103", "IDW_MAIN", "", "BkH"}}, {{"Huge.bmp", "HUGE"}}},
        {"truncated bitmap", {w + "\nBkH=Cut.bmp"}, kArt, {{"E103", "IDW_MAIN", "", "BkH"}}, {{"Cut.bmp", "CUT"}}},
        {"truncated JPEG", {w + "\nBkH=Cut.jpg"}, kArt, {{"E103", "IDW_MAIN", "", "BkH"}}, {{"Cut.jpg", "CUT"}}},
        {"truncated PNG", {w + "\nBkH=Cut.png"}, kArt, {{"E103", "IDW_MAIN", "", "BkH"}}, {{"Cut.png", "CUT"}}},
        {"whole JPEG and PNG", {w + "\nBkH=Whole.jpg\nBkS=Whole.png"}, {{"Main.bmp"}, {"Main_N.bmp"}, {"Whole.jpg"}, {"Whole.png"}}, {}},
        {"relative path out of the folder", {w, kButton + "\nMaskBmp=..\\..\\x.bmp"}, kArt,
         {{"E104", "IDW_MAIN", "IDC_BTN_1", "MaskBmp"}}},
        {"absolute path", {w + "\nBkH=/etc/passwd"}, kArt, {{"E104", "IDW_MAIN", "", "BkH"}}},
        {"drive path", {w + "\nBkD=C:\\art\\Main.bmp"}, kArt, {{"E104", "IDW_MAIN", "", "BkD"}}},
        {"empty control IDs", {w, "[IDW_MAIN_0]\nType=STATIC\nIDs=\nRect=10,10,70,34"}, kArt,
         {{"E105", "IDW_MAIN", "control 1", "IDs"}}},
        {"window IDs not an identifier", {"[IDW MAIN]\nType=window\nIDs=IDW MAIN\nBkN=Main_N.bmp\nBkNo=Main.bmp"},
         kArt, {{"E106", "IDW MAIN", "", "IDs"}}},
        {"control IDs not an identifier", {w, "[IDW_MAIN_0]\nType=EDIT\nIDs=IDC-1\nRect=10,10,70,34"}, kArt,
         {{"E106", "IDW_MAIN", "IDC-1", "IDs"}}},
        {"control IDs a keyword", {w, "[IDW_MAIN_0]\nType=EDIT\nIDs=new\nRect=10,10,70,34"}, kArt,
         {{"E106", "IDW_MAIN", "new", "IDs"}}},
        {"control IDs starting with a digit", {w, "[IDW_MAIN_0]\nType=EDIT\nIDs=1IDC\nRect=10,10,70,34"}, kArt,
         {{"E106", "IDW_MAIN", "1IDC", "IDs"}}},
        {"two windows of one name", {w, w}, kArt, {{"E107", "IDW_MAIN", "", "IDs"}}},
        {"two controls of one name", {w, kButton, "[IDW_MAIN_1]\nType=PUSHBUTTON\nIDs=IDC_BTN_1\nRect=10,40,70,64"},
         kArt, {{"E108", "IDW_MAIN", "IDC_BTN_1", "IDs"}}},
        {"same name in two windows is fine",
         {w, kButton, "[IDW_OTHER]\nType=window\nIDs=IDW_OTHER\nBkN=Main_N.bmp",
          "[IDW_OTHER_0]\nType=PUSHBUTTON\nIDs=IDC_BTN_1\nRect=10,10,70,34"},
         kArt, {}},
        {"inverted Rect", {w, "[IDW_MAIN_0]\nType=PUSHBUTTON\nIDs=IDC_BTN_1\nRect=70,10,10,34"}, kArt,
         {{"E109", "IDW_MAIN", "IDC_BTN_1", "Rect"}}},
        {"control partly outside", {w, "[IDW_MAIN_0]\nType=PUSHBUTTON\nIDs=IDC_BTN_1\nRect=90,10,150,34"}, kArt,
         {{"W201", "IDW_MAIN", "IDC_BTN_1", "Rect"}}},
        {"control wholly outside", {w, "[IDW_MAIN_0]\nType=PUSHBUTTON\nIDs=IDC_BTN_1\nRect=200,200,260,224"}, kArt,
         {{"W201", "IDW_MAIN", "IDC_BTN_1", "Rect"}}},
        {"combo box list may hang out", {w, "[IDW_MAIN_0]\nType=COMBOBOX\nIDs=IDC_CMB_1\nRect=10,50,70,200"}, kArt, {}},
        {"state image of another size", {w + "\nBkH=Small.bmp"}, {{"Main.bmp"}, {"Main_N.bmp"}, {"Small.bmp", 50, 40}},
         {{"W202", "IDW_MAIN", "", "BkH"}}},
        {"BkN is the base when there is no BkNo", {"[IDW_MAIN]\nType=window\nIDs=IDW_MAIN\nBkN=Main_N.bmp\nBkS=Small.bmp"},
         {{"Main_N.bmp"}, {"Small.bmp", 50, 40}}, {{"W202", "IDW_MAIN", "", "BkS"}}},
        {"resizing point outside", {w + "\nIsResizing=1\nResizingPtX=150\nResizingPtY=10"}, kArt,
         {{"W203", "IDW_MAIN", "", "ResizingPtX"}}},
        {"resizing point outside but resizing off", {w + "\nIsResizing=0\nResizingPtX=150\nResizingPtY=10"}, kArt, {}},
        {"mask colour nowhere in the base image", {w + "\nIsUseMaskColor=1\nRValue=255\nGValue=0\nBValue=255"}, kArt,
         {{"W204", "IDW_MAIN", "", "IsUseMaskColor"}}},
        {"mask colour in the base image", {w + "\nIsUseMaskColor=1\nRValue=255\nGValue=0\nBValue=255"},
         {{"Main.bmp", 100, 80, true}, {"Main_N.bmp"}}, {}},
        {"two controls with one Rect", {w, kButton, "[IDW_MAIN_1]\nType=STATIC\nIDs=IDC_STA_1\nRect=10,10,70,34"},
         kArt, {{"W205", "IDW_MAIN", "IDC_STA_1", "Rect"}}},
        {"unused art", {w, kButton}, {{"Main.bmp"}, {"Main_N.bmp"}, {"Old.bmp"}}, {{"W206", "", "", ""}}},
        {"font text that does not decode", {w, kButton + "\nFontN=ABCDEF"}, kArt,
         {{"W207", "IDW_MAIN", "IDC_BTN_1", "FontN"}}},
        {"bad font of a state that uses the normal font", {w, kButton + "\nIsHSameNFont=1\nFontH=ABCDEF"}, kArt, {}},
        {"empty Rect", {w, "[IDW_MAIN_0]\nType=PUSHBUTTON\nIDs=IDC_BTN_1\nRect=10,10,10,34"}, kArt,
         {{"W208", "IDW_MAIN", "IDC_BTN_1", "Rect"}}},
    };
}

// A BMP header that claims 60000 x 60000 pixels of 24 bits (10 GB) over 64 bytes of data.
std::string HugeBmp()
{
    // 54 bytes of headers plus 64 of data: 118 bytes in all, zero where nothing is set below.
    std::string b(54 + 64, '\0');
    const auto put32 = [&](std::size_t at, std::uint32_t v) {
        // Bitmap headers store the low byte first: 60000 is 0xEA60 and becomes 60 EA 00 00.
        for (int i = 0; i < 4; ++i)
            b[at + std::size_t(i)] = char((v >> (8 * i)) & 0xFF);
    };
    b[0] = 'B';
    b[1] = 'M';
    put32(2, std::uint32_t(b.size()));
    // The pixel data starts at byte 54, after a file header of 14 bytes and an info header of 40.
    put32(10, 54);
    put32(14, 40);
    put32(18, 60000);
    put32(22, 60000);
    // Plane count and bits per pixel are 16-bit fields; their high bytes are already zero, so
    // setting the low byte is enough.
    b[26] = 1;
    b[28] = 24;
    return b;
}

class SkinCheckTable : public ::testing::TestWithParam<Case> {};

// Builds the case's folder, lints it and compares the findings by position, so their order counts
// as well as their content. Afterwards the recorded paths are checked, which covers the cases
// whose names point elsewhere.
TEST_P(SkinCheckTable, GivesExactlyItsFinding)
{
    const Case& c = GetParam();
    TempDir dir;
    // The skin gets a folder of its own below the temporary one, leaving room for a file that is
    // beside the skin folder but not in it.
    const std::filesystem::path skinDir = dir / "skin";
    std::filesystem::create_directories(skinDir);
    for (const Art& art : c.art)
        WriteArt(skinDir, art);
    for (const auto& [name, bytes] : c.rawFiles) {
        if (bytes == "HUGE") {
            skintest::WriteBytes(skinDir / name, HugeBmp());
        } else if (bytes == "CUT") {
            // The image is written whole first and then cut to two thirds, so it starts like a
            // real file of its format and breaks off in the middle.
            WriteArt(skinDir, {name});
            const std::string whole = skintest::ReadBytes(skinDir / name);
            skintest::WriteBytes(skinDir / name, whole.substr(0, whole.size() * 2 / 3));
        } else {
            skintest::WriteBytes(skinDir / name, bytes);
        }
    }
    // Something outside the folder that an escaping name could reach.
    WriteArt(dir.path(), {"x.bmp"});
    const std::filesystem::path file = skinDir / "skin.ui";
    WriteSkin(file, c.sections);

    const Linted linted = LintFile(file);
    // Has to be an ASSERT: the loop below indexes both lists with the same i.
    ASSERT_EQ(linted.findings.size(), c.expected.size()) << Describe(linted.findings);
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
        const Finding& f = linted.findings[i];
        const Expected& e = c.expected[i];
        EXPECT_EQ(std::string(f.code), e.code) << Describe(linted.findings);
        EXPECT_EQ(ToUtf8(FindingWindow(f)), e.window);
        EXPECT_EQ(ToUtf8(FindingControl(f)), e.control);
        EXPECT_EQ(f.key, e.key);
        // The first letter of the code decides the severity: E102 must be an error, W201 a
        // warning.
        EXPECT_EQ(f.severity, e.code[0] == 'E' ? Severity::Error : Severity::Warning);
        EXPECT_FALSE(f.message.empty());
    }
    // The paths handed to the reader are expected in resolved form. Comparing with the plain
    // folder would fail wherever the temporary folder itself is reached through a link.
    const std::filesystem::path canonicalDir = std::filesystem::canonical(skinDir);
    for (const std::filesystem::path& p : linted.opened)
        EXPECT_EQ(p.parent_path(), canonicalDir) << p;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, SkinCheckTable, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             // GoogleTest accepts letters, digits and underscores in these names
                             // and wants them unique. "two windows of one name" becomes
                             // "two_windows_of_one_name", so two case names that differ just in
                             // punctuation would clash.
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return n;
                         });

// Compares whole output lines, so the wording, the quoted value and the added hints are all fixed
// here. Changing a message means changing this list.
TEST(SkinCheck, MessagesNameTheKeyAndValue)
{
    TempDir dir;
    WriteArt(dir.path(), {"Main.bmp"});
    WriteArt(dir.path(), {"Main_N.bmp"});
    skintest::WriteBytes(dir / "Huge.bmp", HugeBmp());
    WriteArt(dir.path(), {"Cut.bmp"});
    // 2000 bytes hold the bitmap's headers but not its pixels: 100 x 80 would need 8000 even at
    // one byte each.
    skintest::WriteBytes(dir / "Cut.bmp", skintest::ReadBytes(dir / "Cut.bmp").substr(0, 2000));
    // The control section is numbered 3 although there is no 0, 1 or 2; the finding goes by its
    // IDs, not by that number.
    WriteSkin(dir / "skin.ui", {kWindow + "\nBkH=main_n.bmp\nBkS=Huge.bmp\nBkD=Cut.bmp",
                                "[IDW_MAIN_3]\nType=PUSHBUTTON\nIDs=IDC_BTN_3\nRect=10,10,70,34\nIsSpecifyImages=1\nBkN=Mian_N.bmp"});
    const Linted linted = LintFile(dir / "skin.ui");
    std::vector<std::string> lines;
    for (const Finding& f : linted.findings)
        lines.push_back(ToUtf8(FindingLine(f)));
    EXPECT_EQ(lines, (std::vector<std::string>{
                         // A name that differs only in letter case is found on Windows but not
                         // here: say which file it means.
                         "IDW_MAIN: error E102: BkH \"main_n.bmp\" not found (the folder has \"Main_N.bmp\")",
                         "IDW_MAIN: error E103: BkS \"Huge.bmp\" cannot be decoded: 60000 x 60000 pixels is too large",
                         "IDW_MAIN: error E103: BkD \"Cut.bmp\" cannot be decoded: the file is truncated",
                         "IDW_MAIN/IDC_BTN_3: error E102: BkN \"Mian_N.bmp\" not found",
                     }));
}

// IDW_A's controls stand after IDW_B in the file, yet their findings are expected before those of
// IDW_B. The order follows the windows and their controls, not the lines of the file.
TEST(SkinCheck, FindingsComeInWindowAndControlOrderWithTheFolderLast)
{
    TempDir dir;
    // Zzz.bmp is created before Aaa.png and neither is named by the skin; their two W206 findings
    // must still come sorted by name.
    for (const char* name : {"Main.bmp", "Main_N.bmp", "Zzz.bmp", "Aaa.png"})
        WriteArt(dir.path(), {name});
    WriteSkin(dir / "skin.ui",
              {"[IDW_A]\nType=window\nIDs=IDW_A\nBkN=Main_N.bmp\nBkNo=Main.bmp",
               "[IDW_B]\nType=window\nIDs=IDW_B\nBkN=Main_N.bmp\nBkH=Gone.bmp",
               "[IDW_A_0]\nType=PUSHBUTTON\nIDs=IDC_X\nRect=1,1,5,5\nFontN=0",
               "[IDW_A_1]\nType=PUSHBUTTON\nIDs=IDC_Y\nRect=300,1,305,5",
               "[IDW_B_0]\nType=PUSHBUTTON\nIDs=\nRect=1,1,5,5"});
    const Linted linted = LintFile(dir / "skin.ui");
    std::vector<std::string> lines;
    for (const Finding& f : linted.findings)
        lines.push_back(ToUtf8(FindingPlace(f)) + " " + std::string(f.code));
    // A finding about the folder has an empty place, hence the expected " W206" with its leading
    // space.
    EXPECT_EQ(lines, (std::vector<std::string>{"IDW_A/IDC_X W207", "IDW_A/IDC_Y W201", "IDW_B E102",
                                               "IDW_B/control 1 E105", " W206", " W206"}))
        << Describe(linted.findings);
    EXPECT_NE(FindingLine(linted.findings[4]).find(u"Aaa.png"), std::u16string::npos);
    EXPECT_NE(FindingLine(linted.findings[5]).find(u"Zzz.bmp"), std::u16string::npos);
}

// 20 windows with 10 sliders each name Thumb.bmp 400 times in total, and the windows spell one
// bitmap both "Main_N.bmp" and "./Main_N.bmp". The two spellings must count as one file.
TEST(SkinCheck, EachImageIsDecodedOnceHoweverOftenItIsNamed)
{
    TempDir dir;
    for (const char* name : {"Main.bmp", "Main_N.bmp", "Thumb.bmp"})
        WriteArt(dir.path(), {name});
    std::vector<std::string> sections;
    for (int w = 0; w < 20; ++w) {
        const std::string name = "IDW_W" + std::to_string(w);
        sections.push_back("[" + name + "]\nType=window\nIDs=" + name +
                           "\nBkN=Main_N.bmp\nBkH=./Main_N.bmp\nBkNo=Main.bmp\nIsUseMaskColor=1");
        // The left edge moves with c, from 0 to 45, so no two sliders of a window share a Rect and
        // W205 stays out of the result.
        for (int c = 0; c < 10; ++c)
            sections.push_back("[" + name + "_" + std::to_string(c) + "]\nType=SLIDER\nIDs=IDC_S" + std::to_string(c) +
                               "\nRect=" + std::to_string(c * 5) + ",0,90,20\nThumbN=Thumb.bmp\nThumbH=Thumb.bmp");
    }
    WriteSkin(dir / "skin.ui", sections);
    const Linted linted = LintFile(dir / "skin.ui");
    std::map<std::filesystem::path, int> opens;
    for (const auto& p : linted.opened)
        ++opens[p];
    // The recorded paths are the map's keys, so a second spelling of one file passed to the reader
    // would raise this above 3.
    EXPECT_EQ(opens.size(), 3u);
    for (const auto& [path, n] : opens)
        EXPECT_EQ(n, 1) << path;
    // Every window asks for its mask colour, which the plain artwork lacks.
    EXPECT_EQ(std::count_if(linted.findings.begin(), linted.findings.end(),
                            [](const Finding& f) { return f.code == "W204"; }),
              20);
    // Together with the count above this shows that W204 is the sole kind of finding here.
    EXPECT_EQ(linted.findings.size(), 20u) << Describe(linted.findings);
}

// Two links lie in the skin folder. The one that leads outside must be refused with E104, and the
// one to Main.bmp, which stays inside, must pass without a finding.
TEST(SkinCheck, LinksOutOfTheFolderAreNotFollowed)
{
    TempDir dir;
    const std::filesystem::path skinDir = dir / "skin";
    std::filesystem::create_directories(skinDir);
    WriteArt(skinDir, {"Main.bmp"});
    WriteArt(skinDir, {"Main_N.bmp"});
    WriteArt(dir.path(), {"Outside.bmp"});
    std::filesystem::create_symlink(dir / "Outside.bmp", skinDir / "Linked.bmp");
    std::filesystem::create_symlink(skinDir / "Main.bmp", skinDir / "Alias.bmp");
    WriteSkin(skinDir / "skin.ui", {kWindow + "\nBkH=Linked.bmp\nBkS=Alias.bmp"});
    const Linted linted = LintFile(skinDir / "skin.ui");
    // The single finding belongs to BkH; a second one would mean that the inner link named by BkS
    // was refused too.
    ASSERT_EQ(linted.findings.size(), 1u) << Describe(linted.findings);
    EXPECT_EQ(linted.findings[0].code, "E104");
    EXPECT_EQ(linted.findings[0].key, "BkH");
    for (const auto& p : linted.opened)
        EXPECT_EQ(p.filename() == "Outside.bmp", false) << p;
}

TEST(SkinCheck, FullPathsIntoTheSkinFolderAreTheSkinsOwn)
{
    // What a property dialog leaves after browsing, until the save reduces it to a name.
    TempDir dir;
    WriteArt(dir.path(), {"Main.bmp"});
    WriteArt(dir.path(), {"Main_N.bmp"});
    WriteArt(dir.path(), {"Thumb.bmp"});
    SkinModel model;
    WriteSkin(dir / "skin.ui", {kWindow, "[IDW_MAIN_0]\nType=PROGRESS\nIDs=IDC_PRG_1\nRect=1,1,50,10"});
    ASSERT_EQ(ReadSkinFileInto(dir / "skin.ui", model), 0);
    // The path is put into the model after reading, so the file on disk never holds it. The cast
    // to the Progress record fits because the section above says Type=PROGRESS.
    auto& progress = As<ControlKind::Progress>(*model.windows()[0]->controls[0]);
    progress.Thumb = FromFsPath(dir / "Thumb.bmp");
    RecordingReader reader;
    const std::vector<Finding> findings = CheckSkin(SnapshotOf(model), FromFsPath(dir.path()) + u"/", reader);
    // An absolute path elsewhere gives E104, as the table shows. Here the full path must count as
    // the folder's own Thumb.bmp, which also keeps that file from being reported as unused.
    EXPECT_TRUE(findings.empty()) << Describe(findings);
}

// Runs on the real resource folders, so an image added there without being named in the skin fails
// this test as well.
TEST(SkinCheck, TheShippedSkinsAreClean)
{
    const std::filesystem::path resources = std::filesystem::path(QUILLO_SOURCE_DIR) / "resources";
    for (const char* skin : {"demo/Demo.ui", "gallery/Gallery.ui"}) {
        const Linted linted = LintFile(resources / skin);
        EXPECT_TRUE(linted.findings.empty()) << skin << "\n" << Describe(linted.findings);
    }
}

// Comparing all pairs of 100000 controls for equal names or Rects would take about five billion
// steps, so this test would become very slow if the duplicate checks worked that way.
TEST(SkinCheck, AHundredThousandControlsFinish)
{
    TempDir dir;
    // The grid below reaches x = 1999 and y = 1249, so the artwork has to be this large to keep
    // W201 away.
    WriteArt(dir.path(), {"Main.bmp", 2000, 2000});
    WriteArt(dir.path(), {"Main_N.bmp", 2000, 2000});
    std::u16string text = u"\uFEFF// big\r\n\r\n[IDW_MAIN]\r\nType=window\r\nIDs=IDW_MAIN\r\nBkN=Main_N.bmp\r\nBkNo=Main.bmp\r\n\r\n";
    constexpr int kControls = 100000;
    for (int i = 0; i < kControls; ++i) {
        // 400 columns at a step of 5, squares of side 4: control 401 gets 5,5,9,9. No Rect occurs
        // twice, so W205 cannot arise.
        const int x = (i % 400) * 5, y = (i / 400) * 5;
        text += u"[IDW_MAIN_" + FormatInt(i) + u"]\r\nType=STATIC\r\nIDs=IDC_S" + FormatInt(i) + u"\r\nRect=" +
                FormatRect({x, y, x + 4, y + 4}) + u"\r\n\r\n";
    }
    // The last one repeats the first one's name.
    text += u"[IDW_MAIN_x]\r\nType=STATIC\r\nIDs=IDC_S0\r\nRect=1,1,3,3\r\n\r\n";
    skintest::WriteBytes(dir / "skin.ui", skintest::Utf16LeBytes(text));
    const Linted linted = LintFile(dir / "skin.ui");
    ASSERT_EQ(linted.findings.size(), 1u) << Describe(linted.findings);
    EXPECT_EQ(linted.findings[0].code, "E108");
    // Positions count from 0, so the extra control after 100000 others has index 100000. The
    // finding is attached to the repeat, not to the first IDC_S0. Its Rect 1,1,3,3 equals none in
    // the grid.
    EXPECT_EQ(linted.findings[0].control, std::size_t(kControls));
}

// An identifier is refused if it is a C or C++ keyword, since window and control IDs end up as
// names in a header.
TEST(SkinCheck, CIdentifiers)
{
    // Keywords are matched whole and by exact case: "Int", "newer" and "IDC_NEW" pass although
    // "int" and "new" do not.
    for (const char16_t* good : {u"IDW_MAIN", u"_x", u"a1", u"IDC_BTN_10", u"Int", u"newer", u"IDC_NEW"})
        EXPECT_TRUE(IsCIdentifier(good)) << ToUtf8(good);
    // Also refused are the empty string, a leading digit, punctuation, spaces and letters outside
    // ASCII.
    for (const char16_t* bad : {u"", u"1a", u"IDW MAIN", u"IDW=MAIN", u"IDW-MAIN", u"IDW\u00c4", u"a.b", u"int",
                                u"new", u"delete", u"class", u"_Bool"})
        EXPECT_FALSE(IsCIdentifier(bad)) << ToUtf8(bad);
}

}  // namespace
