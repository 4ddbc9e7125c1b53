/*
 * Search and replace over the records' stored bytes. The constructor folds the needle and builds
 * byte tables for where a match may start, plus an anchor byte at a fixed distance after that
 * start. ScanRecord runs over the raw bytes of all of a record's texts at once, using SSE2 when
 * the tests are few and a table otherwise, and hands each candidate place to a callback. Matches,
 * MatchesIn and the Find family confirm each candidate with MatchAt. The replace functions share
 * ReplaceMatches and FieldBuilder: ReplaceInRecord writes the record at once, and PlanReplaceAll
 * only collects TextChanges, which ExchangeTexts later swaps into the records.
 */
#include "questions/Search.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Question, Answers and Comment each admit only their own fields; All breaks out to the final true
// and so admits every field.
bool InScope(SearchScope scope, RecordField field) {
    switch (scope) {
        case SearchScope::Question:
            return IsQuestionLine(field);
        case SearchScope::Answers:
            return IsAnswer(field);
        case SearchScope::Comment:
            return field == RecordField::Comment;
        case SearchScope::All:
            break;
    }
    return true;
}

namespace {

// Where the texts of a record lie among its bytes, so that one pass over the record finds
// the places worth comparing in all fields at once.
struct RecordLayout {
    // Starting at the extremes lets the min and max in Layout narrow begin and end to the span
    // that the fields' texts cover.
    std::size_t begin = sizeof(TQuestionRecord);  // the span from the first text byte
    std::size_t end = 0;                          // to the last one
    // For each byte of the record: the field whose text it holds (-1: none), and where.
    std::array<std::int8_t, sizeof(TQuestionRecord)> field;
    // The byte's index inside its field's text, so a place found in the record maps straight back
    // to an offset in FieldText.
    std::array<std::uint8_t, sizeof(TQuestionRecord)> offset;
};

const RecordLayout& Layout() {
    // Built once, on first use, from a default record: only the addresses of its texts count, and
    // they lie at the same distance from the start in every record.
    static const RecordLayout layout = [] {
        RecordLayout l;
        l.field.fill(-1);
        l.offset.fill(0);
        const TQuestionRecord record;
        const auto* base = reinterpret_cast<const char*>(&record);
        for (RecordField field : AllRecordFields) {
            const std::size_t at = static_cast<std::size_t>(FieldText(record, field).data() - base);
            const std::size_t capacity = FieldCapacity(field);
            for (std::size_t k = 0; k < capacity; ++k) {
                // Bytes outside every field's capacity keep -1, so the scan callbacks skip padding
                // and non-text members.
                l.field[at + k] = static_cast<std::int8_t>(field);
                l.offset[at + k] = static_cast<std::uint8_t>(k);
            }
            // Example: fields at 4 (capacity 10) and 20 (capacity 5) give begin 4 and end 25.
            l.begin = std::min(l.begin, at);
            l.end = std::max(l.end, at + capacity);
        }
        return l;
    }();
    return layout;
}

// A match lies inside one field; none is longer than this.
constexpr std::size_t kLongestText = 50;

// The bytes of a set as tests (byte | bit) == value: a letter and its other case differ in
// one bit, so one test covers both.
std::vector<TextSearch::ByteTest> TestsFor(const std::array<bool, 256>& set) {
    std::vector<unsigned char> bytes;
    for (int byte = 0; byte < 256; ++byte)
        if (set[byte]) bytes.push_back(static_cast<unsigned char>(byte));
    std::vector<TextSearch::ByteTest> tests;
    std::vector<bool> done(bytes.size());
    // Greedy pairing: each byte not yet used takes the first later unused byte that differs from
    // it in one bit. Example: 0x41 and 0x61 differ by 0x20, giving the test bit 0x20, value 0x61,
    // which passes both bytes; a byte with no partner gets bit 0, so it passes only itself.
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (done[i]) continue;
        unsigned char bit = 0;
        for (std::size_t j = i + 1; j < bytes.size() && bit == 0; ++j) {
            if (!done[j] && std::has_single_bit(static_cast<unsigned>(bytes[i] ^ bytes[j]))) {
                bit = static_cast<unsigned char>(bytes[i] ^ bytes[j]);
                done[j] = true;
            }
        }
        tests.push_back({bit, static_cast<unsigned char>(bytes[i] | bit)});
    }
    return tests;
}

