/*
 * Turns the core's field names, check problems and file statistics into text in the editor's
 * language. Each German source text is marked with QT_TRANSLATE_NOOP, which leaves the literal
 * unchanged and only marks it for extraction, and is looked up at run time through
 * QCoreApplication::translate under one context. With no translation installed, translate gives
 * the German text back unchanged. Statistics are built as QStrings and handed back as std::string
 * in StatisticsTexts.
 */
#include "editor/language/CoreTexts.h"

#include <QCoreApplication>
#include <cstddef>

#include "questions/Codepage.h"

namespace {

// Must equal the context named in every QT_TRANSLATE_NOOP below, or translate finds no entry and
// gives back the German source text.
constexpr char kContext[] = "CoreTexts";

QString Translated(const char* text) {
    return QCoreApplication::translate(kContext, text);
}

// fromStdString reads the core's bytes as UTF-8.
QString FromCore(const std::string& text) {
    return QString::fromStdString(text);
}

// "label count (percent%)", as the core counts.
QString WithCount(const QString& label, std::int32_t count, std::int32_t whole) {
    // The whole pattern is translated, so a language can reorder label, count and percent. For
    // label "leicht", count 12 and whole 40 it gives "leicht 12 (P%)", with P whatever Percent(12,
    // 40) returns.
    return Translated(QT_TRANSLATE_NOOP("CoreTexts", "%1 %2 (%3%)"))
        .arg(label)
        .arg(count)
        .arg(Percent(count, whole));
}

}  // namespace

QString FieldNameText(RecordField field) {
    // Numbers the line by the field's enum value plus one, so a question field whose value is 0
    // reads "Frage 1".
    if (IsQuestionLine(field))
        return Translated(QT_TRANSLATE_NOOP("CoreTexts", "Frage %1"))
            .arg(static_cast<int>(field) + 1);
    // The answer's letter counts from 'a': AnswerIndex 0 gives "Antwort a", 2 gives "Antwort c".
    if (IsAnswer(field))
        return Translated(QT_TRANSLATE_NOOP("CoreTexts", "Antwort %1"))
            .arg(QLatin1Char(static_cast<char>('a' + AnswerIndex(field))));
    // Any field that is neither a question line nor an answer is named as the comment.
    return Translated(QT_TRANSLATE_NOOP("CoreTexts", "Kommentar"));
}

QString ProblemFieldCaptionText(ProblemField field) {
    switch (field) {
        case ProblemField::Question:
            return Translated(QT_TRANSLATE_NOOP("CoreTexts", "Frage"));
        case ProblemField::Answers:
            return Translated(QT_TRANSLATE_NOOP("CoreTexts", "Antworten"));
        case ProblemField::RightAnswer:
            return Translated(QT_TRANSLATE_NOOP("CoreTexts", "Richtige Antwort"));
        case ProblemField::Level:
            return Translated(QT_TRANSLATE_NOOP("CoreTexts", "Schwierigkeit"));
        case ProblemField::Comment:
            // Comment leaves the switch so that it shares the fallback return below, which also
            // covers any value outside the enum.
            break;
    }
    return Translated(QT_TRANSLATE_NOOP("CoreTexts", "Kommentar"));
}

QString ProblemTextShown(const Problem& p) {
    // Computed once for every kind, including kinds whose text does not use it.
    const QString first = FromCore(ProblemLetter(p.codes[0]));
    switch (p.kind) {
        case ProblemKind::EmptyQuestion:
            return Translated(QT_TRANSLATE_NOOP("CoreTexts", "Die Frage hat keinen Text."));
        case ProblemKind::TooFewAnswers:
            return Translated(
                QT_TRANSLATE_NOOP("CoreTexts", "Die Frage hat weniger als zwei Antworten."));
        case ProblemKind::RightAnswerEmpty:
            return Translated(QT_TRANSLATE_NOOP("CoreTexts", "Die richtige Antwort %1 ist leer."))
                .arg(first);
        case ProblemKind::AnswerGap:
            return Translated(QT_TRANSLATE_NOOP("CoreTexts",
                                                "Vor der Antwort %1 steht eine leere Antwort."))
                .arg(first);
        case ProblemKind::SameAnswers:
            return Translated(
                       QT_TRANSLATE_NOOP("CoreTexts", "Die Antworten %1 und %2 sind gleich."))
                .arg(first, FromCore(ProblemLetter(p.codes[1])));
        case ProblemKind::UnknownRightAnswer:
            return Translated(
                       QT_TRANSLATE_NOOP("CoreTexts",
                                         "Der Code der richtigen Antwort (%1) ist unbekannt."))
                .arg(FromCore(ProblemCode(p.codes[0])));
        case ProblemKind::UnknownLevel:
            return Translated(
                       QT_TRANSLATE_NOOP("CoreTexts", "Die Schwierigkeit (%1) ist unbekannt."))
                .arg(FromCore(ProblemCode(p.codes[0])));
        case ProblemKind::DuplicateQuestion:
            return Translated(QT_TRANSLATE_NOOP("CoreTexts",
                                                "Dieselbe Frage steht schon in Datensatz %1."))
                .arg(p.other);
        case ProblemKind::Spelling:
            // Spelling, like any unlisted kind, falls through to the return after the switch.
            break;
    }
    // The word's bytes go through Cp437ToUtf8 before FromCore reads them as UTF-8.
    return Translated(QT_TRANSLATE_NOOP("CoreTexts", "Rechtschreibung: „%1“"))
        .arg(FromCore(Cp437ToUtf8(p.word)));
}

