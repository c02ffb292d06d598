// The program's command-line front ends, run as a user's build script runs them.

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kDemo = QStringLiteral(QUILLO_SOURCE_DIR "/resources/demo/Demo.ui");

// What the child process finds in its environment: the offscreen platform plugin, or no display
// settings whatever.
enum class Display { Offscreen, None };

// Runs the program to its end and gives its exit code, or -1 when it could not start, took longer
// than a minute or crashed. `err` and `out` are filled only when the process finished, and a null
// pointer means the caller does not want that stream.
int RunQuillo(const QStringList& args, QString* err = nullptr, Display display = Display::Offscreen,
              QString* out = nullptr)
{
    QProcess p;
    // Starts from the tests' own environment so that library paths and the like still reach the
    // child; only the display variables change.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (display == Display::Offscreen) {
        env.insert("QT_QPA_PLATFORM", "offscreen");
    } else {
        // As on a build machine: no display and no platform chosen.
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            env.remove(name);
    }
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(QUILLO_EXE), args);
    if (!p.waitForFinished(60000))
        return -1;
    if (err)
        *err = QString::fromLocal8Bit(p.readAllStandardError());
    if (out)
        *out = QString::fromLocal8Bit(p.readAllStandardOutput());
    // The exit code means something only after a normal exit, so a crash is turned into -1 and
    // cannot pass for a success.
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

}  // namespace

TEST(FrontEnd, ShowRendersTheMainWindowWithTheCanvas)
{
    QTemporaryDir dir;
    const QString out = dir.filePath("main.png");
    ASSERT_EQ(RunQuillo({kDemo, "--show", "IDW_MAIN", "--screenshot", out}), 0);
    const QImage shot(out);
    ASSERT_FALSE(shot.isNull());
    // 427 by 320 is the size IDW_MAIN has by itself under --test, so a larger picture shows that
    // the frame around the canvas was drawn as well.
    EXPECT_GT(shot.width(), 427);
    EXPECT_GT(shot.height(), 320);
}

TEST(FrontEnd, AScreenshotNeedsNoDisplay)
{
    QTemporaryDir dir;
    const QString out = dir.filePath("main.png");
    QString err;
    // The child has none of the three display variables here, so the program must settle on a
    // platform by itself.
    ASSERT_EQ(RunQuillo({kDemo, "--show", "IDW_MAIN", "--screenshot", out}, &err, Display::None), 0) << qPrintable(err);
    EXPECT_FALSE(QImage(out).isNull());
}

TEST(FrontEnd, HelpPrintsTheUsage)
{
    QString out;
    ASSERT_EQ(RunQuillo({"--help"}, nullptr, Display::None, &out), 0);
    EXPECT_TRUE(out.contains("--screenshot")) << qPrintable(out);
    EXPECT_TRUE(out.contains("--test")) << qPrintable(out);
}

TEST(FrontEnd, TestRendersTheLiveWindowShapedByItsMask)
{
    QTemporaryDir dir;
    struct Case {
        QStringList sizeArgs;
        // Without --size the window takes 427 by 320; with it, the size asked for must come out
        // exactly.
        QSize expected;
    } cases[] = {{{}, QSize(427, 320)}, {{"--size", "640x420"}, QSize(640, 420)}};
    for (const Case& c : cases) {
        const QString out = dir.filePath("test.png");
        QString err;
        ASSERT_EQ(RunQuillo(QStringList{kDemo, "--test", "IDW_MAIN"} + c.sizeArgs + QStringList{"--screenshot", out}, &err),
                  0)
            << qPrintable(err);
        // ARGB32 gives the pixels an alpha channel to read, whatever format the PNG was loaded in.
        const QImage shot = QImage(out).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(shot.size(), c.expected);
        // The rounded corners are magenta in the art and lie outside the window's shape.
        EXPECT_EQ(qAlpha(shot.pixel(0, 0)), 0);
        // The corner is worked out from the picture's own size, so for 640 by 420 it is (639,
        // 419): the shape has to follow the resized window.
        EXPECT_EQ(qAlpha(shot.pixel(shot.width() - 1, shot.height() - 1)), 0);
        EXPECT_EQ(qAlpha(shot.pixel(shot.width() / 2, shot.height() / 2)), 255);
        // Both cases write to the same name, so a picture left from the first would hide that the
        // second wrote none.
        QFile::remove(out);
    }
}

TEST(FrontEnd, TestFailsWithACodeWhenTheWindowOrFileIsMissing)
{
    QTemporaryDir dir;
    const QString out = dir.filePath("none.png");
    EXPECT_NE(RunQuillo({kDemo, "--test", "NO_SUCH_WINDOW", "--screenshot", out}), 0);
    EXPECT_NE(RunQuillo({dir.filePath("missing.ui"), "--test", "IDW_MAIN", "--screenshot", out}), 0);
    // A failed run must leave no picture behind, which a build script could mistake for a result.
    EXPECT_FALSE(QFile::exists(out));
}

TEST(FrontEnd, ShowFailsWithACodeWhenTheWindowOrFileIsMissing)
{
    QTemporaryDir dir;
    const QString out = dir.filePath("none.png");
    QString err;
    EXPECT_NE(RunQuillo({kDemo, "--show", "NO_SUCH_WINDOW", "--screenshot", out}, &err), 0);
    // The message has to name the window that was asked for, not just report a failure.
    EXPECT_TRUE(err.contains("NO_SUCH_WINDOW")) << qPrintable(err);
    EXPECT_NE(RunQuillo({dir.filePath("missing.ui"), "--show", "IDW_MAIN", "--screenshot", out}), 0);
    EXPECT_FALSE(QFile::exists(out));
}
