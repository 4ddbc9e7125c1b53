#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "questions/Errors.h"
#include "questions/Formats.h"
#include "questions/Mircls.h"

namespace {

// Every line, the last one included, gets its own CR LF, so n lines give exactly n line ends; an
// empty vector gives an empty string.
std::string Crlf(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) out += line + "\r\n";
    return out;
}

// Header lines for a file announcing `count` records.
std::vector<std::string> Header(const std::string& count) {
    return {"Titel- MIRELO-Datei", count, "Autor    : Autorin", "Copyright: (c) 1999", "extra"};
}

// The ten lines of one record in file order: code, three question lines, comment, answers A to E;
// only Line1, the comment and AnswerA carry text.
std::vector<std::string> RecordLines(const std::string& code, const std::string& line1,
                                     const std::string& comment, const std::string& answerA) {
    return {code, line1, "", "", comment, answerA, "", "", "", ""};
}

// Wraps the two-argument ParseQuestionText so that each case starts from an empty file with no
// records.
TMireloFile Parse(const std::string& bytes) {
    TMireloFile file;
    ParseQuestionText(file, bytes);
    return file;
}

// Counts LF bytes, which equals the number of lines whenever every line, the last included, ends
// in LF or CR LF.
int CountLines(const std::string& bytes) {
    int n = 0;
    for (char c : bytes) n += c == '\n';
    return n;
}

// The expected bytes are the five header lines (count as ":0001", empty extra line), then the
// single appended record. That record is "x:a:001", three empty question lines, the comment
// written as "- " and five empty answers, fifteen lines in all. The DOS byte 0x84 is written
// unchanged.
TEST(QuestionTextTest, WritesTheNewFileExampleByteForByte) {
    TempDir dir;
    TMireloFile file;
    file.Title = "Rumpelstilzchens fiese Fragen";
    file.AuthorInfo = "Rotk\x84ppchen und der Wolf";
    file.CopyrightInfo = "";
    file.Append();
    file.SaveAs(dir / "rumpel.qfd", SaveQuestionTextKind);

    const std::string expected =
        "Rumpelstilzchens fiese Fragen- MIRELO-Datei\r\n"
        ":0001\r\n"
        "Autor    : Rotk\x84ppchen und der Wolf\r\n"
        "Copyright: \r\n"
        "\r\n"
        "x:a:001\r\n"
        "\r\n\r\n\r\n"
        "- \r\n"
        "\r\n\r\n\r\n\r\n\r\n";
    EXPECT_EQ(ReadBytes(dir / "rumpel.qfd"), expected);
}

TEST(QuestionTextTest, SavedFileReadsBackUnchanged) {
    TempDir dir;
    TMireloFile file;
    file.Title = std::string(36, 'T');
    file.AuthorInfo = std::string(244, 'a');
    file.CopyrightInfo = "(c) 1998 J\x94rg";
    file.ExtraText = "  extra mit Leerzeichen  ";
    for (int i = 0; i < 3; ++i) file.Append();
    file.Records[0].RightAnswer = 'b';
    file.Records[0].Level = 'C';
    file.Records[0].Line1 = std::string(50, 'L');
    file.Records[0].Line2 = "zweite Zeile ";
    file.Records[0].Comment = std::string(35, 'c');
    file.Records[0].AnswerA = std::string(34, 'A');
    file.Records[0].AnswerE = "f\x81nf";
    file.Records[1].RightAnswer = 'r';  // level stays lower-case 'a'
    file.Records[2].Comment = "- beginnt mit Strich";
    file.First();
    file.SaveAs(dir / "f.qfd", SaveQuestionTextKind);

    TMireloFile back;
    back.Open(dir / "f.qfd");
    ASSERT_EQ(back.Count(), 3);
    ExpectSameContent(back, file);
    // Levels are stored as written; a record left at its default lower-case level reads back as
    // 'a', not 'A'.
    EXPECT_EQ(back.Records[1].Level, 'a');
}

