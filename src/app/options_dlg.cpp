/*
 * Shows a colour as text beside a button that opens the colour picker. The dialog keeps no colour
 * itself: ShowColor reads it through get_, at construction and after each pick, and OnColor stores
 * a pick through set_. Either function may be empty, and its call is then skipped.
 */
#include "app/options_dlg.h"

#include "platform/labels.h"

#include "platform/font_color.h"
#include "platform/prompts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

COptionsDlg::COptionsDlg(std::function<skin::Colour()> get, std::function<void(skin::Colour)> set, QWidget* parent)
    : QDialog(parent), get_(std::move(get)), set_(std::move(set))
{
    setObjectName(QString::number(kDialogId));
    setWindowTitle(QStringLiteral("Options"));

    auto* label = new QLabel(QStringLiteral("Background color:"), this);
    text_ = new QLineEdit(this);
    text_->setObjectName(QString::number(kColorTextId));
    text_->setReadOnly(true);
    platform::LabelField(label, text_);
    // Wide enough for the longest colour text, so no part of it scrolls out of sight.
    const QString widest = ColorTextOf(skin::MakeColour(255, 255, 255));
    // horizontalAdvance measures the text alone; the four average characters on top leave room for
    // the edit's frame and margins.
    text_->setMinimumWidth(text_->fontMetrics().horizontalAdvance(widest) + 4 * text_->fontMetrics().averageCharWidth());
    button_ = new QPushButton(QStringLiteral("Color..."), this);
    button_->setObjectName(QString::number(kColorButtonId));
    // A push button in a dialog is auto-default unless told otherwise, so with the focus here
    // Enter would open the picker instead of pressing OK.
    button_->setAutoDefault(false);
    connect(button_, &QPushButton::clicked, this, &COptionsDlg::OnColor);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("1"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("2"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* grid = new QGridLayout(this);
    grid->addWidget(label, 0, 0);
    grid->addWidget(text_, 0, 1);
    grid->addWidget(button_, 0, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 1, 0, 1, 3);

    ShowColor();
}

QString COptionsDlg::ColorTextOf(skin::Colour colour)
{
    return QStringLiteral("Red:%1, Green:%2, Blue:%3").arg(skin::RedOf(colour)).arg(skin::GreenOf(colour)).arg(skin::BlueOf(colour));
}

void COptionsDlg::ShowColor()
{
    if (get_)
        text_->setText(ColorTextOf(get_()));
}

void COptionsDlg::OnColor()
{
    // Without a getter the picker still needs a colour to start from, here a light grey.
    const skin::Colour current = get_ ? get_() : skin::MakeColour(247, 247, 247);
    const std::optional<QColor> chosen = platform::PromptColor(this, platform::ColorFromColour(current));
    if (!chosen)
        return;
    if (set_)
        set_(platform::ColourFromColor(*chosen));
    // Reads the colour back through get_ instead of showing the pick, so the text follows what the
    // owner stored.
    ShowColor();
}
