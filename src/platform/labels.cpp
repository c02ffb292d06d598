#include "platform/labels.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStyle>

namespace platform {

QString LabelName(const QString& labelText)
{
    QString name = labelText;
    name.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    name = name.trimmed();
    while (name.startsWith(u'*'))
        name = name.mid(1).trimmed();
    while (name.endsWith(u':'))
        name.chop(1);
    return name.trimmed();
}

void LabelField(QLabel* label, QWidget* field)
{
    if (!label || !field)
        return;
    label->setBuddy(field);
    field->setAccessibleName(LabelName(label->text()));
    // An editable list reports its value as its name; the text box inside it carries the label.
    if (auto* combo = qobject_cast<QComboBox*>(field); combo && combo->lineEdit())
        combo->lineEdit()->setAccessibleName(field->accessibleName());
}

int TitleWidth(const QWidget& window)
{
    QFont bold = QApplication::font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    // Icon, minimise, maximise and close: four squares of the title bar's height, and margins.
    const int bar = qMax(metrics.height() + 8, window.style()->pixelMetric(QStyle::PM_TitleBarHeight));
    return metrics.horizontalAdvance(window.windowTitle()) + 4 * bar + 32;
}

}  // namespace platform
