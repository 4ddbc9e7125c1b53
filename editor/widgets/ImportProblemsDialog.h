#pragma once

#include <QDialog>
#include <QString>
#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;

// What an import found wrong, before anything is taken: every problem with its place, and
// the choice to take only the questions without fault or nothing. Accepted: take the good
// ones; rejected: cancel the import.
class ImportProblemsDialog : public QDialog {
    Q_OBJECT
public:
    struct Entry {
        QString place;  // empty for the file as a whole
        QString text;
    };

    // heading: where problems were found; good: the questions that can be taken; rejected:
    // those that cannot.
    ImportProblemsDialog(const QString& heading, const std::vector<Entry>& problems, int good,
                         int rejected, QWidget* parent = nullptr);

    QTreeWidget* ProblemList;
    QLabel* SummaryLabel;
    QPushButton* ImportGoodButton;
    QPushButton* CancelButton;
};
