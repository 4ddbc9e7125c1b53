// borvan-cli pdf: the sample as a PDF, read back with poppler's pdftotext and pdfinfo.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "../questions/TestFiles.h"
#include "CliRunner.h"

namespace {

// Runs a shell command and returns everything it writes to stdout. If the pipe cannot be opened,
// the result is empty.
std::string Output(const std::string& command) {
    std::string text;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) text.append(buffer, n);
        ::pclose(pipe);
    }
    return text;
}

// pdftotext ends each page with a form feed, so splitting on it gives one string per page, and any
// text after the last form feed is dropped.
std::vector<std::string> Pages(const std::string& pdf) {
    const std::string text = Output("pdftotext -layout " + Quote(pdf) + " -");
    std::vector<std::string> pages;
    std::size_t start = 0;
    for (std::size_t ff; (ff = text.find('\f', start)) != std::string::npos; start = ff + 1)
        pages.push_back(text.substr(start, ff - start));
    return pages;
}

// The search restarts one character after each match, so overlapping occurrences are counted too.
std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// The pages are joined with no separator, for searches that do not care where a page breaks.
std::string Joined(const std::vector<std::string>& pages) {
    std::string all;
    for (const auto& p : pages) all += p;
    return all;
}

// Sets the language variables for one test and puts them back after it.
class Locale {
public:
    // Each variable is saved and unset, and only LANG is then set. LC_ALL, LC_MESSAGES or LANGUAGE
    // would otherwise take precedence over LANG for messages.
    explicit Locale(const char* lang) {
        for (const char* name : kNames) {
            const char* v = std::getenv(name);
            saved_.push_back(v ? std::optional<std::string>(v) : std::nullopt);
            ::unsetenv(name);
        }
        ::setenv("LANG", lang, 1);
    }
    // Restores every variable to its saved value, or unsets it if it was unset before.
    ~Locale() {
        for (std::size_t i = 0; i < std::size(kNames); ++i)
            if (saved_[i])
                ::setenv(kNames[i], saved_[i]->c_str(), 1);
            else
                ::unsetenv(kNames[i]);
    }

private:
    static constexpr const char* kNames[] = {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"};
    std::vector<std::optional<std::string>> saved_;
};

TEST(CliPdfTest, SampleWithSolutions) {
    TempDir dir;
    Locale german("de_DE.UTF-8");
    const std::string pdf = dir / "beispiel.pdf";
    const Result r = RunCli(dir, {"pdf", SourcePath("samples/beispiel.qfd"), pdf});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const auto pages = Pages(pdf);
    ASSERT_FALSE(pages.empty());
    // The page count reported by pdfinfo must equal the number of pages split from the pdftotext
    // output.
    EXPECT_TRUE(std::regex_search(Output("pdfinfo " + Quote(pdf)),
                                  std::regex("Pages: +" + std::to_string(pages.size()) + "\n")));
    for (std::size_t i = 0; i < pages.size(); ++i) {
        EXPECT_NE(pages[i].find("Quer durch Deutschland"), std::string::npos);
        EXPECT_NE(pages[i].find("Jörg Müller, Lübeck"), std::string::npos);
        // Each page carries the title, the author line and a footer of the form "Seite i von n".
        EXPECT_NE(pages[i].find("Seite " + std::to_string(i + 1) + " von " +
                                std::to_string(pages.size())),
                  std::string::npos);
    }
    const std::string all = Joined(pages);
    EXPECT_NE(all.find("Welcher Fluss fließt durch Köln?"), std::string::npos);
    EXPECT_NE(all.find("✓ b) der Rhein"), std::string::npos);
    EXPECT_NE(all.find("Richtige Antwort: Alles richtig"), std::string::npos);
    EXPECT_NE(all.find("Kommentar: Erdkunde"), std::string::npos);
    // Without --answer-key, no answer sheet is added.
    EXPECT_EQ(all.find("Lösungsblatt"), std::string::npos);
    // One mark for each of the sample's ten questions.
    EXPECT_EQ(Count(all, "✓"), 10u);
}

TEST(CliPdfTest, QuizSheetWithAnswerKey) {
    TempDir dir;
    Locale german("de_DE.UTF-8");
    const std::string pdf = dir / "quiz.pdf";
    // The options may come before or after the file names.
    const Result r = RunCli(
        dir, {"pdf", "--answer-key", SourcePath("samples/beispiel.qfd"), pdf, "--no-solutions"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto pages = Pages(pdf);
    ASSERT_GE(pages.size(), 2u);
    const std::string all = Joined(pages);
    EXPECT_EQ(Count(all, "✓"), 0u);
    EXPECT_EQ(all.find("Kommentar"), std::string::npos);
    EXPECT_NE(all.find("der Rhein"), std::string::npos);
    // The answer key appears once, on the last page.
    EXPECT_NE(pages.back().find("Lösungsblatt"), std::string::npos);
    EXPECT_EQ(Count(all, "Lösungsblatt"), 1u);
    // The (^|\s) prefix keeps "1 +b" from matching inside "11 b". The spaces between number and
    // answer vary with the layout.
    for (const char* entry : {"1 +b", "2 +c", "5 +Alles richtig", "8 +Schwarzer Peter", "10 +a"})
        EXPECT_TRUE(std::regex_search(pages.back(), std::regex(std::string("(^|\\s)") + entry)))
            << entry;
}

TEST(CliPdfTest, LabelsFollowTheLanguage) {
    TempDir dir;
    Locale english("en_GB.UTF-8");
    const std::string pdf = dir / "english.pdf";
    ASSERT_EQ(
        RunCli(dir, {"pdf", SourcePath("samples/beispiel.qfd"), pdf, "--answer-key"}).exitCode, 0);
    // The labels switch to English, but the stored comment text "Erdkunde" is printed unchanged.
    const std::string all = Joined(Pages(pdf));
    for (const char* label : {"Question 1", "Difficulty: easy", "Correct answer: All correct",
                              "Comment: Erdkunde", "Page 1 of", "Answer key"})
        EXPECT_NE(all.find(label), std::string::npos) << label;
    EXPECT_EQ(all.find("Seite"), std::string::npos);
}

TEST(CliPdfTest, FailuresWriteNothing) {
    TempDir dir;
    const std::string pdf = dir / "out.pdf";
    // A missing input exits with 1 and names the full path.
    Result r = RunCli(dir, {"pdf", dir / "fehlt.qfd", pdf});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "borvan-cli: " + (dir / "fehlt.qfd") + ": Datei nicht gefunden\n");
    WriteBytes(pdf, "old");
    // A missing output, the unknown "--solutions" and an extra argument all exit with 2 and show
    // the pdf usage line.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"pdf", SourcePath("samples/beispiel.qfd")},
          {"pdf", SourcePath("samples/beispiel.qfd"), pdf, "--solutions"},
          {"pdf", SourcePath("samples/beispiel.qfd"), pdf, "extra"}}) {
        r = RunCli(dir, args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.err.find("borvan-cli pdf EINGABE AUSGABE.pdf"), std::string::npos);
    }
    // The pre-existing output keeps its contents, and no other file appears in the folder.
    EXPECT_EQ(ReadBytes(pdf), "old");
    EXPECT_EQ(TempDir::EntriesOf(dir.path()), std::vector<std::string>{"out.pdf"});
}

// A borvan-cli without its pdf program beside it says so and writes nothing.
TEST(CliPdfTest, WithoutItsProgramSaysSo) {
    TempDir dir;
    const std::string alone = dir / "borvan-cli";
    // A copy of the program alone in the temporary folder has no borvan-cli-pdf beside it.
    std::filesystem::copy_file(BORVAN_CLI, alone);
    const std::string pdf = dir / "out.pdf";
    const Result r = RunProgram(alone, dir, {"pdf", SourcePath("samples/beispiel.qfd"), pdf});
    EXPECT_EQ(r.exitCode, 1);
    // rfind with position 0 checks that stderr starts with the program prefix.
    EXPECT_EQ(r.err.rfind("borvan-cli: ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find("borvan-cli-pdf: Programm für PDF-Dateien nicht gefunden"),
              std::string::npos)
        << r.err;
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

}  // namespace