// The writer adds the marker in capitals; the reader removes it in any letter case, so
// the title does not grow by a marker with every save and reopen.
TEST(QuestionTextTest, TitleStaysTheSameOverRepeatedSaves) {
    TempDir dir;
    TMireloFile file;
    file.Title = "Quiz";
    file.Append();
    // Each round saves what the previous round read, so a marker that was not stripped would pile
    // up on the title round after round.
    for (int round = 0; round < 3; ++round) {
        file.SaveAs(dir / "t.qfd", SaveQuestionTextKind);
        TMireloFile next;
        next.Open(dir / "t.qfd");
        EXPECT_EQ(next.Title, "Quiz") << round;
        file = next;
    }
}

struct TitleCase {
    const char* line;
    std::string title;
};

// Only the first marker is removed: in the fourth case the leading marker goes and the trailing
// one stays in the title. A title line without a marker is cut to 36 bytes, ending after "zu ".
TEST(QuestionTextTest, TitleLineLosesTheFirstMarkerAndIsCutTo36) {
    const TitleCase cases[] = {
        {"Quiz- MIRELO-Datei", "Quiz"},
        {"Quiz- Mirelo-Datei", "Quiz"},
        {"Quiz- mirelo-DATEI", "Quiz"},
        {"- MIRELO-DateiQuiz- MIRELO-Datei", "Quiz- MIRELO-Datei"},
        {"Ein Titel ganz ohne Kennung, der zu lang ist", "Ein Titel ganz ohne Kennung, der zu "},
        {"", ""},
    };
    for (const auto& c : cases) {
        // Only the title line differs from the standard header, so any change in Title comes from
        // that line alone.
        std::vector<std::string> lines = Header(":0001");
        lines[0] = c.line;
        EXPECT_EQ(Parse(Crlf(lines)).Title, c.title) << c.line;
    }
}

struct CountCase {
    std::string line;
    int records;
};

// The count is taken from characters two to five whatever the first one is. For example "0012"
// loses its first byte and reads as "012", which is 12. ":$0C" is hexadecimal 12, and negative
// values such as ":-1" or ":-$A" (minus ten) give no records at all.
TEST(QuestionTextTest, CountIsReadFromCharactersTwoToFive) {
    const CountCase cases[] = {
        {":0012", 12}, {":12", 12}, {": 12", 12}, {":0012xyz", 12}, {"0012", 12},
        {":$0C", 12},  {":+3", 3},  {":-1", 0},   {":0000", 0},     {":-$A", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Parse(Crlf(Header(c.line))).Count(), c.records) << c.line;
    }
}

// A count that is not an integer throws EConvertError naming the offending characters in quotes.
// The DOS byte 0x84 shows as ä, and a control byte shows as '?'. A blank alone fails, although ":
// 12" reads as 12 above.
TEST(QuestionTextTest, CountThatIsNoIntegerFailsAfterTheTitle) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "''"},
        {":", "''"},
        {":12a", "'12a'"},
        {":abc", "'abc'"},
        {":$", "'$'"},
        {": ", "' '"},
        {":1 2", "'1 2'"},
        {":\x84", "'ä'"},
        {":-", "'-'"},
        {":0x1F", "'0x1F'"},
        // Control bytes, a NUL among them, show as '?' and the message goes on behind them.
        {std::string(":1\0", 3), "'1?'"},
        {std::string(":\0a\x7F"
                     "b",
                     5),
         "'?a?b'"},
        {":\t1", "'?1'"},
    };
    for (const auto& [line, quoted] : cases) {
        TMireloFile file;
        // FAIL fires only if parsing returns normally; a thrown EConvertError skips it and lands
        // in the catch block.
        try {
            ParseQuestionText(file, Crlf(Header(line)));
            FAIL() << line;
        } catch (const EConvertError& e) {
            EXPECT_EQ(std::string(e.what()), quoted + " ist kein gültiger Integerwert");
        }
        // The title was already taken before the count failed, while the author and the records
        // were never read.
        EXPECT_EQ(file.Title, "Titel");
        EXPECT_TRUE(file.AuthorInfo.empty());
        EXPECT_TRUE(file.Records.empty());
    }
}

TEST(QuestionTextTest, HeaderPrefixesAreRemovedOnlyWhenPresent) {
    std::vector<std::string> lines = Header(":0001");
    lines[2] = "nur der Autor";
    lines[3] = "Copyright: Copyright: doppelt";
    const TMireloFile file = Parse(Crlf(lines));
    EXPECT_EQ(file.AuthorInfo, "nur der Autor");
    EXPECT_EQ(file.CopyrightInfo, "Copyright: doppelt");
    EXPECT_EQ(file.ExtraText, "extra");
}

