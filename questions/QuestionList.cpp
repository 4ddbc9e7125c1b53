/*
 * Builds the question list's column texts from a record's fields and decides which rows its filter
 * keeps. RecordProblems keeps the file check's problems in one vector, grouped by row, with
 * starts_ marking where each row's slice begins. It is filled either all at once from a whole
 * problem list or row by row through FindNext, and Of hands out a row's slice. That slice feeds
 * ProblemsText for the column and Any for FilterRows, which builds one RecordFilter and tests
 * every record in row order.
 */
#include "questions/QuestionList.h"

#include <utility>

#include "questions/Codepage.h"

std::string QuestionLine(const TQuestionRecord& record) {
    std::string line;
    for (const std::string_view text :
         {record.Line1.view(), record.Line2.view(), record.Line3.view()}) {
        // Lines that are blank or empty are skipped, so no doubled separators appear; e.g. "  Wie
        // " gives first 2 and last 4, so "Wie" is appended.
        const auto first = text.find_first_not_of(' ');
        if (first == std::string_view::npos) continue;
        const auto last = text.find_last_not_of(' ');
        if (!line.empty()) line += ' ';
        line.append(text.substr(first, last - first + 1));
    }
    return line;
}

std::string RightAnswerText(char code) {
    const int index = RightAnswerIndex(code);
    // An unknown code is handled first, so the letter test below only sees known codes.
    if (index < 0) return ProblemCode(code);
    // The answers' letters as the form and the check name them; the others by name.
    if (code >= 'a' && code <= 'e') return ProblemLetter(code);
    return std::string(RightAnswerNames[static_cast<std::size_t>(index)]);
}

std::string LevelText(char code) {
    const int index = LevelIndex(code);
    if (index < 0) return ProblemCode(code);
    return std::string(1, LevelCodes[static_cast<std::size_t>(index)]);
}

int AnswerCount(const TQuestionRecord& record) {
    int count = 0;
    for (const std::string_view answer :
         {record.AnswerA.view(), record.AnswerB.view(), record.AnswerC.view(),
          record.AnswerD.view(), record.AnswerE.view()})
        count += IsFilled(answer) ? 1 : 0;
    return count;
}

std::string ProblemShortName(const Problem& p) {
    switch (p.kind) {
        case ProblemKind::EmptyQuestion:
            return "Frage leer";
        case ProblemKind::TooFewAnswers:
            return "< 2 Antworten";
        case ProblemKind::RightAnswerEmpty:
            return ProblemLetter(p.codes[0]) + " leer";
        case ProblemKind::AnswerGap:
            return "Lücke vor " + ProblemLetter(p.codes[0]);
        case ProblemKind::SameAnswers:
            return ProblemLetter(p.codes[0]) + " = " + ProblemLetter(p.codes[1]);
        case ProblemKind::UnknownRightAnswer:
            return "Antwort " + ProblemCode(p.codes[0]);
        case ProblemKind::UnknownLevel:
            return "Stufe " + ProblemCode(p.codes[0]);
        case ProblemKind::DuplicateQuestion:
            return "wie Nr. " + std::to_string(p.other);
        case ProblemKind::Spelling:
            break;
    }
    // Only Spelling reaches here; its word is converted from CP437 and set in German quotes.
    std::string word = "„";
    word += Cp437ToUtf8(p.word);
    word += "“";
    return word;
}

std::string ProblemsText(std::span<const Problem> problems) {
    std::string text;
    for (const Problem& p : problems) {
        if (!text.empty()) text += ", ";
        text += ProblemShortName(p);
    }
    return text;
}

RecordProblems::RecordProblems(std::vector<Problem> problems, std::int32_t count)
    : problems_(std::move(problems)), starts_(static_cast<std::size_t>(count) + 1, 0) {
    // Problems come by record (counted from 1); count each row's, then sum up.
    for (const Problem& p : problems_)
        if (p.record >= 1 && p.record <= count) ++starts_[static_cast<std::size_t>(p.record)];
    for (std::size_t row = 1; row < starts_.size(); ++row) starts_[row] += starts_[row - 1];
}

std::int32_t RecordProblems::Found() const {
    // A default-constructed object has no starts_ and has found no rows.
    return starts_.empty() ? 0 : static_cast<std::int32_t>(starts_.size() - 1);
}

void RecordProblems::FindNext(ProblemFinder& finder, const TQuestionRecord& record) {
    // The first call gives starts_ its leading 0; each call then appends the end of the problems
    // finder.Add appended, so rows must come in order.
    if (starts_.empty()) starts_.push_back(0);
    finder.Add(record, problems_);
    starts_.push_back(static_cast<std::uint32_t>(problems_.size()));
}

std::span<const Problem> RecordProblems::Of(std::int32_t row) const {
    // Rows not yet found, or negative, give an empty span.
    if (row < 0 || static_cast<std::size_t>(row) + 1 >= starts_.size()) return {};
    const auto at = static_cast<std::size_t>(row);
    return std::span<const Problem>(problems_).subspan(starts_[at], starts_[at + 1] - starts_[at]);
}

RecordFilter::RecordFilter(const ListFilter& filter)
    : search_(filter.text, {.umlauts = true}),
      levels_(filter.levels & AllLevels),
      onlyWithProblems_(filter.onlyWithProblems) {}

bool RecordFilter::KeepsAll() const {
    return search_.empty() && levels_ == AllLevels && !onlyWithProblems_;
}

bool RecordFilter::Keeps(const TQuestionRecord& record, bool hasProblems) const {
    if (onlyWithProblems_ && !hasProblems) return false;
    if (levels_ != AllLevels) {
        const int level = LevelIndex(record.Level);
        // Bit i of levels_ stands for LevelIndex i; e.g. 0b0101 keeps indexes 0 and 2, and an
        // unknown level (index below 0) is dropped.
        if (level < 0 || (levels_ >> level & 1) == 0) return false;
    }
    return search_.empty() || search_.Matches(record);
}

std::vector<std::int32_t> FilterRows(std::span<const TQuestionRecord> records,
                                     const ListFilter& filter, const RecordProblems& problems) {
    const RecordFilter keep(filter);
    std::vector<std::int32_t> rows;
    for (std::size_t row = 0; row < records.size(); ++row) {
        const auto index = static_cast<std::int32_t>(row);
        // Any is false for rows not yet found, so onlyWithProblems drops them too.
        if (keep.Keeps(records[row], problems.Any(index))) rows.push_back(index);
    }
    return rows;
}
