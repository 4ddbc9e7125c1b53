#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "questions/AsciiText.h"
#include "questions/Codepage.h"
#include "questions/Errors.h"
#include "questions/FileIo.h"
#include "questions/Formats.h"
#include "questions/Mircls.h"

namespace {

constexpr char kCtrlZ = 0x1A;
constexpr std::string_view kAuthorPrefix = "Autor    : ";
constexpr std::string_view kCopyrightPrefix = "Copyright: ";
constexpr std::string_view kCommentPrefix = "- ";

// The first LF, CR or Ctrl-Z in [p, end), or end. Looks at sixteen or eight bytes at a
// time: this scan is most of the time a load takes.
const char* FindLineBreakOrCtrlZ(const char* p, const char* end) {
    static_assert(std::endian::native == std::endian::little);
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    constexpr std::uint64_t kHighs = 0x8080808080808080ULL;
    // High bit set in each byte of x that is zero; the lowest one is always exact.
    auto zeroBytes = [](std::uint64_t x) { return (x - kOnes) & ~x & kHighs; };
#ifdef __SSE2__
    const __m128i lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r'), eof = _mm_set1_epi8(kCtrlZ);
    while (end - p >= 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i hits =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(chunk, lf), _mm_cmpeq_epi8(chunk, cr)),
                         _mm_cmpeq_epi8(chunk, eof));
        const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(hits));
        if (mask != 0) return p + std::countr_zero(mask);
        p += 16;
    }
#endif
    while (end - p >= 8) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        const std::uint64_t found = zeroBytes(word ^ (kOnes * '\n')) |
                                    zeroBytes(word ^ (kOnes * '\r')) |
                                    zeroBytes(word ^ (kOnes * kCtrlZ));
        if (found != 0) return p + std::countr_zero(found) / 8;
        p += 8;
    }
    while (p != end && *p != '\n' && *p != '\r' && *p != kCtrlZ) ++p;
    return p;
}

// Counts of the bytes that matter to the line structure.
struct LineByteCounts {
    std::size_t cr = 0, lf = 0, ctrlZ = 0;
};

LineByteCounts CountLineBytes(std::string_view bytes) {
    LineByteCounts counts;
    const char* p = bytes.data();
    const char* end = p + bytes.size();
#ifdef __SSE2__
    // Per-lane byte counters (a match compares as -1, so subtracting counts it), summed
    // before any lane can pass 255. Avoids a popcount per chunk, which the baseline
    // instruction set has only as a library call.
    const __m128i lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r'), eof = _mm_set1_epi8(kCtrlZ);
    const __m128i zero = _mm_setzero_si128();
    auto sum = [&zero](__m128i lanes) {
        const __m128i halves = _mm_sad_epu8(lanes, zero);
        return static_cast<std::size_t>(_mm_cvtsi128_si32(halves)) +
               static_cast<std::size_t>(_mm_cvtsi128_si32(_mm_unpackhi_epi64(halves, halves)));
    };
    while (end - p >= 16) {
        __m128i crs = zero, lfs = zero, eofs = zero;
        for (int round = 0; round < 255 && end - p >= 16; ++round, p += 16) {
            const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            crs = _mm_sub_epi8(crs, _mm_cmpeq_epi8(chunk, cr));
            lfs = _mm_sub_epi8(lfs, _mm_cmpeq_epi8(chunk, lf));
            eofs = _mm_sub_epi8(eofs, _mm_cmpeq_epi8(chunk, eof));
        }
        counts.cr += sum(crs);
        counts.lf += sum(lfs);
        counts.ctrlZ += sum(eofs);
    }
#endif
    for (; p != end; ++p) {
        counts.cr += *p == '\r';
        counts.lf += *p == '\n';
        counts.ctrlZ += *p == kCtrlZ;
    }
    return counts;
}

// Reads lines under the text-file rules of the old run-time: LF ends a line and a CR just
// before it belongs to the line end; a lone CR is dropped; Ctrl-Z ends the line's text and
// the rest of that line is skipped; characters beyond the maximum are skipped; past the
// end every line is empty. Reads bytes in memory, or a file through a reused block, so a
// file's lines cost no more memory than the block whatever the file's size.
class LineReader {
public:
    explicit LineReader(std::string_view bytes)
        : p_(bytes.data()),
          end_(bytes.data() + bytes.size()),
          first_(bytes.data()),
          limit_(end_),
          eof_(true) {}

