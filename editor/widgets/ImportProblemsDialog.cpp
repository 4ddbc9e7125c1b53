/*
 * Builds a one-shot dialog that lists an import's problems and offers to import only the faultless
 * questions, or nothing. The constructor does all the work: it makes the summary text from the
 * heading and the counts, adds one list row per Entry in the given order, and adds two buttons
 * whose roles map to accept and reject.
 */
#include "editor/widgets/ImportProblemsDialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

ImportProblemsDialog::ImportProblemsDialog(const QString& heading,
                                           const std::vector<Entry>& problems, int good,
                                           int rejected, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("ImportProblemsDialog"));
    setWindowTitle(tr("Fragen importieren"));
    auto* layout = new QVBoxLayout(this);

    SummaryLabel = new QLabel(this);
    SummaryLabel->setObjectName(QStringLiteral("SummaryLabel"));
    SummaryLabel->setWordWrap(true);
    const QString counts = tr("Fehlerfrei: %1 Fragen. Mit Problemen: %2 Fragen; sie werden nicht "
                              "importiert.")
                               .arg(good)
                               .arg(rejected);
    // Example: good 8 and rejected 2 give the heading, a space and "Fehlerfrei: 8 Fragen. Mit
    // Problemen: 2 Fragen; sie werden nicht importiert."
    SummaryLabel->setText(heading + QLatin1Char(' ') + counts);
    layout->addWidget(SummaryLabel);

    ProblemList = new QTreeWidget(this);
    ProblemList->setObjectName(QStringLiteral("ProblemList"));
    ProblemList->setRootIsDecorated(false);
    ProblemList->setHeaderLabels({tr("Stelle"), tr("Problem")});
    ProblemList->setSelectionMode(QAbstractItemView::SingleSelection);
    // The items are parented to the list, which owns them; an Entry with an empty place shows a
    // blank first column.
    for (const Entry& e : problems) new QTreeWidgetItem(ProblemList, {e.place, e.text});
    ProblemList->resizeColumnToContents(0);
    layout->addWidget(ProblemList, 1);

    auto* buttons = new QDialogButtonBox(this);
    ImportGoodButton =
        buttons->addButton(tr("&Nur fehlerfreie Fragen importieren"), QDialogButtonBox::AcceptRole);
    ImportGoodButton->setObjectName(QStringLiteral("ImportGoodButton"));
    ImportGoodButton->setStatusTip(
        tr("Importiert die Fragen ohne Probleme und lässt die anderen aus"));
    ImportGoodButton->setToolTip(ImportGoodButton->statusTip());
    // Nothing to take: only cancelling is left.
    ImportGoodButton->setEnabled(good > 0);
    CancelButton = buttons->addButton(tr("Abbrechen"), QDialogButtonBox::RejectRole);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->setStatusTip(tr("Importiert nichts"));
    CancelButton->setToolTip(CancelButton->statusTip());
    // Cancel is the default button, so pressing Enter without choosing imports nothing.
    CancelButton->setDefault(true);
    // The box sends accepted or rejected according to each button's role, so the caller reads the
    // choice from the dialog's result.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(640, 360);
}
