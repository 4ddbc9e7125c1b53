// The open file as a document: its signals and invariants, and undo and redo of each kind
// of step, on real files in a temporary folder.
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <functional>

#include "EditorTestSupport.h"
#include "editor/document/QuestionDocument.h"
#include "editor/language/Names.h"
#include "questions/Mircls.h"

using editortest::Bytes;
using editortest::Records;
using editortest::RecordText;
using editortest::WriteQuestionFile;

namespace {

// Stores a record as the window does after the user changed it.
void Store(QuestionDocument& doc, const TQuestionRecord& record) {
    doc.setEditsPending(true);
    doc.storeRecord(record);
}

// What a step may change: the records, the header and the cursor.
struct Snapshot {
    std::vector<TQuestionRecord> records;
    std::string title, author, copyright;
    int current = 0;
    explicit Snapshot(const QuestionDocument& d)
        : records(d.file()->Records),
          title(d.file()->Title.str()),
          author(d.file()->AuthorInfo.str()),
          copyright(d.file()->CopyrightInfo.str()),
          current(d.current()) {}
    bool sameContent(const Snapshot& o) const {
        return records == o.records && title == o.title && author == o.author &&
               copyright == o.copyright;
    }
};

}  // namespace

class TestQuestionDocument : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString Write(const QString& name, int records) const {
        const QString path = dir_.filePath(name);
        WriteQuestionFile(path, Records(records));
        return path;
    }

private slots:
    void initTestCase() { QVERIFY(dir_.isValid()); }

    void fileLifeSignals();
    void failedLoadChangesNothing();
    void readAheadGivesTheFileAsItIsNow();
    void modifiedFollowsTheHistory();
    void pendingEditsCountUntilStored();
    void newFileStaysModifiedUntilSaved();
    void steps_data();
    void steps();
    void stepsAreDoneOnceWhenPushed();
    void deleteSaveUndoSaveGivesTheFileBack();
    void untouchedRecordKeepsItsBytes();
    void storeIsRequestedBeforeWritingAndUndo();
    void replaceRecordsIsOneStep();
};

void TestQuestionDocument::fileLifeSignals() {
    QuestionDocument doc;
    QSignalSpy open(&doc, &QuestionDocument::openChanged);
    QSignalSpy named(&doc, &QuestionDocument::fileNameChanged);
    QSignalSpy modified(&doc, &QuestionDocument::modifiedChanged);
    QSignalSpy shown(&doc, &QuestionDocument::recordChanged);
    QVERIFY(!doc.isOpen());
    QVERIFY(!doc.file());
    QCOMPARE(doc.fileName(), borvan::UntitledName);
    QVERIFY(doc.isUntitled());

    const QString path = Write("drei.qfd", 3);
    doc.load(path);
    QVERIFY(doc.isOpen());
    QCOMPARE(open.size(), 1);
    QCOMPARE(open.takeFirst().at(0).toBool(), true);
    QCOMPARE(named.takeFirst().at(0).toString(), path);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(doc.count(), 3);
    QCOMPARE(doc.current(), 0);
    QVERIFY(!doc.isModified());
    QVERIFY(!doc.readAsRaf());

    // A second file replaces the first: no new "open", a new name.
    const QString other = Write("zwei.dat", 2);
    doc.load(other);
    QVERIFY(open.isEmpty());
    QCOMPARE(named.takeFirst().at(0).toString(), other);
    QCOMPARE(doc.count(), 2);

    // New: one record, untitled and changed.
    doc.newFile(QStringLiteral("Titel"), QStringLiteral("Rotkäppchen"), QStringLiteral("(c)"));
    QCOMPARE(named.takeFirst().at(0).toString(), borvan::UntitledName);
    QVERIFY(doc.isUntitled());
    QCOMPARE(doc.count(), 1);
    QCOMPARE(doc.file()->AuthorInfo.str(), std::string("Rotk\x84ppchen"));
    QVERIFY(doc.isModified());
    QCOMPARE(modified.takeLast().at(0).toBool(), true);

    doc.close();
    QVERIFY(!doc.isOpen());
    QCOMPARE(open.takeFirst().at(0).toBool(), false);
    QVERIFY(!doc.isModified());
    QCOMPARE(modified.takeLast().at(0).toBool(), false);
    QCOMPARE(doc.undoStack()->count(), 0);
    // The name stays until the next file, like the caption.
    QCOMPARE(doc.fileName(), borvan::UntitledName);
}

