#include "interchange/Xlsx.h"

#include <fcntl.h>
#include <libdeflate.h>
#include <unistd.h>
#include <xlsxwriter.h>
#include <zip.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <future>
#include <memory>
#include <optional>
#include <orcus/sax_parser.hpp>
#include <span>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "interchange/Table.h"
#include "interchange/TextCells.h"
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

// A part's bytes, unpacked, with zero bytes behind them: orcus's parser may look at the byte
// just past the end of an unfinished declaration, and the zeros keep that read inside the
// buffer and make it fail as it should.
class Part {
public:
    static constexpr std::size_t kPadding = 16;

    explicit Part(std::size_t size = 0)
        : bytes_(std::make_unique_for_overwrite<char[]>(size + kPadding)), size_(size) {
        std::memset(bytes_.get() + size, 0, kPadding);
    }
    char* data() { return bytes_.get(); }
    const char* data() const { return bytes_.get(); }
    std::size_t size() const { return size_; }
    // Fewer bytes than room was made for; the padding moves with the end.
    void shrink(std::size_t size) {
        size_ = size;
        std::memset(bytes_.get() + size, 0, kPadding);
    }

private:
    std::unique_ptr<char[]> bytes_;
    std::size_t size_;
};

template <typename Handler>
void ParseXml(const Part& xml, Handler& handler) {
    orcus::sax_parser<Handler> parser(xml.data(), xml.size(), handler);
    parser.parse();
}

// Feeds orcus's SAX parser for the small parts that name other parts: keeps the attributes
// of the element being opened, by their names without namespace prefix.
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
    void end_element(const orcus::sax::parser_element&) {}
    void characters(std::string_view, bool) {}

protected:
    virtual void Start(std::string_view name) = 0;
    std::string_view Attribute(std::string_view name) const {
        for (const auto& [key, value] : attributes_)
            if (key == name) return value;
        return {};
    }

private:
    std::vector<std::pair<std::string_view, std::string_view>> attributes_;
    std::deque<std::string> held_;  // a deque: growing it moves no string the views point into
};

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

// Whether a name is the given one: with the length known here the comparison is a few
// instructions, not a call (the big parts have some ten names per cell).
template <std::size_t N>
bool Is(std::string_view name, const char (&literal)[N]) {
    return name.size() == N - 1 && std::memcmp(name.data(), literal, N - 1) == 0;
}

// The parser's events that the two big parts (the shared strings and the sheet) ignore.
struct IgnoredEvents {
    void doctype(const orcus::sax::doctype_declaration&) {}
    void start_declaration(std::string_view) {}
    void end_declaration(std::string_view) {}
    void attribute(std::string_view, std::string_view) {}
};

// The shared strings: each <si>'s text runs joined, the phonetic guides left out. A string
// of one run as it stands in the part (nearly all of them) is a view of the part's text,
// which must outlive the strings; the others are kept here.
class SharedStrings final : public IgnoredEvents {
public:
    std::vector<std::string_view> strings;
    // Each string as DOS text for the rows read as such (TableReader::DosRow); a null view
    // for one that has to go the general way, which reports its problem.
    std::vector<std::string_view> dos;

    // Converts every string once, on the thread that read them, so the sheet's rows need
    // not convert them again.
    void MakeDos() {
        std::size_t total = 0;
        for (const std::string_view text : strings) total += text.size();
        // DOS text is never longer than its UTF-8: the room never moves, nor the views.
        dosText_.reserve(total);
        dos.reserve(strings.size());
        for (const std::string_view text : strings) {
            if (HasLineBreak(text)) {
                dos.emplace_back();
            } else if (AllAscii(text.data(), text.size())) {
                dos.push_back(text);
            } else {
                const std::size_t at = dosText_.size();
                if (AppendUtf8AsDos(dosText_, text, bad_)) {
                    dos.emplace_back(dosText_.data() + at, dosText_.size() - at);
                } else {
                    dosText_.resize(at);
                    dos.emplace_back();
                }
            }
        }
    }

