// The question list on its own: its rows against a file changed by the core's operations and
// announced row by row, the filter line, sorting the view, following the form, copying and
// where dropped rows go. No window and no document: the test changes the file and tells the
// model as the document does.
#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <random>

#include "editor/widgets/QuestionList.h"
#include "editor/widgets/QuestionListModel.h"
#include "questions/Codepage.h"
#include "questions/Operations.h"

namespace {

struct Fields {
    char level = 'A';
    char right = 'a';
    const char* line1 = "";
    const char* line2 = "";
    const char* comment = "";
    std::vector<const char*> answers = {"eins", "zwei"};
};

// A record from UTF-8 texts.
TQuestionRecord Record(const Fields& f) {
    TQuestionRecord r;
    r.Level = f.level;
    r.RightAnswer = f.right;
    r.Line1 = Utf8ToCp437(f.line1);
    r.Line2 = Utf8ToCp437(f.line2);
    r.Comment = Utf8ToCp437(f.comment);
    ShortString<34>* answers[] = {&r.AnswerA, &r.AnswerB, &r.AnswerC, &r.AnswerD, &r.AnswerE};
    for (std::size_t i = 0; i < f.answers.size(); ++i) *answers[i] = Utf8ToCp437(f.answers[i]);
    return r;
}

// Records told apart by their first line "Frage n".
void FillNumbered(TMireloFile& file, int count) {
    file.Records.clear();
    for (int i = 0; i < count; ++i) {
        TQuestionRecord r = Record({.level = "ABCD"[i % 4]});
        r.Line1 = "Frage " + std::to_string(i + 1);
        r.Comment = "Kommentar " + std::to_string(i + 1);
        file.Records.push_back(r);
    }
    file.Current = 0;
    file.GetRecord(0);
}

// The Frage column top to bottom, as a model shows it.
QStringList Questions(const QAbstractItemModel& model) {
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.index(row, QuestionListModel::QuestionColumn).data().toString();
    return texts;
}

// The file's first lines in order.
QStringList FileQuestions(const TMireloFile& file) {
    QStringList texts;
    for (const TQuestionRecord& r : file.Records) texts << QString::fromStdString(r.Line1.str());
    return texts;
}

int Row(const QModelIndex& i) {
    return i.row();
}

}  // namespace

class TestQuestionList : public QObject {
    Q_OBJECT

private slots:
    void columnTexts();
    void changesAreAnnouncedRowByRow();
    void manyRunsComeAsOneNewList();
    void problemsFollowOtherRecords();
    void problemsFoundAsRowsAreShown();
    void cellsElideAsTheFontDoes();
    void filterFoldsAndNarrows();
    void viewSortsWithoutTouchingTheFile();
    void listAndFormFollowEachOther();
    void filterFieldKeys();
    void copiesTabSeparatedRows();
    void dropDestinationInSortedView();
};

