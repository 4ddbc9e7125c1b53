/*
 * Turns a print scope into the list of record indexes to print, keeping only indexes from 0 to
 * count - 1.
 */
#include "print/PrintOptions.h"

#include <algorithm>

namespace print {

std::vector<std::int32_t> RecordsToPrint(PrintScope scope, std::int32_t count, std::int32_t current,
                                         std::span<const std::int32_t> selected) {
    std::vector<std::int32_t> records;
    switch (scope) {
        case PrintScope::All:
            // A negative count resizes to zero, and the loop below then runs no times.
            records.resize(static_cast<std::size_t>(std::max(count, 0)));
            for (std::int32_t i = 0; i < count; ++i) records[static_cast<std::size_t>(i)] = i;
            break;
        case PrintScope::Selected:
            for (const std::int32_t i : selected)
                if (i >= 0 && i < count) records.push_back(i);
            std::sort(records.begin(), records.end());
            // Sorting first lets unique drop every duplicate: the selection {3, 1, 3} becomes {1,
            // 3}.
            records.erase(std::unique(records.begin(), records.end()), records.end());
            break;
        case PrintScope::Current:
            if (current >= 0 && current < count) records.push_back(current);
            break;
    }
    return records;
}

}  // namespace print