// Each case is the bytes of one record's ten lines (behind a header announcing one
// record) and what Line1, Comment, AnswerA and AnswerB come out as.
struct LineCase {
    const char* what;
    std::string record;
    std::string line1, comment, answerA, answerB;
};

// The expected values pin down the rules: a lone LF ends a line, a lone CR vanishes, and text
// stops at Ctrl-Z. Cuts are 50 for question lines, 35 for the comment and 34 for answers. Any
// first "- " is removed from the comment, and trailing blanks stay.
TEST(QuestionTextTest, LineRules) {
    const std::string rest = "\r\n\r\n\r\n\r\n";  // AnswerB..AnswerE empty
    const LineCase cases[] = {
        {"LF alone ends a line", "a:A:001\nFrage\n\n\n- K\nAntwort\nB\n\n\n\n", "Frage", "K",
         "Antwort", "B"},
        {"lone CR is dropped", "a:A:001\r\nFr\rage\r\n\r\n\r\n- K\r\nA\r\n" + rest, "Frage", "K",
         "A", ""},
        {"Ctrl-Z ends the line's text", "a:A:001\r\nFra\x1Agweg\r\n\r\n\r\n- K\r\nA\r\n" + rest,
         "Fra", "K", "A", ""},
        {"long question line cut to 50",
         "a:A:001\r\n" + std::string(60, 'q') + "\r\n\r\n\r\n- \r\nA\r\n" + rest,
         std::string(50, 'q'), "", "A", ""},
        {"answer of 40 cut to 34, next answer from next line",
         "a:A:001\r\n\r\n\r\n\r\n- \r\n" + std::string(40, 'x') + "\r\nzwei\r\n\r\n\r\n\r\n", "",
         "", std::string(34, 'x'), "zwei"},
        {"comment without dash taken whole, cut to 35",
         "a:A:001\r\n\r\n\r\n\r\n" + std::string(40, 'k') + "\r\n" + rest + "\r\n", "",
         std::string(35, 'k'), "", ""},
        {"dash and blank alone give empty comment", "a:A:001\r\n\r\n\r\n\r\n- \r\n\r\n" + rest, "",
         "", "", ""},
        {"first dash-blank removed wherever it is",
         "a:A:001\r\n\r\n\r\n\r\nab- cd- e\r\n\r\n" + rest, "", "abcd- e", "", ""},
        {"trailing blanks kept", "a:A:001\r\nF  \r\n\r\n\r\n-  \r\nA \r\n" + rest, "F  ", " ", "A ",
         ""},
    };
    // Each record is put behind a header announcing one record, so exactly one record must come
    // out even when the lines are odd.
    for (const auto& c : cases) {
        const TMireloFile file = Parse(Crlf(Header(":0001")) + c.record);
        ASSERT_EQ(file.Count(), 1) << c.what;
        const TQuestionRecord& r = file.Records[0];
        EXPECT_EQ(r.Line1, c.line1) << c.what;
        EXPECT_EQ(r.Comment, c.comment) << c.what;
        EXPECT_EQ(r.AnswerA, c.answerA) << c.what;
        EXPECT_EQ(r.AnswerB, c.answerB) << c.what;
    }
}

// A Ctrl-Z after the last line changes nothing. The code line "c:C:002" gives the right answer
// from its first character and the level from its third.
TEST(QuestionTextTest, TrailingCtrlZReadsLikeNoCtrlZ) {
    std::vector<std::string> lines = Header(":0002");
    for (auto& l : RecordLines("b:B:001", "eins", "- k1", "A1")) lines.push_back(l);
    for (auto& l : RecordLines("c:C:002", "zwei", "- k2", "A2")) lines.push_back(l);
    const std::string plain = Crlf(lines);
    const TMireloFile a = Parse(plain);
    const TMireloFile b = Parse(plain + "\x1A");
    ASSERT_EQ(a.Count(), 2);
    EXPECT_EQ(a.Records, b.Records);
    EXPECT_EQ(a.Records[1].Line1, "zwei");
    EXPECT_EQ(a.Records[1].RightAnswer, 'c');
    EXPECT_EQ(a.Records[1].Level, 'C');
}

