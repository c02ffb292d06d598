#pragma once
// The IP address field of a skin: four skin edits of 0 to 255 with the dots between them,
// over the window's artwork. Typing moves on to the next field after three digits or a '.',
// Backspace in an empty field goes back, as the system's address control does.

#include "runtime/controls/skin_control.h"
#include "runtime/draw/image.h"

#include <QWidget>

#include <array>
#include <optional>

namespace runtime {

class CSkinEdit;

class CSkinIPAddress : public SkinControl<QWidget> {
    Q_OBJECT
public:
    explicit CSkinIPAddress(QWidget* parent = nullptr);
    ~CSkinIPAddress() override;

    // Keeps the images that are not none and gives each field its part of them.
    void SetImages(draw::ImagePtr normal, draw::ImagePtr disabled);
    void SetAddress(int a, int b, int c, int d);
    // The four numbers; a blank field reads as 0.
    std::array<int, 4> Address() const;
    QString AddressText() const;  // "192.168.0.1"
    bool IsBlank() const;
    void ClearAddress();

    CSkinEdit* Field(int i) const { return fields_[std::size_t(i)]; }
    // The field rectangles and the dots between them, in the control's coordinates.
    QRect FieldRect(int i) const;
    QRect DotRect(int i) const;  // the dot after field i, 0 to 2

signals:
    void addressChanged();

protected:
    void DrawSkin(const DrawItemRecord& record) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int IndexOf(QObject* field) const;
    void OnEdited(int i);
    void GiveFieldsImages();
    void LayOut();

    std::array<CSkinEdit*, 4> fields_{};
    draw::ImagePtr images_[2];  // normal, disabled
};

QWidget* CreateSkinIPAddress(const skin::ControlRecord& record, const CreateContext& ctx);

}  // namespace runtime
