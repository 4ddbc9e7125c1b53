// The spelling rules without a dictionary: a word list stands in for it.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "questions/Codepage.h"
#include "questions/Errors.h"
#include "questions/FileCheck.h"
#include "questions/QuestionList.h"
#include "questions/Spelling.h"

namespace {

// Knows the words it was given (UTF-8) and counts the look-ups.
class WordList : public SpellChecker {
public:
    explicit WordList(std::initializer_list<const char*> words) {
        for (const char* w : words) words_.insert(Utf8ToCp437(w));
    }
    bool Knows(std::string_view word) override {
        asked.emplace_back(word);
        return words_.contains(std::string(word));
    }
    std::vector<std::string> Suggestions(std::string_view word) override {
        ++suggested;
        return {std::string(word) + "x"};
    }
    std::vector<std::string> asked;
    int suggested = 0;

private:
    std::set<std::string> words_;
};

// The misspelt words of a UTF-8 text, joined with '|', each with its byte offset.
std::string Misspelt(SpellingCheck& check, const char* utf8) {
    std::vector<MisspeltWord> words;
    const std::string text = Utf8ToCp437(utf8);
    check.MisspeltIn(text, words);
    std::string out;
    for (const MisspeltWord& w : words)
        out += (out.empty() ? "" : "|") + Cp437ToUtf8(w.word) + "@" + std::to_string(w.place.start);
    return out;
}

TEST(SpellingRules, WordsAreRunsOfTheSearchsWordBytes) {
    const std::string text = Utf8ToCp437("Größe: 3-mal, Ærö/über.");
    std::vector<std::string> words;
    ForEachWord(text,
                [&](TextWord w) { words.push_back(Cp437ToUtf8(text.substr(w.start, w.length))); });
    EXPECT_EQ(words, (std::vector<std::string>{"Größe", "3", "mal", "Ærö", "über"}));
}

TEST(SpellingRules, MisspeltWordsWithTheirPlaces) {
    WordList list{"Die", "Hauptstadt", "von", "ist", "Größe", "über", "Fluss", "aujourd'hui", "I"};
    SpellingCheck check(list);
    struct Case {
        const char* text;
        const char* misspelt;
    } cases[] = {
        {"Die Hauptstat von Frankreich ist", "Hauptstat@4|Frankreich@18"},
        // Words at both ends of the text, and a text that is one word.
        {"Hauptstat ist Flus", "Hauptstat@0|Flus@14"},
        {"Flus", "Flus@0"},
        {"  ...  ", ""},
        // Umlauts and ß are letters of the code page, not word ends.
        {"Größe über Grösse Fluß", "Grösse@11|Fluß@18"},
        // Numbers, words with digits and Roman numerals in capitals are never looked up;
        // numerals in small letters and malformed ones are.
        {"1990 1990er B2B XIV MCMXC IV MMXXVI", ""},
        {"xiv IIII VX", "xiv@0|IIII@4|VX@9"},
        // Two words joined by an apostrophe count as one the dictionary knows so.
        {"aujourd'hui aujourd'hxi", "aujourd@12|hxi@20"},
        {"I'", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Misspelt(check, c.text), c.misspelt) << c.text;
}

TEST(SpellingRules, EachWordGoesToTheDictionaryOnce) {
    WordList list{"ist"};
    SpellingCheck check(list);
    EXPECT_EQ(Misspelt(check, "Flus ist Flus ist"), "Flus@0|Flus@9");
    EXPECT_EQ(Misspelt(check, "ist Flus 12"), "Flus@4");
    EXPECT_EQ(list.asked, (std::vector<std::string>{"Flus", "ist"}));
    EXPECT_EQ(check.Suggestions("Flus"), std::vector<std::string>{"Flusx"});
    check.Suggestions("Flus");
    EXPECT_EQ(list.suggested, 1);
}

TEST(SpellingRules, PersonalWordsAlsoWithCapitalsAsTheDictionarysDo) {
    TempDir dir;
    const std::string path = dir / "woerter.txt";
    // UTF-8, one word a line; blanks around, CR LF line ends and empty lines are nothing.
    WriteBytes(path, "borvan\r\n  Größe \n\nœuvre\nMirelo\n");
    WordList list{};
    SpellingCheck check(list, PersonalWords::Read(path));
    EXPECT_EQ(
        Misspelt(check, "borvan Borvan BORVAN BorVan Größe GRÖSSE größe Mirelo MIRELO mirelo"),
        "BorVan@21|GRÖSSE@34|größe@41|mirelo@61");
    check.Accept(Utf8ToCp437("größe"));
    EXPECT_EQ(Misspelt(check, "größe mirelo"), "mirelo@6");

    try {
        PersonalWords::Read(dir / "fehlt.txt");
        ADD_FAILURE() << "no exception";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.ErrorCode, 2);
    }
}

TEST(SpellingRules, AddingAWordKeepsTheListAndCreatesWhatIsMissing) {
    TempDir dir;
    const std::string made = dir / "neu/woerter.txt";
    AppendPersonalWord(made, Utf8ToCp437("Größe"));
    AppendPersonalWord(made, "Mirelo");
    EXPECT_EQ(ReadBytes(made), "Größe\nMirelo\n");
    const std::string kept = dir / "alt.txt";
    WriteBytes(kept, "eins\r\nzwei");  // a last line without its end
    AppendPersonalWord(kept, "drei");
    EXPECT_EQ(ReadBytes(kept), "eins\r\nzwei\ndrei\n");
    const PersonalWords words = PersonalWords::Read(kept);
    for (const char* word : {"eins", "zwei", "drei"}) EXPECT_TRUE(words.Contains(word)) << word;
}

TEST(SpellingRules, FileCheckListsEachMisspeltWordOfEachText) {
    WordList list{"Die", "Hauptstadt", "von", "Paris", "Rom", "ist", "Berlin"};
    SpellingCheck check(list);
    TQuestionRecord r;
    r.RightAnswer = 'a';
    r.Level = 'A';
    r.Line1 = "Die Hauptstat von";
    r.Line2 = "Frankreich ist";
    r.AnswerA = "Paris";
    r.AnswerB = "Berlinn";
    r.Comment = "Hauptstat";
    const std::vector<TQuestionRecord> records = {r, r};
    const std::vector<Problem> problems = FindProblems(records, &check);
    std::vector<std::string> seen;
    for (const Problem& p : problems) {
        if (p.kind != ProblemKind::Spelling) continue;
        seen.push_back(std::to_string(p.record) + " " + std::string(ProblemTextName(p.text)) + " " +
                       std::string(ProblemFieldName(FieldOf(p))) + " " + std::to_string(p.start) +
                       "+" + std::to_string(p.length) + " " + ProblemText(p));
    }
    // Both records; the second is also a duplicate, listed before its spelling.
    ASSERT_EQ(problems.size(), 9u);
    ASSERT_EQ(seen.size(), 8u);
    const std::vector<std::string> first(seen.begin(), seen.begin() + 4);
    EXPECT_EQ(first, (std::vector<std::string>{
                         "1 question1 question 4+9 Rechtschreibung: „Hauptstat“",
                         "1 question2 question 0+10 Rechtschreibung: „Frankreich“",
                         "1 answerB answers 0+7 Rechtschreibung: „Berlinn“",
                         "1 comment comment 0+9 Rechtschreibung: „Hauptstat“",
                     }));
    EXPECT_EQ(ProblemShortName(problems[0]), "„Hauptstat“");
    // Without a spelling check the problems are those of the check alone.
    const std::vector<Problem> plain = FindProblems(records);
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0].kind, ProblemKind::DuplicateQuestion);
    EXPECT_EQ(problems[4], plain[0]);
}

}  // namespace
