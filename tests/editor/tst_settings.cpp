// What the editor remembers between runs, the recent files, dropping a file on the window,
// Save As's extension and Enter in the answer edit. The settings are kept in a temporary
// folder of each test; a window made after another one closed is the next start.
#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "EditorTestSupport.h"
#include "MainWindowFixture.h"
#include "editor/BorvanFrm.h"
#include "editor/Settings.h"
#include "editor/commands/FileCommands.h"
#include "editor/commands/RecentFiles.h"
#include "editor/commands/SearchCommands.h"
#include "editor/document/QuestionDocument.h"
#include "editor/language/Language.h"
#include "editor/language/LanguageChoice.h"
#include "editor/widgets/QuestionList.h"
#include "editor/widgets/QuestionListModel.h"
#include "editor/widgets/SearchDialog.h"
#include "platform/FileDialogs.h"
#include "platform/testing/ScriptedDialogs.h"

using platform::ModalResult;
using platform::testing::FileAnswer;
using platform::testing::ScriptedDialogs;

class TestSettings : public QObject, public editortest::MainWindowFixture {
    Q_OBJECT

    QTemporaryDir settingsDir_;

    static QStringList RecentTexts(const TBorvanFrm& w) {
        QStringList texts;
        for (QAction* a : w.Recent().Items())
            if (a->isVisible()) texts << a->text();
        return texts;
    }
    // A short question file of its own in the test folder.
    QString File(const QString& name) const {
        return Write(name, {{'a', 'a', "Frage " + name.toStdString(), "", "", "", {"A", "B"}}});
    }
    // Closes the window as the user would; it asks nothing when nothing changed.
    static void Close(TBorvanFrm& w) { QVERIFY(w.close()); }

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        QVERIFY(settingsDir_.isValid());
    }
    // Every test begins with no settings, in a folder of its own.
    void init() {
        QSettings::setPath(
            QSettings::NativeFormat, QSettings::UserScope,
            settingsDir_.filePath(QString::fromLatin1(QTest::currentTestFunction())));
        QSettings().clear();
        UseLanguage(Language::German);
    }
    void cleanup() { UseLanguage(Language::German); }

    // A first start without settings looks as a window that never read any.
    void firstStartLooksAsBefore() {
        TBorvanFrm plain;
        TBorvanFrm restored;
        restored.RestoreSettings();
        QCOMPARE(restored.geometry(), plain.geometry());
        QCOMPARE(CurrentLanguage(), Language::German);
        QVERIFY(A(restored, "Deutsch1")->isChecked());
        QVERIFY(A(restored, "Symbolleiste1")->isChecked());
        QVERIFY(A(restored, "Statusleiste1")->isChecked());
        const SearchOptions options = restored.Search().Dialog().Options();
        QVERIFY(!options.matchCase && !options.wholeWord && !options.umlauts);
        QCOMPARE(options.scope, SearchScope::All);
        QVERIFY(RecentTexts(restored).isEmpty());
        QVERIFY(restored.Files().OpenDialog1.folder.isEmpty());
    }

    // Each setting chosen in one run is there at the next start.
    void settingsRestoredAtNextStart() {
        const QString path = File(QStringLiteral("gemerkt.qfd"));
        QPoint place;
        {
            ScriptedDialogs dialogs;
            TBorvanFrm w;
            ShowActive(w);
            A(w, "English1")->trigger();
            A(w, "Symbolleiste1")->trigger();  // hidden
            A(w, "Statusleiste1")->trigger();  // hidden
            dialogs.fileAnswers.push_back(FileAnswer{path});
            A(w, "ffnen1")->trigger();
            QCOMPARE(w.Document().fileName(), path);
            // Where the user puts the window, with the question list beside the form.
            place = w.pos() + QPoint(-37, 23);
            w.move(place);
            // A search with options of its own.
            w.Search().Dialog().SetText(QStringLiteral("Frage"));
            SearchOptions options;
            options.matchCase = true;
            options.umlauts = true;
            options.scope = SearchScope::Question;
            w.Search().Dialog().SetOptions(options);
            w.Search().FindNext(SearchDirection::Forward);
            Close(w);
        }
        TBorvanFrm next;
        next.RestoreSettings();
        QCOMPARE(CurrentLanguage(), Language::English);
        QVERIFY(A(next, "English1")->isChecked());
        QVERIFY(!A(next, "Symbolleiste1")->isChecked());
        QVERIFY(!A(next, "Statusleiste1")->isChecked());
        next.show();
        QTRY_COMPARE(next.pos(), place);
        const SearchOptions options = next.Search().Dialog().Options();
        QVERIFY(options.matchCase);
        QVERIFY(!options.wholeWord);
        QVERIFY(options.umlauts);
        QCOMPARE(options.scope, SearchScope::Question);
        QCOMPARE(next.Files().OpenDialog1.folder, dir_.path());
        QCOMPARE(next.Files().SaveDialog1.folder, dir_.path());
        QCOMPARE(next.Recent().Files(), QStringList{path});
        // The menu speaks the language it was restored in.
        QCOMPARE(A(next, "RecentFilesClear")->text(), QStringLiteral("C&lear List"));
    }

    // The question list as the user left it: its columns' widths, the splitter, the window's
    // size with the list, and the list hidden.
    void questionListRestored() {
        const QString path = File(QStringLiteral("liste.qfd"));
        QList<int> sizes;
        QList<int> widths;
        // Within the test screen, and other than the size the list first gets.
        const QSize windowSize(731, 547);
        {
            TBorvanFrm w;
            w.RestoreSettings();
            ShowActive(w);
            QVERIFY(w.Files().OpenFile(path));
            QVERIFY(w.List().isVisible());
            w.resize(windowSize);
            QCoreApplication::processEvents();
            auto* splitter = w.findChild<QSplitter*>(QStringLiteral("ListSplitter"));
            QVERIFY(splitter);
            splitter->setSizes({splitter->sizes().at(0) - 40, splitter->sizes().at(1) + 40});
            sizes = splitter->sizes();
            widths = w.List().columnWidths();
            widths[QuestionListModel::LevelColumn] += 31;
            widths[QuestionListModel::CommentColumn] += 57;
            w.List().setColumnWidths(widths);
            QCOMPARE(w.List().columnWidths().at(QuestionListModel::LevelColumn),
                     widths.at(QuestionListModel::LevelColumn));
            Close(w);
        }
        {
            TBorvanFrm next;
            next.RestoreSettings();
            ShowActive(next);
            QVERIFY(next.Files().OpenFile(path));
            QVERIFY(A(next, "Fragenliste1")->isChecked());
            QCOMPARE(next.size(), windowSize);
            QCOMPARE(next.findChild<QSplitter*>(QStringLiteral("ListSplitter"))->sizes(), sizes);
            for (int column :
                 {int(QuestionListModel::LevelColumn), int(QuestionListModel::CommentColumn)})
                QCOMPARE(next.List().columnWidths().at(column), widths.at(column));
            A(next, "Fragenliste1")->trigger();  // hidden
            Close(next);
        }
        TBorvanFrm last;
        last.RestoreSettings();
        QVERIFY(last.Files().OpenFile(path));
        QVERIFY(!A(last, "Fragenliste1")->isChecked());
        QVERIFY(!last.List().isVisible());
    }

    // A value set to what the settings hold already is not written again (every search sets
    // its options); another value is.
    void sameValueNotWrittenAgain() {
        Settings::SetFileDialogFolder(QStringLiteral("/ordner/eins"));
        const QString path = QSettings().fileName();
        const QDateTime old = QDateTime::fromSecsSinceEpoch(946684800);  // 1 January 2000
        const auto setOld = [&] {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
        };
        setOld();
        Settings::SetFileDialogFolder(QStringLiteral("/ordner/eins"));
        QCOMPARE(QFileInfo(path).lastModified(), old);
        Settings::SetFileDialogFolder(QStringLiteral("/ordner/zwei"));
        QVERIFY(QFileInfo(path).lastModified() != old);
        QCOMPARE(Settings::FileDialogFolder(), QStringLiteral("/ordner/zwei"));
    }

    // A settings folder that cannot be made is no error: the editor forgets.
    void unwritableSettingsAreNoError() {
        const QString blocker = settingsDir_.filePath(QStringLiteral("eine-datei"));
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           blocker + QStringLiteral("/darunter"));
        ScriptedDialogs dialogs;  // fails the test on any message
        const QString path = File(QStringLiteral("vergessen.qfd"));
        {
            TBorvanFrm w;
            w.RestoreSettings();
            A(w, "Statusleiste1")->trigger();
            QVERIFY(w.Files().OpenFile(path));
            QCOMPARE(RecentTexts(w).first(), QStringLiteral("&1 vergessen.qfd"));
            Close(w);
        }
        TBorvanFrm next;
        next.RestoreSettings();
        QVERIFY(A(next, "Statusleiste1")->isChecked());
        QVERIFY(next.Recent().Files().isEmpty());
        QCOMPARE(dialogs.requestCount(), 0u);
    }

    // The last four files, the latest first, numbered, with the full path in the hint; one
    // opened again moves to the top; the list is there at the next start.
    void recentFilesOrderAndLimit() {
        ScriptedDialogs dialogs;
        QStringList paths;
        {
            TBorvanFrm w;
            w.RestoreSettings();
            for (const char* name : {"a.qfd", "b.qfd", "c.qfd", "d.qfd", "e.qfd"}) {
                paths << File(QString::fromLatin1(name));
                QVERIFY(w.Files().OpenFile(paths.last()));
            }
            QCOMPARE(RecentTexts(w), (QStringList{"&1 e.qfd", "&2 d.qfd", "&3 c.qfd", "&4 b.qfd",
                                                  "Liste &leeren"}));
            QCOMPARE(A(w, "RecentFile1")->statusTip(), QStringLiteral("Öffnet ") + paths.at(4));
            // The items stand above Beenden, "Liste leeren" last.
            const QList<QAction*> items = W<QMenu>(w, "Datei1")->actions();
            const qsizetype exit = items.indexOf(A(w, "Beenden1"));
            QVERIFY(items.indexOf(A(w, "RecentFilesClear")) < exit);
            QVERIFY(items.indexOf(A(w, "RecentFile1")) < items.indexOf(A(w, "RecentFilesClear")));

            // Choosing the third opens c and puts it first.
            A(w, "RecentFile3")->trigger();
            QCOMPARE(w.Document().fileName(), paths.at(2));
            QCOMPARE(RecentTexts(w).mid(0, 4),
                     (QStringList{"&1 c.qfd", "&2 e.qfd", "&3 d.qfd", "&4 b.qfd"}));
            Close(w);
        }
        TBorvanFrm next;
        next.RestoreSettings();
        QCOMPARE(next.Recent().Files(),
                 (QStringList{paths.at(2), paths.at(4), paths.at(3), paths.at(1)}));
        A(next, "RecentFilesClear")->trigger();
        QVERIFY(RecentTexts(next).isEmpty());
        TBorvanFrm third;
        third.RestoreSettings();
        QVERIFY(third.Recent().Files().isEmpty());
        QCOMPARE(dialogs.requestCount(), 0u);
    }

    // A file that is gone is taken off the list with a message; the open file stays.
    void recentFileMissing() {
        ScriptedDialogs dialogs;
        TBorvanFrm w;
        const QString gone = File(QStringLiteral("weg.qfd"));
        const QString kept = File(QStringLiteral("da.qfd"));
        QVERIFY(w.Files().OpenFile(gone));
        QVERIFY(w.Files().OpenFile(kept));
        QVERIFY(QFile::remove(gone));
        dialogs.answers.push_back(ModalResult::OK);
        A(w, "RecentFile2")->trigger();
        QCOMPARE(dialogs.messages.size(), 1u);
        QCOMPARE(dialogs.messages[0].text,
                 QStringLiteral("Die Datei \"%1\" ist nicht mehr vorhanden.\rSie wurde aus der "
                                "Liste entfernt.")
                     .arg(gone));
        QCOMPARE(w.Document().fileName(), kept);
        QCOMPARE(w.Recent().Files(), QStringList{kept});
        QCOMPARE(RecentTexts(w), (QStringList{"&1 da.qfd", "Liste &leeren"}));
    }

    // Choosing a recent file asks about unsaved changes first, as Open does.
    void recentFileAsksAboutChanges() {
        ScriptedDialogs dialogs;
        TBorvanFrm w;
        const QString first = File(QStringLiteral("eins.qfd"));
        const QString second = File(QStringLiteral("zwei.qfd"));
        QVERIFY(w.Files().OpenFile(first));
        QVERIFY(w.Files().OpenFile(second));
        Edit(w, "CommentEdit")->setFocus();
        QTest::keyClicks(Edit(w, "CommentEdit"), QStringLiteral("neu"));
        QVERIFY(w.Document().isModified() || A(w, "bernehmen1")->isEnabled());
        dialogs.answers.push_back(ModalResult::Cancel);
        A(w, "RecentFile2")->trigger();
        QCOMPARE(dialogs.messages.size(), 1u);
        QCOMPARE(w.Document().fileName(), second);
    }

    // A dropped file, or its file:// address, is opened after the question about unsaved
    // changes; Abbrechen keeps the open file.
    void dropOpensFile_data() {
        QTest::addColumn<bool>("asUri");
        QTest::addColumn<ModalResult>("answer");
        QTest::newRow("file, changes given up") << false << ModalResult::No;
        QTest::newRow("file:// address, changes given up") << true << ModalResult::No;
        QTest::newRow("file, cancelled") << false << ModalResult::Cancel;
        QTest::newRow("file:// address, cancelled") << true << ModalResult::Cancel;
    }
    void dropOpensFile() {
        QFETCH(bool, asUri);
        QFETCH(ModalResult, answer);
        ScriptedDialogs dialogs;
        TBorvanFrm w;
        ShowActive(w);
        const QString open = File(QStringLiteral("offen.qfd"));
        const QString dropped = File(QStringLiteral("gezogen mit Leerzeichen.qfd"));
        QVERIFY(w.Files().OpenFile(open));
        TypeInto(w);
        QVERIFY(w.Document().isModified());

        QMimeData data;
        if (asUri)
            data.setData(QStringLiteral("text/uri-list"),
                         QUrl::fromLocalFile(dropped).toEncoded() + "\r\n");
        else
            data.setUrls({QUrl::fromLocalFile(dropped)});
        const QPoint at = w.rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&w, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        dialogs.answers.push_back(answer);
        QApplication::sendEvent(&w, &drop);
        QVERIFY(drop.isAccepted());
        QTRY_COMPARE(dialogs.messages.size(), 1u);
        QVERIFY2(dialogs.messages[0].text.contains(QStringLiteral("offen.qfd\" wurde geändert")),
                 qPrintable(dialogs.messages[0].text));
        QCOMPARE(w.Document().fileName(), answer == ModalResult::No ? dropped : open);
    }

    // What is no local file is not taken.
    void dropOfOtherThingsRefused() {
        TBorvanFrm w;
        QMimeData data;
        data.setUrls({QUrl(QStringLiteral("https://example.org/fragen.qfd"))});
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        enter.setAccepted(false);
        QApplication::sendEvent(&w, &enter);
        QVERIFY(!enter.isAccepted());
    }

    // Save As gives the dialog ".qfd" for a name typed without one, and the file saved as
    // "bank" can be opened again.
    void saveAsAddsExtension() {
        ScriptedDialogs dialogs;
        TBorvanFrm w;
        QVERIFY(w.Files().OpenFile(File(QStringLiteral("quelle.qfd"))));
        TypeInto(w);
        // The dialog as the command sets it up, with "bank" typed.
        dialogs.fileAnswers.push_back(std::nullopt);
        A(w, "Speichernunter1")->trigger();
        QCOMPARE(dialogs.fileDialogs.size(), 1u);
        QFileDialog dialog;
        platform::SetUpFileDialog(dialog, dialogs.fileDialogs[0].state, true);
        dialog.selectFile(Path(QStringLiteral("bank")));
        const QString chosen =
            platform::TakeFileDialogChoice(dialog, dialogs.fileDialogs[0].state.filter).fileName;
        QCOMPARE(chosen, Path(QStringLiteral("bank.qfd")));

        dialogs.fileAnswers.push_back(FileAnswer{chosen});
        A(w, "Speichernunter1")->trigger();
        QVERIFY(QFileInfo(chosen).isFile());
        TBorvanFrm other;
        QVERIFY(other.Files().OpenFile(chosen));
        QCOMPARE(dialogs.messages.size(), 0u);
    }

    // Importieren, Exportieren als and Als PDF exportieren open where their last file came from
    // or went, also at the next start; before that the exports propose the open file's name
    // in its folder, else each opens in the folder the file dialogs share; a folder that is
    // gone gives way to the next. Öffnen's folder stays its own.
    void ownDialogFolders_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("extension");  // of the name proposed; none: no name
        QTest::newRow("Importieren") << "Importieren1"
                                     << "";
        QTest::newRow("Exportieren als") << "Exportierenals1"
                                         << "csv";
        QTest::newRow("Als PDF exportieren") << "PdfExportieren1"
                                             << "pdf";
    }
    void ownDialogFolders() {
        QFETCH(QString, item);
        QFETCH(QString, extension);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QDir folders(root.path());
        for (const char* name : {"geteilt", "dateien", "ziel"}) QVERIFY(folders.mkdir(name));
        const QString shared = folders.filePath(QStringLiteral("geteilt"));
        const QString files = folders.filePath(QStringLiteral("dateien"));
        const QString target = folders.filePath(QStringLiteral("ziel"));
        Settings::SetFileDialogFolder(shared);
        const bool exports = !extension.isEmpty();
        const auto open = [&](TBorvanFrm& w, const char* name) {
            const QString path = files + QLatin1Char('/') + QString::fromLatin1(name);
            editortest::WriteQuestionFile(path, {{'a', 'a', "Frage", "", "", "", {"A", "B"}}});
            return w.Files().LoadFile(path);
        };
        // The folder and name the dialog is asked with, when the item is used and the dialog
        // answered with chosen (none: cancelled).
        const auto proposal = [&](TBorvanFrm& w, const QString& chosen = {}) {
            ScriptedDialogs dialogs;
            if (item == QLatin1String("PdfExportieren1"))  // the print options first
                dialogs.modalScripts.push_back([](QDialog&) { return int(QDialog::Accepted); });
            if (chosen.isEmpty())
                dialogs.fileAnswers.push_back(std::nullopt);
            else
                dialogs.fileAnswers.push_back(FileAnswer{chosen});
            A(w, item.toLatin1().constData())->trigger();
            if (dialogs.fileDialogs.empty()) return QStringLiteral("no dialog");
            const platform::FileDialogState& state = dialogs.fileDialogs[0].state;
            return state.folder + QStringLiteral(" | ") + state.fileName;
        };
        // In folder, with the open file's base name for an export.
        const auto expected = [&](const QString& folder, const char* base) {
            return folder + QStringLiteral(" | ") +
                   (exports ? folder + QLatin1Char('/') + QString::fromLatin1(base) +
                                  QLatin1Char('.') + extension
                            : QString());
        };

        // First use: the open file's folder for an export, the shared folder for an import.
        const QString chosen = target + QStringLiteral("/neu.") + (exports ? extension : "csv");
        if (!exports) {
            QFile csv(chosen);
            QVERIFY(csv.open(QIODevice::WriteOnly));
            csv.write("Stufe;Frage 1;Antwort a;Antwort b;Richtige Antwort\r\nA;Neu;ja;nein;a\r\n");
        }
        {
            TBorvanFrm w;
            QVERIFY(open(w, "quiz.v2.qfd"));
            QCOMPARE(proposal(w, chosen), expected(exports ? files : shared, "quiz.v2"));
            QVERIFY(QFileInfo(chosen).isFile());
            // Within the run too, as Öffnen's folder is.
            QCOMPARE(proposal(w), expected(target, "quiz.v2"));
        }
        QCOMPARE(Settings::FileDialogFolder(), shared);

        // The next start, another file open: the folder the last file was chosen in.
        TBorvanFrm next;
        next.RestoreSettings();
        QCOMPARE(next.Files().OpenDialog1.folder, shared);
        QVERIFY(open(next, "anders.qfd"));
        QCOMPARE(proposal(next), expected(target, "anders"));

        // That folder gone, then the open file's too.
        QVERIFY(QDir(target).removeRecursively());
        QCOMPARE(proposal(next), expected(exports ? files : shared, "anders"));
        QVERIFY(QDir(files).removeRecursively());
        QCOMPARE(proposal(next), expected(shared, "anders"));
    }

    // Enter in the answer edit adds the answer while the add button is enabled.
    void enterAddsAnswer() {
        TBorvanFrm w;
        ShowActive(w);
        QVERIFY(w.Files().OpenFile(File(QStringLiteral("antworten.qfd"))));
        QLineEdit* edit = Edit(w, "AnswerEdit");
        auto* add = W<QPushButton>(w, "AddAnswerButton");
        edit->setFocus();
        // Empty: the button is disabled and Enter adds nothing.
        QVERIFY(!add->isEnabled());
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(Answers(w)->count(), 2);
        QTest::keyClicks(edit, QStringLiteral("Neue Antwort"));
        QVERIFY(add->isEnabled());
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(Answers(w)->count(), 3);
        QCOMPARE(Answers(w)->item(2)->text(), QStringLiteral("Neue Antwort"));
        QVERIFY(edit->text().isEmpty());
        QTest::keyClicks(edit, QStringLiteral("Noch eine"));
        QTest::keyClick(edit, Qt::Key_Enter);  // the number pad's
        QCOMPARE(Answers(w)->count(), 4);
    }

    // Strg+Q quits as Alt+X does.
    void ctrlQQuits() {
        TBorvanFrm w;
        QVERIFY(A(w, "Beenden1")->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Q)));
        QVERIFY(A(w, "Beenden1")->shortcuts().contains(QKeySequence(Qt::ALT | Qt::Key_X)));
        ShowActive(w);
        QTest::keyClick(&w, Qt::Key_Q, Qt::ControlModifier);
        QTRY_VERIFY(!w.isVisible());
    }

private:
    // A change in the comment of the open file, stored.
    static void TypeInto(TBorvanFrm& w) {
        QLineEdit* comment = Edit(w, "CommentEdit");
        comment->setFocus();
        QTest::keyClicks(comment, QStringLiteral("x"));
        A(w, "bernehmen1")->trigger();
    }
};

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
