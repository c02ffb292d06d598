#include "editor/group_drag_proxy.h"

#include "editor/control_item.h"
#include "platform/font_color.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>

#include <algorithm>

namespace {

QRect DocumentRectOf(const CControlItem& item) { return platform::RectFromSkinRect(item.Record()->Rect); }

}  // namespace

CGroupDragProxy::CGroupDragProxy(QWidget* canvas, CControlItem* leader, const std::vector<CControlItem*>& others)
    : QWidget(canvas)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(canvas->rect());
    controls_.reserve(others.size() + 1);
    controls_.push_back({leader, leader->geometry()});
    leader->SetDrawnByLayer(true);
    for (CControlItem* item : others) {
        controls_.push_back({item, item->geometry()});
        item->SetDrawnByLayer(true);
        item->hide();
    }
    nextFrame_.setSingleShot(true);
    connect(&nextFrame_, &QTimer::timeout, this, &CGroupDragProxy::Present);
    show();
    raise();
}

CGroupDragProxy::~CGroupDragProxy() { GiveBackControls(); }

void CGroupDragProxy::GiveBackControls()
{
    for (const Drawn& drawn : controls_)
        if (CControlItem* item = drawn.item) {
            item->SetDrawnByLayer(false);
            item->show();
        }
    controls_.clear();
}

void CGroupDragProxy::Land()
{
    CControlItem::ShowTogether(parentWidget(), controls_.size(), [this] { GiveBackControls(); });
}

int CGroupDragProxy::FrameInterval() const
{
    const qreal hz = screen() ? screen()->refreshRate() : 60.0;
    return std::clamp(int(1000.0 / std::max<qreal>(hz, 1.0)), 4, 34);
}

void CGroupDragProxy::Follow()
{
    if (nextFrame_.isActive())
        return;  // gathered into the frame already asked for
    const qint64 wait = sinceDrawn_.isValid() ? FrameInterval() - sinceDrawn_.elapsed() : 0;
    if (wait <= 0)
        Present();
    else
        nextFrame_.start(int(wait));
}

void CGroupDragProxy::Present()
{
    if (QWidget* canvas = parentWidget(); canvas && size() != canvas->size())
        setGeometry(canvas->rect());
    // Only the controls' own rectangles, not what lies between them: a control's old and new
    // places as one rectangle where they meet. Added top to bottom, left to right, the
    // rectangles of a row of controls join the region without searching it.
    std::vector<QRect> parts;
    parts.reserve(controls_.size() * 2);
    for (Drawn& drawn : controls_) {
        const QRect now = drawn.item ? DocumentRectOf(*drawn.item) : QRect();
        if (now == drawn.at)
            continue;
        if (now.intersects(drawn.at)) {
            parts.push_back(now | drawn.at);
        } else {
            parts.push_back(drawn.at);
            parts.push_back(now);
        }
        drawn.at = now;
    }
    std::sort(parts.begin(), parts.end(), [](const QRect& a, const QRect& b) {
        return a.top() != b.top() ? a.top() < b.top() : a.left() < b.left();
    });
    QRegion dirty;
    for (const QRect& part : parts)
        dirty += part;
    if (!dirty.isEmpty())
        update(dirty);
    sinceDrawn_.start();
}

void CGroupDragProxy::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Piece by piece, each clipped to its own rectangle: drawing under a clip of many
    // rectangles is several times slower than under one.
    for (const QRect& part : event->region()) {
        painter.setClipRect(part);
        for (const Drawn& drawn : controls_)
            if (drawn.item && drawn.at.intersects(part))
                drawn.item->PaintOverlay(painter, drawn.at.topLeft());
    }
}