void TestQuestionList::columnTexts() {
    TMireloFile file;
    file.Records = {
        Record({.level = 'b',
                .right = 'b',
                .line1 = "  Wo fließt",
                .line2 = "der Rhein?  ",
                .comment = "Erdkunde",
                .answers = {"Köln", "Bonn", "Mainz"}}),
        Record({.level = 'D', .right = 'x', .line1 = "Wer verliert?", .answers = {"a", "b"}}),
        Record({.level = 'Q', .right = 'b', .line1 = "", .answers = {"nur eine"}}),
        Record({.level = 'A', .right = 'r', .line1 = "Wer verliert?", .answers = {"a", "b"}}),
    };
    QuestionListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setFile(&file);
    QCOMPARE(model.rowCount(), 4);
    const auto cell = [&model](int row, int column) {
        return model.index(row, column).data().toString();
    };
    QCOMPARE(cell(0, QuestionListModel::NumberColumn), QStringLiteral("1"));
    QCOMPARE(cell(0, QuestionListModel::LevelColumn), QStringLiteral("B"));
    QCOMPARE(cell(0, QuestionListModel::QuestionColumn), QStringLiteral("Wo fließt der Rhein?"));
    QCOMPARE(cell(0, QuestionListModel::RightAnswerColumn), QStringLiteral("(b)"));
    QCOMPARE(cell(0, QuestionListModel::AnswersColumn), QStringLiteral("3"));
    QCOMPARE(cell(0, QuestionListModel::CommentColumn), QStringLiteral("Erdkunde"));
    QCOMPARE(cell(0, QuestionListModel::ProblemsColumn), QString());
    QCOMPARE(cell(1, QuestionListModel::RightAnswerColumn), QStringLiteral("Schwarzer Peter"));
    QCOMPARE(cell(3, QuestionListModel::RightAnswerColumn), QStringLiteral("Alles richtig"));
    // The third breaks several rules, the fourth repeats the second.
    QCOMPARE(cell(2, QuestionListModel::ProblemsColumn),
             QStringLiteral("Frage leer, < 2 Antworten, (b) leer, Stufe \"Q\""));
    QCOMPARE(cell(2, QuestionListModel::LevelColumn), QStringLiteral("\"Q\""));
    QCOMPARE(cell(3, QuestionListModel::ProblemsColumn), QStringLiteral("wie Nr. 2"));
    QVERIFY(model.index(3, QuestionListModel::ProblemsColumn)
                .data(Qt::ToolTipRole)
                .toString()
                .contains(QLatin1String("2")));
    QCOMPARE(model.headerData(QuestionListModel::RightAnswerColumn, Qt::Horizontal).toString(),
             QStringLiteral("Richtige Antwort"));
}

