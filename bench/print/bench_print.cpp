// Speed of the PDF export on a file of 9999 questions, with solutions, against writing the
// same questions as question text (a save of the file) in the same run; benchmarks run in
// random interleaved repetitions and the median counts. Then the peak memory of borvan-cli's
// pdf command for 999 and 9999 questions: the pages go to the file as they are painted, so
// ten times the questions must not take anything like ten times the memory.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QGuiApplication>
#include <cstdio>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>

#include "bench/PeakMemory.h"
#include "bench/RandomQuestions.h"
#include "bench/RatioReporter.h"
#include "print/PdfExport.h"
#include "print/QuestionSheet.h"
#include "questions/Codepage.h"
#include "questions/Mircls.h"

namespace {

struct Fixture {
    std::string dir;
    TMireloFile file;
    print::PrintJob job;
};

Fixture& Data() {
    static Fixture f;
    return f;
}

TMireloFile MakeFile(std::int32_t count) {
    std::mt19937 random(20);
    TMireloFile file;
    file.Title = Utf8ToCp437("Große Quizsammlung");
    file.AuthorInfo = Utf8ToCp437("Jörg Müller, Lübeck");
    for (std::int32_t i = 0; i < count; ++i) {
        TQuestionRecord r;
        FillRandomQuestion(r, random);
        file.Records.push_back(r);
    }
    return file;
}

void BM_SaveQuestionText(benchmark::State& state) {
    for (auto _ : state) Data().file.SaveAs(Data().dir + "/fragen.qfd", SaveQuestionTextKind);
}

void BM_WritePdf(benchmark::State& state) {
    for (auto _ : state) print::WritePdf(Data().dir + "/fragen.pdf", Data().job);
}

BENCHMARK(BM_SaveQuestionText)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WritePdf)->Unit(benchmark::kMillisecond)->UseRealTime();

void PrintPdfMemory() {
    // The base is the drawing program's, which borvan-cli becomes for pdf: its libraries
    // loaded, told a wrong call.
    const long base = PeakMemoryKiB({BORVAN_CLI_PDF}, true);
    std::printf("\nPeak memory of borvan-cli pdf above the program's base (%ld KiB)\n", base);
    long small = 0;
    for (const std::int32_t count : {999, MaxRecords}) {
        const std::string qfd = Data().dir + "/q" + std::to_string(count) + ".qfd";
        const std::string pdf = Data().dir + "/q" + std::to_string(count) + ".pdf";
        MakeFile(count).SaveAs(qfd, SaveQuestionTextKind);
        const long above = PeakMemoryKiB({BORVAN_CLI, "pdf", qfd, pdf}) - base;
        const auto size = std::filesystem::file_size(pdf) / 1024;
        std::printf("  %4d questions: %6ld KiB (PDF %ju KiB)", count, above,
                    static_cast<std::uintmax_t>(size));
        if (small > 0)
            std::printf("  ratio to 999: %.2f (goal at most 5.0)",
                        static_cast<double>(above) / static_cast<double>(small));
        std::printf("\n");
        small = above;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    std::vector<char*> args = WithInterleavedRepetitions(argc, argv);
    int count = static_cast<int>(args.size()) - 1;
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;

    char pattern[] = "/tmp/borvan-bench-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) throw std::runtime_error("mkdtemp");
    Fixture& f = Data();
    f.dir = pattern;
    f.file = MakeFile(MaxRecords);
    f.job.file = &f.file;
    for (std::int32_t i = 0; i < f.file.Count(); ++i) f.job.records.push_back(i);

    // The goal: the PDF in 3 s, over the 15 ms or so the save takes on this machine class.
    RatioReporter reporter({{"BM_WritePdf", "BM_SaveQuestionText", 200.0}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    PrintPdfMemory();
    benchmark::Shutdown();
    std::error_code error;
    std::filesystem::remove_all(f.dir, error);
    return error ? 1 : 0;
}
