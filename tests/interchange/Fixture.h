/*
 * Builds the shared data for the interchange tests: Question turns UTF-8 texts into a code page
 * 437 question record, and MixedFile gathers eight such records that exercise special characters
 * and right-answer codes. Messages and ExpectSameQuestions turn results into forms a test can
 * compare. A test typically builds a file with MixedFile, sends it through a writer and a reader,
 * and checks the result with ExpectSameQuestions.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "../questions/TestFiles.h"
#include "interchange/ImportReport.h"
#include "questions/Codepage.h"
#include "questions/Mircls.h"

// A question from UTF-8 texts.
inline TQuestionRecord Question(char right, char level, std::vector<std::string_view> lines,
                                std::vector<std::string_view> answers,
                                std::string_view comment = "") {
    TQuestionRecord r;
    r.RightAnswer = right;
    r.Level = level;
    // Pointers to the three line fields let the loop fill them in order; callers pass at most
    // three lines and five answers, and fields beyond the given count keep their default value.
    ShortString<50>* line[] = {&r.Line1, &r.Line2, &r.Line3};
    // Each text is converted with Utf8ToCp437 before it is stored in its fixed-size field.
    for (std::size_t k = 0; k < lines.size(); ++k) *line[k] = Utf8ToCp437(lines[k]);
    ShortString<34>* answer[] = {&r.AnswerA, &r.AnswerB, &r.AnswerC, &r.AnswerD, &r.AnswerE};
    for (std::size_t k = 0; k < answers.size(); ++k) *answer[k] = Utf8ToCp437(answers[k]);
    r.Comment = Utf8ToCp437(comment);
    return r;
}

// Questions that put each format's special characters and every right answer to the test.
inline TMireloFile MixedFile() {
    TMireloFile file;
    file.Title = Utf8ToCp437("Gemischte Fragen");
    file.AuthorInfo = Utf8ToCp437("Jörg Müller");
    file.CopyrightInfo = "(c) 2026";
    file.ExtraText = "Extra";
    file.Records = {
        Question('b', 'A', {"Welcher Fluss fließt durch Köln?"},
                 {"die Elbe", "der Rhein", "die Donau"}, "Erdkunde; Flüsse"),
        Question('c', 'B', {"Was ergibt 3 + 4 = ?", "(Tipp: {nicht} 6)"},
                 {"~6", "=7", "#7", "\"sieben\"", "a,b;c\\d"}, "Zeichen: ~ = # { } \\"),
        Question('r', 'C', {"Welche Städte liegen", "", "an der Ostsee?"},
                 {"Rostock", "Kiel", "Lübeck"}),
        Question('a', 'd', {"Kleine Stufe und Leerzeichen  innen"}, {"vorn", "hinten"}),
        Question('e', 'D', {"Fünf Antworten, die letzte richtig"}, {"1", "2", "3", "4", "5"}, "16"),
        Question('f', 'A', {"Alles falsch"}, {"x", "y"}),
        Question('x', 'B', {"Schwarzer Peter"}, {"p", "q"}, "ausgelassen"),
        Question('d', 'A', {"Lücke vor der richtigen Antwort"}, {"a", "", "c", "d"}),
    };
    // Numbers run from 0 to 7 in record order, which is what the GIFT messages in RoundTripTest
    // refer to as records 6 and 7.
    for (std::size_t i = 0; i < file.Records.size(); ++i)
        file.Records[i].Number = static_cast<std::int32_t>(i);
    file.GetRecord(0);
    return file;
}

// Turns each problem into its text with ImportProblemMessage, so tests compare plain strings and a
// mismatch prints readably.
inline std::vector<std::string> Messages(const std::vector<ImportProblem>& problems) {
    std::vector<std::string> out;
    for (const ImportProblem& p : problems) out.push_back(ImportProblemMessage(p));
    return out;
}

// The records' text fields and codes, Number aside (imports number their own).
inline void ExpectSameQuestions(const std::vector<TQuestionRecord>& back,
                                const std::vector<TQuestionRecord>& written) {
    ASSERT_EQ(back.size(), written.size());
    for (std::size_t i = 0; i < written.size(); ++i) {
        // The copy takes the record's Number from what was read back, so equality checks every
        // other field, and the index in the message names the failing record.
        TQuestionRecord expected = written[i];
        expected.Number = back[i].Number;
        EXPECT_EQ(back[i], expected) << i;
    }
}
