/*
 * Rearranges, copies, inserts, removes and relevels the rows of a TMireloFile. Each operation
 * commits WorkRecord before touching Records and reloads it afterwards, and the cursor follows its
 * record. A move is a Reordering of source and target pairs; NewRows widens it into a full
 * old-to-new map, which is applied in one step. The moving operations return what they applied,
 * insert and delete exchange RecordRows, and levels change by swapping through a LevelChange.
 */
#include "questions/Operations.h"

#include <algorithm>
#include <new>
#include <numeric>
#include <string>
#include <utility>

#include "questions/Errors.h"
#include "questions/FileCheck.h"
#include "questions/Formats.h"
#include "questions/QuestionList.h"
#include "questions/TextFold.h"

namespace {

std::size_t At(std::int32_t row) {
    return static_cast<std::size_t>(row);
}

// Shows the current record again after the records changed under it.
void Reload(TMireloFile& file) {
    // Skipped on an empty list, where GetRecord would throw. Otherwise WorkRecord becomes the
    // record now at Current, so a later Commit writes back that record and not a stale copy.
    if (file.Count() > 0) file.GetRecord(file.Current);
}

// A reordering from pairs, without those that stay, sorted by where they come from.
Reordering FromPairs(std::vector<std::pair<std::int32_t, std::int32_t>> pairs) {
    // Pairs that keep a row in place are dropped and the rest are sorted by source:
    // {(3,1),(1,1),(0,2)} gives from {0,3} and to {2,1}.
    std::erase_if(pairs, [](const auto& p) { return p.first == p.second; });
    std::sort(pairs.begin(), pairs.end());
    Reordering r;
    r.from.reserve(pairs.size());
    r.to.reserve(pairs.size());
    for (const auto& [from, to] : pairs) {
        r.from.push_back(from);
        r.to.push_back(to);
    }
    return r;
}

// Runs the operation on the records; turns a failed allocation into the file's error.
template <typename Operation>
decltype(auto) Guarded(Operation&& operation) {
    try {
        return operation();
    } catch (const std::bad_alloc&) {
        throw EOutOfMemory();
    }
}

}  // namespace

std::vector<std::int32_t> SelectedRows(const TMireloFile& file,
                                       std::span<const std::int32_t> rows) {
    std::vector<std::int32_t> sorted(rows.begin(), rows.end());
    // Every row is range-checked before sorting, so the first bad row in the caller's order is the
    // one reported; duplicates are then removed, so {4,2,4} gives {2,4}.
    for (const std::int32_t row : sorted)
        if (row < 0 || row >= file.Count()) throw EListError(row);
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    return sorted;
}

// ---- reordering

Reordering Inverse(const Reordering& reordering) {
    std::vector<std::pair<std::int32_t, std::int32_t>> pairs;
    pairs.reserve(reordering.from.size());
    for (std::size_t k = 0; k < reordering.from.size(); ++k)
        pairs.emplace_back(reordering.to[k], reordering.from[k]);
    return FromPairs(std::move(pairs));
}

std::vector<std::int32_t> NewRows(const Reordering& reordering, std::int32_t count) {
    const std::size_t n = At(count);
    std::vector<std::int32_t> newRows(n, -1);
    std::vector<bool> taken(n, false);
    // A row named twice or outside the file would lose records: refused.
    const auto check = [count](std::int32_t row, bool twice) {
        if (row < 0 || row >= count || twice) throw EListError(row);
    };
    if (reordering.to.size() != reordering.from.size()) throw EListError(count);
    for (std::size_t k = 0; k < reordering.from.size(); ++k) {
        const std::int32_t from = reordering.from[k];
        const std::int32_t to = reordering.to[k];
        // The twice test indexes only after the row is known to be in range; a source or a target
        // named twice throws.
        check(from, from >= 0 && from < count && newRows[At(from)] != -1);
        check(to, to >= 0 && to < count && taken[At(to)]);
        newRows[At(from)] = to;
        taken[At(to)] = true;
    }
    // The others fill the free rows in their order.
    std::size_t free = 0;
    // Sources are distinct, targets are distinct, and both lists are the same length, so the
    // unnamed rows and the free rows are equally many and free never runs past the end. With 4
    // rows, from {3} and to {0}, rows 0, 1 and 2 take 1, 2 and 3, giving {1,2,3,0}.
    for (std::size_t row = 0; row < n; ++row) {
        if (newRows[row] != -1) continue;
        while (taken[free]) ++free;
        newRows[row] = static_cast<std::int32_t>(free++);
    }
    return newRows;
}