// Three announced with two present makes a third record that is empty apart from its default
// codes, right answer 'x' and level 'a'. A count of one ignores the second record that is present.
TEST(QuestionTextTest, CountDecidesHowManyRecordsAreRead) {
    std::vector<std::string> lines = Header(":0003");
    for (auto& l : RecordLines("b:B:001", "eins", "- k1", "A1")) lines.push_back(l);
    for (auto& l : RecordLines("c:C:002", "zwei", "- k2", "A2")) lines.push_back(l);
    TMireloFile three = Parse(Crlf(lines));
    ASSERT_EQ(three.Count(), 3);
    const TQuestionRecord& last = three.Records[2];
    EXPECT_TRUE(last.Line1.empty() && last.Comment.empty() && last.AnswerA.empty());
    // A code line that is missing or too short gives the codes of a new record.
    EXPECT_EQ(last.RightAnswer, 'x');
    EXPECT_EQ(last.Level, 'a');

    lines[1] = ":0001";
    TMireloFile one = Parse(Crlf(lines));
    ASSERT_EQ(one.Count(), 1);
    EXPECT_EQ(one.Records[0].Line1, "eins");

    std::vector<std::string> shortCode = Header(":0001");
    // The code line "e" is too short for a level, so it gives right answer 'e' and keeps the
    // default level 'a'.
    for (auto& l : RecordLines("e", "", "", "")) shortCode.push_back(l);
    EXPECT_EQ(Parse(Crlf(shortCode)).Records[0].RightAnswer, 'e');
    EXPECT_EQ(Parse(Crlf(shortCode)).Records[0].Level, 'a');
}

// Parsing adds records after those already in the list and leaves Current at the record it pointed
// to.
TEST(QuestionTextTest, ReaderAppendsToTheListItFinds) {
    TMireloFile file;
    file.Append();
    std::vector<std::string> lines = Header(":0001");
    for (auto& l : RecordLines("b:B:001", "eins", "- k", "A")) lines.push_back(l);
    ParseQuestionText(file, Crlf(lines));
    ASSERT_EQ(file.Count(), 2);
    EXPECT_EQ(file.Records[1].Line1, "eins");
    EXPECT_EQ(file.Current, 0);
}

// Record numbers are written with three digits, so record 1000 is written as "000" and no "1000"
// appears anywhere.
TEST(QuestionTextTest, RecordNumbersKeepTheirLastThreeDigits) {
    TMireloFile file;
    for (int i = 0; i < 1234; ++i) file.Append();
    const std::string bytes = BuildQuestionText(file);
    EXPECT_EQ(bytes.find("\r\nx:a:1000"), std::string::npos);
    // Record 1000 (index 999) and 1234 (index 1233) carry 000 and 234.
    const std::size_t perRecord = 7 + 2 + 2 * 3 + 4 + 2 * 5;
    const std::size_t headerSize = std::string(
                                       "- MIRELO-Datei\r\n:1234\r\nAutor    : \r\n"
                                       "Copyright: \r\n\r\n")
                                       .size();
    ASSERT_EQ(bytes.size(), headerSize + 1234 * perRecord);
    // Record 1000 sits at index 999, so its code line starts 999 × 29 bytes after the header.
    EXPECT_EQ(bytes.substr(headerSize + 999 * perRecord, 9), "x:a:000\r\n");
    EXPECT_EQ(bytes.substr(headerSize + 1233 * perRecord, 9), "x:a:234\r\n");
    // Reading still finds all 1234 records, because the count line carries the full count and the
    // cut record numbers do not matter to the reader.
    EXPECT_EQ(Parse(bytes).Count(), 1234);
}

