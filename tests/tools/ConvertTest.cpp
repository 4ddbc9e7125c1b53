// borvan-cli convert and merge with the exchange formats: exit codes, what is written, and
// what standard error lists.

#include <gtest/gtest.h>

#include <filesystem>

#include "CliRunner.h"
#include "questions/Formats.h"

namespace {

const std::string kSample = SourcePath("samples/beispiel.qfd");

std::string Body(const std::string& questionText) {
    // The question records without the five header lines.
    std::size_t at = 0;
    // Moves past one CRLF per header line; for "T\r\nA\r\nB\r\nC\r\n:3\r\nQ" the body starts at Q.
    // The text must hold at least five CRLFs.
    for (int line = 0; line < 5; ++line) at = questionText.find("\r\n", at) + 2;
    return questionText.substr(at);
}

TEST(ConvertTest, EveryFormatConvertsBackByItsExtension) {
    TempDir dir;
    // Each format is written from the sample and read back by its extension alone, with neither
    // --to nor --from.
    for (const char* format : {"json", "csv", "tsv", "xlsx"}) {
        const std::string out = dir / (std::string("fragen.") + format);
        const Result there = RunCli(dir, {"convert", kSample, out});
        ASSERT_EQ(there.exitCode, 0) << format << there.err;
        const Result back = RunCli(dir, {"convert", out, dir / "zurueck.qfd"});
        ASSERT_EQ(back.exitCode, 0) << format << back.err;
        const std::string original = ReadBytes(kSample);
        // Only JSON gives the whole file back byte for byte; for the other formats just the
        // records must survive, so the header lines are left out of the comparison.
        if (std::string(format) == "json")
            EXPECT_EQ(ReadBytes(dir / "zurueck.qfd"), original);
        else
            EXPECT_EQ(Body(ReadBytes(dir / "zurueck.qfd")), Body(original)) << format;
    }
    // dump's output is JSON that converts back, under any name.
    const Result dump = RunCli(dir, {"dump", kSample});
    WriteBytes(dir / "dump.txt", dump.out);
    EXPECT_EQ(RunCli(dir, {"convert", dir / "dump.txt", dir / "d.qfd", "--from", "json"}).exitCode,
              0);
    EXPECT_EQ(ReadBytes(dir / "d.qfd"), ReadBytes(kSample));
    // Even without --from, the .txt file is read as JSON and gives the sample back.
    EXPECT_EQ(RunCli(dir, {"convert", dir / "dump.txt", dir / "e.qfd"}).exitCode, 0);
    EXPECT_EQ(ReadBytes(dir / "e.qfd"), ReadBytes(kSample));
}

// The workbook format is a module of its own: without it, the other formats still convert
// and a workbook is refused with a message that names it, writing nothing.
TEST(ConvertTest, WorkbookNeedsItsModule) {
    TempDir dir;
    // A copy of the program in the temporary folder runs without the workbook module, so its CSV
    // conversion still works while both workbook directions fail.
    const std::string alone = dir / "borvan-cli";
    std::filesystem::copy_file(BORVAN_CLI, alone);
    EXPECT_EQ(RunProgram(alone, dir, {"convert", kSample, dir / "f.csv"}).exitCode, 0);
    // The full program writes f.xlsx, which the copy is then asked to read.
    ASSERT_EQ(RunCli(dir, {"convert", kSample, dir / "f.xlsx"}).exitCode, 0);
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"convert", kSample, dir / "g.xlsx"},
          {"convert", dir / "f.xlsx", dir / "g.qfd"}}) {
        const Result r = RunProgram(alone, dir, args);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_NE(r.err.find("borvan-cli-workbook.so: Modul für Excel-Arbeitsmappen kann nicht "
                             "geladen werden"),
                  std::string::npos)
            << r.err;
    }
    // Neither the workbook nor the converted file may exist after the refusals.
    EXPECT_FALSE(std::filesystem::exists(dir / "g.xlsx"));
    EXPECT_FALSE(std::filesystem::exists(dir / "g.qfd"));
}

TEST(ConvertTest, SeparatorAndFormatOptions) {
    TempDir dir;
    ASSERT_EQ(RunCli(dir, {"convert", kSample, dir / "a.txt", "--to", "csv", "--separator", "tab"})
                  .exitCode,
              0);
    const std::string tsv = ReadBytes(dir / "a.txt");
    // The first 13 bytes are the UTF-8 byte order mark (3), Nr. (3), a tab, Stufe (5) and a tab.
    EXPECT_EQ(tsv.substr(0, 13), "\xEF\xBB\xBFNr.\tStufe\t");
    ASSERT_EQ(RunCli(dir, {"convert", kSample, dir / "b.csv", "--separator=,"}).exitCode, 0);
    EXPECT_EQ(ReadBytes(dir / "b.csv").substr(0, 13), "\xEF\xBB\xBFNr.,Stufe,");
    // Read back with --from csv and no separator given, the tab-separated file still gives the
    // sample's records.
    ASSERT_EQ(RunCli(dir, {"convert", dir / "a.txt", dir / "c.qfd", "--from", "csv"}).exitCode, 0);
    EXPECT_EQ(Body(ReadBytes(dir / "c.qfd")), Body(ReadBytes(kSample)));
}

TEST(ConvertTest, LeftOutQuestionsAreListedAndExit3) {
    TempDir dir;
    const Result gift = RunCli(dir, {"convert", kSample, dir / "f.gift"});
    // Exit 3 means the file was written but records were left out; each left-out record is listed
    // by its number.
    EXPECT_EQ(gift.exitCode, 3);
    EXPECT_EQ(gift.err,
              "Datensatz 6: „Alles falsch“ lässt sich in GIFT nicht darstellen; die Frage wurde "
              "ausgelassen\n"
              "Datensatz 8: „Schwarzer Peter“ lässt sich in GIFT nicht darstellen; die Frage wurde "
              "ausgelassen\n");
    EXPECT_TRUE(Exists(dir / "f.gift"));
}

