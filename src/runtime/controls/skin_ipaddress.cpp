/*
 * Builds an address field out of four line edits and keeps them acting as one control. Keys pass
 * through eventFilter first, which moves between fields and refuses characters other than digits;
 * what an edit accepts then reaches OnEdited, which corrects the text and may move the focus on.
 * The fields themselves hold the address, and Address reads it from their text. Field geometry and
 * artwork go together: each field shows the piece of the control's image that lies under it, so
 * both are renewed on a resize.
 */
#include "runtime/controls/skin_ipaddress.h"

#include "runtime/controls/skin_edit.h"

#include <QKeyEvent>
#include <QPainter>

namespace runtime {

namespace {

constexpr int kFrame = 2;  // the client area lies inside a two-pixel frame
constexpr int kMaxField = 255;

// Digits only, at most three, never above 255.
QString Sanitised(const QString& text)
{
    QString digits;
    for (QChar c : text)
        if (c >= '0' && c <= '9' && digits.size() < 3)
            digits += c;
    if (!digits.isEmpty() && digits.toInt() > kMaxField)
        digits = QString::number(kMaxField);
    return digits;
}

}  // namespace

CSkinIPAddress::CSkinIPAddress(QWidget* parent) : SkinControl(parent)
{
    InitSkin("SysIPAddress32", 0);
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        auto* field = new CSkinEdit(this);
        field->setFrame(false);
        field->setAlignment(Qt::AlignCenter);
        field->setMaxLength(3);
        field->installEventFilter(this);
        // textEdited reports only the user's changes, not setText. OnEdited can therefore correct
        // a field without calling itself, and SetAddress does not set off a signal for each field.
        connect(field, &QLineEdit::textEdited, this, [this, i] { OnEdited(int(i)); });
        fields_[i] = field;
    }
    setFocusProxy(fields_[0]);
    LayOut();
}

CSkinIPAddress::~CSkinIPAddress() = default;

// i runs from 0 to 3. In a control 104 wide the client area is 100 wide from x = 2, so each cell
// is 25: field 0 starts at 2, is 21 wide and leaves 4 for its dot, while field 3 starts at 77 and
// takes all 25.
QRect CSkinIPAddress::FieldRect(int i) const
{
    const QRect client = rect().adjusted(kFrame, kFrame, -kFrame, -kFrame);
    // Four equal cells; each field is its cell less the room of a dot on its right.
    const int left = client.x() + int(qint64(client.width()) * i / 4);
    const int right = client.x() + int(qint64(client.width()) * (i + 1) / 4);
    // In narrow cells the dot gives way, taking a quarter of the cell: a cell 12 wide leaves it 3
    // pixels. The last field has no dot.
    const int dot = i < 3 ? std::min(4, std::max(0, (right - left) / 4)) : 0;
    return QRect(left, client.y(), std::max(0, right - left - dot), std::max(0, client.height()));
}

// The gap between a field and its successor, so i must stop at 2. Using x plus width avoids
// QRect::right(), which is one pixel short of the edge.
QRect CSkinIPAddress::DotRect(int i) const
{
    const QRect field = FieldRect(i);
    const QRect next = FieldRect(i + 1);
    return QRect(field.x() + field.width(), field.y(), next.x() - field.x() - field.width(), field.height());
}

void CSkinIPAddress::LayOut()
{
    for (std::size_t i = 0; i < fields_.size(); ++i)
        fields_[i]->setGeometry(FieldRect(int(i)));
}

void CSkinIPAddress::resizeEvent(QResizeEvent* event)
{
    LayOut();
    // The cuts depend on the field rectangles, so they are made again for the new size.
    GiveFieldsImages();
    SkinControl::resizeEvent(event);
}

void CSkinIPAddress::SetImages(draw::ImagePtr normal, draw::ImagePtr disabled)
{
    // A null image leaves the current one in place, so one look can be replaced without the other.
    if (normal)
        images_[0] = std::move(normal);
    if (disabled)
        images_[1] = std::move(disabled);
    GiveFieldsImages();
    update();
}

// Field rectangles serve directly as image coordinates because DrawSkin copies the image
// unstretched from its top-left corner. That way the artwork runs on through the fields without a
// shift. Slots 1 and 2 of the set stay empty.
void CSkinIPAddress::GiveFieldsImages()
{
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const QRect r = FieldRect(int(i));
        std::array<draw::ImagePtr, 4> cuts;
        cuts[0] = draw::CutImage(images_[0].get(), r.x(), r.y(), r.width(), r.height());
        cuts[3] = draw::CutImage(images_[1].get(), r.x(), r.y(), r.width(), r.height());
        fields_[i]->SetImages(std::move(cuts));
    }
}

// Numbers out of range are clamped, so 300 is stored as 255 and -1 as 0. Listeners hear once,
// after all four fields are filled.
void CSkinIPAddress::SetAddress(int a, int b, int c, int d)
{
    const int parts[4] = {a, b, c, d};
    for (std::size_t i = 0; i < fields_.size(); ++i)
        fields_[i]->setText(QString::number(std::clamp(parts[i], 0, kMaxField)));
    emit addressChanged();
}

std::array<int, 4> CSkinIPAddress::Address() const
{
    std::array<int, 4> out{};
    for (std::size_t i = 0; i < fields_.size(); ++i)
        out[i] = std::clamp(fields_[i]->text().toInt(), 0, kMaxField);
    return out;
}

QString CSkinIPAddress::AddressText() const
{
    const auto a = Address();
    return QStringLiteral("%1.%2.%3.%4").arg(a[0]).arg(a[1]).arg(a[2]).arg(a[3]);
}

