/*
 * Maps the core's exceptions to messages in the editor's language. Translation tries each known
 * exception type in turn with dynamic_cast and gives a translated text, or nothing when no case
 * fits. TranslatedErrorMessage then falls back to the exception's own what() text. The source
 * texts are the core's German wording under the "CoreErrors" context.
 */
#include "editor/language/ErrorMessages.h"

#include <QCoreApplication>
#include <QFile>
#include <optional>
#include <string>
#include <string_view>

#include "editor/language/ImportTexts.h"
#include "interchange/ImportReport.h"
#include "questions/Errors.h"
#include "questions/Formats.h"
#include "questions/Recovery.h"

namespace {

constexpr char kContext[] = "CoreErrors";

// An input/output error code paired with its untranslated source text.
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

// A linear search of the table. A code that is not listed gets the general pattern with its
// number, so 103 gives "E/A-Fehler 103".
QString InOutText(int code) {
    for (const CodeText& entry : kInOutTexts)
        if (entry.code == code) return Translated(entry.text);
    return QCoreApplication::translate("CoreErrors", "E/A-Fehler %1").arg(code);
}

// Gives nullopt when the exception is none of these types, or when it is an ELimitError with a
// message that is not recognised.
std::optional<QString> Translation(const std::exception& e) {
    if (const auto* io = dynamic_cast<const EInOutError*>(&e)) return InOutText(io->ErrorCode);
    if (const auto* list = dynamic_cast<const EListError*>(&e))
        return QCoreApplication::translate("CoreErrors",
                                           "Listenindex überschreitet das Maximum (%1)")
            .arg(list->Index);
    if (const auto* convert = dynamic_cast<const EConvertError*>(&e))
        return QCoreApplication::translate("CoreErrors", "'%1' ist kein gültiger Integerwert")
            .arg(QString::fromStdString(convert->Text));
    if (const auto* damaged = dynamic_cast<const ERecoveryCopyDamaged*>(&e))
        return QCoreApplication::translate("CoreErrors",
                                           "Die Wiederherstellungskopie „%1“ ist beschädigt.")
            .arg(QFile::decodeName(QByteArray::fromStdString(damaged->Path)));
    if (const auto* import = dynamic_cast<const EImportError*>(&e))
        return ImportProblemShown(import->Problem);
    if (dynamic_cast<const EOutOfMemory*>(&e))
        return QCoreApplication::translate("CoreErrors", "Zu wenig Arbeitsspeicher");
    if (dynamic_cast<const ELimitError*>(&e)) {
        // Limit errors are told apart only by comparing what() with the core's message constants.
        const std::string_view message = e.what();
        if (message == TooManyRecordsToAddMessage)
            return QCoreApplication::translate(
                "CoreErrors",
                "Die Fragedatei enthält bereits 9999 Fragen. Mehr Fragen kann eine Fragedatei "
                "nicht aufnehmen");
        if (message == TooManyRecordsToSaveMessage)
            return QCoreApplication::translate(
                "CoreErrors",
                "Die Fragedatei enthält mehr als 9999 Fragen und kann nicht gespeichert werden");
        if (message == TooManyRecordsToReadMessage)
            return QCoreApplication::translate(
                "CoreErrors",
                "Die Datei enthält mehr als 9999 Fragen und kann nicht gelesen werden");
    }
    return std::nullopt;
}

}  // namespace

QString TranslatedErrorMessage(const std::exception& e) {
    if (auto text = Translation(e)) return *text;
    // The untranslated fallback treats what() as UTF-8.
    return QString::fromUtf8(e.what());
}
