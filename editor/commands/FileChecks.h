#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

#include "questions/FileCheck.h"

class QAction;
class QWidget;
class QuestionDocument;
class RecordCommands;
class RecordForm;
class TCheckDlg;

// "Datei prüfen" and what the other commands ask of the checks: the problem list, the
// question before an export, the statistics of the file information. Everything looks at
// the records as the form shows them, the shown record's unstored edits included, and
// changes nothing.
class FileChecks : public QObject {
    Q_OBJECT
public:
    // owner: the window the problem list belongs to and that a chosen problem is shown in.
    // spelling: the spelling check the list includes, or none (also when it gives none).
    FileChecks(QuestionDocument& document, RecordForm& form, RecordCommands& records,
               QWidget& owner, std::function<SpellingCheck*()> spelling = {});

    // "Datei &prüfen", F7: the window puts it in its menu; it is not connected here.
    QAction* Action() const { return action_; }

    // Builds the problem list anew and shows it.
    void Check();
    // True when the export may go on: no problems, or the user said yes to exporting anyway.
    bool ConfirmExport();
    StatisticsTexts Statistics() const;

    // The command's texts in the editor's language.
    void Retranslate();

    // The problem list, once it was shown.
    TCheckDlg* Dialog() const;

private:
    std::vector<TQuestionRecord> RecordsAsShown() const;
    void GoToProblem(int record, ProblemField field);
    // The misspelt word selected in its field.
    void GoToWord(int record, RecordField text, int start, int length);

    QuestionDocument& document_;
    RecordForm& form_;
    RecordCommands& records_;
    QWidget& owner_;
    QAction* action_;
    std::function<SpellingCheck*()> spelling_;
    QPointer<TCheckDlg> dialog_;
};
