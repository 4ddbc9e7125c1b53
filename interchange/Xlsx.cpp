#include "interchange/Xlsx.h"

#include <fcntl.h>
#include <unistd.h>
#include <xlsxwriter.h>
#include <zip.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <optional>
#include <orcus/sax_parser.hpp>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "interchange/Table.h"
#include "questions/Errors.h"
#include "questions/FileIo.h"

namespace {

constexpr const char* kSheetName = "Fragen";

// The most a workbook's parts may unpack to together: a full question file as a sheet takes
// some 5 MB.
constexpr std::uint64_t kMaxUnpacked = std::uint64_t{MaxWorkbookMiB} << 20;
// Cells further right than this are kept as one, enough to tell that the row is too wide.
constexpr std::int64_t kMaxColumns = 64;

std::size_t Utf8Length(std::string_view text) {
    std::size_t n = 0;
    for (const char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

// A temporary file that goes again with this object.
class TemporaryFile {
public:
    TemporaryFile() {
        const char* base = std::getenv("TMPDIR");
        path_ = std::string(base && *base ? base : "/tmp") + "/borvan-xlsx-XXXXXX";
        const int fd = ::mkstemp(path_.data());
        if (fd < 0) throw EInOutError(InOutCodeFromErrno(errno, path_, true));
        ::close(fd);
    }
    ~TemporaryFile() { ::unlink(path_.c_str()); }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

std::string NumberText(std::string_view value) {
    const std::string text(value);
    char* end = nullptr;
    const double number = std::strtod(text.c_str(), &end);
    if (text.empty() || end != text.c_str() + text.size()) return text;
    char buffer[64];
    const auto [last, error] = std::to_chars(buffer, buffer + sizeof buffer, number);
    return error == std::errc() ? std::string(buffer, last) : text;
}

// The cell an A1 reference names, from 0; nothing when it is none.
bool ParseCellReference(std::string_view text, std::int64_t& row, std::int64_t& column) {
    std::size_t i = 0;
    column = 0;
    row = 0;
    for (; i < text.size() && (text[i] | 0x20) >= 'a' && (text[i] | 0x20) <= 'z'; ++i)
        if ((column = column * 26 + ((text[i] | 0x20) - 'a' + 1)) > 16384) return false;
    const std::size_t letters = i;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        if ((row = row * 10 + (text[i] - '0')) > 1048576) return false;
    if (letters == 0 || i == letters || i != text.size() || row == 0) return false;
    --row;
    --column;
    return true;
}

// Feeds orcus's SAX parser: keeps the attributes of the element being opened and the text
// of the elements inside, by their names without namespace prefix.
class XmlHandler {
public:
    virtual ~XmlHandler() = default;
    void doctype(const orcus::sax::doctype_declaration&) {}
    void start_declaration(std::string_view) {}
    void end_declaration(std::string_view) {}
    void attribute(std::string_view, std::string_view) {}
    void attribute(const orcus::sax::parser_attribute& a) {
        // A value the parser had to decode lives in its scratch room only until the next
        // attribute; the others point into the part's text, which outlives the element.
        std::string_view value = a.value;
        if (a.transient) value = held_.emplace_back(a.value);
        attributes_.push_back({a.name, value});
    }
    void start_element(const orcus::sax::parser_element& e) {
        Start(e.name);
        attributes_.clear();
        held_.clear();
    }
    void end_element(const orcus::sax::parser_element& e) { End(e.name); }
    void characters(std::string_view text, bool) { Text(text); }

protected:
    virtual void Start(std::string_view name) = 0;
    virtual void End(std::string_view) {}
    virtual void Text(std::string_view) {}
    std::string_view Attribute(std::string_view name) const {
        for (const auto& [key, value] : attributes_)
            if (key == name) return value;
        return {};
    }

private:
    std::vector<std::pair<std::string_view, std::string_view>> attributes_;
    std::deque<std::string> held_;  // a deque: growing it moves no string the views point into
};

// The parser may look at the byte just past the end of an unfinished declaration; zero
// bytes behind the text keep that read inside the buffer and make it fail as it should.
template <typename Handler>
void ParseXml(std::vector<unsigned char>& xml, Handler& handler) {
    const std::size_t size = xml.size();
    xml.insert(xml.end(), 16, 0);
    orcus::sax_parser<Handler> parser(reinterpret_cast<const char*>(xml.data()), size, handler);
    parser.parse();
}

// The targets of a part's relationships, by id, and the first of a type.
class Relationships final : public XmlHandler {
public:
    std::vector<std::pair<std::string, std::string>> byId;  // id, target
    std::vector<std::pair<std::string, std::string>> byType;

protected:
    void Start(std::string_view name) override {
        if (name != "Relationship") return;
        byId.emplace_back(std::string(Attribute("Id")), std::string(Attribute("Target")));
        byType.emplace_back(std::string(Attribute("Type")), std::string(Attribute("Target")));
    }
};

// The relationship id of the workbook's first sheet.
class Workbook final : public XmlHandler {
public:
    std::string firstSheet;
    bool found = false;

protected:
    void Start(std::string_view name) override {
        if (name != "sheet" || found) return;
        firstSheet = Attribute("id");  // "r:id", its prefix dropped
        found = true;
    }
};

// The shared strings: each <si>'s text runs joined, the phonetic guides left out.
class SharedStrings final : public XmlHandler {
public:
    std::vector<std::string> strings;

protected:
    void Start(std::string_view name) override {
        if (name == "si") {
            strings.emplace_back();
            inItem_ = true;
        } else if (name == "rPh") {
            ++phonetic_;
        } else if (name == "t") {
            inText_ = true;
        }
    }
    void End(std::string_view name) override {
        if (name == "si") inItem_ = false;
        if (name == "rPh") --phonetic_;
        if (name == "t") inText_ = false;
    }
    void Text(std::string_view text) override {
        if (inItem_ && inText_ && phonetic_ == 0) strings.back().append(text);
    }

private:
    bool inItem_ = false, inText_ = false;
    int phonetic_ = 0;
};

struct Cell {
    std::int32_t row;
    std::int32_t col;
    std::string_view text;  // into the shared strings or the sheet's own texts
};

// The cells of a sheet as text: shared and inline strings, a formula's kept result, numbers
// in their shortest form.
class SheetCells final : public XmlHandler {
public:
    explicit SheetCells(const std::vector<std::string>& strings) : strings_(strings) {}
    std::vector<Cell> cells;

protected:
    void Start(std::string_view name) override {
        if (name == "row") {
            std::int64_t row = 0;
            const std::string_view r = Attribute("r");
            if (!r.empty() &&
                std::from_chars(r.data(), r.data() + r.size(), row).ec == std::errc() && row >= 1 &&
                row <= 1048576)
                row_ = row - 1;
            else
                ++row_;
            col_ = -1;
        } else if (name == "c") {
            std::int64_t row = 0, col = 0;
            if (ParseCellReference(Attribute("r"), row, col)) {
                row_ = row;
                col_ = col;
            } else {
                ++col_;
            }
            type_ = Attribute("t");
            value_.clear();
            inCell_ = true;
        } else if (inCell_ && (name == "v" || (name == "t" && type_ == "inlineStr"))) {
            inValue_ = true;
        } else if (name == "rPh") {
            ++phonetic_;
        }
    }
    void End(std::string_view name) override {
        if (name == "v" || name == "t") inValue_ = false;
        if (name == "rPh") --phonetic_;
        if (name != "c" || !inCell_) return;
        inCell_ = false;
        std::string_view text;
        if (type_ == "s") {
            std::size_t index = 0;
            if (std::from_chars(value_.data(), value_.data() + value_.size(), index).ec ==
                    std::errc() &&
                index < strings_.size())
                text = strings_[index];
        } else if (type_ == "b") {
            text = value_ == "1" ? "TRUE" : "FALSE";
        } else if (type_ == "inlineStr" || type_ == "str" || type_ == "e" || type_ == "d") {
            text = own_.emplace_back(std::move(value_));
        } else {
            text = own_.emplace_back(NumberText(value_));
        }
        if (row_ < 0 || col_ < 0 || text.empty()) return;
        cells.push_back({static_cast<std::int32_t>(row_),
                         static_cast<std::int32_t>(std::min<std::int64_t>(col_, kMaxColumns)),
                         text});
    }
    void Text(std::string_view text) override {
        if (inValue_ && phonetic_ == 0) value_.append(text);
    }

private:
    const std::vector<std::string>& strings_;
    std::deque<std::string> own_;  // texts the sheet holds itself; the cells point into them
    std::int64_t row_ = -1, col_ = -1;
    std::string type_, value_;
    bool inCell_ = false, inValue_ = false;
    int phonetic_ = 0;
};

[[noreturn]] void Refuse(ImportProblemKind kind) {
    ImportProblem problem;
    problem.kind = kind;
    if (kind == ImportProblemKind::WorkbookTooLarge) problem.limit = MaxWorkbookMiB;
    throw EImportError(std::move(problem));
}

[[noreturn]] void BadWorkbook() {
    Refuse(ImportProblemKind::BadWorkbook);
}

// The workbook's zip archive, opened only when what its entries declare to unpack to stays
// within kMaxUnpacked together; every part is read to at most its declared size, so neither
// a lying directory nor a lying entry makes it take more.
class Archive {
public:
    explicit Archive(std::string_view bytes) {
        zip_error_t error;
        zip_error_init(&error);
        zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
        if (source != nullptr) {
            // The central directory must agree with every entry's own header.
            archive_.reset(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error));
            if (archive_ == nullptr) zip_source_free(source);
        }
        zip_error_fini(&error);
        if (archive_ == nullptr) BadWorkbook();
        const zip_int64_t entries = zip_get_num_entries(archive_.get(), 0);
        std::uint64_t total = 0;
        for (zip_int64_t i = 0; i < entries; ++i) {
            zip_stat_t stat;
            if (zip_stat_index(archive_.get(), static_cast<zip_uint64_t>(i), 0, &stat) != 0 ||
                (stat.valid & ZIP_STAT_SIZE) == 0)
                BadWorkbook();
            total += std::min<std::uint64_t>(stat.size, kMaxUnpacked + 1);
            if (total > kMaxUnpacked) Refuse(ImportProblemKind::WorkbookTooLarge);
        }
    }

    // The named part's bytes into xml; a missing part, one that unpacks to other than it
    // declares or a damaged one is no workbook.
    void Read(const std::string& part, std::vector<unsigned char>& xml) {
        xml.clear();
        zip_stat_t stat;
        if (zip_stat(archive_.get(), part.c_str(), 0, &stat) != 0 ||
            (stat.valid & ZIP_STAT_SIZE) == 0)
            BadWorkbook();
        zip_file_t* file = zip_fopen(archive_.get(), part.c_str(), 0);
        if (file == nullptr) BadWorkbook();
        xml.resize(static_cast<std::size_t>(stat.size) + 1);
        std::size_t got = 0;
        zip_int64_t n = 0;
        // One byte more than declared tells an entry that unpacks to more.
        while (got < xml.size() && (n = zip_fread(file, xml.data() + got, xml.size() - got)) > 0)
            got += static_cast<std::size_t>(n);
        zip_fclose(file);
        if (n < 0 || got != stat.size) BadWorkbook();
        xml.resize(got);
    }

private:
    // Owned from the moment it opens, so a refusal thrown while the constructor still runs
    // closes it too.
    struct Discard {
        void operator()(zip_t* archive) const { zip_discard(archive); }
    };
    std::unique_ptr<zip_t, Discard> archive_;
};

// A part's name from a relationship target: absolute ("/xl/...", as some writers give it)
// or relative to the folder of the part the relationships belong to.
std::string PartName(std::string_view folder, std::string_view target) {
    if (!target.empty() && target.front() == '/') return std::string(target.substr(1));
    std::string base(folder);
    while (target.substr(0, 3) == "../") {
        target.remove_prefix(3);
        const std::size_t slash = base.find_last_of('/', base.empty() ? 0 : base.size() - 2);
        base = slash == std::string::npos ? std::string() : base.substr(0, slash + 1);
    }
    return base + std::string(target);
}

std::string FolderOf(std::string_view part) {
    const std::size_t slash = part.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(part.substr(0, slash + 1));
}

std::string RelationshipsOf(std::string_view part) {
    const std::string folder = FolderOf(part);
    return folder + "_rels/" + std::string(part.substr(folder.size())) + ".rels";
}

void Check(lxw_error error) {
    // The library writes to a temporary file of ours; a failure there is a failed write.
    if (error != LXW_NO_ERROR)
        throw EInOutError(error == LXW_ERROR_MEMORY_MALLOC_FAILED ? 101 : 29);
}

}  // namespace

std::string BuildXlsx(std::span<const TQuestionRecord> records) {
    TemporaryFile file;
    lxw_workbook_options options{};
    lxw_workbook* book = workbook_new_opt(file.path().c_str(), &options);
    if (book == nullptr) throw EInOutError(29);
    lxw_worksheet* sheet = workbook_add_worksheet(book, kSheetName);
    lxw_format* bold = workbook_add_format(book);
    format_set_bold(bold);
    format_set_num_format(bold, "@");
    // Text format for the columns too, so what is typed in later stays text as well.
    lxw_format* text = workbook_add_format(book);
    format_set_num_format(text, "@");

    std::array<std::size_t, TableColumns.size()> widths{};
    for (std::size_t c = 0; c < TableColumns.size(); ++c) {
        const std::string_view name = ColumnName(TableColumns[c]);
        widths[c] = Utf8Length(name);
        worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(c), std::string(name).c_str(),
                               bold);
    }
    TableCells cells;
    lxw_row_t row = 1;
    for (const TQuestionRecord& r : records) {
        RecordCells(r, static_cast<std::int32_t>(row), cells);
        for (std::size_t c = 0; c < cells.size(); ++c) {
            widths[c] = std::max(widths[c], Utf8Length(cells[c]));
            if (!cells[c].empty())
                Check(worksheet_write_string(sheet, row, static_cast<lxw_col_t>(c),
                                             cells[c].c_str(), nullptr));
        }
        ++row;
    }
    for (std::size_t c = 0; c < widths.size(); ++c)
        worksheet_set_column(sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                             static_cast<double>(widths[c]) + 2, text);
    worksheet_freeze_panes(sheet, 1, 0);
    Check(workbook_close(book));
    return std::string(ReadWholeFile(file.path()).view());
}

ImportResult ParseXlsx(std::string_view bytes) {
    // The cells point into the strings these hold.
    SharedStrings strings;
    std::optional<SheetCells> sheetCells;
    try {
        Archive archive(bytes);
        std::vector<unsigned char> xml;
        auto read = [&](const std::string& part) { archive.Read(part, xml); };
        auto target = [](const std::vector<std::pair<std::string, std::string>>& list,
                         auto&& match) -> std::optional<std::string> {
            for (const auto& [key, value] : list)
                if (match(key)) return value;
            return std::nullopt;
        };
        auto endsWith = [](std::string_view text, std::string_view end) {
            return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
        };

        Relationships package;
        read("_rels/.rels");
        ParseXml(xml, package);
        const auto document = target(package.byType, [&](const std::string& type) {
            return endsWith(type, "/officeDocument");
        });
        if (!document) BadWorkbook();
        const std::string workbookPart = PartName("", *document);

        Workbook workbook;
        read(workbookPart);
        ParseXml(xml, workbook);
        Relationships links;
        read(RelationshipsOf(workbookPart));
        ParseXml(xml, links);
        const auto sheet =
            target(links.byId, [&](const std::string& id) { return id == workbook.firstSheet; });
        if (!workbook.found || !sheet) BadWorkbook();

        if (const auto shared = target(links.byType, [&](const std::string& type) {
                return endsWith(type, "/sharedStrings");
            })) {
            read(PartName(FolderOf(workbookPart), *shared));
            ParseXml(xml, strings);
        }
        sheetCells.emplace(strings.strings);
        read(PartName(FolderOf(workbookPart), *sheet));
        ParseXml(xml, *sheetCells);
    } catch (const EImportError&) {
        throw;
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception&) {
        BadWorkbook();
    }
    std::vector<Cell>& cells = sheetCells->cells;
    // Programs write the cells in order; only a sheet that is not needs sorting.
    const auto before = [](const Cell& a, const Cell& b) {
        return a.row != b.row ? a.row < b.row : a.col < b.col;
    };
    if (!std::is_sorted(cells.begin(), cells.end(), before))
        std::stable_sort(cells.begin(), cells.end(), before);
    ImportResult result;
    TableReader table(result);
    std::vector<std::string_view> row;
    for (std::size_t i = 0; i < cells.size();) {
        const std::int32_t number = cells[i].row;
        row.clear();
        for (; i < cells.size() && cells[i].row == number; ++i) {
            const Cell& cell = cells[i];
            if (static_cast<std::size_t>(cell.col) >= row.size())
                row.resize(static_cast<std::size_t>(cell.col) + 1);
            row[static_cast<std::size_t>(cell.col)] = cell.text;
        }
        table.Row(number + 1, row);
    }
    return result;
}