    void attribute(const orcus::sax::parser_attribute&) {}
    void start_element(const orcus::sax::parser_element& e) {
        if (Is(e.name, "si")) {
            strings.emplace_back();
            inItem_ = true;
            owned_ = nullptr;
        } else if (Is(e.name, "t")) {
            inText_ = true;
        } else if (Is(e.name, "rPh")) {
            ++phonetic_;
        }
    }
    void end_element(const orcus::sax::parser_element& e) {
        if (Is(e.name, "t")) {
            inText_ = false;
        } else if (Is(e.name, "si")) {
            if (owned_ != nullptr) strings.back() = *owned_;
            inItem_ = false;
        } else if (Is(e.name, "rPh")) {
            --phonetic_;
        }
    }
    void characters(std::string_view text, bool transient) {
        if (!inItem_ || !inText_ || phonetic_ != 0) return;
        std::string_view& item = strings.back();
        if (owned_ == nullptr && item.empty() && !transient) {
            item = text;
            return;
        }
        if (owned_ == nullptr) owned_ = &own_.emplace_back(item);
        owned_->append(text);
    }

private:
    std::deque<std::string> own_;  // a deque: growing it moves no string
    std::string dosText_, bad_;
    std::string* owned_ = nullptr;  // the current item's text when it is kept here
    bool inItem_ = false, inText_ = false;
    int phonetic_ = 0;
};

struct Cell {
    std::int32_t row;
    std::int32_t col;
    std::int64_t shared;    // the shared string's index, or -1
    std::string_view text;  // otherwise: into the sheet's part or its own texts
};

bool CellBefore(const Cell& a, const Cell& b) {
    return a.row != b.row ? a.row < b.row : a.col < b.col;
}

