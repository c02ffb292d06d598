/*
 * Builds the single-line and multi-line edit boxes of a skin from an edit record and adds letter
 * case conversion, text offsets and alignment to the Qt classes. CreateSkinEdit picks the class,
 * MakeEdit applies the settings both share, and a Shape function sets what only one class has.
 * Painting stays with Qt, so the offsets work through margins and not through drawing code. Case
 * conversion rewrites the text after an edit and puts the cursor back, and each class needs its
 * own way to keep that from triggering itself again.
 */
#include "runtime/controls/skin_edit.h"

#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QScrollBar>

namespace runtime {

// ---- CSkinEdit ----

CSkinEdit::CSkinEdit(QWidget* parent) : SkinEditBase(parent)
{
    // No behaviour bits: the edit keeps no hover or pressed flag, sends no mouse reports and
    // leaves mouse tracking as Qt set it.
    InitSkin("Edit", 0);
    // textEdited fires for the user's edits but not for setText(), so the setText() in
    // OnTextEdited cannot call it again.
    connect(this, &QLineEdit::textEdited, this, &CSkinEdit::OnTextEdited);
}

CSkinEdit::~CSkinEdit() = default;

// The side is chosen from the alignment at the time of the call; a later setAlignment() does not
// move the margin.
void CSkinEdit::SetTextOffsets(int x, int y)
{
    state_.offsetX = x;
    state_.offsetY = y;
    if (alignment() & Qt::AlignRight)
        setTextMargins(0, 0, x, 0);
    else
        setTextMargins(x, 0, 0, 0);
}

void CSkinEdit::SetOwnResizingPoint(QPoint point)
{
    state_.useParentResizingPoint = false;
    state_.ownResizingPoint = point;
}

// The pixels come off the present width, so calls add up: 100 wide less 16 gives 84, and a second
// call with 16 gives 68.
void CSkinEdit::SetWidthReduction(int pixels)
{
    state_.widthReduction = pixels;
    resize(width() - pixels, height());
}

void CSkinEdit::SetTextCase(TextCase textCase)
{
    textCase_ = textCase;
    if (textCase != TextCase::Unchanged)
        setText(ApplyTextCase(text(), textCase));
}

QPoint CSkinEdit::ResizingPoint() const
{
    return state_.useParentResizingPoint ? SkinControl::ResizingPoint() : state_.ownResizingPoint;
}

void CSkinEdit::OnTextEdited(const QString& typed)
{
    const QString converted = ApplyTextCase(typed, textCase_);
    if (converted == typed)
        return;
    // setText() moves the cursor to the end, so the position is taken first. Without this, typing
    // in the middle of a word would jump to its end after each converted letter.
    const int cursor = cursorPosition();
    setText(converted);
    setCursorPosition(cursor);
}

// ---- CSkinMultiLineEdit ----

CSkinMultiLineEdit::CSkinMultiLineEdit(QWidget* parent) : SkinEditBase(parent)
{
    InitSkin("Edit", 0);
    // Tab moves the focus on, as in a dialog.
    setTabChangesFocus(true);
    // Unlike textEdited, textChanged also fires for text set by the program, so such text is
    // converted too.
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (textCase_ == TextCase::Unchanged)
            return;
        const QString text = toPlainText();
        const QString converted = ApplyTextCase(text, textCase_);
        if (converted == text)
            return;
        QTextCursor cursor = textCursor();
        const int position = cursor.position();
        // setPlainText() would emit textChanged again from inside this handler; the blocker holds
        // the edit's signals until the lambda ends.
        QSignalBlocker block(this);
        setPlainText(converted);
        cursor = textCursor();
        // The document was replaced, so the position is set on a fresh cursor and held within the
        // converted text's length.
        cursor.setPosition(std::min<int>(position, int(converted.size())));
        setTextCursor(cursor);
    });
}

CSkinMultiLineEdit::~CSkinMultiLineEdit() = default;

void CSkinMultiLineEdit::SetTextOffsets(int x, int y)
{
    state_.offsetX = x;
    state_.offsetY = y;
    UpdateMargins();
}

void CSkinMultiLineEdit::SetRightAligned(bool on)
{
    rightAligned_ = on;
    UpdateMargins();
}

