// Feeds any bytes to the Aiken reader. Besides crashes it checks that the questions read
// write in the same format again without failing.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "interchange/Exchange.h"
#include "questions/Errors.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ImportResult result;
    try {
        result = ParseExchange(ExchangeFormat::Aiken, bytes);
    } catch (const EMireloError&) {
        return 0;
    }
    if (result.records.size() + static_cast<std::size_t>(result.rejected) > MaxRecords)
        __builtin_trap();
    const TMireloFile file = FileFromImport(result);
    std::vector<ImportProblem> leftOut;
    const std::string written = BuildExchange(file, ExchangeFormat::Aiken, {}, leftOut);
    if (written.empty() && !result.records.empty() && leftOut.size() != result.records.size())
        __builtin_trap();
    return 0;
}
