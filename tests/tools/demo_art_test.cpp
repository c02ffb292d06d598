// The committed artwork: the demo skin and its bitmaps must be well formed, look like what
// their roles need (mask colour outside, caption buttons that react per state, plain bands
// through the resizing point), and be exactly what the generator draws today.

#include "demo_skin.h"
#include "generated.h"
#include "tool_art.h"

#include "skin/reader.h"
#include "skin/writer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <map>
#include <set>

namespace {

const QString kDemoDir = QStringLiteral(QUILLO_SOURCE_DIR "/resources/demo");
const QString kToolsDir = QStringLiteral(QUILLO_SOURCE_DIR "/resources/tools");
const QString kAppDir = QStringLiteral(QUILLO_SOURCE_DIR "/resources/app");
const QRgb kMagenta = qRgb(255, 0, 255);

QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray DemoFile(const QString& name) { return ReadFile(kDemoDir + "/" + name); }

QImage DemoImage(const QString& name)
{
    QImage img;
    img.loadFromData(DemoFile(name), "BMP");
    return img.convertToFormat(QImage::Format_RGB32);
}

quint32 LittleEndian(const QByteArray& b, int at, int size)
{
    quint32 v = 0;
    for (int i = size - 1; i >= 0; --i)
        v = (v << 8) | quint8(b[at + i]);
    return v;
}

// The skin file's text, decoded from UTF-16LE after its byte-order mark.
QString DemoText()
{
    const QByteArray bytes = DemoFile("Demo.ui");
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2), (bytes.size() - 2) / 2);
}

// The Rect of the control section whose IDs is `id`, as a QRect (the file's right and bottom
// are exclusive).
QRect ControlRect(const QString& id)
{
    const QString text = DemoText();
    const qsizetype at = text.indexOf("\r\nIDs=" + id + "\r\n");
    if (at < 0)
        return {};
    const QRegularExpressionMatch m =
        QRegularExpression(R"(\r\nRect=(-?\d+),(-?\d+),(-?\d+),(-?\d+)\r\n)").match(text, at);
    if (!m.hasMatch())
        return {};
    return QRect(QPoint(m.captured(1).toInt(), m.captured(2).toInt()),
                 QPoint(m.captured(3).toInt() - 1, m.captured(4).toInt() - 1));
}

TEST(DemoSkin, SkinFileIsUtf16WithCrLfLineEnds)
{
    const QByteArray bytes = DemoFile("Demo.ui");
    ASSERT_GE(bytes.size(), 4);
    EXPECT_EQ(quint8(bytes[0]), 0xFF);
    EXPECT_EQ(quint8(bytes[1]), 0xFE);
    ASSERT_EQ(bytes.size() % 2, 0);
    const QString text = DemoText();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << "bare LF at code unit " << i;
        }
        if (text[i] == '\r') {
            ASSERT_TRUE(i + 1 < text.size() && text[i + 1] == '\n') << "bare CR at code unit " << i;
        }
    }
    EXPECT_TRUE(text.endsWith("\r\n\r\n"));  // every section ends with an empty line
    EXPECT_TRUE(text.startsWith("// WARNING: DO NOT EDIT OR DELETE THIS SKIN FILE!\r\n// FORMAT:UNICODE\r\n"));
}

