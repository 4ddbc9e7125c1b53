/*
 * Turns exceptions from the question core into messages in the editor's language. The exception's
 * type picks the text. Where the core message carries a value, that value is taken from between
 * the fixed parts of a sample message the core builds itself, then put into the translated
 * pattern. Anything not recognised keeps the core's own text.
 */
#include "editor/ErrorMessages.h"

#include <QCoreApplication>
#include <optional>
#include <string>
#include <string_view>

#include "questions/Errors.h"
#include "questions/Formats.h"

namespace {

// Must match the context given to QT_TRANSLATE_NOOP in the table, or the lookup finds no
// translation for those texts.
constexpr char kContext[] = "CoreErrors";

struct CodeText {
    int code;
    const char* text;
};

// The input/output errors by code, as the core words them.
constexpr CodeText kInOutTexts[] = {
    {2, QT_TRANSLATE_NOOP("CoreErrors", "Datei nicht gefunden")},
    {3, QT_TRANSLATE_NOOP("CoreErrors", "Ungültiger Dateiname")},
    {4, QT_TRANSLATE_NOOP("CoreErrors", "Zu viele geöffnete Dateien")},
    {5, QT_TRANSLATE_NOOP("CoreErrors", "Dateizugriff verweigert")},
    {100, QT_TRANSLATE_NOOP("CoreErrors", "Versuch hinter dem Dateiende zu lesen")},
    {101, QT_TRANSLATE_NOOP("CoreErrors", "Zu wenig Speicherplatz")},
    {106, QT_TRANSLATE_NOOP("CoreErrors", "Ungültige numerische Eingabe")},
};

QString Translated(const char* text) {
    return QCoreApplication::translate(kContext, text);
}

// Linear search of the table; a code that is not listed gets a generic text, for example code 32
// gives "E/A-Fehler 32".
QString InOutText(int code) {
    for (const CodeText& entry : kInOutTexts)
        if (entry.code == code) return Translated(entry.text);
    return QCoreApplication::translate("CoreErrors", "E/A-Fehler %1").arg(code);
}

// The value a core message was made from: what stands where a sample message, made by
// the core from a marker, has the marker. So reading it back needs no copy of the pattern.
std::optional<QString> ValueIn(std::string_view message, std::string_view sample,
                               std::string_view marker) {
    // A sample without the marker yields nothing, so the caller falls back to the untranslated
    // message.
    const std::size_t at = sample.find(marker);
    if (at == std::string_view::npos) return std::nullopt;
    const std::string_view before = sample.substr(0, at);
    const std::string_view after = sample.substr(at + marker.size());
    // The length check keeps the prefix and suffix from overlapping. With sample "A<m>B" and
    // message "A42B", the value read back is "42".
    if (message.size() < before.size() + after.size() || !message.starts_with(before) ||
        !message.ends_with(after))
        return std::nullopt;
    const std::string_view value =
        message.substr(before.size(), message.size() - before.size() - after.size());
    return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
}

std::optional<QString> Translation(const std::exception& e) {
    const std::string_view message = e.what();
    // Input/output errors are matched by code alone; their message text is not read.
    if (const auto* io = dynamic_cast<const EInOutError*>(&e)) return InOutText(io->ErrorCode);
    if (dynamic_cast<const EListError*>(&e)) {
        // The core builds a sample message from this number, and its decimal digits are then
        // looked for in that sample to split it around the index.
        constexpr long long kMarker = 975318642;
        if (const auto index =
                ValueIn(message, EListError(kMarker).what(), std::to_string(kMarker)))
            return QCoreApplication::translate("CoreErrors",
                                               "Listenindex überschreitet das Maximum (%1)")
                .arg(*index);
        return std::nullopt;
    }
    if (dynamic_cast<const EConvertError*>(&e)) {
        // The same method for conversion errors, with a text marker standing where the rejected
        // input would be.
        constexpr std::string_view kMarker = "#~Wert~#";
        if (const auto text = ValueIn(message, EConvertError(kMarker).what(), kMarker))
            return QCoreApplication::translate("CoreErrors", "'%1' ist kein gültiger Integerwert")
                .arg(*text);
        return std::nullopt;
    }
    if (dynamic_cast<const EOutOfMemory*>(&e))
        return QCoreApplication::translate("CoreErrors", "Zu wenig Arbeitsspeicher");
    // Only the two known limit messages are matched, and only by exact equality; any other limit
    // error keeps its core text.
    if (dynamic_cast<const ELimitError*>(&e)) {
        if (message == TooManyRecordsToAddMessage)
            return QCoreApplication::translate(
                "CoreErrors",
                "Die Fragedatei enthält bereits 9999 Fragen. Mehr Fragen kann eine Fragedatei "
                "nicht aufnehmen");
        if (message == TooManyRecordsToSaveMessage)
            return QCoreApplication::translate(
                "CoreErrors",
                "Die Fragedatei enthält mehr als 9999 Fragen und kann nicht gespeichert werden");
    }
    return std::nullopt;
}

}  // namespace

// When no translation applies, the exception's own text is decoded as UTF-8.
QString TranslatedErrorMessage(const std::exception& e) {
    if (auto text = Translation(e)) return *text;
    return QString::fromUtf8(e.what());
}
