#pragma once
// Combo boxes of a skin in their three styles. A drop-down list paints its image (H while
// hovered, S while the left button is also down), its selected item and its focus rectangle;
// a drop-down paints its image under a CSkinEdit edit part; a simple combo keeps the
// standard painting.

#include "runtime/controls/skin_control.h"
#include "runtime/draw/image.h"

#include <QComboBox>

#include <array>

namespace runtime {

class CSkinEdit;

class CSkinComboBox : public SkinControl<QComboBox> {
    Q_OBJECT
public:
    CSkinComboBox(int comboStyle, QWidget* parent = nullptr);
    ~CSkinComboBox() override;

    int ComboStyle() const { return style_; }
    // Stores the images that are not none (freeing the ones they replace) and cuts the edit
    // part's images out of them.
    void SetImages(std::array<draw::ImagePtr, 4> images);
    void SetFont(const QFont& font);
    void SetTextOffsets(int x, int y);
    void SetButtonWidth(int pixels);
    void SetTag(const QString& tag) { tag_ = tag; }
    void SetSorted(bool on) { sorted_ = on; }
    void SetTextCase(TextCase textCase);
    // Adds an item, in sorted position when the combo sorts (as the system list does).
    int AddString(const QString& text);
    // The list's height when dropped, in pixels.
    void SetDropListHeight(int pixels);

    const draw::Image* Image(int state) const { return images_[state].get(); }
    CSkinEdit* EditPart() const { return edit_; }
    int ButtonWidth() const { return buttonWidth_; }
    // The state image the combo paints now: 0 N, 1 H, 2 S.
    int CurrentImageState() const;

    void showPopup() override;

protected:
    // A simple combo keeps the standard painting; a drop-down paints under its edit part.
    SkinPaintMode PaintModeNow() const override;
    void DrawSkin(const DrawItemRecord& record) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void LayoutEditPart();
    void CutEditPartImages();

    int style_;
    std::array<draw::ImagePtr, 4> images_;
    CSkinEdit* edit_ = nullptr;
    int offsetX_ = 0;
    int offsetY_ = 0;
    int buttonWidth_ = 16;
    int dropListHeight_ = 0;
    bool sorted_ = false;
    TextCase textCase_ = TextCase::Unchanged;
    QString tag_;
};

QWidget* CreateSkinComboBox(const skin::ControlRecord& record, const CreateContext& ctx);

}  // namespace runtime
