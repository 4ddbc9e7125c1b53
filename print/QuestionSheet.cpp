/*
 * Lays out and paints a question sheet. Each chosen record becomes a block of lines from
 * QuestionLines. Sheet measures these blocks with fonts sized from the device's resolution and
 * cuts them into pages, then adds the answer key's pages after them. PrintQuestions paints the
 * requested range of those pages and calls newPage between them. Paginate and PaintQuestions build
 * the same lines and use the same LineHeight, so what is measured is what gets painted.
 */
#include "print/QuestionSheet.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextOption>
#include <algorithm>
#include <cmath>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/Ansi.h"
#include "questions/Codepage.h"
#include "questions/FileCheck.h"
#include "questions/Mircls.h"

namespace print {

namespace {

QString Translated(const char* text) {
    return QCoreApplication::translate("QuestionSheet", text);
}

// The level names and verdicts are the check's words, translated once for the editor.
QString CoreText(const char* text) {
    return QCoreApplication::translate("CoreTexts", text);
}

// A record or header text as the editor's controls show it.
QString Shown(std::string_view dos) {
    return platform::AnsiToQString(DosToAnsi(dos));
}

// kNames holds four names, taken by a code's position in LevelCodes. A code matches as it stands
// or shifted by 'a' - 'A'. A code that is not in LevelCodes is shown as its own byte, and 0 or a
// blank gives no name.
QString LevelName(char level) {
    static const char* const kNames[] = {
        QT_TRANSLATE_NOOP("CoreTexts", "leicht"), QT_TRANSLATE_NOOP("CoreTexts", "mittel"),
        QT_TRANSLATE_NOOP("CoreTexts", "schwer"), QT_TRANSLATE_NOOP("CoreTexts", "ultraschwer")};
    for (std::size_t i = 0; i < LevelCodes.size(); ++i)
        if (level == LevelCodes[i] || level == LevelCodes[i] - 'A' + 'a')
            return CoreText(kNames[i]);
    if (level == 0 || level == ' ') return {};
    return Shown(std::string_view(&level, 1));
}

// 'r', 'f' and 'x' written out; empty for the answers' letters and unknown codes.
QString VerdictName(char code) {
    switch (code) {
        case 'r':
            return CoreText(QT_TRANSLATE_NOOP("CoreTexts", "Alles richtig"));
        case 'f':
            return CoreText(QT_TRANSLATE_NOOP("CoreTexts", "Alles falsch"));
        case 'x':
            return CoreText(QT_TRANSLATE_NOOP("CoreTexts", "Schwarzer Peter"));
        default:
            return {};
    }
}

// The right answer as the answer key lists it: the answer's letter, the verdict, or the
// unknown code as it stands ("–" for none).
QString RightAnswerText(char code) {
    // The codes 'a' to 'e' are the answer choices, so the key lists them as the bare letter.
    if (code >= 'a' && code <= 'e') return QString(QLatin1Char(code));
    if (const QString verdict = VerdictName(code); !verdict.isEmpty()) return verdict;
    if (code == 0 || code == ' ') return QStringLiteral("\u2013");
    return Shown(std::string_view(&code, 1));
}

const QString kCheckMark = QStringLiteral("\u2713");

// One line of a question's block. Text longer than the page is wide wraps within its column.
struct Line {
    enum Kind : std::uint8_t { Head, Question, Answer, Verdict, Comment };
    Kind kind;
    QString label;  // the head's number, an answer's "a)"
    QString text;
    QString level;  // the head's, right-aligned
    bool marked = false;
};

// The head is numbered index + 1, so record 0 is "Frage 1". With solutions, only the right
// answer's line is marked, and a Verdict or Comment line may follow the answers.
std::vector<Line> QuestionLines(std::int32_t index, const TQuestionRecord& r, bool solutions) {
    std::vector<Line> lines;
    lines.push_back({Line::Head,
                     Translated(QT_TRANSLATE_NOOP("QuestionSheet", "Frage %1")).arg(index + 1),
                     {},
                     {},
                     false});
    const QString level = LevelName(r.Level);
    if (!level.isEmpty())
        lines.back().level =
            Translated(QT_TRANSLATE_NOOP("QuestionSheet", "Schwierigkeit: %1")).arg(level);
    // Empty question lines are dropped, so a one-line question takes one line.
    for (const auto* line : {&r.Line1, &r.Line2, &r.Line3})
        if (!line->view().empty()) lines.push_back({Line::Question, {}, Shown(*line), {}, false});
    const ShortString<34>* answers[] = {&r.AnswerA, &r.AnswerB, &r.AnswerC, &r.AnswerD, &r.AnswerE};
    for (int i = 0; i < 5; ++i) {
        const char letter = static_cast<char>('a' + i);
        // Without solutions no line is marked, so the sheet works as a quiz.
        const bool right = solutions && r.RightAnswer == letter;
        // An empty right answer keeps its line, so the mark is seen.
        if (answers[i]->view().empty() && !right) continue;
        lines.push_back({Line::Answer,
                         QString(QLatin1Char(letter)) + QLatin1Char(')'),
                         Shown(*answers[i]),
                         {},
                         right});
    }
    if (!solutions) return lines;
    // The codes 'r', 'f' and 'x' get a marked verdict line. Any other code outside 'a' to 'e' gets
    // an unmarked line, which reads "Richtige Antwort: –" for 0 or a blank. A letter code gets no
    // verdict line, because its answer line carries the mark.
    if (const QString verdict = VerdictName(r.RightAnswer); !verdict.isEmpty())
        lines.push_back(
            {Line::Verdict,
             {},
             Translated(QT_TRANSLATE_NOOP("QuestionSheet", "Richtige Antwort: %1")).arg(verdict),
             {},
             true});
    else if (r.RightAnswer < 'a' || r.RightAnswer > 'e')
        lines.push_back({Line::Verdict,
                         {},
                         Translated(QT_TRANSLATE_NOOP("QuestionSheet", "Richtige Antwort: %1"))
                             .arg(RightAnswerText(r.RightAnswer)),
                         {},
                         false});
    if (!r.Comment.view().empty())
        lines.push_back(
            {Line::Comment,
             {},
             Translated(QT_TRANSLATE_NOOP("QuestionSheet", "Kommentar: %1")).arg(Shown(r.Comment)),
             {},
             false});
    return lines;
}

// A page of the layout: a run of questions, or a run of the answer key's entries.
struct Page {
    bool key = false;
    std::size_t first = 0;  // into the job's records
    std::size_t count = 0;
    bool keyHeading = false;
};

class Sheet {
public:
    Sheet(QPainter& painter, QPaintDevice& device, const PrintJob& job) : p_(painter), job_(job) {
        // Every length here is in device pixels; Mm converts millimetres using this vertical dpi.
        dpi_ = device.logicalDpiY();
        width_ = device.width();
        height_ = device.height();

        const QString family = QStringLiteral("DejaVu Sans");
        body_ = QFont(family);
        body_.setStyleHint(QFont::SansSerif);
        body_.setPointSizeF(10);
        // Without shaping, "fl" or "ffi" stay separate letters: joined into one glyph, a reader
        // of the PDF would copy or search them as a ligature instead of the letters.
        body_.setStyleStrategy(QFont::PreferNoShaping);
        bold_ = body_;
        bold_.setBold(true);
        small_ = body_;
        small_.setPointSizeF(8);
        heading_ = bold_;
        heading_.setPointSizeF(13);

        // The line height is the larger of body and bold, so a bold marked line takes no more room
        // than a plain one.
        line_ = std::max(Metrics(body_).lineSpacing(), Metrics(bold_).lineSpacing());
        smallLine_ = Metrics(small_).lineSpacing();
        indent_ = Mm(9);
        answerText_ = indent_ + Mm(7);
        // The body lies between the header, which is one small line plus its rule, and the footer,
        // which is two small lines (author, then date and page).
        bodyTop_ = smallLine_ + Mm(5);
        bodyBottom_ = height_ - 2 * smallLine_ - Mm(5);
        gap_ = line_ * 0.7;
    }

