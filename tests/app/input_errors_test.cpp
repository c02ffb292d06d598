// What every front end says about a skin file it cannot take: the same one line and the same
// exit code from the editor's open and from each quillo-skin command.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

const QString kDemo = QStringLiteral(QUILLO_SOURCE_DIR "/resources/demo/Demo.ui");
constexpr uid_t kOtherUser = 65534;  // "nobody"

struct RunResult {
    int exitCode = -1;
    QString err;
};

// Runs `program` with `args`; as another user (who has no rights to a file only root may read)
// when `asOtherUser`.
RunResult Start(const QString& program, const QStringList& args, const QString& home, bool asOtherUser = false)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("HOME", home);
    env.insert("XDG_CONFIG_HOME", home);
    env.insert("XDG_RUNTIME_DIR", home + (asOtherUser ? "/run-other" : "/run"));
    p.setProcessEnvironment(env);
    if (asOtherUser) {
        const QString id = QString::number(kOtherUser);
        p.start(QStringLiteral("setpriv"),
                QStringList{"--reuid=" + id, "--regid=" + id, "--clear-groups", program} + args);
    } else {
        p.start(program, args);
    }
    RunResult r;
    if (!p.waitForFinished(60000))
        return r;
    r.err = QString::fromUtf8(p.readAllStandardError());
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return r;
}

struct Command {
    const char* name;
    QString program;
    QString prefix;  // what the program puts before its message
    QStringList (*args)(const QString& file, const QString& dir);
    // The exit code for the common one (1 or 2): the test window's command keeps the reader's
    // codes, because its exit code also carries the window's creation error codes.
    int (*exitFor)(int common) = [](int common) { return common; };
};

const Command kCommands[] = {
    {"quillo (open)", QStringLiteral(QUILLO_EXE), "quillo: ",
     [](const QString& f, const QString& d) { return QStringList{f, "--screenshot", d + "/shot.png"}; }},
    {"quillo --test", QStringLiteral(QUILLO_EXE), "quillo: ",
     [](const QString& f, const QString& d) { return QStringList{f, "--test", "IDW_MAIN", "--screenshot", d + "/t.png"}; },
     [](int common) { return common == 0 ? 0 : common == 2 ? 202 : 200; }},
    {"dump", QStringLiteral(QUILLO_SKIN_EXE), "quillo-skin: ",
     [](const QString& f, const QString&) { return QStringList{"dump", f}; }},
    {"header", QStringLiteral(QUILLO_SKIN_EXE), "quillo-skin: ",
     [](const QString& f, const QString&) { return QStringList{"header", f}; }},
    {"resave", QStringLiteral(QUILLO_SKIN_EXE), "quillo-skin: ",
     [](const QString& f, const QString& d) { return QStringList{"resave", f, d + "/out/resaved.ui"}; }},
    {"preview", QStringLiteral(QUILLO_SKIN_EXE), "quillo-skin preview: ",
     [](const QString& f, const QString& d) { return QStringList{"preview", f, "IDW_MAIN", "-o", d + "/p.png"}; }},
};

class InputErrors : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        d = dir.path();
        QFile::setPermissions(d, QFileDevice::Permissions(0x7777));  // the other user works here too
        ASSERT_TRUE(QDir(d).mkpath("run"));
        ASSERT_TRUE(QDir(d).mkpath("run-other"));
        ASSERT_TRUE(QDir(d).mkpath("out"));
        QFile::setPermissions(d + "/out", QFileDevice::Permissions(0x7777));
        QFile::copy(kDemo, d + "/locked.ui");
        QFile::setPermissions(d + "/locked.ui", QFileDevice::Permissions());
        QFile ansi(d + "/ansi.ui");
        ASSERT_TRUE(ansi.open(QIODevice::WriteOnly));
        ansi.write("[IDW_MAIN]\r\nType=window\r\n");
        ansi.close();
        ASSERT_TRUE(QDir(d).mkpath("folder.ui"));
        ASSERT_EQ(::mkfifo(QFile::encodeName(d + "/pipe.ui").constData(), 0666), 0);
        // The runtime folders Qt wants: owned by whoever runs, closed to others.
        if (::geteuid() == 0)
            (void)!::chown(QFile::encodeName(d + "/run-other").constData(), kOtherUser, kOtherUser);
        for (const char* run : {"/run", "/run-other"})
            QFile::setPermissions(d + run, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    QTemporaryDir dir;
    QString d;
};

}  // namespace

TEST_F(InputErrors, EveryCommandSaysTheSameLineWithTheSameExitCode)
{
    struct Case {
        const char* what;
        QString file;
        int exitCode;
        QString message;  // "" for a file that is fine
    } cases[] = {
        {"missing", d + "/missing.ui", 1, "cannot read " + d + "/missing.ui: No such file or directory"},
        {"folder", d + "/folder.ui", 1, "cannot read " + d + "/folder.ui: Is a folder"},
        {"pipe", d + "/pipe.ui", 1, "cannot read " + d + "/pipe.ui: Not a regular file (a device or a pipe)"},
        {"device", "/dev/zero", 1, "cannot read /dev/zero: Not a regular file (a device or a pipe)"},
        {"not UTF-16", d + "/ansi.ui", 2, "The skin file:\"" + d + "/ansi.ui\" dosn't support Unicode!"},
        {"line break in the name", d + "/a\nb.ui", 1, "cannot read " + d + "/a\\nb.ui: No such file or directory"},
        {"good", kDemo, 0, ""},
    };
    for (const Command& c : kCommands)
        for (const Case& k : cases) {
            // The quillo-skin run must not read from a pipe without a writer: a hang fails on the timeout.
            const RunResult r = Start(c.program, c.args(k.file, d), d);
            EXPECT_EQ(r.exitCode, c.exitFor(k.exitCode)) << c.name << " / " << k.what << ": " << r.err.toStdString();
            if (!k.message.isEmpty()) {
                EXPECT_EQ(r.err.toStdString(), (c.prefix + k.message + "\n").toStdString()) << c.name << " / " << k.what;
            }
        }
}

TEST_F(InputErrors, AFileWithoutReadPermissionIsSaidToBeSo)
{
    const bool root = ::geteuid() == 0;
    if (root && Start("setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups", "true"}, d).exitCode != 0)
        GTEST_SKIP() << "the tests run as root and cannot run a command as the user 'nobody' (uid 65534), "
                        "for whom a file without read permission is unreadable";
    const QString file = d + "/locked.ui";
    for (const Command& c : kCommands) {
        const RunResult r = Start(c.program, c.args(file, d), d, root);
        EXPECT_EQ(r.exitCode, c.exitFor(1)) << c.name << ": " << r.err.toStdString();
        EXPECT_EQ(r.err.toStdString(), (c.prefix + "cannot read " + file + ": Permission denied\n").toStdString())
            << c.name;
    }
}

TEST(InputErrorsNewProject, ARefusalNamingALineBreakStaysOnOneLine)
{
    QTemporaryDir dir;
    const RunResult r = Start(QStringLiteral(QUILLO_NEWPROJ_EXE), {"--name", "a\nb", "--location", dir.path()}, dir.path());
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("\"a\\nb\"")) << r.err.toStdString();
}
