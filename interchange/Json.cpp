/*
 * Reads and writes question files as JSON. ParseJson parses with nlohmann::json, requires an
 * object whose "records" is an array, and then lets JsonReader convert the header texts and each
 * record from UTF-8 to DOS text. JsonReader records a problem for every bad value, and any problem
 * drops that record. QuestionJsonWriter fills a 64 KiB buffer and hands it to a sink block by
 * block. Its calls must run Header, then Record once per question, then Finish, which closes the
 * JSON and flushes. BuildJson gathers those blocks into one string.
 */
#include "interchange/Json.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "interchange/TextCells.h"
#include "questions/Codepage.h"

namespace {

using Json = nlohmann::json;

class JsonReader {
public:
    explicit JsonReader(ImportResult& result) : result_(result) {}

    // Every problem goes into result_.problems, and Record compares that list's size to decide
    // whether a record is taken.
    void Problem(ImportProblemKind kind, PlaceKind place, std::int32_t record,
                 ExchangeColumn column, std::string text = {}, std::int64_t count = 0,
                 std::int64_t limit = 0) {
        result_.problems.push_back(
            MakeProblem(kind, place, record, column, std::move(text), count, limit));
    }

    // The DOS text of a JSON string no longer than capacity, or nothing with a problem.
    std::optional<std::string> Text(const Json& value, std::string_view key, PlaceKind place,
                                    std::int32_t record, ExchangeColumn column,
                                    std::size_t capacity) {
        // A wrong JSON type is reported against the key alone, with no column, because the value
        // has no text to measure.
        if (!value.is_string()) {
            Problem(ImportProblemKind::BadJsonValue, place, record, ExchangeColumn::None,
                    std::string(key));
            return std::nullopt;
        }
        std::string dos, bad;
        // A character with no DOS form stops the value, and the offending character comes back
        // through bad for the message.
        if (!AppendUtf8AsDos(dos, value.get_ref<const std::string&>(), bad)) {
            Problem(ImportProblemKind::BadCharacter, place, record, column, bad);
            return std::nullopt;
        }
        // Capacity is counted in DOS bytes after conversion, not in UTF-8 bytes of the file.
        if (dos.size() > capacity) {
            Problem(ImportProblemKind::TooLong, place, record, column, {},
                    static_cast<std::int64_t>(dos.size()), static_cast<std::int64_t>(capacity));
            return std::nullopt;
        }
        return dos;
    }

    void Header(const Json& root, const char* key, ExchangeColumn column, ShortString<255>& into) {
        const auto it = root.find(key);
        // A missing header key is not a problem; the field keeps whatever it held.
        if (it == root.end()) return;
        if (auto text = Text(*it, key, PlaceKind::File, 0, column, 255)) into = *text;
    }

