// Finding a file's format, the files no reader takes, and the limit of a question file.

#include <gtest/gtest.h>

#include "Fixture.h"
#include "interchange/Csv.h"
#include "interchange/Exchange.h"
#include "questions/Formats.h"

namespace {

// Each case pairs a name and bytes with the format DetectFormat must report. In the first eight
// the bytes are only "x", so the extension alone can decide, in any letter case as "a.CSV" and
// "a.Gift" show. The later cases give names such as "fragen", "fragen.dat" or "fragen.txt" that do
// not settle the format, so the bytes each writer builds from MixedFile must decide it.
TEST(ExchangeTest, FindsTheFormatByExtensionOrElseByContent) {
    const TMireloFile file = MixedFile();
    // Collects what BuildExchange could not write; this test only lets the builds fill it and
    // never checks it.
    std::vector<ImportProblem> leftOut;
    const struct {
        std::string name;
        std::string bytes;
        ExchangeFormat format;
    } cases[] = {
        {"a.CSV", "x", ExchangeFormat::Csv},
        {"a.tsv", "x", ExchangeFormat::Csv},
        {"a.xlsx", "x", ExchangeFormat::Xlsx},
        {"a.Gift", "x", ExchangeFormat::Gift},
        {"a.aiken", "x", ExchangeFormat::Aiken},
        {"a.json", "x", ExchangeFormat::Json},
        {"a.raf", "x", ExchangeFormat::DosRaf},
        {"a.qfd", "x", ExchangeFormat::QuestionText},
        {"fragen.txt", BuildQuestionText(file), ExchangeFormat::QuestionText},
        {"fragen", BuildRaf(file, true), ExchangeFormat::DosRaf},
        {"fragen.dat", BuildExchange(file, ExchangeFormat::Xlsx, {}, leftOut),
         ExchangeFormat::Xlsx},
        {"fragen.txt", BuildExchange(file, ExchangeFormat::Gift, {}, leftOut),
         ExchangeFormat::Gift},
        {"fragen.txt", BuildExchange(file, ExchangeFormat::Aiken, {}, leftOut),
         ExchangeFormat::Aiken},
        {"fragen.txt", BuildExchange(file, ExchangeFormat::Json, {}, leftOut),
         ExchangeFormat::Json},
        {"fragen.txt", BuildExchange(file, ExchangeFormat::Csv, {}, leftOut), ExchangeFormat::Csv},
        {"fragen.txt", "\"Question\",\"Right answer\"\n", ExchangeFormat::Csv},
        {"fragen.txt", "::Q1:: Frage {=a ~b}\n", ExchangeFormat::Gift},
    };
    // The message prints the name and at most 20 bytes, so a failing case can be told apart even
    // where several share "fragen.txt".
    for (const auto& c : cases)
        EXPECT_EQ(DetectFormat(c.name, c.bytes), c.format)
            << c.name << " " << c.bytes.substr(0, 20);
}

// A case with a format skips detection and parses as that format directly. The ELF literal is
// split after "\x7F" because a hex escape would otherwise swallow the following "E". The 24-byte
// CSV row is built with an explicit length so its trailing NUL is kept in the string.
TEST(ExchangeTest, EmptyBinaryAndUnknownFilesGetAClearMessage) {
    const struct {
        std::string name;
        std::string bytes;
        std::optional<ExchangeFormat> format;
        const char* message;
    } cases[] = {
        {"a.txt", "", {}, "Die Datei ist leer"},
        {"a.csv", "", {}, "Die Datei ist leer"},
        {"a.txt",
         std::string("\x7F"
                     "ELF\0\0\0",
                     7),
         {},
         "Die Datei ist keine Textdatei"},
        {"a.csv", std::string("Frage;Richtige Antwort\n\0", 24), ExchangeFormat::Csv,
         "Die Datei ist keine Textdatei"},
        {"a.txt",
         "Liebe Kolleginnen,\nanbei die Fragen.\n",
         {},
         "Das Format der Datei ist unbekannt"},
        {"a.xlsx", "kein Zip", {}, "Die Datei ist keine lesbare Excel-Datei"},
        {"a.gift", "// nur ein Kommentar\n", {}, "Die Datei enthält keine Fragen"},
    };
    // Each case must throw EImportError with exactly its message; reaching ADD_FAILURE means the
    // parse succeeded, and the expected message is printed to name the case.
    for (const auto& c : cases) {
        try {
            ParseExchange(c.format ? *c.format : DetectFormat(c.name, c.bytes), c.bytes);
            ADD_FAILURE() << c.message;
        } catch (const EImportError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

// 9999 rows after the header are accepted in full. One more row, even one without a right answer,
// must make the parse throw ELimitError instead of being dropped as a bad row.
TEST(ExchangeTest, MoreThan9999QuestionsAreRefusedWithTheFilesOwnMessage) {
    std::string rows = "Frage;Antwort a;Antwort b;Richtige Antwort\r\n";
    // Each row has question F, answers 1 and 2 and right answer a, ending in CR LF like the
    // header.
    for (int i = 0; i < 9999; ++i) rows += "F;1;2;a\r\n";
    EXPECT_EQ(ParseExchange(ExchangeFormat::Csv, rows).records.size(), 9999u);
    // Bad questions count as well: the file holds them all the same.
    rows += "F;1;2;\r\n";
    try {
        ParseExchange(ExchangeFormat::Csv, rows);
        ADD_FAILURE() << "took 10000 questions";
    } catch (const ELimitError& e) {
        EXPECT_EQ(e.what(), TooManyRecordsToAddMessage);
    }
}

// Every exchange format is written through WriteExchangeFile and read back with ReadExchangeFile,
// which finds the format on its own. A write into a missing folder must throw EInOutError, and
// afterwards the folder must hold only the five files written, so the failed write left nothing
// behind.
TEST(ExchangeTest, WritesEveryFormatThroughTheSavePathAndLeavesNothingOnFailure) {
    TempDir dir;
    const TMireloFile file = MixedFile();
    for (const ExchangeFormat format :
         {ExchangeFormat::Csv, ExchangeFormat::Xlsx, ExchangeFormat::Gift, ExchangeFormat::Aiken,
          ExchangeFormat::Json}) {
        // FormatName gives each format its own file name, so the five formats make five entries in
        // dir.
        const std::string name = dir / ("out." + std::string(FormatName(format)));
        WriteExchangeFile(file, name, format, {});
        const ImportResult back = ReadExchangeFile(name);
        EXPECT_FALSE(back.records.empty()) << name;
    }
    // The folder "fehlt" is never created, so the write cannot reach its target.
    const std::string missing = dir / "fehlt/out.csv";
    EXPECT_THROW(WriteExchangeFile(file, missing, ExchangeFormat::Csv, {}), EInOutError);
    EXPECT_EQ(TempDir::EntriesOf(dir.path()).size(), 5u);
}

}  // namespace
