// Recovery copies in the main window: written with the edits on screen and without
// disturbing them, removed when the changes are saved or given up, offered when the file
// is opened again, and a damaged one reported and kept. Dialogs are scripted; the state
// folder is a temporary one.
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include "EditorTestSupport.h"
#include "MainWindowFixture.h"
#include "editor/commands/RecoveryCommands.h"
#include "platform/testing/ScriptedDialogs.h"
#include "questions/Formats.h"
#include "questions/Recovery.h"

using editortest::Bytes;
using editortest::RecordText;
using platform::ModalResult;
using platform::testing::ScriptedDialogs;

namespace {

std::string Encoded(const QString& name) {
    return QFile::encodeName(name).toStdString();
}

std::vector<RecordText> TwoRecords() {
    RecordText a;
    a.line1 = "Wie hoch ist der Turm?";
    a.answers = {"10 m", "20 m"};
    RecordText b;
    b.line1 = "Wie tief ist der See?";
    b.answers = {"5 m", "50 m"};
    return {a, b};
}

}  // namespace

class TestRecovery : public QObject, public editortest::MainWindowFixture {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> state_;

    QString CopyOf(const QString& path) const { return RecoveryCommands::CopyPathOf(path); }

private slots:
    void init() {
        state_ = std::make_unique<QTemporaryDir>();
        qputenv("XDG_STATE_HOME", QFile::encodeName(state_->path()));
    }

    void folderIsTheStateFolder() {
        QCOMPARE(RecoveryCommands::Folder(), state_->path() + QStringLiteral("/borvan"));
    }

    // The copy holds the edit on screen; the form, the history and the modified state stay
    // as they were; the copy goes when the changes are saved or given up.
    void writtenWithEditsAndRemoved_data() {
        QTest::addColumn<QString>("end");
        QTest::newRow("save") << "save";
        QTest::newRow("close without saving") << "close";
        QTest::newRow("exit without saving") << "exit";
        QTest::newRow("undo to the saved state") << "undo";
    }
    void writtenWithEditsAndRemoved() {
        QFETCH(QString, end);
        const QString path = Write(QStringLiteral("turm.qfd"), TwoRecords());
        TBorvanFrm w;
        ShowActive(w);
        QVERIFY(w.Files().LoadFile(path));
        // One stored step, then an edit on screen that is not stored.
        Edit(w, "Question2")->setText(QStringLiteral("Zeile zwei"));
        w.Records().Step(3);
        w.Records().Step(2);
        QLineEdit* edit = Edit(w, "Question1");
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("Neue Frage"));
        const int steps = w.Document().undoStack()->count();
        QVERIFY(w.Document().editsPending());

        w.Recovery().WriteNow();
        const QString copyPath = CopyOf(path);
        QCOMPARE(w.Recovery().Written(), copyPath);
        QVERIFY(copyPath.startsWith(state_->path() + QStringLiteral("/borvan/")));
        const RecoveryCopy copy = ReadRecoveryCopy(Encoded(copyPath));
        QCOMPARE(QString::fromStdString(copy.filePath), QFileInfo(path).absoluteFilePath());
        TMireloFile recovered;
        ParseQuestionText(recovered, copy.questionText);
        QCOMPARE(recovered.Count(), 2);
        QCOMPARE(std::string(recovered.Records[0].Line1.view()), std::string("Neue Frage"));
        QCOMPARE(std::string(recovered.Records[0].Line2.view()), std::string("Zeile zwei"));
        // Nothing disturbed: the edit is still on screen only, the focus where it was.
        QCOMPARE(edit->text(), QStringLiteral("Neue Frage"));
        QVERIFY(edit->hasFocus());
        QVERIFY(w.Document().editsPending());
        QCOMPARE(w.Document().undoStack()->count(), steps);
        QCOMPARE(std::string(Record(w, 0).Line1.view()), std::string("Wie hoch ist der Turm?"));

