/*
 * Carries the shown record between the QuestionDocument and the RecordForm, and runs the record
 * commands on the document. ShowRecord fills the form and keeps, in shownAsStored_, the record as
 * the form hands it back. UserChanged compares the form with that copy and tells the document
 * whether edits are pending. Every move first stores the form into the document, so typing is kept
 * when the user leaves a record. Undoable reports those pending edits as the first undo step.
 */
#include "editor/RecordCommands.h"

#include <QCoreApplication>
#include <QUndoStack>
#include <algorithm>
#include <optional>

#include "editor/QuestionDocument.h"
#include "editor/RecordForm.h"
#include "platform/Dialogs.h"
#include "questions/AsciiText.h"

RecordCommands::RecordCommands(QuestionDocument& document, RecordForm& form)
    : document_(document), form_(form) {}

void RecordCommands::ShowRecord() {
    if (!document_.isOpen()) return;
    // The round trip through the form starts from the document's record, so fields the form does
    // not hold stay equal. Any change the controls make to the text is also counted as no edit.
    form_.ShowRecord(document_.shownRecord());
    // The record as the controls give it back untouched: what counts as no edit.
    shownAsStored_ = document_.shownRecord();
    form_.StoreRecord(shownAsStored_);
}

void RecordCommands::StoreRecord(const StepName& stepName) {
    if (!document_.isOpen()) return;
    // Starts from the document's record so that fields outside the form keep their values.
    TQuestionRecord record = document_.shownRecord();
    form_.StoreRecord(record);
    document_.storeRecord(record, stepName);
}

void RecordCommands::UserChanged() {
    // Changes made while ShowRecord fills the controls are not user edits.
    if (form_.IsShowing() || !document_.isOpen()) return;
    // Edits that lead back to the record as shown are none.
    TQuestionRecord onScreen = document_.shownRecord();
    form_.StoreRecord(onScreen);
    document_.setEditsPending(!(onScreen == shownAsStored_));
}

bool RecordCommands::Step(int tag) {
    // The form is stored before the switch, even for an unknown tag, which then returns false.
    // Take over names its step from the current index before commitRecord runs.
    StoreRecord(tag == 7 ? QuestionDocument::TakeOverStepName(document_.current()) : StepName());
    switch (tag) {
        case 1:
            document_.first();
            return true;
        case 2:
            document_.prior();
            return true;
        case 3:
            document_.next();
            return true;
        case 4:
            document_.last();
            return true;
        case 5:
            document_.appendRecord();
            return true;
        case 6:
            document_.deleteCurrentRecord();
            return true;
        case 7:
            document_.commitRecord();
            return true;
        default:
            return false;
    }
}

void RecordCommands::GoTo(int index) {
    if (!document_.isOpen()) return;
    StoreRecord();
    document_.moveTo(index);
}

void RecordCommands::GoToDialog() {
    if (!document_.isOpen()) return;
    const std::int32_t current = document_.current();
    const QString answer = platform::InputBox(
        QCoreApplication::translate("RecordCommands", "Zu Datensatz springen"),
        QCoreApplication::translate("RecordCommands",
                                    "Geben Sie bitte den Index des Datensatzes an,\r"
                                    "zu dem Sie springen wollen."),
        QString::number(current + 1));
    // Text that is not a number ends the command without storing anything.
    const std::optional<std::int32_t> number = ParseInteger(answer.toStdString());
    if (!number) return;
    StoreRecord();
    // Beyond either end the first or the last record; keep the delta inside 32 bits.
    const long long delta = static_cast<long long>(*number) - current - 1;
    const long long limit = document_.count();
    document_.moveBy(static_cast<std::int32_t>(std::clamp(delta, -limit, limit)));
}

void RecordCommands::Undo() {
    document_.undo();
}

void RecordCommands::Redo() {
    document_.redo();
}

RecordCommands::UndoState RecordCommands::Undoable() const {
    const QUndoStack* stack = document_.undoStack();
    const bool open = document_.isOpen();
    // Pending edits are only reported while a file is open.
    const bool edited = open && document_.editsPending();
    UndoState state;
    state.undoStep = stack->undoText();
    if (edited) {
        // The edit step's name comes from comparing the document's record with what the form would
        // store now.
        TQuestionRecord onScreen = document_.shownRecord();
        form_.StoreRecord(onScreen);
        state.undoStep =
            QuestionDocument::EditStepName(document_.current(), document_.shownRecord(), onScreen)
                .text();
    }
    state.canUndo = open && (edited || stack->canUndo());
    // While edits are pending, redo is offered as unavailable, even if the stack still holds a
    // redo step.
    state.canRedo = open && !edited && stack->canRedo();
    state.redoStep = stack->redoText();
    return state;
}
