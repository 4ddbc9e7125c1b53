#include "interchange/Csv.h"

#include <csv.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "interchange/Table.h"
#include "interchange/TextCells.h"
#include "interchange/TextLines.h"
#include "questions/ByteWords.h"

namespace {

bool NeedsQuotes(std::string_view field, char separator) {
    // Eight bytes at a time: fields are mostly plain words.
    const std::uint64_t separators = EveryByte(static_cast<unsigned char>(separator));
    std::size_t i = 0;
    for (; i + 8 <= field.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, field.data() + i, 8);
        if ((ZeroBytes(word ^ separators) | ZeroBytes(word ^ EveryByte('"')) |
             ZeroBytes(word ^ EveryByte('\r')) | ZeroBytes(word ^ EveryByte('\n'))) != 0)
            return true;
    }
    for (; i < field.size(); ++i) {
        const char c = field[i];
        if (c == separator || c == '"' || c == '\r' || c == '\n') return true;
    }
    return false;
}

// Writes rows into a buffer sized once for the worst case: a save is mostly this copying.
class RowWriter {
public:
    RowWriter(std::size_t most, char separator)
        : buffer_(std::make_unique_for_overwrite<char[]>(most)),
          w_(buffer_.get()),
          separator_(separator) {}

    // One field of UTF-8 text; libcsv quotes it when it holds the separator, a quote or a
    // line break.
    void Utf8(std::string_view field) {
        Separate();
        if (!NeedsQuotes(field, separator_)) {
            if (!field.empty()) std::memcpy(w_, field.data(), field.size());
            w_ += field.size();
        } else {
            w_ += csv_write2(w_, field.size() * 2 + 2, field.data(), field.size(), '"');
        }
    }
    // One field of DOS text: the characters that need quotes are ASCII in both.
    void Dos(std::string_view field) {
        if (NeedsQuotes(field, separator_)) {
            scratch_.clear();
            AppendDosAsUtf8(scratch_, field);
            return Utf8(scratch_);
        }
        Separate();
        w_ = PutDosAsUtf8(w_, field);
    }
    // Bytes that are no field, as they stand.
    void Raw(std::string_view bytes) {
        std::memcpy(w_, bytes.data(), bytes.size());
        w_ += bytes.size();
    }
    void EndRow() {
        *w_++ = '\r';
        *w_++ = '\n';
        first_ = true;
    }
    std::string Text() const { return std::string(buffer_.get(), w_); }

private:
    void Separate() {
        if (!first_) *w_++ = separator_;
        first_ = false;
    }

    std::unique_ptr<char[]> buffer_;
    char* w_;
    char separator_;
    bool first_ = true;
    std::string scratch_;
};

std::string BuildRows(std::span<const TQuestionRecord> records, char separator, bool bom,
                      bool header, std::int32_t firstNumber) {
    // Per field at most three bytes of UTF-8 per character, doubled by quoting, two quotes
    // and a separator; per row the line end and the number.
    std::size_t most = 64 * (records.size() + 2);
    for (const TQuestionRecord& r : records)
        most += 6 * (r.Line1.size() + r.Line2.size() + r.Line3.size() + r.Comment.size() +
                     r.AnswerA.size() + r.AnswerB.size() + r.AnswerC.size() + r.AnswerD.size() +
                     r.AnswerE.size() + 2) +
                12 * 3;
    RowWriter writer(most + 512, separator);
    if (bom) writer.Raw(Utf8ByteOrderMark);
    if (header) {
        for (const ExchangeColumn column : TableColumns) writer.Utf8(ColumnName(column));
        writer.EndRow();
    }
    char number[16];
    std::int32_t n = firstNumber;
    for (const TQuestionRecord& r : records) {
        const auto [end, error] = std::to_chars(number, number + sizeof number, n++);
        writer.Utf8(std::string_view(number, static_cast<std::size_t>(end - number)));
        writer.Dos(r.Level != 0 ? std::string_view(&r.Level, 1) : std::string_view());
        writer.Dos(r.Line1);
        writer.Dos(r.Line2);
        writer.Dos(r.Line3);
        writer.Dos(r.Comment);
        writer.Dos(r.AnswerA);
        writer.Dos(r.AnswerB);
        writer.Dos(r.AnswerC);
        writer.Dos(r.AnswerD);
        writer.Dos(r.AnswerE);
        writer.Dos(r.RightAnswer != 0 ? std::string_view(&r.RightAnswer, 1) : std::string_view());
        writer.EndRow();
    }
    return writer.Text();
}