// Whatever was read ahead, the load gives the file as it is when loaded, and a failure
// with the message a load of its own gives.
void TestQuestionDocument::readAheadGivesTheFileAsItIsNow() {
    QuestionDocument doc;
    const QString path = Write("voraus.qfd", 3);
    doc.readAhead(FileReadAhead(path));
    QCOMPARE(doc.load(path).announced, 3);
    QCOMPARE(doc.count(), 3);
    QVERIFY(!doc.isModified());

    // Written anew after it was read (the recovery question may come between).
    FileReadAhead ahead(path);
    QTRY_VERIFY(ahead.done());
    WriteQuestionFile(path, Records(5));
    doc.readAhead(std::move(ahead));
    doc.load(path);
    QCOMPARE(doc.count(), 5);

    // A load of another name drops it and reads that file.
    doc.readAhead(FileReadAhead(Write("drei.qfd", 3)));
    doc.load(Write("zwei.qfd", 2));
    QCOMPARE(doc.count(), 2);

    // A failure read ahead is the load's, with the same message; the open file stays.
    const QString missing = dir_.filePath("fehlt.qfd");
    std::string direct;
    try {
        QuestionDocument().load(missing);
    } catch (const std::exception& e) {
        direct = e.what();
    }
    QVERIFY(!direct.empty());
    doc.readAhead(FileReadAhead(missing));
    try {
        doc.load(missing);
        QFAIL("a file that is missing was loaded");
    } catch (const std::exception& e) {
        QCOMPARE(std::string(e.what()), direct);
    }
    QCOMPARE(doc.count(), 2);
    QCOMPARE(doc.fileName(), dir_.filePath("zwei.qfd"));

    // Missing when read ahead, there when loaded.
    ahead = FileReadAhead(missing);
    QTRY_VERIFY(ahead.done());
    WriteQuestionFile(missing, Records(4));
    doc.readAhead(std::move(ahead));
    doc.load(missing);
    QCOMPARE(doc.count(), 4);
}

void TestQuestionDocument::failedLoadChangesNothing() {
    QuestionDocument doc;
    const QString path = Write("gut.qfd", 3);
    doc.load(path);
    doc.next();
    Store(doc, [&] {
        TQuestionRecord r = doc.shownRecord();
        r.Comment = "vorher";
        return r;
    }());
    const TMireloFile* file = doc.file();
    QSignalSpy any(&doc, &QuestionDocument::recordChanged);
    QVERIFY_THROWS_EXCEPTION(std::exception, doc.load(dir_.filePath("fehlt.qfd")));
    QCOMPARE(doc.file(), file);
    QCOMPARE(doc.fileName(), path);
    QCOMPARE(doc.current(), 1);
    QVERIFY(doc.isModified());
    QCOMPARE(doc.undoStack()->count(), 1);
    QVERIFY(any.isEmpty());
}

void TestQuestionDocument::modifiedFollowsTheHistory() {
    QuestionDocument doc;
    const QString path = Write("fuenf.qfd", 5);
    doc.load(path);
    QSignalSpy modified(&doc, &QuestionDocument::modifiedChanged);
    auto edit = [&](const char* comment) {
        TQuestionRecord r = doc.shownRecord();
        r.Comment = comment;
        Store(doc, r);
    };

    edit("eins");
    QVERIFY(doc.isModified());
    doc.save();
    QVERIFY(!doc.isModified());
    edit("zwei");
    QVERIFY(doc.isModified());
    // Back to the saved state: no changes.
    doc.undo();
    QVERIFY(!doc.isModified());
    // Undo past the save: changed again, and redo back to it clears the flag.
    doc.undo();
    QVERIFY(doc.isModified());
    QCOMPARE(doc.shownRecord().Comment.str(), std::string());
    doc.redo();
    QVERIFY(!doc.isModified());
    QCOMPARE(doc.shownRecord().Comment.str(), std::string("eins"));
    doc.redo();
    QVERIFY(doc.isModified());
    QCOMPARE(modified.size(), 7);

    // Storing the record unchanged is no step and no change.
    const int steps = doc.undoStack()->count();
    doc.save();
    Store(doc, doc.shownRecord());
    QCOMPARE(doc.undoStack()->count(), steps);
    QVERIFY(!doc.isModified());

    // Loading starts a new history.
    doc.load(path);
    QCOMPARE(doc.undoStack()->count(), 0);
    QVERIFY(!doc.undoStack()->canUndo());
}

void TestQuestionDocument::pendingEditsCountUntilStored() {
    QuestionDocument doc;
    doc.load(Write("zwei.qfd", 2));
    doc.setEditsPending(true);
    QVERIFY(doc.isModified());
    // Edits that came to nothing: storing leaves no step and no change.
    doc.storeRecord(doc.shownRecord());
    QVERIFY(!doc.editsPending());
    QVERIFY(!doc.isModified());
    QCOMPARE(doc.undoStack()->count(), 0);

    doc.setModified(true);
    QVERIFY(doc.isModified());
    doc.setModified(false);
    QVERIFY(!doc.isModified());
    QVERIFY(doc.undoStack()->isClean());
}

