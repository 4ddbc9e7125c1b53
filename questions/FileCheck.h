#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "questions/Mircls.h"
#include "questions/RecordFields.h"
#include "questions/Spelling.h"

// Checking a question file: how its questions spread over the levels and right answers, and
// what looks unfinished or wrong in its records. The window and borvan-cli both show these;
// the rules and the German texts live only here.

// The right-answer codes in the order they are counted and shown: a to e, Alles richtig,
// Alles falsch, Schwarzer Peter.
inline constexpr std::array<char, 8> RightAnswerCodes = {'a', 'b', 'c', 'd', 'e', 'r', 'f', 'x'};
inline constexpr std::array<char, 4> LevelCodes = {'A', 'B', 'C', 'D'};
// The right answers' names, by RightAnswerCodes, as the statistics show them.
inline constexpr std::array<std::string_view, 8> RightAnswerNames = {
    "a", "b", "c", "d", "e", "Alles richtig", "Alles falsch", "Schwarzer Peter"};

// A code byte's index in LevelCodes (either letter case) and RightAnswerCodes; -1 for others.
int LevelIndex(char code);
int RightAnswerIndex(char code);

struct FileStatistics {
    std::int32_t records = 0;
    std::array<std::int32_t, 4> levels{};  // A to D, either letter case
    std::int32_t otherLevels = 0;
    std::array<std::int32_t, 8> rightAnswers{};  // by RightAnswerCodes, compared exactly
    std::int32_t otherRightAnswers = 0;

    std::int32_t SchwarzerPeter() const { return rightAnswers[7]; }
    // Counts one more record.
    void Add(const TQuestionRecord& record);
};

FileStatistics CountStatistics(std::span<const TQuestionRecord> records);

// part of whole in per cent, rounded half up as a person rounds; 0 when whole is 0. The
// rounded parts of a whole need not add up to 100.
int Percent(std::int32_t part, std::int32_t whole);

// The statistics as the file information and borvan-cli show them (UTF-8).
struct StatisticsTexts {
    std::string count;           // "Anzahl Fragen: 12"
    std::string levels;          // "Schwierigkeit:   leicht 3 (25%), ... "
    std::string rightAnswers;    // "Richtige Antworten:   a 2 (17%), ..."
    std::string schwarzerPeter;  // "Anzahl Schwarze Peter: 1 (8%)"
};
StatisticsTexts DescribeStatistics(const FileStatistics& statistics);

// In the order a record's problems are listed.
enum class ProblemKind : std::uint8_t {
    EmptyQuestion,
    TooFewAnswers,
    RightAnswerEmpty,
    AnswerGap,
    SameAnswers,
    UnknownRightAnswer,
    UnknownLevel,
    DuplicateQuestion,
    Spelling,  // one per misspelt word and text, by text and place
};

// The part of the record form a problem is about.
enum class ProblemField : std::uint8_t { Question, Answers, RightAnswer, Level, Comment };

struct Problem {
    std::int32_t record = 0;  // counted from 1
    ProblemKind kind = ProblemKind::EmptyQuestion;
    // DuplicateQuestion: the first record (from 1) with the same question; 0 otherwise.
    std::int32_t other = 0;
    // What the text names: the right answer's letter (RightAnswerEmpty), the first filled
    // answer after an empty one (AnswerGap), the two equal answers (SameAnswers), the unknown
    // code byte (UnknownRightAnswer, UnknownLevel).
    char codes[2] = {0, 0};
    // Spelling: the text, the misspelt word's place in it and the word (DOS text).
    RecordField text = RecordField::Line1;
    std::uint8_t start = 0;
    std::uint8_t length = 0;
    std::string word{};

    friend bool operator==(const Problem&, const Problem&) = default;
};

// Every problem of every record, by record and within a record in the order of ProblemKind;
// each kind at most once per record except Spelling. Spelling problems only with a spelling
// check given.
std::vector<Problem> FindProblems(std::span<const TQuestionRecord> records,
                                  SpellingCheck* spelling = nullptr);

// The record's misspelt words appended to problems as Spelling problems of record number
// (from 1), by text in the order of RecordField and by place.
void AddSpellingProblems(const TQuestionRecord& record, std::int32_t number,
                         SpellingCheck& spelling, std::vector<Problem>& problems);

class QuestionIndex;

// FindProblems on records handed over one at a time in file order, so that a file can be
// checked as it is read: of each question only what finding its duplicates takes is kept
// (its fingerprint, and its lines when it is the first with that fingerprint).
class ProblemFinder {
public:
    // expected: about how many records come (more may). With a spelling check, also the
    // records' misspelt words.
    explicit ProblemFinder(std::size_t expected, SpellingCheck* spelling = nullptr);
    ~ProblemFinder();
    ProblemFinder(const ProblemFinder&) = delete;
    ProblemFinder& operator=(const ProblemFinder&) = delete;

    // Appends the record's problems; the records are numbered from 1 as they come.
    void Add(const TQuestionRecord& record, std::vector<Problem>& problems);

private:
    std::unique_ptr<QuestionIndex> questions_;
    SpellingCheck* spelling_;
    std::int32_t records_ = 0;
};

// How many records have at least one problem.
std::int32_t RecordsWithProblems(std::span<const Problem> problems);

// A text holds something besides blanks (0x20).
bool IsFilled(std::string_view text);

// The question as duplicates are found: the three lines joined with a blank, umlauts and ß
// spelt out, ASCII letters in lower case, every other byte a blank, blanks collapsed and
// trimmed. Empty for a question without letters or digits.
std::string FoldedQuestion(const TQuestionRecord& record);

ProblemField FieldOf(ProblemKind kind);
// The part of the form the problem is about; for Spelling the one that shows its text.
ProblemField FieldOf(const Problem& problem);
// The fixed names borvan-cli prints: "empty-question", ...; "question", ...; for a text, as
// Spelling problems name it, "question1" to "question3", "answerA" to "answerE", "comment".
std::string_view ProblemKindName(ProblemKind kind);
std::string_view ProblemFieldName(ProblemField field);
std::string_view ProblemTextName(RecordField text);
// German, UTF-8: the field's caption in the problem list and the problem's text.
std::string_view ProblemFieldCaption(ProblemField field);
std::string ProblemText(const Problem& problem);
// How the texts name an answer, "(b)", and a code byte: "\"q\"", or "Byte 0x8E" when it is
// no printable ASCII character.
std::string ProblemLetter(char code);
std::string ProblemCode(char code);
