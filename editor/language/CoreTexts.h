#pragma once

#include <QString>

#include "questions/FileCheck.h"
#include "questions/RecordFields.h"

// The core's words in the editor's language: the check's problems and statistics and the
// names of the fields. The core words them in German for borvan-cli as well; with no
// translation installed these are exactly its texts.
QString FieldNameText(RecordField field);
QString ProblemFieldCaptionText(ProblemField field);
QString ProblemTextShown(const Problem& problem);
StatisticsTexts StatisticsShown(const FileStatistics& statistics);
