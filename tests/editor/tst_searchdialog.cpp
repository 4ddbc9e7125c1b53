// The search window on its own: what it offers, what it reports and where it stands.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include "editor/widgets/SearchDialog.h"

class TestSearchDialog : public QObject {
    Q_OBJECT

    template <typename T>
    static T* Child(const QObject& parent, const char* name) {
        // findChild searches by object name at any depth; qFatal aborts the whole run, so a
        // renamed control fails at once instead of crashing later on a null pointer.
        T* child = parent.findChild<T*>(QString::fromLatin1(name));
        if (!child) qFatal("no %s", name);
        return child;
    }

private slots:
    void historyKeepsTheLastTenNewestFirst() {
        SearchDialog dialog;
        // Twelve texts go in and ten come out: "Text 1" and "Text 2" are dropped, and the newest,
        // "Text 12", stands first.
        for (int i = 1; i <= 12; ++i) dialog.RememberText(QStringLiteral("Text %1").arg(i));
        QStringList expected;
        for (int i = 12; i >= 3; --i) expected << QStringLiteral("Text %1").arg(i);
        QCOMPARE(dialog.History(), expected);
        // A text searched again moves to the top instead of standing twice.
        dialog.RememberText(QStringLiteral("Text 7"));
        // Moving "Text 7" to the top keeps the list at its ten entries.
        QCOMPARE(dialog.History().size(), SearchDialog::HistorySize);
        QCOMPARE(dialog.History().first(), QStringLiteral("Text 7"));
        QCOMPARE(dialog.History().count(QStringLiteral("Text 7")), 1);
        // Remembering a text also makes it the current search text.
        QCOMPARE(dialog.Text(), QStringLiteral("Text 7"));
        // Letter case counts: "text 7" is another text.
        dialog.RememberText(QStringLiteral("text 7"));
        QCOMPARE(dialog.History().mid(0, 2), (QStringList{"text 7", "Text 7"}));
    }

