#pragma once

#include <QString>

#include "interchange/ImportReport.h"

// What an import or export found, in the editor's language. The core words the same
// problems in German for borvan-cli; with no translation installed these are exactly its
// texts.
QString ImportProblemPlaceShown(const ImportProblem& problem);
QString ImportProblemTextShown(const ImportProblem& problem);
// The place and the text, joined by ": " when there is a place.
QString ImportProblemShown(const ImportProblem& problem);
