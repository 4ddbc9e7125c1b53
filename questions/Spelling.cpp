/*
 * Applies the spelling rules to DOS text: words that are never checked, a personal word list read
 * from and appended to a UTF-8 file, and a cache in front of the dictionary. Case tables built
 * once from the shared folding let the personal list also accept a word's capital forms.
 * SpellingCheck::IsMisspelt asks the exemption, then the personal words, then the dictionary, and
 * remembers each answer. MisspeltIn runs a text's words through it and treats apostrophe pairs as
 * one word. Accept empties the cache, because a new personal word can change answers already
 * given.
 */
#include "questions/Spelling.h"

#include <algorithm>
#include <array>
#include <utility>

#include "questions/Codepage.h"
#include "questions/FileIo.h"

namespace {

// The code page's case pairs as the shared folding knows them: a letter's small form, and
// which bytes are small letters that have a capital.
struct CaseTables {
    // Indexed by byte; bytes without a case pair map to themselves.
    std::array<char, 256> lower{};
    // True at a small letter's byte, such as at 'a' because 'A' folds to it; digits and bytes that
    // fold to themselves stay false.
    std::array<bool, 256> hasCapital{};
    CaseTables() {
        for (int byte = 0; byte < 256; ++byte) {
            // Default FoldOptions fold case only, with no umlaut expansion, so each byte folds to
            // a single byte and bytes[0] is the whole result.
            const char small = FoldByte(static_cast<unsigned char>(byte), {}).bytes[0];
            lower[byte] = small;
            if (static_cast<unsigned char>(small) != byte)
                hasCapital[static_cast<unsigned char>(small)] = true;
        }
    }
};

const CaseTables& Cases() {
    // Built once, on first use, by the language's thread-safe static initialisation.
    static const CaseTables tables;
    return tables;
}

std::string Lowered(std::string_view word) {
    std::string out(word);
    for (char& c : out) c = Cases().lower[static_cast<unsigned char>(c)];
    return out;
}

// A byte is a capital exactly when folding changes it.
bool IsCapital(char c) {
    return Cases().lower[static_cast<unsigned char>(c)] != c;
}

// Only small letters that have a capital count; digits, punctuation and caseless bytes do not, so
// "ABC1" has none.
bool HasSmallLetter(std::string_view word) {
    for (const char c : word)
        if (Cases().hasCapital[static_cast<unsigned char>(c)]) return true;
    return false;
}

// A Roman numeral in its usual form, 1 to 4999: M{0,4} (CM|CD|D?C{0,3}) (XC|XL|L?X{0,3})
// (IX|IV|V?I{0,3}).
bool IsRomanNumeral(std::string_view word) {
    // i advances only over bytes that match. The word is a numeral when the thousands and the
    // three decades together consume all of it. For "XIV": there is no M or C, the tens decade
    // takes X, and the units decade sees IV and takes both, ending at 3 == size.
    std::size_t i = 0;
    const auto count = [&](char c, std::size_t most) {
        std::size_t n = 0;
        while (n < most && i < word.size() && word[i] == c) ++i, ++n;
    };
    const auto decade = [&](char one, char five, char ten) {
        if (i + 1 < word.size() && word[i] == one && (word[i + 1] == ten || word[i + 1] == five)) {
            i += 2;
            return;
        }
        if (i < word.size() && word[i] == five) ++i;
        count(one, 3);
    };
    count('M', 4);
    decade('C', 'D', 'M');
    decade('X', 'L', 'C');
    decade('I', 'V', 'X');
    // Every part may match nothing, so without the empty check the empty word would pass.
    return !word.empty() && i == word.size();
}

}  // namespace

bool IsExemptFromSpelling(std::string_view word) {
    for (const char c : word)
        if (c >= '0' && c <= '9') return true;
    return IsRomanNumeral(word);
}

PersonalWords PersonalWords::Read(const std::filesystem::path& path) {
    return Parse(ReadWholeFile(path.string()).view());
}

PersonalWords PersonalWords::Parse(std::string_view list) {
    PersonalWords words;
    std::string_view rest = list;
    while (!rest.empty()) {
        // find gives npos on a last line that has no newline. Clamping makes that the line's end,
        // and the clamp below then empties rest so the loop stops.
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        const std::size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string_view::npos) continue;
        // Trimming spaces, tabs and carriage returns on both ends accepts CRLF files; lines that
        // are all blank were skipped just above.
        line = line.substr(first, line.find_last_not_of(" \t\r") + 1 - first);
        // Lines that code page 437 cannot hold exactly are dropped without notice.
        if (const auto dos = Utf8ToCp437Exact(line)) words.Add(*dos);
    }
    return words;
}

