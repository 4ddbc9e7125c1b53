#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Formats.h"
#include "ShortString.h"

// One question. A plain value, always copied whole.
struct TQuestionRecord {
    TQuestionRecord() = default;
    // Every text empty with the bytes behind it unset, for a reader that sets every field.
    explicit TQuestionRecord(Uninitialized u)
        : Comment(u),
          Line1(u),
          Line2(u),
          Line3(u),
          AnswerA(u),
          AnswerB(u),
          AnswerC(u),
          AnswerD(u),
          AnswerE(u) {}

    char RightAnswer =
        0;           // 'a'..'e', 'r' (Alles richtig), 'f' (Alles falsch), 'x' (Schwarzer Peter)
    char Level = 0;  // 'A'..'D', compared without regard to case
    std::int32_t Number = 0;
    ShortString<35> Comment;
    ShortString<50> Line1;
    ShortString<50> Line2;
    ShortString<50> Line3;
    ShortString<34> AnswerA;
    ShortString<34> AnswerB;
    ShortString<34> AnswerC;
    ShortString<34> AnswerD;
    ShortString<34> AnswerE;

    friend bool operator==(const TQuestionRecord&, const TQuestionRecord&) = default;
};

// The most records a file can hold: the count and the record numbers in every format
// are four and three digits wide.
inline constexpr std::int32_t MaxRecords = 9999;

// Save kinds of SaveAs.
inline constexpr std::uint8_t SaveQuestionTextKind = 0;
inline constexpr std::uint8_t SaveDosRafKind = 1;
inline constexpr std::uint8_t SaveWinRafKind = 2;

// One open question file: header texts, the record list, the cursor and the working
// copy of the current record. The editor edits WorkRecord only; every operation that
// moves the cursor, adds, deletes or saves commits it first.
class TMireloFile {
public:
    TMireloFile();  // Create: empty list, empty header, zeroed WorkRecord

    std::vector<TQuestionRecord> Records;
    std::int32_t Current = 0;
    ShortString<36> Title;
    ShortString<255> AuthorInfo;
    ShortString<255> CopyrightInfo;
    ShortString<255> ExtraText;
    TQuestionRecord WorkRecord;

    std::int32_t Count() const { return static_cast<std::int32_t>(Records.size()); }

    void GetRecord(std::int32_t index);
    void PutRecord(std::int32_t index);
    void Commit();
    void First();
    void Prior();
    void Next();
    void Last();
    void MoveBy(std::int32_t delta);
    void Append();
    void DeleteCurrent();

    // name: a path in the system's encoding (UTF-8 here), at most 255 characters. Gives
    // what a question text file holds beyond or short of its count line (the window asks
    // whether to load all, the tool warns).
    QuestionCounts Open(std::string_view name, CountRule rule = CountRule::Announced);
    void SaveAs(std::string_view name, std::uint8_t kind);

    // The format readers and writers (question text and RAF).
    void LoadQuestionText(std::string_view name);
    void LoadPlainText(std::string_view name);
    void SaveQuestionText(std::string_view name) const;
    void LoadRaf(std::string_view name);
    void SaveDosRaf(std::string_view name) const;
    void SaveWinRaf(std::string_view name) const;
};

// The extension as Open sees it: from the last '.' after the last path separator
// ('/', '\\' or a drive colon), the dot included; empty when there is none.
std::string FileExtension(std::string_view name);
