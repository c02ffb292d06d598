#include "runtime/wnd/ui_wnd.h"

#include "runtime/draw/offscreen_surface.h"

#include <QPaintEvent>

#include "platform/font_color.h"
#include "runtime/controls/control_support.h"
#include "runtime/controls/skin_button.h"
#include "runtime/draw/stretch.h"
#include "skin/encodings.h"
#include "skin/kinds.h"
#include "skin/paths.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyleHints>
#include <QWindow>

#include <algorithm>

namespace runtime {

CUIWnd::CUIWnd() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
{
    setProperty("windowClass", QStringLiteral("UIWND"));
    // Every pixel is painted from the off-screen surface; nothing to erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
}

CUIWnd::~CUIWnd()
{
    // Children go before the Qt base destroys them, so no control outlives its entry.
    for (ChildEntry& entry : children_)
        delete entry.control.data();
    children_.clear();
}

void CUIWnd::AssignRecord(const skin::WindowRecord& record)
{
    record_.CopyFieldsFrom(record);
    record_.controls.clear();
    record_.controls.reserve(record.controls.size());
    for (const auto& control : record.controls)
        if (control)
            record_.controls.push_back(skin::CloneRecord(*control));
    recordAssigned_ = true;
}

QString CUIWnd::SkinFolder() const
{
    return skinFolder_.isEmpty() ? platform::ToQString(skin::SkinFolder()) : skinFolder_;
}

int CUIWnd::LoadBackgrounds(Backgrounds& out)
{
    const QString folder = SkinFolder();
    const auto load = [&](const skin::Text& name) {
        return draw::LoadSkinImage(folder, platform::ToQString(name));
    };
    out.normal = load(record_.BkN);
    if (!out.normal)
        return E_LOADBMPN;
    // Without a base image of its own the window takes its shape from a second BkN.
    out.base = load(record_.BkNo);
    if (!out.base)
        out.base = load(record_.BkN);
    if (!out.base)
        return E_LOADBMPB;
    out.highlight = load(record_.BkH);
    out.selected = load(record_.BkS);
    out.disabled = load(record_.BkD);
    return E_NONE;
}

bool CUIWnd::LoadFrame(QWidget* parent)
{
    if (created_)
        DestroyWindow();
    if (parent != parentWidget())
        setParent(parent, Qt::Window | Qt::FramelessWindowHint);

    lastError_ = E_NONE;
    WindowID();
    Backgrounds images;
    lastError_ = LoadBackgrounds(images);
    if (lastError_ != E_NONE)
        return false;

    base_ = std::move(images.base);
    w0_ = base_->width();
    h0_ = base_->height();
    setWindowTitle(platform::ToQString(record_.IDs));
    ApplySizeLimits();
    resize(w0_, h0_);

    if (!CreateChildren(images)) {
        lastError_ = E_CREATECHILD;
        DestroyWindow();
        return false;
    }
    // The state images served only to cut the children's; they go when `images` does.
    images = Backgrounds{};

    if (record_.IsUseMaskColor) {
        maskRegions_ = draw::BuildMaskRegions(base_.get(), record_.ResizingPtX, record_.ResizingPtY,
                                              record_.MaskColor);
        ApplyMask();
        regionMode_ = true;
    }
    created_ = true;
    OnCreate();
    return true;
}

bool CUIWnd::CreateChildren(const Backgrounds& images)
{
    const StateImages all{images.normal.get(), images.highlight.get(), images.selected.get(),
                          images.disabled.get()};
    const QString folder = SkinFolder();
    children_.reserve(record_.controls.size());
    for (const auto& record : record_.controls) {
        const skin::ControlKind kind = record->kind();
        QWidget* control = CreateSkinControl(*record, this, all, folder);
        // Only a control on an engine that cannot start (the HTML control) comes back empty.
        if (!control)
            return false;
        const skin::KindDescriptor& row = skin::DescriptorOf(kind);
        QRect designed = control->geometry();
        if (const skin::FieldSpec* extra = row.designedExtraHeightField())
            designed = platform::RectFromSkinRect(record->Rect)
                           .adjusted(0, 0, 0, platform::ClampCoordinate(skin::ParseInt(extra->textAt(*record))));
        if (row.designed.reshapesPrevious && !children_.empty() && children_.back().control) {
            ChildEntry& previous = children_.back();
            const QRect now = previous.control->geometry();
            previous.designed = QRect(now.x(), previous.designed.y(), now.width(), previous.designed.height());
        }
        const std::string_view keyword = skin::KeywordOf(kind);
        children_.push_back({control, designed, kind, std::string(keyword.substr(0, 31))});
    }
    return true;
}

void CUIWnd::DestroyWindow()
{
    EndBorderDrag();
    if (isVisible())
        hide();
    // A control may be the one whose click closes the window, so it is let go now and freed
    // once its event has returned; off the window it can no longer be found or shown. The
    // controls leave together, gathered first into one widget of the window: each one leaving
    // the window on its own had the window's focus chain walked, thousands of controls long.
    auto* gone = new QWidget(this);
    gone->hide();
    for (ChildEntry& entry : children_) {
        if (QWidget* control = entry.control.data()) {
            control->hide();
            control->setParent(gone);
        }
    }
    gone->setParent(nullptr);
    gone->deleteLater();
    children_.clear();
    base_.reset();
    maskRegions_ = draw::MaskRegionSet{};
    regionMode_ = false;
    clearMask();
    created_ = false;
    // The next window made on this object is a new one: a window minimized when it was
    // closed would otherwise come back minimized, out of sight, on the next test.
    setWindowState(Qt::WindowNoState);
}

void CUIWnd::ApplyMask()
{
    const int W = std::max(width(), w0_), H = std::max(height(), h0_);
    draw::ApplyMaskRegions(this, maskRegions_, W, H, w0_, h0_, record_.ResizingPtX, record_.ResizingPtY);
}

void CUIWnd::GetMinMaxInfo(QSize& minTrack, QSize& maxTrack) const
{
    minTrack = QSize(w0_, h0_);
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    maxTrack = s ? s->availableGeometry().size() : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

QSize CUIWnd::MinimumTrackSize() const
{
    QSize minTrack, maxTrack;
    GetMinMaxInfo(minTrack, maxTrack);
    // Clamped to the minimum first and then to the maximum: the maximum wins a conflict.
    return minTrack.boundedTo(maxTrack);
}

QSize CUIWnd::MaximumTrackSize() const
{
    QSize minTrack, maxTrack;
    GetMinMaxInfo(minTrack, maxTrack);
    return maxTrack;
}

void CUIWnd::ApplySizeLimits()
{
    const QSize maximum = MaximumTrackSize();
    setMinimumSize(MinimumTrackSize());
    setMaximumSize(maximum.boundedTo(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)));
}

QRect CUIWnd::ChildRectFor(const ChildEntry& entry, QSize client, QSize designed, QPoint point)
{
    const int W = std::max(client.width(), designed.width());
    const int H = std::max(client.height(), designed.height());
    const int dw = W - designed.width(), dh = H - designed.height();
    const int px = point.x(), py = point.y();
    const QRect& d = entry.designed;
    int l = d.x(), t = d.y(), r = d.x() + d.width(), b = d.y() + d.height();
    const skin::ResizeRule rule = skin::DescriptorOf(entry.kind).resize;
    // A control of a fixed height keeps the height it has now.
    const bool fixedHeight = rule == skin::ResizeRule::FixedHeight;
    const int ownHeight = (fixedHeight && entry.control) ? entry.control->height() : 0;
    if (fixedHeight)
        b = t + ownHeight;
    // Strict comparisons: an edge exactly on the point neither moves nor stretches.
    if (l > px) {
        l += dw;
        r += dw;
    } else if (r > px) {
        r += dw;
    }
    if (t > py) {
        t += dh;
        b += dh;
    } else if (b > py) {
        b += dh;
    }
    if (fixedHeight)
        b = t + ownHeight;  // never stretches vertically
    if (rule == skin::ResizeRule::FixedSize) {
        r = l + d.width();
        b = t + d.height();
    }
    return QRect(l, t, r - l, b - t);
}

void CUIWnd::MoveChildren(QSize client)
{
    const QPoint point(record_.ResizingPtX, record_.ResizingPtY);
    for (ChildEntry& entry : children_) {
        if (!entry.control)
            continue;
        const QRect rect = ChildRectFor(entry, client, DesignedSize(), point);
        if (CanMoveChild(entry.control) && rect != entry.control->geometry()) {
            entry.control->setGeometry(rect);
            entry.control->update();
        }
    }
}

void CUIWnd::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!created_ || isMinimized())
        return;
    MoveChildren(size());
    if (record_.IsResizing && regionMode_)
        ApplyMask();
}

