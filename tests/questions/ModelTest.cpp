/*
 * Tests the record list of TMireloFile: appending, moving, deleting and index errors, plus the
 * choice of reader by file extension in Open and the commit done by SaveAs. Each test edits
 * WorkRecord, the working copy of the current record, and then checks whether a call copied it
 * back into Records[Current] before it moved. The error messages are rebuilt with ListErrorText,
 * so a wrong index shows up in the text being compared.
 */
#include <gtest/gtest.h>

#include <string>

#include "TestFiles.h"
#include "questions/Errors.h"
#include "questions/Formats.h"
#include "questions/Mircls.h"

namespace {

// A file of n records whose Line1 is "Q0", "Q1", ...; record 0 is current.
TMireloFile MakeFile(int n) {
    TMireloFile file;
    // Each Append makes the new record current, so the Line1 assignment edits only the working
    // copy; the next Append, or First after the loop, commits it.
    for (int i = 0; i < n; ++i) {
        file.Append();
        file.WorkRecord.Line1 = std::string("Q").append(std::to_string(i));
    }
    // First on an empty file throws the list error, which is why it is called only when n > 0.
    if (n > 0) file.First();
    return file;
}

// The index is shown exactly as passed, so empty.First reports 0 and empty.Last reports -1.
std::string ListErrorText(long long index) {
    return "Listenindex überschreitet das Maximum (" + std::to_string(index) + ")";
}

// Edits to the working copy of a new, empty file have no record to go to: the first
// record is the default one all the same.
TEST(ModelTest, AppendOnNewFileMakesTheDefaultRecordCurrent) {
    TMireloFile file;
    file.WorkRecord.Line1 = "vor dem ersten Datensatz";
    file.WorkRecord.RightAnswer = 'c';
    file.WorkRecord.Number = 7;
    // With no current record, the edits above have nowhere to be committed and are lost: the new
    // record keeps the defaults Number 0, RightAnswer 'x' and Level 'a'.
    file.Append();
    ASSERT_EQ(file.Count(), 1);
    const TQuestionRecord& r = file.Records[0];
    EXPECT_EQ(r.Number, 0);
    EXPECT_EQ(r.RightAnswer, 'x');
    EXPECT_EQ(r.Level, 'a');
    EXPECT_TRUE(r.Line1.empty() && r.Comment.empty() && r.AnswerE.empty());
    EXPECT_EQ(file.Current, 0);
    EXPECT_EQ(file.WorkRecord, r);
}

TEST(ModelTest, AppendCommitsTheWorkingCopyFirst) {
    TMireloFile file = MakeFile(12);
    // MakeFile leaves record 0 current, so this moves to record 4, and Append then commits
    // "edited" into Records[4] before it adds record 12.
    file.MoveBy(4);
    file.WorkRecord.AnswerA = "edited";
    file.Append();
    EXPECT_EQ(file.Count(), 13);
    EXPECT_EQ(file.Current, 12);
    EXPECT_EQ(file.Records[12].Number, 12);
    EXPECT_EQ(file.Records[4].AnswerA, "edited");
    EXPECT_EQ(file.WorkRecord, file.Records[12]);
}

TEST(ModelTest, PriorAtFirstAndNextAtLastDoNotEvenCommit) {
    TMireloFile file = MakeFile(3);
    file.WorkRecord.Line2 = "uncommitted";
    // At the first record, Prior neither moves nor commits, so Records[0] is unchanged while
    // WorkRecord keeps the edit.
    file.Prior();
    EXPECT_EQ(file.Current, 0);
    EXPECT_TRUE(file.Records[0].Line2.empty());
    EXPECT_EQ(file.WorkRecord.Line2, "uncommitted");

    file.Last();  // commits
    EXPECT_EQ(file.Records[0].Line2, "uncommitted");
    file.WorkRecord.Line2 = "also uncommitted";
    file.Next();
    EXPECT_EQ(file.Current, 2);
    EXPECT_TRUE(file.Records[2].Line2.empty());

    file.Prior();  // commits record 2, then moves
    EXPECT_EQ(file.Records[2].Line2, "also uncommitted");
    EXPECT_EQ(file.Current, 1);
    EXPECT_EQ(file.WorkRecord.Line1, "Q1");
}

struct MoveCase {
    int count;
    int start;
    int delta;
    int expected;
};

TEST(ModelTest, MoveByClampsToTheList) {
    // Each case gives count, start, delta and expected. For {10, 3, 2, 5}, MoveBy(3) from 0 and
    // then MoveBy(2) gives 5. Even the extreme deltas INT32_MIN and INT32_MAX clamp to 0 and 9.
    const MoveCase cases[] = {
        {5, 2, -5, 0}, {10, 0, 1000, 9},      {10, 3, 2, 5},
        {10, 9, 1, 9}, {10, 5, INT32_MIN, 0}, {10, 5, INT32_MAX, 9},
    };
    for (const auto& c : cases) {
        TMireloFile file = MakeFile(c.count);
        file.MoveBy(c.start);
        file.MoveBy(c.delta);
        EXPECT_EQ(file.Current, c.expected) << c.start << "+" << c.delta;
        EXPECT_EQ(file.WorkRecord.Line1, "Q" + std::to_string(c.expected));
    }
}

TEST(ModelTest, MoveByZeroCommitsAndReloads) {
    TMireloFile file = MakeFile(3);
    file.MoveBy(1);
    file.WorkRecord.Comment = "kept";
    // A move of zero still commits the working copy and then reloads it from the stored record.
    file.MoveBy(0);
    EXPECT_EQ(file.Records[1].Comment, "kept");
    EXPECT_EQ(file.WorkRecord, file.Records[1]);
}

TEST(ModelTest, DeleteCurrentKeepsTheLastRemainingRecord) {
    TMireloFile file = MakeFile(1);
    file.WorkRecord.Line3 = "committed";
    // The commit before the delete still happens, but the only record is never removed.
    file.DeleteCurrent();
    ASSERT_EQ(file.Count(), 1);
    EXPECT_EQ(file.Current, 0);
    EXPECT_EQ(file.Records[0].Line3, "committed");
}

TEST(ModelTest, DeleteCurrentMakesTheLastRecordCurrent) {
    TMireloFile file = MakeFile(5);
    file.MoveBy(2);
    // After record 2 of 5 is deleted, Q3 and Q4 shift up, and the last record, 3, becomes current
    // rather than the one that followed.
    file.DeleteCurrent();
    ASSERT_EQ(file.Count(), 4);
    EXPECT_EQ(file.Records[2].Line1, "Q3");
    EXPECT_EQ(file.Records[3].Line1, "Q4");
    EXPECT_EQ(file.Current, 3);
    EXPECT_EQ(file.WorkRecord.Line1, "Q4");
}

TEST(ModelTest, IndexOutsideTheListRaisesTheListError) {
    TMireloFile file = MakeFile(3);
    // -1, 3 and 100 all lie outside 0..2, and the message names the index as given.
    for (int index : {-1, 3, 100}) {
        try {
            file.GetRecord(index);
            FAIL() << index;
        } catch (const EListError& e) {
            EXPECT_EQ(std::string(e.what()), ListErrorText(index));
        }
        EXPECT_THROW(file.PutRecord(index), EListError);
    }

    TMireloFile empty;
    // On an empty list, PutRecord, Commit, Next and Prior do nothing, while First, Last and MoveBy
    // throw.
    EXPECT_NO_THROW(empty.PutRecord(5));  // nothing happens on an empty list
    EXPECT_NO_THROW(empty.Commit());
    EXPECT_NO_THROW(empty.Next());
    EXPECT_NO_THROW(empty.Prior());
    try {
        empty.First();
        FAIL();
    } catch (const EListError& e) {
        EXPECT_EQ(std::string(e.what()), ListErrorText(0));
    }
    try {
        empty.Last();
        FAIL();
    } catch (const EListError& e) {
        EXPECT_EQ(std::string(e.what()), ListErrorText(-1));
    }
    EXPECT_THROW(empty.MoveBy(0), EListError);
}

// The count and the record numbers of every format are four and three digits wide.
TEST(ModelTest, AppendRefusesTheTenThousandthRecord) {
    TMireloFile file = MakeFile(MaxRecords);
    file.WorkRecord.AnswerB = "committed before the refusal";
    try {
        // Append commits the working copy before it checks the limit, so the edit survives the
        // ELimitError while Count and Current stay unchanged.
        file.Append();
        FAIL();
    } catch (const ELimitError& e) {
        EXPECT_EQ(std::string(e.what()), TooManyRecordsToAddMessage);
    }
    EXPECT_EQ(file.Count(), MaxRecords);
    EXPECT_EQ(file.Current, 0);
    EXPECT_EQ(file.Records[0].AnswerB, "committed before the refusal");
}

struct ExtensionCase {
    const char* name;
    const char* extension;
};

TEST(ModelTest, FileExtensionIsTakenAfterTheLastSeparator) {
    const ExtensionCase cases[] = {
        {"fragen.qfd", ".qfd"},       {"FRAGEN.RaF", ".RaF"},   {"a/b.c/fragen", ""},
        {"C:\\spiele.d\\fragen", ""}, {"C:fragen", ""},         {"fragen.", "."},
        {"x.tar.raf", ".raf"},        {"fragen.rafx", ".rafx"}, {"", ""},
        {"/x/.hidden", ".hidden"},
    };
    for (const auto& c : cases) EXPECT_EQ(FileExtension(c.name), c.extension) << c.name;
}

// A valid RAF image: the RAF reader takes it, the question text reader stops at the
// count line (which is no number).
TEST(ModelTest, OpenPicksTheReaderByExtension) {
    TempDir dir;
    TMireloFile source = MakeFile(2);
    source.Title = "RAF-Titel";
    const std::string raf = BuildRaf(source, false);

    // Only a .raf extension, in any letter case, picks the RAF reader. Every other name goes to
    // the question text reader, which throws EConvertError at the count line.
    const std::pair<const char*, bool> cases[] = {
        {"a.raf", true},  {"a.RAF", true},  {"a.Raf", true},      {"a.rafx", false},
        {"a.dat", false}, {"a.qfd", false}, {"a.", false},        {"a", false},
        {"a.txt", false}, {"a.TxT", false}, {"x.raf.d/a", false},
    };
    for (const auto& [name, isRaf] : cases) {
        const std::string path = dir / name;
        ::mkdir((dir / "x.raf.d").c_str(), 0755);
        WriteBytes(path, raf);
        TMireloFile file;
        if (isRaf) {
            file.Open(path);
            EXPECT_EQ(file.Title, "RAF-Titel") << name;
            EXPECT_EQ(file.Count(), 2) << name;
        } else {
            EXPECT_THROW(file.Open(path), EConvertError) << name;
        }
    }
}

TEST(ModelTest, OpenOfAFileWithoutRecordsRaisesTheListError) {
    TempDir dir;
    // A zero or negative count makes Open throw the list error with index 0 after it has read the
    // title, and WorkRecord is left untouched.
    for (const char* count : {":0000", ":-001", ":-1"}) {
        const std::string path = dir / "leer.qfd";
        WriteBytes(path, std::string("Titel\r\n") + count + "\r\nAutor    : A\r\n");
        TMireloFile file;
        file.WorkRecord.Line1 = "before";
        try {
            file.Open(path);
            FAIL() << count;
        } catch (const EListError& e) {
            EXPECT_EQ(std::string(e.what()), ListErrorText(0));
        }
        EXPECT_EQ(file.Title, "Titel");  // the reader got that far
        EXPECT_EQ(file.WorkRecord.Line1, "before");
    }
}

TEST(ModelTest, SaveAsCommitsAndUnknownKindWritesNothing) {
    TempDir dir;
    TMireloFile file = MakeFile(2);
    file.WorkRecord.Line1 = "neu";
    // SaveAs commits the working copy even for kind 3, which it does not write, so the directory
    // stays empty.
    file.SaveAs(dir / "f.qfd", 3);
    EXPECT_EQ(file.Records[0].Line1, "neu");
    EXPECT_TRUE(dir.Entries().empty());

    file.WorkRecord.Line1 = "gespeichert";
    file.SaveAs(dir / "f.qfd", SaveQuestionTextKind);
    TMireloFile back;
    back.Open(dir / "f.qfd");
    EXPECT_EQ(back.Records[0].Line1, "gespeichert");
}

}  // namespace
