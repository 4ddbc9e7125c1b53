/*
 * Converts between question records and spreadsheet-style table rows. RecordCells turns a record
 * into twelve UTF-8 cells, and TableReader turns rows back into records. Header names and
 * right-answer names are matched by folding a cell to lower case and comparing it with fixed
 * tables in three languages. TableReader decides the layout on its first non-empty row, either as
 * a header that builds columns_ or as a question read in TableColumns' order. Every later row goes
 * through Question, which fills a record in place, sends each text cell through Text, and takes
 * the record back when any problem was added for that row.
 */
#include "interchange/Table.h"

#include <string>

#include "interchange/TextCells.h"
#include "questions/RecordFields.h"

namespace {

// The width of one question line, taken from Line1's capacity; WrapQuestion breaks at it and the
// QuestionTooLong limit reports it.
constexpr std::size_t kLineWidth = decltype(TQuestionRecord::Line1)::capacity;

// Lower case for ASCII and for the two-byte Latin letters À to Þ, which is all the header
// names in the three languages need.
std::string Folded(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    std::string out(text);
    // Works on UTF-8 bytes: an ASCII capital gains 32, and after a 0xC3 lead byte a continuation
    // byte from 0x80 to 0x9E, except 0x97 (which is no letter), gains 32, so "RÉPONSE A" folds to
    // "réponse a".
    for (std::size_t i = 0; i < out.size(); ++i) {
        const auto c = static_cast<unsigned char>(out[i]);
        if (c >= 'A' && c <= 'Z') {
            out[i] = static_cast<char>(c + 32);
        } else if (c == 0xC3 && i + 1 < out.size()) {
            const auto next = static_cast<unsigned char>(out[i + 1]);
            if (next >= 0x80 && next <= 0x9E && next != 0x97)
                out[i + 1] = static_cast<char>(next + 32);
            // The continuation byte is skipped whether or not it changed, so it is never read as a
            // lead byte.
            ++i;
        }
    }
    return out;
}

// One spelling of a column's header, stored already folded so ColumnFromHeader can compare it
// directly.
struct HeaderName {
    std::string_view name;
    ExchangeColumn column;
};

using C = ExchangeColumn;
// Each spelling must be written the way Folded returns it, in lower case with no blanks around it,
// or no cell can ever match it. "frage" names the whole question, while "frage 1" to "frage 3"
// each name one line.
constexpr HeaderName kHeaderNames[] = {
    {"nr.", C::Number},
    {"nr", C::Number},
    {"no.", C::Number},
    {"no", C::Number},
    {"n°", C::Number},
    {"stufe", C::Level},
    {"level", C::Level},
    {"niveau", C::Level},
    {"frage 1", C::Line1},
    {"frage 2", C::Line2},
    {"frage 3", C::Line3},
    {"question 1", C::Line1},
    {"question 2", C::Line2},
    {"question 3", C::Line3},
    {"frage", C::Question},
    {"question", C::Question},
    {"kommentar", C::Comment},
    {"comment", C::Comment},
    {"commentaire", C::Comment},
    {"antwort a", C::AnswerA},
    {"antwort b", C::AnswerB},
    {"antwort c", C::AnswerC},
    {"antwort d", C::AnswerD},
    {"antwort e", C::AnswerE},
    {"answer a", C::AnswerA},
    {"answer b", C::AnswerB},
    {"answer c", C::AnswerC},
    {"answer d", C::AnswerD},
    {"answer e", C::AnswerE},
    {"réponse a", C::AnswerA},
    {"réponse b", C::AnswerB},
    {"réponse c", C::AnswerC},
    {"réponse d", C::AnswerD},
    {"réponse e", C::AnswerE},
    {"richtige antwort", C::RightAnswer},
    {"right answer", C::RightAnswer},
    {"bonne réponse", C::RightAnswer},
};

struct VerdictNameEntry {
    std::string_view name;  // folded
    char code;
};
// Verdict names mapped to the same codes a single letter gives, one name per code in each
// language.
constexpr VerdictNameEntry kVerdicts[] = {
    {"alles richtig", 'r'},   {"all correct", 'r'}, {"toutes justes", 'r'},
    {"alles falsch", 'f'},    {"all wrong", 'f'},   {"toutes fausses", 'f'},
    {"schwarzer peter", 'x'}, {"old maid", 'x'},    {"mistigri", 'x'},
};

// The record field a text column fills; Comment and every other column end on Comment, because
// Text handles Question before calling this and non-text columns never reach Text.
RecordField FieldOfColumn(ExchangeColumn column) {
    switch (column) {
        case C::Line1:
            return RecordField::Line1;
        case C::Line2:
            return RecordField::Line2;
        case C::Line3:
            return RecordField::Line3;
        case C::AnswerA:
            return RecordField::AnswerA;
        case C::AnswerB:
            return RecordField::AnswerB;
        case C::AnswerC:
            return RecordField::AnswerC;
        case C::AnswerD:
            return RecordField::AnswerD;
        case C::AnswerE:
            return RecordField::AnswerE;
        default:
            return RecordField::Comment;
    }
}

// A row with no cells at all also counts as empty; a cell holding only blanks does not.
bool IsEmptyRow(std::span<const std::string_view> cells) {
    return std::all_of(cells.begin(), cells.end(), [](std::string_view c) { return c.empty(); });
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

}  // namespace

// Fills the cells in TableColumns' order, clearing every cell first so a reused array carries
// nothing over from the previous record; a zero Level or RightAnswer byte gives an empty cell, not
// a NUL character.
void RecordCells(const TQuestionRecord& r, std::int32_t number, TableCells& cells) {
    for (std::string& cell : cells) cell.clear();
    cells[0] = std::to_string(number);
    if (r.Level != 0) AppendDosAsUtf8(cells[1], std::string_view(&r.Level, 1));
    AppendDosAsUtf8(cells[2], r.Line1);
    AppendDosAsUtf8(cells[3], r.Line2);
    AppendDosAsUtf8(cells[4], r.Line3);
    AppendDosAsUtf8(cells[5], r.Comment);
    AppendDosAsUtf8(cells[6], r.AnswerA);
    AppendDosAsUtf8(cells[7], r.AnswerB);
    AppendDosAsUtf8(cells[8], r.AnswerC);
    AppendDosAsUtf8(cells[9], r.AnswerD);
    AppendDosAsUtf8(cells[10], r.AnswerE);
    if (r.RightAnswer != 0) AppendDosAsUtf8(cells[11], std::string_view(&r.RightAnswer, 1));
}

// A linear search after folding, so " Réponse A " and "RÉPONSE A" both give AnswerA.
std::optional<ExchangeColumn> ColumnFromHeader(std::string_view cell) {
    const std::string folded = Folded(cell);
    for (const HeaderName& h : kHeaderNames)
        if (folded == h.name) return h.column;
    return std::nullopt;
}

std::optional<char> RightAnswerFromCell(std::string_view cell) {
    // Nearly every cell is a code letter alone.
    if (cell.size() == 1) {
        // Fast path that allocates nothing: a capital is lowered by adding 32 and must then be one
        // of a to e, r, f or x.
        const char code =
            static_cast<char>(cell[0] >= 'A' && cell[0] <= 'Z' ? cell[0] + 32 : cell[0]);
        if (std::string_view("abcderfx").find(code) != std::string_view::npos) return code;
    }
    // Folding also trims blanks, so " B " gives 'b' and "All Wrong" matches the verdict 'f'.
    const std::string folded = Folded(cell);
    if (folded.size() == 1 &&
        std::string_view("abcderfx").find(folded[0]) != std::string_view::npos)
        return folded[0];
    for (const VerdictNameEntry& v : kVerdicts)
        if (folded == v.name) return v.code;
    return std::nullopt;
}

// A letter keeps its case, so "b" comes back as 'b'.
std::optional<char> LevelFromCell(std::string_view cell) {
    const std::string_view level = Trimmed(cell);
    if (level.empty()) return 'A';
    if (level.size() == 1 &&
        ((level[0] >= 'A' && level[0] <= 'D') || (level[0] >= 'a' && level[0] <= 'd')))
        return level[0];
    return std::nullopt;
}

std::string_view VerdictName(char code) {
    switch (code) {
        case 'r':
            return "Alles richtig";
        case 'f':
            return "Alles falsch";
        case 'x':
            return "Schwarzer Peter";
        default:
            return {};
    }
}

// Each part between line breaks starts on a fresh line, and an empty part, as from two breaks in a
// row or a break at the end, takes an empty line of its own; lines assigned before a false return
// stay in the record.
bool WrapQuestion(std::string_view dos, TQuestionRecord& record) {
    ShortString<50>* lines[] = {&record.Line1, &record.Line2, &record.Line3};
    std::size_t used = 0;
    auto put = [&](std::string_view line) {
        // A fourth line is refused, and that fails the whole wrap.
        if (used == 3) return false;
        *lines[used++] = line;
        return true;
    };
    for (;;) {
        const std::size_t end = dos.find('\n');
        std::string_view part = dos.substr(0, end);
        if (part.empty() && !put(part)) return false;
        while (!part.empty()) {
            if (part.size() <= kLineWidth) {
                if (!put(part)) return false;
                break;
            }
            // The last blank that leaves at most a line's width before it.
            const std::size_t blank = part.substr(0, kLineWidth + 1).rfind(' ');
            // Searching kLineWidth + 1 bytes lets a blank just after a full line break there; no
            // blank, or one only at the start, means a word longer than a line. Example: a 70-byte
            // part whose last blank in its first 51 bytes sits at 45 gives a 45-byte line, and 24
            // bytes go to the next pass.
            if (blank == std::string_view::npos || blank == 0) return false;
            std::string_view line = part.substr(0, blank);
            while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
            if (!put(line)) return false;
            // Blanks at the break belong to neither line.
            part.remove_prefix(blank);
            while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
        }
        if (end == std::string_view::npos) break;
        dos.remove_prefix(end + 1);
    }
    // Lines that were not reached are cleared, so no text from an earlier wrap stays behind.
    for (std::size_t k = used; k < 3; ++k) *lines[k] = std::string_view();
    return true;
}

// Adds the problem against the row; Question compares the problem count before and after a row to
// decide whether to reject it.
void TableReader::Problem(ImportProblemKind kind, std::int32_t row, ExchangeColumn column,
                          std::string text, std::int64_t count, std::int64_t limit) {
    result_.problems.push_back(
        MakeProblem(kind, PlaceKind::Row, row, column, std::move(text), count, limit));
}

void TableReader::Row(std::int32_t row, std::span<const std::string_view> cells) {
    // An all-empty row neither decides the layout nor counts as a question.
    if (IsEmptyRow(cells)) return;
    if (!started_) {
        started_ = true;
        // One cell naming a column is enough to make the row a header, and a header row is not
        // read as a question.
        const bool header = std::any_of(cells.begin(), cells.end(), [](std::string_view c) {
            return ColumnFromHeader(c).has_value();
        });
        if (header) return Header(row, cells);
        // With no header the columns are positional, the right-answer column counts as present,
        // and this first row is read as a question.
        columns_.assign(TableColumns.begin(), TableColumns.end());
        rightAnswerColumn_ = true;
    }
    Question(row, cells, false);
}

// Skips the first-row decision; callers use Started to learn when that decision has been made.
void TableReader::DosRow(std::int32_t row, std::span<const std::string_view> cells) {
    if (IsEmptyRow(cells)) return;
    Question(row, cells, true);
}

// When converted, the view points into utf8_ and is good only until the next call.
std::string_view TableReader::Utf8(std::string_view cell, bool dos) {
    if (!dos || AllAscii(cell.data(), cell.size())) return cell;
    utf8_.clear();
    AppendDosAsUtf8(utf8_, cell);
    return utf8_;
}

// columns_ gets one entry per header cell, empty cells included, so columns_[i] tells Question
// what cell i holds. A repeated column keeps its first cell, and the repeat, like any unknown
// non-empty name, is reported and read as None.
void TableReader::Header(std::int32_t row, std::span<const std::string_view> cells) {
    bool seen[32] = {};
    bool lines = false, question = false;
    for (const std::string_view cell : cells) {
        const std::optional<ExchangeColumn> column = ColumnFromHeader(cell);
        ExchangeColumn use = ExchangeColumn::None;
        if (column) {
            auto& done = seen[static_cast<int>(*column)];
            if (done) {
                Problem(ImportProblemKind::DuplicateColumn, row, ExchangeColumn::None,
                        std::string(cell));
            } else {
                done = true;
                use = *column;
            }
            // Tests use rather than column, so a repeated name does not count here.
            lines |= use == C::Line1 || use == C::Line2 || use == C::Line3;
            question |= use == C::Question;
        } else if (!cell.empty()) {
            Problem(ImportProblemKind::UnknownColumn, row, ExchangeColumn::None, std::string(cell));
        }
        columns_.push_back(use);
    }
    // The question cannot be taken both as one text and as separate lines; this is reported under
    // the Question name, though both columns stay mapped.
    if (lines && question)
        Problem(ImportProblemKind::DuplicateColumn, row, ExchangeColumn::None,
                std::string(ColumnName(C::Question)));
    rightAnswerColumn_ = seen[static_cast<int>(C::RightAnswer)];
    // The missing column is reported once here, and from then on Question rejects every row.
    if (!rightAnswerColumn_) Problem(ImportProblemKind::MissingColumn, row, C::RightAnswer);
}

// Turns one cell into DOS text and stores it in the record, reporting the first problem and
// returning false. A dos cell is already DOS text and is used as it is.
bool TableReader::Text(std::int32_t row, ExchangeColumn column, std::string_view cell,
                       TQuestionRecord& r, bool dos) {
    std::string_view text = cell;
    if (!dos) {
        // Only the Question column may hold a line break, because WrapQuestion turns breaks into
        // separate lines.
        if (column != C::Question && HasLineBreak(cell)) {
            Problem(ImportProblemKind::LineBreak, row, column);
            return false;
        }
        dos_.clear();
        if (!AppendUtf8AsDos(dos_, cell, bad_)) {
            Problem(ImportProblemKind::BadCharacter, row, column, bad_);
            return false;
        }
        text = dos_;
    }
    if (column == C::Question) {
        // DOS cells skipped the conversion above, so dos_ is filled here for the rewrite in place.
        if (dos) dos_.assign(cell);
        // A spreadsheet's line break may be CR LF or a lone CR as well.
        std::size_t w = 0;
        // The rewrite stays in place because the write index never passes the read index. Example:
        // "a\r\nb\rc" becomes "a\nb\nc".
        for (std::size_t i = 0; i < dos_.size(); ++i) {
            if (dos_[i] == '\r') {
                dos_[w++] = '\n';
                if (i + 1 < dos_.size() && dos_[i + 1] == '\n') ++i;
            } else {
                dos_[w++] = dos_[i];
            }
        }
        dos_.resize(w);
        if (!WrapQuestion(dos_, r)) {
            Problem(ImportProblemKind::QuestionTooLong, row, column, {}, 0,
                    static_cast<std::int64_t>(kLineWidth));
            return false;
        }
        return true;
    }
    const RecordField field = FieldOfColumn(column);
    const std::size_t capacity = FieldCapacity(field);
    // Length is counted in DOS bytes, one per character, not in the cell's UTF-8 bytes.
    if (text.size() > capacity) {
        Problem(ImportProblemKind::TooLong, row, column, {}, static_cast<std::int64_t>(text.size()),
                static_cast<std::int64_t>(capacity));
        return false;
    }
    SetFieldText(r, field, text);
    return true;
}

void TableReader::Question(std::int32_t row, std::span<const std::string_view> cells, bool dos) {
    // CountQuestion is called for every row that reaches here, whether the row is kept or not.
    CountQuestion(seen_);
    if (!rightAnswerColumn_) {
        // The header's missing column is reported once; no row can be taken without it.
        ++result_.rejected;
        return;
    }
    const std::size_t before = result_.problems.size();
    // Made in its place: most rows are taken, and a row with problems is taken back.
    TQuestionRecord& r = result_.records.emplace_back(uninitialized);
    // 'A' stays when the row has no Level cell or ends before that column.
    r.Level = 'A';
    bool right = false;
    // One past the last non-empty cell, so empty trailing cells beyond the mapped columns are not
    // counted as extra.
    std::size_t lastFilled = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const std::string_view cell = cells[i];
        if (!cell.empty()) lastFilled = i + 1;
        // Cells past the header's width are never read; they only count toward ExtraCells below.
        if (i >= columns_.size()) continue;
        switch (const ExchangeColumn column = columns_[i]) {
            case C::None:
            // The row's own number is ignored; the record gets its number from its position once
            // the row is taken.
            case C::Number:
                break;
            case C::Level:
                if (const std::optional<char> level = LevelFromCell(Utf8(cell, dos)))
                    r.Level = *level;
                else
                    Problem(ImportProblemKind::UnknownLevel, row, column,
                            std::string(Utf8(cell, dos)));
                break;
            case C::RightAnswer: {
                // A blank cell leaves right false, so MissingRightAnswer is reported, just as when
                // the row ends before this column.
                if (Trimmed(cell).empty()) break;
                if (const std::optional<char> code = RightAnswerFromCell(Utf8(cell, dos))) {
                    r.RightAnswer = *code;
                    right = true;
                } else {
                    Problem(ImportProblemKind::UnknownRightAnswer, row, column,
                            std::string(Utf8(cell, dos)));
                    right = true;  // said once is enough
                }
                break;
            }
            default:
                // An empty text cell never reaches Text and raises no problem; any problem Text
                // adds shows up in the count checked below.
                if (!cell.empty()) Text(row, column, cell, r, dos);
        }
    }
    // Example: a header of 12 columns and a row whose 14th cell is filled gives count 14 and limit
    // 12.
    if (lastFilled > columns_.size())
        Problem(ImportProblemKind::ExtraCells, row, C::None, {},
                static_cast<std::int64_t>(lastFilled), static_cast<std::int64_t>(columns_.size()));
    if (!right) {
        // The column's own place, so the author sees where to fill it in.
        Problem(ImportProblemKind::MissingRightAnswer, row, C::RightAnswer);
    }
    // Any problem added since before rejects the row; pop_back removes the record emplaced above,
    // since nothing else is appended to records in between.
    if (result_.problems.size() != before) {
        result_.records.pop_back();
        ++result_.rejected;
        return;
    }
    // The number is the record's 0-based position in records, unlike the 1-based number that
    // RecordCells writes.
    r.Number = static_cast<std::int32_t>(result_.records.size() - 1);
}
