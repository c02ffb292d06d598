#pragma once
// CToolButton: one button of the controls bar. It keeps its own checked flag (set by SetCheck,
// read by GetCheck), lights up while the mouse is over it, and draws one 24 by 22 frame of its
// three-frame strip: normal at x 0, hot at x 24, pressed or checked at x 48.

#include <QAbstractButton>
#include <QPixmap>
#include <QTimer>

class CToolButton : public QAbstractButton {
    Q_OBJECT
public:
    // The button type it had before it became owner-drawn.
    enum class ButtonType { PushButton, CheckBox, AutoCheckBox, RadioButton, AutoRadioButton };

    static constexpr int kFrameWidth = 24;
    static constexpr int kFrameHeight = 22;

    explicit CToolButton(int id, ButtonType type = ButtonType::AutoCheckBox, QWidget* parent = nullptr);

    int Id() const { return id_; }
    ButtonType InitialType() const { return type_; }
    bool IsCheckType() const { return type_ == ButtonType::CheckBox || type_ == ButtonType::AutoCheckBox; }
    bool IsRadioType() const { return type_ == ButtonType::RadioButton || type_ == ButtonType::AutoRadioButton; }

    void SetCheck(bool checked);
    bool GetCheck() const { return checked_; }
    bool IsHot() const { return hot_; }

    // The 72 by 22 strip; false when it could not be loaded (the button then draws nothing).
    bool LoadStrip(const QString& path);
    void SetStrip(const QPixmap& strip) { strip_ = strip; update(); }
    const QPixmap& Strip() const { return strip_; }

    // The x of the frame to draw now: 0, 24 or 48.
    int FrameX() const;

    QSize sizeHint() const override { return {kFrameWidth, kFrameHeight}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void DropHotWhenMouseGone();

    int id_;
    ButtonType type_;
    bool checked_ = false;
    bool hot_ = false;
    QPixmap strip_;
    QTimer hotCheck_;
};
