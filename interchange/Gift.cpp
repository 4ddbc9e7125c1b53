/*
 * Writes records as GIFT text and reads GIFT text back into records. BuildGift writes each record
 * whose right answer is a letter a to e or 'r' as follows: a level comment line, an optional
 * comment line, a "::Qnnnn::" title, the escaped question, and its answers in braces. Records with
 * any other right answer go to leftOut. ParseGift groups lines into blocks, collecting level and
 * comment lines that come before each block. GiftReader::Block turns each block into a record
 * through QuestionTexts, which gathers its problems. The reader's seen_ counter is passed to
 * Finish for every block, accepted or not.
 */
#include "interchange/Gift.h"

#include <cstdio>
#include <optional>
#include <string>

#include "interchange/Table.h"
#include "interchange/TextCells.h"
#include "interchange/TextLines.h"
#include "questions/RecordFields.h"

namespace {

// BuildGift writes this prefix and ParseGift reads it; DetectFormat also matches it.
constexpr std::string_view kLevelPrefix = "// Stufe:";
constexpr std::string_view kCommentPrefix = "// Kommentar:";

// The equal weights of an "Alles richtig" question with n answers, as GIFT writes them.
constexpr const char* kEqualWeights[] = {"", "100", "50", "33.33333", "25", "20"};

// DOS text is converted to UTF-8 first, then GIFT's special characters get a backslash, so "a=b"
// becomes "a\=b". A line feed becomes the two characters backslash and n, and CR is dropped, so CR
// LF yields one escape.
void AppendEscaped(std::string& out, std::string_view dos) {
    std::string utf8;
    AppendDosAsUtf8(utf8, dos);
    for (const char c : utf8) {
        switch (c) {
            case '~':
            case '=':
            case '#':
            case '{':
            case '}':
            case ':':
            case '\\':
                out += '\\';
                out += c;
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                break;
            default:
                out += c;
        }
    }
}

bool IsAnswerCode(char code) {
    // The five letters match the five answer fields.
    return code >= 'a' && code <= 'e';
}

// One answer of a GIFT question as read.
struct GiftAnswer {
    char mark;                     // '=' or '~'
    std::optional<double> weight;  // "%50%"
    std::string text;              // unescaped, trimmed
    bool matching = false;         // "->" outside escapes
};

// The text with GIFT's escapes undone; "\n" gives a line break, a line end of the file a blank.
std::string Unescape(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // "\n" becomes a line feed and any other escaped character stands for itself. A lone
        // backslash at the very end is kept. A raw line feed becomes a blank, joining a block's
        // lines.
        if (c == '\\' && i + 1 < text.size()) {
            const char next = text[++i];
            out += next == 'n' ? '\n' : next;
        } else {
            out += c == '\n' ? ' ' : c;
        }
    }
    return out;
}

// The position of the first of chars not escaped by a backslash, from start.
std::size_t FindUnescaped(std::string_view text, std::string_view chars, std::size_t start = 0) {
    for (std::size_t i = start; i < text.size(); ++i) {
        // The character after a backslash is skipped, so "\{" is never found as a brace.
        if (text[i] == '\\') {
            ++i;
            continue;
        }
        if (chars.find(text[i]) != std::string_view::npos) return i;
    }
    return std::string_view::npos;
}

std::string_view TrimAll(std::string_view text) {
    // Only spaces, tabs and line feeds are stripped; CR is not among them.
    while (!text.empty() && std::string_view(" \t\n").find(text.front()) != std::string_view::npos)
        text.remove_prefix(1);
    while (!text.empty() && std::string_view(" \t\n").find(text.back()) != std::string_view::npos)
        text.remove_suffix(1);
    return text;
}

class GiftReader {
public:
    explicit GiftReader(ImportResult& result) : result_(result) {}

    void Block(std::int32_t line, std::string_view text, std::string_view level,
               std::string_view comment, bool hasComment);

private:
    ImportResult& result_;
    std::int32_t seen_ = 0;
};

