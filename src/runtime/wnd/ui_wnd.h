#pragma once
// CUIWnd, the skin window: a window record becomes a top-level frameless window with the
// base image as background, its outline cut by the mask colour, live skin controls for its
// children, and resizing around the resizing point that moves or stretches each child from
// its designed rectangle.

#include "runtime/controls/control_factory.h"
#include "runtime/draw/image.h"
#include "runtime/draw/mask.h"
#include "runtime/wnd/border_zone.h"
#include "runtime/controls/skm.h"
#include "skin/records.h"

#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <string>
#include <vector>

namespace runtime {

// Creation error codes, as the skin library names them.
constexpr int E_NONE = 0;
constexpr int E_LOADBMPB = 1;      // neither the base image nor, in its place, BkN loads
constexpr int E_LOADBMPN = 2;      // the normal image BkN does not load
constexpr int E_ATTACHBMPB = 50;   // not raised here
constexpr int E_ATTACHBMPN = 51;   // not raised here
constexpr int E_CREATECHILD = 110; // a child control could not be created (an HTML control without its engine)

// One created child control.
struct ChildEntry {
    QPointer<QWidget> control;  // owned by the window (Qt parent)
    QRect designed;             // client coordinates; a combo box's includes its list height
    skin::ControlKind kind;
    std::string keyword;        // upper case, as ControlKind spells it
};

// The images LoadBackgrounds hands out. Only the base image outlives creation.
struct Backgrounds {
    draw::ImagePtr base;
    draw::ImagePtr normal;
    draw::ImagePtr highlight;
    draw::ImagePtr selected;
    draw::ImagePtr disabled;
};

class CUIWnd : public QWidget, public ISkinWindow {
    Q_OBJECT
public:
    CUIWnd();
    ~CUIWnd() override;

    // Copies the record (its fields and its controls) into the window.
    void AssignRecord(const skin::WindowRecord& record);
    bool IsRecordAssigned() const { return recordAssigned_; }
    const skin::WindowRecord& Record() const { return record_; }

    // Creates the window from the assigned record: backgrounds, designed size, children in
    // list order, mask. A window still open is destroyed first. The window is top-level
    // (owned by `parent` when one is given) and titled with the window name. False when an
    // image does not load; the reason is GetLastCreateError().
    bool LoadFrame(QWidget* parent = nullptr);
    int GetLastCreateError() const { return lastError_; }
    // Whether the window is created (from LoadFrame until it is closed or destroyed).
    bool IsCreated() const { return created_; }
    // Destroys the children, frees the images and the mask patches, and hides the window.
    // The object stays for the next LoadFrame.
    void DestroyWindow();

    void EnableBorderDragging(bool on) { borderDragging_ = on; }
    bool IsBorderDraggingEnabled() const { return borderDragging_; }

    // Where the window's images are looked up; by default the folder of the open skin.
    void SetSkinFolder(const QString& folder) { skinFolder_ = folder; }
    QString SkinFolder() const;

    QSize DesignedSize() const { return {w0_, h0_}; }
    const std::vector<ChildEntry>& Children() const { return children_; }
    const draw::Image* BaseImage() const { return base_.get(); }
    bool IsRegionMode() const { return regionMode_; }
    // The limits a resize is clamped to: at least the designed size, at most the work area.
    QSize MinimumTrackSize() const;
    QSize MaximumTrackSize() const;

    // The rectangle a child takes in a window of client size W x H (W, H at least the
    // designed size), moved or stretched from its designed rectangle.
    static QRect ChildRectFor(const ChildEntry& entry, QSize client, QSize designed,
                              QPoint resizingPoint);

    // ISkinWindow
    int GetResizingPoint(int which, QWidget* asking) const override;
    bool CrossesResizingPoint(const QRect& rect) const override;
    bool CanMoveChild(QWidget* child) override;
    void ChildMouse(int controlId, int message, QPoint pos) override;
    bool DrawChild(int controlId, DrawItemRecord& record) override;

protected:
    // Sets the window's identifier; the generated projects' windows give their own.
    virtual void WindowID() = 0;
    // Paints the base image, stretched around the resizing point when the window resizes.
    virtual void DrawBackground(QPainter* painter);
    virtual int LoadBackgrounds(Backgrounds& out);
    // The min-max query: prefilled with the designed size and the work area.
    virtual void GetMinMaxInfo(QSize& minTrack, QSize& maxTrack) const;
    // Runs once the skin window's own creation has succeeded.
    virtual void OnCreate() {}

    // The border zone the left button last went down on (client area when dragging is off).
    BorderZone LastPressZone() const { return lastPressZone_; }

    // Hand a drag to the window system's own move or size loop; false where it offers none.
    // Asked only while the button is held and the pointer has moved: a loop that starts after
    // the release (a quick tap) would follow the pointer until the next click.
    virtual bool StartSystemMove();
    virtual bool StartSystemResize(Qt::Edges edges);
    // Whether the pointer has gone far enough from `from` for a press to become a drag.
    static bool DraggedPastThreshold(QPoint from, QPoint to);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    // False when a control could not be created.
    bool CreateChildren(const Backgrounds& images);
    void ApplyMask();
    void ApplySizeLimits();
    void EndBorderDrag();
    bool BorderDraggingActive() const;
    void MoveChildren(QSize client);

    skin::WindowRecord record_;
    bool recordAssigned_ = false;
    bool created_ = false;
    BorderZone dragZone_ = HTCLIENT;  // the zone of our own drag in progress
    BorderZone lastPressZone_ = HTCLIENT;
    bool systemDragPending_ = false;  // a border press not yet handed to the window system
    bool borderDragging_ = false;
    bool regionMode_ = false;
    int w0_ = 0;
    int h0_ = 0;
    QPoint dragStart_;      // screen coordinates
    QRect dragStartRect_;   // window rectangle at drag start
    draw::MaskRegionSet maskRegions_;
    draw::ImagePtr base_;
    std::vector<ChildEntry> children_;
    int lastError_ = E_NONE;
    QString skinFolder_;
};

}  // namespace runtime
