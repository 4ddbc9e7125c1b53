/*
 * Finds the installed Hunspell dictionaries of the three question languages and wraps one of them
 * as a SpellChecker. kLanguages maps each SpellingLanguage, by its numeric value, to a code, a
 * name, a package and candidate file names. DictionaryFolders builds the search path from the XDG
 * variables, and FindDictionary walks it folder by folder, taking the first readable .aff/.dic
 * pair. HunspellChecker loads that pair and, when the dictionary is not UTF-8, opens a Converter
 * holding one iconv descriptor per direction. Words pass through Cp437ToUtf8 and then into the
 * dictionary's encoding, and suggestions come back through UTF-8 and Utf8ToCp437Exact.
 */
#include "spelling/Dictionary.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <hunspell.hxx>
#include <system_error>

#include "questions/Codepage.h"
#include "questions/Errors.h"

namespace {

struct LanguageInfo {
    std::string_view code;
    std::string_view name;
    std::string_view package;
    std::array<std::string_view, 4> files;  // the dictionaries' names, preferred first
};

// Row order must match SpellingLanguage's values, because Info indexes this table by them. Empty
// names fill the unused slots of files and are skipped by FindDictionary.
constexpr LanguageInfo kLanguages[] = {
    {"de", "Deutsch", "hunspell-de-de", {"de_DE", "de_AT", "de_CH", "de"}},
    {"en", "Englisch", "hunspell-en-us", {"en_US", "en_GB", "en", ""}},
    {"fr", "Französisch", "hunspell-fr", {"fr_FR", "fr", "", ""}},
};

const LanguageInfo& Info(SpellingLanguage language) {
    return kLanguages[static_cast<std::size_t>(language)];
}

// An unset variable and an empty one both give fallback.
std::filesystem::path EnvFolder(const char* name, const std::filesystem::path& fallback) {
    const char* value = std::getenv(name);
    if (value && *value) return value;
    return fallback;
}

// Both tests are needed. is_regular_file rules out folders and missing paths, and its error_code
// keeps it from throwing. Opening the stream checks that the file can actually be read.
bool IsReadableFile(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return false;
    return std::ifstream(path, std::ios::binary).good();
}

// iconv between UTF-8 and one other encoding, both ways.
struct IconvPair {
    // An iconv_t of -1 is what iconv_open returns on failure, and it is used here to mean "not
    // open".
    iconv_t to = reinterpret_cast<iconv_t>(-1);
    iconv_t from = reinterpret_cast<iconv_t>(-1);
};

// Runs cd over input; nothing when a character has no place in the target.
std::optional<std::string> Convert(iconv_t cd, std::string_view input) {
    // Resets the descriptor's shift state so that a previous conversion cannot affect this one.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    // The output buffer is four bytes per input byte plus 8; for example, a 10-byte word gets 48
    // bytes.
    std::string out(input.size() * 4 + 8, '\0');
    char* in = const_cast<char*>(input.data());
    std::size_t inLeft = input.size();
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    // The second call flushes any closing shift sequence. A failure in either call, such as a
    // character with no place in the target, yields nullopt.
    if (iconv(cd, &in, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) ||
        iconv(cd, nullptr, nullptr, &outPtr, &outLeft) == static_cast<std::size_t>(-1))
        return std::nullopt;
    // Trims the buffer to the bytes actually written.
    out.resize(out.size() - outLeft);
    return out;
}

}  // namespace

