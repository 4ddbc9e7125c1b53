#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The texts of the exchange formats are Unicode (UTF-8); a question file's are DOS text
// (code page 437). These convert between them without losing or inventing anything.

// Appends the DOS text as UTF-8; every byte has its character.
void AppendDosAsUtf8(std::string& out, std::string_view dos);

// Writes the DOS text as UTF-8 at out, which has room for three bytes per character (and
// one more); returns the end.
char* PutDosAsUtf8(char* out, std::string_view dos);

// Appends the UTF-8 text as DOS text. Returns false at the first character that code page
// 437 lacks (or a malformed byte), with that character (U+FFFD for a malformed byte) in bad;
// out then holds what came before it.
bool AppendUtf8AsDos(std::string& out, std::string_view utf8, std::string& bad);

bool IsValidUtf8(std::string_view text);
// Whether the n bytes at p are all ASCII (the same text in UTF-8 and DOS).
bool AllAscii(const char* p, std::size_t n);
// Whether the text holds a line break: a CR or an LF.
bool HasLineBreak(std::string_view text);

// The DOS byte of every character of the Basic Multilingual Plane, 0 where code page 437
// has none (NUL is ASCII and never looked up): for readers that convert as they split.
const std::uint8_t* DosBytesOfCharacters();

// Every byte of Windows-1252 as its character; the five bytes it leaves undefined as the
// control characters of the same number, as Windows itself reads them.
std::string Windows1252ToUtf8(std::string_view text);

// The byte-order mark some programs put before UTF-8.
inline constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";
