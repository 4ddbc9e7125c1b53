// Checking a file of 9999 questions (statistics and every problem, duplicates included)
// against loading the same file, both measured in the same run. Prints the ratio at the end.
// A second file holds 9999 questions of the same eight words, each in another order: no two
// are duplicates, and finding that must not take comparing every pair. Its goal allows a fold
// of every question, which such a file needs; comparing every pair took thousands of loads.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/RatioReporter.h"
#include "questions/Codepage.h"
#include "questions/FileCheck.h"
#include "questions/Mircls.h"

namespace {

std::string& Dir() {
    static std::string dir;
    return dir;
}

std::string QuestionFile() {
    return Dir() + "/pruefen.qfd";
}

std::string ReorderedFile() {
    return Dir() + "/umgestellt.qfd";
}

// Every kind of problem at its own rhythm, and every tenth question a copy of an earlier
// one spelt differently, so the check does all its work.
TMireloFile MakeFile() {
    TMireloFile file;
    file.Title = "Pruefstand";
    const std::string umlautWords = Utf8ToCp437(" über Größe, Höhe und Länge");
    for (int i = 0; i < MaxRecords; ++i) {
        file.Append();
        TQuestionRecord& r = file.WorkRecord;
        r.Level = "ABCDabcd"[i % 8];
        r.RightAnswer = "abcrfx"[i % 6];
        r.Line1 = "Frage " + std::to_string(i * 7919 % 100003) + umlautWords;
        r.Line2 = "im Jahr " + std::to_string(1800 + i % 200) + " nach der Zeitrechnung,";
        if (i % 2) r.Line3 = "und was folgt daraus? (" + std::to_string(i) + ")";
        r.AnswerA = "Antwort eins zu " + std::to_string(i);
        r.AnswerB = "  Antwort zwei mit Straße ";
        r.AnswerC = "die dritte Möglichkeit " + std::to_string(i % 97);
        r.AnswerD = "Vierte Antwort, lang genug";
        if (i % 10 == 3) {
            const TQuestionRecord& earlier = file.Records[i - 3];
            r.Line1 = std::string(earlier.Line1.view()) + "?!";
            r.Line2 = earlier.Line2;
            r.Line3 = earlier.Line3;
        }
        if (i % 17 == 0) r.Line1 = r.Line2 = r.Line3 = "   ";
        if (i % 13 == 5) r.AnswerB = r.AnswerC = r.AnswerD = "";
        if (i % 11 == 2) r.RightAnswer = 'e';
        if (i % 19 == 4) r.AnswerB = "";
        if (i % 23 == 6) r.AnswerD = "ANTWORT ZWEI MIT STRASSE";
        if (i % 29 == 7) r.RightAnswer = 'E';
        if (i % 31 == 8) r.Level = 'Z';
    }
    file.First();
    return file;
}

// The same eight words in the order of permutation number i (of 8! = 40320).
TMireloFile MakeReorderedFile() {
    TMireloFile file;
    file.Title = "Umgestellt";
    for (int i = 0; i < MaxRecords; ++i) {
        std::vector<std::string> words = {"Wer", "malte", "das",  "Bild",
                                          "mit", "den",   "vier", "Farben"};
        std::string question;
        for (int rank = i, left = 8; left > 0; rank /= left, --left) {
            const auto at = words.begin() + rank % left;
            question += (question.empty() ? "" : " ") + *at;
            words.erase(at);
        }
        file.Append();
        TQuestionRecord& r = file.WorkRecord;
        r.Level = 'A';
        r.RightAnswer = 'a';
        r.Line1 = question + "?";
        r.AnswerA = "Antwort eins";
        r.AnswerB = "Antwort zwei";
    }
    file.First();
    return file;
}

void Load(benchmark::State& state, const std::string& path) {
    for (auto _ : state) {
        TMireloFile file;
        file.Open(path);
        benchmark::DoNotOptimize(file.Records.data());
    }
}

void BM_LoadQuestionText(benchmark::State& state) {
    Load(state, QuestionFile());
}

void BM_LoadReordered(benchmark::State& state) {
    Load(state, ReorderedFile());
}

void Check(benchmark::State& state, const std::string& path) {
    TMireloFile file;
    file.Open(path);
    std::size_t problems = 0;
    for (auto _ : state) {
        const FileStatistics statistics = CountStatistics(file.Records);
        benchmark::DoNotOptimize(statistics);
        problems = FindProblems(file.Records).size();
        benchmark::DoNotOptimize(problems);
    }
    state.counters["problems"] = static_cast<double>(problems);
}

void BM_CheckFile(benchmark::State& state) {
    Check(state, QuestionFile());
}

void BM_CheckReordered(benchmark::State& state) {
    Check(state, ReorderedFile());
}

BENCHMARK(BM_LoadQuestionText)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CheckFile)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadReordered)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CheckReordered)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    char pattern[] = "/tmp/borvan-bench-check-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) throw std::runtime_error("mkdtemp");
    Dir() = pattern;
    MakeFile().SaveAs(QuestionFile(), SaveQuestionTextKind);
    MakeReorderedFile().SaveAs(ReorderedFile(), SaveQuestionTextKind);
    std::printf("File of %d questions\n", MaxRecords);
    RatioReporter reporter({{"BM_CheckFile", "BM_LoadQuestionText", 1.0},
                            {"BM_CheckReordered", "BM_LoadReordered", 5.0}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    std::error_code error;
    std::filesystem::remove_all(Dir(), error);
    return error ? 1 : 0;
}