void TestQuestionList::changesAreAnnouncedRowByRow() {
    TMireloFile file;
    FillNumbered(file, 10);
    QuestionListModel model;
    QuestionListProxy proxy(&model);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester proxyTester(&proxy,
                                         QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setFile(&file);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy moved(&model, &QAbstractItemModel::rowsMoved);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // Handles on records: they must stay on the same record through every change.
    QPersistentModelIndex fifth(model.index(4, 0)), ninth(model.index(8, 0));

    const std::vector<std::int32_t> some = {1, 2, 6};
    const RecordRows copies = Duplicate(file, some);
    model.recordsInserted(copies.rows);
    QCOMPARE(inserted.count(), 1);  // the copies stand together after row 7
    QCOMPARE(Questions(model), FileQuestions(file));
    QCOMPARE(Questions(proxy), FileQuestions(file));
    QCOMPARE(Row(fifth), 4);
    QCOMPARE(Row(ninth), 11);

    const std::vector<std::int32_t> scattered = {0, 2, 3, 9};
    const RecordRows deleted = DeleteRecords(file, scattered);
    model.recordsRemoved(deleted.rows);
    QCOMPARE(removed.count(), 3);  // three runs: 0, 2-3, 9
    QCOMPARE(Questions(model), FileQuestions(file));
    QCOMPARE(Row(fifth), 1);
    QCOMPARE(model.index(Row(ninth), 0)
                 .siblingAtColumn(QuestionListModel::QuestionColumn)
                 .data()
                 .toString(),
             QStringLiteral("Frage 9"));

    const Reordering down = MoveDown(file, std::vector<std::int32_t>{1});
    model.recordsMoved(down);
    QCOMPARE(moved.count(), 1);
    QCOMPARE(Questions(model), FileQuestions(file));
    QCOMPARE(Row(fifth), 2);
    // Record numbers follow the new order.
    QCOMPARE(model.index(2, QuestionListModel::NumberColumn).data().toInt(), 3);

    // A sort is one new order of all rows; the handles go with their records.
    const Reordering sorted = SortFile(file, SortKey::Level);
    model.recordsMoved(sorted);
    QCOMPARE(Questions(model), FileQuestions(file));
    QCOMPARE(model.index(Row(fifth), QuestionListModel::QuestionColumn).data().toString(),
             QStringLiteral("Frage 5"));

    LevelChange levels = SetLevels(file, std::vector<std::int32_t>{0, 1}, 'D');
    changed.clear();
    model.recordsChanged(levels.rows);
    QVERIFY(!changed.isEmpty());
    QCOMPARE(model.index(0, QuestionListModel::LevelColumn).data().toString(), QStringLiteral("D"));

    // Undoing in reverse gives the first file back, still announced row by row.
    ExchangeLevels(file, levels);
    model.recordsChanged(levels.rows);
    ApplyReordering(file, Inverse(sorted));
    model.recordsMoved(Inverse(sorted));
    ApplyReordering(file, Inverse(down));
    model.recordsMoved(Inverse(down));
    InsertRecords(file, deleted);
    model.recordsInserted(deleted.rows);
    QCOMPARE(Questions(model), FileQuestions(file));
    QCOMPARE(Row(fifth), 4);
    QCOMPARE(resets.count(), 0);
}

void TestQuestionList::manyRunsComeAsOneNewList() {
    TMireloFile file;
    FillNumbered(file, 400);
    QuestionListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setFile(&file);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    std::vector<std::int32_t> everyOther;
    for (int row = 0; row < 400; row += 2) everyOther.push_back(row);
    const RecordRows deleted = DeleteRecords(file, everyOther);
    model.recordsRemoved(deleted.rows);
    QCOMPARE(removed.count(), 0);
    QCOMPARE(resets.count(), 1);
    QCOMPARE(model.rowCount(), 200);
    QCOMPARE(Questions(model), FileQuestions(file));
    InsertRecords(file, deleted);
    model.recordsInserted(deleted.rows);
    QCOMPARE(resets.count(), 2);
    QCOMPARE(Questions(model), FileQuestions(file));
}

void TestQuestionList::problemsFollowOtherRecords() {
    // Deleting the first of two equal questions changes the other's problems, though that
    // record itself did not change; the filter "only with problems" must see it.
    TMireloFile file;
    FillNumbered(file, 5);
    file.Records[4].Line1 = file.Records[1].Line1.view();
    QuestionListModel model;
    QuestionListProxy proxy(&model);
    model.setFile(&file);
    ListFilter onlyProblems;
    onlyProblems.onlyWithProblems = true;
    proxy.setFilter(onlyProblems);
    QCOMPARE(proxy.rowCount(), 1);
    QCOMPARE(proxy.index(0, QuestionListModel::ProblemsColumn).data().toString(),
             QStringLiteral("wie Nr. 2"));

    const RecordRows deleted = DeleteRecords(file, std::vector<std::int32_t>{1});
    model.recordsRemoved(deleted.rows);
    QCOMPARE(proxy.rowCount(), 0);
    InsertRecords(file, deleted);
    model.recordsInserted(deleted.rows);
    QCOMPARE(proxy.rowCount(), 1);

    // An edit that makes a question equal to another shows up on the later one.
    file.Records[3].Line1 = file.Records[0].Line1.view();
    model.recordsChanged({3});
    QCOMPARE(proxy.rowCount(), 2);
    QCOMPARE(proxy.index(0, QuestionListModel::ProblemsColumn).data().toString(),
             QStringLiteral("wie Nr. 1"));
}

void TestQuestionList::problemsFoundAsRowsAreShown() {
    // A file just set has its problems found only as far as rows are shown; rows asked for
    // later, out of order, read as if all had been found, and a change after a partial look
    // tells of the rows not looked at too.
    TMireloFile file;
    FillNumbered(file, 6);
    file.Records[3].Line1 = file.Records[1].Line1.view();
    file.Records[5].Line1 = file.Records[1].Line1.view();
    file.Records[4].AnswerB = "";
    QuestionListModel model;
    model.setFile(&file);
    const auto problems = [&model](int row) {
        return model.index(row, QuestionListModel::ProblemsColumn).data().toString();
    };
    QCOMPARE(problems(0), QString());
    QCOMPARE(problems(5), QStringLiteral("wie Nr. 2"));
    QCOMPARE(problems(3), QStringLiteral("wie Nr. 2"));
    QCOMPARE(problems(4), QStringLiteral("< 2 Antworten"));
    QVERIFY(model.hasProblems(3));
    QVERIFY(!model.hasProblems(2));

    model.setFile(&file);
    QCOMPARE(problems(1), QString());  // rows 0 and 1 found, the rest not yet
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    file.Records[1].Line1 = "Eine andere Frage";
    model.recordsChanged({1});
    QSet<int> told;
    for (const QList<QVariant>& signal : changed) {
        const auto from = signal[0].value<QModelIndex>(), to = signal[1].value<QModelIndex>();
        if (from.column() <= QuestionListModel::ProblemsColumn &&
            to.column() >= QuestionListModel::ProblemsColumn)
            for (int row = from.row(); row <= to.row(); ++row) told.insert(row);
    }
    QVERIFY(told.contains(3));
    QVERIFY(told.contains(5));
    QCOMPARE(problems(3), QString());
    QCOMPARE(problems(5), QStringLiteral("wie Nr. 4"));
}

void TestQuestionList::cellsElideAsTheFontDoes() {
    // The list's short way of eliding gives what the font's own does with the whole text:
    // texts of wide and narrow letters, umlauts, characters beyond Latin-1 and a tab, at
    // widths from none to more than any text needs, in two fonts.
    std::mt19937 random(11);
    const QString letters = QStringLiteral("WMiIl.1 aeoäöüßÄÖÜ?-mnwABCDxyz€„“\t");
    QFont bold = QGuiApplication::font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 5);
    for (const QFont& font : {QGuiApplication::font(), bold}) {
        const QFontMetrics metrics(font);
        RightElider elide;
        for (int n = 0; n < 300; ++n) {
            QString text;
            const int length = static_cast<int>(random() % 160);
            for (int i = 0; i < length; ++i) {
                // Mostly plain letters; now and then one the short way cannot measure.
                const int pick = static_cast<int>(
                    random() % (random() % 8 == 0 ? letters.size() : letters.size() - 4));
                text += letters[pick];
            }
            // Around the text's own width, where it just fits or just not, and anywhere.
            std::vector<int> widths = {static_cast<int>(random() % 700)};
            const int own = metrics.horizontalAdvance(text);
            for (int d = -6; d <= 6; ++d) widths.push_back(std::max(0, own + d));
            for (const int width : widths)
                QCOMPARE(elide(text, font, width), metrics.elidedText(text, Qt::ElideRight, width));
        }
    }
}

