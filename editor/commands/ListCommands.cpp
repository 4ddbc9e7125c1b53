/*
 * Keeps the question list and the document in step and runs the many-record commands on the list's
 * selection. FollowDocument connects the document's record signals to the list model, so inserts,
 * removals, changes and moves reach it row by row, and a reset makes the model take the file
 * again. ListCommands turns the list's gestures (choosing a row, delete, drag move) into document
 * calls, each run through platform::RunCommand, and makes status changes select the current row.
 * Every command gets its rows from Selected, which falls back to the current record.
 */
#include "editor/commands/ListCommands.h"

#include <QCoreApplication>

#include "editor/commands/RecordCommands.h"
#include "editor/document/QuestionDocument.h"
#include "editor/widgets/QuestionList.h"
#include "editor/widgets/QuestionListModel.h"
#include "platform/Dialogs.h"
#include "platform/ErrorHandler.h"

void FollowDocument(const QuestionDocument& document, QuestionListModel& model) {
    // A reset is not reported row by row, so the model is given the document's file again as a
    // whole.
    QObject::connect(&document, &QuestionDocument::recordsReset, &model,
                     [&document, &model] { model.setFile(document.file()); });
    QObject::connect(&document, &QuestionDocument::recordsInserted, &model,
                     &QuestionListModel::recordsInserted);
    QObject::connect(&document, &QuestionDocument::recordsRemoved, &model,
                     &QuestionListModel::recordsRemoved);
    QObject::connect(&document, &QuestionDocument::recordsChanged, &model,
                     &QuestionListModel::recordsChanged);
    QObject::connect(&document, &QuestionDocument::recordsMoved, &model,
                     &QuestionListModel::recordsMoved);
    // The connections only carry changes from now on, so the model gets the current file right
    // away.
    model.setFile(document.file());
}

ListCommands::ListCommands(QuestionDocument& document, RecordCommands& records, QuestionList& list)
    : QObject(&list), document_(document), records_(records), list_(list) {
    FollowDocument(document_, *list_.model());
    // Every move of the form selects its row; every row chosen is shown, the shown record
    // stored first.
    connect(&document_, &QuestionDocument::statusChanged, this, [this] {
        // With no file open there is no current record to show, and the list is left as it is.
        if (document_.isOpen()) list_.showRecord(document_.current());
    });
    connect(&list_, &QuestionList::recordChosen, this, [this](std::int32_t record) {
        // Going through records_ stores the form's edits before the document moves.
        platform::RunCommand([this, record] { records_.GoTo(record); });
    });
    connect(&list_, &QuestionList::deleteRequested, this,
            [this] { platform::RunCommand([this] { DeleteSelected(); }); });
    connect(&list_, &QuestionList::moveRequested, this,
            [this](const std::vector<std::int32_t>& rows, std::int32_t destination) {
                platform::RunCommand(
                    [this, &rows, destination] { document_.moveRecordsBefore(rows, destination); });
            });
}

std::vector<std::int32_t> ListCommands::Selected() const {
    // With no file open every command gets no rows and does nothing.
    if (!document_.isOpen()) return {};
    std::vector<std::int32_t> rows = list_.selectedRecords();
    // An empty selection falls back to the shown record, so the commands still act on one
    // question; with nothing selected and index 5 shown, rows is {5}.
    if (rows.empty()) rows.push_back(document_.current());
    return rows;
}

void ListCommands::DeleteSelected() {
    const std::vector<std::int32_t> rows = Selected();
    if (rows.empty()) return;
    const QString question =
        rows.size() == 1
            ? QCoreApplication::translate("ListCommands", "Eine Frage löschen?")
            : QCoreApplication::translate("ListCommands", "%1 Fragen löschen?").arg(rows.size());
    if (platform::MessageDlg(question, platform::MsgType::Confirmation,
                             platform::mbYes | platform::mbNo) != platform::ModalResult::Yes)
        return;
    document_.deleteRecords(rows);
}

void ListCommands::SetLevel(char level) {
    const std::vector<std::int32_t> rows = Selected();
    if (!rows.empty()) document_.setLevels(rows, level);
}

void ListCommands::Duplicate() {
    const std::vector<std::int32_t> copies = document_.duplicateRecords(Selected());
    // If no copies come back, nothing is shown or selected.
    if (copies.empty()) return;
    // The form moves to the first copy first, then the list selects all copies with the first one
    // as current.
    records_.GoTo(copies.front());
    list_.selectRecords(copies, copies.front());
}

void ListCommands::MoveUp() {
    const std::vector<std::int32_t> rows = Selected();
    if (!rows.empty()) document_.moveRecordsUp(rows);
}

void ListCommands::MoveDown() {
    const std::vector<std::int32_t> rows = Selected();
    if (!rows.empty()) document_.moveRecordsDown(rows);
}

void ListCommands::SortFile(SortKey key) {
    // Sorting needs no selection; it works on the whole file.
    if (document_.isOpen()) document_.sortRecords(key);
}

void ListCommands::FocusFilter() {
    list_.focusFilter();
}