// The separator of the first line: the one of ';', ',' and tab that stands there most
// often outside quotes; ';' when none does.
char FindSeparator(std::string_view text) {
    std::size_t semicolons = 0, commas = 0, tabs = 0;
    bool quoted = false;
    for (const char c : text) {
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        if (c == '\n' || c == '\r') break;
        semicolons += c == ';';
        commas += c == ',';
        tabs += c == '\t';
    }
    if (tabs > semicolons && tabs > commas) return '\t';
    if (commas > semicolons) return ',';
    return ';';
}

// Collects libcsv's fields into the cells of a row and hands each row to the table reader.
// Rows are counted as a spreadsheet numbers them: empty lines count, a line break inside
// quotes does not.
struct RowCollector {
    TableReader& table;
    std::vector<std::string> cells;
    std::vector<std::string_view> views;
    std::size_t used = 0;
    std::int32_t row = 0;
    int lastEnd = 0;
    bool fieldsSinceEnd = false;

    void Field(const char* data, std::size_t size) {
        if (used == cells.size()) cells.emplace_back();
        cells[used++].assign(data ? data : "", data ? size : 0);
        fieldsSinceEnd = true;
    }
    void End(int c) {
        // libcsv reports each CR and LF that ends a line; the LF of a CR LF pair is no row.
        const bool lfOfPair = !fieldsSinceEnd && c == '\n' && lastEnd == '\r';
        lastEnd = c;
        const bool hadFields = fieldsSinceEnd;
        fieldsSinceEnd = false;
        if (lfOfPair) return;
        ++row;
        if (hadFields) {
            views.assign(cells.begin(), cells.begin() + static_cast<std::ptrdiff_t>(used));
            table.Row(row, views);
        }
        used = 0;
    }
};

void OnField(void* data, std::size_t size, void* collector) {
    static_cast<RowCollector*>(collector)->Field(static_cast<const char*>(data), size);
}
void OnRowEnd(int c, void* collector) {
    static_cast<RowCollector*>(collector)->End(c);
}

// libcsv would drop blanks and tabs around unquoted fields; a cell keeps them.
int NoSpace(unsigned char) {
    return 0;
}

// The end of the line at p: the first CR or LF, or end.
const char* LineEnd(const char* p, const char* end) {
    const char* lf =
        static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
    const char* stop = lf ? lf : end;
    const char* cr =
        static_cast<const char*>(std::memchr(p, '\r', static_cast<std::size_t>(stop - p)));
    return cr ? cr : stop;
}

// Splits a line that holds no line break at the separator and converts its cells from UTF-8
// into DOS text in the same pass: the way nearly every row of a spreadsheet's CSV is read.
// It leaves a line that needs more to the general reader: one with a quote or a CR, a character of
// three or four bytes, a character that code page 437 lacks, or bytes that are no UTF-8
// (that reader checks and reports them in their place).
//
// It reads 64 bytes at a time: a mask per kind of byte, then a step per character of two
// bytes and per separator, each without a branch that depends on the text, so the processor
// seldom has to take back a guess.
class DosLineSplitter {
public:
    // readable: how many bytes from the line's start may be read (the text after it), so
    // that only the text's last bytes need a copy.
    bool Split(std::string_view line, std::size_t readable, char separator) {
        const std::size_t n = line.size();
        // DOS text is never longer than its UTF-8, and the copies write up to 64 bytes past
        // the last character; a line has at most one cell per byte and one more.
        if (capacity_ < n + kBlock + 1) {
            capacity_ = std::max(n + kBlock + 1, capacity_ * 2);
            buffer_ = std::make_unique_for_overwrite<char[]>(capacity_);
            ends_ = std::make_unique_for_overwrite<std::size_t[]>(capacity_);
        }
        const std::uint8_t* const reverse = DosBytesOfCharacters();
        const auto* const text = reinterpret_cast<const unsigned char*>(line.data());
        char* const start = buffer_.get();
        char* w = start;
        std::size_t* const ends = ends_.get();
        std::size_t cells = 0;
        std::uint64_t leadBefore = 0;  // a first byte ended the block before
        std::size_t skip = 0;          // its second byte opens this block
        // Blocks are read where they lie while two whole blocks can be read (a character may
        // end in the next one); the text's last bytes from a copy with zeros after it.
        unsigned char tail[2 * kBlock];
        for (std::size_t from = 0; from < n; from += kBlock) {
            const unsigned char* block = text + from;
            const std::size_t size = std::min(kBlock, n - from);
            if (from + 2 * kBlock > readable) {
                std::memset(tail, 0, sizeof tail);
                std::memcpy(tail, block, n - from);
                block = tail;
            }
            Masks m = Classify(block, static_cast<unsigned char>(separator));
            if (size < kBlock) {
                // What follows the line is no part of it.
                const std::uint64_t inside = (std::uint64_t(1) << size) - 1;
                m.separators &= inside;
                m.others &= inside;
                m.leads &= inside;
                m.longLeads &= inside;
                m.continuations &= inside;
            }
            // Each first byte is followed by a second and each second byte follows a first;
            // no quote or CR, and no character of more than two bytes.
            if ((m.others | m.longLeads) != 0 || m.continuations != ((m.leads << 1) | leadBefore))
                return false;
            leadBefore = m.leads >> 63;

            char* const blockOut = w;
            std::size_t at = skip;  // the next byte to write
            for (std::uint64_t leads = m.leads; leads != 0; leads &= leads - 1) {
                const auto k = static_cast<std::size_t>(std::countr_zero(leads));
                std::memcpy(w, block + at, kBlock);
                w += k - at;
                const std::uint8_t dos = reverse[((block[k] & 0x1F) << 6) | (block[k + 1] & 0x3F)];
                if (dos == 0) return false;
                *w++ = static_cast<char>(dos);
                at = k + 2;
            }
            if (at < size) {
                std::memcpy(w, block + at, kBlock);
                w += size - at;
                at = size;
            }
            skip = at - size;
            // A separator's place in the DOS text: its place in the block less the second
            // bytes before it.
            for (std::uint64_t separators = m.separators; separators != 0;
                 separators &= separators - 1) {
                const int k = std::countr_zero(separators);
                const std::uint64_t before = (std::uint64_t(1) << k) - 1;
                ends[cells++] = static_cast<std::size_t>(blockOut - start) +
                                static_cast<std::size_t>(k) - BitCount(m.continuations & before);
            }
        }
        if (leadBefore != 0) return false;
        cells_.clear();
        std::size_t begin = 0;
        for (std::size_t k = 0; k < cells; ++k) {
            cells_.emplace_back(start + begin, ends[k] - begin);
            begin = ends[k] + 1;
        }
        cells_.emplace_back(start + begin, static_cast<std::size_t>(w - start) - begin);
        return true;
    }
    std::span<const std::string_view> Cells() const { return cells_; }

private:
    static constexpr std::size_t kBlock = 64;

