#pragma once

// Reports every benchmark as the console does and, at the end, each measured figure as a
// ratio to its floor measured in the same run (the median when repetitions are asked for).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

struct RatioPair {
    const char* measured;  // benchmark function names, e.g. "BM_LoadRaf"
    const char* floor;
    double goal;  // the ratio the figure should not pass; 0: none (the figure is told only)
};

class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(std::vector<RatioPair> pairs) : pairs_(std::move(pairs)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
                times_[run.run_name.function_name] = {run.GetAdjustedRealTime(),
                                                      run.GetAdjustedCPUTime()};
        ConsoleReporter::ReportRuns(runs);
    }

    // Both the ratio of real time and of the process's CPU time: on a machine shared with
    // other work the real time carries its load, the CPU time does not.
    void PrintRatios() const {
        std::printf("\nRatio to floor (real time; CPU time)\n");
        for (const RatioPair& p : pairs_) {
            const auto m = times_.find(p.measured);
            const auto f = times_.find(p.floor);
            if (m == times_.end() || f == times_.end() || f->second.real <= 0 || f->second.cpu <= 0)
                continue;
            // Without "BM_"; a figure with more than one floor names it.
            std::string name = std::string(p.measured).substr(3);
            for (const RatioPair& other : pairs_)
                if (&other != &p && std::string(other.measured) == p.measured)
                    name += std::string(" / ") + (p.floor + 3);
            char goal[40] = "no goal";
            if (p.goal > 0) std::snprintf(goal, sizeof goal, "goal at most %g", p.goal);
            std::printf("  %-22s %6.2f; %6.2f  (%s; real %.3f / %.3f, CPU %.3f / %.3f)\n",
                        name.c_str(), m->second.real / f->second.real,
                        m->second.cpu / f->second.cpu, goal, m->second.real, f->second.real,
                        m->second.cpu, f->second.cpu);
        }
    }

private:
    struct Times {
        double real;
        double cpu;
    };
    std::vector<RatioPair> pairs_;
    std::map<std::string, Times> times_;
};

// The arguments (ending in a null pointer) with repetitions in random interleaved order
// added unless given: floor and subject then alternate through the run instead of one
// following the other, and the reporter takes the median of each.
inline std::vector<char*> WithInterleavedRepetitions(int argc, char** argv) {
    static char repetitions[] = "--benchmark_repetitions=9";
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    static char aggregates[] = "--benchmark_report_aggregates_only=true";
    std::vector<char*> args(argv, argv + argc);
    bool given = false;
    for (int i = 1; i < argc; ++i)
        given = given || std::strncmp(argv[i], "--benchmark_repetitions", 23) == 0;
    if (!given) args.insert(args.begin() + 1, {repetitions, interleave, aggregates});
    args.push_back(nullptr);
    return args;
}

// Google Benchmark set up with the arguments of WithInterleavedRepetitions; false when an
// argument is unknown (the library has said which).
inline bool InitializeInterleaved(int argc, char** argv) {
    static std::vector<char*> args;
    args = WithInterleavedRepetitions(argc, argv);
    int count = static_cast<int>(args.size()) - 1;
    benchmark::Initialize(&count, args.data());
    return !benchmark::ReportUnrecognizedArguments(count, args.data());
}
