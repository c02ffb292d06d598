#pragma once
// TavriskWiz's wizard object and its step chooser. The module makes exactly one wizard object
// when it is loaded and announces it to the host from there; it has no exported functions.

#include "wizard/host/custom_app_wiz.h"

#include <QPointer>

#include <array>

namespace tavriskwiz {

class COptionsStepDlg;

// The custom steps: entry 0 is the host's own first page, entry 1 the options page.
class CStepChooser {
public:
    explicit CStepChooser(class CTavriskAppWiz& wizard);
    ~CStepChooser();
    CStepChooser(const CStepChooser&) = delete;
    CStepChooser& operator=(const CStepChooser&) = delete;

    CAppWizStepDlg* Next(CAppWizStepDlg* dialog);
    CAppWizStepDlg* Back(CAppWizStepDlg* dialog);
    int CurrentStep() const { return current_; }

private:
    CAppWizStepDlg* Step(int number) const;
    int current_ = 0;
    std::array<QPointer<CAppWizStepDlg>, 2> steps_;
};

class CTavriskAppWiz : public CCustomAppWiz {
public:
    CTavriskAppWiz();
    ~CTavriskAppWiz() override;

    void GetPlatforms(AppWizPlatforms& platforms) override;
    CAppWizStepDlg* Next(CAppWizStepDlg* dialog) override;
    CAppWizStepDlg* Back(CAppWizStepDlg* dialog) override;
    void InitCustomAppWiz() override;
    void ExitCustomAppWiz() override;
    void PostProcessTemplate(const std::string& name, std::string& out) override;
    void CustomizeProject(IBuildProject* project) override;

private:
    CStepChooser* chooser_ = nullptr;  // between InitCustomAppWiz and ExitCustomAppWiz
};

}  // namespace tavriskwiz
