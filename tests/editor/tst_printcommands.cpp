// Printing from the window: the options asked first, the print dialog and the preview
// driven without a printer (the printer writes a PDF), the PDF export, each with the shown
// record's edits that are not stored yet.
#include <QAction>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTest>

#include "../print/PdfReadBack.h"
#include "MainWindowFixture.h"
#include "editor/BorvanFrm.h"
#include "editor/commands/PrintCommands.h"
#include "editor/widgets/PrintOptionsDialog.h"
#include "platform/testing/ScriptedDialogs.h"

using platform::testing::FileAnswer;
using platform::testing::ScriptedDialogs;

namespace {

using pdftest::PdfPageCount;
using pdftest::PdfText;

// The options dialog's script: the scope and solutions chosen, then OK.
std::function<int(QDialog&)> Options(print::PrintOptions options) {
    return [options](QDialog& dialog) {
        auto* asked = qobject_cast<PrintOptionsDialog*>(&dialog);
        if (!asked) return static_cast<int>(QDialog::Rejected);
        asked->setOptions(options);
        return static_cast<int>(QDialog::Accepted);
    };
}

const QString Edited = QStringLiteral("Noch nicht übernommen: Größe?");

}  // namespace

class TestPrintCommands : public QObject, public editortest::MainWindowFixture {
    Q_OBJECT

    // The sample open, its first question's first line changed on screen and not stored.
    void OpenEdited(TBorvanFrm& w) {
        const QString sample =
            CopySample(QString::fromLatin1(QTest::currentTestFunction()) + QStringLiteral(".qfd"));
        QVERIFY(!sample.isEmpty());
        QVERIFY(w.Files().LoadFile(sample));
        QLineEdit* line = Edit(w, "Question1");
        line->selectAll();
        // Typed as the user types (the key clicks take no umlauts); the rest inserted.
        QTest::keyClicks(line, QStringLiteral("Noch nicht "));
        line->insert(Edited.mid(11));
        QCOMPARE(line->text(), Edited);
    }

private slots:
    // The three items sit in the Datei menu with their letters and Strg+P, and can be used
    // only with a file open.
    void itemsFollowTheOpenFile() {
        TBorvanFrm w;
        QAction* print = A(w, "Drucken1");
        QAction* preview = A(w, "Seitenansicht1");
        QAction* pdf = A(w, "PdfExportieren1");
        QCOMPARE(print->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
        const QList<QAction*> menu = W<QMenu>(w, "Datei1")->actions();
        for (QAction* item : {print, preview, pdf}) {
            QVERIFY(menu.contains(item));
            QVERIFY(!item->isEnabled());
            QVERIFY(!item->statusTip().isEmpty());
        }
        OpenEdited(w);
        for (QAction* item : {print, preview, pdf}) QVERIFY(item->isEnabled());
    }

    // The export writes the questions as on screen; with the options "Ohne Lösungen" and the
    // current question only, the PDF holds that one question and no solution.
    void pdfExportHasTheEditedQuestion() {
        TBorvanFrm w;
        OpenEdited(w);
        const QString out = Path(QStringLiteral("fragen.pdf"));
        {
            ScriptedDialogs dialogs;
            dialogs.modalScripts.push_back(
                Options({print::PrintScope::Current, /*solutions=*/false, /*answerKey=*/false}));
            dialogs.fileAnswers.push_back(FileAnswer{out});
            A(w, "PdfExportieren1")->trigger();
            QCOMPARE(dialogs.fileDialogs.size(), std::size_t{1});
            QVERIFY(dialogs.fileDialogs[0].state.filter.contains(QStringLiteral("*.pdf")));
        }
        const QString text = PdfText(out);
        QVERIFY2(text.contains(Edited), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Frage 1")));
        QVERIFY(!text.contains(QStringLiteral("Frage 2")));
        QVERIFY(!text.contains(QStringLiteral("Richtige Antwort")));
        // The footer has today's date.
        QVERIFY(text.contains(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))));
    }

    // Cancelled options: nothing more is asked and nothing written.
    void cancelledOptionsAskNothingMore() {
        TBorvanFrm w;
        OpenEdited(w);
        ScriptedDialogs dialogs;
        dialogs.modalScripts.push_back([](QDialog&) { return int(QDialog::Rejected); });
        A(w, "PdfExportieren1")->trigger();
        QCOMPARE(dialogs.fileDialogs.size(), std::size_t{0});
        QCOMPARE(dialogs.modals.size(), std::size_t{1});
    }

    // The system's print dialog, its printer set to write a PDF file: every question of
    // the sample with solutions, the edited one among them.
    void printDialogPrintsToThePrinterChosen() {
        TBorvanFrm w;
        OpenEdited(w);
        const QString out = Path(QStringLiteral("gedruckt.pdf"));
        {
            ScriptedDialogs dialogs;
            dialogs.modalScripts.push_back(Options({print::PrintScope::All, true, false}));
            dialogs.modalScripts.push_back([out](QDialog& dialog) {
                auto* printDialog = qobject_cast<QPrintDialog*>(&dialog);
                if (!printDialog) return int(QDialog::Rejected);
                printDialog->printer()->setOutputFormat(QPrinter::PdfFormat);
                printDialog->printer()->setOutputFileName(out);
                return int(QDialog::Accepted);
            });
            A(w, "Drucken1")->trigger();
            QCOMPARE(dialogs.modals.size(), std::size_t{2});
        }
        const QString text = PdfText(out);
        QVERIFY2(text.contains(Edited), qPrintable(text));
        const int count = w.Document().count();
        QVERIFY(count > 1);
        QVERIFY(text.contains(QStringLiteral("Frage %1").arg(count)));
        QVERIFY(text.contains(QStringLiteral("Richtige Antwort")));
        QVERIFY(PdfPageCount(out) >= 1);
    }

    // The preview shows the pages of the options chosen: the answer key adds one.
    void previewShowsThePages() {
        TBorvanFrm w;
        OpenEdited(w);
        int pages[2] = {0, 0};
        for (int withKey = 0; withKey < 2; ++withKey) {
            ScriptedDialogs dialogs;
            dialogs.modalScripts.push_back(Options({print::PrintScope::All, false, withKey == 1}));
            dialogs.modalScripts.push_back([&pages, withKey](QDialog& dialog) {
                if (!qobject_cast<QPrintPreviewDialog*>(&dialog)) return int(QDialog::Rejected);
                dialog.show();
                auto* preview = dialog.findChild<QPrintPreviewWidget*>();
                if (preview && QTest::qWaitFor([&] { return preview->pageCount() > 0; }))
                    pages[withKey] = preview->pageCount();
                dialog.close();
                return int(QDialog::Rejected);
            });
            A(w, "Seitenansicht1")->trigger();
        }
        QVERIFY(pages[0] > 0);
        QCOMPARE(pages[1], pages[0] + 1);
    }
};

QTEST_MAIN(TestPrintCommands)
#include "tst_printcommands.moc"
