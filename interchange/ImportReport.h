#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "questions/Errors.h"
#include "questions/Mircls.h"

// What an import found wrong, kept as a kind with its parameters so that every window can
// word it in its own language; ImportProblemMessage builds the German text, in this one place.

// The columns of the table layout, and the fields the other formats name in their messages.
enum class ExchangeColumn : std::uint8_t {
    None,
    Number,
    Level,
    Line1,
    Line2,
    Line3,
    Question,  // one column for the whole question, wrapped into lines
    Comment,
    AnswerA,
    AnswerB,
    AnswerC,
    AnswerD,
    AnswerE,
    RightAnswer,
    Title,  // the header texts of the formats that carry them
    AuthorInfo,
    CopyrightInfo,
    ExtraText,
};

// The German header name of a column ("Nr.", "Stufe", "Frage 1", ..., "Richtige Antwort");
// JSON's key for the header texts.
std::string_view ColumnName(ExchangeColumn column);

enum class ImportProblemKind : std::uint8_t {
    // Whole-file failures (thrown as EImportError, nothing is read).
    EmptyFile,
    BinaryFile,
    UnknownFormat,
    BadWorkbook,
    WorkbookTooLarge,  // limit: MiB
    NoQuestions,
    // Problems of one place; the questions they touch are not taken.
    TooLong,             // count characters, limit at most
    BadCharacter,        // text: the character
    LineBreak,           // a line break where a field has one line
    QuestionTooLong,     // does not fit into three lines of limit characters
    UnknownLevel,        // text: the cell
    UnknownRightAnswer,  // text: the cell
    MissingRightAnswer,
    TooManyAnswers,
    TooFewAnswers,
    SeveralRightAnswers,
    AnswerNotListed,      // text: the letter the answer line names
    MissingAnswerLine,    // an Aiken question without "ANSWER:"
    ExpectedAnswer,       // text: the letter expected
    UnsupportedQuestion,  // a question kind a question file cannot hold
    Unterminated,         // a question whose "}" is missing
    ExtraCells,           // filled cells past the limit columns the table has
    UnknownColumn,        // text: the header cell
    DuplicateColumn,      // text: the header cell
    MissingColumn,        // column: the column
    BadJson,              // text: the parser's own detail
    BadJsonValue,         // text: the key whose value is missing or of the wrong type
    // Notices: said, but nothing is left out for them.
    ReadAsWindows1252,
    FeedbackLeftOut,  // GIFT feedback ("#...") has no field in a question file
    // Export: a question the format cannot express. text: the verdict, detail: the format.
    NotExpressible,
};

// Where a problem is: a table row or a text line ("Zeile"), a record of a JSON file
// ("Datensatz"), or the file as a whole.
enum class PlaceKind : std::uint8_t { File, Row, Line, Record };

struct ImportProblem {
    ImportProblemKind kind = ImportProblemKind::UnknownFormat;
    PlaceKind place = PlaceKind::File;
    std::int32_t line = 0;  // counted from 1
    ExchangeColumn column = ExchangeColumn::None;
    std::string text;    // UTF-8
    std::string detail;  // UTF-8
    std::int64_t count = 0;
    std::int64_t limit = 0;

    friend bool operator==(const ImportProblem&, const ImportProblem&) = default;
};

ImportProblem MakeProblem(ImportProblemKind kind, PlaceKind place, std::int32_t line,
                          ExchangeColumn column = ExchangeColumn::None, std::string text = {},
                          std::int64_t count = 0, std::int64_t limit = 0);

// German, UTF-8. The place: "Zeile 12, Spalte „Antwort c“", "Datensatz 3, Feld „Frage 1“",
// empty for the whole file; the text: "41 Zeichen, höchstens 34"; the message both, joined
// by ": " when there is a place.
std::string ImportProblemPlace(const ImportProblem& problem);
std::string ImportProblemText(const ImportProblem& problem);
std::string ImportProblemMessage(const ImportProblem& problem);

// A file that cannot be read at all: empty, binary, in no known format, a broken workbook.
class EImportError : public EMireloError {
public:
    explicit EImportError(ImportProblem problem);
    ImportProblem Problem;
};

// What an import brings: the questions read without fault, the header texts where the
// format has them, and everything it has to say about the rest.
struct ImportResult {
    bool hasHeader = false;
    ShortString<36> Title;
    ShortString<255> AuthorInfo;
    ShortString<255> CopyrightInfo;
    ShortString<255> ExtraText;
    std::vector<TQuestionRecord> records;  // Number: the position among these, from 0
    std::int32_t rejected = 0;             // questions not taken for a problem
    std::vector<ImportProblem> problems;   // in file order; any of them keeps the import back
    std::vector<ImportProblem> notices;
};

// Records of a question the reader has seen whole (good or not), against the file limit: a
// file that holds more questions than a question file can take is refused with the file's
// own message as soon as the count passes it, so no reader keeps more.
void CountQuestion(std::int32_t& seen);