void TestQuestionList::filterFoldsAndNarrows() {
    TMireloFile file;
    file.Records = {
        Record({.level = 'A', .line1 = "Wie heißt die Straße?", .answers = {"x", "y"}}),
        Record({.level = 'b', .line1 = "Wo liegt Köln?", .comment = "Dom", .answers = {"x", "y"}}),
        Record({.level = 'C', .line1 = "Welcher Fluss?", .answers = {"Rhein", "Main"}}),
        Record({.level = 'D', .line1 = "Und Koeln?", .answers = {"x"}}),
    };
    QuestionList list;
    list.model()->setFile(&file);
    auto* edit = list.filterEdit();
    QCOMPARE(edit->placeholderText(), QStringLiteral("Filter (Strg+L)"));
    QCOMPARE(list.countText(), QStringLiteral("4 von 4 Fragen"));

    struct Case {
        const char* text;
        QStringList levelsOff;
        bool problems;
        QStringList shown;  // first lines
    };
    const Case cases[] = {
        {"STRASSE", {}, false, {"Wie heißt die Straße?"}},
        {"köln", {}, false, {"Wo liegt Köln?", "Und Koeln?"}},
        {"koeln", {}, false, {"Wo liegt Köln?", "Und Koeln?"}},
        {"rhein", {}, false, {"Welcher Fluss?"}},  // an answer
        {"dom", {}, false, {"Wo liegt Köln?"}},    // the comment
        {"", {"A", "C"}, false, {"Wo liegt Köln?", "Und Koeln?"}},
        {"koeln", {"B"}, false, {"Und Koeln?"}},
        {"", {}, true, {"Und Koeln?"}},
        {"nirgends", {}, false, {}},
    };
    for (const Case& c : cases) {
        for (const char* level : {"A", "B", "C", "D"})
            list.findChild<QCheckBox*>(QStringLiteral("ListLevel") + QLatin1String(level))
                ->setChecked(!c.levelsOff.contains(QLatin1String(level)));
        list.findChild<QCheckBox*>(QStringLiteral("ListProblemsOnly"))->setChecked(c.problems);
        edit->clear();
        edit->insert(QString::fromUtf8(c.text));
        QCOMPARE(Questions(*list.proxy()), c.shown);
        QCOMPARE(list.findChild<QLabel*>(QStringLiteral("ListCount"))->text(),
                 QStringLiteral("%1 von 4 Fragen").arg(c.shown.size()));
    }
}