#if defined(__SSE2__)
// N tests, each spread over vectors; fewer tests repeat the first one.
template <std::size_t N>
struct VectorTests {
    explicit VectorTests(const std::vector<TextSearch::ByteTest>& tests) {
        for (std::size_t k = 0; k < N; ++k) {
            // Repeating the first test adds nothing, because In ORs the results together.
            const TextSearch::ByteTest& test = tests[k < tests.size() ? k : 0];
            bit[k] = _mm_set1_epi8(static_cast<char>(test.bit));
            value[k] = _mm_set1_epi8(static_cast<char>(test.value));
        }
    }
    // A mask of the places among 16 bytes that pass a test.
    __m128i In(__m128i bytes) const {
        // cmpeq sets a byte to 0xFF where (byte | bit) equals value; ORing over the tests gives
        // the union of the set.
        __m128i in = _mm_cmpeq_epi8(_mm_or_si128(bytes, bit[0]), value[0]);
        for (std::size_t k = 1; k < N; ++k)
            in = _mm_or_si128(in, _mm_cmpeq_epi8(_mm_or_si128(bytes, bit[k]), value[k]));
        return in;
    }
    __m128i bit[N];
    __m128i value[N];
};

// Gives the places in at .. end - 1 whose byte passes starts and whose byte gap further on
// passes anchors to found, 16 at a time, until found gives true.
template <std::size_t N, typename Found>
bool ScanSpan(const unsigned char* bytes, std::size_t at, std::size_t end, std::size_t gap,
              const std::vector<TextSearch::ByteTest>& startTests,
              const std::vector<TextSearch::ByteTest>& anchorTests, Found found) {
    const VectorTests<N> starts(startTests);
    const VectorTests<N> anchors(anchorTests);
    // Bit j of the mask is set when the byte at i + j passes the start tests and the byte at i + j
    // + gap passes the anchor tests. The second load reaches i + gap + 15, which ScanRecord keeps
    // inside the texts' span by shortening end by gap.
    const auto candidates = [&](std::size_t i) {
        const auto load = [bytes](std::size_t k) {
            return _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + k));
        };
        return static_cast<unsigned>(
            _mm_movemask_epi8(_mm_and_si128(starts.In(load(i)), anchors.In(load(i + gap)))));
    };
    // Visits the set bits lowest first: countr_zero gives the place, and mask & (mask - 1) clears
    // that bit.
    const auto any = [&](std::size_t base, unsigned mask) {
        for (; mask != 0; mask &= mask - 1)
            if (found(base + static_cast<std::size_t>(std::countr_zero(mask)))) return true;
        return false;
    };
    // Two vectors at a time: places worth comparing are rare, so one test covers both.
    for (; at + 32 <= end; at += 32) {
        // The second half's mask moves to bits 16 to 31, so one 32-bit mask lists both halves in
        // byte order.
        const unsigned mask = candidates(at) | candidates(at + 16) << 16;
        if (mask != 0 && any(at, mask)) return true;
    }
    for (; at + 16 <= end; at += 16)
        if (any(at, candidates(at))) return true;
    // The last 16 places, without those already looked at.
    return at < end && any(end - 16, candidates(end - 16) & (0xFFFFu << (at - (end - 16))));
}
#endif

}  // namespace