    // Without an instruction for it in the processors every build runs on, std::popcount
    // is a call into the runtime library.
    static std::size_t BitCount(std::uint64_t x) {
        x -= (x >> 1) & 0x5555555555555555ULL;
        x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
        x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
        return static_cast<std::size_t>((x * 0x0101010101010101ULL) >> 56);
    }

    // A bit per byte of a block, byte 0 in bit 0.
    struct Masks {
        std::uint64_t separators, others, leads, longLeads, continuations;  // others: quotes, CR
    };

#if defined(__SSE2__)
    static Masks Classify(const unsigned char* block, unsigned char separator) {
        const __m128i separators = _mm_set1_epi8(static_cast<char>(separator));
        const __m128i quotes = _mm_set1_epi8('"');
        const __m128i returns = _mm_set1_epi8('\r');
        // As signed bytes: second bytes (0x80 to 0xBF) lie below -64, first bytes from it to
        // -1, and those of the longer characters (0xE0 and up) from -32.
        const __m128i belowLeads = _mm_set1_epi8(-65);
        const __m128i belowLongLeads = _mm_set1_epi8(-33);
        const __m128i zero = _mm_setzero_si128();
        Masks m{};
        for (int part = 0; part < 4; ++part) {
            const __m128i bytes =
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 16 * part));
            const __m128i high = _mm_cmplt_epi8(bytes, zero);
            const __m128i leads = _mm_and_si128(high, _mm_cmpgt_epi8(bytes, belowLeads));
            const __m128i longLeads = _mm_and_si128(high, _mm_cmpgt_epi8(bytes, belowLongLeads));
            const auto bits = [&](__m128i v) {
                return static_cast<std::uint64_t>(static_cast<std::uint16_t>(_mm_movemask_epi8(v)))
                       << (16 * part);
            };
            m.separators |= bits(_mm_cmpeq_epi8(bytes, separators));
            m.others |=
                bits(_mm_or_si128(_mm_cmpeq_epi8(bytes, quotes), _mm_cmpeq_epi8(bytes, returns)));
            m.leads |= bits(leads);
            m.longLeads |= bits(longLeads);
            m.continuations |= bits(_mm_andnot_si128(leads, high));
        }
        return m;
    }
#else
    static Masks Classify(const unsigned char* block, unsigned char separator) {
        Masks m{};
        for (std::size_t k = 0; k < kBlock; ++k) {
            const unsigned char c = block[k];
            const std::uint64_t bit = std::uint64_t(1) << k;
            m.separators |= c == separator ? bit : 0;
            m.others |= c == '"' || c == '\r' ? bit : 0;
            m.leads |= c >= 0xC0 ? bit : 0;
            m.longLeads |= c >= 0xE0 ? bit : 0;
            m.continuations |= (c & 0xC0) == 0x80 ? bit : 0;
        }
        return m;
    }
