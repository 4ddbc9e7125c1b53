// Questions in and out of the exchange formats in the main window: Datei → Importieren into
// the open file and as a new one, the problem dialog both ways, undo and redo of an import,
// Datei → Exportieren als in every format read back through the core's readers, rows pasted
// into the question list, and the new items' letters. Dialogs scripted.
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>
#include <QUndoStack>
#include <map>

#include "EditorTestSupport.h"
#include "MainWindowFixture.h"
#include "editor/BorvanFrm.h"
#include "editor/commands/ExchangeCommands.h"
#include "editor/language/ImportTexts.h"
#include "editor/language/LanguageChoice.h"
#include "editor/widgets/CheckDialog.h"
#include "editor/widgets/ImportProblemsDialog.h"
#include "interchange/Csv.h"
#include "interchange/Exchange.h"
#include "interchange/Table.h"
#include "platform/testing/ScriptedDialogs.h"

using editortest::Bytes;
using editortest::Mnemonic;
using editortest::ReadBack;
using editortest::RecordText;
using platform::ModalResult;
using platform::testing::FileAnswer;
using platform::testing::ScriptedDialogs;

// Registering both enums as metatypes lets QTest::addColumn and QFETCH carry ExchangeFormat and
// Language values in the data rows below.
Q_DECLARE_METATYPE(ExchangeFormat)
Q_DECLARE_METATYPE(Language)

namespace {

// Builds one RecordText in the order right answer, level, first line, answers, then the optional
// second line and comment, which default to empty. Every string argument is moved into the record.
RecordText Question(char right, char level, std::string line1, std::vector<std::string> answers,
                    std::string line2 = {}, std::string comment = {}) {
    RecordText r;
    r.right = right;
    r.level = level;
    r.line1 = std::move(line1);
    r.line2 = std::move(line2);
    r.comment = std::move(comment);
    r.answers = std::move(answers);
    return r;
}

// Three questions every format can carry (DOS text: "\x81" is ü).
std::vector<RecordText> Incoming() {
    // The three differ in shape, so a format that drops or shifts a field shows it. The first has
    // a comment and two answers, the second a second line and three answers, and the third five
    // answers. Their right answers are a, c and b.
    return {Question('a', 'A', "Welche Farbe hat der Himmel?", {"blau", "gr\x81n"}, {}, "Natur"),
            Question('c', 'C', "Wie viele Beine hat", {"vier", "sechs", "acht"}, "eine Spinne?"),
            Question('b', 'D', "Was ist 2+2?", {"3", "4", "5", "6", "7"})};
}

// Stands for the file that is already open. Its two records come first, so an import into it is
// expected from index 2 on.
std::vector<RecordText> Target() {
    return {Question('a', 'B', "Erste Frage der Datei", {"eins", "zwei"}),
            Question('b', 'A', "Zweite Frage der Datei", {"eins", "zwei"})};
}

// A record's fields as the table shows them, joined: readable when two differ.
QString Fields(const TQuestionRecord& record) {
    // RecordCells fills the cells as a table row would have them. Joining them with '|' makes a
    // QCOMPARE failure print both records field by field instead of only saying that they differ.
    TableCells cells;
    RecordCells(record, 1, cells);
    QStringList parts;
    for (const std::string& c : cells) parts << QString::fromStdString(c);
    return parts.join(QLatin1Char('|'));
}

// Starting at from skips the open file's own records, so only the imported tail is compared. With
// Target() open, from is 2.
QStringList FieldsOf(const std::vector<TQuestionRecord>& records, std::size_t from = 0) {
    QStringList all;
    for (std::size_t i = from; i < records.size(); ++i) all << Fields(records[i]);
    return all;
}

// The answers and the right answer only: what Aiken keeps besides the question's words.
QString AnswersOf(const TQuestionRecord& r) {
    // All five answer slots are joined even when they are empty, so an answer moved to another
    // letter changes the string. For the third incoming question the five slots are 3, 4, 5, 6 and
    // 7, followed by its right answer.
    return QString::fromStdString(
        std::string(r.AnswerA.view()) + "|" + std::string(r.AnswerB.view()) + "|" +
        std::string(r.AnswerC.view()) + "|" + std::string(r.AnswerD.view()) + "|" +
        std::string(r.AnswerE.view()) + "|" + r.RightAnswer);
}

// The problem dialog's script: what it lists is kept, then the button given.
std::function<int(QDialog&)> ProblemsAnswer(QStringList& listed, bool importGood) {
    // The lambda keeps listed by reference, so the caller's list must outlive the dialog run. Any
    // dialog that is not an ImportProblemsDialog is rejected without being read.
    return [&listed, importGood](QDialog& dialog) {
        auto* asked = qobject_cast<ImportProblemsDialog*>(&dialog);
        if (!asked) return int(QDialog::Rejected);
        for (int i = 0; i < asked->ProblemList->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = asked->ProblemList->topLevelItem(i);
            // Column 0 holds the place and column 1 the problem. Joined with " | ", they match the
            // expected strings in problemDialogBothWays_data.
            listed << item->text(0) + QStringLiteral(" | ") + item->text(1);
        }
        (importGood ? asked->ImportGoodButton : asked->CancelButton)->click();
        // The script returns the result the clicked button left on the dialog, not a value of its
        // own. A button that failed to close the dialog would therefore show up in the import's
        // outcome.
        return dialog.result();
    };
}

}  // namespace

