#pragma once

// What every exchange reader's fuzz target does with its bytes: read them (a refusal is
// fine), then write what was read in the same format again, which must not drop a question
// silently; for the formats that carry every field, read that back and find the same
// questions.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "interchange/Exchange.h"
#include "questions/Errors.h"

inline int FuzzExchange(ExchangeFormat format, const std::uint8_t* data, std::size_t size,
                        bool lossless) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ImportResult result;
    try {
        result = ParseExchange(format, bytes);
    } catch (const EMireloError&) {
        return 0;
    }
    if (result.records.size() + static_cast<std::size_t>(result.rejected) > MaxRecords)
        __builtin_trap();
    std::vector<ImportProblem> leftOut;
    const std::string written = BuildExchange(FileFromImport(result), format, {}, leftOut);
    if (written.empty() && !result.records.empty() && leftOut.size() != result.records.size())
        __builtin_trap();
    if (!lossless || result.records.empty()) return 0;
    const ImportResult back = ParseExchange(format, written);
    if (!back.problems.empty() || back.records != result.records) __builtin_trap();
    return 0;
}
