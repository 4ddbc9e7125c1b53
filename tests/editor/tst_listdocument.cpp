// The document's commands on many records: each one undo step with its name, undo and redo
// giving back the file byte for byte, and a list model told of every change (these and the
// single-record steps) showing the file as it is after each, without starting over.
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <functional>

#include "EditorTestSupport.h"
#include "editor/document/QuestionDocument.h"
#include "editor/commands/ListCommands.h"
#include "editor/widgets/QuestionListModel.h"
#include "questions/Errors.h"

using editortest::Bytes;
using editortest::RecordText;
using editortest::WriteQuestionFile;

namespace {

// Records whose first lines sort differently from their order, with levels and right
// answers spread out.
std::vector<RecordText> Mixed(int n) {
    // Each record's fields cycle at different periods, so order, level and right answer never line
    // up: for example i=0 gives level 'd', right 'b', first line "Frage z", comment "Nr 1", and
    // i=1 gives "Frage s", since 'z' minus 7 is 's'.
    std::vector<RecordText> records;
    for (int i = 0; i < n; ++i) {
        RecordText r;
        r.level = "dBaC"[i % 4];
        r.right = "bxarf"[i % 5];
        // The step of 7 modulo 26 scatters the letters, so sorting by question gives a different
        // order from file order. The modulo keeps each letter within 'a' to 'z'.
        r.line1 = "Frage " + std::string(1, static_cast<char>('z' - (i * 7) % 26));
        // The comment holds the record's original position, so the Frage column shows where a
        // record started out after any move or sort.
        r.comment = "Nr " + std::to_string(i + 1);
        r.answers = {"eins", "zwei", "drei"};
        records.push_back(r);
    }
    return records;
}

// The list as the model shows it: the Nr. and Frage columns, row by row.
QStringList Shown(const QuestionListModel& model) {
    // Each row reads "number comment", for example "1 Nr 1", so one comparison checks both the
    // numbering and the record order.
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row)
        rows << model.index(row, QuestionListModel::NumberColumn).data().toString() + " " +
                    model.index(row, QuestionListModel::CommentColumn).data().toString();
    return rows;
}

// Builds from the file the rows that Shown should give: a number counted from 1 and the record's
// comment. Equality therefore means the model matches the file's current state row for row.
QStringList Expected(const TMireloFile& file) {
    QStringList rows;
    for (std::size_t i = 0; i < file.Records.size(); ++i)
        rows << QString::number(i + 1) + " " +
                    QString::fromStdString(file.Records[i].Comment.str());
    return rows;
}

}  // namespace

class TestListDocument : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Both live for the whole test case; initTestCase ties the model to the document once, and
    // every later load and command reaches the model through that link rather than a new one.
    QuestionDocument doc_;
    QuestionListModel model_;
    QString path_;

    // Saves a copy to a second path and then saves back under the current name. Reading the copy
    // gives the document's bytes while later saves and fileName still point at the test file.
    QByteArray Saved() {
        const QString copy = dir_.filePath(QStringLiteral("gespeichert.qfd"));
        const QString name = doc_.fileName();
        doc_.saveAs(copy);
        doc_.saveAs(name);  // the name stays the test file's
        return Bytes(copy);
    }

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        FollowDocument(doc_, model_);
    }
    // Each test function starts from a fresh 12-record file on disk. The model must already match
    // it, so any later mismatch comes from the command being tested and not from loading.
    void init() {
        path_ = dir_.filePath(QStringLiteral("liste.qfd"));
        WriteQuestionFile(path_, Mixed(12));
        doc_.load(path_);
        QCOMPARE(Shown(model_), Expected(*doc_.file()));
    }

    void commands_data();
    void commands();
    void duplicateKeepsTheLimit();
    void deletingEveryRecordKeepsOne();
    void singleRecordStepsAreAnnounced();
};

