// The printed pages: read back from the PDF with poppler's tools (pdftotext, pdfinfo,
// pdffonts), and drawn into a recording device where the look of a text (bold) matters.

#include <QApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <random>

#include "PdfReadBack.h"
#include "editor/language/Language.h"
#include "print/PdfExport.h"
#include "print/QuestionSheet.h"
#include "questions/Codepage.h"
#include "questions/Errors.h"
#include "questions/FileIo.h"
#include "questions/Mircls.h"

namespace {

// A question from UTF-8 texts, stored as the file holds them.
struct Q {
    std::string lines[3];
    std::string answers[5];
    char right = 'a';
    char level = 'A';
    std::string comment;
};

TQuestionRecord Record(const Q& q) {
    TQuestionRecord r;
    r.Line1 = Utf8ToCp437(q.lines[0]);
    r.Line2 = Utf8ToCp437(q.lines[1]);
    r.Line3 = Utf8ToCp437(q.lines[2]);
    r.AnswerA = Utf8ToCp437(q.answers[0]);
    r.AnswerB = Utf8ToCp437(q.answers[1]);
    r.AnswerC = Utf8ToCp437(q.answers[2]);
    r.AnswerD = Utf8ToCp437(q.answers[3]);
    r.AnswerE = Utf8ToCp437(q.answers[4]);
    r.RightAnswer = q.right;
    r.Level = q.level;
    r.Comment = Utf8ToCp437(q.comment);
    return r;
}

// Every text of question n (from 1) names it, so a page shows whose text it is.
Q Uniform(int n) {
    const std::string t = std::to_string(n);
    const char rights[] = {'a', 'b', 'c', 'd', 'e', 'r', 'f', 'x'};
    return {{"Frage" + t + " Zeile eins", "Frage" + t + " Zeile zwei", "Frage" + t + " Zeile drei"},
            {"Antwort" + t + "a", "Antwort" + t + "b", "Antwort" + t + "c", "Antwort" + t + "d",
             "Antwort" + t + "e"},
            rights[n % 8],
            static_cast<char>('A' + n % 4),
            "Bemerkung" + t};
}

TMireloFile MakeFile(const std::vector<Q>& questions) {
    TMireloFile file;
    file.Title = Utf8ToCp437("Prüfungsfragen Größe");
    file.AuthorInfo = Utf8ToCp437("Autor: Jörg Müßig, Übach");
    for (const Q& q : questions) file.Records.push_back(Record(q));
    return file;
}

print::PrintJob Job(const TMireloFile& file, bool solutions = true, bool key = false) {
    print::PrintJob job;
    job.file = &file;
    for (std::int32_t i = 0; i < file.Count(); ++i) job.records.push_back(i);
    job.solutions = solutions;
    job.answerKey = key;
    job.date = QDate(2026, 12, 13);
    return job;
}

using pdftest::PdfPageCount;
using pdftest::PdfPages;
using pdftest::Run;

// The page (from 0) that holds every given text, -1 when none holds all of them, -2 when
// one of them is on no page at all.
int PageHoldingAll(const QStringList& pages, const QStringList& texts) {
    for (const QString& t : texts) {
        bool found = false;
        for (const QString& page : pages) found = found || page.contains(t);
        if (!found) return -2;
    }
    for (int i = 0; i < pages.size(); ++i) {
        bool all = true;
        for (const QString& t : texts) all = all && pages[i].contains(t);
        if (all) return i;
    }
    return -1;
}

QStringList TextsOf(const Q& q) {
    QStringList texts;
    for (const auto& l : q.lines)
        if (!l.empty()) texts << QString::fromStdString(l);
    for (const auto& a : q.answers)
        if (!a.empty()) texts << QString::fromStdString(a);
    return texts;
}

// Text drawn into a page of A4 at 300 dpi (without the sheet's margins), each piece with
// its page, place and boldness.
struct Drawn {
    int page;
    QString text;
    bool bold;
    QPointF at;
};

class RecordingEngine : public QPaintEngine {
public:
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    std::vector<Drawn> drawn;
    int page = 0;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF& p, const QTextItem& item) override {
        drawn.push_back({page, item.text(), item.font().bold(), p});
    }
    Type type() const override { return QPaintEngine::User; }
};

