#pragma once

#include <ostream>
#include <string_view>

// borvan-cli dump: the named question file as JSON (title, authorInfo, copyrightInfo,
// extraText, records), two-space indented, texts decoded from code page 437 to UTF-8.
// Each record is written as the reader finds it, so the list is never held whole.
void DumpQuestionFile(std::string_view name, std::ostream& out);
