#include "translations/TsCheck.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QXmlStreamReader>

namespace {

struct Message {
    qint64 line = 0;
    QString source;
    bool hasTranslation = false;
    QString type;       // the translation's type attribute: "", "unfinished", "vanished", ...
    QStringList forms;  // the translation, one entry per plural form
};

QSet<QString> Placeholders(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%L?([1-9][0-9]?)"));
    QSet<QString> found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured(1));
    return found;
}

// A '&' that marks the next character as the mnemonic: not "&&" (a plain '&'), not before
// a space, and not the start of an HTML entity such as "&nbsp;".
bool HasMnemonic(const QString& text) {
    static const QRegularExpression mnemonic(QStringLiteral("&(?=[^&\\s])(?![A-Za-z]+;|#[0-9]+;)"));
    QString plain = text;
    plain.remove(QStringLiteral("&&"));
    return plain.contains(mnemonic);
}

QString Quoted(const QString& text) {
    return QLatin1Char('"') + text + QLatin1Char('"');
}

void Check(const Message& m, QList<TsProblem>& problems) {
    if (m.type == QLatin1String("vanished") || m.type == QLatin1String("obsolete")) return;
    const auto problem = [&](const QString& what) {
        problems.append({m.line, what + QStringLiteral(": ") + Quoted(m.source)});
    };
    if (!m.hasTranslation) return problem(QStringLiteral("no translation"));
    if (m.type == QLatin1String("unfinished")) return problem(QStringLiteral("unfinished"));
    const QSet<QString> wanted = Placeholders(m.source);
    for (const QString& form : m.forms) {
        if (form.trimmed().isEmpty()) return problem(QStringLiteral("empty translation"));
        if (Placeholders(form) != wanted)
            return problem(QStringLiteral("placeholders differ in ") + Quoted(form));
        if (HasMnemonic(m.source) && !HasMnemonic(form))
            return problem(QStringLiteral("no mnemonic in ") + Quoted(form));
    }
}

// A character that XML cannot carry as text, such as a carriage return, is written as
// <byte value="xd"/>: read as the character it stands for.
QChar ByteElement(QXmlStreamReader& xml) {
    const QString value = xml.attributes().value(QLatin1String("value")).toString();
    bool ok = false;
    const uint code =
        value.startsWith(QLatin1Char('x')) ? value.mid(1).toUInt(&ok, 16) : value.toUInt(&ok, 10);
    xml.skipCurrentElement();
    return ok ? QChar(code) : QChar();
}

// The text of the element the reader stands on, up to its end, bytes included.
QString ReadText(QXmlStreamReader& xml) {
    const QString element = xml.name().toString();
    QString text;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == element) break;
        if (xml.isCharacters()) text += xml.text();
        if (xml.isStartElement() && xml.name() == QLatin1String("byte")) text += ByteElement(xml);
    }
    return text;
}

// Reads the translation element the reader stands on: its text, or its plural forms.
void ReadTranslation(QXmlStreamReader& xml, Message& m) {
    m.hasTranslation = true;
    m.type = xml.attributes().value(QLatin1String("type")).toString();
    QString text;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("translation")) break;
        if (xml.isCharacters()) text += xml.text();
        if (xml.isStartElement() && xml.name() == QLatin1String("byte"))
            text += ByteElement(xml);
        else if (xml.isStartElement())  // numerusform or lengthvariant
            m.forms.append(ReadText(xml));
    }
    if (m.forms.isEmpty()) m.forms.append(text);
}

}  // namespace

QList<TsProblem> CheckTranslationFile(const QByteArray& ts) {
    QList<TsProblem> problems;
    QXmlStreamReader xml(ts);
    Message message;
    bool inMessage = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("message")) {
                message = Message{xml.lineNumber(), {}, false, {}, {}};
                inMessage = true;
            } else if (inMessage && xml.name() == QLatin1String("source")) {
                message.source = ReadText(xml);
            } else if (inMessage && xml.name() == QLatin1String("translation")) {
                ReadTranslation(xml, message);
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            Check(message, problems);
            inMessage = false;
        }
    }
    if (xml.hasError())
        problems.append({xml.lineNumber(), QStringLiteral("not a well-formed translation file: ") +
                                               xml.errorString()});
    return problems;
}
