#pragma once

#include <string>
#include <vector>

// borvan-cli pdf FILE OUT.pdf [--no-solutions] [--answer-key]: every question of FILE as a
// PDF on A4, as the editor prints it, its labels in the language of the environment. Gives 0
// when written, kWrongUsage for wrong arguments; failures throw.
int PdfCommand(const std::vector<std::string>& args);
