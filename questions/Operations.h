#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "questions/Mircls.h"

// Changes of many records at a time, as the question list makes them: moving, duplicating,
// deleting, setting the level, sorting the file. Each commits the working record first, as
// every operation of the file does, and loads it again afterwards, and each returns what it
// did in a form that undoing and redoing it takes back exactly, and that a list view can
// announce row by row. Rows are record indexes counted from 0.
//
// Selections may name rows in any order and more than once; a row outside the file throws
// EListError.

// The rows sorted and each once.
std::vector<std::int32_t> SelectedRows(const TMireloFile& file, std::span<const std::int32_t> rows);

// ---- reordering

// The record at row from[k] goes to row to[k]; the records not named keep their order in the
// rows left free. from ascends; to names distinct rows. Rows that stay where they are are not
// named, so a small move stays small.
struct Reordering {
    std::vector<std::int32_t> from;
    std::vector<std::int32_t> to;

    bool empty() const { return from.empty(); }
    friend bool operator==(const Reordering&, const Reordering&) = default;
};

// The reordering that puts every record back.
Reordering Inverse(const Reordering& reordering);

// Reorders the records; the current record stays current at its new row.
void ApplyReordering(TMireloFile& file, const Reordering& reordering);

// For each row before the reordering, the row its record goes to (for a view's persistent
// indexes).
std::vector<std::int32_t> NewRows(const Reordering& reordering, std::int32_t count);

// A block of adjacent rows moved as a list model announces it: rows first to last go before
// the row destination, in the numbering before the move.
struct BlockMove {
    std::int32_t first = 0;
    std::int32_t last = 0;
    std::int32_t destination = 0;
    friend bool operator==(const BlockMove&, const BlockMove&) = default;
};

// The reordering as block moves that do not touch each other's rows, so they may be
// announced one after another in any order; empty when it is no such set (a sort, or moving
// scattered rows to one place): announce it as a new order of all rows then.
std::vector<BlockMove> AsBlockMoves(const Reordering& reordering);

// Moves the selected records one row up (down). Selected records keep their order; a run of
// selected rows at the top (bottom) of the file stays there and the others move towards it,
// so nothing moves past the ends.
Reordering MoveUp(TMireloFile& file, std::span<const std::int32_t> rows);
Reordering MoveDown(TMireloFile& file, std::span<const std::int32_t> rows);
// Moves the selected records, in their order, to the place before row destination (in the
// numbering before the move; Count() puts them at the end), as dropping them there does.
Reordering MoveBefore(TMireloFile& file, std::span<const std::int32_t> rows,
                      std::int32_t destination);

enum class SortKey : std::uint8_t {
    Level,        // A to D, either letter case; unknown levels after them
    Question,     // the question lines as the list shows them, folded as the search folds
    RightAnswer,  // a to e, Alles richtig, Alles falsch, Schwarzer Peter; unknown codes after
};

// Sorts the file's records stably by the key.
Reordering SortFile(TMireloFile& file, SortKey key);

// ---- inserting and removing

// Records with the rows they have in the file while they are in it; rows ascend.
struct RecordRows {
    std::vector<std::int32_t> rows;
    std::vector<TQuestionRecord> records;
};

// Inserts copies of the selected records after the last of them, in their order, and tells
// where the copies are. Throws ELimitError with the message of Append, changing nothing,
// when the file would hold more than MaxRecords.
RecordRows Duplicate(TMireloFile& file, std::span<const std::int32_t> rows);

// Deletes the selected records and gives them back with their rows. A file keeps one record,
// as deleting them one at a time leaves it: when every record is selected the first stays.
// The current record stays current; when it is deleted, the one that follows it becomes
// current (the last one when none follows).
RecordRows DeleteRecords(TMireloFile& file, std::span<const std::int32_t> rows);

// Puts the records back at their rows (undoing DeleteRecords, redoing Duplicate). Throws
// ELimitError as Duplicate does.
void InsertRecords(TMireloFile& file, const RecordRows& records);

// Adjacent rows among ascending ones, as a list model announces inserted or removed rows:
// insertions run by run from the first, removals from the last.
struct RowRun {
    std::int32_t first = 0;
    std::int32_t last = 0;
    friend bool operator==(const RowRun&, const RowRun&) = default;
};
std::vector<RowRun> Runs(std::span<const std::int32_t> rows);

// ---- levels

// Levels of rows (ascending) other than the ones they have now.
struct LevelChange {
    std::vector<std::int32_t> rows;
    std::vector<char> levels;
};

// Gives the selected records the level (the byte the form stores: 'A' to 'D') and returns
// the rows whose level byte changed, with the levels they had.
LevelChange SetLevels(TMireloFile& file, std::span<const std::int32_t> rows, char level);

// Puts the change's levels into the records and keeps those they replace, so that
// exchanging again undoes it.
void ExchangeLevels(TMireloFile& file, LevelChange& change);
