#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "questions/Errors.h"
#include "questions/Formats.h"
#include "questions/Mircls.h"
#include "questions/Operations.h"

namespace {

using Rows = std::vector<std::int32_t>;

// A file of n records whose Line1 is "0", "1", ...; the record at current is current.
TMireloFile MakeFile(int n, int current = 0) {
    TMireloFile file;
    for (int i = 0; i < n; ++i) {
        file.Append();
        file.WorkRecord.Line1 = std::to_string(i);
    }
    file.MoveBy(current - file.Current);
    return file;
}

// The files' order as their Line1 texts, "3 0 1 2".
std::string Order(const TMireloFile& file) {
    std::string order;
    for (const TQuestionRecord& r : file.Records) {
        if (!order.empty()) order += ' ';
        order += r.Line1.str();
    }
    return order;
}

// The file as reordering takes it: every record where NewRows says it goes.
void ExpectNewRowsMatch(const TMireloFile& before, const TMireloFile& after, const Reordering& r) {
    const Rows newRows = NewRows(r, before.Count());
    for (std::size_t row = 0; row < newRows.size(); ++row)
        EXPECT_EQ(after.Records[static_cast<std::size_t>(newRows[row])], before.Records[row]);
}

// Applies the announced block moves one after another to the rows before, as a list model
// does with them, and compares the result with the file.
void ExpectBlockMovesMatch(const TMireloFile& before, const TMireloFile& after,
                           const std::vector<BlockMove>& moves) {
    std::vector<std::string> rows;
    for (const TQuestionRecord& r : before.Records) rows.push_back(r.Line1.str());
    for (const BlockMove& m : moves) {
        if (m.destination < m.first)
            std::rotate(rows.begin() + m.destination, rows.begin() + m.first,
                        rows.begin() + m.last + 1);
        else
            std::rotate(rows.begin() + m.first, rows.begin() + m.last + 1,
                        rows.begin() + m.destination);
    }
    std::vector<std::string> expected;
    for (const TQuestionRecord& r : after.Records) expected.push_back(r.Line1.str());
    EXPECT_EQ(rows, expected);
}

struct MoveCase {
    const char* name;
    int count;
    Rows selected;
    std::string up;    // the order after MoveUp
    std::string down;  // after MoveDown
};

// Runs at an end stay and the others close up to them; selected rows keep their order.
TEST(OperationsTest, MoveUpAndDownKeepTheOrderAndStopAtTheEnds) {
    const MoveCase cases[] = {
        {"one in the middle", 5, {2}, "0 2 1 3 4", "0 1 3 2 4"},
        {"a block", 5, {1, 2}, "1 2 0 3 4", "0 3 1 2 4"},
        {"scattered", 6, {1, 3, 5}, "1 0 3 2 5 4", "0 2 1 4 3 5"},
        {"first and a later one", 5, {0, 3}, "0 1 3 2 4", "1 0 2 4 3"},
        {"closing up to the pinned run", 5, {0, 2}, "0 2 1 3 4", "1 0 3 2 4"},
        {"all", 4, {0, 1, 2, 3}, "0 1 2 3", "0 1 2 3"},
        {"given twice and unsorted", 5, {3, 1, 3}, "1 0 3 2 4", "0 2 1 4 3"},
        {"none", 3, {}, "0 1 2", "0 1 2"},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool up : {true, false}) {
            TMireloFile file = MakeFile(c.count);
            const TMireloFile before = file;
            const Reordering r = up ? MoveUp(file, c.selected) : MoveDown(file, c.selected);
            EXPECT_EQ(Order(file), up ? c.up : c.down);
            ExpectNewRowsMatch(before, file, r);
            ExpectBlockMovesMatch(before, file, AsBlockMoves(r));
            EXPECT_EQ(r.empty(), Order(file) == Order(before));
            ApplyReordering(file, Inverse(r));
            EXPECT_EQ(file.Records, before.Records);
        }
    }
}

