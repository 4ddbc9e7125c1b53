// Speed of the main window on a file of 9999 questions, run without a display, each figure
// against its floor measured in the same run (random interleaved repetitions, the median
// counts):
//  - making the window, loading the file and showing it, against the same with a file of
//    one question: both windows show the same widgets, so the file's size is the only
//    difference;
//  - one navigation step (store the controls, next record, status, show), against showing
//    a record alone.
// Prints both ratios at the end.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/RatioReporter.h"
#include "editor/BorvanFrm.h"
#include "editor/QuestionDocument.h"
#include "questions/Codepage.h"
#include "questions/Mircls.h"

namespace {

struct Fixture {
    QTemporaryDir dir;
    QString file;
    QString oneRecordFile;  // the first question of file alone
};

Fixture& Data() {
    static Fixture f;
    return f;
}

const char* const kWords[] = {
    "Welcher", "Fluss",   "fließt", "durch", "München",    "die",    "größte", "Stadt",
    "Bayern",  "wie",     "viele",  "hat",   "Österreich", "wann",   "wurde",  "Schloss",
    "König",   "Märchen", "Brüder", "Grimm", "über",       "Zwerge", "Wolf",   "Hexe",
};

std::string Sentence(std::mt19937& random, std::size_t maxLength) {
    std::string text;
    std::uniform_int_distribution<std::size_t> pick(0, std::size(kWords) - 1);
    for (;;) {
        const std::string word = Utf8ToCp437(kWords[pick(random)]);
        if (text.size() + 1 + word.size() > maxLength) break;
        if (!text.empty()) text += ' ';
        text += word;
    }
    return text;
}

void Prepare() {
    Fixture& f = Data();
    std::mt19937 random(7);
    TMireloFile file;
    file.Title = "Benchmark";
    const char codes[] = "abcderfx";
    for (int i = 0; i < MaxRecords; ++i) {
        file.Append();
        TQuestionRecord& r = file.WorkRecord;
        r.RightAnswer = codes[random() % 8];
        r.Level = static_cast<char>('A' + random() % 4);
        r.Line1 = Sentence(random, 50);
        r.Line2 = Sentence(random, 50);
        r.Line3 = Sentence(random, 30);
        r.Comment = Sentence(random, 35);
        r.AnswerA = Sentence(random, 34);
        r.AnswerB = Sentence(random, 34);
        r.AnswerC = Sentence(random, 34);
        r.AnswerD = Sentence(random, 20);
    }
    f.file = f.dir.filePath(QStringLiteral("gross.qfd"));
    file.SaveAs(QFile::encodeName(f.file).toStdString(), SaveQuestionTextKind);
    file.Records.resize(1);
    file.Current = 0;
    file.GetRecord(0);
    f.oneRecordFile = f.dir.filePath(QStringLiteral("eine.qfd"));
    file.SaveAs(QFile::encodeName(f.oneRecordFile).toStdString(), SaveQuestionTextKind);
}

void MakeAndShow(const QStringList& arguments) {
    TBorvanFrm window(arguments);
    window.show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(window.Document().file());
}

void BM_WindowWithOneRecord(benchmark::State& state) {
    for (auto _ : state) MakeAndShow({Data().oneRecordFile});
}

void BM_WindowWithFile(benchmark::State& state) {
    for (auto _ : state) MakeAndShow({Data().file});
}

// Reading the file alone, without a window: the part of the load that the window does
// not control.
void BM_ReadFileOnly(benchmark::State& state) {
    const std::string name = QFile::encodeName(Data().file).toStdString();
    for (auto _ : state) {
        TMireloFile file;
        file.Open(name);
        benchmark::DoNotOptimize(file.Count());
    }
}

// Shows a different record each time, as a step does; taking the record from the list is
// part of the floor.
void BM_ShowRecord(benchmark::State& state) {
    TBorvanFrm window({Data().file});
    window.show();
    QApplication::processEvents();
    QuestionDocument& document = window.Document();
    std::int32_t i = 0;
    for (auto _ : state) {
        // Moving shows the record.
        document.moveTo(i);
        if (++i == document.count()) i = 0;
    }
}

void BM_NavigationStep(benchmark::State& state) {
    TBorvanFrm window({Data().file});
    window.show();
    QApplication::processEvents();
    QuestionDocument& document = window.Document();
    for (auto _ : state) {
        if (document.current() == document.count() - 1) {
            state.PauseTiming();
            document.first();
            state.ResumeTiming();
        }
        // Next shows the record and the status panels.
        window.StoreRecord();
        document.next();
    }
}

BENCHMARK(BM_WindowWithOneRecord)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WindowWithFile)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadFileOnly)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ShowRecord)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_NavigationStep)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::vector<char*> args = WithInterleavedRepetitions(argc, argv);
    int count = static_cast<int>(args.size()) - 1;
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    Prepare();
    std::printf("File of %d questions, %lld bytes\n", MaxRecords,
                static_cast<long long>(QFile(Data().file).size()));
    RatioReporter reporter({
        {"BM_WindowWithFile", "BM_WindowWithOneRecord", 1.2},
        {"BM_NavigationStep", "BM_ShowRecord", 2.0},
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
