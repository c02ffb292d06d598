// Saves killed at random instants, from outside, as a crash or a kill -9 would: the target is
// always the complete old or the complete new file, no debris remains, the next save works.

#include "skin/file_replace.h"
#include "skin/writer.h"
#include "skin_test_util.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <set>
#include <thread>

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

using namespace skin;
using skintest::TempDir;
namespace fs = std::filesystem;

namespace {

// A skin of a few MB whose content depends on `seed`.
std::string GeneratedSkin(int seed)
{
    SkinModel model;
    const auto kinds = AllControlKinds();
    int n = seed * 100000;
    for (int w = 0; w < 120; ++w) {
        auto window = std::make_unique<WindowRecord>();
        window->IDs = u"IDW_W" + FormatInt(seed) + u"_" + FormatInt(w);
        WindowRecord& added = model.AppendWindow(std::move(window));
        for (int c = 0; c < 30; ++c, ++n) {
            const ControlKind kind = kinds[std::size_t(n) % kinds.size()];
            std::unique_ptr<ControlRecord> r = CreateDefaultRecord(kind);
            skintest::FillRecord(kind, *r, n);
            r->IDs = u"IDC_" + FormatInt(n);
            added.controls.push_back(std::move(r));
        }
    }
    return SkinFileBytes(SnapshotOf(model));
}

pid_t StartResave(const fs::path& in, const fs::path& out)
{
    const std::string exe = QUILLO_SKIN_EXE, a = in.string(), b = out.string();
    char* argv[] = {const_cast<char*>(exe.c_str()), const_cast<char*>("resave"), const_cast<char*>(a.c_str()),
                    const_cast<char*>(b.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

int Wait(pid_t pid)
{
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::set<std::string> Listing(const fs::path& dir)
{
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir))
        names.insert(e.path().filename().string());
    return names;
}

}  // namespace

TEST(KilledSaves, LeaveTheOldOrTheNewFileAndNothingElse)
{
    TempDir dir;
    fs::create_directory(dir / "out");
    const fs::path sources[2] = {dir / "a.ui", dir / "b.ui"};
    skintest::WriteBytes(sources[0], GeneratedSkin(1));
    skintest::WriteBytes(sources[1], GeneratedSkin(2));
    const fs::path target = dir / "out" / "skin.ui", header = dir / "out" / "Resource.h";

    // What each save writes when it is left alone, and how long it takes.
    std::string skinBytes[2], headerBytes[2];
    auto longest = std::chrono::steady_clock::duration::zero();
    for (int i = 0; i < 2; ++i) {
        const auto start = std::chrono::steady_clock::now();
        ASSERT_EQ(Wait(StartResave(sources[i], target)), 0);
        longest = std::max(longest, std::chrono::steady_clock::now() - start);
        skinBytes[i] = skintest::ReadBytes(target);
        headerBytes[i] = skintest::ReadBytes(header);
    }
    ASSERT_GT(skinBytes[0].size(), 2u << 20);
    ASSERT_NE(skinBytes[0], skinBytes[1]);
    ASSERT_NE(headerBytes[0], headerBytes[1]);

    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<long long> instant(0, std::chrono::duration_cast<std::chrono::microseconds>(longest).count());
    int onDisk = 1;  // the second save above is the current file
    int named = 0;   // kills that caught a file in the instant it had a temporary name
    for (int kill = 0; kill < 50; ++kill) {
        const int next = 1 - onDisk;
        const pid_t pid = StartResave(sources[next], target);
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(instant(random)));
        ::kill(pid, SIGKILL);
        Wait(pid);

        const std::string now = skintest::ReadBytes(target);
        ASSERT_TRUE(now == skinBytes[onDisk] || now == skinBytes[next]) << "torn skin file after kill " << kill;
        const std::string nowHeader = skintest::ReadBytes(header);
        ASSERT_TRUE(nowHeader == headerBytes[0] || nowHeader == headerBytes[1]) << "torn Resource.h after kill " << kill;
        for (const std::string& name : Listing(dir / "out"))
            if (name != "skin.ui" && name != "Resource.h") {
                ASSERT_TRUE(IsTemporaryNameOf(name, "skin.ui") || IsTemporaryNameOf(name, "Resource.h")) << name;
                ++named;
            }
        if (now == skinBytes[next])
            onDisk = next;
    }
    // A file carries a name only between its link and its rename, which a kill rarely hits;
    // a save through named temporaries would leave one after most kills.
    EXPECT_LE(named, 3);

    // The next save succeeds and clears whatever a kill caught.
    ASSERT_EQ(Wait(StartResave(sources[1 - onDisk], target)), 0);
    EXPECT_EQ(skintest::ReadBytes(target), skinBytes[1 - onDisk]);
    EXPECT_EQ(Listing(dir / "out"), (std::set<std::string>{"Resource.h", "skin.ui"}));
}
