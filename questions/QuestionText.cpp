#include <cstring>
#include <string>
#include <string_view>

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

// Reads lines under the text-file rules of the old run-time: LF ends a line and a CR just
// before it belongs to the line end; a lone CR is dropped; Ctrl-Z ends the line's text and
// the rest of that line is skipped; characters beyond the maximum are skipped; past the
// end every line is empty.
class LineReader {
public:
    explicit LineReader(std::string_view bytes)
        : p_(bytes.data()), end_(bytes.data() + bytes.size()) {}

    // The view stays valid until the next call.
    std::string_view Next(std::size_t max) {
        if (p_ == end_) return {};
        const char* lf = static_cast<const char*>(std::memchr(p_, '\n', end_ - p_));
        const char* stop = lf ? lf : end_;
        const std::size_t len = stop - p_;
        // Common case: no Ctrl-Z and no CR except one right before the line end.
        if (len == 0 || (std::memchr(p_, '\r', len - 1) == nullptr &&
                         std::memchr(p_, kCtrlZ, len) == nullptr)) {
            std::string_view line(p_, len);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            p_ = lf ? lf + 1 : end_;
            return line.substr(0, max);
        }
        buffer_.clear();
        for (const char* q = p_; q < stop; ++q) {
            if (*q == '\r') continue;
            if (*q == kCtrlZ) break;
            if (buffer_.size() < max) buffer_ += *q;
        }
        p_ = lf ? lf + 1 : end_;
        return buffer_;
    }

private:
    const char* p_;
    const char* end_;
    std::string buffer_;
};

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 32);
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 32);
        if (x != y) return false;
    }
    return true;
}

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

int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 99;
}

// The platform's string-to-integer conversion: leading blanks, an optional sign, then
// decimal digits or '$' and hexadecimal digits, nothing after them. The texts here are at
// most four characters, so no overflow can arise.
bool ParseInteger(std::string_view text, std::int32_t& value) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    int base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    }
    if (i == text.size()) return false;
    std::int64_t result = 0;
    for (; i < text.size(); ++i) {
        const int digit = DigitValue(text[i]);
        if (digit >= base) return false;
        result = result * base + digit;
        if (result > 0x7FFFFFFF) return false;
    }
    value = static_cast<std::int32_t>(negative ? -result : result);
    return true;
}

// The format has no escape for line ends: a text holding one (a RAF file can bring them
// in) would shift every following line, so they are written as blanks.
void AppendLine(std::string& out, std::string_view text) {
    const std::size_t start = out.size();
    out.append(text);
    for (std::size_t i = start; i < out.size(); ++i) {
        const char c = out[i];
        if (c == '\r' || c == '\n' || c == kCtrlZ) out[i] = ' ';
    }
    out += "\r\n";
}

}  // namespace

void ParseQuestionText(TMireloFile& file, std::string_view bytes) {
    LineReader lines(bytes);

    // The marker goes in any letter case, so a title survives save and reopen unchanged.
    file.Title = RemoveFirst(lines.Next(255), TitleMarker, true);

    const std::string_view countLine = lines.Next(255);
    const std::string_view countText = countLine.size() < 2 ? "" : countLine.substr(1, 4);
    std::int32_t count = 0;
    if (!ParseInteger(countText, count)) throw EConvertError(Cp437ToUtf8(countText));

    std::string scratch;
    file.AuthorInfo = WithoutPrefix(lines.Next(255), kAuthorPrefix, scratch);
    file.CopyrightInfo = WithoutPrefix(lines.Next(255), kCopyrightPrefix, scratch);
    file.ExtraText = lines.Next(255);

    if (count > 0) file.Records.reserve(file.Records.size() + static_cast<std::size_t>(count));
    for (std::int32_t k = 0; k < count; ++k) {
        TQuestionRecord record;
        record.Number = file.Count();
        const std::string_view code = lines.Next(255);
        // A code line too short to hold a code gives the codes of a new record.
        record.RightAnswer = code.size() >= 1 ? code[0] : 'x';
        record.Level = code.size() >= 3 ? code[2] : 'a';
        record.Line1 = lines.Next(50);
        record.Line2 = lines.Next(50);
        record.Line3 = lines.Next(50);
        record.Comment = WithoutPrefix(lines.Next(255), kCommentPrefix, scratch);
        record.AnswerA = lines.Next(34);
        record.AnswerB = lines.Next(34);
        record.AnswerC = lines.Next(34);
        record.AnswerD = lines.Next(34);
        record.AnswerE = lines.Next(34);
        file.Records.push_back(record);
    }
}

std::string BuildQuestionText(const TMireloFile& file) {
    if (file.Count() > MaxRecords) throw ELimitError(std::string(TooManyRecordsToSaveMessage));
    std::string out;
    out.reserve(400 + static_cast<std::size_t>(file.Count()) * 260);

    AppendLine(out, (file.Title.str() + std::string(TitleMarker)).substr(0, 50));
    AppendLine(out, ":" + ZeroPad(4, file.Count()));
    AppendLine(out, std::string(kAuthorPrefix) + file.AuthorInfo.str());
    AppendLine(out, std::string(kCopyrightPrefix) + file.CopyrightInfo.str());
    AppendLine(out, file.ExtraText);

    char code[] = "?:?:000";
    for (std::int32_t k = 0; k < file.Count(); ++k) {
        const TQuestionRecord& record = file.Records[static_cast<std::size_t>(k)];
        code[0] = record.RightAnswer;
        code[2] = record.Level;
        const std::string number = ZeroPad(3, k + 1);
        std::memcpy(code + 4, number.data(), 3);
        AppendLine(out, std::string_view(code, 7));
        AppendLine(out, record.Line1);
        AppendLine(out, record.Line2);
        AppendLine(out, record.Line3);
        out += kCommentPrefix;
        AppendLine(out, record.Comment);
        AppendLine(out, record.AnswerA);
        AppendLine(out, record.AnswerB);
        AppendLine(out, record.AnswerC);
        AppendLine(out, record.AnswerD);
        AppendLine(out, record.AnswerE);
    }
    return out;
}

void TMireloFile::LoadQuestionText(std::string_view name) {
    ParseQuestionText(*this, ReadWholeFile(name));
}

void TMireloFile::LoadPlainText(std::string_view name) {
    LoadQuestionText(name);
}

void TMireloFile::SaveQuestionText(std::string_view name) const {
    WriteWholeFile(name, BuildQuestionText(*this));
}
