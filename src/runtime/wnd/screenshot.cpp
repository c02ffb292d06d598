/*
 * Renders one window of a skin file to a PNG from the command line. TestWindowMain prepares the
 * platform, parses the arguments and hands over to RunTestScreenshot. That checks and opens the
 * file, finds the window's record, creates and shows the window, lets its events and pages settle,
 * and paints it into an image. A failed step prints a line to stderr and ends the run with a
 * nonzero exit code.
 */
#include "runtime/wnd/screenshot.h"

#include "platform/font_color.h"
#include "runtime/controls/skin_html_ctrl.h"
#include "runtime/wnd/test_wnd.h"
#include "skin/input_check.h"
#include "skin/reader.h"

#include <QApplication>
#include <QFileInfo>
#include <QPainter>
#include <QRegularExpression>

#include <cstdio>
#include <cstring>
#include <optional>

namespace runtime {

namespace {

// Pictures are not bound by the screen the renderer happens to have; only by a size a PNG
// can sensibly hold.
constexpr int kLargestSide = 16384;

// LoadFrame turns these limits into the widget's minimum and maximum size, which resize() obeys.
// The base class takes the screen's work area as the maximum, so a larger --size would be cut down
// without this override. The minimum stays the background's size: with a 300x200 background,
// 100x100 still gives 300x200.
class ScreenshotWnd : public CTestWnd {
protected:
    void GetMinMaxInfo(QSize& minTrack, QSize& maxTrack) const override
    {
        CTestWnd::GetMinMaxInfo(minTrack, maxTrack);
        maxTrack = QSize(kLargestSide, kLargestSide);
    }
};

void PrintError(const QString& text)
{
    // One line, under the program's name, as every other error of quillo.
    std::fprintf(stderr, "quillo: %s\n", skin::OneLine(text.toStdString()).c_str());
}

std::optional<QSize> ParseSize(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,5})[xX](\\d{1,5})$"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    // Five digits at most keep toInt() far from overflow; the range check then refuses what the
    // pattern lets through, such as 0x10 or 20000x10.
    const int w = m.captured(1).toInt(), h = m.captured(2).toInt();
    if (w < 1 || h < 1 || w > kLargestSide || h > kLargestSide)
        return std::nullopt;
    return QSize(w, h);
}

void PrintUsage()
{
    PrintError(QStringLiteral("usage: quillo FILE.ui --test WINDOW [--size WxH] --screenshot OUT.png"));
}

}  // namespace

QImage RenderSkinWindow(CUIWnd& window)
{
    QImage image(window.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    window.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    const QRegion shape = window.mask();
    if (!shape.isEmpty()) {
        QPainter p(&image);
        // Filling with transparent in the default mode would change nothing; Clear zeroes the
        // pixels, and the clip limits it to what lies outside the shape. An empty mask means the
        // window has no shape, so the whole rectangle is kept.
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.setClipRegion(QRegion(image.rect()).subtracted(shape));
        p.fillRect(image.rect(), Qt::transparent);
    }
    return image;
}

int RunTestScreenshot(const QString& file, const QString& window, QSize size, const QString& out)
{
    const QString path = QFileInfo(file).absoluteFilePath();
    if (const skin::InputVerdict verdict = skin::CheckInputFile(file.toStdString()); !verdict.ok()) {
        PrintError(QString::fromStdString(verdict.message));
        // The message is every front end's; the code stays the reader's, because this command's
        // exit code also carries the creation error codes (1 is E_LOADBMPB).
        return verdict.fault == skin::InputFault::NotUnicode ? skin::kOpenNotUnicode : kScreenshotSkinNotOpened;
    }
    const int opened = skin::OpenSkinFile(platform::ToU16(path), true);
    if (opened != skin::kOpenOk) {
        PrintError(QStringLiteral("cannot open the skin file \"%1\"").arg(file));
        return opened > 0 ? opened : kScreenshotSkinNotOpened;
    }
    const skin::WindowRecord* record = skin::FindWindowRecord(platform::ToU16(window));
    if (!record) {
        PrintError(QStringLiteral("the skin has no window \"%1\"").arg(window));
        return kScreenshotFailed;
    }

    ScreenshotWnd wnd;
    wnd.AssignRecord(*record);
    if (!wnd.LoadFrame()) {
        PrintError(QStringLiteral("creating the window failed with code %1").arg(wnd.GetLastCreateError()));
        return wnd.GetLastCreateError();
    }
    wnd.show();
    // A default QSize is invalid and leaves the designed size. The resize comes after LoadFrame
    // because children are moved only in a created window.
    if (size.isValid())
        wnd.resize(size);
    QApplication::processEvents();
    // HTML controls load their pages asynchronously; the picture shows them loaded.
    WaitForHtmlControls(&wnd, 15000);

    const QImage image = RenderSkinWindow(wnd);
    // Closing drops the controls and the background, so the picture has to be taken first.
    wnd.CloseTestWindow();
    // The controls go now, while the application (and a browser engine's profile) still lives.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!image.save(out, "PNG")) {
        PrintError(QStringLiteral("cannot write \"%1\"").arg(out));
        return kScreenshotFailed;
    }
    return 0;
}

bool IsTestWindowCommand(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--test") == 0)
            return true;
    return false;
}

int TestWindowMain(int argc, char** argv)
{
    // Rendering a picture needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    PrepareHtmlControls();
    // QApplication picks its platform plugin while it is constructed, so the variable must be set
    // by now.
    QApplication app(argc, argv);
    skin::SetMessageCallback([](const std::u16string& text) { PrintError(platform::ToQString(text)); });

    QString file, window, out;
    QSize size;
    const QStringList args = QApplication::arguments();
    // An option without its value, an unknown option or a second file name ends in the usage
    // branch. A value is taken as it stands, even if it begins with two dashes, and a repeated
    // option overrides the earlier one.
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == QLatin1String("--test") && hasValue) {
            window = args[++i];
        } else if (a == QLatin1String("--screenshot") && hasValue) {
            out = args[++i];
        } else if (a == QLatin1String("--size") && hasValue) {
            const std::optional<QSize> parsed = ParseSize(args[++i]);
            if (!parsed) {
                PrintUsage();
                return 64;
            }
            size = *parsed;
        } else if (!a.startsWith(QLatin1String("--")) && file.isEmpty()) {
            file = a;
        } else {
            PrintUsage();
            return 64;
        }
    }
    if (file.isEmpty() || window.isEmpty() || out.isEmpty()) {
        PrintUsage();
        return 64;
    }
    return RunTestScreenshot(file, window, size, out);
}

}  // namespace runtime
