#pragma once
// The host: the wizard plug-ins it has loaded, each with its version block, and one run of a
// wizard through its pages (the host's first page, then the wizard's custom steps).

#include "appwiz_step_dlg.h"
#include "host_project.h"

#include <QString>

#include <map>
#include <memory>
#include <string>
#include <vector>

class QLibrary;

namespace appwiz {

// A module's version block, as the project type list shows it.
struct VersionBlock {
    std::string fileDescription;   // "TavriskWiz AppWizard"
    std::string internalName;      // "TavriskWiz"
    std::string originalFilename;  // "TavriskWiz.DLL"
    std::string productName;       // the project type: "MFC AppWizard (exe - Tavrisk)"
    std::string fileVersion;       // "1, 0, 0, 1"
    std::string language;          // "U.S. English"
};

struct LoadedWizard {
    std::string file;          // the module loaded
    QString resourceRoot;      // ":/<module name>": its version block and TEMPLATE folder
    VersionBlock version;
    CCustomAppWiz* wizard = nullptr;
    // Its templates by upper-case name (resource names compare without regard to case).
    std::map<std::string, QString> templates;
};

// The file name pattern of wizard plug-ins.
inline constexpr const char* kPluginPattern = "*.awx";

class APPWIZ_HOST_API CWizardHost {
public:
    static CWizardHost& Instance();

    // Loads one module; empty, or why it could not be used.
    std::string Load(const std::string& file);
    // Loads every plug-in of a folder; one message per module that could not be used.
    std::vector<std::string> LoadFolder(const std::string& folder);
    // Unloads every module (their wizard objects go with them).
    void UnloadAll();

    const std::vector<LoadedWizard>& Wizards() const { return wizards_; }
    LoadedWizard* FindProjectType(const std::string& productName);
    LoadedWizard* FindWizard(const CCustomAppWiz* wizard);

    // The plug-in's calls land here.
    void Register(CCustomAppWiz* wizard);
    void SetSteps(int steps) { steps_ = steps; }
    int Steps() const { return steps_; }
    void SetLanguages(const std::string& languages) { languages_ = languages; }
    const std::string& Languages() const { return languages_; }

private:
    CWizardHost();
    ~CWizardHost();
    std::vector<LoadedWizard> wizards_;
    std::vector<std::unique_ptr<QLibrary>> libraries_;
    CCustomAppWiz* announced_ = nullptr;  // set by a module while it loads
    bool loading_ = false;
    bool unloading_ = false;
    bool withdrawn_ = false;              // the module being unloaded took its wizard back
    // Modules that stayed in memory when they were unloaded (the system may keep a library
    // mapped): opening them again runs no initialisation, so their wizard is remembered.
    std::map<std::string, CCustomAppWiz*> resident_;
    int steps_ = 0;
    std::string languages_;
};

// One run of a wizard: created when the user starts it, destroyed when the wizard closes.
class APPWIZ_HOST_API CAppWizRun {
public:
    explicit CAppWizRun(LoadedWizard& wizard);
    ~CAppWizRun();
    CAppWizRun(const CAppWizRun&) = delete;
    CAppWizRun& operator=(const CAppWizRun&) = delete;

    CCustomAppWiz& Wizard() { return *wizard_.wizard; }
    const LoadedWizard& Loaded() const { return wizard_; }

    // The host's first page.
    void SetFirstPage(const std::string& projectName, const std::string& location);
    const std::string& ProjectName() const { return name_; }
    const std::string& Location() const { return location_; }

    int Step() const { return step_; }          // 0: the host's first page
    int LastStep() const;                       // the number of custom steps
    CAppWizStepDlg* Page() const { return page_; }  // the custom page shown, null on the first page

    // Leaving the page shown. The first page is checked: `message` is what to show when it
    // cannot be left. A custom page may refuse (OnDismiss) without a message. `moved` tells
    // whether the step changed.
    struct StepResult {
        bool moved = false;
        std::string message;
    };
    StepResult Next();
    StepResult Back();
    // Finish: goes forward to the last step, leaving every page on the way and the last one
    // too; `moved` is true when every page let the user go.
    StepResult Finish();

    ResourceLanguage Language() const;
    std::string Confirmation(std::string& error);
    GenerationResult Generate(const std::function<void(GenerationStage)>& progress = {});

private:
    StepResult LeavePage();
    LoadedWizard& wizard_;
    std::string name_;
    std::string location_;
    int step_ = 0;
    CAppWizStepDlg* page_ = nullptr;
};

}  // namespace appwiz