void CUIWnd::DrawBackground(QPainter* painter)
{
    const int w = width(), h = height();
    if (record_.IsResizing) {
        // Drawn patch by patch onto the surface, which holds only the exposed part: a control's
        // repaint over the window costs its own size, not a stretched copy of the whole window.
        painter->save();
        painter->setClipRect(QRect(0, 0, w, h), Qt::IntersectClip);
        draw::DrawStretched(painter, std::max(w, w0_), std::max(h, h0_), base_.get(), record_.ResizingPtX,
                            record_.ResizingPtY, 1, 1);
        painter->restore();
    } else {
        draw::DrawImagePart(painter, 0, 0, w, h, base_.get(), 0, 0);
    }
}

void CUIWnd::paintEvent(QPaintEvent* event)
{
    if (!base_)
        return;
    draw::OffscreenSurface surface(this, event->rect(), Qt::white);
    DrawBackground(&surface.painter());
}

// ---- ISkinWindow ----

int CUIWnd::GetResizingPoint(int which, QWidget*) const
{
    if (which == kResizingPointX)
        return record_.ResizingPtX;
    if (which == kResizingPointY)
        return record_.ResizingPtY;
    return 0;
}

bool CUIWnd::CrossesResizingPoint(const QRect& rect) const
{
    return RectCrossesPoint(rect, record_.ResizingPtX, record_.ResizingPtY);
}

