#include "questions/FileCheck.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "questions/AsciiText.h"
#include "questions/ByteWords.h"
#include "questions/Codepage.h"
#include "questions/TextFold.h"

namespace {

// Index of each code byte in LevelCodes (either case) and RightAnswerCodes, -1 for others.
struct CodeIndexes {
    std::array<std::int8_t, 256> level;
    std::array<std::int8_t, 256> rightAnswer;
    constexpr CodeIndexes() : level{}, rightAnswer{} {
        level.fill(-1);
        rightAnswer.fill(-1);
        for (std::size_t i = 0; i < LevelCodes.size(); ++i) {
            level[static_cast<unsigned char>(LevelCodes[i])] = static_cast<std::int8_t>(i);
            level[static_cast<unsigned char>(LevelCodes[i] - 'A' + 'a')] =
                static_cast<std::int8_t>(i);
        }
        for (std::size_t i = 0; i < RightAnswerCodes.size(); ++i)
            rightAnswer[static_cast<unsigned char>(RightAnswerCodes[i])] =
                static_cast<std::int8_t>(i);
    }
};
constexpr CodeIndexes kCodes;

bool IsAsciiAlnum(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// What one byte folds to when texts are compared: umlauts and ß spelt out, ASCII letters in
// lower case, every other byte as it is. The shared case folding also pairs the code page's
// accented capitals with their small letters; the checks compare only ASCII letters without
// regard to case, so that option stays off and ASCII is lowered here. word: the folded bytes
// are ASCII letters or digits, which a question keeps; it turns all others into blanks.
struct CompareFold {
    char bytes[2];
    std::uint8_t size;
    bool word;
};

struct CompareFoldTable {
    std::array<CompareFold, 256> entries;
    CompareFoldTable() {
        for (int byte = 0; byte < 256; ++byte) {
            const FoldedByte& f =
                FoldByte(static_cast<unsigned char>(byte), {.caseFold = false, .umlauts = true});
            CompareFold& e = entries[byte];
            e.size = f.size;
            e.word = true;
            for (std::size_t i = 0; i < 2; ++i) {
                e.bytes[i] = i < f.size ? LowerAsciiChar(f.bytes[i]) : '\0';
                if (i < f.size) e.word = e.word && IsAsciiAlnum(e.bytes[i]);
            }
        }
    }
};

// Built from the shared folding, whose tables are constant-initialised, so this may run
// during static initialisation.
const CompareFoldTable kFoldTable;
const std::array<CompareFold, 256>& kFolds = kFoldTable.entries;

// Hands out the folded bytes of a text one at a time, so that two texts compare without
// being folded whole: most answers differ within their first bytes.
class FoldCursor {
public:
    explicit FoldCursor(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}
    // The next folded byte, or -1 at the end.
    int Next() {
        if (pending_ >= 0) return std::exchange(pending_, -1);
        if (p_ == end_) return -1;
        const CompareFold& f = kFolds[static_cast<unsigned char>(*p_++)];
        if (f.size == 2) pending_ = static_cast<unsigned char>(f.bytes[1]);
        return static_cast<unsigned char>(f.bytes[0]);
    }

private:
    const char* p_;
    const char* end_;
    int pending_ = -1;
};

bool FoldedEqual(std::string_view a, std::string_view b) {
    // Bytes that are equal fold alike: the comparison starts at the first that differ.
    const std::size_t n = std::min(a.size(), b.size());
    std::size_t same = 0;
    for (std::uint64_t x, y; same + 8 <= n; same += 8) {
        std::memcpy(&x, a.data() + same, 8);
        std::memcpy(&y, b.data() + same, 8);
        if (x != y) break;
    }
    while (same < n && a[same] == b[same]) ++same;
    FoldCursor x(a.substr(same)), y(b.substr(same));
    for (;;) {
        const int c = x.Next();
        if (c != y.Next()) return false;
        if (c < 0) return true;
    }
}

// The first two filled answers, by place, that are equal after trimming and folding; lead
// holds each answer's first byte that is not a blank (npos: the answer is not filled). Only
// answers whose first folded bytes agree are compared further.
bool FindEqualAnswers(const std::array<std::string_view, 5>& answers,
                      const std::array<std::size_t, 5>& lead, std::size_t& first,
                      std::size_t& second) {
    // Answers that are not filled get heads no byte folds to, each its own.
    std::array<int, 5> head{};
    for (std::size_t i = 0; i < answers.size(); ++i)
        head[i] = lead[i] == std::string_view::npos
                      ? -1 - static_cast<int>(i)
                      : static_cast<unsigned char>(
                            kFolds[static_cast<unsigned char>(answers[i][lead[i]])].bytes[0]);
    const auto trimmed = [&](std::size_t i) {
        const std::string_view text = answers[i].substr(lead[i]);
        return text.substr(0, text.find_last_not_of(' ') + 1);
    };
    // The pairs whose heads agree, a bit each in the order first, second; most records have
    // none.
    static constexpr std::array<std::pair<std::uint8_t, std::uint8_t>, 10> kPairs = {
        {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}}};
    unsigned agree = [&head]<std::size_t... K>(std::index_sequence<K...>) {
        return ((unsigned{head[kPairs[K].first] == head[kPairs[K].second]} << K) | ...);
    }
    (std::make_index_sequence<kPairs.size()>{});
    for (; agree != 0; agree &= agree - 1) {
        const auto [a, b] = kPairs[static_cast<std::size_t>(std::countr_zero(agree))];
        if (FoldedEqual(trimmed(a), trimmed(b))) {
            first = a;
            second = b;
            return true;
        }
    }
    return false;
}

// Where the text's first byte other than a blank is; npos when there is none.
std::size_t FirstNonBlank(std::string_view text) {
    if (!text.empty() && text[0] != ' ') return 0;  // nearly every text
    for (std::size_t i = 1; i < text.size(); ++i)
        if (text[i] != ' ') return i;
    return std::string_view::npos;
}

// The longest folded question: three lines of 50 bytes, each byte at most two, and blanks.
constexpr std::size_t kFoldedQuestionMax = 3 * 50 * 2 + 2;

// Eight bytes of plain words: ASCII letters and digits with single blanks between them, the
// first and the last a letter or digit. Gives 0 when they are, with folded holding them with
// the capitals made small, which is all their folding does. Otherwise gives how many bytes
// to fold one by one: up to and including the first byte that is none of these, or 1.
int FoldPlainWords(const char* p, std::uint64_t& folded) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
    std::uint64_t v;
    std::memcpy(&v, p, sizeof v);
    // High bit of each byte in [low, high]. A byte of the code page's upper half may carry
    // into the bytes after it, which are then wrong; the bytes before it are right.
    const auto between = [v](unsigned char low, unsigned char high) {
        return (v + kOnes * (0x80 - low)) & ~(v + kOnes * (0x7F - high)) & kHigh;
    };
    const std::uint64_t capitals = between('A', 'Z');
    const std::uint64_t words = (between('a', 'z') | capitals | between('0', '9')) & ~v;
    const std::uint64_t blanks = ZeroBytes(v ^ EveryByte(' '));
    const std::uint64_t other = ~(words | blanks) & kHigh;
    if (other != 0) {
        if constexpr (std::endian::native != std::endian::little) return 1;
        return std::countr_zero(other) / 8 + 1;
    }
    // No two blanks side by side; the first and the last byte not a blank (bits 7 and 63 are
    // the two ends in either byte order).
    constexpr std::uint64_t kEnds = 0x8000000000000080ULL;
    if ((blanks & (blanks << 8)) != 0 || (blanks & kEnds) != 0) return 1;
    folded = v + (capitals >> 2);  // 0x80 >> 2 = 0x20: 'A' + 0x20 = 'a'
    return 0;
}

