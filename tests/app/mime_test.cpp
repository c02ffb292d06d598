// The installed MIME type claims UTF-16 skin files (FF FE at the start) and leaves the XML .ui
// files of other tools alone.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QTemporaryDir>

namespace {

const char* const kSystemPackage = "/usr/share/mime/packages/freedesktop.org.xml";

void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(SkinMimeType, SkinFilesAreOursAndXmlUiFilesAreNot)
{
    if (!QFile::exists(kSystemPackage))
        GTEST_SKIP() << "the desktop's MIME database is not installed";
    QTemporaryDir files;
    const QByteArray skin = QByteArray("\xFF\xFE/\0/\0 \0W\0", 10);
    Write(files.filePath("skin.ui"), skin);
    Write(files.filePath("form.ui"), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ui version=\"4.0\">\n</ui>\n");
    Write(files.filePath("skin-without-extension"), skin);

    QMimeDatabase db;
    ASSERT_TRUE(db.mimeTypeForName("application/x-quillo-skin").isValid()) << "the package is read";
    EXPECT_EQ(db.mimeTypeForFile(files.filePath("skin.ui")).name(), "application/x-quillo-skin");
    EXPECT_NE(db.mimeTypeForFile(files.filePath("form.ui")).name(), "application/x-quillo-skin");
    EXPECT_EQ(db.mimeTypeForFile(files.filePath("skin-without-extension")).name(), "application/x-quillo-skin");
}

}  // namespace

int main(int argc, char** argv)
{
    // Our package installed beside the desktop's own, as `cmake --install` and
    // update-mime-database leave them, read before the MIME database is first used.
    QTemporaryDir share;
    QDir(share.path()).mkpath("mime/packages");
    QFile::copy(QStringLiteral(QUILLO_SOURCE_DIR "/src/app/resources/quillo-skin.xml"),
                share.filePath("mime/packages/quillo-skin.xml"));
    QFile::copy(QString::fromLatin1(kSystemPackage), share.filePath("mime/packages/freedesktop.org.xml"));
    qputenv("XDG_DATA_DIRS", share.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", share.filePath("home").toLocal8Bit());
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
