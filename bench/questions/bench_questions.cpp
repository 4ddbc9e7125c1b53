// Load and save speed of the question file formats on a file of 9999 questions, and of
// borvan-cli's dump, each against a floor measured in the same run (benchmarks run in
// random interleaved repetitions, the median counts, so drifts of the machine hit floor and
// subject alike):
//  - loads against reading the file's bytes and filling 9999 records with fixed texts, the
//    least any loader has to do; the text format also against that plus finding every
//    line end, the least a reader of lines has to do besides;
//  - saves against writing the same bytes to a temporary file, flushing it to disk and
//    renaming it over the target; a save into a folder of 5000 other files (the scan for
//    what killed saves left behind reads them all) against the same save into a folder
//    of its own;
//  - building a Windows RAF (whose texts pass the code-page conversion) against building
//    a DOS RAF (copied as held): the cost of the conversion;
//  - dump against cat of the same file, each a process of its own writing to /dev/null,
//    by the CPU time the process took; dump's peak memory above the same program run
//    without a file, as a multiple of the file's size;
//  - searching all fields for a text found only in the last record, with letter case and
//    umlauts folded, against memmem for the text over the file's bytes.
// Prints each ratio at the end.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/Processes.h"
#include "bench/PeakMemory.h"
#include "bench/RandomQuestions.h"
#include "bench/RatioReporter.h"
#include "questions/Codepage.h"
#include "questions/FileIo.h"
#include "questions/Formats.h"
#include "questions/Mircls.h"
#include "questions/Search.h"

namespace {

struct Fixture {
    std::string dir;
    std::string crowded;             // a folder holding many other files
    std::string qfd, raf;            // the files the loads read
    std::string qfdBytes, rafBytes;  // their bytes
    TMireloFile file;                // what the saves write
};

Fixture& Data() {
    static Fixture f;
    return f;
}

constexpr const char* kFarText = "bei Donauwörth";

void Prepare() {
    Fixture& f = Data();
    char pattern[] = "/tmp/borvan-bench-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) throw std::runtime_error("mkdtemp");
    f.dir = pattern;
    std::mt19937 random(42);
    f.file.Title = Utf8ToCp437("Große Quizsammlung");
    f.file.AuthorInfo = Utf8ToCp437("Jörg Müller");
    f.file.CopyrightInfo = "(c) 1998";
    for (int i = 0; i < MaxRecords; ++i) {
        f.file.Append();
        FillRandomQuestion(f.file.WorkRecord, random);
    }
    // The only record that holds the searched text, in the field searched last.
    f.file.WorkRecord.Comment = Utf8ToCp437(kFarText);
    f.file.First();
    f.qfd = f.dir + "/fragen.qfd";
    f.raf = f.dir + "/mir-fragen.raf";
    f.file.SaveAs(f.qfd, SaveQuestionTextKind);
    f.file.SaveAs(f.raf, SaveDosRafKind);
    f.qfdBytes = BuildQuestionText(f.file);
    f.rafBytes = BuildRaf(f.file, false);
    // Other question files, and hidden files of other names, as a shared folder may hold.
    f.crowded = f.dir + "/voll";
    ::mkdir(f.crowded.c_str(), 0755);
    for (int i = 0; i < 5000; ++i) {
        const std::string name =
            i % 5 == 0 ? "/.f" + std::to_string(i) + ".qfd.tmp" : "/f" + std::to_string(i) + ".qfd";
        const int fd = ::open((f.crowded + name).c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd < 0) throw std::runtime_error("cannot fill " + f.crowded);
        ::close(fd);
    }
}

// ---- loads

void BM_LoadQuestionText(benchmark::State& state) {
    for (auto _ : state) {
        TMireloFile file;
        file.Open(Data().qfd);
        benchmark::DoNotOptimize(file.Records.data());
    }
}

void BM_LoadRaf(benchmark::State& state) {
    for (auto _ : state) {
        TMireloFile file;
        file.Open(Data().raf);
        benchmark::DoNotOptimize(file.Records.data());
    }
}

// What every loader has to do at least: read the file's bytes and make 9999 records with
// all nine texts set. The texts are those of one record of the file, so no parsing is
// involved. findLines adds what any reader of a text format does besides: find every
// line end (with memchr).
std::size_t ReadAndFillRecords(const std::string& path, bool findLines = false) {
    const FileBytes bytes = ReadWholeFile(path);
    std::size_t lines = 0;
    if (findLines) {
        const char* p = bytes.view().data();
        const char* end = p + bytes.view().size();
        while (const char* lf = static_cast<const char*>(std::memchr(p, '\n', end - p))) {
            ++lines;
            p = lf + 1;
        }
    }
    const TQuestionRecord& model = Data().file.Records[1];
    std::vector<TQuestionRecord> records;
    records.reserve(MaxRecords);
    for (int i = 0; i < MaxRecords; ++i) {
        TQuestionRecord& r = records.emplace_back();
        r.RightAnswer = model.RightAnswer;
        r.Level = model.Level;
        r.Line1 = model.Line1.view();
        r.Line2 = model.Line2.view();
        r.Line3 = model.Line3.view();
        r.Comment = model.Comment.view();
        r.AnswerA = model.AnswerA.view();
        r.AnswerB = model.AnswerB.view();
        r.AnswerC = model.AnswerC.view();
        r.AnswerD = model.AnswerD.view();
        r.AnswerE = model.AnswerE.view();
        benchmark::DoNotOptimize(r);
    }
    return bytes.view().size() + records.size() + lines;
}

void BM_FloorLoadQuestionText(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ReadAndFillRecords(Data().qfd));
}

