/*
 * Records one key chord from the keyboard and paints it as text over the skin image. A press of a
 * modifier starts a half-typed state in typing_ and held_. The next ordinary key ends it by
 * storing the whole chord through SetHotKey, while letting go of every modifier first leaves the
 * field empty. Text reads the same state, so each change to it is followed by a repaint request,
 * and DrawSkin then shows either the modifiers held so far or the stored chord.
 */
#include "runtime/controls/skin_hotkey.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QStringList>

namespace runtime {

namespace {

// The client area lies inside a two-pixel frame.
constexpr int kFrame = 2;

// Qt::Key_unknown counts as a modifier here because it stands for "no key": TextOf then writes no
// key name for an empty field or for a chord still being typed.
bool IsModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_AltGr:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_unknown: return true;
    default: return false;
    }
}

// Masking with these four drops flags such as the keypad one, so a digit from the keypad gives the
// same chord as that digit from the main row.
constexpr Qt::KeyboardModifiers kChordModifiers =
    Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier;

// The modifier a modifier key stands for: platforms differ in whether its own press and
// release already count it.
Qt::KeyboardModifiers ModifierOf(int key)
{
    switch (key) {
    case Qt::Key_Shift: return Qt::ShiftModifier;
    case Qt::Key_Control: return Qt::ControlModifier;
    case Qt::Key_Alt: return Qt::AltModifier;
    case Qt::Key_Meta: return Qt::MetaModifier;
    default: return Qt::NoModifier;
    }
}

}  // namespace

CSkinHotKey::CSkinHotKey(QWidget* parent) : SkinControl(parent)
{
    InitSkin("msctls_hotkey32", 0);
    // Keys have to arrive as plain key events, not as text composed by an input method.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setCursor(Qt::IBeamCursor);
}

CSkinHotKey::~CSkinHotKey() = default;

void CSkinHotKey::SetImages(draw::ImagePtr normal, draw::ImagePtr disabled)
{
    images_[0] = std::move(normal);
    images_[1] = std::move(disabled);
    update();
}

// Clearing typing_ makes the stored chord the one shown, and makes keyReleaseEvent ignore the
// modifiers that are let go afterwards. The signal is sent even when the combination is the same
// as before.
void CSkinHotKey::SetHotKey(QKeyCombination combination)
{
    hotKey_ = combination;
    typing_ = false;
    update();
    emit hotKeyChanged(hotKey_);
}

// The parts keep a fixed order whatever order the keys went down in. Control and Shift with Key_A
// give "Ctrl + Shift + A"; Control with Key_unknown gives "Ctrl + ", because the empty last part
// still gets its separator; Key_unknown alone gives "None".
QString CSkinHotKey::TextOf(Qt::KeyboardModifiers modifiers, int key)
{
    QStringList parts;
    if (modifiers & Qt::ControlModifier)
        parts << QStringLiteral("Ctrl");
    if (modifiers & Qt::ShiftModifier)
        parts << QStringLiteral("Shift");
    if (modifiers & Qt::AltModifier)
        parts << QStringLiteral("Alt");
    if (modifiers & Qt::MetaModifier)
        parts << QStringLiteral("Meta");
    if (!IsModifierKey(key))
        parts << QKeySequence(key).toString(QKeySequence::NativeText);
    else if (parts.isEmpty())
        return QStringLiteral("None");
    else
        parts << QString();  // "Ctrl + " while the key is still to come
    return parts.join(QStringLiteral(" + "));
}

QString CSkinHotKey::Text() const
{
    if (typing_)
        return TextOf(held_, Qt::Key_unknown);
    return TextOf(hotKey_.keyboardModifiers(), hotKey_.key());
}

bool CSkinHotKey::event(QEvent* event)
{
    // Every key but Tab and Shift+Tab belongs to the field, arrows and Enter included.
    if (event->type() == QEvent::ShortcutOverride) {
        // Accepting the override makes Qt deliver the key as an ordinary press instead of firing a
        // shortcut, so a chord the window uses itself can still be recorded.
        event->accept();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Plain Tab and Shift+Tab (which Qt reports as Backtab) go to the base class so that they
        // can move the focus. With Ctrl or Alt held they are recorded like other keys.
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return SkinControl::event(event);
        // The handler is called directly and the event reported as handled, so the base class's
        // own key handling does not see it.
        keyPressEvent(static_cast<QKeyEvent*>(event));
        return true;
    }
    return SkinControl::event(event);
}

