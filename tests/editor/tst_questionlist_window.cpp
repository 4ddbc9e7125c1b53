// The question list in the main window: its place below the form, the Ansicht and
// Datensatz items, the list and the form following each other, and each command on the
// selected questions as one named undo step, driven by keys and menu items.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QTableView>
#include <QTest>
#include <QUndoStack>

#include "EditorTestSupport.h"
#include "MainWindowFixture.h"
#include "editor/BorvanFrm.h"
#include "editor/document/QuestionDocument.h"
#include "editor/widgets/QuestionList.h"
#include "editor/widgets/QuestionListModel.h"
#include "platform/testing/ScriptedDialogs.h"

using editortest::Bytes;
using editortest::RecordText;
using platform::testing::ScriptedDialogs;

namespace {

// Questions "Frage 1" ... with comments "K1" ..., levels a b c d a ...
std::vector<RecordText> Numbered(int n) {
    std::vector<RecordText> records;
    for (int i = 0; i < n; ++i) {
        RecordText r;
        r.level = "abcd"[i % 4];
        r.right = 'a';
        r.line1 = "Frage " + std::to_string(i + 1);
        r.comment = "K" + std::to_string(i + 1);
        r.answers = {"ja", "nein"};
        records.push_back(r);
    }
    return records;
}

// The comments of the records in the file's order.
QStringList Comments(const TBorvanFrm& w) {
    QStringList comments;
    for (const TQuestionRecord& r : w.Document().file()->Records)
        comments << QString::fromStdString(r.Comment.str());
    return comments;
}

// The letter marked with & in a text, upper case; none when there is none.
QChar Mnemonic(const QString& text) {
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text[i + 1].toUpper();
    }
    return {};
}

}  // namespace

class TestQuestionListWindow : public QObject, public editortest::MainWindowFixture {
    Q_OBJECT

    QTableView* Table(const TBorvanFrm& w) { return W<QTableView>(w, "ListTable"); }
    // Selects the records' rows in the list as the user does, the first with a click.
    void Select(TBorvanFrm& w, std::initializer_list<int> rows) {
        QTableView* table = Table(w);
        table->setFocus();
        bool first = true;
        for (int row : rows) {
            const QModelIndex at = table->model()->index(row, QuestionListModel::QuestionColumn);
            table->scrollTo(at);
            QTest::mouseClick(table->viewport(), Qt::LeftButton,
                              first ? Qt::KeyboardModifiers() : Qt::ControlModifier,
                              table->visualRect(at).center());
            first = false;
        }
    }

private slots:
    void initTestCase() { QVERIFY(dir_.isValid()); }

    void listBelowTheForm();
    void newItemsAndTheirLetters();
    void filterKeyShowsTheList();
    void listAndFormFollow();
    void commandsAreNamedSteps();
    void copyAndDeleteKeysInTheList();
};

