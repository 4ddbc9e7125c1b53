/*
 * Checks TextSearch on DOS code page texts and on question records, and the replace functions
 * built on it. Test texts are written in UTF-8 and turned into code page 437 with Dos; Marked
 * turns matches back into bracketed UTF-8, so each parameterised row reads as plain text. The
 * record tests search Rivers, whose Donau matches sit in known fields and offsets, to check
 * FindAll by scope and stepping with Find both ways through wraps. Replace tests build a plan with
 * PlanReplaceAll, apply it through ExchangeTexts, and check counts, cuts to field room, byte-exact
 * undo and that answers stay filled.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "questions/Codepage.h"
#include "questions/Search.h"

namespace {

// All search input here is code page 437 bytes, as the records hold them.
std::string Dos(const std::string& utf8) {
    return Utf8ToCp437(utf8);
}

// The text with every match put in brackets, in UTF-8.
std::string Marked(const std::string& text, const TextSearch& search) {
    const std::string dos = Dos(text);
    std::string marked;
    std::size_t from = 0;
    // FirstIn gives a start and length in the DOS bytes, or nothing. Each search starts right
    // after the previous match, so matches never overlap: aa in aaaaa gives two.
    while (const auto m = search.FirstIn(dos, from)) {
        marked += dos.substr(from, m->first - from) + "[" + dos.substr(m->first, m->second) + "]";
        from = m->first + m->second;
    }
    // The brackets are ASCII, which code page 437 shares, so they come through the conversion back
    // to UTF-8 as they are.
    return Cp437ToUtf8(marked + dos.substr(from));
}

// The records after the plan's texts are put into them, and the indexes of the changed ones.
struct Applied {
    std::vector<TQuestionRecord> records;
    std::vector<std::int32_t> changed;
};

// Applies the plan's changes to a copy of the records. Changed indexes are collected by comparing
// each change's record with the last one kept. A record therefore appears once as long as its
// changes come together in the plan, which expectations such as {0, 2, 3} rely on.
Applied Apply(std::vector<TQuestionRecord> records, ReplaceAllPlan plan) {
    ExchangeTexts(records, plan.changed);
    Applied applied{std::move(records), {}};
    for (const TextChange& c : plan.changed)
        if (applied.changed.empty() || applied.changed.back() != c.record)
            applied.changed.push_back(c.record);
    return applied;
}

struct TextCase {
    const char* name;
    const char* text;
    const char* needle;
    SearchOptions options;
    const char* marked;
};

// The SearchOptions fields in order are matchCase, wholeWord, umlauts and then the scope. The
// scope is left at its default here, which FindAllByScope shows covers every field.
constexpr SearchOptions kPlain{};
constexpr SearchOptions kCase{true, false, false};
constexpr SearchOptions kWord{false, true, false};
constexpr SearchOptions kUmlauts{false, false, true};
constexpr SearchOptions kCaseUmlauts{true, false, true};
constexpr SearchOptions kWordUmlauts{false, true, true};

// A failing row shows its name and texts.
void PrintTo(const TextCase& c, std::ostream* out) {
    *out << c.name << ": \"" << c.needle << "\" in \"" << c.text << "\" (case "
         << c.options.matchCase << ", whole words " << c.options.wholeWord << ", umlauts "
         << c.options.umlauts << ") -> \"" << c.marked << '"';
}

// Each TextCase row runs as its own test.
class SearchTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(SearchTextTest, MarksTheMatches) {
    const TextCase& c = GetParam();
    const TextSearch search(Dos(c.needle), c.options);
    EXPECT_EQ(Marked(c.text, search), c.marked);
}

// Each row's name becomes its test name, so names must be unique and made of letters and digits.
// With umlauts on, a folded letter matches only as a whole. The a inside the ae of ä does not
// match, ae finds ä alone, and stras cannot end inside ß.
INSTANTIATE_TEST_SUITE_P(
    Cases, SearchTextTest,
    testing::Values(
        TextCase{"FoldsCaseByDefault", "Die DONAU, die Donau", "donau", kPlain,
                 "Die [DONAU], die [Donau]"},
        TextCase{"MatchCase", "Die DONAU, die Donau", "Donau", kCase, "Die DONAU, die [Donau]"},
        TextCase{"FoldsDosUmlautCase", "ÄRGER, Ärger", "ärger", kPlain, "[ÄRGER], [Ärger]"},
        TextCase{"MatchCaseKeepsUmlautCase", "ÄRGER, Ärger", "ärger", kCase, "ÄRGER, Ärger"},
        TextCase{"UmlautsOffKeepsThemApart", "Größe, Groesse", "groesse", kPlain,
                 "Größe, [Groesse]"},
        TextCase{"SpelledOutFindsUmlaut", "Größe, Groesse", "groesse", kUmlauts,
                 "[Größe], [Groesse]"},
        TextCase{"UmlautFindsSpelledOut", "Größe, Groesse, GRÖSSE", "Größe", kUmlauts,
                 "[Größe], [Groesse], [GRÖSSE]"},
        TextCase{"UmlautsWithMatchCase", "Größe, groesse, GROESSE", "Groesse", kCaseUmlauts,
                 "[Größe], groesse, GROESSE"},
        TextCase{"SharpSWithoutUmlauts", "Fluß, Fluss", "fluß", kPlain, "[Fluß], Fluss"},
        TextCase{"SharpSWithUmlauts", "Fluß, Fluss", "fluss", kUmlauts, "[Fluß], [Fluss]"},
        TextCase{"NeverHalfALetter", "Bär, Baer, Mäuse", "a", kUmlauts, "Bär, B[a]er, Mäuse"},
        TextCase{"WholeFoldedLetter", "Bär, Baer", "ae", kUmlauts, "B[ä]r, B[ae]r"},
        TextCase{"NeverEndsInsideALetter", "Straße", "stras", kUmlauts, "Straße"},
        TextCase{"WholeWords", "Rhein Rheinland Rhein-Main Niederrhein", "rhein", kWord,
                 "[Rhein] Rheinland [Rhein]-Main Niederrhein"},
        TextCase{"UmlautIsAWordLetter", "Köln Kölner Köln.", "köln", kWord,
                 "[Köln] Kölner [Köln]."},
        TextCase{"DigitsAreWordLetters", "1998 19980 1998a", "1998", kWord, "[1998] 19980 1998a"},
        TextCase{"WholeWordsWithUmlauts", "Müller Mueller Muellers", "müller", kWordUmlauts,
                 "[Müller] [Mueller] Muellers"},
        TextCase{"NoOverlaps", "aaaaa", "aa", kPlain, "[aa][aa]a"},
        TextCase{"EmptyNeedleMatchesNothing", "Donau", "", kPlain, "Donau"},
        TextCase{"NeedleLongerThanText", "Do", "Donau", kPlain, "Do"}),
    [](const auto& info) { return std::string(info.param.name); });

// Builds a question with right answer a and level B from UTF-8 texts. Line2, Line3 and answers C
// to E stay as a new record has them.
TQuestionRecord Record(const char* line1, const char* answerA, const char* answerB,
                       const char* comment) {
    TQuestionRecord r;
    r.RightAnswer = 'a';
    r.Level = 'B';
    r.Line1 = Dos(line1);
    r.AnswerA = Dos(answerA);
    r.AnswerB = Dos(answerB);
    r.Comment = Dos(comment);
    return r;
}

// Donau, in any case, sits at known places. Record 0 has it in answer a at 4 and in the comment at
// 0; record 1 has none; record 2 has it in Line1 at 18 and answer b at 0; record 3 has it in the
// comment at 7.
std::vector<TQuestionRecord> Rivers() {
    return {
        Record("Welcher Fluss fließt durch Wien?", "die Donau", "der Rhein", "Donau-Quiz"),
        Record("Wie lang ist der Rhein?", "1233 km", "865 km", ""),
        Record("Wo entspringt die Donau?", "im Schwarzwald", "Donaueschingen", ""),
        Record("Hauptstadt von Ungarn?", "Budapest", "Wien", "an der donau"),
    };
}

using Place = std::tuple<int, RecordField, std::size_t>;

// A match's place: record index, field and start offset in bytes.
Place PlaceOf(const SearchMatch& m) {
    return {m.record, m.field, m.start};
}

std::vector<Place> AllPlaces(const TextSearch& search) {
    std::vector<Place> places;
    for (const SearchMatch& m : search.FindAll(Rivers())) places.push_back(PlaceOf(m));
    return places;
}

using F = RecordField;

TEST(Search, FindAllByScope) {
    const std::string donau = Dos("Donau");
    // FindAll lists matches in record order. Within a record, Line1 comes before the answers and
    // the answers before the comment. Scope limits the fields searched. Whole words drop
    // Donaueschingen but keep Donau-Quiz, since the dash is no word letter.
    EXPECT_EQ(AllPlaces(TextSearch(donau, {})), (std::vector<Place>{{0, F::AnswerA, 4},
                                                                    {0, F::Comment, 0},
                                                                    {2, F::Line1, 18},
                                                                    {2, F::AnswerB, 0},
                                                                    {3, F::Comment, 7}}));
    EXPECT_EQ(AllPlaces(TextSearch(donau, {.scope = SearchScope::Question})),
              (std::vector<Place>{{2, F::Line1, 18}}));
    EXPECT_EQ(AllPlaces(TextSearch(donau, {.scope = SearchScope::Answers})),
              (std::vector<Place>{{0, F::AnswerA, 4}, {2, F::AnswerB, 0}}));
    EXPECT_EQ(AllPlaces(TextSearch(donau, {.scope = SearchScope::Comment})),
              (std::vector<Place>{{0, F::Comment, 0}, {3, F::Comment, 7}}));
    EXPECT_EQ(AllPlaces(TextSearch(donau, {.wholeWord = true})),
              (std::vector<Place>{
                  {0, F::AnswerA, 4}, {0, F::Comment, 0}, {2, F::Line1, 18}, {3, F::Comment, 7}}));
    EXPECT_EQ(AllPlaces(TextSearch(Dos("Moldau"), {})), std::vector<Place>{});
}

// Steps through the file as Weitersuchen does: each search starts after the match before.
TEST(Search, ForwardVisitsEveryMatchThenWraps) {
    const auto records = Rivers();
    const TextSearch search(Dos("donau"), {});
    // After the last match the search wraps to the first one and flags only that match as wrapped;
    // the step after it is unwrapped again.
    const std::vector<std::pair<Place, bool>> expected = {
        {{0, F::AnswerA, 4}, false}, {{0, F::Comment, 0}, false}, {{2, F::Line1, 18}, false},
        {{2, F::AnswerB, 0}, false}, {{3, F::Comment, 7}, false}, {{0, F::AnswerA, 4}, true},
        {{0, F::Comment, 0}, false},
    };
    SearchPosition from{};
    for (const auto& [place, wrapped] : expected) {
        const auto m = search.Find(records, from, SearchDirection::Forward);
        ASSERT_TRUE(m);
        EXPECT_EQ(PlaceOf(*m), place);
        EXPECT_EQ(m->wrapped, wrapped);
        EXPECT_EQ(m->length, 5u);
        // end() lies just past the match, so the next forward search starts after it.
        from = m->end();
    }
}

// Rückwärts suchen starts before the current match and wraps at the start of the file.
TEST(Search, BackwardVisitsEveryMatchThenWraps) {
    const auto records = Rivers();
    const TextSearch search(Dos("donau"), {});
    const std::vector<std::pair<Place, bool>> expected = {
        {{2, F::AnswerB, 0}, false}, {{2, F::Line1, 18}, false}, {{0, F::Comment, 0}, false},
        {{0, F::AnswerA, 4}, false}, {{3, F::Comment, 7}, true}, {{2, F::AnswerB, 0}, false},
    };
    SearchPosition from{3, F::Comment, 7};  // the start of the last match
    for (const auto& [place, wrapped] : expected) {
        const auto m = search.Find(records, from, SearchDirection::Backward);
        ASSERT_TRUE(m);
        EXPECT_EQ(PlaceOf(*m), place);
        EXPECT_EQ(m->wrapped, wrapped);
        // begin() is the match's start. A backward search finds only matches that start before it,
        // so each step moves to the previous match.
        from = m->begin();
    }
}

TEST(Search, StartsFromAnyPlace) {
    const auto records = Rivers();
    struct Case {
        SearchOptions options;
        SearchPosition from;
        SearchDirection direction;
        Place found;
        bool wrapped;
    };
    // Searches only the question lines, where only record 2's Line1 holds Donau.
    const SearchOptions question{.scope = SearchScope::Question};
    // With one match in scope, going backward from its start or forward from one byte after it
    // wraps round to that same match. Record 4 lies past the four records: forward wraps to the
    // first match, while backward finds the last one without wrapping.
    const Case cases[] = {
        // Inside a match: forward starts at the next one, backward finds the one it is in.
        {{}, {0, F::AnswerA, 5}, SearchDirection::Forward, {0, F::Comment, 0}, false},
        {{}, {0, F::AnswerA, 5}, SearchDirection::Backward, {0, F::AnswerA, 4}, false},
        // From a field outside the scope.
        {question, {0, F::Comment, 0}, SearchDirection::Forward, {2, F::Line1, 18}, false},
        {question, {2, F::AnswerA, 0}, SearchDirection::Backward, {2, F::Line1, 18}, false},
        {question, {2, F::Line1, 18}, SearchDirection::Backward, {2, F::Line1, 18}, true},
        {question, {2, F::Line1, 19}, SearchDirection::Forward, {2, F::Line1, 18}, true},
        // From the end of the file, and from past it.
        {{}, {4, F::Line1, 0}, SearchDirection::Forward, {0, F::AnswerA, 4}, true},
        {{}, {4, F::Line1, 0}, SearchDirection::Backward, {3, F::Comment, 7}, false},
        {{}, {3, F::Comment, 99}, SearchDirection::Forward, {0, F::AnswerA, 4}, true},
    };
    for (const Case& c : cases) {
        const auto m = TextSearch(Dos("Donau"), c.options).Find(records, c.from, c.direction);
        ASSERT_TRUE(m) << "from record " << c.from.record << " offset " << c.from.offset;
        EXPECT_EQ(PlaceOf(*m), c.found) << "from record " << c.from.record;
        EXPECT_EQ(m->wrapped, c.wrapped) << "from record " << c.from.record;
    }
}

TEST(Search, NothingFoundFromAnywhere) {
    const auto records = Rivers();
    // An unknown or empty needle finds nothing from any start in either direction, not even a
    // wrapped match; neither does an empty record list.
    for (const char* needle : {"Moldau", ""})
        for (SearchDirection direction : {SearchDirection::Forward, SearchDirection::Backward})
            for (int record : {0, 2, 4})
                EXPECT_FALSE(
                    TextSearch(needle, {}).Find(records, {record, F::Line1, 3}, direction));
    EXPECT_FALSE(TextSearch("Donau", {}).Find({}, {}, SearchDirection::Forward));
}

// The quick whole-record test against the plain one field at a time, on texts full of the
// letters that fold in pairs ("ae" and ä, "ss" and ß), with old bytes left behind shorter
// texts, matches at the very end of a field, and every option.
TEST(Search, RecordTestAgreesWithFieldByField) {
    // Compares Matches, the whole-record test, with FirstIn over each in-scope field on 300 random
    // records and 400 random needles and options. The fixed seed keeps the run the same.
    std::mt19937 random(1);
    const std::string letters = Dos("aeAEsSäÄßdD -");
    const auto text = [&](std::size_t most) {
        std::string t(random() % (most + 1), ' ');
        for (char& c : t) c = letters[random() % letters.size()];
        return t;
    };
    std::vector<TQuestionRecord> records(300);
    for (TQuestionRecord& r : records) {
        for (RecordField field : AllRecordFields) {
            SetFieldText(r, field, text(FieldCapacity(field)));
            // Half the fields are set a second time with a text at most a third as long, so bytes
            // of the first text stay behind the shorter one.
            if (random() % 2) SetFieldText(r, field, text(FieldCapacity(field) / 3));
        }
    }
    int agreed = 0;
    for (int i = 0; i < 400; ++i) {
        // Needles run from zero to six characters, since the length is drawn from 0 up to the
        // bound, so empty needles are tested too.
        const std::string needle = text(1 + random() % 6);
        // Draws the three flags, then one of the four scopes.
        const SearchOptions options{random() % 2 == 0, random() % 2 == 0, random() % 2 == 0,
                                    static_cast<SearchScope>(random() % 4)};
        const TextSearch search(needle, options);
        for (const TQuestionRecord& r : records) {
            bool expected = false;
            // The plain answer: true if FirstIn finds a match in any field within the scope.
            for (RecordField field : AllRecordFields)
                expected = expected ||
                           (InScope(options.scope, field) && search.FirstIn(FieldText(r, field)));
            ASSERT_EQ(search.Matches(r), expected) << Cp437ToUtf8(needle);
            agreed += expected ? 1 : 0;
        }
    }
    EXPECT_GT(agreed, 1000);  // the texts do match often enough to tell
}

TEST(Search, MatchLengthIsInTheFieldsBytes) {
    std::vector<TQuestionRecord> records{Record("Wie groß ist die Größe?", "", "", "")};
    // With umlauts on, GROESSE (7 characters) matches Größe, which takes 5 bytes in the DOS text.
    // Start and length count those bytes; 17 is the offset after Wie groß ist die.
    const auto m =
        TextSearch("GROESSE", {.umlauts = true}).Find(records, {}, SearchDirection::Forward);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->start, 17u);
    EXPECT_EQ(m->length, 5u);
    EXPECT_EQ(Cp437ToUtf8(records[0].Line1.view().substr(m->start, m->length)), "Größe");
}

// ---- replace

TEST(Replace, PlanReplacesInScopeAndCountsRecords) {
    const auto records = Rivers();
    // Five matches in three records, all in fields with room enough, so nothing is cut. Whole
    // words are off, so Donaueschingen becomes Elbeeschingen.
    const auto plan = PlanReplaceAll(records, TextSearch("donau", {}), "Elbe");
    EXPECT_EQ(plan.count.matches, 5);
    EXPECT_EQ(plan.records, 3);
    EXPECT_EQ(plan.changedRecords, 3);
    EXPECT_EQ(plan.count.cutTexts, 0);
    const Applied after = Apply(records, plan);
    EXPECT_EQ(after.changed, (std::vector<std::int32_t>{0, 2, 3}));
    EXPECT_EQ(after.records[0].AnswerA, "die Elbe");
    EXPECT_EQ(after.records[0].Comment, "Elbe-Quiz");
    EXPECT_EQ(after.records[2].Line1, "Wo entspringt die Elbe?");
    EXPECT_EQ(after.records[2].AnswerB, "Elbeeschingen");
    EXPECT_EQ(after.records[3].Comment, "an der Elbe");
    EXPECT_EQ(after.records[1], records[1]);
    // The codes and whether answer a is empty stay as they were.
    for (std::size_t index = 0; index < records.size(); ++index) {
        const TQuestionRecord& record = after.records[index];
        EXPECT_EQ(record.RightAnswer, records[index].RightAnswer);
        EXPECT_EQ(record.Level, records[index].Level);
        EXPECT_EQ(record.AnswerA.view().empty(), records[index].AnswerA.view().empty());
    }
    EXPECT_EQ(records, Rivers());  // the plan leaves the records as they were

    // With scope Answers the comments are left alone: only answer a of record 0 and answer b of
    // record 2 change.
    const auto answers =
        PlanReplaceAll(records, TextSearch("donau", {.scope = SearchScope::Answers}), "Elbe");
    EXPECT_EQ(answers.count.matches, 2);
    EXPECT_EQ(answers.records, 2);
    EXPECT_EQ(Apply(records, answers).records[0].Comment, "Donau-Quiz");
}

TEST(Replace, CountsTextsCutToTheirField) {
    std::vector<TQuestionRecord> records{
        Record("Wo liegt X? X!", "X", "X und X", "Kommentar X"),
        Record("X", "", "", ""),
    };
    const std::string long20(20, 'y');
    const auto plan = PlanReplaceAll(records, TextSearch("X", {.matchCase = true}), long20);
    // Seven case-sensitive matches: two in record 0's Line1, one in answer a, two in answer b, one
    // in the comment, and one in record 1.
    EXPECT_EQ(plan.count.matches, 7);
    EXPECT_EQ(plan.records, 2);
    // Line1 grows to 52 of 50, AnswerB to 45 of 34, the comment to 30 of 35 (fits).
    EXPECT_EQ(plan.count.cutTexts, 2);
    const TQuestionRecord first = Apply(records, plan).records[0];
    // The cut keeps the first 50 characters. The 9 + 20 + 2 before it leave room for only 19 of
    // the second replacement.
    EXPECT_EQ(first.Line1, "Wo liegt " + long20 + "? " + long20.substr(0, 19));
    EXPECT_EQ(first.AnswerB.size(), 34u);
    EXPECT_EQ(first.Comment, "Kommentar " + long20);
}

// Undo and redo exchange the texts: twice gives back every byte of each field, also those
// after a text that a longer one overwrote.
TEST(Replace, ExchangingTwiceRestoresEveryByte) {
    std::vector<TQuestionRecord> records{Record("Donau und Donau", "die Donau", "", "Donau")};
    records[0].Line1 = "Dona";  // the field's room still holds the longer text
    const std::vector<TQuestionRecord> before = records;
    // dona matches Dona in Line1 and the start of Donau in answer a and in the comment.
    auto plan = PlanReplaceAll(records, TextSearch("dona", {}), "Elbe-Saale-Kanal");
    // The change list is passed mutable and each call swaps its texts with the fields. The first
    // call puts in the new texts, the second brings back the old ones, and the third puts the new
    // ones in again.
    ExchangeTexts(records, plan.changed);
    EXPECT_EQ(records[0].Line1, "Elbe-Saale-Kanal");
    EXPECT_EQ(records[0].AnswerA, "die Elbe-Saale-Kanalu");
    ExchangeTexts(records, plan.changed);
    // memcmp compares each field's whole storage, so the bytes behind the text must come back too,
    // not just the visible text.
    EXPECT_EQ(std::memcmp(&records[0].Line1, &before[0].Line1, sizeof before[0].Line1), 0);
    EXPECT_EQ(std::memcmp(&records[0].AnswerA, &before[0].AnswerA, sizeof before[0].AnswerA), 0);
    EXPECT_EQ(std::memcmp(&records[0].Comment, &before[0].Comment, sizeof before[0].Comment), 0);
    ExchangeTexts(records, plan.changed);
    EXPECT_EQ(records[0].Comment, "Elbe-Saale-Kanalu");
}

TEST(Replace, NeverEmptiesAnAnswer) {
    TQuestionRecord record = Record("Main oder Rhein?", "Main", "Rhein", "Main");
    record.AnswerC = "Mosel";
    record.RightAnswer = 'c';
    // Replacing with nothing would empty answer a, so that match is kept and counted in
    // keptAnswers rather than in matches. The comment may become empty.
    const ReplaceCount count = ReplaceInRecord(record, TextSearch("main", {}), "");
    EXPECT_EQ(count.matches, 2);  // the question line and the comment
    EXPECT_EQ(count.keptAnswers, 1);
    EXPECT_EQ(record.Line1, " oder Rhein?");
    EXPECT_EQ(record.Comment, "");
    EXPECT_EQ(record.AnswerA, "Main");  // still answer a, so c still names Mosel
    EXPECT_EQ(record.AnswerC, "Mosel");
    EXPECT_EQ(record.RightAnswer, 'c');
}

TEST(Replace, FoldedMatchesAndUnchangedRecords) {
    std::vector<TQuestionRecord> records{Record("Die Größe des Doms", "", "", ""),
                                         Record("Die Groesse des Doms", "", "", "")};
    // With umlauts on, groesse matches both spellings, so both records end with the same line.
    const auto plan =
        PlanReplaceAll(records, TextSearch("groesse", {.umlauts = true}), Dos("Höhe"));
    EXPECT_EQ(plan.count.matches, 2);
    EXPECT_EQ(plan.changedRecords, 2);
    const Applied after = Apply(records, plan);
    ASSERT_EQ(after.changed.size(), 2u);
    EXPECT_EQ(after.records[0].Line1, Dos("Die Höhe des Doms"));
    EXPECT_EQ(after.records[1].Line1, Dos("Die Höhe des Doms"));

    // Replacing a text by itself finds matches but changes no record.
    const auto same = PlanReplaceAll(records, TextSearch("Doms", {}), "Doms");
    EXPECT_EQ(same.count.matches, 2);
    EXPECT_EQ(same.records, 2);
    // A replacement equal to the matched text gives no change entry, so matches and records are
    // counted but changedRecords stays 0.
    EXPECT_EQ(same.changedRecords, 0);
    EXPECT_TRUE(same.changed.empty());
}

TEST(Replace, OneMatchOnlyWhereItStillMatches) {
    auto records = Rivers();
    const TextSearch search("donau", {});
    // Find from the start of record 2 gives its Line1 match at 18.
    const auto m = search.Find(records, {2, F::Line1, 0}, SearchDirection::Forward);
    ASSERT_TRUE(m);
    TQuestionRecord record = records[2];
    // cut starts true, so the check below sees ReplaceMatch set it to false when the text fits.
    bool cut = true;
    // ReplaceMatch changes only the match it is given and returns true when it did.
    EXPECT_TRUE(ReplaceMatch(record, search, *m, "Elbe", &cut));
    EXPECT_FALSE(cut);
    EXPECT_EQ(record.Line1, "Wo entspringt die Elbe?");
    EXPECT_EQ(record.AnswerB, "Donaueschingen");  // only the one match
    // The text there has changed since: nothing happens.
    EXPECT_FALSE(ReplaceMatch(record, search, *m, "Elbe"));
    EXPECT_EQ(record.Line1, "Wo entspringt die Elbe?");
    // An answer is never emptied by a single replacement either.
    TQuestionRecord single = Record("", "Donau", "Rhein", "");
    // Line1 and the comment are empty, so the first match is answer a, which is the whole answer.
    const auto whole = search.Find({single}, {}, SearchDirection::Forward);
    ASSERT_TRUE(whole);
    EXPECT_FALSE(ReplaceMatch(single, search, *whole, ""));
    EXPECT_EQ(single.AnswerA, "Donau");
}

}  // namespace
