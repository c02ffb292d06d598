#pragma once
// CDesignCanvas: one window of the skin as the editor shows it. A hidden child of the watch
// view until shown there; it shows the model's window (its record, its background image) and
// keeps one control item per control of it, in the model's tab order, following the model's
// signals. Edits go to the model as steps of the history (editor/model/edits.h).

#include "editor/control_editing/arrange.h"
#include "editor/model/edits.h"
#include "runtime/draw/image.h"
#include "skin/records.h"

#include <QHash>
#include <QImage>
#include <QWidget>

#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class CControlItem;
class CQuilloDoc;
class CWndWatchView;
namespace editor { class CanvasTool; class EditorFrame; }
namespace runtime { class CTestWnd; }

namespace editor {

// While one exists, canvases that load the same background file share one decoded image. The
// document holds one while it builds a whole skin, where many windows often use one picture.
class BackgroundShare {
public:
    BackgroundShare();
    ~BackgroundShare();
    BackgroundShare(const BackgroundShare&) = delete;
    BackgroundShare& operator=(const BackgroundShare&) = delete;

    // The image of `path`: decoded on first request, shared afterwards.
    static draw::ImagePtr Load(const QString& path);

private:
    QHash<QString, QImage> images_;
    BackgroundShare* previous_;
};

}  // namespace editor

class CDesignCanvas : public QWidget {
    Q_OBJECT
public:
    static constexpr int kChildId = 1111;
    static constexpr int kFirstItemChildId = 1234;

    // The canvas of the model's window `window` (none: a canvas of a record of its own, outside
    // any document).
    explicit CDesignCanvas(CWndWatchView* watchView, editor::ItemUid window = 0);
    // Destroys the control items first, then the test window, then the canvas.
    ~CDesignCanvas() override;

    // Creates the canvas window: hidden, the window name as title, an empty rectangle.
    void Create(const QString& title);

    // Loads the background named by BkN from the skin folder. The image object is kept
    // even when loading fails (the canvas then draws no image); on success the canvas takes
    // the image's size.
    bool ReloadBackground();
    const draw::Image* Background() const { return background_.get(); }
    bool HasUsableBackground() const;

    // A window whose background is missing or does not load: the canvas is at least this
    // large, holds all of its controls with this much room to spare, and says why it is blank.
    static constexpr QSize kNoBackgroundSize{400, 300};
    static constexpr int kNoBackgroundMargin = 4;
    static inline const QString kNoBackgroundNote = QStringLiteral("No background image: set one in Window Properties");
    // What the canvas of such a window says: the note above when it names no image, else which
    // image the skin's folder does not give.
    QString BackgroundNote() const;
    // Grows the canvas of such a window to the size above; nothing with a usable background.
    void FitWithoutBackground();
    // The size the window is designed at, which the view scrolls over: its background's, or for
    // a window without one the size above. The canvas itself may be larger, filling the view.
    QSize DesignSize() const;

    editor::ItemUid WindowUid() const { return window_; }
    // The model, or null for a canvas outside any document.
    editor::SkinDocument* Model() const;
    // The window's record in the model (its fields; the controls are the model's to list).
    // Written directly, it changes the skin without a step of the history.
    skin::WindowRecord& Record();
    const skin::WindowRecord& Record() const;

    // The control items, in tab order. The canvas owns them (they are its child widgets).
    const std::vector<CControlItem*>& Items() const { return items_; }
    int ItemCount() const { return int(items_.size()); }
    CControlItem* ItemAt(int index) const;
    CControlItem* ItemOf(editor::ItemUid control) const;
    // One item per control of the model's window (the canvas being built).
    void BuildItems();
    // Destroys every item.
    void DestroyItems();

    // The selection: control ids in the order they were selected, and the current control
    // (the last one selected, which the position pane shows and align takes as reference).
    struct Selection {
        std::vector<editor::ItemUid> ids;
        editor::ItemUid current = 0;
    };
    const Selection& CurrentSelection() const { return selection_; }
    bool IsSelected(const CControlItem* item) const;
    CControlItem* CurrentItem() const;
    // Selects `item` alone (none: nothing), refreshes the status text and repaints.
    void SelectOnly(CControlItem* item);
    // Adds `item` (it becomes current) or takes it out.
    void SetItemSelected(CControlItem* item, bool on);
    void ToggleSelected(CControlItem* item);
    void SelectAll();
    // Selects exactly `items`, in that order (the last one current).
    void SelectItems(const std::vector<CControlItem*>& items);
    // Selects the controls of `selection` that are on this canvas, in its order, its current
    // one current (when it is not here, the last one).
    void SetSelection(const Selection& selection);
    // The items the rectangle touches, added to the selection or in place of it.
    void SelectTouching(const QRect& band, bool add);
    void SetKindLabelAll(bool on);
    // The current item's rectangle into the position pane ("{l, t, r, b} w*h"); the frame
    // hears that the selection may have changed.
    void UpdateStatusText();

    // The child id for the next item created by a click.
    int NextChildId() const { return nextChildId_; }
    void AdvanceChildId() { ++nextChildId_; }
    // The model's control `control`, about to come onto this canvas by a click or a paste,
    // gets the next child id.
    void TakeNextChildId(editor::ItemUid control) { childIds_[control] = nextChildId_++; }

