/*
 * Turns an ImportProblem from the import and export core into text for the user, in two parts: a
 * place (line, record, column or field) and a problem text chosen by the problem's kind. Every
 * part starts as a German source string marked with QT_TRANSLATE_NOOP and looked up through Qt's
 * translation, and the problem's count, limit, text, detail or column fills its placeholders.
 * Column and verdict names get translations of their own, and unknown ones fall back to the core's
 * text. ImportProblemShown joins place and text.
 */
#include "editor/language/ImportTexts.h"

#include <QCoreApplication>

namespace {

// The strings are marked for extraction under "ImportTexts" and looked up under this context; the
// two must stay equal, or no translation is found and the German source text shows.
constexpr char kContext[] = "ImportTexts";

QString Translated(const char* text) {
    return QCoreApplication::translate(kContext, text);
}

QString FromCore(const std::string& text) {
    return QString::fromStdString(text);
}

// The header names of the table's columns as a reader of the language writes them; the
// header texts' JSON keys stay as they are.
QString ColumnShown(ExchangeColumn column) {
    using C = ExchangeColumn;
    // Columns with a header of their own return here; the remaining ones fall through to the
    // core's name below the switch.
    switch (column) {
        case C::Number:
            return Translated(QT_TRANSLATE_NOOP("ImportTexts", "Nr."));
        case C::Level:
            return Translated(QT_TRANSLATE_NOOP("ImportTexts", "Stufe"));
        case C::Line1:
        case C::Line2:
        case C::Line3:
            // The number counts from Line1, so Line2 gives "Frage 2", as long as the three columns
            // follow each other in the enum.
            return Translated(QT_TRANSLATE_NOOP("ImportTexts", "Frage %1"))
                .arg(static_cast<int>(column) - static_cast<int>(C::Line1) + 1);
        case C::Question:
            return Translated(QT_TRANSLATE_NOOP("ImportTexts", "Frage"));
        case C::Comment:
            return Translated(QT_TRANSLATE_NOOP("ImportTexts", "Kommentar"));
        case C::AnswerA:
        case C::AnswerB:
        case C::AnswerC:
        case C::AnswerD:
        case C::AnswerE:
            // The letter counts from 'a' at AnswerA, so AnswerC gives "Antwort c".
            return Translated(QT_TRANSLATE_NOOP("ImportTexts", "Antwort %1"))
                .arg(QLatin1Char(static_cast<char>('a' + static_cast<int>(column) -
                                                   static_cast<int>(C::AnswerA))));
        case C::RightAnswer:
            return Translated(QT_TRANSLATE_NOOP("ImportTexts", "Richtige Antwort"));
        // These have no translated header here and are shown under the core's own column name.
        case C::None:
        case C::Title:
        case C::AuthorInfo:
        case C::CopyrightInfo:
        case C::ExtraText:
            break;
    }
    // The view is passed with its size because it need not be null-terminated.
    const std::string_view name = ColumnName(column);
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// A verdict's German name ("Alles richtig") as the statistics show it; a code letter as it
// is.
QString VerdictShown(const std::string& text) {
    // QT_TRANSLATE_NOOP yields the literal itself, so the comparison is with the core's exact
    // German text. Only a match is translated under "CoreTexts".
    for (const char* name : {QT_TRANSLATE_NOOP("CoreTexts", "Alles richtig"),
                             QT_TRANSLATE_NOOP("CoreTexts", "Alles falsch"),
                             QT_TRANSLATE_NOOP("CoreTexts", "Schwarzer Peter")})
        if (text == name) return QCoreApplication::translate("CoreTexts", name);
    // Any other text, such as a code letter, is returned unchanged.
    return FromCore(text);
}

}  // namespace

QString ImportProblemPlaceShown(const ImportProblem& p) {
    QString place;
    // A File place adds no position. Row and Line both become "Zeile n", and Record becomes
    // "Datensatz n", all numbered from p.line.
    switch (p.place) {
        case PlaceKind::File:
            break;
        case PlaceKind::Row:
        case PlaceKind::Line:
            place = Translated(QT_TRANSLATE_NOOP("ImportTexts", "Zeile %1")).arg(p.line);
            break;
        case PlaceKind::Record:
            place = Translated(QT_TRANSLATE_NOOP("ImportTexts", "Datensatz %1")).arg(p.line);
            break;
    }
    // MissingColumn already names the column in its text, so the place leaves it out rather than
    // say it twice. A table row calls it a column ("Spalte"), every other place a field ("Feld").
    // Row 4 at column Level gives "Zeile 4, Spalte „Stufe“"; a File place with that column gives
    // only "Feld „Stufe“".
    if (p.column != ExchangeColumn::None && p.kind != ImportProblemKind::MissingColumn) {
        if (!place.isEmpty()) place += QStringLiteral(", ");
        place +=
            (p.place == PlaceKind::Row ? Translated(QT_TRANSLATE_NOOP("ImportTexts", "Spalte „%1“"))
                                       : Translated(QT_TRANSLATE_NOOP("ImportTexts", "Feld „%1“")))
                .arg(ColumnShown(p.column));
    }
    return place;
}

QString ImportProblemTextShown(const ImportProblem& p) {
    using K = ImportProblemKind;
    // Converted once here, because several kinds put the core's text into their placeholder.
    const QString text = FromCore(p.text);
    switch (p.kind) {
        case K::EmptyFile:
            return Translated(QT_TRANSLATE_NOOP("ImportTexts", "Die Datei ist leer"));
        case K::BinaryFile:
            return Translated(QT_TRANSLATE_NOOP("ImportTexts", "Die Datei ist keine Textdatei"));
        case K::UnknownFormat:
            return Translated(
                QT_TRANSLATE_NOOP("ImportTexts", "Das Format der Datei ist unbekannt"));
        case K::BadWorkbook:
            return Translated(
                QT_TRANSLATE_NOOP("ImportTexts", "Die Datei ist keine lesbare Excel-Datei"));
        case K::WorkbookTooLarge:
            return Translated(
                       QT_TRANSLATE_NOOP("ImportTexts",
                                         "Die Excel-Datei ist entpackt größer als %1 MB und wird "
                                         "nicht gelesen"))
                .arg(p.limit);
        case K::NoQuestions:
            return Translated(QT_TRANSLATE_NOOP("ImportTexts", "Die Datei enthält keine Fragen"));
        case K::TooLong:
            // The count fills %1 and the limit %2: a count of 130 with a limit of 120 gives "130
            // Zeichen, höchstens 120".
            return Translated(QT_TRANSLATE_NOOP("ImportTexts", "%1 Zeichen, höchstens %2"))
                .arg(p.count)
                .arg(p.limit);
        case K::BadCharacter:
            return Translated(QT_TRANSLATE_NOOP("ImportTexts",
                                                "das Zeichen „%1“ gibt es in Fragedateien nicht"))
                .arg(text);
        case K::LineBreak:
            return Translated(
                QT_TRANSLATE_NOOP("ImportTexts", "ein Zeilenumbruch ist hier nicht erlaubt"));
        case K::QuestionTooLong:
            return Translated(QT_TRANSLATE_NOOP(
                                  "ImportTexts",
                                  "die Frage passt nicht in drei Zeilen zu höchstens %1 Zeichen"))
                .arg(p.limit);
        case K::UnknownLevel:
            return Translated(QT_TRANSLATE_NOOP("ImportTexts", "unbekannte Stufe „%1“")).arg(text);
        case K::UnknownRightAnswer:
            return Translated(QT_TRANSLATE_NOOP("ImportTexts", "unbekannte richtige Antwort „%1“"))
                .arg(text);
        case K::MissingRightAnswer:
            return Translated(QT_TRANSLATE_NOOP("ImportTexts", "keine richtige Antwort"));
        case K::TooManyAnswers:
            return Translated(QT_TRANSLATE_NOOP("ImportTexts", "mehr als fünf Antworten"));
        case K::TooFewAnswers:
            return Translated(QT_TRANSLATE_NOOP("ImportTexts", "weniger als zwei Antworten"));
        case K::SeveralRightAnswers:
            return Translated(QT_TRANSLATE_NOOP("ImportTexts", "mehr als eine richtige Antwort"));
        case K::AnswerNotListed:
            return Translated(
                       QT_TRANSLATE_NOOP("ImportTexts",
                                         "die richtige Antwort „%1“ steht nicht in der Liste"))
                .arg(text);
        case K::MissingAnswerLine:
            // The marker is passed as an argument, so a translation can move it but cannot change
            // its wording.
            return Translated(QT_TRANSLATE_NOOP("ImportTexts", "die Zeile „%1“ fehlt"))
                .arg(QStringLiteral("ANSWER:"));
        case K::ExpectedAnswer:
            return Translated(
                       QT_TRANSLATE_NOOP("ImportTexts", "hier wird die Antwort „%1“ erwartet"))
                .arg(text);
        case K::UnsupportedQuestion:
            return Translated(QT_TRANSLATE_NOOP(
                "ImportTexts",
                "diese Art Frage gibt es in Fragedateien nicht (nur Auswahlfragen mit einer "
                "richtigen Antwort)"));
        case K::Unterminated:
            return Translated(QT_TRANSLATE_NOOP(
                                  "ImportTexts",
                                  "die Antworten der Frage sind nicht mit „%1“ abgeschlossen"))
                .arg(QStringLiteral("}"));
        case K::ExtraCells:
            return Translated(
                       QT_TRANSLATE_NOOP("ImportTexts", "mehr Zellen als Spalten (höchstens %1)"))
                .arg(p.limit);
        case K::UnknownColumn:
            return Translated(QT_TRANSLATE_NOOP("ImportTexts", "unbekannte Spalte „%1“")).arg(text);
        case K::DuplicateColumn:
            return Translated(
                       QT_TRANSLATE_NOOP("ImportTexts", "die Spalte „%1“ kommt mehrmals vor"))
                .arg(text);
        case K::MissingColumn:
            // Unlike the place, this text names the column, in the header wording a reader of the
            // language uses.
            return Translated(QT_TRANSLATE_NOOP("ImportTexts", "die Spalte „%1“ fehlt"))
                .arg(ColumnShown(p.column));
        case K::BadJson:
            return Translated(QT_TRANSLATE_NOOP("ImportTexts", "kein gültiges JSON (%1)"))
                .arg(text);
        case K::BadJsonValue:
            return Translated(
                       QT_TRANSLATE_NOOP("ImportTexts", "„%1“ fehlt oder hat die falsche Art"))
                .arg(text);
        case K::ReadAsWindows1252:
            return Translated(QT_TRANSLATE_NOOP(
                "ImportTexts",
                "Die Datei ist kein gültiges UTF-8 und wurde als Windows-1252 gelesen"));
        case K::FeedbackLeftOut:
            return Translated(QT_TRANSLATE_NOOP(
                "ImportTexts",
                "Rückmeldungen („#…“) gibt es in Fragedateien nicht; sie wurden ausgelassen"));
        // The verdict's name is translated when it is one of the known verdicts, while p.detail
        // goes in as the core gives it.
        case K::NotExpressible:
            return Translated(
                       QT_TRANSLATE_NOOP("ImportTexts",
                                         "„%1“ lässt sich in %2 nicht darstellen; die Frage wurde "
                                         "ausgelassen"))
                .arg(VerdictShown(p.text), FromCore(p.detail));
    }
    // Reached only when p.kind holds a value that none of the cases lists; the text is then empty.
    return {};
}

QString ImportProblemShown(const ImportProblem& problem) {
    const QString place = ImportProblemPlaceShown(problem);
    const QString text = ImportProblemTextShown(problem);
    // "Zeile 3" and "keine richtige Antwort" give "Zeile 3: keine richtige Antwort"; a problem
    // with no place shows its text alone.
    return place.isEmpty() ? text : place + QStringLiteral(": ") + text;
}
