// Checking the open file in the window: the statistics in the file information, the
// problem list of "Datei prüfen" and going to a problem, and the question before an export.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QUndoStack>

#include "EditorTestSupport.h"
#include "MainWindowFixture.h"
#include "editor/BorvanFrm.h"
#include "editor/commands/FileChecks.h"
#include "editor/document/QuestionDocument.h"
#include "editor/widgets/CheckDialog.h"
#include "editor/widgets/Ndatdlg.h"
#include "platform/testing/ScriptedDialogs.h"

using editortest::Find;
using platform::ModalResult;
using platform::MsgType;
using platform::testing::FileAnswer;
using platform::testing::ScriptedDialogs;

namespace {

// The core's fixture: 14 records, problems in ten of them.
const QString Fixture = editortest::SourceFile(QStringLiteral("tests/fixtures/check/probleme.qfd"));

// Returns record, field and problem for one row. The row must exist, since topLevelItem returns
// null past the end.
QStringList Row(const QTreeWidget* list, int row) {
    const QTreeWidgetItem* item = list->topLevelItem(row);
    return {item->text(0), item->text(1), item->text(2)};
}

}  // namespace

// Each slot opens the fixture, or a file of its own, in a fresh window and drives it with
// ScriptedDialogs.
class TestFileChecks : public QObject, public editortest::MainWindowFixture {
    Q_OBJECT

    QTemporaryDir noDictionaries_;