// The folded question into out (kFoldedQuestionMax bytes); gives its length.
using QuestionLines = std::array<std::string_view, 3>;

QuestionLines LinesOf(const TQuestionRecord& record) {
    return {record.Line1.view(), record.Line2.view(), record.Line3.view()};
}

// What folding has seen before a place: a letter or digit, and after it a byte that makes a
// blank due before the next one.
struct FoldState {
    bool started = false;
    bool blank = false;
};

// The folded text of lines joined with a blank into out (kFoldedQuestionMax bytes, one more
// with a state that has started); gives its length. The folded question is its words, so it is
// the folded lines' words one after the other.
std::size_t FoldLines(std::span<const std::string_view> lines, char* out, FoldState state = {}) {
    std::size_t n = 0;
    // A byte that folding never writes stands for what was written before.
    if (state.started) out[n++] = '\x01';
    bool blank = state.blank;  // a blank is due before the next letter or digit
    for (const std::string_view line : lines) {
        const char* p = line.data();
        const char* const end = p + line.size();
        while (p != end) {
            std::uint64_t plain = 0;
            int slow = 1;
            if (end - p >= 8) {
                slow = FoldPlainWords(p, plain);
                if (slow == 0) {
                    if (blank && n != 0) out[n++] = ' ';
                    blank = false;
                    std::memcpy(out + n, &plain, 8);
                    n += 8;
                    p += 8;
                    continue;
                }
            }
            for (const char* stop = p + slow; p != stop; ++p) {
                const CompareFold& f = kFolds[static_cast<unsigned char>(*p)];
                if (!f.word) {
                    blank = true;
                    continue;
                }
                if (blank && n != 0) out[n++] = ' ';
                blank = false;
                out[n] = f.bytes[0];
                out[n + 1] = f.bytes[1];
                n += f.size;
            }
        }
        blank = true;  // the lines are joined with a blank
    }
    return n;
}

