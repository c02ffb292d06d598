#pragma once
// The one custom page of TavriskWiz (resource 129): the resource language and the options of
// the skinned application. It reads its controls directly when it is left.

#include "tavrisk_options.h"
#include "wizard/host/appwiz_step_dlg.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;

namespace tavriskwiz {

class CTavriskAppWiz;

class COptionsStepDlg : public CAppWizStepDlg {
    Q_OBJECT
public:
    static constexpr int IDD = 129;
    explicit COptionsStepDlg(CTavriskAppWiz& wizard);
    ~COptionsStepDlg() override;

    bool OnDismiss() override;
    // The choices the controls show now.
    Options Choices() const;

private:
    void OnInitDialog();
    bool UpdateData();

    CTavriskAppWiz& wizard_;
    QComboBox* languages_ = nullptr;   // 1001
    QButtonGroup* database_ = nullptr; // 1002, 1003
    QCheckBox* activeX_ = nullptr;     // 1004
    QCheckBox* sockets_ = nullptr;     // 1005
    QButtonGroup* comments_ = nullptr; // 1006, 1007
    QButtonGroup* mfc_ = nullptr;      // 1008, 1009
    QCheckBox* gdiplus_ = nullptr;     // 1010
};

}  // namespace tavriskwiz