    // The index panel shows the current record as "Datensatz Nr. n", counted from 1.
    static QString IndexText(const TBorvanFrm& w) { return Shown(w, "IndexPanel"); }
    // F7 goes to the active window. A second F7 returns the same dialog with its list rebuilt.
    static TCheckDlg* OpenList(TBorvanFrm& w) {
        w.activateWindow();
        QTest::keyClick(&w, Qt::Key_F7);
        return w.Checks().Dialog();
    }

private slots:
    // The problems here are the file's own: no dictionary is found, so the spelling adds
    // none (tst_spelling checks those).
    void initTestCase() {
        // The variables are set once, so every slot runs with no dictionary in reach.
        QVERIFY(noDictionaries_.isValid());
        qputenv("XDG_DATA_DIRS", QFile::encodeName(noDictionaries_.path()));
        QDir(QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")) + QStringLiteral("/hunspell"))
            .removeRecursively();
    }
    void fileInformationShowsTheStatisticsAsOnScreen();
    void newFileKeepsTheGroupOutOfSight();
    void problemListAndGoingToAProblem();
    void listSaysWhenTheFileChangedAndIsBuiltAgain();
    void exportAsksWhenQuestionsHaveProblems_data();
    void exportAsksWhenQuestionsHaveProblems();
    void commandFollowsTheOpenFile();
};

void TestFileChecks::fileInformationShowsTheStatisticsAsOnScreen() {
    ScriptedDialogs dialogs;
    TBorvanFrm w({Fixture});
    ShowActive(w);
    // Record 1 is level B; on screen it becomes D, not stored yet: the statistics count what
    // is shown.
    Find<QRadioButton>(&w, QStringLiteral("LevelItem3"))->click();

    // The labels are collected in the order Label4, Label5, Label7 and Label6. Each share is
    // rounded on its own: 3 of 14 is 21.4% and shows as 21, and 4 of 14 is 28.6% and shows as 29.
    QStringList texts;
    bool groupSeen = false;
    // The script reads the dialog while it is modal and then rejects it. Nothing in it is
    // confirmed.
    dialogs.modalScripts.push_back([&](QDialog& d) {
        auto& dialog = dynamic_cast<TNeueDatDlg&>(d);
        texts = {dialog.findChild<QLabel*>("Label4")->text(),
                 dialog.findChild<QLabel*>("Label5")->text(),
                 dialog.findChild<QLabel*>("Label7")->text(),
                 dialog.findChild<QLabel*>("Label6")->text()};
        const QRect group = dialog.findChild<QGroupBox*>("GroupBox1")->geometry();
        // The group must be visible and start at or below 153, the new-file dialog's height in the
        // next test. It must also end inside the dialog, which is therefore taller here.
        groupSeen = dialog.findChild<QGroupBox*>("GroupBox1")->isVisibleTo(&dialog) &&
                    group.top() >= 153 && group.bottom() < dialog.height();
        // Each statistics label's bottom must lie within the group's height.
        for (QLabel* label :
             {dialog.findChild<QLabel*>("Label4"), dialog.findChild<QLabel*>("Label5"),
              dialog.findChild<QLabel*>("Label7"), dialog.findChild<QLabel*>("Label6")})
            groupSeen = groupSeen && label->geometry().bottom() < group.height();
        return int(QDialog::Rejected);
    });
    platform::RunCommand([&] { w.Files().FileInformation(); });
    QCOMPARE(dialogs.modals.size(), 1u);
    QVERIFY(groupSeen);
    // Rounded each, the five level shares come to 99%.
    QCOMPARE(texts, QStringList({
                        QStringLiteral("Anzahl Fragen: 14"),
                        QStringLiteral("Schwierigkeit:   leicht 3 (21%), mittel 4 (29%), "
                                       "schwer 2 (14%), ultraschwer 3 (21%), sonstige 2 (14%) "),
                        QStringLiteral("Richtige Antworten:   a 5 (36%), b 2 (14%), c 1 (7%), "
                                       "d 1 (7%), e 1 (7%), Alles richtig 1 (7%), Alles falsch 1 "
                                       "(7%), Schwarzer Peter 1 (7%), sonstige 1 (7%)"),
                        QStringLiteral("Anzahl Schwarze Peter: 1 (7%)"),
                    }));
    // Looking stored nothing.
    QVERIFY(!w.Document().undoStack()->canUndo());
    // The stored level is still B. The D clicked on screen was counted but never stored.
    QCOMPARE(w.Document().file()->Records.at(0).Level, 'B');
}

void TestFileChecks::newFileKeepsTheGroupOutOfSight() {
    ScriptedDialogs dialogs;
    TBorvanFrm w;
    ShowActive(w);
    QSize size;
    int groupTop = 0;
    dialogs.modalScripts.push_back([&](QDialog& d) {
        auto& dialog = dynamic_cast<TNeueDatDlg&>(d);
        size = dialog.size();
        groupTop = dialog.findChild<QGroupBox*>("GroupBox1")->y();
        return int(QDialog::Rejected);
    });
    platform::RunCommand([&] { w.Files().New(); });
    // For a new file the dialog is 388 by 153, and the group starts at 160, below its bottom edge.
    QCOMPARE(size, QSize(388, 153));
    QCOMPARE(groupTop, 160);
}

void TestFileChecks::problemListAndGoingToAProblem() {
    ScriptedDialogs dialogs;
    TBorvanFrm w({Fixture});
    ShowActive(w);
    QAction* command = Find<QAction>(&w, QStringLiteral("Dateiprfen1"));
    QCOMPARE(command->text(), QStringLiteral("Datei &prüfen"));
    QVERIFY(!command->statusTip().isEmpty());

    TCheckDlg* dialog = OpenList(w);
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->isModal());
    QTreeWidget* list = dialog->ProblemList;
    QCOMPARE(list->headerItem()->text(0), QStringLiteral("Datensatz"));
    QCOMPARE(list->headerItem()->text(1), QStringLiteral("Feld"));
    QCOMPARE(list->headerItem()->text(2), QStringLiteral("Problem"));
    // Fifteen rows for ten faulty records, so some records have more than one problem.
    QCOMPARE(list->topLevelItemCount(), 15);
    QCOMPARE(Row(list, 0), QStringList({"2", "Frage", "Die Frage hat keinen Text."}));
    QCOMPARE(Row(list, 2),
             QStringList({"3", "Richtige Antwort", "Die richtige Antwort (e) ist leer."}));
    QCOMPARE(Row(list, 8),
             QStringList({"9", "Frage", "Dieselbe Frage steht schon in Datensatz 1."}));
    QCOMPARE(Row(list, 14),
             QStringList({"12", "Schwierigkeit", "Die Schwierigkeit (\"Z\") ist unbekannt."}));

