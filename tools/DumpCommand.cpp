#include "tools/DumpCommand.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "questions/Codepage.h"
#include "questions/Errors.h"
#include "questions/Formats.h"
#include "questions/Mircls.h"
#include "tools/ToolFiles.h"

namespace {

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
                    text = Cp437ToUtf8(std::string(1, static_cast<char>(b)));
                }
        }
        std::memcpy(table[b].bytes, text.data(), text.size());
        table[b].size = static_cast<std::uint8_t>(text.size());
    }
    return table;
}

const std::array<Escaped, 256> kEscapes = MakeEscapes();

// Collects the output in a block of its own and hands it on a block at a time.
class JsonWriter {
public:
    explicit JsonWriter(std::ostream& out) : out_(out), buffer_(new char[kSize]) {}

    void Raw(std::string_view text) {
        Room(text.size());
        std::memcpy(buffer_.get() + used_, text.data(), text.size());
        used_ += text.size();
    }

    // A JSON string of DOS text.
    void String(std::string_view dos) {
        // At most seven bytes per character (an escape is six), the quotes and a comma.
        Room(dos.size() * 7 + 3);
        char* w = buffer_.get() + used_;
        *w++ = '"';
        for (const char c : dos) {
            const Escaped& e = kEscapes[static_cast<unsigned char>(c)];
            std::memcpy(w, e.bytes, sizeof e.bytes);  // a whole entry: one fixed-size copy
            w += e.size;
        }
        *w++ = '"';
        used_ = static_cast<std::size_t>(w - buffer_.get());
    }

    void Flush() {
        out_.write(buffer_.get(), static_cast<std::streamsize>(used_));
        used_ = 0;
    }

private:
    static constexpr std::size_t kSize = 1 << 16;

    void Room(std::size_t bytes) {
        if (used_ + bytes > kSize) Flush();
    }

    std::ostream& out_;
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
};

// Writes the header once the reader knows how many records follow, then each record.
class RecordDumper final : public RecordStream {
public:
    RecordDumper(const TMireloFile& header, JsonWriter& json) : header_(header), json_(json) {}

    void Begin(std::size_t count) override {
        // As with Open: a file without records is refused before anything is shown.
        if (count == 0) throw EListError(0);
        json_.Raw("{\n  \"title\": ");
        json_.String(header_.Title);
        json_.Raw(",\n  \"authorInfo\": ");
        json_.String(header_.AuthorInfo);
        json_.Raw(",\n  \"copyrightInfo\": ");
        json_.String(header_.CopyrightInfo);
        json_.Raw(",\n  \"extraText\": ");
        json_.String(header_.ExtraText);
        json_.Raw(",\n  \"records\": [\n");
    }

    void Keep() override {
        const TQuestionRecord& r = record();
        json_.Raw(first_ ? "    {\n      \"rightAnswer\": " : ",\n    {\n      \"rightAnswer\": ");
        first_ = false;
        json_.String(std::string_view(&r.RightAnswer, 1));
        json_.Raw(",\n      \"level\": ");
        json_.String(std::string_view(&r.Level, 1));
        json_.Raw(",\n      \"comment\": ");
        json_.String(r.Comment);
        json_.Raw(",\n      \"lines\": [\n        ");
        json_.String(r.Line1);
        json_.Raw(",\n        ");
        json_.String(r.Line2);
        json_.Raw(",\n        ");
        json_.String(r.Line3);
        json_.Raw("\n      ],\n      \"answers\": [\n        ");
        json_.String(r.AnswerA);
        json_.Raw(",\n        ");
        json_.String(r.AnswerB);
        json_.Raw(",\n        ");
        json_.String(r.AnswerC);
        json_.Raw(",\n        ");
        json_.String(r.AnswerD);
        json_.Raw(",\n        ");
        json_.String(r.AnswerE);
        json_.Raw("\n      ]\n    }");
    }

private:
    const TMireloFile& header_;
    JsonWriter& json_;
    bool first_ = true;
};

}  // namespace

void DumpQuestionFile(std::string_view name, std::ostream& out) {
    TMireloFile header;
    JsonWriter json(out);
    RecordDumper dumper(header, json);
    ReadForTool(name, header, dumper);
    json.Raw("\n  ]\n}\n");
    json.Flush();
}
