// Feeds any bytes to the CSV reader; see FuzzExchange.h for what is checked besides crashes.

#include "fuzz/FuzzExchange.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return FuzzExchange(ExchangeFormat::Csv, data, size, true);
}
