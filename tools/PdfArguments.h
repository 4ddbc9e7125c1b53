#pragma once

#include <optional>
#include <string>
#include <vector>

// The arguments of borvan-cli pdf: FILE OUT.pdf [--no-solutions] [--answer-key]. Read in
// borvan-cli itself, so that a wrong call is told before the drawing program is started.
struct PdfArguments {
    std::string input;
    std::string output;
    bool solutions = true;
    bool answerKey = false;
};

// The call as the usage and the help show it.
#define BORVAN_PDF_CALL "borvan-cli pdf EINGABE AUSGABE.pdf [--no-solutions] [--answer-key]"

// The arguments, or nothing for a wrong call.
std::optional<PdfArguments> ParsePdfArguments(const std::vector<std::string>& args);
