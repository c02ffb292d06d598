/*
 * Checks how OpenSkinFile turns a path into a loaded skin: where relative paths start, which
 * result codes come back, and what is left of the previous skin when an open fails. The tests
 * write small skins into temporary folders, open them, and then look at the shared model and the
 * path getters. Because that state is global, a fixture resets it around each open test. The last
 * test checks only how the folder and header paths are derived from the file path.
 */
#include "skin/reader.h"

#include "skin_test_util.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace skin;
using skintest::SkinText;
using skintest::TempDir;
using skintest::U16;

namespace {

// Gives each test a program folder of its own and collects the messages the reader reports, so a
// test can check both their number and their text.
class OpenSkinFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetProgramFolder(U16(program.path()));
        // The callback captures this, so it must not outlive the fixture; TearDown replaces it
        // with an empty one.
        SetMessageCallback([this](const std::u16string& m) { messages.push_back(m); });
        ClearSkinModel();
        SetSkinFilePath(u"");
    }
    void TearDown() override
    {
        SetMessageCallback({});
        ClearSkinModel();
    }

    // Builds the bytes of a skin with one window whose IDs is the given text, which later tells
    // which file was loaded. The bytes begin with the FF FE mark, and the empty last line ends the
    // section.
    static std::string Skin(std::u16string_view window)
    {
        return skintest::Utf16LeBytes(SkinText({u"[W]", u"Type=window", u"IDs=" + std::u16string(window), u""}));
    }

    TempDir program;
    std::vector<std::u16string> messages;
};

}  // namespace

TEST_F(OpenSkinFileTest, RelativePathIsTakenFromTheProgramFolder)
{
    skintest::WriteBytes(program / "a.ui", Skin(u"IDW_A"));
    ASSERT_EQ(OpenSkinFile(u"a.ui", true), 0);
    const std::u16string folder = U16(program.path()) + u"/";
    EXPECT_EQ(SkinFilePath(), folder + u"a.ui");
    EXPECT_EQ(SkinFolder(), folder);
    EXPECT_EQ(ResourceHeaderPath(), folder + u"Resource.h");
    ASSERT_EQ(TheSkinModel().windows().size(), 1u);
    EXPECT_EQ(TheSkinModel().windows()[0]->IDs, u"IDW_A");
    EXPECT_TRUE(messages.empty());
}

TEST_F(OpenSkinFileTest, RelativePathIgnoresTheCurrentFolder)
{
    TempDir cwd;
    skintest::WriteBytes(cwd / "b.ui", Skin(u"IDW_B"));
    // The current folder belongs to the whole process, so it is put back before the result is
    // checked and before the temporary folder goes away.
    const auto old = std::filesystem::current_path();
    std::filesystem::current_path(cwd.path());
    const int result = OpenSkinFile(u"b.ui", true);
    std::filesystem::current_path(old);
    // b.ui exists in the current folder but not in the program folder, so finding it here would
    // mean the wrong base was used.
    EXPECT_EQ(result, 200);
    EXPECT_EQ(SkinFilePath(), u"");
}

TEST_F(OpenSkinFileTest, AbsolutePathIsUsedUnchanged)
{
    TempDir other;
    skintest::WriteBytes(other / "c.ui", Skin(u"IDW_C"));
    const std::u16string path = U16(other / "c.ui");
    ASSERT_EQ(OpenSkinFile(path, true), 0);
    EXPECT_EQ(SkinFilePath(), path);
    // The header path follows the skin's own folder, not the program folder.
    EXPECT_EQ(ResourceHeaderPath(), U16(other.path()) + u"/Resource.h");
}

TEST_F(OpenSkinFileTest, MissingFileEmptiesThePathAndKeepsTheModel)
{
    skintest::WriteBytes(program / "a.ui", Skin(u"IDW_A"));
    ASSERT_EQ(OpenSkinFile(u"a.ui", true), 0);
    // Kept for comparison: a failed open empties the file path, yet the header path must still
    // match the skin that stays in the model.
    const std::u16string header = ResourceHeaderPath();
    EXPECT_EQ(OpenSkinFile(u"missing.ui", true), 200);
    EXPECT_EQ(SkinFilePath(), u"");
    EXPECT_EQ(ResourceHeaderPath(), header);
    EXPECT_EQ(TheSkinModel().windows().size(), 1u);
    EXPECT_TRUE(messages.empty());
}