// Each slot builds its own TBorvanFrm and answers its dialogs through a ScriptedDialogs scope.
// Only the block that holds that scope is scripted.
class TestExchangeCommands : public QObject, public editortest::MainWindowFixture {
    Q_OBJECT

    // The incoming questions written by the core in the format; the file's path.
    QString Exported(ExchangeFormat format, const QString& name) {
        // Writing Incoming() as quelle.qfd leaves that file behind, and importAppendsOrMakesAFile
        // reads it back as the expected records. The leftOut list is ignored, because these three
        // questions are meant to fit every format.
        const auto source = ReadBack(Write(QStringLiteral("quelle.qfd"), Incoming()));
        std::vector<ImportProblem> leftOut;
        const std::string bytes = BuildExchange(*source, format, ExportOptions{}, leftOut);
        QFile out(Path(name));
        // An empty path signals that the file could not be opened. Callers check it with
        // QVERIFY(!in.isEmpty()).
        if (!out.open(QIODevice::WriteOnly)) return {};
        // The file is opened without QIODevice::Text, so the exported bytes, line ends included,
        // reach the disk unchanged.
        out.write(bytes.data(), static_cast<qint64>(bytes.size()));
        return Path(name);
    }
    // Hand-written fixtures go to disk byte for byte, so a test can control both the encoding and
    // the CRLF line ends.
    QString WriteText(const QString& name, const QByteArray& bytes) {
        QFile out(Path(name));
        if (!out.open(QIODevice::WriteOnly)) return {};
        out.write(bytes);
        return Path(name);
    }
    // Reads the window's status line, where imports and exports report their counts and file
    // names.
    static QString Hint(const TBorvanFrm& w) { return Shown(w, "HintPanel"); }
    // The undo action's text carries the name of the top undo step, so it tells both whether a
    // step exists and what it is called.
    static QString UndoText(const TBorvanFrm& w) { return A(w, "Rckgngig1")->text(); }

private slots:
    // Every file written by Path, Write and WriteText lives in this temporary directory.
    void initTestCase() { QVERIFY(dir_.isValid()); }
    // Some rows switch the editor to English or French. Resetting to German and delivering the
    // posted LanguageChange events right away keeps the next test's texts German.
    void cleanup() {
        UseLanguage(Language::German);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }

