// Speed of the main window on a file of 9999 questions, run without a display, each figure
// against its floor measured in the same run (random interleaved repetitions, the median
// counts):
//  - making the window, loading the file and showing it, against the same with a file of
//    one question: both windows show the same widgets, so the file's size is the only
//    difference;
//  - one navigation step (store the controls, next record, status, show), against showing
//    a record alone;
//  - replacing a word found in every record with Alle ersetzen, confirmed, until the form
//    shows the record again, against loading the file into the window.
//  - writing the recovery copy of the file with an edit on screen, against a plain save of
//    the same file.
// Prints the ratios at the end.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUndoStack>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/RatioReporter.h"
#include "bench/editor/BenchSentences.h"
#include "editor/BorvanFrm.h"
#include "editor/commands/FileCommands.h"
#include "editor/commands/RecordCommands.h"
#include "editor/commands/RecoveryCommands.h"
#include "editor/commands/SearchCommands.h"
#include "editor/document/QuestionDocument.h"
#include "editor/widgets/RecordForm.h"
#include "editor/widgets/SearchDialog.h"
#include "platform/Dialogs.h"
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

using benchtext::Sentence;

// A word in every record, for replacing all.
constexpr const char* kEveryRecord = "Mirelo";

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
        r.Line3 = std::string(kEveryRecord) + " " + Sentence(random, 23);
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
        window.Records().StoreRecord();
        document.next();
    }
}

// Loading the file into a window that is up already, as Open does after its dialog.
void BM_LoadIntoWindow(benchmark::State& state) {
    TBorvanFrm window;
    window.show();
    QApplication::processEvents();
    for (auto _ : state) {
        window.Files().LoadFile(Data().file);
        QApplication::processEvents();
    }
}

// Answers every question with Yes and every message with OK.
class YesToAll : public platform::DialogProvider {
public:
    platform::ModalResult messageDlg(const QString&, platform::MsgType,
                                     platform::MsgButtons buttons, int) override {
        return buttons & platform::mbYes ? platform::ModalResult::Yes : platform::ModalResult::OK;
    }
    QString inputBox(const QString&, const QString&, const QString& text) override { return text; }
    bool openDialog(QWidget*, platform::FileDialogState&) override { return false; }
    bool saveDialog(QWidget*, platform::FileDialogState&) override { return false; }
    int showModal(QDialog&) override { return 0; }
};

// Each run replaces the word of the run before, so every run changes all 9999 records.
void BM_ReplaceAll(benchmark::State& state) {
    YesToAll answers;
    platform::DialogProvider* previous = platform::SetDialogProvider(&answers);
    TBorvanFrm window({Data().file});
    window.show();
    QApplication::processEvents();
    SearchDialog& dialog = window.Search().Dialog();
    window.Search().Replace();
    auto* text = dialog.findChild<QComboBox*>(QStringLiteral("SearchText"));
    auto* replacement = dialog.findChild<QLineEdit*>(QStringLiteral("ReplaceText"));
    auto* replaceAll = dialog.findChild<QPushButton*>(QStringLiteral("ReplaceAllButton"));
    QString from = QString::fromLatin1(kEveryRecord);
    QString to = QStringLiteral("Borvan");
    for (auto _ : state) {
        text->setEditText(from);
        replacement->setText(to);
        replaceAll->click();
        QApplication::processEvents();
        std::swap(from, to);
        state.PauseTiming();
        if (window.Document().file()->Records.back().Line3.view().rfind(from.toStdString(), 0) != 0)
            state.SkipWithError("not replaced");
        // Each step holds the texts it replaced: keep the memory of one run.
        window.Document().undoStack()->clear();
        state.ResumeTiming();
    }
    platform::SetDialogProvider(previous);
}

// The window on the file with an edit on screen, not stored: what a recovery copy holds.
// A text of its own each time: a plain save of an earlier run left the last one in the file.
void EditOnScreen(TBorvanFrm& window) {
    static int edits = 0;
    window.Form()
        .findChild<QLineEdit*>(QStringLiteral("Question1"))
        ->setText(QStringLiteral("Geänderte Frage %1").arg(++edits));
}

// A recovery copy as the timer writes it while the user types on: the time the main thread
// spends on it (the file is written by a thread of its own).
void BM_RecoveryCopy(benchmark::State& state) {
    TBorvanFrm window({Data().file});
    EditOnScreen(window);
    for (auto _ : state) {
        window.Recovery().WriteNow();
        state.PauseTiming();
        if (window.Recovery().Written().isEmpty()) state.SkipWithError("no copy written");
        state.ResumeTiming();
    }
    // Given up, as when the window closes unsaved: the next run opens the file unasked.
    window.Recovery().Discard();
}

// The same, until the copy is on disk: what the copy's own thread takes.
void BM_RecoveryCopyOnDisk(benchmark::State& state) {
    TBorvanFrm window({Data().file});
    EditOnScreen(window);
    for (auto _ : state)
        if (window.Recovery().WriteNow(), window.Recovery().Written().isEmpty())
            state.SkipWithError("no copy written");
    window.Recovery().Discard();
}

// The floor: the same file saved under its name (the edit stored first).
void BM_PlainSave(benchmark::State& state) {
    TBorvanFrm window({Data().file});
    EditOnScreen(window);
    for (auto _ : state) window.Document().save();
}

BENCHMARK(BM_WindowWithOneRecord)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WindowWithFile)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadFileOnly)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ShowRecord)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_NavigationStep)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_LoadIntoWindow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReplaceAll)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RecoveryCopy)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RecoveryCopyOnDisk)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainSave)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The recovery copies go to a folder of the run's own.
    QTemporaryDir state;
    qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
    if (!InitializeInterleaved(argc, argv)) return 1;
    Prepare();
    std::printf("File of %d questions, %lld bytes\n", MaxRecords,
                static_cast<long long>(QFile(Data().file).size()));
    RatioReporter reporter({
        {"BM_WindowWithFile", "BM_WindowWithOneRecord", 1.15},
        {"BM_NavigationStep", "BM_ShowRecord", 2.0},
        {"BM_ReplaceAll", "BM_LoadIntoWindow", 1.0},
        {"BM_RecoveryCopy", "BM_PlainSave", 1.5},
        {"BM_RecoveryCopyOnDisk", "BM_PlainSave", 2.0},
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
