// Speed of the question list on a file of 9999 questions, run without a display, each figure
// against a floor measured in the same run (random interleaved repetitions, the median
// counts):
//  - one keystroke in the filter field until the list has painted the result, against the
//    core's search looking for the same text in every record (the goal of one frame,
//    16 ms, is the real time printed with the ratio);
//  - a click on the "Frage" header until the list has painted the sorted rows (goal
//    100 ms), against the core sorting the file by question;
//  - deleting 5000 selected questions through the document, and undoing it, each until
//    the list has painted (goal 0.5 s each), against the core deleting and putting back the
//    same records in a bare file;
//  - opening the file in the main window with the list shown until it has painted, against
//    the same with the list hidden (goal 1.2);
//  - the editor's peak memory with the file open and the list shown, against the list
//    hidden (goal 1.2), each measured in a process of its own.
// Prints the ratios at the end.

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "bench/RatioReporter.h"
#include "bench/editor/BenchSentences.h"
#include "editor/BorvanFrm.h"
#include "editor/commands/FileCommands.h"
#include "editor/commands/ListCommands.h"
#include "editor/document/QuestionDocument.h"
#include "editor/widgets/QuestionList.h"
#include "editor/widgets/QuestionListModel.h"
#include "questions/Codepage.h"
#include "questions/Mircls.h"
#include "questions/Operations.h"
#include "questions/Search.h"

namespace {

using benchtext::Sentence;

// The word of the filter: in one record only, so that the filter and the search look at
// every field of every record.
constexpr const char* kRare = "Rhein";

struct Fixture {
    QTemporaryDir dir;
    QString path;
    TMireloFile file;
    std::vector<std::int32_t> half;  // 5000 rows spread over the file
};

Fixture& Data() {
    static Fixture f;
    return f;
}

void Prepare() {
    Fixture& f = Data();
    std::mt19937 random(17);
    TMireloFile& file = f.file;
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
        if (i == MaxRecords - 1) r.AnswerE = std::string("Der ") + kRare;
        file.Commit();
    }
    file.First();
    f.path = f.dir.filePath(QStringLiteral("gross.qfd"));
    file.SaveAs(QFile::encodeName(f.path).toStdString(), SaveQuestionTextKind);
    std::vector<std::int32_t> rows(static_cast<std::size_t>(MaxRecords));
    for (std::int32_t i = 0; i < MaxRecords; ++i) rows[static_cast<std::size_t>(i)] = i;
    std::shuffle(rows.begin(), rows.end(), random);
    f.half.assign(rows.begin(), rows.begin() + 5000);
    std::sort(f.half.begin(), f.half.end());
}

// A document with the list beside it, as the window has them.
struct ListWindow {
    QuestionDocument document;
    QuestionList list;

    ListWindow() {
        FollowDocument(document, *list.model());
        list.resize(900, 500);
        list.show();
        document.load(Data().path);
        Paint();
    }
    void Paint() {
        list.table()->viewport()->repaint();
        QApplication::processEvents();
    }
};

void BM_FilterKeystroke(benchmark::State& state) {
    ListWindow window;
    QLineEdit* filter = window.list.filterEdit();
    const QString word = QString::fromLatin1(kRare);
    filter->setText(word.left(word.size() - 1));
    window.Paint();
    for (auto _ : state) {
        // The last letter typed, then taken back: both are one keystroke.
        filter->end(false);
        filter->insert(word.right(1));
        window.Paint();
        if (window.list.proxy()->rowCount() != 1) state.SkipWithError("not filtered");
        filter->backspace();
        window.Paint();
    }
}

// The core's search for the same text over the same records, the floor of the filter: two
// searches per iteration as the filter makes two keystrokes.
void BM_CoreSearch(benchmark::State& state) {
    const TMireloFile& file = Data().file;
    const std::string word(kRare);
    for (auto _ : state) {
        for (const std::string& needle : {word, word.substr(0, word.size() - 1)}) {
            const TextSearch search(needle, {.umlauts = true});
            int found = 0;
            for (const TQuestionRecord& r : file.Records) found += search.Matches(r) ? 1 : 0;
            benchmark::DoNotOptimize(found);
        }
    }
}

void BM_SortViewByQuestion(benchmark::State& state) {
    ListWindow window;
    QTableView* table = window.list.table();
    for (auto _ : state) {
        state.PauseTiming();
        table->sortByColumn(QuestionListModel::NumberColumn, Qt::AscendingOrder);
        // A change of a record: the sort keys are made anew, as after any edit.
        window.list.model()->recordsChanged({0});
        window.Paint();
        state.ResumeTiming();
        table->sortByColumn(QuestionListModel::QuestionColumn, Qt::AscendingOrder);
        window.Paint();
    }
}

void BM_CoreSortByQuestion(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        TMireloFile file = Data().file;
        state.ResumeTiming();
        benchmark::DoNotOptimize(SortFile(file, SortKey::Question));
    }
}