void ApplyReordering(TMireloFile& file, const Reordering& reordering) {
    file.Commit();
    if (reordering.empty()) return;
    Guarded([&] {
        const std::vector<std::int32_t> newRows = NewRows(reordering, file.Count());
        // The new list is built beside the old one and swapped in only when complete, so a refused
        // reordering leaves the records unchanged. Current follows its record to the record's new
        // row.
        std::vector<TQuestionRecord> records(file.Records.size());
        for (std::size_t row = 0; row < records.size(); ++row)
            records[At(newRows[row])] = file.Records[row];
        file.Records = std::move(records);
        file.Current = newRows[At(file.Current)];
    });
    Reload(file);
}

std::vector<BlockMove> AsBlockMoves(const Reordering& reordering) {
    std::vector<BlockMove> moves;
    const std::vector<std::int32_t>& from = reordering.from;
    const std::vector<std::int32_t>& to = reordering.to;
    // The rows each move touches, to see that no two share one.
    std::vector<RowRun> spans;
    for (std::size_t k = 0; k < from.size();) {
        std::size_t end = k + 1;
        // Consecutive pairs whose source and target both rise by one form a block; FromPairs
        // sorted the sources, so a block's pairs are adjacent.
        while (end < from.size() && from[end] == from[end - 1] + 1 && to[end] == to[end - 1] + 1)
            ++end;
        const auto size = static_cast<std::int32_t>(end - k);
        const std::int32_t first = from[k];
        const std::int32_t target = to[k];
        // Moving up, the block goes before its target row; moving down, it ends there.
        moves.push_back({first, first + size - 1, target < first ? target : target + size});
        spans.push_back({std::min(first, target), std::max(first, target) + size - 1});
        k = end;
    }
    std::sort(spans.begin(), spans.end(),
              [](const RowRun& a, const RowRun& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < spans.size(); ++i)
        if (spans[i].first <= spans[i - 1].last) return {};
    // Every named row lies in its block's span, so with the spans apart the rows of a span
    // that are not in its block are not named and fill it in their order: shifted by the block.
    return moves;
}

Reordering MoveUp(TMireloFile& file, std::span<const std::int32_t> rows) {
    const std::vector<std::int32_t> selected = SelectedRows(file, rows);
    std::vector<std::pair<std::int32_t, std::int32_t>> pairs;
    // The run at the top stays; every other selected row moves up one.
    std::int32_t pinned = 0;
    for (const std::int32_t row : selected) {
        if (row == pinned) {
            ++pinned;
            continue;
        }
        pairs.emplace_back(row, row - 1);
    }
    Reordering reordering = FromPairs(std::move(pairs));
    ApplyReordering(file, reordering);
    return reordering;
}

Reordering MoveDown(TMireloFile& file, std::span<const std::int32_t> rows) {
    const std::vector<std::int32_t> selected = SelectedRows(file, rows);
    std::vector<std::pair<std::int32_t, std::int32_t>> pairs;
    // Mirrors MoveUp from the bottom: the run already at the last rows stays, and the others,
    // walked from the highest row, move down one.
    std::int32_t pinned = file.Count() - 1;
    for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
        if (*it == pinned) {
            --pinned;
            continue;
        }
        pairs.emplace_back(*it, *it + 1);
    }
    Reordering reordering = FromPairs(std::move(pairs));
    ApplyReordering(file, reordering);
    return reordering;
}

