#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "questions/Spelling.h"

// The misspelt words of one line as an edit shows it, for underlining them while a user
// types. No window code: the edit hands over its text and gets positions back.

// A part of the shown text, in its UTF-16 code units (the positions of the edit's string).
struct ShownRange {
    std::size_t start = 0;
    std::size_t length = 0;

    friend bool operator==(const ShownRange&, const ShownRange&) = default;
};

inline constexpr std::size_t kNoCursor = static_cast<std::size_t>(-1);

// shown: the line as the edit shows it (UTF-16); stored: the same line as the field stores
// it, one byte per character of shown (a character outside the basic plane, two code units,
// is one byte). The word the cursor (a position in shown) touches is being typed and is left
// out; kNoCursor checks every word. Throws std::invalid_argument when stored does not have
// one byte per character of shown.
std::vector<ShownRange> MisspeltRanges(SpellingCheck& check, std::u16string_view shown,
                                       std::string_view stored, std::size_t cursor = kNoCursor);