// The folded question into out (kFoldedQuestionMax bytes); gives its length.
std::size_t FoldQuestion(const TQuestionRecord& record, char* out) {
    return FoldLines(LinesOf(record), out);
}

// Whether two questions fold alike. Lines that are equal byte for byte at the start and at
// the end fold alike, and so do the equal bytes at the start of the first line that differs:
// only the rest is folded, from the state both questions are in there, and compared.
bool SameFoldedQuestion(QuestionLines x, QuestionLines y) {
    std::size_t from = 0, to = x.size();
    while (from < to && x[from] == y[from]) ++from;
    while (to > from && x[to - 1] == y[to - 1]) --to;
    if (from == to) return true;

    const std::string_view line = x[from];
    const std::size_t common = static_cast<std::size_t>(
        std::mismatch(line.begin(), line.end(), y[from].begin(), y[from].end()).first -
        line.begin());
    const auto isWord = [](char c) { return kFolds[static_cast<unsigned char>(c)].word; };
    FoldState state;
    for (std::size_t i = 0; i < from && !state.started; ++i)
        state.started = std::any_of(x[i].begin(), x[i].end(), isWord);
    state.started = state.started || std::any_of(line.begin(), line.begin() + common, isWord);
    // Lines are joined with a blank; within a line the last equal byte tells.
    state.blank = common == 0 ? from > 0 : !isWord(line[common - 1]);
    x[from].remove_prefix(common);
    y[from].remove_prefix(common);

    char foldedA[kFoldedQuestionMax + 1], foldedB[kFoldedQuestionMax + 1];
    const auto part = [from, to](const QuestionLines& lines) {
        return std::span<const std::string_view>(lines).subspan(from, to - from);
    };
    return std::string_view(foldedA, FoldLines(part(x), foldedA, state)) ==
           std::string_view(foldedB, FoldLines(part(y), foldedB, state));
}