// The format has no escape for line ends, so the writer puts blanks in their place and
// every file keeps 5 + 10 x N lines.
TEST(QuestionTextTest, LineEndBytesInTextsAreWrittenAsBlanks) {
    // Every CR, LF and Ctrl-Z becomes a blank, so "A\r\nB" reads as "A" plus two blanks plus "B".
    // The right answer '\n' reads back as a blank, and the file keeps its 25 lines.
    TMireloFile file;
    file.Title = "Ti\ntel";
    file.AuthorInfo = "A\r\nB";
    file.ExtraText = "\x1A";
    file.Append();
    file.Append();
    file.Records[0].Line1 = "eins\rzwei";
    file.Records[0].Comment = "k\n";
    file.Records[0].AnswerC =
        "\x1A"
        "c";
    file.Records[0].RightAnswer = '\n';
    file.Records[1].Line3 = "drei";
    const std::string bytes = BuildQuestionText(file);
    EXPECT_EQ(CountLines(bytes), 5 + 10 * 2);

    const TMireloFile back = Parse(bytes);
    EXPECT_EQ(back.Title, "Ti tel");
    EXPECT_EQ(back.AuthorInfo, "A  B");
    EXPECT_EQ(back.ExtraText, " ");
    ASSERT_EQ(back.Count(), 2);
    EXPECT_EQ(back.Records[0].Line1, "eins zwei");
    EXPECT_EQ(back.Records[0].Comment, "k ");
    EXPECT_EQ(back.Records[0].AnswerC, " c");
    EXPECT_EQ(back.Records[0].RightAnswer, ' ');
    EXPECT_EQ(back.Records[1].Line3, "drei");
}

// The writer finds such bytes by counting the line bytes of the whole built file, in
// blocks; one far into a large file, and a lone one of each kind, must still be found.
TEST(QuestionTextTest, LineEndBytesFarIntoALargeFileAreFound) {
    // The stray byte is placed in the last record, the middle record and record 2048, one of each
    // kind (CR, LF, Ctrl-Z).
    const struct {
        int record;
        const char* text;
    } cases[] = {{2999, "spaet\rCR"}, {1500, "mitte\nLF"}, {2048, "block\x1A"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        TMireloFile file;
        for (int i = 0; i < 3000; ++i) file.Append();
        file.Records[static_cast<std::size_t>(c.record)].AnswerB = c.text;
        const std::string bytes = BuildQuestionText(file);
        EXPECT_EQ(CountLines(bytes), 5 + 10 * 3000);
        const TMireloFile back = Parse(bytes);
        ASSERT_EQ(back.Count(), 3000);
        std::string expected = c.text;
        for (char& ch : expected)
            if (ch == '\r' || ch == '\n' || ch == '\x1A') ch = ' ';
        EXPECT_EQ(back.Records[static_cast<std::size_t>(c.record)].AnswerB, expected);
        // The last record still reads as empty, which shows that every line after the replaced
        // byte stayed in its place.
        EXPECT_EQ(back.Records[2999].AnswerA, "");
    }
}

TEST(QuestionTextTest, LongHeaderTextsComeBackCutTo244) {
    TMireloFile file;
    file.AuthorInfo = std::string(255, 'a');
    file.CopyrightInfo = std::string(250, 'c');
    file.ExtraText = std::string(255, 'e');
    file.Append();
    const TMireloFile back = Parse(BuildQuestionText(file));
    EXPECT_EQ(back.AuthorInfo, std::string(244, 'a'));
    EXPECT_EQ(back.CopyrightInfo, std::string(244, 'c'));
    EXPECT_EQ(back.ExtraText, std::string(255, 'e'));
}

// The sample file must come out of a load and save with every byte the same, its DOS umlauts
// included.
TEST(QuestionTextTest, SampleFileIsExactlyWhatTheWriterWrites) {
    TempDir dir;
    TMireloFile file;
    file.Open(SourcePath("samples/beispiel.qfd"));
    EXPECT_GE(file.Count(), 10);
    file.SaveAs(dir / "copy.qfd", SaveQuestionTextKind);
    const std::string original = ReadBytes(SourcePath("samples/beispiel.qfd"));
    EXPECT_EQ(ReadBytes(dir / "copy.qfd"), original);
    EXPECT_NE(original.find('\x84'), std::string::npos);  // umlauts in the DOS code page
    EXPECT_NE(original.find('\x94'), std::string::npos);
}

}  // namespace

