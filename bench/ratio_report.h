#pragma once
// What every benchmark program here prints after its runs: each figure beside its baseline
// from the same run, as a ratio. Header only; a program includes it as "../ratio_report.h".

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace benchratio {

// Keeps each benchmark's real time per iteration, in milliseconds.
class Collector : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (!run.error_occurred && run.iterations > 0)
                ms[run.benchmark_name()] = run.GetAdjustedRealTime() * ToMilliseconds(run.time_unit);
        ConsoleReporter::ReportRuns(runs);
    }

    // One line: the figure, the baseline, the ratio, and whether the targets (0: none) hold.
    // Nothing is printed when either benchmark did not run.
    void PrintRatio(const char* what, const std::string& name, const std::string& baseline,
                    double targetRatio = 0, double targetMs = 0) const
    {
        if (!ms.count(name) || !ms.count(baseline))
            return;
        const double t = ms.at(name), b = ms.at(baseline), ratio = t / b;
        std::printf("%-38s %9.3f ms  baseline %9.3f ms  ratio %7.2f", what, t, b, ratio);
        bool ok = true;
        if (targetRatio > 0) {
            std::printf("  (target ratio <= %.2f)", targetRatio);
            ok = ok && ratio <= targetRatio;
        }
        if (targetMs > 0) {
            std::printf("  (target < %g ms)", targetMs);
            ok = ok && t < targetMs;
        }
        if (targetRatio > 0 || targetMs > 0)
            std::printf("  %s", ok ? "met" : "MISSED");
        std::printf("\n");
    }

    std::map<std::string, double> ms;

private:
    static double ToMilliseconds(benchmark::TimeUnit unit)
    {
        switch (unit) {
        case benchmark::kNanosecond: return 1e-6;
        case benchmark::kMicrosecond: return 1e-3;
        case benchmark::kSecond: return 1e3;
        default: return 1.0;
        }
    }
};

// Runs every registered benchmark through one Collector and hands it back for the ratio lines
// (call benchmark::Shutdown() after printing them).
inline Collector& RunAll(int& argc, char** argv)
{
    static Collector collector;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks(&collector);
    std::printf("\n");
    return collector;
}

}  // namespace benchratio
