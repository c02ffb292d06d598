/*
 * Builds push, check and radio buttons from skin records and paints them from tables indexed by
 * checked set and state. Each creation function runs the shared builder, which fills the unchecked
 * tables and, for checkable kinds, the checked ones; the checked images are then loaded
 * separately. At paint time the state is worked out afresh from the enabled flag, mouse and hover,
 * and it picks image, font, colour and text placement together. Radio buttons also join a button
 * group, whose order of joining drives the arrow keys.
 */
#include "runtime/controls/skin_button.h"

#include "runtime/draw/mask.h"
#include "runtime/draw/skin_text.h"

#include <QButtonGroup>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>

namespace runtime {

// The order of the tests sets the priority: a button disabled while held down shows D, and a
// pressed flag without the left button down falls through to the hover test.
ButtonState ChooseButtonState(bool enabled, bool leftButtonDown, bool pressed, bool hover)
{
    if (!enabled)
        return kStateD;
    if (leftButtonDown && pressed)
        return hover ? kStateS : kStateH;
    return hover ? kStateH : kStateN;
}

CSkinButton::CSkinButton(ButtonKind kind, QWidget* parent) : SkinControl(parent), kind_(kind)
{
    InitSkin("Button", kSkinHover | kSkinPress | kSkinReportMouse);
    SetDrawItemType(ODT_BUTTON);
    // A default QColor is invalid, so both sets start as real black until a colour setter runs.
    for (auto& set : colors_)
        set.fill(QColor(0, 0, 0));
    // A push button stays uncheckable, so painting keeps to set 0 for it.
    setCheckable(kind != ButtonKind::Push);
}

CSkinButton::~CSkinButton() = default;

void CSkinButton::SetFonts(const Fonts& fonts)
{
    // An empty entry is skipped, so a caller can change one state's font and leave the other three
    // alone.
    for (int i = 0; i < 4; ++i)
        if (fonts[i])
            fonts_[0][i] = fonts[i];
}

void CSkinButton::SetCheckedFonts(const Fonts& fonts)
{
    for (int i = 0; i < 4; ++i)
        if (fonts[i])
            fonts_[1][i] = fonts[i];
}

// These setters replace all four states at once and request no repaint; a caller changing a button
// already on screen must call update() itself.
void CSkinButton::SetTextColors(const PerState<QColor>& c) { colors_[0] = c; }
void CSkinButton::SetCheckedTextColors(const PerState<QColor>& c) { colors_[1] = c; }
void CSkinButton::SetTextOffsetsX(const PerState<int>& o) { offsetsX_[0] = o; }
void CSkinButton::SetTextOffsetsY(const PerState<int>& o) { offsetsY_[0] = o; }
void CSkinButton::SetCheckedTextOffsetsX(const PerState<int>& o) { offsetsX_[1] = o; }
void CSkinButton::SetCheckedTextOffsetsY(const PerState<int>& o) { offsetsY_[1] = o; }
void CSkinButton::SetHorAlignModes(const PerState<int>& m) { horModes_[0] = m; }
void CSkinButton::SetCheckedHorAlignModes(const PerState<int>& m) { horModes_[1] = m; }
void CSkinButton::SetVerAlignModes(const PerState<int>& m) { verModes_[0] = m; }
void CSkinButton::SetCheckedVerAlignModes(const PerState<int>& m) { verModes_[1] = m; }

void CSkinButton::SetImages(PerState<draw::ImagePtr> images, bool redraw)
{
    // The whole array is replaced, so unlike with the fonts, an empty entry clears that state's
    // image.
    images_[0] = std::move(images);
    if (redraw)
        update();
}

void CSkinButton::SetCheckedImages(PerState<draw::ImagePtr> images, bool redraw)
{
    images_[1] = std::move(images);
    if (redraw)
        update();
}

void CSkinButton::SetToolTip(const QString& text) { setToolTip(text); }

ButtonState CSkinButton::CurrentState() const
{
    // The mouse state is read at the moment of the call and nothing is cached, so a repaint is
    // needed for a change of state to show.
    const bool leftDown = QGuiApplication::mouseButtons() & Qt::LeftButton;
    return ChooseButtonState(isEnabled(), leftDown, IsPressed(), IsHovered());
}

void CSkinButton::DrawButton(const DrawItemRecord& record)
{
    QPainter* p = record.hDC;
    if (!p)
        return;
    // Only the check state 1 counts as checked; the checked set covers images and text.
    const int set = (isCheckable() && isChecked()) ? 1 : 0;
    // One state value serves the image and the text, so the two cannot disagree within a paint.
    const ButtonState s = CurrentState();
    const QRect client = record.rcItem;
    DrawBackground(*p, images_[set][s].get());

    // Save and restore keep the font and pen set here from leaking into later use of the record's
    // painter.
    p->save();
    // A state that never got a font falls back to the widget's own.
    p->setFont(fonts_[set][s] ? *fonts_[set][s] : font());
    p->setPen(colors_[set][s]);
    draw::LayoutSkinText(p, client, text(), multiline_, horModes_[set][s], offsetsX_[set][s],
                         verModes_[set][s], offsetsY_[set][s], draw::SkinTextKind::Button);
    p->restore();
}

void CSkinButton::keyPressEvent(QKeyEvent* event)
{
    // In a radio group the arrows go round the group in creation order, as in a dialog:
    // down and right to the next radio, up and left to the previous, wrapping at the ends,
    // checking the one they reach. Qt's own choice goes by screen position and stops at the
    // last button.
    const int key = event->key();
    const bool arrow = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
    // Arrows held with Shift, Ctrl or Alt go to Qt; the keypad flag is masked out because arrow
    // keys can carry it by themselves.
    if (kind_ != ButtonKind::Radio || !group() || !arrow || (event->modifiers() & ~Qt::KeypadModifier)) {
        QAbstractButton::keyPressEvent(event);
        return;
    }
    // Accepted before the search, so the key is consumed even when no other radio can take it.
    event->accept();
    const QList<QAbstractButton*> buttons = group()->buttons();
    const qsizetype count = buttons.size(), at = buttons.indexOf(this);
    // Stepping back is adding count - 1, which keeps the remainder from going negative. With 4
    // buttons, Up on index 0 visits 3, then 6 % 4 = 2, then 9 % 4 = 1.
    const qsizetype step = (key == Qt::Key_Down || key == Qt::Key_Right) ? 1 : count - 1;
    for (qsizetype i = 1; i < count; ++i) {
        QAbstractButton* next = buttons[(at + step * i) % count];
        // Disabled and hidden radios are passed over; the loop ends before it comes back to this
        // button.
        if (next->isEnabled() && next->isVisibleTo(window())) {
            next->setFocus(Qt::OtherFocusReason);
            // click() rather than setChecked(), so the clicked signal fires as it does for the
            // mouse.
            next->click();
            return;
        }
    }
}

// ---- creation ----

namespace {

using skin::ButtonRecordBase;

// The radio group a new radio button joins: a radio with IsGroup starts one, every other
// joins the group of the last radio made on the same window (the first radio starts one).
// A group belongs to the radio that started it; all of them go with their window.
QButtonGroup* RadioGroupFor(CSkinButton* radio, bool startsGroup)
{
    QWidget* parent = radio->parentWidget();
    if (!startsGroup && parent) {
        const QObjectList& siblings = parent->children();
        // Children are normally listed in creation order, so walking backwards meets the newest
        // radio first. If A and C start groups, made in the order A, B, C, D, then B joins A's
        // group and D joins C's. The new radio is itself already a child, hence the test against
        // it.
        for (auto it = siblings.crbegin(); it != siblings.crend(); ++it) {
            auto* other = qobject_cast<CSkinButton*>(*it);
            if (other && other != radio && other->kind() == ButtonKind::Radio && other->group())
                return other->group();
        }
    }
    // Deleting the starting radio deletes the group, and the remaining radios then have none,
    // which sends their arrow keys to Qt's handling.
    auto* group = new QButtonGroup(radio);
    group->setExclusive(true);
    return group;
}

struct StateSources {
    CSkinButton::Fonts fonts;
    CSkinButton::PerState<QColor> colors;
};

StateSources SourcesOf(const ButtonRecordBase& r)
{
    StateSources s;
    s.fonts[kStateN] = platform::FontFromLogFont(r.FontN);
    // Each "same" flag points straight at the N value, never at a neighbouring state, and the
    // state's own field is then ignored.
    s.fonts[kStateH] = platform::FontFromLogFont(r.IsHSameNFont ? r.FontN : r.FontH);
    s.fonts[kStateS] = platform::FontFromLogFont(r.IsSSameNFont ? r.FontN : r.FontS);
    s.fonts[kStateD] = platform::FontFromLogFont(r.IsDSameNFont ? r.FontN : r.FontD);
    s.colors[kStateN] = platform::ColorFromColour(r.ColorN);
    s.colors[kStateH] = platform::ColorFromColour(r.IsHSameNColor ? r.ColorN : r.ColorH);
    s.colors[kStateS] = platform::ColorFromColour(r.IsSSameNColor ? r.ColorN : r.ColorS);
    s.colors[kStateD] = platform::ColorFromColour(r.IsDSameNColor ? r.ColorN : r.ColorD);
    return s;
}

// The record holds one offset and one mode for all states, so 12 becomes {12, 12, 12, 12} and the
// text does not shift between states.
template <class T> std::array<T, 4> Four(T v) { return {v, v, v, v}; }

CSkinButton* MakeButton(ButtonKind kind, const ButtonRecordBase& r, const CreateContext& ctx)
{
    auto* button = MakeSkinControl<CSkinButton>(r, ctx, r.IsTabStop != 0, kind);
    button->setText(platform::ToQString(r.Caption));
    button->SetMultiline(r.IsMultiline != 0);

    // The unchecked images come either from files named in the record or from the window's state
    // images.
    button->SetImages(r.IsSpecifyImages
                          ? LoadNamedImages(ctx.skinFolder, r.BkN, r.BkH, r.BkS, r.BkD)
                          : CutAtRect(ctx, r));
    // The button's own shape is always cut by magenta, whatever the window's mask colour.
    draw::SetRegionFromMaskBitmap(button, ctx.skinFolder + platform::ToQString(r.MaskBmp),
                                  skin::MakeColour(255, 0, 255));

    const StateSources sources = SourcesOf(r);
    button->SetFonts(sources.fonts);
    button->SetTextColors(sources.colors);
    button->SetTextOffsetsX(Four(skin::ParseInt(r.HorAlig)));
    button->SetTextOffsetsY(Four(skin::ParseInt(r.VerAlig)));
    button->SetHorAlignModes(Four(r.HorAlignMode));
    button->SetVerAlignModes(Four(r.VerAlignMode));
    if (kind != ButtonKind::Push) {
        // The checked state looks like the unchecked one of the same state letter, except
        // for its images.
        button->SetCheckedFonts(sources.fonts);
        button->SetCheckedTextColors(sources.colors);
        button->SetCheckedTextOffsetsX(Four(skin::ParseInt(r.HorAlig)));
        button->SetCheckedTextOffsetsY(Four(skin::ParseInt(r.VerAlig)));
        button->SetCheckedHorAlignModes(Four(r.HorAlignMode));
        button->SetCheckedVerAlignModes(Four(r.VerAlignMode));
    }
    if (r.UseToolTip)
        button->SetToolTip(platform::ToQString(r.ToolTips));
    button->SetTag(platform::ToQString(r.Tag));
    return button;
}

void SetCheckedImagesFrom(CSkinButton* button, const skin::CheckRecord& r, const CreateContext& ctx)
{
    // Checked images come from named files even when the unchecked ones were cut from the window's
    // images.
    button->SetCheckedImages(LoadNamedImages(ctx.skinFolder, r.BKCN, r.BKCH, r.BKCS, r.BKCD));
}

}  // namespace

QWidget* CreateSkinPushButton(const skin::ControlRecord& record, const CreateContext& ctx)
{
    // The cast is unchecked: the caller must pair this function with a push button record. The
    // check box and radio functions rely on the same rule.
    const auto& r = static_cast<const skin::PushButtonRecord&>(record);
    CSkinButton* button = MakeButton(ButtonKind::Push, r, ctx);
    button->SetDefaultPushButton(r.IsDefPushButton != 0);
    return button;
}

QWidget* CreateSkinCheckBox(const skin::ControlRecord& record, const CreateContext& ctx)
{
    const auto& r = static_cast<const skin::CheckRecord&>(record);
    CSkinButton* button = MakeButton(ButtonKind::Check, r, ctx);
    SetCheckedImagesFrom(button, r, ctx);
    return button;
}

QWidget* CreateSkinRadioButton(const skin::ControlRecord& record, const CreateContext& ctx)
{
    const auto& r = static_cast<const skin::RadioRecord&>(record);
    CSkinButton* button = MakeButton(ButtonKind::Radio, r, ctx);
    SetCheckedImagesFrom(button, r, ctx);
    // Arrow keys move within the group as among standard radio buttons.
    button->setAutoExclusive(true);
    // Joining comes last in creation, and the order of joining is the order keyPressEvent steps
    // through.
    RadioGroupFor(button, r.IsGroup != 0)->addButton(button);
    return button;
}

}  // namespace runtime
