/*
 * Checks how TMireloFile writes and reads RAF files. A RAF file is a run of 435-byte records: the
 * first is the header and each later record is one question. Every field is a length byte followed
 * by its text. Put and ExpectedImage build images by hand, which are compared with what SaveAs,
 * SaveDosRaf, SaveWinRaf and BuildRaf write. ParseRaf, LoadRaf and Open read images back, covering
 * record counting from the file length and cutting of over-long length bytes. The Windows variant
 * is checked against the DOS image with DosToAnsiInPlace applied to its text spans.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "TestFiles.h"
#include "questions/Codepage.h"
#include "questions/Errors.h"
#include "questions/Formats.h"
#include "questions/Mircls.h"

namespace {

// Field offsets of a 435-byte record: five fields of 50 characters, then five of 35.
constexpr int kOffset[10] = {0, 51, 102, 153, 204, 255, 291, 327, 363, 399};

// Writes one field as the format stores it: a length byte at the field's offset, then the text.
// Bytes after the text are left as they were, so images built on a zeroed string keep zeros there.
// Nothing here cuts the text to the field's room.
void Put(std::string& image, std::size_t recordStart, int field, const std::string& text) {
    image[recordStart + kOffset[field]] = static_cast<char>(text.size());
    image.replace(recordStart + kOffset[field] + 1, text.size(), text);
}

// The three-question file the byte-for-byte test writes.
TMireloFile ThreeQuestions() {
    TMireloFile file;
    file.Title = "Tiere";
    file.AuthorInfo = "M\x81ller";  // ü
    file.CopyrightInfo = "(c) 1999";
    file.ExtraText =
        "Gr\x81\xE1"
        "e";  // üß
    // Append adds empty records, which the lines below fill through Records. The second record
    // fills Line2, the comment and AnswerE to their full lengths (50, 35 and 34), so the ends of
    // those fields are tested.
    for (int i = 0; i < 3; ++i) file.Append();
    file.Records[0].RightAnswer = 'a';
    file.Records[0].Level = 'A';
    file.Records[0].Line1 =
        "Wer b\x84"
        "ckt?";  // ä
    file.Records[0].Comment = "Haustier";
    file.Records[0].AnswerA = "Hund";
    file.Records[0].AnswerB = "K\x84tzchen";
    file.Records[1].RightAnswer = 'r';
    file.Records[1].Level = 'D';
    file.Records[1].Line2 = std::string(50, 'z');
    file.Records[1].Comment = std::string(35, 'k');
    file.Records[1].AnswerE = std::string(34, 'e');
    file.First();
    return file;  // record 3 keeps the defaults of a new record (x, a)
}

// Builds by hand the bytes the savers must write for ThreeQuestions: four zeroed 435-byte records,
// the header first and then one per question. For each text the Windows variant converts, w picks
// the second argument when windows is true and the first otherwise.
std::string ExpectedImage(bool windows) {
    const auto w = [windows](const std::string& dos, const std::string& ansi) {
        return windows ? ansi : dos;
    };
    std::string image(4 * 435, '\0');
    Put(image, 0, 0, "- MIRELO-Datei");
    Put(image, 0, 1, "Tiere");
    Put(image, 0, 2, "M\x81ller");  // the header's first three texts stay DOS
    Put(image, 0, 3, "(c) 1999");
    // The question count goes into header field 4 as a colon and four digits.
    Put(image, 0, 4, ":0003");
    Put(image, 0, 5,
        w("Gr\x81\xE1"
          "e",
          "Gr\xFC\xDF"
          "e"));
    // Header fields 6 to 9 each hold 34 copies of one filler byte, the same in both variants.
    for (int f = 6; f <= 9; ++f) Put(image, 0, f, std::string(34, '\xFA'));

    // A question's first field is its head: answer code, colon, level code, colon, a space and the
    // three-digit position, here 1.
    Put(image, 435, 0, "a:A: 001");
    Put(image, 435, 1,
        w("Wer b\x84"
          "ckt?",
          "Wer b\xE4"
          "ckt?"));
    // The comment field starts with a dash before the text, so an empty comment is written as a
    // lone dash, as the third record shows.
    Put(image, 435, 4, "-Haustier");
    Put(image, 435, 5, "Hund");
    Put(image, 435, 6, w("K\x84tzchen", "K\xE4tzchen"));
    // Empty fields get a length byte of zero. The image is zeroed already, so these calls only
    // spell out the layout.
    for (int f : {2, 3, 7, 8, 9}) Put(image, 435, f, "");

    Put(image, 870, 0, "r:D: 002");
    Put(image, 870, 2, std::string(50, 'z'));
    Put(image, 870, 4, "-" + std::string(35, 'k'));
    Put(image, 870, 9, std::string(34, 'e'));
    for (int f : {1, 3, 5, 6, 7, 8}) Put(image, 870, f, "");

    // The third record was never filled, so its head carries a new record's codes: answer x, level
    // a.
    Put(image, 1305, 0, "x:a: 003");
    Put(image, 1305, 4, "-");
    for (int f : {1, 2, 3, 5, 6, 7, 8, 9}) Put(image, 1305, f, "");
    return image;
}

// Saves one file through SaveAs in both kinds and compares every byte with the hand-built images.
// It then checks the count field (length byte 5) and the first question's head (length byte 8)
// directly in the raw bytes.
TEST(RafTest, ThreeQuestionsByteForByteInBothVariants) {
    TempDir dir;
    TMireloFile file = ThreeQuestions();
    file.SaveAs(dir / "mir-dos.raf", SaveDosRafKind);
    file.SaveAs(dir / "mir-win.raf", SaveWinRafKind);
    const std::string dos = ReadBytes(dir / "mir-dos.raf");
    const std::string win = ReadBytes(dir / "mir-win.raf");
    ASSERT_EQ(dos.size(), 4u * 435);
    EXPECT_EQ(dos, ExpectedImage(false));
    EXPECT_EQ(win, ExpectedImage(true));
    EXPECT_EQ(dos.substr(204, 6), "\x05:0003");
    EXPECT_EQ(dos.substr(435, 9),
              "\x08"
              "a:A: 001");
}

// tests/fixtures/samples holds the exports of the sample file (seeds for the fuzzers, files
// for the desktop's type tests): they must be exactly what exporting it writes today.
TEST(RafTest, FixtureExportsAreTheSampleFilesExports) {
    // Compares fresh exports of the sample file with the checked-in fixtures, so any change in the
    // writer's output makes this fail until the fixtures are written again.
    TempDir dir;
    TMireloFile file;
    file.Open(SourcePath("samples/beispiel.qfd"));
    file.SaveAs(dir / "mir-beispiel-dos.raf", SaveDosRafKind);
    file.SaveAs(dir / "mir-beispiel-win.raf", SaveWinRafKind);
    for (const std::string name : {"mir-beispiel-dos.raf", "mir-beispiel-win.raf"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ReadBytes(dir / name), ReadBytes(SourcePath("tests/fixtures/samples/" + name)));
    }
}

// A DOS RAF keeps the bytes the file holds in memory, so Open gives back the same content. After
// Open, the work record equals the first question.
TEST(RafTest, DosRafReadsBackAsHeld) {
    TempDir dir;
    const TMireloFile file = ThreeQuestions();
    file.SaveDosRaf(dir / "f.raf");
    TMireloFile back;
    back.Open(dir / "f.raf");
    ASSERT_EQ(back.Count(), 3);
    ExpectSameContent(back, file);
    EXPECT_EQ(back.WorkRecord, back.Records[0]);
}

// Open converts nothing back. Texts the Windows variant converted are read in their converted
// bytes, while the author, which was written unconverted, reads as it was.
TEST(RafTest, WindowsRafReadsBackInTheAnsiCodePage) {
    TempDir dir;
    ThreeQuestions().SaveWinRaf(dir / "f.raf");
    TMireloFile back;
    back.Open(dir / "f.raf");
    EXPECT_EQ(back.AuthorInfo, "M\x81ller");
    EXPECT_EQ(back.ExtraText,
              "Gr\xFC\xDF"
              "e");
    EXPECT_EQ(back.Records[0].Line1,
              "Wer b\xE4"
              "ckt?");
    EXPECT_EQ(back.Records[0].AnswerB, "K\xE4tzchen");
}

TEST(RafTest, WritingCutsHeaderTextsToTheirFields) {
    TMireloFile file;
    file.AuthorInfo = std::string(60, 'a');
    file.CopyrightInfo = std::string(255, 'c');
    file.ExtraText = std::string(40, 'e');
    file.Append();
    TMireloFile back;
    ParseRaf(back, BuildRaf(file, false));
    EXPECT_EQ(back.AuthorInfo, std::string(50, 'a'));
    EXPECT_EQ(back.CopyrightInfo, std::string(50, 'c'));
    EXPECT_EQ(back.ExtraText, std::string(35, 'e'));
}

// With 1234 questions the image has 1235 records. The count keeps all four digits, while each head
// keeps only the last three digits of its position, so question 1000 is written as 000.
TEST(RafTest, PositionsKeepTheirLastThreeDigitsAndTheCountFour) {
    TMireloFile file;
    for (int i = 0; i < 1234; ++i) file.Append();
    const std::string image = BuildRaf(file, false);
    ASSERT_EQ(image.size(), 1235u * 435);
    EXPECT_EQ(image.substr(204, 6), "\x05:1234");
    // Question i starts at i * 435 because the header takes record 0.
    EXPECT_EQ(image.substr(999 * 435, 9), "\x08x:a: 999");
    EXPECT_EQ(image.substr(1000 * 435, 9), "\x08x:a: 000");
    EXPECT_EQ(image.substr(1234 * 435, 9), "\x08x:a: 234");
}

// One row of the length test: a file length and the question count LoadRaf must find for it.
struct SizeCase {
    std::size_t size;
    int records;  // -1: fails with code 100
};

TEST(RafTest, RecordsAreCountedFromTheFileLength) {
    TempDir dir;
    const std::string image = BuildRaf(ThreeQuestions(), false);
    // Below one whole record, LoadRaf throws and sets nothing. From 435 bytes on, the count is the
    // number of whole records after the header, so 3 * 435 + 100 bytes gives 2 questions and the
    // partial record is dropped.
    const SizeCase cases[] = {
        {0, -1}, {1, -1}, {434, -1}, {435, 0}, {435 * 3 + 100, 2}, {435 * 4, 3},
    };
    for (const auto& c : cases) {
        // Takes the image's first size bytes, padding with J up to size if the image is shorter.
        std::string bytes = image.substr(0, std::min(c.size, image.size()));
        bytes.resize(c.size, 'J');
        const std::string path = dir / "f.raf";
        WriteBytes(path, bytes);
        TMireloFile file;
        if (c.records < 0) {
            try {
                file.LoadRaf(path);
                FAIL() << c.size;
            } catch (const EInOutError& e) {
                EXPECT_EQ(e.ErrorCode, 100);
                EXPECT_STREQ(e.what(), "Versuch hinter dem Dateiende zu lesen");
            }
            EXPECT_TRUE(file.Title.empty());  // nothing was set
        } else {
            file.LoadRaf(path);
            EXPECT_EQ(file.Title, "Tiere") << c.size;
            EXPECT_EQ(file.Count(), c.records) << c.size;
        }
    }
    // One record only: a header and no question, which Open does not accept.
    WriteBytes(dir / "kopf.raf", image.substr(0, 435));
    TMireloFile file;
    // Open rejects a file without questions with EListError, but only after reading the header, so
    // the title is already set.
    EXPECT_THROW(file.Open(dir / "kopf.raf"), EListError);
    EXPECT_EQ(file.Title, "Tiere");
}

// The reader checks neither the marker nor the count field. Any first record is taken as the
// header, the count comes from the file length, and the title is cut to 36 characters although its
// field holds 50.
TEST(RafTest, ReaderTakesAnyFirstRecordAsHeaderAndCutsTheTitle) {
    std::string image = BuildRaf(ThreeQuestions(), false);
    Put(image, 0, 0, "kein Kennzeichen");
    Put(image, 0, 1, std::string(40, 'T'));
    Put(image, 0, 4, "Unsinn");
    TMireloFile file;
    ParseRaf(file, image);
    EXPECT_EQ(file.Title, std::string(36, 'T'));
    EXPECT_EQ(file.Count(), 3);
}

// The answer and level codes are read from bytes 1 and 3 of each head, whatever the head's length
// byte or position says.
TEST(RafTest, CodesComeFromOffsetsOneAndThreeWhateverTheHeadSays) {
    std::string image = BuildRaf(ThreeQuestions(), false);
    Put(image, 435, 0, "");  // length zero: the bytes behind it still count
    image[436] = 'c';
    image[438] = 'B';
    TMireloFile file;
    ParseRaf(file, image);
    EXPECT_EQ(file.Records[0].RightAnswer, 'c');
    EXPECT_EQ(file.Records[0].Level, 'B');
    // The third question keeps the codes written for it: x and a.
    EXPECT_EQ(file.Records[2].RightAnswer, 'x');
    EXPECT_EQ(file.Records[2].Level, 'a');
}

// On reading, the comment field's first character is dropped as the writer's dash, and at most 35
// characters are kept.
TEST(RafTest, CommentDropsItsDash) {
    std::string image = BuildRaf(ThreeQuestions(), false);
    TMireloFile file;
    ParseRaf(file, image);
    EXPECT_EQ(file.Records[0].Comment, "Haustier");
    EXPECT_EQ(file.Records[1].Comment, std::string(35, 'k'));
    EXPECT_TRUE(file.Records[2].Comment.empty());
    Put(image, 435, 4, "?" + std::string(49, 'm'));  // a foreign file: any first char goes
    TMireloFile other;
    ParseRaf(other, image);
    // The 49 characters after the dropped first one are cut to 35.
    EXPECT_EQ(other.Records[0].Comment, std::string(35, 'm'));
}

// A damaged length byte is cut to its field: no text reaches into the next field.
TEST(RafTest, LengthBytesBeyondTheFieldAreCutToTheField) {
    std::string image(2 * 435, 'Q');
    for (int f = 0; f < 10; ++f) {
        image[kOffset[f]] = '\xFF';
        image[435 + kOffset[f]] = '\xFF';
    }
    TMireloFile file;
    ParseRaf(file, image);
    EXPECT_EQ(file.Title, std::string(36, 'Q'));
    EXPECT_EQ(file.AuthorInfo, std::string(50, 'Q'));
    EXPECT_EQ(file.CopyrightInfo, std::string(50, 'Q'));
    EXPECT_EQ(file.ExtraText, std::string(35, 'Q'));
    ASSERT_EQ(file.Count(), 1);
    const TQuestionRecord& r = file.Records[0];
    EXPECT_EQ(r.Line3, std::string(50, 'Q'));
    EXPECT_EQ(r.Comment, std::string(35, 'Q'));
    EXPECT_EQ(r.AnswerA, std::string(34, 'Q'));
    EXPECT_EQ(r.AnswerE, std::string(34, 'Q'));
}

// Texts of every length a field takes, of any bytes, with the converted letters often.
std::string RandomText(std::mt19937& random, std::size_t capacity) {
    // The length is drawn from 0 to capacity. Two draws in three take a byte from letters, the
    // others take any byte.
    static const std::string letters = "\x84\x94\x81\x8E\x99\x9A\xE1";
    std::string text(random() % (capacity + 1), ' ');
    for (char& c : text)
        c = static_cast<char>(random() % 3 ? letters[random() % letters.size()] : random() % 256);
    return text;
}

// The Windows variant converts texts sixteen bytes at a time; it must give the DOS file's
// bytes with every text converted, and nothing else touched (the record head, the header's
// first texts, the zeros behind each text).
TEST(RafTest, WindowsRafIsTheDosRafWithItsTextsConverted) {
    // A fixed seed keeps the random file the same on every run.
    std::mt19937 random(23);
    TMireloFile file;
    file.ExtraText = RandomText(random, 35);
    for (int i = 0; i < 500; ++i) {
        file.Append();
        TQuestionRecord& r = file.WorkRecord;
        r.RightAnswer = static_cast<char>(random() % 256);
        r.Level = static_cast<char>(random() % 256);
        // Bytes behind each text, as a text cut short leaves them: not to be written.
        const auto set = [&random]<std::size_t N>(ShortString<N>& text) {
            text = std::string(N, 'Z');
            text = RandomText(random, N);
        };
        set(r.Line1);
        set(r.Line2);
        set(r.Line3);
        set(r.Comment);
        set(r.AnswerA);
        set(r.AnswerB);
        set(r.AnswerC);
        set(r.AnswerD);
        set(r.AnswerE);
    }
    file.First();
    std::string expected = BuildRaf(file, false);
    // The expected Windows image is the DOS one with spans converted in place. In the header the
    // span runs from the extra text (field 5) to the record end; in each question it runs from
    // Line1 (field 1) to the end, length bytes and padding included.
    DosToAnsiInPlace(expected.data() + kOffset[5], 435 - kOffset[5]);
    for (std::size_t at = 435; at < expected.size(); at += 435)
        DosToAnsiInPlace(expected.data() + at + kOffset[1], 435 - kOffset[1]);
    // The in-memory builder and the file saver must both produce this image.
    EXPECT_EQ(BuildRaf(file, true), expected);
    TempDir dir;
    file.SaveWinRaf(dir / "f.raf");
    EXPECT_EQ(ReadBytes(dir / "f.raf"), expected);
}

// The reader copies each field's bytes whole and keeps its length: random records, length
// bytes of any value included, read as the fields say, from memory and from a file alike.
TEST(RafTest, RandomRecordsReadAsTheirFieldsSay) {
    // A header and 300 questions of random bytes, length bytes included.
    std::mt19937 random(29);
    const std::size_t count = 300;
    std::string image((count + 1) * 435, '\0');
    for (char& c : image) c = static_cast<char>(random() % 256);
    // Only question records get their length bytes redrawn. Three in four get a value that fits
    // (0–50 for fields 0 to 4, 0–35 for fields 5 to 9); the rest keep a random byte.
    for (std::size_t at = 435; at < image.size(); at += 435)
        for (int f = 0; f < 10; ++f)  // mostly lengths that fit, some that do not
            if (random() % 4 != 0)
                image[at + kOffset[f]] = static_cast<char>(random() % (f < 5 ? 51 : 36));
    // Expected text of field f: the length byte cut to the field's room (50 or 35), minus skip
    // leading characters, then at most keep characters. For example, a comment with length byte 20
    // and skip 1 gives the 19 characters after the dash, and an answer with length 35 keeps 34.
    const auto field = [&image](std::size_t at, int f, std::size_t keep, std::size_t skip = 0) {
        const std::size_t length = std::min<std::size_t>(
            static_cast<unsigned char>(image[at + kOffset[f]]), f < 5 ? 50 : 35);
        return length <= skip
                   ? std::string()
                   : image.substr(at + kOffset[f] + 1 + skip, std::min(length - skip, keep));
    };
    TMireloFile parsed;
    ParseRaf(parsed, image);
    TempDir dir;
    WriteBytes(dir / "f.raf", image);
    TMireloFile loaded;
    loaded.LoadRaf(dir / "f.raf");
    ASSERT_EQ(parsed.Count(), static_cast<int>(count));
    ASSERT_EQ(loaded.Count(), static_cast<int>(count));
    for (std::size_t i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        const std::size_t at = (i + 1) * 435;
        const TQuestionRecord& r = parsed.Records[i];
        // The codes come straight from bytes 1 and 3 of the head, whatever its length byte says.
        EXPECT_EQ(r.RightAnswer, image[at + 1]);
        EXPECT_EQ(r.Level, image[at + 3]);
        EXPECT_EQ(r.Line1, field(at, 1, 50));
        EXPECT_EQ(r.Line2, field(at, 2, 50));
        EXPECT_EQ(r.Line3, field(at, 3, 50));
        EXPECT_EQ(r.Comment, field(at, 4, 35, 1));
        EXPECT_EQ(r.AnswerA, field(at, 5, 34));
        EXPECT_EQ(r.AnswerB, field(at, 6, 34));
        EXPECT_EQ(r.AnswerC, field(at, 7, 34));
        EXPECT_EQ(r.AnswerD, field(at, 8, 34));
        EXPECT_EQ(r.AnswerE, field(at, 9, 34));
        // Reading the same bytes from a file gives the same records as reading them from memory.
        EXPECT_EQ(loaded.Records[i], r);
    }
}

}  // namespace
