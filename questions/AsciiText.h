#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Text rules that the window and borvan-cli share. They work on bytes and change only the
// ASCII letters, like the old run-time's UpperCase and LowerCase: a path in UTF-8 or a
// text in the DOS code page keeps every other byte.

// One byte: only 'a' to 'z' and 'A' to 'Z' change.
inline char UpperAsciiChar(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
inline char LowerAsciiChar(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string UpperAscii(std::string_view text);
std::string LowerAscii(std::string_view text);
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);

// The platform's text-to-integer conversion: leading blanks, an optional sign, then decimal
// digits, or '$' and hexadecimal digits; nothing may follow. Gives nothing for an empty
// text, a stray character or a value outside 32 bits (-2147483648 is inside).
std::optional<std::int32_t> ParseInteger(std::string_view text);

// Export writes a RAF file only under a path that holds "mir-" in any letter case,
// anywhere (folder names included): the game finds its files by that prefix.
bool HasExportPrefix(std::string_view path);
// The refusal that Export shows and borvan-cli prints; '\r' breaks its lines.
inline constexpr std::string_view ExportRefusedMessage =
    "Der Export wurde abgebrochen:\rMirelo-RAF-Dateien müssen die Vorsilbe \"mir-\"\rim "
    "Dateinamen haben!";