    // Question blocks fill a page until the next one would pass the bottom. Example: with room
    // 100, blocks of 40 and a gap of 5, y runs 0, 45, 90, and the third block (90 + 40 > 100)
    // starts a new page. The trailing gap is not tested against the room. A block taller than the
    // page still gets a page to itself, because count > 0 is required before breaking.
    std::vector<Page> Paginate() {
        std::vector<Page> pages;
        const double room = bodyBottom_ - bodyTop_;
        double y = 0;
        for (std::size_t i = 0; i < job_.records.size(); ++i) {
            const double h = BlockHeight(QuestionLines(job_.records[i], Record(i), job_.solutions));
            if (pages.empty() || (y + h > room && pages.back().count > 0)) {
                pages.push_back({false, i, 0, false});
                y = 0;
            }
            ++pages.back().count;
            y += h + gap_;
        }
        if (job_.answerKey) {
            const std::size_t perColumn =
                std::max<std::size_t>(1, static_cast<std::size_t>(room / line_));
            // The first key page gives three rows to its heading, the same 3 * line_ that PaintKey
            // skips.
            const std::size_t headingRows = 3;
            const std::size_t columns = KeyColumns();
            std::size_t first = 0;
            bool heading = true;
            // The do-while adds at least one key page, so with no records the key page shows only
            // its heading.
            do {
                const std::size_t rows =
                    perColumn > headingRows && heading ? perColumn - headingRows : perColumn;
                const std::size_t count = std::min(rows * columns, job_.records.size() - first);
                pages.push_back({true, first, count, heading});
                first += count;
                heading = false;
            } while (first < job_.records.size());
        }
        // With no records and no key there is still one empty page to paint.
        if (pages.empty()) pages.push_back({});
        return pages;
    }

