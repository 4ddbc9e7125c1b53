// The options asked before printing: which questions, with or without solutions, the key.

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "editor/language/Language.h"
#include "editor/widgets/PrintOptionsDialog.h"

using print::PrintOptions;
using print::PrintScope;

// Tests the dialog that collects print options: the scope (all, selected or current question),
// with or without solutions, and whether to add an answer key. The constructor's bool decides
// whether the selected-questions button can be chosen, setOptions pushes a PrintOptions into the
// controls, and options() reads the controls back. Each test builds its own dialog and reads its
// buttons through accessors or object names. The metatype declaration lets PrintScope be a QFETCH
// data column.
Q_DECLARE_METATYPE(PrintScope)

class TestPrintOptionsDialog : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test row, so each row starts in German whatever language the previous row
    // left applied.
    void init() { ApplyLanguage(Language::German); }

    void scopeFollowsTheClickedButton_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<PrintScope>("scope");
        QTest::newRow("all") << "AllQuestions" << PrintScope::All;
        QTest::newRow("selected") << "SelectedQuestions" << PrintScope::Selected;
        QTest::newRow("current") << "CurrentQuestion" << PrintScope::Current;
    }
    void scopeFollowsTheClickedButton() {
        QFETCH(QString, button);
        QFETCH(PrintScope, scope);
        PrintOptionsDialog dialog(true);
        // Starting from Current means the all and selected rows prove that clicking changes the
        // scope, not that it was already set.
        dialog.setOptions({PrintScope::Current, true, false});
        dialog.findChild<QRadioButton*>(button)->click();
        QCOMPARE(dialog.options().scope, scope);
    }

    // Without a selection in the question list the selection cannot be chosen, not even by
    // options remembered from an earlier print.
    void noSelection() {
        PrintOptionsDialog dialog(false);
        QVERIFY(!dialog.selectedButton()->isEnabled());
        // Remembered options asking for Selected fall back to All, both in the checked button and
        // in options().
        dialog.setOptions({PrintScope::Selected, true, false});
        QVERIFY(dialog.allButton()->isChecked());
        QCOMPARE(dialog.options().scope, PrintScope::All);
    }

    // The key goes with the quiz sheet only, and is remembered across a change of mind.
    void answerKeyOnlyWithoutSolutions() {
        PrintOptionsDialog dialog(false);
        QVERIFY(dialog.withSolutionsButton()->isChecked());
        QVERIFY(!dialog.answerKeyBox()->isEnabled());

        dialog.withoutSolutionsButton()->click();
        QVERIFY(dialog.answerKeyBox()->isEnabled());
        dialog.answerKeyBox()->click();
        QCOMPARE(dialog.options(), (PrintOptions{PrintScope::All, false, true}));

        dialog.withSolutionsButton()->click();
        // Choosing with solutions disables and unchecks the key, but the dialog keeps the earlier
        // tick and restores it when without solutions is chosen again.
        QVERIFY(!dialog.answerKeyBox()->isEnabled());
        QVERIFY(!dialog.answerKeyBox()->isChecked());
        QCOMPARE(dialog.options(), (PrintOptions{PrintScope::All, true, false}));

        dialog.withoutSolutionsButton()->click();
        QVERIFY(dialog.answerKeyBox()->isChecked());

        // setOptions overrides the remembered tick: an explicit false stays false.
        dialog.setOptions({PrintScope::Current, false, false});
        QCOMPARE(dialog.options(), (PrintOptions{PrintScope::Current, false, false}));
    }

    void okAccepts() {
        PrintOptionsDialog dialog(true);
        dialog.okButton()->click();
        // The click alone sets the result, without exec, so the test needs no event loop.
        QCOMPARE(dialog.result(), static_cast<int>(QDialog::Accepted));
    }

    // In every language: each choice named, with its hint, and no two controls sharing the
    // letter of their Alt shortcut.
    void textsAndShortcutLetters_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("all");
        QTest::newRow("de") << static_cast<int>(Language::German) << "Alle &Fragen";
        QTest::newRow("en") << static_cast<int>(Language::English) << "All &questions";
        QTest::newRow("fr") << static_cast<int>(Language::French) << "Toutes les &questions";
    }
    void textsAndShortcutLetters() {
        QFETCH(int, language);
        QFETCH(QString, all);
        PrintOptionsDialog dialog(true);
        ApplyLanguage(static_cast<Language>(language));  // the open dialog follows
        QCoreApplication::processEvents();
        QCOMPARE(dialog.allButton()->text(), all);
        QSet<QChar> letters;
        for (QAbstractButton* b : dialog.findChildren<QAbstractButton*>()) {
            // The mnemonic is the character after the first '&', so "Alle &Fragen" gives 'f';
            // lower-casing makes 'F' and 'f' count as the same letter.
            const qsizetype amp = b->text().indexOf(QLatin1Char('&'));
            QVERIFY2(amp >= 0 && amp + 1 < b->text().size(), qPrintable(b->text()));
            const QChar letter = b->text().at(amp + 1).toLower();
            QVERIFY2(!letters.contains(letter), qPrintable(b->text()));
            letters.insert(letter);
            // Push buttons are checked only for their letter, not for a hint.
            if (qobject_cast<QPushButton*>(b)) continue;
            QVERIFY2(!b->statusTip().isEmpty(), qPrintable(b->text()));
            QCOMPARE(b->toolTip(), b->statusTip());
        }
        // Since a repeated letter already fails, eight letters means exactly eight buttons, each
        // with its own letter.
        QCOMPARE(letters.size(), 8);
    }
};

QTEST_MAIN(TestPrintOptionsDialog)
#include "tst_printoptionsdialog.moc"
