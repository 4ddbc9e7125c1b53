/*
 * Tests the borvan-cli program end to end: each test writes question files through TMireloFile,
 * runs the program with RunCli and checks its exit code, standard output and standard error. Exit
 * code 0 means success, 1 a failure with a German message naming the file, 2 a wrong call with
 * usage text, and 3 a find that matched nothing. Dump output is compared with a tree built by the
 * JSON library from what Open reads, and conversions with the bytes SaveAs writes for the same
 * input, so the library is the reference the program must match.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "../questions/TestFiles.h"
#include "CliRunner.h"
#include "questions/Formats.h"
#include "questions/Mircls.h"
#include "tools/DumpCommand.h"

namespace {

TMireloFile TwoQuestions() {
    TMireloFile file;
    // Title, author and the record edited after the first Append hold non-ASCII bytes, so
    // conversions and dumps must carry code-page text through.
    file.Title = "Fl\x81sse";
    file.AuthorInfo = "J\x94rg";
    file.Append();
    file.WorkRecord.RightAnswer = 'b';
    file.WorkRecord.Level = 'C';
    file.WorkRecord.Line1 = "Wo flie\xE1t der Rhein?";
    file.WorkRecord.Comment = "Erdkunde";
    file.WorkRecord.AnswerA = "K\x94ln";
    file.Append();
    file.First();
    return file;
}

TEST(CliTest, DumpPrintsTheWholeFileAsJson) {
    TempDir dir;
    const Result r = RunCli(dir, {"dump", SourcePath("samples/beispiel.qfd")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const auto doc = nlohmann::json::parse(r.out);
    EXPECT_EQ(doc["title"], "Quer durch Deutschland");
    EXPECT_EQ(doc["authorInfo"], "Jörg Müller, Lübeck");
    ASSERT_EQ(doc["records"].size(), 10u);
    const auto& first = doc["records"][0];
    EXPECT_EQ(first["rightAnswer"], "b");
    EXPECT_EQ(first["level"], "A");
    EXPECT_EQ(first["lines"][0], "Welcher Fluss fließt durch Köln?");
    EXPECT_EQ(first["lines"].size(), 3u);
    EXPECT_EQ(first["answers"].size(), 5u);
    EXPECT_EQ(first["answers"][1], "der Rhein");
    // Sorting both lists compares the set of top-level keys while ignoring their order: a key
    // added or dropped fails the test, a reordering does not.
    const std::vector<std::string> keys = {"title", "authorInfo", "copyrightInfo", "extraText",
                                           "records"};
    std::vector<std::string> seen;
    for (auto it = doc.begin(); it != doc.end(); ++it) seen.push_back(it.key());
    std::sort(seen.begin(), seen.end());
    std::vector<std::string> sortedKeys = keys;
    std::sort(sortedKeys.begin(), sortedKeys.end());
    EXPECT_EQ(seen, sortedKeys);
}

// All 256 byte values, control bytes included, spread over the question lines of a RAF
// file (the one format that can hold line-end bytes), come out as their code points.
TEST(CliTest, DumpKeepsEveryByteAsItsCodePoint) {
    TempDir dir;
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    TMireloFile file;
    // Each record takes 150 bytes as three 50-byte lines: the first gets bytes 0 to 149, the
    // second 150 to 199, 200 to 249 and the last six, 250 to 255; std::min keeps every substr
    // start within the string.
    for (std::size_t at = 0; at < all.size(); at += 150) {
        file.Append();
        file.WorkRecord.Line1 = all.substr(at, 50);
        file.WorkRecord.Line2 = all.substr(std::min(all.size(), at + 50), 50);
        file.WorkRecord.Line3 = all.substr(std::min(all.size(), at + 100), 50);
    }
    file.SaveAs(dir / "mir-alle.raf", SaveDosRafKind);
    const Result r = RunCli(dir, {"dump", dir / "mir-alle.raf"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto doc = nlohmann::json::parse(r.out);
    std::string back;
    for (const auto& record : doc["records"])
        for (const auto& line : record["lines"]) back += Utf8ToCp437(line.get<std::string>());
    EXPECT_EQ(back, all);
}

// The dump's content as a JSON library's tree, from the file read by Open: the reference
// for the streaming dump.
nlohmann::ordered_json ReferenceDump(const TMireloFile& file) {
    // Runs every text field through Cp437ToUtf8, the conversion the dump is expected to match.
    auto text = [](std::string_view dos) { return Cp437ToUtf8(dos); };
    // ordered_json keeps keys in insertion order, so dump(2) gives the key order the streaming
    // dump must also use.
    nlohmann::ordered_json doc;
    doc["title"] = text(file.Title);
    doc["authorInfo"] = text(file.AuthorInfo);
    doc["copyrightInfo"] = text(file.CopyrightInfo);
    doc["extraText"] = text(file.ExtraText);
    doc["records"] = nlohmann::ordered_json::array();
    for (const TQuestionRecord& r : file.Records) {
        nlohmann::ordered_json record;
        // RightAnswer and Level are single bytes; a one-byte view lets them go through the same
        // conversion as the string fields.
        record["rightAnswer"] = text(std::string_view(&r.RightAnswer, 1));
        record["level"] = text(std::string_view(&r.Level, 1));
        record["comment"] = text(r.Comment);
        record["lines"] = {text(r.Line1), text(r.Line2), text(r.Line3)};
        record["answers"] = {text(r.AnswerA), text(r.AnswerB), text(r.AnswerC), text(r.AnswerD),
                             text(r.AnswerE)};
        doc["records"].push_back(std::move(record));
    }
    return doc;
}

std::string RandomBytes(std::mt19937& random, std::size_t size) {
    std::string bytes(size, '\0');
    // Keeps only the low eight bits of each draw, so every byte value from 0 to 255 can appear,
    // NUL included.
    for (char& c : bytes) c = static_cast<char>(random() & 0xFF);
    return bytes;
}

// Random files of every byte value in every field, in both formats, and RAF files of
// pure noise: the dump parses to the reference's content and has the bytes the library
// writes for it.
TEST(CliTest, DumpMatchesTheJsonLibraryOnRandomFiles) {
    TempDir dir;
    // A fixed seed gives the same 40 rounds on every run, so a failure names a round that can be
    // replayed.
    std::mt19937 random(20261213);
    for (int round = 0; round < 40; ++round) {
        TMireloFile file;
        // Field lengths start at zero: title and extra text up to 39 bytes, author up to 199,
        // question lines up to 50, comment up to 35 and answers up to 34.
        file.Title = RandomBytes(random, random() % 40);
        file.AuthorInfo = RandomBytes(random, random() % 200);
        file.ExtraText = RandomBytes(random, random() % 40);
        // From 1 to 30 records per round.
        const int count = 1 + static_cast<int>(random() % 30);
        for (int i = 0; i < count; ++i) {
            file.Append();
            TQuestionRecord& r = file.WorkRecord;
            r.RightAnswer = static_cast<char>(random());
            r.Level = static_cast<char>(random());
            for (auto* text : {&r.Line1, &r.Line2, &r.Line3})
                *text = RandomBytes(random, random() % 51);
            r.Comment = RandomBytes(random, random() % 36);
            for (auto* text : {&r.AnswerA, &r.AnswerB, &r.AnswerC, &r.AnswerD, &r.AnswerE})
                *text = RandomBytes(random, random() % 35);
        }
        file.SaveAs(dir / "f.qfd", SaveQuestionTextKind);
        file.SaveAs(dir / "f.raf", SaveDosRafKind);
        // The noise file is 2 to 21 whole RAF records plus 0 to RafRecordSize - 1 extra bytes, so
        // it often ends in a partial record.
        WriteBytes(dir / "noise.raf", RandomBytes(random, RafRecordSize * (2 + random() % 20) +
                                                              random() % RafRecordSize));
        for (const char* name : {"f.qfd", "f.raf", "noise.raf"}) {
            TMireloFile read;
            // The reference comes from Open reading the same file, so on noise the test checks
            // agreement with Open, not any fixed content.
            read.Open(dir / name);
            std::ostringstream out;
            DumpQuestionFile(dir / name, out);
            const nlohmann::ordered_json expected = ReferenceDump(read);
            // The parsed content is compared first, which gives a readable failure; then the exact
            // bytes, that is, two-space indentation and one closing newline.
            ASSERT_EQ(nlohmann::ordered_json::parse(out.str()), expected) << name << " " << round;
            ASSERT_EQ(out.str(), expected.dump(2) + "\n") << name << " " << round;
        }
    }
}

// One target of the conversion test: the --to value, the output name and the SaveAs kind whose
// bytes the output must equal. The RAF names carry the mir- prefix the program demands, once with
// a capital M, which must still be accepted.
struct ConvertCase {
    const char* to;
    const char* output;
    std::uint8_t kind;
};

// Each conversion writes what SaveAs writes, from every input format.
TEST(CliTest, ConvertWritesWhatSaveAsWrites) {
    TempDir dir;
    const TMireloFile source = TwoQuestions();
    source.SaveQuestionText(dir / "quelle.qfd");
    source.SaveDosRaf(dir / "quelle.raf");
    const ConvertCase cases[] = {
        {"qfd", "ziel.qfd", SaveQuestionTextKind},
        {"dos-raf", "mir-ziel.raf", SaveDosRafKind},
        {"win-raf", "Mir-Ziel.raf", SaveWinRafKind},
    };
    for (const char* input : {"quelle.qfd", "quelle.raf"}) {
        for (const auto& c : cases) {
            const Result r = RunCli(dir, {"convert", dir / input, dir / c.output, "--to", c.to});
            ASSERT_EQ(r.exitCode, 0) << r.err;
            TMireloFile expected;
            // The expected file comes from opening the same input and saving it with SaveAs, so
            // any difference lies in the program's output, not in the input.
            expected.Open(dir / input);
            expected.SaveAs(dir / "erwartet", c.kind);
            EXPECT_EQ(ReadBytes(dir / c.output), ReadBytes(dir / "erwartet"))
                << input << " -> " << c.to;
        }
    }
    // The option may also stand first.
    const Result r = RunCli(dir, {"convert", "--to", "qfd", dir / "quelle.raf", dir / "z2.qfd"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // From the RAF input the result equals the question text built from the source itself, so the
    // RAF round trip keeps the content.
    EXPECT_EQ(ReadBytes(dir / "z2.qfd"), BuildQuestionText(source));
}

TEST(CliTest, RafOutputNeedsThePrefixLikeTheEditorsExport) {
    TempDir dir;
    TwoQuestions().SaveQuestionText(dir / "quelle.qfd");
    ::mkdir((dir / "MIR-Spiele").c_str(), 0755);
    for (const char* to : {"dos-raf", "win-raf"}) {
        const Result refused =
            RunCli(dir, {"convert", dir / "quelle.qfd", dir / "fragen.raf", "--to", to});
        // A refused export exits 1 with the bare message, without the "borvan-cli: FILE: " prefix
        // used for read and write failures.
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_EQ(refused.err,
                  "Der Export wurde abgebrochen:\nMirelo-RAF-Dateien müssen die Vorsilbe "
                  "\"mir-\"\nim Dateinamen haben!\n");
        EXPECT_FALSE(Exists(dir / "fragen.raf"));

        const Result inFolder =
            RunCli(dir, {"convert", dir / "quelle.qfd", dir / "MIR-Spiele/fragen.raf", "--to", to});
        EXPECT_EQ(inFolder.exitCode, 0) << inFolder.err;
        EXPECT_TRUE(Exists(dir / "MIR-Spiele/fragen.raf"));
    }
}

TEST(CliTest, FailuresNameTheFileWithTheGermanMessageAndExit1) {
    TempDir dir;
    // Each input fails in its own way: a count line that is not a number, 100 bytes that are too
    // short for a RAF file, a NUL inside the count line, an empty file, only carriage returns, a
    // folder and a named pipe with question-file names.
    WriteBytes(dir / "kaputt.qfd", "Titel\r\n:zwei\r\n");
    WriteBytes(dir / "kurz.raf", std::string(100, 'x'));
    // The explicit length of 22 keeps the NUL and the CRLF after it, which the literal read as a C
    // string would lose.
    WriteBytes(dir / "nul.qfd", std::string("T- MIRELO-Datei\r\n:1\0\r\n", 22));
    WriteBytes(dir / "leer.qfd", "");
    WriteBytes(dir / "cr.qfd", "\r\r\r");
    // A valid file, used as the source where only writing the target fails.
    WriteBytes(dir / "fragen.qfd", BuildQuestionText(TwoQuestions()));
    ::mkdir((dir / "ordner.qfd").c_str(), 0755);
    ::mkfifo((dir / "rohr.qfd").c_str(), 0644);
    // More records than a question file holds, refused by its size alone (a sparse file).
    {
        // ftruncate sets the size to 10002 records without writing data, so the size alone must
        // cause the refusal.
        const int fd = ::open((dir / "lang.raf").c_str(), O_WRONLY | O_CREAT, 0644);
        ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(RafRecordSize) * 10002), 0);
        ::close(fd);
    }
    struct Case {
        std::vector<std::string> args;
        std::string file;     // named in the message
        std::string message;  // after "borvan-cli: FILE: "
    };
    const Case cases[] = {
        {{"dump", dir / "fehlt.qfd"}, "fehlt.qfd", "Datei nicht gefunden"},
        {{"dump", dir / "kein/ordner.qfd"},
         "kein/ordner.qfd",
         "Ungültiger Dateiname (Ordner nicht gefunden)"},
        {{"dump", dir / "kaputt.qfd"},
         "kaputt.qfd",
         "'zwei' ist kein gültiger Integerwert (ist keine Fragedatei)"},
        {{"dump", dir / "kurz.raf"},
         "kurz.raf",
         "Versuch hinter dem Dateiende zu lesen (ist zu kurz für eine RAF-Datei)"},
        {{"convert", dir / "fehlt.qfd", dir / "x.qfd", "--to", "qfd"},
         "fehlt.qfd",
         "Datei nicht gefunden"},
        {{"convert", dir / "kaputt.qfd", dir / "x.qfd", "--to", "qfd"},
         "kaputt.qfd",
         "'zwei' ist kein gültiger Integerwert (ist keine Fragedatei)"},
        // A NUL in the count line must not cut the message.
        {{"dump", dir / "nul.qfd"},
         "nul.qfd",
         "'1?' ist kein gültiger Integerwert (ist keine Fragedatei)"},
        {{"find", dir / "leer.qfd", "x"},
         "leer.qfd",
         "'' ist kein gültiger Integerwert (ist leer)"},
        {{"check", dir / "cr.qfd"},
         "cr.qfd",
         "'' ist kein gültiger Integerwert (ist keine Fragedatei)"},
        {{"dump", dir / "ordner.qfd"}, "ordner.qfd", "Dateizugriff verweigert (ist ein Ordner)"},
        {{"find", dir / "rohr.qfd", "x"},
         "rohr.qfd",
         "Dateizugriff verweigert (ist keine gewöhnliche Datei)"},
        {{"dump", dir / "lang.raf"},
         "lang.raf",
         std::string(TooManyRecordsToReadMessage) + " (ist zu lang für eine RAF-Datei)"},
        // The file written is named when writing fails.
        {{"convert", dir / "fragen.qfd", dir / "ordner.qfd", "--to", "qfd"},
         "ordner.qfd",
         "Dateizugriff verweigert (ist ein Ordner)"},
        {{"convert", dir / "fragen.qfd", dir / "fehlt/x.qfd", "--to", "qfd"},
         "fehlt/x.qfd",
         "Ungültiger Dateiname (Ordner nicht gefunden)"},
    };
    for (const Case& c : cases) {
        const Result r = RunCli(dir, c.args);
        EXPECT_EQ(r.exitCode, 1) << c.args[1];
        // Every failure prints the path as it was passed on the command line, so the expected text
        // joins dir with the relative name; standard output stays empty.
        EXPECT_EQ(r.err, "borvan-cli: " + dir / c.file + ": " + c.message + "\n");
        EXPECT_EQ(r.out, "");
    }
    // None of the failed conversions leaves an output file behind.
    EXPECT_FALSE(Exists(dir / "x.qfd"));
}

TEST(CliTest, WrongUsageExits2WithUsageText) {
    TempDir dir;
    // Each call is wrong in its own way: no arguments, an unknown command, too few or too many
    // files, an unknown extension or format, a separator refused for its output or value, a merge
    // without inputs, or --to without a value or given twice.
    const std::vector<std::string> cases[] = {
        {},
        {"zeige", "a.qfd"},
        {"dump"},
        {"dump", "a.qfd", "b.qfd"},
        {"convert", "a.qfd", "b.unbekannt"},
        {"convert", "a.qfd", "b.qfd", "--to", "pdf"},
        {"convert", "a.qfd", "b.qfd", "--from", "pdf"},
        {"convert", "a.qfd", "b.qfd", "--separator", ";"},
        {"convert", "a.qfd", "b.csv", "--separator", "|"},
        {"merge", "out.qfd"},
        {"convert", "a.qfd", "--to", "qfd"},
        {"convert", "a.qfd", "b.qfd", "c.qfd", "--to", "qfd"},
        {"convert", "a.qfd", "b.qfd", "--to"},
        {"convert", "a.qfd", "b.qfd", "--to", "qfd", "--to", "qfd"},
    };
    for (const auto& args : cases) {
        const Result r = RunCli(dir, args);
        EXPECT_EQ(r.exitCode, 2) << (args.empty() ? "" : args[0]);
        // Only the start of the usage text is checked, so its wording can change below that.
        EXPECT_NE(r.err.find("Aufruf: borvan-cli"), std::string::npos);
        EXPECT_EQ(r.out, "");
    }
}

TEST(CliTest, HelpExplainsCommandsAndExitCodes) {
    TempDir dir;
    // Help goes to standard output with exit 0, whereas wrong calls put the usage text on standard
    // error and exit 2.
    const Result r = RunCli(dir, {"--help"});
    EXPECT_EQ(r.exitCode, 0);
    for (const char* word : {"convert", "dump", "find", "--umlauts", "qfd", "dos-raf", "win-raf",
                             "mir-", "JSON", "2 bei"})
        EXPECT_NE(r.out.find(word), std::string::npos) << word;
}

TEST(CliTest, FindPrintsEveryMatchingField) {
    TempDir dir;
    TMireloFile file;
    // Stores the UTF-8 literals in the file's code page, as the records hold them after reading.
    const auto add = [&file](const char* line1, const char* answerA, const char* answerB,
                             const char* comment) {
        file.Append();
        file.WorkRecord.Line1 = Utf8ToCp437(line1);
        file.WorkRecord.AnswerA = Utf8ToCp437(answerA);
        file.WorkRecord.AnswerB = Utf8ToCp437(answerB);
        file.WorkRecord.Comment = Utf8ToCp437(comment);
    };
    add("Welcher Fluss fließt durch Wien?", "die Donau", "der Main", "Donau? Donau!");
    add("Wie groß ist die Größe?", "GROESSE", "Donaueschingen", "");
    add("Was kostet das?", "1 Euro", "2 Euro", "");
    file.First();
    file.SaveAs(dir / "fragen.qfd", SaveQuestionTextKind);
    const std::string name = dir / "fragen.qfd";

    // Each case gives the arguments after the file name, the expected exit code and the exact
    // output: one line per matching field with the record number from 1, the German field label
    // and the field's text, separated by tabs.
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        const char* out;
    };
    // A field is printed once however often it matches, as the comment Donau? Donau! shows.
    // Matching ignores case over all fields by default; --word drops Donaueschingen, --field
    // limits the fields, and --case makes donau miss. With --umlauts, ö also matches oe, so größe
    // finds GROESSE; adding --case, Groesse still finds Größe but not GROESSE. No match exits 3
    // with empty output.
    const Case cases[] = {
        {{"donau"},
         0,
         "1\tAntwort a\tdie Donau\n1\tKommentar\tDonau? Donau!\n2\tAntwort b\tDonaueschingen\n"},
        {{"donau", "--word"}, 0, "1\tAntwort a\tdie Donau\n1\tKommentar\tDonau? Donau!\n"},
        {{"--field", "answers", "DONAU"},
         0,
         "1\tAntwort a\tdie Donau\n2\tAntwort b\tDonaueschingen\n"},
        {{"Donau", "--field=comment"}, 0, "1\tKommentar\tDonau? Donau!\n"},
        {{"donau", "--case"}, 3, ""},
        {{"größe"}, 0, "2\tFrage 1\tWie groß ist die Größe?\n"},
        {{"größe", "--umlauts"}, 0, "2\tFrage 1\tWie groß ist die Größe?\n2\tAntwort a\tGROESSE\n"},
        {{"Groesse", "--umlauts", "--case"}, 0, "2\tFrage 1\tWie groß ist die Größe?\n"},
        {{"Moldau"}, 3, ""},
        // The euro sign has no place in the file's code page: nothing matches, not even "?".
        {{"€"}, 3, ""},
        {{"?"},
         0,
         "1\tFrage 1\tWelcher Fluss fließt durch Wien?\n1\tKommentar\tDonau? Donau!\n"
         "2\tFrage 1\tWie groß ist die Größe?\n3\tFrage 1\tWas kostet das?\n"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"find", name};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Result r = RunCli(dir, args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args[0] << r.err;
        EXPECT_EQ(r.out, c.out) << c.args[0];
        // Standard error stays empty even when nothing matches: exit 3 is a result, not an error.
        EXPECT_EQ(r.err, "");
    }

    // A missing file is an ordinary failure with exit 1 and the path in the message.
    const Result missing = RunCli(dir, {"find", dir / "fehlt.qfd", "Donau"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.err, "borvan-cli: " + dir / "fehlt.qfd" + ": Datei nicht gefunden\n");

    // Wrong find calls: no term, an empty term, an extra argument, --field without a value, an
    // unknown or repeated field, and an unknown option; each must exit 2 with the find command's
    // own usage text.
    const std::vector<std::string> wrong[] = {
        {"find", name},
        {"find", name, ""},
        {"find", name, "Donau", "mehr"},
        {"find", name, "Donau", "--field"},
        {"find", name, "Donau", "--field", "titel"},
        {"find", name, "Donau", "--field", "all", "--field", "comment"},
        {"find", name, "Donau", "--gross"},
    };
    for (const auto& args : wrong) {
        const Result r = RunCli(dir, args);
        EXPECT_EQ(r.exitCode, 2) << args.back();
        EXPECT_NE(r.err.find("borvan-cli find"), std::string::npos);
        EXPECT_EQ(r.out, "");
    }
}

}  // namespace
