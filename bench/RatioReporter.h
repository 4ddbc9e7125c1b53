#pragma once

// Reports every benchmark as the console does and, at the end, each measured figure as a
// ratio to its floor measured in the same run (the median when repetitions are asked for).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

struct RatioPair {
    const char* measured;  // benchmark function names, e.g. "BM_LoadRaf"
    const char* floor;
    double goal;  // the ratio the figure should not pass
};

class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(std::vector<RatioPair> pairs) : pairs_(std::move(pairs)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
                times_[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintRatios() const {
        std::printf("\nRatio to floor\n");
        for (const RatioPair& p : pairs_) {
            const auto m = times_.find(p.measured);
            const auto f = times_.find(p.floor);
            if (m == times_.end() || f == times_.end() || f->second <= 0) continue;
            const std::string name = std::string(p.measured).substr(3);  // without "BM_"
            std::printf("  %-22s %6.2f  (goal at most %.1f; %.3f / %.3f)\n", name.c_str(),
                        m->second / f->second, p.goal, m->second, f->second);
        }
    }

private:
    std::vector<RatioPair> pairs_;
    std::map<std::string, double> times_;
};
