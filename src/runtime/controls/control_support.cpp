/*
 * Gives the skin controls their shared helpers. Ids and window class names travel as dynamic Qt
 * properties, so a plain QWidget can carry them and a reader needs no knowledge of the control's
 * class. Questions about the resizing point go through SkinWindowOf to the parent widget, so a
 * control must already have its parent when they are asked. The image helpers fill four slots in
 * the order normal, highlight, selected, disabled, which ImageOfState indexes by state number.
 */
#include "runtime/controls/control_support.h"

#include "platform/font_color.h"
#include "runtime/controls/skm.h"
#include "skin/encodings.h"
#include "skin/resource_header.h"

#include <QVariant>
#include <QWidget>

namespace runtime {

int ControlIdOf(const skin::ControlRecord& record)
{
    // -1 means the header could not be opened; a control then has no id, as with no line.
    return std::max(0, skin::ResourceIdOf(record.IDs));
}

void SetControlId(QWidget* control, int id)
{
    control->setProperty("controlId", id);
    if (id > 0)
        control->setObjectName(QString::number(id));
}

int ControlIdOf(const QWidget* control)
{
    // A widget that was never given an id has an invalid property here, and its toInt gives 0, the
    // same as having no id.
    return control ? control->property("controlId").toInt() : 0;
}

void SetWindowClass(QWidget* control, const char* windowClass)
{
    control->setProperty("windowClass", QString::fromLatin1(windowClass));
}

QString WindowClassOf(const QWidget* control)
{
    return control ? control->property("windowClass").toString() : QString();
}

ISkinWindow* SkinWindowOf(const QWidget* control)
{
    // Looks at the direct parent only, so a control nested in a plain container has no skin
    // window. The cast accepts null, which covers a control without a parent.
    return control ? dynamic_cast<ISkinWindow*>(control->parentWidget()) : nullptr;
}

QPoint TranslatedResizingPoint(const QWidget* control)
{
    int x = 0, y = 0;
    if (ISkinWindow* window = SkinWindowOf(control)) {
        x = window->GetResizingPoint(kResizingPointX, const_cast<QWidget*>(control));
        y = window->GetResizingPoint(kResizingPointY, const_cast<QWidget*>(control));
    }
    // Taking off pos() moves the point into the control's own coordinates: a window point of (300,
    // 200) and a control at (250, 180) give (50, 20).
    return QPoint(platform::ClampCoordinate(x), platform::ClampCoordinate(y)) - control->pos();
}

bool CrossesResizingPoint(const QWidget* control, const skin::ControlRecord& record)
{
    const ISkinWindow* window = SkinWindowOf(control);
    return window && window->CrossesResizingPoint(platform::RectFromSkinRect(record.Rect));
}

std::array<draw::ImagePtr, 4> CutStateImages(const StateImages& images, const QRect& rect)
{
    const draw::Image* from[4] = {images.normal, images.highlight, images.selected, images.disabled};
    std::array<draw::ImagePtr, 4> out;
    for (int i = 0; i < 4; ++i)
        out[i] = draw::CutImage(from[i], rect.x(), rect.y(), rect.width(), rect.height());
    return out;
}

std::array<draw::ImagePtr, 4> LoadNamedImages(const QString& skinFolder, const skin::Text& n,
                                              const skin::Text& h, const skin::Text& s,
                                              const skin::Text& d)
{
    const skin::Text* names[4] = {&n, &h, &s, &d};
    std::array<draw::ImagePtr, 4> out;
    for (int i = 0; i < 4; ++i)
        out[i] = draw::LoadSkinImage(skinFolder, platform::ToQString(*names[i]));
    return out;
}

const draw::Image* ImageOfState(const std::array<draw::ImagePtr, 4>& images, int state)
{
    // The sign is tested before the cast to size_t, which would turn -1 into a huge index.
    return state >= 0 && state < int(images.size()) ? images[std::size_t(state)].get() : nullptr;
}

void ApplyCommonStyle(QWidget* control, const skin::ControlRecord& record, bool tabStop)
{
    control->setGeometry(platform::RectFromSkinRect(record.Rect));
    control->setEnabled(!record.IsDisabled);
    // A control off the tab chain still takes the focus when clicked, as dialog controls do.
    control->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    // Nothing is done for a visible record: a child appears together with its parent unless it was
    // hidden explicitly, as it is here.
    if (!record.IsVisible)
        control->setVisible(false);
}

QString ApplyTextCase(const QString& text, TextCase textCase)
{
    switch (textCase) {
    case TextCase::Upper: return text.toUpper();
    case TextCase::Lower: return text.toLower();
    case TextCase::Unchanged: break;
    }
    return text;
}

}  // namespace runtime
