/*
 * Turns the bytes of a text file into numbered lines and fills question records from the texts
 * found on them. The bytes are read as UTF-8 after any byte-order mark, or as Windows-1252 with a
 * notice when they are not valid UTF-8, so the lines view either the input or the caller's
 * storage. QuestionTexts converts each UTF-8 text into DOS text, checks it against the record's
 * limits, and reports problems against the current line_. Finish then keeps or rejects the record
 * by whether any problem was added since before_.
 */
#include "interchange/TextLines.h"

#include "interchange/Table.h"
#include "interchange/TextCells.h"
#include "questions/RecordFields.h"

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

std::string_view WithoutByteOrderMark(std::string_view bytes) {
    if (bytes.substr(0, Utf8ByteOrderMark.size()) == Utf8ByteOrderMark)
        bytes.remove_prefix(Utf8ByteOrderMark.size());
    return bytes;
}

std::string ReadAsWindows1252(std::string_view bytes, ImportResult& result) {
    // It goes in as a notice, not a problem, so reading the file this way rejects no record.
    result.notices.push_back(MakeProblem(ImportProblemKind::ReadAsWindows1252, PlaceKind::File, 0));
    return Windows1252ToUtf8(bytes);
}

// The result views bytes when they are valid UTF-8 and storage otherwise; whichever it views must
// outlive the result.
std::string_view DecodedText(std::string_view bytes, std::string& storage, ImportResult& result) {
    bytes = WithoutByteOrderMark(bytes);
    if (IsValidUtf8(bytes)) return bytes;
    storage = ReadAsWindows1252(bytes, result);
    return storage;
}

// LF, CR and CR LF each end a line. Example: "a\r\nb\n\nc" gives 1 "a", 2 "b", 3 "" and 4 "c", and
// a break at the very end adds no empty line.
std::vector<TextLine> SplitTextLines(std::string_view bytes, std::string& storage,
                                     ImportResult& result) {
    bytes = DecodedText(bytes, storage, result);
    std::vector<TextLine> lines;
    std::int32_t number = 1;
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\n' && bytes[i] != '\r') continue;
        lines.push_back({number++, bytes.substr(start, i - start)});
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < bytes.size()) lines.push_back({number, bytes.substr(start)});
    return lines;
}

void QuestionTexts::Problem(ImportProblemKind kind, ExchangeColumn column, std::string text,
                            std::int64_t count, std::int64_t limit) {
    result_.problems.push_back(
        MakeProblem(kind, PlaceKind::Line, line_, column, std::move(text), count, limit));
}

void QuestionTexts::Question(std::string_view utf8, TQuestionRecord& record) {
    dos_.clear();
    // The first character that code page 437 lacks stops here, so no wrap is tried on that text.
    if (!AppendUtf8AsDos(dos_, utf8, bad_))
        return Problem(ImportProblemKind::BadCharacter, ExchangeColumn::Question, bad_);
    if (!WrapQuestion(dos_, record))
        Problem(ImportProblemKind::QuestionTooLong, ExchangeColumn::Question, {}, 0,
                decltype(TQuestionRecord::Line1)::capacity);
}

void QuestionTexts::Field(ExchangeColumn column, std::string_view utf8, TQuestionRecord& record) {
    dos_.clear();
    if (!AppendUtf8AsDos(dos_, utf8, bad_))
        return Problem(ImportProblemKind::BadCharacter, column, bad_);
    RecordField field = RecordField::Comment;
    // Answers A to E map by their offset from AnswerA, and every other column fills the comment.
    if (column >= ExchangeColumn::AnswerA && column <= ExchangeColumn::AnswerE)
        field = AnswerField(static_cast<int>(column) - static_cast<int>(ExchangeColumn::AnswerA));
    const std::size_t capacity = FieldCapacity(field);
    if (dos_.size() > capacity)
        return Problem(ImportProblemKind::TooLong, column, {},
                       static_cast<std::int64_t>(dos_.size()), static_cast<std::int64_t>(capacity));
    SetFieldText(record, field, dos_);
}

void QuestionTexts::Level(std::string_view utf8, TQuestionRecord& record) {
    if (const std::optional<char> level = LevelFromCell(utf8))
        record.Level = *level;
    else
        Problem(ImportProblemKind::UnknownLevel, ExchangeColumn::Level, std::string(utf8));
}

void QuestionTexts::Finish(TQuestionRecord& record, std::int32_t& seen) {
    // CountQuestion is called for every finished record, whether it is kept or rejected.
    CountQuestion(seen);
    if (result_.problems.size() != before_) {
        ++result_.rejected;
        return;
    }
    // The number is the record's 0-based index, taken before the copy is appended.
    record.Number = static_cast<std::int32_t>(result_.records.size());
    result_.records.push_back(record);
}
