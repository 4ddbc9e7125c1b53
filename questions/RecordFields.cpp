#include "questions/RecordFields.h"

#include <cstring>
#include <type_traits>

namespace {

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

}  // namespace

std::string_view FieldText(const TQuestionRecord& record, RecordField field) {
    return WithField(record, field, [](const auto& text) { return text.view(); });
}

void SetFieldText(TQuestionRecord& record, RecordField field, std::string_view text) {
    WithField(record, field, [text](auto& target) { target.assign(text); });
}

std::size_t FieldCapacity(RecordField field) {
    // By RecordField; replacing all asks for every field it builds.
    using R = TQuestionRecord;
    static constexpr std::size_t kCapacities[] = {
        decltype(R::Line1)::capacity,   decltype(R::Line2)::capacity,
        decltype(R::Line3)::capacity,   decltype(R::AnswerA)::capacity,
        decltype(R::AnswerB)::capacity, decltype(R::AnswerC)::capacity,
        decltype(R::AnswerD)::capacity, decltype(R::AnswerE)::capacity,
        decltype(R::Comment)::capacity,
    };
    static_assert(std::size(kCapacities) == AllRecordFields.size());
    return kCapacities[static_cast<std::size_t>(field)];
}

HeldText::HeldText(const TQuestionRecord& record, RecordField field, std::string_view text)
    : field_(field) {
    WithField(record, field, [&](const auto& current) {
        auto held = current;  // the bytes after the text stay those of the record
        held.assign(text);
        static_assert(std::is_trivially_copyable_v<decltype(held)>);
        static_assert(sizeof held <= sizeof bytes_);
        std::memcpy(bytes_.data(), &held, sizeof held);
    });
}

void HeldText::ExchangeWith(TQuestionRecord& record) {
    WithField(record, field_, [this](auto& target) {
        char kept[sizeof target];
        std::memcpy(kept, &target, sizeof target);
        std::memcpy(&target, bytes_.data(), sizeof target);
        std::memcpy(bytes_.data(), kept, sizeof target);
    });
}

std::string_view FieldName(RecordField field) {
    static constexpr std::string_view kNames[] = {
        "Frage 1",   "Frage 2",   "Frage 3",   "Antwort a", "Antwort b",
        "Antwort c", "Antwort d", "Antwort e", "Kommentar",
    };
    return kNames[static_cast<int>(field)];
}
