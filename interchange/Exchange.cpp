/*
 * Connects the question file's own formats and the exchange formats to one set of entry points. A
 * table maps each format to its command name and its file extension. DetectFormat picks a format
 * from the extension, or else from the first bytes. ParseExchange and BuildExchange then hand the
 * bytes or records to that format's reader or writer, with checks around the call. Reading checks
 * for an empty file and zero bytes before the call, and checks the record count and whether
 * anything was read afterwards. ImportFromFile and FileFromImport move records between a
 * TMireloFile and an ImportResult, numbering them from zero.
 */
#include "interchange/Exchange.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "interchange/Csv.h"
#include "interchange/Gift.h"
#include "interchange/Json.h"
#include "interchange/Table.h"
#include "interchange/Xlsx.h"
#include "questions/AsciiText.h"
#include "questions/FileIo.h"
#include "questions/Formats.h"

namespace {

struct FormatEntry {
    ExchangeFormat format;
    std::string_view name;
    std::string_view extension;  // upper case, with the dot; empty for none of its own
};

// Each format appears once, so the name and format lookups are one to one. WinRaf has no
// extension, and ".RAF" maps to the DOS variant, so a file's extension never selects WinRaf.
constexpr FormatEntry kFormats[] = {
    {ExchangeFormat::QuestionText, "qfd", ".QFD"}, {ExchangeFormat::DosRaf, "dos-raf", ".RAF"},
    {ExchangeFormat::WinRaf, "win-raf", ""},       {ExchangeFormat::Csv, "csv", ".CSV"},
    {ExchangeFormat::Xlsx, "xlsx", ".XLSX"},       {ExchangeFormat::Gift, "gift", ".GIFT"},
    {ExchangeFormat::Aiken, "aiken", ".AIKEN"},    {ExchangeFormat::Json, "json", ".JSON"},
};

// Only the kind is filled in. Because the function is [[noreturn]], DetectFormat can end in a call
// to it without returning a value.
[[noreturn]] void Refuse(ImportProblemKind kind) {
    ImportProblem problem;
    problem.kind = kind;
    throw EImportError(std::move(problem));
}

// For these formats, any zero byte anywhere in the file makes ParseExchange refuse it as binary.
bool IsTextFormat(ExchangeFormat format) {
    return format == ExchangeFormat::Csv || format == ExchangeFormat::Gift ||
           format == ExchangeFormat::Aiken || format == ExchangeFormat::Json;
}

// The lines of the text's start, at most count of them.
std::vector<std::string_view> FirstLines(std::string_view text, std::size_t count) {
    std::vector<std::string_view> lines;
    while (lines.size() < count && !text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
        // A CR followed by LF counts as one break; data()[-1] is the separator just removed, still
        // inside the same buffer. For example, "a\r\nb" gives "a","b", while "a\n\rb" gives
        // "a","","b".
        if (!text.empty() && text.front() == '\n' && text.data()[-1] == '\r') text.remove_prefix(1);
    }
    return lines;
}

bool LooksLikeQuestionText(const std::vector<std::string_view>& lines) {
    // The first line is ignored. The second must be ':' followed by at least one character, all of
    // them digits or blanks, for example ":12 3".
    if (lines.size() < 2 || lines[1].size() < 2 || lines[1][0] != ':') return false;
    return std::all_of(lines[1].begin() + 1, lines[1].end(),
                       [](char c) { return (c >= '0' && c <= '9') || c == ' '; });
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    // substr clamps to the text's length, so a text shorter than the prefix compares unequal
    // instead of throwing.
    return text.substr(0, prefix.size()) == prefix;
}

ImportResult FromQuestionFile(ExchangeFormat format, std::string_view bytes) {
    TMireloFile file;
    // Any format other than QuestionText is read as RAF; both RAF variants reach ParseRaf with the
    // same bytes, after the size check.
    if (format == ExchangeFormat::QuestionText) {
        ParseQuestionText(file, bytes);
    } else {
        CheckRafSize(bytes.size());
        ParseRaf(file, bytes);
    }
    return ImportFromFile(std::move(file));
}

}  // namespace

std::optional<ExchangeFormat> FormatFromName(std::string_view name) {
    // The match is exact and case-sensitive, so "CSV" finds nothing.
    for (const FormatEntry& f : kFormats)
        if (f.name == name) return f.format;
    return std::nullopt;
}