Reordering MoveBefore(TMireloFile& file, std::span<const std::int32_t> rows,
                      std::int32_t destination) {
    const std::vector<std::int32_t> selected = SelectedRows(file, rows);
    if (destination < 0 || destination > file.Count()) throw EListError(destination);
    // The rows before the destination that are not moved stay in front of the block.
    const auto before = std::lower_bound(selected.begin(), selected.end(), destination);
    // With rows {1,2,6} and destination 5, two chosen rows lie before 5, so the rows land at 3, 4
    // and 5. An eight-row file becomes 0,3,4,1,2,6,5,7.
    const auto start = destination - static_cast<std::int32_t>(before - selected.begin());
    std::vector<std::pair<std::int32_t, std::int32_t>> pairs;
    for (std::size_t k = 0; k < selected.size(); ++k)
        pairs.emplace_back(selected[k], start + static_cast<std::int32_t>(k));
    Reordering reordering = FromPairs(std::move(pairs));
    ApplyReordering(file, reordering);
    return reordering;
}

Reordering SortFile(TMireloFile& file, SortKey key) {
    file.Commit();
    const std::size_t n = file.Records.size();
    std::vector<std::int32_t> order(n);
    std::iota(order.begin(), order.end(), 0);
    // Codes by their place in the known codes, unknown ones after them by their byte.
    const auto codeRank = [](int index, char code) {
        return index >= 0 ? index : 256 + static_cast<unsigned char>(code);
    };
    Guarded([&] {
        if (key == SortKey::Question) {
            std::vector<std::string> keys(n);
            for (std::size_t i = 0; i < n; ++i)
                keys[i] =
                    FoldText(QuestionLine(file.Records[i]), {.caseFold = true, .umlauts = true});
            // Keys are computed once, folded for case and umlauts. stable_sort keeps records with
            // equal keys in their present order.
            std::stable_sort(order.begin(), order.end(), [&](std::int32_t a, std::int32_t b) {
                return keys[At(a)] < keys[At(b)];
            });
        } else {
            std::vector<int> keys(n);
            for (std::size_t i = 0; i < n; ++i) {
                const TQuestionRecord& r = file.Records[i];
                keys[i] = key == SortKey::Level
                              ? codeRank(LevelIndex(r.Level), r.Level)
                              : codeRank(RightAnswerIndex(r.RightAnswer), r.RightAnswer);
            }
            std::stable_sort(order.begin(), order.end(), [&](std::int32_t a, std::int32_t b) {
                return keys[At(a)] < keys[At(b)];
            });
        }
    });
    std::vector<std::pair<std::int32_t, std::int32_t>> pairs;
    // order[row] is the old row that lands at row; each one that moves becomes a pair from its old
    // row to its new row.
    for (std::size_t row = 0; row < n; ++row)
        if (order[row] != static_cast<std::int32_t>(row))
            pairs.emplace_back(order[row], static_cast<std::int32_t>(row));
    Reordering reordering = FromPairs(std::move(pairs));
    ApplyReordering(file, reordering);
    return reordering;
}

// ---- inserting and removing

RecordRows Duplicate(TMireloFile& file, std::span<const std::int32_t> rows) {
    const std::vector<std::int32_t> selected = SelectedRows(file, rows);
    RecordRows copies;
    if (selected.empty()) return copies;
    file.Commit();
    if (file.Count() + static_cast<std::int64_t>(selected.size()) > MaxRecords)
        throw ELimitError(std::string(TooManyRecordsToAddMessage));
    Guarded([&] {
        // The copies go together right after the last chosen row, in the chosen order: rows {1,4}
        // give copies at rows 5 and 6, as positions in the file that results.
        const std::int32_t after = selected.back() + 1;
        for (std::size_t k = 0; k < selected.size(); ++k) {
            copies.rows.push_back(after + static_cast<std::int32_t>(k));
            copies.records.push_back(file.Records[At(selected[k])]);
        }
    });
    InsertRecords(file, copies);
    return copies;
}