    void Record(const Json& item, std::int32_t number) {
        // Counted before any checks, so bad records count against the file limit too.
        CountQuestion(seen_);
        // This snapshot marks the start of the record's problems; any growth past it rejects the
        // record.
        const std::size_t before = result_.problems.size();
        TQuestionRecord r;
        // Level defaults to 'A' when the record has no "level" key.
        r.Level = 'A';
        const auto P = PlaceKind::Record;
        if (!item.is_object()) {
            Problem(ImportProblemKind::BadJsonValue, P, number, ExchangeColumn::None, "records");
        } else {
            const auto code = [&](const char* key, ExchangeColumn column, char& into,
                                  bool required) {
                const auto it = item.find(key);
                if (it == item.end()) {
                    if (required)
                        Problem(ImportProblemKind::BadJsonValue, P, number, ExchangeColumn::None,
                                key);
                    return;
                }
                // One character, whatever it is: the dump shows the byte the file holds.
                if (auto text = Text(*it, key, P, number, column, 1)) {
                    // Capacity 1 already reports a longer string as TooLong, so this branch
                    // catches only the empty string. For "" the size is 0, and that becomes
                    // BadJsonValue for the key.
                    if (text->size() == 1)
                        into = (*text)[0];
                    else
                        Problem(ImportProblemKind::BadJsonValue, P, number, ExchangeColumn::None,
                                key);
                }
            };
            // rightAnswer is required, while level may be absent.
            code("rightAnswer", ExchangeColumn::RightAnswer, r.RightAnswer, true);
            code("level", ExchangeColumn::Level, r.Level, false);
            if (const auto it = item.find("comment"); it != item.end())
                if (auto text = Text(*it, "comment", P, number, ExchangeColumn::Comment, 35))
                    r.Comment = *text;
            const auto list = [&](const char* key, std::size_t most, ImportProblemKind tooMany,
                                  ExchangeColumn first,
                                  std::initializer_list<ShortString<50>*> lines,
                                  std::initializer_list<ShortString<34>*> answers) {
                const auto it = item.find(key);
                // Both "lines" and "answers" must be present arrays; a missing key and a wrong
                // type give the same problem.
                if (it == item.end() || !it->is_array()) {
                    Problem(ImportProblemKind::BadJsonValue, P, number, ExchangeColumn::None, key);
                    return;
                }
                if (it->size() > most) {
                    // The limit of 50 is the line width that the QuestionTooLong text quotes
                    // ("drei Zeilen zu höchstens 50 Zeichen"). A list that is too long is refused
                    // whole, and none of its entries are read.
                    Problem(tooMany, P, number, ExchangeColumn::None, {}, 0, 50);
                    return;
                }
                for (std::size_t k = 0; k < it->size(); ++k) {
                    // Relies on the enum order Line1 to Line3 and AnswerA to AnswerE. For example,
                    // answer k = 2 gives AnswerA + 2, which is AnswerC.
                    const auto column = static_cast<ExchangeColumn>(static_cast<int>(first) + k);
                    // An empty lines list selects the answer targets: lines get 50 bytes and
                    // answers 34. Shorter arrays leave the later fields empty.
                    const std::size_t capacity = lines.size() ? 50 : 34;
                    if (auto text = Text((*it)[k], key, P, number, column, capacity)) {
                        if (lines.size())
                            *lines.begin()[k] = *text;
                        else
                            *answers.begin()[k] = *text;
                    }
                }
            };
            list("lines", 3, ImportProblemKind::QuestionTooLong, ExchangeColumn::Line1,
                 {&r.Line1, &r.Line2, &r.Line3}, {});
            list("answers", 5, ImportProblemKind::TooManyAnswers, ExchangeColumn::AnswerA, {},
                 {&r.AnswerA, &r.AnswerB, &r.AnswerC, &r.AnswerD, &r.AnswerE});
        }
        if (result_.problems.size() != before) {
            ++result_.rejected;
            return;
        }
        // Number is the record's position among the accepted records, so a rejected record leaves
        // no gap.
        r.Number = static_cast<std::int32_t>(result_.records.size());
        result_.records.push_back(r);
    }

private:
    ImportResult& result_;
    std::int32_t seen_ = 0;
};

// One byte of DOS text as it stands inside a JSON string: its UTF-8 form, or an escape
// for the quote, the backslash and the control characters.
struct Escaped {
    char bytes[7];
    std::uint8_t size;
};

std::array<Escaped, 256> MakeEscapes() {
    std::array<Escaped, 256> table{};
    for (int b = 0; b < 256; ++b) {
        std::string text;
        switch (b) {
            case '"':
                text = "\\\"";
                break;
            case '\\':
                text = "\\\\";
                break;
            case '\b':
                text = "\\b";
                break;
            case '\f':
                text = "\\f";
                break;
            case '\n':
                text = "\\n";
                break;
            case '\r':
                text = "\\r";
                break;
            case '\t':
                text = "\\t";
                break;
            default:
                if (b < 0x20) {
                    static const char kHex[] = "0123456789abcdef";
                    text = std::string("\\u00") + kHex[b >> 4] + kHex[b & 15];
                } else {
                    // Every other byte, including the ones above 127, is written as the UTF-8 text
                    // Cp437ToUtf8 gives for it, so the output stays valid UTF-8.
                    text = Cp437ToUtf8(std::string(1, static_cast<char>(b)));
                }
        }
        std::memcpy(table[b].bytes, text.data(), text.size());
        table[b].size = static_cast<std::uint8_t>(text.size());
    }
    return table;
}

// Built once at static initialization, so String only looks bytes up.
const std::array<Escaped, 256> kEscapes = MakeEscapes();

constexpr std::size_t kBlock = 1 << 16;

}  // namespace

QuestionJsonWriter::QuestionJsonWriter(std::function<void(std::string_view)> sink)
    : sink_(std::move(sink)), buffer_(new char[kBlock]) {}

void QuestionJsonWriter::Raw(std::string_view text) {
    // A text larger than a whole block is not split; Room only flushes what is already buffered.
    Room(text.size());
    std::memcpy(buffer_.get() + used_, text.data(), text.size());
    used_ += text.size();
}

void QuestionJsonWriter::String(std::string_view dos) {
    // At most seven bytes per character (an escape is six), the quotes and a comma.
    Room(dos.size() * 7 + 3);
    // All bytes are written straight into the buffer, and used_ is set once at the end from how
    // far w got.
    char* w = buffer_.get() + used_;
    *w++ = '"';
    for (const char c : dos) {
        const Escaped& e = kEscapes[static_cast<unsigned char>(c)];
        // The full seven bytes are copied, but w advances only by size, so the bytes beyond size
        // are overwritten by the next entry. This is why Room reserves seven bytes for each
        // character.
        std::memcpy(w, e.bytes, sizeof e.bytes);  // a whole entry: one fixed-size copy
        w += e.size;
    }
    *w++ = '"';
    used_ = static_cast<std::size_t>(w - buffer_.get());
}

