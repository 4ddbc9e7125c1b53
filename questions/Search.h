#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "questions/Mircls.h"
#include "questions/RecordFields.h"
#include "questions/TextFold.h"

// Search and replace over the stored records, on their DOS bytes. The window and borvan-cli
// both search through this, so they find the same.

// Which fields a search looks at.
enum class SearchScope : std::uint8_t { All, Question, Answers, Comment };

struct SearchOptions {
    bool matchCase = false;
    bool wholeWord = false;
    // ä = ae, ö = oe, ü = ue, ß = ss (either case).
    bool umlauts = false;
    SearchScope scope = SearchScope::All;
};

bool InScope(SearchScope scope, RecordField field);

// A place between two bytes of a field: record index, field, byte offset in the field's text.
// Places are ordered by record, then field in the order of RecordField, then offset.
struct SearchPosition {
    std::int32_t record = 0;
    RecordField field = RecordField::Line1;
    std::size_t offset = 0;

    friend auto operator<=>(const SearchPosition&, const SearchPosition&) = default;
};

struct SearchMatch {
    std::int32_t record = 0;
    RecordField field = RecordField::Line1;
    std::size_t start = 0;  // byte offset in the field's text
    std::size_t length =
        0;  // in the field's bytes; differs from the typed text's length
            // when umlauts are folded ("Groesse" matches the five bytes of "Größe")
    bool wrapped = false;  // the search went past the end (or the start) of the file

    SearchPosition begin() const { return {record, field, start}; }
    SearchPosition end() const { return {record, field, start + length}; }
};

enum class SearchDirection : std::uint8_t { Forward, Backward };

// A match inside one record.
struct FieldMatch {
    RecordField field = RecordField::Line1;
    std::uint8_t start = 0;   // byte offset in the field's text
    std::uint8_t length = 0;  // in the field's bytes
};

class TextSearch {
public:
    // A byte passes when (byte | bit) == value.
    struct ByteTest {
        unsigned char bit;
        unsigned char value;
    };

    // needle: DOS text. An empty needle matches nothing.
    TextSearch(std::string_view needle, SearchOptions options);

    const SearchOptions& options() const { return options_; }
    bool empty() const { return needle_.empty(); }
    // The fields in scope, in the order of RecordField.
    const std::vector<RecordField>& fields() const { return fields_; }

    // The length in text's bytes of the match that starts at start, if one does there. A
    // match begins and ends on whole bytes of text: with umlauts folded "a" does not match
    // the first half of "ä" (which reads "ae").
    std::optional<std::size_t> MatchAt(std::string_view text, std::size_t start) const;
    // The first match in text that starts at from or later (and before limit), or the last one
    // that starts before limit (and at from or later).
    std::optional<std::pair<std::size_t, std::size_t>> FirstIn(std::string_view text,
                                                               std::size_t from = 0,
                                                               std::size_t limit = SIZE_MAX) const;
    std::optional<std::pair<std::size_t, std::size_t>> LastIn(std::string_view text,
                                                              std::size_t from = 0,
                                                              std::size_t limit = SIZE_MAX) const;

    // Forward: the first match that starts at from or later; backward: the last one that
    // starts before from. Without one, the search goes on from the other end of the file up
    // to from, and the match found so carries wrapped.
    std::optional<SearchMatch> Find(const std::vector<TQuestionRecord>& records,
                                    SearchPosition from, SearchDirection direction) const;

    // Every match in the fields in scope, in file order, none overlapping the one before.
    std::vector<SearchMatch> FindAll(const std::vector<TQuestionRecord>& records) const;
    // FindAll's matches in one record, which stands at index, appended to matches.
    void AppendMatches(const TQuestionRecord& record, std::int32_t index,
                       std::vector<SearchMatch>& matches) const;

    // Whether any field in scope of the record holds a match.
    bool Matches(const TQuestionRecord& record) const;
    // Every match in the record's fields in scope into matches (emptied first), each field's
    // in order and none overlapping the one before; a field's matches follow one another.
    void MatchesIn(const TQuestionRecord& record, std::vector<FieldMatch>& matches) const;

private:
    // Gives found the places in the record's texts where a match may start, in the order of
    // the record's bytes, until found gives true; tells whether it did.
    template <typename Found>
    bool ScanRecord(const TQuestionRecord& record, Found found) const;
    std::optional<SearchMatch> FirstBetween(const std::vector<TQuestionRecord>& records,
                                            SearchPosition low, SearchPosition high) const;
    std::optional<SearchMatch> LastBetween(const std::vector<TQuestionRecord>& records,
                                           SearchPosition low, SearchPosition high) const;

    SearchOptions options_;
    std::string needle_;  // folded
    std::array<FoldedByte, 256> fold_;
    std::array<bool, 256> canStart_{};  // bytes whose folded form the needle starts with
    // The byte anchorGap_ after a match's start: the first byte of a match and this one rule
    // out nearly every other place before the whole needle is compared.
    std::size_t anchorGap_ = 0;
    std::array<bool, 256> anchor_{};
    std::vector<ByteTest> startTests_, anchorTests_;  // the two sets as tests
    std::vector<RecordField> fields_;                 // in scope, in RecordField order
    std::array<bool, AllRecordFields.size()> inScope_{};
};

// What replacing every match in a record (or a file) does.
struct ReplaceCount {
    int matches = 0;      // matches replaced
    int cutTexts = 0;     // texts that the replacement made longer than their field, cut to it
    int keptAnswers = 0;  // answers left as they were because the replacement would empty them
};

// Replaces every match in the record's fields in scope by replacement (DOS text). Only the
// texts change, never the right answer or the level. An answer that would become empty keeps
// its text: the form closes gaps in the answer list, so an emptied answer would shift the
// answers behind it away from the letter that marks the right one.
ReplaceCount ReplaceInRecord(TQuestionRecord& record, const TextSearch& search,
                             std::string_view replacement);

// Replaces one match (as found by TextSearch) in record; false when the text at the match's
// place no longer matches or the replacement would empty an answer, and nothing changed then.
// cut, when given, tells whether the field had to cut the new text.
bool ReplaceMatch(TQuestionRecord& record, const TextSearch& search, const SearchMatch& match,
                  std::string_view replacement, bool* cut = nullptr);

// A text of the record at an index.
struct TextChange {
    std::int32_t record = 0;
    HeldText text;
};

struct ReplaceAllPlan {
    ReplaceCount count;
    int records = 0;         // records with at least one match replaced
    int changedRecords = 0;  // records that the replacement changes
    // Each text that the replacement changes, with its new value, by record and field.
    std::vector<TextChange> changed;
};

ReplaceAllPlan PlanReplaceAll(const std::vector<TQuestionRecord>& records, const TextSearch& search,
                              std::string_view replacement);

// Puts the changes' texts into the records and keeps the texts they replace in the changes,
// so that exchanging again puts back what was there. The records must exist.
void ExchangeTexts(std::vector<TQuestionRecord>& records, std::vector<TextChange>& changes);