    void PaintPage(const Page& page, int number, int pages) {
        PaintFrame(number, pages);
        if (page.key)
            PaintKey(page);
        else
            PaintQuestions(page);
    }

private:
    double Mm(double mm) const { return mm * dpi_ / 25.4; }
    QFontMetricsF Metrics(const QFont& font) const { return QFontMetricsF(font, p_.device()); }
    // i is a position in job_.records; the record index comes from that list.
    const TQuestionRecord& Record(std::size_t i) const {
        return job_.file->Records[static_cast<std::size_t>(job_.records[i])];
    }

    QTextOption WrapOption() const {
        QTextOption option(Qt::AlignLeft | Qt::AlignTop);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        return option;
    }

    // The text's height in its column: one line unless it is wider than the column.
    double TextHeight(const QString& text, const QFont& font, double width) {
        // Text that fits the width is one line. Otherwise the painter's wrapped height is rounded
        // up to whole lines, with 0.01 allowed for rounding: 2.4 lines give 3 * line_, and 2.005
        // give 2. This sets the painter's font, so callers set their own font after measuring.
        if (Metrics(font).horizontalAdvance(text) <= width) return line_;
        p_.setFont(font);
        const QRectF r = p_.boundingRect(QRectF(0, 0, width, 1e9), text, WrapOption());
        return std::max(line_, std::ceil(r.height() / line_ - 0.01) * line_);
    }

    const QFont& FontOf(const Line& l) const {
        // Head lines and marked lines are bold, both when measured and when painted.
        return l.kind == Line::Head || l.marked ? bold_ : body_;
    }
    double TextX(const Line& l) const { return l.kind == Line::Answer ? answerText_ : indent_; }
    double LineHeight(const Line& l) {
        // The head never wraps: its number and level each stay on one line.
        if (l.kind == Line::Head) return line_;
        return TextHeight(l.text, FontOf(l), width_ - TextX(l));
    }
    double BlockHeight(const std::vector<Line>& lines) {
        double h = 0;
        for (const Line& l : lines) h += LineHeight(l);
        return h;
    }