// A fingerprint of the folded question, found in one pass over the lines' bytes without
// folding them: a number for each pair of neighbouring characters, summed; the first
// character of a word is paired with the blank before it. Questions that fold alike have the
// same fingerprint whatever their blanks, punctuation, letter case or spelling of umlauts.
// Questions with the same fingerprint are then compared folded.
class Fingerprints {
public:
    Fingerprints() {
        // Classes of the folded characters: 0 the blank, then digits and letters; each pair
        // of characters that one byte folds to has a column of its own after them.
        std::array<std::uint32_t, 128> charClass{};
        std::uint32_t classes = 1;
        for (const char c : std::string_view("0123456789abcdefghijklmnopqrstuvwxyz"))
            charClass[static_cast<unsigned char>(c)] = classes++;
        const auto value = [](std::uint32_t before, std::uint32_t after) {
            // The finalizer of splitmix64: well-mixed numbers from a counter.
            std::uint64_t z = (std::uint64_t{before} << 8 | after) * 0x9E3779B97F4A7C15ULL;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
            return z ^ (z >> 31);
        };
        pairs_.assign(std::size_t{classes} * kColumns, 0);
        std::uint32_t column = classes;
        std::array<std::uint16_t, 128 * 128> twoCharColumn{};
        std::array<std::uint32_t, 256> nextRow{};  // a blank's is row 0
        for (int byte = 0; byte < 256; ++byte) {
            const CompareFold& f = kFolds[byte];
            if (!f.word) continue;  // a blank: column 0, after it row 0
            const std::uint32_t first = charClass[static_cast<unsigned char>(f.bytes[0])];
            const std::uint32_t last = charClass[static_cast<unsigned char>(f.bytes[f.size - 1])];
            std::uint32_t own = first;
            if (f.size == 2) {
                std::uint16_t& k = twoCharColumn[first * 128 + last];
                if (k == 0) {
                    k = static_cast<std::uint16_t>(column++);
                    for (std::uint32_t row = 0; row < classes; ++row)
                        pairs_[row * kColumns + k] = value(row, first) + value(first, last);
                }
                own = k;
            } else {
                for (std::uint32_t row = 0; row < classes; ++row)
                    pairs_[row * kColumns + own] = value(row, first);
            }
            column_[byte] = static_cast<std::uint8_t>(own);
            nextRow[byte] = last * kColumns;
        }
        for (int byte = 0; byte < 256; ++byte) step_[byte] = nextRow[byte] << 8 | column_[byte];
    }

    std::uint64_t Of(const TQuestionRecord& record) const {
        std::uint64_t sum = 0;
        for (const std::string_view line : LinesOf(record)) {
            const std::uint64_t* const pairs = pairs_.data();
            std::uint32_t row = 0;  // the lines are joined with a blank
#pragma GCC unroll 4
            for (const char c : line) {
                const std::uint32_t step = step_[static_cast<unsigned char>(c)];
                sum += pairs[row + (step & 0xFF)];
                row = step >> 8;
            }
        }
        return sum;
    }

private:
    static constexpr std::uint32_t kColumns = 48;  // 37 classes and the four pairs ae, oe, ue, ss
    // Per byte: its column, and (in the bits above) where the row that follows it starts:
    // one load per byte gives both.
    std::array<std::uint8_t, 256> column_{};
    std::array<std::uint32_t, 256> step_{};
    std::vector<std::uint64_t> pairs_;  // rows by the character before, columns as above
};

const Fingerprints& QuestionFingerprints() {
    static const Fingerprints fingerprints;
    return fingerprints;
}

}  // namespace