void CSkinHotKey::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers() & kChordModifiers;
    if (IsModifierKey(key)) {
        typing_ = true;
        held_ = modifiers | ModifierOf(key);
        update();
        return;
    }
    // Backspace or Delete on their own empty the field.
    if ((key == Qt::Key_Backspace || key == Qt::Key_Delete) && modifiers == Qt::NoModifier) {
        // Only the bare keys do this: Ctrl+Delete falls through and is stored as a chord.
        SetHotKey(QKeyCombination(Qt::Key_unknown));
        return;
    }
    SetHotKey(QKeyCombination(modifiers, Qt::Key(key)));
}

void CSkinHotKey::keyReleaseEvent(QKeyEvent* event)
{
    // After a finished chord typing_ is false, so in Ctrl down, A down, A up, Ctrl up neither
    // release disturbs the stored Ctrl+A.
    if (!typing_)
        return;
    // The released key is taken out by hand, as the event may still count it. With Ctrl and Shift
    // down, letting go of Ctrl leaves Shift and the field shows "Shift + ".
    const Qt::KeyboardModifiers modifiers = event->modifiers() & kChordModifiers & ~ModifierOf(event->key());
    held_ = modifiers;
    // Modifiers let go without a key: the field is empty.
    if (modifiers == Qt::NoModifier) {
        typing_ = false;
        hotKey_ = QKeyCombination(Qt::Key_unknown);
        emit hotKeyChanged(hotKey_);
    }
    update();
}

void CSkinHotKey::focusInEvent(QFocusEvent* event)
{
    // The caret is drawn only while the field has the focus, so a focus change needs a repaint.
    update();
    SkinControl::focusInEvent(event);
}

void CSkinHotKey::focusOutEvent(QFocusEvent* event)
{
    if (typing_) {
        typing_ = false;
        hotKey_ = QKeyCombination(Qt::Key_unknown);
    }
    update();
    SkinControl::focusOutEvent(event);
}

void CSkinHotKey::DrawSkin(const DrawItemRecord& record)
{
    QPainter& p = *record.hDC;
    // The frame and the client area show the same image from its top-left corner, so the
    // client area starts at the image's point (2, 2).
    DrawBackground(p, images_[isEnabled() ? 0 : 1].get());
    const QRect client = rect().adjusted(kFrame, kFrame, -kFrame, -kFrame);
    p.setFont(font());
    p.setPen(isEnabled() ? palette().color(QPalette::Text) : palette().color(QPalette::Disabled, QPalette::Text));
    const QString text = Text();
    const QRect textRect = client.adjusted(1, 0, 0, 0);
    p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    // In a field 20 pixels high the client area is 16 high from y = 2; a 12-pixel font puts the
    // caret at y = 2 + (16 - 12) / 2 = 4. Text starts at x = 3, so 40 pixels of text put the caret
    // at x = 43.
    if (hasFocus()) {
        // The caret after the text.
        const int x = textRect.x() + p.fontMetrics().horizontalAdvance(text);
        const int h = p.fontMetrics().height();
        const int y = client.y() + (client.height() - h) / 2;
        p.fillRect(QRect(x, y, 1, h), p.pen().color());
    }
}

QWidget* CreateSkinHotKey(const skin::ControlRecord& record, const CreateContext& ctx)
{
    auto* field = MakeSkinControl<CSkinHotKey>(record, ctx, false);
    field->SetStretchMode(CrossesResizingPoint(field, record));
    auto cuts = CutAtRect(ctx, record);
    // The field has just two looks: cut 0 serves as the normal image and cut 3 as the disabled
    // one.
    field->SetImages(std::move(cuts[0]), std::move(cuts[3]));
    return field;
}

}  // namespace runtime