    void optionsFollowTheControls() {
        SearchDialog dialog;
        // The defaults are all fields, no option checked, and searching forward.
        QCOMPARE(dialog.Options().scope, SearchScope::All);
        QVERIFY(!dialog.Options().matchCase && !dialog.Options().wholeWord &&
                !dialog.Options().umlauts);
        QCOMPARE(dialog.Direction(), SearchDirection::Forward);
        auto* scope = Child<QComboBox>(dialog, "SearchScope");
        const SearchScope scopes[] = {SearchScope::All, SearchScope::Question, SearchScope::Answers,
                                      SearchScope::Comment};
        const QStringList captions = {"Alle Felder", "Frage", "Antworten", "Kommentar"};
        // Combo box index i must give scopes[i] and show captions[i], so the order of the items is
        // part of the contract.
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(scope->itemText(i), captions[i]);
            scope->setCurrentIndex(i);
            QCOMPARE(dialog.Options().scope, scopes[i]);
        }
        Child<QCheckBox>(dialog, "MatchCase")->setChecked(true);
        Child<QCheckBox>(dialog, "Umlauts")->setChecked(true);
        Child<QRadioButton>(dialog, "Backward")->setChecked(true);
        // wholeWord was not touched, so it must still be off while the other two options follow
        // their boxes.
        QVERIFY(dialog.Options().matchCase && !dialog.Options().wholeWord &&
                dialog.Options().umlauts);
        QCOMPARE(dialog.Direction(), SearchDirection::Backward);
    }

    // The dialog gets a shown parent window, because Enter and Escape are only tested once the
    // dialog is really active.
    void enterFindsTheNextOnceEscapeCloses() {
        QMainWindow window;
        window.show();
        SearchDialog dialog(&window);
        QSignalSpy find(&dialog, &SearchDialog::FindNextRequested);
        QSignalSpy closed(&dialog, &SearchDialog::Closed);
        dialog.ShowFor(true);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto* text = Child<QComboBox>(dialog, "SearchText");
        // The dialog opens with focus in the search text.
        QCOMPARE(QApplication::focusWidget(), text);
        QTest::keyClicks(text->lineEdit(), QStringLiteral("Don"));
        QTest::keyClick(text->lineEdit(), Qt::Key_Return);
        QCOMPARE(find.count(), 1);
        QCOMPARE(dialog.Text(), QStringLiteral("Don"));
        // Enter only asks for a search; it does not put the text into the history itself.
        QVERIFY(dialog.History().isEmpty());  // the window remembers texts it searched
        auto* replacement = Child<QLineEdit>(dialog, "ReplaceText");
        replacement->setFocus();
        // Enter from the number pad, even in the replacement field, asks for a search and not for
        // a replacement.
        QTest::keyClick(replacement, Qt::Key_Enter);
        QCOMPARE(find.count(), 2);
        QCOMPARE(closed.count(), 0);
        // Escape reports Closed once and hides the dialog, without asking for another search.
        QTest::keyClick(replacement, Qt::Key_Escape);
        QCOMPARE(closed.count(), 1);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(find.count(), 2);
    }

    void buttonsReportTheirCommand() {
        SearchDialog dialog;
        dialog.ShowFor(true);
        QSignalSpy find(&dialog, &SearchDialog::FindNextRequested);
        QSignalSpy replace(&dialog, &SearchDialog::ReplaceRequested);
        QSignalSpy all(&dialog, &SearchDialog::ReplaceAllRequested);
        QSignalSpy closed(&dialog, &SearchDialog::Closed);
        const std::pair<const char*, QSignalSpy*> buttons[] = {
            {"FindNextButton", &find},
            {"ReplaceButton", &replace},
            {"ReplaceAllButton", &all},
            {"CloseButton", &closed},
        };
        // CloseButton comes last because it hides the dialog; each click must raise only its own
        // spy.
        for (const auto& [name, spy] : buttons) {
            Child<QPushButton>(dialog, name)->click();
            QCOMPARE(spy->count(), 1);
        }
        // A total of 4 shows that no button also emitted another button's signal.
        QCOMPARE(find.count() + replace.count() + all.count() + closed.count(), 4);
        QVERIFY(!dialog.isVisible());
    }

    void replacePartsOnlyWhenReplacing() {
        SearchDialog dialog;
        const char* parts[] = {"ReplaceText", "ReplaceButton", "ReplaceAllButton"};
        // ShowFor(false) is the find-only mode, titled "Suchen", with the three replace controls
        // hidden; ShowFor(true) shows them and is titled "Ersetzen".
        dialog.ShowFor(false);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Suchen"));
        for (const char* name : parts) QVERIFY2(!Child<QWidget>(dialog, name)->isVisible(), name);
        QVERIFY(Child<QWidget>(dialog, "FindNextButton")->isVisible());
        dialog.ShowFor(true);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Ersetzen"));
        for (const char* name : parts) QVERIFY2(Child<QWidget>(dialog, name)->isVisible(), name);
        QCOMPARE(Child<QPushButton>(dialog, "ReplaceAllButton")->text(),
                 QStringLiteral("&Alle ersetzen"));
        // Every named direct child that can take focus, apart from labels and group boxes, needs a
        // status tip; a failure names the widget.
        for (QWidget* w : dialog.findChildren<QWidget*>())
            if (w->focusPolicy() != Qt::NoFocus && !w->inherits("QLabel") &&
                !w->inherits("QGroupBox") && w->parent() == &dialog && !w->objectName().isEmpty())
                QVERIFY2(!w->statusTip().isEmpty(), qPrintable(w->objectName()));
    }

    void standsBesideTheWindowNotOverIt() {
        QMainWindow window;
        // A fixed 521 by 352 window at the top-left corner leaves room beside it, so the dialog's
        // frame must not overlap the window's frame.
        window.setFixedSize(521, 352);
        window.move(0, 0);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        SearchDialog dialog(&window);
        dialog.ShowFor(true);
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(!dialog.frameGeometry().intersects(window.frameGeometry()));
    }
};

QTEST_MAIN(TestSearchDialog)
#include "tst_searchdialog.moc"