// The first record of each folded question, found by the fingerprint. The table, small enough
// to stay in the cache, holds for each fingerprint its low half and where the first record
// that has it is kept: its number and its question lines. A record whose question differs
// though the fingerprints' low halves agree (the same words in another order do that) is
// looked up by its folded question instead, so that many such records never come down to
// comparing every pair. Records come one at a time; of each only what the comparison needs
// is kept.
class QuestionIndex {
public:
    explicit QuestionIndex(std::size_t expected) {
        std::size_t capacity = 16;
        while (capacity < expected * 2) capacity *= 2;
        slots_.resize(capacity);
        kept_.reserve(expected * 100);  // about a record's number and question lines each
    }

    // The slot of a fingerprint is fetched into the cache meanwhile, so the record's other
    // checks can run while it comes.
    void Prefetch(std::uint64_t fingerprint) const {
        __builtin_prefetch(&slots_[fingerprint & (slots_.size() - 1)]);
    }

    // The first record (from 1) holding the folded question of lines, or record itself
    // when it is the first. Records come in ascending order.
    std::int32_t FirstWith(std::uint64_t fingerprint, std::int32_t record,
                           const QuestionLines& lines) {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = fingerprint & mask;; i = (i + 1) & mask) {
            Slot& slot = slots_[i];
            if (slot.kept == 0) {
                slot = {static_cast<std::uint32_t>(fingerprint), Keep(record, lines)};
                if (++used_ * 2 > slots_.size()) Grow();
                return record;
            }
            if (slot.tag == static_cast<std::uint32_t>(fingerprint)) {
                if (SameFoldedQuestion(lines, KeptLines(slot.kept))) return KeptRecord(slot.kept);
                char folded[kFoldedQuestionMax];
                const std::size_t size = FoldLines(lines, folded);
                return byFolded_.try_emplace(std::string(folded, size), record).first->second;
            }
        }
    }

private:
    // Eight bytes, so that a cache line holds eight slots and a full file's table a
    // quarter of a MiB.
    struct Slot {
        std::uint32_t tag = 0;   // the fingerprint's low half, which also places the slot
        std::uint32_t kept = 0;  // 0: free; else 1 + where its record is kept in kept_
    };

    // The record's number, then its three lines, each behind its length byte.
    std::uint32_t Keep(std::int32_t record, const QuestionLines& lines) {
        const std::size_t at = kept_.size();
        kept_.resize(at + sizeof record + 3 + lines[0].size() + lines[1].size() + lines[2].size());
        char* w = kept_.data() + at;
        std::memcpy(w, &record, sizeof record);
        w += sizeof record;
        for (const std::string_view line : lines) {
            *w++ = static_cast<char>(line.size());
            if (!line.empty()) std::memcpy(w, line.data(), line.size());
            w += line.size();
        }
        return static_cast<std::uint32_t>(at + 1);
    }
    std::int32_t KeptRecord(std::uint32_t kept) const {
        std::int32_t record;
        std::memcpy(&record, kept_.data() + kept - 1, sizeof record);
        return record;
    }
    QuestionLines KeptLines(std::uint32_t kept) const {
        std::size_t at = kept - 1 + sizeof(std::int32_t);
        QuestionLines lines;
        for (std::string_view& line : lines) {
            const auto size = static_cast<unsigned char>(kept_[at]);
            line = std::string_view(kept_).substr(at + 1, size);
            at += 1 + size;
        }
        return lines;
    }

    void Grow() {
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        const std::size_t mask = slots_.size() - 1;
        for (const Slot& slot : old) {
            if (slot.kept == 0) continue;
            std::size_t i = slot.tag & mask;
            while (slots_[i].kept != 0) i = (i + 1) & mask;
            slots_[i] = slot;
        }
    }

    std::vector<Slot> slots_;
    std::size_t used_ = 0;
    std::string kept_;
    std::unordered_map<std::string, std::int32_t> byFolded_;
};