// Whether a number's text is its own shortest form: digits without a leading zero, as row
// numbers and counts are written.
bool PlainInteger(std::string_view text) {
    if (text.empty() || text.size() > 15 || (text[0] == '0' && text.size() > 1)) return false;
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// The cells of a sheet as text: shared and inline strings, a formula's kept result, numbers
// in their shortest form. Shared strings are kept by index, so the sheet can be read while
// they are. A text that stands in the part as it is read is a view of the part's text, which
// must outlive the cells.
class SheetCells final : public IgnoredEvents {
public:
    explicit SheetCells(std::size_t partSize) {
        // A cell takes some 30 bytes of the part or more.
        cells.reserve(partSize / 30 + 16);
    }
    std::vector<Cell> cells;
    // Whether the cells came in the order of their references, as programs write them.
    bool ordered = true;

    // Attributes come before their element's start.
    void attribute(const orcus::sax::parser_attribute& a) {
        if (Is(a.name, "r")) {
            reference_ = a.transient ? heldReference_.assign(a.value) : a.value;
        } else if (Is(a.name, "t")) {
            type_ = Is(a.value, "s")                                             ? Type::Shared
                    : Is(a.value, "b")                                           ? Type::Boolean
                    : Is(a.value, "inlineStr")                                   ? Type::Inline
                    : Is(a.value, "str") || Is(a.value, "e") || Is(a.value, "d") ? Type::Text
                                                                                 : Type::Number;
        }
    }
    void start_element(const orcus::sax::parser_element& e) {
        if (Is(e.name, "c")) {
            std::int64_t row = 0, col = 0;
            if (ParseCellReference(reference_, row, col)) {
                row_ = row;
                col_ = col;
            } else {
                ++col_;
            }
            cellType_ = type_;
            value_ = {};
            held_.clear();
            inCell_ = true;
        } else if (Is(e.name, "v") || (Is(e.name, "t") && inCell_ && cellType_ == Type::Inline)) {
            inValue_ = inCell_;
        } else if (Is(e.name, "row")) {
            std::int64_t row = 0;
            if (!reference_.empty() &&
                std::from_chars(reference_.data(), reference_.data() + reference_.size(), row).ec ==
                    std::errc() &&
                row >= 1 && row <= 1048576)
                row_ = row - 1;
            else
                ++row_;
            col_ = -1;
        } else if (Is(e.name, "rPh")) {
            ++phonetic_;
        }
        reference_ = {};
        type_ = Type::Number;
    }
    void end_element(const orcus::sax::parser_element& e) {
        if (Is(e.name, "v") || Is(e.name, "t")) {
            inValue_ = false;
            return;
        }
        if (Is(e.name, "rPh")) --phonetic_;
        if (!Is(e.name, "c") || !inCell_) return;
        inCell_ = false;
        if (row_ < 0 || col_ < 0) return;
        Cell cell{static_cast<std::int32_t>(row_),
                  static_cast<std::int32_t>(std::min<std::int64_t>(col_, kMaxColumns)),
                  -1,
                  {}};
        switch (cellType_) {
            case Type::Shared: {
                std::size_t index = 0;
                if (std::from_chars(value_.data(), value_.data() + value_.size(), index).ec !=
                        std::errc() ||
                    index > std::size_t{INT64_MAX})
                    return;
                cell.shared = static_cast<std::int64_t>(index);
                break;
            }
            case Type::Boolean:
                cell.text = Is(value_, "1") ? "TRUE" : "FALSE";
                break;
            case Type::Inline:
            case Type::Text:
                if (value_.empty()) return;
                cell.text = Kept(value_);
                break;
            case Type::Number:
                if (value_.empty()) return;
                cell.text =
                    PlainInteger(value_) ? Kept(value_) : own_.emplace_back(NumberText(value_));
                break;
        }
        Add(cell);
    }
    void characters(std::string_view text, bool transient) {
        if (!inValue_ || phonetic_ != 0) return;
        // One piece as it stands in the part is taken as it is; anything else is joined here.
        if (value_.empty() && held_.empty() && !transient) {
            value_ = text;
            return;
        }
        if (value_.data() != held_.data()) held_.assign(value_);
        held_.append(text);
        value_ = held_;
    }

private:
    enum class Type { Number, Shared, Boolean, Inline, Text };

    void Add(const Cell& cell) {
        if (!cells.empty() && CellBefore(cell, cells.back())) ordered = false;
        cells.push_back(cell);
    }

    // The value as a text that lasts: the part's own, or a copy kept here.
    std::string_view Kept(std::string_view value) {
        return value.data() == held_.data() ? own_.emplace_back(value) : value;
    }

    std::deque<std::string> own_;  // texts the sheet holds itself; the cells point into them
    std::int64_t row_ = -1, col_ = -1;
    std::string_view reference_, value_;
    std::string heldReference_, held_;  // a decoded reference, a value of several pieces
    Type type_ = Type::Number, cellType_ = Type::Number;
    bool inCell_ = false, inValue_ = false;
    int phonetic_ = 0;
};

// Makes rows of cells in order and reads them as the table's rows: as DOS text where every cell has
// one, after the first row.
class RowsReader {
public:
    explicit RowsReader(const SharedStrings& strings) : strings_(strings), table_(result_) {}

    void Add(std::span<const Cell> cells) {
        for (const Cell& cell : cells) {
            if (cell.row != number_) {
                Flush();
                number_ = cell.row;
                dos_ = table_.Started();
            }
            std::string_view text = cell.text, dosText;
            if (cell.shared >= 0) {
                const bool known =
                    static_cast<std::uint64_t>(cell.shared) < strings_.strings.size();
                const auto index = static_cast<std::size_t>(cell.shared);
                text = known ? strings_.strings[index] : std::string_view();
                dosText = known ? strings_.dos[index] : std::string_view();
            } else if (dos_ && !HasLineBreak(text) && AllAscii(text.data(), text.size())) {
                dosText = text;
            }
            if (text.empty()) continue;
            dos_ = dos_ && dosText.data() != nullptr;
            const auto col = static_cast<std::size_t>(cell.col);
            if (col >= row_.size()) {
                row_.resize(col + 1);
                dosRow_.resize(col + 1);
            }
            row_[col] = text;
            dosRow_[col] = dosText;
        }
    }
    ImportResult Finish() {
        Flush();
        return std::move(result_);
    }

private:
    void Flush() {
        if (!row_.empty()) {
            if (dos_)
                table_.DosRow(number_ + 1, dosRow_);
            else
                table_.Row(number_ + 1, row_);
        }
        row_.clear();
        dosRow_.clear();
    }

    const SharedStrings& strings_;
    ImportResult result_;
    TableReader table_;
    std::vector<std::string_view> row_, dosRow_;
    std::int32_t number_ = -1;
    bool dos_ = false;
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

// A part as it lies in the archive: deflated (the way every workbook program stores its
// parts), to be unpacked by Unpack on any thread; or, stored another way, already unpacked.
struct PackedPart {
    std::vector<char> deflated;
    std::uint64_t size = 0;  // unpacked, as declared
    std::uint32_t crc = 0;
    std::optional<Part> unpacked;
};

// Unpacks a part to exactly the size it declares with the checksum it declares; anything
// else is no workbook.
Part Unpack(PackedPart packed) {
    if (packed.unpacked) return std::move(*packed.unpacked);
    Part part(static_cast<std::size_t>(packed.size));
    struct Free {
        void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
    };
    const std::unique_ptr<libdeflate_decompressor, Free> inflater(libdeflate_alloc_decompressor());
    if (inflater == nullptr) throw std::bad_alloc();
    // Without a place for the size it reached, it fails when the data ends before the part or
    // would go on after it.
    if (libdeflate_deflate_decompress(inflater.get(), packed.deflated.data(),
                                      packed.deflated.size(), part.data(), part.size(),
                                      nullptr) != LIBDEFLATE_SUCCESS ||
        libdeflate_crc32(0, part.data(), part.size()) != packed.crc)
        BadWorkbook();
    return part;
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

    // The named part as it lies in the archive; a missing or damaged part is no workbook.
    PackedPart Take(const std::string& part) {
        zip_stat_t stat;
        if (zip_stat(archive_.get(), part.c_str(), 0, &stat) != 0 ||
            (stat.valid & ZIP_STAT_SIZE) == 0)
            BadWorkbook();
        constexpr zip_uint64_t kPlain =
            ZIP_STAT_COMP_METHOD | ZIP_STAT_COMP_SIZE | ZIP_STAT_CRC | ZIP_STAT_ENCRYPTION_METHOD;
        PackedPart packed;
        packed.size = stat.size;
        if ((stat.valid & kPlain) != kPlain || stat.comp_method != ZIP_CM_DEFLATE ||
            stat.encryption_method != ZIP_EM_NONE) {
            packed.unpacked = Read(part, stat.size);
            return packed;
        }
        // The deflated bytes as they stand; they are unpacked and checked where they are
        // parsed, which may be on another thread.
        packed.crc = stat.crc;
        zip_file_t* file = zip_fopen(archive_.get(), part.c_str(), ZIP_FL_COMPRESSED);
        if (file == nullptr) BadWorkbook();
        packed.deflated.resize(static_cast<std::size_t>(stat.comp_size) + 1);
        const std::size_t got = ReadAll(file, packed.deflated.data(), packed.deflated.size());
        if (got != stat.comp_size) BadWorkbook();
        packed.deflated.resize(got);
        return packed;
    }

private:
    // The named part's bytes through libzip's own unpacking.
    Part Read(const std::string& part, std::uint64_t size) {
        zip_file_t* file = zip_fopen(archive_.get(), part.c_str(), 0);
        if (file == nullptr) BadWorkbook();
        // One byte more than declared tells an entry that unpacks to more.
        Part xml(static_cast<std::size_t>(size) + 1);
        const std::size_t got = ReadAll(file, xml.data(), xml.size());
        if (got != size) BadWorkbook();
        xml.shrink(got);
        return xml;
    }

    // Reads into room until it is full or the file ends, and closes the file; a damaged
    // file is no workbook.
    static std::size_t ReadAll(zip_file_t* file, char* room, std::size_t size) {
        std::size_t got = 0;
        zip_int64_t n = 0;
        while (got < size && (n = zip_fread(file, room + got, size - got)) > 0)
            got += static_cast<std::size_t>(n);
        zip_fclose(file);
        if (n < 0) BadWorkbook();
        return got;
    }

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

namespace {

// Runs read, a failure of the workbook's own (a damaged part, XML that does not parse) thrown
// as the refusal of a workbook that cannot be read.
template <typename Read>
void AsWorkbook(Read&& read) {
    try {
        read();
    } catch (const EImportError&) {
        throw;
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception&) {
        BadWorkbook();
    }
}

}  // namespace

ImportResult ParseXlsx(std::string_view bytes) {
    // The strings and cells point into the parts' texts and the sheet's own, so these
    // outlive them; the thread that reads the strings (stringsRead, whose future waits for
    // it when it goes) uses what is declared before it.
    Part stringsPart, sheetPart;
    SharedStrings strings;
    std::optional<SheetCells> sheetCells;
    std::optional<PackedPart> packedStrings;
    auto readStrings = [&] {
        AsWorkbook([&] {
            if (!packedStrings) return;
            stringsPart = Unpack(std::move(*packedStrings));
            ParseXml(stringsPart, strings);
            strings.MakeDos();
        });
    };
    std::future<void> stringsRead;

    AsWorkbook([&] {
        Archive archive(bytes);
        auto read = [&](const std::string& part) { return Unpack(archive.Take(part)); };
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
        ParseXml(read("_rels/.rels"), package);
        const auto document = target(package.byType, [&](const std::string& type) {
            return endsWith(type, "/officeDocument");
        });
        if (!document) BadWorkbook();
        const std::string workbookPart = PartName("", *document);

        Workbook workbook;
        ParseXml(read(workbookPart), workbook);
        Relationships links;
        ParseXml(read(RelationshipsOf(workbookPart)), links);
        const auto sheet =
            target(links.byId, [&](const std::string& id) { return id == workbook.firstSheet; });
        if (!workbook.found || !sheet) BadWorkbook();

        // The archive is read here; the two big parts are then unpacked and parsed side by
        // side, the shared strings on a thread of their own when there are enough of them.
        if (const auto shared = target(links.byType, [&](const std::string& type) {
                return endsWith(type, "/sharedStrings");
            }))
            packedStrings = archive.Take(PartName(FolderOf(workbookPart), *shared));
        PackedPart packedSheet = archive.Take(PartName(FolderOf(workbookPart), *sheet));
        constexpr std::uint64_t kWorthAThread = 256 * 1024;
        if (packedStrings && packedStrings->size >= kWorthAThread) {
            try {
                stringsRead = std::async(std::launch::async, readStrings);
            } catch (const std::system_error&) {
                // No thread to be had: the workbook is read all the same, one part after
                // the other.
            }
        }
        if (!stringsRead.valid()) readStrings();
        sheetPart = Unpack(std::move(packedSheet));
        sheetCells.emplace(sheetPart.size());
        ParseXml(sheetPart, *sheetCells);
    });
    if (stringsRead.valid()) stringsRead.get();

    std::vector<Cell>& cells = sheetCells->cells;
    if (!sheetCells->ordered) std::stable_sort(cells.begin(), cells.end(), CellBefore);
    RowsReader rows(strings);
    rows.Add(cells);
    return rows.Finish();
}
