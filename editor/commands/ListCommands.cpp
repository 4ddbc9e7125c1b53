#include "editor/commands/ListCommands.h"

#include "editor/QuestionDocument.h"
#include "editor/widgets/QuestionListModel.h"

void FollowDocument(const QuestionDocument& document, QuestionListModel& model) {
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
    model.setFile(document.file());
}
