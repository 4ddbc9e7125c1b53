#pragma once

#include <QDialog>
#include <vector>

#include "questions/FileCheck.h"

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

// The problem list of "Datei prüfen": one row per problem with the record, the field and
// the text. Non-modal, so the user can mend a record and come back; Enter or a double click
// on a row asks the owner to go there.
class TCheckDlg : public QDialog {
    Q_OBJECT
public:
    explicit TCheckDlg(QWidget* parent = nullptr);

    // Fills the list anew and drops the hint that the file changed.
    void ShowProblems(const std::vector<Problem>& problems);
    // The file changed since the list was built: says so above the list.
    void MarkOutdated();

    QTreeWidget* ProblemList;
    QLabel* HintLabel;

signals:
    // record counted from 1.
    void problemChosen(int record, ProblemField field);
    // A misspelt word: its text and place in it (record counted from 1).
    void wordChosen(int record, RecordField text, int start, int length);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Choose(QTreeWidgetItem* item);
    void ShowTexts();
    // The line above the list: the counts, or that the file changed since.
    void ShowHint();

    bool outdated_ = false;
    std::vector<Problem> problems_;
    qsizetype problemCount_ = 0;
    std::int32_t affectedRecords_ = 0;
};
