/*
 * Turns an ImportProblem into German text. ImportProblemPlace words where the problem is,
 * ImportProblemText says what it is, and ImportProblemMessage joins the two. MakeProblem fills a
 * problem from its parts, EImportError carries one together with its finished message, and
 * CountQuestion holds a reader to the file's record limit.
 */
#include "interchange/ImportReport.h"

#include <string>

#include "questions/Formats.h"

namespace {

// Wraps text in German low and high quotation marks, the form every quoted value in the messages
// takes.
std::string Quoted(std::string_view text) {
    return std::string("„").append(text).append("“");
}

}  // namespace

// Table columns get their German header names; the four header texts get the camel-case JSON keys
// instead, so the same name serves as a field label and as the key a JSON message quotes.
std::string_view ColumnName(ExchangeColumn column) {
    switch (column) {
        case ExchangeColumn::None:
            return "";
        case ExchangeColumn::Number:
            return "Nr.";
        case ExchangeColumn::Level:
            return "Stufe";
        case ExchangeColumn::Line1:
            return "Frage 1";
        case ExchangeColumn::Line2:
            return "Frage 2";
        case ExchangeColumn::Line3:
            return "Frage 3";
        case ExchangeColumn::Question:
            return "Frage";
        case ExchangeColumn::Comment:
            return "Kommentar";
        case ExchangeColumn::AnswerA:
            return "Antwort a";
        case ExchangeColumn::AnswerB:
            return "Antwort b";
        case ExchangeColumn::AnswerC:
            return "Antwort c";
        case ExchangeColumn::AnswerD:
            return "Antwort d";
        case ExchangeColumn::AnswerE:
            return "Antwort e";
        case ExchangeColumn::RightAnswer:
            return "Richtige Antwort";
        case ExchangeColumn::Title:
            return "title";
        case ExchangeColumn::AuthorInfo:
            return "authorInfo";
        case ExchangeColumn::CopyrightInfo:
            return "copyrightInfo";
        case ExchangeColumn::ExtraText:
            return "extraText";
    }
    // Reached only for a value outside the enum, which then has no name.
    return "";
}

// Only the fields the parameters name are set; detail keeps its empty default here.
ImportProblem MakeProblem(ImportProblemKind kind, PlaceKind place, std::int32_t line,
                          ExchangeColumn column, std::string text, std::int64_t count,
                          std::int64_t limit) {
    ImportProblem p;
    p.kind = kind;
    p.place = place;
    p.line = line;
    p.column = column;
    p.text = std::move(text);
    p.count = count;
    p.limit = limit;
    return p;
}

// A File place adds no prefix; Row and Line both become "Zeile n", and Record becomes "Datensatz
// n", with n taken from line.
std::string ImportProblemPlace(const ImportProblem& p) {
    std::string place;
    switch (p.place) {
        case PlaceKind::File:
            break;
        case PlaceKind::Row:
        case PlaceKind::Line:
            place = "Zeile " + std::to_string(p.line);
            break;
        case PlaceKind::Record:
            place = "Datensatz " + std::to_string(p.line);
            break;
    }
    // MissingColumn is skipped because its text already names the column. Without a line prefix
    // the column stands alone, so a File problem on Title gives "Feld „title“" with no leading
    // comma.
    if (p.column != ExchangeColumn::None && p.kind != ImportProblemKind::MissingColumn) {
        if (!place.empty()) place += ", ";
        // Only table rows speak of a "Spalte"; every other place calls the column a "Feld", so
        // Record 3 with Comment gives "Datensatz 3, Feld „Kommentar“".
        place += p.place == PlaceKind::Row ? "Spalte " : "Feld ";
        place += Quoted(ColumnName(p.column));
    }
    return place;
}