    // Each format's questions come in field for field: after the open file's as one undo
    // step, the first of them shown; with no file open as a new unnamed file with the
    // format's header.
    void importAppendsOrMakesAFile_data() {
        QTest::addColumn<ExchangeFormat>("format");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("fileOpen");
        QTest::newRow("CSV into the open file") << ExchangeFormat::Csv << "fragen.csv" << true;
        QTest::newRow("Excel into the open file") << ExchangeFormat::Xlsx << "fragen.xlsx" << true;
        QTest::newRow("GIFT into the open file") << ExchangeFormat::Gift << "fragen.gift" << true;
        QTest::newRow("JSON into the open file") << ExchangeFormat::Json << "fragen.json" << true;
        QTest::newRow("CSV as a new file") << ExchangeFormat::Csv << "fragen.csv" << false;
        QTest::newRow("JSON as a new file") << ExchangeFormat::Json << "fragen.json" << false;
    }
    void importAppendsOrMakesAFile() {
        QFETCH(ExchangeFormat, format);
        QFETCH(QString, name);
        QFETCH(bool, fileOpen);
        const QString in = Exported(format, name);
        QVERIFY(!in.isEmpty());
        TBorvanFrm w;
        // Without this load the window has no document, and the import has to create one.
        if (fileOpen) QVERIFY(w.Files().LoadFile(Write(QStringLiteral("ziel.qfd"), Target())));
        {
            // The block destroys the script before the results are checked. One file dialog and
            // one request in total mean that a clean import raised no message or problem dialog.
            ScriptedDialogs dialogs;
            dialogs.fileAnswers.push_back(FileAnswer{in});
            A(w, "Importieren1")->trigger();
            QCOMPARE(dialogs.fileDialogs.size(), std::size_t{1});
            QCOMPARE(dialogs.requestCount(), std::size_t{1});
        }
        const QuestionDocument& doc = w.Document();
        QVERIFY(doc.isOpen());
        // The expected records are the core's reading of the source file, not the RecordText
        // literals, so the comparison sees the same normalisation the import went through.
        const auto expected = ReadBack(Path(QStringLiteral("quelle.qfd")));
        // With the target open, before is 2, so the file ends with 5 records, the imported ones at
        // indices 2 to 4, and index 2 shown. With no file open, before is 0.
        const std::size_t before = fileOpen ? Target().size() : 0;
        QCOMPARE(doc.file()->Records.size(), before + 3);
        QCOMPARE(FieldsOf(doc.file()->Records, before), FieldsOf(expected->Records));
        QCOMPARE(doc.current(), static_cast<int>(before));
        QCOMPARE(Hint(w), QStringLiteral("3 Fragen importiert."));
        QVERIFY(doc.isModified());
        if (fileOpen) {
            QVERIFY(!doc.isUntitled());
            // All three questions make a single undo step, named after their count.
            QCOMPARE(UndoText(w), QStringLiteral("&Rückgängig: 3 Fragen importieren"));
            QCOMPARE(doc.undoStack()->count(), 1);
            // Importing into an open file keeps that file's title.
            QCOMPARE(doc.file()->Title.str(), std::string("Testfragen"));
        } else {
            QVERIFY(doc.isUntitled());
            // A file created by an import is unnamed and modified, so saving it is offered.
            QVERIFY(A(w, "Speichern1")->isVisible());
            // JSON carries the header, a table does not.
            QCOMPARE(doc.file()->Title.str(),
                     format == ExchangeFormat::Json ? std::string("Testfragen") : std::string());
        }
    }

    // Imported questions the file check finds fault with are counted in the hint line, and
    // the message's Yes opens the check's list.
    void importCountsWhatTheCheckFinds() {
        // The second is the open file's first question again; the third lacks a right answer's
        // text.
        const QString in =
            WriteText(QStringLiteral("pruefen.csv"),
                      "Stufe;Frage 1;Antwort a;Antwort b;Antwort c;Richtige Antwort\r\n"
                      "A;Neue Frage;ja;nein;;a\r\n"
                      "B;Erste Frage der Datei;eins;zwei;;a\r\n"
                      "C;Dritte Frage;ja;nein;;c\r\n");
        // The check counts the second CSV row as a duplicate only because it repeats a question of
        // the open file.
        TBorvanFrm w;
        QVERIFY(w.Files().LoadFile(Write(QStringLiteral("ziel.qfd"), Target())));
        ScriptedDialogs dialogs;
        dialogs.fileAnswers.push_back(FileAnswer{in});
        // Yes answers the summary message and opens the check's list.
        dialogs.answers.push_back(ModalResult::Yes);
        A(w, "Importieren1")->trigger();
        // The hint line and the message start with the same summary. The message may go on after
        // it, which is why only its start is compared.
        const QString summary = QStringLiteral(
            "3 Fragen importiert. Davon mit Problemen: 1, doppelt: 1 (Datei prüfen, F7).");
        QCOMPARE(Hint(w), summary);
        QCOMPARE(dialogs.messages.size(), std::size_t{1});
        QVERIFY(dialogs.messages[0].text.startsWith(summary));
        // The check dialog exists and is showing only because the scripted Yes was given.
        QVERIFY(w.Checks().Dialog() && w.Checks().Dialog()->isVisible());
    }