void TestQuestionList::viewSortsWithoutTouchingTheFile() {
    TMireloFile file;
    file.Records = {
        Record({.level = 'C', .line1 = "zebra"}),  Record({.level = 'a', .line1 = "Ähre"}),
        Record({.level = 'B', .line1 = "Apfel"}),  Record({.level = 'A', .line1 = "aepfel"}),
        Record({.level = 'C', .line1 = "Banane"}),
    };
    const std::vector<TQuestionRecord> before = file.Records;
    QuestionList list;
    list.model()->setFile(&file);
    QTableView* table = list.table();
    table->sortByColumn(QuestionListModel::QuestionColumn, Qt::AscendingOrder);
    // Folded as the search folds: "Ähre" as "aehre", before "aepfel" (unfolded it would come
    // last).
    QCOMPARE(Questions(*list.proxy()), (QStringList{"Ähre", "aepfel", "Apfel", "Banane", "zebra"}));
    table->sortByColumn(QuestionListModel::LevelColumn, Qt::AscendingOrder);
    QCOMPARE(Questions(*list.proxy()), (QStringList{"Ähre", "aepfel", "Apfel", "zebra", "Banane"}));
    table->sortByColumn(QuestionListModel::QuestionColumn, Qt::DescendingOrder);
    QCOMPARE(Questions(*list.proxy()).first(), QStringLiteral("zebra"));
    QVERIFY(file.Records == before);

    // Rows chosen in a sorted view name their records.
    table->sortByColumn(QuestionListModel::QuestionColumn, Qt::AscendingOrder);
    table->selectRow(0);
    QCOMPARE(list.selectedRecords(), std::vector<std::int32_t>{1});
}