class HunspellChecker::Converter {
public:
    explicit Converter(const std::string& encoding) {
        // The names dictionaries use ("ISO8859-1", "microsoft-cp1251") as iconv knows them.
        std::vector<std::string> names = {encoding};
        // A name with the "microsoft-" prefix is also tried without it: "microsoft-cp1251" first,
        // then "cp1251". substr(10) drops the ten prefix characters.
        if (encoding.rfind("microsoft-", 0) == 0) names.push_back(encoding.substr(10));
        for (const std::string& name : names) {
            pair_.to = iconv_open(name.c_str(), "UTF-8");
            pair_.from = iconv_open("UTF-8", name.c_str());
            // A name is taken only when both directions open. Otherwise the half-open pair is
            // closed before the next name is tried.
            if (pair_.to != reinterpret_cast<iconv_t>(-1) &&
                pair_.from != reinterpret_cast<iconv_t>(-1))
                return;
            Close();
        }
        // This is reached only after every candidate name has failed.
        throw EMireloError("Das Wörterbuch verwendet eine unbekannte Zeichenkodierung (" +
                           encoding + ").");
    }
    ~Converter() { Close(); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    std::optional<std::string> ToDictionary(std::string_view utf8) const {
        return Convert(pair_.to, utf8);
    }
    std::optional<std::string> ToUtf8(std::string_view text) const {
        return Convert(pair_.from, text);
    }

private:
    void Close() {
        if (pair_.to != reinterpret_cast<iconv_t>(-1)) iconv_close(pair_.to);
        if (pair_.from != reinterpret_cast<iconv_t>(-1)) iconv_close(pair_.from);
        // Resets both descriptors to -1, so the destructor's Close after a failed attempt does not
        // close anything twice.
        pair_ = {};
    }
    IconvPair pair_;
};

std::string_view LanguageCode(SpellingLanguage language) {
    return Info(language).code;
}

std::optional<SpellingLanguage> LanguageOfCode(std::string_view code) {
    for (const SpellingLanguage language : AllSpellingLanguages)
        if (Info(language).code == code) return language;
    return std::nullopt;
}

std::string_view LanguageName(SpellingLanguage language) {
    return Info(language).name;
}

std::string_view DictionaryPackage(SpellingLanguage language) {
    return Info(language).package;
}

std::vector<std::filesystem::path> DictionaryFolders() {
    std::vector<std::filesystem::path> folders;
    const char* home = std::getenv("HOME");
    // XDG_DATA_HOME wins. Without it $HOME/.local/share is used, and with neither the path is
    // empty and adds no folder.
    const std::filesystem::path dataHome =
        EnvFolder("XDG_DATA_HOME", home && *home ? std::filesystem::path(home) / ".local/share"
                                                 : std::filesystem::path());
    if (!dataHome.empty()) folders.push_back(dataHome / "hunspell");
    const char* dirs = std::getenv("XDG_DATA_DIRS");
    const std::string_view list = dirs && *dirs ? dirs : "/usr/local/share:/usr/share";
    // The <= keeps an empty entry after a trailing colon in the walk, and empty entries such as
    // one from "::" add nothing. The default list yields six folders.
    for (std::size_t from = 0; from <= list.size();) {
        std::size_t to = list.find(':', from);
        if (to == std::string_view::npos) to = list.size();
        const std::filesystem::path dir(list.substr(from, to - from));
        if (!dir.empty())
            for (const char* below : {"hunspell", "myspell", "myspell/dicts"})
                folders.push_back(dir / below);
        from = to + 1;
    }
    return folders;
}

std::optional<DictionaryFiles> FindDictionary(SpellingLanguage language,
                                              const std::vector<std::filesystem::path>& folders) {
    // Folders are the outer loop, so any of the language's names in an earlier folder wins over a
    // preferred name in a later one.
    for (const std::filesystem::path& folder : folders) {
        for (const std::string_view name : Info(language).files) {
            if (name.empty()) continue;
            DictionaryFiles files{folder / (std::string(name) + ".aff"),
                                  folder / (std::string(name) + ".dic")};
            // Both files must be readable, in the same folder and under the same name.
            if (IsReadableFile(files.aff) && IsReadableFile(files.dic)) return files;
        }
    }
    return std::nullopt;
}

std::vector<SpellingLanguage> AvailableLanguages(
    const std::vector<std::filesystem::path>& folders) {
    std::vector<SpellingLanguage> found;
    // Each language runs a full search of every folder.
    for (const SpellingLanguage language : AllSpellingLanguages)
        if (FindDictionary(language, folders)) found.push_back(language);
    return found;
}

std::string MissingDictionaryMessage(SpellingLanguage language) {
    return "Kein Wörterbuch für " + std::string(LanguageName(language)) +
           " gefunden. Es kommt mit dem Paket " + std::string(DictionaryPackage(language)) + ".";
}

HunspellChecker::HunspellChecker(const DictionaryFiles& files) {
    // Hunspell itself takes files it cannot read for an empty dictionary.
    for (const std::filesystem::path& path : {files.aff, files.dic})
        if (!IsReadableFile(path))
            throw EMireloError("Das Wörterbuch " + path.string() + " kann nicht gelesen werden.");
    hunspell_ = std::make_unique<Hunspell>(files.aff.c_str(), files.dic.c_str());
    // Both spellings of UTF-8 leave converter_ null. Any other name must be opened by Converter,
    // or the constructor throws.
    const std::string& encoding = hunspell_->get_dict_encoding();
    if (encoding != "UTF-8" && encoding != "utf-8")
        converter_ = std::make_unique<Converter>(encoding);
}

// Defaulted here, where Hunspell and Converter are complete types, as the unique_ptr deleters
// require.
HunspellChecker::~HunspellChecker() = default;

const std::string& HunspellChecker::Encoding() const {
    return hunspell_->get_dict_encoding();
}

std::string HunspellChecker::ToDictionary(std::string_view word) const {
    // Every word goes to UTF-8 first, and without a Converter that UTF-8 is what Hunspell gets.
    std::string utf8 = Cp437ToUtf8(word);
    if (!converter_) return utf8;
    // A word the encoding cannot hold becomes empty, which Knows and Suggestions treat as unknown.
    return converter_->ToDictionary(utf8).value_or(std::string());
}

bool HunspellChecker::Knows(std::string_view word) {
    const std::string converted = ToDictionary(word);
    // A word the dictionary's encoding cannot spell is none of its words.
    return !converted.empty() && hunspell_->spell(converted);
}

std::vector<std::string> HunspellChecker::Suggestions(std::string_view word) {
    std::vector<std::string> out;
    const std::string converted = ToDictionary(word);
    // A word the dictionary cannot spell gets no suggestions.
    if (converted.empty()) return out;
    for (const std::string& suggestion : hunspell_->suggest(converted)) {
        std::optional<std::string> utf8 =
            converter_ ? converter_->ToUtf8(suggestion) : std::optional(suggestion);
        if (!utf8) continue;
        // Only what a field can hold can replace the word.
        std::optional<std::string> dos = Utf8ToCp437Exact(*utf8);
        // A suggestion is added only if Utf8ToCp437Exact accepts it and it is not already in the
        // list, so the first of equal results is kept in Hunspell's order.
        if (dos && std::find(out.begin(), out.end(), *dos) == out.end())
            out.push_back(std::move(*dos));
    }
    return out;
}

std::unique_ptr<HunspellChecker> OpenDictionary(SpellingLanguage language,
                                                const std::vector<std::filesystem::path>& folders) {
    const std::optional<DictionaryFiles> files = FindDictionary(language, folders);
    // A missing dictionary throws before construction. The constructor can still throw for
    // unreadable files or an unknown encoding.
    if (!files) throw EMireloError(MissingDictionaryMessage(language));
    return std::make_unique<HunspellChecker>(*files);
}
