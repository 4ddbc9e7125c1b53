#include "questions/FileCheck.h"

#include <bit>
#include <cstdio>
#include <cstring>
#include <functional>
#include <utility>

#include "questions/AsciiText.h"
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

int LevelIndex(char code) {
    return kCodes.level[static_cast<unsigned char>(code)];
}

int RightAnswerIndex(char code) {
    return kCodes.rightAnswer[static_cast<unsigned char>(code)];
}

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
    if (a == b) return true;
    FoldCursor x(a), y(b);
    for (;;) {
        const int c = x.Next();
        if (c != y.Next()) return false;
        if (c < 0) return true;
    }
}

// The first two filled answers, by place, that are equal after trimming and folding. Only
// answers whose first folded bytes agree are compared further.
bool FindEqualAnswers(const std::array<std::string_view, 5>& trimmed,
                      const std::array<bool, 5>& filled, std::size_t& first, std::size_t& second) {
    std::array<char, 5> head{};
    for (std::size_t i = 0; i < trimmed.size(); ++i)
        if (filled[i]) head[i] = kFolds[static_cast<unsigned char>(trimmed[i][0])].bytes[0];
    for (first = 0; first < trimmed.size(); ++first) {
        if (!filled[first]) continue;
        for (second = first + 1; second < trimmed.size(); ++second)
            if (filled[second] && head[first] == head[second] &&
                FoldedEqual(trimmed[first], trimmed[second]))
                return true;
    }
    return false;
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
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
    std::uint64_t v;
    std::memcpy(&v, p, sizeof v);
    // High bit of each byte in [low, high]. A byte of the code page's upper half may carry
    // into the bytes after it, which are then wrong; the bytes before it are right.
    const auto between = [v](unsigned char low, unsigned char high) {
        return (v + kOnes * (0x80 - low)) & ~(v + kOnes * (0x7F - high)) & kHigh;
    };
    const std::uint64_t capitals = between('A', 'Z');
    const std::uint64_t words = (between('a', 'z') | capitals | between('0', '9')) & ~v;
    const std::uint64_t x = v ^ (kOnes * ' ');
    const std::uint64_t blanks = ~(((x & kLow7) + kLow7) | x | kLow7);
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
std::size_t FoldQuestion(const TQuestionRecord& record, char* out) {
    std::size_t n = 0;
    bool blank = false;  // a blank is due before the next letter or digit
    for (const std::string_view line :
         {record.Line1.view(), record.Line2.view(), record.Line3.view()}) {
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

// The first record of each folded question, found by hashing. The folded texts are kept once
// in one buffer; the table, small enough to stay in the cache, holds a part of each hash and
// the record.
class QuestionIndex {
public:
    explicit QuestionIndex(std::size_t records) {
        std::size_t capacity = 16;
        while (capacity < 2 * records) capacity *= 2;
        slots_.resize(capacity);
        places_.reserve(records + 1);
        places_.push_back({});  // records count from 1
        texts_.reserve(records * 64);
    }

    // The hash of a folded question; its slot is fetched into the cache meanwhile, so the
    // record's other checks can run while it comes.
    std::size_t Hash(std::string_view folded) const {
        const std::size_t hash = std::hash<std::string_view>{}(folded);
        __builtin_prefetch(&slots_[hash & (slots_.size() - 1)]);
        return hash;
    }

    // The first record holding this folded question, or record itself when it is the first.
    // Records come in ascending order.
    std::int32_t FirstWith(std::string_view folded, std::size_t hash, std::int32_t record) {
        const auto tag = static_cast<std::uint32_t>(hash >> 32);
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            Slot& slot = slots_[i];
            if (slot.record == 0) {
                slot = {tag, record};
                places_.resize(static_cast<std::size_t>(record) + 1);
                places_[record] = {texts_.size(), folded.size()};
                texts_.append(folded);
                return record;
            }
            if (slot.tag == tag) {
                const Place& place = places_[slot.record];
                if (std::string_view(texts_).substr(place.offset, place.size) == folded)
                    return slot.record;
            }
        }
    }

private:
    struct Slot {
        std::uint32_t tag = 0;
        std::int32_t record = 0;  // 0: free
    };
    struct Place {
        std::size_t offset = 0;
        std::size_t size = 0;
    };
    std::vector<Slot> slots_;
    std::vector<Place> places_;  // by record
    std::string texts_;
};

std::string_view TrimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string WithCount(std::string_view label, std::int32_t count, std::int32_t whole) {
    return std::string(label) + " " + std::to_string(count) + " (" +
           std::to_string(Percent(count, whole)) + "%)";
}

// A code byte as the problem text shows it: the character for printable ASCII, else its
// value, since the code page's other bytes may not even be visible.
std::string CodeText(char code) {
    const auto byte = static_cast<unsigned char>(code);
    if (byte >= 0x20 && byte < 0x7F) return "\"" + std::string(1, code) + "\"";
    char hex[16];
    std::snprintf(hex, sizeof hex, "Byte 0x%02X", byte);
    return hex;
}

std::string Letter(char code) {
    return "(" + std::string(1, code) + ")";
}

}  // namespace

FileStatistics CountStatistics(std::span<const TQuestionRecord> records) {
    FileStatistics s;
    s.records = static_cast<std::int32_t>(records.size());
    for (const TQuestionRecord& r : records) {
        const int level = LevelIndex(r.Level);
        if (level >= 0)
            ++s.levels[level];
        else
            ++s.otherLevels;
        const int answer = RightAnswerIndex(r.RightAnswer);
        if (answer >= 0)
            ++s.rightAnswers[answer];
        else
            ++s.otherRightAnswers;
    }
    return s;
}

int Percent(std::int32_t part, std::int32_t whole) {
    if (whole <= 0) return 0;
    return static_cast<int>((200LL * part + whole) / (2LL * whole));
}

StatisticsTexts DescribeStatistics(const FileStatistics& s) {
    static constexpr std::string_view kLevelNames[] = {"leicht", "mittel", "schwer", "ultraschwer"};
    static constexpr std::string_view kAnswerNames[] = {
        "a", "b", "c", "d", "e", "Alles richtig", "Alles falsch", "Schwarzer Peter"};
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
            (i ? ", " : " ") + WithCount(kAnswerNames[i], s.rightAnswers[i], s.records);
    if (s.otherRightAnswers > 0)
        t.rightAnswers += ", " + WithCount("sonstige", s.otherRightAnswers, s.records);

    t.schwarzerPeter = WithCount("Anzahl Schwarze Peter:", s.SchwarzerPeter(), s.records);
    return t;
}

bool IsFilled(std::string_view text) {
    return text.find_first_not_of(' ') != std::string_view::npos;
}

std::string FoldedQuestion(const TQuestionRecord& record) {
    char folded[kFoldedQuestionMax];
    return std::string(folded, FoldQuestion(record, folded));
}

std::vector<Problem> FindProblems(std::span<const TQuestionRecord> records) {
    std::vector<Problem> problems;
    QuestionIndex questions(records.size());
    char folded[kFoldedQuestionMax];

    for (std::size_t index = 0; index < records.size(); ++index) {
        const TQuestionRecord& r = records[index];
        const auto number = static_cast<std::int32_t>(index + 1);
        auto add = [&](ProblemKind kind, char first = 0, char second = 0, std::int32_t other = 0) {
            problems.push_back({number, kind, other, {first, second}});
        };

        const std::string_view question(folded, FoldQuestion(r, folded));
        const std::size_t hash = question.empty() ? 0 : questions.Hash(question);

        if (!IsFilled(r.Line1) && !IsFilled(r.Line2) && !IsFilled(r.Line3))
            add(ProblemKind::EmptyQuestion);

        std::array<std::string_view, 5> answers;
        std::array<bool, 5> filled{};
        int filledCount = 0;
        const std::array<std::string_view, 5> raw = {r.AnswerA, r.AnswerB, r.AnswerC, r.AnswerD,
                                                     r.AnswerE};
        for (std::size_t i = 0; i < raw.size(); ++i) {
            answers[i] = TrimBlanks(raw[i]);
            filled[i] = !answers[i].empty();
            filledCount += filled[i] ? 1 : 0;
        }
        if (filledCount < 2) add(ProblemKind::TooFewAnswers);

        if (r.RightAnswer >= 'a' && r.RightAnswer <= 'e' && !filled[r.RightAnswer - 'a'])
            add(ProblemKind::RightAnswerEmpty, r.RightAnswer);

        for (std::size_t i = 1; i < filled.size(); ++i) {
            if (filled[i] && !filled[i - 1]) {
                add(ProblemKind::AnswerGap, static_cast<char>('a' + i));
                break;
            }
        }

        std::size_t first = 0, second = 0;
        if (FindEqualAnswers(answers, filled, first, second))
            add(ProblemKind::SameAnswers, static_cast<char>('a' + first),
                static_cast<char>('a' + second));

        if (RightAnswerIndex(r.RightAnswer) < 0)
            add(ProblemKind::UnknownRightAnswer, r.RightAnswer);
        if (LevelIndex(r.Level) < 0) add(ProblemKind::UnknownLevel, r.Level);

        if (!question.empty()) {
            const std::int32_t earlier = questions.FirstWith(question, hash, number);
            if (earlier != number) add(ProblemKind::DuplicateQuestion, 0, 0, earlier);
        }
    }
    return problems;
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
            break;
    }
    return ProblemField::Answers;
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
            break;
    }
    return "duplicate-question";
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
            break;
    }
    return "level";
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
            break;
    }
    return "Schwierigkeit";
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
            break;
    }
    return "Dieselbe Frage steht schon in Datensatz " + std::to_string(p.other) + ".";
}
