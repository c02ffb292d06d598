// The hot key (155) and IP address (156) dialogs: the same three controls, plus a "Font..."
// button that is there but hidden, so the stored FontN passes through untouched.

#include "props/dialog_parts.h"
#include "props/dialogs.h"

#include <QPushButton>

namespace props {
namespace {

void DescribeFontOnly(PropertyDialog& d, const QString& title)
{
    d.setWindowTitle(title);
    d.idBox();
    {
        auto g = d.group(QString(), 2);
        parts::VisibleDisabled(d, false);
    }
    d.button(1026, QStringLiteral("Font..."))->hide();
}

}  // namespace

void DescribeHotKey(PropertyDialog& d, const skin::ControlRecord&)
{
    DescribeFontOnly(d, QStringLiteral("Hot Key Properties"));
}

void DescribeIpAddress(PropertyDialog& d, const skin::ControlRecord&)
{
    DescribeFontOnly(d, QStringLiteral("IP Address Properties"));
}

}  // namespace props
