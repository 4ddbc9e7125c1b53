#pragma once

#include <string>
#include <string_view>

#include "interchange/ImportReport.h"
#include "questions/Mircls.h"

// The JSON that borvan-cli's dump prints: the header texts and every record with all its
// fields, the texts in UTF-8. Nothing is lost either way, so a question text file comes back
// byte for byte.
std::string BuildJson(const TMireloFile& file);
ImportResult ParseJson(std::string_view bytes);
