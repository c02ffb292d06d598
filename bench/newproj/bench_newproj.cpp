// Generating a default project (Visual C++ 6.0, comments, no extras) from the embedded
// templates, against two yardsticks measured in the same run: the 100 ms target, and writing the
// same files' bytes with plain copies (the disk's floor for this much output).

#include "newproj/engine/new_project.h"
#include "newproj/templates/resource_template_source.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>

namespace fs = std::filesystem;

namespace {

// The static is set up by the first call, so the whole process shares one folder and main can
// clear everything with a single removal.
fs::path ScratchRoot()
{
    static const fs::path root = [] {
        std::random_device rd;
        // The random suffix keeps two runs at the same time out of each other's folder.
        fs::path p = fs::temp_directory_path() / ("quillo-bench-newproj-" + std::to_string(rd()));
        fs::create_directories(p);
        return p;
    }();
    return root;
}

// Sets just the name and location; every other choice keeps its initial value, which makes this
// the default project.
newproj::NewProjectChoices Defaults(const std::string& name)
{
    newproj::NewProjectChoices c;
    c.name = name;
    c.location = ScratchRoot().string();
    return c;
}

void BM_GenerateDefaultProject(benchmark::State& state)
{
    std::unique_ptr<newproj::CProjectGenerator> generator = newproj::MakeResourceProjectGenerator();
    int n = 0;
    for (auto _ : state) {
        newproj::NewProjectChoices c = Defaults("Gen" + std::to_string(n++));
        // Both calls return an empty result on success, and a failed preparation skips the
        // generation. A run marked as an error is not kept by SummaryReporter, so main then
        // returns 1.
        if (!newproj::PrepareProjectFolder(c).empty() || !newproj::GenerateProject(*generator, c).empty()) {
            state.SkipWithError("generation failed");
            break;
        }
        // Deleting the project stays off the clock, and projects don't pile up on disk between
        // iterations.
        state.PauseTiming();
        fs::remove_all(ScratchRoot() / c.name);
        state.ResumeTiming();
    }
}
// Wall-clock time includes waiting for the disk. It also adds "/real_time" to the benchmark's
// name, which main's lookup relies on.
BENCHMARK(BM_GenerateDefaultProject)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same files, made by writing the template bytes as they are.
void BM_BaselineCopyBytes(benchmark::State& state)
{
    std::unique_ptr<newproj::CProjectGenerator> generator = newproj::MakeResourceProjectGenerator();
    // One real generation gives the entries that a default project produces.
    newproj::NewProjectChoices probe = Defaults("Probe");
    newproj::PrepareProjectFolder(probe);
    newproj::GenerateProject(*generator, probe);
    // Filled before the loop, so the timed part does no template lookup. A template that isn't
    // found becomes an empty file.
    std::vector<std::pair<std::string, std::string>> files;  // destination, bytes
    std::vector<std::string> folders;
    for (const newproj::TemplateFileEntry& e : generator->FileList()) {
        if (!generator->ConditionsHold(e.conditions))
            continue;
        if (e.kind == newproj::TemplateFileEntry::Kind::Directory)
            folders.push_back(e.destination);
        else
            files.emplace_back(e.destination, generator->FindTemplate(e.source).value_or(std::string()));
    }
    fs::remove_all(ScratchRoot() / "Probe");

    int n = 0;
    for (auto _ : state) {
        const std::string project = newproj::JoinNative(ScratchRoot().string(), "Copy" + std::to_string(n++));
        fs::create_directory(project);
        // create_directory makes one level only, so the project folder comes first and a parent
        // must precede its children in the list.
        for (const std::string& f : folders)
            fs::create_directory(newproj::JoinNative(project, f));
        for (const auto& [destination, bytes] : files) {
            // The stream closes at the end of each pass, so flushing and closing count as copy
            // time.
            std::ofstream out(newproj::JoinNative(project, destination), std::ios::binary);
            out.write(bytes.data(), std::streamsize(bytes.size()));
        }
        state.PauseTiming();
        fs::remove_all(project);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BaselineCopyBytes)->Unit(benchmark::kMillisecond)->UseRealTime();

// Keeps each run's time per iteration for the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    // Skips aggregate and failed runs; a repeated name keeps its last time. The base call still
    // prints the usual table.
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred)
                millis[r.benchmark_name()] = r.GetAdjustedRealTime();  // in the run's unit (ms)
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> millis;
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::error_code ec;
    // With an error code, a failed cleanup doesn't throw and the exit code still reflects the
    // timing.
    fs::remove_all(ScratchRoot(), ec);

    const auto gen = reporter.millis.find("BM_GenerateDefaultProject/real_time");
    const auto copy = reporter.millis.find("BM_BaselineCopyBytes/real_time");
    if (gen == reporter.millis.end())
        return 1;
    // 40 ms prints ratio 0.400 and "met", and exits with 0; exactly 100 ms is "NOT met" and exits
    // with 1.
    std::printf("generate default project: %.2f ms; target 100 ms; ratio to target %.3f (%s)\n", gen->second,
                gen->second / 100.0, gen->second < 100.0 ? "met" : "NOT met");
    if (copy != reporter.millis.end() && copy->second > 0)
        std::printf("plain copy of the same files: %.2f ms; generation / plain copy = %.2f\n", copy->second,
                    gen->second / copy->second);
    return gen->second < 100.0 ? 0 : 1;
}
