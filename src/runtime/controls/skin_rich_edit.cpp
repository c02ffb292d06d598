/*
 * Runs a rich-text box over a skin's artwork, filtering what is entered and, for a password,
 * keeping the real text apart from what is shown. Typed text and, where a filter applies,
 * input-method commits and pasted text go through Filter in InsertTyped, which edits the document
 * and, in a password box, secret_ at the same positions. Text and SetText choose between the two
 * stores by password_. An edit of a password must change both over the same range, or later
 * positions point at the wrong characters.
 */
#include "runtime/controls/skin_rich_edit.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QStyle>
#include <QTextCursor>

namespace runtime {

namespace {

bool IsEnter(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// Text a key types: printable, and not a shortcut.
bool TypesText(const QKeyEvent* event)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        return false;
    const QString text = event->text();
    if (text.isEmpty())
        return false;
    // Keys such as Backspace and Escape carry a control character as their text; one is enough to
    // refuse the key here.
    for (QChar c : text)
        if (c.isNull() || (c.category() == QChar::Other_Control))
            return false;
    return true;
}

}  // namespace

CSkinRichEdit::CSkinRichEdit(QWidget* parent) : SkinControl(parent)
{
    InitSkin("RichEdit20A", 0);
    // Transparent over the window's artwork: no frame, no background of its own.
    setFrameStyle(QFrame::NoFrame);
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    setPalette(palette);
    // Tab moves the focus on, as in a dialog.
    setTabChangesFocus(true);
}

CSkinRichEdit::~CSkinRichEdit() = default;

QChar CSkinRichEdit::EchoCharacter() const
{
    // The style gives a code point; zero, or one above 0xFFFF that would not fit in a single
    // QChar, falls back to '*'. One QChar per character is what keeps shown and real positions
    // equal.
    const int code = style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, this);
    return code > 0 && code <= 0xFFFF ? QChar(char16_t(code)) : QChar(u'*');
}

void CSkinRichEdit::SetPassword(bool on)
{
    if (on == password_)
        return;
    // Text() depends on password_, so the text is read before the flag changes and written back
    // after it; the other order would read the wrong store.
    const QString text = Text();
    password_ = on;
    // The echo characters stand one for one for the text; rich formatting and an undo
    // history of echo characters would break that.
    setAcceptRichText(!on);
    setUndoRedoEnabled(!on);
    SetText(text);
}