void TestQuestionListWindow::listBelowTheForm() {
    TBorvanFrm w({Write("zehn.qfd", Numbered(10))});
    ShowActive(w);
    QWidget* form = W(w, "MainPanel");
    QWidget* client = W(w, "ClientArea");
    const QRect formAt(form->mapTo(client, QPoint(0, 0)), form->size());
    QCOMPARE(formAt, QRect(0, 30, 521, 297));
    auto* list = W<QuestionList>(w, "QuestionList");
    QVERIFY(list->isVisible());
    QCOMPARE(qobject_cast<QSplitter*>(list->parentWidget()), W<QSplitter>(w, "ListSplitter"));
    QVERIFY(list->mapTo(client, QPoint(0, 0)).y() > formAt.bottom());
    QCOMPARE(list->countText(), QStringLiteral("10 von 10 Fragen"));

    // Resizable: the list takes what the window gains, the form stays as it is.
    QVERIFY(w.maximumSize().height() > w.height());
    const int listHeight = list->height();
    w.resize(w.width() + 200, w.height() + 100);
    QTRY_COMPARE(list->height(), listHeight + 100);
    QCOMPARE(QRect(form->mapTo(client, QPoint(0, 0)), form->size()), formAt);

    // The bars come and go above and below; the window keeps its size, the list gives or
    // takes their room.
    const QSize size = w.size();
    A(w, "Symbolleiste1")->trigger();
    QCOMPARE(w.size(), size);
    QTRY_COMPARE(form->mapTo(client, QPoint(0, 0)), QPoint(0, 0));
    QTRY_COMPARE(list->height(), listHeight + 100 + 30);
    A(w, "Symbolleiste1")->trigger();
    QTRY_COMPARE(form->mapTo(client, QPoint(0, 0)), QPoint(0, 30));

    // Hidden: the window of the form alone, fixed, as without the list.
    QAction* item = A(w, "Fragenliste1");
    QVERIFY(item->isChecked());
    QCOMPARE(item->statusTip(), QStringLiteral("Blendet die Liste aller Fragen ein oder aus"));
    item->trigger();
    QVERIFY(!list->isVisible());
    QCOMPARE(client->size(), QSize(521, 352));
    QCOMPARE(w.minimumSize(), w.maximumSize());
    QCOMPARE(QRect(form->mapTo(client, QPoint(0, 0)), form->size()), formAt);
    item->trigger();
    QVERIFY(list->isVisible());
    QVERIFY(w.maximumSize().height() > w.height());
}