TEST(ConvertTest, BadInputWritesNothingUnlessKeepGoing) {
    TempDir dir;
    WriteBytes(dir / "in.csv",
               "Frage;Antwort a;Antwort b;Richtige Antwort\r\n"
               "Gut?;ja;nein;a\r\n"
               "Schlecht?;ja;nein;z\r\n"
               "Auch gut?;ja;nein;b\r\n");
    const Result refused = RunCli(dir, {"convert", dir / "in.csv", dir / "out.qfd"});
    EXPECT_EQ(refused.exitCode, 1);
    // Row 3 is the line holding z, counting the header as row 1; the last line gives the count of
    // faulty questions and names --keep-going.
    EXPECT_EQ(refused.err,
              "Zeile 3, Spalte „Richtige Antwort“: unbekannte richtige Antwort „z“\n"
              "Nichts geschrieben: 1 Frage hat Fehler (--keep-going schreibt die fehlerfreien "
              "Fragen).\n");
    EXPECT_FALSE(Exists(dir / "out.qfd"));

    const Result kept = RunCli(dir, {"convert", dir / "in.csv", dir / "out.qfd", "--keep-going"});
    // With --keep-going the good rows are written and the run exits 3; the summary line about
    // writing nothing is gone.
    EXPECT_EQ(kept.exitCode, 3);
    EXPECT_EQ(kept.err, "Zeile 3, Spalte „Richtige Antwort“: unbekannte richtige Antwort „z“\n");
    TMireloFile file;
    file.Open(dir / "out.qfd");
    ASSERT_EQ(file.Count(), 2);
    // The kept records stay in input order: the fourth CSV row becomes the second record.
    EXPECT_EQ(file.Records[1].Line1, "Auch gut?");

    WriteBytes(dir / "leer.csv", "");
    const Result empty = RunCli(dir, {"convert", dir / "leer.csv", dir / "x.qfd"});
    EXPECT_EQ(empty.exitCode, 1);
    // An empty CSV is a failure naming the file, not an empty set of questions.
    EXPECT_EQ(empty.err, "borvan-cli: " + (dir / "leer.csv") + ": Die Datei ist leer\n");
    const Result missing = RunCli(dir, {"convert", dir / "fehlt.csv", dir / "x.qfd"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.err, "borvan-cli: " + (dir / "fehlt.csv") + ": Datei nicht gefunden\n");
}

TEST(ConvertTest, MergeJoinsInputsInOrderAndListsRepeatedQuestions) {
    TempDir dir;
    ASSERT_EQ(RunCli(dir, {"convert", kSample, dir / "a.csv"}).exitCode, 0);
    WriteBytes(dir / "b.aiken",
               "Neue Frage?\nA) ja\nB) nein\nANSWER: A\n\n"
               "Welcher Fluss fließt durch Köln?\nA) der Rhein\nB) die Elbe\nANSWER: A\n");
    const Result r = RunCli(dir, {"merge", dir / "alle.qfd", kSample, dir / "b.aiken"});
    EXPECT_EQ(r.exitCode, 3);
    // The sample has 10 records, so the two questions of b.aiken become records 11 and 12; the
    // second repeats the sample's first question and is reported with both files named.
    EXPECT_EQ(r.err, "Datensatz 12 (" + (dir / "b.aiken") +
                         "): Dieselbe Frage steht schon in Datensatz 1. (" + kSample + ")\n");
    TMireloFile merged;
    merged.Open(dir / "alle.qfd");
    TMireloFile sample;
    sample.Open(kSample);
    EXPECT_EQ(merged.Title, sample.Title);
    // The repeat is reported but still written, so two records are added; the title comes from the
    // first input.
    ASSERT_EQ(merged.Count(), sample.Count() + 2);
    EXPECT_EQ(merged.Records[10].Line1, "Neue Frage?");

    // Without repeats: 0; a header only where the first input has one.
    const Result clean = RunCli(dir, {"merge", dir / "zwei.json", dir / "b.aiken", dir / "a.csv"});
    EXPECT_EQ(clean.exitCode, 3) << clean.err;  // the Aiken question repeats one of a.csv
    const Result single = RunCli(dir, {"merge", dir / "eins.qfd", dir / "a.csv"});
    EXPECT_EQ(single.exitCode, 0) << single.err;
    EXPECT_EQ(Body(ReadBytes(dir / "eins.qfd")), Body(ReadBytes(kSample)));

    // More than 9999 questions together are refused and nothing is written.
    std::string many = "Frage;Antwort a;Antwort b;Richtige Antwort\r\n";
    // 5000 rows, merged twice from the same file, make 10000 questions, one more than the limit.
    for (int i = 0; i < 5000; ++i) many += "F" + std::to_string(i) + ";1;2;a\r\n";
    WriteBytes(dir / "viele.csv", many);
    const Result full =
        RunCli(dir, {"merge", dir / "voll.qfd", dir / "viele.csv", dir / "viele.csv"});
    EXPECT_EQ(full.exitCode, 1);
    // This message names no file, since the limit applies to all inputs together.
    EXPECT_EQ(full.err, "borvan-cli: " + std::string(TooManyRecordsToAddMessage) + "\n");
    EXPECT_FALSE(Exists(dir / "voll.qfd"));
}

}  // namespace