    // The file's size only tells how large a block is worth having.
    explicit LineReader(FileReader& file)
        : file_(&file),
          size_(static_cast<std::size_t>(std::min<std::uint64_t>(file.Size() + 1, kBlock))),
          block_(std::make_unique_for_overwrite<char[]>(size_ + kSlack)),
          p_(block_.get()),
          end_(block_.get()),
          limit_(block_.get() + size_ + kSlack),
          eof_(false) {}

    // Whether no line is left: every further line would be empty.
    bool AtEnd() {
        if (p_ == end_ && !eof_) Refill();
        return p_ == end_;
    }

    // The view stays valid until the next call.
    std::string_view Next(std::size_t max) {
        // Lines found ahead that need none of the slow rules: ends found by one sweep over
        // many lines cost less than a search for each line's end.
        if (next_ != indexed_ || Index()) {
            const char* const lf = ends_[next_++];
            const char* const stop = lf != p_ && lf[-1] == '\r' ? lf - 1 : lf;
            const std::string_view line(p_, std::min<std::size_t>(stop - p_, max));
            p_ = lf + 1;
            return line;
        }
        for (;;) {
            if (AtEnd()) return {};
            // Common case: the line holds no CR or Ctrl-Z and ends in LF, CR LF or the end.
            const char* q = FindLineBreakOrCtrlZ(p_, end_);
            const char* next = nullptr;
            if (q == end_) {
                if (eof_) next = end_;
            } else if (*q == '\n') {
                next = q + 1;
            } else if (*q == '\r' && q + 1 != end_ && q[1] == '\n') {
                next = q + 2;
            }
            if (next != nullptr) {
                const std::string_view line(p_, std::min<std::size_t>(q - p_, max));
                p_ = next;
                return line;
            }
            // The line needs the slow rules, or its rest is past the block.
            if (q != end_) {
                const char* lf = static_cast<const char*>(std::memchr(q, '\n', end_ - q));
                if (lf != nullptr || eof_) return NextSlowly(lf ? lf : end_, max);
            }
            if (!Refill()) return LongLine(max);
        }
    }

    // A line Next gave into a short string: by a copy of fixed size where the bytes behind
    // the line may be read, as a block's slack makes them for most lines. The line's length
    // varies, and a copy of its length would branch on it.
    template <std::size_t N>
    void Take(ShortString<N>& to, std::string_view line) const {
        const auto at = reinterpret_cast<std::uintptr_t>(line.data());
        if (at >= reinterpret_cast<std::uintptr_t>(first()) &&
            at + N <= reinterpret_cast<std::uintptr_t>(limit_))
            to.assignFixed(line.data(), line.size());
        else
            to = line;
    }

    // How many lines are left (a last one without a line end counts), read without keeping
    // them.
    std::size_t CountLeft() {
        next_ = indexed_ = 0;
        std::size_t lines = 0;
        char last = '\n';
        while (!AtEnd()) {
            lines += CountLineBytes({p_, static_cast<std::size_t>(end_ - p_)}).lf;
            last = end_[-1];
            p_ = end_;
        }
        return lines + (last != '\n' ? 1 : 0);
    }

private:
    static constexpr std::size_t kBlock = 64 * 1024;
    // Bytes the block has behind what it holds, so that Take may copy a short string's
    // capacity from any line in it.
    static constexpr std::size_t kSlack = 64;

    const char* first() const { return block_ ? block_.get() : first_; }

    // Finds the ends of the lines from p_ on that need none of the slow rules: LF ends them,
    // a CR stands only just before the LF, and no Ctrl-Z comes. Stops at the first byte
    // that breaks these rules (the slow way reads its line), at the block's end, or when
    // ends_ is full. Sixty-four bytes at a time: one branch for about four lines. Gives
    // whether it found any.
    bool Index() {
        std::size_t found = 0;
        const char* q = p_;
        while (end_ - q >= 64 && found + 64 <= kIndex) {
            const Masks m = MasksOf(q);
            // A CR at the chunk's last byte needs the next byte; past the bytes there are
            // none, and the CR is left to the slow way.
            const std::uint64_t lfAfter =
                (m.lf >> 1) | std::uint64_t{end_ - q > 64 && q[64] == '\n'} << 63;
            const std::uint64_t bad = m.ctrlZ | (m.cr & ~lfAfter);
            std::uint64_t lfs = bad != 0 ? m.lf & ((bad & -bad) - 1) : m.lf;
            for (; lfs != 0; lfs &= lfs - 1) ends_[found++] = q + std::countr_zero(lfs);
            if (bad != 0) break;
            q += 64;
        }
        next_ = 0;
        indexed_ = found;
        return found != 0;
    }

