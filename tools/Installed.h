#pragma once

#include <filesystem>
#include <string_view>

// A part of borvan-cli installed apart from it, found from the program's own place (never
// from the search path or the working folder): relative is the path from the folder that
// holds borvan-cli. Throws when the program cannot tell its own place.
std::filesystem::path Installed(std::string_view relative);