namespace {

// Collects what the reader hands over, whatever the visitor.
TMireloFile ReadFile(const std::string& path, CountRule rule, QuestionCounts& counts) {
    // RecordAppender adds each record the reader hands over to the file, and the returned counts
    // go to the caller's variable.
    TMireloFile file;
    RecordAppender records(file);
    counts = ReadQuestionText(path, file, records, rule);
    return file;
}

TMireloFile ParseBytes(const std::string& bytes, CountRule rule, QuestionCounts& counts) {
    TMireloFile file;
    RecordAppender records(file);
    counts = ParseQuestionText(file, bytes, records, rule);
    return file;
}

// Compares everything the reader fills in: the four header texts and the whole record list.
void ExpectSameRead(const TMireloFile& a, const TMireloFile& b) {
    EXPECT_EQ(a.Title, b.Title);
    EXPECT_EQ(a.AuthorInfo, b.AuthorInfo);
    EXPECT_EQ(a.CopyrightInfo, b.CopyrightInfo);
    EXPECT_EQ(a.ExtraText, b.ExtraText);
    EXPECT_EQ(a.Records, b.Records);
}

}  // namespace

// The file is read a block at a time; lines that a block's end cuts (CR LF split between two
// blocks, a line longer than a block, Ctrl-Z and lone CRs) read as from the whole bytes.
TEST(QuestionTextTest, ReadingAFileInBlocksGivesWhatTheWholeBytesGive) {
    // A fixed seed makes the same twelve files on every run.
    TempDir dir;
    std::mt19937 random(23);
    const auto randomText = [&random](std::size_t length) {
        // The byte table weights 'a' and includes blanks, DOS umlauts, two CRs, an LF and a
        // Ctrl-Z, so lone CRs and CR LF pairs both occur often.
        static const char kBytes[] = "aaaaaaaaaabcdef  \x84\x94\r\r\n\x1A";
        std::string text;
        for (std::size_t i = 0; i < length; ++i) text += kBytes[random() % (sizeof kBytes - 1)];
        return text;
    };
    std::vector<std::string> files;
    for (int round = 0; round < 12; ++round) {
        // The count differs per round, from ":0200" in round 0 to ":0607" in round 11, so both
        // count rules meet both more and fewer records than announced.
        std::string bytes = Crlf(Header(":0" + std::to_string(200 + round * 37)));
        while (bytes.size() < 300000) {
            const std::size_t kind = random() % 100;
            // Mostly short lines, now and then an empty one, rarely one longer than a block.
            const std::size_t length = kind < 3    ? 70000 + random() % 1000
                                       : kind < 10 ? 0
                                                   : random() % 80;
            bytes += randomText(length) + (random() % 4 == 0 ? "\n" : "\r\n");
        }
        // Dropping the final LF leaves either a trailing CR or no line end, depending on how the
        // last line ended.
        if (round % 3 == 1) bytes.pop_back();  // a last line without its LF
        if (round % 3 == 2) bytes += "\r";     // a lone CR at the very end
        files.push_back(bytes);
    }
    // CR LF split exactly at the first block's end, and a file ending there.
    std::string split = Crlf(Header(":0300"));
    // Padding brings the bytes to 65535, so the CR sits at index 65535 and the LF at 65536. The
    // 65536-byte prefix ends on that CR, and the 65537-byte prefix ends just after the LF.
    split += std::string(65535 - split.size(), 'a') + "\r\n";
    split += Crlf(RecordLines("b:B:001", "eins", "- k", "A"));
    files.push_back(split);
    files.push_back(split.substr(0, 65536));
    files.push_back(split.substr(0, 65537));

    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string path = dir / ("f" + std::to_string(i) + ".qfd");
        WriteBytes(path, files[i]);
        // Both count rules are checked, because they differ in how many records are handed over
        // and in the counts returned.
        for (const CountRule rule : {CountRule::Announced, CountRule::All}) {
            QuestionCounts fromFile, fromBytes;
            const TMireloFile read = ReadFile(path, rule, fromFile);
            const TMireloFile parsed = ParseBytes(files[i], rule, fromBytes);
            SCOPED_TRACE("file " + std::to_string(i));
            ExpectSameRead(read, parsed);
            EXPECT_EQ(fromFile, fromBytes);
        }
    }
}