void TestQuestionDocument::newFileStaysModifiedUntilSaved() {
    QuestionDocument doc;
    doc.newFile(QStringLiteral("T"), QStringLiteral("A"), QStringLiteral("C"));
    doc.appendRecord();
    doc.undo();
    // Never saved: no point of the history is the saved state.
    QVERIFY(doc.isModified());
    QVERIFY(!doc.undoStack()->canUndo());
    doc.saveAs(dir_.filePath("neu.qfd"));
    QVERIFY(!doc.isModified());
    QCOMPARE(doc.fileName(), dir_.filePath("neu.qfd"));
    doc.redo();
    QVERIFY(doc.isModified());
    doc.undo();
    QVERIFY(!doc.isModified());
}

void TestQuestionDocument::steps_data() {
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("start");      // the record shown before the step
    QTest::addColumn<int>("afterStep");  // shown after the step and after redo
    QTest::addColumn<int>("afterUndo");  // shown after undo
    QTest::addColumn<QString>("text");   // the step's name
    QTest::newRow("edit") << "edit" << 2 << 2 << 2 << "Datensatz 3 ändern";
    QTest::newRow("answer added") << "answer" << 1 << 1 << 1 << "Antwort hinzufügen";
    QTest::newRow("answers reordered") << "reorder" << 1 << 1 << 1 << "Antworten umordnen";
    QTest::newRow("add") << "add" << 1 << 5 << 1 << "Datensatz hinzufügen";
    QTest::newRow("delete") << "delete" << 1 << 3 << 1 << "Datensatz 2 löschen";
    QTest::newRow("delete the last") << "delete" << 4 << 3 << 4 << "Datensatz 5 löschen";
    QTest::newRow("header") << "header" << 3 << 3 << 3 << "Dateiinformationen ändern";
    QTest::newRow("replace") << "replace" << 0 << 0 << 1 << "Alle ersetzen";
}

// Each step is undone to the exact state before it and redone to the exact state after
// it; undo and redo show the record they change.
void TestQuestionDocument::steps() {
    QFETCH(QString, step);
    QFETCH(int, start);
    QFETCH(int, afterStep);
    QFETCH(int, afterUndo);
    QFETCH(QString, text);
    QuestionDocument doc;
    doc.load(Write("fuenf.qfd", 5));
    doc.moveTo(start);
    const Snapshot before(doc);

    if (step == "edit") {
        TQuestionRecord r = doc.shownRecord();
        r.Line2 = "neue Zeile";
        r.Level = 'C';
        Store(doc, r);
    } else if (step == "answer") {
        TQuestionRecord r = doc.shownRecord();
        r.AnswerC = "C";
        Store(doc, r);
    } else if (step == "reorder") {
        TQuestionRecord r = doc.shownRecord();
        std::swap(r.AnswerA, r.AnswerB);
        Store(doc, r);
    } else if (step == "add") {
        doc.appendRecord();
    } else if (step == "delete") {
        doc.deleteCurrentRecord();
    } else if (step == "header") {
        doc.setHeader(QStringLiteral("Neuer Titel"), QStringLiteral("Autorin"),
                      QStringLiteral("(c) 2026"));
    } else {
        std::vector<std::pair<int, TQuestionRecord>> changed;
        for (int i : {1, 3}) {
            TQuestionRecord r = doc.file()->Records[i];
            r.Line1 = "ersetzt";
            changed.emplace_back(i, r);
        }
        doc.replaceRecords({"SearchCommands", "Alle ersetzen"}, std::move(changed));
    }
    const Snapshot after(doc);
    QVERIFY(!after.sameContent(before));
    QCOMPARE(doc.current(), afterStep);
    QCOMPARE(doc.undoStack()->count(), 1);
    QCOMPARE(doc.undoStack()->undoText(), text);

    QSignalSpy shown(&doc, &QuestionDocument::recordChanged);
    doc.undo();
    QVERIFY(Snapshot(doc).sameContent(before));
    QCOMPARE(doc.current(), afterUndo);
    QCOMPARE(doc.shownRecord(), doc.file()->Records[afterUndo]);
    QCOMPARE(doc.undoStack()->redoText(), text);
    QVERIFY(!doc.isModified());
    if (step != "header") QVERIFY(!shown.isEmpty());

    doc.redo();
    QVERIFY(Snapshot(doc).sameContent(after));
    QCOMPARE(doc.current(), step == "replace" ? 1 : afterStep);
    QCOMPARE(doc.shownRecord(), doc.file()->Records[doc.current()]);
    QVERIFY(doc.isModified());
}

