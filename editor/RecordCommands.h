#pragma once

#include <QString>

#include "editor/QuestionDocument.h"
#include "questions/Mircls.h"

class QuestionDocument;
class RecordForm;

// The record commands of the main window and the transfer between the document's record and
// the record form: showing a record, storing what the user changed as one step, moving
// between records, Go to, undo and redo. The window enables and names its items from here.
class RecordCommands {
public:
    RecordCommands(QuestionDocument& document, RecordForm& form);

    // The document's record into the form; what the form then gives back counts as no edit.
    void ShowRecord();
    // The form into the document's record, as one step of that name (the record's own name
    // when empty) if anything changed.
    void StoreRecord(const StepName& stepName = {});
    // The user changed the form: the document learns whether it now differs from the record
    // as shown.
    void UserChanged();

    // The record commands by their tag (1 first, 2 previous, 3 next, 4 last, 5 add,
    // 6 delete, 7 take over), the shown record stored first. False for any other tag.
    bool Step(int tag);
    // Stores the shown record and moves to the record at index, clamped to the file.
    void GoTo(int index);
    // Asks for a record number and goes there; beyond either end to the first or the last.
    void GoToDialog();
    void Undo();
    void Redo();

    // What the undo and redo items offer: edits on screen are the step undo takes back
    // first, and leave nothing to redo.
    struct UndoState {
        bool canUndo = false;
        bool canRedo = false;
        QString undoStep;
        QString redoStep;
    };
    UndoState Undoable() const;

private:
    QuestionDocument& document_;
    RecordForm& form_;
    TQuestionRecord shownAsStored_;
};
