#pragma once
// The About box (dialog 100) and the version text it shows.

#include <QByteArray>
#include <QDialog>
#include <QString>

class QLabel;

namespace app {

// The build number from the "VersionFile" text: its first line, with the leading letters of
// "change", white space, '=' characters and white space removed, read as an Int.
int BuildNumberOf(const QByteArray& versionFile);
// "Quillo Version 3.0.B%05d Professional".
QString VersionTextOf(int buildNumber);
// The "VersionFile" resource 176 as the program carries it.
QByteArray ReadVersionFile();

}  // namespace app

class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kDialogId = 100;
    static constexpr int kVersionId = 1190;

    explicit CAboutDlg(QWidget* parent = nullptr);

    QLabel* VersionLabel() const { return version_; }

private:
    QLabel* version_ = nullptr;
};
