/*
 * Holds a record field's stored bytes apart and swaps them back in, byte for byte; FieldName names
 * fields by their enum order.
 */
#include "questions/RecordFields.h"

#include <cstring>
#include <type_traits>

HeldText::HeldText(const TQuestionRecord& record, RecordField field, std::string_view text)
    : field_(field) {
    record_fields::WithField(record, field, [&](const auto& current) {
        auto held = current;  // the bytes after the text stay those of the record
        held.assign(text);
        static_assert(std::is_trivially_copyable_v<decltype(held)>);
        static_assert(sizeof held <= sizeof bytes_);
        std::memcpy(bytes_.data(), &held, sizeof held);
    });
}

void HeldText::ExchangeWith(TQuestionRecord& record) {
    record_fields::WithField(record, field_, [this](auto& target) {
        // A three-way swap through kept; only the field's own size of bytes_ is touched, so a
        // smaller field leaves the rest unchanged.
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
    // The names follow the enum's order, so Comment (8) maps to "Kommentar".
    return kNames[static_cast<int>(field)];
}