    struct Masks {
        std::uint64_t lf, cr, ctrlZ;
    };

    // A bit per byte of the 64 at q: which are LF, CR and Ctrl-Z.
    static Masks MasksOf(const char* q) {
        Masks m{0, 0, 0};
#ifdef __SSE2__
        const __m128i lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r'),
                      eof = _mm_set1_epi8(kCtrlZ);
        for (int k = 0; k < 4; ++k) {
            const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q + 16 * k));
            const auto bits = [&chunk](__m128i byte) {
                return std::uint64_t{
                    static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, byte)))};
            };
            m.lf |= bits(lf) << (16 * k);
            m.cr |= bits(cr) << (16 * k);
            m.ctrlZ |= bits(eof) << (16 * k);
        }
#else
        for (int k = 0; k < 64; ++k) {
            m.lf |= std::uint64_t{q[k] == '\n'} << k;
            m.cr |= std::uint64_t{q[k] == '\r'} << k;
            m.ctrlZ |= std::uint64_t{q[k] == kCtrlZ} << k;
        }
#endif
        return m;
    }

    // Keeps the unread bytes and reads more after them; false when the block is full of
    // unread bytes (a line longer than the block).
    bool Refill() {
        next_ = indexed_ = 0;  // the block's bytes move
        if (eof_) return false;
        const std::size_t kept = static_cast<std::size_t>(end_ - p_);
        if (kept == size_) return false;
        char* const block = block_.get();
        if (kept != 0 && p_ != block) std::memmove(block, p_, kept);
        const std::size_t want = size_ - kept;
        const std::size_t got = file_->Read(block + kept, want);
        eof_ = got < want;
        p_ = block;
        end_ = block + kept + got;
        return true;
    }

    // The line up to stop (its LF or the end) under every rule.
    std::string_view NextSlowly(const char* stop, std::size_t max) {
        buffer_.clear();
        for (const char* q = p_; q < stop; ++q) {
            if (*q == '\r') continue;
            if (*q == kCtrlZ) break;
            if (buffer_.size() < max) buffer_ += *q;
        }
        p_ = stop == end_ ? end_ : stop + 1;
        return buffer_;
    }

    // A line longer than the block: taken a block at a time, only its first max characters
    // kept.
    std::string_view LongLine(std::size_t max) {
        buffer_.clear();
        bool stopped = false;  // a Ctrl-Z ended the text
        for (;;) {
            const char* lf = static_cast<const char*>(std::memchr(p_, '\n', end_ - p_));
            const char* stop = lf ? lf : end_;
            for (const char* q = p_; q < stop && !stopped; ++q) {
                if (*q == '\r') continue;
                if (*q == kCtrlZ)
                    stopped = true;
                else if (buffer_.size() < max)
                    buffer_ += *q;
            }
            if (lf != nullptr) {
                p_ = lf + 1;
                return buffer_;
            }
            p_ = end_;
            if (AtEnd()) return buffer_;
        }
    }

    FileReader* file_ = nullptr;
    std::size_t size_ = 0;
    std::unique_ptr<char[]> block_;
    const char* p_;
    const char* end_;
    const char* first_ = nullptr;  // of the bytes in memory
    const char* limit_;            // bytes from here on are not to be read
    bool eof_;
    std::string buffer_;
    // The line ends Index found, and the next one to hand out.
    static constexpr std::size_t kIndex = 256;
    const char* ends_[kIndex];
    std::size_t indexed_ = 0;
    std::size_t next_ = 0;
};

std::string RemoveFirst(std::string_view text, std::string_view part, bool ignoreCase) {
    std::size_t at = std::string_view::npos;
    if (!ignoreCase) {
        at = text.find(part);
    } else {
        for (std::size_t i = 0; i + part.size() <= text.size(); ++i) {
            if (EqualsIgnoringAsciiCase(text.substr(i, part.size()), part)) {
                at = i;
                break;
            }
        }
    }
    std::string out(text);
    if (at != std::string_view::npos) out.erase(at, part.size());
    return out;
}

std::string_view WithoutPrefix(std::string_view text, std::string_view prefix,
                               std::string& scratch) {
    // Only the first occurrence goes, wherever it stands; mostly it is the line's start.
    if (text.substr(0, prefix.size()) == prefix) return text.substr(prefix.size());
    scratch = RemoveFirst(text, prefix, false);
    return scratch;
}