void GiftReader::Block(std::int32_t line, std::string_view block, std::string_view level,
                       std::string_view comment, bool hasComment) {
    QuestionTexts texts(result_, line);
    TQuestionRecord record;
    // 'A' is set before the block's level line is applied.
    record.Level = 'A';
    texts.Level(level, record);
    if (hasComment) texts.Field(ExchangeColumn::Comment, comment, record);

    const std::size_t open = FindUnescaped(block, "{");
    const std::size_t close =
        open == std::string_view::npos ? open : FindUnescaped(block, "}", open);
    if (open == std::string_view::npos) {
        texts.Problem(ImportProblemKind::UnsupportedQuestion);  // a description, no question
        return texts.Finish(record, seen_);
    }
    if (close == std::string_view::npos) {
        texts.Problem(ImportProblemKind::Unterminated);
        return texts.Finish(record, seen_);
    }
    // The question is the text before the first unescaped brace.
    std::string_view head = TrimAll(block.substr(0, open));
    // The title between "::" and "::", then a format marker such as "[plain]".
    if (head.substr(0, 2) == "::") {
        const std::size_t end = head.find("::", 2);
        // A title with no closing "::" leaves no question text at all.
        head = TrimAll(end == std::string_view::npos ? std::string_view() : head.substr(end + 2));
    }
    if (!head.empty() && head.front() == '[') {
        const std::size_t end = head.find(']');
        if (end != std::string_view::npos) head = TrimAll(head.substr(end + 1));
    }
    const std::string_view body = TrimAll(block.substr(open + 1, close - open - 1));
    const std::string_view tail = TrimAll(block.substr(close + 1));
    // Missing words after the answers, no answers (essay), numbers, true or false: kinds a
    // question file cannot hold.
    std::string kind(body.substr(0, body.find_first_of(" \t\n#")));
    for (char& c : kind) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    if (!tail.empty() || body.empty() || body.front() == '#' || kind == "T" || kind == "F" ||
        kind == "TRUE" || kind == "FALSE") {
        texts.Problem(ImportProblemKind::UnsupportedQuestion);
        return texts.Finish(record, seen_);
    }

    std::vector<GiftAnswer> answers;
    bool feedback = false;
    // The body is split at each unescaped '=' or '~'; text before the first mark is ignored. A
    // weight such as "%50%" is removed even if sscanf cannot read a number from it.
    for (std::size_t at = FindUnescaped(body, "=~"); at != std::string_view::npos;) {
        const std::size_t next = FindUnescaped(body, "=~", at + 1);
        std::string_view part =
            body.substr(at + 1, next == std::string_view::npos ? next : next - at - 1);
        GiftAnswer answer{body[at], std::nullopt, {}};
        if (!part.empty() && part.front() == '%') {
            const std::size_t end = part.find('%', 1);
            if (end != std::string_view::npos) {
                double weight = 0;
                if (std::sscanf(std::string(part.substr(1, end - 1)).c_str(), "%lf", &weight) == 1)
                    answer.weight = weight;
                part.remove_prefix(end + 1);
            }
        }
        const std::size_t hash = FindUnescaped(part, "#");
        if (hash != std::string_view::npos) {
            // Only non-empty feedback after '#' counts; one notice is given per block however many
            // answers had it.
            feedback |= !TrimAll(part.substr(hash + 1)).empty();
            part = part.substr(0, hash);
        }
        const std::size_t arrow = part.find("->");
        // Only the first "->" in the answer is checked, and one preceded by a backslash does not
        // count.
        answer.matching =
            arrow != std::string_view::npos && (arrow == 0 || part[arrow - 1] != '\\');
        answer.text = std::string(TrimAll(Unescape(part)));
        answers.push_back(std::move(answer));
        at = next;
    }
    if (feedback) {
        ImportProblem notice;
        notice.kind = ImportProblemKind::FeedbackLeftOut;
        notice.place = PlaceKind::Line;
        notice.line = line;
        result_.notices.push_back(std::move(notice));
    }

    int rights = 0, tildes = 0, weighted = 0, rightIndex = -1;
    bool equal = true, matching = false;
    std::optional<double> firstWeight;
    for (std::size_t k = 0; k < answers.size(); ++k) {
        const GiftAnswer& a = answers[k];
        matching |= a.matching;
        if (a.mark == '=') {
            ++rights;
            rightIndex = static_cast<int>(k);
        } else {
            ++tildes;
            // Weights are considered only on '~' answers, and only when positive; all of them are
            // compared with the first such weight.
            if (a.weight && *a.weight > 0) {
                ++weighted;
                if (!firstWeight) firstWeight = a.weight;
                equal &= *a.weight == *firstWeight;
            }
        }
    }
    if (matching || answers.empty() || tildes == 0) {
        // Matching pairs, or only "=" answers: a short-answer question.
        texts.Problem(ImportProblemKind::UnsupportedQuestion);
        return texts.Finish(record, seen_);
    }
    // "=a ~b ~c" gives RightAnswer 'a'. "~%50%a ~%50%b" gives 'r', whatever the shared weight is.
    // "~%50%a ~b" has 1 weighted answer out of 2 tildes, so it is reported as several right
    // answers. "~a ~b" has no right answer.
    if (rights > 1 || (rights == 1 && weighted > 0) ||
        (rights == 0 && weighted > 0 && (weighted != tildes || !equal)))
        texts.Problem(ImportProblemKind::SeveralRightAnswers);
    else if (rights == 0 && weighted == 0)
        texts.Problem(ImportProblemKind::MissingRightAnswer);
    else
        record.RightAnswer = rights == 1 ? static_cast<char>('a' + rightIndex) : 'r';
    // When the count is out of range, no answer is stored. Otherwise the answers fill consecutive
    // columns from AnswerA.
    if (answers.size() > 5)
        texts.Problem(ImportProblemKind::TooManyAnswers);
    else if (answers.size() < 2)
        texts.Problem(ImportProblemKind::TooFewAnswers);
    else
        for (std::size_t k = 0; k < answers.size(); ++k)
            texts.Field(static_cast<ExchangeColumn>(static_cast<int>(ExchangeColumn::AnswerA) + k),
                        answers[k].text, record);
    // The question is set even when a problem was reported, so Finish sees the record's texts in
    // every case.
    texts.Question(TrimBlanks(Unescape(head)), record);
    texts.Finish(record, seen_);
}

}  // namespace

