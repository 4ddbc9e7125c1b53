// The open file changed elsewhere: noticed by the file system's watch and when the window
// looks again, loaded again or kept as the user says, a save over someone else's change
// asked first (two editors on one file), and a deleted file said so and written anew.
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>

#include "EditorTestSupport.h"
#include "MainWindowFixture.h"
#include "editor/commands/DiskChanges.h"
#include "platform/testing/ScriptedDialogs.h"

using editortest::Bytes;
using editortest::RecordText;
using platform::ModalResult;
using platform::testing::ScriptedDialogs;

namespace {

std::vector<RecordText> Records(const std::string& first) {
    RecordText a;
    a.line1 = first;
    a.answers = {"10 m", "20 m"};
    return {a};
}

const QString Changed =
    QStringLiteral("Die Datei „turm.qfd“ wurde außerhalb von Borvan geändert. Neu laden?");
const QString ChangedLosing = Changed + QStringLiteral(
                                            " Ihre ungesicherten Änderungen gehen dabei "
                                            "verloren.");

}  // namespace

class TestDiskChanges : public QObject, public editortest::MainWindowFixture {
    Q_OBJECT

    static std::string Line1(const TBorvanFrm& w) { return std::string(Record(w, 0).Line1.view()); }

private slots:
    // Noticed by the watch; Ja loads the other version, Nein keeps this one (also the edits
    // on screen) and asks no more about the same change.
    void changedElsewhere_data() {
        QTest::addColumn<bool>("unsaved");
        QTest::addColumn<ModalResult>("answer");
        QTest::newRow("saved, Ja") << false << ModalResult::Yes;
        QTest::newRow("saved, Nein") << false << ModalResult::No;
        QTest::newRow("unsaved edits, Ja") << true << ModalResult::Yes;
        QTest::newRow("unsaved edits, Nein") << true << ModalResult::No;
    }
    void changedElsewhere() {
        QFETCH(bool, unsaved);
        QFETCH(ModalResult, answer);
        const QString path = Write(QStringLiteral("turm.qfd"), Records("Wie hoch?"));
        TBorvanFrm w;
        QVERIFY(w.Files().LoadFile(path));
        if (unsaved) Edit(w, "Question1")->setText(QStringLiteral("Meine Frage"));
        QCOMPARE(w.Document().isModified(), unsaved);

        ScriptedDialogs dialogs;
        dialogs.answers.push_back(answer);
        Write(QStringLiteral("turm.qfd"), Records("Wie hoch ist der Turm wirklich?"));
        QTRY_COMPARE(dialogs.messages.size(), std::size_t(1));
        QCOMPARE(dialogs.messages[0].caption, QStringLiteral("Datei geändert"));
        QCOMPARE(dialogs.messages[0].text, unsaved ? ChangedLosing : Changed);
        if (answer == ModalResult::Yes) {
            QCOMPARE(Line1(w), std::string("Wie hoch ist der Turm wirklich?"));
            QVERIFY(!w.Document().isModified());
        } else {
            QCOMPARE(Line1(w), std::string("Wie hoch?"));
            QCOMPARE(w.Document().isModified(), unsaved);
            if (unsaved) QCOMPARE(Edit(w, "Question1")->text(), QStringLiteral("Meine Frage"));
        }
        // The window gets the focus back: the same change is not asked about again.
        w.Disk().Check();
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
    }

    // Two editors on one file, each saving a change: the second save asks, Nein keeps the
    // first one's file, Ja writes over it.
    void secondSaveAsks_data() {
        QTest::addColumn<ModalResult>("answer");
        QTest::newRow("Nein") << ModalResult::No;
        QTest::newRow("Ja") << ModalResult::Yes;
    }
    void secondSaveAsks() {
        QFETCH(ModalResult, answer);
        const QString path = Write(QStringLiteral("turm.qfd"), Records("Wie hoch?"));
        TBorvanFrm first;
        TBorvanFrm second;
        QVERIFY(first.Files().LoadFile(path));
        QVERIFY(second.Files().LoadFile(path));
        Edit(first, "Question1")->setText(QStringLiteral("Erste"));
        QVERIFY(first.Files().Save());
        const QByteArray firstSaved = Bytes(path);

        ScriptedDialogs dialogs;
        dialogs.answers.push_back(answer);
        Edit(second, "Question1")->setText(QStringLiteral("Zweite"));
        QCOMPARE(second.Files().Save(), answer == ModalResult::Yes);
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QCOMPARE(dialogs.messages[0].text,
                 QStringLiteral("Die Datei „turm.qfd“ wurde seit dem Laden außerhalb geändert. "
                                "Trotzdem speichern?"));
        if (answer == ModalResult::Yes) {
            QVERIFY(Bytes(path).contains("Zweite"));
            QVERIFY(!second.Document().isModified());
        } else {
            QCOMPARE(Bytes(path), firstSaved);
            QVERIFY(second.Document().isModified());
        }
    }

    // A change that keeps the file's size and time (two saves within one step of the file
    // system's clock) is told by the content; a look at a file that did not change asks
    // nothing.
    void sameSizeAndTimeToldByContent() {
        const QString path = Write(QStringLiteral("turm.qfd"), Records("Wie hoch? A"));
        TBorvanFrm w;
        QVERIFY(w.Files().LoadFile(path));
        ScriptedDialogs dialogs;
        w.Disk().Check();
        QCOMPARE(dialogs.messages.size(), std::size_t(0));

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        const QDateTime time = file.fileTime(QFileDevice::FileModificationTime);
        QByteArray bytes = file.readAll();
        const qsizetype at = bytes.indexOf("Wie hoch? A");
        QVERIFY(at >= 0);
        bytes[at + 10] = 'B';
        QVERIFY(file.seek(0));
        QCOMPARE(file.write(bytes), bytes.size());
        file.close();
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
        file.close();
        QCOMPARE(QFileInfo(path).lastModified(), time);

        dialogs.answers.push_back(ModalResult::Yes);
        w.Disk().Check();
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QCOMPARE(dialogs.messages[0].text, Changed);
        QCOMPARE(Line1(w), std::string("Wie hoch? B"));
    }

    // A file deleted under the editor is said so; saving writes it anew without a question.
    void deletedFile() {
        const QString path = Write(QStringLiteral("turm.qfd"), Records("Wie hoch?"));
        TBorvanFrm w;
        QVERIFY(w.Files().LoadFile(path));
        Edit(w, "Question1")->setText(QStringLiteral("Noch da"));
        ScriptedDialogs dialogs;
        dialogs.answers.push_back(ModalResult::OK);
        QVERIFY(QFile::remove(path));
        w.Disk().Check();
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QCOMPARE(dialogs.messages[0].text,
                 QStringLiteral("Die Datei „turm.qfd“ wurde gelöscht oder verschoben. Beim "
                                "Speichern wird sie neu angelegt."));
        QVERIFY(w.Files().Save());
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QVERIFY(Bytes(path).contains("Noch da"));
    }
};

QTEST_MAIN(TestDiskChanges)
#include "tst_diskchanges.moc"
