#pragma once
// What a drag of several controls shows. Moving a widget per control costs a repaint of each of
// them on every mouse move, so for the length of the drag one layer over the whole canvas draws
// all of their frames where the document has them. The control under the mouse stays a widget
// of its own, where the drag began: it keeps the mouse and draws only the canvas under it; the
// others are hidden. None of them moves until the layer goes; then they follow the document.
//
// The mouse reports moves far more often than a screen shows frames, and each picture of the
// group repaints every place its controls leave and enter, so the layer draws the group at most
// once per screen refresh: a move right after a quiet spell is drawn at once, the moves that
// follow within the same refresh are gathered and drawn together when it ends.

#include <QElapsedTimer>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include <vector>

class CControlItem;

class CGroupDragProxy : public QWidget {
public:
    CGroupDragProxy(QWidget* canvas, CControlItem* leader, const std::vector<CControlItem*>& others);
    ~CGroupDragProxy() override;

    // After the document moved the controls: they are drawn there by the next refresh.
    void Follow();
    // The drag is over: the controls are widgets of their own again, where the document has
    // them, before the layer goes.
    void Land();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Drawn {
        QPointer<CControlItem> item;
        QRect at;  // where the layer last drew it (empty once the control is gone)
    };
    std::vector<Drawn> controls_;
    QElapsedTimer sinceDrawn_;
    QTimer nextFrame_;

    void Present();
    int FrameInterval() const;
    void GiveBackControls();
};
