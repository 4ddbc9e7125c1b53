#include "interchange/Csv.h"

#include <csv.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "interchange/Table.h"
#include "interchange/TextCells.h"

namespace {

// Appends one field, quoted by libcsv when the field needs it.
void AppendField(std::string& out, std::string_view field, char separator) {
    bool quote = false;
    for (const char c : field)
        if (c == separator || c == '"' || c == '\r' || c == '\n') {
            quote = true;
            break;
        }
    if (!quote) {
        out.append(field);
        return;
    }
    const std::size_t start = out.size();
    const std::size_t room = field.size() * 2 + 2;
    out.resize(start + room);
    const std::size_t written =
        csv_write2(out.data() + start, room, field.data(), field.size(), '"');
    out.resize(start + written);
}

template <typename Cells>
void AppendRow(std::string& out, const Cells& cells, char separator, std::string_view lineEnd) {
    bool first = true;
    for (const auto& cell : cells) {
        if (!first) out += separator;
        first = false;
        AppendField(out, cell, separator);
    }
    out.append(lineEnd);
}

std::string BuildRows(std::span<const TQuestionRecord> records, char separator, bool bom,
                      bool header, std::int32_t firstNumber) {
    std::string out;
    out.reserve(records.size() * 400 + 200);
    if (bom) out.append(Utf8ByteOrderMark);
    if (header) {
        std::array<std::string_view, TableColumns.size()> names;
        for (std::size_t i = 0; i < names.size(); ++i) names[i] = ColumnName(TableColumns[i]);
        AppendRow(out, names, separator, "\r\n");
    }
    TableCells cells;
    std::int32_t number = firstNumber;
    for (const TQuestionRecord& r : records) {
        RecordCells(r, number++, cells);
        AppendRow(out, cells, separator, "\r\n");
    }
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
        if (hadFields) table.Row(row, std::span<const std::string>(cells.data(), used));
        used = 0;
    }
};

// libcsv would drop blanks and tabs around unquoted fields; a cell keeps them.
int NoSpace(unsigned char) {
    return 0;
}

void OnField(void* data, std::size_t size, void* collector) {
    static_cast<RowCollector*>(collector)->Field(static_cast<const char*>(data), size);
}
void OnRowEnd(int c, void* collector) {
    static_cast<RowCollector*>(collector)->End(c);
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
    if (bytes.substr(0, Utf8ByteOrderMark.size()) == Utf8ByteOrderMark)
        bytes.remove_prefix(Utf8ByteOrderMark.size());
    std::string decoded;
    if (!IsValidUtf8(bytes)) {
        decoded = Windows1252ToUtf8(bytes);
        bytes = decoded;
        ImportProblem notice;
        notice.kind = ImportProblemKind::ReadAsWindows1252;
        result.notices.push_back(std::move(notice));
    }
    TableReader table(result);
    RowCollector collector{table, {}};
    csv_parser parser;
    if (csv_init(&parser, CSV_REPALL_NL) != 0) throw std::bad_alloc();
    std::unique_ptr<csv_parser, void (*)(csv_parser*)> owner(&parser, csv_free);
    csv_set_space_func(&parser, NoSpace);
    csv_set_delim(&parser, static_cast<unsigned char>(FindSeparator(bytes)));
    if (csv_parse(&parser, bytes.data(), bytes.size(), OnField, OnRowEnd, &collector) !=
        bytes.size())
        throw std::bad_alloc();  // libcsv stops early only when memory runs out (not strict)
    csv_fini(&parser, OnField, OnRowEnd, &collector);
    return result;
}