void BM_FloorLoadQuestionTextLines(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ReadAndFillRecords(Data().qfd, true));
}

void BM_FloorLoadRaf(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ReadAndFillRecords(Data().raf));
}

// ---- saves

void BM_SaveQuestionText(benchmark::State& state) {
    TMireloFile file = Data().file;
    for (auto _ : state) file.SaveAs(Data().dir + "/ziel.qfd", SaveQuestionTextKind);
}

void BM_SaveInFullFolder(benchmark::State& state) {
    TMireloFile file = Data().file;
    for (auto _ : state) file.SaveAs(Data().crowded + "/ziel.qfd", SaveQuestionTextKind);
}

void BM_SaveDosRaf(benchmark::State& state) {
    TMireloFile file = Data().file;
    for (auto _ : state) file.SaveAs(Data().dir + "/mir-ziel.raf", SaveDosRafKind);
}

void BM_SaveWinRaf(benchmark::State& state) {
    TMireloFile file = Data().file;
    for (auto _ : state) file.SaveAs(Data().dir + "/mir-ziel-win.raf", SaveWinRafKind);
}

void WriteAndRename(const std::string& bytes, const std::string& target) {
    const std::string temp = target + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::fsync(fd);
    ::close(fd);
    ::rename(temp.c_str(), target.c_str());
    const int dir = ::open(Data().dir.c_str(), O_RDONLY | O_DIRECTORY);
    ::fsync(dir);
    ::close(dir);
}

void BM_FloorSaveQuestionText(benchmark::State& state) {
    for (auto _ : state) WriteAndRename(Data().qfdBytes, Data().dir + "/boden.qfd");
}

void BM_FloorSaveRaf(benchmark::State& state) {
    for (auto _ : state) WriteAndRename(Data().rafBytes, Data().dir + "/boden.raf");
}

// ---- search

void BM_FindInLastRecord(benchmark::State& state) {
    const std::vector<TQuestionRecord>& records = Data().file.Records;
    const std::string typed = Utf8ToCp437("DONAUWOERTH");
    for (auto _ : state) {
        const TextSearch search(typed, {.umlauts = true});
        const auto match = search.Find(records, {}, SearchDirection::Forward);
        if (!match || match->record != MaxRecords - 1) state.SkipWithError("not found");
        benchmark::DoNotOptimize(match);
    }
}

