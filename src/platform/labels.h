#pragma once
// Labels and titles as assistive technology and the window manager see them.

#include <QString>

class QLabel;
class QWidget;

namespace platform {

// A label's text as a name: no mnemonic '&', no "required" '*' in front, no ':' behind.
QString LabelName(const QString& labelText);
// Ties `field` to its `label`: the label's buddy (its mnemonic and the AT-SPI "labelled by"
// relation) and the field's accessible name.
void LabelField(QLabel* label, QWidget* field);
// The width a top-level window needs so the window manager shows its whole title: the title
// in a bold font plus room for the icon and the caption buttons.
int TitleWidth(const QWidget& window);

}  // namespace platform