void TestListDocument::commands_data() {
    // Each row holds a command run on the document, the undo step's text it must leave, and the
    // record count after it runs.
    QTest::addColumn<std::function<void(QuestionDocument&)>>("command");
    QTest::addColumn<QString>("stepName");
    QTest::addColumn<int>("count");
    using Rows = std::vector<std::int32_t>;
    const auto row = [](std::function<void(QuestionDocument&)> f, const char* name, int count) {
        return std::make_tuple(f, QString::fromUtf8(name), count);
    };
    const auto add = [&](const char* tag, auto t) {
        QTest::newRow(tag) << std::get<0>(t) << std::get<1>(t) << std::get<2>(t);
    };
    // Deleting four of twelve leaves 8. The rows are given out of order, so the command must not
    // depend on sorted input.
    add("delete scattered", row(
                                [](QuestionDocument& d) {
                                    d.deleteRecords(Rows{9, 1, 2, 5});
                                },
                                "4 Fragen löschen", 8));
    // Deleting a single record uses the singular step name, and the count drops from 12 to 11.
    add("delete one",
        row([](QuestionDocument& d) { d.deleteRecords(Rows{11}); }, "Eine Frage löschen", 11));
    // Three copies take the count from 12 to 15, and unsorted rows are accepted here too.
    add("duplicate", row(
                         [](QuestionDocument& d) {
                             d.duplicateRecords(Rows{0, 4, 3});
                         },
                         "3 Fragen duplizieren", 15));
    add("up", row(
                  [](QuestionDocument& d) {
                      d.moveRecordsUp(Rows{0, 3, 4, 8});
                  },
                  "4 Fragen nach oben verschieben", 12));
    add("down", row(
                    [](QuestionDocument& d) {
                        d.moveRecordsDown(Rows{2, 11});
                    },
                    "2 Fragen nach unten verschieben", 12));
    // Moves three scattered rows to sit before row 1. The count stays 12.
    add("drag", row(
                    [](QuestionDocument& d) {
                        d.moveRecordsBefore(Rows{7, 2, 9}, 1);
                    },
                    "3 Fragen verschieben", 12));
    // A target of 12, one past the last row, moves record 0 to the end.
    add("drag to end", row([](QuestionDocument& d) { d.moveRecordsBefore(Rows{0}, 12); },
                           "Eine Frage verschieben", 12));
    add("level", row(
                     [](QuestionDocument& d) {
                         // Row 6, which the commands test shows before running each command, is in
                         // this set, so its record changes.
                         d.setLevels(Rows{0, 1, 2, 3, 6}, 'C');
                     },
                     "Stufe von 5 Fragen setzen", 12));
    add("sort by level", row([](QuestionDocument& d) { d.sortRecords(SortKey::Level); },
                             "Datei nach Stufe sortieren", 12));
    add("sort by question", row([](QuestionDocument& d) { d.sortRecords(SortKey::Question); },
                                "Datei nach Frage sortieren", 12));
    add("sort by right answer",
        row([](QuestionDocument& d) { d.sortRecords(SortKey::RightAnswer); },
            "Datei nach richtiger Antwort sortieren", 12));
}

// Runs each command on the loaded file and checks it leaves one named undo step and a model
// matching the file. Undo must restore the saved bytes exactly, and redo must restore the changed
// bytes exactly.
void TestListDocument::commands() {
    QFETCH(std::function<void(QuestionDocument&)>, command);
    QFETCH(QString, stepName);
    QFETCH(int, count);
    // The command stores the shown record first.
    doc_.moveTo(6);
    QSignalSpy stores(&doc_, &QuestionDocument::storeRequested);
    // Every change must reach the model as row-level signals. A reset would pass the row
    // comparisons but is counted and must stay at zero.
    QSignalSpy resets(&model_, &QAbstractItemModel::modelReset);
    const QByteArray original = Bytes(path_);
    const TQuestionRecord shown = doc_.shownRecord();

    command(doc_);
    QCOMPARE(stores.count(), 1);
    QCOMPARE(doc_.count(), count);
    QCOMPARE(doc_.undoStack()->count(), 1);
    QCOMPARE(doc_.undoStack()->undoText(), stepName);
    QVERIFY(doc_.isModified());
    QCOMPARE(Shown(model_), Expected(*doc_.file()));
    // The shown record is the file's record at the current row.
    QVERIFY(doc_.shownRecord() == doc_.file()->Records[static_cast<std::size_t>(doc_.current())]);
    // Moves and sorts keep the record shown at row 6, wherever that row ends up. Setting levels
    // changes row 6 itself, and deletes or duplicates change the count, so those commands are left
    // out.
    if (count == 12 && !stepName.startsWith(QLatin1String("Stufe")))
        QVERIFY(doc_.shownRecord() == shown);  // moved with its row
    const QByteArray after = Saved();
    QVERIFY(after != original);

    // Undo, redo and undo again, with bytes compared each time, show the step can be repeated
    // without drifting from the saved file.
    doc_.undo();
    QCOMPARE(Shown(model_), Expected(*doc_.file()));
    QCOMPARE(Saved(), original);
    doc_.redo();
    QCOMPARE(Shown(model_), Expected(*doc_.file()));
    QCOMPARE(Saved(), after);
    doc_.undo();
    QCOMPARE(Saved(), original);
    QCOMPARE(resets.count(), 0);
}