void AppendPersonalWord(const std::filesystem::path& path, std::string_view word) {
    std::string content;
    std::error_code error;
    // When the check itself fails, exists reports false, so the file is treated as missing.
    if (std::filesystem::exists(path, error)) {
        content = std::string(ReadWholeFile(path.string()).view());
        // A last line without its newline gets one, so the new word starts a line of its own.
        if (!content.empty() && content.back() != '\n') content += '\n';
    } else if (path.has_parent_path()) {
        // This overload reports failure in error instead of throwing, and error is not checked
        // afterwards.
        std::filesystem::create_directories(path.parent_path(), error);
    }
    content += Cp437ToUtf8(word) + "\n";
    WriteWholeFile(path.string(), content);
}

void PersonalWords::Add(std::string_view word) {
    // Both sets are filled together, so lowered_ is empty exactly when exact_ is.
    if (word.empty()) return;
    exact_.emplace(word);
    lowered_.insert(Lowered(word));
}

bool PersonalWords::Contains(std::string_view word) const {
    // When exact_ is empty, lowered_ is empty too, because Add fills both.
    if (word.empty() || exact_.empty()) return false;
    std::string key(word);
    if (exact_.contains(key)) return true;
    // Only a capital first letter allows another form: accepting "abc" never admits "aBC".
    if (!IsCapital(word[0])) return false;
    // For all capitals, such as "ABC", any stored word that lowers to "abc" matches.
    if (!HasSmallLetter(word)) return lowered_.contains(Lowered(word));
    // For a capital followed by small letters, such as "Abc", only the first letter is lowered and
    // the stored word must match exactly, so "ABc" needs "aBc".
    key[0] = Cases().lower[static_cast<unsigned char>(key[0])];
    return exact_.contains(key);
}

// The dictionary is held by reference and must outlive this check.
SpellingCheck::SpellingCheck(SpellChecker& dictionary, PersonalWords personal)
    : dictionary_(dictionary), personal_(std::move(personal)) {}

bool SpellingCheck::IsMisspelt(std::string_view word) {
    // The transparent hash finds a string_view key without building a string. The cached value
    // tells whether the word is known.
    if (const auto it = known_.find(word); it != known_.end()) return !it->second;
    const bool known =
        IsExemptFromSpelling(word) || personal_.Contains(word) || dictionary_.Knows(word);
    known_.emplace(word, known);
    return !known;
}

void SpellingCheck::MisspeltIn(std::string_view text, std::vector<MisspeltWord>& words) {
    words.clear();
    // Set when the word before ended in an apostrophe joining it to this one, and the
    // dictionary knows the two together.
    bool joinedKnown = false;
    ForEachWord(text, [&](TextWord place) {
        const std::string_view word = text.substr(place.start, place.length);
        // Reading the flag also clears it, so a join excuses only the one word right after the
        // apostrophe.
        const bool accepted = std::exchange(joinedKnown, false);
        const std::size_t end = place.start + place.length;
        // The apostrophe is not a word byte, so ForEachWord's next word is exactly second. The
        // test end + 1 < size keeps text[end + 1] in range.
        if (end + 1 < text.size() && text[end] == '\'' &&
            IsWordByte(static_cast<unsigned char>(text[end + 1]))) {
            std::size_t next = end + 1;
            while (next < text.size() && IsWordByte(static_cast<unsigned char>(text[next]))) ++next;
            const std::string_view joined = text.substr(place.start, next - place.start);
            const std::string_view second = text.substr(end + 1, next - end - 1);
            // When both halves are known, each is checked on its own. When a half is unknown but
            // the whole is known, the first half is skipped here and the flag skips the second.
            if ((IsMisspelt(word) || IsMisspelt(second)) && !IsMisspelt(joined)) {
                joinedKnown = true;
                return;
            }
        }
        if (!accepted && IsMisspelt(word)) words.push_back({place, word});
    });
}

const std::vector<std::string>& SpellingCheck::Suggestions(std::string_view word) {
    // Elements of an unordered_map keep their address through later insertions, so the returned
    // reference stays valid for as long as the check lives.
    if (const auto it = suggestions_.find(word); it != suggestions_.end()) return it->second;
    return suggestions_.emplace(word, dictionary_.Suggestions(word)).first->second;
}

void SpellingCheck::Accept(std::string_view word) {
    // Only the list in memory changes; AppendPersonalWord is what extends the file.
    personal_.Add(word);
    // Cached answers for other forms of the word ("Abc" after "abc") may change.
    known_.clear();
}
