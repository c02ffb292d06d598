// The wizard host with TavriskWiz, beside the project generator in the same run:
//   loading the plug-in, a run of its pages with the defaults, generating the project and
//   unloading it again  vs  quillo-newproj's default project (checks, dictionary, engine)
//   generating alone, the plug-in loaded  vs  the same baseline
#include "newproj/engine/new_project.h"
#include "newproj/templates/resource_template_source.h"
#include "wizard/host/wizard_host.h"

#include <QApplication>

#include "../ratio_report.h"

#include <filesystem>
#include <random>

namespace fs = std::filesystem;

namespace {

// Times making a default project through the wizard host and through the newproj generator.
// WizardProject is the step both wizard benchmarks share; they differ in whether loading and
// unloading the plug-in falls inside the timed loop. The host is a single shared instance, so
// whatever one benchmark leaves loaded the next one meets. Projects go into one scratch folder,
// which main removes at the end.
constexpr const char* kType = "MFC AppWizard (exe - Tavrisk)";

const fs::path& Scratch()
{
    // Created on the first call and kept for the process; the random number keeps two runs at the
    // same time out of each other's folder.
    static const fs::path root = [] {
        std::random_device rd;
        fs::path p = fs::temp_directory_path() / ("quillo-bench-appwiz-" + std::to_string(rd()));
        fs::create_directories(p);
        return p;
    }();
    return root;
}

bool WizardProject(appwiz::LoadedWizard& wizard, const std::string& name)
{
    appwiz::CAppWizRun run(wizard);
    run.SetFirstPage(name, Scratch().string());
    // Only the first page is filled in; a refusal to finish comes back as moved == false with its
    // message.
    const appwiz::CAppWizRun::StepResult r = run.Finish();
    if (!r.moved) {
        std::fprintf(stderr, "%s\n", r.message.c_str());
        return false;
    }
    const std::string error = run.Generate().error;
    if (!error.empty())
        std::fprintf(stderr, "%s\n", error.c_str());
    return error.empty();
}

void BM_LoadPluginAndGenerate(benchmark::State& state)
{
    appwiz::CWizardHost& host = appwiz::CWizardHost::Instance();
    // Starts from an empty host, so the first iteration pays for the load as the later ones do.
    host.UnloadAll();
    int n = 0;
    for (auto _ : state) {
        const std::string name = "Load" + std::to_string(n++);
        appwiz::LoadedWizard* wizard = host.Load(QUILLO_TAVRISKWIZ_MODULE).empty() ? host.FindProjectType(kType) : nullptr;
        if (!wizard || !WizardProject(*wizard, name)) {
            state.SkipWithError("the wizard failed");
            break;
        }
        // Unloading is part of the measured time. The wizard pointer must not be used past this
        // point; the run made from it ended inside WizardProject.
        host.UnloadAll();
        // Deleting the project is housekeeping, so the clock stands still for it.
        state.PauseTiming();
        fs::remove_all(Scratch() / name);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadPluginAndGenerate)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WizardGenerate(benchmark::State& state)
{
    appwiz::CWizardHost& host = appwiz::CWizardHost::Instance();
    // Loads only when the type is not there yet; if it is still not found afterwards, the null
    // wizard stops the loop below.
    if (!host.FindProjectType(kType))
        if (const std::string problem = host.Load(QUILLO_TAVRISKWIZ_MODULE); !problem.empty())
            std::fprintf(stderr, "%s\n", problem.c_str());
    appwiz::LoadedWizard* wizard = host.FindProjectType(kType);
    int n = 0;
    for (auto _ : state) {
        const std::string name = "Wiz" + std::to_string(n++);
        if (!wizard || !WizardProject(*wizard, name)) {
            state.SkipWithError("the wizard failed");
            break;
        }
        state.PauseTiming();
        fs::remove_all(Scratch() / name);
        state.ResumeTiming();
    }
    host.UnloadAll();
}
BENCHMARK(BM_WizardGenerate)->Unit(benchmark::kMillisecond)->UseRealTime();

// The baseline: quillo-newproj's default project.
void BM_NewprojDefault(benchmark::State& state)
{
    std::unique_ptr<newproj::CProjectGenerator> generator = newproj::MakeResourceProjectGenerator();
    int n = 0;
    for (auto _ : state) {
        newproj::NewProjectChoices c;
        c.name = "New" + std::to_string(n++);
        c.location = Scratch().string();
        // Both calls return an error text, empty on success; a failure in preparing the folder
        // skips generating.
        if (!newproj::PrepareProjectFolder(c).empty() || !newproj::GenerateProject(*generator, c).empty()) {
            state.SkipWithError("generation failed");
            break;
        }
        state.PauseTiming();
        fs::remove_all(Scratch() / c.name);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_NewprojDefault)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchratio::Collector& c = benchratio::RunAll(argc, argv);
    // UseRealTime adds /real_time to the reported names, so the lookup needs that suffix.
    c.PrintRatio("load plug-in + default project", "BM_LoadPluginAndGenerate/real_time", "BM_NewprojDefault/real_time");
    c.PrintRatio("default project, plug-in loaded", "BM_WizardGenerate/real_time", "BM_NewprojDefault/real_time");
    benchmark::Shutdown();
    std::error_code ec;
    // The error_code overload keeps a failed delete from throwing out of main.
    fs::remove_all(Scratch(), ec);
    return 0;
}
