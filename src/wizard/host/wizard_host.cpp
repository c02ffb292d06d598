/*
 * Keeps the wizard plug-ins that are loaded and drives one wizard through its pages up to the
 * generated project. Loading a module runs its start-up code, which hands over its wizard object
 * through Register; Load then joins that pointer with the version text and templates found in the
 * module's resources. A run calls the wizard's virtual methods, and plug-ins answer through free
 * functions that store the step count and language string in the single host object. Since that
 * state is shared, starting a run resets it for whichever run was there before.
 */
#include "wizard_host.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>

#include <algorithm>

namespace appwiz {
namespace {

std::string Std(const QString& s)
{
    return s.toStdString();
}

// The module's version block: "Key=Value" lines of its resource "VERSION".
VersionBlock ReadVersionBlock(const QString& root, bool& found)
{
    VersionBlock v;
    QFile file(root + QStringLiteral("/VERSION"));
    found = file.open(QIODevice::ReadOnly);
    if (!found)
        return v;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        // A line without "=" or with nothing before it is skipped. "FileVersion=1, 0, 0, 1" splits
        // at index 11 into the key and "1, 0, 0, 1"; later "=" signs stay in the value.
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed();
        const std::string value = Std(line.mid(eq + 1).trimmed());
        if (key == QLatin1String("FileDescription")) v.fileDescription = value;
        else if (key == QLatin1String("InternalName")) v.internalName = value;
        else if (key == QLatin1String("OriginalFilename")) v.originalFilename = value;
        else if (key == QLatin1String("ProductName")) v.productName = value;
        else if (key == QLatin1String("FileVersion")) v.fileVersion = value;
        else if (key == QLatin1String("Language")) v.language = value;
    }
    return v;
}

}  // namespace
}  // namespace appwiz

using appwiz::CWizardHost;

// ---------------------------------------------------------------------------------------------
// The calls a plug-in makes

void SetCustomAppWizClass(CCustomAppWiz* wizard)
{
    CWizardHost::Instance().Register(wizard);
}

void SetNumberOfSteps(int steps)
{
    // A negative count becomes 0, which leaves the host's first page as the last step.
    CWizardHost::Instance().SetSteps(std::max(0, steps));
}

bool SetSupportedLanguages(const char* languages)
{
    // A null pointer must not reach std::string, so it is stored as an empty text and reported as
    // false.
    CWizardHost::Instance().SetLanguages(languages ? languages : "");
    return languages != nullptr;
}

// ---------------------------------------------------------------------------------------------
// CCustomAppWiz: the host's behaviour where a wizard does not override it

CCustomAppWiz::CCustomAppWiz() = default;
CCustomAppWiz::~CCustomAppWiz() = default;

void CCustomAppWiz::GetPlatforms(AppWizPlatforms&) {}
CAppWizStepDlg* CCustomAppWiz::Next(CAppWizStepDlg*) { return nullptr; }
CAppWizStepDlg* CCustomAppWiz::Back(CAppWizStepDlg*) { return nullptr; }
void CCustomAppWiz::InitCustomAppWiz() {}
void CCustomAppWiz::ExitCustomAppWiz() {}

