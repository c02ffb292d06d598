/*
 * Displays the canvas of the window selected in the tree and keeps it at the right place and size
 * within the scroll area. A document notification reaches OnUpdate, which reads the tree's
 * selection and hands the result to ShowCanvas; that hides the old canvas, rewinds the scroll
 * bars, sizes the new canvas and updates the frame. The scroll position is held only in the two
 * bars, and the canvas is placed at its negative, so scrolling is a move of the child widget. A
 * change of the view's size must refresh the bar ranges before the canvas is placed.
 */
#include "editor/watch_view.h"

#include "editor/design_canvas.h"
#include "editor/editor_frame.h"
#include "editor/quillo_doc.h"
#include "editor/tree_view.h"
#include "platform/font_color.h"

#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

CWndWatchView::CWndWatchView(CQuilloDoc* doc, QWidget* parent) : QAbstractScrollArea(parent), doc_(doc)
{
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAutoFillBackground(false);
    if (doc_)
        doc_->SetWatchView(this);
    UpdateScrollBars();
}

CWndWatchView::~CWndWatchView() = default;

bool CWndWatchView::ShowsCanvas() const { return current_ != nullptr; }

QPoint CWndWatchView::ScrollPosition() const
{
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

void CWndWatchView::SetScrollSizes(const QSize& size)
{
    // A negative width or height becomes 0, so the range computed from it never turns negative.
    scrollSize_ = size.expandedTo(QSize(0, 0));
    UpdateScrollBars();
    PlaceCanvas();
}

void CWndWatchView::UpdateScrollBars()
{
    const QSize view = viewport()->size();
    // The range is what does not fit: a 1000 pixel wide design in a 300 pixel view scrolls from 0
    // to 700, and one that fits gets the range 0 to 0.
    horizontalScrollBar()->setRange(0, qMax(0, scrollSize_.width() - view.width()));
    horizontalScrollBar()->setPageStep(qMax(1, view.width()));
    // One step is a hundredth of the view, but at least one pixel, as a view under 100 pixels
    // would otherwise divide down to a step of 0.
    horizontalScrollBar()->setSingleStep(qMax(1, view.width() / 100));
    verticalScrollBar()->setRange(0, qMax(0, scrollSize_.height() - view.height()));
    verticalScrollBar()->setPageStep(qMax(1, view.height()));
    verticalScrollBar()->setSingleStep(qMax(1, view.height() / 100));
}

void CWndWatchView::PlaceCanvas()
{
    if (current_)
        current_->move(-ScrollPosition());
}

void CWndWatchView::EnlargeCanvas(CDesignCanvas* canvas)
{
    const QSize view = viewport()->size();
    // Starts from the present size, so this only ever grows the canvas; a smaller view leaves it
    // as large as it was.
    const QSize size = canvas->size().expandedTo(view);
    canvas->setGeometry(QRect(-ScrollPosition(), size));
}

void CWndWatchView::ShowCanvas(CDesignCanvas* canvas)
{
    // The current canvas passes this test when it is hidden, so a second call for it shows it
    // again.
    if (canvas == current_ && (canvas == nullptr || canvas->isVisible()))
        return;
    if (current_)
        current_->hide();
    current_ = canvas;
    editor::EditorFrame* frame = doc_ ? doc_->Frame() : nullptr;
    QWidget* bar = frame ? frame->ControlsBar() : nullptr;
    if (!canvas) {
        if (bar)
            bar->hide();
        // No rectangle of a canvas that is no longer shown stays in the position pane.
        if (frame)
            frame->SetPositionText(QString());
        emit canvasChanged(nullptr);
        return;
    }
    canvas->show();
    canvas->UpdateStatusText();
    // Rewound before the sizes are set: SetScrollSizes and EnlargeCanvas both place the canvas by
    // the bars' values, and the new one must not start at the old one's scroll position.
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    SetScrollSizes(canvas->DesignSize());
    EnlargeCanvas(canvas);
    if (doc_)
        doc_->SetTitle(doc_->Title());
    if (bar)
        bar->setVisible(!canvas->geometry().isEmpty());
    emit canvasChanged(canvas);
}

void CWndWatchView::OnInitialUpdate() { SetScrollSizes(QSize(100, 100)); }

void CWndWatchView::OnUpdate(QObject* sender)
{
    // An update this view sent itself must not change the canvas.
    if (sender == this)
        return;
    UpdateScrollBars();
    if (current_)
        EnlargeCanvas(current_);
    CWndTreeView* tree = doc_ ? doc_->TreeView() : nullptr;
    QTreeWidgetItem* item = tree ? tree->SelectedItem() : nullptr;
    if (!item)
        return;
    // The root item stands for no window, so selecting it empties the pane; with nothing selected
    // the present canvas stays.
    if (item == tree->RootItem())
        ShowCanvas(nullptr);
    else if (CDesignCanvas* canvas = CWndTreeView::CanvasOf(item))
        ShowCanvas(canvas);
}

void CWndWatchView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    const skin::Colour back = doc_ && doc_->Frame() ? doc_->Frame()->EditorBackColor() : skin::MakeColour(247, 247, 247);
    painter.fillRect(viewport()->rect(), platform::ColorFromColour(back));
    if (current_)
        current_->update();
}

void CWndWatchView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
    if (current_) {
        EnlargeCanvas(current_);
        current_->update();
    }
}

void CWndWatchView::wheelEvent(QWheelEvent* event)
{
    // A page per notch first, then the usual wheel scrolling on top.
    const int delta = event->angleDelta().y();
    verticalScrollBar()->triggerAction(delta > 0 ? QAbstractSlider::SliderPageStepSub
                                                 : QAbstractSlider::SliderPageStepAdd);
    QAbstractScrollArea::wheelEvent(event);
}

// The distances are not needed, because PlaceCanvas reads the absolute position from the bars.
void CWndWatchView::scrollContentsBy(int, int) { PlaceCanvas(); }
