// borvan-cli check --spelling with the German dictionary Debian installs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../questions/TestFiles.h"
#include "CliRunner.h"
#include "questions/Codepage.h"
#include "questions/Mircls.h"
#include "spelling/Dictionary.h"

namespace {

// Three known mistakes among correct words, numbers, a Roman numeral and a name that the
// word list accepts.
std::string MakeFile(const TempDir& dir) {
    TMireloFile file;
    const auto add = [&](const char* line1, const char* line2, const char* a, const char* b,
                         const char* comment) {
        file.Append();
        TQuestionRecord& r = file.WorkRecord;
        r.RightAnswer = 'a';
        r.Level = 'B';
        r.Line1 = Utf8ToCp437(line1);
        r.Line2 = Utf8ToCp437(line2);
        r.AnswerA = Utf8ToCp437(a);
        r.AnswerB = Utf8ToCp437(b);
        r.Comment = Utf8ToCp437(comment);
    };
    // Hauptstat sits in the second question line, so it is reported as Frage 2; the numbers and
    // the numeral are not reported, and Mirelo in the comment passes only through the word list.
    add("Welche Stadt war im Jahr 1990", "die Hauptstat von Bayern?", "München", "Nürnberg",
        "Größe über Straße");
    add("Wie heißt der längste Fluß", "Europas?", "Wolga", "Donau", "Ludwig XIV, 1643");
    add("Wie viele Bundeslnder", "hat Deutschland?", "16", "12", "Mirelo");
    const std::string path = dir / "fehler.qfd";
    file.SaveAs(path, SaveQuestionTextKind);
    return path;
}

// The problem lines of the text output, without the statistics.
std::vector<std::string> ProblemLines(const std::string& out) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    // Keeps each line ended by a newline that begins with the ten characters "Datensatz "; a last
    // line without a newline is not looked at.
    for (std::size_t to; (to = out.find('\n', from)) != std::string::npos; from = to + 1)
        if (out.compare(from, 10, "Datensatz ") == 0) lines.push_back(out.substr(from, to - from));
    return lines;
}

class SpellingCli : public ::testing::Test {
protected:
    void SetUp() override {
        // Without the German dictionary the test is skipped, not failed, and its body does not
        // run.
        if (!FindDictionary(SpellingLanguage::German))
            GTEST_SKIP() << "hunspell-de-de is not installed (scripts/deps.sh installs it)";
        // The word list given to --words holds Mirelo, which makes the name in the third record's
        // comment a known word.
        WriteBytes(dir / "woerter.txt", "Mirelo\n");
        file = MakeFile(dir);
    }
    TempDir dir;
    std::string file;
};

TEST_F(SpellingCli, ListsExactlyTheMisspeltWords) {
    const Result text =
        RunCli(dir, {"check", file, "--spelling", "de", "--words", dir / "woerter.txt"});
    // Exit 3 reports that spelling problems were found; each appears once with its record number,
    // field label and word.
    EXPECT_EQ(text.exitCode, 3) << text.err;
    EXPECT_EQ(ProblemLines(text.out),
              (std::vector<std::string>{
                  "Datensatz 1: spelling: Rechtschreibung: „Hauptstat“ (Frage 2)",
                  "Datensatz 2: spelling: Rechtschreibung: „Fluß“ (Frage 1)",
                  "Datensatz 3: spelling: Rechtschreibung: „Bundeslnder“ (Frage 1)",
              }));

    // Without the word list the name counts as misspelt too.
    const Result json = RunCli(dir, {"check", "--json", "--spelling=de", file});
    EXPECT_EQ(json.exitCode, 3) << json.err;
    const auto doc = nlohmann::ordered_json::parse(json.out);
    std::vector<std::string> seen;
    for (const auto& p : doc["problems"]) {
        std::string keys;
        for (auto it = p.begin(); it != p.end(); ++it) keys += it.key() + " ";
        // Each problem has exactly these keys in this order, which ordered_json keeps from the
        // output.
        EXPECT_EQ(keys, "record kind field word suggestions ");
        seen.push_back(std::to_string(p["record"].get<int>()) + " " + p["kind"].get<std::string>() +
                       " " + p["field"].get<std::string>() + " " + p["word"].get<std::string>());
        const auto suggestions = p["suggestions"].get<std::vector<std::string>>();
        // Only the three real mistakes must have the correct word among their suggestions; for
        // Mirelo no suggestion is checked.
        const std::string expected = p["word"] == "Hauptstat"     ? "Hauptstadt"
                                     : p["word"] == "Fluß"        ? "Fluss"
                                     : p["word"] == "Bundeslnder" ? "Bundesländer"
                                                                  : "";
        if (!expected.empty()) {
            EXPECT_NE(std::find(suggestions.begin(), suggestions.end(), expected),
                      suggestions.end())
                << expected;
        }
    }
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "1 spelling question2 Hauptstat", "2 spelling question1 Fluß",
                        "3 spelling question1 Bundeslnder", "3 spelling comment Mirelo"}));
}

