#include "runtime/controls/skin_combo.h"

#include "runtime/draw/offscreen_surface.h"

#include <QPaintEvent>

#include "runtime/controls/skin_edit.h"
#include "runtime/draw/stretch.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace runtime {

CSkinComboBox::CSkinComboBox(int comboStyle, QWidget* parent) : QComboBox(parent)
{
    // A style value outside the three is made a simple combo, as the system treats it.
    style_ = (comboStyle == skin::ComboStyle_Dropdown || comboStyle == skin::ComboStyle_DropList)
                 ? comboStyle
                 : skin::ComboStyle_Simple;
    SetWindowClass(this, "ComboBox");
    if (style_ != skin::ComboStyle_DropList) {
        setEditable(true);
        edit_ = new CSkinEdit(this);
        setLineEdit(edit_);
        // Items go in by AddString, sorted or not; typed text is never inserted.
        setInsertPolicy(QComboBox::NoInsert);
    }
}

CSkinComboBox::~CSkinComboBox() = default;

void CSkinComboBox::SetImages(std::array<draw::ImagePtr, 4> images)
{
    for (int i = 0; i < 4; ++i)
        if (images[i])
            images_[i] = std::move(images[i]);
    CutEditPartImages();
    update();
}

void CSkinComboBox::CutEditPartImages()
{
    if (!edit_)
        return;
    // The edit part's look is the combo's, from the edit's top-left to the combo's right edge.
    const QPoint at = edit_->pos();
    const int w = width() - at.x(), h = edit_->height();
    std::array<draw::ImagePtr, 4> cuts;
    for (int i = 0; i < 4; ++i)
        cuts[i] = draw::CutImage(images_[i].get(), at.x(), at.y(), w, h);
    edit_->SetImages(std::move(cuts));
    edit_->SetOwnResizingPoint(TranslatedResizingPoint(this) - at);
}

void CSkinComboBox::SetFont(const QFont& font)
{
    setFont(font);
    if (edit_)
        edit_->SetFont(font);
    update();
}

void CSkinComboBox::SetTextOffsets(int x, int y)
{
    offsetX_ = x;
    offsetY_ = y;
    update();
}

void CSkinComboBox::SetButtonWidth(int pixels)
{
    buttonWidth_ = pixels;
    LayoutEditPart();
    update();
}

void CSkinComboBox::SetTextCase(TextCase textCase)
{
    textCase_ = textCase;
    if (edit_)
        edit_->SetTextCase(textCase);
    for (int i = 0; i < count(); ++i)
        setItemText(i, ApplyTextCase(itemText(i), textCase));
}

int CSkinComboBox::AddString(const QString& text)
{
    const QString item = ApplyTextCase(text, textCase_);
    int at = count();
    if (sorted_) {
        // After every item that does not sort after it, as the system list inserts.
        at = 0;
        while (at < count() && QString::compare(itemText(at), item, Qt::CaseInsensitive) <= 0)
            ++at;
    }
    insertItem(at, item);
    return at;
}

void CSkinComboBox::SetDropListHeight(int pixels) { dropListHeight_ = std::max(0, pixels); }

void CSkinComboBox::showPopup()
{
    // The list is as tall as its designed drop height allows, one row at least.
    if (dropListHeight_ > 0 && count() > 0) {
        const int row = std::max(1, view()->sizeHintForRow(0));
        setMaxVisibleItems(std::max(1, dropListHeight_ / row));
    }
    QComboBox::showPopup();
}

int CSkinComboBox::CurrentImageState() const
{
    if (!hover_)
        return 0;
    return (QGuiApplication::mouseButtons() & Qt::LeftButton) ? 2 : 1;
}

void CSkinComboBox::DrawStateImage(QPainter& p)
{
    const QPoint point = TranslatedResizingPoint(this);
    draw::DrawStretched(&p, width(), height(), images_[CurrentImageState()].get(), point.x(),
                        point.y(), 1, 1);
}

