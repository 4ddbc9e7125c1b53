// Feeds any bytes to the question text reader (the reader behind both LoadQuestionText
// and LoadPlainText). Besides crashes it checks that whatever was read writes and reads
// back as the same records.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "questions/Errors.h"
#include "questions/Formats.h"
#include "questions/Mircls.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    TMireloFile file;
    try {
        ParseQuestionText(file, bytes);
    } catch (const EMireloError&) {
        return 0;
    }
    TMireloFile back;
    ParseQuestionText(back, BuildQuestionText(file));
    if (back.Records != file.Records || back.ExtraText != file.ExtraText) __builtin_trap();
    if (file.AuthorInfo.size() <= 244 && back.AuthorInfo != file.AuthorInfo) __builtin_trap();
    return 0;
}