    // What the reader noticed, though nothing was wrong, is told after the import, also when
    // the questions make a new file.
    void noticesAreToldWithoutAFileOpen() {
        // The literal is split after the second byte because a hex escape would otherwise also
        // consume the following 'e', a hex digit, and change the byte. The file's bytes are not
        // valid UTF-8.
        const QString in = WriteText(QStringLiteral("windows.csv"),
                                     "Stufe;Frage 1;Antwort a;Antwort b;Richtige Antwort\r\n"
                                     "A;Gr\xF6\xDF"
                                     "e Frage;ja;nein;a\r\n");
        TBorvanFrm w;
        ScriptedDialogs dialogs;
        dialogs.fileAnswers.push_back(FileAnswer{in});
        // OK answers the single notice message. No problem dialog comes, because the row itself is
        // sound.
        dialogs.answers.push_back(ModalResult::OK);
        A(w, "Importieren1")->trigger();
        QVERIFY(w.Document().isOpen());
        QCOMPARE(w.Document().file()->Records.size(), std::size_t{1});
        QCOMPARE(dialogs.messages.size(), std::size_t{1});
        // The count comes first and the reader's notice follows after a "\r". Both are told even
        // though the import created a new file.
        QCOMPARE(dialogs.messages[0].text,
                 QStringLiteral("Eine Frage importiert.\rDie Datei ist kein gültiges UTF-8 und "
                                "wurde als Windows-1252 gelesen"));
    }