TEST(OperationsTest, MoveBeforeGathersTheSelectionAtTheDropPlace) {
    const struct {
        const char* name;
        Rows selected;
        std::int32_t destination;
        std::string order;
        bool blockMoves;  // announced as block moves rather than a new order
    } cases[] = {
        {"a block up", {3, 4}, 1, "0 3 4 1 2 5", true},
        {"a block down", {1, 2}, 5, "0 3 4 1 2 5", true},
        {"to the end", {0}, 6, "1 2 3 4 5 0", true},
        {"to the start", {5}, 0, "5 0 1 2 3 4", true},
        {"onto itself", {2, 3}, 3, "0 1 2 3 4 5", true},
        // 0 and 5 move apart from each other, 2 stays.
        {"scattered around the drop place", {0, 2, 5}, 3, "1 0 2 5 3 4", true},
        {"scattered to the end", {0, 3}, 6, "1 2 4 5 0 3", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TMireloFile file = MakeFile(6);
        const TMireloFile before = file;
        const Reordering r = MoveBefore(file, c.selected, c.destination);
        EXPECT_EQ(Order(file), c.order);
        ExpectNewRowsMatch(before, file, r);
        const std::vector<BlockMove> moves = AsBlockMoves(r);
        EXPECT_EQ(!moves.empty() || r.empty(), c.blockMoves);
        if (!moves.empty()) ExpectBlockMovesMatch(before, file, moves);
        ApplyReordering(file, Inverse(r));
        EXPECT_EQ(file.Records, before.Records);
    }
}

TEST(OperationsTest, ABlockMoveIsAnnouncedAsOne) {
    TMireloFile file = MakeFile(8);
    const Reordering up = MoveUp(file, Rows{4, 5, 6});
    EXPECT_EQ(AsBlockMoves(up), (std::vector<BlockMove>{{4, 6, 3}}));
    EXPECT_EQ(AsBlockMoves(Inverse(up)), (std::vector<BlockMove>{{3, 5, 7}}));
    // Only the records that move are named, so a step of one row stays small in a large file.
    EXPECT_EQ(up.from.size(), 3u);
}

TEST(OperationsTest, ReorderingKeepsTheWorkingRecordWithItsRecord) {
    TMireloFile file = MakeFile(5, 3);
    file.WorkRecord.Comment = "unstored edit";
    MoveUp(file, Rows{3});
    EXPECT_EQ(file.Current, 2);
    EXPECT_EQ(file.Records[2].Comment, "unstored edit");
    EXPECT_EQ(file.WorkRecord, file.Records[2]);
    MoveBefore(file, Rows{0}, 5);
    EXPECT_EQ(file.Current, 1);
    EXPECT_EQ(file.WorkRecord.Line1, "3");
}

TEST(OperationsTest, BadRowsThrowAndChangeNothing) {
    TMireloFile file = MakeFile(4);
    const TMireloFile before = file;
    EXPECT_THROW(MoveUp(file, Rows{1, 4}), EListError);
    EXPECT_THROW(MoveDown(file, Rows{-1}), EListError);
    EXPECT_THROW(MoveBefore(file, Rows{1}, 5), EListError);
    EXPECT_THROW(Duplicate(file, Rows{4}), EListError);
    EXPECT_THROW(DeleteRecords(file, Rows{7}), EListError);
    EXPECT_THROW(SetLevels(file, Rows{4}, 'B'), EListError);
    // Undo data that would lose records: a row named twice, rows out of order or too far.
    EXPECT_THROW(ApplyReordering(file, {{0, 1}, {2, 2}}), EListError);
    EXPECT_THROW(ApplyReordering(file, {{0}, {4}}), EListError);
    const TQuestionRecord r;
    EXPECT_THROW(InsertRecords(file, {{2, 1}, {r, r}}), EListError);
    EXPECT_THROW(InsertRecords(file, {{1, 1}, {r, r}}), EListError);
    EXPECT_THROW(InsertRecords(file, {{5}, {r}}), EListError);
    EXPECT_EQ(file.Records, before.Records);
}

// Sorting keeps records of equal keys in their order, and undoing it gives the file back.
TEST(OperationsTest, SortIsStableAndInvertible) {
    struct Row {
        char level;
        char answer;
        const char* question;
    };
    const Row rows[] = {
        // DOS text: ä 0x84, Ö 0x99.
        {'C', 'x', "Zebra"}, {'a', 'b', "  \x84pfel"}, {'B', 'r', "Apfel"}, {'A', 'f', "Aepfel"},
        {'q', 'a', "\x99l"}, {'b', '?', "oel"},        {'C', 'b', "Ober"},  {'A', 'a', "zebra"},
    };
    TMireloFile file;
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        file.Append();
        file.WorkRecord.Level = rows[i].level;
        file.WorkRecord.RightAnswer = rows[i].answer;
        file.WorkRecord.Line1 = rows[i].question;
        file.WorkRecord.Comment = std::to_string(i);
    }
    file.First();
    const auto comments = [](const TMireloFile& f) {
        std::string s;
        for (const TQuestionRecord& r : f.Records) s += r.Comment.str() + " ";
        return s;
    };
    const struct {
        SortKey key;
        std::string order;  // the comments, that is the rows before
    } cases[] = {
        // A: 1 3 7 (a and A alike), B: 2 5, C: 0 6, unknown level q last.
        {SortKey::Level, "1 3 7 2 5 0 6 4 "},
        // Folded: "aepfel" (the blanks before it do not count) twice, "apfel", "ober",
        // "oel" twice, "zebra" twice.
        {SortKey::Question, "1 3 2 6 4 5 0 7 "},
        // a: 4 7, b: 1 6, r: 2, f: 3, x: 0, unknown '?' last.
        {SortKey::RightAnswer, "4 7 1 6 2 3 0 5 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.key));
        TMireloFile sorted = file;
        const Reordering r = SortFile(sorted, c.key);
        EXPECT_EQ(comments(sorted), c.order);
        ExpectNewRowsMatch(file, sorted, r);
        // Sorting again changes nothing.
        EXPECT_TRUE(SortFile(sorted, c.key).empty());
        ApplyReordering(sorted, Inverse(r));
        EXPECT_EQ(sorted.Records, file.Records);
    }
}

TEST(OperationsTest, DuplicateInsertsCopiesAfterTheLastSelected) {
    TMireloFile file = MakeFile(6, 4);
    const TMireloFile before = file;
    const RecordRows copies = Duplicate(file, Rows{3, 1});
    EXPECT_EQ(copies.rows, (Rows{4, 5}));
    EXPECT_EQ(Order(file), "0 1 2 3 1 3 4 5");
    EXPECT_EQ(copies.records[0], before.Records[1]);
    EXPECT_EQ(copies.records[1], before.Records[3]);
    EXPECT_EQ(file.Current, 6);  // the current record moved down with the insertion
    EXPECT_EQ(file.WorkRecord.Line1, "4");

    // Undo deletes the copies; redo inserts them again.
    const RecordRows removed = DeleteRecords(file, copies.rows);
    EXPECT_EQ(removed.rows, copies.rows);
    EXPECT_EQ(file.Records, before.Records);
    EXPECT_EQ(file.Current, 4);
    InsertRecords(file, copies);
    EXPECT_EQ(Order(file), "0 1 2 3 1 3 4 5");
}

TEST(OperationsTest, DuplicateHoldsTheLimitOfRecords) {
    TMireloFile file = MakeFile(MaxRecords - 2);
    file.WorkRecord.Comment = "stored first";
    EXPECT_EQ(Duplicate(file, Rows{0, 1}).rows.size(), 2u);
    EXPECT_EQ(file.Count(), MaxRecords);
    EXPECT_EQ(file.Records[0].Comment, "stored first");
    try {
        Duplicate(file, Rows{5});
        FAIL() << "no error";
    } catch (const ELimitError& e) {
        EXPECT_EQ(e.what(), std::string(TooManyRecordsToAddMessage));
    }
    EXPECT_EQ(file.Count(), MaxRecords);

    TMireloFile almost = MakeFile(MaxRecords - 1);
    EXPECT_THROW(Duplicate(almost, Rows{0, 1}), ELimitError);
    EXPECT_EQ(almost.Count(), MaxRecords - 1);  // all or nothing
}

TEST(OperationsTest, DeleteGivesBackWhatUndoPutsBack) {
    const struct {
        const char* name;
        Rows selected;
        int current;
        std::string order;
        int currentAfter;
        std::string shown;  // Line1 of the current record after
    } cases[] = {
        {"scattered, current kept", {0, 2, 5}, 3, "1 3 4", 1, "3"},
        {"current deleted: the next", {2, 3}, 2, "0 1 4 5", 2, "4"},
        {"current deleted at the end: the last", {4, 5}, 5, "0 1 2 3", 3, "3"},
        {"every record: the first stays", {0, 1, 2, 3, 4, 5}, 3, "0", 0, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TMireloFile file = MakeFile(6, c.current);
        const TMireloFile before = file;
        const RecordRows removed = DeleteRecords(file, c.selected);
        EXPECT_EQ(Order(file), c.order);
        EXPECT_EQ(file.Current, c.currentAfter);
        EXPECT_EQ(file.WorkRecord.Line1, c.shown);
        for (std::size_t k = 0; k < removed.rows.size(); ++k)
            EXPECT_EQ(removed.records[k],
                      before.Records[static_cast<std::size_t>(removed.rows[k])]);
        InsertRecords(file, removed);
        EXPECT_EQ(file.Records, before.Records);
    }
    TMireloFile one = MakeFile(1);
    EXPECT_TRUE(DeleteRecords(one, Rows{0}).rows.empty());
    EXPECT_EQ(one.Count(), 1);
}

TEST(OperationsTest, RunsSplitRowsIntoAdjacentOnes) {
    EXPECT_EQ(Runs(Rows{1, 2, 3, 7, 9, 10}), (std::vector<RowRun>{{1, 3}, {7, 7}, {9, 10}}));
    EXPECT_TRUE(Runs(Rows{}).empty());
}

TEST(OperationsTest, SetLevelsNamesTheChangedRowsAndExchangesBack) {
    TMireloFile file = MakeFile(5, 2);
    file.Records[0].Level = 'B';
    file.Records[3].Level = 'B';
    file.WorkRecord.AnswerA = "unstored";
    const TMireloFile before = [&] {
        TMireloFile f = file;
        f.Commit();
        return f;
    }();
    // Rows already at the level are not named.
    LevelChange change = SetLevels(file, Rows{0, 1, 2, 3}, 'B');
    EXPECT_EQ(change.rows, (Rows{1, 2}));
    EXPECT_EQ(change.levels, (std::vector<char>{'a', 'a'}));
    EXPECT_EQ(file.WorkRecord.Level, 'B');
    EXPECT_EQ(file.WorkRecord.AnswerA, "unstored");
    for (const TQuestionRecord& r : std::vector(file.Records.begin(), file.Records.begin() + 4))
        EXPECT_EQ(r.Level, 'B');
    ExchangeLevels(file, change);  // undo
    EXPECT_EQ(file.Records, before.Records);
    EXPECT_EQ(file.WorkRecord.Level, 'a');
    ExchangeLevels(file, change);  // redo
    EXPECT_EQ(file.Records[1].Level, 'B');
}

// Random reorderings of all kinds: the inverse always gives the file back, NewRows always
// says where each record went, and announced block moves always give the new order.
TEST(OperationsTest, RandomMovesInvertExactly) {
    std::mt19937 random(7);
    for (int round = 0; round < 300; ++round) {
        const int n = 1 + static_cast<int>(random() % 12);
        TMireloFile file = MakeFile(n, static_cast<int>(random() % n));
        Rows selected;
        for (int i = 0; i < n; ++i)
            if (random() % 3 == 0) selected.push_back(i);
        const TMireloFile before = file;
        const std::string shown = file.WorkRecord.Line1.str();
        Reordering r;
        switch (random() % 3) {
            case 0:
                r = MoveUp(file, selected);
                break;
            case 1:
                r = MoveDown(file, selected);
                break;
            default:
                r = MoveBefore(file, selected, static_cast<std::int32_t>(random() % (n + 1)));
        }
        EXPECT_EQ(file.WorkRecord.Line1, shown);
        ExpectNewRowsMatch(before, file, r);
        const std::vector<BlockMove> moves = AsBlockMoves(r);
        if (!moves.empty()) ExpectBlockMovesMatch(before, file, moves);
        ApplyReordering(file, Inverse(r));
        ASSERT_EQ(file.Records, before.Records) << "round " << round;
        EXPECT_EQ(file.Current, before.Current);
    }
}

}  // namespace
