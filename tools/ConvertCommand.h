#pragma once

#include <optional>
#include <string>
#include <vector>

// borvan-cli convert IN OUT [--from FORMAT] [--to FORMAT] [--separator ';'|','|tab]
// [--keep-going]: 0 when everything was written, 3 when it was written without some
// questions (listed on standard error), 1 when nothing was written for the input's
// problems; nullopt for a wrong call. Failures leave as exceptions.
std::optional<int> RunConvert(const std::vector<std::string>& args);

// borvan-cli merge OUT IN... [--to FORMAT] [--separator ...] [--keep-going]: the questions
// of every input in order, with the first input's header; 3 when questions repeat across
// the inputs (listed) or had to be left out.
std::optional<int> RunMerge(const std::vector<std::string>& args);
