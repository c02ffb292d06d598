/*
 * Plugs a project wizard with one custom page into the host. Loading the module constructs
 * theModule, which registers the wizard object. InitCustomAppWiz builds the step chooser that Next
 * and Back are forwarded to, and ExitCustomAppWiz destroys it; outside that span both return null.
 * CustomizeProject passes the symbol dictionary on to CustomizeTavriskProject.
 */
#include "tavrisk_app_wiz.h"

#include "options_step_dlg.h"
#include "tavrisk_options.h"

namespace tavriskwiz {

// ---------------------------------------------------------------------------------------------
// CStepChooser

CStepChooser::CStepChooser(CTavriskAppWiz& wizard)
{
    steps_[1] = new COptionsStepDlg(wizard);
}

CStepChooser::~CStepChooser()
{
    // The host may have given the page a parent that went first; QPointer knows.
    delete steps_[1].data();
}

CAppWizStepDlg* CStepChooser::Step(int number) const
{
    // Entry 0 stays a null QPointer, so stepping back to it gives null, just as a number out of
    // range does.
    if (number < 0 || number >= int(steps_.size()))
        return nullptr;
    return steps_[number].data();
}

CAppWizStepDlg* CStepChooser::Next(CAppWizStepDlg*)
{
    return Step(++current_);
}

CAppWizStepDlg* CStepChooser::Back(CAppWizStepDlg*)
{
    return Step(--current_);
}

// ---------------------------------------------------------------------------------------------
// CTavriskAppWiz

CTavriskAppWiz::CTavriskAppWiz() = default;

CTavriskAppWiz::~CTavriskAppWiz()
{
    delete chooser_;
}

void CTavriskAppWiz::GetPlatforms(AppWizPlatforms&) {}

CAppWizStepDlg* CTavriskAppWiz::Next(CAppWizStepDlg* dialog)
{
    return chooser_ ? chooser_->Next(dialog) : nullptr;
}

CAppWizStepDlg* CTavriskAppWiz::Back(CAppWizStepDlg* dialog)
{
    return chooser_ ? chooser_->Back(dialog) : nullptr;
}

void CTavriskAppWiz::InitCustomAppWiz()
{
    // A repeated call starts over with a fresh page and current_ at 0; on the first call the
    // pointer is null and delete does nothing.
    delete chooser_;
    chooser_ = new CStepChooser(*this);
    SetNumberOfSteps(1);
}

void CTavriskAppWiz::ExitCustomAppWiz()
{
    delete chooser_;
    chooser_ = nullptr;
}

void CTavriskAppWiz::PostProcessTemplate(const std::string&, std::string&) {}

void CTavriskAppWiz::CustomizeProject(IBuildProject* project)
{
    CustomizeTavriskProject(project, m_Dictionary);
}

namespace {

// The one wizard object, made when the module is loaded and gone when it is unloaded.
struct Module {
    // The member is fully constructed before this body runs, and still alive when the destructor
    // body unregisters it.
    Module() { SetCustomAppWizClass(&wizard); }
    ~Module() { SetCustomAppWizClass(nullptr); }
    CTavriskAppWiz wizard;
};
Module theModule;

}  // namespace

}  // namespace tavriskwiz
