#include "interchange/Json.h"

#include <nlohmann/json.hpp>
#include <string>

#include "interchange/TextCells.h"

namespace {

using Json = nlohmann::json;

void AppendString(std::string& out, std::string_view dos) {
    out += '"';
    std::string utf8;
    AppendDosAsUtf8(utf8, dos);
    for (const char c : utf8) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    static const char kHex[] = "0123456789abcdef";
                    out += "\\u00";
                    out += kHex[(c >> 4) & 15];
                    out += kHex[c & 15];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

class JsonReader {
public:
    explicit JsonReader(ImportResult& result) : result_(result) {}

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
        if (!value.is_string()) {
            Problem(ImportProblemKind::BadJsonValue, place, record, ExchangeColumn::None,
                    std::string(key));
            return std::nullopt;
        }
        std::string dos, bad;
        if (!AppendUtf8AsDos(dos, value.get_ref<const std::string&>(), bad)) {
            Problem(ImportProblemKind::BadCharacter, place, record, column, bad);
            return std::nullopt;
        }
        if (dos.size() > capacity) {
            Problem(ImportProblemKind::TooLong, place, record, column, {},
                    static_cast<std::int64_t>(dos.size()), static_cast<std::int64_t>(capacity));
            return std::nullopt;
        }
        return dos;
    }

    void Header(const Json& root, const char* key, ExchangeColumn column, ShortString<255>& into) {
        const auto it = root.find(key);
        if (it == root.end()) return;
        if (auto text = Text(*it, key, PlaceKind::File, 0, column, 255)) into = *text;
    }

    void Record(const Json& item, std::int32_t number) {
        CountQuestion(seen_);
        const std::size_t before = result_.problems.size();
        TQuestionRecord r;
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
                    if (text->size() == 1)
                        into = (*text)[0];
                    else
                        Problem(ImportProblemKind::BadJsonValue, P, number, ExchangeColumn::None,
                                key);
                }
            };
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
                if (it == item.end() || !it->is_array()) {
                    Problem(ImportProblemKind::BadJsonValue, P, number, ExchangeColumn::None, key);
                    return;
                }
                if (it->size() > most) {
                    Problem(tooMany, P, number, ExchangeColumn::None, {}, 0, 50);
                    return;
                }
                for (std::size_t k = 0; k < it->size(); ++k) {
                    const auto column = static_cast<ExchangeColumn>(static_cast<int>(first) + k);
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
        r.Number = static_cast<std::int32_t>(result_.records.size());
        result_.records.push_back(r);
    }

private:
    ImportResult& result_;
    std::int32_t seen_ = 0;
};

}  // namespace

std::string BuildJson(const TMireloFile& file) {
    std::string out;
    out.reserve(file.Records.size() * 500 + 300);
    out += "{\n  \"title\": ";
    AppendString(out, file.Title);
    out += ",\n  \"authorInfo\": ";
    AppendString(out, file.AuthorInfo);
    out += ",\n  \"copyrightInfo\": ";
    AppendString(out, file.CopyrightInfo);
    out += ",\n  \"extraText\": ";
    AppendString(out, file.ExtraText);
    out += ",\n  \"records\": [\n";
    bool first = true;
    for (const TQuestionRecord& r : file.Records) {
        out += first ? "    {\n      \"rightAnswer\": " : ",\n    {\n      \"rightAnswer\": ";
        first = false;
        AppendString(out, std::string_view(&r.RightAnswer, 1));
        out += ",\n      \"level\": ";
        AppendString(out, std::string_view(&r.Level, 1));
        out += ",\n      \"comment\": ";
        AppendString(out, r.Comment);
        out += ",\n      \"lines\": [\n        ";
        AppendString(out, r.Line1);
        out += ",\n        ";
        AppendString(out, r.Line2);
        out += ",\n        ";
        AppendString(out, r.Line3);
        out += "\n      ],\n      \"answers\": [\n        ";
        AppendString(out, r.AnswerA);
        for (const auto* answer : {&r.AnswerB, &r.AnswerC, &r.AnswerD, &r.AnswerE}) {
            out += ",\n        ";
            AppendString(out, *answer);
        }
        out += "\n      ]\n    }";
    }
    out += "\n  ]\n}\n";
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
    }
    JsonReader reader(result);
    const auto records = root.is_object() ? root.find("records") : root.end();
    if (!root.is_object() || records == root.end() || !records->is_array()) {
        reader.Problem(ImportProblemKind::BadJsonValue, PlaceKind::File, 0, ExchangeColumn::None,
                       "records");
        return result;
    }
    result.hasHeader = true;
    if (const auto it = root.find("title"); it != root.end())
        if (auto text = reader.Text(*it, "title", PlaceKind::File, 0, ExchangeColumn::Title, 36))
            result.Title = *text;
    reader.Header(root, "authorInfo", ExchangeColumn::AuthorInfo, result.AuthorInfo);
    reader.Header(root, "copyrightInfo", ExchangeColumn::CopyrightInfo, result.CopyrightInfo);
    reader.Header(root, "extraText", ExchangeColumn::ExtraText, result.ExtraText);
    std::int32_t number = 0;
    for (const Json& item : *records) reader.Record(item, ++number);
    return result;
}