void QuestionJsonWriter::Room(std::size_t bytes) {
    // Flushing on overflow keeps every piece contiguous in one block, so a sink never receives a
    // string cut mid-escape.
    if (used_ + bytes > kBlock) Flush();
}

void QuestionJsonWriter::Flush() {
    if (used_ != 0) sink_(std::string_view(buffer_.get(), used_));
    used_ = 0;
}

void QuestionJsonWriter::Header(const TMireloFile& header) {
    Raw("{\n  \"title\": ");
    String(header.Title);
    Raw(",\n  \"authorInfo\": ");
    String(header.AuthorInfo);
    Raw(",\n  \"copyrightInfo\": ");
    String(header.CopyrightInfo);
    Raw(",\n  \"extraText\": ");
    String(header.ExtraText);
    Raw(",\n  \"records\": [\n");
}

void QuestionJsonWriter::Record(const TQuestionRecord& r) {
    // first_ puts the separating comma before every record except the first, keeping the array
    // valid.
    Raw(first_ ? "    {\n      \"rightAnswer\": " : ",\n    {\n      \"rightAnswer\": ");
    first_ = false;
    // Right answer and level are written as one-character strings, the shape JsonReader's code
    // lambda reads back.
    String(std::string_view(&r.RightAnswer, 1));
    Raw(",\n      \"level\": ");
    String(std::string_view(&r.Level, 1));
    Raw(",\n      \"comment\": ");
    String(r.Comment);
    // All three lines and all five answers are always written, empty or not, so a written file
    // always has three lines and five answers per record.
    Raw(",\n      \"lines\": [\n        ");
    String(r.Line1);
    Raw(",\n        ");
    String(r.Line2);
    Raw(",\n        ");
    String(r.Line3);
    Raw("\n      ],\n      \"answers\": [\n        ");
    String(r.AnswerA);
    Raw(",\n        ");
    String(r.AnswerB);
    Raw(",\n        ");
    String(r.AnswerC);
    Raw(",\n        ");
    String(r.AnswerD);
    Raw(",\n        ");
    String(r.AnswerE);
    Raw("\n      ]\n    }");
}

void QuestionJsonWriter::Finish() {
    Raw("\n  ]\n}\n");
    Flush();
}

std::string BuildJson(const TMireloFile& file) {
    std::string out;
    // About 500 bytes per record plus 300 for the header is only a reservation; the string still
    // grows past it when needed.
    out.reserve(file.Records.size() * 500 + 300);
    QuestionJsonWriter json([&](std::string_view block) { out.append(block); });
    json.Header(file);
    for (const TQuestionRecord& r : file.Records) json.Record(r);
    json.Finish();
    return out;
}

ImportResult ParseJson(std::string_view bytes) {
    ImportResult result;
    Json root;
    try {
        root = Json::parse(bytes.begin(), bytes.end());
    } catch (const Json::parse_error& e) {
        ImportProblem p;
        p.kind = ImportProblemKind::BadJson;
        p.place = PlaceKind::Line;
        const std::size_t at = std::min<std::size_t>(e.byte, bytes.size());
        p.line = 1 + static_cast<std::int32_t>(std::count(
                         bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
        p.text = "Byte " + std::to_string(e.byte);
        result.problems.push_back(std::move(p));
        return result;
    } catch (const Json::exception&) {
        // Syntax that parses but a number no double holds ("1E400"): the library says where
        // no more than that, so the file is named.
        ImportProblem p;
        p.kind = ImportProblemKind::BadJson;
        p.place = PlaceKind::File;
        p.text = "Zahl zu groß";
        result.problems.push_back(std::move(p));
        return result;
    }
    JsonReader reader(result);
    // find is called only on an object; for any other root the end iterator stands in, so the
    // single check below covers a non-object root, a missing key and a non-array value.
    const auto records = root.is_object() ? root.find("records") : root.end();
    if (!root.is_object() || records == root.end() || !records->is_array()) {
        reader.Problem(ImportProblemKind::BadJsonValue, PlaceKind::File, 0, ExchangeColumn::None,
                       "records");
        return result;
    }
    // hasHeader is set once the records array is found, even if every header key is missing.
    result.hasHeader = true;
    if (const auto it = root.find("title"); it != root.end())
        if (auto text = reader.Text(*it, "title", PlaceKind::File, 0, ExchangeColumn::Title, 36))
            result.Title = *text;
    reader.Header(root, "authorInfo", ExchangeColumn::AuthorInfo, result.AuthorInfo);
    reader.Header(root, "copyrightInfo", ExchangeColumn::CopyrightInfo, result.CopyrightInfo);
    reader.Header(root, "extraText", ExchangeColumn::ExtraText, result.ExtraText);
    std::int32_t number = 0;
    // Records are numbered from 1 for the messages, while the Number field set in Record counts
    // from 0.
    for (const Json& item : *records) reader.Record(item, ++number);
    return result;
}
