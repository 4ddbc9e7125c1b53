#pragma once

// Texts of records and file headers are DOS bytes; the controls show Windows-1252 text.

#include <QString>
#include <string>
#include <string_view>

#include "platform/Ansi.h"
#include "questions/Codepage.h"
#include "questions/ShortString.h"

namespace dostext {

// A record or header text as the controls show it.
inline QString Shown(std::string_view text) {
    return platform::AnsiToQString(DosToAnsi(text));
}
template <std::size_t N>
QString Shown(const ShortString<N>& field) {
    return Shown(field.view());
}

// A control's text as DOS bytes. Line ends and Ctrl-Z cannot stand in a record or a
// header line: the question text file would read them as the end of the line, and every
// following line of the file would shift. A pasted line break therefore becomes a blank;
// a loaded file never holds these bytes, so nothing read from a file changes.
inline std::string Stored(const QString& text) {
    std::string bytes = AnsiToDos(platform::QStringToAnsi(text));
    for (char& c : bytes) {
        if (c == '\r' || c == '\n' || c == '\x1a') c = ' ';
    }
    return bytes;
}

}  // namespace dostext
