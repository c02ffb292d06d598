/*
 * Parses the command's words, checks and reads the skin file, finds the window's record, renders
 * it and saves the picture as a PNG. Each step runs only if the one before it succeeded; a failed
 * step prints its message on stderr and returns the exit code at once, so nothing is written to
 * the output before rendering has worked.
 */
#include "runtime/draw/preview_command.h"

#include "runtime/draw/preview.h"
#include "skin/input_check.h"
#include "skin/reader.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

#include <cstdio>
#include <memory>

namespace draw {

namespace {

constexpr const char* kUsageLine = "usage: quillo-skin preview FILE.ui WINDOW [--size WxH] -o OUT.png";

int Usage(const char* problem)
{
    // One line, as every error of the tool.
    std::fprintf(stderr, "quillo-skin preview: %s (%s)\n", problem, kUsageLine);
    return 1;
}

// Messages can quote file and window names from the command line, so they pass through OneLine
// first; Usage is given only literals.
int Fail(const QString& message)
{
    std::fprintf(stderr, "quillo-skin preview: %s\n", skin::OneLine(message.toStdString()).c_str());
    return 1;
}

}  // namespace

int RunPreviewCommand(const std::vector<std::string>& args)
{
    std::vector<QString> positional;
    QString output;
    // A default QSize is invalid, which the renderer takes as the designed size.
    QSize size;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--size" || arg == "-o") {
            if (i + 1 >= args.size())
                return Usage("an option lacks its value");
            // The word after an option is taken whatever it looks like, even with a leading dash;
            // a repeated option overrides the earlier one.
            const QString value = QString::fromStdString(args[++i]);
            if (arg == "-o") {
                output = value;
                continue;
            }
            // Five digits at most keep toInt in range. "0x480" fits the pattern, so zero is
            // refused by the separate tests below.
            const auto match = QRegularExpression(QStringLiteral("^([0-9]{1,5})x([0-9]{1,5})$")).match(value);
            if (!match.hasMatch() || match.captured(1).toInt() < 1 || match.captured(2).toInt() < 1)
                return Usage("--size takes WIDTHxHEIGHT in pixels, for example 640x480");
            size = QSize(match.captured(1).toInt(), match.captured(2).toInt());
        } else if (arg == "--help" || arg == "-h") {
            std::printf("%s\n", kUsageLine);
            return 0;
        } else if (!arg.empty() && arg[0] == '-') {
            return Usage("unknown option");
        } else {
            positional.push_back(QString::fromStdString(arg));
        }
    }
    if (positional.size() != 2)
        return Usage("give the skin file and the window name");
    if (output.isEmpty())
        return Usage("give the PNG to write with -o");

    // Image plug-ins are found through the application object; no GUI is needed.
    std::unique_ptr<QCoreApplication> app;
    if (!QCoreApplication::instance()) {
        // QCoreApplication keeps references to argc and argv, so they must outlive it.
        static int argc = 1;
        static char name[] = "quillo-skin";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<QCoreApplication>(argc, argv);
    }

    // The same checks, messages and exit codes as every other command that reads a skin.
    if (const skin::InputVerdict verdict = skin::CheckInputFile(positional[0].toStdString()); !verdict.ok()) {
        std::fprintf(stderr, "quillo-skin preview: %s\n", verdict.message.c_str());
        return verdict.exitCode;
    }
    const QFileInfo file(positional[0]);
    skin::SkinModel model;
    if (!file.isFile() || skin::ReadSkinFileInto(skin::ToFsPath(file.absoluteFilePath().toStdU16String()), model) != 0)
        return Fail(QStringLiteral("cannot open the skin file %1").arg(positional[0]));
    const skin::WindowRecord* window = model.FindWindowRecord(positional[1].toStdU16String());
    if (!window)
        return Fail(QString::fromStdString(skin::OneLine(
            QStringLiteral("the skin file %1 has no window %2").arg(positional[0], positional[1]).toStdString())));

    QString error;
    // Passes the skin file's own folder, not the current directory, with the trailing separator
    // the renderer requires.
    const QImage image = RenderWindowPreview(*window, file.absolutePath() + u'/', size, &error);
    if (image.isNull())
        return Fail(error);
    // The format is named, so the extension of the output does not matter.
    if (!image.save(output, "PNG"))
        return Fail(QStringLiteral("cannot write %1").arg(output));
    return 0;
}

}  // namespace draw
