#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "interchange/ImportReport.h"
#include "questions/Mircls.h"

// The table layout that spreadsheets (CSV, Excel) and the question list's copy and paste
// share: a header row, then one row per question in these columns.
inline constexpr std::array<ExchangeColumn, 12> TableColumns = {
    ExchangeColumn::Number,  ExchangeColumn::Level,   ExchangeColumn::Line1,
    ExchangeColumn::Line2,   ExchangeColumn::Line3,   ExchangeColumn::Comment,
    ExchangeColumn::AnswerA, ExchangeColumn::AnswerB, ExchangeColumn::AnswerC,
    ExchangeColumn::AnswerD, ExchangeColumn::AnswerE, ExchangeColumn::RightAnswer,
};
using TableCells = std::array<std::string, TableColumns.size()>;

// A record's cells in the table's order, UTF-8; number is the "Nr." shown (from 1). The
// strings are reused, so a writer of many rows allocates once.
void RecordCells(const TQuestionRecord& record, std::int32_t number, TableCells& cells);

// The column a header cell names, in German, English or French, letter case ignored.
std::optional<ExchangeColumn> ColumnFromHeader(std::string_view cell);
// The right-answer code a "Richtige Antwort" cell gives: a code letter in either case, or a
// verdict's name in one of the three languages; nothing when it is neither.
std::optional<char> RightAnswerFromCell(std::string_view cell);
// The level a "Stufe" cell gives: A to D in either case, blanks around it ignored; an
// empty cell gives 'A'. Nothing for anything else.
std::optional<char> LevelFromCell(std::string_view cell);
// The verdict's German name for 'r', 'f' and 'x'; empty for the others.
std::string_view VerdictName(char code);

// Wraps a question written as one text (DOS bytes) into the record's three lines: a line
// break ends a line, and longer parts are broken at blanks into lines of at most 50
// characters. False when it does not fit into three lines.
bool WrapQuestion(std::string_view dos, TQuestionRecord& record);

// Reads table rows into records, one row at a time, and reports what is wrong with each.
// The first row that is not empty decides: a header row maps the columns by name, any
// other row is read by position in TableColumns' order.
class TableReader {
public:
    explicit TableReader(ImportResult& result) : result_(result) {}
    // row: the row's number in the file, from 1; cells: UTF-8.
    void Row(std::int32_t row, std::span<const std::string_view> cells);
    // Whether the first row has been read: from then on rows may come as DOS text.
    bool Started() const { return started_; }
    // A row after the first whose cells a reader has already converted into DOS text (no line
    // breaks, every character in code page 437): it takes what Row takes, without converting
    // the texts again.
    void DosRow(std::int32_t row, std::span<const std::string_view> cells);

private:
    void Header(std::int32_t row, std::span<const std::string_view> cells);
    void Question(std::int32_t row, std::span<const std::string_view> cells, bool dos);
    // The cell as UTF-8, for the rules and problem texts that read it so.
    std::string_view Utf8(std::string_view cell, bool dos);
    void Problem(ImportProblemKind kind, std::int32_t row, ExchangeColumn column,
                 std::string text = {}, std::int64_t count = 0, std::int64_t limit = 0);
    bool Text(std::int32_t row, ExchangeColumn column, std::string_view cell, TQuestionRecord& r,
              bool dos);

    ImportResult& result_;
    bool started_ = false;
    std::vector<ExchangeColumn> columns_;  // by cell; None for a column that is not read
    bool rightAnswerColumn_ = false;
    std::int32_t seen_ = 0;
    std::string dos_, bad_, utf8_;
};
