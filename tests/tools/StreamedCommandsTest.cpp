/*
 * Checks that the tool's find, check, dump and convert commands print what the same file gives
 * when it is loaded whole in this process. FindLinesOfModel and ExpectCheckOfModel work out the
 * expected output from a TMireloFile opened on the same bytes. RandomQuestionText and QuestionFile
 * build question files, which are written into a TempDir and run through RunCli. The first test
 * covers random, very large, cut and block-splitting files. The second covers count lines that
 * disagree with the questions present: the output must match that of a file whose count fits, plus
 * a warning on standard error and a count-mismatch problem from check.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "../questions/TestFiles.h"
#include "CliRunner.h"
#include "questions/Codepage.h"
#include "questions/FileCheck.h"
#include "questions/Formats.h"
#include "questions/Mircls.h"
#include "questions/Search.h"

namespace {

// find's lines as the loaded file gives them: one per field with a match.
std::string FindLinesOfModel(const TMireloFile& file, const std::string& typed,
                             SearchOptions options) {
    std::string out;
    // The typed UTF-8 text goes through Utf8ToCp437 before searching, and each printed field goes
    // back through Cp437ToUtf8, so both sides of the comparison are in the encoding the records
    // hold.
    const TextSearch search(Utf8ToCp437(typed), options);
    std::optional<std::pair<std::int32_t, RecordField>> last;
    for (const SearchMatch& m : search.FindAll(file.Records)) {
        // Only consecutive matches with the same record and field are dropped. One line per field
        // therefore holds only where FindAll returns a field's matches next to each other. For
        // example, "donau" twice in one record's Line1 prints one line.
        if (last && last->first == m.record && last->second == m.field) continue;
        last = {m.record, m.field};
        // Records are counted from zero here but printed from one, so m.record 0 prints "1". Each
        // line is number, tab, field name, tab, and the field's text in UTF-8.
        out += std::to_string(m.record + 1) + "\t" + std::string(FieldName(m.field)) + "\t" +
               Cp437ToUtf8(FieldText(file.Records[static_cast<std::size_t>(m.record)], m.field)) +
               "\n";
    }
    // Empty when nothing matched, which the test maps to exit code 3.
    return out;
}

// A question file of words that repeat, so that questions and answers match and recur.
std::string RandomQuestionText(std::mt19937& random, int count) {
    // Case and spelling variants of the same words, so the case, whole-word and umlaut options
    // each change which fields match. "?" gives the comment search something to find.
    static const char* const kWords[] = {"Donau", "donau", "M\x81nchen", "Muenchen", "Rhein",
                                         "Fluss", "der",   "die",        "?",        "Stadt"};
    const auto sentence = [&](std::size_t words) {
        std::string text;
        for (std::size_t i = 0; i < words; ++i) {
            // About one separator in five is a double blank, so whitespace inside lines varies.
            if (!text.empty()) text += random() % 5 == 0 ? "  " : " ";
            text += kWords[random() % std::size(kWords)];
        }
        return text;
    };
    TMireloFile file;
    for (int i = 0; i < count; ++i) {
        file.Append();
        TQuestionRecord& r = file.WorkRecord;
        // Both codes come from nine fixed characters, so records carry varied right-answer and
        // level codes for the statistics and the problem checks.
        r.RightAnswer = "abcderfxq"[random() % 9];
        r.Level = "ABCDabcdZ"[random() % 9];
        // random() % 4 gives zero to three words, so lines, answers and comments are often empty.
        r.Line1 = sentence(random() % 4);
        r.Line2 = sentence(random() % 3);
        r.Comment = sentence(random() % 2);
        for (auto* answer : {&r.AnswerA, &r.AnswerB, &r.AnswerC, &r.AnswerD, &r.AnswerE})
            *answer = sentence(random() % 3);
    }
    file.First();
    return BuildQuestionText(file);
}

// check --json as the loaded file gives it, without the file's own problems.
void ExpectCheckOfModel(const nlohmann::json& doc, const TMireloFile& file) {
    // Statistics are recomputed from the loaded records and compared key by key. Each level and
    // right-answer code becomes a one-character JSON key.
    const FileStatistics statistics = CountStatistics(file.Records);
    EXPECT_EQ(doc["records"], statistics.records);
    for (std::size_t i = 0; i < LevelCodes.size(); ++i)
        EXPECT_EQ(doc["levels"][std::string(1, LevelCodes[i])], statistics.levels[i]);
    EXPECT_EQ(doc["levels"]["other"], statistics.otherLevels);
    for (std::size_t i = 0; i < RightAnswerCodes.size(); ++i)
        EXPECT_EQ(doc["rightAnswers"][std::string(1, RightAnswerCodes[i])],
                  statistics.rightAnswers[i]);
    std::vector<nlohmann::json> listed;
    // Record 0 is where the file-level count-mismatch entry sits. Filtering on it leaves only
    // per-record problems, which must match FindProblems in count and in order.
    for (const auto& item : doc["problems"])
        if (item["record"] != 0) listed.push_back(item);
    const std::vector<Problem> problems = FindProblems(file.Records);
    ASSERT_EQ(listed.size(), problems.size());
    for (std::size_t i = 0; i < problems.size(); ++i) {
        EXPECT_EQ(listed[i]["record"], problems[i].record) << i;
        EXPECT_EQ(listed[i]["kind"], ProblemKindName(problems[i].kind)) << i;
        // CheckJson writes null when "other" is not positive, so null is read back as 0 before
        // comparing.
        EXPECT_EQ(listed[i]["other"].is_null() ? 0 : listed[i]["other"].get<int>(),
                  problems[i].other)
            << i;
    }
}

// find and check read record by record; what they print is what the whole file loaded
// gives, on random files, a file of 9999 questions (whose lines cross many block ends),
// a file cut inside its last question, and lines whose CR LF a block's end splits.
TEST(StreamedCommands, FindAndCheckPrintWhatTheLoadedFileGives) {
    TempDir dir;
    // A fixed seed makes every run build the same files, so a failure can be reproduced.
    std::mt19937 random(2312);
    std::vector<std::pair<std::string, std::string>> files;  // name, bytes
    // Six random files of 1 to 1500 questions each (random() % 1500, plus one).
    for (int round = 0; round < 6; ++round)
        files.emplace_back("zufall" + std::to_string(round) + ".qfd",
                           RandomQuestionText(random, 1 + static_cast<int>(random() % 1500)));
    files.emplace_back("gross.qfd", RandomQuestionText(random, MaxRecords));
    {
        const std::string whole = RandomQuestionText(random, 40);
        // The tool and TMireloFile::Open read the same cut bytes, so whatever the loaded file
        // makes of the broken last question is the expectation.
        files.emplace_back("abgeschnitten.qfd", whole.substr(0, whole.size() - 25));
    }
    {
        // Every CR LF between 65000 and 66000 bytes ends a block once: files cut so that
        // each of them in turn meets the first block's end.
        const std::string whole = RandomQuestionText(random, 600);
        int made = 0;
        // Starts at the first CR LF at or after byte 65000 and makes one file per CR LF. It stops
        // past byte 66000 or after eight files.
        for (std::size_t at = whole.find("\r\n", 65000); at < 66000 && made < 8;
             at = whole.find("\r\n", at + 1), ++made) {
            std::string bytes = whole;
            // Inserting 65535 - at bytes shifts that CR to offset 65535 and its LF to 65536. For
            // example, at = 65010 inserts 525 bytes.
            bytes.insert(0, 65535 - at, 'x');  // into the title line, which is cut to 36
            files.emplace_back("grenze" + std::to_string(made) + ".qfd", bytes);
        }
    }

    // Each search pairs the command-line flags with the SearchOptions they are expected to mean,
    // so the model search mirrors the command.
    struct Search {
        std::vector<std::string> args;
        std::string typed;
        SearchOptions options;
    };
    // Default search, case plus whole word, umlauts limited to the answers, and the joined
    // "--field=comment" form.
    const Search searches[] = {
        {{}, "donau", {}},
        {{"--word", "--case"}, "Donau", {.matchCase = true, .wholeWord = true}},
        {{"--umlauts", "--field", "answers"},
         "münchen",
         {.umlauts = true, .scope = SearchScope::Answers}},
        {{"--field=comment"}, "?", {.scope = SearchScope::Comment}},
    };
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        const std::string path = dir / name;
        WriteBytes(path, bytes);
        // Opened in this process from the same bytes; its records are the expectation for every
        // command run on this file.
        TMireloFile file;
        file.Open(path);
        for (const Search& s : searches) {
            std::vector<std::string> args{"find", path, s.typed};
            args.insert(args.end(), s.args.begin(), s.args.end());
            const Result r = RunCli(dir, args);
            const std::string expected = FindLinesOfModel(file, s.typed, s.options);
            // Exit code 3 means no match, 0 at least one.
            EXPECT_EQ(r.exitCode, expected.empty() ? 3 : 0) << s.typed;
            EXPECT_EQ(r.out, expected) << s.typed;
        }
        const Result check = RunCli(dir, {"check", path, "--json"});
        // parse throws if check printed anything other than JSON, which fails the test.
        ExpectCheckOfModel(nlohmann::json::parse(check.out), file);
    }
}

// count is the raw count line, e.g. ":0002", so it can disagree with the number of questions
// appended. Each question carries its number in its own line text, "Frage q".
std::string QuestionFile(const std::string& count, int questions) {
    std::string bytes =
        "Titel- MIRELO-Datei\r\n" + count + "\r\nAutor    : \r\nCopyright: \r\n\r\n";
    for (int q = 1; q <= questions; ++q)
        bytes += "a:A:00" + std::to_string(q) + "\r\nFrage " + std::to_string(q) +
                 "\r\n\r\n\r\n- \r\nja\r\nnein\r\n\r\n\r\n\r\n";
    return bytes;
}

// A count line that differs from the questions in the file: the tool reads by the count as
// before and warns on standard error; check lists it as a problem of the file.
TEST(StreamedCommands, ACountLineThatDiffersIsWarnedAndCheckedAsAFileProblem) {
    TempDir dir;
    // mehr.qfd holds three questions against a count of 2, weniger.qfd three against 4, and
    // zwei.qfd two against 2.
    WriteBytes(dir / "mehr.qfd", QuestionFile(":0002", 3));
    WriteBytes(dir / "weniger.qfd", QuestionFile(":0004", 3));
    WriteBytes(dir / "zwei.qfd", QuestionFile(":0002", 2));
    // The blank fourth question that the reader makes up for weniger.qfd.
    WriteBytes(dir / "vier.qfd",
               QuestionFile(":0004", 3) + "x:a:004\r\n\r\n\r\n\r\n- \r\n\r\n\r\n\r\n\r\n\r\n");
    const std::string more = "„" + dir / "mehr.qfd" + "“ kündigt 2 Fragen an, enthält aber 3.";
    const std::string fewer = "„" + dir / "weniger.qfd" +
                              "“ endet nach 3 der 4 angekündigten Fragen; die übrigen sind leer "
                              "angelegt.";

    struct Case {
        const char* name;
        const char* same;  // the file whose output this one's is
        std::string warning;
    };
    // mehr.qfd must behave like zwei.qfd, since reading by the count stops after two questions.
    // weniger.qfd must behave like vier.qfd, which spells out the blank fourth question.
    const Case cases[] = {{"mehr.qfd", "zwei.qfd", more}, {"weniger.qfd", "vier.qfd", fewer}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::vector<std::string>& command :
             {std::vector<std::string>{"dump"}, {"find", "Frage"}, {"find", "Moldau"}}) {
            std::vector<std::string> args{command[0], dir / c.name};
            std::vector<std::string> same{command[0], dir / c.same};
            // The comma operator appends the search word to both argument lists.
            if (command.size() > 1) args.push_back(command[1]), same.push_back(command[1]);
            const Result r = RunCli(dir, args);
            const Result expected = RunCli(dir, same);
            EXPECT_EQ(r.exitCode, expected.exitCode) << command[0];
            EXPECT_EQ(r.out, expected.out) << command[0];
            // Only the file whose count differs warns; the reference file's standard error must
            // stay empty.
            EXPECT_EQ(r.err, "borvan-cli: Warnung: " + c.warning + "\n");
            EXPECT_EQ(expected.err, "");
        }
        const Result converted =
            RunCli(dir, {"convert", dir / c.name, dir / "neu.qfd", "--to", "qfd"});
        EXPECT_EQ(converted.exitCode, 0);
        EXPECT_EQ(converted.err, "borvan-cli: Warnung: " + c.warning + "\n");
        EXPECT_EQ(RunCli(dir, {"convert", dir / c.same, dir / "wie.qfd", "--to", "qfd"}).exitCode,
                  0);
        // Both conversions must write the same bytes.
        EXPECT_EQ(ReadBytes(dir / "neu.qfd"), ReadBytes(dir / "wie.qfd"));

        const Result text = RunCli(dir, {"check", dir / c.name});
        // check fails with 3 because of the count alone, even where every record is fine.
        EXPECT_EQ(text.exitCode, 3);
        EXPECT_EQ(text.err, "borvan-cli: Warnung: " + c.warning + "\n");
        // The leading "\n" makes sure the problem starts a line of its own.
        EXPECT_NE(text.out.find("\nDatensatz 0: count-mismatch: " + c.warning + "\n"),
                  std::string::npos)
            << text.out;
        EXPECT_EQ(text.out.find("Keine Probleme gefunden."), std::string::npos);
        const Result json = RunCli(dir, {"check", dir / c.name, "--json"});
        EXPECT_EQ(json.exitCode, 3);
        const auto problems = nlohmann::json::parse(json.out)["problems"];
        ASSERT_FALSE(problems.empty());
        // The count mismatch comes first in the list, with null field and other.
        EXPECT_EQ(problems[0], nlohmann::json::parse(R"({"record": 0, "kind": "count-mismatch",
                                                         "field": null, "other": null})"));
    }
    // A count that fits gives exit code 0 and no warning.
    const Result fine = RunCli(dir, {"check", dir / "zwei.qfd"});
    EXPECT_EQ(fine.exitCode, 0);
    EXPECT_EQ(fine.err, "");
}

}  // namespace
