#pragma once
// The host's window: the first page (project type, project name, location), the custom steps
// of the chosen wizard through Back / Next and the step chooser, Finish with the confirmation
// text, and the generation with its progress.

#include "wizard_host.h"

#include <QDialog>

#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;

namespace appwiz {

class CAppWizFrame : public QDialog {
    Q_OBJECT
public:
    explicit CAppWizFrame(QWidget* parent = nullptr);
    ~CAppWizFrame() override;

    // Object names of the parts a test or a script finds.
    static constexpr const char* kTypes = "projectTypes";
    static constexpr const char* kName = "projectName";
    static constexpr const char* kLocation = "location";
    static constexpr const char* kSteps = "steps";

    CAppWizRun* Run() const { return run_.get(); }
    // The project folder of the last generation; empty until one succeeded.
    const QString& GeneratedFolder() const { return generated_; }

public slots:
    void OnBack();
    void OnNext();
    void OnFinish();
    void OnBrowse();

private:
    void StartRun();
    void ShowStep();
    void GoToStep(int step);
    void TakeFirstPage();
    bool Confirm(const QString& text);

    std::unique_ptr<CAppWizRun> run_;
    QListWidget* types_ = nullptr;
    QLabel* version_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLineEdit* location_ = nullptr;
    QListWidget* steps_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QWidget* firstPage_ = nullptr;
    QLabel* stepTitle_ = nullptr;
    QPushButton* back_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* finish_ = nullptr;
    QString generated_;
    bool syncingSteps_ = false;
};

}  // namespace appwiz
