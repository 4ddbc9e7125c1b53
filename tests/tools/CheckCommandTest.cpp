/*
 * Runs the borvan-cli check command through RunCli in a temporary folder and compares its JSON and
 * text reports exactly. One fixture with many faults and a file written here with none are used.
 * The exit codes are 3 when problems are found, 0 when none are, 1 when the file cannot be read
 * and 2 for a wrong call, which then prints the usage text. Problems are listed per 1-based record
 * in a fixed order of kinds, and a duplicate names the earlier record in "other".
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../questions/TestFiles.h"
#include "CliRunner.h"
#include "questions/Mircls.h"

namespace {

// The same fixture serves both the JSON and the text test, so their counts and problems correspond
// one to one.
const std::string kFixture = SourcePath("tests/fixtures/check/probleme.qfd");

TEST(CheckCommand, JsonListsTheFixturesCountsAndProblemsExactly) {
    TempDir dir;
    const Result r = RunCli(dir, {"check", kFixture, "--json"});
    // Exit code 3 means the file was read and problems were found, and nothing is written to
    // stderr.
    EXPECT_EQ(r.exitCode, 3) << r.err;
    EXPECT_EQ(r.err, "");
    // The levels are counted under upper-case letters, with "other" for any remaining value. The
    // right answers are counted under a to e, r, f and x plus "other". Only duplicate-question
    // fills "other" in a problem, with the record that first holds the question.
    const auto expected = nlohmann::json::parse(R"({
        "records": 14,
        "levels": {"A": 3, "B": 5, "C": 2, "D": 2, "other": 2},
        "rightAnswers": {"a": 5, "b": 2, "c": 1, "d": 1, "e": 1, "r": 1, "f": 1, "x": 1,
                         "other": 1},
        "problems": [
            {"record": 2, "kind": "empty-question", "field": "question", "other": null},
            {"record": 3, "kind": "too-few-answers", "field": "answers", "other": null},
            {"record": 3, "kind": "right-answer-empty", "field": "rightAnswer", "other": null},
            {"record": 4, "kind": "too-few-answers", "field": "answers", "other": null},
            {"record": 5, "kind": "answer-gap", "field": "answers", "other": null},
            {"record": 6, "kind": "same-answers", "field": "answers", "other": null},
            {"record": 7, "kind": "unknown-right-answer", "field": "rightAnswer", "other": null},
            {"record": 8, "kind": "unknown-level", "field": "level", "other": null},
            {"record": 9, "kind": "duplicate-question", "field": "question", "other": 1},
            {"record": 10, "kind": "duplicate-question", "field": "question", "other": 1},
            {"record": 12, "kind": "empty-question", "field": "question", "other": null},
            {"record": 12, "kind": "right-answer-empty", "field": "rightAnswer", "other": null},
            {"record": 12, "kind": "answer-gap", "field": "answers", "other": null},
            {"record": 12, "kind": "same-answers", "field": "answers", "other": null},
            {"record": 12, "kind": "unknown-level", "field": "level", "other": null}
        ]
    })");
    // Comparing parsed values ignores key order and whitespace, so the key order is checked
    // separately below.
    EXPECT_EQ(nlohmann::json::parse(r.out), expected);
    // The keys in the order the document names them.
    const auto doc = nlohmann::ordered_json::parse(r.out);
    std::string keys;
    for (auto it = doc.begin(); it != doc.end(); ++it) keys += it.key() + " ";
    EXPECT_EQ(keys, "records levels rightAnswers problems ");
}

TEST(CheckCommand, TextShowsTheStatisticsAndOneLinePerProblem) {
    TempDir dir;
    const Result r = RunCli(dir, {"check", kFixture});
    EXPECT_EQ(r.exitCode, 3) << r.err;
    // Percentages are of the record count, rounded to the nearest whole number: 3 of 14 is 21.4
    // and gives 21%, and 5 of 14 is 35.7 and gives 36%. The labels appear in the same order as the
    // JSON keys, so r, f and x print as Alles richtig, Alles falsch and Schwarzer Peter.
    EXPECT_EQ(r.out,
              "Anzahl Fragen: 14\n"
              "Schwierigkeit:   leicht 3 (21%), mittel 5 (36%), schwer 2 (14%), "
              "ultraschwer 2 (14%), sonstige 2 (14%)\n"
              "Richtige Antworten:   a 5 (36%), b 2 (14%), c 1 (7%), d 1 (7%), e 1 (7%), "
              "Alles richtig 1 (7%), Alles falsch 1 (7%), Schwarzer Peter 1 (7%), "
              "sonstige 1 (7%)\n"
              "Anzahl Schwarze Peter: 1 (7%)\n"
              "Datensatz 2: empty-question: Die Frage hat keinen Text.\n"
              "Datensatz 3: too-few-answers: Die Frage hat weniger als zwei Antworten.\n"
              "Datensatz 3: right-answer-empty: Die richtige Antwort (e) ist leer.\n"
              "Datensatz 4: too-few-answers: Die Frage hat weniger als zwei Antworten.\n"
              "Datensatz 5: answer-gap: Vor der Antwort (b) steht eine leere Antwort.\n"
              "Datensatz 6: same-answers: Die Antworten (a) und (b) sind gleich.\n"
              "Datensatz 7: unknown-right-answer: Der Code der richtigen Antwort (\"E\") ist "
              "unbekannt.\n"
              "Datensatz 8: unknown-level: Die Schwierigkeit (\"E\") ist unbekannt.\n"
              "Datensatz 9: duplicate-question: Dieselbe Frage steht schon in Datensatz 1.\n"
              "Datensatz 10: duplicate-question: Dieselbe Frage steht schon in Datensatz 1.\n"
              "Datensatz 12: empty-question: Die Frage hat keinen Text.\n"
              "Datensatz 12: right-answer-empty: Die richtige Antwort (a) ist leer.\n"
              "Datensatz 12: answer-gap: Vor der Antwort (b) steht eine leere Antwort.\n"
              "Datensatz 12: same-answers: Die Antworten (b) und (c) sind gleich.\n"
              "Datensatz 12: unknown-level: Die Schwierigkeit (\"Z\") ist unbekannt.\n");
}

TEST(CheckCommand, AFileWithoutProblemsExits0AndKeepsEveryKeyAtZero) {
    TempDir dir;
    TMireloFile file;
    file.Append();
    file.WorkRecord.RightAnswer = 'a';
    // A lower-case level letter is counted under the upper-case key, as the "C": 1 below shows.
    file.WorkRecord.Level = 'c';  // level C in lower case
    file.WorkRecord.Line1 = "Wie heißt der Rhein auf Latein?";
    file.WorkRecord.AnswerA = "Rhenus";
    file.WorkRecord.AnswerB = "Rhodanus";
    file.SaveAs(dir / "gut.qfd", SaveQuestionTextKind);

    // The --json option may stand before the file name as well as after it.
    const Result json = RunCli(dir, {"check", "--json", dir / "gut.qfd"});
    EXPECT_EQ(json.exitCode, 0) << json.err;
    EXPECT_EQ(nlohmann::json::parse(json.out), nlohmann::json::parse(R"({
        "records": 1,
        "levels": {"A": 0, "B": 0, "C": 1, "D": 0, "other": 0},
        "rightAnswers": {"a": 1, "b": 0, "c": 0, "d": 0, "e": 0, "r": 0, "f": 0, "x": 0,
                         "other": 0},
        "problems": []
    })"));

    const Result text = RunCli(dir, {"check", dir / "gut.qfd"});
    EXPECT_EQ(text.exitCode, 0) << text.err;
    // In text mode the statistics are still printed, no "Datensatz " line appears, and a closing
    // line says that nothing was found.
    EXPECT_NE(text.out.find("Anzahl Fragen: 1\n"), std::string::npos);
    EXPECT_EQ(text.out.find("Datensatz "), std::string::npos);
    EXPECT_NE(text.out.find("Keine Probleme gefunden.\n"), std::string::npos);
}

TEST(CheckCommand, FailuresExit1AndWrongCallsExit2) {
    TempDir dir;
    // This file holds no questions, so the loader rejects it and the command exits with 1, not 3.
    WriteBytes(dir / "leer.qfd", "Titel\r\n:0000\r\n");
    const std::pair<std::vector<std::string>, std::string> failures[] = {
        {{"check", dir / "fehlt.qfd"}, "fehlt.qfd: Datei nicht gefunden\n"},
        {{"check", dir / "fehlt.qfd", "--json"}, "fehlt.qfd: Datei nicht gefunden\n"},
        {{"check", dir / "leer.qfd"},
         "leer.qfd: Listenindex überschreitet das Maximum (0) (enthält keine Fragen)\n"},
    };
    // Failures go to stderr, prefixed with the program name and the full path, and leave stdout
    // empty whether or not --json is given.
    for (const auto& [args, message] : failures) {
        const Result r = RunCli(dir, args);
        EXPECT_EQ(r.exitCode, 1) << args[1];
        // dir / message joins the folder and the expected message, so the expected text starts
        // with the file's full path.
        EXPECT_EQ(r.err, "borvan-cli: " + dir / message);
        EXPECT_EQ(r.out, "");
    }
    // Each call is refused with exit code 2 and the usage text: no file, only the option, two
    // files, an unknown option, or --json given twice.
    const std::vector<std::string> wrong[] = {
        {"check"},
        {"check", "--json"},
        {"check", kFixture, kFixture},
        {"check", kFixture, "--xml"},
        {"check", kFixture, "--json", "--json"},
    };
    for (const auto& args : wrong) {
        const Result r = RunCli(dir, args);
        EXPECT_EQ(r.exitCode, 2) << args.size();
        EXPECT_NE(r.err.find("Aufruf: borvan-cli"), std::string::npos);
        EXPECT_EQ(r.out, "");
    }
    // The help text mentions the command, its option and the meaning of exit code 3.
    const Result help = RunCli(dir, {"--help"});
    for (const char* word : {"check", "--json", "Rückgabewert 3, wenn die Datei Probleme hat"})
        EXPECT_NE(help.out.find(word), std::string::npos) << word;
}

}  // namespace