TextSearch::TextSearch(std::string_view needle, SearchOptions options) : options_(options) {
    // Case folds unless matchCase is set; the per-byte table is then used for the needle and for
    // every text byte compared.
    const FoldOptions fold{!options.matchCase, options.umlauts};
    for (int byte = 0; byte < 256; ++byte)
        fold_[byte] = FoldByte(static_cast<unsigned char>(byte), fold);
    needle_ = FoldText(needle, fold);
    for (RecordField field : AllRecordFields) {
        inScope_[static_cast<std::size_t>(field)] = InScope(options.scope, field);
        if (InScope(options.scope, field)) fields_.push_back(field);
    }
    // With an empty needle canStart_ and anchor_ stay all false, and every search method returns
    // before scanning.
    if (needle_.empty()) return;

    // Up to the first place where one byte of text may stand for two of the needle ("ae" for
    // ä), every byte of a match stands for one needle byte, so the anchor lies at a fixed
    // distance from the start.
    const auto foldsToPair = [this](std::size_t k) {
        for (const FoldedByte& f : fold_)
            if (f.size == 2 && needle_.compare(k, 2, f.view()) == 0) return true;
        return false;
    };
    std::size_t single = 0;
    while (single < needle_.size() && single < kLongestText && !foldsToPair(single)) ++single;
    // The anchor is the last byte of that one-to-one prefix, the farthest fixed distance from the
    // start. Example: needle "groesse" with a byte folding to "oe" stops single at 2, so
    // anchorGap_ is 1 and the anchor must fold to 'r'. With a gap of 0 the anchor set equals the
    // start set.
    anchorGap_ = single >= 2 ? single - 1 : 0;
    for (int byte = 0; byte < 256; ++byte) {
        const FoldedByte& f = fold_[byte];
        // A byte can start a match when its whole folded form, one or two bytes, begins the
        // needle; a one-byte needle never matches a two-byte fold here.
        canStart_[byte] = needle_.compare(0, f.size, f.view()) == 0;
        anchor_[byte] =
            anchorGap_ == 0 ? canStart_[byte] : f.size == 1 && f.bytes[0] == needle_[anchorGap_];
    }
    startTests_ = TestsFor(canStart_);
    anchorTests_ = TestsFor(anchor_);
}

template <typename Found>
bool TextSearch::ScanRecord(const TQuestionRecord& record, Found found) const {
    const RecordLayout& layout = Layout();
    // The record's bytes as the object representation; only the span of its texts is read.
    const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
    // A place later than this would need an anchor byte past the last text byte.
    const std::size_t end = layout.end - anchorGap_;  // places that can start a match
    std::size_t at = layout.begin;
#if defined(__SSE2__)
    if (at + 16 <= end) {
        const auto scan = [&]<std::size_t N>() {
            return ScanSpan<N>(bytes, at, end, anchorGap_, startTests_, anchorTests_, found);
        };
        // The number of tests fixes the vector width; 3 rounds up to 4 by repeating the first
        // test, and more than 4 falls to the byte loop below, which also takes spans shorter than
        // 16.
        switch (std::max(startTests_.size(), anchorTests_.size())) {
            case 1:
                return scan.template operator()<1>();
            case 2:
                return scan.template operator()<2>();
            case 3:
            case 4:
                return scan.template operator()<4>();
            default:
                break;  // many bytes: a table per byte is as quick
        }
    }
#endif
    for (; at < end; ++at)
        if (canStart_[bytes[at]] && anchor_[bytes[at + anchorGap_]] && found(at)) return true;
    return false;
}

bool TextSearch::Matches(const TQuestionRecord& record) const {
    if (needle_.empty()) return false;
    const RecordLayout& layout = Layout();
    // The callback returns true on the first confirmed match, which ends the scan. Places past a
    // field's current text length fail in MatchAt, because start >= text.size().
    return ScanRecord(record, [&](std::size_t at) {
        const int field = layout.field[at];
        return field >= 0 && inScope_[static_cast<std::size_t>(field)] &&
               MatchAt(FieldText(record, static_cast<RecordField>(field)), layout.offset[at]);
    });
}

void TextSearch::MatchesIn(const TQuestionRecord& record, std::vector<FieldMatch>& matches) const {
    matches.clear();
    if (needle_.empty()) return;
    const RecordLayout& layout = Layout();
    // Where the next match of each field may start: after the one before.
    std::array<std::uint8_t, AllRecordFields.size()> from{};
    ScanRecord(record, [&](std::size_t at) {
        const int field = layout.field[at];
        if (field < 0 || !inScope_[static_cast<std::size_t>(field)]) return false;
        const std::size_t offset = layout.offset[at];
        std::uint8_t& next = from[static_cast<std::size_t>(field)];
        // Skips starts inside the previous match. Example: needle "aa" in "aaa" gives a match at 0
        // of length 2, so place 1 is skipped.
        if (offset < next) return false;
        const auto f = static_cast<RecordField>(field);
        if (const auto length = MatchAt(FieldText(record, f), offset)) {
            matches.push_back(
                {f, static_cast<std::uint8_t>(offset), static_cast<std::uint8_t>(*length)});
            next = static_cast<std::uint8_t>(offset + *length);
        }
        // Always false, so the scan covers the whole record.
        return false;
    });
}