ImportProblem LeftOutProblem(std::int32_t record, char rightAnswer, std::string_view format) {
    // BuildGift passes a number counted from 1. The text is the verdict's name, or the raw code
    // character in UTF-8 when VerdictName gives none.
    ImportProblem p = MakeProblem(ImportProblemKind::NotExpressible, PlaceKind::Record, record);
    p.text = VerdictName(rightAnswer);
    if (p.text.empty()) AppendDosAsUtf8(p.text, std::string_view(&rightAnswer, 1));
    p.detail = format;
    return p;
}

std::string JoinedQuestion(const TQuestionRecord& r, std::string_view joiner) {
    const std::string_view lines[] = {r.Line1, r.Line2, r.Line3};
    int last = 2;
    while (last >= 0 && lines[last].empty()) --last;
    std::string out;
    for (int k = 0; k <= last; ++k) {
        if (k > 0) out += joiner;
        out += lines[k];
    }
    return out;
}

int ListedAnswers(const TQuestionRecord& r) {
    int count = 5;
    while (count > 0 && FieldText(r, AnswerField(count - 1)).empty()) --count;
    if (IsAnswerCode(r.RightAnswer)) count = std::max(count, r.RightAnswer - 'a' + 1);
    return count;
}

std::string BuildGift(std::span<const TQuestionRecord> records,
                      std::vector<ImportProblem>& leftOut) {
    std::string out;
    out.reserve(records.size() * 400);
    char title[16];
    for (std::size_t i = 0; i < records.size(); ++i) {
        const TQuestionRecord& r = records[i];
        const auto number = static_cast<std::int32_t>(i + 1);
        // Only answer letters and 'r' can be written as GIFT; any other code is reported and the
        // record is skipped.
        if (!IsAnswerCode(r.RightAnswer) && r.RightAnswer != 'r') {
            leftOut.push_back(LeftOutProblem(number, r.RightAnswer, "GIFT"));
            continue;
        }
        // The level line is written even without a level, as the prefix and a blank.
        out.append(kLevelPrefix).append(" ");
        if (r.Level != 0) AppendDosAsUtf8(out, std::string_view(&r.Level, 1));
        out += '\n';
        if (!r.Comment.empty()) {
            std::string comment;
            AppendDosAsUtf8(comment, r.Comment);
            // Line breaks in the comment become blanks, because ParseGift reads the comment from
            // one line.
            for (char& c : comment)
                if (c == '\n' || c == '\r') c = ' ';
            out.append(kCommentPrefix).append(" ").append(comment).append("\n");
        }
        // The number is zero-padded to four digits, so record 7 gets "::Q0007:: ".
        std::snprintf(title, sizeof title, "::Q%04d:: ", number);
        out += title;
        // Joining with a line feed lets AppendEscaped write the question on one line with "\n"
        // escapes, which Unescape turns back into line feeds.
        AppendEscaped(out, JoinedQuestion(r, "\n"));
        out += " {\n";
        const int count = ListedAnswers(r);
        for (int k = 0; k < count; ++k) {
            // Every answer gets the same positive weight, for example "~%25%" with four answers,
            // which ParseGift reads back as 'r'.
            if (r.RightAnswer == 'r')
                out.append("~%").append(kEqualWeights[count]).append("%");
            else
                out += r.RightAnswer - 'a' == k ? '=' : '~';
            AppendEscaped(out, FieldText(r, AnswerField(k)));
            out += '\n';
        }
        // The blank line ends the block when ParseGift reads the output back.
        out += "}\n\n";
    }
    return out;
}

