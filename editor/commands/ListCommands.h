#pragma once

#include <QObject>
#include <cstdint>
#include <vector>

#include "questions/Operations.h"

class QuestionDocument;
class QuestionList;
class QuestionListModel;
class RecordCommands;

// The list model follows the document: the file it shows, and every change of the
// records, row by row.
void FollowDocument(const QuestionDocument& document, QuestionListModel& model);

// The question list's commands: the list and the form follow each other, and the record
// menu's commands on many questions work on the rows selected in the list (the shown
// record when the list is hidden, as the list follows the form).
class ListCommands : public QObject {
    Q_OBJECT

public:
    ListCommands(QuestionDocument& document, RecordCommands& records, QuestionList& list);

    // Asks "%1 Fragen löschen?" and deletes them.
    void DeleteSelected();
    // level: 'A' to 'D'.
    void SetLevel(char level);
    // Copies after the last selected one; the copies are selected and the first shown.
    void Duplicate();
    void MoveUp();
    void MoveDown();
    void SortFile(SortKey key);
    // The focus into the filter field, its text selected.
    void FocusFilter();

private:
    std::vector<std::int32_t> Selected() const;

    QuestionDocument& document_;
    RecordCommands& records_;
    QuestionList& list_;
};
