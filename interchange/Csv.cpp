#include "interchange/Csv.h"

#include <csv.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "interchange/Table.h"
#include "interchange/TextCells.h"
#include "interchange/TextLines.h"

namespace {

bool NeedsQuotes(std::string_view field, char separator) {
    for (const char c : field)
        if (c == separator || c == '"' || c == '\r' || c == '\n') return true;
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
    std::string out = writer.Text();
    if (bom) out.insert(0, Utf8ByteOrderMark);
    return out;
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

}  // namespace

std::string BuildDelimited(std::span<const TQuestionRecord> records,
                           const DelimitedOptions& options) {
    return BuildRows(records, options.separator, options.byteOrderMark, options.header, 1);
}

std::string BuildTabSeparatedRows(std::span<const TQuestionRecord> records, bool header,
                                  std::int32_t firstNumber) {
    return BuildRows(records, '\t', false, header, firstNumber);
}

ImportResult ParseDelimited(std::string_view bytes) {
    ImportResult result;
    std::string decoded;
    bytes = DecodedText(bytes, decoded, result);
    // Room for a question per line, up to what a question file holds.
    result.records.reserve(std::min<std::size_t>(
        static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1, MaxRecords));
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
    // field may hold line breaks).
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    std::vector<std::string_view> cells;
    bool inLibcsv = false;
    while (p != end) {
        const char* stop = LineEnd(p, end);
        const char* next = stop == end ? end : stop + 1;
        if (next != end && *stop == '\r' && *next == '\n') ++next;
        const std::string_view line(p, static_cast<std::size_t>(stop - p));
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
    return result;
}