void TestQuestionList::listAndFormFollowEachOther() {
    TMireloFile file;
    FillNumbered(file, 20);
    QuestionList list;
    list.resize(600, 300);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    list.model()->setFile(&file);
    QSignalSpy chosen(&list, &QuestionList::recordChosen);

    // The form moved: the list follows and asks for nothing.
    list.showRecord(12);
    QCOMPARE(list.selectedRecords(), std::vector<std::int32_t>{12});
    QVERIFY(chosen.isEmpty());

    // Keys in the list choose records; the form's answer keeps a selection made with Shift.
    list.table()->setFocus();
    QTest::keyClick(list.table(), Qt::Key_Down);
    QCOMPARE(chosen.takeLast().at(0).value<std::int32_t>(), 13);
    list.showRecord(13);
    QTest::keyClick(list.table(), Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(list.table(), Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(chosen.takeLast().at(0).value<std::int32_t>(), 15);
    list.showRecord(15);
    QCOMPARE(list.selectedRecords(), (std::vector<std::int32_t>{13, 14, 15}));

    // A click chooses too.
    const QModelIndex third = list.proxy()->index(2, QuestionListModel::QuestionColumn);
    list.table()->scrollTo(third);
    QTest::mouseClick(list.table()->viewport(), Qt::LeftButton, {},
                      list.table()->visualRect(third).center());
    QCOMPARE(chosen.takeLast().at(0).value<std::int32_t>(), 2);

    // Rows that change under the list choose nothing.
    chosen.clear();
    const RecordRows deleted = DeleteRecords(file, std::vector<std::int32_t>{2});
    list.model()->recordsRemoved(deleted.rows);
    const Reordering sorted = SortFile(file, SortKey::Question);
    list.model()->recordsMoved(sorted);
    QVERIFY(chosen.isEmpty());

    // A record the filter hides leaves the list as it is.
    QTest::keyClicks(list.filterEdit(), QStringLiteral("Frage 7"));
    list.showRecord(0);
    QCOMPARE(list.proxy()->rowCount(), 1);
    QVERIFY(chosen.isEmpty());
}

void TestQuestionList::filterFieldKeys() {
    TMireloFile file;
    FillNumbered(file, 30);
    QuestionList list;
    list.resize(600, 300);
    list.show();
    QVERIFY(QTest::qWaitForWindowActive(&list));
    list.model()->setFile(&file);
    QSignalSpy chosen(&list, &QuestionList::recordChosen);
    QSignalSpy deleting(&list, &QuestionList::deleteRequested);

    list.focusFilter();
    QTest::keyClicks(list.filterEdit(), QStringLiteral("frage 2"));
    QCOMPARE(list.proxy()->rowCount(), 11);  // 2, 20-29
    QTest::keyClick(list.filterEdit(), Qt::Key_Return);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.takeFirst().at(0).value<std::int32_t>(), 1);

    QTest::keyClick(list.filterEdit(), Qt::Key_Escape);
    QVERIFY(list.filterEdit()->text().isEmpty());
    QCOMPARE(list.proxy()->rowCount(), 30);
    // Down goes into the list on the row it is on; the selection is that row.
    QTest::keyClick(list.filterEdit(), Qt::Key_Down);
    QVERIFY(list.table()->hasFocus());
    QCOMPARE(list.selectedRecords(), std::vector<std::int32_t>{1});
    QTest::keyClick(list.table(), Qt::Key_Delete);
    QCOMPARE(deleting.count(), 1);
}

void TestQuestionList::copiesTabSeparatedRows() {
    TMireloFile file;
    file.Records = {
        Record({.level = 'B',
                .right = 'c',
                .line1 = "Wo fließt",
                .line2 = "der Rhein?",
                .comment = "Erdkunde",
                .answers = {"Köln", "Bonn", "Mainz"}}),
        Record({.level = 'A', .right = 'r', .line1 = "Ein \"Zitat\""}),
        Record({.level = 'C', .right = 'x', .line1 = "nicht gewählt"}),
    };
    QuestionList list;
    list.model()->setFile(&file);
    list.show();
    QVERIFY(QTest::qWaitForWindowActive(&list));
    list.table()->selectRow(0);
    QTest::keyClick(list.table(), Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(list.table(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("1\tB\tWo fließt\tder Rhein?\t\tErdkunde\tKöln\tBonn\tMainz\t\t\tc\r\n"
                            "2\tA\t\"Ein \"\"Zitat\"\"\"\t\t\t\teins\tzwei\t\t\t\tr\r\n"));
}

void TestQuestionList::dropDestinationInSortedView() {
    TMireloFile file;
    FillNumbered(file, 6);
    QuestionList list;
    list.model()->setFile(&file);
    QCOMPARE(list.dropDestination(2), 2);
    QCOMPARE(list.dropDestination(6), 6);  // below the last row: the end
    list.table()->sortByColumn(QuestionListModel::NumberColumn, Qt::DescendingOrder);
    QCOMPARE(list.dropDestination(0), 5);  // before the top row, which is the sixth record

    // What the drop asks for moves the records there.
    QSignalSpy moves(&list, &QuestionList::moveRequested);
    list.table()->sortByColumn(QuestionListModel::NumberColumn, Qt::AscendingOrder);
    list.table()->selectRow(4);
    emit list.table()->rowsDropped(1);
    QCOMPARE(moves.count(), 1);
    const auto records = moves.at(0).at(0).value<std::vector<std::int32_t>>();
    const std::int32_t destination = moves.at(0).at(1).value<std::int32_t>();
    list.model()->recordsMoved(MoveBefore(file, records, destination));
    QCOMPARE(Questions(*list.proxy()).mid(0, 3), (QStringList{"Frage 1", "Frage 5", "Frage 2"}));
}

QTEST_MAIN(TestQuestionList)
#include "tst_questionlist.moc"