std::optional<std::size_t> TextSearch::MatchAt(std::string_view text, std::size_t start) const {
    if (start >= text.size() || !canStart_[static_cast<unsigned char>(text[start])])
        return std::nullopt;
    const std::size_t n = needle_.size();
    std::size_t k = 0;
    std::size_t end = start;
    // Each text byte's folded form consumes one or two needle bytes. Example: needle "ae" against
    // text "äx", where ä folds to "ae": both halves agree, k goes from 0 to 2, end is 1, and the
    // length is 1.
    while (k < n) {
        if (end >= text.size()) return std::nullopt;
        const FoldedByte& f = fold_[static_cast<unsigned char>(text[end])];
        if (f.bytes[0] != needle_[k]) return std::nullopt;
        if (f.size == 2) {
            // Both halves or neither: a match never ends inside one of the text's letters.
            if (k + 1 >= n || f.bytes[1] != needle_[k + 1]) return std::nullopt;
            k += 2;
        } else {
            ++k;
        }
        ++end;
    }
    // The bytes just outside the match decide; the start and end of the field's text count as word
    // boundaries.
    if (options_.wholeWord) {
        if (start > 0 && IsWordByte(static_cast<unsigned char>(text[start - 1])))
            return std::nullopt;
        if (end < text.size() && IsWordByte(static_cast<unsigned char>(text[end])))
            return std::nullopt;
    }
    return end - start;
}

std::optional<std::pair<std::size_t, std::size_t>> TextSearch::FirstIn(std::string_view text,
                                                                       std::size_t from,
                                                                       std::size_t limit) const {
    // limit bounds only where a match starts; the match itself may run past it.
    const std::size_t end = std::min(limit, text.size());
    for (std::size_t i = from; i < end; ++i) {
        if (!canStart_[static_cast<unsigned char>(text[i])]) continue;
        if (const auto length = MatchAt(text, i)) return std::pair{i, *length};
    }
    return std::nullopt;
}

std::optional<std::pair<std::size_t, std::size_t>> TextSearch::LastIn(std::string_view text,
                                                                      std::size_t from,
                                                                      std::size_t limit) const {
    // Counts down from min(limit, size) - 1 to from; the test i-- > from stops before i would wrap
    // below 0.
    for (std::size_t i = std::min(limit, text.size()); i-- > from;) {
        if (!canStart_[static_cast<unsigned char>(text[i])]) continue;
        if (const auto length = MatchAt(text, i)) return std::pair{i, *length};
    }
    return std::nullopt;
}

std::optional<SearchMatch> TextSearch::FirstBetween(const std::vector<TQuestionRecord>& records,
                                                    SearchPosition low, SearchPosition high) const {
    const std::int32_t count = static_cast<std::int32_t>(records.size());
    // low counts from its offset onward and high up to its offset, as an exclusive bound on
    // starts. A negative low.record is clamped to 0. Records strictly between the two ends are
    // first checked whole with Matches; the end records are searched only in their bounded part.
    for (std::int32_t r = std::max(low.record, 0); r < count && r <= high.record; ++r) {
        if (r != low.record && r != high.record && !Matches(records[r])) continue;
        for (RecordField field : fields_) {
            std::size_t from = 0;
            std::size_t limit = SIZE_MAX;
            if (r == low.record) {
                if (field < low.field) continue;
                if (field == low.field) from = low.offset;
            }
            if (r == high.record) {
                // fields_ is in RecordField order, so every later field is past high too.
                if (field > high.field) break;
                if (field == high.field) limit = high.offset;
            }
            if (const auto m = FirstIn(FieldText(records[r], field), from, limit))
                return SearchMatch{r, field, m->first, m->second, false};
        }
    }
    return std::nullopt;
}