void CSkinRichEdit::SetMultiline(bool on)
{
    multiline_ = on;
    if (!on) {
        setLineWrapMode(QTextEdit::NoWrap);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
}

QString CSkinRichEdit::Text() const
{
    return password_ ? secret_ : toPlainText();
}

void CSkinRichEdit::SetText(const QString& text)
{
    if (!password_) {
        setPlainText(text);
        return;
    }
    secret_ = Filter(text);
    ShowSecret();
}

QString CSkinRichEdit::Masked(QString text) const
{
    // One echo character per character; line breaks stay, so positions match the text's.
    const QChar echo = EchoCharacter();
    for (QChar& c : text)
        if (c != u'\n')
            c = echo;
    return text;
}

void CSkinRichEdit::ShowSecret()
{
    setPlainText(Masked(secret_));
    moveCursor(QTextCursor::End);
}

// Works character by character, then changes the case of what is left. With numbersOnly_ on a
// one-line box, "1a\r\n2" gives "12": the letter fails the digit test and the break is dropped.
QString CSkinRichEdit::Filter(const QString& typed) const
{
    QString out;
    out.reserve(typed.size());
    for (int i = 0; i < typed.size(); ++i) {
        QChar c = typed[i];
        if (c == u'\r') {
            // CR LF and a lone CR are one line break.
            if (i + 1 < typed.size() && typed[i + 1] == u'\n')
                continue;
            c = u'\n';
        }
        if (c == u'\n' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator) {
            if (multiline_)
                out += u'\n';
            continue;
        }
        if (numbersOnly_ && !(c >= u'0' && c <= u'9'))
            continue;
        out += c;
    }
    return ApplyTextCase(out, textCase_);
}

void CSkinRichEdit::InsertTyped(const QString& typed)
{
    const QString text = Filter(typed);
    // Input that the filters empty leaves the selection in place instead of deleting it.
    if (text.isEmpty())
        return;
    QTextCursor cursor = textCursor();
    if (!password_) {
        cursor.insertText(text);
        setTextCursor(cursor);
        return;
    }
    // The echo text is as long as secret_, so the document's selection indexes secret_ directly.
    // With "abcd", characters 1 to 3 selected and "X" typed, secret_ becomes "aXd" and the box
    // shows three echo characters. The range has to be read before insertText moves the cursor.
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    secret_.replace(start, end - start, text);
    cursor.insertText(Masked(text));
    setTextCursor(cursor);
}

void CSkinRichEdit::keyPressEvent(QKeyEvent* event)
{
    if (IsEnter(event)) {
        // Without want-return (and always on one line) Enter belongs to the window's default
        // button; Ctrl+Enter still breaks a line of a multi-line box, as in a dialog.
        const bool lineBreak = multiline_ && (wantReturn_ || (event->modifiers() & Qt::ControlModifier));
        if (!lineBreak) {
            // An ignored key event travels on to the parent widget, which is how the window gets
            // the Enter.
            event->ignore();
            return;
        }
        if (isReadOnly())
            return;
        InsertTyped(QStringLiteral("\n"));
        return;
    }
    if (isReadOnly()) {
        QTextEdit::keyPressEvent(event);
        return;
    }
    if (TypesText(event)) {
        InsertTyped(event->text());
        return;
    }
    if (password_) {
        const bool back = event->key() == Qt::Key_Backspace;
        const bool del = event->key() == Qt::Key_Delete;
        if (back || del) {
            QTextCursor cursor = textCursor();
            int start = cursor.selectionStart();
            int end = cursor.selectionEnd();
            // Without a selection the range grows by one character in the key's direction: at
            // position 2 of "abc" Backspace takes 1 to 2 and removes "b". Backspace at the start
            // or Delete at the end leaves it empty, and nothing happens.
            if (start == end) {
                if (back && start > 0)
                    --start;
                else if (del && end < secret_.size())
                    ++end;
            }
            if (start == end)
                return;
            secret_.remove(start, end - start);
            cursor.setPosition(start);
            cursor.setPosition(end, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
            setTextCursor(cursor);
            return;
        }
        // Nothing of a password leaves the box, and its echo characters are not the text.
        if (event->matches(QKeySequence::Cut) || event->matches(QKeySequence::Copy) ||
            event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo))
            return;
        // Ctrl+Backspace and Ctrl+Delete were handled above as one character; a word deletion
        // bound to another key would shorten the echo text without secret_.
        if (event->matches(QKeySequence::DeleteStartOfWord) || event->matches(QKeySequence::DeleteEndOfWord))
            return;
    }
    QTextEdit::keyPressEvent(event);
}

void CSkinRichEdit::inputMethodEvent(QInputMethodEvent* event)
{
    const bool filtered = password_ || numbersOnly_ || textCase_ != TextCase::Unchanged;
    if (!filtered || isReadOnly() || event->commitString().isEmpty()) {
        QTextEdit::inputMethodEvent(event);
        return;
    }
    InsertTyped(event->commitString());
    event->accept();
}

bool CSkinRichEdit::canInsertFromMimeData(const QMimeData* source) const
{
    return source && (source->hasText() || (!password_ && QTextEdit::canInsertFromMimeData(source)));
}

void CSkinRichEdit::insertFromMimeData(const QMimeData* source)
{
    if (!source || isReadOnly())
        return;
    // A one-line box counts as filtered because Filter is what removes line breaks from pasted
    // text.
    const bool filtered = password_ || numbersOnly_ || textCase_ != TextCase::Unchanged || !multiline_;
    if (!filtered) {
        QTextEdit::insertFromMimeData(source);
        return;
    }
    if (source->hasText())
        InsertTyped(source->text());
}

QMimeData* CSkinRichEdit::createMimeDataFromSelection() const
{
    // Copying and dragging take their data from here, so an empty object gives them nothing of the
    // password.
    if (password_)
        return new QMimeData;
    return QTextEdit::createMimeDataFromSelection();
}

QWidget* CreateSkinRichEdit(const skin::ControlRecord& record, const CreateContext& ctx)
{
    if (!ctx.parent)
        return nullptr;
    const auto& r = static_cast<const skin::EditRecord&>(record);
    auto* edit = MakeSkinControl<CSkinRichEdit>(r, ctx, r.IsTabStop != 0);
    edit->setHorizontalScrollBarPolicy(r.IsHScroll ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    edit->setVerticalScrollBarPolicy(r.IsVScroll ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // A multi-line box without horizontal auto-scroll wraps its lines at the edge.
    edit->setLineWrapMode(r.IsAutoHScroll ? QTextEdit::NoWrap : QTextEdit::WidgetWidth);
    // Comes after the scroll bar and wrap settings because a one-line box overrides them.
    edit->SetMultiline(r.IsMultiline != 0);
    edit->SetWantReturn(r.IsWantReturn != 0);
    edit->SetNumbersOnly(r.IsNumber != 0);
    edit->SetTextCase(r.IsUpperCase ? TextCase::Upper : r.IsLowerCase ? TextCase::Lower : TextCase::Unchanged);
    // Set after the digit and case filters, since switching a password on sends the current text
    // through Filter.
    edit->SetPassword(r.IsPassword != 0);
    edit->setReadOnly(r.IsReadOnly != 0);
    return edit;
}

}  // namespace runtime