void CSkinComboBox::paintEvent(QPaintEvent* event)
{
    if (style_ == skin::ComboStyle_Simple) {
        QComboBox::paintEvent(event);
        return;
    }
    if (style_ == skin::ComboStyle_Dropdown) {
        // The edit part paints itself above.
        QPainter p(this);
        DrawStateImage(p);
        return;
    }
    draw::OffscreenSurface surface(this, event->rect(), Qt::transparent);
    {
        QPainter& p = surface.painter();
        DrawStateImage(p);
        p.setFont(font());
        p.setPen(QColor(0, 0, 0));
        const QRect textRect = rect().adjusted(offsetX_, offsetY_, -buttonWidth_, -2);
        p.drawText(textRect, Qt::AlignLeft | Qt::AlignTop, currentText());
        if ((focusPolicy() & Qt::TabFocus) && hasFocus()) {
            QStyleOptionFocusRect option;
            option.initFrom(this);
            option.rect = rect().adjusted(1, 1, -buttonWidth_, -2);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &p, this);
        }
    }
}

void CSkinComboBox::LayoutEditPart()
{
    if (!edit_)
        return;
    // QComboBox has just placed the edit part; narrow it when the designed button is wider
    // than the system's.
    const int system = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    if (buttonWidth_ > system && edit_->width() > buttonWidth_ - system)
        edit_->SetWidthReduction(buttonWidth_ - system);
}

void CSkinComboBox::resizeEvent(QResizeEvent* event)
{
    QComboBox::resizeEvent(event);
    LayoutEditPart();
}

void CSkinComboBox::mousePressEvent(QMouseEvent* event)
{
    // The designed button area opens the list of an editable combo too.
    if (edit_ && event->button() == Qt::LeftButton &&
        event->position().x() >= width() - buttonWidth_) {
        showPopup();
        update();
        return;
    }
    QComboBox::mousePressEvent(event);
    update();
}

void CSkinComboBox::mouseReleaseEvent(QMouseEvent* event)
{
    QComboBox::mouseReleaseEvent(event);
    update();
}

void CSkinComboBox::enterEvent(QEnterEvent* event)
{
    hover_ = true;
    update();
    QComboBox::enterEvent(event);
}

void CSkinComboBox::leaveEvent(QEvent* event)
{
    hover_ = false;
    update();
    QComboBox::leaveEvent(event);
}

void CSkinComboBox::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    update();
}

QWidget* CreateSkinComboBox(const skin::ControlRecord& record, const CreateContext& ctx)
{
    if (!ctx.parent)
        return nullptr;
    const auto& r = static_cast<const skin::ComboBoxRecord&>(record);
    auto* combo = new CSkinComboBox(r.ComboStyle, ctx.parent);
    SetControlId(combo, ControlIdOf(r));
    // The closed combo is its designed rectangle; the list drops below it.
    ApplyCommonStyle(combo, r, r.IsTabStop != 0);
    combo->SetDropListHeight(DecimalValue(r.DropListHeight));
    const Qt::ScrollBarPolicy bar = !r.IsVScroll          ? Qt::ScrollBarAlwaysOff
                                    : r.IsDisableNoScroll ? Qt::ScrollBarAlwaysOn
                                                          : Qt::ScrollBarAsNeeded;
    combo->view()->setVerticalScrollBarPolicy(bar);
    combo->SetSorted(r.IsSort != 0);
    combo->SetTextCase(r.IsUpperCase ? TextCase::Upper : r.IsLowerCase ? TextCase::Lower : TextCase::Unchanged);

    combo->SetFont(FontOf(r.FontN));
    combo->SetTextOffsets(DecimalValue(r.HorAlig), DecimalValue(r.VerAlig));
    combo->SetButtonWidth(DecimalValue(r.BtnWidth));
    combo->SetTag(ToQString(r.Tag));
    // Cut at the closed size, which is what the combo shows.
    combo->SetImages(CutStateImages(ctx.images, QRect(combo->pos(), combo->size())));
    return combo;
}

}  // namespace runtime
