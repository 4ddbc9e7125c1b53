/*
 * Runs the file check over a copy of the records in which the shown record is replaced by the
 * form's unstored state. The results serve three users: the F7 problem list, the yes/no question
 * before an export, and the file information's statistics. The problem list is created on the
 * first Check and then kept. Signals from the document, its undo stack and the form mark the list
 * outdated rather than rebuilding it. Choosing a problem or word in the list moves to that record,
 * then focuses or selects the field it names.
 */
#include "editor/commands/FileChecks.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QUndoStack>
#include <utility>

#include "editor/commands/RecordCommands.h"
#include "editor/document/QuestionDocument.h"
#include "editor/language/CoreTexts.h"
#include "editor/widgets/CheckDialog.h"
#include "editor/widgets/RecordForm.h"
#include "platform/Dialogs.h"
#include "platform/ErrorHandler.h"
#include "platform/Placement.h"

FileChecks::FileChecks(QuestionDocument& document, RecordForm& form, RecordCommands& records,
                       QWidget& owner, std::function<SpellingCheck*()> spelling)
    : QObject(&owner),
      document_(document),
      form_(form),
      records_(records),
      owner_(owner),
      action_(new QAction(&owner)),
      spelling_(std::move(spelling)) {
    action_->setObjectName(QStringLiteral("Dateiprfen1"));
    action_->setShortcut(QKeySequence(Qt::Key_F7));
    Retranslate();

    connect(&document, &QuestionDocument::openChanged, this, [this](bool open) {
        // Before the first Check there is no list to update.
        if (!dialog_) return;
        // The list of a closed file goes with it; another file's list is not this one's.
        if (open)
            dialog_->MarkOutdated();
        else
            dialog_->hide();
    });
    // Any step done or taken back, and any edit on screen not stored yet, changes the file.
    const auto outdated = [this] {
        if (dialog_) dialog_->MarkOutdated();
    };
    connect(document.undoStack(), &QUndoStack::indexChanged, this, outdated);
    connect(&form, &RecordForm::changed, this, outdated);
    // Each of the form's text edits is connected as well, so typed text counts before it is
    // stored.
    for (QLineEdit* edit : form.TextEdits()) connect(edit, &QLineEdit::textEdited, this, outdated);
}

void FileChecks::Retranslate() {
    action_->setText(tr("Datei &prüfen"));
    action_->setStatusTip(tr("Prüft alle Fragen der Datei und listet die Probleme auf"));
    action_->setToolTip(action_->statusTip());
}

TCheckDlg* FileChecks::Dialog() const {
    return dialog_;
}

std::vector<TQuestionRecord> FileChecks::RecordsAsShown() const {
    // A closed file gives no records, so the checks and statistics see an empty file.
    if (!document_.isOpen()) return {};
    const TMireloFile& file = *document_.file();
    std::vector<TQuestionRecord> records = file.Records;
    // The copy lets the form's record stand in for the stored one while the document's records
    // stay untouched.
    if (file.Current >= 0 && file.Current < file.Count())
        records[static_cast<std::size_t>(file.Current)] = records_.OnScreen();
    return records;
}

void FileChecks::Check() {
    if (!document_.isOpen()) return;
    // dialog_ is a QPointer, so a list that was destroyed reads as null here and is built again.
    if (!dialog_) {
        dialog_ = new TCheckDlg(&owner_);
        connect(dialog_, &TCheckDlg::problemChosen, this,
                [this](int record, ProblemField field) { GoToProblem(record, field); });
        connect(dialog_, &TCheckDlg::wordChosen, this,
                [this](int record, RecordField text, int start, int length) {
                    GoToWord(record, text, start, length);
                });
        // Beside the window, where it hides nothing of the record it leads to; later where
        // the user put it.
        dialog_->adjustSize();
        platform::MoveBeside(*dialog_, owner_, &form_);
    }
    // Without a spelling provider, or when it returns null, FindProblems gets nullptr and checks
    // without spelling.
    dialog_->ShowProblems(FindProblems(RecordsAsShown(), spelling_ ? spelling_() : nullptr));
    dialog_->show();
    dialog_->raise();
    dialog_->activateWindow();
}

void FileChecks::GoToProblem(int record, ProblemField field) {
    platform::RunCommand([&] {
        if (!document_.isOpen()) return;
        // The list counts records from 1, GoTo from 0.
        records_.GoTo(record - 1);
        owner_.activateWindow();
        RecordForm& form = form_;
        // The text fields get focus directly and return; the two button groups fall through to the
        // search below.
        switch (field) {
            case ProblemField::Question:
                form.FocusField(RecordField::Line1);
                return;
            case ProblemField::Answers:
                form.FocusAnswers();
                return;
            case ProblemField::Comment:
                form.FocusField(RecordField::Comment);
                return;
            case ProblemField::RightAnswer:
            case ProblemField::Level:
                break;
        }
        // The checked button of the group, or its first enabled one.
        const auto* group = form.findChild<QGroupBox*>(field == ProblemField::Level
                                                           ? QStringLiteral("LevelGroup")
                                                           : QStringLiteral("RightAnswerGroup"));
        // A form without the named group gets no focus change.
        if (!group) return;
        QAbstractButton* target = nullptr;
        // Example: with A enabled, B checked and enabled, and then C, A is remembered first, but B
        // wins and ends the loop. With nothing checked, A gets the focus.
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

void FileChecks::GoToWord(int record, RecordField text, int start, int length) {
    platform::RunCommand([&] {
        if (!document_.isOpen()) return;
        records_.GoTo(record - 1);
        owner_.activateWindow();
        // start and length come from the list and select the word in the named field.
        form_.SelectInField(text, start, length);
    });
}

bool FileChecks::ConfirmExport() {
    // Counts records with problems, not problems, and leaves the spelling check out.
    const std::int32_t count = RecordsWithProblems(FindProblems(RecordsAsShown()));
    if (count == 0) return true;
    const QString text =
        count == 1
            ? tr("1 Frage hat Probleme (Datei prüfen, F7). Trotzdem exportieren?")
            : tr("%1 Fragen haben Probleme (Datei prüfen, F7). Trotzdem exportieren?").arg(count);
    return platform::MessageDlg(text, platform::MsgType::Confirmation,
                                platform::mbYes | platform::mbNo) == platform::ModalResult::Yes;
}

StatisticsTexts FileChecks::Statistics() const {
    // The statistics are counted over the records as shown, too.
    return StatisticsShown(CountStatistics(RecordsAsShown()));
}
