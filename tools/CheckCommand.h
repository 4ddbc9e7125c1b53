#pragma once

#include <optional>
#include <string>
#include <vector>

// borvan-cli check FILE [--json]: the file's statistics and problems. The exit code: 0
// without problems, 3 with problems; nullopt for a wrong call. Failures leave as exceptions.
std::optional<int> RunCheck(const std::vector<std::string>& args);
