#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "questions/TextFold.h"

// Checking the spelling of DOS text (code page 437) word by word. The dictionary sits behind
// SpellChecker, so these rules (what a word is, which words are never checked, the personal
// words) hold and can be tested without one.

// A word of a text, by byte offsets: a run of the bytes the search's whole-word rule counts
// as word bytes.
struct TextWord {
    std::size_t start = 0;
    std::size_t length = 0;

    friend bool operator==(const TextWord&, const TextWord&) = default;
};

// Calls f(TextWord) for each word of text, in order.
template <typename F>
void ForEachWord(std::string_view text, F&& f) {
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && !IsWordByte(static_cast<unsigned char>(text[i]))) ++i;
        const std::size_t start = i;
        while (i < text.size() && IsWordByte(static_cast<unsigned char>(text[i]))) ++i;
        if (i > start) f(TextWord{start, i - start});
    }
}

// Words that are never looked up: those with a digit (numbers among them) and Roman
// numerals in capitals ("XIV", "MCMXC").
bool IsExemptFromSpelling(std::string_view word);

// The dictionary. Words are DOS text and are words as ForEachWord finds them.
class SpellChecker {
public:
    virtual ~SpellChecker() = default;
    virtual bool Knows(std::string_view word) = 0;
    // The dictionary's suggestions in its order, those that DOS text can hold.
    virtual std::vector<std::string> Suggestions(std::string_view word) = 0;
};

// The words a user accepts beyond the dictionary. A word also counts with a capital first
// letter and in capitals only, as a dictionary's words do ("abc" accepts "Abc" and "ABC").
class PersonalWords {
public:
    PersonalWords() = default;
    // The list file: UTF-8, one word per line. Words that code page 437 cannot hold are left
    // out: no text of a question file contains them. Throws EInOutError when the file cannot
    // be read (2 when it does not exist).
    static PersonalWords Read(const std::filesystem::path& path);
    // The words of a list file's content.
    static PersonalWords Parse(std::string_view list);

    void Add(std::string_view word);  // DOS text
    bool Contains(std::string_view word) const;
    bool empty() const { return exact_.empty(); }

private:
    std::unordered_set<std::string> exact_;
    std::unordered_set<std::string> lowered_;  // the words in small letters
};

// Adds word (DOS text) as the last line of the list file, which is created (and its folder)
// when missing. The list is written whole to a new file that then replaces the old one.
void AppendPersonalWord(const std::filesystem::path& path, std::string_view word);

// A misspelt word of a text, with its place.
struct MisspeltWord {
    TextWord place;
    std::string_view word;  // in the text
};

// The spelling rules over a dictionary for one run: each word is looked up once, later
// occurrences come from a cache.
class SpellingCheck {
public:
    explicit SpellingCheck(SpellChecker& dictionary, PersonalWords personal = {});

    // word: DOS text, one word as ForEachWord finds them.
    bool IsMisspelt(std::string_view word);
    // The misspelt words of text (DOS text), in order, into words (emptied first). Two words
    // joined by an apostrophe count as one when the dictionary knows them so ("aujourd'hui").
    void MisspeltIn(std::string_view text, std::vector<MisspeltWord>& words);
    // The dictionary's suggestions for word (DOS text each), asked once per word.
    const std::vector<std::string>& Suggestions(std::string_view word);
    // Accepts word from now on (the personal words and words ignored for a session).
    void Accept(std::string_view word);

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    using Cache = std::unordered_map<std::string, bool, Hash, std::equal_to<>>;
    SpellChecker& dictionary_;
    PersonalWords personal_;
    Cache known_;
    std::unordered_map<std::string, std::vector<std::string>, Hash, std::equal_to<>> suggestions_;
};