    // Enter on a row: to the record, the focus in the field, the list stays open.
    struct Case {
        int row;
        QString index;
        QString focusIn;  // the focused widget or its group
    };
    // Each case names a row, the record the index panel must then show, and the widget or group
    // that must receive the focus.
    const Case cases[] = {
        {7, QStringLiteral("Datensatz Nr. 8"), QStringLiteral("LevelGroup")},
        {2, QStringLiteral("Datensatz Nr. 3"), QStringLiteral("RightAnswerGroup")},
        {4, QStringLiteral("Datensatz Nr. 5"), QStringLiteral("Answers")},
        {8, QStringLiteral("Datensatz Nr. 9"), QStringLiteral("Question1")},
    };
    for (const Case& c : cases) {
        dialog->activateWindow();
        list->setFocus();
        list->setCurrentItem(list->topLevelItem(c.row));
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(IndexText(w), c.index);
        QWidget* focus = w.focusWidget();
        QVERIFY(focus);
        // Inside a group, the focus may land on a child widget, so a parent with the expected name
        // also passes.
        QVERIFY2(focus->objectName() == c.focusIn ||
                     (focus->parentWidget() && focus->parentWidget()->objectName() == c.focusIn),
                 qPrintable(c.focusIn + " / " + focus->objectName()));
        QVERIFY(dialog->isVisible());
    }

    // A double click does the same.
    const QRect rect = list->visualItemRect(list->topLevelItem(0));
    // The first click selects row 0, record 2's missing question, so the double click must lead to
    // Question1.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    QCOMPARE(IndexText(w), QStringLiteral("Datensatz Nr. 2"));
    QCOMPARE(w.focusWidget()->objectName(), QStringLiteral("Question1"));
    // Going around is no change.
    QVERIFY(!w.Document().isModified());
    QVERIFY(!dialog->HintLabel->text().contains(QStringLiteral("geändert")));
}

void TestFileChecks::listSaysWhenTheFileChangedAndIsBuiltAgain() {
    ScriptedDialogs dialogs;
    TBorvanFrm w({Fixture});
    ShowActive(w);
    TCheckDlg* dialog = OpenList(w);
    QVERIFY(dialog);
    QCOMPARE(dialog->ProblemList->topLevelItemCount(), 15);

    // Record 2 gets a question: typed, not yet stored.
    w.Records().GoTo(1);
    QLineEdit* question = Find<QLineEdit>(&w, QStringLiteral("Question1"));
    question->setFocus();
    QTest::keyClicks(question, QStringLiteral("Wer?"));
    QVERIFY(dialog->HintLabel->text().contains(QStringLiteral("geändert")));
    // Typing only marks the list as out of date. The rows stay as they were, 15 of them.
    QCOMPARE(dialog->ProblemList->topLevelItemCount(), 15);

    QCOMPARE(OpenList(w), dialog);
    QVERIFY(!dialog->HintLabel->text().contains(QStringLiteral("geändert")));
    // Once rebuilt, the list counts what is on screen. Record 2's missing question is gone, so the
    // first row now belongs to record 3.
    QCOMPARE(dialog->ProblemList->topLevelItemCount(), 14);
    QCOMPARE(Row(dialog->ProblemList, 0),
             QStringList({"3", "Antworten", "Die Frage hat weniger als zwei Antworten."}));

    // A step taken back changes the file too.
    w.Records().GoTo(0);
    QVERIFY(w.Document().undoStack()->canUndo());
    // The list is rebuilt first so that the hint is clear. Then only the undo can set it to
    // "geändert".
    OpenList(w);
    w.Document().undo();
    QVERIFY(dialog->HintLabel->text().contains(QStringLiteral("geändert")));
}

