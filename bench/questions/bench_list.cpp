// The question list's core work on a file of 9999 questions, each against a floor measured in
// the same run (random interleaved repetitions, the median counts):
//  - one keystroke of the filter (which rows the filter keeps) against the core's search
//    going through the same records for the same text: for a text only the last record
//    holds, where both look at every field of every record, against finding it; for a word
//    many records hold, against finding all its places (the filter stops at a record's
//    first). The goal of a frame (16 ms) is the real time printed with the ratio;
//  - sorting the file by question, and deleting 5000 selected questions and putting them
//    back (what undo does), against copying the file's records, the least any reordering of
//    them costs.
// Prints each ratio at the end.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "bench/RatioReporter.h"
#include "questions/Codepage.h"
#include "questions/FileCheck.h"
#include "questions/Mircls.h"
#include "questions/Operations.h"
#include "questions/QuestionList.h"
#include "questions/Search.h"

namespace {

struct Fixture {
    TMireloFile file;
    RecordProblems problems;
};

const char* const kTerms[] = {
    "Rhein", "Elbe", "Mosel",   "Nordsee", "Ostsee",   "Brocken", "Harz",    "Eifel",  "Rügen",
    "Sylt",  "Köln", "Lübeck",  "Görlitz", "Würzburg", "Gießen",  "Fläming", "Spree",  "Havel",
    "Weser", "Ems",  "Schwarz", "Wald",    "Berg",     "Tal",     "See",     "Insel",  "Küste",
    "Burg",  "Dom",  "Brücke",  "wie",     "hoch",     "lang",    "liegt",   "fließt", "heißt",
};

std::string Words(std::mt19937& random, std::size_t maxLength) {
    std::uniform_int_distribution<std::size_t> pick(0, std::size(kTerms) - 1);
    std::string text;
    while (true) {
        const std::string word = Utf8ToCp437(kTerms[pick(random)]);
        if (text.size() + 1 + word.size() > maxLength) return text;
        text += (text.empty() ? "" : " ") + word;
    }
}

Fixture& Data() {
    static Fixture f = [] {
        Fixture fixture;
        TMireloFile& file = fixture.file;
        std::mt19937 random(17);
        for (int i = 0; i < MaxRecords; ++i) {
            file.Append();
            TQuestionRecord& r = file.WorkRecord;
            r.Level = "ABCD"[random() % 4];
            r.RightAnswer = "abcderfx"[random() % 8];
            r.Line1 = Words(random, 50);
            r.Line2 = Words(random, 30 + random() % 20);
            if (random() % 2) r.Line3 = Words(random, 40);
            if (random() % 3 == 0) r.Comment = Words(random, 35);
            r.AnswerA = Words(random, 34);
            r.AnswerB = Words(random, 34);
            r.AnswerC = Words(random, 30);
            if (random() % 2) r.AnswerD = Words(random, 30);
        }
        // The only record with this text, in the field looked at last.
        file.WorkRecord.Comment = Utf8ToCp437("bei Donauwörth");
        file.First();
        fixture.problems = RecordProblems(FindProblems(file.Records), file.Count());
        return fixture;
    }();
    return f;
}

// ---- the filter

const std::string& FarText() {
    static const std::string text = Utf8ToCp437("DONAUWOERTH");
    return text;
}

void Filter(benchmark::State& state, const std::string& text, std::size_t expected) {
    const ListFilter filter{text};
    for (auto _ : state) {
        const std::vector<std::int32_t> rows =
            FilterRows(Data().file.Records, filter, Data().problems);
        if (rows.size() != expected) state.SkipWithError("wrong rows");
        benchmark::DoNotOptimize(rows.data());
    }
}

void BM_FilterFarText(benchmark::State& state) {
    Filter(state, FarText(), 1);
}

// The start of "Brücke", as typed so far; many records hold it.
const std::string& CommonWord() {
    static const std::string typed = Utf8ToCp437("brück");
    return typed;
}

void BM_FilterCommonWord(benchmark::State& state) {
    static const std::size_t expected =
        FilterRows(Data().file.Records, {CommonWord()}, Data().problems).size();
    if (expected < 1000) state.SkipWithError("too few records hold the word");
    Filter(state, CommonWord(), expected);
}

void BM_SearchFarText(benchmark::State& state) {
    const std::vector<TQuestionRecord>& records = Data().file.Records;
    for (auto _ : state) {
        const TextSearch search(FarText(), {.umlauts = true});
        const auto match = search.Find(records, {}, SearchDirection::Forward);
        if (!match || match->record != MaxRecords - 1) state.SkipWithError("not found");
        benchmark::DoNotOptimize(match);
    }
}

void BM_SearchAllCommonWord(benchmark::State& state) {
    const std::vector<TQuestionRecord>& records = Data().file.Records;
    for (auto _ : state) {
        const TextSearch search(CommonWord(), {.umlauts = true});
        const std::vector<SearchMatch> matches = search.FindAll(records);
        if (matches.size() < 1000) state.SkipWithError("too few matches");
        benchmark::DoNotOptimize(matches.data());
    }
}

// ---- changes of many records

void BM_FloorCopyRecords(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<TQuestionRecord> copy = Data().file.Records;
        benchmark::DoNotOptimize(copy.data());
    }
}

void BM_SortFileByQuestion(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        TMireloFile file = Data().file;
        state.ResumeTiming();
        const Reordering r = SortFile(file, SortKey::Question);
        benchmark::DoNotOptimize(r.from.data());
    }
}

void BM_DeleteHalfAndUndo(benchmark::State& state) {
    std::vector<std::int32_t> rows;
    for (std::int32_t row = 0; row < MaxRecords; row += 2) rows.push_back(row);
    rows.resize(5000);
    for (auto _ : state) {
        state.PauseTiming();
        TMireloFile file = Data().file;
        state.ResumeTiming();
        const RecordRows removed = DeleteRecords(file, rows);
        InsertRecords(file, removed);
        if (file.Count() != MaxRecords) state.SkipWithError("not put back");
    }
}

BENCHMARK(BM_FilterFarText)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FilterCommonWord)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SearchFarText)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SearchAllCommonWord)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FloorCopyRecords)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SortFileByQuestion)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DeleteHalfAndUndo)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    if (!InitializeInterleaved(argc, argv)) return 1;
    std::printf("File of %d questions, %d with problems\n", Data().file.Count(),
                RecordsWithProblems(Data().problems.All()));
    // The filter does what the search does over every record, plus the level and problem
    // tests; a keystroke must stay far below a frame (16 ms). Sorting and deleting 5000
    // with undo must stay below 100 ms and 0.5 s, where copying the records takes below 1 ms.
    RatioReporter reporter({
        {"BM_FilterFarText", "BM_SearchFarText", 1.5},
        {"BM_FilterCommonWord", "BM_SearchAllCommonWord", 1.5},
        {"BM_SortFileByQuestion", "BM_FloorCopyRecords", 100.0},
        {"BM_DeleteHalfAndUndo", "BM_FloorCopyRecords", 20.0},
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