// Finds the caller's own module by its object address, then the resource path by normalised name.
// An empty template gives an empty string; nullopt means the wizard is not loaded, the name is
// unknown or the file cannot be opened.
std::optional<std::string> CCustomAppWiz::LoadTemplate(const std::string& name)
{
    const appwiz::LoadedWizard* loaded = CWizardHost::Instance().FindWizard(this);
    if (!loaded)
        return std::nullopt;
    const auto it = loaded->templates.find(newproj::TemplateKey(name));
    if (it == loaded->templates.end())
        return std::nullopt;
    QFile file(it->second);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

void CCustomAppWiz::CopyTemplate(const std::string& bytes, std::string& out)
{
    out = bytes;
}

void CCustomAppWiz::ProcessTemplate(const std::string& bytes, std::string& out, newproj::CProjectGenerator& engine)
{
    out = engine.ExpandText(bytes);
}

void CCustomAppWiz::PostProcessTemplate(const std::string&, std::string&) {}
void CCustomAppWiz::CustomizeProject(IBuildProject*) {}

namespace appwiz {

// ---------------------------------------------------------------------------------------------
// CWizardHost

CWizardHost& CWizardHost::Instance()
{
    static CWizardHost host;
    return host;
}

CWizardHost::CWizardHost() = default;

CWizardHost::~CWizardHost()
{
    // Modules stay mapped to the end of the process: their wizard objects are static objects
    // that die with it, in the order the runtime chooses.
    for (auto& library : libraries_)
        library.release();
}

void CWizardHost::Register(CCustomAppWiz* wizard)
{
    // Only a module being loaded announces itself, and only one being unloaded withdraws.
    if (loading_)
        announced_ = wizard;
    else if (unloading_ && !wizard)
        withdrawn_ = true;
}

// The pointer refers into a vector, so a later Load or UnloadAll can invalidate it. The same holds
// for FindWizard and for the reference a CAppWizRun keeps.
LoadedWizard* CWizardHost::FindProjectType(const std::string& productName)
{
    for (LoadedWizard& w : wizards_)
        if (w.version.productName == productName)
            return &w;
    return nullptr;
}

LoadedWizard* CWizardHost::FindWizard(const CCustomAppWiz* wizard)
{
    for (LoadedWizard& w : wizards_)
        if (w.wizard == wizard)
            return &w;
    return nullptr;
}

std::string CWizardHost::Load(const std::string& file)
{
    const QFileInfo info(QString::fromStdString(file));
    const QString moduleName = info.completeBaseName();
    const std::string shown = Std(info.fileName());
    // The base name also forms the resource root, so two modules sharing it in different folders
    // would read the same resources. "TavriskWiz.awx" gives ":/TavriskWiz"; the comparison ignores
    // case.
    for (const LoadedWizard& w : wizards_)
        if (QFileInfo(QString::fromStdString(w.file)).completeBaseName().compare(moduleName, Qt::CaseInsensitive) == 0)
            return "The wizard \"" + shown + "\" is already loaded.";

    auto library = std::make_unique<QLibrary>(info.absoluteFilePath());
    // Cleared first so that a pointer left from an earlier load is not credited to this module.
    // Register accepts a wizard just while loading_ is set, which spans the load call.
    announced_ = nullptr;
    loading_ = true;
    const bool loaded = library->load();
    loading_ = false;
    if (!loaded)
        return "The wizard \"" + shown + "\" could not be loaded: " + Std(library->errorString());
    const std::string path = Std(info.absoluteFilePath());
    // A module still mapped from before does not announce itself again; its remembered pointer is
    // used. The key is the absolute path, the same text UnloadAll takes from the entry's file.
    if (!announced_ && resident_.count(path))
        announced_ = resident_[path];
    if (!announced_) {
        library->unload();
        return "The module \"" + shown + "\" announced no wizard.";
    }
    LoadedWizard w;
    w.file = Std(info.absoluteFilePath());
    w.resourceRoot = QStringLiteral(":/") + moduleName;
    bool found = false;
    w.version = ReadVersionBlock(w.resourceRoot, found);
    if (!found || w.version.productName.empty()) {
        announced_ = nullptr;
        library->unload();
        return "The wizard \"" + shown + "\" has no version block naming its project type.";
    }
    // Project types are looked up by product name and the first match wins, so a second one of the
    // same name could not be reached.
    if (FindProjectType(w.version.productName)) {
        announced_ = nullptr;
        library->unload();
        return "The project type \"" + w.version.productName + "\" is already offered.";
    }
    w.wizard = announced_;
    announced_ = nullptr;
    const QDir folder(w.resourceRoot + QStringLiteral("/TEMPLATE"));
    for (const QString& entry : folder.entryList(QDir::Files))
        w.templates.emplace(newproj::TemplateKey(Std(entry)), folder.filePath(entry));
    // Both vectors grow together, after all checks have passed: UnloadAll pairs wizard and library
    // by index.
    wizards_.push_back(std::move(w));
    libraries_.push_back(std::move(library));
    return {};
}

std::vector<std::string> CWizardHost::LoadFolder(const std::string& folder)
{
    std::vector<std::string> problems;
    const QDir dir(QString::fromStdString(folder));
    // Sorting by name makes the outcome repeatable: when two modules clash, the earlier name is
    // kept and the later one is reported. A failing module does not stop the rest.
    for (const QFileInfo& entry : dir.entryInfoList({QString::fromLatin1(kPluginPattern)}, QDir::Files, QDir::Name))
        if (std::string problem = Load(Std(entry.absoluteFilePath())); !problem.empty())
            problems.push_back(problem);
    return problems;
}

void CWizardHost::UnloadAll()
{
    // Runs from the last module to the first; with three libraries i takes 2, 1, 0. File and
    // pointer are copied before the entry is popped, and the entry goes before the unload so that
    // no lookup can return a wizard whose code is gone.
    for (std::size_t i = libraries_.size(); i-- > 0;) {
        const std::string file = wizards_[i].file;
        CCustomAppWiz* wizard = wizards_[i].wizard;
        wizards_.pop_back();
        withdrawn_ = false;
        unloading_ = true;
        libraries_[i]->unload();
        unloading_ = false;
        // A withdrawal during the unload shows that the module's clean-up ran, so the old pointer
        // is dead and must be forgotten. Without one the module is taken to be still mapped and
        // its wizard stays usable.
        if (withdrawn_)
            resident_.erase(file);
        else
            resident_[file] = wizard;
    }
    libraries_.clear();
}

// ---------------------------------------------------------------------------------------------
// CAppWizRun

CAppWizRun::CAppWizRun(LoadedWizard& wizard) : wizard_(wizard)
{
    // Every run starts from a clean dictionary; the wizard adds its choices as it goes.
    wizard_.wizard->m_Dictionary.clear();
    // These resets precede the wizard's own calls, so a step count or language it sets in
    // InitCustomAppWiz survives.
    CWizardHost::Instance().SetSteps(0);
    CWizardHost::Instance().SetLanguages({});
    AppWizPlatforms platforms;
    wizard_.wizard->GetPlatforms(platforms);
    wizard_.wizard->InitCustomAppWiz();
}

CAppWizRun::~CAppWizRun()
{
    wizard_.wizard->ExitCustomAppWiz();
}

void CAppWizRun::SetFirstPage(const std::string& projectName, const std::string& location)
{
    name_ = projectName;
    location_ = location;
}

int CAppWizRun::LastStep() const
{
    return CWizardHost::Instance().Steps();
}

// Here `moved` means the page may be left; step_ is changed by the callers. A first page that
// passes writes the host symbols again each time, so a changed project name takes effect. A null
// custom page never blocks.
CAppWizRun::StepResult CAppWizRun::LeavePage()
{
    StepResult r;
    if (step_ == 0) {
        r.message = CheckFirstPage(name_, location_);
        if (!r.message.empty())
            return r;
        SetHostSymbols(wizard_.wizard->m_Dictionary, name_);
    } else if (page_ && !page_->OnDismiss()) {
        return r;
    }
    r.moved = true;
    return r;
}

CAppWizRun::StepResult CAppWizRun::Next()
{
    // At the last step nothing happens and the page is not dismissed. The count is read afresh on
    // each call, so a wizard may change it between pages.
    if (step_ >= LastStep())
        return {};
    StepResult r = LeavePage();
    if (!r.moved)
        return r;
    // The old page is dismissed before the wizard picks the next one, so its choices are already
    // stored by then. Coming from the first page, the argument is normally null.
    page_ = wizard_.wizard->Next(page_);
    ++step_;
    return r;
}

CAppWizRun::StepResult CAppWizRun::Back()
{
    if (step_ == 0)
        return {};
    // Going back also dismisses the page, so its choices are kept and a refusal holds the user
    // there too.
    StepResult r = LeavePage();
    if (!r.moved)
        return r;
    page_ = wizard_.wizard->Back(page_);
    --step_;
    return r;
}

// With one custom step, started on the first page: Next checks that page and moves to step 1, then
// the final LeavePage dismisses step 1. With none, the loop is skipped and the first page is
// checked. A refusal leaves the run on the page that refused.
CAppWizRun::StepResult CAppWizRun::Finish()
{
    // Each custom page on the way writes its choices as it is left.
    while (step_ < LastStep()) {
        StepResult r = Next();
        if (!r.moved)
            return r;
    }
    return LeavePage();
}

ResourceLanguage CAppWizRun::Language() const
{
    return ParseLanguageString(CWizardHost::Instance().Languages());
}

std::string CAppWizRun::Confirmation(std::string& error)
{
    return ConfirmationText(*wizard_.wizard, Language(), error);
}

// Call this after a successful Finish, which checks the name and location and gathers the symbols
// of the pages.
GenerationResult CAppWizRun::Generate(const std::function<void(GenerationStage)>& progress)
{
    return GenerateWizardProject(*wizard_.wizard, name_, location_, Language(), progress);
}

}  // namespace appwiz
