// Feeds any bytes to the personal word list reader and, as a text, to the spelling rules and
// the underline ranges. Besides crashes it checks that every misspelt word lies within the
// text, is a word that no personal word accepts, and that the ranges stay in the line.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "questions/Spelling.h"
#include "spelling/LineSpelling.h"

namespace {

// Knows the words of even length.
class EvenWords : public SpellChecker {
public:
    bool Knows(std::string_view word) override { return word.size() % 2 == 0; }
    std::vector<std::string> Suggestions(std::string_view) override { return {}; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const PersonalWords personal = PersonalWords::Parse(bytes);
    EvenWords dictionary;
    SpellingCheck check(dictionary, personal);
    std::vector<MisspeltWord> words;
    check.MisspeltIn(bytes, words);
    for (const MisspeltWord& w : words) {
        if (w.place.length == 0 || w.place.start + w.place.length > bytes.size()) __builtin_trap();
        if (w.word != bytes.substr(w.place.start, w.place.length)) __builtin_trap();
        if (personal.Contains(w.word) || w.word.size() % 2 == 0) __builtin_trap();
    }
    // The bytes as a line shown one character per byte.
    const std::u16string shown(bytes.begin(), bytes.end());
    for (const ShownRange& r : MisspeltRanges(check, shown, bytes, size / 2))
        if (r.length == 0 || r.start + r.length > shown.size()) __builtin_trap();
    return 0;
}
