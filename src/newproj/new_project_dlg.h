#pragma once
// The New Project dialog (199) and the "New Visual C++ Project..." command (32785) that runs it
// and then the generator.

#include "newproj/engine/new_project.h"

#include <QDialog>
#include <QString>

class QButtonGroup;
class QCheckBox;
class QLineEdit;

namespace newproj {

class CNewProjectDlg : public QDialog {
    Q_OBJECT
public:
    explicit CNewProjectDlg(QWidget* parent = nullptr);

    // Stored values, valid after the dialog closed with OK.
    bool m_bActiveX = false;
    bool m_bSockets = false;
    bool m_bGdiplus = false;
    QString m_strProjectName;
    QString m_strLocation;
    int m_nVersion = 1231;   // checked radio of 1231..1234
    int m_nDatabase = 0;     // 1237 or 1238
    int m_nComments = 0;     // 1241 or 1242

    // The stored values as the generator's choices.
    NewProjectChoices Choices() const;

public slots:
    void OnBrowse();  // "..." (1001)
    void accept() override;

private:
    void TakeFromControls();
    void ShowInControls();

    QCheckBox* activeX_ = nullptr;
    QCheckBox* sockets_ = nullptr;
    QCheckBox* gdiplus_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLineEdit* location_ = nullptr;
    QButtonGroup* versions_ = nullptr;
    QButtonGroup* database_ = nullptr;
    QButtonGroup* comments_ = nullptr;
};

// Command 32785: shows the dialog and, after OK, generates the project with `generator`. Every
// message goes through platform::ShowMessage.
void RunNewProjectCommand(QWidget* parent, CProjectGenerator& generator);

}  // namespace newproj
