#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "questions/Mircls.h"

// The text fields of a question record, in the order the record form shows them: the three
// question lines, the five answers, the comment. Search, checks and the window name fields
// through this.
enum class RecordField : std::uint8_t {
    Line1,
    Line2,
    Line3,
    AnswerA,
    AnswerB,
    AnswerC,
    AnswerD,
    AnswerE,
    Comment,
};

inline constexpr std::array<RecordField, 9> AllRecordFields = {
    RecordField::Line1,   RecordField::Line2,   RecordField::Line3,
    RecordField::AnswerA, RecordField::AnswerB, RecordField::AnswerC,
    RecordField::AnswerD, RecordField::AnswerE, RecordField::Comment,
};

inline constexpr bool IsQuestionLine(RecordField field) {
    return field <= RecordField::Line3;
}
inline constexpr bool IsAnswer(RecordField field) {
    return field >= RecordField::AnswerA && field <= RecordField::AnswerE;
}
// 0 for answer a ... 4 for answer e.
inline constexpr int AnswerIndex(RecordField field) {
    return static_cast<int>(field) - static_cast<int>(RecordField::AnswerA);
}
inline constexpr RecordField AnswerField(int index) {
    return static_cast<RecordField>(static_cast<int>(RecordField::AnswerA) + index);
}

namespace record_fields {
// Calls visit with the record's field; inline, because readers store thousands of fields.
template <typename Record, typename Visit>
decltype(auto) WithField(Record& record, RecordField field, Visit&& visit) {
    switch (field) {
        case RecordField::Line1:
            return visit(record.Line1);
        case RecordField::Line2:
            return visit(record.Line2);
        case RecordField::Line3:
            return visit(record.Line3);
        case RecordField::AnswerA:
            return visit(record.AnswerA);
        case RecordField::AnswerB:
            return visit(record.AnswerB);
        case RecordField::AnswerC:
            return visit(record.AnswerC);
        case RecordField::AnswerD:
            return visit(record.AnswerD);
        case RecordField::AnswerE:
            return visit(record.AnswerE);
        case RecordField::Comment:
            break;
    }
    return visit(record.Comment);
}
}  // namespace record_fields

inline std::string_view FieldText(const TQuestionRecord& record, RecordField field) {
    return record_fields::WithField(record, field, [](const auto& text) { return text.view(); });
}
// Cuts the text to the field's capacity, as every store does.
inline void SetFieldText(TQuestionRecord& record, RecordField field, std::string_view text) {
    record_fields::WithField(record, field, [text](auto& target) { target.assign(text); });
}
inline constexpr std::size_t FieldCapacity(RecordField field) {
    using R = TQuestionRecord;
    constexpr std::size_t capacities[] = {
        decltype(R::Line1)::capacity,   decltype(R::Line2)::capacity,
        decltype(R::Line3)::capacity,   decltype(R::AnswerA)::capacity,
        decltype(R::AnswerB)::capacity, decltype(R::AnswerC)::capacity,
        decltype(R::AnswerD)::capacity, decltype(R::AnswerE)::capacity,
        decltype(R::Comment)::capacity,
    };
    static_assert(std::size(capacities) == AllRecordFields.size());
    return capacities[static_cast<std::size_t>(field)];
}

// A field's text held apart from its record in the form the record stores it (the length and
// the field's whole room), so that exchanging it with the field twice leaves the record as it
// was, byte for byte. Undo keeps only the texts a step changed, as these.
class HeldText {
public:
    // What the record's field would hold with text (cut to the field, as every store does).
    HeldText(const TQuestionRecord& record, RecordField field, std::string_view text);

    RecordField field() const { return field_; }
    // Puts this text into the record's field and keeps the one that was there.
    void ExchangeWith(TQuestionRecord& record);

private:
    RecordField field_;
    std::array<char, 51> bytes_;  // the largest field: 50 bytes and the length
};

// The field's name as the window and borvan-cli show it: "Frage 1" to "Frage 3",
// "Antwort a" to "Antwort e", "Kommentar".
std::string_view FieldName(RecordField field);
