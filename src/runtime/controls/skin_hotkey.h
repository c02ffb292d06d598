#pragma once
// The hot key field of a skin: it takes the next key combination typed into it and shows it
// as the system writes one ("Ctrl + Shift + A", "None" when empty), over the window's artwork.

#include "runtime/controls/skin_control.h"
#include "runtime/draw/image.h"

#include <QKeyCombination>
#include <QWidget>

namespace runtime {

class CSkinHotKey : public SkinControl<QWidget> {
    Q_OBJECT
public:
    explicit CSkinHotKey(QWidget* parent = nullptr);
    ~CSkinHotKey() override;

    void SetImages(draw::ImagePtr normal, draw::ImagePtr disabled);
    // The combination, Qt::Key_unknown when there is none.
    QKeyCombination HotKey() const { return hotKey_; }
    void SetHotKey(QKeyCombination combination);
    // What the field shows: the combination, or the modifiers held while one is being typed.
    QString Text() const;

    // "Ctrl + Shift + A"; "None" for no key and no modifier.
    static QString TextOf(Qt::KeyboardModifiers modifiers, int key);

signals:
    void hotKeyChanged(QKeyCombination combination);

protected:
    void DrawSkin(const DrawItemRecord& record) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    draw::ImagePtr images_[2];  // normal, disabled
    QKeyCombination hotKey_{Qt::Key_unknown};
    Qt::KeyboardModifiers held_;  // while typing a combination
    bool typing_ = false;
};

QWidget* CreateSkinHotKey(const skin::ControlRecord& record, const CreateContext& ctx);

}  // namespace runtime
