// The commands on their own: a document, a record form and the commands that work on them,
// without a main window. The form stores itself whenever the document asks, search shows
// its matches in the form, and the checks look at the records as the form shows them.
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QUndoStack>
#include <memory>

#include "EditorTestSupport.h"
#include "editor/commands/FileChecks.h"
#include "editor/commands/RecordCommands.h"
#include "editor/commands/SearchCommands.h"
#include "editor/document/QuestionDocument.h"
#include "editor/widgets/CheckDialog.h"
#include "editor/widgets/RecordForm.h"
#include "editor/widgets/SearchDialog.h"
#include "platform/testing/ScriptedDialogs.h"
#include "questions/Mircls.h"

using editortest::RecordText;

namespace {

std::vector<RecordText> Records() {
    return {
        {'a', 'A', "Welcher Fluss fliesst durch Wien?", "", "", "Erdkunde", {"Donau", "Rhein"}},
        {'b', 'B', "Wie hoch ist die Zugspitze?", "", "", "Berge", {"2962 m", "3798 m"}},
        {'a', 'C', "Wo entspringt die Donau?", "", "", "", {"im Schwarzwald", "Alpen"}},
    };
}

// The parts a window would hold, made in the order the window makes them.
struct Commands {
    QWidget owner;
    QuestionDocument document;
    RecordForm* form = new RecordForm(&owner);
    RecordCommands* records = new RecordCommands(document, *form);
    QStringList hints;
    SearchCommands* search = new SearchCommands(document, *form, *records, owner,
                                                [this](const QString& h) { hints << h; });
    FileChecks* checks = new FileChecks(document, *form, *records, owner);
};

}  // namespace

class TestCommands : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    std::unique_ptr<Commands> Open() {
        auto c = std::make_unique<Commands>();
        const QString path = dir_.filePath(QStringLiteral("fluesse.qfd"));
        editortest::WriteQuestionFile(path, Records());
        c->document.load(path);
        c->owner.show();
        c->owner.activateWindow();
        if (!QTest::qWaitForWindowActive(&c->owner)) return nullptr;
        return c;
    }

private slots:
    // Writing, moving and searching ask the document to take the edits on screen first;
    // the form answers without anyone in between, as one undo step.
    void formStoresItselfWhenTheDocumentAsks() {
        auto c = Open();
        QVERIFY(c);
        QCOMPARE(c->form->Question1()->text(), QStringLiteral("Welcher Fluss fliesst durch Wien?"));
        c->form->Question2()->setText(QStringLiteral("Zweite Zeile"));
        QVERIFY(c->document.isModified());
        QCOMPARE(c->document.file()->WorkRecord.Line2.str(), std::string());
        QCOMPARE(c->records->OnScreen().Line2.str(), std::string("Zweite Zeile"));

        c->document.save();
        TMireloFile written;
        written.Open(QFile::encodeName(c->document.fileName()).toStdString());
        QCOMPARE(written.Records.at(0).Line2.str(), std::string("Zweite Zeile"));
        QCOMPARE(c->document.undoStack()->count(), 1);
        QVERIFY(!c->document.isModified());

        // The next record stores the edit and shows that record; back again shows the edit.
        c->form->CommentEdit()->setText(QStringLiteral("Geografie"));
        c->records->Step(3);
        QCOMPARE(c->form->Question1()->text(), QStringLiteral("Wie hoch ist die Zugspitze?"));
        c->records->Step(2);
        QCOMPARE(c->form->CommentEdit()->text(), QStringLiteral("Geografie"));
        c->document.undo();
        QCOMPARE(c->form->CommentEdit()->text(), QStringLiteral("Erdkunde"));
    }

    // A match found in a record, also in text typed but not stored yet, is shown in the form
    // and told through the hint callback.
    void searchShowsMatchesInTheForm() {
        platform::testing::ScriptedDialogs dialogs;
        auto c = Open();
        QVERIFY(c);
        c->form->CommentEdit()->setText(QStringLiteral("Donauwelle"));
        c->search->Find();
        SearchDialog& dialog = c->search->Dialog();
        QVERIFY(dialog.isVisible());
        dialog.SetText(QStringLiteral("donau"));
        emit dialog.FindNextRequested();
        // The answers first, then the text typed on screen, which was stored to be searched.
        QCOMPARE(c->document.current(), 0);
        QCOMPARE(c->form->AnswerEdit()->selectedText(), QStringLiteral("Donau"));
        QCOMPARE(c->document.file()->Records[0].Comment.str(), std::string("Donauwelle"));
        QCOMPARE(c->hints.last(), QStringLiteral("Gefunden in Datensatz 1 (Antwort a)"));
        emit dialog.FindNextRequested();
        QCOMPARE(c->document.current(), 0);
        QCOMPARE(c->form->CommentEdit()->selectedText(), QStringLiteral("Donau"));
        QCOMPARE(c->hints.last(), QStringLiteral("Gefunden in Datensatz 1 (Kommentar)"));
        emit dialog.FindNextRequested();
        QCOMPARE(c->document.current(), 2);
        QCOMPARE(c->form->Question1()->selectedText(), QStringLiteral("Donau"));
        QCOMPARE(c->hints.last(), QStringLiteral("Gefunden in Datensatz 3 (Frage 1)"));
        QCOMPARE(dialogs.messages.size(), 0u);
    }

    // The checks see the record as the form shows it, and a chosen problem is shown in the
    // form; nothing is stored by looking.
    void checksLookAtTheRecordsAsShown() {
        auto c = Open();
        QVERIFY(c);
        QCOMPARE(c->checks->Statistics().count, std::string("Anzahl Fragen: 3"));
        c->form->Question1()->clear();
        c->checks->Check();
        TCheckDlg* dialog = c->checks->Dialog();
        QVERIFY(dialog && dialog->isVisible());
        QTreeWidget* list = dialog->ProblemList;
        QCOMPARE(list->topLevelItemCount(), 1);
        QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("1"));
        QCOMPARE(list->topLevelItem(0)->text(2), QStringLiteral("Die Frage hat keinen Text."));
        QVERIFY(!c->document.undoStack()->canUndo());

        c->document.last();
        QCOMPARE(c->document.current(), 2);
        emit dialog->problemChosen(1, ProblemField::Question);
        QCOMPARE(c->document.current(), 0);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(c->form->Question1()));
    }
};

QTEST_MAIN(TestCommands)
#include "tst_commands.moc"
