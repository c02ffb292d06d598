#pragma once
// The spin of a skin: two arrow halves (left and right, or top and bottom) that step a value,
// each half drawn from the window's artwork in its own state: pressed, hovered or normal.
// Like the system's up-down control it can take the control created just before it as its
// buddy, write its value there and step with the arrow keys.

#include "runtime/controls/skin_control.h"
#include "runtime/draw/image.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <array>

namespace runtime {

class CSkinSpin : public SkinControl<QWidget> {
    Q_OBJECT
public:
    // Which half: none, the first (left or top) or the second (right or bottom).
    enum Part { kNone = 0, kFirst = 1, kSecond = 2 };

    explicit CSkinSpin(bool vertical, QWidget* parent = nullptr);
    ~CSkinSpin() override;

    void SetImages(std::array<draw::ImagePtr, 4> images);  // N, H, S, D
    void SetRange(int lower, int upper);
    void SetStep(int step) { step_ = step; }
    void SetWrap(bool on) { wrap_ = on; }
    void SetArrowKeys(bool on) { arrowKeys_ = on; }
    void SetThousands(bool on) { thousands_ = on; }
    void SetBuddyInt(bool on) { setBuddyInt_ = on; }
    // Takes `buddy` as the field it steps; with `align` 1 (left) or 2 (right) the spin sits
    // inside that edge of the buddy, which gives up the spin's width.
    void SetBuddy(QWidget* buddy, int align);
    void SetValue(int value);

    int Value() const { return value_; }
    int Lower() const { return lower_; }
    int Upper() const { return upper_; }
    bool IsVertical() const { return vertical_; }
    QWidget* Buddy() const { return buddy_; }
    int HoverPart() const { return hover_; }
    int PressedPart() const { return pressed_; }
    // The half under `pos` (kNone outside the control).
    int PartAt(QPoint pos) const;
    QRect PartRect(int part) const;
    // The text the buddy shows for a value.
    QString TextOf(int value) const;

    // One step up (+1) or down (-1), as a click on the second (up/right) or first half does.
    void Step(int direction);

signals:
    void valueChanged(int value);

protected:
    void DrawSkin(const DrawItemRecord& record) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool event(QEvent* event) override;

private:
    void SetHover(int part);
    // The press is over, as with the button's release: no repeat, no pressed half.
    void EndPress();
    // The direction a half steps: the top and the right half count up.
    int DirectionOf(int part) const;
    // With the buddy's integer on, the buddy's text is the value to step from.
    void ReadBuddy();
    void WriteBuddy();

    bool vertical_;
    int hover_ = kNone;
    int pressed_ = kNone;
    int lower_ = 0;
    int upper_ = 100;
    int value_ = 0;
    int step_ = 1;
    bool wrap_ = false;
    bool arrowKeys_ = true;
    bool thousands_ = true;
    bool setBuddyInt_ = false;
    QPointer<QWidget> buddy_;
    QTimer repeat_;
    std::array<draw::ImagePtr, 4> images_;
};

// The control created just before `control` on the same skin window, or null.
QWidget* PreviousSibling(const QWidget* control);

QWidget* CreateSkinSpin(const skin::ControlRecord& record, const CreateContext& ctx);

}  // namespace runtime