StatisticsTexts StatisticsShown(const FileStatistics& s) {
    // Indexed by the same i as s.levels, so s.levels must hold no more than these four entries.
    static const char* const kLevelNames[] = {
        QT_TRANSLATE_NOOP("CoreTexts", "leicht"), QT_TRANSLATE_NOOP("CoreTexts", "mittel"),
        QT_TRANSLATE_NOOP("CoreTexts", "schwer"), QT_TRANSLATE_NOOP("CoreTexts", "ultraschwer")};
    // A null entry means the answer is named by its letter from RightAnswerCodes; only indexes 5
    // to 7 have names. s.rightAnswers must hold no more than eight entries.
    static const char* const kAnswerNames[] = {nullptr,
                                               nullptr,
                                               nullptr,
                                               nullptr,
                                               nullptr,
                                               QT_TRANSLATE_NOOP("CoreTexts", "Alles richtig"),
                                               QT_TRANSLATE_NOOP("CoreTexts", "Alles falsch"),
                                               QT_TRANSLATE_NOOP("CoreTexts", "Schwarzer Peter")};
    const QString other = Translated(QT_TRANSLATE_NOOP("CoreTexts", "sonstige"));

    QString levels = Translated(QT_TRANSLATE_NOOP("CoreTexts", "Schwierigkeit:  "));
    // The first entry follows a single blank and later ones follow ", ", giving "Schwierigkeit:
    // leicht …, mittel …" with three blanks after the colon.
    for (std::size_t i = 0; i < s.levels.size(); ++i)
        levels += QLatin1String(i ? ", " : " ") +
                  WithCount(Translated(kLevelNames[i]), s.levels[i], s.records);
    // The "sonstige" entry appears only when some record has a level outside the four counted
    // ones.
    if (s.otherLevels > 0)
        levels += QStringLiteral(", ") + WithCount(other, s.otherLevels, s.records);
    levels += QLatin1Char(' ');

    QString answers = Translated(QT_TRANSLATE_NOOP("CoreTexts", "Richtige Antworten:  "));
    for (std::size_t i = 0; i < s.rightAnswers.size(); ++i) {
        // The answers' letters are the same in every language.
        const QString name = kAnswerNames[i] ? Translated(kAnswerNames[i])
                                             : QString(QLatin1Char(RightAnswerCodes[i]));
        // Joined like the levels, with each percentage taken against the whole record count.
        answers += QLatin1String(i ? ", " : " ") + WithCount(name, s.rightAnswers[i], s.records);
    }
    if (s.otherRightAnswers > 0)
        answers += QStringLiteral(", ") + WithCount(other, s.otherRightAnswers, s.records);

    // StatisticsTexts holds std::string, so every text is converted with toStdString, which
    // encodes it as UTF-8.
    StatisticsTexts t;
    t.count = Translated(QT_TRANSLATE_NOOP("CoreTexts", "Anzahl Fragen: %1"))
                  .arg(s.records)
                  .toStdString();
    t.levels = levels.toStdString();
    t.rightAnswers = answers.toStdString();
    // The label is translated before WithCount wraps it in the count pattern, so the count
    // pattern's own translation applies as well.
    t.schwarzerPeter =
        WithCount(Translated(QT_TRANSLATE_NOOP("CoreTexts", "Anzahl Schwarze Peter:")),
                  s.SchwarzerPeter(), s.records)
            .toStdString();
    return t;
}
