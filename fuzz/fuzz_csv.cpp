// Feeds any bytes to the CSV reader; see FuzzExchange.h for what is checked besides crashes.
// The reader's one pass over plain rows must also give exactly what its general way gives.

#include "fuzz/FuzzExchange.h"
#include "interchange/Csv.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        const ImportResult fast = ParseDelimited(bytes);
        const ImportResult general = ParseDelimited(bytes, DelimitedReading::General);
        if (fast.records != general.records || fast.problems != general.problems ||
            fast.notices != general.notices || fast.rejected != general.rejected)
            __builtin_trap();
    } catch (const EMireloError&) {
    }
    return FuzzExchange(ExchangeFormat::Csv, data, size, true);
}
