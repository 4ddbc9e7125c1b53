#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "questions/Codepage.h"
#include "questions/Errors.h"
#include "questions/FileIo.h"
#include "questions/Formats.h"
#include "questions/Mircls.h"

namespace {

struct Field {
    std::size_t offset;
    std::size_t capacity;
};

// Five fields of 50 characters, then five of 35, each behind its length byte.
constexpr Field kFields[10] = {
    {0, 50},   {51, 50},  {102, 50}, {153, 50}, {204, 50},
    {255, 35}, {291, 35}, {327, 35}, {363, 35}, {399, 35},
};

constexpr std::string_view kMarker = "- MIRELO-Datei";
constexpr unsigned char kDot = 0xFA;  // the middle dot of the DOS code page

// A damaged length byte larger than the field is cut to the field, so no text reaches
// into the next field or past the record.
std::string_view ReadField(const char* record, int index) {
    const Field& field = kFields[index];
    const auto length = static_cast<unsigned char>(record[field.offset]);
    return {record + field.offset + 1, std::min<std::size_t>(length, field.capacity)};
}

// Writes the text cut to the field.
void WriteField(char* record, int index, std::string_view text) {
    const Field& field = kFields[index];
    const std::size_t length = std::min(text.size(), field.capacity);
    record[field.offset] = static_cast<char>(length);
    if (length != 0) std::memcpy(record + field.offset + 1, text.data(), length);
}

// "-" and the comment.
void WriteCommentField(char* record, std::string_view comment) {
    const Field& field = kFields[4];
    const std::size_t length = std::min(comment.size(), field.capacity - 1);
    record[field.offset] = static_cast<char>(length + 1);
    record[field.offset + 1] = '-';
    if (length != 0) std::memcpy(record + field.offset + 2, comment.data(), length);
}

// The Windows variant of the header converts every text from the given field to the
// record's end in one sweep: the length bytes, the dots and the zero fill are all below 0x80
// or not among the converted letters, so they come through unchanged.
void HeaderToAnsi(char* record, int firstField) {
    const std::size_t from = kFields[firstField].offset;
    DosToAnsiInPlace(record + from, RafRecordSize - from);
}

void ParseRafHeader(TMireloFile& header, const char* raw) {
    header.Title = ReadField(raw, 1);
    header.AuthorInfo = ReadField(raw, 2);
    header.CopyrightInfo = ReadField(raw, 3);
    header.ExtraText = ReadField(raw, 5);
}

// A field's text, less its first skip characters, into a short string that the field's
// bytes fill: every field has its full capacity behind its length byte, so the copy is of
// fixed size.
template <int Index, std::size_t Skip = 0, std::size_t Capacity>
void TakeField(ShortString<Capacity>& to, const char* record) {
    constexpr Field field = kFields[Index];
    static_assert(Skip + Capacity <= field.capacity);
    const auto length =
        std::min<std::size_t>(static_cast<unsigned char>(record[field.offset]), field.capacity);
    to.assignFixed(record + field.offset + 1 + Skip, length < Skip ? 0 : length - Skip);
}

void ParseRafRecord(const char* raw, RecordVisitor& records) {
    TQuestionRecord& record = records.NewRecord();
    record.RightAnswer = raw[1];
    record.Level = raw[3];
    TakeField<1>(record.Line1, raw);
    TakeField<2>(record.Line2, raw);
    TakeField<3>(record.Line3, raw);
    TakeField<4, 1>(record.Comment, raw);  // behind its dash; a lone dash is no comment
    TakeField<5>(record.AnswerA, raw);
    TakeField<6>(record.AnswerB, raw);
    TakeField<7>(record.AnswerC, raw);
    TakeField<8>(record.AnswerD, raw);
    TakeField<9>(record.AnswerE, raw);
    records.Keep();
}

}  // namespace

void CheckRafSize(std::uint64_t size) {
    if (size / RafRecordSize > static_cast<std::uint64_t>(MaxRecords) + 1)
        throw ELimitError(std::string(TooManyRecordsToReadMessage));
}

void ParseRaf(TMireloFile& header, std::string_view bytes, RecordVisitor& records) {
    CheckRafSize(bytes.size());
    if (bytes.size() < RafRecordSize) throw EInOutError(100);
    ParseRafHeader(header, bytes.data());
    // A remainder shorter than a record at the end is never read.
    const std::size_t count = bytes.size() / RafRecordSize - 1;
    records.Begin(count);
    for (std::size_t i = 1; i <= count; ++i)
        ParseRafRecord(bytes.data() + i * RafRecordSize, records);
}

void ParseRaf(TMireloFile& file, std::string_view bytes) {
    RecordAppender records(file);
    ParseRaf(file, bytes, records);
}

void ReadRaf(std::string_view name, TMireloFile& header, RecordVisitor& records) {
    FileReader file(name);
    // The size alone tells whether the file holds too many records: refused unread.
    CheckRafSize(file.Size());
    // A block of records at a time, each parsed while it is still in the cache.
    constexpr std::size_t kBlock = 128 * RafRecordSize;
    const auto block = std::make_unique_for_overwrite<char[]>(kBlock);
    if (file.Read(block.get(), RafRecordSize) < RafRecordSize) throw EInOutError(100);
    ParseRafHeader(header, block.get());
    records.Begin(static_cast<std::size_t>(file.Size() / RafRecordSize - 1));
    for (;;) {
        const std::size_t got = file.Read(block.get(), kBlock);
        // A remainder shorter than a record at the end is never read.
        for (std::size_t at = 0; at + RafRecordSize <= got; at += RafRecordSize)
            ParseRafRecord(block.get() + at, records);
        if (got < kBlock) break;
    }
}

