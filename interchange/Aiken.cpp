/*
 * Reads and writes the Aiken question format: the question's lines, answers lettered "A)" or "A.",
 * then an "ANSWER:" line with the right letter. BuildAiken writes each record whose right answer
 * is 'a' to 'e' as one question line, its listed answers and the answer line, and reports every
 * other record in leftOut. ParseAiken walks the trimmed lines and gathers one question in Pending
 * until an ANSWER line or the next question's text closes it through finish, which reports its
 * problems and passes the record on through QuestionTexts.
 */
#include <string>

#include "interchange/Gift.h"
#include "interchange/Table.h"
#include "interchange/TextCells.h"
#include "interchange/TextLines.h"
#include "questions/RecordFields.h"

namespace {

constexpr std::string_view kAnswerPrefix = "ANSWER:";

// "A) text" or "A. text": the letter's index from 0, and the text.
bool AnswerLine(std::string_view line, int& index, std::string_view& text) {
    if (line.size() < 2) return false;
    const char letter = line[0];
    if (!((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z'))) return false;
    if (line[1] != ')' && line[1] != '.') return false;
    // "A)" alone is an answer with empty text, but "A)x" is no answer line and so counts as
    // question text.
    if (line.size() > 2 && line[2] != ' ' && line[2] != '\t') return false;
    // Or-ing 0x20 lowercases an ASCII letter, so 'C' and 'c' both give index 2.
    index = (letter | 0x20) - 'a';
    text = TrimBlanks(line.substr(2));
    return true;
}

// One question while its lines are read.
struct Pending {
    std::int32_t line = 0;
    std::string question;
    std::vector<std::string> answers;
    bool outOfOrder = false;
    // The letter that should have stood at the first answer out of order.
    char expected = 0;
};

}  // namespace

std::string BuildAiken(std::span<const TQuestionRecord> records,
                       std::vector<ImportProblem>& leftOut) {
    std::string out;
    out.reserve(records.size() * 300);
    for (std::size_t i = 0; i < records.size(); ++i) {
        const TQuestionRecord& r = records[i];
        if (r.RightAnswer < 'a' || r.RightAnswer > 'e') {
            leftOut.push_back(
                LeftOutProblem(static_cast<std::int32_t>(i + 1), r.RightAnswer, "Aiken"));
            continue;
        }
        std::string question;
        AppendDosAsUtf8(question, JoinedQuestion(r, " "));
        // Keeps the question on its one line; a line break would make the following text a line of
        // its own.
        for (char& c : question)
            if (c == '\n' || c == '\r') c = ' ';
        out.append(question).append("\n");
        const int count = ListedAnswers(r);
        for (int k = 0; k < count; ++k) {
            out += static_cast<char>('A' + k);
            out += ") ";
            AppendDosAsUtf8(out, FieldText(r, AnswerField(k)));
            out += '\n';
        }
        out.append(kAnswerPrefix).append(" ");
        // A right answer of 'c' gives "ANSWER: C".
        out += static_cast<char>('A' + (r.RightAnswer - 'a'));
        out += "\n\n";
    }
    return out;
}

ImportResult ParseAiken(std::string_view bytes) {
    ImportResult result;
    std::string storage;
    const std::vector<TextLine> lines = SplitTextLines(bytes, storage, result);
    std::int32_t seen = 0;
    Pending q;

    auto finish = [&](std::string_view answerLetter) {
        QuestionTexts texts(result, q.line);
        TQuestionRecord record;
        record.Level = 'A';
        if (q.answers.size() > 5)
            texts.Problem(ImportProblemKind::TooManyAnswers);
        else if (q.answers.size() < 2)
            texts.Problem(ImportProblemKind::TooFewAnswers);
        if (q.outOfOrder)
            texts.Problem(ImportProblemKind::ExpectedAnswer, ExchangeColumn::None,
                          std::string(1, q.expected));
        // A null view means finish was called without an ANSWER line; "ANSWER:" with nothing after
        // it gives an empty view and is reported as not listed.
        if (answerLetter.data() == nullptr) {
            texts.Problem(ImportProblemKind::MissingAnswerLine);
        } else {
            const std::string_view letter = TrimBlanks(answerLetter);
            // With six answers, "F" gives index 5 and is refused, since only the first five are
            // kept below.
            const int index = letter.size() == 1 ? (letter[0] | 0x20) - 'a' : -1;
            if (index < 0 || index >= static_cast<int>(std::min<std::size_t>(q.answers.size(), 5)))
                texts.Problem(ImportProblemKind::AnswerNotListed, ExchangeColumn::None,
                              std::string(letter));
            else
                record.RightAnswer = static_cast<char>('a' + index);
        }
        for (std::size_t k = 0; k < q.answers.size() && k < 5; ++k)
            texts.Field(static_cast<ExchangeColumn>(static_cast<int>(ExchangeColumn::AnswerA) + k),
                        q.answers[k], record);
        texts.Question(q.question, record);
        texts.Finish(record, seen);
        // Clears the question so the next nonblank line starts a new one.
        q = Pending();
    };

    for (const TextLine& line : lines) {
        const std::string_view text = TrimBlanks(line.text);
        if (text.empty()) continue;
        // Until a question has text, lines starting with "ANSWER:" or a letter are read as
        // question text.
        if (q.line != 0 && text.substr(0, kAnswerPrefix.size()) == kAnswerPrefix) {
            finish(text.substr(kAnswerPrefix.size()));
            continue;
        }
        int index = 0;
        std::string_view answer;
        if (q.line != 0 && AnswerLine(text, index, answer)) {
            const int expected = static_cast<int>(q.answers.size());
            // Only the first letter out of order is reported, and none after the fifth answer.
            if (index != expected && !q.outOfOrder && expected < 5) {
                q.outOfOrder = true;
                q.expected = static_cast<char>('A' + expected);
            }
            q.answers.emplace_back(answer);
            continue;
        }
        // Question text after answers with no ANSWER line closes the earlier question, which is
        // then reported as missing its answer line.
        if (q.line != 0 && !q.answers.empty()) finish({});  // the next question began
        if (q.line == 0) q.line = line.number;
        if (!q.question.empty()) q.question += ' ';
        q.question += text;
    }
    if (q.line != 0) finish({});
    return result;
}