    // A file with problems: every one is listed with its place, in the editor's language;
    // "Nur fehlerfreie Fragen importieren" takes the good ones, "Abbrechen" nothing.
    void problemDialogBothWays_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<bool>("importGood");
        QTest::addColumn<QStringList>("listed");
        const QStringList german = {
            QStringLiteral("Zeile 3, Spalte „Stufe“ | unbekannte Stufe „E“"),
            QStringLiteral("Zeile 4, Spalte „Antwort a“ | 41 Zeichen, höchstens 34"),
            QStringLiteral("Zeile 5 | mehr Zellen als Spalten (höchstens 5)")};
        QTest::newRow("German, only the good ones") << Language::German << true << german;
        QTest::newRow("German, cancelled") << Language::German << false << german;
        QTest::newRow("English, only the good ones")
            << Language::English << true
            << QStringList{QStringLiteral("Line 3, column “Level” | unknown level “E”"),
                           QStringLiteral("Line 4, column “Answer a” | 41 characters, at most 34"),
                           QStringLiteral("Line 5 | more cells than columns (at most 5)")};
        QTest::newRow("French, cancelled")
            << Language::French << false
            << QStringList{
                   QStringLiteral("Ligne 3, colonne « Niveau » | niveau inconnu « E »"),
                   QStringLiteral("Ligne 4, colonne « Réponse a » | 41 caractères, 34 au plus"),
                   QStringLiteral("Ligne 5 | plus de cellules que de colonnes (5 au plus)")};
    }
    void problemDialogBothWays() {
        QFETCH(Language, language);
        QFETCH(bool, importGood);
        QFETCH(QStringList, listed);
        const QString in =
            WriteText(QStringLiteral("fehler.csv"),
                      "Stufe;Frage 1;Antwort a;Antwort b;Richtige Antwort\r\n"
                      "A;Gute Frage;ja;nein;a\r\n"
                      "E;Falsche Stufe;ja;nein;a\r\n"
                      "B;Zu lang;12345678901234567890123456789012345678901;nein;b\r\n"
                      "C;Zu breit;ja;nein;a;zuviel\r\n");
        // The language is set before the window is built so that its dialog texts come out in it.
        // cleanup() switches back to German.
        UseLanguage(language);
        TBorvanFrm w;
        QVERIFY(w.Files().LoadFile(Write(QStringLiteral("ziel.qfd"), Target())));
        // The questions' text before the import. After a cancel, the file must match it byte for
        // byte.
        const QByteArray before = QByteArray::fromStdString(w.Document().questionText(nullptr));
        QStringList shown;
        {
            ScriptedDialogs dialogs;
            dialogs.fileAnswers.push_back(FileAnswer{in});
            // The problem dialog is the only modal one expected, and no message box may appear.
            // The scripted answer either takes the good rows or cancels.
            dialogs.modalScripts.push_back(ProblemsAnswer(shown, importGood));
            A(w, "Importieren1")->trigger();
            QCOMPARE(dialogs.modals, std::vector<QString>{QStringLiteral("ImportProblemsDialog")});
            QCOMPARE(dialogs.messages.size(), std::size_t{0});
        }
        QCOMPARE(shown, listed);
        if (language == Language::German) {
            // The window's German is the core's, word for word.
            const ImportResult core = ReadExchangeFile(QFile::encodeName(in).toStdString());
            QStringList messages;
            for (const ImportProblem& p : core.problems)
                messages << QString::fromStdString(ImportProblemMessage(p));
            QCOMPARE(messages.join(QLatin1Char('\n')),
                     listed.replaceInStrings(QStringLiteral(" | "), QStringLiteral(": "))
                         .join(QLatin1Char('\n')));
        }
        const QuestionDocument& doc = w.Document();
        if (importGood) {
            // Only "Gute Frage" is taken. It comes after the file's two questions, at index 2, as
            // one undo step.
            QCOMPARE(doc.count(), 3);
            QCOMPARE(doc.file()->Records[2].Line1.str(), std::string("Gute Frage"));
            QCOMPARE(doc.undoStack()->count(), 1);
        } else {
            // Cancel leaves no trace: the count stays 2, there is no undo step, the file is not
            // modified and its text is unchanged.
            QCOMPARE(doc.count(), 2);
            QCOMPARE(doc.undoStack()->count(), 0);
            QVERIFY(!doc.isModified());
            QCOMPARE(QByteArray::fromStdString(doc.questionText(nullptr)), before);
        }
    }

    // A file that no reader knows is refused with its message, and nothing changes.
    void unreadableFileIsRefused() {
        // An empty file is the input here, and no reader accepts it.
        const QString in = WriteText(QStringLiteral("leer.csv"), QByteArray());
        TBorvanFrm w;
        QVERIFY(w.Files().LoadFile(Write(QStringLiteral("ziel.qfd"), Target())));
        ScriptedDialogs dialogs;
        dialogs.fileAnswers.push_back(FileAnswer{in});
        // OK closes the refusal message. After that, the open file must be exactly as it was.
        dialogs.answers.push_back(ModalResult::OK);
        A(w, "Importieren1")->trigger();
        QCOMPARE(dialogs.messages.size(), std::size_t{1});
        QCOMPARE(dialogs.messages[0].text, QStringLiteral("Die Datei ist leer."));
        QCOMPARE(w.Document().count(), 2);
        QCOMPARE(w.Document().undoStack()->count(), 0);
    }

    // Undo takes the whole import back and redo brings it again, byte for byte as saved.
    void undoAndRedoOfAnImport() {
        const QString in = Exported(ExchangeFormat::Csv, QStringLiteral("fragen.csv"));
        const QString target = Write(QStringLiteral("ziel.qfd"), Target());
        // The file's bytes right after writing. Saving after an undo must reproduce them exactly.
        const QByteArray original = Bytes(target);
        TBorvanFrm w;
        QVERIFY(w.Files().LoadFile(target));
        {
            ScriptedDialogs dialogs;
            dialogs.fileAnswers.push_back(FileAnswer{in});
            A(w, "Importieren1")->trigger();
        }
        // The file was loaded from target, so Save writes back to that same path.
        QVERIFY(w.Files().Save());
        const QByteArray imported = Bytes(target);
        QVERIFY(imported != original);
        A(w, "Rckgngig1")->trigger();
        QCOMPARE(w.Document().count(), 2);
        QVERIFY(w.Files().Save());
        // Undo removes all three imported questions in one step, and the saved bytes match the
        // untouched file.
        QCOMPARE(Bytes(target), original);
        QCOMPARE(A(w, "Wiederherstellen1")->text(),
                 QStringLiteral("&Wiederherstellen: 3 Fragen importieren"));
        A(w, "Wiederherstellen1")->trigger();
        QVERIFY(w.Files().Save());
        // Redo restores the same state as the first import, down to the saved bytes.
        QCOMPARE(Bytes(target), imported);
    }

    // Each entry of the dialog writes its format, the extension added to a bare name, the
    // shown record's unstored edit included; the core reads back the questions the format
    // can express, and the box names the ones left out.
    void exportInEachFormat_data() {
        // The entry number selects the file dialog's format entry, counted from 1 in the order
        // CSV, Excel, GIFT, Aiken and JSON.
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QList<int>>("leftOut");  // record numbers, from 1
        QTest::addColumn<QString>("leftOutMessage");
        QTest::newRow("CSV") << 1 << "csv" << QList<int>{} << QString();
        QTest::newRow("Excel") << 2 << "xlsx" << QList<int>{} << QString();
        // Record 4 is the added question with right answer 'f', which GIFT cannot express. Only
        // that record is left out.
        QTest::newRow("GIFT") << 3 << "gift" << QList<int>{4}
                              << QStringLiteral(
                                     "Datensatz 4: „Alles falsch“ lässt sich in GIFT "
                                     "nicht darstellen; die Frage wurde ausgelassen");
        // Aiken drops both added records, 4 with 'f' and 5 with 'r'. Only the message for record 5
        // is checked, with contains.
        QTest::newRow("Aiken") << 4 << "txt" << QList<int>{4, 5}
                               << QStringLiteral(
                                      "Datensatz 5: „Alles richtig“ lässt sich in "
                                      "Aiken nicht darstellen; die Frage wurde "
                                      "ausgelassen");
        QTest::newRow("JSON") << 5 << "json" << QList<int>{} << QString();
    }
    void exportInEachFormat() {
        QFETCH(int, entry);
        QFETCH(QString, extension);
        QFETCH(QList<int>, leftOut);
        QFETCH(QString, leftOutMessage);
        std::vector<RecordText> records = Incoming();
        // Records 1 to 3 are Incoming(). These two make records 4 and 5, and they exist to test
        // the formats' limits.
        records.push_back(Question('f', 'A', "Alles falsch hier", {"ja", "nein"}));
        records.push_back(Question('r', 'B', "Alles richtig hier", {"ja", "auch ja"}));
        TBorvanFrm w;
        QVERIFY(w.Files().LoadFile(Write(QStringLiteral("alle.qfd"), records)));
        // The first question's comment changed on screen, not stored.
        Edit(w, "CommentEdit")->setText(QStringLiteral("Neu"));
        // The number of undo steps before the export. Exporting must not add one.
        const int steps = w.Document().undoStack()->count();
        {
            ScriptedDialogs dialogs;
            // The bare name "ausgabe" tests that the format's extension is added.
            dialogs.fileAnswers.push_back(FileAnswer{Path(QStringLiteral("ausgabe")), entry});
            // The left-out message is modal and needs an answer. Formats that keep every question
            // raise no message.
            if (!leftOut.isEmpty()) dialogs.answers.push_back(ModalResult::OK);
            A(w, "Exportierenals1")->trigger();
            QCOMPARE(dialogs.fileDialogs.size(), std::size_t{1});
            // The dialog is asked to prompt before overwriting an existing file.
            QVERIFY(dialogs.fileDialogs[0].state.overwritePrompt);
            if (!leftOut.isEmpty()) {
                QCOMPARE(dialogs.messages.size(), std::size_t{1});
                QVERIFY2(dialogs.messages[0].text.contains(leftOutMessage),
                         qPrintable(dialogs.messages[0].text));
            }
        }
        const QString out = Path(QStringLiteral("ausgabe.") + extension);
        QVERIFY(QFileInfo(out).isFile());
        QVERIFY(Hint(w).contains(QStringLiteral("nach „ausgabe.") + extension));
        // Nothing stored, nothing changed.
        QCOMPARE(w.Document().undoStack()->count(), steps);
        // The stored comment is still "Natur". The export took "Neu" from the screen without
        // storing it.
        QCOMPARE(w.Document().file()->Records[0].Comment.str(), std::string("Natur"));

        auto expected = ReadBack(Path(QStringLiteral("alle.qfd")));
        // The expected records are the file's, plus the on-screen comment that the export carried.
        expected->Records[0].Comment = std::string_view("Neu");
        std::vector<TQuestionRecord> kept;
        for (std::size_t i = 0; i < expected->Records.size(); ++i)
            if (!leftOut.contains(static_cast<int>(i) + 1)) kept.push_back(expected->Records[i]);
        const ImportResult back = ReadExchangeFile(QFile::encodeName(out).toStdString());
        // Whatever a format can express must read back without a single problem.
        QVERIFY(back.problems.empty());
        QCOMPARE(back.records.size(), kept.size());
        for (std::size_t i = 0; i < kept.size(); ++i) {
            // Aiken is checked only on the answers and the right answer, as AnswersOf describes.
            if (extension == QLatin1String("txt"))
                QCOMPARE(AnswersOf(back.records[i]), AnswersOf(kept[i]));  // Aiken
            else
                QCOMPARE(Fields(back.records[i]), Fields(kept[i]));
        }
    }

    // Strg+V in the list: the clipboard's rows come in after the shown question as one step,
    // checked like an import; in a field of the form it pastes text as always.
    void pasteRows_data() {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<bool>("inList");
        QTest::addColumn<bool>("viaMenu");       // Bearbeiten → Einfügen instead of Strg+V
        QTest::addColumn<int>("problemAnswer");  // -1: no problem dialog
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<QString>("undoText");
        // Each row has tab-separated cells and ends in CRLF, with no header. The third column
        // holds the question's first line.
        const QString rows = QStringLiteral(
            "1\tA\tNeu eins\t\t\t\tja\tnein\t\t\t\ta\r\n"
            "2\tB\tNeu zwei\t\t\t\tja\tnein\t\t\t\tb\r\n");
        const QString bad = rows + QStringLiteral("3\tQ\tFalsch\t\t\t\tja\tnein\t\t\t\ta\r\n");
        const QStringList file = {QStringLiteral("Erste Frage der Datei"),
                                  QStringLiteral("Zweite Frage der Datei")};
        // The first record is shown, so the two pasted rows go between the file's first and second
        // questions.
        const QStringList pasted = {file[0], QStringLiteral("Neu eins"), QStringLiteral("Neu zwei"),
                                    file[1]};
        QTest::newRow("rows into the list") << rows << true << false << -1 << pasted
                                            << QStringLiteral("&Rückgängig: 2 Fragen einfügen");
        QTest::newRow("rows into the list from the menu")
            << rows << true << true << -1 << pasted
            << QStringLiteral("&Rückgängig: 2 Fragen einfügen");
        QTest::newRow("a bad row, the good ones taken")
            << bad << true << false << int(QDialog::Accepted) << pasted
            << QStringLiteral("&Rückgängig: 2 Fragen einfügen");
        // A cancelled paste leaves no step, so the undo action's text has no step name.
        QTest::newRow("a bad row, cancelled") << bad << true << false << int(QDialog::Rejected)
                                              << file << QStringLiteral("&Rückgängig");
        // In a field the rows are plain text and go into the comment field. The record list is
        // unchanged, and storing the record makes an ordinary change step.
        QTest::newRow("in a field") << rows << false << false << -1 << file
                                    << QStringLiteral("&Rückgängig: Datensatz 1 ändern");
        QTest::newRow("in a field from the menu")
            << rows << false << true << -1 << file
            << QStringLiteral("&Rückgängig: Datensatz 1 ändern");
    }
    void pasteRows() {
        QFETCH(QString, clipboard);
        QFETCH(bool, inList);
        QFETCH(bool, viaMenu);
        QFETCH(int, problemAnswer);
        QFETCH(QStringList, questions);
        QFETCH(QString, undoText);
        TBorvanFrm w;
        QVERIFY(w.Files().LoadFile(Write(QStringLiteral("ziel.qfd"), Target())));
        // The window is shown and active so that setFocus and the key click reach the target
        // widget.
        ShowActive(w);
        QApplication::clipboard()->setText(clipboard);
        QStringList listed;
        {
            ScriptedDialogs dialogs;
            // A script is added only for rows that expect the problem dialog. The count at the end
            // of the block checks that no other modal came.
            if (problemAnswer >= 0)
                dialogs.modalScripts.push_back(
                    ProblemsAnswer(listed, problemAnswer == int(QDialog::Accepted)));
            QWidget* target = inList ? static_cast<QWidget*>(W<QTableView>(w, "ListTable"))
                                     : static_cast<QWidget*>(Edit(w, "CommentEdit"));
            target->setFocus();
            // QTRY_VERIFY waits, because focus may only arrive once pending events have been
            // processed.
            QTRY_VERIFY(target->hasFocus());
            // Both the Bearbeiten menu's Einfügen and Ctrl+V must act on the focused widget in the
            // same way.
            if (viaMenu)
                A(w, "Einfgen1")->trigger();
            else
                QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(dialogs.modals.size(), std::size_t(problemAnswer >= 0 ? 1 : 0));
        }
        if (problemAnswer >= 0)
            QCOMPARE(listed,
                     QStringList{QStringLiteral("Zeile 3, Spalte „Stufe“ | unbekannte Stufe „Q“")});
        QStringList lines;
        for (const TQuestionRecord& r : w.Document().file()->Records)
            lines << QString::fromStdString(r.Line1.str());
        QCOMPARE(lines, questions);
        if (!inList) {
            QVERIFY(Edit(w, "CommentEdit")->text().contains(QStringLiteral("Neu eins")));
            // Storing the record turns the pasted comment into the undo step "Datensatz 1 ändern",
            // whose text is compared next.
            w.Records().StoreRecord();
        }
        QCOMPARE(UndoText(w), undoText);
        // After a paste into the list, the first pasted question, at index 1, is the one shown.
        if (inList && questions.size() == 4) QCOMPARE(w.Document().current(), 1);
    }

    // The new items' letters are unique in the Datei menu and none of the window's Alt keys,
    // in every language.
    void menuLetters_data() {
        QTest::addColumn<Language>("language");
        QTest::newRow("German") << Language::German;
        QTest::newRow("English") << Language::English;
        QTest::newRow("French") << Language::French;
    }
    void menuLetters() {
        QFETCH(Language, language);
        UseLanguage(language);
        TBorvanFrm w;
        QVERIFY(w.Files().LoadFile(Write(QStringLiteral("ziel.qfd"), Target())));
        // Maps each mnemonic letter to the texts that use it. It covers menu bar titles, form
        // labels, group box titles and Alt+letter shortcuts.
        std::map<QChar, QStringList> altKeys;
        for (const QAction* a : w.menuBar()->actions()) altKeys[Mnemonic(a->text())] << a->text();
        for (const QLabel* label : w.Form().findChildren<QLabel*>())
            altKeys[Mnemonic(label->text())] << label->text();
        for (const QGroupBox* group : w.Form().findChildren<QGroupBox*>())
            altKeys[Mnemonic(group->title())] << group->title();
        for (const QAction* a : w.findChildren<QAction*>()) {
            if (a->shortcut().isEmpty()) continue;
            // Only the first key combination of each shortcut is examined.
            const QKeyCombination key = a->shortcut()[0];
            // Only Alt on its own with a letter counts. The key codes for A to Z equal the
            // upper-case letters, so QChar(key).toLower() yields the letter itself.
            if (key.keyboardModifiers() == Qt::AltModifier && key.key() >= Qt::Key_A &&
                key.key() <= Qt::Key_Z)
                altKeys[QChar(key.key()).toLower()] << a->shortcut().toString();
        }
        // Both new items must belong to the Datei menu itself, not to a submenu or another menu.
        const QList<QAction*> items = W<QMenu>(w, "Datei1")->actions();
        for (const char* name : {"Importieren1", "Exportierenals1"}) {
            QAction* item = A(w, name);
            QVERIFY(items.contains(item));
            QVERIFY(item->isVisible() && item->isEnabled());
            QVERIFY(!item->statusTip().isEmpty());
            const QChar letter = Mnemonic(item->text());
            QVERIFY2(!letter.isNull(), qPrintable(item->text()));
            // The new letter must not be used by anything in altKeys. On failure, the message
            // lists what already uses it.
            QVERIFY2(!altKeys.count(letter),
                     qPrintable(item->text() + QStringLiteral(" / ") +
                                altKeys[letter].join(QStringLiteral(", "))));
            // The letter must also differ from every other visible item in the Datei menu,
            // including the other new item. Separators carry no letter and are skipped.
            for (const QAction* other : items)
                if (other != item && other->isVisible() && !other->isSeparator())
                    QVERIFY2(Mnemonic(other->text()) != letter,
                             qPrintable(item->text() + QStringLiteral(" / ") + other->text()));
        }
        // With no file open, importing makes one; exporting needs one.
        w.Files().Close();
        QVERIFY(A(w, "Importieren1")->isVisible() && A(w, "Importieren1")->isEnabled());
        QVERIFY(!A(w, "Exportierenals1")->isVisible());
    }

    // The window's German for every problem is the core's, for every kind of place.
    void germanTextsAreTheCores() {
        // Every problem kind is covered, by integer value, from 0 up to NotExpressible.
        for (int kind = 0; kind <= static_cast<int>(ImportProblemKind::NotExpressible); ++kind) {
            for (const PlaceKind place :
                 {PlaceKind::File, PlaceKind::Row, PlaceKind::Line, PlaceKind::Record}) {
                for (const ExchangeColumn column :
                     {ExchangeColumn::None, ExchangeColumn::Line2, ExchangeColumn::AnswerC,
                      ExchangeColumn::RightAnswer, ExchangeColumn::Title}) {
                    // Only the kind, the place and the column vary across the combinations. The
                    // other values are the same in each problem built here.
                    ImportProblem p = MakeProblem(static_cast<ImportProblemKind>(kind), place, 12,
                                                  column, "Alles falsch", 41, 34);
                    // The detail is filled in so that kinds whose text uses it have something to
                    // compare.
                    p.detail = "GIFT";
                    // The window's text must equal the core's word for word. cleanup() has
                    // restored German before this test runs.
                    QCOMPARE(ImportProblemShown(p),
                             QString::fromStdString(ImportProblemMessage(p)));
                }
            }
        }
    }
};

// QTEST_MAIN supplies main() and runs every private slot. The moc include is needed because
// Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(TestExchangeCommands)
#include "tst_exchangecommands.moc"