// The line rules written out plainly, against which the reader's fast ways (line ends found
// many at a time, copies of fixed size) are held: lone CRs dropped, the text ending at a
// Ctrl-Z, cut to max.
std::string LineAsRead(const std::string& raw, std::size_t max) {
    // A lone CR is dropped anywhere, the text stops at the first Ctrl-Z, and at most max bytes are
    // kept. For example, "ab\rc\x1Ad" with max 2 gives "ab".
    std::string text;
    for (const char c : raw) {
        if (c == '\x1A') break;
        if (c != '\r' && text.size() < max) text += c;
    }
    return text;
}

// With its own fixed seed, the test builds 2000 to 5000 records of random lines and compares them
// with the records LineAsRead predicts.
TEST(QuestionTextTest, RandomLinesReadAsThePlainRulesSay) {
    std::mt19937 random(31);
    // Mostly clean lines, sometimes with a lone CR or a Ctrl-Z in them, of every length up
    // to beyond the longest field, so that line ends fall everywhere in a 64-byte stretch.
    const auto rawLine = [&random] {
        static const char kBytes[] = "aaaaeeeinrst  -\x84\x94\xE1Z";
        // One line in eight is up to 119 bytes long and the rest are up to 39, so lines run past
        // the longest field cut.
        std::string raw(random() % 8 == 0 ? random() % 120 : random() % 40, ' ');
        for (char& c : raw) {
            const auto kind = random() % 300;
            // Each byte has a 1 in 300 chance of being a CR and the same chance of being a Ctrl-Z.
            c = kind == 0 ? '\r' : kind == 1 ? '\x1A' : kBytes[random() % (sizeof kBytes - 1)];
        }
        return raw;
    };
    // These are the caps passed to LineAsRead for the ten lines of a record, in file order.
    const std::size_t kMax[10] = {255, 50, 50, 50, 255, 34, 34, 34, 34, 34};
    for (int round = 0; round < 4; ++round) {
        const int count = 2000 + round * 1000;
        std::string bytes = Crlf(Header(":" + std::to_string(count)));
        std::vector<TQuestionRecord> expected;
        for (int q = 0; q < count; ++q) {
            std::string lines[10];
            for (int k = 0; k < 10; ++k) {
                std::string raw = rawLine();
                // Three comment lines in four get a leading "- ", so comments both with and
                // without the dash are read.
                if (k == 4 && random() % 4 != 0) raw = "- " + raw;
                bytes += raw + (random() % 3 == 0 ? "\n" : "\r\n");
                lines[k] = LineAsRead(raw, kMax[k]);
            }
            TQuestionRecord r;
            r.Number = q;
            // These are the defaults a short code line leaves: right answer 'x' without a first
            // character, level 'a' without a third.
            r.RightAnswer = lines[0].size() >= 1 ? lines[0][0] : 'x';
            r.Level = lines[0].size() >= 3 ? lines[0][2] : 'a';
            r.Line1 = lines[1];
            r.Line2 = lines[2];
            r.Line3 = lines[3];
            // Only the first "- " is removed, wherever it stands, matching the comment rule in
            // LineRules.
            const std::size_t dash = lines[4].find("- ");  // the first one, wherever it is
            r.Comment = dash == std::string::npos ? lines[4] : lines[4].erase(dash, 2);
            r.AnswerA = lines[5];
            r.AnswerB = lines[6];
            r.AnswerC = lines[7];
            r.AnswerD = lines[8];
            r.AnswerE = lines[9];
            expected.push_back(r);
        }
        SCOPED_TRACE(round);
        // Both the parse of the bytes and the load from a file must give exactly the predicted
        // records.
        const TMireloFile parsed = Parse(bytes);
        EXPECT_EQ(parsed.Records, expected);
        TempDir dir;
        WriteBytes(dir / "f.qfd", bytes);
        TMireloFile loaded;
        loaded.LoadQuestionText(dir / "f.qfd");
        EXPECT_EQ(loaded.Records, expected);
    }
}

// asAnnounced holds, in order, the announced count, the questions beyond it and the questions
// missing from it.
struct CountsCase {
    const char* what;
    int announced;
    int questions;        // complete questions in the file
    int extraLines;       // lines after them
    bool noFinalLineEnd;  // the last line lacks its CR LF
    QuestionCounts asAnnounced;
    int allRecords;  // records read under CountRule::All
};

