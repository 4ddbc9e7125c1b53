#pragma once

class QuestionDocument;
class QuestionListModel;

// The list model follows the document: the file it shows, and every change of the
// records, row by row.
void FollowDocument(const QuestionDocument& document, QuestionListModel& model);