bool CSkinIPAddress::IsBlank() const
{
    for (const CSkinEdit* field : fields_)
        if (!field->text().isEmpty())
            return false;
    return true;
}

void CSkinIPAddress::ClearAddress()
{
    for (CSkinEdit* field : fields_)
        field->clear();
    emit addressChanged();
}

// Returns -1 for an object that is not one of the fields, which eventFilter takes as a sign to
// leave the event to the base class.
int CSkinIPAddress::IndexOf(QObject* field) const
{
    for (std::size_t i = 0; i < fields_.size(); ++i)
        if (fields_[i] == field)
            return int(i);
    return -1;
}

// Runs after each change the user makes, pasted text included, which does not go through the
// character check in eventFilter: a pasted "a12" ends up as "12".
void CSkinIPAddress::OnEdited(int i)
{
    CSkinEdit* field = fields_[std::size_t(i)];
    const QString typed = field->text();
    const QString clean = Sanitised(typed);
    if (clean != typed) {
        // setText moves the cursor to the end, so its place is remembered first and limited to the
        // shorter text.
        const int cursor = std::min<int>(field->cursorPosition(), int(clean.size()));
        field->setText(clean);
        field->setCursorPosition(cursor);
    }
    // The third digit completes the field: on to the next one.
    if (clean.size() == 3 && field->cursorPosition() == 3 && i < 3) {
        fields_[std::size_t(i + 1)]->setFocus(Qt::TabFocusReason);
        fields_[std::size_t(i + 1)]->selectAll();
    }
    emit addressChanged();
}

// Returning true swallows the key before the field sees it; a break lets the field handle it as
// usual.
bool CSkinIPAddress::eventFilter(QObject* watched, QEvent* event)
{
    const int i = IndexOf(watched);
    if (i < 0 || event->type() != QEvent::KeyPress)
        return SkinControl::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    CSkinEdit* field = fields_[std::size_t(i)];
    auto focusField = [&](int j, bool atEnd) {
        CSkinEdit* to = fields_[std::size_t(j)];
        to->setFocus(Qt::TabFocusReason);
        // A line edit selects its text when it gets the focus with the Tab reason. That selection
        // has to go before the cursor is placed, or the next digit would replace the number.
        to->deselect();
        to->setCursorPosition(atEnd ? int(to->text().size()) : 0);
    };
    switch (key->key()) {
    case Qt::Key_Period:
    case Qt::Key_Space:
        // '.' moves on from a field that holds a number; nothing else but digits is typed.
        if (i < 3 && !field->text().isEmpty()) {
            fields_[std::size_t(i + 1)]->setFocus(Qt::TabFocusReason);
            fields_[std::size_t(i + 1)]->selectAll();
        }
        // Swallowed even when there is nowhere to go, so neither key puts a character into a
        // field.
        return true;
    case Qt::Key_Backspace:
        // Only the focus moves: the cursor lands behind the previous number, and it takes another
        // Backspace to delete a digit there.
        if (i > 0 && field->text().isEmpty()) {
            focusField(i - 1, true);
            return true;
        }
        break;
    case Qt::Key_Left:
        // The arrows leave a field only from its outer edge, with nothing selected and no modifier
        // held; otherwise they move or select inside it.
        if (i > 0 && field->cursorPosition() == 0 && !field->hasSelectedText() && key->modifiers() == Qt::NoModifier) {
            focusField(i - 1, true);
            return true;
        }
        break;
    case Qt::Key_Right:
        if (i < 3 && field->cursorPosition() == field->text().size() && !field->hasSelectedText() &&
            key->modifiers() == Qt::NoModifier) {
            focusField(i + 1, false);
            return true;
        }
        break;
    default: {
        const QString text = key->text();
        // Letters and signs are refused outright; editing keys (no text) pass.
        if (!text.isEmpty() && text[0].isPrint() && !(text[0] >= '0' && text[0] <= '9') &&
            !(key->modifiers() & Qt::ControlModifier))
            return true;
        break;
    }
    }
    return SkinControl::eventFilter(watched, event);
}

void CSkinIPAddress::DrawSkin(const DrawItemRecord& record)
{
    QPainter& p = *record.hDC;
    // The frame shows the image from its point (0, 0) and the client area from (2, 2): one
    // copy of the whole image from its top-left corner. It is never stretched.
    draw::DrawImagePart(&p, 0, 0, width(), height(), images_[isEnabled() ? 0 : 1].get(), 0, 0);
    p.setFont(font());
    p.setPen(isEnabled() ? palette().color(QPalette::Text) : palette().color(QPalette::Disabled, QPalette::Text));
    // The dots lie in the gaps between the fields, so the child edits do not cover them.
    for (int i = 0; i < 3; ++i)
        p.drawText(DotRect(i), Qt::AlignCenter | Qt::TextSingleLine, QStringLiteral("."));
}

QWidget* CreateSkinIPAddress(const skin::ControlRecord& record, const CreateContext& ctx)
{
    auto* address = MakeSkinControl<CSkinIPAddress>(record, ctx, false);
    // The fields take the focus as the control does.
    for (int i = 0; i < 4; ++i)
        address->Field(i)->setFocusPolicy(address->focusPolicy());
    // DrawSkin copies the image at its own size, and the fields' cuts rely on that.
    address->SetStretchMode(false);
    auto cuts = CutAtRect(ctx, record);
    // Cut 0 becomes the normal image and cut 3 the disabled one, the same slots GiveFieldsImages
    // fills for the fields.
    address->SetImages(std::move(cuts[0]), std::move(cuts[3]));
    return address;
}

}  // namespace runtime
