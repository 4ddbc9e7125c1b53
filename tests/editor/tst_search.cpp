// Suchen, Weitersuchen, Rückwärts suchen and Ersetzen in the main window, on a small file,
// with the message boxes scripted.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "EditorTestSupport.h"
#include "MainWindowFixture.h"
#include "editor/BorvanFrm.h"
#include "editor/commands/SearchCommands.h"
#include "editor/document/QuestionDocument.h"
#include "editor/widgets/SearchDialog.h"
#include "platform/testing/ScriptedDialogs.h"
#include "questions/Codepage.h"

using editortest::Find;
using editortest::RecordText;
using platform::ModalResult;
using platform::MsgType;

namespace {

// Texts with an umlaut or ß go through Utf8ToCp437 before they enter a record; pure ASCII texts
// such as record 2's are written as they are, since ASCII is the same in both encodings.
std::string Dos(const char* utf8) {
    return Utf8ToCp437(utf8);
}

std::vector<RecordText> Rivers() {
    return {
        {'a',
         'A',
         Dos("Welcher Fluss fließt durch Wien?"),
         "",
         "",
         "Erdkunde",
         {"die Donau", "der Rhein", "die Elbe"}},
        {'b', 'B', "Wie hoch ist die Zugspitze?", "", "", "Berge", {"2962 m", "3798 m"}},
        {'a',
         'C',
         "Wo entspringt die Donau?",
         "",
         "",
         Dos("Flüsse"),
         {"im Schwarzwald", "in den Alpen"}},
        {'b',
         'D',
         Dos("Was ist groß?"),
         Dos("Die Größe der Stadt"),
         "",
         "donau",
         {"Berlin", "Bonn"}},
        {'a', 'A', Dos("Hauptstadt von Österreich?"), "", "", "", {"Wien", "Graz"}},
    };
}

}  // namespace

// Drives the search window through the main window's actions, keys and widgets, checks where each
// match lands, and answers message boxes through ScriptedDialogs.
class TestSearch : public QObject, public editortest::MainWindowFixture {
    Q_OBJECT

    static SearchDialog& Dialog(const TBorvanFrm& w) { return w.Search().Dialog(); }
    // The hint panel shows where the last match was found or that the search wrapped; the search
    // window's status label must show the same text.
    static QString Hint(const TBorvanFrm& w) { return Shown(w, "HintPanel"); }
    // The index panel shows "Datensatz Nr. n" with n counted from 1, while Records().GoTo and
    // Record take indexes counted from 0.
    static QString Index(const TBorvanFrm& w) { return Shown(w, "IndexPanel"); }

    // Writes the five records to fluesse.qfd in the fixture's folder and returns the path for
    // LoadFile.
    QString Open() { return Write(QStringLiteral("fluesse.qfd"), Rivers()); }
    // Types the text into the search window, with the options, and presses Enter.
    static void Search(TBorvanFrm& w, const QString& text) {
        auto* field = W<QComboBox>(Dialog(w), "SearchText");
        // The field is cleared first so the typed text does not join the text of an earlier
        // search.
        field->setEditText(QString());
        QTest::keyClicks(field->lineEdit(), text);
        // Enter in the field runs the search with the options set in the window at that moment.
        QTest::keyClick(field->lineEdit(), Qt::Key_Return);
    }

private slots:
    // The four search commands and the toolbar button follow the open file: all are disabled with
    // no file, enabled after a load, and Suchen1 is disabled again after Schlieen1.
    void commandsFollowTheOpenFile() {
        TBorvanFrm w;
        const char* items[] = {"Suchen1", "Weitersuchen1", "Rckwrtssuchen1", "Ersetzen1"};
        // The item names stand as the actions are named in the window.
        for (const char* name : items) QVERIFY2(!A(w, name)->isEnabled(), name);
        QVERIFY(!W(w, "SearchButton")->isEnabled());
        QVERIFY(w.Files().LoadFile(Open()));
        for (const char* name : items) {
            QVERIFY2(A(w, name)->isEnabled() && A(w, name)->isVisible(), name);
            QVERIFY2(!A(w, name)->statusTip().isEmpty(), name);
        }
        QCOMPARE(A(w, "Rckwrtssuchen1")->shortcut(), QKeySequence(QStringLiteral("Shift+F3")));
        QCOMPARE(A(w, "Ersetzen1")->shortcut(), QKeySequence(QStringLiteral("Ctrl+H")));
        QVERIFY(W(w, "SearchButton")->isEnabled() && !W(w, "SearchButton")->isHidden());
        // The toolbar button opens the window in find mode, not replace mode.
        W<QToolButton>(w, "SearchButton")->click();
        QVERIFY(Dialog(w).isVisible());
        QVERIFY(!Dialog(w).ReplaceMode());
        // Closing the file also hides the search window.
        A(w, "Schlieen1")->trigger();
        QVERIFY(!Dialog(w).isVisible());
        QVERIFY(!A(w, "Suchen1")->isEnabled());
    }

