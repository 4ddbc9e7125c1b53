#pragma once

#include <span>
#include <string>
#include <string_view>

#include "interchange/ImportReport.h"
#include "questions/Mircls.h"

// The table layout as delimited text: CSV files, and the tab-separated rows of the
// clipboard.

struct DelimitedOptions {
    char separator = ';';  // ';', ',' or '\t'
    bool byteOrderMark = true;
    bool header = true;
};

// RFC 4180: a field is quoted when it holds the separator, a quote or a line break; every
// row ends in CR LF.
std::string BuildDelimited(std::span<const TQuestionRecord> records,
                           const DelimitedOptions& options);
// The rows the question list copies: tab-separated, no byte-order mark; numbered from
// firstNumber.
std::string BuildTabSeparatedRows(std::span<const TQuestionRecord> records, bool header,
                                  std::int32_t firstNumber = 1);

// Reads delimited text: the separator (',', ';' or tab) found from the first line, with or
// without a byte-order mark, CR LF or LF; text that is not valid UTF-8 is read as
// Windows-1252 and a notice says so. Also what the question list pastes.
// Plain rows (no quote, every character in code page 437) are split and converted in one
// pass; General reads every row the way the others are read, which tests hold that pass
// against.
enum class DelimitedReading { Fast, General };
ImportResult ParseDelimited(std::string_view bytes,
                            DelimitedReading reading = DelimitedReading::Fast);
