// The images of pasted controls: which ones the skin text names, which names may be followed,
// and what is copied from the source skin's folder into the target's.
#include "editor/clipboard/control_text.h"
#include "editor/clipboard/pasted_images.h"

#include "skin/encodings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <filesystem>

using namespace editor::clipboard;

namespace {

// Test names are written as UTF-8 literals, while the paste functions take the skin's UTF-16
// strings.
std::u16string U(const char* utf8) { return skin::FromUtf8(utf8); }

std::vector<std::u16string> Us(std::initializer_list<const char*> names)
{
    std::vector<std::u16string> out;
    for (const char* n : names)
        out.push_back(U(n));
    return out;
}

// Makes the parent folders first, so "art/deep.bmp" needs no setup of its own. The result is true
// only if every byte was accepted, and callers wrap it in ASSERT_TRUE because a file that was not
// written would look like one the copy left out.
bool Write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A file that cannot be opened reads as "(missing)", so a table row can expect absence with the
// same comparison as content. No test file may hold that text itself.
QByteArray Read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

}  // namespace

TEST(PastedImages, EveryImageFieldTheTextCarriesIsNamedOnce)
{
    // A button with its own images (BkS left empty), one whose images are switched off (not
    // written, so not named), a check box's checked images and mask, a progress bar's thumb, and the
    // same picture named twice.
    const std::u16string text = U(
        "[W_0]\nType=PUSHBUTTON\nIDs=IDC_A\nRect=0,0,60,24\nIsSpecifyImages=1\nBkN=btn_n.bmp\nBkH=art/btn_h.bmp\n"
        "BkS=\nBkD=btn_n.bmp\n\n"
        "[W_1]\nType=PUSHBUTTON\nIDs=IDC_B\nRect=0,30,60,54\nIsSpecifyImages=0\nBkN=off.bmp\n\n"
        "[W_2]\nType=CHECK\nIDs=IDC_C\nRect=0,60,60,80\nBKCN=chk_n.bmp\nMaskBmp=mask.bmp\n\n"
        "[W_3]\nType=PROGRESS\nIDs=IDC_D\nRect=0,90,160,110\nThumb=thumb.bmp\n\n"
        "[W_4]\nType=STATIC\nIDs=IDC_E\nRect=0,120,60,140\n\n");
    // The count is asserted first, so a section the decoder dropped is not mistaken for an image
    // name that was skipped.
    const DecodedControls decoded = DecodeControls(text);
    ASSERT_EQ(decoded.controls.size(), 5u);
    // Vector equality checks the order too: names come in the order of the controls, each at its
    // first mention. btn_n.bmp stands once although both BkN and BkD of the first button carry it.
    EXPECT_EQ(ImagesNamedBy(decoded.controls),
              Us({"btn_n.bmp", "art/btn_h.bmp", "chk_n.bmp", "mask.bmp", "thumb.bmp"}));
}

