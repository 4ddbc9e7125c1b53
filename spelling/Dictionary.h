#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "questions/Spelling.h"

class Hunspell;

// The installed Hunspell dictionaries of the languages questions are written in, and a
// SpellChecker over one of them.

enum class SpellingLanguage : std::uint8_t { German, English, French };

inline constexpr std::array<SpellingLanguage, 3> AllSpellingLanguages = {
    SpellingLanguage::German, SpellingLanguage::English, SpellingLanguage::French};

// "de", "en", "fr": how borvan-cli and the settings name the language.
std::string_view LanguageCode(SpellingLanguage language);
std::optional<SpellingLanguage> LanguageOfCode(std::string_view code);
// "Deutsch", "Englisch", "Französisch" (UTF-8).
std::string_view LanguageName(SpellingLanguage language);
// The Debian package that installs the language's dictionary: "hunspell-de-de", ...
std::string_view DictionaryPackage(SpellingLanguage language);

// Where dictionaries are looked for, in this order: $XDG_DATA_HOME/hunspell, then each folder
// of $XDG_DATA_DIRS (/usr/local/share and /usr/share when unset) with hunspell, myspell and
// myspell/dicts below it.
std::vector<std::filesystem::path> DictionaryFolders();

struct DictionaryFiles {
    std::filesystem::path aff;
    std::filesystem::path dic;
};

// The language's dictionary in folders: the first folder holding one of the language's names
// ("de_DE", "de_AT", ... "de") as .aff and .dic.
std::optional<DictionaryFiles> FindDictionary(
    SpellingLanguage language,
    const std::vector<std::filesystem::path>& folders = DictionaryFolders());

// The languages whose dictionary is installed, in the order of AllSpellingLanguages.
std::vector<SpellingLanguage> AvailableLanguages(
    const std::vector<std::filesystem::path>& folders = DictionaryFolders());

// "Kein Wörterbuch für Deutsch gefunden. Es kommt mit dem Paket hunspell-de-de."
std::string MissingDictionaryMessage(SpellingLanguage language);

// A Hunspell dictionary. Words come as DOS text and go to the dictionary in its own encoding
// (UTF-8, or what its .aff file names); suggestions come back as DOS text.
class HunspellChecker : public SpellChecker {
public:
    // Throws EMireloError when the files cannot be read or their encoding is unknown.
    explicit HunspellChecker(const DictionaryFiles& files);
    ~HunspellChecker() override;
    HunspellChecker(const HunspellChecker&) = delete;
    HunspellChecker& operator=(const HunspellChecker&) = delete;

    bool Knows(std::string_view word) override;
    std::vector<std::string> Suggestions(std::string_view word) override;

    // The encoding the .aff file names ("UTF-8", "ISO8859-1", ...).
    const std::string& Encoding() const;

private:
    class Converter;
    std::string ToDictionary(std::string_view word) const;  // empty when it cannot hold it
    std::unique_ptr<Hunspell> hunspell_;
    std::unique_ptr<Converter> converter_;  // null for UTF-8
};

// The language's installed dictionary; throws EMireloError with MissingDictionaryMessage when
// it is not installed.
std::unique_ptr<HunspellChecker> OpenDictionary(
    SpellingLanguage language,
    const std::vector<std::filesystem::path>& folders = DictionaryFolders());
