#pragma once
// The rich edit box of a skin: a rich-text edit lying transparent over the window's artwork.
// The record's style flags that a rich edit has are applied; its font, alignment, offsets,
// reading order and tag are not (the skin leaves them to the application).

#include "runtime/controls/skin_control.h"

#include <QTextEdit>

namespace runtime {

class CSkinRichEdit : public SkinControl<QTextEdit> {
    Q_OBJECT
public:
    explicit CSkinRichEdit(QWidget* parent = nullptr);
    ~CSkinRichEdit() override;

    // Password boxes show one echo character per character and keep the text itself here.
    void SetPassword(bool on);
    bool IsPassword() const { return password_; }
    void SetNumbersOnly(bool on) { numbersOnly_ = on; }
    void SetTextCase(TextCase textCase) { textCase_ = textCase; }
    void SetWantReturn(bool on) { wantReturn_ = on; }
    void SetMultiline(bool on);
    bool IsMultiline() const { return multiline_; }

    // The text as typed (a password box's real text, not its echo characters).
    QString Text() const;
    void SetText(const QString& text);
    // The character a password box shows, as the platform's line edits show it.
    QChar EchoCharacter() const;

protected:
    SkinPaintMode PaintModeNow() const override { return SkinPaintMode::Standard; }
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    QMimeData* createMimeDataFromSelection() const override;

private:
    // What typing or pasting `typed` inserts, after the case, digit and line filters.
    QString Filter(const QString& typed) const;
    // Inserts filtered text at the cursor, replacing the selection.
    void InsertTyped(const QString& typed);
    QString Masked(QString text) const;
    void ShowSecret();

    bool password_ = false;
    bool numbersOnly_ = false;
    bool wantReturn_ = false;
    bool multiline_ = false;
    TextCase textCase_ = TextCase::Unchanged;
    QString secret_;  // a password box's text
};

QWidget* CreateSkinRichEdit(const skin::ControlRecord& record, const CreateContext& ctx);

}  // namespace runtime