// What Quillo reads from the demo: the shipped window and its five controls.
TEST(DemoSkin, ReadsAsTheShippedWindowAndSavesBackUnchanged)
{
    const QByteArray bytes = DemoFile("Demo.ui");
    skin::SkinModel model;
    skin::ParseSkinBytes(std::string_view(bytes.constData(), std::size_t(bytes.size())), model);
    ASSERT_EQ(model.windows().size(), 1u);
    const skin::WindowRecord& w = *model.windows()[0];
    EXPECT_EQ(w.IDs, u"IDW_MAIN");
    EXPECT_EQ(w.BkN, u"Main_N.bmp");
    EXPECT_EQ(w.BkH, u"Main_H.bmp");
    EXPECT_EQ(w.BkS, u"Main_S.bmp");
    EXPECT_EQ(w.BkD, u"Main_D.bmp");
    EXPECT_EQ(w.BkNo, u"Main.bmp");
    EXPECT_EQ(w.IsUseMaskColor, 1);
    EXPECT_EQ(w.MaskColor, skin::MakeColour(255, 0, 255));
    EXPECT_EQ(w.IsResizing, 1);
    EXPECT_EQ(w.ResizingPtX, 200);
    EXPECT_EQ(w.ResizingPtY, 200);

    using skin::ControlKind;
    struct Expected {
        ControlKind kind;
        std::u16string id;
        skin::SkinRect rect;
    };
    const Expected expected[] = {
        {ControlKind::Static, u"IDC_STA_1", {49, 121, 376, 137}},
        {ControlKind::PushButton, u"IDC_BTN_MIN", {327, 0, 352, 18}},
        {ControlKind::Check, u"IDC_CHK_MAX", {352, 0, 377, 18}},
        {ControlKind::PushButton, u"IDC_BTN_CLOSE", {377, 0, 420, 18}},
        {ControlKind::Static, u"IDC_STA_TITLE", {10, 7, 198, 24}},
    };
    ASSERT_EQ(w.controls.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(w.controls[i]->kind(), expected[i].kind);
        EXPECT_EQ(w.controls[i]->IDs, expected[i].id);
        EXPECT_EQ(w.controls[i]->Rect, expected[i].rect);
    }
    const auto& text = skin::As<ControlKind::Static>(*w.controls[0]);
    EXPECT_EQ(text.Caption, u"TODO: Place dialog controls here.");
    EXPECT_EQ(text.UseToolTip, 1);
    EXPECT_EQ(text.ToolTips, text.Caption);
    const auto& min = skin::As<ControlKind::PushButton>(*w.controls[1]);
    EXPECT_EQ(min.UseToolTip, 1);
    EXPECT_EQ(min.ToolTips, u"Minimize");
    const auto& max = skin::As<ControlKind::Check>(*w.controls[2]);
    EXPECT_EQ(max.BKCN, u"Restore_N.bmp");
    EXPECT_EQ(max.BKCH, u"Restore_H.bmp");
    EXPECT_EQ(max.BKCS, u"Restore_S.bmp");
    EXPECT_EQ(max.BKCD, u"");
    const auto& close = skin::As<ControlKind::PushButton>(*w.controls[3]);
    EXPECT_EQ(close.ToolTips, u"Close");
    const auto& title = skin::As<ControlKind::Static>(*w.controls[4]);
    EXPECT_EQ(title.IsDisabled, 1);
    EXPECT_EQ(title.Caption, u"Tavrisk Demo application");
    EXPECT_EQ(title.FontN.faceName(), u"Tahoma");
    EXPECT_EQ(title.FontN.weight(), 700);
    EXPECT_LT(title.FontN.height(), 0);  // a character height in pixels

    // Saving the demo in Quillo rewrites it byte for byte.
    EXPECT_TRUE(QByteArray::fromStdString(skin::SkinFileBytes(skin::SnapshotOf(model))) == bytes);
}

TEST(DemoSkin, ResourceHeaderNumbersEveryNameFromColumn40)
{
    const QByteArray header = DemoFile("Resource.h");
    ASSERT_FALSE(header.isEmpty());
    const QList<QByteArray> lines = header.split('\n');
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        ASSERT_TRUE(lines[i].endsWith('\r')) << "line " << i << " lacks CR LF";
    const char* names[] = {"IDW_MAIN", "IDC_STA_1", "IDC_BTN_MIN", "IDC_CHK_MAX", "IDC_BTN_CLOSE", "IDC_STA_TITLE"};
    ASSERT_GE(lines.size(), 10);
    EXPECT_EQ(lines[0], "//WARNING: DO NOT EDIT OR DELETE THIS HEADER FILE!\r");
    EXPECT_EQ(lines[2], "#pragma once\r");
    for (int i = 0; i < 6; ++i) {
        const QByteArray& line = lines[4 + i];
        EXPECT_TRUE(line.startsWith("#define " + QByteArray(names[i]) + ' ')) << line.constData();
        EXPECT_EQ(line.mid(39), QByteArray::number(1000 + i) + '\r') << line.constData();
        // The skin file defines every name the header numbers.
        EXPECT_TRUE(DemoText().contains(QString("\r\nIDs=%1\r\n").arg(names[i]))) << names[i];
    }
}