    void PaintFrame(int number, int pages) {
        const QString title = SheetTitle(job_);
        p_.setPen(Qt::black);
        QFont headerFont = small_;
        headerFont.setBold(true);
        p_.setFont(headerFont);
        const QFontMetricsF header = Metrics(headerFont);
        // A long title is cut with an ellipsis to the page width, so it cannot run into the
        // margin.
        p_.drawText(QPointF(0, header.ascent()), header.elidedText(title, Qt::ElideRight, width_));
        const double rule = smallLine_ + Mm(1.5);
        p_.setPen(QPen(Qt::black, Mm(0.2)));
        p_.drawLine(QPointF(0, rule), QPointF(width_, rule));

        const QFontMetricsF small = Metrics(small_);
        const double footer = height_ - 2 * smallLine_;
        p_.drawLine(QPointF(0, footer - Mm(1.5)), QPointF(width_, footer - Mm(1.5)));
        p_.setFont(small_);
        p_.drawText(QPointF(0, footer + small.ascent()),
                    small.elidedText(Shown(job_.file->AuthorInfo), Qt::ElideRight, width_));
        // The date format goes through translation, so each language writes dates its own way.
        const QString date =
            job_.date.toString(Translated(QT_TRANSLATE_NOOP("QuestionSheet", "dd.MM.yyyy")));
        p_.drawText(QPointF(0, footer + smallLine_ + small.ascent()), date);
        const QString pageText = Translated(QT_TRANSLATE_NOOP("QuestionSheet", "Seite %1 von %2"))
                                     .arg(number)
                                     .arg(pages);
        // The page text ends flush with the right edge.
        p_.drawText(QPointF(width_ - small.horizontalAdvance(pageText),
                            footer + smallLine_ + small.ascent()),
                    pageText);
    }

    void PaintQuestions(const Page& page) {
        double y = bodyTop_;
        for (std::size_t i = page.first; i < page.first + page.count; ++i) {
            for (const Line& l : QuestionLines(job_.records[i], Record(i), job_.solutions)) {
                const QFont& font = FontOf(l);
                const QFontMetricsF m = Metrics(font);
                // The height is taken before setFont, because measuring may leave another font on
                // the painter.
                const double h = LineHeight(l);
                p_.setFont(font);
                if (l.kind == Line::Head) {
                    p_.drawText(QPointF(0, y + m.ascent()), l.label);
                    if (!l.level.isEmpty()) {
                        p_.setFont(body_);
                        p_.drawText(QPointF(width_ - Metrics(body_).horizontalAdvance(l.level),
                                            y + m.ascent()),
                                    l.level);
                    }
                } else {
                    // The check mark sits 5 mm left of the text indent, ahead of the label.
                    if (l.marked) p_.drawText(QPointF(indent_ - Mm(5), y + m.ascent()), kCheckMark);
                    if (!l.label.isEmpty()) p_.drawText(QPointF(indent_, y + m.ascent()), l.label);
                    const double x = TextX(l);
                    // A single line is drawn at its baseline; wrapped text gets a rectangle
                    // exactly h high.
                    if (h <= line_)
                        p_.drawText(QPointF(x, y + m.ascent()), l.text);
                    else
                        p_.drawText(QRectF(x, y, width_ - x, h), l.text, WrapOption());
                }
                y += h;
            }
            // This is the same gap Paginate adds, so the blocks land where they were measured.
            y += gap_;
        }
    }

    // The key's columns: as many as fit entries of the widest number and right answer.
    std::size_t KeyColumns() {
        const QFontMetricsF m = Metrics(body_);
        double widest = m.horizontalAdvance(QString::number(MaxRecords));
        for (const char code : RightAnswerCodes)
            widest = std::max(
                widest, m.horizontalAdvance(QStringLiteral("0000  ") + RightAnswerText(code)));
        // Numbers are right-aligned within the width of four digits.
        keyNumber_ = m.horizontalAdvance(QStringLiteral("0000"));
        keyColumn_ = widest + Mm(6);
        return std::max<std::size_t>(1, static_cast<std::size_t>((width_ + Mm(6)) / keyColumn_));
    }

    void PaintKey(const Page& page) {
        const std::size_t columns = KeyColumns();
        double top = bodyTop_;
        if (page.keyHeading) {
            p_.setFont(heading_);
            p_.drawText(QPointF(0, top + Metrics(heading_).ascent()),
                        Translated(QT_TRANSLATE_NOOP("QuestionSheet", "Lösungsblatt")));
            // The heading takes three line heights, matching headingRows in Paginate.
            top += 3 * line_;
        }
        // Entries fill column by column. Example: 10 entries in 3 columns give 4 rows, and entry 5
        // goes to column 1, row 1.
        const std::size_t rows = (page.count + columns - 1) / columns;
        const QFontMetricsF m = Metrics(body_);
        for (std::size_t k = 0; k < page.count; ++k) {
            const std::size_t i = page.first + k;
            const double x = static_cast<double>(k / rows) * keyColumn_;
            const double y = top + static_cast<double>(k % rows) * line_ + m.ascent();
            const QString number = QString::number(job_.records[i] + 1);
            p_.setFont(body_);
            p_.drawText(QPointF(x + keyNumber_ - m.horizontalAdvance(number), y), number);
            p_.setFont(bold_);
            p_.drawText(QPointF(x + keyNumber_ + m.horizontalAdvance(QStringLiteral("  ")), y),
                        RightAnswerText(Record(i).RightAnswer));
        }
    }