// Each kind reads only the parameters it documents: limit for WorkbookTooLarge, QuestionTooLong
// and ExtraCells; count and limit for TooLong; text for the quoted cells and letters; text and
// detail for NotExpressible.
std::string ImportProblemText(const ImportProblem& p) {
    using K = ImportProblemKind;
    switch (p.kind) {
        case K::EmptyFile:
            return "Die Datei ist leer";
        case K::BinaryFile:
            return "Die Datei ist keine Textdatei";
        case K::UnknownFormat:
            return "Das Format der Datei ist unbekannt";
        case K::BadWorkbook:
            return "Die Datei ist keine lesbare Excel-Datei";
        case K::WorkbookTooLarge:
            return "Die Excel-Datei ist entpackt größer als " + std::to_string(p.limit) +
                   " MB und wird nicht gelesen";
        case K::NoQuestions:
            return "Die Datei enthält keine Fragen";
        case K::TooLong:
            return std::to_string(p.count) + " Zeichen, höchstens " + std::to_string(p.limit);
        case K::BadCharacter:
            return "das Zeichen " + Quoted(p.text) + " gibt es in Fragedateien nicht";
        case K::LineBreak:
            return "ein Zeilenumbruch ist hier nicht erlaubt";
        case K::QuestionTooLong:
            return "die Frage passt nicht in drei Zeilen zu höchstens " + std::to_string(p.limit) +
                   " Zeichen";
        case K::UnknownLevel:
            return "unbekannte Stufe " + Quoted(p.text);
        case K::UnknownRightAnswer:
            return "unbekannte richtige Antwort " + Quoted(p.text);
        case K::MissingRightAnswer:
            return "keine richtige Antwort";
        case K::TooManyAnswers:
            return "mehr als fünf Antworten";
        case K::TooFewAnswers:
            return "weniger als zwei Antworten";
        case K::SeveralRightAnswers:
            return "mehr als eine richtige Antwort";
        case K::AnswerNotListed:
            return "die richtige Antwort " + Quoted(p.text) + " steht nicht in der Liste";
        case K::MissingAnswerLine:
            return "die Zeile " + Quoted("ANSWER:") + " fehlt";
        case K::ExpectedAnswer:
            return "hier wird die Antwort " + Quoted(p.text) + " erwartet";
        case K::UnsupportedQuestion:
            return "diese Art Frage gibt es in Fragedateien nicht (nur Auswahlfragen mit "
                   "einer richtigen Antwort)";
        case K::Unterminated:
            return "die Antworten der Frage sind nicht mit " + Quoted("}") + " abgeschlossen";
        case K::ExtraCells:
            return "mehr Zellen als Spalten (höchstens " + std::to_string(p.limit) + ")";
        case K::UnknownColumn:
            return "unbekannte Spalte " + Quoted(p.text);
        case K::DuplicateColumn:
            return "die Spalte " + Quoted(p.text) + " kommt mehrmals vor";
        case K::MissingColumn:
            return "die Spalte " + Quoted(ColumnName(p.column)) + " fehlt";
        case K::BadJson:
            return "kein gültiges JSON (" + p.text + ")";
        case K::BadJsonValue:
            return Quoted(p.text) + " fehlt oder hat die falsche Art";
        case K::ReadAsWindows1252:
            return "Die Datei ist kein gültiges UTF-8 und wurde als Windows-1252 gelesen";
        case K::FeedbackLeftOut:
            return "Rückmeldungen („#…“) gibt es in Fragedateien nicht; sie wurden ausgelassen";
        case K::NotExpressible:
            return Quoted(p.text) + " lässt sich in " + p.detail +
                   " nicht darstellen; die Frage wurde ausgelassen";
    }
    // Reached only for a kind outside the enum, which yields an empty text.
    return {};
}

std::string ImportProblemMessage(const ImportProblem& problem) {
    const std::string place = ImportProblemPlace(problem);
    const std::string text = ImportProblemText(problem);
    return place.empty() ? text : place + ": " + text;
}

// The base class is initialized before the member, so the message is built from problem before it
// is moved into Problem.
EImportError::EImportError(ImportProblem problem)
    : EMireloError(ImportProblemMessage(problem)), Problem(std::move(problem)) {}

void CountQuestion(std::int32_t& seen) {
    // The count goes up before the comparison, so the throw comes with question MaxRecords + 1 and
    // never earlier.
    if (++seen > MaxRecords) throw ELimitError(std::string(TooManyRecordsToAddMessage));
}