std::string_view FormatName(ExchangeFormat format) {
    for (const FormatEntry& f : kFormats)
        if (f.format == format) return f.name;
    // This is reached only for a value outside the table; the caller gets an empty name.
    return {};
}

std::optional<ExchangeFormat> FormatFromExtension(std::string_view fileName) {
    // The extension is upper-cased, so ".csv" and ".Csv" both match the table's ".CSV".
    const std::string extension = UpperAscii(FileExtension(fileName));
    // Returning early is needed because WinRaf's table entry has an empty extension, which would
    // otherwise match every file that has none.
    if (extension.empty()) return std::nullopt;
    // Tab-separated files go to the CSV reader, which finds the separator from the first line
    // itself.
    if (extension == ".TSV") return ExchangeFormat::Csv;
    for (const FormatEntry& f : kFormats)
        if (f.extension == extension) return f.format;
    return std::nullopt;
}

ExchangeFormat DetectFormat(std::string_view fileName, std::string_view bytes) {
    if (bytes.empty()) Refuse(ImportProblemKind::EmptyFile);
    // A known extension decides the format without looking at the bytes.
    if (const auto format = FormatFromExtension(fileName)) return *format;
    // "PK\x03\x04" is the ZIP local-header signature, which an XLSX package starts with.
    if (StartsWith(bytes, "PK\x03\x04")) return ExchangeFormat::Xlsx;
    const std::string_view head = bytes.substr(0, 4096);
    // The RAF test runs before the zero-byte refusal, so a file that passes it is not refused as
    // binary. Only the first 4096 bytes are inspected from here on.
    if (bytes.size() % RafRecordSize == 0 &&
        head.substr(0, RafRecordSize).find(TitleMarker) != std::string_view::npos)
        return ExchangeFormat::DosRaf;
    if (head.find('\0') != std::string_view::npos) Refuse(ImportProblemKind::BinaryFile);

    std::string_view text = head;
    if (StartsWith(text, "\xEF\xBB\xBF")) text.remove_prefix(3);
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    // The first non-blank character after an optional UTF-8 byte-order mark decides JSON.
    if (first != std::string_view::npos && (text[first] == '{' || text[first] == '['))
        return ExchangeFormat::Json;
    const std::vector<std::string_view> lines = FirstLines(text, 64);
    // The question text test runs before the GIFT and Aiken tests. Among those, the first of the
    // 64 lines that matches either one decides the format.
    if (LooksLikeQuestionText(lines)) return ExchangeFormat::QuestionText;
    for (const std::string_view line : lines) {
        if (StartsWith(line, "ANSWER:")) return ExchangeFormat::Aiken;
        // "// Stufe:" is the level line BuildGift writes before each question, so GIFT files
        // written here are recognised even without a title.
        if (StartsWith(line, "::") || StartsWith(line, "$CATEGORY") ||
            StartsWith(line, "// Stufe:"))
            return ExchangeFormat::Gift;
    }
    if (!lines.empty()) {
        // A table's header row, in any of the three separators.
        std::string_view rest = lines[0];
        while (!rest.empty()) {
            const std::size_t end = rest.find_first_of(";,\t");
            std::string_view cell = rest.substr(0, end);
            // A header cell in quotes, such as "\"Frage\"", is compared without them. Any one cell
            // of the first line naming a known column is enough.
            if (cell.size() >= 2 && cell.front() == '"' && cell.back() == '"')
                cell = cell.substr(1, cell.size() - 2);
            if (ColumnFromHeader(cell)) return ExchangeFormat::Csv;
            if (end == std::string_view::npos) break;
            rest.remove_prefix(end + 1);
        }
    }
    Refuse(ImportProblemKind::UnknownFormat);
}