class RecordingDevice : public QPaintDevice {
public:
    static constexpr int kDpi = 300;
    static constexpr int kWidth = 175 * kDpi * 10 / 254;   // 210 mm less 35 mm of margins
    static constexpr int kHeight = 273 * kDpi * 10 / 254;  // 297 mm less 24 mm
    mutable RecordingEngine engine;

    QPaintEngine* paintEngine() const override { return &engine; }

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
            case PdmWidth:
                return kWidth;
            case PdmHeight:
                return kHeight;
            case PdmWidthMM:
                return 175;
            case PdmHeightMM:
                return 273;
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return kDpi;
            case PdmDepth:
                return 32;
            case PdmNumColors:
                return INT_MAX;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return static_cast<int>(devicePixelRatioFScale());
        }
        return 0;
    }
};

std::vector<Drawn> Draw(const print::PrintJob& job, int* pages = nullptr) {
    RecordingDevice device;
    const int n = print::PrintQuestions(
        device, [&device] { ++device.engine.page; }, job);
    if (pages) *pages = n;
    return device.engine.drawn;
}

const Drawn* Find(const std::vector<Drawn>& drawn, const QString& text) {
    for (const Drawn& d : drawn)
        if (d.text == text) return &d;
    return nullptr;
}

bool CheckMarkAt(const std::vector<Drawn>& drawn, const Drawn& beside) {
    for (const Drawn& d : drawn)
        if (d.text == QStringLiteral("\u2713") && d.page == beside.page &&
            qAbs(d.at.y() - beside.at.y()) < 1 && d.at.x() < beside.at.x())
            return true;
    return false;
}

}  // namespace

class TestPrint : public QObject {
    Q_OBJECT

private slots:
    void init() {
        QVERIFY(dir_.isValid());
        ApplyLanguage(Language::German);
    }

    // 100 questions of one shape: every page but the last holds as many, each page has its
    // header and footer, each question is whole on one page and they come in order.
    void hundredQuestions() {
        std::vector<Q> qs;
        for (int n = 1; n <= 100; ++n) qs.push_back(Uniform(n));
        const TMireloFile file = MakeFile(qs);
        const QString pdf = dir_.filePath(QStringLiteral("hundred.pdf"));
        print::WritePdf(pdf.toStdString(), Job(file));

        const QStringList pages = PdfPages(pdf);
        const int count = PdfPageCount(pdf);
        QCOMPARE(pages.size(), count);
        std::vector<int> perPage(static_cast<std::size_t>(count), 0);
        int last = 0;
        for (int n = 1; n <= 100; ++n) {
            const int page = PageHoldingAll(pages, TextsOf(qs[n - 1]));
            QVERIFY2(page >= 0, qPrintable(QStringLiteral("question %1 split or lost").arg(n)));
            QVERIFY(page >= last);
            last = page;
            ++perPage[static_cast<std::size_t>(page)];
        }
        // Ten lines a question at 10 points: A4 takes several, never all.
        QVERIFY2(perPage[0] >= 4 && perPage[0] <= 12, qPrintable(QString::number(perPage[0])));
        QCOMPARE(count, (100 + perPage[0] - 1) / perPage[0]);
        for (int i = 0; i + 1 < count; ++i)
            QCOMPARE(perPage[static_cast<std::size_t>(i)], perPage[0]);

        for (int i = 0; i < count; ++i) {
            const QString& page = pages[i];
            QVERIFY(page.contains(QStringLiteral("Prüfungsfragen Größe")));
            QVERIFY(page.contains(QStringLiteral("Autor: Jörg Müßig, Übach")));
            QVERIFY(page.contains(QStringLiteral("13.12.2026")));
            QVERIFY2(page.contains(QStringLiteral("Seite %1 von %2").arg(i + 1).arg(count)),
                     qPrintable(page.right(300)));
        }
        QVERIFY(pages[0].contains(QStringLiteral("Frage 1 ")));
        QVERIFY(pages[0].contains(QStringLiteral("Schwierigkeit: mittel")));
    }

