/*
 * Replaces real files in temporary folders and then checks both the target's bytes and the
 * complete folder listing, so a leftover temporary fails a test just as wrong content does. The
 * parameterized tests take their folder and the unnamed-file setting from one fixture, and run
 * once with that setting on and once with it off. Helpers probe what the file system and the
 * current user can do, so a test that needs more skips itself or expects a different listing. The
 * last test touches no disk and checks the naming pattern of temporaries alone.
 */
#include "skin/file_replace.h"
#include "skin_test_util.h"

#include <gtest/gtest.h>

#include <set>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace skin;
using skintest::TempDir;
namespace fs = std::filesystem;

namespace {

// Returns a set because directory iteration has no fixed order. Names with a leading dot are
// included, so hidden temporaries show up in the comparisons.
std::set<std::string> Listing(const fs::path& dir)
{
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir))
        names.insert(e.path().filename().string());
    return names;
}

// Support depends on the kernel and the file system, so only trying tells. The probe file never
// gets a name and vanishes on close, leaving the folder's listing unchanged.
bool FolderTakesUnnamedFiles(const fs::path& dir)
{
#ifdef O_TMPFILE
    const int fd = ::open(dir.c_str(), O_TMPFILE | O_WRONLY, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
#else
    (void)dir;
    return false;
#endif
}

// A folder that takes no new file while this lives: marked immutable for root (whom permissions
// do not stop), without write permission for anyone else. ok() is false where that cannot be.
class FolderTakingNoNewFile {
public:
    explicit FolderTakingNoNewFile(fs::path dir) : dir_(std::move(dir))
    {
        if (::geteuid() == 0)
            ok_ = SetImmutable(true);
        else
            ok_ = ::chmod(dir_.c_str(), 0555) == 0;
    }
    // Must run before the folder is deleted, since entries of an immutable folder cannot be
    // removed. A local in a test body is destroyed before the fixture's TempDir, which gives that
    // order.
    ~FolderTakingNoNewFile()
    {
        if (::geteuid() == 0)
            SetImmutable(false);
        else
            ::chmod(dir_.c_str(), 0755);
    }
    bool ok() const { return ok_; }

private:
    bool SetImmutable(bool on) const
    {
        const int fd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        // Skipped when the flags could not be read: they would then hold none of the folder's real
        // attributes, and writing them back would clear those.
        done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return done;
    }
    fs::path dir_;
    bool ok_ = false;
};

// Runs each test once with unnamed files and once with named temporaries only.
class FileReplacementTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override { SetUnnamedFilesAllowed(GetParam()); }
    // The setting lives outside the fixture, so it is turned back on for whatever test runs next.
    void TearDown() override { SetUnnamedFilesAllowed(true); }
    TempDir dir;
};

}  // namespace