TEST(DemoSkin, BitmapsAreUncompressed24BitOfTheirSizes)
{
    const std::map<QString, QSize> sizes{
        {"Main.bmp", {427, 320}},  {"Main_N.bmp", {427, 320}},   {"Main_H.bmp", {427, 320}},
        {"Main_S.bmp", {427, 320}}, {"Main_D.bmp", {427, 320}},  {"Restore_N.bmp", {25, 18}},
        {"Restore_H.bmp", {25, 18}}, {"Restore_S.bmp", {25, 18}},
    };
    for (const auto& [name, size] : sizes) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray bmp = DemoFile(name);
        ASSERT_GE(bmp.size(), 54);
        EXPECT_EQ(bmp.left(2), "BM");
        EXPECT_EQ(LittleEndian(bmp, 28, 2), 24u);  // bits per pixel
        EXPECT_EQ(LittleEndian(bmp, 30, 4), 0u);   // BI_RGB
        const QImage img = DemoImage(name);
        EXPECT_EQ(img.size(), size);
    }
}

TEST(DemoSkin, MaskColourCutsTheCornersWithoutBlending)
{
    for (const char* name : {"Main.bmp", "Main_N.bmp", "Main_H.bmp", "Main_S.bmp", "Main_D.bmp"}) {
        SCOPED_TRACE(name);
        const QImage img = DemoImage(name);
        ASSERT_FALSE(img.isNull());
        const int w = img.width(), h = img.height();
        auto masked = [&](int x, int y) {
            return x < 0 || y < 0 || x >= w || y >= h || (img.pixel(x, y) & 0xFFFFFF) == (kMagenta & 0xFFFFFF);
        };
        for (QPoint corner : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)})
            EXPECT_TRUE(masked(corner.x(), corner.y()));
        // Every pixel on the outline (inside, next to the mask or the image's edge) has one
        // dark colour: an antialiased edge would blend towards magenta and leave a pink fringe
        // that the mask does not cut.
        std::map<QRgb, int> outline;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (masked(x, y)) {
                    ASSERT_TRUE((x < 8 || x >= w - 8) && (y < 8 || y >= h - 8)) << "cut at " << x << "," << y;
                    continue;
                }
                if (masked(x - 1, y) || masked(x + 1, y) || masked(x, y - 1) || masked(x, y + 1))
                    ++outline[img.pixel(x, y)];
            }
        // The caption buttons hang from the top edge with their own borders; the rest is one
        // outline colour.
        ASSERT_FALSE(outline.empty());
        const auto main = std::max_element(outline.begin(), outline.end(),
                                           [](auto& a, auto& b) { return a.second < b.second; });
        EXPECT_LT(qGray(main->first), 100);
        for (const auto& [colour, count] : outline) {
            if (colour == main->first)
                continue;
            EXPECT_FALSE(qRed(colour) > qGreen(colour) + 60 && qBlue(colour) > qGreen(colour) + 60 &&
                         qGreen(colour) < 128)
                << "magenta-like outline pixel " << std::hex << colour;
        }
    }
}

// The window stretches by repeating the row and the column through the resizing point, so the
// art must not change across them.
TEST(DemoSkin, ResizingRowAndColumnArePlainBands)
{
    for (const char* name : {"Main.bmp", "Main_N.bmp", "Main_H.bmp", "Main_S.bmp", "Main_D.bmp"}) {
        SCOPED_TRACE(name);
        const QImage img = DemoImage(name);
        for (int y = 0; y < img.height(); ++y)
            for (int dx : {-2, -1, 1, 2})
                ASSERT_EQ(img.pixel(200 + dx, y), img.pixel(200, y)) << "row " << y << " at x " << 200 + dx;
        for (int x = 0; x < img.width(); ++x)
            for (int dy : {-2, -1, 1, 2})
                ASSERT_EQ(img.pixel(x, 200 + dy), img.pixel(x, 200)) << "column " << x << " at y " << 200 + dy;
    }
}

