// Speed of the spelling in the main window, with the German dictionary installed on this
// system, run without a display; each figure against its floor measured in the same run
// (random interleaved repetitions, the median counts):
//  - one keystroke in a question line, until the window has painted it: typing a line of
//    50 characters with the misspelt words underlined, against the same with the spelling
//    Aus. Each line has a made-up word, so the dictionary is asked about new words as they
//    are typed, not only answered from the words seen before, and the line goes on with
//    that word underlined. The figure itself is the time per keystroke (goal at most 1 ms);
//  - starting the window as the program does (settings, show, the file of the command line)
//    with the German dictionary chosen, against the same with the spelling Aus. The
//    dictionary is read anew for every start, in the background, once the start is over;
//  - the same start until the misspelt words are underlined: the start, the pause before
//    the reading and the reading (told only).
// Prints the ratios at the end.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "bench/RatioReporter.h"
#include "bench/editor/BenchSentences.h"
#include "editor/BorvanFrm.h"
#include "editor/Settings.h"
#include "editor/commands/CommandLine.h"
#include "editor/commands/Spelling.h"
#include "editor/commands/SpellingCommands.h"
#include "editor/widgets/RecordForm.h"
#include "editor/widgets/SpellingMarks.h"
#include "questions/Codepage.h"
#include "questions/Mircls.h"

namespace {

constexpr int kLineLength = 50;
constexpr int kRecords = 500;

QString& FileName() {
    static QString name;
    return name;
}

void Prepare(const QTemporaryDir& dir) {
    std::mt19937 random(11);
    TMireloFile file;
    file.Title = "Benchmark";
    for (int i = 0; i < kRecords; ++i) {
        file.Append();
        TQuestionRecord& r = file.WorkRecord;
        r.RightAnswer = 'a';
        r.Level = 'A';
        // Every record with a misspelt word, as the start shows the first.
        r.Line1 = benchtext::Sentence(random, 40) + " Hauptstat";
        r.Line2 = benchtext::Sentence(random, 50);
        r.Comment = benchtext::Sentence(random, 35);
        r.AnswerA = benchtext::Sentence(random, 34);
        r.AnswerB = benchtext::Sentence(random, 34);
    }
    FileName() = dir.filePath(QStringLiteral("fragen.qfd"));
    file.SaveAs(QFile::encodeName(FileName()).toStdString(), SaveQuestionTextKind);
}

// A line to type: words of questions with a made-up word of random letters among them,
// which is underlined once it is typed.
QString NextLine(std::mt19937& random) {
    QString line = QString::fromStdString(Cp437ToUtf8(benchtext::Sentence(random, 20)));
    std::uniform_int_distribution<int> letter('a', 'z');
    line += QLatin1Char(' ');
    for (int i = 0; i < 9; ++i) line += QChar(letter(random));
    line += QLatin1Char(' ') + QString::fromStdString(Cp437ToUtf8(
                                   benchtext::Sentence(random, kLineLength - 1 - line.size())));
    while (line.size() < kLineLength) line += QLatin1Char('a');
    return line;
}

void Type(QLineEdit& edit, QChar c) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(&edit, &press);
    QApplication::sendEvent(&edit, &release);
    // The window paints the key.
    QApplication::processEvents();
}

// One keystroke per iteration, line after line in the first question line.
void Typing(benchmark::State& state, std::optional<SpellingLanguage> language) {
    TBorvanFrm window({FileName()});
    window.SpellingItems().Choose(language);
    window.show();
    window.activateWindow();
    QApplication::processEvents();
    if (language && !window.Spellcheck().CheckForFile()) {
        state.SkipWithError("no German dictionary installed (hunspell-de-de)");
        return;
    }
    QLineEdit& edit = *window.Form().Question1();
    edit.setFocus();
    std::mt19937 random(5);
    QString line;
    int at = kLineLength;
    for (auto _ : state) {
        if (at == kLineLength) {
            state.PauseTiming();
            edit.clear();
            line = NextLine(random);
            at = 0;
            QApplication::processEvents();
            state.ResumeTiming();
        }
        Type(edit, line.at(at++));
    }
    if (edit.text() != line.left(at)) state.SkipWithError("not typed");
    if (language && at > 32 && spellingmarks::Underlined(edit).empty())
        state.SkipWithError("nothing underlined");
}

void BM_TypingWithSpelling(benchmark::State& state) {
    Typing(state, SpellingLanguage::German);
}

void BM_TypingWithoutSpelling(benchmark::State& state) {
    Typing(state, std::nullopt);
}

// As main() starts the editor: the window, its settings, shown, then the command line's file.
std::unique_ptr<TBorvanFrm> Start(std::optional<SpellingLanguage> language) {
    Settings::SetQuestionLanguage(language);
    auto window = std::make_unique<TBorvanFrm>();
    window->RestoreSettings();
    window->show();
    StartRequest request;
    request.file = FileName();
    window->ApplyCommandLine(request);
    QApplication::processEvents();
    return window;
}

void Starting(benchmark::State& state, std::optional<SpellingLanguage> language,
              bool untilUnderlined) {
    std::unique_ptr<TBorvanFrm> window;
    for (auto _ : state) {
        state.PauseTiming();
        window.reset();
        // Every start reads the dictionary anew; a read still going on ends first.
        Spelling::ForgetReadDictionaries();
        state.ResumeTiming();
        window = Start(language);
        if (untilUnderlined) {
            QLineEdit& edit = *window->Form().Question1();
            while (spellingmarks::Underlined(edit).empty()) QApplication::processEvents();
        }
    }
    window.reset();
}

void BM_StartWithDictionary(benchmark::State& state) {
    Starting(state, SpellingLanguage::German, false);
}

void BM_StartWithoutDictionary(benchmark::State& state) {
    Starting(state, std::nullopt, false);
}

void BM_StartUntilUnderlined(benchmark::State& state) {
    Starting(state, SpellingLanguage::German, true);
}

BENCHMARK(BM_TypingWithSpelling)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_TypingWithoutSpelling)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_StartWithDictionary)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StartWithoutDictionary)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StartUntilUnderlined)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings, personal words and recovery copies of the run's own.
    QTemporaryDir home;
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
        qputenv(name, QFile::encodeName(home.filePath(QString::fromLatin1(name))));
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Borvan"));
    QCoreApplication::setApplicationName(QStringLiteral("borvan"));
    if (!InitializeInterleaved(argc, argv)) return 1;
    Prepare(home);
    if (!FindDictionary(SpellingLanguage::German))
        std::printf("No German dictionary installed (hunspell-de-de): nothing to measure.\n");
    std::printf(
        "Typing: %d characters a line, times per keystroke in microseconds; start: a "
        "file of %d questions\n",
        kLineLength, kRecords);
    RatioReporter reporter({
        // The goal of the typing is the time per keystroke itself: at most 1000 us.
        {"BM_TypingWithSpelling", "BM_TypingWithoutSpelling", 0},
        {"BM_StartWithDictionary", "BM_StartWithoutDictionary", 1.15},
        {"BM_StartUntilUnderlined", "BM_StartWithoutDictionary", 0},
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
