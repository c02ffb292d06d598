#pragma once
// The base of every skin control: what all kinds share, written once.
//
// How a new control uses it:
//   class CSkinSlider : public SkinControl<QSlider> {
//       Q_OBJECT
//   public:
//       explicit CSkinSlider(QWidget* parent)
//           : SkinControl(parent)
//       {
//           InitSkin("msctls_trackbar32", kSkinHover | kSkinPress | kSkinReportMouse);
//       }
//   protected:
//       void DrawSkin(const DrawItemRecord& record) override;  // its own drawing only
//   };
// - Behaviour bits (SkinBehaviour) pick what the base does with the events: the hover flag
//   (enter/leave), the pressed flag (left button down inside the shape until it comes up,
//   the hover flag following the mouse meanwhile), mouse reports to the skin window
//   (SKM_CHILDMOUSE). The control reads IsHovered() and IsPressed() when it draws; events still
//   reach the Qt class's own handlers, so a control overrides them only for its own behaviour.
//   Scroll areas (list, tree, rich edit) get the same for what lands on their viewport.
// - Painting: by default paintEvent opens the off-screen surface, offers the control to the
//   skin window first when SetDrawItemType gave it a draw-item type (SKM_DRAWCHILD), and else
//   calls DrawSkin with the record (hDC is the surface's painter, rcItem the client rectangle).
//   PaintModeNow() may answer Standard (Qt's own painting) or Direct (no surface).
// - DrawBackground draws a state image: stretched around the window's resizing point, as seen
//   from the control, while the stretch mode is on (the default; range controls set it from
//   the window's SKM_CROSSESRESIZINGPOINT answer, see SetStretchMode), else as it is.
// - Creation: MakeSkinControl<C>(record, ctx, tabStop, ctor args...) makes the control on the
//   skin window with its id, rectangle, visible, disabled and tab-stop state; CutAtRect cuts
//   the window's state images at the record's rectangle. Register the creation operation in
//   the creation table (control_factory.cpp) in place of the kind's placeholder.

#include "platform/font_color.h"
#include "runtime/controls/control_factory.h"
#include "runtime/controls/control_support.h"
#include "runtime/controls/skm.h"
#include "runtime/draw/image.h"
#include "runtime/draw/offscreen_surface.h"
#include "skin/encodings.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include <type_traits>
#include <utility>

namespace runtime {

enum SkinBehaviour : unsigned {
    kSkinHover = 1u << 0,        // hover flag: on from enter (or any move) to leave
    kSkinPress = 1u << 1,        // pressed flag, and the hover flag follows the mouse while pressed
    kSkinReportMouse = 1u << 2,  // every mouse message is reported to the skin window
};

enum class SkinPaintMode {
    Surface,   // through the off-screen surface, the skin window offered the drawing first
    Direct,    // DrawSkin on a painter open on the widget itself (children paint above)
    Standard,  // the Qt class paints as it would without a skin
};

// The state and event handling every skin control shares; the template below only routes
// the widget's events here.
class SkinControlCore {
public:
    void SetBehaviour(unsigned bits) { behaviour_ = bits; }
    unsigned Behaviour() const { return behaviour_; }

    // Before and after the Qt class handles an event. `offset` maps the event's positions
    // into the control (a viewport's position inside its scroll area).
    void Before(QWidget* self, QEvent* event, QPoint offset = QPoint());
    void After(QWidget* self, QEvent* event);
    // Whether After does anything for events of `type` (it never does for a delayed delete).
    static bool HasAfterStep(QEvent::Type type);
    // Presses, releases, double clicks, moves and the wheel.
    static bool IsMouseInput(const QEvent* event);

    bool hover = false;
    bool pressed = false;
    bool stretchMode = true;
    int drawItemType = 0;  // 0: the control draws itself without offering

private:
    unsigned behaviour_ = 0;
};

// Whether `pos` lies in the control's shape (its mask, or its rectangle when it has none).
bool InShape(const QWidget* control, QPoint pos);
// Whether `event` takes away a press the control holds without a release it would hear of:
// hidden (its window minimized), the mouse grab lost, its window no longer active, disabled.
// A control that repeats or drags while held ends the press on it as a release would.
bool CutsPressOff(const QWidget* control, const QEvent* event);
// The mouse message number of a button event of `button`, given the left button's message.
int MouseMessage(Qt::MouseButton button, int leftMessage);
// SKM_CHILDMOUSE to the control's skin window, if it has one.
void ReportChildMouse(const QWidget* control, int message, QPoint pos);
// Fills the draw-item record of the whole of `target` (the control or its viewport) and offers
// it to the control's skin window with SKM_DRAWCHILD when the type is not 0; true when the
// window drew it.
bool OfferDrawChild(QWidget* control, QWidget* target, int drawItemType, QPainter* painter,
                    DrawItemRecord& record);
// A state image over the client area: stretched around `point` (strips 1 x 1) when
// `stretch`, else as it is from its top-left corner. No image draws nothing.
void DrawStateBackground(QPainter& p, const QWidget* control, const draw::Image* image,
                         bool stretch, QPoint point);

// Holds the shared state; for scroll areas it also routes what lands on the viewport.
template <class QtBase, bool = std::is_base_of_v<QAbstractScrollArea, QtBase>>
class SkinControlLayer : public QtBase {
public:
    template <class... Args>
    explicit SkinControlLayer(Args&&... args) : QtBase(std::forward<Args>(args)...)
    {
    }

protected:
    SkinControlCore core_;
};

template <class QtBase>
class SkinControlLayer<QtBase, true> : public QtBase {
public:
    template <class... Args>
    explicit SkinControlLayer(Args&&... args) : QtBase(std::forward<Args>(args)...)
    {
    }

protected:
    // Mouse input of a scroll area arrives at its viewport.
    bool viewportEvent(QEvent* event) override
    {
        // Only the mouse input: the viewport's own enter and leave are not the control's.
        if (!SkinControlCore::IsMouseInput(event))
            return QtBase::viewportEvent(event);
        this->core_.Before(this, event, this->viewport()->pos());
        if (!SkinControlCore::HasAfterStep(event->type()))
            return QtBase::viewportEvent(event);
        const QPointer<QWidget> alive(this);
        const bool handled = QtBase::viewportEvent(event);
        if (alive)
            this->core_.After(this, event);
        return handled;
    }