bool SameAt(const QImage& a, const QImage& b, const QRect& r)
{
    return a.copy(r) == b.copy(r);
}

TEST(DemoSkin, CaptionButtonsLookDifferentInEveryState)
{
    const QImage n = DemoImage("Main_N.bmp"), h = DemoImage("Main_H.bmp"), s = DemoImage("Main_S.bmp"),
                 d = DemoImage("Main_D.bmp"), base = DemoImage("Main.bmp");
    for (const char* id : {"IDC_BTN_MIN", "IDC_CHK_MAX", "IDC_BTN_CLOSE"}) {
        SCOPED_TRACE(id);
        const QRect r = ControlRect(id);
        ASSERT_TRUE(r.isValid());
        EXPECT_FALSE(SameAt(n, h, r));
        EXPECT_FALSE(SameAt(n, s, r));
        EXPECT_FALSE(SameAt(n, d, r));
        EXPECT_FALSE(SameAt(h, s, r));
        EXPECT_FALSE(SameAt(h, d, r));
        EXPECT_FALSE(SameAt(s, d, r));
        EXPECT_TRUE(SameAt(base, n, r));  // the window itself paints the normal look
    }
    // The title is a disabled static: it shows the disabled image, which must keep the title
    // band's own look there.
    const QRect title = ControlRect("IDC_STA_TITLE");
    ASSERT_TRUE(title.isValid());
    EXPECT_TRUE(SameAt(n, d, title));
}

TEST(DemoSkin, CheckedImagesFitTheMaximiseButton)
{
    const QRect r = ControlRect("IDC_CHK_MAX");
    ASSERT_TRUE(r.isValid());
    const std::pair<const char*, const char*> pairs[] = {
        {"Restore_N.bmp", "Main_N.bmp"}, {"Restore_H.bmp", "Main_H.bmp"}, {"Restore_S.bmp", "Main_S.bmp"}};
    for (const auto& [checked, window] : pairs) {
        SCOPED_TRACE(checked);
        const QImage c = DemoImage(checked);
        const QImage w = DemoImage(window).copy(r);
        ASSERT_EQ(c.size(), r.size());
        EXPECT_NE(c, w);  // a different glyph...
        for (int x = 0; x < c.width(); ++x) {  // ...on the same button face and edge
            EXPECT_EQ(c.pixel(x, 0), w.pixel(x, 0));
            EXPECT_EQ(c.pixel(x, c.height() - 1), w.pixel(x, c.height() - 1));
        }
    }
}

void ExpectRegeneratedIdentically(const demoart::FileSet& files, const QString& committedDir)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString error;
    ASSERT_TRUE(demoart::WriteFiles(dir.path(), files, &error)) << error.toStdString();
    ASSERT_FALSE(files.empty());
    for (const demoart::GeneratedFile& f : files) {
        SCOPED_TRACE(f.name.toStdString());
        const QByteArray fresh = ReadFile(dir.filePath(f.name));
        const QByteArray committed = ReadFile(committedDir + "/" + f.name);
        ASSERT_FALSE(committed.isEmpty()) << "not committed";
        EXPECT_TRUE(fresh == committed) << "differs from its generator; run quillo-demo-art";
    }
}

TEST(CommittedArt, IsExactlyWhatTheGeneratorDraws)
{
    {
        SCOPED_TRACE("demo");
        ExpectRegeneratedIdentically(demoart::DemoSkinFiles(), kDemoDir);
    }
    {
        SCOPED_TRACE("tools");
        ExpectRegeneratedIdentically(demoart::ToolArtFiles(), kToolsDir);
    }
    {
        SCOPED_TRACE("app");
        ExpectRegeneratedIdentically(demoart::AppIconFiles(), kAppDir);
    }
}

QImage ToolImage(int resource)
{
    QImage img;
    img.loadFromData(ReadFile(kToolsDir + QString("/tool%1.bmp").arg(resource)), "BMP");
    return img.convertToFormat(QImage::Format_RGB32);
}

int Brightness(QRgb c) { return qRed(c) + qGreen(c) + qBlue(c); }