    // Questions of every height, some with lines too wide for the page: none is split, and
    // none reaches into the footer.
    void neverSplit() {
        std::mt19937 random(20);
        std::vector<Q> qs;
        for (int n = 1; n <= 150; ++n) {
            Q q;
            const std::string t = std::to_string(n);
            const int lines = 1 + static_cast<int>(random() % 3);
            for (int i = 0; i < lines; ++i)
                q.lines[i] = random() % 4 == 0 ? "L" + t + "x" + std::string(45, 'W')
                                               : "Zeile" + t + "x" + std::to_string(i);
            const int answers = 2 + static_cast<int>(random() % 4);
            for (int i = 0; i < answers; ++i)
                q.answers[i] = random() % 5 == 0 ? "A" + t + "y" + std::string(30, 'M')
                                                 : "Antwort" + t + "y" + std::to_string(i);
            q.right = static_cast<char>('a' + random() % answers);
            q.comment = random() % 2 ? "Kommentar" + t : "";
            qs.push_back(q);
        }
        const TMireloFile file = MakeFile(qs);
        const QString pdf = dir_.filePath(QStringLiteral("varied.pdf"));
        print::WritePdf(pdf.toStdString(), Job(file));
        const QStringList pages = PdfPages(pdf);
        QVERIFY(pages.size() > 5);
        for (std::size_t n = 0; n < qs.size(); ++n) {
            // A wrapped line is two lines of the text file: its first 20 letters must do.
            QStringList texts;
            for (const QString& t : TextsOf(qs[n])) texts << t.left(20);
            QVERIFY2(PageHoldingAll(pages, texts) >= 0,
                     qPrintable(QStringLiteral("question %1").arg(n + 1)));
        }

        int count = 0;
        const std::vector<Drawn> drawn = Draw(Job(file), &count);
        QCOMPARE(count, pages.size());
        // The footer's two small lines and its rule lie below everything else.
        double footerTop = RecordingDevice::kHeight;
        for (const Drawn& d : drawn)
            if (d.text.startsWith(QStringLiteral("Seite ")))
                footerTop = std::min(footerTop, d.at.y());
        for (const Drawn& d : drawn)
            if (d.text.startsWith(QStringLiteral("Antwort")) ||
                d.text.startsWith(QStringLiteral("Zeile")))
                QVERIFY2(d.at.y() < footerTop - 2 * 40, qPrintable(d.text));
    }

    // With solutions the right answer is bold with a check mark beside it, a verdict is
    // written out and the comment shown; without, none of that.
    void solutionsMarked() {
        const std::vector<Q> qs = {
            {{"Welcher Fluss fließt durch Köln?", "", ""},
             {"die Elbe", "der Rhein", "die Donau", "", ""},
             'b',
             'A',
             "Erdkunde"},
            {{"Welche Städte liegen an der Ostsee?", "", ""},
             {"Rostock", "Stralsund", "", "", ""},
             'r',
             'C',
             ""},
            {{"Wer zieht den Schwarzen Peter?", "", ""},
             {"Anna", "Bernd", "", "", ""},
             'x',
             'd',
             ""},
        };
        const TMireloFile file = MakeFile(qs);

        const std::vector<Drawn> with = Draw(Job(file, true));
        const Drawn* right = Find(with, QStringLiteral("der Rhein"));
        QVERIFY(right);
        QVERIFY(right->bold);
        QVERIFY(CheckMarkAt(with, *right));
        for (const char* other : {"die Elbe", "die Donau", "Rostock", "Anna"}) {
            const Drawn* d = Find(with, QString::fromUtf8(other));
            QVERIFY2(d && !d->bold && !CheckMarkAt(with, *d), other);
        }
        for (const char* verdict :
             {"Richtige Antwort: Alles richtig", "Richtige Antwort: Schwarzer Peter"}) {
            const Drawn* d = Find(with, QString::fromUtf8(verdict));
            QVERIFY2(d && d->bold && CheckMarkAt(with, *d), verdict);
        }
        QVERIFY(Find(with, QStringLiteral("Kommentar: Erdkunde")));
        QVERIFY(Find(with, QStringLiteral("Schwierigkeit: ultraschwer")));  // 'd' is D
        QCOMPARE(std::count_if(with.begin(), with.end(),
                               [](const Drawn& d) { return d.text == QStringLiteral("\u2713"); }),
                 3);

        const std::vector<Drawn> without = Draw(Job(file, false));
        QVERIFY(Find(without, QStringLiteral("der Rhein")));
        for (const Drawn& d : without) {
            QVERIFY2(!d.text.contains(QStringLiteral("\u2713")), qPrintable(d.text));
            QVERIFY2(!d.text.contains(QStringLiteral("Erdkunde")), qPrintable(d.text));
            QVERIFY2(!d.text.contains(QStringLiteral("Richtige Antwort")), qPrintable(d.text));
            if (d.text.startsWith(QStringLiteral("d")) || d.text == QStringLiteral("Rostock"))
                QVERIFY2(!d.bold, qPrintable(d.text));
        }
    }