void BM_DeleteHalf(benchmark::State& state) {
    ListWindow window;
    for (auto _ : state) {
        window.document.deleteRecords(Data().half);
        window.Paint();
        state.PauseTiming();
        if (window.document.count() != MaxRecords - 5000) state.SkipWithError("not deleted");
        window.document.undo();
        window.Paint();
        state.ResumeTiming();
    }
}

void BM_UndoDeleteHalf(benchmark::State& state) {
    ListWindow window;
    for (auto _ : state) {
        state.PauseTiming();
        window.document.deleteRecords(Data().half);
        window.Paint();
        state.ResumeTiming();
        window.document.undo();
        window.Paint();
        state.PauseTiming();
        if (window.document.count() != MaxRecords) state.SkipWithError("not undone");
        state.ResumeTiming();
    }
}

// The core's part of both: deleting the records from a bare file and putting them back.
void BM_CoreDeleteAndInsert(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        TMireloFile file = Data().file;
        state.ResumeTiming();
        const RecordRows deleted = DeleteRecords(file, Data().half);
        InsertRecords(file, deleted);
        benchmark::DoNotOptimize(file.Count());
    }
}

// The window made, shown, and the file opened in it until everything is painted.
void OpenInWindow(bool listShown) {
    TBorvanFrm window;
    if (!listShown) window.findChild<QAction*>(QStringLiteral("Fragenliste1"))->trigger();
    window.show();
    window.Files().LoadFile(Data().path);
    window.repaint();
    QApplication::processEvents();
    benchmark::DoNotOptimize(window.Document().count());
}

void BM_OpenListShown(benchmark::State& state) {
    for (auto _ : state) OpenInWindow(true);
}

void BM_OpenListHidden(benchmark::State& state) {
    for (auto _ : state) OpenInWindow(false);
}

// The process's peak resident memory in kB, from the kernel.
long PeakKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// The peak memory of a process of this program that opens the file with the list shown or
// hidden and stays open until painted.
long PeakOfChild(bool listShown) {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {listShown ? QStringLiteral("--peak-memory=shown")
                           : QStringLiteral("--peak-memory=hidden")});
    if (!child.waitForFinished(120000)) return -1;
    return child.readAllStandardOutput().trimmed().toLong();
}

BENCHMARK(BM_FilterKeystroke)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CoreSearch)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SortViewByQuestion)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CoreSortByQuestion)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DeleteHalf)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_UndoDeleteHalf)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CoreDeleteAndInsert)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenListShown)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenListHidden)->Unit(benchmark::kMillisecond)->UseRealTime();

// Also keeps the real time of the figures that have a goal in milliseconds of their own.
class ListReporter : public RatioReporter {
public:
    struct Goal {
        const char* name;
        double perIteration;  // how many of the goal's steps one iteration makes
        double milliseconds;
    };
    ListReporter(std::vector<RatioPair> pairs, std::vector<Goal> goals)
        : RatioReporter(std::move(pairs)), goals_(std::move(goals)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
                ms_[run.run_name.function_name] = run.GetAdjustedRealTime();  // each in ms
        RatioReporter::ReportRuns(runs);
    }
    void PrintGoals() const {
        std::printf("\nReal time against its goal\n");
        for (const Goal& g : goals_) {
            const auto m = ms_.find(g.name);
            if (m == ms_.end()) continue;
            std::printf("  %-22s %8.2f ms  (goal at most %.0f ms)\n", g.name + 3,
                        m->second / g.perIteration, g.milliseconds);
        }
    }

private:
    std::vector<Goal> goals_;
    std::map<std::string, double> ms_;
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // A child that only measures its peak memory.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--peak-memory=", 0) != 0) continue;
        Prepare();
        OpenInWindow(arg == "--peak-memory=shown");
        std::printf("%ld\n", PeakKilobytes());
        return 0;
    }
    std::vector<char*> args = WithInterleavedRepetitions(argc, argv);
    int count = static_cast<int>(args.size()) - 1;
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    Prepare();
    // The ratios have no goal of their own: the goals are the real times.
    ListReporter reporter(
        {
            {"BM_FilterKeystroke", "BM_CoreSearch", 0},
            {"BM_SortViewByQuestion", "BM_CoreSortByQuestion", 0},
            {"BM_DeleteHalf", "BM_CoreDeleteAndInsert", 0},
            {"BM_UndoDeleteHalf", "BM_CoreDeleteAndInsert", 0},
            {"BM_OpenListShown", "BM_OpenListHidden", 1.2},
        },
        {
            {"BM_FilterKeystroke", 2, 16},  // two keystrokes per iteration
            {"BM_SortViewByQuestion", 1, 100},
            {"BM_DeleteHalf", 1, 500},
            {"BM_UndoDeleteHalf", 1, 500},
        });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    reporter.PrintGoals();
    // Each child makes the file anew; the peak of the same process with the list hidden is
    // the floor.
    const long shown = PeakOfChild(true), hidden = PeakOfChild(false);
    if (shown > 0 && hidden > 0)
        std::printf(
            "\nPeak memory with the list shown / hidden: %ld / %ld kB = %.2f (goal at most "
            "1.2)\n",
            shown, hidden, static_cast<double>(shown) / static_cast<double>(hidden));
    benchmark::Shutdown();
    return 0;
}