TEST(ToolStrips, EveryToolHasThreeDistinctFramesOfItsOwnIcon)
{
    const QRect frames[] = {QRect(0, 0, 24, 22), QRect(24, 0, 24, 22), QRect(48, 0, 24, 22)};
    std::set<QByteArray> normals;
    for (int resource : {149, 143, 144, 148, 152, 146, 145, 150, 151, 147, 142, 153, 164, 169, 171, 173, 177, 179, 180,
                         184}) {
        SCOPED_TRACE(resource);
        const QByteArray bmp = ReadFile(kToolsDir + QString("/tool%1.bmp").arg(resource));
        ASSERT_GE(bmp.size(), 54);
        EXPECT_EQ(LittleEndian(bmp, 28, 2), 24u);
        const QImage img = ToolImage(resource);
        ASSERT_EQ(img.size(), QSize(72, 22));
        const QImage normal = img.copy(frames[0]), hot = img.copy(frames[1]), pressed = img.copy(frames[2]);
        EXPECT_NE(normal, hot);
        EXPECT_NE(normal, pressed);
        EXPECT_NE(hot, pressed);
        // The normal frame lies flat on the bar: its edge is one colour; the icon is drawn.
        const QRgb face = normal.pixel(0, 0);
        int ink = 0;
        for (int y = 0; y < 22; ++y)
            for (int x = 0; x < 24; ++x) {
                const bool edge = x == 0 || y == 0 || x == 23 || y == 21;
                if (edge)
                    EXPECT_EQ(normal.pixel(x, y), face) << x << "," << y;
                else if (normal.pixel(x, y) != face)
                    ++ink;
            }
        EXPECT_GE(ink, 20);
        // Hot is raised (lit top left, dark bottom right); pressed is sunken (the reverse).
        EXPECT_GT(Brightness(hot.pixel(0, 0)), Brightness(hot.pixel(23, 21)));
        EXPECT_GT(Brightness(hot.pixel(12, 0)), Brightness(hot.pixel(12, 21)));
        EXPECT_LT(Brightness(pressed.pixel(0, 0)), Brightness(pressed.pixel(23, 21)));
        EXPECT_LT(Brightness(pressed.pixel(0, 11)), Brightness(pressed.pixel(23, 11)));
        // No two tools share an icon.
        const QByteArray key(reinterpret_cast<const char*>(normal.constBits()), normal.sizeInBytes());
        EXPECT_TRUE(normals.insert(key).second) << "same icon as another tool";
    }
}

TEST(ToolStrips, ResourceFileListsEveryStripAndIcon)
{
    const QByteArray qrc = ReadFile(kToolsDir + "/tools.qrc");
    ASSERT_FALSE(qrc.isEmpty());
    EXPECT_TRUE(qrc.contains("<qresource prefix=\"/tools\">"));
    for (const demoart::GeneratedFile& f : demoart::ToolArtFiles())
        EXPECT_TRUE(qrc.contains("<file>" + f.name.toUtf8() + "</file>")) << f.name.toStdString();
}

TEST(Icons, ToolbarAndApplicationIconsHaveTheirSizesAndTransparentSurround)
{
    const std::pair<QString, QSize> icons[] = {
        {kToolsDir + "/toolbar_new_skin.png", {16, 15}}, {kToolsDir + "/toolbar_open.png", {16, 15}},
        {kToolsDir + "/toolbar_save.png", {16, 15}},     {kToolsDir + "/toolbar_about.png", {16, 15}},
        {kAppDir + "/quillo.png", {32, 32}},             {kAppDir + "/quillo-16.png", {16, 16}},
    };
    std::set<QByteArray> seen;
    for (const auto& [path, size] : icons) {
        SCOPED_TRACE(path.toStdString());
        const QImage img = QImage(path).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(img.size(), size);
        int clear = 0, opaque = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const int alpha = qAlpha(img.pixel(x, y));
                clear += alpha == 0;
                opaque += alpha == 255;
            }
        EXPECT_GT(clear, 0);
        EXPECT_GT(opaque, img.width() * img.height() / 4);
        const QByteArray key(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes());
        EXPECT_TRUE(seen.insert(key).second);
    }
}

}  // namespace
