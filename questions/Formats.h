#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class TMireloFile;
struct TQuestionRecord;

// The file formats in memory: the readers parse bytes already read whole, and the
// writers build every byte before the first one is written. TMireloFile's Load and Save
// operations wrap these with the file access; fuzzers and benchmarks call them directly.

// Takes the records a reader finds one at a time, so a caller may handle each as it comes
// instead of keeping the list. After the header texts, Begin says how many records
// follow; for each the reader fills the record NewRecord hands out and then calls Keep,
// or Drop when reading it failed.
class RecordVisitor {
public:
    virtual void Begin(std::size_t count) = 0;
    virtual TQuestionRecord& NewRecord() = 0;
    virtual void Keep() = 0;
    virtual void Drop() = 0;

protected:
    ~RecordVisitor() = default;
};

// The visitor of Open and the Load operations: appends each record to the file's list.
class RecordAppender final : public RecordVisitor {
public:
    explicit RecordAppender(TMireloFile& file) : file_(file) {}
    void Begin(std::size_t count) override;
    TQuestionRecord& NewRecord() override;
    void Keep() override {}
    void Drop() override;

private:
    TMireloFile& file_;
};

// Reads the named file as Open does, with the reader the name's extension picks: the
// header texts go into header, the records to the visitor.
void ReadQuestionFile(std::string_view name, TMireloFile& header, RecordVisitor& records);
// The two readers on a named file.
void ReadQuestionText(std::string_view name, TMireloFile& header, RecordVisitor& records);
void ReadRaf(std::string_view name, TMireloFile& header, RecordVisitor& records);

// Question text: five header lines and ten lines per question, CR LF, DOS code page.
void ParseQuestionText(TMireloFile& header, std::string_view bytes, RecordVisitor& records);
void ParseQuestionText(TMireloFile& file, std::string_view bytes);
std::string BuildQuestionText(const TMireloFile& file);

// RAF: 435-byte records, a header record and one per question.
inline constexpr std::size_t RafRecordSize = 435;
// Refuses, with the writers' message, a RAF file of this size: it holds more records than
// a question file can.
void CheckRafSize(std::uint64_t size);
void ParseRaf(TMireloFile& header, std::string_view bytes, RecordVisitor& records);
void ParseRaf(TMireloFile& file, std::string_view bytes);
// windows: the Windows variant, whose question texts are in the ANSI code page.
std::string BuildRaf(const TMireloFile& file, bool windows);

// Writes a record's position as ZeroPad(3, position) gives it, its last three digits,
// into three characters at digits; both writers put it in every record, so without a
// string of its own. For the positions 1 and up that the writers number from.
inline void PutRecordNumber(char* digits, std::int32_t position) {
    const int last = static_cast<int>(position % 1000);
    digits[0] = static_cast<char>('0' + last / 100);
    digits[1] = static_cast<char>('0' + last / 10 % 10);
    digits[2] = static_cast<char>('0' + last % 10);
}

// The marker that follows the title in line 1 of a question text file.
inline constexpr std::string_view TitleMarker = "- MIRELO-Datei";

// Thrown by Append and by every writer when a file would hold more than MaxRecords.
inline constexpr std::string_view TooManyRecordsToAddMessage =
    "Die Fragedatei enthält bereits 9999 Fragen. Mehr Fragen kann eine Fragedatei nicht "
    "aufnehmen";
inline constexpr std::string_view TooManyRecordsToSaveMessage =
    "Die Fragedatei enthält mehr als 9999 Fragen und kann nicht gespeichert werden";