namespace {

// The header record into raw, which holds zeros.
void FillRafHeader(char* header, const TMireloFile& file, bool windows) {
    WriteField(header, 0, kMarker);
    WriteField(header, 1, file.Title);  // the first three header texts stay DOS
    WriteField(header, 2, file.AuthorInfo);
    WriteField(header, 3, file.CopyrightInfo);
    WriteField(header, 4, std::string(":").append(ZeroPad(4, file.Count())));
    WriteField(header, 5, file.ExtraText);
    const std::string dots(34, static_cast<char>(kDot));
    for (int field = 6; field <= 9; ++field) WriteField(header, field, dots);
    if (windows) HeaderToAnsi(header, 5);  // ExtraText and the dot lines
}

// The record at index (from 0) into raw, which holds zeros.
// A field's text copied in the ANSI code page behind its length byte and skip more bytes;
// the zeros written behind the text are what the field holds there.
template <int Index, std::size_t Skip = 0, std::size_t Capacity>
void WriteFieldAnsi(char* record, const ShortString<Capacity>& text) {
    constexpr Field field = kFields[Index];
    static_assert(Skip + Capacity <= field.capacity);
    record[field.offset] = static_cast<char>(text.size() + Skip);
    DosToAnsiPadded(record + field.offset + 1 + Skip, text.data(), text.size(), Capacity);
}

void FillRafRecord(char* raw, const TQuestionRecord& record, std::int32_t index, bool windows) {
    char head[] = "?:?: 000";
    head[0] = record.RightAnswer;
    head[2] = record.Level;
    PutRecordNumber(head + 5, index + 1);
    WriteField(raw, 0, std::string_view(head, 8));
    if (windows) {  // the texts, not the record head
        WriteFieldAnsi<1>(raw, record.Line1);
        WriteFieldAnsi<2>(raw, record.Line2);
        WriteFieldAnsi<3>(raw, record.Line3);
        raw[kFields[4].offset + 1] = '-';  // as WriteCommentField puts it
        WriteFieldAnsi<4, 1>(raw, record.Comment);
        WriteFieldAnsi<5>(raw, record.AnswerA);
        WriteFieldAnsi<6>(raw, record.AnswerB);
        WriteFieldAnsi<7>(raw, record.AnswerC);
        WriteFieldAnsi<8>(raw, record.AnswerD);
        WriteFieldAnsi<9>(raw, record.AnswerE);
        return;
    }
    WriteField(raw, 1, record.Line1);
    WriteField(raw, 2, record.Line2);
    WriteField(raw, 3, record.Line3);
    WriteCommentField(raw, record.Comment);
    WriteField(raw, 5, record.AnswerA);
    WriteField(raw, 6, record.AnswerB);
    WriteField(raw, 7, record.AnswerC);
    WriteField(raw, 8, record.AnswerD);
    WriteField(raw, 9, record.AnswerE);
}

void CheckRafCount(const TMireloFile& file) {
    if (file.Count() > MaxRecords) throw ELimitError(std::string(TooManyRecordsToSaveMessage));
}

}  // namespace

std::string BuildRaf(const TMireloFile& file, bool windows) {
    CheckRafCount(file);
    // The bytes behind each text carry no meaning; zero keeps the files reproducible.
    std::string out((static_cast<std::size_t>(file.Count()) + 1) * RafRecordSize, '\0');
    FillRafHeader(out.data(), file, windows);
    for (std::int32_t i = 0; i < file.Count(); ++i)
        FillRafRecord(out.data() + (static_cast<std::size_t>(i) + 1) * RafRecordSize,
                      file.Records[static_cast<std::size_t>(i)], i, windows);
    return out;
}

void WriteRaf(std::string_view name, const TMireloFile& file, bool windows) {
    CheckRafCount(file);
    // A block of records at a time from one buffer, cleared again for each block while it
    // is in the cache: the file's bytes never stand in memory whole.
    constexpr std::size_t kBlockRecords = 128;
    const auto block = std::make_unique_for_overwrite<char[]>(kBlockRecords * RafRecordSize);
    const auto sink = CreateFileSink(name);
    std::size_t used = 1;
    std::memset(block.get(), 0, RafRecordSize);
    FillRafHeader(block.get(), file, windows);
    for (std::int32_t i = 0; i < file.Count(); ++i) {
        if (used == kBlockRecords) {
            sink->Write({block.get(), used * RafRecordSize});
            used = 0;
        }
        char* raw = block.get() + used * RafRecordSize;
        std::memset(raw, 0, RafRecordSize);
        FillRafRecord(raw, file.Records[static_cast<std::size_t>(i)], i, windows);
        ++used;
    }
    sink->Write({block.get(), used * RafRecordSize});
    sink->Finish();
}

void TMireloFile::LoadRaf(std::string_view name) {
    RecordAppender records(*this);
    ReadRaf(name, *this, records);
}

void TMireloFile::SaveDosRaf(std::string_view name) const {
    WriteRaf(name, *this, false);
}

void TMireloFile::SaveWinRaf(std::string_view name) const {
    WriteRaf(name, *this, true);
}
