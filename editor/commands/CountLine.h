#pragma once

#include <QCoreApplication>
#include <QString>

class QuestionDocument;

// Opening a question text file whose count line announces other than the file holds: it
// is read as the game reads it, but never without a word, so a save cannot drop questions
// the author did not know were left out.
class CountLine {
    Q_DECLARE_TR_FUNCTIONS(CountLine)

public:
    // Loads name into document (throws as the load does). With more questions in the file
    // than announced, asks whether to load them all; with fewer, says that the missing ones
    // were made blank.
    static void Load(QuestionDocument& document, const QString& name);
};
