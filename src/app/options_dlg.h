#pragma once
// The Options dialog (163): the editor background colour, taken at once when the user picks
// one; OK and Cancel only close the dialog.

#include "skin/values.h"

#include <QDialog>
#include <functional>

class QLineEdit;
class QPushButton;

class COptionsDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kDialogId = 163;
    static constexpr int kColorTextId = 1061;
    static constexpr int kColorButtonId = 1060;

    // `get` reads the frame's EditorBackColor, `set` stores a new one (and repaints).
    COptionsDlg(std::function<skin::Colour()> get, std::function<void(skin::Colour)> set, QWidget* parent = nullptr);

    // "Red:%d, Green:%d, Blue:%d".
    static QString ColorTextOf(skin::Colour colour);

    QLineEdit* ColorText() const { return text_; }
    QPushButton* ColorButton() const { return button_; }

public slots:
    void OnColor();

private:
    void ShowColor();

    std::function<skin::Colour()> get_;
    std::function<void(skin::Colour)> set_;
    QLineEdit* text_ = nullptr;
    QPushButton* button_ = nullptr;
};