ImportResult ParseGift(std::string_view bytes) {
    ImportResult result;
    std::string storage;
    const std::vector<TextLine> lines = SplitTextLines(bytes, storage, result);
    GiftReader reader(result);
    std::string level, comment, block;
    bool hasComment = false;
    std::int32_t blockLine = 0;
    // Level and comment are cleared with the block, so they apply only to the question that
    // follows them.
    auto flush = [&] {
        if (blockLine != 0) reader.Block(blockLine, block, level, comment, hasComment);
        block.clear();
        blockLine = 0;
        level.clear();
        comment.clear();
        hasComment = false;
    };
    for (const TextLine& line : lines) {
        const std::string_view text = TrimBlanks(line.text);
        if (text.empty()) {
            flush();  // a blank line ends a question
            continue;
        }
        if (text.substr(0, 2) == "//") {
            // Level and comment lines count only before a question starts; other "//" lines are
            // ignored.
            if (blockLine != 0) continue;  // a comment inside a question
            if (text.substr(0, kLevelPrefix.size()) == kLevelPrefix) {
                level = TrimBlanks(text.substr(kLevelPrefix.size()));
            } else if (text.substr(0, kCommentPrefix.size()) == kCommentPrefix) {
                std::string_view value = text.substr(kCommentPrefix.size());
                // Only one blank after the prefix is removed, matching the single blank BuildGift
                // writes.
                if (!value.empty() && value.front() == ' ') value.remove_prefix(1);
                comment = value;
                hasComment = true;
            }
            continue;
        }
        // A category line is skipped only between questions.
        if (blockLine == 0 && text.substr(0, 9) == "$CATEGORY") continue;
        // The block's first line number is what its problems report.
        if (blockLine == 0) blockLine = line.number;
        if (!block.empty()) block += '\n';
        // The untrimmed line is appended; Unescape later turns the joining line feeds into blanks.
        block += line.text;
        // A question ends with its answers; another may follow without a blank line.
        const std::size_t open = FindUnescaped(block, "{");
        // A block ends as soon as it holds an unescaped "{" followed by "}". So "::Q1:: x {=a ~b}"
        // is flushed on its own line, and the next question needs no blank line before it.
        if (open != std::string::npos && FindUnescaped(block, "}", open) != std::string::npos)
            flush();
    }
    // This handles a last question with no blank line after it.
    flush();
    return result;
}
