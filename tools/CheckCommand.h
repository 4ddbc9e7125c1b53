#pragma once

#include <optional>
#include <string>
#include <vector>

// borvan-cli check FILE [--json] [--spelling de|en|fr [--words FILE]]: the file's statistics
// and problems. The exit code: 0 without problems, 3 with problems; nullopt for a wrong call.
// Failures leave as exceptions.
std::optional<int> RunCheck(std::vector<std::string> args);