std::optional<SearchMatch> TextSearch::LastBetween(const std::vector<TQuestionRecord>& records,
                                                   SearchPosition low, SearchPosition high) const {
    const std::int32_t count = static_cast<std::int32_t>(records.size());
    // Mirrors FirstBetween from the high end: it walks records and fields_ backwards and takes the
    // last match before high.
    for (std::int32_t r = std::min(high.record, count - 1); r >= 0 && r >= low.record; --r) {
        if (r != low.record && r != high.record && !Matches(records[r])) continue;
        for (auto it = fields_.rbegin(); it != fields_.rend(); ++it) {
            const RecordField field = *it;
            std::size_t from = 0;
            std::size_t limit = SIZE_MAX;
            if (r == high.record) {
                if (field > high.field) continue;
                if (field == high.field) limit = high.offset;
            }
            if (r == low.record) {
                if (field < low.field) break;
                if (field == low.field) from = low.offset;
            }
            if (const auto m = LastIn(FieldText(records[r], field), from, limit))
                return SearchMatch{r, field, m->first, m->second, false};
        }
    }
    return std::nullopt;
}

std::optional<SearchMatch> TextSearch::Find(const std::vector<TQuestionRecord>& records,
                                            SearchPosition from, SearchDirection direction) const {
    if (needle_.empty()) return std::nullopt;
    const SearchPosition begin{0, RecordField::Line1, 0};
    // One past the last record, so FirstBetween's r < count bound ends there.
    const SearchPosition end{static_cast<std::int32_t>(records.size()), RecordField::Line1, 0};
    std::optional<SearchMatch> match;
    if (direction == SearchDirection::Forward) {
        match = FirstBetween(records, from, end);
        // The wrapped pass goes from the start of the file up to from. Example: with a single
        // match before from, the first pass finds nothing and the second returns that match with
        // wrapped set.
        if (!match && (match = FirstBetween(records, begin, from))) match->wrapped = true;
    } else {
        match = LastBetween(records, begin, from);
        // Backward wraps to the part from `from` to the end; a match starting exactly at from is
        // found only in this wrapped pass.
        if (!match && (match = LastBetween(records, from, end))) match->wrapped = true;
    }
    return match;
}

std::vector<SearchMatch> TextSearch::FindAll(const std::vector<TQuestionRecord>& records) const {
    std::vector<SearchMatch> matches;
    if (needle_.empty()) return matches;
    for (std::int32_t r = 0; r < static_cast<std::int32_t>(records.size()); ++r)
        if (Matches(records[r])) AppendMatches(records[r], r, matches);
    return matches;
}

void TextSearch::AppendMatches(const TQuestionRecord& record, std::int32_t index,
                               std::vector<SearchMatch>& matches) const {
    if (needle_.empty()) return;
    for (RecordField field : fields_) {
        const std::string_view text = FieldText(record, field);
        // from moves to the match's end, so matches do not overlap. A non-empty needle always
        // gives a length of at least 1, so the loop advances.
        for (std::size_t from = 0; const auto m = FirstIn(text, from);) {
            matches.push_back({index, field, m->first, m->second, false});
            from = m->first + m->second;
        }
    }
}

namespace {

// A replaced text as its field keeps it: the bytes up to the field's capacity, and the
// whole length, which tells whether the field cuts it. Built without the heap, as replacing
// all goes through every record.
class FieldBuilder {
public:
    // Append keeps bytes up to the capacity and counts all of them in length_. Example: capacity
    // 10, "abcdef" then "ghijkl" gives kept 10, length 12, text "abcdefghij", cut true. The
    // capacity must fit in the 255 bytes of bytes_.
    explicit FieldBuilder(RecordField field) : field_(field), capacity_(FieldCapacity(field)) {}

    void Append(std::string_view part) {
        const std::size_t kept = std::min(capacity_ - kept_, part.size());
        if (kept != 0) std::memcpy(bytes_ + kept_, part.data(), kept);
        kept_ += kept;
        length_ += part.size();
    }

    RecordField field() const { return field_; }
    std::string_view text() const { return {bytes_, kept_}; }
    bool cut() const { return length_ > capacity_; }
    // The text is not stored when it would empty an answer.
    bool empties() const { return IsAnswer(field_) && length_ == 0; }

