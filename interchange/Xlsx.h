#pragma once

#include <span>
#include <string>
#include <string_view>

#include "interchange/ImportReport.h"
#include "questions/Mircls.h"

// The table layout as an Excel workbook: one sheet "Fragen", the header row bold and
// frozen, the columns as wide as their texts, every cell text.
std::string BuildXlsx(std::span<const TQuestionRecord> records);

// Reads the workbook's first sheet as a table; a number cell gives its shortest text
// ("16", not "16.0"). A damaged workbook, or one that would unpack to more than a question
// file could ever need, is refused whole.
ImportResult ParseXlsx(std::string_view bytes);
