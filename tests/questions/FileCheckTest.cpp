/*
 * Tests the question-file checker by building records, running FindProblems, CountStatistics,
 * DescribeStatistics, Percent and ProblemText on them, and comparing the results with exact
 * expected values. Records are built from UTF-8 test text through Utf8ToCp437, so umlauts land in
 * the fields as the single code page 437 bytes the checker reads. A fixture file read through
 * TMireloFile pins the full problem list and the statistics texts. Tables of single records probe
 * the edges of each problem kind. Seeded random tests compare FoldedQuestion and duplicate
 * detection with PlainFoldedQuestion, a plain step-by-step fold, so each run repeats the same
 * cases.
 */
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "questions/Codepage.h"
#include "questions/FileCheck.h"
#include "questions/Mircls.h"

namespace {

using K = ProblemKind;

// A record from UTF-8 texts: up to three question lines and up to five answers.
TQuestionRecord Record(char right, char level, std::initializer_list<const char*> lines,
                       std::initializer_list<const char*> answers) {
    TQuestionRecord r;
    r.RightAnswer = right;
    r.Level = level;
    // The pointer arrays let the initializer lists fill the fields in order. Callers pass at most
    // three lines and five answers to match them, and fields not named keep the default record's
    // value.
    ShortString<50>* lineFields[] = {&r.Line1, &r.Line2, &r.Line3};
    ShortString<34>* answerFields[] = {&r.AnswerA, &r.AnswerB, &r.AnswerC, &r.AnswerD, &r.AnswerE};
    std::size_t i = 0;
    // ShortString assignment cuts each text to the field's capacity, 50 bytes for a line and 34
    // for an answer.
    for (const char* line : lines) *lineFields[i++] = Utf8ToCp437(line);
    i = 0;
    for (const char* answer : answers) *answerFields[i++] = Utf8ToCp437(answer);
    return r;
}

// The record is checked alone, so a duplicate-question problem can never appear here. The kinds
// come back in FindProblems' order, which the tables compare exactly.
std::vector<K> KindsOf(const TQuestionRecord& record) {
    std::vector<K> kinds;
    for (const Problem& p : FindProblems(std::span(&record, 1))) kinds.push_back(p.kind);
    return kinds;
}

// One line per problem as "record kind other: text", so a mismatch shows every problem at once,
// along with its order and count.
std::string Describe(const std::vector<Problem>& problems) {
    std::string text;
    for (const Problem& p : problems)
        text += std::to_string(p.record) + " " + std::string(ProblemKindName(p.kind)) + " " +
                std::to_string(p.other) + ": " + ProblemText(p) + "\n";
    return text;
}

// ---- the fixture file: every kind, clean records between, and exactly these problems

TEST(FileCheck, FixtureFileListsExactlyItsKnownProblems) {
    TMireloFile file;
    file.Open(SourcePath("tests/fixtures/check/probleme.qfd"));
    // Record numbers count from 1. The other field is 0 except for duplicates, where it names the
    // earlier record. One record can carry several kinds, listed in the fixed kind order, as
    // record 12 shows.
    const std::vector<Problem> problems = FindProblems(file.Records);
    EXPECT_EQ(Describe(problems),
              "2 empty-question 0: Die Frage hat keinen Text.\n"
              "3 too-few-answers 0: Die Frage hat weniger als zwei Antworten.\n"
              "3 right-answer-empty 0: Die richtige Antwort (e) ist leer.\n"
              "4 too-few-answers 0: Die Frage hat weniger als zwei Antworten.\n"
              "5 answer-gap 0: Vor der Antwort (b) steht eine leere Antwort.\n"
              "6 same-answers 0: Die Antworten (a) und (b) sind gleich.\n"
              "7 unknown-right-answer 0: Der Code der richtigen Antwort (\"E\") ist unbekannt.\n"
              "8 unknown-level 0: Die Schwierigkeit (\"E\") ist unbekannt.\n"
              "9 duplicate-question 1: Dieselbe Frage steht schon in Datensatz 1.\n"
              "10 duplicate-question 1: Dieselbe Frage steht schon in Datensatz 1.\n"
              "12 empty-question 0: Die Frage hat keinen Text.\n"
              "12 right-answer-empty 0: Die richtige Antwort (a) ist leer.\n"
              "12 answer-gap 0: Vor der Antwort (b) steht eine leere Antwort.\n"
              "12 same-answers 0: Die Antworten (b) und (c) sind gleich.\n"
              "12 unknown-level 0: Die Schwierigkeit (\"Z\") ist unbekannt.\n");
    // Fifteen problems fall on the ten distinct records 2 to 10 and 12, and only distinct records
    // are counted.
    EXPECT_EQ(RecordsWithProblems(problems), 10);
}

TEST(FileCheck, FixtureStatisticsCountLevelsInEitherCaseAndRightAnswersExactly) {
    TMireloFile file;
    file.Open(SourcePath("tests/fixtures/check/probleme.qfd"));
    const FileStatistics s = CountStatistics(file.Records);
    EXPECT_EQ(s.records, 14);
    // The four slots are leicht, mittel, schwer and ultraschwer, and A and a count alike. Together
    // with the two other levels, 3+5+2+2+2 gives the 14 records.
    EXPECT_EQ(s.levels, (std::array<std::int32_t, 4>{3, 5, 2, 2}));
    EXPECT_EQ(s.otherLevels, 2);
    // Slots run a to e, then Alles richtig, Alles falsch and Schwarzer Peter. They sum to 13, and
    // with the one other code they give 14, since right-answer codes count only in their exact
    // case.
    EXPECT_EQ(s.rightAnswers, (std::array<std::int32_t, 8>{5, 2, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(s.otherRightAnswers, 1);
    EXPECT_EQ(s.SchwarzerPeter(), 1);

    // 3/14 = 21.4%, 5/14 = 35.7%, 2/14 = 14.3%: rounded each, the five shares give 99%.
    const StatisticsTexts t = DescribeStatistics(s);
    EXPECT_EQ(t.count, "Anzahl Fragen: 14");
    // Each share is rounded on its own: 3/14 = 21.4% gives 21 and 5/14 = 35.7% gives 36. The text
    // ends with a blank after the last entry.
    EXPECT_EQ(t.levels,
              "Schwierigkeit:   leicht 3 (21%), mittel 5 (36%), schwer 2 (14%), "
              "ultraschwer 2 (14%), sonstige 2 (14%) ");
    // The sum is rebuilt from Percent to show that rounded shares can miss 100: 21+36+14+14+14 =
    // 99.
    int sum = Percent(s.otherLevels, s.records);
    for (const std::int32_t n : s.levels) sum += Percent(n, s.records);
    EXPECT_EQ(sum, 99);
    // 5/14 gives 36% and each single record, 1/14 = 7.1%, gives 7%.
    EXPECT_EQ(t.rightAnswers,
              "Richtige Antworten:   a 5 (36%), b 2 (14%), c 1 (7%), d 1 (7%), e 1 (7%), "
              "Alles richtig 1 (7%), Alles falsch 1 (7%), Schwarzer Peter 1 (7%), "
              "sonstige 1 (7%)");
    EXPECT_EQ(t.schwarzerPeter, "Anzahl Schwarze Peter: 1 (7%)");
}

TEST(FileCheck, StatisticsNameOtherCodesOnlyWhenThereAreAny) {
    // The codes are x and D, both known, so otherLevels and otherRightAnswers stay 0 and neither
    // text gets a sonstige entry.
    const std::vector<TQuestionRecord> records = {Record('x', 'a', {}, {}),
                                                  Record('b', 'D', {}, {})};
    const StatisticsTexts t = DescribeStatistics(CountStatistics(records));
    EXPECT_EQ(t.levels,
              "Schwierigkeit:   leicht 1 (50%), mittel 0 (0%), schwer 0 (0%), "
              "ultraschwer 1 (50%) ");
    EXPECT_EQ(t.rightAnswers,
              "Richtige Antworten:   a 0 (0%), b 1 (50%), c 0 (0%), d 0 (0%), e 0 (0%), "
              "Alles richtig 0 (0%), Alles falsch 0 (0%), Schwarzer Peter 1 (50%)");
    EXPECT_EQ(t.schwarzerPeter, "Anzahl Schwarze Peter: 1 (50%)");
}

// Half rounds up: 1/8 = 12.5 gives 13 and 1/200 = 0.5 gives 1, while 1/201 = 0.497 gives 0. A
// whole of 0 yields 0 for any part.
TEST(FileCheck, PercentRoundsHalfUpAndSharesNeedNotAddUpTo100) {
    struct Case {
        int part, whole, percent;
    };
    for (const Case c : {Case{1, 8, 13}, Case{1, 3, 33}, Case{2, 3, 67}, Case{1, 200, 1},
                         Case{1, 201, 0}, Case{9999, 9999, 100}, Case{0, 0, 0}, Case{5, 0, 0}})
        EXPECT_EQ(Percent(c.part, c.whole), c.percent) << c.part << "/" << c.whole;
    // Three equal thirds show as 33% each: 99% in all.
    EXPECT_EQ(3 * Percent(1, 3), 99);
    // Eight equal eighths show as 13% each: 104% in all.
    EXPECT_EQ(8 * Percent(1, 8), 104);
}

// ---- one table per kind, with the edges

struct KindCase {
    const char* name;
    TQuestionRecord record;
    std::vector<K> kinds;
};

// The case name is streamed with a failure so the failing table row can be found.
void ExpectKinds(const std::vector<KindCase>& cases) {
    for (const KindCase& c : cases) EXPECT_EQ(KindsOf(c.record), c.kinds) << c.name;
}

// Only the blank byte counts as empty, so a tab or a lone question mark is question text. One
// filled line among three is enough.
TEST(FileCheck, EmptyQuestionMeansNoLineHoldsMoreThanBlanks) {
    ExpectKinds({
        {"no lines", Record('a', 'A', {}, {"x", "y"}), {K::EmptyQuestion}},
        {"blanks only", Record('a', 'A', {" ", "   ", ""}, {"x", "y"}), {K::EmptyQuestion}},
        {"third line only", Record('a', 'A', {"", "", "Frage?"}, {"x", "y"}), {}},
        {"a tab is more than a blank", Record('a', 'A', {"\t"}, {"x", "y"}), {}},
        {"punctuation only", Record('a', 'A', {"?"}, {"x", "y"}), {}},
    });
}

// Answers of blanks alone do not count as filled. Two filled answers behind a gap give only
// AnswerGap, not TooFewAnswers. The code r is used where the right answer should not matter.
TEST(FileCheck, TooFewAnswersCountsFilledAnswers) {
    ExpectKinds({
        {"none", Record('r', 'A', {"F"}, {}), {K::TooFewAnswers}},
        {"one", Record('a', 'A', {"F"}, {"x"}), {K::TooFewAnswers}},
        {"one and a blank one", Record('a', 'A', {"F"}, {"x", "  "}), {K::TooFewAnswers}},
        {"two", Record('a', 'A', {"F"}, {"x", "y"}), {}},
        {"two behind a gap", Record('b', 'A', {"F"}, {"", "x", "", "y"}), {K::AnswerGap}},
    });
}

// Only the lowercase letters a to e point at an answer field. The codes x, r and f name no answer,
// so with no answers only TooFewAnswers is reported.
TEST(FileCheck, RightAnswerEmptyOnlyForTheLettersAToE) {
    ExpectKinds({
        {"e of four", Record('e', 'A', {"F"}, {"1", "2", "3", "4"}), {K::RightAnswerEmpty}},
        {"c blank",
         Record('c', 'A', {"F"}, {"1", "2", "  ", "4"}),
         {K::RightAnswerEmpty, K::AnswerGap}},
        {"a filled", Record('a', 'A', {"F"}, {"1", "2"}), {}},
        {"capital E is unknown, not empty",
         Record('E', 'A', {"F"}, {"1", "2"}),
         {K::UnknownRightAnswer}},
        {"Schwarzer Peter without answers", Record('x', 'A', {"F"}, {}), {K::TooFewAnswers}},
        {"Alles richtig without answers", Record('r', 'A', {"F"}, {}), {K::TooFewAnswers}},
        {"Alles falsch without answers", Record('f', 'A', {"F"}, {}), {K::TooFewAnswers}},
    });
}

// An empty or blank answer is a gap only when a filled answer comes after it, so empty answers at
// the end are accepted.
TEST(FileCheck, AnswerGapIsAnEmptyAnswerBeforeAFilledOne) {
    ExpectKinds({
        {"first empty", Record('b', 'A', {"F"}, {"", "x", "y"}), {K::AnswerGap}},
        {"first blank", Record('b', 'A', {"F"}, {" ", "x", "y"}), {K::AnswerGap}},
        {"hole in the middle", Record('a', 'A', {"F"}, {"x", "y", "", "z"}), {K::AnswerGap}},
        {"empty ones only at the end", Record('a', 'A', {"F"}, {"x", "y", "", " "}), {}},
        {"only the last filled",
         Record('e', 'A', {"F"}, {"", "", "", "", "z"}),
         {K::TooFewAnswers, K::AnswerGap}},
    });
    // Two empty answers before z still give a single problem, and its text names z's letter, the
    // filled answer behind the gap.
    const TQuestionRecord r = Record('a', 'A', {"F"}, {"x", "y", "", "", "z"});
    const std::vector<Problem> problems = FindProblems(std::span(&r, 1));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(ProblemText(problems[0]), "Vor der Antwort (e) steht eine leere Antwort.");
}

// Answers are compared after trimming blanks at both ends, folding ASCII case and spelling umlauts
// and ß as two letters. Blanks inside an answer and punctuation still count, and answers that are
// blank are skipped.
TEST(FileCheck, SameAnswersCompareTrimmedAndFolded) {
    ExpectKinds({
        {"letter case", Record('a', 'A', {"F"}, {"Rhein", "RHEIN"}), {K::SameAnswers}},
        {"blanks around", Record('a', 'A', {"F"}, {"  Rhein ", "Rhein"}), {K::SameAnswers}},
        {"umlaut spelt out", Record('a', 'A', {"F"}, {"Köln", "KOELN"}), {K::SameAnswers}},
        {"sharp s", Record('a', 'A', {"F"}, {"Straße", "STRASSE"}), {K::SameAnswers}},
        {"capital umlaut", Record('a', 'A', {"F"}, {"Äpfel", "äpfel"}), {K::SameAnswers}},
        {"blank inside counts", Record('a', 'A', {"F"}, {"a b", "ab"}), {}},
        {"punctuation counts", Record('a', 'A', {"F"}, {"1.", "1"}), {}},
        // Only ASCII letters and the umlauts fold: é and É are different bytes.
        {"other accented capitals", Record('a', 'A', {"F"}, {"Café", "CAFÉ"}), {}},
        {"blank answers are not equal answers", Record('a', 'A', {"F"}, {"x", "y", " ", "  "}), {}},
        {"several pairs: one problem",
         Record('a', 'A', {"F"}, {"x", "y", "X", "Y"}),
         {K::SameAnswers}},
    });
    // Both x/X (a, e) and y/Y (b, d) match, but only a/e is reported. The search stops at its
    // first pair, taking the earlier first answer first.
    const TQuestionRecord r = Record('a', 'A', {"F"}, {"x", "y", "z", "Y", "X"});
    const std::vector<Problem> problems = FindProblems(std::span(&r, 1));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(ProblemText(problems[0]), "Die Antworten (a) und (e) sind gleich.");
}

TEST(FileCheck, CodesAreKnownExactlyAsTheFileKeepsThem) {
    // Each answer is filled, so an unknown code is the only possible problem.
    for (const char code : std::string("abcderfx")) {
        EXPECT_EQ(KindsOf(Record(code, 'A', {"F"}, {"1", "2", "3", "4", "5"})), std::vector<K>{})
            << code;
    }
    // The explicit length keeps the NUL byte inside the string. Capital letters, other letters, a
    // blank, NUL and the DOS ä byte are all unknown right-answer codes.
    for (const char code : std::string("EARFXg \0\x84", 9)) {
        EXPECT_EQ(KindsOf(Record(code, 'A', {"F"}, {"1", "2", "3", "4", "5"})),
                  std::vector<K>{K::UnknownRightAnswer})
            << int(code);
    }
    // Levels are known as A to D in either case, unlike right-answer codes.
    for (const char code : std::string("ABCDabcd"))
        EXPECT_EQ(KindsOf(Record('a', code, {"F"}, {"1", "2"})), std::vector<K>{}) << code;
    for (const char code : std::string("EeZ1 \0\x8E", 7)) {
        EXPECT_EQ(KindsOf(Record('a', code, {"F"}, {"1", "2"})), std::vector<K>{K::UnknownLevel})
            << int(code);
    }
    // Bytes outside printable ASCII are named by their value.
    const TQuestionRecord r = Record('\0', '\x8E', {"F"}, {"1", "2"});
    const std::vector<Problem> problems = FindProblems(std::span(&r, 1));
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(ProblemText(problems[0]),
              "Der Code der richtigen Antwort (Byte 0x00) ist unbekannt.");
    EXPECT_EQ(ProblemText(problems[1]), "Die Schwierigkeit (Byte 0x8E) ist unbekannt.");
}

// Lines are joined, folded to lowercase words of letters and digits, and compared. The later
// record is reported with the first record's number.
TEST(FileCheck, DuplicateQuestionsCompareFoldedWordsAndNameTheFirstRecord) {
    struct Pair {
        std::vector<const char*> first, second;
        bool duplicate;
    };
    const Pair pairs[] = {
        {{"Größe?"}, {"groesse"}, true},
        {{"Was ist 1+1?"}, {"  was IST 1 1 "}, true},
        {{"Wie heißt die", "Stadt?"}, {"wie heisst", "die stadt"}, true},
        {{"Wo", "", "liegt Ulm?"}, {"Wo liegt", "Ulm"}, true},
        // Letters other than ASCII and the umlauts become blanks.
        {{"Café au lait"}, {"caf au lait"}, true},
        {{"Was ist 11?"}, {"Was ist 1 1?"}, false},
        {{"Rhein"}, {"Rhine"}, false},
        // Nothing left after folding: never a duplicate.
        {{"???"}, {"!!!"}, false},
        {{"  "}, {""}, false},
    };
    for (const Pair& pair : pairs) {
        // Only the question lines vary. The fixed code a, level A and two answers leave no other
        // kind except EmptyQuestion, which the filter below drops.
        auto make = [](const std::vector<const char*>& lines) {
            TQuestionRecord r = Record('a', 'A', {}, {"1", "2"});
            ShortString<50>* fields[] = {&r.Line1, &r.Line2, &r.Line3};
            for (std::size_t i = 0; i < lines.size(); ++i) *fields[i] = Utf8ToCp437(lines[i]);
            return r;
        };
        const std::vector<TQuestionRecord> records = {make(pair.first), make(pair.second)};
        std::vector<Problem> duplicates;
        for (const Problem& p : FindProblems(records))
            if (p.kind == K::DuplicateQuestion) duplicates.push_back(p);
        if (pair.duplicate) {
            ASSERT_EQ(duplicates.size(), 1u) << pair.first[0];
            EXPECT_EQ(duplicates[0].record, 2);
            EXPECT_EQ(duplicates[0].other, 1);
        } else {
            EXPECT_TRUE(duplicates.empty()) << pair.first[0];
        }
    }
}

// The folded question as the rule reads, step by step, without any of the speed-ups.
std::string PlainFoldedQuestion(const TQuestionRecord& r) {
    // The lines are joined with a blank so that words from neighbouring lines never run together.
    const std::string joined = r.Line1.str() + " " + r.Line2.str() + " " + r.Line3.str();
    std::string folded;
    for (const unsigned char c : joined) {
        switch (c) {
            // The lower and capital forms of each umlaut map to the same two letters, as DOS 0x84
            // and 0x8E do for ä and Ä.
            case 0x84:
            case 0x8E:
                folded += "ae";
                break;
            case 0x94:
            case 0x99:
                folded += "oe";
                break;
            case 0x81:
            case 0x9A:
                folded += "ue";
                break;
            case 0xE1:
                folded += "ss";
                break;
            default:
                // Adding 32 turns A (65) into a (97). Bytes of the upper half other than the seven
                // letters pass through here and become word breaks in the next step.
                folded += static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
        }
    }
    // Each run of bytes that are not a-z or 0-9 becomes one blank, with none at the start. For
    // example, Wie hei\xE1t die? gives wie heisst die.
    std::string words;
    for (const char c : folded) {
        const bool word = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (word)
            words += c;
        else if (!words.empty() && words.back() != ' ')
            words += ' ';
    }
    // A run of non-word bytes at the end leaves one blank, which is dropped here.
    if (!words.empty() && words.back() == ' ') words.pop_back();
    return words;
}

TEST(FileCheck, FoldedQuestionFollowsTheRuleForAnyBytes) {
    // Mostly letters, digits and blanks, so that eight plain bytes in a row are common, with
    // bytes just outside the letter and digit ranges, umlauts and other bytes of the upper
    // half among them; in every length, so that every place within eight bytes is tried.
    const std::string plain = "aazZAM09  ";
    const std::string other = ".:/@[`{\x7F\x84\x8E\x94\x99\x81\x9A\xE1\x82\x90\xFF";
    std::mt19937 random(7);
    // The length random() % 51 runs from 0 to 50, the full line capacity. About one byte in eight
    // comes from other.
    for (int round = 0; round < 5000; ++round) {
        TQuestionRecord r;
        for (ShortString<50>* line : {&r.Line1, &r.Line2, &r.Line3}) {
            std::string text(random() % 51, ' ');
            for (char& c : text)
                c = random() % 8 ? plain[random() % plain.size()] : other[random() % other.size()];
            *line = text;
        }
        ASSERT_EQ(FoldedQuestion(r), PlainFoldedQuestion(r))
            << r.Line1.str() << "|" << r.Line2.str() << "|" << r.Line3.str();
    }
}

// Questions of a few words in any order, spelling, case, punctuation and split over the lines:
// many fold alike, and many more have the same words in another order. Each duplicate names
// the first record whose question folds alike, as the plain rule finds it.
TEST(FileCheck, DuplicatesAmongFewWordsInAnyOrderNameTheFirstAlikeRecord) {
    // Each inner list holds spellings that fold to the same word, so records differ only in
    // spelling, case or punctuation and fold alike.
    const std::vector<std::vector<std::string>> spellings = {
        {"Größe", "GROESSE", "groeße"},
        {"Ulm", "ULM", "ulm"},
        {"Maß", "MASS", "mass"},
        {"über", "Ueber", "ÜBER"},
        {"1"},
        {"11"},
        {"a"},
        {"ae", "ä", "Ä"},
    };
    // Every gap holds non-word bytes only, so it folds to a single word break.
    const std::vector<std::string> gaps = {" ", ", ", "  ", "?", " - ", "!"};
    std::mt19937 random(11);
    std::vector<TQuestionRecord> records;
    for (int i = 0; i < 600; ++i) {
        std::vector<std::string> lines(3);
        std::size_t line = 0;
        const int words = 1 + static_cast<int>(random() % 4);
        for (int w = 0; w < words; ++w) {
            const auto& word = spellings[random() % spellings.size()];
            // About one word in three starts a new line, and the third line is never left.
            if (line < 2 && random() % 3 == 0) ++line;
            lines[line] += word[random() % word.size()] + gaps[random() % gaps.size()];
        }
        records.push_back(
            Record('a', 'A', {lines[0].c_str(), lines[1].c_str(), lines[2].c_str()}, {"1", "2"}));
    }
    // Maps each folded question to the number, counted from 1, of the first record that folds to
    // it.
    std::map<std::string, int> firstWith;
    std::vector<std::pair<int, int>> expected;
    for (int i = 0; i < static_cast<int>(records.size()); ++i) {
        const std::string folded = PlainFoldedQuestion(records[static_cast<std::size_t>(i)]);
        // A record that folds to nothing is never a duplicate and never an original.
        if (folded.empty()) continue;
        // emplace leaves the first entry in place, so a later copy names the first record rather
        // than the last earlier copy.
        const auto [it, first] = firstWith.emplace(folded, i + 1);
        if (!first) expected.emplace_back(i + 1, it->second);
    }
    std::vector<std::pair<int, int>> found;
    for (const Problem& p : FindProblems(records))
        if (p.kind == K::DuplicateQuestion) found.emplace_back(p.record, p.other);
    // Problems are compared in record order, so both which records match and the numbers they name
    // must agree.
    EXPECT_EQ(found, expected);
    EXPECT_GT(expected.size(), 100u);  // the case is worth its name
}

// A question and the same with one byte changed, put in, taken out or a line ended elsewhere:
// the second is a duplicate exactly when the plain rule folds both alike (and not to nothing).
TEST(FileCheck, NearCopiesAreDuplicatesExactlyWhenTheyFoldAlike) {
    // The byte 0x82 and the letter e are included so that one change can make or break folds such
    // as ae, which the umlaut 0x84 also yields.
    const std::string bytes =
        "aAzZ09  .,\x84\x8E\x94\x81\xE1\x82"
        "e";
    std::mt19937 random(5);
    const auto pick = [&] { return bytes[random() % bytes.size()]; };
    int alike = 0;
    for (int round = 0; round < 4000; ++round) {
        std::array<std::string, 3> lines;
        for (std::string& line : lines) {
            line.resize(random() % 12);
            for (char& c : line) c = pick();
        }
        std::array<std::string, 3> changed = lines;
        std::string& line = changed[random() % 3];
        // at may equal the line's size, which means inserting at the end of the line.
        const std::size_t at = line.empty() ? 0 : random() % (line.size() + 1);
        switch (random() % 4) {
            case 0:
                if (at < line.size()) line[at] = pick();
                break;
            case 1:
                line.insert(at, 1, pick());
                break;
            case 2:
                if (at < line.size()) line.erase(at, 1);
                break;
            // Only the first two lines have a next line, so a split of the third line leaves the
            // records equal. The cut adds a word break where the lines are joined, so the copy
            // folds alike only when the cut does not split a word.
            default: {  // the rest of the line moves to the start of the next one
                // The index of the chosen line is found from its place in the array.
                const std::size_t k = static_cast<std::size_t>(&line - changed.data());
                if (k < 2) {
                    changed[k + 1].insert(0, line.substr(at));
                    line.resize(at);
                }
            }
        }
        std::vector<TQuestionRecord> records(2);
        // The field pointer arrays give the i-th line of each record by index.
        for (std::size_t i = 0; i < 3; ++i) {
            ShortString<50>* fields[] = {&records[0].Line1, &records[0].Line2, &records[0].Line3};
            ShortString<50>* others[] = {&records[1].Line1, &records[1].Line2, &records[1].Line3};
            *fields[i] = lines[i];
            *others[i] = changed[i];
        }
        const std::string folded = PlainFoldedQuestion(records[0]);
        const bool duplicate = !folded.empty() && folded == PlainFoldedQuestion(records[1]);
        alike += duplicate ? 1 : 0;
        bool found = false;
        for (const Problem& p : FindProblems(records))
            found = found || (p.kind == K::DuplicateQuestion && p.record == 2 && p.other == 1);
        ASSERT_EQ(found, duplicate)
            << "[" << lines[0] << "|" << lines[1] << "|" << lines[2] << "] [" << changed[0] << "|"
            << changed[1] << "|" << changed[2] << "]";
    }
    // Seed 5 gives both outcomes in large numbers, so each branch is tested well.
    EXPECT_GT(alike, 400);  // both outcomes are tried often
    EXPECT_LT(alike, 3600);
}

TEST(FileCheck, EveryLaterCopyNamesTheFirstRecordWithThatQuestion) {
    // Records 2, 3 and 5 fold to zwei and records 1 and 4 to eins.
    const std::vector<TQuestionRecord> records = {
        Record('a', 'A', {"Eins?"}, {"1", "2"}), Record('a', 'A', {"Zwei?"}, {"1", "2"}),
        Record('a', 'A', {"zwei"}, {"1", "2"}), Record('a', 'A', {"EINS"}, {"1", "2"}),
        Record('a', 'A', {"Zwei!"}, {"1", "2"})};
    std::vector<std::pair<int, int>> found;
    for (const Problem& p : FindProblems(records)) found.emplace_back(p.record, p.other);
    // Record 5 names 2, the first record with that question, and not 3.
    EXPECT_EQ(found, (std::vector<std::pair<int, int>>{{3, 2}, {4, 1}, {5, 2}}));
}

TEST(FileCheck, KindAndFieldNamesAreFixed) {
    const std::pair<K, const char*> kinds[] = {
        {K::EmptyQuestion, "empty-question question"},
        {K::TooFewAnswers, "too-few-answers answers"},
        {K::RightAnswerEmpty, "right-answer-empty rightAnswer"},
        {K::AnswerGap, "answer-gap answers"},
        {K::SameAnswers, "same-answers answers"},
        {K::UnknownRightAnswer, "unknown-right-answer rightAnswer"},
        {K::UnknownLevel, "unknown-level level"},
        {K::DuplicateQuestion, "duplicate-question question"},
    };
    // Each kind has a fixed name and, through FieldOf, a fixed field name, and the pair is
    // compared as one string.
    for (const auto& [kind, names] : kinds)
        EXPECT_EQ(
            std::string(ProblemKindName(kind)) + " " + std::string(ProblemFieldName(FieldOf(kind))),
            names);
}

}  // namespace
