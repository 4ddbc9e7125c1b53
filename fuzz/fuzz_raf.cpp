// Feeds any bytes to the RAF reader. Besides crashes it checks that whatever was read
// writes as a DOS RAF and reads back the same, and that the Windows writer copes too.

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
        ParseRaf(file, bytes);
    } catch (const EMireloError&) {
        return 0;
    }
    if (file.Count() > MaxRecords) return 0;  // the writers refuse such a list
    TMireloFile back;
    ParseRaf(back, BuildRaf(file, false));
    if (back.Records != file.Records || back.Title != file.Title ||
        back.AuthorInfo != file.AuthorInfo || back.CopyrightInfo != file.CopyrightInfo ||
        back.ExtraText != file.ExtraText)
        __builtin_trap();
    if (BuildRaf(file, true).size() != (file.Records.size() + 1) * RafRecordSize) __builtin_trap();
    return 0;
}
