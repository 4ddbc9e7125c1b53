#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace platform {

// Windows-1252 bytes to text and back. A character that has no Windows-1252 code
// becomes '?'.
QString AnsiToQString(std::string_view bytes);
std::string QStringToAnsi(const QString& text);

}  // namespace platform