void InsertRecords(TMireloFile& file, const RecordRows& records) {
    file.Commit();
    if (records.rows.empty()) return;
    // Rows are positions in the file that results: with 3 records and rows {0,4}, rows 0 and 4 are
    // new and the old records fill rows 1 to 3.
    const std::size_t total = file.Records.size() + records.rows.size();
    if (total > static_cast<std::size_t>(MaxRecords))
        throw ELimitError(std::string(TooManyRecordsToAddMessage));
    if (records.records.size() != records.rows.size()) throw EListError(records.rows.back());
    // Ascending rows inside the file that results; others would lose records.
    for (std::size_t k = 0; k < records.rows.size(); ++k)
        if (records.rows[k] < (k ? records.rows[k - 1] + 1 : 0) ||
            records.rows[k] >= static_cast<std::int32_t>(total))
            throw EListError(records.rows[k]);
    Guarded([&] {
        std::vector<TQuestionRecord> merged;
        merged.reserve(total);
        std::size_t old = 0;
        std::size_t k = 0;
        std::int32_t current = file.Current;
        // The new rows rise strictly and lie below the total, so the old records fill exactly the
        // rest and old never runs past the list.
        for (std::size_t row = 0; row < total; ++row) {
            if (k < records.rows.size() && At(records.rows[k]) == row) {
                merged.push_back(records.records[k++]);
            } else {
                if (static_cast<std::int32_t>(old) == file.Current)
                    current = static_cast<std::int32_t>(row);
                merged.push_back(file.Records[old++]);
            }
        }
        file.Records = std::move(merged);
        file.Current = current;
    });
    Reload(file);
}

RecordRows DeleteRecords(TMireloFile& file, std::span<const std::int32_t> rows) {
    std::vector<std::int32_t> selected = SelectedRows(file, rows);
    RecordRows removed;
    file.Commit();
    // Deleting every row would empty the list, so the smallest row, row 0, is taken out of the
    // selection and kept.
    if (!selected.empty() && selected.size() == file.Records.size())
        selected.erase(selected.begin());
    if (selected.empty()) return removed;
    Guarded([&] {
        removed.rows = selected;
        removed.records.reserve(selected.size());
        std::vector<TQuestionRecord> kept;
        kept.reserve(file.Records.size() - selected.size());
        std::size_t k = 0;
        std::int32_t current = -1;
        for (std::size_t row = 0; row < file.Records.size(); ++row) {
            const bool gone = k < selected.size() && At(selected[k]) == row;
            // The current record, or the first one kept after it.
            if (current == -1 && !gone && static_cast<std::int32_t>(row) >= file.Current)
                current = static_cast<std::int32_t>(kept.size());
            if (gone) {
                removed.records.push_back(file.Records[row]);
                ++k;
            } else {
                kept.push_back(file.Records[row]);
            }
        }
        file.Records = std::move(kept);
        // With nothing kept after the current record, the cursor goes to the last record left.
        // With 5 records and Current 4, deleting {3,4} leaves Current 2; with Current 2, deleting
        // {1,2} gives 1.
        file.Current = current == -1 ? file.Count() - 1 : current;
    });
    Reload(file);
    // The removed rows are original positions in ascending order, the form InsertRecords takes to
    // put the records back.
    return removed;
}

std::vector<RowRun> Runs(std::span<const std::int32_t> rows) {
    std::vector<RowRun> runs;
    for (const std::int32_t row : rows) {
        // Only a row one past the last run extends it: {2,3,4,7} gives runs 2..4 and 7..7, and
        // rows given out of order start new runs.
        if (!runs.empty() && runs.back().last + 1 == row)
            runs.back().last = row;
        else
            runs.push_back({row, row});
    }
    return runs;
}

// ---- levels

LevelChange SetLevels(TMireloFile& file, std::span<const std::int32_t> rows, char level) {
    const std::vector<std::int32_t> selected = SelectedRows(file, rows);
    LevelChange change;
    for (const std::int32_t row : selected) {
        // Only rows whose level differs, compared exactly with case included, are recorded, each
        // paired with the new level.
        if (file.Records[At(row)].Level == level) continue;
        change.rows.push_back(row);
        change.levels.push_back(level);
    }
    // After the exchange, change holds the old levels, so passing it to ExchangeLevels again swaps
    // them back.
    ExchangeLevels(file, change);
    return change;
}

void ExchangeLevels(TMireloFile& file, LevelChange& change) {
    // Commits before and reloads after; without the reload, a later Commit of the old working copy
    // would write the old level back over the current row.
    file.Commit();
    for (std::size_t k = 0; k < change.rows.size(); ++k) {
        const std::int32_t row = change.rows[k];
        if (row < 0 || row >= file.Count()) throw EListError(row);
        std::swap(file.Records[At(row)].Level, change.levels[k]);
    }
    Reload(file);
}