// Kept out of line: inlined, the compiler sees that a short string holds at most 255 bytes
// and copies with a string instruction that is slow for such short texts.
[[gnu::noinline]] char* CopyBytes(char* to, const char* from, std::size_t count) {
    std::memcpy(to, from, count);
    return to + count;
}

// Writes the file's lines into a buffer sized once from the texts' lengths: most of a save
// is this copying, so each line is a plain copy and its CR LF.
class LineWriter {
public:
    LineWriter(std::string& out, std::size_t maxSize, bool blankLineBytes)
        : out_(out), blankLineBytes_(blankLineBytes) {
        out_.resize(maxSize);
        w_ = out_.data();
    }
    ~LineWriter() { out_.resize(static_cast<std::size_t>(w_ - out_.data())); }

    void Put(std::string_view text) {
        char* const start = w_;
        w_ = CopyBytes(w_, text.data(), text.size());
        // The format has no escape for line ends: a text holding one (a RAF file can bring
        // them in) would shift every following line, so such bytes are written as blanks.
        if (blankLineBytes_)
            for (char* p = start; p != w_; ++p)
                if (*p == '\r' || *p == '\n' || *p == kCtrlZ) *p = ' ';
    }
    void Line(std::string_view text) {
        Put(text);
        w_[0] = '\r';
        w_[1] = '\n';
        w_ += 2;
    }

private:
    std::string& out_;
    bool blankLineBytes_;
    char* w_ = nullptr;
};

std::string BuildLines(const TMireloFile& file, bool blankLineBytes) {
    // An upper bound: the title line is at most 50 characters and the count line 5.
    std::size_t size = 5 * 2 + 50 + 6 + 2 * 11 + file.AuthorInfo.size() +
                       file.CopyrightInfo.size() + file.ExtraText.size();
    for (const TQuestionRecord& r : file.Records)
        size += 10 * 2 + 7 + 2 + r.Line1.size() + r.Line2.size() + r.Line3.size() +
                r.Comment.size() + r.AnswerA.size() + r.AnswerB.size() + r.AnswerC.size() +
                r.AnswerD.size() + r.AnswerE.size();
    std::string out;
    {
        LineWriter writer(out, size, blankLineBytes);
        auto line = [&writer](std::string_view text) { writer.Line(text); };

        line((file.Title.str() + std::string(TitleMarker)).substr(0, 50));
        line(std::string(":").append(ZeroPad(4, file.Count())));
        line(std::string(kAuthorPrefix).append(file.AuthorInfo));
        line(std::string(kCopyrightPrefix).append(file.CopyrightInfo));
        line(file.ExtraText);

        char code[] = "?:?:000";
        for (std::int32_t k = 0; k < file.Count(); ++k) {
            const TQuestionRecord& record = file.Records[static_cast<std::size_t>(k)];
            code[0] = record.RightAnswer;
            code[2] = record.Level;
            PutRecordNumber(code + 4, k + 1);
            line(std::string_view(code, 7));
            line(record.Line1);
            line(record.Line2);
            line(record.Line3);
            writer.Put(kCommentPrefix);
            line(record.Comment);
            line(record.AnswerA);
            line(record.AnswerB);
            line(record.AnswerC);
            line(record.AnswerD);
            line(record.AnswerE);
        }
    }
    return out;
}

}  // namespace

