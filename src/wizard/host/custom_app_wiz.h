#pragma once
// The custom-wizard library's side of a wizard plug-in: the wizard object a plug-in derives
// from, and the calls a plug-in makes into its host. Standard C++ only: the step pages are
// declared here and built by the host's GUI part (appwiz_step_dlg.h).

#include "newproj/engine/project_generator.h"

#include <string>

class CAppWizStepDlg;
class IBuildProject;

#if defined(_WIN32)
#define APPWIZ_HOST_API __declspec(dllexport)
#else
#define APPWIZ_HOST_API __attribute__((visibility("default")))
#endif

// The platforms a project may target; a wizard may narrow the host's list.
struct AppWizPlatforms {
    bool intel = true;
    bool mips = false;
    bool alpha = false;
};

// One project type of the host. The host drives it through these operations, in this order of
// the table: platforms, Next/Back through the custom steps, start and end of a run, the
// template hooks, and the project's finishing.
class APPWIZ_HOST_API CCustomAppWiz {
public:
    CCustomAppWiz();
    virtual ~CCustomAppWiz();
    CCustomAppWiz(const CCustomAppWiz&) = delete;
    CCustomAppWiz& operator=(const CCustomAppWiz&) = delete;

    virtual void GetPlatforms(AppWizPlatforms& platforms);
    // The page after / before `dialog` (null: the host's own first page).
    virtual CAppWizStepDlg* Next(CAppWizStepDlg* dialog);
    virtual CAppWizStepDlg* Back(CAppWizStepDlg* dialog);
    virtual void InitCustomAppWiz();
    virtual void ExitCustomAppWiz();
    // The host's template handling: the bytes of a template of this wizard's module (names
    // matched without regard to case); a byte copy as it is written; a text expansion through
    // the host engine (what the host's generation does itself); the expanded text of the
    // template `name` just before it is written.
    virtual std::optional<std::string> LoadTemplate(const std::string& name);
    virtual void CopyTemplate(const std::string& bytes, std::string& out);
    virtual void ProcessTemplate(const std::string& bytes, std::string& out, newproj::CProjectGenerator& engine);
    virtual void PostProcessTemplate(const std::string& name, std::string& out);
    virtual void CustomizeProject(IBuildProject* project);

    // The symbols the host's template engine reads: names compared exactly, "1" for a choice.
    newproj::SymbolDictionary m_Dictionary;
};

// What a plug-in calls.
// From its load-time initialisation: the one wizard object of the module, used for as long as
// the module stays loaded. A null object takes a registration back (the module goes away).
APPWIZ_HOST_API void SetCustomAppWizClass(CCustomAppWiz* wizard);
// From InitCustomAppWiz: how many custom steps follow the host's first page.
APPWIZ_HOST_API void SetNumberOfSteps(int steps);
// When its options are taken: the resource language(s), "Display text;0x<item value>".
APPWIZ_HOST_API bool SetSupportedLanguages(const char* languages);