        ScriptedDialogs dialogs;
        if (end == QStringLiteral("save")) {
            QVERIFY(w.Files().Save());
        } else if (end == QStringLiteral("close")) {
            dialogs.answers.push_back(ModalResult::No);
            w.Files().Close();
        } else if (end == QStringLiteral("exit")) {
            dialogs.answers.push_back(ModalResult::No);
            QVERIFY(w.close());
        } else {
            edit->setText(QStringLiteral("Wie hoch ist der Turm?"));
            w.Records().Undo();
            QVERIFY(!w.Document().isModified());
        }
        QVERIFY(!QFile::exists(copyPath));
        QVERIFY(w.Recovery().Written().isEmpty());
    }

    // Without unsaved changes nothing is written.
    void nothingWithoutChanges() {
        const QString path = Write(QStringLiteral("turm.qfd"), TwoRecords());
        TBorvanFrm w;
        QVERIFY(w.Files().LoadFile(path));
        w.Recovery().WriteNow();
        QVERIFY(!QFile::exists(CopyOf(path)));
    }

    // A copy left behind: Ja loads it under the file's name, modified, and a save writes it
    // byte for byte; Nein opens the file as saved and keeps the copy; Verwerfen removes it.
    void offeredOnOpen_data() {
        QTest::addColumn<ModalResult>("answer");
        QTest::newRow("Ja") << ModalResult::Yes;
        QTest::newRow("Nein") << ModalResult::No;
        QTest::newRow("Verwerfen") << ModalResult::Discard;
    }
    void offeredOnOpen() {
        QFETCH(ModalResult, answer);
        const QString path = Write(QStringLiteral("turm.qfd"), TwoRecords());
        const QByteArray saved = Bytes(path);
        auto changed = TwoRecords();
        changed[1].line1 = "Wie breit ist der Fluss?";
        const QString other = Write(QStringLiteral("other.qfd"), changed);
        const QByteArray recoveredText = Bytes(other);
        const QString copyPath = CopyOf(path);
        WriteRecoveryCopy(Encoded(copyPath), Encoded(path), recoveredText.toStdString(),
                          1'700'000'000);

        TBorvanFrm w;
        ScriptedDialogs dialogs;
        dialogs.answers.push_back(answer);
        QVERIFY(w.Files().LoadFile(path));
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QCOMPARE(dialogs.messages[0].caption, QStringLiteral("Wiederherstellung"));
        QVERIFY2(dialogs.messages[0].text.startsWith(
                     QStringLiteral("Für „turm.qfd“ gibt es ungesicherte Änderungen vom ")),
                 qPrintable(dialogs.messages[0].text));
        QVERIFY(dialogs.messages[0].text.endsWith(QStringLiteral(". Wiederherstellen?")));
        QCOMPARE(dialogs.messages[0].buttons,
                 platform::mbYes | platform::mbNo | platform::mbDiscard);
        QCOMPARE(w.Document().fileName(), path);

        if (answer == ModalResult::Yes) {
            QVERIFY(w.Document().isModified());
            QCOMPARE(std::string(Record(w, 1).Line1.view()),
                     std::string("Wie breit ist der Fluss?"));
            QVERIFY(w.Files().Save());
            QCOMPARE(Bytes(path), recoveredText);
            QVERIFY(!QFile::exists(copyPath));
        } else {
            QVERIFY(!w.Document().isModified());
            QCOMPARE(std::string(Record(w, 1).Line1.view()), std::string("Wie tief ist der See?"));
            QCOMPARE(Bytes(path), saved);
            QCOMPARE(QFile::exists(copyPath), answer == ModalResult::No);
        }
    }

    // A damaged copy is reported, kept, and the file opens as saved.
    void damagedCopyReportedAndKept() {
        const QString path = Write(QStringLiteral("turm.qfd"), TwoRecords());
        const QString copyPath = CopyOf(path);
        WriteRecoveryCopy(Encoded(copyPath), Encoded(path), Bytes(path).toStdString(),
                          1'700'000'000);
        QByteArray bytes = Bytes(copyPath);
        bytes[bytes.size() / 2] = bytes[bytes.size() / 2] ^ 0x20;
        {
            QFile f(copyPath);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        TBorvanFrm w;
        ScriptedDialogs dialogs;
        dialogs.answers.push_back(ModalResult::OK);
        QVERIFY(w.Files().LoadFile(path));
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QVERIFY2(dialogs.messages[0].text.contains(QStringLiteral("beschädigt")),
                 qPrintable(dialogs.messages[0].text));
        QVERIFY(!w.Document().isModified());
        QCOMPARE(Bytes(copyPath), bytes);
    }

    // An unnamed file's copy is written under this process's tag and goes with the file.
    void unnamedFileCopy() {
        TBorvanFrm w;
        w.Document().newFile(QStringLiteral("Neu"), QString(), QString());
        w.Recovery().WriteNow();
        const QString copyPath = w.Recovery().Written();
        QVERIFY(!copyPath.isEmpty());
        const RecoveryCopy copy = ReadRecoveryCopy(Encoded(copyPath));
        QVERIFY(copy.filePath.empty());
        QVERIFY(!copy.writerEnded);
        ScriptedDialogs dialogs;
        dialogs.answers.push_back(ModalResult::No);
        w.Files().Close();
        QVERIFY(!QFile::exists(copyPath));
    }
};

QTEST_MAIN(TestRecovery)
#include "tst_recovery.moc"
