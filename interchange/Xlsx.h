#pragma once

#include <span>
#include <string>
#include <string_view>

#include "interchange/ImportReport.h"
#include "questions/Mircls.h"

// The table layout as an Excel workbook: one sheet "Fragen", the header row bold and
// frozen, the columns as wide as their texts, every cell text.
std::string BuildXlsx(std::span<const TQuestionRecord> records);

// The most a workbook's parts may unpack to together, in MiB.
inline constexpr int MaxWorkbookMiB = 64;

// Reads the workbook's first sheet as a table; a number cell gives its shortest text
// ("16", not "16.0"). A damaged workbook, or one whose parts declare or hold more than
// MaxWorkbookMiB unpacked, is refused whole before anything is unpacked beyond that.
ImportResult ParseXlsx(std::string_view bytes);
