// Datei → Importieren with a real keyboard on an X server (xvfb-run, xdotool), as a person
// does it: Alt+D and the item's letter, a path typed into Qt's own file dialog, the problem
// dialog answered with Esc, Enter and its button's letter, then Strg+Z. Each dialog must take
// the keys itself when it comes up; the import dialog opens again where the last file was
// chosen.
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include "EditorTestSupport.h"
#include "MainWindowFixture.h"
#include "ModalDriver.h"
#include "editor/BorvanFrm.h"
#include "editor/document/QuestionDocument.h"
#include "editor/widgets/ImportProblemsDialog.h"

using editortest::Mnemonic;
using editortest::RunXdotool;

namespace {

// What the user met in one import.
struct ImportSeen {
    bool menuOpened = false;      // Alt+D opened Datei
    QString folder;               // the file dialog's when it came up
    bool fileDialogKeys = false;  // it was active, the name line had the focus
    bool problemsShown = false;
    bool problemsKeys = false;  // the problem dialog was active
    bool keyLost = false;       // a dialog stayed open after its key
};

QStringList Questions(const QuestionDocument& document) {
    QStringList lines;
    for (const TQuestionRecord& r : document.file()->Records)
        lines << QString::fromStdString(r.Line1.str());
    return lines;
}

}  // namespace

class TestExchangeX : public QObject, public editortest::MainWindowFixture {
    Q_OBJECT

    // The keyboard to the window, as a window manager gives it when the window comes up or
    // one of its dialogs goes; xvfb has none.
    static void Focus(QWidget& window) {
        const QString id = QString::number(window.winId());
        RunXdotool({"windowraise", id});
        RunXdotool({"windowfocus", "--sync", id});
        QTRY_VERIFY(window.isActiveWindow());
    }

    // Alt+D, then the import item's letter; typed into the file dialog: name and Enter; to
    // the problem dialog, when it comes: key.
    static ImportSeen ImportByKeys(TBorvanFrm& w, const QString& name, const QString& key) {
        ImportSeen seen;
        WhenModal<QFileDialog>([&seen, name, key](QFileDialog& dialog) {
            seen.folder = dialog.directory().absolutePath();
            seen.fileDialogKeys = QTest::qWaitFor([&] { return dialog.isActiveWindow(); }, 5000) &&
                                  QApplication::focusWidget() ==
                                      dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            RunXdotool({"type", "--delay", "20", name});
            // From here on the problem dialog is waited for.
            WhenModal<ImportProblemsDialog>([&seen, key](ImportProblemsDialog& problems) {
                seen.problemsShown = true;
                seen.problemsKeys =
                    QTest::qWaitFor([&] { return problems.isActiveWindow(); }, 5000);
                RunXdotool({"key", key});
                if (!QTest::qWaitFor([&] { return !problems.isVisible(); }, 5000)) {
                    seen.keyLost = true;
                    problems.reject();
                }
            });
            RunXdotool({"key", "Return"});
            if (!QTest::qWaitFor([&] { return !dialog.isVisible(); }, 5000)) {
                seen.keyLost = true;
                dialog.reject();
            }
        });
        RunXdotool({"key", "alt+d"});
        seen.menuOpened = QTest::qWaitFor(
            [&] {
                return QApplication::activePopupWidget() ==
                       w.findChild<QWidget*>(QStringLiteral("Datei1"));
            },
            5000);
        // The item is taken at once only when no other item of the menu has its letter.
        const QChar letter =
            Mnemonic(w.findChild<QAction*>(QStringLiteral("Importieren1"))->text());
        RunXdotool({"key", QString(letter)});
        // The drivers are done (or gave up) once the dialogs have closed.
        if (!QTest::qWaitFor([] { return NoModalDriverLeft(); }, 20000))
            qWarning("a dialog driver is left");
        return seen;
    }

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server (run under xvfb-run with QT_QPA_PLATFORM=xcb)");
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           dir_.filePath(QStringLiteral("settings")));
    }
    void cleanup() { QTRY_VERIFY(NoModalDriverLeft()); }

    void importByKeysAndUndo() {
        QFile csv(Path(QStringLiteral("fehler.csv")));
        QVERIFY(csv.open(QIODevice::WriteOnly));
        csv.write(
            "Stufe;Frage 1;Antwort a;Antwort b;Richtige Antwort\r\n"
            "A;Gute Frage eins;ja;nein;a\r\n"
            "E;Falsche Stufe;ja;nein;a\r\n"
            "B;Gute Frage zwei;ja;nein;b\r\n");
        csv.close();
        TBorvanFrm w({Write(QStringLiteral("ziel.qfd"), editortest::Records(2))});
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        Focus(w);
        const QuestionDocument& doc = w.Document();
        const QStringList before = Questions(doc);
        QCOMPARE(before.size(), 2);
        QCOMPARE(Mnemonic(w.findChild<QAction*>(QStringLiteral("Importieren1"))->text()),
                 QChar('m'));

        // Esc and Enter take nothing (the safe button is the default), the button's letter
        // takes the good questions. The first time the whole path is typed; then the dialog
        // is in the file's folder already.
        const struct {
            const char* key;
            bool taken;
        } rounds[] = {{"Escape", false}, {"Return", false}, {"alt+n", true}};
        bool first = true;
        for (const auto& round : rounds) {
            const QString name = first ? csv.fileName() : QStringLiteral("fehler.csv");
            const ImportSeen seen = ImportByKeys(w, name, QString::fromLatin1(round.key));
            QVERIFY2(seen.menuOpened, round.key);
            QVERIFY2(seen.fileDialogKeys, round.key);
            if (!first) QCOMPARE(seen.folder, dir_.path());
            QVERIFY2(seen.problemsShown, round.key);
            QVERIFY2(seen.problemsKeys, round.key);
            QVERIFY2(!seen.keyLost, round.key);
            first = false;
            Focus(w);
            if (!round.taken) {
                QCOMPARE(Questions(doc), before);
                QCOMPARE(doc.undoStack()->count(), 0);
            }
        }
        const QStringList imported = before + QStringList{QStringLiteral("Gute Frage eins"),
                                                          QStringLiteral("Gute Frage zwei")};
        QCOMPARE(Questions(doc), imported);
        QCOMPARE(doc.current(), 2);

        // One step back, wherever the focus is.
        RunXdotool({"key", "ctrl+z"});
        QTRY_COMPARE(Questions(doc), before);
        QCOMPARE(doc.undoStack()->index(), 0);
    }
};

int main(int argc, char** argv) {
    // Qt's own file dialog, whatever the desktop offers: the test types into its name line.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication app(argc, argv);
    TestExchangeX test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_exchange_x.moc"
