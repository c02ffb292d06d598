/*
 * Builds the About box, including the version line read from an embedded resource. The resource's
 * bytes go to a parser that picks out the build number, which is then formatted into the label
 * text. The helpers share no state. A resource that cannot be opened gives empty bytes, which end
 * up as build 0.
 */
#include "app/about_dlg.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <cstdlib>

namespace app {
namespace {

// Drops the leading characters that belong to `set`, as a trim-left by a character set does.
QByteArray trimLeftBy(const QByteArray& text, const QByteArray& set)
{
    qsizetype i = 0;
    while (i < text.size() && set.contains(text[i]))
        ++i;
    return text.mid(i);
}

QByteArray trimLeftSpace(const QByteArray& text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n' ||
                               text[i] == '\v' || text[i] == '\f'))
        ++i;
    return text.mid(i);
}

}  // namespace

int BuildNumberOf(const QByteArray& versionFile)
{
    // The first line "change = 42" shrinks to " = 42", "= 42", " 42" and "42" in turn, so the
    // result is 42.
    QByteArray line = versionFile;
    const qsizetype end = line.indexOf('\n');
    if (end >= 0)
        line.truncate(end);
    // The argument is a set of letters, not a prefix: any leading run of c, h, a, n, g and e goes,
    // in whatever order.
    line = trimLeftBy(line, "change");
    line = trimLeftSpace(line);
    line = trimLeftBy(line, "=");
    line = trimLeftSpace(line);
    // Leading digits only, as the C library reads an int.
    return std::atoi(line.constData());
}

// Pads to five digits: 42 shows as B00042, and a longer number is not cut.
QString VersionTextOf(int buildNumber) { return QString::asprintf("Quillo Version 3.0.B%05d Professional", buildNumber); }

QByteArray ReadVersionFile()
{
    QFile file(QStringLiteral(":/app/VersionFile/176"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

}  // namespace app

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QString::number(kDialogId));
    setWindowTitle(QStringLiteral("About Quillo"));

    auto* icon = new QLabel(this);
    // Falls back to a stock style icon, so the label has a picture even when the application set
    // none.
    const QIcon appIcon = QApplication::windowIcon().isNull() ? style()->standardIcon(QStyle::SP_DesktopIcon)
                                                               : QApplication::windowIcon();
    icon->setPixmap(appIcon.pixmap(32, 32));
    version_ = new QLabel(app::VersionTextOf(app::BuildNumberOf(app::ReadVersionFile())), this);
    version_->setObjectName(QString::number(kVersionId));
    auto* second = new QLabel(QStringLiteral("Copyright (C) Brenmor"), this);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("1"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* texts = new QVBoxLayout;
    texts->addWidget(version_);
    texts->addWidget(second);
    // Constructed on the dialog, this row becomes its layout and takes over the nested column.
    auto* row = new QHBoxLayout(this);
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addLayout(texts, 1);
    row->addWidget(ok, 0, Qt::AlignTop);
}
