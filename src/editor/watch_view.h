#pragma once
// CWndWatchView: the right pane. A scroll view that shows one design canvas at a time, the
// one of the window chosen in the tree; every canvas is a child of it.

#include <QAbstractScrollArea>
#include <QPointer>

class CDesignCanvas;
class CQuilloDoc;

class CWndWatchView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit CWndWatchView(CQuilloDoc* doc, QWidget* parent = nullptr);
    ~CWndWatchView() override;

    CQuilloDoc* Document() const { return doc_; }

    // Hides the canvas shown before and shows `canvas` (or none) at the top-left, at least
    // as large as the view; the controls bar follows.
    void ShowCanvas(CDesignCanvas* canvas);
    CDesignCanvas* CurrentCanvas() const { return current_; }
    // Whether a canvas is shown and its window exists.
    bool ShowsCanvas() const;

    // The scrollable size in pixels.
    void SetScrollSizes(const QSize& size);
    QSize ScrollSizes() const { return scrollSize_; }
    QPoint ScrollPosition() const;

    // The parent of every canvas.
    QWidget* CanvasParent() const { return viewport(); }

    // Document notifications.
    void OnInitialUpdate();
    void OnUpdate(QObject* sender);

signals:
    void canvasChanged(CDesignCanvas* canvas);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    // The editing keys and the clearing of kind labels (watch_view_keys.cpp).
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool HandleEditKey(QKeyEvent* event);
    void ClearKindLabels();

    // Makes the canvas cover at least the view and places it at the top-left.
    void EnlargeCanvas(CDesignCanvas* canvas);
    void UpdateScrollBars();
    void PlaceCanvas();

    CQuilloDoc* doc_;
    QPointer<CDesignCanvas> current_;
    QSize scrollSize_{100, 100};
};
