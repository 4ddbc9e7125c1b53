/*
 * Moves a record between the document and the record form, and runs the record navigation and undo
 * commands. ShowRecord puts the document's shown record into the form and keeps what the form
 * gives back as the baseline shownAsStored_. UserChanged compares the form with that baseline to
 * tell the document whether edits are pending. StoreRecord writes the form back as an undo step.
 * Every navigation stores first, and Undoable reports pending edits as the first step to undo.
 */
#include "editor/commands/RecordCommands.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QUndoStack>
#include <algorithm>
#include <optional>

#include "editor/document/QuestionDocument.h"
#include "editor/widgets/RecordForm.h"
#include "platform/Dialogs.h"
#include "platform/ErrorHandler.h"
#include "questions/AsciiText.h"

RecordCommands::RecordCommands(QuestionDocument& document, RecordForm& form)
    : QObject(&form), document_(document), form_(form) {
    // Before the document moves, changes or writes records, the form's edits go in.
    connect(&document_, &QuestionDocument::storeRequested, this, [this] { StoreRecord(); });
    connect(&document_, &QuestionDocument::recordChanged, this, [this] { ShowRecord(); });
    // The four text edits, and the answers, level and right answer.
    const auto changed = [this] { platform::RunCommand([this] { UserChanged(); }); };
    for (QLineEdit* e : form_.TextEdits()) connect(e, &QLineEdit::textChanged, this, changed);
    connect(&form_, &RecordForm::changed, this, changed);
}

void RecordCommands::ShowRecord() {
    if (!document_.isOpen()) return;
    form_.ShowRecord(document_.shownRecord());
    // The record as the controls give it back untouched: what counts as no edit.
    shownAsStored_ = OnScreen();
}

TQuestionRecord RecordCommands::OnScreen() const {
    TQuestionRecord record = document_.shownRecord();
    form_.StoreRecord(record);
    return record;
}

void RecordCommands::StoreRecord(const StepName& stepName) {
    if (!document_.isOpen()) return;
    document_.storeRecord(OnScreen(), stepName);
}

void RecordCommands::UserChanged() {
    // Changes reported while the form's IsShowing is true are ignored, as are changes with no file
    // open.
    if (form_.IsShowing() || !document_.isOpen()) return;
    // Edits that lead back to the record as shown are none.
    document_.setEditsPending(!(OnScreen() == shownAsStored_));
    emit edited();
}

void RecordCommands::Step(int tag) {
    // The record menu's shortcuts reach here also while no file is open.
    if (!document_.isOpen() || tag < 1 || tag > 7) return;
    // Take over (tag 7) stores under a step named for the current record; the other tags pass an
    // empty name, so the record's own name is used.
    StoreRecord(tag == 7 ? QuestionDocument::TakeOverStepName(document_.current()) : StepName());
    switch (tag) {
        case 1:
            document_.first();
            break;
        case 2:
            document_.prior();
            break;
        case 3:
            document_.next();
            break;
        case 4:
            document_.last();
            break;
        case 5:
            document_.appendRecord();
            break;
        case 6:
            document_.deleteCurrentRecord();
            break;
        case 7:
            document_.commitRecord();
            break;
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
    // Input that does not parse as an integer cancels the jump without storing anything.
    const std::optional<std::int32_t> number = ParseInteger(answer.toStdString());
    if (!number) return;
    StoreRecord();
    // Beyond either end the first or the last record; keep the delta inside 32 bits.
    const long long delta = static_cast<long long>(*number) - current - 1;
    const long long limit = document_.count();
    // Clamping to ±count keeps the delta inside int32 and still reaches either end. At index 0 in
    // a 50-record file, typing -2147483648 gives -2147483649, which is clamped to -50.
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
    const bool edited = open && document_.editsPending();
    UndoState state;
    state.undoStep = stack->undoText();
    // Pending edits replace the stack's undo text with a name built from the stored record and the
    // one on screen.
    if (edited)
        state.undoStep =
            QuestionDocument::EditStepName(document_.current(), document_.shownRecord(), OnScreen())
                .text();
    state.canUndo = open && (edited || stack->canUndo());
    // Pending edits switch redo off even when the stack has steps to redo.
    state.canRedo = open && !edited && stack->canRedo();
    state.redoStep = stack->redoText();
    return state;
}
