#include "tools/PdfArguments.h"

// Flags may stand anywhere among the names. Any other "--" argument, or a count of names other
// than two, makes the call wrong; the first name is the input.
std::optional<PdfArguments> ParsePdfArguments(const std::vector<std::string>& args) {
    PdfArguments parsed;
    std::vector<std::string> names;
    for (const std::string& arg : args) {
        if (arg == "--no-solutions")
            parsed.solutions = false;
        else if (arg == "--answer-key")
            parsed.answerKey = true;
        else if (arg.rfind("--", 0) == 0)
            return std::nullopt;
        else
            names.push_back(arg);
    }
    if (names.size() != 2) return std::nullopt;
    parsed.input = names[0];
    parsed.output = names[1];
    return parsed;
}
