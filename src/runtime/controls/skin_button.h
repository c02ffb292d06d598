#pragma once
// Push buttons, check boxes and radio buttons of a skin: a Qt button underneath (clicking,
// checking, keyboard and signals stay Qt's), painted wholly from per-state images, with no
// check mark, no radio dot and no focus rectangle; checked buttons use a second set.

#include "runtime/controls/skin_control.h"
#include "runtime/draw/image.h"

#include <QAbstractButton>
#include <QColor>
#include <QFont>

#include <array>
#include <optional>

namespace runtime {

// The four states of a skin control, in the order the setters take them.
enum ButtonState { kStateN = 0, kStateH = 1, kStateS = 2, kStateD = 3 };

// The state a button shows: disabled D; pressed on it S; pressed and dragged off it H;
// hovered H; otherwise N.
ButtonState ChooseButtonState(bool enabled, bool leftButtonDown, bool pressed, bool hover);

enum class ButtonKind { Push, Check, Radio };

class CSkinButton : public SkinControl<QAbstractButton> {
    Q_OBJECT
public:
    template <class T> using PerState = std::array<T, 4>;
    using Fonts = PerState<std::optional<QFont>>;

    explicit CSkinButton(ButtonKind kind, QWidget* parent = nullptr);
    ~CSkinButton() override;

    ButtonKind kind() const { return kind_; }

    // Per-state setters take N, H, S, D. A font left none keeps that state's font.
    void SetFonts(const Fonts& fonts);
    void SetCheckedFonts(const Fonts& fonts);
    void SetTextColors(const PerState<QColor>& colors);
    void SetCheckedTextColors(const PerState<QColor>& colors);
    void SetTextOffsetsX(const PerState<int>& offsets);
    void SetTextOffsetsY(const PerState<int>& offsets);
    void SetCheckedTextOffsetsX(const PerState<int>& offsets);
    void SetCheckedTextOffsetsY(const PerState<int>& offsets);
    void SetHorAlignModes(const PerState<int>& modes);
    void SetCheckedHorAlignModes(const PerState<int>& modes);
    void SetVerAlignModes(const PerState<int>& modes);
    void SetCheckedVerAlignModes(const PerState<int>& modes);
    // The button owns its images; storing a state's image frees the one it replaces.
    void SetImages(PerState<draw::ImagePtr> images, bool redraw = true);
    void SetCheckedImages(PerState<draw::ImagePtr> images, bool redraw = true);
    void SetToolTip(const QString& text);
    void SetTag(const QString& tag) { tag_ = tag; }
    void SetMultiline(bool on) { multiline_ = on; }
    void SetDefaultPushButton(bool on) { defaultPush_ = on; }

    const Fonts& GetFonts() const { return fonts_[0]; }
    const Fonts& GetCheckedFonts() const { return fonts_[1]; }
    const draw::Image* GetImage(ButtonState s) const { return images_[0][s].get(); }
    const draw::Image* GetCheckedImage(ButtonState s) const { return images_[1][s].get(); }
    QString Tag() const { return tag_; }
    bool IsDefaultPushButton() const { return defaultPush_; }
    bool IsMultiline() const { return multiline_; }

    // The state the button would paint now.
    ButtonState CurrentState() const;

    // Paints the button into the record's painter (its own off-screen surface).
    virtual void DrawButton(const DrawItemRecord& record);

protected:
    void DrawSkin(const DrawItemRecord& record) override { DrawButton(record); }
    bool hitButton(const QPoint& pos) const override { return InShape(this, pos); }
    void keyPressEvent(QKeyEvent* event) override;

private:
    ButtonKind kind_;
    // [0] unchecked, [1] checked
    std::array<Fonts, 2> fonts_;
    std::array<PerState<QColor>, 2> colors_;
    std::array<PerState<int>, 2> offsetsX_{}, offsetsY_{};
    std::array<PerState<int>, 2> horModes_{}, verModes_{};
    std::array<PerState<draw::ImagePtr>, 2> images_;
    bool multiline_ = false;
    bool defaultPush_ = false;
    QString tag_;
};

// Creation operations: the record, the parent skin window, the window's state images.
QWidget* CreateSkinPushButton(const skin::ControlRecord& record, const CreateContext& ctx);
QWidget* CreateSkinCheckBox(const skin::ControlRecord& record, const CreateContext& ctx);
QWidget* CreateSkinRadioButton(const skin::ControlRecord& record, const CreateContext& ctx);

}  // namespace runtime