void TestListDocument::duplicateKeepsTheLimit() {
    // Starts two below MaxRecords, so three copies would pass the limit by one while two copies
    // reach it exactly.
    std::vector<RecordText> many = Mixed(MaxRecords - 2);
    WriteQuestionFile(path_, many);
    doc_.load(path_);
    const std::vector<std::int32_t> three = {0, 1, 2};
    // The rejected command must leave everything as it was: the count, the model's rows and the
    // undo stack, which stays empty.
    QVERIFY_THROWS_EXCEPTION(ELimitError, doc_.duplicateRecords(three));
    QCOMPARE(doc_.count(), MaxRecords - 2);
    QCOMPARE(doc_.undoStack()->count(), 0);
    QCOMPARE(model_.rowCount(), MaxRecords - 2);
    const std::vector<std::int32_t> two = {5, 6};
    // The returned rows are where the copies land, directly after the last selected row 6, at 7
    // and 8.
    QCOMPARE(doc_.duplicateRecords(two), (std::vector<std::int32_t>{7, 8}));
    QCOMPARE(doc_.count(), MaxRecords);
    QCOMPARE(model_.rowCount(), MaxRecords);
}

void TestListDocument::deletingEveryRecordKeepsOne() {
    std::vector<std::int32_t> all;
    for (std::int32_t i = 0; i < 12; ++i) all.push_back(i);
    // Asking for all 12 rows removes only 11, and the step name counts the records actually
    // removed.
    doc_.deleteRecords(all);
    QCOMPARE(doc_.count(), 1);
    QCOMPARE(doc_.undoStack()->undoText(), QStringLiteral("11 Fragen löschen"));
    QCOMPARE(Shown(model_), Expected(*doc_.file()));
    doc_.undo();
    QCOMPARE(doc_.count(), 12);
    QCOMPARE(Shown(model_), Expected(*doc_.file()));
    // With one record left nothing can go: no step.
    WriteQuestionFile(path_, Mixed(1));
    doc_.load(path_);
    doc_.deleteRecords({0});
    QCOMPARE(doc_.undoStack()->count(), 0);
}

// Store, append, delete and replace each go through their own document calls; after each one, and
// after every undo and redo of all four, the model must match the file without a reset.
void TestListDocument::singleRecordStepsAreAnnounced() {
    QSignalSpy resets(&model_, &QAbstractItemModel::modelReset);
    doc_.moveTo(3);
    TQuestionRecord r = doc_.shownRecord();
    r.Comment = "geaendert";
    // Edits are marked pending before the changed record is stored, and the stored comment must
    // then appear in row 3's Frage cell.
    doc_.setEditsPending(true);
    doc_.storeRecord(r);
    QCOMPARE(model_.index(3, QuestionListModel::CommentColumn).data().toString(),
             QStringLiteral("geaendert"));
    doc_.appendRecord();
    QCOMPARE(Shown(model_), Expected(*doc_.file()));
    doc_.moveTo(2);
    doc_.deleteCurrentRecord();
    QCOMPARE(Shown(model_), Expected(*doc_.file()));
    TQuestionRecord replaced = doc_.file()->Records[5];
    replaced.Comment = "ersetzt";
    // Replaces record 5 with a copy whose comment differs. The pair is the step's text, and the
    // list gives row and new record.
    doc_.replaceRecords({"QuestionDocument", "Ersetzen"}, {{5, replaced}});
    QCOMPARE(Shown(model_), Expected(*doc_.file()));
    // The four changes above are undone one at a time and then redone, with the model compared
    // after each step.
    for (int i = 0; i < 4; ++i) {
        doc_.undo();
        QCOMPARE(Shown(model_), Expected(*doc_.file()));
    }
    for (int i = 0; i < 4; ++i) {
        doc_.redo();
        QCOMPARE(Shown(model_), Expected(*doc_.file()));
    }
    QCOMPARE(resets.count(), 0);
}

QTEST_MAIN(TestListDocument)
#include "tst_listdocument.moc"
