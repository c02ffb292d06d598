#include "runtime/controls/skin_combo.h"

#include "runtime/controls/skin_edit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFocusRect>

namespace runtime {

CSkinComboBox::CSkinComboBox(int comboStyle, QWidget* parent) : SkinControl(parent)
{
    // A style value outside the three is made a simple combo, as the system treats it.
    style_ = (comboStyle == skin::ComboStyle_Dropdown || comboStyle == skin::ComboStyle_DropList)
                 ? comboStyle
                 : skin::ComboStyle_Simple;
    InitSkin("ComboBox", kSkinHover);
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
    edit_->SetOwnResizingPoint(ResizingPoint() - at);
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
    if (!IsHovered())
        return 0;
    return (QGuiApplication::mouseButtons() & Qt::LeftButton) ? 2 : 1;
}

SkinPaintMode CSkinComboBox::PaintModeNow() const
{
    switch (style_) {
    case skin::ComboStyle_Simple: return SkinPaintMode::Standard;
    case skin::ComboStyle_Dropdown: return SkinPaintMode::Direct;  // the edit part paints above
    default: return SkinPaintMode::Surface;
    }
}

void CSkinComboBox::DrawSkin(const DrawItemRecord& record)
{
    QPainter& p = *record.hDC;
    DrawBackground(p, images_[CurrentImageState()].get());
    if (style_ != skin::ComboStyle_DropList)
        return;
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
    // The designed button area opens the list of an editable combo too. The press goes to
    // Qt as one on its own arrow, so that the list stays open when the button comes up (a
    // list opened by hand took that release for a click beside it and closed at once).
    if (edit_ && event->button() == Qt::LeftButton &&
        event->position().x() >= width() - buttonWidth_) {
        QStyleOptionComboBox option;
        initStyleOption(&option);
        const QRect arrow = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this);
        if (arrow.isValid()) {
            const QPointF at = arrow.center();
            QMouseEvent onArrow(event->type(), at, mapToGlobal(at), event->button(), event->buttons(),
                                event->modifiers(), event->pointingDevice());
            QComboBox::mousePressEvent(&onArrow);
            event->setAccepted(onArrow.isAccepted());
            return;
        }
        showPopup();
        return;
    }
    QComboBox::mousePressEvent(event);
}

QWidget* CreateSkinComboBox(const skin::ControlRecord& record, const CreateContext& ctx)
{
    const auto& r = static_cast<const skin::ComboBoxRecord&>(record);
    // The closed combo is its designed rectangle; the list drops below it.
    auto* combo = MakeSkinControl<CSkinComboBox>(r, ctx, r.IsTabStop != 0, r.ComboStyle);
    combo->SetDropListHeight(skin::ParseInt(r.DropListHeight));
    const Qt::ScrollBarPolicy bar = !r.IsVScroll          ? Qt::ScrollBarAlwaysOff
                                    : r.IsDisableNoScroll ? Qt::ScrollBarAlwaysOn
                                                          : Qt::ScrollBarAsNeeded;
    combo->view()->setVerticalScrollBarPolicy(bar);
    combo->SetSorted(r.IsSort != 0);
    combo->SetTextCase(r.IsUpperCase ? TextCase::Upper : r.IsLowerCase ? TextCase::Lower : TextCase::Unchanged);

    combo->SetFont(platform::FontFromLogFont(r.FontN));
    combo->SetTextOffsets(skin::ParseInt(r.HorAlig), skin::ParseInt(r.VerAlig));
    combo->SetButtonWidth(skin::ParseInt(r.BtnWidth));
    combo->SetTag(platform::ToQString(r.Tag));
    // Cut at the closed size, which is what the combo shows.
    combo->SetImages(CutStateImages(ctx.images, QRect(combo->pos(), combo->size())));
    return combo;
}

}  // namespace runtime
