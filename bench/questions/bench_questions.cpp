// Load and save speed of the question file formats on a file of 9999 questions, each
// against its floor measured in the same run: for loads, reading the file's bytes and
// finding every line end with memchr; for saves, writing the same bytes to a temporary
// file, flushing it to disk and renaming it over the target. Searching all fields for a
// text found only in the last record, with letter case and umlauts folded, against memmem
// for the text over the file's bytes. Prints each ratio at the end.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/RatioReporter.h"
#include "questions/Codepage.h"
#include "questions/Formats.h"
#include "questions/Mircls.h"
#include "questions/Search.h"

namespace {

struct Fixture {
    std::string dir;
    std::string qfd, raf;            // the files the loads read
    std::string qfdBytes, rafBytes;  // their bytes
    TMireloFile file;                // what the saves write
};

Fixture& Data() {
    static Fixture f;
    return f;
}

const char* const kWords[] = {
    "Welcher",   "Fluss",      "fließt",      "durch",     "München",   "die",       "größte",
    "Stadt",     "Bayern",     "wie",         "viele",     "Einwohner", "hat",       "Österreich",
    "wann",      "wurde",      "gegründet",   "Jahr",      "Schloss",   "König",     "Ludwig",
    "Märchen",   "Brüder",     "Grimm",       "schrieb",   "über",      "Zwerge",    "Rotkäppchen",
    "Wolf",      "Großmutter", "Hänsel",      "Gretel",    "Hexe",      "Lebkuchen", "Straße",
    "Weißwurst", "Brezel",     "Oktoberfest", "Zugspitze", "Gipfel",    "Höhe",      "Meter",
    "Alpen",
};

std::string Sentence(std::mt19937& random, std::size_t maxLength) {
    std::string text;
    std::uniform_int_distribution<std::size_t> pick(0, std::size(kWords) - 1);
    std::uniform_int_distribution<std::size_t> length(maxLength / 3, maxLength);
    const std::size_t want = length(random);
    for (;;) {
        const std::string word = Utf8ToCp437(kWords[pick(random)]);
        if (text.size() + 1 + word.size() > want) break;
        if (!text.empty()) text += ' ';
        text += word;
    }
    return text;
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
    const char codes[] = "abcderfx";
    for (int i = 0; i < MaxRecords; ++i) {
        f.file.Append();
        TQuestionRecord& r = f.file.WorkRecord;
        r.RightAnswer = codes[random() % 8];
        r.Level = static_cast<char>('A' + random() % 4);
        r.Line1 = Sentence(random, 50);
        r.Line2 = Sentence(random, 50);
        if (random() % 2) r.Line3 = Sentence(random, 40);
        if (random() % 3 == 0) r.Comment = Sentence(random, 35);
        r.AnswerA = Sentence(random, 34);
        r.AnswerB = Sentence(random, 34);
        r.AnswerC = Sentence(random, 30);
        if (random() % 2) r.AnswerD = Sentence(random, 30);
        if (random() % 4 == 0) r.AnswerE = Sentence(random, 25);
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

std::size_t ReadAndFindLineEnds(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    struct stat st {};
    ::fstat(fd, &st);
    std::string bytes(static_cast<std::size_t>(st.st_size), '\0');
    std::size_t have = 0;
    while (have < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + have, bytes.size() - have);
        if (n <= 0) break;
        have += static_cast<std::size_t>(n);
    }
    ::close(fd);
    std::size_t lines = 0;
    const char* p = bytes.data();
    const char* end = p + have;
    while (const char* lf = static_cast<const char*>(std::memchr(p, '\n', end - p))) {
        ++lines;
        p = lf + 1;
    }
    return lines;
}

void BM_FloorLoadQuestionText(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ReadAndFindLineEnds(Data().qfd));
}

void BM_FloorLoadRaf(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ReadAndFindLineEnds(Data().raf));
}

// ---- saves

void BM_SaveQuestionText(benchmark::State& state) {
    TMireloFile file = Data().file;
    for (auto _ : state) file.SaveAs(Data().dir + "/ziel.qfd", SaveQuestionTextKind);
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

BENCHMARK(BM_FloorLoadQuestionText)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadQuestionText)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FloorLoadRaf)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadRaf)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FloorSaveQuestionText)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveQuestionText)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FloorSaveRaf)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveDosRaf)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveWinRaf)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FloorFindMemmem)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FindInLastRecord)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Prepare();
    std::printf("File of %d questions: question text %zu bytes, RAF %zu bytes\n", MaxRecords,
                Data().qfdBytes.size(), Data().rafBytes.size());
    RatioReporter reporter({
        {"BM_LoadQuestionText", "BM_FloorLoadQuestionText", 2.0},
        {"BM_LoadRaf", "BM_FloorLoadRaf", 2.0},
        {"BM_SaveQuestionText", "BM_FloorSaveQuestionText", 2.0},
        {"BM_SaveDosRaf", "BM_FloorSaveRaf", 2.0},
        {"BM_SaveWinRaf", "BM_FloorSaveRaf", 2.0},
        {"BM_FindInLastRecord", "BM_FloorFindMemmem", 3.0},
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    std::error_code error;
    std::filesystem::remove_all(Data().dir, error);
    return error ? 1 : 0;
}
