#include "questions/RecordFields.h"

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
    TQuestionRecord record;
    return WithField(record, field, [](const auto& text) { return text.capacity; });
}

std::string_view FieldName(RecordField field) {
    static constexpr std::string_view kNames[] = {
        "Frage 1",   "Frage 2",   "Frage 3",   "Antwort a", "Antwort b",
        "Antwort c", "Antwort d", "Antwort e", "Kommentar",
    };
    return kNames[static_cast<int>(field)];
}