ImportResult ParseExchange(ExchangeFormat format, std::string_view bytes) {
    if (bytes.empty()) Refuse(ImportProblemKind::EmptyFile);
    // DetectFormat looks only at the head, and not at all when the extension decides. This test
    // scans the whole file.
    if (IsTextFormat(format) && std::memchr(bytes.data(), '\0', bytes.size()) != nullptr)
        Refuse(ImportProblemKind::BinaryFile);
    ImportResult result;
    try {
        switch (format) {
            case ExchangeFormat::QuestionText:
            case ExchangeFormat::DosRaf:
            case ExchangeFormat::WinRaf:
                result = FromQuestionFile(format, bytes);
                break;
            case ExchangeFormat::Csv:
                result = ParseDelimited(bytes);
                break;
            case ExchangeFormat::Xlsx:
                result = ParseXlsx(bytes);
                break;
            case ExchangeFormat::Gift:
                result = ParseGift(bytes);
                break;
            case ExchangeFormat::Aiken:
                result = ParseAiken(bytes);
                break;
            case ExchangeFormat::Json:
                result = ParseJson(bytes);
                break;
        }
    } catch (const std::bad_alloc&) {
        throw EOutOfMemory();
    }
    // Rejected questions count toward the limit as well as accepted ones.
    if (result.records.size() + static_cast<std::size_t>(result.rejected) > MaxRecords)
        throw ELimitError(std::string(TooManyRecordsToAddMessage));
    // A file counts as having no questions only when nothing was read, nothing was rejected and no
    // problem was found. This includes a format value outside the switch.
    if (result.records.empty() && result.rejected == 0 && result.problems.empty())
        Refuse(ImportProblemKind::NoQuestions);
    return result;
}

ImportResult ReadExchangeFile(std::string_view name, std::optional<ExchangeFormat> format) {
    const FileBytes bytes = ReadWholeFile(name);
    // A format given by the caller skips detection entirely.
    return ParseExchange(format ? *format : DetectFormat(name, bytes), bytes);
}

std::string BuildExchange(const TMireloFile& file, ExchangeFormat format,
                          const ExportOptions& options, std::vector<ImportProblem>& leftOut) {
    // The limit is checked before any output is built.
    if (file.Count() > MaxRecords) throw ELimitError(std::string(TooManyRecordsToSaveMessage));
    try {
        switch (format) {
            case ExchangeFormat::QuestionText:
                return BuildQuestionText(file);
            case ExchangeFormat::DosRaf:
                return BuildRaf(file, false);
            case ExchangeFormat::WinRaf:
                return BuildRaf(file, true);
            case ExchangeFormat::Csv: {
                DelimitedOptions csv;
                // Only the separator comes from the caller; the byte-order mark and header row
                // keep DelimitedOptions' defaults.
                csv.separator = options.separator;
                return BuildDelimited(file.Records, csv);
            }
            case ExchangeFormat::Xlsx:
                return BuildXlsx(file.Records);
            case ExchangeFormat::Gift:
                // Only the GIFT and Aiken writers add entries to leftOut.
                return BuildGift(file.Records, leftOut);
            case ExchangeFormat::Aiken:
                return BuildAiken(file.Records, leftOut);
            case ExchangeFormat::Json:
                return BuildJson(file);
        }
    } catch (const std::bad_alloc&) {
        throw EOutOfMemory();
    }
    return {};
}

std::vector<ImportProblem> WriteExchangeFile(const TMireloFile& file, std::string_view name,
                                             ExchangeFormat format, const ExportOptions& options) {
    std::vector<ImportProblem> leftOut;
    if (format == ExchangeFormat::DosRaf || format == ExchangeFormat::WinRaf) {
        // A block at a time, as the editor saves it: the file's bytes never stand in memory
        // whole.
        WriteRaf(name, file, format == ExchangeFormat::WinRaf);
        return leftOut;
    }
    WriteWholeFile(name, BuildExchange(file, format, options, leftOut));
    return leftOut;
}

ImportResult ImportFromFile(TMireloFile file) {
    ImportResult result;
    // hasHeader is set so that FileFromImport copies this title and these info texts back.
    result.hasHeader = true;
    result.Title = file.Title;
    result.AuthorInfo = file.AuthorInfo;
    result.CopyrightInfo = file.CopyrightInfo;
    result.ExtraText = file.ExtraText;
    result.records = std::move(file.Records);
    for (std::size_t i = 0; i < result.records.size(); ++i)
        result.records[i].Number = static_cast<std::int32_t>(i);
    return result;
}

TMireloFile FileFromImport(ImportResult result) {
    TMireloFile file;
    // Results from formats that carry no header leave the new file's header fields at their
    // defaults.
    if (result.hasHeader) {
        file.Title = result.Title;
        file.AuthorInfo = result.AuthorInfo;
        file.CopyrightInfo = result.CopyrightInfo;
        file.ExtraText = result.ExtraText;
    }
    file.Records = std::move(result.records);
    for (std::size_t i = 0; i < file.Records.size(); ++i)
        file.Records[i].Number = static_cast<std::int32_t>(i);
    if (!file.Records.empty()) file.GetRecord(0);
    return file;
}