namespace {

constexpr std::int32_t kLinesPerQuestion = 10;

// Reads one question's ten lines into a record; gives whether the file held them.
bool ReadQuestion(LineReader& lines, TQuestionRecord& record, std::string& scratch) {
    const std::string_view code = lines.Next(255);
    // A code line too short to hold a code gives the codes of a new record.
    record.RightAnswer = code.size() >= 1 ? code[0] : 'x';
    record.Level = code.size() >= 3 ? code[2] : 'a';
    lines.Take(record.Line1, lines.Next(50));
    lines.Take(record.Line2, lines.Next(50));
    lines.Take(record.Line3, lines.Next(50));
    lines.Take(record.Comment, WithoutPrefix(lines.Next(255), kCommentPrefix, scratch));
    lines.Take(record.AnswerA, lines.Next(34));
    lines.Take(record.AnswerB, lines.Next(34));
    lines.Take(record.AnswerC, lines.Next(34));
    // An empty last line at the file's end cannot be told from a missing one: nine lines
    // make a complete question.
    const bool complete = !lines.AtEnd();
    lines.Take(record.AnswerD, lines.Next(34));
    lines.Take(record.AnswerE, lines.Next(34));
    return complete;
}

// Reads one question into the record the visitor hands out, filled in place; should anything
// fail before its ten lines are read, the half-read record goes again. Gives whether the file
// held the question whole; the caller keeps or drops the record.
bool ReadInto(LineReader& lines, RecordVisitor& records, std::string& scratch) {
    TQuestionRecord& record = records.NewRecord();
    try {
        return ReadQuestion(lines, record, scratch);
    } catch (...) {
        records.Drop();
        throw;
    }
}

QuestionCounts ParseLines(TMireloFile& header, LineReader& lines, RecordVisitor& records,
                          CountRule rule) {
    // The marker goes in any letter case, so a title survives save and reopen unchanged.
    header.Title = RemoveFirst(lines.Next(255), TitleMarker, true);

    // Four characters hold at most 9999: the count never announces too many records.
    const std::string_view countLine = lines.Next(255);
    const std::string_view countText = countLine.size() < 2 ? "" : countLine.substr(1, 4);
    const std::optional<std::int32_t> parsed = ParseInteger(countText);
    if (!parsed) throw EConvertError(Cp437ToUtf8(countText));
    QuestionCounts counts;
    counts.announced = std::max(*parsed, 0);

    std::string scratch;
    header.AuthorInfo = WithoutPrefix(lines.Next(255), kAuthorPrefix, scratch);
    header.CopyrightInfo = WithoutPrefix(lines.Next(255), kCopyrightPrefix, scratch);
    header.ExtraText = lines.Next(255);

    records.Begin(static_cast<std::size_t>(counts.announced));
    std::int32_t read = 0;
    for (; read < counts.announced; ++read) {
        const bool complete = ReadInto(lines, records, scratch);
        records.Keep();
        if (!complete) ++counts.missing;
    }
    if (rule == CountRule::All) {
        // Only complete questions, and no more than a file can hold.
        for (; read < MaxRecords && !lines.AtEnd(); ++read) {
            if (!ReadInto(lines, records, scratch)) {
                records.Drop();
                break;
            }
            records.Keep();
        }
    }
    // Counted, not kept: what follows costs no memory, whatever its size.
    counts.beyond = static_cast<std::int32_t>(
        std::min<std::size_t>((lines.CountLeft() + 1) / kLinesPerQuestion, INT32_MAX));
    return counts;
}

}  // namespace

QuestionCounts ParseQuestionText(TMireloFile& header, std::string_view bytes,
                                 RecordVisitor& records, CountRule rule) {
    LineReader lines(bytes);
    return ParseLines(header, lines, records, rule);
}

void ParseQuestionText(TMireloFile& file, std::string_view bytes) {
    RecordAppender records(file);
    ParseQuestionText(file, bytes, records);
}

QuestionCounts ReadQuestionText(std::string_view name, TMireloFile& header, RecordVisitor& records,
                                CountRule rule) {
    FileReader file(name);
    LineReader lines(file);
    return ParseLines(header, lines, records, rule);
}

std::string QuestionCountsText(std::string_view display, const QuestionCounts& counts) {
    const std::string file = std::string("„").append(display).append("“");
    if (counts.beyond != 0)
        return file + " kündigt " + std::to_string(counts.announced) + " Fragen an, enthält aber " +
               std::to_string(counts.announced + counts.beyond) + ".";
    if (counts.missing != 0)
        return file + " endet nach " + std::to_string(counts.announced - counts.missing) + " der " +
               std::to_string(counts.announced) +
               " angekündigten Fragen; die übrigen sind leer angelegt.";
    return {};
}

std::string BuildQuestionText(const TMireloFile& file) {
    if (file.Count() > MaxRecords) throw ELimitError(std::string(TooManyRecordsToSaveMessage));
    // Texts almost never hold line-end bytes, so build straight away and count: every
    // line brings exactly one CR and one LF of its own, so any more came from a text.
    std::string out = BuildLines(file, false);
    const std::size_t lines = 5 + 10 * static_cast<std::size_t>(file.Count());
    const LineByteCounts counts = CountLineBytes(out);
    if (counts.cr != lines || counts.lf != lines || counts.ctrlZ != 0) out = BuildLines(file, true);
    return out;
}

void TMireloFile::LoadQuestionText(std::string_view name) {
    RecordAppender records(*this);
    ReadQuestionText(name, *this, records);
}

void TMireloFile::LoadPlainText(std::string_view name) {
    LoadQuestionText(name);
}

void TMireloFile::SaveQuestionText(std::string_view name) const {
    WriteWholeFile(name, BuildQuestionText(*this));
}