bool CUIWnd::CanMoveChild(QWidget*) { return true; }

void CUIWnd::ChildMouse(int, int, QPoint) {}

bool CUIWnd::DrawChild(int, DrawItemRecord&) { return false; }

// ---- border dragging ----

bool CUIWnd::BorderDraggingActive() const { return record_.IsResizing && borderDragging_; }

void CUIWnd::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const BorderZone zone = BorderDraggingActive()
                                ? BorderZoneAt(event->position().toPoint(), size(), isMaximized())
                                : HTCLIENT;
    lastPressZone_ = zone;
    dragZone_ = zone;
    if (zone != HTCLIENT) {
        // The window system's own resize is asked for only once the pointer moves (see
        // mouseMoveEvent); until then, and where it offers none, the drag is ours.
        systemDragPending_ = true;
        dragStart_ = event->globalPosition().toPoint();
        dragStartRect_ = geometry();
    }
    event->accept();
}

namespace {

// On X11 the window manager's move and size loops start when its message arrives, which may
// be after the button has already come up (a touchpad tap): it then follows the pointer with
// no button held. Windows may place themselves there, so the drag stays ours and ends with
// the release, whatever its timing. Elsewhere (Wayland) only the window system can move us.
bool WindowSystemDrags() { return QGuiApplication::platformName() != QLatin1String("xcb"); }

}  // namespace

bool CUIWnd::StartSystemMove()
{
    return WindowSystemDrags() && windowHandle() && windowHandle()->startSystemMove();
}

bool CUIWnd::StartSystemResize(Qt::Edges edges)
{
    return WindowSystemDrags() && windowHandle() && windowHandle()->startSystemResize(edges);
}

bool CUIWnd::DraggedPastThreshold(QPoint from, QPoint to)
{
    return (to - from).manhattanLength() >= QGuiApplication::styleHints()->startDragDistance();
}

void CUIWnd::mouseMoveEvent(QMouseEvent* event)
{
    if (dragZone_ != HTCLIENT && !(event->buttons() & Qt::LeftButton))
        EndBorderDrag();  // the release went elsewhere
    if (dragZone_ == HTCLIENT) {
        const BorderZone zone = BorderDraggingActive()
                                    ? BorderZoneAt(event->position().toPoint(), size(), isMaximized())
                                    : HTCLIENT;
        setCursor(CursorForZone(zone));
        return;
    }
    const QPoint at = event->globalPosition().toPoint();
    if (systemDragPending_) {
        // A size loop started after the button has come up would follow the pointer with no
        // button held, so it starts only from a real drag, with the button still down.
        if (!DraggedPastThreshold(dragStart_, at))
            return;
        systemDragPending_ = false;
        if (StartSystemResize(EdgesOfZone(dragZone_))) {
            EndBorderDrag();
            return;
        }
    }
    const QRect wanted = DraggedRect(dragZone_, dragStartRect_, at - dragStart_);
    setGeometry(ClampDraggedRect(dragZone_, wanted, MinimumTrackSize(), MaximumTrackSize()));
    repaint();
}

void CUIWnd::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        EndBorderDrag();
    QWidget::mouseReleaseEvent(event);
}

void CUIWnd::EndBorderDrag()
{
    dragZone_ = HTCLIENT;
    systemDragPending_ = false;
    dragStart_ = QPoint();
    dragStartRect_ = QRect();
}

bool CUIWnd::event(QEvent* event)
{
    // Losing the mouse to another window ends a drag as a button release would.
    if (event->type() == QEvent::WindowDeactivate || event->type() == QEvent::UngrabMouse)
        EndBorderDrag();
    return QWidget::event(event);
}

// ---- keyboard ----

void CUIWnd::keyPressEvent(QKeyEvent* event)
{
    // Enter presses the focused push button, else the default one, as in a dialog. Tab,
    // Shift+Tab and the arrows within a radio group are Qt's focus chain and button groups.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        auto* focused = qobject_cast<CSkinButton*>(focusWidget());
        if (focused && focused->kind() == ButtonKind::Push && focused->isEnabled()) {
            focused->click();
            return;
        }
        for (const ChildEntry& entry : children_) {
            auto* button = qobject_cast<CSkinButton*>(entry.control.data());
            if (button && button->IsDefaultPushButton() && button->isEnabled() && button->isVisible()) {
                button->click();
                return;
            }
        }
    }
    QWidget::keyPressEvent(event);
}

void CUIWnd::closeEvent(QCloseEvent* event)
{
    DestroyWindow();
    event->accept();
}

}  // namespace runtime