void BM_FloorFindMemmem(benchmark::State& state) {
    const std::string& bytes = Data().qfdBytes;
    const std::string stored = Utf8ToCp437("Donauwörth");
    for (auto _ : state) {
        const void* at = ::memmem(bytes.data(), bytes.size(), stored.data(), stored.size());
        if (at == nullptr) state.SkipWithError("not found");
        benchmark::DoNotOptimize(at);
    }
}

// ---- the code-page conversion of the Windows RAF, without the disk

void BM_BuildDosRaf(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(BuildRaf(Data().file, false));
}

void BM_BuildWinRaf(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(BuildRaf(Data().file, true));
}

// ---- dump against cat

const char* const kCat = "/bin/cat";

void RunPairMember(benchmark::State& state, const std::vector<std::string>& args) {
    for (auto _ : state) state.SetIterationTime(RunToNull(args));
}

void BM_CatQuestionText(benchmark::State& state) {
    RunPairMember(state, {kCat, Data().qfd});
}

void BM_DumpQuestionText(benchmark::State& state) {
    RunPairMember(state, {BORVAN_CLI, "dump", Data().qfd});
}

void BM_CatRaf(benchmark::State& state) {
    RunPairMember(state, {kCat, Data().raf});
}

void BM_DumpRaf(benchmark::State& state) {
    RunPairMember(state, {BORVAN_CLI, "dump", Data().raf});
}

// Peak memory of dump above the same program run without reading a file, per byte of
// the file.
void PrintDumpMemory() {
    const long base = PeakMemoryKiB({BORVAN_CLI, "--help"});
    std::printf("\nPeak memory of dump above the program's base (%ld KiB)\n", base);
    for (const auto& [path, size] : {std::pair{Data().qfd, Data().qfdBytes.size()},
                                     std::pair{Data().raf, Data().rafBytes.size()}}) {
        const long above = PeakMemoryKiB({BORVAN_CLI, "dump", path}) - base;
        std::printf("  %-22s %6.2f  (goal at most 2.0; %ld KiB / %zu KiB file)\n",
                    path.substr(path.rfind('/') + 1).c_str(),
                    static_cast<double>(above) * 1024 / static_cast<double>(size), above,
                    size / 1024);
    }
}

BENCHMARK(BM_FloorLoadQuestionText)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FloorLoadQuestionTextLines)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadQuestionText)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FloorLoadRaf)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadRaf)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FloorSaveQuestionText)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveQuestionText)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveInFullFolder)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FloorSaveRaf)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveDosRaf)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveWinRaf)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FloorFindMemmem)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FindInLastRecord)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BuildDosRaf)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BuildWinRaf)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CatQuestionText)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_DumpQuestionText)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_CatRaf)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_DumpRaf)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
    if (!InitializeInterleaved(argc, argv)) return 1;
    Prepare();
    std::printf("File of %d questions: question text %zu bytes, RAF %zu bytes\n", MaxRecords,
                Data().qfdBytes.size(), Data().rafBytes.size());
    RatioReporter reporter({
        {"BM_LoadQuestionText", "BM_FloorLoadQuestionText", 1.5},
        {"BM_LoadQuestionText", "BM_FloorLoadQuestionTextLines", 1.3},
        {"BM_LoadRaf", "BM_FloorLoadRaf", 1.5},
        {"BM_SaveQuestionText", "BM_FloorSaveQuestionText", 2.0},
        {"BM_SaveInFullFolder", "BM_SaveQuestionText", 1.2},
        {"BM_SaveDosRaf", "BM_FloorSaveRaf", 2.0},
        {"BM_SaveWinRaf", "BM_FloorSaveRaf", 2.0},
        {"BM_FindInLastRecord", "BM_FloorFindMemmem", 3.0},
        {"BM_BuildWinRaf", "BM_BuildDosRaf", 1.5},
        {"BM_DumpQuestionText", "BM_CatQuestionText", 5.0},
        {"BM_DumpRaf", "BM_CatRaf", 5.0},
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    PrintDumpMemory();
    benchmark::Shutdown();
    std::error_code error;
    std::filesystem::remove_all(Data().dir, error);
    return error ? 1 : 0;
}
