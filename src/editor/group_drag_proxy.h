#pragma once
// What a drag of several controls shows of the controls taken along. Moving a widget per control
// costs a repaint of each of them on every mouse move, so for the length of the drag they are
// hidden and one layer over the whole canvas draws their frames where they now are. The control
// under the mouse stays a widget of its own: it keeps the mouse for the drag. The others still
// follow the document live (hidden, they do not repaint); when the layer goes they show again.

#include <QPointer>
#include <QRegion>
#include <QWidget>

#include <vector>

class CControlItem;

class CGroupDragProxy : public QWidget {
public:
    CGroupDragProxy(QWidget* canvas, const std::vector<CControlItem*>& controls);
    ~CGroupDragProxy() override;

    // After the controls moved: the canvas repaints where they were and where they are.
    void Follow();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<QPointer<CControlItem>> controls_;
    QRegion shown_;  // where the frames were last drawn

    QRegion Covered() const;
};
