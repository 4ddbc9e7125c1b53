// Keys as a person presses them on an X server (xvfb-run, xdotool), with the focus wherever
// the window leaves it: the menus' letters, the shortcuts of disabled commands, F3 from the
// search window and Cut/Copy after a selection made with the keyboard.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include "EditorTestSupport.h"
#include "MainWindowFixture.h"
#include "editor/BorvanFrm.h"
#include "editor/commands/FileChecks.h"
#include "editor/commands/SearchCommands.h"
#include "editor/document/QuestionDocument.h"
#include "editor/widgets/CheckDialog.h"
#include "editor/widgets/SearchDialog.h"
#include "platform/testing/ScriptedDialogs.h"

using editortest::RunXdotool;

class TestKeysX : public QObject, public editortest::MainWindowFixture {
    Q_OBJECT

    // A window on a file of three records, shown and active.
    std::unique_ptr<TBorvanFrm> OpenWindow() {
        auto w = std::make_unique<TBorvanFrm>(
            QStringList{Write(QStringLiteral("drei.qfd"), editortest::Records(3))});
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get())) return nullptr;
        w->activateWindow();
        if (!QTest::qWaitFor([&] { return w->isActiveWindow(); }, 5000)) return nullptr;
        return w;
    }
    static QWidget* Popup() { return QApplication::activePopupWidget(); }

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server (run under xvfb-run with QT_QPA_PLATFORM=xcb)");
    }

    // Each fresh Alt+D opens Datei, also after Esc; D while it is open moves to Datensatz.
    // Alt+D, Esc, Alt+D, E must not reach Datensatz's Entfernen.
    void altDOpensFileMenuFirst() {
        platform::testing::ScriptedDialogs dialogs;
        dialogs.failOnUnusedAnswers = false;
        auto w = OpenWindow();
        QVERIFY(w);
        auto* file = W<QMenu>(*w, "Datei1");
        auto* record = W<QMenu>(*w, "Datensatz1");
        for (int round = 0; round < 3; ++round) {
            RunXdotool({"key", "alt+d"});
            QTRY_COMPARE(Popup(), static_cast<QWidget*>(file));
            RunXdotool({"key", "Escape"});
            QTRY_VERIFY(!Popup());
            RunXdotool({"key", "Escape"});  // the menu bar lets go
        }
        RunXdotool({"key", "alt+d"});
        QTRY_COMPARE(Popup(), static_cast<QWidget*>(file));
        RunXdotool({"key", "d"});
        QTRY_COMPARE(Popup(), static_cast<QWidget*>(record));
        RunXdotool({"key", "d"});
        QTRY_COMPARE(Popup(), static_cast<QWidget*>(file));
        RunXdotool({"key", "Escape", "Escape"});
        QTRY_VERIFY(!Popup());
        QCOMPARE(w->Document().count(), 3);
    }

    // Alt+V and Alt+1 on the first record, where Voriger and Erster are disabled, put
    // nothing into the comment the cursor is in.
    void disabledShortcutTypesNothing() {
        auto w = OpenWindow();
        QVERIFY(w);
        QVERIFY(!A(*w, "Voriger1")->isEnabled());
        QLineEdit* comment = Edit(*w, "CommentEdit");
        comment->setFocus();
        QTRY_VERIFY(comment->hasFocus());
        RunXdotool({"type", "--delay", "40", "ab"});
        RunXdotool({"key", "alt+v", "alt+1"});
        RunXdotool({"type", "--delay", "40", "c"});
        QTRY_COMPARE(comment->text(), QStringLiteral("abc"));
        QCOMPARE(w->Document().current(), 0);
    }

    // The message of a search that went round, in each language: whole in the hint line and
    // in the search window, wrapped where it is longer than a line, cut off nowhere.
    void wrappedSearchMessageShowsWhole() {
        platform::testing::ScriptedDialogs dialogs;
        auto w = OpenWindow();
        QVERIFY(w);
        SearchDialog& dialog = w->Search().Dialog();
        auto* hint = W<QLabel>(*w, "HintPanel");
        const auto showsAll = [](const QLabel* label) {
            return label->heightForWidth(label->width()) <= label->height() &&
                   label->visibleRegion().boundingRect() == label->rect();
        };
        for (const char* language : {"Deutsch1", "English1", "Franais1"}) {
            A(*w, language)->trigger();
            w->Records().GoTo(2);
            w->activateWindow();
            QTRY_VERIFY(w->isActiveWindow());
            RunXdotool({"key", "ctrl+f"});
            QTRY_VERIFY(dialog.isVisible() && dialog.isActiveWindow());
            RunXdotool({"key", "ctrl+a"});
            RunXdotool({"type", "--delay", "40", "Frage 1"});
            RunXdotool({"key", "Return"});
            QTRY_COMPARE(w->Document().current(), 0);
            QTRY_VERIFY(!dialog.Status().isEmpty());
            auto* status = dialog.findChild<QLabel*>(QStringLiteral("SearchStatus"));
            QTRY_VERIFY2(showsAll(hint), qPrintable(hint->text()));
            QTRY_VERIFY2(showsAll(status), qPrintable(status->text()));
            RunXdotool({"key", "Escape"});
            QTRY_VERIFY(!dialog.isVisible());
        }
        A(*w, "Deutsch1")->trigger();
        QCOMPARE(dialogs.requestCount(), 0u);
    }

    // F3 and Umschalt+F3 step while the search window has the keyboard.
    void f3FromSearchWindow() {
        platform::testing::ScriptedDialogs dialogs;
        auto w = OpenWindow();
        QVERIFY(w);
        SearchDialog& dialog = w->Search().Dialog();
        RunXdotool({"key", "ctrl+f"});
        QTRY_VERIFY(dialog.isVisible() && dialog.isActiveWindow());
        RunXdotool({"type", "--delay", "40", "Frage"});
        RunXdotool({"key", "Return"});
        // The first match is in the first record; each step with the search window active.
        QTRY_COMPARE(w->Document().current(), 0);
        QTRY_VERIFY(!dialog.Status().isEmpty());
        for (const auto& [key, record] :
             {std::pair{"F3", 1}, std::pair{"F3", 2}, std::pair{"shift+F3", 1}}) {
            dialog.activateWindow();
            QTRY_VERIFY(dialog.isActiveWindow());
            RunXdotool({"key", key});
            QTRY_COMPARE(w->Document().current(), record);
        }
        QCOMPARE(dialogs.requestCount(), 0u);
    }

    // Cut and Copy follow a selection made with Strg+A or Umschalt+Ende.
    void cutCopyFollowKeyboardSelection() {
        auto w = OpenWindow();
        QVERIFY(w);
        QLineEdit* question = Edit(*w, "Question1");
        question->setFocus();
        QTRY_VERIFY(question->hasFocus());
        QAction* cut = A(*w, "Ausschneiden1");
        QAction* copy = A(*w, "Kopieren1");
        RunXdotool({"key", "End"});
        QTRY_VERIFY(!cut->isEnabled());
        RunXdotool({"key", "ctrl+a"});
        QTRY_VERIFY(cut->isEnabled() && copy->isEnabled());
        RunXdotool({"key", "End"});
        QTRY_VERIFY(!cut->isEnabled() && !copy->isEnabled());
        RunXdotool({"key", "Home", "shift+End"});
        QTRY_VERIFY(cut->isEnabled() && copy->isEnabled());
        RunXdotool({"key", "ctrl+x"});
        QTRY_VERIFY(question->text().isEmpty());
        QTRY_VERIFY(!cut->isEnabled());
    }

    // F7 opens the check's list beside the window, not over the form (the screen of the
    // test is too small for beside a window with the question list); Enter on "too few
    // answers" leads to the answer edit, where the next answer is typed and added with
    // Enter; going there changes nothing, so the list does not call itself outdated.
    void fileCheckLeadsToTheAnswerEdit() {
        std::vector<editortest::RecordText> records = editortest::Records(3);
        records[1].answers = {"Nur eine"};
        auto w = std::make_unique<TBorvanFrm>(
            QStringList{Write(QStringLiteral("pruefen.qfd"), records)});
        w->move(20, 20);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->activateWindow();
        QTRY_VERIFY(w->isActiveWindow());

        RunXdotool({"key", "F7"});
        TCheckDlg* dialog = nullptr;
        QTRY_VERIFY((dialog = w->Checks().Dialog()) && dialog->isVisible());
        QTRY_VERIFY(dialog->isActiveWindow());
        // Beside the window where the screen has room, else at least off the record form.
        QWidget* form = W<QWidget>(*w, "MainPanel");
        const QRect formOnScreen(form->mapToGlobal(QPoint(0, 0)), form->size());
        QVERIFY(!dialog->frameGeometry().intersects(formOnScreen));
        QVERIFY(w->screen()->availableGeometry().contains(dialog->frameGeometry()));
        QCOMPARE(dialog->ProblemList->topLevelItemCount(), 1);
        const QString fresh = dialog->HintLabel->text();

        dialog->ProblemList->setFocus();
        RunXdotool({"key", "Home", "Return"});
        QTRY_COMPARE(w->Document().current(), 1);
        QLineEdit* answer = Edit(*w, "AnswerEdit");
        QTRY_VERIFY(answer->hasFocus());
        QCOMPARE(dialog->HintLabel->text(), fresh);
        QVERIFY(!w->Document().isModified());

        RunXdotool({"type", "--delay", "40", "Zweite"});
        QTRY_COMPARE(answer->text(), QStringLiteral("Zweite"));
        RunXdotool({"key", "Return"});
        QTRY_COMPARE(W<QListWidget>(*w, "Answers")->count(), 2);
        // A real change: now the list is outdated.
        QTRY_VERIFY(dialog->HintLabel->text() != fresh);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TestKeysX test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_keys_x.moc"
