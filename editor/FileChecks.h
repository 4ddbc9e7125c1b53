#pragma once

#include <QObject>
#include <QPointer>
#include <vector>

#include "questions/FileCheck.h"

class QAction;
class QMenu;
class TBorvanFrm;
class TCheckDlg;

// "Datei prüfen" and what the window asks of the checks: the problem list, the question
// before an export, the statistics of the file information. Everything looks at the records
// as the window shows them, the shown record's unstored edits included, and changes nothing.
class FileChecks : public QObject {
    Q_OBJECT
public:
    // Adds the command to the end of recordMenu.
    FileChecks(TBorvanFrm& window, QMenu* recordMenu);

    QAction* Dateiprfen1;  // "Datei &prüfen", F7

    // Builds the problem list anew and shows it.
    void Dateiprfen1Click();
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

    TBorvanFrm& window_;
    QPointer<TCheckDlg> dialog_;
};