    SkinControlCore core_;
};

template <class QtBase>
class SkinControl : public SkinControlLayer<QtBase> {
public:
    template <class... Args>
    explicit SkinControl(Args&&... args) : SkinControlLayer<QtBase>(std::forward<Args>(args)...)
    {
    }

    bool IsHovered() const { return this->core_.hover; }
    bool IsPressed() const { return this->core_.pressed; }

    // SKM_SETSTRETCHMODE: whether the control lies across the window's resizing point.
    void SetStretchMode(bool on)
    {
        this->core_.stretchMode = on;
        this->update();
    }
    bool StretchMode() const { return this->core_.stretchMode; }

    // The window's resizing point in the control's own coordinates.
    virtual QPoint ResizingPoint() const { return TranslatedResizingPoint(this); }

protected:
    // The window class the test window fills sample contents by, and the behaviour bits.
    void InitSkin(const char* windowClass, unsigned behaviour)
    {
        SetWindowClass(this, windowClass);
        this->core_.SetBehaviour(behaviour);
        if (behaviour & (kSkinPress | kSkinReportMouse)) {
            // The hover flag and the reports follow the mouse even with no button held; the
            // style's own hover repaints would only repeat ours.
            this->setMouseTracking(true);
            this->setAttribute(Qt::WA_Hover, false);
        }
    }
    // The draw-item type the control offers itself to the window with (ODT_BUTTON, ...).
    void SetDrawItemType(int type) { this->core_.drawItemType = type; }
    void ClearPressed() { this->core_.pressed = false; }

    // The control's own drawing; record.hDC is open on the surface (or the widget).
    virtual void DrawSkin(const DrawItemRecord& record) { (void)record; }
    virtual SkinPaintMode PaintModeNow() const { return SkinPaintMode::Surface; }

    void DrawBackground(QPainter& p, const draw::Image* image) const
    {
        DrawStateBackground(p, this, image, this->core_.stretchMode, ResizingPoint());
    }

    bool event(QEvent* event) override
    {
        this->core_.Before(this, event);
        // A delayed delete, or a click whose handler closes the window, destroys the control
        // inside the Qt class's handling: the step after it only runs while the control lives.
        if (!SkinControlCore::HasAfterStep(event->type()))
            return QtBase::event(event);
        const QPointer<QWidget> alive(this);
        const bool handled = QtBase::event(event);
        if (alive)
            this->core_.After(this, event);
        return handled;
    }

    void paintEvent(QPaintEvent* event) override
    {
        switch (PaintModeNow()) {
        case SkinPaintMode::Standard:
            // QAbstractButton has no painting of its own to fall back on.
            if constexpr (!std::is_same_v<QtBase, QAbstractButton>)
                QtBase::paintEvent(event);
            return;
        case SkinPaintMode::Direct: {
            QPainter p(PaintTarget());
            DrawItemRecord record;
            if (!OfferDrawChild(this, PaintTarget(), this->core_.drawItemType, &p, record))
                DrawSkin(record);
            return;
        }
        case SkinPaintMode::Surface: {
            // Where the control draws nothing the window's artwork shows through.
            draw::OffscreenSurface surface(PaintTarget(), event->rect(), Qt::transparent);
            DrawItemRecord record;
            if (!OfferDrawChild(this, PaintTarget(), this->core_.drawItemType, &surface.painter(), record))
                DrawSkin(record);
            return;
        }
        }
    }

    // What paint events paint: a scroll area's viewport, any other control itself.
    QWidget* PaintTarget()
    {
        if constexpr (std::is_base_of_v<QAbstractScrollArea, QtBase>)
            return this->viewport();
        else
            return this;
    }
};

// Makes a control of class C on the skin window, with the record's id, rectangle and the
// visible, disabled and tab-stop state.
template <class C, class... Args>
C* MakeSkinControl(const skin::ControlRecord& record, const CreateContext& ctx, bool tabStop,
                   Args&&... args)
{
    auto* control = new C(std::forward<Args>(args)..., ctx.parent);
    SetControlId(control, ControlIdOf(record));
    ApplyCommonStyle(control, record, tabStop);
    return control;
}

// The window's state images cut at the record's rectangle.
inline std::array<draw::ImagePtr, 4> CutAtRect(const CreateContext& ctx, const skin::ControlRecord& record)
{
    return CutStateImages(ctx.images, platform::RectFromSkinRect(record.Rect));
}

}  // namespace runtime