    // Each match: its record, its field focused, the match selected, the place in the hint
    // line; on past the end back to the start, and backward past the start to the end.
    void findNextAndBackwardWithWrap() {
        // The scripted dialogs record each message box in messages and answer it from answers; the
        // queue stays empty until a search that finds nothing needs an OK.
        platform::testing::ScriptedDialogs dialogs;
        TBorvanFrm w;
        QVERIFY(w.Files().LoadFile(Open()));
        ShowActive(w);
        QTest::keyClick(&w, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(Dialog(w).isVisible());
        QCOMPARE(Dialog(w).windowTitle(), QStringLiteral("Suchen"));
        // Case is ignored by default, so "donau" finds "Donau" in record 1's first answer; the
        // answer row is made current and only the matched word is selected.
        Search(w, QStringLiteral("donau"));
        QCOMPARE(Index(w), QStringLiteral("Datensatz Nr. 1"));
        QCOMPARE(W<QListWidget>(w, "Answers")->currentRow(), 0);
        QCOMPARE(Edit(w, "AnswerEdit")->selectedText(), QStringLiteral("Donau"));
        QCOMPARE(Hint(w), QStringLiteral("Gefunden in Datensatz 1 (Antwort a)"));

        QTest::keyClick(W<QComboBox>(Dialog(w), "SearchText")->lineEdit(), Qt::Key_Return);
        QCOMPARE(Index(w), QStringLiteral("Datensatz Nr. 3"));
        QCOMPARE(w.focusWidget(), Edit(w, "Question1"));
        QCOMPARE(Edit(w, "Question1")->selectedText(), QStringLiteral("Donau"));
        QCOMPARE(Edit(w, "Question1")->selectionStart(), 18);
        QCOMPARE(Hint(w), QStringLiteral("Gefunden in Datensatz 3 (Frage 1)"));

        A(w, "Weitersuchen1")->trigger();
        QCOMPARE(Index(w), QStringLiteral("Datensatz Nr. 4"));
        QCOMPARE(Edit(w, "CommentEdit")->selectedText(), QStringLiteral("donau"));

        // After record 4 no record holds a match, so the search goes on from the start and the
        // hint says so before naming record 1.
        A(w, "Weitersuchen1")->trigger();
        QCOMPARE(Index(w), QStringLiteral("Datensatz Nr. 1"));
        QCOMPARE(Hint(w), QStringLiteral(
                              "Suche am Anfang fortgesetzt. Gefunden in Datensatz 1 (Antwort a)"));
        QCOMPARE(W<QLabel>(Dialog(w), "SearchStatus")->text(), Hint(w));

        // Backward from record 1 wraps past the start to the last match, record 4, and the hint
        // names the other direction.
        A(w, "Rckwrtssuchen1")->trigger();
        QCOMPARE(Index(w), QStringLiteral("Datensatz Nr. 4"));
        QCOMPARE(Hint(w),
                 QStringLiteral("Suche am Ende fortgesetzt. Gefunden in Datensatz 4 (Kommentar)"));
        A(w, "Rckwrtssuchen1")->trigger();
        QCOMPARE(Index(w), QStringLiteral("Datensatz Nr. 3"));

        // The options and the field choice go with the search.
        W<QComboBox>(Dialog(w), "SearchScope")->setCurrentIndex(3);
        W<QAbstractButton>(Dialog(w), "MatchCase")->setChecked(true);
        A(w, "Weitersuchen1")->trigger();
        QCOMPARE(Index(w), QStringLiteral("Datensatz Nr. 4"));
        QCOMPARE(Edit(w, "CommentEdit")->selectedText(), QStringLiteral("donau"));
        W<QComboBox>(Dialog(w), "SearchScope")->setCurrentIndex(0);
        // Scope back to index 0, with Umlauts on. "GROESSE" with case still matched finds nothing
        // and needs one OK; without case matching it finds "Größe" in record 4's second line.
        W<QAbstractButton>(Dialog(w), "Umlauts")->setChecked(true);
        dialogs.answers.push_back(ModalResult::OK);
        Search(w, QStringLiteral("GROESSE"));
        QCOMPARE(dialogs.messages.size(), 1u);  // letter case counts: not found
        W<QAbstractButton>(Dialog(w), "MatchCase")->setChecked(false);
        Search(w, QStringLiteral("GROESSE"));
        QCOMPARE(Edit(w, "Question2")->selectedText(), QString::fromUtf8("Größe"));
        // The history lists newest first and holds "GROESSE" once although it was searched twice;
        // the next and backward commands added no entry.
        QCOMPARE(Dialog(w).History(), (QStringList{"GROESSE", "donau"}));
        dialogs.messages.clear();
    }

    void notFoundLeavesRecordAndFormAsTheyWere() {
        platform::testing::ScriptedDialogs dialogs;
        TBorvanFrm w;
        QVERIFY(w.Files().LoadFile(Open()));
        ShowActive(w);
        // Index 2 is the third record, as the index panel shows after the failed search.
        w.Records().GoTo(2);
        QLineEdit* line = Edit(w, "Question2");
        line->setFocus();
        // The typed text is still only on screen, and the selection of "und" starts at 7 after
        // "Quelle ".
        QTest::keyClicks(line, QStringLiteral("Quelle und Muendung"));
        line->setSelection(7, 3);
        A(w, "Suchen1")->trigger();
        // The answer is queued after the window opens but before the search that shows the box.
        dialogs.answers.push_back(ModalResult::OK);
        Search(w, QStringLiteral("Moldau"));
        QCOMPARE(dialogs.messages.size(), 1u);
        // A failed search shows one information box with OK alone and leaves the record, the
        // unstored text, the selection and the focus as they were.
        QCOMPARE(dialogs.messages[0].text, QStringLiteral("\"Moldau\" wurde nicht gefunden."));
        QCOMPARE(dialogs.messages[0].type, MsgType::Information);
        QCOMPARE(dialogs.messages[0].buttons, platform::mbOK);
        QCOMPARE(Index(w), QStringLiteral("Datensatz Nr. 3"));
        QCOMPARE(line->text(), QStringLiteral("Quelle und Muendung"));
        QCOMPARE(line->selectionStart(), 7);
        QCOMPARE(line->selectedText(), QStringLiteral("und"));
        QCOMPARE(w.focusWidget(), line);
    }

    void findNextWithoutTextOpensTheWindow() {
        platform::testing::ScriptedDialogs dialogs;
        TBorvanFrm w;
        QVERIFY(w.Files().LoadFile(Open()));
        ShowActive(w);
        // F3 with no search text yet opens the search window instead of searching, so no message
        // box is requested and the record does not change.
        QTest::keyClick(&w, Qt::Key_F3);
        QVERIFY(Dialog(w).isVisible());
        QCOMPARE(dialogs.requestCount(), 0u);
        QCOMPARE(Index(w), QStringLiteral("Datensatz Nr. 1"));
    }

    // Esc gives the keyboard back with the match selected, so typing replaces it.
    void escapeGivesTheKeyboardBack() {
        platform::testing::ScriptedDialogs dialogs;
        TBorvanFrm w;
        QVERIFY(w.Files().LoadFile(Open()));
        ShowActive(w);
        QTest::keyClick(&w, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(QTest::qWaitForWindowActive(&Dialog(w)));
        Search(w, QStringLiteral("zugspitze"));
        // Esc closes the window and gives the focus back to the field holding the match, with
        // "Zugspitze" still selected, so the typed "Watzmann" replaces exactly it.
        QTest::keyClick(W<QComboBox>(Dialog(w), "SearchText")->lineEdit(), Qt::Key_Escape);
        QVERIFY(!Dialog(w).isVisible());
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(QApplication::focusWidget(), Edit(w, "Question1"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Watzmann"));
        QCOMPARE(Edit(w, "Question1")->text(), QStringLiteral("Wie hoch ist die Watzmann?"));
        // Moving to the first record stores the edit on screen, so record index 1 in the file now
        // holds the changed line.
        A(w, "Erster1")->trigger();
        QCOMPARE(Record(w, 1).Line1, "Wie hoch ist die Watzmann?");
    }

    void replaceOneThenFindTheNext() {
        platform::testing::ScriptedDialogs dialogs;
        TBorvanFrm w;
        QVERIFY(w.Files().LoadFile(Open()));
        ShowActive(w);
        QTest::keyClick(&w, Qt::Key_H, Qt::ControlModifier);
        QVERIFY(Dialog(w).ReplaceMode());
        W<QComboBox>(Dialog(w), "SearchText")->setEditText(QStringLiteral("donau"));
        W<QLineEdit>(Dialog(w), "ReplaceText")->setText(QStringLiteral("Elbe"));
        auto* replace = W<QPushButton>(Dialog(w), "ReplaceButton");
        // The first click only finds: record 1's answer still reads "die Donau".
        replace->click();  // finds first
        QCOMPARE(Index(w), QStringLiteral("Datensatz Nr. 1"));
        QCOMPARE(Record(w, 0).AnswerA, "die Donau");
        // The second click replaces the selected match, then moves on to the next one in record 3.
        replace->click();  // replaces and finds the next
        QCOMPARE(Record(w, 0).AnswerA, "die Elbe");
        QCOMPARE(Index(w), QStringLiteral("Datensatz Nr. 3"));
        QCOMPARE(Edit(w, "Question1")->selectedText(), QStringLiteral("Donau"));
        replace->click();
        QCOMPARE(Record(w, 2).Line1, "Wo entspringt die Elbe?");
        QCOMPARE(Record(w, 2).RightAnswer, 'a');
        QCOMPARE(Record(w, 2).Level, 'C');
        QCOMPARE(Index(w), QStringLiteral("Datensatz Nr. 4"));
        // Each replacement is a step of its own.
        w.Document().undo();
        QCOMPARE(Record(w, 2).Line1, "Wo entspringt die Donau?");
        QCOMPARE(Record(w, 0).AnswerA, "die Elbe");
        QCOMPARE(dialogs.requestCount(), 0u);
    }

    void replaceAllIsOneStep() {
        platform::testing::ScriptedDialogs dialogs;
        TBorvanFrm w;
        QVERIFY(w.Files().LoadFile(Open()));
        ShowActive(w);
        const std::vector<TQuestionRecord> before = w.Document().file()->Records;
        A(w, "Ersetzen1")->trigger();
        W<QComboBox>(Dialog(w), "SearchText")->setEditText(QStringLiteral("donau"));
        W<QLineEdit>(Dialog(w), "ReplaceText")->setText(QStringLiteral("Elbe"));
        auto* all = W<QPushButton>(Dialog(w), "ReplaceAllButton");

        // Answering No to the confirmation leaves every record as it was and the file unmodified.
        dialogs.answers.push_back(ModalResult::No);
        all->click();
        QCOMPARE(dialogs.messages.size(), 1u);
        QCOMPARE(dialogs.messages[0].text, QStringLiteral("3 Treffer in 3 Datensätzen ersetzen?"));
        QCOMPARE(dialogs.messages[0].type, MsgType::Confirmation);
        QCOMPARE(dialogs.messages[0].buttons, platform::mbYes | platform::mbNo);
        QVERIFY(w.Document().file()->Records == before);
        QVERIFY(!w.Document().isModified());

        dialogs.answers.push_back(ModalResult::Yes);
        dialogs.answers.push_back(ModalResult::OK);
        // The second run shows its confirmation and then the information box, so three messages
        // have been recorded in all, the information one last.
        all->click();
        QCOMPARE(dialogs.messages.size(), 3u);
        QCOMPARE(dialogs.messages[2].text, QStringLiteral("3 Datensätze geändert."));
        QCOMPARE(dialogs.messages[2].type, MsgType::Information);
        QCOMPARE(Record(w, 0).AnswerA, "die Elbe");
        QCOMPARE(Record(w, 2).Line1, "Wo entspringt die Elbe?");
        QCOMPARE(Record(w, 3).Comment, "Elbe");
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(Record(w, i).RightAnswer, before[i].RightAnswer);
            QCOMPARE(Record(w, i).Level, before[i].Level);
        }
        QVERIFY(w.Document().isModified());
        // What the form shows is the file's record.
        QCOMPARE(W<QListWidget>(w, "Answers")->item(0)->text().isEmpty(), false);
        const std::vector<TQuestionRecord> replaced = w.Document().file()->Records;
        // Undo takes all three replacements back in one step and restores the unmodified state;
        // redo brings exactly the replaced records back.
        w.Document().undo();
        QVERIFY(w.Document().file()->Records == before);
        QVERIFY(!w.Document().isModified());
        w.Document().redo();
        QVERIFY(w.Document().file()->Records == replaced);
        w.Document().undo();
        QVERIFY(w.Document().file()->Records == before);
    }

    void confirmationCountsCutTextsAndKeptAnswers() {
        platform::testing::ScriptedDialogs dialogs;
        TBorvanFrm w;
        QVERIFY(w.Files().LoadFile(Open()));
        ShowActive(w);
        A(w, "Ersetzen1")->trigger();
        W<QComboBox>(Dialog(w), "SearchText")->setEditText(QStringLiteral("Wien"));
        // 40 characters in place of "Wien": record 1's first line becomes 68 characters and is cut
        // to 50, record 5's answer a to 34; the confirmation warns of both on a second line after
        // \r.
        W<QLineEdit>(Dialog(w), "ReplaceText")->setText(QString(40, QLatin1Char('x')));
        dialogs.answers.push_back(ModalResult::Yes);
        dialogs.answers.push_back(ModalResult::OK);
        W<QPushButton>(Dialog(w), "ReplaceAllButton")->click();
        QCOMPARE(dialogs.messages[0].text,
                 QStringLiteral("2 Treffer in 2 Datensätzen ersetzen?\r2 Texte werden dabei länger "
                                "als ihr Feld und am Ende gekürzt."));
        QCOMPARE(dialogs.messages[1].text, QStringLiteral("2 Datensätze geändert."));
        QCOMPARE(Record(w, 0).Line1.size(), 50u);
        QCOMPARE(Record(w, 4).AnswerA, std::string(34, 'x'));

        // An answer is never emptied: the answers behind it would move up under the letter
        // of the right answer.
        dialogs.messages.clear();
        // Replacing "Bonn" with nothing would empty record 4's answer b, so no answer is changed,
        // no confirmation is asked and a single box reports why.
        W<QComboBox>(Dialog(w), "SearchText")->setEditText(QStringLiteral("Bonn"));
        W<QLineEdit>(Dialog(w), "ReplaceText")->clear();
        dialogs.answers.push_back(ModalResult::OK);
        W<QPushButton>(Dialog(w), "ReplaceAllButton")->click();
        QCOMPARE(dialogs.messages[0].text,
                 QStringLiteral("Nichts ersetzt.\r1 Antwort, die leer würde, bleibt unverändert."));
        QCOMPARE(Record(w, 3).AnswerB, "Bonn");
    }
};

int main(int argc, char** argv) {
    // The QApplication is made before the test object, since the window under test needs it; qExec
    // then runs the private slots in order.
    QApplication app(argc, argv);
    TestSearch test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_search.moc"
