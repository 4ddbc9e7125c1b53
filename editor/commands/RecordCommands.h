#pragma once

#include <QObject>
#include <QString>

#include "editor/document/QuestionDocument.h"
#include "questions/Mircls.h"

class RecordForm;

// The record commands and the transfer between the document's record and the record form:
// showing a record, storing what the user changed as one step, moving between records,
// Go to, undo and redo. The form stores itself through here whenever the document asks
// (storeRequested), and shows the record again whenever the document's record changes.
class RecordCommands : public QObject {
    Q_OBJECT

public:
    RecordCommands(QuestionDocument& document, RecordForm& form);

    // The document's record into the form; what the form then gives back counts as no edit.
    void ShowRecord();
    // The form into the document's record, as one step of that name (the record's own name
    // when empty) if anything changed.
    void StoreRecord(const StepName& stepName = {});
    // The shown record as the form holds it now, its unstored edits included; needs an open
    // file. Every look at "the record on screen" goes through here.
    TQuestionRecord OnScreen() const;
    // The user changed the form: the document learns whether it now differs from the record
    // as shown.
    void UserChanged();

    // The record commands by their tag (1 first, 2 previous, 3 next, 4 last, 5 add,
    // 6 delete, 7 take over), the shown record stored first. Nothing without an open file
    // or for any other tag.
    void Step(int tag);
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

signals:
    // The user changed the record on screen (after the document learnt of it).
    void edited();

private:
    QuestionDocument& document_;
    RecordForm& form_;
    TQuestionRecord shownAsStored_;
};
