#pragma once
// Edit boxes of a skin. The edit keeps the standard edit background, as on every system
// this runs on, so the skin's part is the record's style, font, text offsets
// and alignment; the state images are kept for the controls that reuse the edit (the combo
// box's edit part, the IP address fields).

#include "runtime/controls/skin_control.h"
#include "runtime/draw/image.h"

#include <QColor>
#include <QFont>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <array>

namespace runtime {

// What both edit classes keep.
struct SkinEditState {
    QColor textColor = QColor(0, 0, 0);
    QColor backColor = QColor(255, 255, 255);
    int offsetX = 0;
    int offsetY = 0;
    std::array<draw::ImagePtr, 4> images;  // N, H, S, D
    int widthReduction = 0;
    bool useParentResizingPoint = true;
    QPoint ownResizingPoint{-1, -1};
    QString tag;
};

// What both edit classes share: the state, its setters, and the standard painting.
template <class QtEdit>
class SkinEditBase : public SkinControl<QtEdit> {
public:
    using SkinControl<QtEdit>::SkinControl;

    void SetFont(const QFont& font)
    {
        this->setFont(font);
        this->update();
    }
    void SetImages(std::array<draw::ImagePtr, 4> images)
    {
        state_.images = std::move(images);
        this->update();
    }
    void SetTag(const QString& tag) { state_.tag = tag; }
    const SkinEditState& State() const { return state_; }

protected:
    SkinPaintMode PaintModeNow() const override { return SkinPaintMode::Standard; }

    SkinEditState state_;
};

// A single-line edit.
class CSkinEdit : public SkinEditBase<QLineEdit> {
    Q_OBJECT
public:
    explicit CSkinEdit(QWidget* parent = nullptr);
    ~CSkinEdit() override;

    // Single-line: the left margin is x, or the right margin when the text is right-aligned;
    // y is kept but not used.
    void SetTextOffsets(int x, int y);
    void SetOwnResizingPoint(QPoint point);
    // Narrows the edit to its client width less `pixels`, keeping its height and position.
    void SetWidthReduction(int pixels);
    void SetTextCase(TextCase textCase);

    // The resizing point the edit stretches its images around, in its own coordinates.
    QPoint ResizingPoint() const override;

private:
    void OnTextEdited(const QString& text);

    TextCase textCase_ = TextCase::Unchanged;
};

// A multi-line edit: the same record, the formatting rectangle moved by the offsets.
class CSkinMultiLineEdit : public SkinEditBase<QPlainTextEdit> {
    Q_OBJECT
public:
    explicit CSkinMultiLineEdit(QWidget* parent = nullptr);
    ~CSkinMultiLineEdit() override;

    void SetTextOffsets(int x, int y);
    void SetWantReturn(bool on) { wantReturn_ = on; }
    void SetRightAligned(bool on);
    void SetTextCase(TextCase textCase) { textCase_ = textCase; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void UpdateMargins();

    bool wantReturn_ = false;
    bool rightAligned_ = false;
    TextCase textCase_ = TextCase::Unchanged;
};

QWidget* CreateSkinEdit(const skin::ControlRecord& record, const CreateContext& ctx);

}  // namespace runtime
