#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace print {

// Which questions go on paper.
enum class PrintScope : std::uint8_t { All, Selected, Current };

// What the print options dialog asks before printing, previewing or exporting.
struct PrintOptions {
    PrintScope scope = PrintScope::All;
    // The right answer marked, with the comment; without, the sheet is a quiz.
    bool solutions = true;
    // A last part listing each question's number and right answer.
    bool answerKey = false;

    friend bool operator==(const PrintOptions&, const PrintOptions&) = default;
};

// The indexes (from 0, ascending, each once) of the records the scope takes from a file of
// count records: every one, the selected ones that exist, or the current one when it exists.
std::vector<std::int32_t> RecordsToPrint(PrintScope scope, std::int32_t count, std::int32_t current,
                                         std::span<const std::int32_t> selected);

}  // namespace print
