/*
 * Keeps the record list and one working copy in step: every cursor operation writes WorkRecord
 * back with Commit, moves Current, then copies the new current record out with GetRecord. Open
 * fills the list through a RecordAppender and the reader the extension picks. SaveAs commits
 * before handing the file to a writer. Failed allocations in these steps come out as EOutOfMemory.
 */
#include "questions/Mircls.h"

#include <new>
#include <string>

#include "questions/AsciiText.h"
#include "questions/Errors.h"
#include "questions/Formats.h"

TMireloFile::TMireloFile() = default;

void TMireloFile::GetRecord(std::int32_t index) {
    if (index < 0 || index >= Count()) throw EListError(index);
    WorkRecord = Records[static_cast<std::size_t>(index)];
}

void TMireloFile::PutRecord(std::int32_t index) {
    // On an empty list there is nothing to write back, so Commit, and every operation that starts
    // with it, passes silently; any other out-of-range index throws.
    if (Records.empty()) return;
    if (index < 0 || index >= Count()) throw EListError(index);
    Records[static_cast<std::size_t>(index)] = WorkRecord;
}

void TMireloFile::Commit() {
    PutRecord(Current);
}

void TMireloFile::First() {
    Commit();
    Current = 0;
    GetRecord(Current);
}

void TMireloFile::Prior() {
    if (Current <= 0) return;
    Commit();
    --Current;
    GetRecord(Current);
}

void TMireloFile::Next() {
    if (Current >= Count() - 1) return;
    Commit();
    ++Current;
    GetRecord(Current);
}

void TMireloFile::Last() {
    Commit();
    Current = Count() - 1;
    GetRecord(Current);
}

void TMireloFile::MoveBy(std::int32_t delta) {
    Commit();
    // Widened so that a huge delta clamps instead of wrapping around.
    long long target = static_cast<long long>(Current) + delta;
    if (target < 0) target = 0;
    // Clamped to the last record: with 10 records, Current 3 and delta 20, target 23 becomes 9.
    if (target > Count() - 1) target = Count() - 1;
    Current = static_cast<std::int32_t>(target);
    GetRecord(Current);
}

void TMireloFile::Append() {
    Commit();
    // The count and record numbers of every format hold at most 9999 records.
    if (Count() >= MaxRecords) throw ELimitError(std::string(TooManyRecordsToAddMessage));
    TQuestionRecord record;
    record.RightAnswer = 'x';
    record.Level = 'a';
    // Number is the count before the push, which is the new record's 0-based place: with 4 records
    // it is 4.
    record.Number = Count();
    try {
        Records.push_back(record);
    } catch (const std::bad_alloc&) {
        throw EOutOfMemory();
    }
    Current = Count() - 1;
    GetRecord(Current);
}

void TMireloFile::DeleteCurrent() {
    Commit();
    // A single record is kept, so the list is never emptied here. The cursor then goes to the last
    // record, not to a neighbour: with 5 records, deleting row 1 leaves Current at 3.
    if (Count() < 2) return;
    Records.erase(Records.begin() + Current);
    Current = Count() - 1;
    GetRecord(Current);
}

QuestionCounts ReadQuestionFile(std::string_view name, TMireloFile& header, RecordVisitor& records,
                                CountRule rule) {
    // Compared upper-cased, so '.raf' counts as RAF; every other extension, and none at all, is
    // read as question text.
    const std::string extension = UpperAscii(FileExtension(name));
    try {
        // ".TXT" has a reader of its own name, which reads the question text all the same.
        if (extension != ".RAF") return ReadQuestionText(name, header, records, rule);
        ReadRaf(name, header, records);
        return {};
    } catch (const std::bad_alloc&) {
        throw EOutOfMemory();
    }
}

void RecordAppender::Begin(std::size_t count) {
    // Reserves room for the announced count on top of what the list already holds; under
    // CountRule::All, records past that count still grow the list.
    file_.Records.reserve(file_.Records.size() + count);
}

TQuestionRecord& RecordAppender::NewRecord() {
    // Not cleared: the reader sets every field.
    TQuestionRecord& record = file_.Records.emplace_back(uninitialized);
    record.Number = file_.Count() - 1;
    return record;
}

void RecordAppender::Drop() {
    file_.Records.pop_back();
}

QuestionCounts TMireloFile::Open(std::string_view name, CountRule rule) {
    RecordAppender records(*this);
    const QuestionCounts counts = ReadQuestionFile(name, *this, records, rule);
    if (Records.empty()) throw EListError(0);
    Current = 0;
    GetRecord(0);
    return counts;
}

void TMireloFile::SaveAs(std::string_view name, std::uint8_t kind) {
    // Commits first so the edits in WorkRecord are part of what is saved; it commits even for an
    // unknown kind.
    Commit();
    try {
        switch (kind) {
            case SaveQuestionTextKind:
                SaveQuestionText(name);
                break;
            case SaveDosRafKind:
                SaveDosRaf(name);
                break;
            case SaveWinRafKind:
                SaveWinRaf(name);
                break;
            default:
                break;  // an unknown kind writes nothing
        }
    } catch (const std::bad_alloc&) {
        throw EOutOfMemory();
    }
}

std::string FileExtension(std::string_view name) {
    const auto separator = name.find_last_of("/\\:");
    const auto dot = name.find_last_of('.');
    if (dot == std::string_view::npos) return {};
    // A dot before the last separator belongs to a folder: 'C:\DIR.X\FILE' gives empty, 'a/b.txt'
    // gives '.txt', 'name.' gives '.'.
    if (separator != std::string_view::npos && dot < separator) return {};
    return std::string(name.substr(dot));
}
