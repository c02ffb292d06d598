#pragma once
// CSkinSliderEx: a slider drawn wholly from images (channel, marked part, thumb) that carries
// its whole behaviour itself. Its range is 0 to 100; moves are reported to the parent as
// WM_HSCROLL / WM_VSCROLL with the previous position in the low word and the new one in the
// high word, and the end of a drag as NM_RELEASEDCAPTURE. A vertical slider has its maximum
// at the top.

#include "runtime/controls/control_factory.h"
#include "runtime/controls/skin_control.h"
#include "runtime/draw/image.h"
#include "runtime/controls/skm.h"

#include <QImage>
#include <QRect>
#include <QWidget>

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace runtime {

constexpr unsigned TBS_VERT = 0x2;
constexpr unsigned SLDEX_PROGRESS = 0x1000;
constexpr unsigned SLDEX_SPLITPROGRESS = 0x2000;

// The thumb rectangle of a client of `client` size with a thumb of `thumb` size:
// horizontally x = (W - tw) x position / R, vertically y = (H - th) x (max - position) / R,
// with R = max - min (an offset of 0 when R is 0).
QRect SliderThumbRect(QSize client, QSize thumb, bool vertical, int minimum, int maximum,
                      int position);

// The position a press on the channel at `pt` moves to (the thumb's centre to the cursor,
// clamped to the range), or none for a press on the thumb's own span or off the channel.
std::optional<int> SliderChannelPressPosition(QSize client, QSize thumb, bool vertical,
                                              int minimum, int maximum, int position, QPoint pt);

// Where a drag that started at `startPosition` with the cursor moved by `delta` along the axis
// puts the thumb, and the position it means.
struct SliderDrag {
    QRect thumb;
    int position = 0;
};
SliderDrag SliderDragTo(QSize client, QSize thumb, bool vertical, int minimum, int maximum,
                        int startPosition, int delta);

class CSkinSliderEx : public SkinControl<QWidget> {
    Q_OBJECT
public:
    explicit CSkinSliderEx(QWidget* parent = nullptr);
    ~CSkinSliderEx() override;

    bool Create(unsigned style, const QRect& rect, QWidget* parent, int id);
    void SetSliderStyle(unsigned style);

    // Returns the previous extended style.
    unsigned SetExtendedStyle(unsigned style);
    unsigned ExtendedStyle() const { return exStyle_; }
    int GetPos() const { return pos_; }
    // Stored as given (no clamping) and repainted.
    void SetPos(int position);
    int GetRangeMin() const { return min_; }
    int GetRangeMax() const { return max_; }
    bool IsVertical() const { return (style_ & TBS_VERT) != 0; }
    // Where the thumb is drawn now: during a drag the dragged rectangle.
    QRect GetThumbRect() const;
    QSize ThumbSize() const { return thumbSize_; }

    // The slider owns its images; deleteOld frees the previous four first.
    void SetBkImages(draw::ImagePtr n, draw::ImagePtr h, draw::ImagePtr s, draw::ImagePtr d,
                     bool deleteOld = true);
    const draw::Image* GetBkImage(int state) const;
    // The thumb's size is the normal thumb's size.
    void SetThumbImages(draw::ImagePtr n, draw::ImagePtr h, draw::ImagePtr s, draw::ImagePtr d,
                        bool deleteOld = true);
    const draw::Image* GetThumbImage(int state) const;
    void SetUseMark(bool on) { useMark_ = on; update(); }
    bool UseMark() const { return useMark_; }
    void EnableToolTip(bool enable, bool showPosition);
    bool IsToolTipEnabled() const { return tipEnabled_; }
    // The text the tool tip shows at the current position.
    QString ToolTipText();

    bool IsDragging() const { return dragging_; }
    bool IsHovered() const { return hover_; }
    // The thumb image index (0 N .. 3 D) drawn now.
    int ThumbState() const;

protected:
    virtual void DrawHorizontal(QPainter& p);
    virtual void DrawVertical(QPainter& p);

    void DrawSkin(const DrawItemRecord& record) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void Press(QPoint pos);
    void StartDrag(QPoint pos);
    void EndDrag();
    void MoveTo(int position);
    void Draw(QPainter& p, bool vertical);

    int min_ = 0, max_ = 100;
    int pos_ = 0;
    int dragStartPos_ = 0;
    int progress_ = 0;  // nothing sets it; the Progress style marks this share
    QSize thumbSize_;
    QPoint pressPoint_;
    QRect dragThumb_;
    unsigned style_ = 0;
    unsigned exStyle_ = 0;
    bool dragging_ = false;
    bool hover_ = false;
    bool useMark_ = false;
    std::array<draw::ImagePtr, 4> bk_;
    std::array<draw::ImagePtr, 4> thumb_;
    bool tipEnabled_ = false;
    bool tipShowPosition_ = false;
    // Split progress: the segments drawn, bottom or left first (nothing fills them).
    int segmentCount_ = 10;
    std::vector<int> segmentKeys_;
    std::map<int, QImage> segmentBitmaps_;
};

// The creation operation of SLIDEREX: channel images cut from the window's state images at
// Rect, thumb images from the files the record names.
QWidget* CreateSkinSliderEx(const skin::ControlRecord& record, const CreateContext& ctx);

}  // namespace runtime