void TestFileChecks::exportAsksWhenQuestionsHaveProblems_data() {
    QTest::addColumn<bool>("problems");
    QTest::addColumn<int>("answer");  // ModalResult, when asked
    QTest::newRow("problems, Yes") << true << int(ModalResult::Yes);
    QTest::newRow("problems, No") << true << int(ModalResult::No);
    QTest::newRow("no problems") << false << int(ModalResult::None);
}

void TestFileChecks::exportAsksWhenQuestionsHaveProblems() {
    QFETCH(bool, problems);
    QFETCH(int, answer);
    // The data tag is in the file name, so the rows do not share files.
    const QString source =
        dir_.filePath(QStringLiteral("quelle-%1.qfd").arg(QTest::currentDataTag()));
    if (problems) {
        QVERIFY(QFile::copy(Fixture, source));
    } else {
        editortest::RecordText record;
        record.right = 'b';
        record.level = 'A';
        record.line1 = "Ohne Probleme?";
        record.answers = {"ja", "nein"};
        editortest::WriteQuestionFile(source, {record});
    }
    const QString target = dir_.filePath(QStringLiteral("mir-%1.raf").arg(QTest::currentDataTag()));
    ScriptedDialogs dialogs;
    TBorvanFrm w({source});
    ShowActive(w);
    // The export goes ahead when the file has no problems or the question is answered with Yes.
    const bool exports = !problems || answer == int(ModalResult::Yes);
    if (problems) dialogs.answers.push_back(ModalResult(answer));
    // Entry 1 of the file dialog is the export format used here.
    if (exports) dialogs.fileAnswers.push_back(FileAnswer{target, 1});

    platform::RunCommand([&] { w.Files().Export(); });
    if (problems) {
        QCOMPARE(dialogs.messages.size(), 1u);
        // The count is 10, the number of records with problems, not the 15 rows of the list.
        QCOMPARE(dialogs.messages[0].text,
                 QStringLiteral("10 Fragen haben Probleme (Datei prüfen, F7). Trotzdem "
                                "exportieren?"));
        QCOMPARE(dialogs.messages[0].type, MsgType::Confirmation);
        QCOMPARE(dialogs.messages[0].buttons, platform::mbYes | platform::mbNo);
    } else {
        QCOMPARE(dialogs.messages.size(), 0u);
    }
    // No: not even the file dialog.
    QCOMPARE(dialogs.fileDialogs.size(), exports ? 1u : 0u);
    QCOMPARE(QFile::exists(target), exports);

    // Saving never asks.
    if (problems) {
        // Save As raises no problem question, so the message count stays at the export's single
        // message.
        const QString saved = dir_.filePath(QStringLiteral("gesichert-%1.qfd").arg(answer));
        dialogs.fileAnswers.push_back(FileAnswer{saved});
        platform::RunCommand([&] { w.Files().SaveAs(); });
        QCOMPARE(dialogs.messages.size(), 1u);
        QVERIFY(QFile::exists(saved));
    }
}

void TestFileChecks::commandFollowsTheOpenFile() {
    ScriptedDialogs dialogs;
    TBorvanFrm w;
    ShowActive(w);
    QAction* command = Find<QAction>(&w, QStringLiteral("Dateiprfen1"));
    // Without a file the command is disabled, and F7 does not even create the dialog.
    QVERIFY(!command->isEnabled());
    QTest::keyClick(&w, Qt::Key_F7);
    QVERIFY(!w.Checks().Dialog());

    QVERIFY(w.Files().LoadFile(Fixture));
    QVERIFY(command->isEnabled());
    QVERIFY(OpenList(w));
    // The list of a closed file goes with it.
    Find<QAction>(&w, QStringLiteral("Schlieen1"))->trigger();
    // After closing the file, the dialog still exists but is hidden, and the command is disabled
    // again.
    QVERIFY(!command->isEnabled());
    QVERIFY(!w.Checks().Dialog()->isVisible());
}

// The QApplication is built by hand and the test object runs under it, just as QTEST_MAIN would
// do.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TestFileChecks test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_filechecks.moc"