#endif

    std::unique_ptr<char[]> buffer_;
    std::unique_ptr<std::size_t[]> ends_;
    std::size_t capacity_ = 0;
    std::vector<std::string_view> cells_;
};

// Reads the rows of UTF-8 text. False at the first byte that is no UTF-8; result is then
// half filled and to be thrown away.
bool ParseUtf8(std::string_view bytes, ImportResult& result, DelimitedReading reading) {
    // Room for the questions up to what a question file holds, by a row's least length in a
    // file of questions (more is no harm: untouched room costs no memory).
    result.records.reserve(std::min<std::size_t>(bytes.size() / 48 + 1, MaxRecords));
    TableReader table(result);
    RowCollector collector{table, {}, {}};
    csv_parser parser;
    if (csv_init(&parser, CSV_REPALL_NL) != 0) throw std::bad_alloc();
    std::unique_ptr<csv_parser, void (*)(csv_parser*)> owner(&parser, csv_free);
    csv_set_space_func(&parser, NoSpace);
    const char separator = FindSeparator(bytes);
    csv_set_delim(&parser, static_cast<unsigned char>(separator));

    // A line without a quote holds its fields as they stand, split at the separator; only
    // lines with quotes need libcsv, which then reads on until their row has ended (a quoted
    // field may hold line breaks). The lines not read by the splitter, which checks the UTF-8
    // as it converts, are checked as a whole.
    DosLineSplitter splitter;
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    std::vector<std::string_view> cells;
    bool inLibcsv = false;
    while (p != end) {
        if (!inLibcsv && table.Started() && reading == DelimitedReading::Fast) {
            // The line up to LF, without the CR before it; the splitter gives a line that
            // holds another CR (a line end of its own) to the general way.
            const char* lf =
                static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
            const char* next = lf ? lf + 1 : end;
            const char* stop = lf ? lf : end;
            if (stop != p && stop[-1] == '\r') --stop;
            if (splitter.Split(std::string_view(p, static_cast<std::size_t>(stop - p)),
                               static_cast<std::size_t>(end - p), separator)) {
                ++collector.row;
                collector.lastEnd = '\n';
                table.DosRow(collector.row, splitter.Cells());
                p = next;
                continue;
            }
        }
        const char* stop = LineEnd(p, end);
        const char* next = stop == end ? end : stop + 1;
        if (next != end && *stop == '\r' && *next == '\n') ++next;
        const std::string_view line(p, static_cast<std::size_t>(stop - p));
        if (!IsValidUtf8(std::string_view(p, static_cast<std::size_t>(next - p)))) return false;
        if (inLibcsv || line.find('"') != std::string_view::npos) {
            const std::int32_t before = collector.row;
            const std::size_t size = static_cast<std::size_t>(next - p);
            if (csv_parse(&parser, p, size, OnField, OnRowEnd, &collector) != size)
                throw std::bad_alloc();  // libcsv stops early only when memory runs out
            // Its row has ended when a line end outside quotes was counted.
            inLibcsv = collector.row == before;
            p = next;
            continue;
        }
        ++collector.row;
        collector.lastEnd = '\n';
        if (!line.empty()) {
            cells.clear();
            std::size_t from = 0;
            for (;;) {
                const std::size_t at = line.find(separator, from);
                cells.push_back(line.substr(from, at == std::string_view::npos ? at : at - from));
                if (at == std::string_view::npos) break;
                from = at + 1;
            }
            table.Row(collector.row, cells);
        }
        p = next;
    }
    csv_fini(&parser, OnField, OnRowEnd, &collector);
    return true;
}

}  // namespace

std::string BuildDelimited(std::span<const TQuestionRecord> records,
                           const DelimitedOptions& options) {
    return BuildRows(records, options.separator, options.byteOrderMark, options.header, 1);
}

std::string BuildTabSeparatedRows(std::span<const TQuestionRecord> records, bool header,
                                  std::int32_t firstNumber) {
    return BuildRows(records, '\t', false, header, firstNumber);
}

ImportResult ParseDelimited(std::string_view bytes, DelimitedReading reading) {
    bytes = WithoutByteOrderMark(bytes);
    ImportResult result;
    if (ParseUtf8(bytes, result, reading)) return result;
    // Not UTF-8: what spreadsheet programs on Windows write as CSV.
    result = ImportResult();
    const std::string decoded = ReadAsWindows1252(bytes, result);
    ParseUtf8(decoded, result, reading);
    return result;
}
