#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "interchange/ImportReport.h"
#include "questions/Mircls.h"

// What the line-based formats (GIFT, Aiken) share: the text decoded to UTF-8 and cut into
// lines, and the checks of a question's texts.

struct TextLine {
    std::int32_t number;  // from 1
    std::string_view text;
};

// The text with a byte-order mark taken off; text that is not valid UTF-8 is read as
// Windows-1252 into storage, with a notice in result.
std::string_view DecodedText(std::string_view bytes, std::string& storage, ImportResult& result);
// The parts of that for a reader that checks the UTF-8 as it goes.
std::string_view WithoutByteOrderMark(std::string_view bytes);
std::string ReadAsWindows1252(std::string_view bytes, ImportResult& result);

// Takes off a byte-order mark, reads text that is not valid UTF-8 as Windows-1252 (with a
// notice in result), and splits at LF, CR LF or CR. storage keeps the decoded text.
std::vector<TextLine> SplitTextLines(std::string_view bytes, std::string& storage,
                                     ImportResult& result);

// Checks and stores the texts of one question read from a line-based format; every fault
// goes to problems with the question's line. Returns false when any was found.
class QuestionTexts {
public:
    QuestionTexts(ImportResult& result, std::int32_t line) : result_(result), line_(line) {}
    void Problem(ImportProblemKind kind, ExchangeColumn column = ExchangeColumn::None,
                 std::string text = {}, std::int64_t count = 0, std::int64_t limit = 0);
    // The question as one text whose '\n' end lines, wrapped as a table's "Frage" cell.
    void Question(std::string_view utf8, TQuestionRecord& record);
    void Field(ExchangeColumn column, std::string_view utf8, TQuestionRecord& record);
    void Level(std::string_view utf8, TQuestionRecord& record);
    // Adds the record when no problem was found since this object was made.
    void Finish(TQuestionRecord& record, std::int32_t& seen);

private:
    ImportResult& result_;
    std::int32_t line_;
    std::size_t before_ = result_.problems.size();
    std::string dos_, bad_;
};

std::string_view TrimBlanks(std::string_view text);
