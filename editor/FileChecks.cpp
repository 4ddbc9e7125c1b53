/*
 * Adds the "Datei prüfen" command (F7) to the record menu. It runs FindProblems over the records
 * as the user currently sees them and lists the results in a modeless check dialog, which is
 * created on first use and reused after that. Any undo step, form change or typed edit marks an
 * open list as outdated, and closing the file hides the dialog. Choosing a problem goes to its
 * record and focuses the field concerned. Export confirmation and the statistics use the same
 * snapshot of the records.
 */
#include "editor/FileChecks.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QUndoStack>

#include "editor/BorvanFrm.h"
#include "editor/CheckDialog.h"
#include "editor/CoreTexts.h"
#include "editor/QuestionDocument.h"
#include "editor/RecordForm.h"
#include "platform/Dialogs.h"
#include "platform/ErrorHandler.h"

FileChecks::FileChecks(TBorvanFrm& window, QMenu* recordMenu) : QObject(&window), window_(window) {
    Dateiprfen1 = new QAction(&window);
    Dateiprfen1->setObjectName(QStringLiteral("Dateiprfen1"));
    Dateiprfen1->setShortcut(QKeySequence(Qt::Key_F7));
    // Called before the action is put into the menu, so it has its text from the start.
    Retranslate();
    recordMenu->addSeparator()->setObjectName(QStringLiteral("N14"));
    recordMenu->addAction(Dateiprfen1);
    // The shortcut works wherever the focus is in the window, like the menu's others.
    window.addAction(Dateiprfen1);

    QuestionDocument& document = window.Document();
    // Set here from the current state because openChanged only reports later changes.
    Dateiprfen1->setEnabled(document.isOpen());
    connect(&document, &QuestionDocument::openChanged, this, [this](bool open) {
        Dateiprfen1->setEnabled(open);
        if (!dialog_) return;
        // The list of a closed file goes with it; another file's list is not this one's.
        if (open)
            dialog_->MarkOutdated();
        else
            dialog_->hide();
    });
    // Any step done or taken back, and any edit on screen not stored yet, changes the file.
    connect(document.undoStack(), &QUndoStack::indexChanged, this, [this] {
        if (dialog_) dialog_->MarkOutdated();
    });
    const auto outdated = [this] {
        if (dialog_) dialog_->MarkOutdated();
    };
    connect(&window.Form(), &RecordForm::changed, this, outdated);
    for (QLineEdit* edit : window.Form().TextEdits())
        connect(edit, &QLineEdit::textEdited, this, outdated);
    connect(Dateiprfen1, &QAction::triggered, this, [this] { Dateiprfen1Click(); });
}

void FileChecks::Retranslate() {
    Dateiprfen1->setText(tr("Datei &prüfen"));
    Dateiprfen1->setStatusTip(tr("Prüft alle Fragen der Datei und listet die Probleme auf"));
    // The tool tip copies the status tip, so it has to be set after it.
    Dateiprfen1->setToolTip(Dateiprfen1->statusTip());
}

TCheckDlg* FileChecks::Dialog() const {
    return dialog_;
}

// Copies the stored records and puts the shown one in the current record's place, with the form's
// unstored edits written over it. That way the checks see what is on screen. If Current is out of
// range (for example -1, or an empty file), the stored records are returned unchanged; with no
// file open the result is empty.
std::vector<TQuestionRecord> FileChecks::RecordsAsShown() const {
    const QuestionDocument& document = window_.Document();
    if (!document.isOpen()) return {};
    const TMireloFile& file = *document.file();
    std::vector<TQuestionRecord> records = file.Records;
    if (file.Current >= 0 && file.Current < file.Count()) {
        TQuestionRecord& shown = records[static_cast<std::size_t>(file.Current)];
        shown = document.shownRecord();
        window_.Form().StoreRecord(shown);
    }
    return records;
}

void FileChecks::Dateiprfen1Click() {
    platform::RunCommand([&] {
        if (!window_.Document().isOpen()) return;
        // Created once, so the problemChosen connection is made only once; later runs refill the
        // same dialog.
        if (!dialog_) {
            dialog_ = new TCheckDlg(&window_);
            connect(dialog_, &TCheckDlg::problemChosen, this,
                    [this](int record, ProblemField field) { GoToProblem(record, field); });
        }
        dialog_->ShowProblems(FindProblems(RecordsAsShown()));
        dialog_->show();
        dialog_->raise();
        dialog_->activateWindow();
    });
}

void FileChecks::GoToProblem(int record, ProblemField field) {
    platform::RunCommand([&] {
        if (!window_.Document().isOpen()) return;
        // The list shows 1-based record numbers, so record 3 goes to index 2.
        window_.GoToRecord(record - 1);
        window_.activateWindow();
        RecordForm& form = window_.Form();
        // Question and answer problems focus the first edit of their area; the other two fields
        // fall through to the button search below.
        switch (field) {
            case ProblemField::Question:
                form.FocusField(RecordField::Line1);
                return;
            case ProblemField::Answers:
                form.FocusField(RecordField::AnswerA);
                return;
            case ProblemField::RightAnswer:
            case ProblemField::Level:
                break;
        }
        // The checked button of the group, or its first enabled one.
        const auto* group = form.findChild<QGroupBox*>(field == ProblemField::Level
                                                           ? QStringLiteral("LevelGroup")
                                                           : QStringLiteral("RightAnswerGroup"));
        if (!group) return;
        QAbstractButton* target = nullptr;
        // A checked, enabled button wins at once; otherwise the first enabled one is kept. For
        // buttons B (enabled) and C (checked, enabled) the focus goes to C; with C disabled it
        // goes to B.
        for (QAbstractButton* button : group->findChildren<QAbstractButton*>()) {
            if (button->isChecked() && button->isEnabled()) {
                target = button;
                break;
            }
            if (!target && button->isEnabled()) target = button;
        }
        if (target) target->setFocus(Qt::OtherFocusReason);
    });
}

// Returns true without asking when no question has a problem; otherwise the user's Yes decides,
// with singular wording for exactly one question.
bool FileChecks::ConfirmExport() {
    const std::int32_t count = RecordsWithProblems(FindProblems(RecordsAsShown()));
    if (count == 0) return true;
    const QString text =
        count == 1
            ? tr("1 Frage hat Probleme (Datei prüfen, F7). Trotzdem exportieren?")
            : tr("%1 Fragen haben Probleme (Datei prüfen, F7). Trotzdem exportieren?").arg(count);
    return platform::MessageDlg(text, platform::MsgType::Confirmation,
                                platform::mbYes | platform::mbNo) == platform::ModalResult::Yes;
}

// Counts from the same records as shown, so unsaved edits in the form are included.
StatisticsTexts FileChecks::Statistics() const {
    return StatisticsShown(CountStatistics(RecordsAsShown()));
}
