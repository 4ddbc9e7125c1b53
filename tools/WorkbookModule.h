#pragma once

#include <span>
#include <string>
#include <string_view>

#include "interchange/ImportReport.h"
#include "questions/Mircls.h"

// What the workbook module gives borvan-cli: its BuildXlsx and ParseXlsx. The module is
// built with the same compiler and library as the tool, so C++ types and exceptions pass.
struct WorkbookFunctions {
    std::string (*build)(std::span<const TQuestionRecord> records);
    ImportResult (*parse)(std::string_view bytes);
};

// The name of the module's one exported function, which gives its WorkbookFunctions.
inline constexpr const char* kWorkbookFunctionsName = "BorvanWorkbookFunctions";