TEST(PastedImages, OnlyRelativeNamesThatStayInTheFolderAreFollowed)
{
    // Only a whole path part of ".." is refused, so "..." and "a..b.bmp" pass. Both slashes
    // separate parts, whatever the platform. A colon is refused as a drive or as a stream, and
    // "art/.." is refused although it climbs no higher than the folder itself. The last name is
    // given its length of 7, because a string built from the pointer alone would end at the null
    // and test just "a".
    const struct {
        std::u16string name;
        bool safe;
    } cases[] = {
        {u"a.bmp", true},         {u"art/a.bmp", true},       {u"art\\a.bmp", true},
        {u"...", true},           {u"a..b.bmp", true},        {u"./a.bmp", true},
        {u"", false},             {u"/etc/passwd", false},    {u"\\x.bmp", false},
        {u"C:\\art\\x.bmp", false}, {u"C:x.bmp", false},      {u"a.bmp:stream", false},
        {u"..", false},           {u"../x.bmp", false},       {u"art/../../x.bmp", false},
        {u"art\\..\\..\\x.bmp", false}, {u"art/..", false},   {std::u16string(u"a\0b.bmp", 7), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsSafeImageName(c.name), c.safe) << skin::ToUtf8(c.name);
}

TEST(PastedImages, WhatTheSourceHasAndTheTargetLacksIsCopiedNothingElse)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The closing slash matters: the paths below are made by plain joining, so without it src +
    // "here.bmp" would name a file beside the folder.
    const QString src = dir.filePath("a") + '/', dst = dir.filePath("b") + '/';
    ASSERT_TRUE(Write(src + "here.bmp", "picture"));
    ASSERT_TRUE(Write(src + "art/deep.bmp", "deep picture"));
    ASSERT_TRUE(Write(src + "taken.bmp", "source's own"));
    ASSERT_TRUE(Write(dst + "taken.bmp", "target's own"));
    // The name is harmless and the source has the file, but the target holds a plain file called
    // "blocked", so the folder for x.bmp cannot be made. That gives a real copy failure without
    // relying on permissions.
    ASSERT_TRUE(Write(src + "blocked/x.bmp", "blocked"));
    ASSERT_TRUE(Write(dst + "blocked", "a file where the folder would go"));
    ASSERT_TRUE(Write(dir.filePath("secret.txt"), "outside"));
    ASSERT_TRUE(QDir().mkpath(src + "folder.bmp"));
    // Here the name itself is acceptable and only the file it resolves to lies outside the source
    // folder, so checking the text of the name is not enough.
    ASSERT_TRUE(QFile::link(dir.filePath("secret.txt"), src + "link.bmp"));
    // The same on the target's side: "out" leads to the temporary folder, so out/escape.bmp would
    // be written beside a and b.
    ASSERT_TRUE(QFile::link(dir.path(), dst + "out"));
    ASSERT_TRUE(Write(src + "out/escape.bmp", "would land outside b"));
    // This file exists, so "../up.bmp" has to be refused for its path and cannot pass merely as
    // missing.
    ASSERT_TRUE(Write(dir.filePath("up.bmp"), "one folder up"));

    // Nothing means the name appears in none of the three lists: the target already has it, the
    // source lacks it, or the source has a folder by that name.
    enum Outcome { Copied, Failed, Unsafe, Nothing };
    const struct {
        const char* name;
        Outcome outcome;
        const char* target;  // what the target then holds under the name ("(missing)": nothing)
    } cases[] = {
        {"here.bmp", Copied, "picture"},
        {"art/deep.bmp", Copied, "deep picture"},
        {"taken.bmp", Nothing, "target's own"},
        {"missing.bmp", Nothing, "(missing)"},
        {"folder.bmp", Nothing, "(missing)"},
        {"blocked/x.bmp", Failed, "(missing)"},
        {"link.bmp", Unsafe, "(missing)"},
        {"out/escape.bmp", Unsafe, "(missing)"},
        {"../up.bmp", Unsafe, "(missing)"},
        {"/etc/hostname", Unsafe, "(missing)"},
        {"C:\\x.bmp", Unsafe, "(missing)"},
    };
    std::vector<std::u16string> names;
    for (const auto& c : cases)
        names.push_back(U(c.name));
    const BroughtImages brought = BringImages(names, skin::FromUtf8(src.toStdString()), skin::FromUtf8(dst.toStdString()));
    EXPECT_TRUE(brought.left.empty());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Finds a name exactly as the skin text spelled it, so the result must hand names back
        // unchanged, backslashes included. Asking all three lists about every name also catches
        // one that is reported twice.
        const auto has = [&](const std::vector<std::u16string>& list) {
            return std::find(list.begin(), list.end(), U(c.name)) != list.end();
        };
        EXPECT_EQ(has(brought.copied), c.outcome == Copied);
        EXPECT_EQ(has(brought.failed), c.outcome == Failed);
        EXPECT_EQ(has(brought.unsafe), c.outcome == Unsafe);
        // Absolute names, names starting with a dot and drive names are left out, since joined to
        // dst they do not stand for a file in the target. dst + "../up.bmp", for one, would find
        // the file placed there above and not "(missing)".
        if (c.name[0] != '/' && c.name[0] != '.' && c.name[1] != ':') {
            EXPECT_EQ(Read(dst + c.name), c.target);
        }
    }
    EXPECT_EQ(Read(dir.filePath("escape.bmp")), "(missing)") << "nothing written through the linked folder";
    EXPECT_EQ(Read(src + "taken.bmp"), "source's own");

    const QString report = BringReport(brought, dst);
    // The report shows the target folder with native separators and without the closing slash that
    // dst carries.
    const QString into = "could not be copied into " + QDir::toNativeSeparators(dir.filePath("b")) + ":\n";
    EXPECT_TRUE(report.contains(into + "    blocked/x.bmp")) << report.toStdString();
    EXPECT_TRUE(report.contains("lead outside the skin's folder")) << report.toStdString();
    EXPECT_FALSE(report.contains("here.bmp")) << "what came is not told";
}

TEST(PastedImages, TheSameFolderAnUnsavedTargetOrAnUnknownSourceCopyNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString src = dir.filePath("a") + '/';
    ASSERT_TRUE(Write(src + "here.bmp", "picture"));
    ASSERT_TRUE(Write(src + "also.bmp", "picture"));
    // Two images that exist, one that does not and one that leads outside, so the lists below show
    // which kinds are told.
    const std::vector<std::u16string> names = Us({"here.bmp", "missing.bmp", "also.bmp", "../up.bmp"});
    const std::u16string from = skin::FromUtf8(src.toStdString());

    // The same folder, however spelled.
    const std::u16string again = skin::FromUtf8((dir.filePath("a/../a")).toStdString());
    // This spelling goes through "a/.." and lacks the closing slash, so comparing the two strings
    // would take them for different folders.
    EXPECT_TRUE(BringImages(names, from, again).empty());
    EXPECT_TRUE(BringImages(names, u"", from).empty()) << "text from a text editor names no folder";

    // A skin never saved: nothing copied anywhere, and the images there were are told once.
    const BroughtImages unsaved = BringImages(names, from, u"");
    EXPECT_TRUE(unsaved.copied.empty());
    // Only images that could have been brought are listed, in the order they were named:
    // missing.bmp and ../up.bmp do not appear.
    EXPECT_EQ(unsaved.left, Us({"here.bmp", "also.bmp"}));
    const QString report = BringReport(unsaved, QString());
    EXPECT_EQ(report.count("not been saved"), 1) << report.toStdString();
    EXPECT_TRUE(report.contains("    here.bmp\n    also.bmp\n")) << report.toStdString();
    EXPECT_EQ(QDir(src).entryList(QDir::Files).size(), 2);

    // Many failures: a few names, then how many more.
    BroughtImages many;
    // The report needs only the lists and the target's name, so they are filled by hand and no
    // such folder has to exist. Of six names four are shown, and 6 - 4 gives "and 2 more".
    many.failed = Us({"1.bmp", "2.bmp", "3.bmp", "4.bmp", "5.bmp", "6.bmp"});
    const QString told = BringReport(many, "/skins/b/");
    EXPECT_TRUE(told.contains("    4.bmp\n    and 2 more")) << told.toStdString();
    EXPECT_FALSE(told.contains("5.bmp"));
}