// The cases cover the file's tail. Nine lines after the last question make one more question,
// since its tenth line may be missing at the end, but eight do not. Under CountRule::All the
// record count is the announced count or the questions present, whichever is larger.
TEST(QuestionTextTest, CountsTellWhatTheFileHoldsBeyondOrShortOfItsCountLine) {
    const CountsCase cases[] = {
        {"exact", 3, 3, 0, false, {3, 0, 0}, 3},
        {"exact, last line without its end", 3, 3, 0, true, {3, 0, 0}, 3},
        {"more questions", 3, 5, 0, false, {3, 2, 0}, 5},
        {"more, and a cut question after them", 3, 5, 7, false, {3, 2, 0}, 5},
        {"eight lines after the questions make no question", 3, 3, 8, false, {3, 0, 0}, 3},
        {"nine do: the tenth may be empty at the end", 3, 3, 9, false, {3, 1, 0}, 4},
        {"count of nought", 0, 2, 0, false, {0, 2, 0}, 2},
        {"fewer questions", 5, 3, 0, false, {5, 0, 2}, 5},
        {"fewer, the last cut short", 5, 3, 4, false, {5, 0, 2}, 5},
        {"two lines short", 1, 0, 8, false, {1, 0, 1}, 1},
    };
    for (const CountsCase& c : cases) {
        SCOPED_TRACE(c.what);
        char count[8];
        // Formats the count as ":" and four digits, for example ":0003".
        std::snprintf(count, sizeof count, ":%04d", c.announced);
        std::vector<std::string> lines = Header(count);
        for (int q = 0; q < c.questions; ++q)
            for (auto& l : RecordLines("b:B:001", "Frage " + std::to_string(q + 1), "- k", "A"))
                lines.push_back(l);
        for (int l = 0; l < c.extraLines; ++l) lines.push_back("Rest");
        std::string bytes = Crlf(lines);
        // This removes the final CR LF, so the last answer line ends the file without a line end.
        if (c.noFinalLineEnd) bytes.resize(bytes.size() - 2);

        QuestionCounts counts;
        const TMireloFile announced = ParseBytes(bytes, CountRule::Announced, counts);
        EXPECT_EQ(counts, c.asAnnounced);
        EXPECT_EQ(announced.Count(), c.announced);
        const TMireloFile all = ParseBytes(bytes, CountRule::All, counts);
        EXPECT_EQ(all.Count(), c.allRecords);
        // CountRule::All reads the extra questions, so none are left beyond, while missing
        // questions are counted as under the announced rule.
        EXPECT_EQ(counts.beyond, 0);
        EXPECT_EQ(counts.missing, c.asAnnounced.missing);
        for (int q = 0; q < std::min(c.questions, all.Count()); ++q)
            EXPECT_EQ(all.Records[static_cast<std::size_t>(q)].Line1,
                      "Frage " + std::to_string(q + 1));
    }

    // The message names the surplus, or the point where the file ended and how many were
    // announced; it is empty when the counts agree.
    EXPECT_EQ(QuestionCountsText("a.qfd", {3, 2, 0}),
              "„a.qfd“ kündigt 3 Fragen an, enthält aber 5.");
    EXPECT_EQ(QuestionCountsText("a.qfd", {5, 0, 2}),
              "„a.qfd“ endet nach 3 der 5 angekündigten Fragen; die übrigen sind leer angelegt.");
    EXPECT_EQ(QuestionCountsText("a.qfd", {3, 0, 0}), "");
}

// Reading all never takes more questions than a file can hold; the rest are counted.
TEST(QuestionTextTest, ReadingAllStopsAtTheMostRecordsAFileHolds) {
    // With MaxRecords + 2 questions under a count of one, reading all stops at MaxRecords and
    // counts the two it leaves as beyond.
    std::vector<std::string> lines = Header(":0001");
    for (int q = 0; q < MaxRecords + 2; ++q)
        for (auto& l : RecordLines("b:B:001", "", "- ", "A")) lines.push_back(l);
    QuestionCounts counts;
    const TMireloFile all = ParseBytes(Crlf(lines), CountRule::All, counts);
    EXPECT_EQ(all.Count(), MaxRecords);
    EXPECT_EQ(counts, (QuestionCounts{1, 2, 0}));
}