namespace {

std::string WithCount(std::string_view label, std::int32_t count, std::int32_t whole) {
    return std::string(label) + " " + std::to_string(count) + " (" +
           std::to_string(Percent(count, whole)) + "%)";
}

// A code byte as the problem text shows it: the character for printable ASCII, else its
// value, since the code page's other bytes may not even be visible.
std::string CodeText(char code) {
    const auto byte = static_cast<unsigned char>(code);
    if (byte >= 0x20 && byte < 0x7F) return std::string{'"', code, '"'};
    char hex[16];
    std::snprintf(hex, sizeof hex, "Byte 0x%02X", byte);
    return hex;
}

std::string Letter(char code) {
    return std::string{'(', code, ')'};
}

}  // namespace

int LevelIndex(char code) {
    return kCodes.level[static_cast<unsigned char>(code)];
}

int RightAnswerIndex(char code) {
    return kCodes.rightAnswer[static_cast<unsigned char>(code)];
}

void FileStatistics::Add(const TQuestionRecord& r) {
    ++records;
    const int level = LevelIndex(r.Level);
    if (level >= 0)
        ++levels[level];
    else
        ++otherLevels;
    const int answer = RightAnswerIndex(r.RightAnswer);
    if (answer >= 0)
        ++rightAnswers[answer];
    else
        ++otherRightAnswers;
}

FileStatistics CountStatistics(std::span<const TQuestionRecord> records) {
    FileStatistics s;
    for (const TQuestionRecord& r : records) s.Add(r);
    return s;
}

int Percent(std::int32_t part, std::int32_t whole) {
    if (whole <= 0) return 0;
    return static_cast<int>((200LL * part + whole) / (2LL * whole));
}

StatisticsTexts DescribeStatistics(const FileStatistics& s) {
    static constexpr std::string_view kLevelNames[] = {"leicht", "mittel", "schwer", "ultraschwer"};
    StatisticsTexts t;
    t.count = "Anzahl Fragen: " + std::to_string(s.records);

    t.levels = "Schwierigkeit:  ";
    for (std::size_t i = 0; i < s.levels.size(); ++i)
        t.levels += (i ? ", " : " ") + WithCount(kLevelNames[i], s.levels[i], s.records);
    if (s.otherLevels > 0) t.levels += ", " + WithCount("sonstige", s.otherLevels, s.records);
    t.levels += " ";

    t.rightAnswers = "Richtige Antworten:  ";
    for (std::size_t i = 0; i < s.rightAnswers.size(); ++i)
        t.rightAnswers +=
            (i ? ", " : " ") + WithCount(RightAnswerNames[i], s.rightAnswers[i], s.records);
    if (s.otherRightAnswers > 0)
        t.rightAnswers += ", " + WithCount("sonstige", s.otherRightAnswers, s.records);

    t.schwarzerPeter = WithCount("Anzahl Schwarze Peter:", s.SchwarzerPeter(), s.records);
    return t;
}

bool IsFilled(std::string_view text) {
    return FirstNonBlank(text) != std::string_view::npos;
}

std::string FoldedQuestion(const TQuestionRecord& record) {
    char folded[kFoldedQuestionMax];
    return std::string(folded, FoldQuestion(record, folded));
}

ProblemFinder::ProblemFinder(std::size_t expected, SpellingCheck* spelling)
    : questions_(std::make_unique<QuestionIndex>(expected)), spelling_(spelling) {}

ProblemFinder::~ProblemFinder() = default;