// Computed from both the offsets and the alignment flag, so their setters may be called in either
// order. Offsets (4, 2) give margins 4, 2, 0, 0 from the left, or 0, 2, 4, 0 when right-aligned.
void CSkinMultiLineEdit::UpdateMargins()
{
    // The formatting rectangle: left (or right, for right-aligned text) and top moved in.
    setViewportMargins(rightAligned_ ? 0 : state_.offsetX, state_.offsetY,
                       rightAligned_ ? state_.offsetX : 0, 0);
}

void CSkinMultiLineEdit::keyPressEvent(QKeyEvent* event)
{
    // Without want-return, Enter belongs to the window (its default button).
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !wantReturn_ && !(event->modifiers() & Qt::ControlModifier)) {
        // An ignored key event goes on to the parent widget. Ctrl+Enter does not come here and
        // reaches the Qt class even without want-return.
        event->ignore();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

// ---- creation ----

namespace {

// Upper case wins when the record sets both flags.
TextCase CaseOf(int upper, int lower)
{
    return upper ? TextCase::Upper : lower ? TextCase::Lower : TextCase::Unchanged;
}

Qt::Alignment EditAlignment(int mode)
{
    switch (mode) {
    case skin::EditTextAlign_Centered: return Qt::AlignHCenter;
    case skin::EditTextAlign_Right: return Qt::AlignRight;
    default: return Qt::AlignLeft;
    }
}

// Makes an edit of class E with what both edit classes take from the record alike; `shape`
// sets what only E has, before the offsets, which depend on the alignment.
template <class E, class Shape>
QWidget* MakeEdit(const skin::EditRecord& r, const CreateContext& ctx, Shape shape)
{
    auto* edit = MakeSkinControl<E>(r, ctx, r.IsTabStop != 0);
    edit->setReadOnly(r.IsReadOnly != 0);
    edit->SetTextCase(CaseOf(r.IsUpperCase, r.IsLowerCase));
    shape(*edit);
    edit->SetFont(platform::FontFromLogFont(r.FontN));
    // For a right-aligned single-line edit, an x of 6 must become a right margin of 6. Run before
    // shape, this would see the default alignment and set a left margin instead.
    edit->SetTextOffsets(skin::ParseInt(r.HorAlig), skin::ParseInt(r.VerAlig));
    edit->SetImages(CutAtRect(ctx, r));
    edit->SetTag(platform::ToQString(r.Tag));
    return edit;
}

void ShapeSingleLine(CSkinEdit& edit, const skin::EditRecord& r)
{
    edit.setAlignment(EditAlignment(r.HorAligMode) | Qt::AlignVCenter);
    if (r.IsPassword)
        edit.setEchoMode(QLineEdit::Password);
    // The pattern also accepts an empty field. The validator restricts typing, not setText(), and
    // is deleted with the edit, its parent.
    if (r.IsNumber)
        edit.setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), &edit));
}

void ShapeMultiLine(CSkinMultiLineEdit& edit, const skin::EditRecord& r)
{
    edit.setHorizontalScrollBarPolicy(r.IsHScroll ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    edit.setVerticalScrollBarPolicy(r.IsVScroll ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // A multi-line edit without horizontal auto-scroll wraps its lines at the edge.
    edit.setLineWrapMode(r.IsAutoHScroll ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    edit.SetWantReturn(r.IsWantReturn != 0);
    const Qt::Alignment align = EditAlignment(r.HorAligMode);
    if (align != Qt::AlignLeft) {
        // defaultTextOption() returns a copy, so the change takes effect only once it is set back
        // on the document.
        QTextOption option = edit.document()->defaultTextOption();
        option.setAlignment(align);
        edit.document()->setDefaultTextOption(option);
    }
    // Centred text counts as not right-aligned, so its x offset goes to the left margin.
    edit.SetRightAligned(align == Qt::AlignRight);
}

}  // namespace

// The cast is unchecked: the caller must pass a record that really is an EditRecord.
QWidget* CreateSkinEdit(const skin::ControlRecord& record, const CreateContext& ctx)
{
    const auto& r = static_cast<const skin::EditRecord&>(record);
    if (r.IsMultiline)
        return MakeEdit<CSkinMultiLineEdit>(r, ctx, [&](CSkinMultiLineEdit& e) { ShapeMultiLine(e, r); });
    return MakeEdit<CSkinEdit>(r, ctx, [&](CSkinEdit& e) { ShapeSingleLine(e, r); });
}

}  // namespace runtime