TEST_P(FileReplacementTest, ReplacesOrCreatesTheTargetAndLeavesNothingElse)
{
    skintest::WriteBytes(dir / "skin.ui", "old");
    // Mode 0640 differs from the 0644 a plainly created file gets under the common umask 022, so
    // finding it afterwards shows the old file's mode was carried over.
    fs::permissions(dir / "skin.ui", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(WriteFileReplacing(dir / "skin.ui", "new content"));
    EXPECT_EQ(skintest::ReadBytes(dir / "skin.ui"), "new content");
    EXPECT_EQ(fs::status(dir / "skin.ui").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    ASSERT_TRUE(WriteFileReplacing(dir / "Resource.h", "fresh"));
    EXPECT_EQ(skintest::ReadBytes(dir / "Resource.h"), "fresh");
    EXPECT_EQ(Listing(dir.path()), (std::set<std::string>{"Resource.h", "skin.ui"}));
}

TEST_P(FileReplacementTest, AnUncommittedFileLeavesTheOldOneAndNoTrace)
{
    skintest::WriteBytes(dir / "skin.ui", "old");
    {
        // The scope ends without a commit, so destruction alone has to discard the half-written
        // content. In the named case the listing inside holds two entries, skin.ui and the
        // temporary.
        FileReplacement file(dir / "skin.ui");
        ASSERT_TRUE(file.Open());
        ASSERT_TRUE(file.Write("half of the new"));
        // While it is written, the new file has a name only when the folder cannot do without.
        if (GetParam() && FolderTakesUnnamedFiles(dir.path()))
            EXPECT_EQ(Listing(dir.path()), std::set<std::string>{"skin.ui"});
        else
            EXPECT_EQ(Listing(dir.path()).size(), 2u);
    }
    EXPECT_EQ(skintest::ReadBytes(dir / "skin.ui"), "old");
    EXPECT_EQ(Listing(dir.path()), std::set<std::string>{"skin.ui"});
}

TEST_P(FileReplacementTest, TheReplacedFileKeepsItsOwnerAndGroup)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can make a file another user's";
    // Root saving a skin of the user 'nobody', who must still be able to save it afterwards.
    constexpr uid_t kOther = 65534;
    skintest::WriteBytes(dir / "skin.ui", "old");
    ASSERT_EQ(::chown((dir / "skin.ui").c_str(), kOther, kOther), 0);
    ::chmod((dir / "skin.ui").c_str(), 0640);
    // A file newly created by root would have uid 0, so finding 65534 below means the owner was
    // taken from the old file.
    ASSERT_TRUE(WriteFileReplacing(dir / "skin.ui", "new"));
    struct stat st;
    ASSERT_EQ(::stat((dir / "skin.ui").c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, kOther);
    EXPECT_EQ(st.st_gid, kOther);
    // The mask drops the file type bits but keeps setuid, setgid and sticky, so none of these may
    // appear either.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(skintest::ReadBytes(dir / "skin.ui"), "new");
}

TEST_P(FileReplacementTest, ALinkIsReplacedAndWhatItPointedAtIsKept)
{
    fs::create_directory(dir / "elsewhere");
    skintest::WriteBytes(dir / "elsewhere" / "real.ui", "linked");
    fs::create_symlink(dir / "elsewhere" / "real.ui", dir / "skin.ui");
    ASSERT_TRUE(WriteFileReplacing(dir / "skin.ui", "new"));
    // Reading through a surviving link would also give "new", so the content check below cannot
    // tell the two outcomes apart.
    EXPECT_FALSE(fs::is_symlink(dir / "skin.ui"));
    EXPECT_EQ(skintest::ReadBytes(dir / "skin.ui"), "new");
    EXPECT_EQ(skintest::ReadBytes(dir / "elsewhere" / "real.ui"), "linked");
}

TEST_P(FileReplacementTest, RefusesTargetsItCannotReplace)
{
    fs::create_directory(dir / "folder.ui");
    skintest::WriteBytes(dir / "locked.ui", "old");
    fs::permissions(dir / "locked.ui", fs::perms::owner_read);
    EXPECT_FALSE(WriteFileReplacing(dir / "folder.ui", "x"));
    EXPECT_FALSE(WriteFileReplacing(dir / "missing" / "skin.ui", "x"));
    // Appending an empty name leaves a path that ends in a separator and has no file name.
    EXPECT_FALSE(WriteFileReplacing(dir.path() / "", "x"));
    if (::geteuid() != 0) {  // root may write a read-only file
        // A rename needs write permission on the folder, not on the file it replaces, so a
        // read-only target is not refused by the rename itself.
        EXPECT_FALSE(WriteFileReplacing(dir / "locked.ui", "x"));
        EXPECT_EQ(skintest::ReadBytes(dir / "locked.ui"), "old");
    }
    EXPECT_EQ(Listing(dir.path()), (std::set<std::string>{"folder.ui", "locked.ui"}));
}

TEST_P(FileReplacementTest, AWritableFileInAFolderTakingNoNewFileIsWrittenInPlace)
{
    fs::create_directory(dir / "shared");
    const fs::path skinFile = dir / "shared" / "skin.ui";
    skintest::WriteBytes(skinFile, "the old content, longer than the new");
    skintest::WriteBytes(dir / "elsewhere.ui", "linked");
    fs::create_symlink(dir / "elsewhere.ui", dir / "shared" / "link.ui");
    // Comes after the setup because the files and the link are new entries too. The lock covers
    // the folder's entries; skin.ui itself stays writable.
    FolderTakingNoNewFile locked(dir / "shared");
    if (!locked.ok())
        GTEST_SKIP() << "this file system cannot keep a folder from taking new files";

    // Not committed: the old content stays.
    {
        FileReplacement file(skinFile);
        ASSERT_TRUE(file.Open());
        ASSERT_TRUE(file.Write("half"));
        // Even flushed bytes must not reach the target before a commit, although here no new file
        // can be created beside it to hold them.
        ASSERT_TRUE(file.Flush());
    }
    EXPECT_EQ(skintest::ReadBytes(skinFile), "the old content, longer than the new");

    // The new text has 11 bytes and the old one 36, so writing in place must also cut the file, or
    // 25 old bytes would remain at the end.
    ASSERT_TRUE(WriteFileReplacing(skinFile, "new content"));
    EXPECT_EQ(skintest::ReadBytes(skinFile), "new content");
    ASSERT_TRUE(WriteFileReplacing(skinFile, std::string(100000, 'x')));
    EXPECT_EQ(skintest::ReadBytes(skinFile), std::string(100000, 'x'));
    // No new file can come, and a link is not written through.
    EXPECT_FALSE(WriteFileReplacing(dir / "shared" / "Resource.h", "x"));
    EXPECT_FALSE(WriteFileReplacing(dir / "shared" / "link.ui", "x"));
    EXPECT_EQ(skintest::ReadBytes(dir / "elsewhere.ui"), "linked");
    EXPECT_EQ(Listing(dir / "shared"), (std::set<std::string>{"link.ui", "skin.ui"}));
}

TEST_P(FileReplacementTest, RemovesOnlyTheStaleTemporariesOfItsOwnTarget)
{
    skintest::WriteBytes(dir / "outside", "keep");
    const std::string stale[] = {".skin.ui.0123456789abcdef.tmp", ".skin.ui.ffffffffffffffff.tmp"};
    for (const std::string& name : stale)
        skintest::WriteBytes(dir / name, "debris");
    // The first name differs from a stale one only in the case of its letters, so the two need a
    // case-sensitive file system to exist side by side.
    const std::set<std::string> kept = {
        ".skin.ui.0123456789ABCDEF.tmp",   // not our digits
        ".skin.ui.0123456789abcde.tmp",    // one digit short
        ".skin.ui.0123456789abcdef.tmp~",  // something else's name
        "skin.ui.0123456789abcdef.tmp",    // no leading dot
        ".other.ui.0123456789abcdef.tmp",  // another target's
        ".skin.ui.aaaaaaaaaaaaaaaa.tmp",   // a folder
        ".skin.ui.bbbbbbbbbbbbbbbb.tmp",   // a link (to "outside")
    };
    for (const std::string& name : kept)
        if (name == ".skin.ui.aaaaaaaaaaaaaaaa.tmp")
            fs::create_directory(dir / name);
        else if (name == ".skin.ui.bbbbbbbbbbbbbbbb.tmp")
            fs::create_symlink(dir / "outside", dir / name);
        else
            skintest::WriteBytes(dir / name, "not ours");
    ASSERT_TRUE(WriteFileReplacing(dir / "skin.ui", "new"));
    std::set<std::string> expected = kept;
    // The two stale names are absent from the expected set, so the one save above must have
    // removed them as well as written skin.ui.
    expected.insert({"skin.ui", "outside"});
    EXPECT_EQ(Listing(dir.path()), expected);
    EXPECT_EQ(skintest::ReadBytes(dir / "outside"), "keep");
}

INSTANTIATE_TEST_SUITE_P(UnnamedAndNamed, FileReplacementTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             // Becomes the last part of the test's name, where GoogleTest accepts
                             // only letters, digits and underscores and needs each name to be
                             // unique.
                             return info.param ? std::string("Unnamed") : std::string("NamedTemporary");
                         });

TEST(TemporaryNames, MatchOnlyTheExactPattern)
{
    // A match is a dot, the target, a dot, 16 lowercase hex digits and ".tmp". For "a.ui" that
    // makes 1 + 4 + 1 + 16 + 4 = 26 characters. The refused names have another target, the
    // non-digit "g", an uppercase ending, a 17th digit or an empty target.
    struct Case {
        std::string_view name, target;
        bool match;
    } cases[] = {
        {".a.ui.0123456789abcdef.tmp", "a.ui", true},
        {".a.ui.0123456789abcdef.tmp", "b.ui", false},
        {".a.ui.0123456789abcdeg.tmp", "a.ui", false},
        {".a.ui.0123456789abcdef.TMP", "a.ui", false},
        {".a.ui.0123456789abcdef0.tmp", "a.ui", false},
        {"..ui.0123456789abcdef.tmp", "", false},
        {".Resource.h.00000000000000aa.tmp", "Resource.h", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsTemporaryNameOf(c.name, c.target), c.match) << c.name << " / " << c.target;
}
