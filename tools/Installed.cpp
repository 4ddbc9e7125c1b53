#include "tools/Installed.h"

#include <stdexcept>
#include <system_error>

// Joins relative to the folder of the running executable, read from the /proc link, and normalizes
// the result lexically.
std::filesystem::path Installed(std::string_view relative) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || self.empty())
        throw std::runtime_error("Ort des Programms unbekannt (/proc nicht lesbar)");
    return (self.parent_path() / relative).lexically_normal();
}
