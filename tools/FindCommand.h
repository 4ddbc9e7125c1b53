#pragma once

#include <string>
#include <vector>

// Exit code of borvan-cli for a wrong call; the caller then prints the usage.
inline constexpr int kWrongUsage = 2;

// borvan-cli find FILE TEXT [--field all|question|answers|comment] [--case] [--word] [--umlauts]:
// one line per matching field: record number from 1, the field's name and its text, separated
// by tabs. Gives 0 with matches, 3 with none, kWrongUsage for wrong arguments; failures throw.
int FindCommand(const std::vector<std::string>& args);
