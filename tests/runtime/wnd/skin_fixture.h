#pragma once
// Small hand-made skins for the window and control tests: images written to a temporary
// folder, window records built in code.

#include "runtime/draw/image.h"
#include "runtime/draw/stretch.h"
#include "skin/records.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace testskin {

inline std::u16string U(const QString& s)
{
    return std::u16string(reinterpret_cast<const char16_t*>(s.utf16()), size_t(s.size()));
}

// A picture whose every pixel tells where it came from: red = x, green = y, blue = tag.
inline QImage PositionImage(int w, int h, int tag)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, tag));
    return image;
}

inline QImage SolidImage(int w, int h, QColor color)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

constexpr QRgb kMagenta = 0xFFFF00FF;

// The folder of one test's images; images are written as 24-bit BMP.
class SkinFolder {
public:
    SkinFolder() { EXPECT_TRUE(dir_.isValid()); }
    QString path() const { return dir_.path() + QLatin1Char('/'); }
    std::u16string Save(const QString& name, const QImage& image) const
    {
        EXPECT_TRUE(image.save(path() + name, "BMP")) << name.toStdString();
        return U(name);
    }

private:
    QTemporaryDir dir_;
};

inline skin::WindowRecord MakeWindow(const std::u16string& name, const std::u16string& bkN,
                                     const std::u16string& bkNo = {})
{
    skin::WindowRecord w;
    w.IDs = name;
    w.BkN = bkN;
    w.BkNo = bkNo;
    return w;
}

template <skin::ControlKind K>
typename skin::RecordOf<K>::type& AddControl(skin::WindowRecord& window, skin::SkinRect rect,
                                             const std::u16string& name = u"IDC_X")
{
    auto record = skin::CreateDefaultRecord(K);
    record->IDs = name;
    record->Rect = rect;
    auto& typed = skin::As<K>(*record);
    window.controls.push_back(std::move(record));
    return typed;
}

// Mouse input through the window, as the window system delivers it: hit-testing honours
// masks and the application's button state follows.
inline void Press(QWidget* window, QPoint at, Qt::MouseButton b = Qt::LeftButton)
{
    QTest::mousePress(window->windowHandle(), b, {}, at);
}
inline void Release(QWidget* window, QPoint at, Qt::MouseButton b = Qt::LeftButton)
{
    QTest::mouseRelease(window->windowHandle(), b, {}, at);
}
inline void MoveTo(QWidget* window, QPoint at) { QTest::mouseMove(window->windowHandle(), at); }

// The widget's pixels as it paints them now (its children included).
inline QImage Render(QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

inline bool SameRgb(QRgb a, QRgb b) { return (a & 0xFFFFFF) == (b & 0xFFFFFF); }

// How many pixels of a window of `size` disagree between its shape and the resizing-point
// stretch of its base image less the mask colour.
inline int ShapeMismatches(const QRegion& shape, QSize size, const draw::Image& base, QPoint point,
                           QRgb maskColour)
{
    const draw::ImagePtr stretched =
        draw::StretchImage(&base, point.x(), point.y(), size.width(), size.height(), 1, 1);
    const QImage pixels = stretched->image();
    int mismatches = 0;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const QRgb p = pixels.pixel(x, y);
            const bool inside = qAlpha(p) != 0 && !SameRgb(p, maskColour);
            mismatches += inside != shape.contains(QPoint(x, y));
        }
    return mismatches;
}

}  // namespace testskin