    // The back buffer of the last paint (null before the first paint); the control items copy
    // their background from it.
    const QImage* BackBuffer() const { return backBuffer_.isNull() ? nullptr : &backBuffer_; }

    // This window's test window object (made on first use); its window exists only while a
    // test is shown.
    runtime::CTestWnd& TestWnd();
    bool HasOpenTestWindow() const;
    void CloseTestWindow();

    CWndWatchView* WatchView() const { return watchView_; }
    CQuilloDoc* Document() const;
    editor::EditorFrame* Frame() const;
    skin::Colour EditorBackColor() const;

    // Renders the canvas as it paints itself (back buffer and guides), without the items.
    QImage RenderCanvas();

    // Placing and editing (design_canvas_edit.cpp).
    static constexpr QSize kNewControlSize{60, 24};
    // A new control of `kind` with its top-left at `point`, selected, last in tab order; the
    // tool goes back to "ARROW".
    CControlItem* CreateControlAt(QPoint point, skin::ControlKind kind);
    // After every move or resize of an item: status text, modified flag, repaint.
    void ItemGeometryChanged(CControlItem* item);
    // Arrow `key` on every selected item: a one-pixel move, or with `resize` a one-pixel
    // size change with the top-left kept.
    void NudgeSelected(int key, bool resize);
    // Removes every selected item, one step named by `verb`; false when none was.
    bool DeleteSelected(const QString& verb = QStringLiteral("Delete"));
    // The property dialog of every selected item, in list order.
    void OpenSelectedProperties();

    // Lines up, sizes or spaces the selected controls, the current one the reference: one step.
    // False when too few are selected.
    bool ArrangeSelected(editor::Arrange arrange);

    // The text of a step: "<verb> <ID name>" (or "<verb> <n> Controls").
    static QString EditText(const QString& verb, const std::vector<const CControlItem*>& subjects);
    std::vector<const CControlItem*> SelectedItems() const;
    std::vector<editor::ItemUid> SelectedUids() const;  // in tab order
    // A mouse drag of `controls`: their rectangles when the button went down, the model moved
    // live while the mouse moves, and one step when the button comes up.
    void BeginGesture(const std::vector<editor::ItemUid>& controls);
    void MoveGesture(const std::vector<editor::RectChange>& rects);
    void EndGesture(const QString& verb, const std::vector<const CControlItem*>& subjects);
    // Puts the controls of an unfinished drag back where it took them from and ends the drag
    // without a step (the document calls it before any other edit, undo, redo or save).
    void CancelGesture();

    // The tool this canvas and its items hand their mouse events and the editing keys to:
    // the frame's current one, unless the one before is in the middle of a drag.
    editor::CanvasTool& ActiveTool();

protected:
    virtual void DrawBackground(QPainter& painter);
    virtual void DrawResizingGuides(QPainter& painter);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void PaintBackBuffer();
    // Following the model's window.
    void OnControlsInserted(editor::ItemUid window, const std::vector<editor::ItemUid>& controls);
    void OnControlsRemoved(editor::ItemUid window, const std::vector<editor::ItemUid>& controls);
    void OnControlRectsChanged(editor::ItemUid window, const std::vector<editor::ItemUid>& controls);
    void OnControlRecordChanged(editor::ItemUid window, editor::ItemUid control);
    void OnControlsReordered(editor::ItemUid window);
    void OnWindowFieldsChanged(editor::ItemUid window);
    // While shown, the view scrolls over the design size as it changes with the controls.
    void FollowDesignSize();
    CControlItem* MakeItem(editor::ItemUid control);
    void DropFromSelection(const std::unordered_set<editor::ItemUid>& gone);

    CWndWatchView* watchView_;
    editor::ItemUid window_;
    QImage backBuffer_;
    // What the back buffer was last drawn from.
    struct BufferKey {
        QSize size;
        quint64 background;
        int resizing, x, y;
        skin::Colour back;
        bool operator==(const BufferKey&) const = default;
    };
    std::optional<BufferKey> bufferKey_;
    quint64 backgroundSerial_ = 0;
    draw::ImagePtr background_;
    std::vector<CControlItem*> items_;
    std::unordered_map<editor::ItemUid, CControlItem*> byUid_;
    // The child ids of the controls this canvas has shown, kept for when they come back.
    std::unordered_map<editor::ItemUid, int> childIds_;
    skin::WindowRecord detached_;  // the record of a canvas outside any document
    int nextChildId_ = kFirstItemChildId;
    std::unique_ptr<runtime::CTestWnd> testWnd_;
    std::optional<std::vector<editor::RectChange>> gestureBefore_;
    Selection selection_;
    // Set while the events of a change of many controls are still being handled; the
    // next such change turns the canvas's updates off until they are, and it is drawn whole.
    bool manyMovesPending_ = false;
    bool updatesHeld_ = false;
    void SelectionChanged(const std::vector<editor::ItemUid>& before, editor::ItemUid currentBefore);
    std::unique_ptr<editor::CanvasTool> tool_;
    // The tool replaced last, kept for one more change: the replaced one may still be
    // finishing the event that changed the frame's tool.
    std::unique_ptr<editor::CanvasTool> retiredTool_;
};
