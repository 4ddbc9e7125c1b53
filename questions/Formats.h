#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class TMireloFile;
struct TQuestionRecord;

// The file formats: the readers take a named file record by record from a reused buffer,
// or bytes already in memory (fuzzers and benchmarks); the writers build the bytes in
// memory or hand them to a file sink a block at a time. TMireloFile's Load and Save
// operations wrap these.

// Takes the records a reader finds one at a time, so a caller may handle each as it comes
// instead of keeping the list. After the header texts, Begin says how many records the
// file announces (under CountRule::All more may follow); for each the reader fills every
// field of the record NewRecord hands out (which need not be cleared) and then calls Keep,
// or Drop when reading it failed or it is not taken.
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

// Which questions the question text reader takes.
enum class CountRule : std::uint8_t {
    // As many as the count line announces, as the game reads the file: questions after
    // them are left out, and those the file ends before are made blank.
    Announced,
    // The announced ones and then every complete question that follows, up to MaxRecords
    // in all: for a file whose count line is too small.
    All,
};

// What a question text file holds against what the reader took. A question is complete
// when the file holds its ten lines; the last may be missing at the file's end, where an
// empty line and none look alike. RAF files have no count to differ from.
struct QuestionCounts {
    std::int32_t announced = 0;  // the count line's number (0 when it is below 0)
    // Complete questions in the file after the ones read, which the reader counted but
    // left out.
    std::int32_t beyond = 0;
    // Announced questions that the file ended before, or in (the reader made them up,
    // blank or with the lines it found).
    std::int32_t missing = 0;

    bool Differ() const { return beyond != 0 || missing != 0; }
    friend bool operator==(const QuestionCounts&, const QuestionCounts&) = default;
};

// The German sentence that tells the difference, naming the file as display gives it
// (UTF-8): "„%1“ kündigt %2 Fragen an, enthält aber %3." with more questions in the file,
// "„%1“ endet nach %2 der %3 angekündigten Fragen; die übrigen sind leer angelegt." with
// fewer. Empty when the counts do not differ.
std::string QuestionCountsText(std::string_view display, const QuestionCounts& counts);

// Reads the named file as Open does, with the reader the name's extension picks: the
// header texts go into header, the records to the visitor.
QuestionCounts ReadQuestionFile(std::string_view name, TMireloFile& header, RecordVisitor& records,
                                CountRule rule = CountRule::Announced);
// The two readers on a named file.
QuestionCounts ReadQuestionText(std::string_view name, TMireloFile& header, RecordVisitor& records,
                                CountRule rule = CountRule::Announced);
void ReadRaf(std::string_view name, TMireloFile& header, RecordVisitor& records);

// Question text: five header lines and ten lines per question, CR LF, DOS code page.
QuestionCounts ParseQuestionText(TMireloFile& header, std::string_view bytes,
                                 RecordVisitor& records, CountRule rule = CountRule::Announced);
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
// The same bytes into the named file, through the current file sink a block at a time.
void WriteRaf(std::string_view name, const TMireloFile& file, bool windows);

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
// Thrown by the RAF reader for a file longer than MaxRecords records.
inline constexpr std::string_view TooManyRecordsToReadMessage =
    "Die Datei enthält mehr als 9999 Fragen und kann nicht gelesen werden";