void ProblemFinder::Add(const TQuestionRecord& r, std::vector<Problem>& problems) {
    const Fingerprints& fingerprints = QuestionFingerprints();
    const std::int32_t number = ++records_;
    auto add = [&](ProblemKind kind, char first = 0, char second = 0, std::int32_t other = 0) {
        problems.push_back({number, kind, other, {first, second}});
    };

    const std::uint64_t fingerprint = fingerprints.Of(r);
    questions_->Prefetch(fingerprint);

    if (!IsFilled(r.Line1) && !IsFilled(r.Line2) && !IsFilled(r.Line3))
        add(ProblemKind::EmptyQuestion);

    const std::array<std::string_view, 5> answers = {r.AnswerA, r.AnswerB, r.AnswerC, r.AnswerD,
                                                     r.AnswerE};
    std::array<std::size_t, 5> lead{};
    unsigned filled = 0;  // a bit per answer, a to e
    int filledCount = 0;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        lead[i] = FirstNonBlank(answers[i]);
        const bool isFilled = lead[i] != std::string_view::npos;
        filled |= unsigned{isFilled} << i;
        filledCount += isFilled ? 1 : 0;
    }
    if (filledCount < 2) add(ProblemKind::TooFewAnswers);

    if (r.RightAnswer >= 'a' && r.RightAnswer <= 'e' && (filled >> (r.RightAnswer - 'a') & 1) == 0)
        add(ProblemKind::RightAnswerEmpty, r.RightAnswer);

    // The first filled answer after the first empty one.
    const int firstEmpty = std::countr_one(filled);
    if ((filled >> firstEmpty) != 0)
        add(ProblemKind::AnswerGap,
            static_cast<char>('a' + firstEmpty + std::countr_zero(filled >> firstEmpty)));

    std::size_t first = 0, second = 0;
    if (filledCount >= 2 && FindEqualAnswers(answers, lead, first, second))
        add(ProblemKind::SameAnswers, static_cast<char>('a' + first),
            static_cast<char>('a' + second));

    if (RightAnswerIndex(r.RightAnswer) < 0) add(ProblemKind::UnknownRightAnswer, r.RightAnswer);
    if (LevelIndex(r.Level) < 0) add(ProblemKind::UnknownLevel, r.Level);

    // A question without letters or digits has no pairs; a fingerprint of 0 may still
    // come from one that has some.
    const QuestionLines lines = LinesOf(r);
    char folded[kFoldedQuestionMax];
    if (fingerprint != 0 || FoldLines(lines, folded) != 0) {
        const std::int32_t earlier = questions_->FirstWith(fingerprint, number, lines);
        if (earlier != number) add(ProblemKind::DuplicateQuestion, 0, 0, earlier);
    }
    if (spelling_) AddSpellingProblems(r, number, *spelling_, problems);
}

std::vector<Problem> FindProblems(std::span<const TQuestionRecord> records,
                                  SpellingCheck* spelling) {
    std::vector<Problem> problems;
    ProblemFinder finder(records.size(), spelling);
    for (const TQuestionRecord& r : records) finder.Add(r, problems);
    return problems;
}

void AddSpellingProblems(const TQuestionRecord& record, std::int32_t number,
                         SpellingCheck& spelling, std::vector<Problem>& problems) {
    thread_local std::vector<MisspeltWord> words;
    for (const RecordField field : AllRecordFields) {
        spelling.MisspeltIn(FieldText(record, field), words);
        for (const MisspeltWord& w : words) {
            Problem p{number, ProblemKind::Spelling};
            p.text = field;
            // A field holds at most 50 bytes.
            p.start = static_cast<std::uint8_t>(w.place.start);
            p.length = static_cast<std::uint8_t>(w.place.length);
            p.word = std::string(w.word);
            problems.push_back(std::move(p));
        }
    }
}

std::int32_t RecordsWithProblems(std::span<const Problem> problems) {
    std::int32_t count = 0;
    std::int32_t last = 0;
    for (const Problem& p : problems) {
        if (p.record != last) ++count;
        last = p.record;
    }
    return count;
}

ProblemField FieldOf(ProblemKind kind) {
    switch (kind) {
        case ProblemKind::EmptyQuestion:
        case ProblemKind::DuplicateQuestion:
            return ProblemField::Question;
        case ProblemKind::RightAnswerEmpty:
        case ProblemKind::UnknownRightAnswer:
            return ProblemField::RightAnswer;
        case ProblemKind::UnknownLevel:
            return ProblemField::Level;
        case ProblemKind::TooFewAnswers:
        case ProblemKind::AnswerGap:
        case ProblemKind::SameAnswers:
        case ProblemKind::Spelling:
            break;
    }
    return ProblemField::Answers;
}

