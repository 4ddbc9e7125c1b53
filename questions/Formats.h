#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class TMireloFile;

// The file formats in memory: the readers parse bytes already read whole, and the
// writers build every byte before the first one is written. TMireloFile's Load and Save
// operations wrap these with the file access; fuzzers and benchmarks call them directly.

// Question text: five header lines and ten lines per question, CR LF, DOS code page.
void ParseQuestionText(TMireloFile& file, std::string_view bytes);
std::string BuildQuestionText(const TMireloFile& file);

// RAF: 435-byte records, a header record and one per question.
inline constexpr std::size_t RafRecordSize = 435;
void ParseRaf(TMireloFile& file, std::string_view bytes);
// windows: the Windows variant, whose question texts are in the ANSI code page.
std::string BuildRaf(const TMireloFile& file, bool windows);

// Writes a record's position as ZeroPad(3, position) gives it, its last three digits,
// into three characters at digits; both writers put it in every record, so without a
// string of its own. For the positions 1 and up that the writers number from.
inline void PutRecordNumber(char* digits, std::int32_t position) {
    const int last = static_cast<int>(position % 1000);
    digits[0] = static_cast<char>('0' + last / 100);
    digits[1] = static_cast<char>('0' + last / 10 % 10);
    digits[2] = static_cast<char>('0' + last % 10);
}

// The marker that follows the title in line 1 of a question text file.
inline constexpr std::string_view TitleMarker = "- MIRELO-Datei";

// Thrown by Append and by every writer when a file would hold more than MaxRecords.
inline constexpr std::string_view TooManyRecordsToAddMessage =
    "Die Fragedatei enthält bereits 9999 Fragen. Mehr Fragen kann eine Fragedatei nicht "
    "aufnehmen";
inline constexpr std::string_view TooManyRecordsToSaveMessage =
    "Die Fragedatei enthält mehr als 9999 Fragen und kann nicht gespeichert werden";