    // The quiz sheet with its key: the key is the last page, lists every question's number
    // with its right answer, verdicts written out; no question page shows a solution.
    void answerKey() {
        std::vector<Q> qs;
        for (int n = 1; n <= 100; ++n) qs.push_back(Uniform(n));
        const TMireloFile file = MakeFile(qs);
        const QString pdf = dir_.filePath(QStringLiteral("quiz.pdf"));
        print::WritePdf(pdf.toStdString(), Job(file, false, true));
        const QStringList pages = PdfPages(pdf);
        QCOMPARE(pages.size(), PdfPageCount(pdf));
        const QString key = pages.back();
        QVERIFY(key.contains(QStringLiteral("Lösungsblatt")));
        for (int i = 0; i + 1 < pages.size(); ++i) {
            QVERIFY(!pages[i].contains(QStringLiteral("Lösungsblatt")));
            QVERIFY(!pages[i].contains(QStringLiteral("\u2713")));
            QVERIFY(!pages[i].contains(QStringLiteral("Bemerkung")));
        }
        const char* const names[] = {
            "a", "b", "c", "d", "e", "Alles richtig", "Alles falsch", "Schwarzer Peter"};
        for (int n = 1; n <= 100; ++n) {
            const QRegularExpression entry(QStringLiteral("(^|\\s)%1\\s+%2(\\s|$)")
                                               .arg(n)
                                               .arg(QString::fromUtf8(names[n % 8])));
            QVERIFY2(entry.match(key).hasMatch(), qPrintable(QStringLiteral("entry %1").arg(n)));
        }
        // The same sheet without its key: one page less, the key fits one page.
        const QString sheetPdf = dir_.filePath(QStringLiteral("sheet.pdf"));
        print::WritePdf(sheetPdf.toStdString(), Job(file, false, false));
        QCOMPARE(PdfPageCount(sheetPdf), pages.size() - 1);
    }

