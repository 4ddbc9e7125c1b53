#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Texts in records are DOS text (code page 437); controls show Windows-1252.
// These two swap exactly the seven German letters and keep the length.
std::string DosToAnsi(std::string_view text);
std::string AnsiToDos(std::string_view text);
// DosToAnsi on bytes in place, for writers that fill a buffer directly.
void DosToAnsiInPlace(char* text, std::size_t length);
// The first length bytes at from, converted as DosToAnsi does, into to, sixteen at a time
// with no branch on what they hold: for writers of fields of fixed width. Both sides must
// have width bytes (at least 16, and no fewer than length); the bytes at to behind the text
// up to a multiple of sixteen, or width, become zero.
void DosToAnsiPadded(char* to, const char* from, std::size_t length, std::size_t width);

// The number's decimal text brought to exactly width characters: cut from the front
// when longer, padded with '0' in front when shorter.
std::string ZeroPad(std::uint8_t width, std::int32_t number);

// The text without its first character; empty for texts shorter than two characters.
std::string DropFirstChar(std::string_view text);

// Appends the Unicode character (below U+10000) as UTF-8.
void AppendUtf8(std::string& out, char32_t cp);

// All 256 code points of code page 437 decoded to UTF-8, so nothing is lost.
std::string Cp437ToUtf8(std::string_view text);
// The inverse for characters that code page 437 has; anything else becomes '?'.
std::string Utf8ToCp437(std::string_view text);
// The inverse, or nothing when the text holds a character code page 437 lacks (or is no
// valid UTF-8).
std::optional<std::string> Utf8ToCp437Exact(std::string_view text);
// The code page's byte for a Unicode code point; -1 when it has none.
int Cp437Byte(char32_t codePoint);