    QPainter& p_;
    const PrintJob& job_;
    double dpi_ = 72;
    double width_ = 0, height_ = 0;
    QFont body_, bold_, small_, heading_;
    double line_ = 0, smallLine_ = 0, indent_ = 0, answerText_ = 0, gap_ = 0;
    double bodyTop_ = 0, bodyBottom_ = 0;
    double keyNumber_ = 0, keyColumn_ = 0;
};

// Qt's PDF writer takes a buffer of megabytes to compress each page and frees it after.
// glibc would hand that memory back to the system and fault it in again for the next
// page, which costs more than the drawing; while the pages are made, freed memory stays
// for the next page instead.
class KeepFreedMemory {
public:
    // Allocations under 32 MiB come from the heap and not from mmap, and free memory is trimmed
    // only past 64 MiB. This keeps the compression buffer in place from one page to the next.
    KeepFreedMemory() {
#ifdef __GLIBC__
        mallopt(M_MMAP_THRESHOLD, kHeld);
        mallopt(M_TRIM_THRESHOLD, 2 * kHeld);
#endif
    }
    // The destructor restores both thresholds and then hands the kept memory back.
    ~KeepFreedMemory() {
#ifdef __GLIBC__
        mallopt(M_MMAP_THRESHOLD, kDefault);
        mallopt(M_TRIM_THRESHOLD, kDefault);
        malloc_trim(0);
#endif
    }
    KeepFreedMemory(const KeepFreedMemory&) = delete;
    KeepFreedMemory& operator=(const KeepFreedMemory&) = delete;

private:
    static constexpr int kHeld = 32 * 1024 * 1024;
    static constexpr int kDefault = 128 * 1024;  // glibc's own start values
};

}  // namespace

QString SheetTitle(const PrintJob& job) {
    const QString title = Shown(job.file->Title);
    // The trimmed title is used only for the test; a title that is not blank is shown untrimmed.
    return title.trimmed().isEmpty() ? job.fallbackTitle : title;
}

void UseA4(QPagedPaintDevice& device) {
    // Margins are in millimetres: left 20, top 12, right 15, bottom 12.
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(20, 12, 15, 12), QPageLayout::Millimeter));
}

int PrintQuestions(QPaintDevice& device, const std::function<void()>& newPage,
                   const PrintJob& job) {
    // Declared before the painter, so it is destroyed last and memory stays kept until
    // painter.end().
    const KeepFreedMemory keep;
    QPainter painter;
    // Returning 0 marks a device that cannot be painted on; WritePdf treats that as a failed
    // write.
    if (!painter.begin(&device)) return 0;
    Sheet sheet(painter, device, job);
    const std::vector<Page> pages = sheet.Paginate();
    const int total = static_cast<int>(pages.size());
    // A page number of 0 means the first page or the last. Example: with 9 pages, fromPage 3 and
    // toPage 0 paint pages 3 to 9. A start past the end paints nothing, but the total is still
    // returned.
    const int from = std::max(job.fromPage, 1);
    const int to = job.toPage > 0 ? std::min(job.toPage, total) : total;
    for (int n = from; n <= to; ++n) {
        // The device already begins on a page, so a new page is started only between pages.
        if (n > from) newPage();
        sheet.PaintPage(pages[static_cast<std::size_t>(n - 1)], n, total);
    }
    painter.end();
    return total;
}

int PrintQuestions(QPagedPaintDevice& device, const PrintJob& job) {
    return PrintQuestions(
        device, [&device] { device.newPage(); }, job);
}

}  // namespace print