    // The DOS texts' German letters, and a letter the editor stores as the Windows code page
    // has it, come out as the editor shows them, letter by letter (no "fl" or "ffi" joined
    // into one); every font is in the file.
    void umlautsAndEmbeddedFonts() {
        TMireloFile file = MakeFile({{{"Äpfel, Öl, Übermaß: äöüß?", "Wer fließt offiziell?", ""},
                                      {"Straße", "Grüße", "", "", ""},
                                      'a',
                                      'B',
                                      "größer"}});
        file.Records[0].AnswerC = std::string("Caf\xE9");  // as the editor stores "Café"
        const QString pdf = dir_.filePath(QStringLiteral("umlauts.pdf"));
        print::WritePdf(pdf.toStdString(), Job(file));
        const QString text = PdfPages(pdf).join(QString());
        for (const char* t :
             {"Prüfungsfragen Größe", "Autor: Jörg Müßig, Übach", "Äpfel, Öl, Übermaß: äöüß?",
              "Wer fließt offiziell?", "Straße", "Grüße", "Café", "Kommentar: größer"})
            QVERIFY2(text.contains(QString::fromUtf8(t)), t);

        const QStringList fonts =
            Run(QStringLiteral("pdffonts"), {pdf}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY(fonts.size() > 2);  // the heading, its rule, then one line per font
        // Columns: name type encoding emb sub uni object ID; emb is the fifth from the end.
        for (int i = 2; i < fonts.size(); ++i) {
            const QStringList columns = fonts[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
            QVERIFY(columns.size() >= 7);
            QCOMPARE(columns[columns.size() - 5], QStringLiteral("yes"));
        }
    }

    // A printer's page and page range: the layout takes the page its dialog set, paints only
    // the pages asked for, and still counts them all.
    void printerPageAndRange() {
        std::vector<Q> qs;
        for (int n = 1; n <= 40; ++n) qs.push_back(Uniform(n));
        const TMireloFile file = MakeFile(qs);
        const QString pdf = dir_.filePath(QStringLiteral("printer.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::Letter));
        print::PrintJob job = Job(file);
        job.fromPage = 2;
        job.toPage = 3;
        const int total = print::PrintQuestions(printer, job);
        QVERIFY(total > 3);
        QCOMPARE(PdfPageCount(pdf), 2);
        const QStringList pages = PdfPages(pdf);
        QVERIFY(pages[0].contains(QStringLiteral("Seite 2 von %1").arg(total)));
        QVERIFY(pages[1].contains(QStringLiteral("Seite 3 von %1").arg(total)));
        QVERIFY(!pages[0].contains(QStringLiteral("Frage1 Zeile eins")));
        QVERIFY(Run(QStringLiteral("pdfinfo"), {pdf}).contains(QStringLiteral("612 x 792")));
    }

    // Qt's print preview shows the layout's pages, painted on the printer it hands over.
    void preview() {
        std::vector<Q> qs;
        for (int n = 1; n <= 30; ++n) qs.push_back(Uniform(n));
        const TMireloFile file = MakeFile(qs);
        const print::PrintJob job = Job(file);
        QPrinter printer(QPrinter::HighResolution);
        QPrintPreviewDialog dialog(&printer);
        int total = 0;
        connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
                [&](QPrinter* p) { total = print::PrintQuestions(*p, job); });
        dialog.show();
        auto* pages = dialog.findChild<QPrintPreviewWidget*>();
        QVERIFY(pages);
        QTRY_VERIFY(total > 1);
        QCOMPARE(pages->pageCount(), total);
        dialog.close();
    }

    // The labels follow the language installed.
    void languages_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("de") << static_cast<int>(Language::German)
                            << QStringList{"Frage 1",
                                           "Seite 1 von",
                                           "Schwierigkeit: leicht",
                                           "Richtige Antwort: Alles falsch",
                                           "Lösungsblatt",
                                           "13.12.2026"};
        QTest::newRow("en") << static_cast<int>(Language::English)
                            << QStringList{"Question 1",       "Page 1 of",
                                           "Difficulty: easy", "Correct answer: All wrong",
                                           "Answer key",       "2026-12-13"};
        QTest::newRow("fr") << static_cast<int>(Language::French)
                            << QStringList{"Question 1",
                                           "Page 1 sur",
                                           "Difficulté : facile",
                                           "Bonne réponse : Toutes fausses",
                                           "Corrigé",
                                           "13/12/2026"};
    }
    void languages() {
        QFETCH(int, language);
        QFETCH(QStringList, labels);
        ApplyLanguage(static_cast<Language>(language));
        Q wrong = Uniform(6);
        wrong.level = 'A';
        const TMireloFile file = MakeFile({wrong});
        const QString pdf = dir_.filePath(QStringLiteral("lang.pdf"));
        print::WritePdf(pdf.toStdString(), Job(file, true, true));
        // French puts a no-break space before the colon.
        const QString text = PdfPages(pdf).join(QString()).replace(QChar(0xA0), QLatin1Char(' '));
        for (const QString& label : labels) QVERIFY2(text.contains(label), qPrintable(label));
    }

    // A write that fails is reported, not taken for a written file.
    void failedWriteThrows() {
        const FileSinkFactory old = SetFileSinkFactory([](std::string_view) {
            struct FullDisk : FileSink {
                std::size_t written = 0;
                void Write(std::string_view bytes) override {
                    written += bytes.size();
                    if (written > 2000) throw EInOutError(101);
                }
                void Finish() override { QFAIL("a failed file was finished"); }
            };
            return std::make_unique<FullDisk>();
        });
        std::vector<Q> qs;
        for (int n = 1; n <= 30; ++n) qs.push_back(Uniform(n));
        const TMireloFile file = MakeFile(qs);
        int code = 0;
        try {
            print::WritePdf("/nowhere/at/all.pdf", Job(file));
        } catch (const EInOutError& e) {
            code = e.ErrorCode;
        }
        SetFileSinkFactory(old);
        QCOMPARE(code, 101);
    }

private:
    QTemporaryDir dir_;
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TestPrint test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_print.moc"