void TestQuestionListWindow::newItemsAndTheirLetters() {
    TBorvanFrm w({Write("drei.qfd", Numbered(3))});
    ShowActive(w);
    // Letters the window already takes with Alt: the menus' titles, the form's labels and
    // groups, and the Alt shortcuts of the items.
    QSet<QChar> alt;
    for (QAction* menu : w.menuBar()->actions()) alt << Mnemonic(menu->text());
    for (QLabel* label : W(w, "MainPanel")->findChildren<QLabel*>()) alt << Mnemonic(label->text());
    for (QGroupBox* group : W(w, "MainPanel")->findChildren<QGroupBox*>())
        alt << Mnemonic(group->title());
    for (QAction* a : w.findChildren<QAction*>())
        for (const QKeySequence& key : a->shortcuts())
            if (key[0].keyboardModifiers() == Qt::AltModifier) alt << QChar(key[0].key()).toUpper();
    alt.remove(QChar());

    const struct {
        const char* menu;
        std::vector<const char*> items;
    } menus[] = {
        {"Ansicht1", {"Fragenliste1", "Listefiltern1"}},
        {"Datensatz1",
         {"Ausgewhltelschen1", "Stufesetzen1", "Duplizieren1", "Nachoben1", "Nachunten1",
          "Dateisortieren1"}},
        {"Dateisortieren1", {"nachStufe1", "nachFrage1", "nachRichtigerAntwort1"}},
    };
    for (const auto& m : menus) {
        auto* menu = W<QMenu>(w, m.menu);
        QList<QChar> letters;
        for (QAction* a : menu->actions()) letters << Mnemonic(a->text());
        for (const char* name : m.items) {
            QAction* item = w.findChild<QAction*>(QLatin1String(name));
            if (!item) item = W<QMenu>(w, name)->menuAction();
            const QChar letter = Mnemonic(item->text());
            QVERIFY2(!letter.isNull(), name);
            QVERIFY2(letters.count(letter) == 1, name);
            QVERIFY2(!alt.contains(letter), name);
            QVERIFY2(!item->statusTip().isEmpty() && item->toolTip() == item->statusTip(), name);
        }
    }
    QCOMPARE(A(w, "Listefiltern1")->shortcut(), QKeySequence(QStringLiteral("Ctrl+L")));
    QCOMPARE(A(w, "Duplizieren1")->shortcut(), QKeySequence(QStringLiteral("Ctrl+D")));
    QCOMPARE(A(w, "Nachoben1")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+Up")));
    QCOMPARE(A(w, "Nachunten1")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+Down")));
}

void TestQuestionListWindow::filterKeyShowsTheList() {
    TBorvanFrm w({Write("zehn.qfd", Numbered(10))});
    ShowActive(w);
    A(w, "Fragenliste1")->trigger();
    auto* list = W<QuestionList>(w, "QuestionList");
    QVERIFY(!list->isVisible());
    Edit(w, "Question2")->setFocus();
    QTest::keyClick(&w, Qt::Key_L, Qt::ControlModifier);
    QVERIFY(list->isVisible());
    QVERIFY(A(w, "Fragenliste1")->isChecked());
    QCOMPARE(QApplication::focusWidget(), list->filterEdit());
    // The form does not move for it.
    QCOMPARE(W(w, "MainPanel")->mapTo(W(w, "ClientArea"), QPoint(0, 0)), QPoint(0, 30));
}

void TestQuestionListWindow::listAndFormFollow() {
    TBorvanFrm w({Write("zehn.qfd", Numbered(10))});
    ShowActive(w);
    QTableView* table = Table(w);
    QCOMPARE(table->currentIndex().row(), 0);

    // The form moves: the list follows.
    A(w, "Letzter1")->trigger();
    QCOMPARE(table->currentIndex().row(), 9);
    QCOMPARE(table->selectionModel()->selectedRows().size(), 1);

    // An edit in the form, then a row chosen: the edit is stored first, as one step, and
    // the list shows it.
    QLineEdit* comment = Edit(w, "CommentEdit");
    comment->setFocus();
    comment->selectAll();
    QTest::keyClicks(comment, QStringLiteral("neu"));
    Select(w, {4});
    QCOMPARE(w.Document().current(), 4);
    QCOMPARE(Edit(w, "Question1")->text(), QStringLiteral("Frage 5"));
    QCOMPARE(Comments(w).at(9), QStringLiteral("neu"));
    QCOMPARE(table->model()->index(9, QuestionListModel::CommentColumn).data().toString(),
             QStringLiteral("neu"));
    QCOMPARE(w.Document().undoStack()->undoText(), QStringLiteral("Datensatz 10 ändern"));

    // Arrow keys choose too; a sorted view names the records, not the rows.
    QTest::keyClick(table, Qt::Key_Down);
    QCOMPARE(w.Document().current(), 5);
    table->sortByColumn(QuestionListModel::CommentColumn, Qt::DescendingOrder);
    QCOMPARE(table->model()
                 ->index(table->currentIndex().row(), QuestionListModel::NumberColumn)
                 .data()
                 .toString(),
             QStringLiteral("6"));
    QTest::keyClick(table, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(Edit(w, "CommentEdit")->text(), QStringLiteral("neu"));
    QCOMPARE(w.Document().current(), 9);
}

void TestQuestionListWindow::commandsAreNamedSteps() {
    const QString path = Write("zehn.qfd", Numbered(10));
    const QByteArray original = Bytes(path);
    TBorvanFrm w({path});
    ShowActive(w);
    ScriptedDialogs dialogs;
    QAction* undo = A(w, "Rckgngig1");

    // Level B for three questions.
    Select(w, {1, 2, 5});
    A(w, "StufeB1")->trigger();
    QCOMPARE(undo->text(), QStringLiteral("&Rückgängig: Stufe von 3 Fragen setzen"));
    for (int row : {1, 2, 5}) QCOMPARE(w.Document().file()->Records[row].Level, 'B');
    QCOMPARE(Table(w)->model()->index(2, QuestionListModel::LevelColumn).data().toString(),
             QStringLiteral("B"));

    // Ctrl+D in the list: copies after the last, selected, the first of them shown.
    Select(w, {0, 3});
    QTest::keyClick(Table(w), Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(w.Document().count(), 12);
    QCOMPARE(Comments(w).mid(3, 3), (QStringList{"K4", "K1", "K4"}));
    QCOMPARE(w.Document().current(), 4);
    QCOMPARE(Edit(w, "CommentEdit")->text(), QStringLiteral("K1"));
    QCOMPARE(w.List().selectedRecords(), (std::vector<std::int32_t>{4, 5}));
    QCOMPARE(undo->text(), QStringLiteral("&Rückgängig: 2 Fragen duplizieren"));

    // Ctrl+Shift+Up moves the copies up together, and they stay selected.
    QTest::keyClick(Table(w), Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Comments(w).mid(2, 4), (QStringList{"K3", "K1", "K4", "K4"}));
    QCOMPARE(w.List().selectedRecords(), (std::vector<std::int32_t>{3, 4}));
    QCOMPARE(undo->text(), QStringLiteral("&Rückgängig: 2 Fragen nach oben verschieben"));

    // Sort the file by level: the list shows the new order and numbers.
    A(w, "nachStufe1")->trigger();
    QCOMPARE(undo->text(), QStringLiteral("&Rückgängig: Datei nach Stufe sortieren"));
    QCOMPARE(Table(w)->model()->index(0, QuestionListModel::LevelColumn).data().toString(),
             QStringLiteral("A"));

    // Delete three, confirmed.
    Select(w, {0, 1, 2});
    dialogs.answers.push_back(platform::ModalResult::Yes);
    A(w, "Ausgewhltelschen1")->trigger();
    QCOMPARE(dialogs.messages.size(), 1u);
    QCOMPARE(dialogs.messages[0].text, QStringLiteral("3 Fragen löschen?"));
    QCOMPARE(dialogs.messages[0].caption, QStringLiteral("Bestätigung"));
    QCOMPARE(dialogs.messages[0].buttons, platform::mbYes | platform::mbNo);
    QCOMPARE(w.Document().count(), 9);
    QCOMPARE(Table(w)->model()->rowCount(), 9);
    QCOMPARE(undo->text(), QStringLiteral("&Rückgängig: 3 Fragen löschen"));
    // No: nothing goes.
    Select(w, {0});
    dialogs.answers.push_back(platform::ModalResult::No);
    A(w, "Ausgewhltelschen1")->trigger();
    QCOMPARE(dialogs.messages.back().text, QStringLiteral("Eine Frage löschen?"));
    QCOMPARE(w.Document().count(), 9);

    // Saved, then everything undone by the menu item: the file comes back byte for byte.
    A(w, "Speichern1")->trigger();
    QVERIFY(Bytes(path) != original);
    for (int i = 0; i < 5; ++i) undo->trigger();
    QVERIFY(!undo->isEnabled());
    QCOMPARE(Table(w)->model()->rowCount(), 10);
    A(w, "Speichern1")->trigger();
    QCOMPARE(Bytes(path), original);
}

void TestQuestionListWindow::copyAndDeleteKeysInTheList() {
    TBorvanFrm w({Write("drei.qfd", Numbered(3))});
    ShowActive(w);
    ScriptedDialogs dialogs;
    QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
    Select(w, {0, 2});
    QTest::keyClick(Table(w), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("1\ta\tFrage 1\t\t\tK1\tja\tnein\t\t\t\ta\r\n"
                            "3\tc\tFrage 3\t\t\tK3\tja\tnein\t\t\t\ta\r\n"));
    // Entf in the list asks; Ctrl+Z takes it back whatever has the focus.
    dialogs.answers.push_back(platform::ModalResult::Yes);
    QTest::keyClick(Table(w), Qt::Key_Delete);
    QCOMPARE(dialogs.messages.size(), 1u);
    QCOMPARE(w.Document().count(), 1);
    QTest::keyClick(Table(w), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.Document().count(), 3);
    // Ctrl+D in an edit stays the edit's delete.
    QLineEdit* q = Edit(w, "Question1");
    q->setFocus();
    q->selectAll();
    QTest::keyClick(q, Qt::Key_D, Qt::ControlModifier);
    QVERIFY(q->text().isEmpty());
    QCOMPARE(w.Document().count(), 3);
}

QTEST_MAIN(TestQuestionListWindow)
#include "tst_questionlist_window.moc"
