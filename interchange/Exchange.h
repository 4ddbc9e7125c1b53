#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interchange/ImportReport.h"
#include "questions/Mircls.h"

// Every format questions come in and go out in, behind one door: the question file's own
// (question text, the two RAF variants) and the exchange formats.
enum class ExchangeFormat : std::uint8_t {
    QuestionText,
    DosRaf,
    WinRaf,
    Csv,
    Xlsx,
    Gift,
    Aiken,
    Json
};

// The names borvan-cli takes: "qfd", "dos-raf", "win-raf", "csv", "xlsx", "gift", "aiken",
// "json".
std::optional<ExchangeFormat> FormatFromName(std::string_view name);
std::string_view FormatName(ExchangeFormat format);
// The format a file name's extension stands for (".raf" the DOS variant), if any.
std::optional<ExchangeFormat> FormatFromExtension(std::string_view fileName);

// The format to read a file in: its extension's, or else what its bytes look like. Throws
// EImportError for an empty file, a binary one and one in no format known here.
ExchangeFormat DetectFormat(std::string_view fileName, std::string_view bytes);

// Reads bytes in the given format. Texts in the wrong place, too long or in characters the
// file's code page lacks are problems of the result; a file that cannot be read at all
// throws EImportError; more than MaxRecords questions throw ELimitError.
ImportResult ParseExchange(ExchangeFormat format, std::string_view bytes);
// Reads the named file, in format or else the one DetectFormat finds.
ImportResult ReadExchangeFile(std::string_view name, std::optional<ExchangeFormat> format = {});

struct ExportOptions {
    char separator = ';';  // CSV: ';', ',' or '\t'
};

// Writes the file's records (and header where the format has one) in the format; the
// questions it cannot express are left out and listed in leftOut.
std::string BuildExchange(const TMireloFile& file, ExchangeFormat format,
                          const ExportOptions& options, std::vector<ImportProblem>& leftOut);
// As BuildExchange, into the named file as every save writes (nothing is written on failure).
std::vector<ImportProblem> WriteExchangeFile(const TMireloFile& file, std::string_view name,
                                             ExchangeFormat format, const ExportOptions& options);

// A question file read whole as an import: its header and records.
ImportResult ImportFromFile(TMireloFile file);
// The result's questions as a file of their own: its header where it brought one. Given a
// result that is done with, the questions move instead of being copied.
TMireloFile FileFromImport(ImportResult result);