TEST_F(SpellingCli, WithoutSpellingTheCheckIsAsBefore) {
    const Result r = RunCli(dir, {"check", file});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // Without --spelling the same file gives no problem lines and exit 0.
    EXPECT_EQ(ProblemLines(r.out), std::vector<std::string>{});
}

TEST_F(SpellingCli, WrongCallsAndAMissingWordList) {
    // Wrong calls exit 2 with empty output: an unknown language, --spelling without a value or
    // given twice, and --words without --spelling.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"check", file, "--spelling", "xx"},
          {"check", file, "--spelling"},
          {"check", file, "--spelling", "de", "--spelling", "en"},
          {"check", file, "--words", dir / "woerter.txt"}}) {
        const Result r = RunCli(dir, args);
        EXPECT_EQ(r.exitCode, 2) << args.back();
        EXPECT_EQ(r.out, "");
    }
    const Result missing =
        RunCli(dir, {"check", file, "--spelling", "de", "--words", dir / "fehlt"});
    // A missing word list is a failure with exit 1 that names that file.
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.err, "borvan-cli: " + (dir / "fehlt") + ": Datei nicht gefunden\n");
}

}  // namespace

// A missing dictionary: exit 1 with a message naming its package. The data folders are moved
// to an empty one for the child, so this runs whether or not the dictionaries are installed.
TEST(SpellingCliMissing, NamesThePackage) {
    TempDir dir;
    TMireloFile file;
    file.Append();
    file.SaveAs(dir / "leer.qfd", SaveQuestionTextKind);
    // The values are copied into strings before setenv, since setenv may make the pointers from
    // getenv invalid.
    const char* saved[] = {std::getenv("XDG_DATA_HOME"), std::getenv("XDG_DATA_DIRS")};
    const std::string values[] = {saved[0] ? saved[0] : "", saved[1] ? saved[1] : ""};
    // Both data paths point into folders that do not exist, so the child, which inherits this
    // environment through std::system, finds no dictionary.
    setenv("XDG_DATA_HOME", (dir / "home").c_str(), 1);
    setenv("XDG_DATA_DIRS", (dir / "daten").c_str(), 1);
    const Result r = RunCli(dir, {"check", dir / "leer.qfd", "--spelling", "fr"});
    const char* names[] = {"XDG_DATA_HOME", "XDG_DATA_DIRS"};
    // Restores each variable as it was, unsetting one that was unset, before the checks, so later
    // tests see the old environment.
    for (int i = 0; i < 2; ++i) {
        if (saved[i])
            setenv(names[i], values[i].c_str(), 1);
        else
            unsetenv(names[i]);
    }
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err,
              "borvan-cli: Kein Wörterbuch für Französisch gefunden. Es kommt mit dem Paket "
              "hunspell-fr.\n");
}
