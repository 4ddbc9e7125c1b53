/*
 * Maps the misspelt words found in a line's stored bytes to positions in its UTF-16 shown text. It
 * builds a table from each stored byte to the code unit where that byte's character starts, plus
 * one entry for the end. Each word's byte range is converted through this table, and the word the
 * cursor touches is left out.
 */
#include "spelling/LineSpelling.h"

#include <stdexcept>

namespace {

bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

std::vector<ShownRange> MisspeltRanges(SpellingCheck& check, std::u16string_view shown,
                                       std::string_view stored, std::size_t cursor) {
    // Where each stored byte's character starts in shown, and where the last one ends.
    std::vector<std::size_t> unitOf;
    unitOf.reserve(stored.size() + 1);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        unitOf.push_back(i);
        // A surrogate pair counts as one character, and a lone surrogate also counts as one. For
        // example, "a", a pair, "b" gives 0, 1, 3, and then the end entry 4.
        if (IsHighSurrogate(shown[i]) && i + 1 < shown.size() && IsLowSurrogate(shown[i + 1])) ++i;
    }
    if (unitOf.size() != stored.size())
        throw std::invalid_argument("the stored line does not match the shown one");
    unitOf.push_back(shown.size());

    // thread_local keeps the vector's storage from call to call without sharing it between
    // threads.
    thread_local std::vector<MisspeltWord> words;
    check.MisspeltIn(stored, words);
    std::vector<ShownRange> ranges;
    for (const MisspeltWord& w : words) {
        const std::size_t start = unitOf[w.place.start];
        const std::size_t end = unitOf[w.place.start + w.place.length];
        // Both ends are inclusive, so a cursor right after a word's last letter still hides that
        // word.
        if (cursor != kNoCursor && cursor >= start && cursor <= end) continue;
        ranges.push_back({start, end - start});
    }
    return ranges;
}
