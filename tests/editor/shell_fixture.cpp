/*
 * Builds the scene each editor test runs in and supplies the helpers that put skin files on disk
 * and read them back. A test composes text with the section builders, passes it to the writer,
 * opens the file through the fixture and then drives the tree or the watch view. SetUp and
 * TearDown matter mainly for their order: views hold the document, the document holds the frame,
 * and the skin model lives outside all of them, so it is cleared at both ends.
 */
#include "shell_fixture.h"

#include "skin/names.h"
#include "skin/paths.h"
#include "skin/skin_model.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QSettings>
#include <QTest>

namespace shelltest {

// A failed open ends only this helper, since ASSERT_TRUE returns from the function it stands in;
// the calling test is marked failed but runs on.
void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << qPrintable(path);
    file.write(bytes);
}

void WriteSkin(const QString& path, const QString& text)
{
    // The first line (behind the byte-order mark) is never a section.
    QString crlf = QStringLiteral("// FORMAT:UNICODE\n\n") + text;
    // Runs after the header is prepended so that its line ends are converted too. Pass text with
    // plain '\n': a "\r\n" would come out as "\r\r\n".
    crlf.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    QByteArray bytes("\xFF\xFE", 2);
    bytes.append(reinterpret_cast<const char*>(crlf.utf16()), crlf.size() * 2);
    WriteBytes(path, bytes);
}

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QString ReadSkinText(const QString& path)
{
    const QByteArray bytes = ReadBytes(path);
    // A missing file and one too short for the mark both give a null string, so the subtraction
    // below can't go negative.
    if (bytes.size() < 2)
        return {};
    // Skips the two mark bytes and counts in 16-bit units: a file of 10 bytes gives (10 - 2) / 2 =
    // 4 units.
    QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2), (bytes.size() - 2) / 2);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

void WriteImage(const QString& path, int width, int height, QColor color)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    ASSERT_TRUE(image.save(path)) << qPrintable(path);
}

namespace {

// Key lines end the section with one empty line.
QString keyLines(const QString& keys)
{
    QString lines = keys;
    // "BkN=bk.bmp" and "BkN=bk.bmp\n" both become "BkN=bk.bmp\n\n"; no keys at all become "\n".
    if (!lines.isEmpty() && !lines.endsWith(QLatin1Char('\n')))
        lines += QLatin1Char('\n');
    return lines + QLatin1Char('\n');
}

}  // namespace

QString WindowSection(const QString& name, const QString& extraKeys)
{
    return QStringLiteral("[%1]\nType=window\nIDs=%1\n").arg(name) + keyLines(extraKeys);
}

QString ControlSection(const QString& section, const QString& type, const QString& ids, const QString& rect,
                       const QString& extraKeys)
{
    return QStringLiteral("[%1]\nType=%2\nIDs=%3\nRect=%4\n").arg(section, type, ids, rect) + keyLines(extraKeys);
}

FakeFrame::FakeFrame()
{
    bar = new QWidget(this);
    // Hidden explicitly, because showing the frame would otherwise show this child as well.
    bar->hide();
}

void ShellTest::SetUp()
{
    dir = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(dir->isValid());
    // The profile of the tests lives in the scratch folder, never in the user's.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir->filePath(QStringLiteral("profile")));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir->filePath(QStringLiteral("profile")));
    skin::SetProgramFolder(dir->path().toStdU16String());
    skin::ClearSkinModel();
    skin::ResetNameCountersForTesting();

    prompts = std::make_unique<platform::ScriptedPrompts>();
    shell = std::make_unique<platform::ScriptedShell>();
    recent = std::make_unique<platform::RecentFileList>();
    frame = std::make_unique<FakeFrame>();
    frame->resize(800, 600);
    doc = std::make_unique<CQuilloDoc>();
    doc->SetFrame(frame.get());
    // The real dialogs, wired as the main frame wires them; prompts script them.
    doc->SetPropertyDialogs(&propertyDialogs);
    doc->SetRecentFiles(recent.get());
    auto* layout = new QHBoxLayout(frame.get());
    // The layout makes both views children of the frame, which then deletes them; these plain
    // pointers dangle once the frame is gone.
    tree = new CWndTreeView(doc.get(), frame.get());
    watch = new CWndWatchView(doc.get(), frame.get());
    layout->addWidget(tree);
    layout->addWidget(watch, 1);
    frame->show();
    doc->OnNewDocument();
    doc->InitialUpdateViews();
}

void ShellTest::TearDown()
{
    // The frame goes before the document, so the document must let go of it first, while the views
    // can still reach their document as they are destroyed.
    doc->SetFrame(nullptr);  // as the main frame does when it goes
    doc->SetPropertyDialogs(nullptr);
    frame.reset();
    doc.reset();
    recent.reset();
    shell.reset();
    prompts.reset();
    skin::ClearSkinModel();
}

void ShellTest::Open(const QString& path) { ASSERT_TRUE(doc->OpenDocumentFile(path)) << qPrintable(path); }

QTreeWidgetItem* ShellTest::WindowItem(const QString& name) const
{
    // The comparison is case-sensitive, and of two windows with the same name the first one listed
    // is returned.
    for (QTreeWidgetItem* item : tree->WindowItems())
        if (item->text(0) == name)
            return item;
    return nullptr;
}

void ShellTest::ShowWindow(const QString& name)
{
    QTreeWidgetItem* item = WindowItem(name);
    ASSERT_NE(item, nullptr) << qPrintable(name);
    tree->setCurrentItem(item);
    // The rectangle is in viewport coordinates, so the double-click has to go to the viewport and
    // not to the tree itself.
    const QPoint at = tree->visualItemRect(item).center();
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

QStringList ShellTest::WindowNames() const
{
    QStringList names;
    for (QTreeWidgetItem* item : tree->WindowItems())
        names << item->text(0);
    return names;
}

}  // namespace shelltest
