// quillo-demo-art: draws the artwork Quillo ships (the demo skin, the controls bar strips, the
// toolbar and application icons) so that every committed picture can be regenerated exactly.

#include "demo_skin.h"
#include "generated.h"

#include <QDir>
#include <QString>

#include <cstdio>
#include <cstring>

namespace {

void Usage(std::FILE* to)
{
    std::fputs("usage: quillo-demo-art DEMO_FOLDER\n"
               "       quillo-demo-art --demo DEMO_FOLDER\n"
               "Writes Demo.ui, Resource.h and the demo skin's bitmaps into DEMO_FOLDER.\n",
               to);
}

int Write(const QString& folder, const demoart::FileSet& files)
{
    QString error;
    if (!demoart::WriteFiles(folder, files, &error)) {
        std::fprintf(stderr, "quillo-demo-art: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && (!std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h"))) {
        Usage(stdout);
        return 0;
    }
    if (argc == 2 && argv[1][0] != '-')
        return Write(QString::fromLocal8Bit(argv[1]), demoart::DemoSkinFiles());
    if (argc == 3 && !std::strcmp(argv[1], "--demo"))
        return Write(QString::fromLocal8Bit(argv[2]), demoart::DemoSkinFiles());
    Usage(stderr);
    return 2;
}
