#pragma once

#include <functional>

// Runs a command of borvan-cli and gives the process's exit code: the command's, or 1 with
// "borvan-cli: message" on standard error when it fails or its output cannot be written.
int RunTool(const std::function<int()>& command);
