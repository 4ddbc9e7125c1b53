// The Hunspell checker on small dictionaries made here, so the tests do not depend on the
// dictionaries installed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "questions/Codepage.h"
#include "questions/Errors.h"
#include "questions/FileCheck.h"
#include "spelling/Dictionary.h"

namespace {

// The words of the small dictionary, UTF-8.
constexpr const char* kWords[] = {"Hauptstadt", "Größe", "Fluss", "über",  "ist",
                                  "Rhein",      "haus",  "Μono",  "Straße"};

// name.aff and name.dic in folder, in UTF-8 or in Latin-1.
DictionaryFiles MakeDictionary(const std::string& folder, const std::string& name,
                               bool latin1 = false) {
    // Each dictionary gets its own folder, so the UTF-8 and the Latin-1 dictionary of one test can
    // share the name de_DE.
    std::filesystem::create_directories(folder);
    // Returns the text unchanged for UTF-8. For Latin-1, each two-byte sequence led by 0xC2 or
    // 0xC3 becomes one byte: "ö" is C3 B6, giving ((0xC3 & 3) << 6) | (0xB6 & 0x3F) = 0xC0 | 0x36
    // = 0xF6. All other bytes are copied as they are.
    const auto encode = [latin1](const std::string& utf8) {
        if (!latin1) return utf8;
        std::string out;  // the two-byte sequences of U+0080..U+00FF to one byte
        for (std::size_t i = 0; i < utf8.size(); ++i) {
            const auto c = static_cast<unsigned char>(utf8[i]);
            if (c == 0xC2 || c == 0xC3)
                out += static_cast<char>(((c & 0x03) << 6) | (utf8[++i] & 0x3F));
            else
                out += static_cast<char>(c);
        }
        return out;
    };
    // The first line of a .dic is the word count Hunspell expects, followed by one word per line.
    std::string dic = std::to_string(std::size(kWords)) + "\n";
    for (const char* w : kWords)
        if (!latin1 || std::string(w) != "Μono") dic += encode(w) + "\n";
    // The .aff names the encoding with SET, and TRY lists the letters Hunspell tries when it
    // builds suggestions.
    DictionaryFiles files{folder + "/" + name + ".aff", folder + "/" + name + ".dic"};
    WriteBytes(files.aff.string(), std::string(latin1 ? "SET ISO8859-1\n" : "SET UTF-8\n") +
                                       encode("TRY esianrtolcdugmphbyfvkwzäöüßΜ\n"));
    WriteBytes(files.dic.string(), dic);
    return files;
}

std::vector<std::string> Utf8(const std::vector<std::string>& dos) {
    std::vector<std::string> out;
    for (const std::string& s : dos) out.push_back(Cp437ToUtf8(s));
    return out;
}

TEST(Dictionary, KnowsCodePageWordsInTheDictionarysEncoding) {
    TempDir dir;
    for (const bool latin1 : {false, true}) {
        // Words are passed in code page 437. The checker must convert them into whichever encoding
        // the .aff declares, and the test runs both encodings to show this.
        HunspellChecker checker(MakeDictionary(dir / (latin1 ? "l" : "u"), "de_DE", latin1));
        EXPECT_EQ(checker.Encoding(), latin1 ? "ISO8859-1" : "UTF-8");
        // "Haus" and "HAUS" are known although the dictionary only holds "haus", because Hunspell
        // accepts capitalised forms of a lower-case entry. The reverse does not hold.
        for (const char* known : {"Hauptstadt", "Größe", "über", "Straße", "Haus", "HAUS"})
            EXPECT_TRUE(checker.Knows(Utf8ToCp437(known))) << known << latin1;
        // A trailing apostrophe or a mere prefix ("Gr" of "Größe") is not accepted as a word.
        for (const char* unknown : {"Hauptstat", "Grösse", "Fluß", "haus'", "Gr"})
            EXPECT_FALSE(checker.Knows(Utf8ToCp437(unknown))) << unknown << latin1;
        // A word that Latin-1 cannot spell (the code page's Greek letters) is no word of it.
        EXPECT_FALSE(checker.Knows(Utf8ToCp437("Σtraße"))) << latin1;
        // Suggestions come back in code page 437 and are turned back into UTF-8 here for
        // comparison.
        EXPECT_EQ(Utf8(checker.Suggestions(Utf8ToCp437("Hauptstat"))),
                  std::vector<std::string>{"Hauptstadt"});
        // A lower-case spelling of a capitalised entry gets the capitalised form as its only
        // suggestion.
        EXPECT_EQ(Utf8(checker.Suggestions(Utf8ToCp437("größe"))),
                  std::vector<std::string>{"Größe"});
    }
}

TEST(Dictionary, SuggestionsAreOnlyThoseATextCanHold) {
    TempDir dir;
    // Only the UTF-8 dictionary holds "Μono", so this is the case where a suggestion has to be
    // dropped.
    HunspellChecker checker(MakeDictionary(dir.path(), "de_DE"));
    // The dictionary suggests "Μono" with a Greek capital; a field cannot hold it.
    EXPECT_TRUE(checker.Suggestions("Mono").empty());
}

TEST(Dictionary, CheckOverTheDictionary) {
    TempDir dir;
    HunspellChecker checker(MakeDictionary(dir.path(), "de_DE"));
    SpellingCheck check(checker);
    TQuestionRecord r;
    r.Line1 = Utf8ToCp437("Größe über Hauptstat");  // the last word ends the field
    r.Line2 = Utf8ToCp437("Flus ist 1990er XIV, Rhein");
    r.Comment = Utf8ToCp437("Grösse");
    std::vector<std::string> found;
    std::vector<Problem> problems;
    // The record number 1 is passed for the problems' record. The expected list shows the order
    // question1, question2, comment, and shows that "1990er", "XIV" and the known "Rhein" after a
    // comma are not reported.
    AddSpellingProblems(r, 1, check, problems);
    for (const Problem& p : problems)
        found.push_back(
            std::string(ProblemTextName(p.text)) + " " + ProblemText(p) + " " +
            Cp437ToUtf8(check.Suggestions(p.word).empty() ? "" : check.Suggestions(p.word)[0]));
    EXPECT_EQ(found, (std::vector<std::string>{"question1 Rechtschreibung: „Hauptstat“ Hauptstadt",
                                               "question2 Rechtschreibung: „Flus“ Fluss",
                                               "comment Rechtschreibung: „Grösse“ Größe"}));
}

TEST(Dictionary, FoundInTheFoldersByLanguage) {
    TempDir dir;
    const std::string first = dir / "erste", second = dir / "zweite";
    MakeDictionary(second, "de_AT");
    MakeDictionary(second, "fr");
    MakeDictionary(first, "fr_FR");
    // Folders are searched in order, and a missing folder ("fehlt") is passed over. French finds
    // fr_FR in the first folder before fr in the second, and German accepts the regional de_AT.
    const std::vector<std::filesystem::path> folders = {first, dir / "fehlt", second};
    EXPECT_EQ(FindDictionary(SpellingLanguage::German, folders)->dic, second + "/de_AT.dic");
    EXPECT_EQ(FindDictionary(SpellingLanguage::French, folders)->aff, first + "/fr_FR.aff");
    EXPECT_FALSE(FindDictionary(SpellingLanguage::English, folders));
    // A language is available when at least one folder holds a complete dictionary for it.
    EXPECT_EQ(AvailableLanguages(folders),
              (std::vector<SpellingLanguage>{SpellingLanguage::German, SpellingLanguage::French}));
    // An .aff without its .dic is no dictionary.
    std::filesystem::remove(second + "/de_AT.dic");
    EXPECT_FALSE(FindDictionary(SpellingLanguage::German, folders));

    // With no English dictionary, OpenDictionary throws instead of returning empty, and its
    // message names the package to install.
    try {
        OpenDictionary(SpellingLanguage::English, folders);
        ADD_FAILURE() << "no exception";
    } catch (const EMireloError& e) {
        EXPECT_STREQ(e.what(),
                     "Kein Wörterbuch für Englisch gefunden. Es kommt mit dem Paket "
                     "hunspell-en-us.");
    }
    EXPECT_EQ(MissingDictionaryMessage(SpellingLanguage::French),
              "Kein Wörterbuch für Französisch gefunden. Es kommt mit dem Paket hunspell-fr.");
    // Opens the first match, fr_FR in the first folder, whose words are the test words.
    EXPECT_EQ(OpenDictionary(SpellingLanguage::French, folders)->Knows("Rhein"), true);
}

TEST(Dictionary, FoldersFollowTheDataFolders) {
    const auto restore = [](const char* name, const char* value) {
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    };
    const char* home = std::getenv("XDG_DATA_HOME");
    const char* dirs = std::getenv("XDG_DATA_DIRS");
    // The values are copied into strings because the pointers from getenv may not stay valid after
    // setenv.
    const std::string savedHome = home ? home : "", savedDirs = dirs ? dirs : "";
    setenv("XDG_DATA_HOME", "/daheim", 1);
    setenv("XDG_DATA_DIRS", "/a:/b/", 1);
    const std::vector<std::filesystem::path> folders = DictionaryFolders();
    // The variables are put back before any expectation, so they are restored even when the
    // expectation fails.
    restore("XDG_DATA_HOME", home ? savedHome.c_str() : nullptr);
    restore("XDG_DATA_DIRS", dirs ? savedDirs.c_str() : nullptr);
    // XDG_DATA_HOME adds only its hunspell folder. Each XDG_DATA_DIRS entry adds hunspell, myspell
    // and myspell/dicts, and the trailing slash of "/b/" does not double up.
    EXPECT_EQ(folders, (std::vector<std::filesystem::path>{
                           "/daheim/hunspell", "/a/hunspell", "/a/myspell", "/a/myspell/dicts",
                           "/b/hunspell", "/b/myspell", "/b/myspell/dicts"}));
}

TEST(Dictionary, UnreadableOrStrangeDictionaryIsAnError) {
    TempDir dir;
    DictionaryFiles files = MakeDictionary(dir.path(), "de_DE");
    // An .aff naming an encoding that cannot be converted makes construction throw, and so does a
    // missing .aff.
    WriteBytes(files.aff.string(), "SET X-KEINE-KODIERUNG\n");
    EXPECT_THROW(HunspellChecker{files}, EMireloError);
    EXPECT_THROW(HunspellChecker({dir / "fehlt.aff", files.dic}), EMireloError);
}

TEST(Dictionary, LanguageCodes) {
    // Each language's code maps back to the same language.
    for (const SpellingLanguage language : AllSpellingLanguages)
        EXPECT_EQ(LanguageOfCode(LanguageCode(language)), language);
    // Codes are case-sensitive, so "DE" is not taken for German.
    EXPECT_FALSE(LanguageOfCode("DE"));
    EXPECT_EQ(DictionaryPackage(SpellingLanguage::German), "hunspell-de-de");
}

}  // namespace
