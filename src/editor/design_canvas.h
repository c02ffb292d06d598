#pragma once
// CDesignCanvas: one window of the skin as the editor shows it. A hidden child of the watch
// view until shown there; it holds the window's record, its background image and the
// ordered control items (the order is the tab order and the order they are saved in).

#include "runtime/draw/image.h"
#include "skin/records.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <vector>

class CControlItem;
class CQuilloDoc;
class CWndWatchView;
namespace editor { class EditorFrame; }

class CDesignCanvas : public QWidget {
    Q_OBJECT
public:
    static constexpr int kChildId = 1111;
    static constexpr int kFirstItemChildId = 1234;

    explicit CDesignCanvas(CWndWatchView* watchView);
    // Destroys the control items first, then the test window, then the canvas.
    ~CDesignCanvas() override;

    // Creates the canvas window: hidden, the window name as title, an empty rectangle.
    bool Create(const QString& title);

    // Loads the background named by BkN from the skin folder. The image object is kept
    // even when loading fails (the canvas then draws no image); on success the canvas takes
    // the image's size.
    bool ReloadBackground();
    const draw::Image* Background() const { return background_.get(); }

    skin::WindowRecord& Record() { return record_; }
    const skin::WindowRecord& Record() const { return record_; }
    // Copies the window's own fields (name, images, mask and resizing values).
    void AssignRecord(const skin::WindowRecord& record);

    // The control items, in tab order. The canvas owns them (they are its child widgets).
    const std::vector<CControlItem*>& Items() const { return items_; }
    int ItemCount() const { return int(items_.size()); }
    CControlItem* ItemAt(int index) const;
    void AppendItem(CControlItem* item);
    // Takes the item out of the list; the caller destroys it.
    void RemoveItem(CControlItem* item);
    // Replaces the order; `order` must hold exactly the items of the list.
    bool ReplaceOrder(std::vector<CControlItem*> order);
    // Destroys every item.
    void DestroyItems();

    // Selects `item` alone, refreshes the status text and repaints.
    void SelectOnly(CControlItem* item);
    void SetKindLabelAll(bool on);
    // The selected item's rectangle into the position pane ("{l, t, r, b} w*h").
    void UpdateStatusText();

    // The child id for the next item created by a click.
    int NextChildId() const { return nextChildId_; }
    void AdvanceChildId() { ++nextChildId_; }

    // The back buffer of the last paint (null before the first paint with an image); the
    // control items copy their background from it.
    const QImage* BackBuffer() const { return backBuffer_.isNull() ? nullptr : &backBuffer_; }

    // This window's live test window, while one is shown.
    QPointer<QWidget>& TestWindow() { return testWindow_; }

    CWndWatchView* WatchView() const { return watchView_; }
    CQuilloDoc* Document() const;
    editor::EditorFrame* Frame() const;
    skin::Colour EditorBackColor() const;

    // Renders the canvas as it paints itself (back buffer and guides), without the items.
    QImage RenderCanvas();

protected:
    virtual void DrawBackground(QPainter& painter);
    virtual void DrawResizingGuides(QPainter& painter);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void PaintBackBuffer();

    CWndWatchView* watchView_;
    QImage backBuffer_;
    draw::ImagePtr background_;
    std::vector<CControlItem*> items_;
    skin::WindowRecord record_;
    int nextChildId_ = kFirstItemChildId;
    QPointer<QWidget> testWindow_;
};