// Pushing a step does not do it a second time: an add adds one record.
void TestQuestionDocument::stepsAreDoneOnceWhenPushed() {
    QuestionDocument doc;
    doc.load(Write("zwei.qfd", 2));
    doc.appendRecord();
    doc.appendRecord();
    QCOMPARE(doc.count(), 4);
    // One record: delete removes nothing and is no step.
    QuestionDocument one;
    one.load(Write("eins.qfd", 1));
    one.deleteCurrentRecord();
    QCOMPARE(one.count(), 1);
    QCOMPARE(one.undoStack()->count(), 0);
    QVERIFY(!one.isModified());
}

void TestQuestionDocument::deleteSaveUndoSaveGivesTheFileBack() {
    const QString path = Write("zehn.qfd", 10);
    const QByteArray original = Bytes(path);
    QuestionDocument doc;
    doc.load(path);
    // A file the writer itself wrote, so that saving it unchanged is the same bytes.
    doc.save();
    QCOMPARE(Bytes(path), original);

    doc.moveTo(4);
    doc.deleteCurrentRecord();
    doc.save();
    QVERIFY(Bytes(path) != original);
    doc.undo();
    QVERIFY(doc.isModified());
    doc.save();
    QCOMPARE(Bytes(path), original);
}

// What comes back from the controls of a record the user did not touch (the level in upper
// case) is no change: no step, and the file keeps its bytes.
void TestQuestionDocument::untouchedRecordKeepsItsBytes() {
    const QString path = Write("klein.qfd", 2);  // levels written as "a"
    QuestionDocument doc;
    doc.load(path);
    doc.save();
    const QByteArray original = Bytes(path);
    QVERIFY(original.contains("x:a:001"));
    TQuestionRecord shown = doc.shownRecord();
    shown.Level = 'A';
    doc.storeRecord(shown);
    QCOMPARE(doc.shownRecord().Level, 'A');
    doc.next();
    QVERIFY(!doc.isModified());
    QCOMPARE(doc.undoStack()->count(), 0);
    doc.save();
    QCOMPARE(Bytes(path), original);
    // Touched, the record is stored as the controls give it.
    Store(doc, [&] {
        TQuestionRecord r = doc.shownRecord();
        r.Level = 'A';
        return r;
    }());
    QCOMPARE(doc.file()->Records[1].Level, 'A');
    QVERIFY(doc.isModified());
}

void TestQuestionDocument::storeIsRequestedBeforeWritingAndUndo() {
    QuestionDocument doc;
    doc.load(Write("drei.qfd", 3));
    // The window's edits on screen, stored when the document asks.
    int requests = 0;
    connect(&doc, &QuestionDocument::storeRequested, this, [&] {
        ++requests;
        TQuestionRecord r = doc.shownRecord();
        r.Comment = "auf dem Schirm";
        Store(doc, r);
    });
    doc.save();
    QCOMPARE(requests, 1);
    QCOMPARE(doc.file()->Records[0].Comment.str(), std::string("auf dem Schirm"));
    QCOMPARE(doc.undoStack()->count(), 1);
    // Undo stores first and then takes back the last step, here the edit stored just now.
    doc.undo();
    QCOMPARE(requests, 2);
    disconnect(&doc, &QuestionDocument::storeRequested, this, nullptr);
    QCOMPARE(doc.file()->Records[0].Comment.str(), std::string());
    // An export asks for the edits too, and changes neither name nor flag.
    Store(doc, [&] {
        TQuestionRecord r = doc.shownRecord();
        r.Comment = "x";
        return r;
    }());
    const QString name = doc.fileName();
    doc.exportTo(dir_.filePath("mir-export.raf"), SaveDosRafKind);
    QCOMPARE(doc.fileName(), name);
    QVERIFY(doc.isModified());
    QVERIFY(QFile::exists(dir_.filePath("mir-export.raf")));
}

void TestQuestionDocument::replaceRecordsIsOneStep() {
    QuestionDocument doc;
    doc.load(Write("fuenf.qfd", 5));
    doc.moveTo(3);
    QSignalSpy shown(&doc, &QuestionDocument::recordChanged);
    TQuestionRecord shownOne = doc.file()->Records[3];
    shownOne.Line1 = "neu";
    TQuestionRecord unchanged = doc.file()->Records[0];
    doc.replaceRecords({"SearchCommands", "Alle ersetzen"},
                       {{3, shownOne}, {0, unchanged}, {99, shownOne}});
    // Only the record that differs is a change; the shown one is shown again.
    QCOMPARE(doc.undoStack()->count(), 1);
    QCOMPARE(doc.shownRecord().Line1.str(), std::string("neu"));
    QCOMPARE(doc.current(), 3);
    QCOMPARE(shown.size(), 1);
    // Nothing that differs: no step.
    doc.replaceRecords({"SearchCommands", "Alle ersetzen"}, {{3, shownOne}});
    QCOMPARE(doc.undoStack()->count(), 1);
}

QTEST_GUILESS_MAIN(TestQuestionDocument)
#include "tst_questiondocument.moc"