TEST_F(OpenSkinFileTest, FileWithoutByteOrderMarkIsRefusedWithTheMessage)
{
    skintest::WriteBytes(program / "a.ui", Skin(u"IDW_A"));
    ASSERT_EQ(OpenSkinFile(u"a.ui", true), 0);
    const std::u16string path = SkinFilePath();
    const std::u16string header = ResourceHeaderPath();
    std::string bytes = Skin(u"IDW_X");
    skintest::WriteBytes(program / "ansi.ui", bytes.substr(2));  // no FF FE
    // FE FF is the big-endian mark; only FF FE is accepted, so this file is refused just like the
    // one with no mark at all.
    skintest::WriteBytes(program / "fffe_swapped.ui", "\xFE\xFF" + bytes.substr(2));
    for (const char* name : {"ansi.ui", "fffe_swapped.ui"}) {
        // Cleared on each pass, so the size check below counts the messages of one open only.
        messages.clear();
        EXPECT_EQ(OpenSkinFile(skin::FromUtf8(name), true), 202) << name;
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], u"The skin file:\"" + U16(program / name) + u"\" dosn't support Unicode!");
        EXPECT_EQ(TheSkinModel().windows().at(0)->IDs, u"IDW_A");
        EXPECT_EQ(ResourceHeaderPath(), header);
        EXPECT_EQ(SkinFilePath(), path) << "the skin still shown keeps its paths";
    }
    // Without the check the file is read (its first line is never a section start anyway).
    EXPECT_EQ(OpenSkinFile(u"ansi.ui", false), 0);
    // The unmarked file now replaces the model, which shows that the refusals above came from the
    // mark alone.
    EXPECT_EQ(TheSkinModel().windows().at(0)->IDs, u"IDW_X");
}

TEST_F(OpenSkinFileTest, EmptyPathNamesTheProgramFolder)
{
    // An empty name joined to the program folder gives the folder itself. This open still returns
    // 0 and reports nothing.
    EXPECT_EQ(OpenSkinFile(u"", true), 0);
    const std::u16string folder = U16(program.path()) + u"/";
    EXPECT_EQ(SkinFilePath(), folder);
    EXPECT_EQ(SkinFolder(), folder);
    EXPECT_EQ(ResourceHeaderPath(), folder + u"Resource.h");
    EXPECT_TRUE(messages.empty());
}

TEST_F(OpenSkinFileTest, ReadingSomethingThatIsNotAFileChangesNothing)
{
    skintest::WriteBytes(program / "a.ui", Skin(u"IDW_A"));
    ASSERT_EQ(OpenSkinFile(u"a.ui", true), 0);
    // The path now names a directory, so the read gives -1 and the window loaded from a.ui must
    // survive.
    SetSkinFilePathOnly(U16(program.path()));
    EXPECT_EQ(ReadSkinFile(), -1);
    EXPECT_EQ(TheSkinModel().windows().size(), 1u);
}

TEST_F(OpenSkinFileTest, ANamedPipeIsNotWaitedOn)
{
    skintest::WriteBytes(program / "a.ui", Skin(u"IDW_A"));
    ASSERT_EQ(OpenSkinFile(u"a.ui", true), 0);
    const std::filesystem::path pipe = program / "pipe.ui";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // Should the open wait for a writer, this one comes after a while with a valid skin, so
    // the test fails on the result instead of hanging.
    std::atomic<bool> done{false};
    std::thread writer([&] {
        const std::string bytes = Skin(u"IDW_PIPE");
        for (int i = 0; i < 40 && !done; ++i) {
            // With O_NONBLOCK, opening a pipe for writing fails at once while nobody reads it, so
            // the thread polls: 40 tries, 50 ms apart, about two seconds in all.
            const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                (void)!::write(fd, bytes.data(), bytes.size());
                ::close(fd);
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });
    // A pipe cannot be read as a file, which says nothing about its encoding.
    EXPECT_EQ(OpenSkinFile(u"pipe.ui", true), kOpenUnreadable);
    // These checks are EXPECT and not ASSERT because an early return would destroy a thread that
    // is still joinable, and that terminates the program.
    EXPECT_EQ(messages.size(), 0u);
    EXPECT_EQ(SkinFilePath(), ProgramFolder() + u"a.ui");
    // Without the encoding check the open counts as successful, but the model must still hold the
    // window from a.ui.
    EXPECT_EQ(OpenSkinFile(u"pipe.ui", false), kOpenOk);
    // Set before the join, so the writer stops at its next check instead of using up its remaining
    // tries.
    done = true;
    writer.join();
    ASSERT_EQ(TheSkinModel().windows().size(), 1u);
    EXPECT_EQ(TheSkinModel().windows()[0]->IDs, u"IDW_A") << "nothing was read from the pipe";
}

// The folder is everything up to and including the last separator, and both '/' and '\' count. A
// bare name such as a.ui gives "./", so appending Resource.h still forms a valid relative path.
TEST(SkinPaths, FolderAlwaysEndsInASeparator)
{
    struct Case {
        std::u16string_view file, folder, header;
    } cases[] = {
        {u"/skins/a.ui", u"/skins/", u"/skins/Resource.h"},
        {u"C:\\skins\\a.ui", u"C:\\skins\\", u"C:\\skins\\Resource.h"},
        {u"/prog/", u"/prog/", u"/prog/Resource.h"},
        {u"a.ui", u"./", u"./Resource.h"},
    };
    for (const Case& c : cases) {
        SetSkinFilePath(c.file);
        EXPECT_EQ(SkinFolder(), c.folder);
        EXPECT_EQ(ResourceHeaderPath(), c.header);
    }
    // The path is global, so it is emptied again for the tests that follow.
    SetSkinFilePath(u"");
}
