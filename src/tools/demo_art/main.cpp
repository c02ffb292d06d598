// quillo-demo-art: draws the artwork Quillo ships (the demo and gallery skins, the controls bar
// strips, the toolbar and application icons) so that every committed picture can be regenerated
// exactly.

#include "demo_skin.h"
#include "gallery_skin.h"
#include "generated.h"
#include "tool_art.h"

#include <QDir>
#include <QPainter>
#include <QString>

#include <cstdio>
#include <cstring>

namespace {

// The caller picks the stream: requested help goes to stdout with exit code 0, a wrong command
// line to stderr with exit code 2.
void Usage(std::FILE* to)
{
    std::fputs("usage: quillo-demo-art DEMO_FOLDER          the demo skin (Demo.ui, Resource.h, bitmaps)\n"
               "       quillo-demo-art --demo DEMO_FOLDER   the same\n"
               "       quillo-demo-art --gallery FOLDER     the gallery skin (Gallery.ui, Resource.h, bitmaps)\n"
               "       quillo-demo-art --tools FOLDER       the controls bar strips and toolbar icons\n"
               "       quillo-demo-art --app FOLDER         the application icon\n"
               "       quillo-demo-art --all RESOURCES      all of them, into RESOURCES/demo, /gallery, /tools and /app\n"
               "       quillo-demo-art --preview FOLDER     enlarged PNG sheets of everything, for looking at\n",
               to);
}

// Turns the result of WriteFiles into a process exit code, 0 or 1, after printing the reason for a
// failure.
int Write(const QString& folder, const demoart::FileSet& files)
{
    QString error;
    if (!demoart::WriteFiles(folder, files, &error)) {
        std::fprintf(stderr, "quillo-demo-art: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}

// Sheets of the pictures, enlarged without smoothing, on a neutral grey.
int Preview(const QString& folder)
{
    // Stacks the images in one column, in two passes: the first finds the widest image and the
    // total height, the second draws. Both must step by the same height + 2, or the last images
    // would run past the sheet. Sizes are counted in unscaled pixels and multiplied only when
    // drawing, so the gap grows with the scale too.
    auto sheet = [](const std::vector<QImage>& images, int scale) {
        int w = 0, h = 0;
        for (const QImage& i : images) {
            w = std::max(w, i.width());
            h += i.height() + 2;
        }
        QImage out(w * scale, h * scale, QImage::Format_RGB32);
        out.fill(QColor(128, 128, 128));
        QPainter p(&out);
        int y = 0;
        for (const QImage& i : images) {
            p.drawImage(QRect(0, y * scale, i.width() * scale, i.height() * scale), i);
            y += i.height() + 2;
        }
        return out;
    };
    std::vector<QImage> strips;
    for (demoart::ToolKind tool : demoart::AllTools())
        strips.push_back(demoart::ToolStrip(tool));
    std::vector<QImage> icons;
    // The name filter keeps whatever is not a PNG out of the sheet. Unlike the strips above, these
    // pictures are decoded from their encoded bytes, so the sheet shows what the files really
    // contain.
    for (const demoart::FileSet& set : {demoart::ToolArtFiles(), demoart::AppIconFiles()})
        for (const demoart::GeneratedFile& f : set)
            if (f.name.endsWith(".png"))
                icons.push_back(QImage::fromData(f.bytes));
    std::vector<QImage> demo, gallery;
    // The sets also hold the skin file and Resource.h, which are not pictures, so only the bitmaps
    // are decoded.
    for (const demoart::GeneratedFile& f : demoart::DemoSkinFiles())
        if (f.name.endsWith(".bmp"))
            demo.push_back(QImage::fromData(f.bytes));
    for (const demoart::GeneratedFile& f : demoart::GallerySkinFiles())
        if (f.name.endsWith(".bmp"))
            gallery.push_back(QImage::fromData(f.bytes));
    // A folder that cannot be created is not reported here; it shows up as a failed save below.
    QDir().mkpath(folder);
    // The && chain stops at the first sheet that fails, so later ones are then neither built nor
    // saved.
    const bool ok = sheet(strips, 4).save(folder + "/tools.png") && sheet(icons, 6).save(folder + "/icons.png") &&
                    sheet(demo, 1).save(folder + "/demo.png") &&
                    sheet(gallery, 1).save(folder + "/gallery.png");
    if (!ok)
        std::fprintf(stderr, "quillo-demo-art: cannot write the previews into %s\n", qPrintable(folder));
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    using namespace demoart;
    if (argc == 2 && (!std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h"))) {
        Usage(stdout);
        return 0;
    }
    // A single argument counts as the demo folder only when it does not start with a dash. An
    // option without its folder, such as --gallery alone, thus falls through to the usage error
    // instead of creating a folder of that name.
    if (argc == 2 && argv[1][0] != '-')
        return Write(QString::fromLocal8Bit(argv[1]), DemoSkinFiles());
    if (argc == 3) {
        const QString folder = QString::fromLocal8Bit(argv[2]);
        if (!std::strcmp(argv[1], "--demo"))
            return Write(folder, DemoSkinFiles());
        if (!std::strcmp(argv[1], "--gallery"))
            return Write(folder, GallerySkinFiles());
        if (!std::strcmp(argv[1], "--tools"))
            return Write(folder, ToolArtFiles());
        if (!std::strcmp(argv[1], "--app"))
            return Write(folder, AppIconFiles());
        if (!std::strcmp(argv[1], "--all")) {
            const QDir root(folder);
            // Each step returns at once on a non-zero code, so a failure leaves the folders
            // already written in place and skips the rest.
            if (int rc = Write(root.filePath("demo"), DemoSkinFiles()))
                return rc;
            if (int rc = Write(root.filePath("gallery"), GallerySkinFiles()))
                return rc;
            if (int rc = Write(root.filePath("tools"), ToolArtFiles()))
                return rc;
            return Write(root.filePath("app"), AppIconFiles());
        }
        if (!std::strcmp(argv[1], "--preview"))
            return Preview(folder);
    }
    // Reached with no arguments, too many, or an unknown option. Exit code 2 keeps a wrong call
    // apart from a failed write, which gives 1.
    Usage(stderr);
    return 2;
}
