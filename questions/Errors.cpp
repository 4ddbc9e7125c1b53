#include "questions/Errors.h"

#include <string>

std::string InOutErrorMessage(int code) {
    switch (code) {
        case 2:
            return "Datei nicht gefunden";
        case 3:
            return "Ungültiger Dateiname";
        case 4:
            return "Zu viele geöffnete Dateien";
        case 5:
            return "Dateizugriff verweigert";
        case 100:
            return "Versuch hinter dem Dateiende zu lesen";
        case 101:
            return "Zu wenig Speicherplatz";
        case 106:
            return "Ungültige numerische Eingabe";
        default:
            return std::string("E/A-Fehler ").append(std::to_string(code));
    }
}

EInOutError::EInOutError(int code) : EMireloError(InOutErrorMessage(code)), ErrorCode(code) {}

EListError::EListError(long long index)
    : EMireloError(std::string("Listenindex überschreitet das Maximum (")
                       .append(std::to_string(index))
                       .append(")")),
      Index(index) {}

namespace {

// The text comes from a file: a NUL would cut the message wherever it is passed on as a C
// string, and other control bytes would break or garble the line it is shown in.
std::string Printable(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    return out;
}

}  // namespace

EConvertError::EConvertError(std::string_view text)
    : EMireloError(
          std::string("'").append(Printable(text)).append("' ist kein gültiger Integerwert")),
      Text(Printable(text)) {}

EOutOfMemory::EOutOfMemory() : EMireloError("Zu wenig Arbeitsspeicher") {}
