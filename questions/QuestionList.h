#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "questions/FileCheck.h"
#include "questions/Mircls.h"
#include "questions/Search.h"

// The question list: the texts of its columns and which records its filter keeps. The
// window shows these; tests and benchmarks check them without it.

// ---- the columns' texts

// The question lines, each without the blanks around it, the ones left with text joined by
// one blank. DOS text.
std::string QuestionLine(const TQuestionRecord& record);

// The right answer as the form names it: "(b)", "Alles richtig", "Alles falsch", "Schwarzer
// Peter"; an unknown code as the file check names it ("\"q\"", "Byte 0x00"). UTF-8.
std::string RightAnswerText(char code);

// The level as the form shows it, "A" to "D" for either letter case; an unknown one as the
// file check names it.
std::string LevelText(char code);

// How many answers have text (besides blanks), as the file check counts them.
int AnswerCount(const TQuestionRecord& record);

// A problem as briefly as a column shows it, naming its answers or codes ("(b) leer").
// German, UTF-8.
std::string ProblemShortName(const Problem& problem);
// A record's problems, by ProblemShortName, separated by ", ".
std::string ProblemsText(std::span<const Problem> problems);

// The file check's problems by record.
class RecordProblems {
public:
    RecordProblems() = default;
    // problems as FindProblems gives them for a file of count records.
    RecordProblems(std::vector<Problem> problems, std::int32_t count);

    // The records whose problems are here: rows 0 to Found() - 1.
    std::int32_t Found() const;
    // Adds the problems of the next record (row Found()); finder has been given exactly the
    // records before it. A record's problems depend on those records alone, so a list can
    // find them only as far as its rows are shown.
    void FindNext(ProblemFinder& finder, const TQuestionRecord& record);

    // The problems of the record at row (from 0); none for a row not found.
    std::span<const Problem> Of(std::int32_t row) const;
    bool Any(std::int32_t row) const { return !Of(row).empty(); }
    const std::vector<Problem>& All() const { return problems_; }

private:
    std::vector<Problem> problems_;
    std::vector<std::uint32_t> starts_;  // per row, where its problems begin; one more at the end
};

// ---- the filter

inline constexpr std::uint8_t AllLevels = 0x0F;

struct ListFilter {
    // DOS text found in any field (question lines, answers, comment), folded as the search
    // folds with umlauts: letter case, ä/ae, ö/oe, ü/ue, ß/ss. Empty: every record.
    std::string text;
    // Bit i keeps level LevelCodes[i] (either letter case). With all four, records of an
    // unknown level stay too: only a narrowed choice of levels leaves them out.
    std::uint8_t levels = AllLevels;
    bool onlyWithProblems = false;
};

// A filter made ready to test many records; the text is folded once.
class RecordFilter {
public:
    explicit RecordFilter(const ListFilter& filter);

    // Keeps every record.
    bool KeepsAll() const;
    // hasProblems: the file check found problems in the record.
    bool Keeps(const TQuestionRecord& record, bool hasProblems) const;

private:
    TextSearch search_;
    std::uint8_t levels_;
    bool onlyWithProblems_;
};

// The rows of the records the filter keeps, ascending.
std::vector<std::int32_t> FilterRows(std::span<const TQuestionRecord> records,
                                     const ListFilter& filter, const RecordProblems& problems);
