#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "questions/Codepage.h"
#include "questions/FileCheck.h"
#include "questions/QuestionList.h"

namespace {

using Rows = std::vector<std::int32_t>;

TEST(QuestionListTest, QuestionLineJoinsTheFilledLinesWithOneBlank) {
    const struct {
        const char* lines[3];
        const char* shown;
    } cases[] = {
        {{"Wie hoch ist", "die Zugspitze?", ""}, "Wie hoch ist die Zugspitze?"},
        {{"Wie hoch ist   ", "", "  die Zugspitze?"}, "Wie hoch ist die Zugspitze?"},
        {{"", "   ", "Nur die letzte"}, "Nur die letzte"},
        {{"", "", ""}, ""},
    };
    for (const auto& c : cases) {
        TQuestionRecord r;
        r.Line1 = c.lines[0];
        r.Line2 = c.lines[1];
        r.Line3 = c.lines[2];
        EXPECT_EQ(QuestionLine(r), c.shown);
    }
}

TEST(QuestionListTest, CodesAsTheFormNamesThem) {
    const struct {
        char code;
        const char* rightAnswer;
        const char* level;
    } cases[] = {
        {'a', "(a)", "A"},
        {'b', "(b)", "B"},
        {'e', "(e)", "\"e\""},
        {'r', "Alles richtig", "\"r\""},
        {'f', "Alles falsch", "\"f\""},
        {'x', "Schwarzer Peter", "\"x\""},
        {'A', "\"A\"", "A"},  // right answers are compared exactly, levels in either case
        {'D', "\"D\"", "D"},
        {'\0', "Byte 0x00", "Byte 0x00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RightAnswerText(c.code), c.rightAnswer) << c.code;
        EXPECT_EQ(LevelText(c.code), c.level) << c.code;
    }
}

TEST(QuestionListTest, AnswerCountCountsAnswersWithText) {
    TQuestionRecord r;
    EXPECT_EQ(AnswerCount(r), 0);
    r.AnswerA = "Rhein";
    r.AnswerB = "   ";  // blanks only: no answer, as the file check sees it
    r.AnswerD = "Donau";
    r.AnswerE = "Elbe";
    EXPECT_EQ(AnswerCount(r), 3);
}

// Each record's problems in the column, in the file check's order; rows without any empty.
TEST(QuestionListTest, ProblemsByRecord) {
    std::vector<TQuestionRecord> records(5);
    const auto fill = [](TQuestionRecord& r, const char* q, const char* a, const char* b) {
        r.Line1 = q;
        r.AnswerA = a;
        r.AnswerB = b;
        r.RightAnswer = 'a';
        r.Level = 'A';
    };
    fill(records[0], "Welcher Fluss?", "Rhein", "Main");
    fill(records[1], "", "Rhein", "Rhein");                // empty question, same answers
    fill(records[2], "Welcher Fluss?", "Rhein", "Donau");  // the same question as row 0
    fill(records[3], "Wo?", "", "Rom");
    records[3].RightAnswer = 'q';
    records[3].Level = '7';
    fill(records[4], "Wie?", "Eins", "Zwei");
    records[4].AnswerD = "Vier";
    records[4].RightAnswer = 'c';

    const RecordProblems problems(FindProblems(records), 5);
    const std::vector<std::string> expected = {
        "",
        "Frage leer, (a) = (b)",
        "wie Nr. 1",
        "< 2 Antworten, Lücke vor (b), Antwort \"q\", Stufe \"7\"",
        "(c) leer, Lücke vor (d)",
    };
    for (std::int32_t row = 0; row < 5; ++row) {
        EXPECT_EQ(ProblemsText(problems.Of(row)), expected[static_cast<std::size_t>(row)]) << row;
        EXPECT_EQ(problems.Any(row), !expected[static_cast<std::size_t>(row)].empty());
    }
    EXPECT_TRUE(problems.Of(5).empty());
    EXPECT_TRUE(RecordProblems().Of(0).empty());

    // Found record by record, as a list finds them for the rows it shows: at each step the
    // rows found so far read as the whole file's, and the rows after them have none yet.
    RecordProblems growing;
    ProblemFinder finder(records.size());
    for (std::int32_t found = 0; found <= 5; ++found) {
        EXPECT_EQ(growing.Found(), found);
        for (std::int32_t row = 0; row < 5; ++row) {
            const std::string text = ProblemsText(growing.Of(row));
            EXPECT_EQ(text, row < found ? expected[static_cast<std::size_t>(row)] : "")
                << found << " " << row;
        }
        if (found < 5) growing.FindNext(finder, records[static_cast<std::size_t>(found)]);
    }
    EXPECT_EQ(growing.All().size(), problems.All().size());
    EXPECT_EQ(problems.Found(), 5);
}

std::vector<TQuestionRecord> FilterRecords() {
    std::vector<TQuestionRecord> records(6);
    records[0].Line2 = Utf8ToCp437("Welcher Fluss heißt nach seiner Größe?");
    records[1].AnswerC = Utf8ToCp437("ÜBERLINGEN");
    records[2].Comment = "Quelle: Strasse";
    records[3].Line1 = "Maerchen";
    records[3].Line2 = "Grimm";
    records[4].AnswerE = Utf8ToCp437("Öl");
    records[5].Line3 = "GROESSE";
    const char levels[] = {'A', 'b', 'C', 'd', 'A', '?'};
    for (std::size_t i = 0; i < records.size(); ++i) records[i].Level = levels[i];
    return records;
}

// The filter folds as the search does, over every text field.
TEST(QuestionListTest, FilterFoldsCaseAndUmlauts) {
    const std::vector<TQuestionRecord> records = FilterRecords();
    const RecordProblems none({}, 6);
    const struct {
        const char* typed;  // UTF-8
        Rows kept;
    } cases[] = {
        {"", {0, 1, 2, 3, 4, 5}},
        {"FLUSS", {0}},
        {"grösse", {0, 5}},  // ö = oe, ß = ss both ways
        {"GROESSE", {0, 5}},
        {"heiss", {0}},
        {"überlingen", {1}},  // DOS capitals fold to small letters
        {"ueberl", {1}},
        {"straße", {2}},  // in the comment
        {"märchen", {3}},
        {"oel", {4}},            // in answer e
        {"e", {0, 1, 2, 3, 5}},  // not the second half of "Ö" in "Öl"
        {"o", {5}},              // not half of "ö" in "Öl" or "Größe"
        {"rhein", {}},
        {"grimm", {3}},
        {"maerchengrimm", {}},  // a match does not run on into the next field
    };
    for (const auto& c : cases) {
        ListFilter filter;
        filter.text = Utf8ToCp437(c.typed);
        EXPECT_EQ(FilterRows(records, filter, none), c.kept) << c.typed;
    }
}

// A match begins and ends on whole letters, as the search's: "a" is not half of "ä".
TEST(QuestionListTest, FilterMatchesWholeLetters) {
    std::vector<TQuestionRecord> records(2);
    records[0].Line1 = Utf8ToCp437("Bär");
    records[1].Line1 = "Baer";
    ListFilter filter;
    for (const auto& [typed, kept] : std::vector<std::pair<const char*, Rows>>{
             {"ba", {1}}, {"bae", {0, 1}}, {"bä", {0, 1}}, {"er", {1}}, {"är", {0, 1}}}) {
        filter.text = Utf8ToCp437(typed);
        EXPECT_EQ(FilterRows(records, filter, RecordProblems({}, 2)), kept) << typed;
    }
}

TEST(QuestionListTest, FilterByLevelsAndProblems) {
    const std::vector<TQuestionRecord> records = FilterRecords();
    std::vector<Problem> found = {{2, ProblemKind::EmptyQuestion}, {6, ProblemKind::UnknownLevel}};
    const RecordProblems problems(found, 6);
    const struct {
        std::uint8_t levels;
        bool onlyWithProblems;
        const char* text;
        Rows kept;
    } cases[] = {
        {AllLevels, false, "", {0, 1, 2, 3, 4, 5}},  // the unknown level too
        {0b0001, false, "", {0, 4}},                 // A
        {0b1010, false, "", {1, 3}},                 // B and D, small letters alike
        {0b0000, false, "", {}},
        {AllLevels, true, "", {1, 5}},
        {0b0011, true, "", {1}},
        {0b0001, false, "e", {0}},
        {0b0001, true, "e", {}},
    };
    for (const auto& c : cases) {
        const ListFilter filter{c.text, c.levels, c.onlyWithProblems};
        EXPECT_EQ(FilterRows(records, filter, problems), c.kept)
            << int(c.levels) << c.onlyWithProblems << c.text;
        EXPECT_EQ(RecordFilter(filter).KeepsAll(), c.kept.size() == 6 && c.levels == AllLevels);
    }
}

}  // namespace