ProblemField FieldOf(const Problem& problem) {
    if (problem.kind != ProblemKind::Spelling) return FieldOf(problem.kind);
    if (IsQuestionLine(problem.text)) return ProblemField::Question;
    if (IsAnswer(problem.text)) return ProblemField::Answers;
    return ProblemField::Comment;
}

std::string_view ProblemKindName(ProblemKind kind) {
    switch (kind) {
        case ProblemKind::EmptyQuestion:
            return "empty-question";
        case ProblemKind::TooFewAnswers:
            return "too-few-answers";
        case ProblemKind::RightAnswerEmpty:
            return "right-answer-empty";
        case ProblemKind::AnswerGap:
            return "answer-gap";
        case ProblemKind::SameAnswers:
            return "same-answers";
        case ProblemKind::UnknownRightAnswer:
            return "unknown-right-answer";
        case ProblemKind::UnknownLevel:
            return "unknown-level";
        case ProblemKind::DuplicateQuestion:
            return "duplicate-question";
        case ProblemKind::Spelling:
            break;
    }
    return "spelling";
}

std::string_view ProblemFieldName(ProblemField field) {
    switch (field) {
        case ProblemField::Question:
            return "question";
        case ProblemField::Answers:
            return "answers";
        case ProblemField::RightAnswer:
            return "rightAnswer";
        case ProblemField::Level:
            return "level";
        case ProblemField::Comment:
            break;
    }
    return "comment";
}

std::string_view ProblemTextName(RecordField text) {
    static constexpr std::string_view kNames[] = {"question1", "question2", "question3",
                                                  "answerA",   "answerB",   "answerC",
                                                  "answerD",   "answerE",   "comment"};
    static_assert(std::size(kNames) == AllRecordFields.size());
    return kNames[static_cast<std::size_t>(text)];
}

std::string_view ProblemFieldCaption(ProblemField field) {
    switch (field) {
        case ProblemField::Question:
            return "Frage";
        case ProblemField::Answers:
            return "Antworten";
        case ProblemField::RightAnswer:
            return "Richtige Antwort";
        case ProblemField::Level:
            return "Schwierigkeit";
        case ProblemField::Comment:
            break;
    }
    return "Kommentar";
}

std::string ProblemLetter(char code) {
    return Letter(code);
}

std::string ProblemCode(char code) {
    return CodeText(code);
}

std::string ProblemText(const Problem& p) {
    switch (p.kind) {
        case ProblemKind::EmptyQuestion:
            return "Die Frage hat keinen Text.";
        case ProblemKind::TooFewAnswers:
            return "Die Frage hat weniger als zwei Antworten.";
        case ProblemKind::RightAnswerEmpty:
            return "Die richtige Antwort " + Letter(p.codes[0]) + " ist leer.";
        case ProblemKind::AnswerGap:
            return "Vor der Antwort " + Letter(p.codes[0]) + " steht eine leere Antwort.";
        case ProblemKind::SameAnswers:
            return "Die Antworten " + Letter(p.codes[0]) + " und " + Letter(p.codes[1]) +
                   " sind gleich.";
        case ProblemKind::UnknownRightAnswer:
            return "Der Code der richtigen Antwort (" + CodeText(p.codes[0]) + ") ist unbekannt.";
        case ProblemKind::UnknownLevel:
            return "Die Schwierigkeit (" + CodeText(p.codes[0]) + ") ist unbekannt.";
        case ProblemKind::DuplicateQuestion:
            return "Dieselbe Frage steht schon in Datensatz " + std::to_string(p.other) + ".";
        case ProblemKind::Spelling:
            break;
    }
    std::string text = "Rechtschreibung: „";
    text += Cp437ToUtf8(p.word);
    text += "“";
    return text;
}