    // Stores the text unless that would empty an answer; tells whether it stored.
    bool StoreInto(TQuestionRecord& record, bool* cut) const {
        // Checked before *cut is set, so cut is left untouched when nothing is stored.
        if (empties()) return false;
        if (cut) *cut = this->cut();
        SetFieldText(record, field_, text());
        return true;
    }

private:
    RecordField field_;
    std::size_t capacity_;
    std::size_t kept_ = 0;
    std::size_t length_ = 0;
    char bytes_[255];
};

// Replaces the record's matches (as MatchesIn gives them) field by field: gives each new text
// that does not empty an answer to store, and counts.
template <typename Store>
ReplaceCount ReplaceMatches(const TQuestionRecord& record, const std::vector<FieldMatch>& matches,
                            std::string_view replacement, Store store) {
    ReplaceCount count;
    // Needs matches grouped by field with rising starts within each field, as MatchesIn gives
    // them. Each group rebuilds one field. Example: text "a-b-c", matches "-" at 1 and 3,
    // replacement "+" gives "a+b+c".
    for (std::size_t i = 0; i < matches.size();) {
        const RecordField field = matches[i].field;
        const std::string_view text = FieldText(record, field);
        FieldBuilder replaced(field);
        std::size_t from = 0;
        int fieldMatches = 0;
        for (; i < matches.size() && matches[i].field == field; ++i, ++fieldMatches) {
            replaced.Append(text.substr(from, matches[i].start - from));
            replaced.Append(replacement);
            from = std::size_t{matches[i].start} + matches[i].length;
        }
        replaced.Append(text.substr(from));
        // Matches in an answer left as it was are not counted as replaced.
        if (replaced.empties()) {
            ++count.keptAnswers;
            continue;
        }
        store(replaced);
        count.matches += fieldMatches;
        count.cutTexts += replaced.cut() ? 1 : 0;
    }
    return count;
}

}  // namespace

ReplaceCount ReplaceInRecord(TQuestionRecord& record, const TextSearch& search,
                             std::string_view replacement) {
    std::vector<FieldMatch> matches;
    search.MatchesIn(record, matches);
    // Each field's pieces are all copied out of the record before store overwrites that field, and
    // later groups read other fields, so writing in place does not disturb the matches still to
    // come.
    return ReplaceMatches(record, matches, replacement, [&](const FieldBuilder& replaced) {
        SetFieldText(record, replaced.field(), replaced.text());
    });
}

bool ReplaceMatch(TQuestionRecord& record, const TextSearch& search, const SearchMatch& match,
                  std::string_view replacement, bool* cut) {
    const std::string_view text = FieldText(record, match.field);
    // The record may have changed since the search, so the match is tested again at its start, and
    // the fresh length is used rather than match.length.
    const auto length = search.MatchAt(text, match.start);
    if (!length) return false;
    FieldBuilder replaced(match.field);
    replaced.Append(text.substr(0, match.start));
    replaced.Append(replacement);
    replaced.Append(text.substr(match.start + *length));
    return replaced.StoreInto(record, cut);
}

ReplaceAllPlan PlanReplaceAll(const std::vector<TQuestionRecord>& records, const TextSearch& search,
                              std::string_view replacement) {
    ReplaceAllPlan plan;
    std::vector<FieldMatch> matches;
    // Reads the records only; every change is collected in plan.changed.
    for (std::int32_t r = 0; r < static_cast<std::int32_t>(records.size()); ++r) {
        const TQuestionRecord& record = records[r];
        search.MatchesIn(record, matches);
        if (matches.empty()) continue;
        bool changed = false;
        const ReplaceCount count =
            ReplaceMatches(record, matches, replacement, [&](const FieldBuilder& replaced) {
                // A replacement that leaves the text as it was (say "a" by "a") still counts its
                // matches but adds no change.
                if (replaced.text() == FieldText(record, replaced.field())) return;
                plan.changed.push_back({r, HeldText(record, replaced.field(), replaced.text())});
                changed = true;
            });
        plan.count.keptAnswers += count.keptAnswers;
        // A record whose every group would empty an answer adds only to keptAnswers.
        if (count.matches == 0) continue;
        plan.count.matches += count.matches;
        plan.count.cutTexts += count.cutTexts;
        ++plan.records;
        // records counts records with replaced matches, and changedRecords only those whose text
        // actually differs.
        if (changed) ++plan.changedRecords;
    }
    return plan;
}

void ExchangeTexts(std::vector<TQuestionRecord>& records, std::vector<TextChange>& changes) {
    for (TextChange& change : changes)
        change.text.ExchangeWith(records[static_cast<std::size_t>(change.record)]);
}
